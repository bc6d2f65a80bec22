#include "SsRenderQt.h"

#include "SSTextureQt.h"
#include "SsAnimePack.h"
#include "SsCellMap.h"
#include "SsCellMapList.h"
#include "SsImageItem.h"
#include "SsImageRenderer.h"
#include "SsPartState.h"

#include <QSGTexture>

namespace {

int programOf(SsBlendType blend, bool perVertex)
{
    switch (blend) {
    case SsBlendType::Mul:
        return 3;
    case SsBlendType::Add:
        return 4;
    case SsBlendType::Sub:
        return 5;
    default:
        return perVertex ? 2 : 1;
    }
}

} // namespace

SsRenderQt::~SsRenderQt()
{
    if (mRenderer)
        mRenderer->setAdaptor(nullptr);
}

void SsRenderQt::setRenderer(SsImageRenderer *renderer, SsImageItem *item)
{
    if (renderer != mRenderer) {
        if (mRenderer)
            mRenderer->setAdaptor(nullptr);
        if (renderer)
            renderer->setAdaptor(this);
    }
    mRenderer = renderer;
    mItem = item;
}

void SsRenderQt::forgetRenderer(const SsImageRenderer *renderer)
{
    if (renderer == mRenderer)
        mRenderer = nullptr;
}

void SsRenderQt::setTint(int r, int g, int b, int alpha)
{
    mTint[0] = r;
    mTint[1] = g;
    mTint[2] = b;
    mTint[3] = alpha;
}

QMatrix4x4 SsRenderQt::viewMatrix() const
{
    // P × V: the origin W - origin x pixels from the canvas's left edge (pivot x -0.5 is the left
    // edge) and origin y from its top, y turned over for the framebuffer as the item shows it.
    const int w = qMax(1, mItem->imageWidth()), h = qMax(1, mItem->imageHeight());
    QMatrix4x4 projection;
    projection.scale(2.0f / w, -2.0f / h);
    QMatrix4x4 view;
    view.translate(w / 2 - mItem->originX(), h / 2 - mItem->originY());
    return projection * view;
}

// A mask writes the stencil only, where its alpha passes its threshold: incrementing it, or
// setting it to 1 when the mask itself is not influenced. A part under masks draws where the
// stencil's lowest bit is clear: outside an odd number of masks, as the format does.
void SsRenderQt::clipping(const SsPartState &state)
{
    if (!mRenderer)
        return;
    mRenderer->enable(GL_STENCIL_TEST);
    if (state.part->type == SsPartType::Mask) {
        mRenderer->colorMask(false, false, false, false);
        mRenderer->stencilFunc(GL_ALWAYS, 1, ~0u);
        mRenderer->stencilOp(GL_KEEP, GL_KEEP, state.maskInfluence ? GL_INCR : GL_REPLACE);
        mRenderer->setRate((255 - state.maskThreshold) / 255.0f);
        return;
    }
    mRenderer->colorMask(true, true, true, true);
    if (state.maskInfluence) {
        mRenderer->stencilFunc(GL_NOTEQUAL, 1, 1);
        mRenderer->stencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
        mRenderer->disable(GL_STENCIL_TEST);
    }
    mRenderer->setRate(0);
}

void SsRenderQt::clearMask()
{
    if (!mRenderer)
        return;
    mRenderer->clear(GL_STENCIL_BUFFER_BIT);
    enableMask(false);
}

void SsRenderQt::enableMask(bool enable)
{
    if (!mRenderer)
        return;
    if (enable) {
        mRenderer->enable(GL_STENCIL_TEST);
        return;
    }
    mRenderer->disable(GL_STENCIL_TEST);
    mRenderer->colorMask(true, true, true, true);
}

void SsRenderQt::setBlendMode(SsBlendType blend)
{
    if (!mRenderer)
        return;
    mRenderer->blendEquation(GL_FUNC_ADD);
    switch (blend) {
    case SsBlendType::Mix:
        mRenderer->blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case SsBlendType::Mul:
        mRenderer->blendFunc(GL_ZERO, GL_SRC_COLOR);
        break;
    case SsBlendType::Add:
        mRenderer->blendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    case SsBlendType::Sub:
        mRenderer->blendEquation(GL_FUNC_REVERSE_SUBTRACT);
        mRenderer->blendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_DST_ALPHA);
        break;
    case SsBlendType::MulAlpha:
        mRenderer->blendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case SsBlendType::Screen:
        mRenderer->blendFunc(GL_ONE_MINUS_DST_COLOR, GL_ONE);
        break;
    case SsBlendType::Exclusion:
        mRenderer->blendFunc(GL_ONE_MINUS_DST_COLOR, GL_ONE_MINUS_SRC_COLOR);
        break;
    case SsBlendType::Invert:
        mRenderer->blendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
        break;
    }
}

