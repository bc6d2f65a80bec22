/*
 * Renders a text into a QImage on the interface thread and shows it as a texture on the render
 * thread. Each changed text, font or spacing property leads to refresh, which picks the image font
 * or TrueType path, stores the result in mDrawing and raises mDrawingChanged. updatePaintNode then
 * takes the image and builds new nodes from it. The two threads share mDrawing and
 * mDrawingChanged, which are guarded by mMutex; the item itself owns the texture, not the node
 * that shows it.
 */
#include "FontImageItem.h"

#include "DeleteResourceRunnable.h"
#include "FontTextLayout.h"
#include "ProjectData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/TreeItem.h"
#include "tool/FontSupport.h"

#include <QDebug>
#include <QPainter>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>

#include <algorithm>

namespace {

const char *const kSource = "cpp/quick/FontImageItem";

} // namespace

FontImageItem::FontImageItem(QQuickItem *parent)
    : QuickItem(parent)
{
    qDebug() << kSource << "FontImageItem::FontImageItem";
    setFlag(ItemHasContents, true);
    qDebug() << kSource << "setImplicitWH" << 16 << 16;
    setImplicitSize(16, 16);
    setTransformOrigin(TopLeft);
}

FontImageItem::~FontImageItem()
{
    // Within a destructor the call resolves to this class's own version, which hands over the
    // texture the item still owns.
    releaseResources();
}

void FontImageItem::setScaling(double scaling)
{
    if (mScaling == scaling)
        return;
    qDebug() << kSource << "setScaling" << scaling << mScaling;
    mScaling = scaling;
    // A new scaling does not redraw: the picture stays in unscaled pixels and only the item's
    // scale and implicit size change.
    emit scalingChanged();
    setScale(scaling);
    applySize();
}

void FontImageItem::setFontId(int fontId)
{
    qDebug() << kSource << "setFontId" << fontId << mFontId;
    if (mFontId == fontId)
        return;
    mFontId = fontId;
    // The signal goes out before refresh, so a directly connected handler that reads drawing()
    // still gets the previous picture. The other setters that redraw keep the same order.
    emit fontIdChanged();
    refresh();
}

void FontImageItem::setLetterSpacing(int letterSpacing)
{
    qDebug() << kSource << "setLetterSpacing" << letterSpacing << mLetterSpacing;
    if (mLetterSpacing == letterSpacing)
        return;
    mLetterSpacing = letterSpacing;
    emit letterSpacingChanged();
    refresh();
}

void FontImageItem::setLineSpacing(int lineSpacing)
{
    qDebug() << kSource << "setLineSpacing" << lineSpacing << mLineSpacing;
    if (mLineSpacing == lineSpacing)
        return;
    mLineSpacing = lineSpacing;
    emit lineSpacingChanged();
    refresh();
}

void FontImageItem::setText(const QString &text)
{
    qDebug() << kSource << "setText" << text << mText;
    if (mText == text)
        return;
    mText = text;
    emit textChanged();
    refresh();
}

void FontImageItem::refresh()
{
    const ProjectData *project = ProjectData::instance();
    const FontData *font = project && mFontId >= 0 ? project->collection<FontData>().getData(mFontId) : nullptr;
    QImage drawing;
    // An image font without a usable picture leaves the drawing null and does not fall back to the
    // TrueType branch.
    if (font && font->getValue("imageFontFlag").toBool()) {
        const ImageData *image = project->collection<ImageData>().getData(font->getValue("imageId").toInt());
        if (image && !image->image().isNull())
            drawing = drawImageFont(image->image(), font->getValue("letterLayout").toString(),
                                    font->getValue("fixedWidth").toBool(), font->getValue("hankakuWidth").toInt(),
                                    font->getValue("zenkakuWidth").toInt());
    } else if (font) {
        const QString family = FontSupport::getFontFamilyName(font->fontName());
        if (!family.isEmpty())
            drawing = drawTrueType(family, font->getValue("fontSize").toInt());
    }
    mContentSize = drawing.isNull() ? QSize(16, 16) : drawing.size();
    qDebug() << kSource << "setImplicitWH" << mContentSize.width() << mContentSize.height();
    {
        // The image and its flag change under one lock, so the render thread cannot see the flag
        // without the picture that belongs to it. The slow drawing work is already done by then.
        QMutexLocker locker(&mMutex);
        mDrawing = drawing;
        mDrawingChanged = true;
    }
    applySize();
    update();
}

QImage FontImageItem::drawing() const
{
    QMutexLocker locker(&mMutex);
    return mDrawing;
}

void FontImageItem::applySize()
{
    // Runs after a change of either factor: a 100 × 20 drawing at scaling 2 gives an implicit size
    // of 200 × 40.
    setImplicitSize(mContentSize.width() * mScaling, mContentSize.height() * mScaling);
}

