/*
 * Draws indexed triangles through OpenGL, on either an ES or a desktop context. Callers hold
 * handles from one counter, and maps turn them into GL names for textures, render targets and
 * programs. A draw fills the shared vertex and index buffers, then sets program, uniforms,
 * textures, blending and attribute pointers, skipping what the cached state says is already set.
 * Those caches hold only while GL is changed through here, so resetState must follow foreign GL
 * code. Calls need the context of init to be current.
 */
#include "renderer/backend/CCGLBackend.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstddef>

namespace cocos2d {
namespace backend {

namespace {

// GLSL wants the version line first, so shader sources handed to createProgram must not bring
// their own. The desktop prelude defines the ES precision words as nothing, which lets one source
// compile on both.
const char* const kPreludeES = "#version 100\n";
const char* const kPreludeDesktop = "#version 120\n#define lowp\n#define mediump\n#define highp\n";
// GLSL ES fragment stages have no default float precision.
const char* const kFragmentPrecisionES = "precision mediump float;\n";
// Marks a texture unit whose binding is not known.
const Handle kUnknown = ~Handle(0);
// Marks attribute pointers whose start is not known.
const size_t kNoBase = ~size_t(0);

// How many floats of a value's f array count for its type. Int and Sampler give 0 because their
// value is in i.
size_t floatCount(UniformType type)
{
    switch (type) {
    case UniformType::Float: return 1;
    case UniformType::Vec2: return 2;
    case UniformType::Vec3: return 3;
    case UniformType::Vec4: return 4;
    case UniformType::Mat4: return 16;
    case UniformType::Int:
    case UniformType::Sampler: return 0;
    }
    return 16;
}

// Compares just the floats the type uses, so leftovers behind them do not force an upload. For a
// Vec2 that is f[0] and f[1].
bool sameUniform(const UniformValue& a, const UniformValue& b)
{
    return a.location == b.location && a.type == b.type && a.i == b.i
        && std::equal(a.f, a.f + floatCount(a.type), b.f);
}

// The result serves as both internal and transfer format, which ES 2 requires to be equal.
GLenum pixelFormat(TextureFormat format)
{
    switch (format) {
    case TextureFormat::RGBA8: return GL_RGBA;
    case TextureFormat::RGB8: return GL_RGB;
    case TextureFormat::A8: return GL_ALPHA;
    case TextureFormat::L8: return GL_LUMINANCE;
    case TextureFormat::LA8: return GL_LUMINANCE_ALPHA;
    }
    return GL_RGBA;
}

// Returns a shader the caller must delete, or 0 after appending the compiler's message to log,
// which may be null.
GLuint compileShader(GLenum stage, const std::string& source, std::string* log)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return shader;
    if (log) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
        if (length > 0)
            glGetShaderInfoLog(shader, length, nullptr, &text[0]);
        *log += (stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + text;
    }
    glDeleteShader(shader);
    return 0;
}

// False for types with no counterpart here, such as GL_FLOAT_MAT3; getUniforms then leaves the
// uniform out.
bool uniformType(GLenum glType, UniformType* type)
{
    switch (glType) {
    case GL_FLOAT: *type = UniformType::Float; return true;
    case GL_FLOAT_VEC2: *type = UniformType::Vec2; return true;
    case GL_FLOAT_VEC3: *type = UniformType::Vec3; return true;
    case GL_FLOAT_VEC4: *type = UniformType::Vec4; return true;
    case GL_INT:
    case GL_BOOL: *type = UniformType::Int; return true;
    case GL_FLOAT_MAT4: *type = UniformType::Mat4; return true;
    case GL_SAMPLER_2D: *type = UniformType::Sampler; return true;
    default: return false;
    }
}

// Writes to the program in use, so applyProgram has to come first.
void uploadUniform(const UniformValue& value)
{
    switch (value.type) {
    case UniformType::Float: glUniform1fv(value.location, 1, value.f); break;
    case UniformType::Vec2: glUniform2fv(value.location, 1, value.f); break;
    case UniformType::Vec3: glUniform3fv(value.location, 1, value.f); break;
    case UniformType::Vec4: glUniform4fv(value.location, 1, value.f); break;
    // Matrices are handed over column by column; ES 2 accepts no other value than GL_FALSE for the
    // transpose argument.
    case UniformType::Mat4: glUniformMatrix4fv(value.location, 1, GL_FALSE, value.f); break;
    case UniformType::Int:
    case UniformType::Sampler: glUniform1i(value.location, value.i); break;
    }
}

} // namespace

std::unique_ptr<GLBackend> GLBackend::create()
{
    std::unique_ptr<GLBackend> backend(new GLBackend());
    if (!backend->init())
        return nullptr;
    return backend;
}

bool GLBackend::init()
{
    // Without an X display (EGL, offscreen) glewInit reports the missing GLX part after it has
    // loaded the GL entry points; what matters is that those are there.
    glewExperimental = GL_TRUE;
    glewInit();
    if (!glGenFramebuffers || !glCreateShader || !glGenBuffers || !glGetString(GL_VERSION))
        return false;
    // Takes away an error that loading may have left, so that the check in createTexture does not
    // read it as its own.
    glGetError();

    // The window's framebuffer need not be 0 on each platform, so the one bound now is remembered
    // and bound again wherever drawing returns to the window.
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    _windowFramebuffer = static_cast<uint32_t>(framebuffer);

    std::string ignored;
    // Compiling a tiny ES shader tells which prelude to use: a context that accepts it gets the ES
    // one, a desktop context with ES support included.
    const GLuint probe = compileShader(GL_FRAGMENT_SHADER,
        std::string(kPreludeES) + kFragmentPrecisionES + "void main() { gl_FragColor = vec4(1.0); }\n", &ignored);
    _es = probe != 0;
    if (probe)
        glDeleteShader(probe);

    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    // Rows are packed without padding. Three RGB pixels take 9 bytes a row, where GL's default
    // alignment of 4 would step 12 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    return true;
}

// Deletes what the maps still hold. A target without depth and stencil has 0 as its renderbuffer,
// which GL ignores.
GLBackend::~GLBackend()
{
    for (const auto& entry : _targets) {
        glDeleteFramebuffers(1, &entry.second.framebuffer);
        glDeleteRenderbuffers(1, &entry.second.depthStencil);
    }
    for (const auto& entry : _textures)
        glDeleteTextures(1, &entry.second.name);
    for (const auto& entry : _programs)
        glDeleteProgram(entry.second);
    if (_vertexBuffer) {
        glDeleteBuffers(1, &_vertexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
    }
}

// Forgets the GL objects without deleting them. Afterwards old handles find nothing, draws return
// early and the destructor makes no GL call.
void GLBackend::retire()
{
    _targets.clear();
    _textures.clear();
    _programs.clear();
    _sentUniforms.clear();
    _vertexBuffer = 0;
    _indexBuffer = 0;
}

// Null pixels reserve the storage and leave its contents undefined. Returns 0 when GL reports an
// error.
Handle GLBackend::createTexture(const TextureDesc& desc, const void* pixels)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    const GLenum format = pixelFormat(desc.format);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), desc.width, desc.height, 0, format,
                 GL_UNSIGNED_BYTE, pixels);
    // The bind above went past the cache. The unknown mark matches no handle in use, so the next
    // bindTextures binds unit 0 again.
    _boundTextures[0] = kUnknown;
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        return 0;
    }
    const Handle handle = _nextHandle++;
    _textures[handle] = Texture{name, desc.format};
    // Must follow the map entry, which it looks up. It is also needed for drawing at all: GL's
    // default minifying filter wants mipmaps, and only level 0 is filled.
    setTextureSampling(handle, desc.linear, desc.repeat);
    return handle;
}

