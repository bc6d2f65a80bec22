/*
 * Keeps textures, render targets and programs as plain records in maps keyed by handle, so callers
 * get working handles and uniform lists without a graphics context. Creating a program scans its
 * sources for uniform declarations and numbers them, and a draw later uses those numbers to turn
 * uniform values back into names. Target, viewport, stencil and colour mask calls only update
 * current state, which a draw copies into its log entry, so they must come before the draw they
 * should affect.
 */
#include "renderer/backend/CCNullBackend.h"

#include <cctype>

namespace cocos2d {
namespace backend {

namespace {

// Replaces comments so that a commented-out declaration is not counted. An unterminated comment
// drops the rest of the source.
std::string stripComments(const std::string& source)
{
    std::string out;
    out.reserve(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        if (source.compare(i, 2, "//") == 0) {
            i = source.find('\n', i);
            if (i == std::string::npos)
                break;
            // The search left i on the newline and the loop steps past it, so it is put back here
            // to keep words on both sides apart.
            out += '\n';
        } else if (source.compare(i, 2, "/*") == 0) {
            i = source.find("*/", i + 2);
            if (i == std::string::npos)
                break;
            ++i;
            out += ' ';
        } else {
            out += source[i];
        }
    }
    return out;
}

// Leaves *type unset when it returns false, so callers must test the result first. bool is
// reported as Int.
bool uniformTypeFromName(const std::string& name, UniformType* type)
{
    static const std::pair<const char*, UniformType> types[] = {
        {"float", UniformType::Float}, {"vec2", UniformType::Vec2}, {"vec3", UniformType::Vec3},
        {"vec4", UniformType::Vec4},   {"int", UniformType::Int},   {"bool", UniformType::Int},
        {"mat4", UniformType::Mat4},   {"sampler2D", UniformType::Sampler},
    };
    for (const auto& entry : types) {
        if (name == entry.first) {
            *type = entry.second;
            return true;
        }
    }
    return false;
}

bool isPrecision(const std::string& word)
{
    return word == "lowp" || word == "mediump" || word == "highp";
}

// Splits "uniform lowp vec4 a, b[2];" after the keyword into words, dropping array sizes.
std::vector<std::string> declarationWords(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    bool inBrackets = false;
    for (char c : text) {
        if (c == '[')
            inBrackets = true;
        // Characters inside brackets never join a word, so "b[2]" gives just "b" and an array
        // counts as one uniform.
        if (!inBrackets && (std::isalnum(static_cast<unsigned char>(c)) || c == '_')) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
        if (c == ']')
            inBrackets = false;
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

bool isWordStart(const std::string& text, size_t at)
{
    return at == 0 || !(std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
}

} // namespace

// For "uniform lowp vec4 a, b[2];" the words are lowp, vec4, a and b: the precision is skipped,
// vec4 gives the type, and a and b become two Vec4 entries. Locations stay -1 until createProgram
// assigns them. A declaration whose type is not in the table is left out.
std::vector<UniformInfo> scanUniformDeclarations(const std::string& source)
{
    const std::string text = stripComments(source);
    std::vector<UniformInfo> uniforms;
    for (size_t at = text.find("uniform"); at != std::string::npos; at = text.find("uniform", at + 1)) {
        const size_t end = text.find(';', at);
        // The word check rejects names that merely end in the keyword, such as "myuniform".
        if (end == std::string::npos || !isWordStart(text, at))
            continue;
        // 7 is the length of "uniform", so the text runs from just after the keyword up to the
        // semicolon.
        std::vector<std::string> words = declarationWords(text.substr(at + 7, end - at - 7));
        size_t i = 0;
        while (i < words.size() && isPrecision(words[i]))
            ++i;
        UniformType type;
        if (i >= words.size() || !uniformTypeFromName(words[i], &type))
            continue;
        for (++i; i < words.size(); ++i)
            uniforms.push_back({words[i], type, -1});
    }
    return uniforms;
}

// Pixels are ignored. Textures, targets and programs draw their handles from one rising counter
// that starts at 1, so 0 stays free to mean nothing and a deleted handle is not handed out again.
Handle NullBackend::createTexture(const TextureDesc& desc, const void*)
{
    const Handle handle = _nextHandle++;
    _textures[handle] = TextureRecord{desc, 0};
    return handle;
}

void NullBackend::updateTexture(Handle texture, int, int, int, int, const void*)
{
    auto it = _textures.find(texture);
    if (it != _textures.end())
        ++it->second.updates;
}

void NullBackend::setTextureSampling(Handle texture, bool linear, bool repeat)
{
    auto it = _textures.find(texture);
    if (it != _textures.end()) {
        it->second.desc.linear = linear;
        it->second.desc.repeat = repeat;
    }
}

void NullBackend::deleteTexture(Handle texture)
{
    _textures.erase(texture);
}

// The texture must still be in the map, else the result is 0, which bindRenderTarget treats as the
// window.
Handle NullBackend::createRenderTarget(Handle texture, int width, int height, DepthStencil depthStencil)
{
    if (!_textures.count(texture))
        return 0;
    const Handle handle = _nextHandle++;
    _targets[handle] = TargetRecord{texture, width, height, depthStencil};
    return handle;
}

void NullBackend::deleteRenderTarget(Handle target)
{
    _targets.erase(target);
    // Falls back to the window so that later clears and draws are not logged against a deleted
    // target.
    if (_boundTarget == target)
        _boundTarget = 0;
}

// An unknown handle selects the window, just as 0 does.
void NullBackend::bindRenderTarget(Handle target)
{
    _boundTarget = _targets.count(target) ? target : 0;
}

void NullBackend::setViewport(int x, int y, int width, int height)
{
    _viewport[0] = x;
    _viewport[1] = y;
    _viewport[2] = width;
    _viewport[3] = height;
}

void NullBackend::clear(const ClearRequest& request)
{
    if (_recording)
        _clears.push_back({_boundTarget, request});
}

// There are no pixels to read, so it reports failure and leaves the caller's buffer untouched.
bool NullBackend::readPixels(int, int, int, int, uint8_t*)
{
    return false;
}

Handle NullBackend::createProgram(const std::string& vertexSource, const std::string& fragmentSource,
                                  std::string*)
{
    ProgramRecord record{vertexSource, fragmentSource, {}};
    // The built-in declarations go first and so take locations 0 to 3 in every program; the first
    // new uniform of the vertex source gets 4.
    for (const std::string* source : {&builtinUniformDeclarations(), &vertexSource, &fragmentSource}) {
        for (UniformInfo& info : scanUniformDeclarations(*source)) {
            bool known = false;
            // A uniform declared in both stages is kept once, with the type and location of its
            // first appearance.
            for (const UniformInfo& existing : record.uniforms)
                known = known || existing.name == info.name;
            if (!known) {
                // The location is the index in record.uniforms, which draw() relies on to find the
                // name.
                info.location = static_cast<int>(record.uniforms.size());
                record.uniforms.push_back(info);
            }
        }
    }
    const Handle handle = _nextHandle++;
    _programs[handle] = std::move(record);
    return handle;
}

void NullBackend::deleteProgram(Handle program)
{
    _programs.erase(program);
}

std::vector<UniformInfo> NullBackend::getUniforms(Handle program)
{
    auto it = _programs.find(program);
    return it == _programs.end() ? std::vector<UniformInfo>{} : it->second.uniforms;
}

void NullBackend::setStencil(const StencilState& state)
{
    _stencil = state;
}

namespace {

std::vector<float> uniformFloats(const UniformValue& value)
{
    static const std::pair<UniformType, int> sizes[] = {
        {UniformType::Float, 1}, {UniformType::Vec2, 2}, {UniformType::Vec3, 3},
        {UniformType::Vec4, 4},  {UniformType::Mat4, 16},
    };
    for (const auto& entry : sizes) {
        if (entry.first == value.type)
            return std::vector<float>(value.f, value.f + entry.second);
    }
    // Int and Sampler are not in the table and carry their value in i, so they give a single
    // float.
    return {static_cast<float>(value.i)};
}

} // namespace

void NullBackend::draw(const DrawState& state, const Vertex*, size_t vertexCount, const uint16_t*,
                       size_t indexCount)
{
    if (!_recording)
        return;
    DrawRecord record;
    record.target = _boundTarget;
    record.program = state.program;
    for (int unit = 0; unit < 4; ++unit)
        record.textures[unit] = state.textures[unit];
    record.blend = state.blend;
    record.vertexCount = vertexCount;
    record.indexCount = indexCount;
    record.stencil = _stencil;
    record.colorMask = _colorMask;
    // With an unknown program the draw is still logged, but without uniforms, since their names
    // cannot be found.
    const ProgramRecord* program = findProgram(state.program);
    for (size_t i = 0; program && i < state.uniformCount; ++i) {
        const UniformValue& value = state.uniforms[i];
        // Skips locations outside the program's list, including the default -1, before indexing.
        // Two values for one location leave the later one in the record.
        if (value.location >= 0 && value.location < static_cast<int>(program->uniforms.size()))
            record.uniforms[program->uniforms[value.location].name] = uniformFloats(value);
    }
    _draws.push_back(std::move(record));
}

const NullBackend::TextureRecord* NullBackend::findTexture(Handle texture) const
{
    auto it = _textures.find(texture);
    return it == _textures.end() ? nullptr : &it->second;
}

const NullBackend::TargetRecord* NullBackend::findRenderTarget(Handle target) const
{
    auto it = _targets.find(target);
    return it == _targets.end() ? nullptr : &it->second;
}

const NullBackend::ProgramRecord* NullBackend::findProgram(Handle program) const
{
    auto it = _programs.find(program);
    return it == _programs.end() ? nullptr : &it->second;
}

// Empties the logs only; objects, current state and the recording flag stay as they are.
void NullBackend::forgetRecords()
{
    _clears.clear();
    _draws.clear();
}

} // namespace backend
} // namespace cocos2d
