#include "WindowFrame.h"
#include "quick/QuickItem.h"
#include "quick/QuickNodeFactory.h"
#include "quick/TextureColorShader.h"
#include "quick/TintedTextureCache.h"

#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>

#include <memory>

namespace {

// A 4 × 1 picture (opaque white, opaque blue, transparent, half transparent white) drawn 16
// times its size through the node factory under a tint.
QImage fourTexels()
{
    QImage image(4, 1, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, QColor(255, 255, 255, 255));
    image.setPixelColor(1, 0, QColor(0, 0, 255, 255));
    image.setPixelColor(2, 0, QColor(255, 255, 255, 0));
    image.setPixelColor(3, 0, QColor(255, 255, 255, 128));
    return image;
}

// The drawn node keeps the textures it shows and frees them after its children.
class TintedNode : public QSGNode
{
public:
    ~TintedNode() override { QuickItem::removeAllChildNodes(this); }
    TintedTextureCache textures;
};

class TintedImageItem : public QQuickItem
{
public:
    explicit TintedImageItem(QQuickItem *parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

    QColor tint;
    // Whether the last paint drew through the texture colour material.
    bool drewWithMaterial = false;

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override
    {
        delete old;
        auto *root = new TintedNode;
        const WindowNodeFactory factory(window());
        const QImage image = fourTexels();
        QSGTexture *texture = root->textures.texture(factory, 0, image, tint);
        QSGNode *node = factory.tintedImageNode(texture, QRectF(0, 0, 64, 16), QRectF(0, 0, 4, 1), tint);
        root->appendChildNode(node);
        const std::unique_ptr<QSGMaterial> probe(TextureColorShader::createMaterial());
        // Image nodes are geometry nodes too; the software one has no material to ask.
        auto *geometry = dynamic_cast<QSGImageNode *>(node) ? nullptr : dynamic_cast<QSGGeometryNode *>(node);
        drewWithMaterial = geometry && geometry->material()->type() == probe->type();
        return root;
    }
};

bool nearColour(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}

} // namespace

// The tint multiplies every texel, the node's opacity every channel, a fully transparent result
// leaves what lies below, and a translucent texel blends by its own alpha once (scene-graph
// textures hold premultiplied colours). The GL backend draws through the texture colour
// material; the software backend, which runs no custom material, shows a texture tinted
// beforehand, and both draw the same pixels.
TEST(TextureColorDrawingTest, TheTintAndTheOpacityMultiplyEveryTexel)
{
    const QColor black(0, 0, 0), white(255, 255, 255), blue(0, 0, 255), red(255, 0, 0), grey(128, 128, 128);
    const struct {
        const char *name;
        QColor tint;
        qreal opacity;
        QColor expected[4];
    } cases[] = {
        { "opaque white leaves the texture as it is", QColor(255, 255, 255, 255), 1.0, { white, blue, black, grey } },
        { "red keeps the red channel only", QColor(255, 0, 0, 255), 1.0, { red, black, black, QColor(128, 0, 0) } },
        { "an invisible tint draws nothing", QColor(255, 0, 0, 0), 1.0, { black, black, black, black } },
        { "a half transparent tint", QColor(255, 255, 255, 128), 1.0, { grey, QColor(0, 0, 128), black, QColor(64, 64, 64) } },
        { "half opacity", QColor(255, 255, 255, 255), 0.5, { grey, QColor(0, 0, 128), black, QColor(64, 64, 64) } },
    };
    for (const auto &c : cases) {
        QQuickWindow window;
        window.resize(64, 16);
        window.setColor(Qt::black);
        auto *item = new TintedImageItem(window.contentItem());
        item->setSize(QSizeF(64, 16));
        item->tint = c.tint;
        item->setOpacity(c.opacity);
        const QImage picture = drawnFrame(window, [item] { item->update(); });
        ASSERT_FALSE(picture.isNull()) << c.name;
        const bool gl = window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
        EXPECT_EQ(item->drewWithMaterial, gl) << c.name;
        for (int i = 0; i < 4; i++) {
            const QColor shown = picture.pixelColor(i * 16 + 8, 8);
            EXPECT_TRUE(nearColour(shown, c.expected[i])) << c.name << ", texel " << i << ": " << shown.name().toStdString();
        }
    }
}
