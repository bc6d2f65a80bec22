#include "animation/SSPlayer.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "SsbpFile.h"
#include "base/CCDirector.h"
#include "base/ccMacros.h"
#include "data/ProjectData.h"
#include "platform/CCFileUtils.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <new>

namespace vexa {

namespace {

// The converted files, read once each for the process and shared by every player of them.
std::shared_ptr<const tessal::SsbpData> loadData(const std::string& path)
{
    static std::map<std::string, std::shared_ptr<const tessal::SsbpData>> held;
    const auto found = held.find(path);
    if (found != held.end())
        return found->second;
    auto data = std::make_shared<tessal::SsbpData>();
    // Through the file layer, which decrypts a built game's files.
    const cocos2d::Data bytes = cocos2d::FileUtils::getInstance()->getDataFromFile(path);
    std::string error;
    if (bytes.isNull()) {
        FileReadReport::report(path, "the SpriteStudio animation: the file " + path + " is missing or cannot be read");
        return nullptr;
    }
    if (!tessal::SsbpFile::decode(std::string(reinterpret_cast<const char*>(bytes.getBytes()), bytes.getSize()),
                                  data.get(), &error)) {
        FileReadReport::report(path, "the SpriteStudio animation: " + error);
        return nullptr;
    }
    if (!data->undrawnPartKinds.empty())
        FileReadReport::report(path, "the SpriteStudio animation keeps its parts of kind " + data->undrawnPartKinds
                                         + " without drawing them");
    held[path] = data;
    return data;
}

std::string folderOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The quad's blend with what is drawn: additive parts add, the others mix.
cocos2d::BlendFunc blendOf(uint8_t blend, bool premultiplied)
{
    // Premultiplied colours add with a source factor of one (the additive blend's destination factor).
    if (blend == 2)
        return premultiplied ? cocos2d::BlendFunc { cocos2d::BlendFunc::ADDITIVE.dst, cocos2d::BlendFunc::ADDITIVE.dst }
                             : cocos2d::BlendFunc::ADDITIVE;
    return premultiplied ? cocos2d::BlendFunc::ALPHA_PREMULTIPLIED : cocos2d::BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

uint8_t scaled(uint32_t a, uint32_t b)
{
    return static_cast<uint8_t>((a * b + 127) / 255);
}

} // namespace

SSPlayer* SSPlayer::createWithAnimationData(data::AnimationData* animation, data::ResourceInfoData* resourceInfo)
{
    auto* result = new (std::nothrow) SSPlayer();
    if (result && result->initWithAnimationData(animation, resourceInfo)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

SSPlayer::~SSPlayer()
{
    CC_SAFE_RELEASE(_maskTexture);
    CC_SAFE_RELEASE(_dataName);
    CC_SAFE_RELEASE(_animationOnlyData);
    for (cocos2d::Texture2D* texture : _textures)
        CC_SAFE_RELEASE(texture);
}

std::string SSPlayer::dataNameOf(const std::string& path)
{
    size_t slash = path.find_last_of('\\');
    if (slash == std::string::npos)
        slash = path.find_last_of('/');
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = file.find_last_of('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

void SSPlayer::setDataName(cocos2d::__String* name)
{
    CC_SAFE_RETAIN(name);
    CC_SAFE_RELEASE(_dataName);
    _dataName = name;
}

void SSPlayer::setAnimationOnlyData(data::AnimationOnlyData* data)
{
    CC_SAFE_RETAIN(data);
    CC_SAFE_RELEASE(_animationOnlyData);
    _animationOnlyData = data;
}

bool SSPlayer::init(const std::string& path)
{
    if (!Sprite::init())
        return false;
    _data = loadData(path);
    if (!_data)
        return false;
    // Each image once; one that does not load leaves its quads undrawn.
    const std::string folder = folderOf(path);
    for (const std::string& image : _data->images) {
        cocos2d::Texture2D* texture = cocos2d::TextureCache::getInstance()->addImage(folder + image);
        if (!texture)
            FileReadReport::report(folder + image, FileReadReport::pictureProblem(folder + image));
        CC_SAFE_RETAIN(texture);
        _textures.push_back(texture);
    }
    setDataName(cocos2d::__String::create(dataNameOf(path)));
    onPositionChanged = [this](float x, float y) { Sprite::setPosition(x, y); };
    onScaleChanged = [this](float x, float y) { Sprite::setScale(x, y); };
    onRotationChanged = [this](float rotation) { Sprite::setRotation(rotation); };
    return true;
}

bool SSPlayer::initWithAnimationData(data::AnimationData* animation, data::ResourceInfoData* resourceInfo)
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::AnimationOnlyData* file =
        project && resourceInfo ? project->getAnimationOnlyData(static_cast<int>(resourceInfo->getImageId())) : nullptr;
    if (!file || !init(file->getBinFilename()))
        return false;
    setAnimationOnlyData(file);
    setType(kTypeSpriteStudio);
    buildMotions(animation, resourceInfo);
    return true;
}

int SSPlayer::getLastFrame() const
{
    return _animation ? _animation->startFrame + static_cast<int>(_animation->frameCount()) - 1 : 0;
}

bool SSPlayer::play(const std::string& name, int, int startFrame)
{
    _animation = _data ? _data->animation(name) : nullptr;
    if (!_animation) {
        FileReadReport::report(_animationOnlyData ? _animationOnlyData->getBinFilename() : name,
                               "the SpriteStudio animation \"" + name + "\" is not in the file");
        return false;
    }
    _frame = std::clamp(startFrame, _animation->startFrame, getLastFrame());
    return true;
}

void SSPlayer::play(int motionId, int directionId, float seconds)
{
    AnimationMotion* motion = switchMotion(motionId, false);
    if (!motion)
        return;
    // The picture is mirrored inside its own box.
    motion->flipXCallback = [this](bool flip) { _flipX = flip; };
    motion->flipYCallback = [this](bool flip) { _flipY = flip; };
    AnimationDirection* direction = motion->getAnimationDirection(directionId);
    const std::string name = direction && direction->getDirectionData() ? direction->getDirectionData()->getAnimationName()
                                                                        : std::string();
    data::AnimationInfoData* info = _animationOnlyData ? _animationOnlyData->getAnimationInfoData(name) : nullptr;
    const double interval = cocos2d::Director::getInstance()->getAnimationInterval();
    play(name, 0, interval > 0 ? static_cast<int>(seconds / interval) : 0);
    const float w = info ? static_cast<float>(info->getImageWidth()) : 0.0f;
    const float h = info ? static_cast<float>(info->getImageHeight()) : 0.0f;
    const float originX = info ? static_cast<float>(info->getOriginX()) : 0.0f;
    const float originY = info ? static_cast<float>(info->getOriginY()) : 0.0f;
    // The frame's quads are placed inside the canvas box, so the box stands where an image of
    // that size would: the animation's own origin is already inside it.
    if (getAnimationData())
        setOrigin(getAnimationData()->calcOriginPosition(cocos2d::Size(w, h)));
    setAnchorPoint(_anchor);
    setContentSize(cocos2d::Size(w, h));
    fillMask(static_cast<int>(w), static_cast<int>(h));
    setRect(cocos2d::Rect(originX, originY, w, h));
    motion->play(directionId, seconds);
}

void SSPlayer::update(float dt)
{
    AnimationMotion* motion = getCurrentAnimationMotion();
    if (motion)
        motion->update(dt);
    AnimationDirection* direction = motion ? motion->getCurrentDirection() : nullptr;
    if (_animation && direction && direction->getMaxFrameCount300() > 0) {
        const long long played = static_cast<long long>(motion->getPlayTime() * 300);
        const int frame = static_cast<int>(played * getLastFrame() / direction->getMaxFrameCount300());
        _frame = std::clamp(frame, _animation->startFrame, getLastFrame());
    }
    updateDebugDisplay();
}

bool SSPlayer::createMaskTexture(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    std::vector<uint8_t> pixels;
    try {
        pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    auto* texture = new (std::nothrow) cocos2d::Texture2D();
    if (!texture || !texture->initWithData(pixels.data(), pixels.size(), cocos2d::Texture2D::PixelFormat::RGBA8888, width,
                                           height, cocos2d::Size(static_cast<float>(width), static_cast<float>(height)))) {
        CC_SAFE_RELEASE(texture);
        return false;
    }
    CC_SAFE_RELEASE(_maskTexture);
    _maskTexture = texture;
    _maskPixels = std::move(pixels);
    return true;
}

void SSPlayer::fillMask(int width, int height)
{
    if (!_maskTexture || _maskPixels.empty())
        return;
    const int textureWidth = _maskTexture->getPixelsWide(), textureHeight = _maskTexture->getPixelsHigh();
    std::fill(_maskPixels.begin(), _maskPixels.end(), 0);
    // The area is limited to the texture.
    const int rows = std::clamp(height, 0, textureHeight), columns = std::clamp(width, 0, textureWidth);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x)
            _maskPixels[(static_cast<size_t>(y) * textureWidth + x) * 4 + 3] = 255;
    }
    _maskTexture->updateWithData(_maskPixels.data(), 0, 0, textureWidth, textureHeight);
}

// Quads in the node's space, y up in both.
void SSPlayer::buildFrameQuads()
{
    _vertices.clear();
    _indices.clear();
    if (!_animation)
        return;
    const size_t frame = static_cast<size_t>(_frame - _animation->startFrame);
    const uint32_t first = _animation->frameStart[frame], end = _animation->frameStart[frame + 1];
    const cocos2d::Size box = getContentSize();
    // The origin lies origin x pixels left of the box's right edge (pivot x -0.5 is the left edge)
    // and origin y below its top, as the editor's preview places it.
    const float originX = box.width - _rect.origin.x, top = box.height - _rect.origin.y;
    const cocos2d::Color3B tint = getDisplayedColor();
    const uint32_t opacity = getDisplayedOpacity();
    for (uint32_t q = first; q < end && _vertices.size() + 4 <= 65536; ++q) {
        const tessal::SsbpQuad& quad = _animation->quads[q];
        // A stencil clear has no corners.
        if (quad.stencil == tessal::SsbpQuad::StencilClear)
            continue;
        cocos2d::Texture2D* texture = _textures[quad.image];
        if (!texture)
            continue;
        const bool premultiplied = texture->hasPremultipliedAlpha();
        const unsigned short base = static_cast<unsigned short>(_vertices.size());
        for (size_t i = 0; i < 4; ++i) {
            float x = originX + quad.x[i], y = top + quad.y[i];
            if (_flipX)
                x = box.width - x;
            if (_flipY)
                y = box.height - y;
            // Part colours tint the texture: exact for mul, mix keeps the texture by its rate.
            const uint32_t c = quad.rgba[i];
            uint32_t r = c >> 24, g = (c >> 16) & 0xff, b = (c >> 8) & 0xff;
            const uint32_t a = scaled(c & 0xff, opacity);
            if (quad.colorBlend == tessal::SsbpQuad::ColorMix) {
                const uint32_t rate = quad.rate[i];
                r = scaled(r, rate) + 255 - rate;
                g = scaled(g, rate) + 255 - rate;
                b = scaled(b, rate) + 255 - rate;
            } else if (quad.colorBlend != tessal::SsbpQuad::ColorMul) {
                r = g = b = 255;
            }
            r = scaled(r, tint.r);
            g = scaled(g, tint.g);
            b = scaled(b, tint.b);
            if (premultiplied) {
                r = scaled(r, a);
                g = scaled(g, a);
                b = scaled(b, a);
            }
            cocos2d::V3F_C4B_T2F vertex;
            vertex.vertices = cocos2d::Vec3(x, y, 0.0f);
            vertex.colors = cocos2d::Color4B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                                             static_cast<uint8_t>(a));
            vertex.texCoords = cocos2d::Tex2F { quad.u[i], quad.v[i] };
            if (quad.isMask())
                vertex.colors = SSPlayerMasks::maskColor(quad, i, opacity);
            _vertices.push_back(vertex);
        }
        // Corners come top-left, top-right, bottom-left, bottom-right.
        for (unsigned short index : cocos2d::TrianglesCommand::QUAD_INDICES)
            _indices.push_back(static_cast<unsigned short>(base + index));
    }
}

void SSPlayer::draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags)
{
    if (!renderer || !_animation)
        return;
    buildFrameQuads();
    const size_t frame = static_cast<size_t>(_frame - _animation->startFrame);
    const uint32_t first = _animation->frameStart[frame], end = _animation->frameStart[frame + 1];
    _commands.clear();
    _commands.reserve(end - first);
    _masks.beginFrame(end - first);
    // One command per run of quads with the same texture, blend and stencil use.
    size_t quadIndex = 0;
    size_t runStart = 0;
    cocos2d::Texture2D* runTexture = nullptr;
    uint8_t runBlend = 0;
    uint8_t runStencil = tessal::SsbpQuad::StencilNone;
    const auto flush = [&](size_t runEnd) {
        if (runEnd == runStart || !runTexture)
            return;
        cocos2d::TrianglesCommand::Triangles triangles;
        triangles.verts = _vertices.data();
        triangles.vertCount = static_cast<int>(_vertices.size());
        triangles.indices = _indices.data() + runStart * 6;
        triangles.indexCount = static_cast<int>((runEnd - runStart) * 6);
        _commands.emplace_back();
        cocos2d::GLProgramState* program =
            runStencil == tessal::SsbpQuad::StencilMaskIncrement || runStencil == tessal::SsbpQuad::StencilMaskReplace
                ? _masks.maskProgram()
                : getGLProgramState();
        _commands.back().init(_globalZOrder, runTexture, program,
                              blendOf(runBlend, runTexture->hasPremultipliedAlpha()), triangles, transform, flags);
        renderer->addCommand(&_commands.back());
    };
    for (uint32_t q = first; q < end && quadIndex * 4 < _vertices.size(); ++q) {
        const tessal::SsbpQuad& quad = _animation->quads[q];
        if (quad.stencil == tessal::SsbpQuad::StencilClear) {
            flush(quadIndex);
            runStart = quadIndex;
            runTexture = nullptr;
            _masks.queueClear(renderer, _globalZOrder);
            continue;
        }
        cocos2d::Texture2D* texture = _textures[quad.image];
        if (!texture)
            continue;
        if (texture != runTexture || quad.blend != runBlend || quad.stencil != runStencil) {
            flush(quadIndex);
            runStart = quadIndex;
            runTexture = texture;
            runBlend = quad.blend;
            if (quad.stencil != runStencil)
                _masks.queueStencil(renderer, _globalZOrder, SSPlayerMasks::modeOf(quad.stencil));
            runStencil = quad.stencil;
        }
        ++quadIndex;
    }
    flush(quadIndex);
    if (runStencil != tessal::SsbpQuad::StencilNone)
        _masks.queueStencil(renderer, _globalZOrder, cocos2d::backend::StencilMode::Off);
}

} // namespace vexa
