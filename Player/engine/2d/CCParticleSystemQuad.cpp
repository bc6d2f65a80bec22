/*
 * Turns the particle values of each step into textured squares and queues them for the renderer in
 * batches. setTotalParticles sizes the quad and command arrays, updateParticleQuads fills the
 * first _particleCount quads, and draw points one command at each run of them. The queue receives
 * addresses inside both arrays, so neither may be resized between draw and the moment the renderer
 * runs its commands.
 */
#include "2d/CCParticleSystemQuad.h"

#include "base/ccMacros.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCRenderer.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace cocos2d {

namespace {

// Quads per draw command: four vertices each, numbered by 16-bit indices.
constexpr int kQuadsPerCommand = 16384;

// Corners tl, bl, tr, br of every quad of a command as two triangles.
const std::vector<unsigned short>& quadIndices()
{
    // Built on the first call and shared by all systems. The last quad starts at 16383 × 4 =
    // 65532, so its last corner is 65535, the largest 16-bit index; a larger kQuadsPerCommand
    // would wrap around.
    static const std::vector<unsigned short> indices = [] {
        std::vector<unsigned short> result;
        result.reserve(kQuadsPerCommand * 6);
        for (int quad = 0; quad < kQuadsPerCommand; ++quad) {
            const auto base = static_cast<unsigned short>(quad * 4);
            // Quad 1 gives 4, 5, 6 and 7, 6, 5: two triangles that share the bl–tr edge and wind
            // the same way.
            for (unsigned short corner : {0, 1, 2, 3, 2, 1})
                result.push_back(static_cast<unsigned short>(base + corner));
        }
        return result;
    }();
    return indices;
}

} // namespace

ParticleSystemQuad* ParticleSystemQuad::create()
{
    return createWithTotalParticles(0);
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int numberOfParticles)
{
    auto* system = new (std::nothrow) ParticleSystemQuad();
    if (system && system->initWithTotalParticles(numberOfParticles)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

ParticleSystemQuad::~ParticleSystemQuad()
{
    CC_SAFE_RELEASE(_glProgramState);
}

bool ParticleSystemQuad::initWithTotalParticles(int numberOfParticles)
{
    if (!ParticleSystem::initWithTotalParticles(numberOfParticles))
        return false;
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    return true;
}

void ParticleSystemQuad::setTotalParticles(int total)
{
    // The base class goes first because both sizes below are read from _totalParticles.
    ParticleSystem::setTotalParticles(total);
    _quads.resize(static_cast<size_t>(_totalParticles));
    // Rounds up: 16384 particles need one command, 16385 need two, and 0 need none.
    _commands.resize(static_cast<size_t>((_totalParticles + kQuadsPerCommand - 1) / kQuadsPerCommand));
}

void ParticleSystemQuad::updateParticleQuads()
{
    const ParticleData& p = _particleData;
    // Subtracting the present origin cancels the node's own movement: a particle emitted at x 100
    // with offset 5 gets local x -25 once the node stands at 130, which is still 105 in the world.
    const Vec2 origin = currentPosition();
    for (int index = 0; index < _particleCount; ++index) {
        const auto i = static_cast<size_t>(index);
        // Particles stay where they were emitted in the world while the system moves.
        const float x = p.posx[i] + p.startPosX[i] - origin.x;
        const float y = p.posy[i] + p.startPosY[i] - origin.y;
        const float half = p.size[i] * 0.5f;
        // Spin is clockwise in degrees, while the rotation below turns counter-clockwise, hence
        // the sign.
        const float radians = -CC_DEGREES_TO_RADIANS(p.rotation[i]);
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        auto corner = [&](float dx, float dy) { return Vec3(x + dx * c - dy * s, y + dx * s + dy * c, 0.0f); };

        const float alpha = std::min(1.0f, std::max(0.0f, p.colorA[i]));
        // With _opacityModifyRGB the colour is premultiplied: red 1 at alpha 0.5 is stored as 0.5.
        // The clamped alpha is used, so an overshooting value cannot brighten the colour.
        const float tint = _opacityModifyRGB ? alpha : 1.0f;
        const Color4B color(roundedColorByte(p.colorR[i] * tint), roundedColorByte(p.colorG[i] * tint),
                            roundedColorByte(p.colorB[i] * tint), roundedColorByte(alpha));

        V3F_C4B_T2F_Quad& quad = _quads[i];
        quad.tl = {corner(-half, half), color, {0.0f, 0.0f}};
        quad.bl = {corner(-half, -half), color, {0.0f, 1.0f}};
        quad.tr = {corner(half, half), color, {1.0f, 0.0f}};
        quad.br = {corner(half, -half), color, {1.0f, 1.0f}};
    }
}

void ParticleSystemQuad::setGLProgram(GLProgram* program)
{
    setGLProgramState(GLProgramState::getOrCreateWithGLProgram(program));
}

GLProgram* ParticleSystemQuad::getGLProgram() const
{
    return _glProgramState ? _glProgramState->getGLProgram() : nullptr;
}

void ParticleSystemQuad::setGLProgramState(GLProgramState* state)
{
    if (state == _glProgramState)
        return;
    // The new state is retained before the old one is released, in case the old one held the last
    // other reference to it. Null is accepted and makes draw skip the system.
    CC_SAFE_RETAIN(state);
    CC_SAFE_RELEASE(_glProgramState);
    _glProgramState = state;
}

void ParticleSystemQuad::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (!renderer || !_texture || !_glProgramState || _particleCount == 0)
        return;
    const std::vector<unsigned short>& indices = quadIndices();
    // 20000 particles become runs of 16384 and 3616. Every run reuses the same indices from 0,
    // because its vertex pointer starts at its own first quad.
    for (int first = 0, command = 0; first < _particleCount; first += kQuadsPerCommand, ++command) {
        const int quads = std::min(kQuadsPerCommand, _particleCount - first);
        TrianglesCommand::Triangles triangles;
        // The quad array is read as a flat run of vertices, which relies on the members lying in
        // the order tl, bl, tr, br.
        triangles.verts = &_quads[static_cast<size_t>(first)].tl;
        triangles.indices = indices.data();
        triangles.vertCount = quads * 4;
        triangles.indexCount = quads * 6;
        TrianglesCommand& drawCommand = _commands[static_cast<size_t>(command)];
        drawCommand.init(_globalZOrder, _texture, _glProgramState, _blendFunc, triangles, transform, flags);
        renderer->addCommand(&drawCommand);
    }
}

} // namespace cocos2d