void SsRenderQt::renderPart(const SsPartState &state)
{
    if (!mRenderer || !mItem || !state.visible || !state.cell || !mItem->decoderCellMapList())
        return;
    const SsCellMapList::Entry *entry = mItem->decoderCellMapList()->entry(state.cellMap);
    const auto *texture = entry ? static_cast<const SSTextureQt *>(entry->texture.get()) : nullptr;
    if (!texture || !mItem->window())
        return;
    clipping(state);
    const float alpha = state.drawAlpha;
    const bool colored = state.color.present;
    const bool mask = state.part->type == SsPartType::Mask;
    // A corner mix takes each corner's alpha as its rate; the part's opacity goes to the rate.
    const bool cornerMix = !mask && colored && state.color.perVertex && state.color.blend == SsBlendType::Mix;
    const int n = colored ? 5 : 4;
    bindCellMap(GL_TEXTURE_2D, state.cellMap);
    QVector<QVector2D> texCoords;
    QVector<QVector3D> positions;
    QVector<QVector4D> colors;
    QVector2D centreUv;
    QVector3D centre;
    QVector4D centreColor;
    for (size_t i = 0; i < 4; ++i) {
        texCoords.append(QVector2D(state.uvs[i].x, state.uvs[i].y));
        positions.append(QVector3D(state.vertices[i].x, state.vertices[i].y, 0));
        QVector4D color(1, 1, 1, alpha);
        if (colored) {
            const SsColorBlendValue &c = state.color.corners[i];
            const int a = cornerMix ? c.a : static_cast<int>(c.a * alpha);
            color = QVector4D(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, (a & 0xff) / 255.0f);
        }
        colors.append(color);
        centreUv += texCoords.last() / 4;
        centre += positions.last() / 4;
        centreColor += color / 4;
    }
    texCoords.append(centreUv);
    positions.append(centre);
    colors.append(centreColor);
    for (QVector4D &color : colors) {
        color = QVector4D(color.x() * mTint[0] / 255.0f, color.y() * mTint[1] / 255.0f, color.z() * mTint[2] / 255.0f,
                          cornerMix ? color.w() : color.w() * mTint[3] / 255.0f);
    }
    setBlendMode(state.part->blend);
    // A mask's texels count where their alpha passes the threshold its clipping set.
    if (mask)
        mRenderer->setProgramType(0);
    else
        setColorProgram(state.color, alpha * mTint[3] / 255.0f);
    mRenderer->setTexCoords(texCoords.mid(0, n));
    mRenderer->setColors(colors.mid(0, n));
    mRenderer->setPositions(positions.mid(0, n));
    // The kit's corners are already in the animation's space.
    mRenderer->setMatrix(viewMatrix());
    if (n == 5) {
        static const GLubyte fan[] = { 4, 3, 1, 0, 2, 3 };
        mRenderer->drawElements(GL_TRIANGLE_FAN, 6, GL_UNSIGNED_BYTE, fan);
    } else {
        mRenderer->drawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
}

// Without a part colour the vertex colour multiplies, so the item's tint shows. A whole mix
// blends by the colour's rate, a corner mix by each corner's alpha with the opacity as the rate.
void SsRenderQt::setColorProgram(const SsPartColor &color, float opacity)
{
    if (!color.present) {
        mRenderer->setProgramType(3);
        return;
    }
    mRenderer->setProgramType(programOf(color.blend, color.perVertex));
    if (color.blend == SsBlendType::Mix)
        mRenderer->setRate(color.perVertex ? opacity : color.corners[0].rate);
}

void SsRenderQt::bindCellMap(GLenum target, int cellMap)
{
    const SsCellMapList::Entry *entry = mItem->decoderCellMapList() ? mItem->decoderCellMapList()->entry(cellMap) : nullptr;
    const auto *texture = entry ? static_cast<const SSTextureQt *>(entry->texture.get()) : nullptr;
    // A texture that cannot be had is not bound; what follows draws without one.
    QSGTexture *sgTexture = texture ? mRenderer->getTexture(texture, mItem->window()) : nullptr;
    if (!sgTexture)
        return;
    SsGLSampling sampling;
    sampling.linear = entry->cellMap->filterLinear;
    sampling.keepWrapping = entry->cellMap->wrap == SsCellMap::Wrap::Mirror;
    sampling.repeat = entry->cellMap->wrap == SsCellMap::Wrap::Repeat;
    mRenderer->bind(target, sgTexture, sampling);
}

// Particles multiply their colour into the texture, tinted like the parts; the kit places them
// in the animation's space, so the view goes in front of their matrix.
void SsRenderQt::drawSprite(const SsSprite &sprite)
{
    if (!mRenderer || !mItem)
        return;
    SsGLCommandDrawSprite::Sprite drawn;
    drawn.matrix = viewMatrix() * QMatrix4x4(sprite.matrix.m.data()).transposed();
    drawn.width = sprite.width;
    drawn.height = sprite.height;
    drawn.pivot = QVector2D(sprite.pivot.x, sprite.pivot.y);
    drawn.uv1 = QVector2D(sprite.uv1.x, sprite.uv1.y);
    drawn.uv2 = QVector2D(sprite.uv2.x, sprite.uv2.y);
    drawn.rotated = sprite.rotated;
    drawn.color = QVector4D(mTint[0] * sprite.color[0] / 255.0f, mTint[1] * sprite.color[1] / 255.0f,
                            mTint[2] * sprite.color[2] / 255.0f, mTint[3] * sprite.color[3] / 255.0f);
    mRenderer->setProgramType(3);
    mRenderer->drawSprite(drawn);
}

void SsRenderQt::setTexture(int cellMap, const SsCell *cell)
{
    if (!mRenderer || !mItem || !cell || !mItem->window())
        return;
    bindCellMap(0, cellMap);
}
