#pragma once

#include <cstddef> // before CCMap.h, which uses size_t without including it

#include "base/CCMap.h"
#include "renderer/CCGLProgram.h"

#include <string>

namespace cocos2d {

// The built-in programs by name (GLProgram::SHADER_NAME_*) and any added ones. Built-ins are
// made on first use for the current backend and made again when the backend changes.
class GLProgramCache {
public:
    static GLProgramCache* getInstance();
    static void destroyInstance();

    GLProgram* getGLProgram(const std::string& name);
    void addGLProgram(GLProgram* program, const std::string& name);

private:
    GLProgramCache() = default;
    GLProgram* loadBuiltin(const std::string& name);

    Map<std::string, GLProgram*> _programs;
};

} // namespace cocos2d
