/*
 * Builds shader programs through the current render backend and keeps what drawing needs from
 * them. Creation hands both sources to the backend, then copies its list of uniforms into a table
 * keyed by name. Lookups read that table, and the location they give is what the setters take. The
 * setters send nothing themselves: they record one value per location, and getProgramUniforms
 * exposes that list to whoever draws.
 */
#include "renderer/CCGLProgram.h"

#include "base/CCConsole.h"

#include <algorithm>
#include <new>

namespace cocos2d {

// The program cache finds its built-in sources by comparing the text of these names.
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV = "ShaderPositionTextureColorAlphaTest_NoMV";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_VERTEX_THRESHOLD_NO_MVP =
    "ShaderPositionTextureVertexThreshold_noMVP";
const char* const GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP = "ShaderPositionColor_noMVP";

const char* const GLProgram::ATTRIBUTE_NAME_POSITION = "a_position";
const char* const GLProgram::ATTRIBUTE_NAME_COLOR = "a_color";
const char* const GLProgram::ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";
const char* const GLProgram::UNIFORM_NAME_P_MATRIX = "CC_PMatrix";
const char* const GLProgram::UNIFORM_NAME_MV_MATRIX = "CC_MVMatrix";
const char* const GLProgram::UNIFORM_NAME_MVP_MATRIX = "CC_MVPMatrix";
const char* const GLProgram::UNIFORM_NAME_SAMPLER0 = "CC_Texture0";
const char* const GLProgram::UNIFORM_NAME_ALPHA_TEST_VALUE = "CC_alpha_value";

GLProgram* GLProgram::createWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray)
{
    auto* program = new (std::nothrow) GLProgram();
    if (program && program->initWithByteArrays(vShaderByteArray, fShaderByteArray)) {
        program->autorelease();
        return program;
    }
    delete program;
    return nullptr;
}

GLProgram::~GLProgram()
{
    if (_program)
        _backend->deleteProgram(_program);
}

bool GLProgram::initWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray)
{
    if (!vShaderByteArray || !fShaderByteArray)
        return false;
    // A repeated call frees the earlier program first, while _backend still points to the backend
    // that made it; after a backend change the new one would not know this handle.
    if (_program)
        _backend->deleteProgram(_program);
    _backend = backend::Device::get();
    _vertexSource = vShaderByteArray;
    _fragmentSource = fShaderByteArray;
    _log.clear();
    // Locations belong to one linked program, so values recorded for the earlier one must not
    // carry over.
    _programUniforms.clear();
    _program = _backend->createProgram(_vertexSource, _fragmentSource, &_log);
    if (!_program) {
        CCLOGERROR("GLProgram: %s", _log.c_str());
        return false;
    }
    updateUniforms();
    return true;
}

void GLProgram::bindAttribLocation(const std::string&, unsigned int) {}

bool GLProgram::link()
{
    return _program != 0;
}

void GLProgram::updateUniforms()
{
    _uniforms.clear();
    if (!_program)
        return;
    for (const backend::UniformInfo& info : _backend->getUniforms(_program))
        _uniforms[info.name] = info;
}

// The pointer leads into the table itself, so it must not be kept across updateUniforms, which
// empties the table.
const backend::UniformInfo* GLProgram::getUniform(const std::string& name) const
{
    auto it = _uniforms.find(name);
    return it == _uniforms.end() ? nullptr : &it->second;
}

// An unknown name gives -1, which setProgramUniform ignores, so the result can go straight to a
// setter.
int GLProgram::getUniformLocation(const std::string& name) const
{
    const backend::UniformInfo* info = getUniform(name);
    return info ? info->location : -1;
}

// Keeps one entry per location: setting location 3 to 0.5 and then to 0.8 leaves a single entry
// holding 0.8. The caller's count must match the type, from 1 float up to 16 for a matrix.
void GLProgram::setProgramUniform(int location, backend::UniformType type, const float* values, int count)
{
    if (location < 0)
        return;
    auto it = std::find_if(_programUniforms.begin(), _programUniforms.end(),
                           [location](const backend::UniformValue& value) { return value.location == location; });
    if (it == _programUniforms.end())
        it = _programUniforms.insert(_programUniforms.end(), backend::UniformValue());
    it->location = location;
    it->type = type;
    std::copy(values, values + count, it->f);
    // The first value is stored as an integer too, so an Int uniform that came in as a float can
    // be read from i.
    it->i = static_cast<int>(values[0]);
}

void GLProgram::setUniformLocationWith1i(int location, int i1)
{
    const float value = static_cast<float>(i1);
    setProgramUniform(location, backend::UniformType::Int, &value, 1);
}

void GLProgram::setUniformLocationWith1f(int location, float f1)
{
    setProgramUniform(location, backend::UniformType::Float, &f1, 1);
}

void GLProgram::setUniformLocationWith2f(int location, float f1, float f2)
{
    const float values[] = {f1, f2};
    setProgramUniform(location, backend::UniformType::Vec2, values, 2);
}

void GLProgram::setUniformLocationWith3f(int location, float f1, float f2, float f3)
{
    const float values[] = {f1, f2, f3};
    setProgramUniform(location, backend::UniformType::Vec3, values, 3);
}

void GLProgram::setUniformLocationWith4f(int location, float f1, float f2, float f3, float f4)
{
    const float values[] = {f1, f2, f3, f4};
    setProgramUniform(location, backend::UniformType::Vec4, values, 4);
}

void GLProgram::setUniformLocationWithMatrix4fv(int location, const float* matrix, unsigned int numberOfMatrices)
{
    // Matrix arrays are not used by the engine's programs; the first matrix is kept.
    if (matrix && numberOfMatrices > 0)
        setProgramUniform(location, backend::UniformType::Mat4, matrix, 16);
}

} // namespace cocos2d
