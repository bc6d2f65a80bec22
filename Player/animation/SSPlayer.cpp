#include "animation/SSPlayer.h"

#include "animation/SSPartColor.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "SsbpFile.h"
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
        FileReadReport::notice(path, "the SpriteStudio animation keeps its parts of kind " + data->undrawnPartKinds
                                         + " without drawing them");
    held[path] = data;
    return data;
}

std::string folderOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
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

bool SSPlayer::isSizeAccepted(const data::AnimationOnlyData* file, const data::AnimationInfoData* info)
{
    const auto side = [](int length) { return length >= 0 && length <= cocos2d::Texture2D::MAX_SIDE; };
    if (!info || (side(info->getImageWidth()) && side(info->getImageHeight())))
        return true;
    FileReadReport::report(GameManager::getInstance()->getProjectFilePath(),
                           "the animation-only resource " + std::to_string(file ? file->getId() : 0) + ": the size "
                               + std::to_string(info->getImageWidth()) + " x " + std::to_string(info->getImageHeight())
                               + " of its animation \"" + info->getName() + "\" is outside 0 to "
                               + std::to_string(cocos2d::Texture2D::MAX_SIDE) + "; it is not shown");
    return false;
}

void SSPlayer::tellMissingFile(const data::AnimationData* animation, const data::ResourceInfoData* resourceInfo)
{
    // Id 0 names none.
    if (!resourceInfo || static_cast<int>(resourceInfo->getImageId()) <= 0)
        return;
    FileReadReport::report(GameManager::getInstance()->getProjectFilePath(),
                           "the animation " + std::to_string(animation ? static_cast<int>(animation->getId()) : -1)
                               + " names the animation-only resource "
                               + std::to_string(static_cast<int>(resourceInfo->getImageId()))
                               + ", which the project does not have; it is not shown");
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
    if (!file) {
        tellMissingFile(animation, resourceInfo);
        return false;
    }
    if (!init(file->getBinFilename()))
        return false;
    setAnimationOnlyData(file);
    setType(kTypeSpriteStudio);
    buildMotions(animation, resourceInfo);
    return true;
}

// The resource's record of the named animation, when it has one whose size is usable; otherwise
// a line says why the animation is not shown.
data::AnimationInfoData* SSPlayer::describedAnimation(const std::string& name) const
{
    data::AnimationInfoData* info = _animationOnlyData ? _animationOnlyData->getAnimationInfoData(name) : nullptr;
    if (!info && _animationOnlyData) {
        FileReadReport::report(GameManager::getInstance()->getProjectFilePath(),
                               "the animation-only resource " + std::to_string(_animationOnlyData->getId())
                                   + " does not describe the SpriteStudio animation \"" + name
                                   + "\" that an animation plays; it is not shown");
    }
    return isSizeAccepted(_animationOnlyData, info) ? info : nullptr;
}

// As the editor's preview steps it: the animation's own frame rate from the direction's start,
// holding the first frame until the play time reaches it and the last one after it.
int SSPlayer::frameAt(float seconds) const
{
    if (!_animation)
        return 0;
    const long long played = static_cast<long long>(std::max(0.0f, seconds) * 300);
    const long long frame = std::min<long long>(played * _animation->fps / 300, getLastFrame());
    return std::max(static_cast<int>(frame), _animation->startFrame);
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
    data::AnimationInfoData* info = describedAnimation(name);
    if (play(name, 0, 0))
        _frame = frameAt(seconds);
    const float w = info ? static_cast<float>(info->getImageWidth()) : 0.0f;
    const float h = info ? static_cast<float>(info->getImageHeight()) : 0.0f;
    const float originX = info ? static_cast<float>(info->getOriginX()) : 0.0f;
    const float originY = info ? static_cast<float>(info->getOriginY()) : 0.0f;
    // The node's own origin is the animation's: it is moved to where the animation's origin lies
    // in a box placed as an image of the canvas's size would be, origin x pixels left of the
    // box's right edge (a pivot x of -0.5 is the left edge, as the editor's preview places it)
    // and origin y below its top.
    const cocos2d::Vec2 inBox(w - originX, h - originY);
    if (getAnimationData())
        setOrigin(getAnimationData()->calcOriginPosition(cocos2d::Size(w, h)) + inBox);
    setAnchorPoint(_anchor);
    setContentSize(cocos2d::Size(w, h));
    // From the canvas's top-left corner (y down) to the node's space.
    setOriginOffset(-inBox.x, inBox.y);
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
    if (_animation && direction && direction->getMaxFrameCount300() > 0)
        _frame = frameAt(motion->getPlayTime());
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
    // The Player draws the box at the texture's first rows and columns; the area is limited to
    // the texture.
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
    // A flip mirrors the picture inside the canvas box, which spans from -(w - origin x) to
    // origin x and from -(h - origin y) to origin y about the node's origin.
    const cocos2d::Size box = getContentSize();
    const float mirrorX = 2 * _rect.origin.x - box.width, mirrorY = 2 * _rect.origin.y - box.height;
    const cocos2d::Color3B tint = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    _indexStarts.assign(1, 0);
    for (uint32_t q = first; q < end && _vertices.size() + 5 <= 65536; ++q) {
        const tessal::SsbpQuad& quad = _animation->quads[q];
        // A stencil clear has no corners.
        if (quad.stencil == tessal::SsbpQuad::StencilClear)
            continue;
        cocos2d::Texture2D* texture = _textures[quad.image];
        if (!texture)
            continue;
        const unsigned short base = static_cast<unsigned short>(_vertices.size());
        for (size_t i = 0; i < 4; ++i) {
            const float x = _flipX ? mirrorX - quad.x[i] : quad.x[i];
            const float y = _flipY ? mirrorY - quad.y[i] : quad.y[i];
            cocos2d::V3F_C4B_T2F vertex;
            vertex.vertices = cocos2d::Vec3(x, y, 0.0f);
            vertex.colors = SSPartColor::vertexColor(quad, i, tint, opacity);
            vertex.texCoords = cocos2d::Tex2F { quad.u[i], quad.v[i] };
            if (quad.isMask())
                vertex.colors = SSPlayerMasks::maskColor(quad, i, opacity);
            _vertices.push_back(vertex);
        }
        if (quad.colorBlend == tessal::SsbpQuad::ColorNone) {
            // Corners come top-left, top-right, bottom-left, bottom-right.
            for (unsigned short index : cocos2d::TrianglesCommand::QUAD_INDICES)
                _indices.push_back(static_cast<unsigned short>(base + index));
        } else {
            addCentreFan(base);
        }
        _indexStarts.push_back(static_cast<uint32_t>(_indices.size()));
    }
}