// The pixels must be in the format the texture was created with, and the rectangle is not checked
// here. An unknown handle is ignored.
void GLBackend::updateTexture(Handle texture, int x, int y, int width, int height, const void* pixels)
{
    auto it = _textures.find(texture);
    if (it == _textures.end())
        return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, it->second.name);
    const GLenum format = pixelFormat(it->second.format);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format, GL_UNSIGNED_BYTE, pixels);
    _boundTextures[0] = kUnknown;
}

// Sampling belongs to the texture object, so it is set once here and not on each draw.
void GLBackend::setTextureSampling(Handle texture, bool linear, bool repeat)
{
    auto it = _textures.find(texture);
    if (it == _textures.end())
        return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, it->second.name);
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    _boundTextures[0] = kUnknown;
}

void GLBackend::deleteTexture(Handle texture)
{
    auto it = _textures.find(texture);
    if (it == _textures.end())
        return;
    glDeleteTextures(1, &it->second.name);
    _textures.erase(it);
    // GL itself unbinds a deleted texture, so units that held it no longer match their record.
    for (Handle& bound : _boundTextures) {
        if (bound == texture)
            bound = kUnknown;
    }
}

// The texture becomes the colour attachment and stays the caller's to delete. Width and height
// size only the depth and stencil buffer.
Handle GLBackend::createRenderTarget(Handle texture, int width, int height, DepthStencil depthStencil)
{
    auto it = _textures.find(texture);
    if (it == _textures.end())
        return 0;
    Target target{0, 0};
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, it->second.name, 0);
    // One packed buffer is attached at both points separately, since ES 2 has no combined
    // attachment point.
    if (depthStencil == DepthStencil::Depth24Stencil8) {
        glGenRenderbuffers(1, &target.depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depthStencil);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depthStencil);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Done on success and failure alike, so a caller in the middle of drawing to another target
    // has to bind that one again.
    glBindFramebuffer(GL_FRAMEBUFFER, _windowFramebuffer);
    if (!complete) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteRenderbuffers(1, &target.depthStencil);
        return 0;
    }
    const Handle handle = _nextHandle++;
    _targets[handle] = target;
    return handle;
}

