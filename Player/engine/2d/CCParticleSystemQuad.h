#pragma once

#include "2d/CCParticleSystem.h"
#include "renderer/CCTrianglesCommand.h"
#include "renderer/ccRendererTypes.h"

#include <vector>

namespace cocos2d {

class GLProgram;
class GLProgramState;

// A particle system drawn as one textured, coloured and turned square per particle, the whole
// texture on each.
class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create();
    static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);

    bool initWithTotalParticles(int numberOfParticles) override;
    void setTotalParticles(int total) override;

    void updateParticleQuads() override;
    const std::vector<V3F_C4B_T2F_Quad>& getQuads() const { return _quads; }

    void setGLProgram(GLProgram* program) override;
    GLProgram* getGLProgram() const override;
    void setGLProgramState(GLProgramState* state) override;
    GLProgramState* getGLProgramState() const override { return _glProgramState; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    ParticleSystemQuad() = default;
    ~ParticleSystemQuad() override;

    std::vector<V3F_C4B_T2F_Quad> _quads;
    // One command per run of quads that fits the renderer's 16-bit indices.
    std::vector<TrianglesCommand> _commands;
    GLProgramState* _glProgramState = nullptr;
};

} // namespace cocos2d
