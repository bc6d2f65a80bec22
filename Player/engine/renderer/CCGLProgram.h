#pragma once

#include "base/CCRef.h"
#include "base/ccTypes.h"
#include "renderer/backend/CCRenderBackend.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace cocos2d {

class GLProgramState;

// A linked shader program. Sources are GLSL ES style without a version line; the backend's
// prelude declares the built-in uniforms (CC_PMatrix, CC_MVMatrix, CC_MVPMatrix, CC_Texture0).
// Vertex attributes: a_position (0), a_color (1), a_texCoord (2).
class GLProgram : public Ref {
    friend class GLProgramState;

public:
    enum { VERTEX_ATTRIB_POSITION = 0, VERTEX_ATTRIB_COLOR = 1, VERTEX_ATTRIB_TEX_COORD = 2 };

    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    static const char* const SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV;
    static const char* const SHADER_NAME_POSITION_TEXTURE_VERTEX_THRESHOLD_NO_MVP;
    static const char* const SHADER_NAME_POSITION_COLOR_NO_MVP;

    static const char* const ATTRIBUTE_NAME_POSITION;
    static const char* const ATTRIBUTE_NAME_COLOR;
    static const char* const ATTRIBUTE_NAME_TEX_COORD;
    static const char* const UNIFORM_NAME_P_MATRIX;
    static const char* const UNIFORM_NAME_MV_MATRIX;
    static const char* const UNIFORM_NAME_MVP_MATRIX;
    static const char* const UNIFORM_NAME_SAMPLER0;
    static const char* const UNIFORM_NAME_ALPHA_TEST_VALUE;

    // Compiles and links at once; null when either fails (the log goes to the engine log).
    static GLProgram* createWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray);

    GLProgram() = default;
    ~GLProgram() override;

    bool initWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray);
    // The standard attributes are bound by name before linking; other bindings are not used.
    void bindAttribLocation(const std::string& attributeName, unsigned int index);
    // Linking happens in initWithByteArrays; this reports whether it succeeded.
    bool link();
    // Refreshes the uniform table from the backend.
    void updateUniforms();
    void use() {}

    int getUniformLocation(const std::string& name) const;
    int getUniformLocationForName(const char* name) const { return getUniformLocation(name); }
    const backend::UniformInfo* getUniform(const std::string& name) const;

    // Values written straight into the program; they apply to every draw with it.
    void setUniformLocationWith1i(int location, int i1);
    void setUniformLocationWith1f(int location, float f1);
    void setUniformLocationWith2f(int location, float f1, float f2);
    void setUniformLocationWith3f(int location, float f1, float f2, float f3);
    void setUniformLocationWith4f(int location, float f1, float f2, float f3, float f4);
    void setUniformLocationWithMatrix4fv(int location, const float* matrix, unsigned int numberOfMatrices);
    const std::vector<backend::UniformValue>& getProgramUniforms() const { return _programUniforms; }

    backend::Handle getProgram() const { return _program; }
    backend::RenderBackend* getBackend() const { return _backend; }
    const std::string& getProgramLog() const { return _log; }
    const std::string& getVertexSource() const { return _vertexSource; }
    const std::string& getFragmentSource() const { return _fragmentSource; }

private:
    void setProgramUniform(int location, backend::UniformType type, const float* values, int count);

    backend::RenderBackend* _backend = nullptr;
    backend::Handle _program = 0;
    std::string _vertexSource;
    std::string _fragmentSource;
    std::string _log;
    std::unordered_map<std::string, backend::UniformInfo> _uniforms;
    std::vector<backend::UniformValue> _programUniforms;
    // Not owned: the shared state owns this program and clears the link when it goes.
    GLProgramState* _sharedState = nullptr;
};

} // namespace cocos2d
