#include "SsbpBaker.h"

#include "ISsRenderer.h"
#include "SsAnimeDecoder.h"
#include "SsCellMapList.h"
#include "SsProject.h"
#include "SsbpRecorder.h"

#include <algorithm>
#include <cmath>

namespace {

uint8_t byte(float value)
{
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    return static_cast<uint32_t>(r) << 24 | static_cast<uint32_t>(g) << 16 | static_cast<uint32_t>(b) << 8 | a;
}

tessal::SsbpQuad::ColorBlend colorBlend(SsBlendType blend)
{
    switch (blend) {
    case SsBlendType::Mix:
        return tessal::SsbpQuad::ColorMix;
    case SsBlendType::Mul:
        return tessal::SsbpQuad::ColorMul;
    case SsBlendType::Add:
        return tessal::SsbpQuad::ColorAdd;
    case SsBlendType::Sub:
        return tessal::SsbpQuad::ColorSub;
    default:
        return tessal::SsbpQuad::ColorNone; // the other part colours have no rule: drawn without
    }
}

// The colour of each corner with its alpha times the drawing opacity, truncated as the preview
// does. A whole colour's mix uses its rate; a corner colour's mix uses each corner's alpha as its
// rate, and the drawing opacity goes in the rate.
tessal::SsbpQuad quadOf(const SsPartState &state)
{
    tessal::SsbpQuad quad;
    quad.image = static_cast<uint16_t>(state.cellMap);
    quad.blend = static_cast<uint8_t>(state.part->blend);
    const SsPartColor &color = state.color;
    quad.colorBlend = color.present ? colorBlend(color.blend) : tessal::SsbpQuad::ColorNone;
    // A mask tests its alpha only: its corners keep the opacity in alpha.
    if (color.present && color.perVertex && quad.colorBlend == tessal::SsbpQuad::ColorMix
        && state.part->type != SsPartType::Mask)
        quad.colorBlend = tessal::SsbpQuad::ColorMixCorners;
    for (size_t i = 0; i < 4; ++i) {
        quad.x[i] = state.vertices[i].x;
        quad.y[i] = state.vertices[i].y;
        quad.u[i] = state.uvs[i].x;
        quad.v[i] = state.uvs[i].y;
        const SsColorBlendValue &c = color.corners[i];
        if (quad.colorBlend == tessal::SsbpQuad::ColorNone) {
            quad.rgba[i] = rgba(255, 255, 255, byte(state.drawAlpha * 255));
            continue;
        }
        if (quad.colorBlend == tessal::SsbpQuad::ColorMixCorners) {
            quad.rgba[i] = rgba(c.r, c.g, c.b, static_cast<uint8_t>(c.a));
            quad.rate[i] = byte(state.drawAlpha * 255);
            continue;
        }
        quad.rgba[i] = rgba(c.r, c.g, c.b, static_cast<uint8_t>(static_cast<int>(c.a * state.drawAlpha) & 0xff));
        quad.rate[i] = byte(c.rate * 255);
    }
    return quad;
}

} // namespace

bool bakeSsProject(const SsProject &project, tessal::SsbpData *data, std::string *error)
{
    data->images.clear();
    data->animations.clear();
    for (const SsCellMap &map : project.cellmapList)
        data->images.push_back(map.imagePath);
    data->undrawnPartKinds = ssUndrawnPartKinds(project);
    uint64_t quads = 0;
    for (const SsAnimePack &pack : project.animeList) {
        for (const SsAnimation &animation : pack.animeList) {
            SsAnimeDecoder decoder;
            auto *list = new SsCellMapList;
            list->set(&project, &pack);
            decoder.setAnimation(&pack.model, &animation, list, &project);
            tessal::SsbpAnimation baked;
            baked.name = pack.name + "/" + animation.name;
            baked.fps = animation.settings.fps;
            baked.startFrame = animation.settings.startFrame;
            baked.canvasWidth = animation.settings.canvasSize.x;
            baked.canvasHeight = animation.settings.canvasSize.y;
            baked.pivotX = animation.settings.pivot.x;
            baked.pivotY = animation.settings.pivot.y;
            baked.frameStart.push_back(0);
            // The frame as the decoder draws it, masks and particles included.
            SsbpRecorder recorder(&baked.quads, quadOf);
            for (int frame = decoder.getStartFrame(); frame <= decoder.getEndFrame(); ++frame) {
                decoder.nowPlatTime = static_cast<float>(frame);
                decoder.update(0);
                SsCurrentRenderer::set(&recorder);
                decoder.draw();
                SsCurrentRenderer::set(nullptr);
                quads += baked.quads.size() - baked.frameStart.back();
                // About 100 bytes a quad: stop long before the file's bound is passed.
                if (quads * 100 > tessal::SsbpFile::MAX_FILE_BYTES) {
                    *error = baked.name + ": the animations draw too many quads for one file";
                    return false;
                }
                baked.frameStart.push_back(static_cast<uint32_t>(baked.quads.size()));
            }
            data->animations.push_back(std::move(baked));
        }
    }
    return true;
}