// A coloured part is drawn as the preview draws it: four triangles about a centre vertex that
// takes the mean of the corners, so a colour per corner shades the same way.
void SSPlayer::addCentreFan(unsigned short base)
{
    cocos2d::V3F_C4B_T2F centre;
    float x = 0, y = 0, u = 0, v = 0;
    unsigned int r = 0, g = 0, b = 0, a = 0;
    for (unsigned short i = 0; i < 4; ++i) {
        const cocos2d::V3F_C4B_T2F& corner = _vertices[base + i];
        x += corner.vertices.x / 4;
        y += corner.vertices.y / 4;
        u += corner.texCoords.u / 4;
        v += corner.texCoords.v / 4;
        r += corner.colors.r;
        g += corner.colors.g;
        b += corner.colors.b;
        a += corner.colors.a;
    }
    const auto mean = [](unsigned int sum) { return static_cast<uint8_t>((sum + 2) / 4); };
    centre.vertices = cocos2d::Vec3(x, y, 0.0f);
    centre.texCoords = cocos2d::Tex2F { u, v };
    centre.colors = cocos2d::Color4B(mean(r), mean(g), mean(b), mean(a));
    _vertices.push_back(centre);
    const unsigned short middle = static_cast<unsigned short>(base + 4);
    // Top, right, bottom and left edges, each with the centre.
    static const unsigned short edges[4][2] = { { 0, 1 }, { 1, 3 }, { 3, 2 }, { 2, 0 } };
    for (const auto& edge : edges) {
        _indices.push_back(middle);
        _indices.push_back(static_cast<unsigned short>(base + edge[0]));
        _indices.push_back(static_cast<unsigned short>(base + edge[1]));
    }
}

// A mask draws with the threshold program, whatever colour it carries; a part with a part colour
// with the program of its colour rule; any other part with the node's own program, so that a
// program given to the node applies to it as to any sprite.
cocos2d::GLProgramState* SSPlayer::programStateOf(const tessal::SsbpQuad& quad)
{
    if (quad.isMask())
        return _masks.maskProgram();
    return _partColor.programStateOf(quad, getDisplayedOpacity(), getGLProgramState());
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
    // One command per run of quads with the same texture, blend, colour rule and stencil use.
    size_t quadIndex = 0;
    size_t runStart = 0;
    cocos2d::Texture2D* runTexture = nullptr;
    uint8_t runBlend = 0;
    cocos2d::GLProgramState* runState = nullptr;
    uint8_t runStencil = tessal::SsbpQuad::StencilNone;
    const auto flush = [&](size_t runEnd) {
        if (runEnd == runStart || !runTexture || !runState)
            return;
        cocos2d::TrianglesCommand::Triangles triangles;
        triangles.verts = _vertices.data();
        triangles.vertCount = static_cast<int>(_vertices.size());
        triangles.indices = _indices.data() + _indexStarts[runStart];
        triangles.indexCount = static_cast<int>(_indexStarts[runEnd] - _indexStarts[runStart]);
        _commands.emplace_back();
        _commands.back().init(_globalZOrder, runTexture, runState, SSPartColor::blendOf(runBlend), triangles, transform,
                              flags);
        renderer->addCommand(&_commands.back());
    };
    for (uint32_t q = first; q < end && quadIndex + 1 < _indexStarts.size(); ++q) {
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
        cocos2d::GLProgramState* state = programStateOf(quad);
        if (texture != runTexture || quad.blend != runBlend || state != runState || quad.stencil != runStencil) {
            flush(quadIndex);
            runStart = quadIndex;
            runTexture = texture;
            runBlend = quad.blend;
            runState = state;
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
