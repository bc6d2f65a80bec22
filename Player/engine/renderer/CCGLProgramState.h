#pragma once

#include "base/CCRef.h"
#include "math/Mat4.h"
#include "math/Vec2.h"
#include "math/Vec3.h"
#include "math/Vec4.h"
#include "renderer/backend/CCRenderBackend.h"

#include <string>
#include <vector>

namespace cocos2d {

class GLProgram;
class Texture2D;

// A program with uniform values by name, applied whenever something draws with it. Values for
// names the program does not declare are kept but never sent. Textures get units 1, 2, 3 in the
// order they are first set; unit 0 is the drawn texture (CC_Texture0).
class GLProgramState : public Ref {
public:
    static GLProgramState* create(GLProgram* program);
    // The program's shared state: the same object while anyone holds it.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);

    ~GLProgramState() override;

    GLProgram* getGLProgram() const { return _program; }

    void setUniformInt(const std::string& name, int value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, const Vec3& value);
    void setUniformVec4(const std::string& name, const Vec4& value);
    void setUniformMat4(const std::string& name, const Mat4& value);
    void setUniformTexture(const std::string& name, Texture2D* texture);

    // For the renderer: appends the writes for this state's values and fills texture units 1-3.
    void collectUniforms(std::vector<backend::UniformValue>* out, backend::Handle textures[4]) const;

private:
    struct Entry {
        std::string name;
        backend::UniformValue value;
        Texture2D* texture = nullptr;
    };

    GLProgramState() = default;
    bool init(GLProgram* program);
    Entry& entry(const std::string& name, backend::UniformType type);
    void setFloats(const std::string& name, backend::UniformType type, const float* values, int count);

    GLProgram* _program = nullptr;
    bool _shared = false;
    std::vector<Entry> _entries;
    int _nextTextureUnit = 1;
};

} // namespace cocos2d
