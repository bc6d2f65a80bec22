#ifndef TINTEDTEXTURECACHE_H
#define TINTEDTEXTURECACHE_H

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

class QImage;
class QSGTexture;
class QuickNodeFactory;

// Textures of images multiplied by a tint, one per image key and tint, made on the render
// thread while the user interface thread waits. Where the node factory tints in a shader the
// texture stays untinted and is shared by every tint; elsewhere baking the tint into the texture
// lets plain image nodes draw tinted tiles. Either way `QuickNodeFactory::tintedImageNode` draws
// it. The cache owns its textures: whoever owns the cache deletes it after the nodes that show
// them.
class TintedTextureCache
{
public:
    TintedTextureCache() = default;
    TintedTextureCache(const TintedTextureCache &) = delete;
    TintedTextureCache &operator=(const TintedTextureCache &) = delete;
    ~TintedTextureCache();

    // The texture that draws the image under that key with the tint; made on first use. Null when the
    // image is null or no texture could be made (nothing is cached then, the next call tries
    // again).
    QSGTexture *texture(const QuickNodeFactory &factory, int key, const QImage &image, const QColor &tint);
    // Hands every texture to the caller and forgets them.
    QList<QSGTexture *> takeAll();
    void clear();
    int size() const { return mTextures.size(); }

    // The image with every pixel multiplied by the tint, in premultiplied colours as the scene
    // graph's textures hold them (a translucent tint darkens and fades, it never brightens).
    static QImage tinted(const QImage &image, const QColor &tint);
    // "key,r,g,b,a": the name under which tiles of one image and tint share a texture.
    static QString name(int key, const QColor &tint);

private:
    QHash<QString, QSGTexture *> mTextures;
};

#endif // TINTEDTEXTURECACHE_H