void GLBackend::deleteRenderTarget(Handle target)
{
    auto it = _targets.find(target);
    if (it == _targets.end())
        return;
    glDeleteFramebuffers(1, &it->second.framebuffer);
    glDeleteRenderbuffers(1, &it->second.depthStencil);
    _targets.erase(it);
    // After deleting the bound framebuffer GL falls back to 0, which may not be the window's.
    glBindFramebuffer(GL_FRAMEBUFFER, _windowFramebuffer);
}

// A handle without a target selects the window's framebuffer. The viewport is left as it was, so
// setViewport is a separate step.
void GLBackend::bindRenderTarget(Handle target)
{
    auto it = _targets.find(target);
    glBindFramebuffer(GL_FRAMEBUFFER, it == _targets.end() ? _windowFramebuffer : it->second.framebuffer);
}

void GLBackend::setViewport(int x, int y, int width, int height)
{
    glViewport(x, y, width, height);
}

// glClear obeys the write masks, so each requested buffer has its mask opened first; otherwise a
// clear during stencil writing would leave the colours untouched.
void GLBackend::clear(const ClearRequest& request)
{
    GLbitfield mask = 0;
    if (request.flags & ClearColor) {
        glClearColor(request.r, request.g, request.b, request.a);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (request.flags & ClearDepth) {
        glClearDepth(request.depth);
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (request.flags & ClearStencil) {
        glClearStencil(request.stencil);
        glStencilMask(0xFF);
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    glClear(mask);
    // Puts back the caller's colour mask, or the closed one while a stencil shape is being
    // written.
    applyColorMask();
}

// Reads the framebuffer bound now, bottom row first as GL does. The caller provides width * height
// * 4 bytes, 16 for a 2 by 2 area.
bool GLBackend::readPixels(int x, int y, int width, int height, uint8_t* rgba)
{
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return glGetError() == GL_NO_ERROR;
}

Handle GLBackend::createProgram(const std::string& vertexSource, const std::string& fragmentSource,
                                std::string* log)
{
    const std::string prelude = _es ? kPreludeES : kPreludeDesktop;
    const std::string fragmentPrelude = _es ? prelude + kFragmentPrecisionES : prelude;
    // Both stages are compiled before either is checked, so the log can carry the errors of both.
    const GLuint vertex = compileShader(GL_VERTEX_SHADER, prelude + builtinUniformDeclarations() + vertexSource, log);
    const GLuint fragment =
        compileShader(GL_FRAGMENT_SHADER, fragmentPrelude + builtinUniformDeclarations() + fragmentSource, log);
    if (!vertex || !fragment) {
        // One of the two may be 0 here, which glDeleteShader ignores.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect at linking, so they are fixed before it. With the same three numbers
    // in each program, the pointers set by bindVertexBase stay valid when programs change.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_texCoord");
    glLinkProgram(program);
    // The shaders are only marked for deletion here; GL keeps them as long as the program has them
    // attached.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (log) {
            char text[1024] = {};
            glGetProgramInfoLog(program, sizeof text, nullptr, text);
            *log += std::string("link: ") + text;
        }
        glDeleteProgram(program);
        return 0;
    }
    const Handle handle = _nextHandle++;
    _programs[handle] = program;
    return handle;
}

void GLBackend::deleteProgram(Handle program)
{
    auto it = _programs.find(program);
    if (it == _programs.end())
        return;
    glDeleteProgram(it->second);
    _programs.erase(it);
    _sentUniforms.erase(program);
    // Makes the record agree that no known program is in use, so the next applyProgram sends its
    // own.
    if (_program == program)
        _program = 0;
}

// Lists the active uniforms the linker kept, one entry for a whole array. An unknown program gives
// an empty list.
std::vector<UniformInfo> GLBackend::getUniforms(Handle program)
{
    std::vector<UniformInfo> uniforms;
    auto it = _programs.find(program);
    if (it == _programs.end())
        return uniforms;
    GLint count = 0;
    glGetProgramiv(it->second, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[256] = {};
        GLint size = 0;
        GLenum glType = 0;
        glGetActiveUniform(it->second, static_cast<GLuint>(i), sizeof name, nullptr, &size, &glType, name);
        UniformType type;
        if (!uniformType(glType, &type))
            continue;
        std::string text(name);
        // GL reports an array as "name[0]"; the entry gets the plain "name", while the location
        // below is asked for with the full text.
        const size_t bracket = text.find('[');
        if (bracket != std::string::npos)
            text.resize(bracket);
        uniforms.push_back({text, type, glGetUniformLocation(it->second, name)});
    }
    return uniforms;
}

void GLBackend::setStencil(const StencilState& state)
{
    // These modes draw shapes that should change only the stencil, so applyColorMask closes the
    // colours for them.
    _stencilWriting = state.mode == StencilMode::Write || state.mode == StencilMode::Erase
                      || state.mode == StencilMode::MaskIncrement || state.mode == StencilMode::MaskReplace;
    // Comes before the return for Off, because leaving a writing mode has to open the colours
    // again.
    applyColorMask();
    if (state.mode == StencilMode::Off) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    switch (state.mode) {
    case StencilMode::Write:
        // Nests shapes: level 2 passes only where the stencil is 1 and makes it 2. A second
        // triangle over the same pixel finds 2, fails, and so does not count it twice.
        glStencilFunc(GL_EQUAL, state.level - 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        break;
    case StencilMode::Erase:
        // Undoes Write for the same shape: at level 2, pixels holding 2 go back to 1.
        glStencilFunc(GL_EQUAL, state.level, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        break;
    case StencilMode::Test:
        glStencilFunc(GL_EQUAL, state.level, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
    case StencilMode::TestInverted:
        // Passes inside the enclosing levels but outside the newest shape: at level 2, where the
        // stencil is still 1.
        glStencilFunc(GL_EQUAL, state.level - 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
    case StencilMode::MaskIncrement:
        // Counts coverings without a test: two overlapping shapes leave 2 where they meet. GL_INCR
        // stops at 255.
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        break;
    case StencilMode::MaskReplace:
        // Writes the reference value 1, so overlapping shapes still leave 1, unlike MaskIncrement.
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        break;
    case StencilMode::OutsideMasks:
        // Compares the lowest bit only. Values 0 and 2 pass, 1 and 3 do not, so a pixel covered
        // twice by MaskIncrement counts as outside.
        glStencilFunc(GL_NOTEQUAL, 1, 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
    case StencilMode::Off:
        break;
    }
}

// The mask is remembered even while a stencil mode keeps the colours closed, and takes effect once
// that mode ends.
void GLBackend::setColorMask(const ColorMask& mask)
{
    _colorMask = mask;
    applyColorMask();
}

void GLBackend::applyColorMask()
{
    if (_stencilWriting) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        return;
    }
    glColorMask(_colorMask.r ? GL_TRUE : GL_FALSE, _colorMask.g ? GL_TRUE : GL_FALSE,
                _colorMask.b ? GL_TRUE : GL_FALSE, _colorMask.a ? GL_TRUE : GL_FALSE);
}

// Call after other code has used the context. It drops the cached bindings so the next draw sets
// them anew. The uniform records stay, because uniform values live in the program object and not
// in the context's state.
void GLBackend::resetState()
{
    _stateKnown = false;
    _program = 0;
    _buffersBound = false;
    for (Handle& bound : _boundTextures)
        bound = kUnknown;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void GLBackend::applyBlend(const Blend& blend)
{
    // The record means something only after the first call and until resetState, hence the flag
    // beside the comparison.
    if (_stateKnown && blend == _blend)
        return;
    if (blend.enabled) {
        glEnable(GL_BLEND);
        glBlendEquation(blend.equation);
        if (blend.separateAlpha)
            glBlendFuncSeparate(blend.src, blend.dst, blend.srcAlpha, blend.dstAlpha);
        else
            glBlendFunc(blend.src, blend.dst);
    } else {
        glDisable(GL_BLEND);
    }
    _blend = blend;
    _stateKnown = true;
}

void GLBackend::applyProgram(Handle program)
{
    if (program == _program)
        return;
    auto it = _programs.find(program);
    glUseProgram(it == _programs.end() ? 0 : it->second);
    _program = program;
}

// Expects four handles, one for each unit; a handle without a texture unbinds its unit. Counting
// down makes unit 0 the last one touched when its texture changes.
void GLBackend::bindTextures(const Handle* textures)
{
    for (int unit = 3; unit >= 0; --unit) {
        if (textures[unit] == _boundTextures[unit])
            continue;
        auto it = _textures.find(textures[unit]);
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, it == _textures.end() ? 0 : it->second.name);
        _boundTextures[unit] = textures[unit];
    }
}

// Keeps the last value sent for each program and location, and uploads only what differs. It
// relies on _program being the one in use.
void GLBackend::uploadUniforms(const UniformValue* uniforms, size_t count)
{
    std::vector<UniformValue>& sent = _sentUniforms[_program];
    for (size_t i = 0; i < count; ++i) {
        const UniformValue& value = uniforms[i];
        // GL gives -1 for a uniform the program does not have.
        if (value.location < 0)
            continue;
        const auto slot = static_cast<size_t>(value.location);
        // The location is the index, so location 5 in an empty list grows it to 6 slots.
        if (slot >= sent.size())
            sent.resize(slot + 1);
        if (sameUniform(sent[slot], value))
            continue;
        uploadUniform(value);
        sent[slot] = value;
    }
}

void GLBackend::setBuffers(const Vertex* vertices, size_t vertexCount, const uint16_t* indices, size_t indexCount)
{
    // A fresh store each time: the driver need not wait for earlier draws that read the old one.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(Vertex)), vertices, GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(uint16_t)), indices,
                 GL_STREAM_DRAW);
    _buffersBound = true;
    // Makes the next bindVertexBase set the attribute pointers again.
    _vertexBase = kNoBase;
    // The limit drawBuffered checks its index range against.
    _bufferedIndexCount = indexCount;
}

// Moves the attribute pointers so that indices count from baseVertex: with base 100, index 3 reads
// vertex 103. Several batches can thus share one buffer, each with 16-bit indices starting at 0.
void GLBackend::bindVertexBase(size_t baseVertex)
{
    if (!_buffersBound) {
        // Foreign code may have bound its own buffers and attribute arrays.
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
        _buffersBound = true;
        _vertexBase = kNoBase;
    }
    if (baseVertex == _vertexBase)
        return;
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    const GLsizei stride = sizeof(Vertex);
    const size_t start = baseVertex * sizeof(Vertex);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(start + offsetof(Vertex, x)));
    // GL_TRUE scales the colour bytes to 0 to 1, so 255 arrives in the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(start + offsetof(Vertex, r)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(start + offsetof(Vertex, u)));
    _vertexBase = baseVertex;
}

void GLBackend::draw(const DrawState& state, const Vertex* vertices, size_t vertexCount,
                     const uint16_t* indices, size_t indexCount)
{
    // Checked before the upload, so a refused draw leaves the buffers as they were.
    if (!vertexCount || !indexCount || !_programs.count(state.program))
        return;
    setBuffers(vertices, vertexCount, indices, indexCount);
    drawBuffered(state, 0, vertexCount, 0, indexCount);
}

// Draws a part of what setBuffers last stored. With 12 indices stored, 6 from index 6 are drawn
// and 7 are refused. The vertex range is not checked, so the indices must stay inside the stored
// vertices.
void GLBackend::drawBuffered(const DrawState& state, size_t baseVertex, size_t vertexCount, size_t firstIndex,
                             size_t indexCount)
{
    if (!vertexCount || !indexCount || firstIndex + indexCount > _bufferedIndexCount
        || !_programs.count(state.program))
        return;
    // The program goes first because uniforms are written to, and recorded for, the one in use.
    applyProgram(state.program);
    uploadUniforms(state.uniforms, state.uniformCount);
    bindTextures(state.textures);
    applyBlend(state.blend);
    bindVertexBase(baseVertex);
    // With an index buffer bound, the last argument is a byte offset into it: first index 6 gives
    // 12.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT,
                   reinterpret_cast<void*>(firstIndex * sizeof(uint16_t)));
}

} // namespace backend
} // namespace cocos2d
