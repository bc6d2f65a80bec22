/*
 * Looks up a texture by image key and tint and bakes and uploads it on the first miss. The
 * pointers in the hash belong to the cache until takeAll hands them over; clear, which the
 * destructor uses too, takes them and deletes them.
 */
#include "TintedTextureCache.h"

#include "QuickNodeFactory.h"

#include <QImage>
#include <QSGTexture>

TintedTextureCache::~TintedTextureCache()
{
    clear();
}

QString TintedTextureCache::name(int key, const QColor &tint)
{
    return QString("%1,%2,%3,%4,%5").arg(key).arg(tint.red()).arg(tint.green()).arg(tint.blue()).arg(tint.alpha());
}

QSGTexture *TintedTextureCache::texture(const QuickNodeFactory &factory, int key, const QImage &image,
                                        const QColor &tint)
{
    // A shader applies the tint while drawing: every tint shares the untinted texture.
    const QColor baked = factory.tintsInShader() ? QColor(255, 255, 255, 255) : tint;
    const QString found = name(key, baked);
    // The lookup comes before the null test, so a cached texture is found even with a null image.
    // The pixels are not compared: a key stands for one image until the cache is emptied.
    if (QSGTexture *texture = mTextures.value(found))
        return texture;
    if (image.isNull())
        return nullptr;
    QSGTexture *made = factory.createTexture(tinted(image, baked));
    if (made)
        mTextures.insert(found, made);
    return made;
}

QList<QSGTexture *> TintedTextureCache::takeAll()
{
    const QList<QSGTexture *> all = mTextures.values();
    mTextures.clear();
    return all;
}

void TintedTextureCache::clear()
{
    qDeleteAll(takeAll());
}

QImage TintedTextureCache::tinted(const QImage &image, const QColor &tint)
{
    // Opaque white multiplies by one, so the image is returned in its own format without a
    // conversion.
    if (image.isNull() || tint == QColor(255, 255, 255, 255))
        return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int a = qBound(0, tint.alpha(), 255);
    // Premultiplied tint: each colour channel carries the tint's alpha as well.
    const int r = qBound(0, tint.red(), 255) * a / 255;
    // A white tint of alpha 128 gives 255 * 128 / 255 = 128 for each factor, so an opaque white
    // pixel becomes 128 in all four channels.
    const int g = qBound(0, tint.green(), 255) * a / 255;
    const int b = qBound(0, tint.blue(), 255) * a / 255;
    for (int y = 0; y < out.height(); y++) {
        // scanLine detaches the copy, so the caller's image keeps its pixels even when no
        // conversion was needed.
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); x++) {
            const QRgb p = line[x];
            line[x] = qRgba(qRed(p) * r / 255, qGreen(p) * g / 255, qBlue(p) * b / 255, qAlpha(p) * a / 255);
        }
    }
    return out;
}