QImage FontImageItem::drawImageFont(const QImage &picture, const QString &letterLayout, bool fixedWidth,
                                    int halfWidth, int fullWidth) const
{
    const FontTextLayout::ImageFont font
            = FontTextLayout::imageFont(picture.size(), letterLayout, fixedWidth, halfWidth, fullWidth);
    const QSize size = FontTextLayout::measure(font, mText, mLetterSpacing, mLineSpacing);
    QImage drawing(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before letters are painted over it.
    drawing.fill(Qt::transparent);
    QPainter painter(&drawing);
    int y = 0;
    for (const QString &line : mText.split('\n')) {
        int x = 0;
        for (const QChar c : line) {
            const int advance = FontTextLayout::advance(font, c);
            const QPoint cell = FontTextLayout::cellOf(letterLayout, c);
            // A letter the layout lacks is left out and takes no room.
            if (cell.x() < 0)
                continue;
            // The whole cell is scaled into the advance width and line height, not clipped: with
            // 16-pixel cells and a half width of 8, an ASCII letter is squeezed to half its width.
            painter.drawImage(QRect(x, y, advance, font.lineHeight), picture,
                              QRect(cell.x() * font.cellWidth, cell.y() * font.cellHeight, font.cellWidth,
                                    font.cellHeight));
            x += advance + mLetterSpacing;
        }
        y += mLineSpacing + font.lineHeight;
    }
    return drawing;
}

QImage FontImageItem::drawTrueType(const QString &family, int pointSize) const
{
    struct Line {
        QList<QImage> letters;
        int width = 0;
        int height = 0;
    };
    // Letters are rendered and measured first, because the image needs its final size before
    // anything can be painted; the second loop repeats the same spacing steps with the stored
    // letters.
    QList<Line> lines;
    int width = 16;
    int height = 0;
    const QStringList texts = mText.split('\n');
    for (int i = 0; i < texts.size(); i++) {
        Line line;
        for (const QChar c : texts[i]) {
            const QImage letter = FontSupport::createTextImage(QString(c), Qt::white, family, QString(), pointSize, true);
            // Spacing counts only between letters: widths 10 and 12 with spacing 2 give 10 + 2 +
            // 12 = 24.
            line.width += letter.width() + (line.letters.isEmpty() ? 0 : mLetterSpacing);
            line.height = std::max(line.height, letter.height());
            line.letters.append(letter);
        }
        // An empty line has height 0, so it adds only the line spacing, here and in the painting
        // loop.
        height += (i > 0 ? mLineSpacing : 0) + line.height;
        width = std::max(width, line.width);
        lines.append(line);
    }
    QImage drawing(QSize(width, std::max(height, 16)), QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    QPainter painter(&drawing);
    int y = 0;
    for (const Line &line : qAsConst(lines)) {
        int x = 0;
        for (const QImage &letter : line.letters) {
            painter.drawImage(x, y, letter);
            x += letter.width() + mLetterSpacing;
        }
        y += line.height + mLineSpacing;
    }
    return drawing;
}

QSGNode *FontImageItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    QImage drawing;
    {
        QMutexLocker locker(&mMutex);
        // Without an old node the tree is built even if the drawing is unchanged.
        if (!mDrawingChanged && oldNode)
            return oldNode;
        mDrawingChanged = false;
        // QImage shares its data, so this copy is cheap and the texture can be made after the lock
        // is released.
        drawing = mDrawing;
    }
    // The old node refers to the texture, so it goes first. A QSGSimpleTextureNode does not own
    // its texture by default, which is why the texture is deleted separately.
    delete oldNode;
    delete mTexture;
    mTexture = nullptr;
    auto *root = new QSGNode;
    if (!drawing.isNull() && window()) {
        mTexture = window()->createTextureFromImage(drawing);
        mTexture->setFiltering(QSGTexture::Linear);
        auto *node = new QSGSimpleTextureNode;
        node->setTexture(mTexture);
        node->setRect(0, 0, drawing.width(), drawing.height());
        root->appendChildNode(node);
    }
    return root;
}

void FontImageItem::releaseResources()
{
    qDebug() << kSource << "FontImageItem::releaseResources";
    // The texture belongs to the render thread's graphics context, so it is handed to a runnable
    // and not deleted here.
    if (mTexture)
        disposeResources(std::make_unique<DeleteResourceRunnable>(mTexture));
    mTexture = nullptr;
    QMutexLocker locker(&mMutex);
    // Makes the next updatePaintNode build a new texture from the kept drawing, not return a node
    // that used the old one.
    mDrawingChanged = true;
}
