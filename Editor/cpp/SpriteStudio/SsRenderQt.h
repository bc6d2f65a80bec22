#ifndef SSRENDERQT_H
#define SSRENDERQT_H

#include "ISsRenderer.h"
#include "SsTypes.h"

#include <QMatrix4x4>
#include <QtGui/qopengl.h>

class SsImageItem;
class SsImageRenderer;

// The editor's renderer of the SpriteStudio kit: each part the kit draws becomes OpenGL commands
// recorded in the preview's renderer, with the item's tint applied to its colours.
class SsRenderQt : public ISsRenderer
{
public:
    SsRenderQt() = default;
    ~SsRenderQt() override;
    SsRenderQt(const SsRenderQt &) = delete;
    SsRenderQt &operator=(const SsRenderQt &) = delete;

    void renderPart(const SsPartState &state) override;
    void clipping(const SsPartState &state) override;
    void clearMask() override;
    void enableMask(bool enable) override;
    // Records the blend of a part's blend type with what is drawn.
    void setBlendMode(SsBlendType blend) override;
    void drawSprite(const SsSprite &sprite) override;
    void setTexture(int cellMap, const SsCell *cell) override;

    // The renderer the item's window made; it tells this adaptor when the scene graph deletes it,
    // which the window does with the item's node while the item may live on.
    void setRenderer(SsImageRenderer *renderer, SsImageItem *item);
    SsImageRenderer *renderer() const { return mRenderer; }
    void forgetRenderer(const SsImageRenderer *renderer);
    void setTint(int r, int g, int b, int alpha);
    // Red, green, blue or alpha of the tint (channel 0 to 3).
    int tint(int channel) const { return mTint[channel]; }
    // From the animation's space (origin at its pivot, y up) to the framebuffer.
    QMatrix4x4 viewMatrix() const;

private:
    // Binds the scene-graph texture of one of the decoder's cell maps, sampled as the map says.
    void bindCellMap(GLenum target, int cellMap);
    void setColorProgram(const SsPartColor &color, float opacity);

    SsImageRenderer *mRenderer = nullptr;
    SsImageItem *mItem = nullptr;
    int mTint[4] = { 255, 255, 255, 255 };
};

#endif // SSRENDERQT_H
