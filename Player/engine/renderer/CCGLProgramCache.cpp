/*
 * Hands out shader programs by name, compiling the built-in ones when they are first asked for. A
 * lookup tries the stored programs first and falls back to the table of built-in sources when the
 * name is absent or its program belongs to another backend. The single instance is made on demand
 * and can be destroyed and made again.
 */
#include "renderer/CCGLProgramCache.h"

#include "renderer/ccShaders.h"

namespace cocos2d {

namespace {

GLProgramCache* s_sharedGLProgramCache = nullptr;

struct BuiltinSources {
    const char* name;
    const char* vertex;
    const char* fragment;
};

const BuiltinSources kBuiltins[] = {
    {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, ccPositionTextureColor_noMVP_vert,
     ccPositionTextureColor_noMVP_frag},
    {GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV, ccPositionTextureColor_noMVP_vert,
     ccPositionTextureColorAlphaTest_frag},
    {GLProgram::SHADER_NAME_POSITION_TEXTURE_VERTEX_THRESHOLD_NO_MVP, ccPositionTextureColor_noMVP_vert,
     ccPositionTextureVertexThreshold_frag},
    {GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP, ccPositionColor_noMVP_vert, ccPositionColor_noMVP_frag},
};

} // namespace

GLProgramCache* GLProgramCache::getInstance()
{
    if (!s_sharedGLProgramCache)
        s_sharedGLProgramCache = new GLProgramCache();
    return s_sharedGLProgramCache;
}

void GLProgramCache::destroyInstance()
{
    delete s_sharedGLProgramCache;
    s_sharedGLProgramCache = nullptr;
}

GLProgram* GLProgramCache::getGLProgram(const std::string& name)
{
    GLProgram* program = _programs.at(name);
    // A program's handle means something only to the backend that made it, so one from another
    // backend counts as missing.
    if (program && program->getBackend() == backend::Device::get())
        return program;
    return loadBuiltin(name);
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& name)
{
    if (program)
        _programs.insert(name, program);
}

GLProgram* GLProgramCache::loadBuiltin(const std::string& name)
{
    for (const BuiltinSources& builtin : kBuiltins) {
        if (name != builtin.name)
            continue;
        // A failed build is not stored, so the next request for the name tries again.
        GLProgram* program = GLProgram::createWithByteArrays(builtin.vertex, builtin.fragment);
        if (program)
            _programs.insert(name, program);
        return program;
    }
    return nullptr;
}

} // namespace cocos2d
