/*
 * Keeps a quad of four vertices in step with a texture rectangle, flips, trimming, colour and
 * content size, and queues it for drawing. The creators and inits funnel into the three-argument
 * initWithTexture, which sets the texture and then the rectangle. Changes to the rectangle or
 * flips go through updateQuad, which ends in updateVertices; colour changes go through updateColor
 * alone. draw then only hands the finished quad to the renderer.
 */
#include "2d/CCSprite.h"

#include "2d/CCSpriteFrame.h"
#include "base/ccMacros.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCImage.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

#include <new>
#include <utility>

namespace cocos2d {

namespace {

// Looks in the texture cache first, so the 2x2 image is built only when the key is missing. The
// local image is released whether or not the texture was made; null is returned if its init or the
// cache fails.
Texture2D* whiteTexture()
{
    static const char* const key = "/cc_2x2_white_image";
    TextureCache* cache = TextureCache::getInstance();
    if (Texture2D* texture = cache->getTextureForKey(key))
        return texture;
    const unsigned char pixels[2 * 2 * 4] = {255, 255, 255, 255, 255, 255, 255, 255,
                                             255, 255, 255, 255, 255, 255, 255, 255};
    auto* image = new Image();
    Texture2D* texture = image->initWithRawData(pixels, sizeof pixels, 2, 2, 8, true) ? cache->addImage(image, key)
                                                                                        : nullptr;
    image->release();
    return texture;
}

Rect wholeTexture(const Texture2D* texture)
{
    return Rect(Vec2::ZERO, texture->getContentSize());
}

} // namespace

// Runs init on a fresh sprite and autoreleases it on success. On failure the sprite is deleted
// directly, as nobody else has been given it, and null is returned.
template <class Init>
Sprite* Sprite::createWith(Init init)
{
    auto* sprite = new (std::nothrow) Sprite();
    if (sprite && init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::create()
{
    return createWith([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename)
{
    return createWith([&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect)
{
    return createWith([&](Sprite* s) { return s->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    return createWith([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    return createWith([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* spriteFrame)
{
    return createWith([&](Sprite* s) { return s->initWithSpriteFrame(spriteFrame); });
}

Sprite::Sprite() = default;

Sprite::~Sprite()
{
    CC_SAFE_RELEASE(_texture);
    CC_SAFE_RELEASE(_glProgramState);
}

bool Sprite::init()
{
    return initWithTexture(nullptr, Rect::ZERO, false);
}

bool Sprite::initWithFile(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture && initWithTexture(texture, wholeTexture(texture), false);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture && initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    return initWithTexture(texture, texture ? wholeTexture(texture) : Rect::ZERO, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect)
{
    return initWithTexture(texture, rect, false);
}

// The texture is set before the rectangle because updateQuad divides by the texture's pixel size.
// updateColor is called explicitly because the quad has just been reset, and setOpacityModifyRGB
// refreshes the colours only when its flag changes.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _flippedX = false;
    _flippedY = false;
    _unflippedOffsetPositionFromCenter = Vec2::ZERO;
    _quad = V3F_C4B_T2F_Quad();
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    updateColor();
    // A null argument has been replaced by the white texture, so this fails only when that could
    // not be made either.
    return _texture != nullptr;
}

// The first init knows nothing of trimming, so setSpriteFrame follows to apply the frame's offset
// and original size.
bool Sprite::initWithSpriteFrame(SpriteFrame* spriteFrame)
{
    if (!spriteFrame || !initWithTexture(spriteFrame->getTexture(), spriteFrame->getRect(), spriteFrame->isRotated()))
        return false;
    setSpriteFrame(spriteFrame);
    return true;
}

void Sprite::setTexture(Texture2D* texture)
{
    if (!texture)
        texture = whiteTexture();
    if (texture != _texture) {
        CC_SAFE_RETAIN(texture);
        CC_SAFE_RELEASE(_texture);
        _texture = texture;
    }
    // Runs even when the texture is unchanged, so a blend function set by hand is replaced here;
    // set a custom one after the texture.
    updateBlendFunc();
}

// If the file cannot be loaded, the sprite keeps its current texture and rectangle.
void Sprite::setTexture(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture)
        return;
    setTexture(texture);
    setTextureRect(wholeTexture(texture));
}

void Sprite::updateBlendFunc()
{
    const bool premultiplied = _texture && _texture->hasPremultipliedAlpha();
    _blendFunc = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    setOpacityModifyRGB(premultiplied);
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    _rect = rect;
    _rectRotated = rotated;
    _untrimmedSize = untrimmedSize;
    // Calls the base version because the override would compute vertices from the old offset;
    // updateQuad does it once the offset is current. Any earlier stretch is lost, as the content
    // size returns to the untrimmed size.
    Node::setContentSize(untrimmedSize);
    updateQuad();
}

void Sprite::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    // Texture coordinates and the trim offset do not depend on the content size, so only the
    // vertices are redone.
    updateVertices();
}

void Sprite::setFlippedX(bool flippedX)
{
    if (_flippedX != flippedX) {
        _flippedX = flippedX;
        updateQuad();
    }
}

void Sprite::setFlippedY(bool flippedY)
{
    if (_flippedY != flippedY) {
        _flippedY = flippedY;
        updateQuad();
    }
}

void Sprite::updateQuad()
{
    Vec2 offset = _unflippedOffsetPositionFromCenter;
    if (_flippedX)
        offset.x = -offset.x;
    if (_flippedY)
        offset.y = -offset.y;
    // The offset is measured between centres; adding half the trimmed margin turns it into a lower
    // left corner. With an untrimmed size of 100x80, a 60x40 rectangle and offset (5, -3), this
    // gives (25, 17). Flipped in x it gives -5 + 20 = 15 instead of 25.
    _offsetPosition.x = offset.x + (_untrimmedSize.width - _rect.size.width) / 2;
    _offsetPosition.y = offset.y + (_untrimmedSize.height - _rect.size.height) / 2;

    const float atlasWidth = static_cast<float>(_texture ? _texture->getPixelsWide() : 1);
    const float atlasHeight = static_cast<float>(_texture ? _texture->getPixelsHigh() : 1);
    // A rotated rectangle lies turned a quarter clockwise in the texture.
    const float spanX = _rectRotated ? _rect.size.height : _rect.size.width;
    const float spanY = _rectRotated ? _rect.size.width : _rect.size.height;
    // For a rotated 30x40 rectangle at (10, 20) in a 100x100 texture the spans are 40 and 30, so
    // left is 0.1, right 0.5, top 0.2 and bottom 0.5.
    float left = _rect.origin.x / atlasWidth;
    float right = (_rect.origin.x + spanX) / atlasWidth;
    float top = _rect.origin.y / atlasHeight;
    float bottom = (_rect.origin.y + spanY) / atlasHeight;
    // When rotated, moving right on the sprite moves down in the texture, and moving up moves
    // right. A horizontal flip therefore swaps top with bottom, and a vertical one left with
    // right.
    if (_rectRotated) {
        if (_flippedX)
            std::swap(top, bottom);
        if (_flippedY)
            std::swap(left, right);
        _quad.bl.texCoords = {left, top};
        _quad.br.texCoords = {left, bottom};
        _quad.tl.texCoords = {right, top};
        _quad.tr.texCoords = {right, bottom};
    } else {
        if (_flippedX)
            std::swap(left, right);
        if (_flippedY)
            std::swap(top, bottom);
        _quad.bl.texCoords = {left, bottom};
        _quad.br.texCoords = {right, bottom};
        _quad.tl.texCoords = {left, top};
        _quad.tr.texCoords = {right, top};
    }
    updateVertices();
}

// Scales the kept rectangle together with its trim offset, so the transparent margin stretches
// too. With x from 25 to 85, an untrimmed width of 100 and a content width of 200, x runs from 50
// to 170. An empty untrimmed size skips the scaling, which would divide by zero.
void Sprite::updateVertices()
{
    float x1 = _offsetPosition.x;
    float y1 = _offsetPosition.y;
    float x2 = x1 + _rect.size.width;
    float y2 = y1 + _rect.size.height;
    // Stretch the untrimmed picture over the content size.
    if (_untrimmedSize.width > 0 && _untrimmedSize.height > 0) {
        const float scaleX = _contentSize.width / _untrimmedSize.width;
        const float scaleY = _contentSize.height / _untrimmedSize.height;
        x1 *= scaleX;
        x2 *= scaleX;
        y1 *= scaleY;
        y2 *= scaleY;
    }
    _quad.bl.vertices.set(x1, y1, 0);
    _quad.br.vertices.set(x2, y1, 0);
    _quad.tl.vertices.set(x1, y2, 0);
    _quad.tr.vertices.set(x2, y2, 0);
}

void Sprite::setSpriteFrame(SpriteFrame* spriteFrame)
{
    if (!spriteFrame)
        return;
    // Must be stored before setTextureRect, whose updateQuad reads it.
    _unflippedOffsetPositionFromCenter = spriteFrame->getOffset();
    // Skipping setTexture for the same texture lets a custom blend function survive frame changes
    // within one atlas.
    if (spriteFrame->getTexture() != _texture)
        setTexture(spriteFrame->getTexture());
    setTextureRect(spriteFrame->getRect(), spriteFrame->isRotated(), spriteFrame->getOriginalSize());
}

// Passes the unflipped offset, so the frame does not carry the sprite's flips. The result is
// autoreleased, and null if the sprite has no texture.
SpriteFrame* Sprite::getSpriteFrame() const
{
    return SpriteFrame::createWithTexture(_texture, _rect, _rectRotated, _unflippedOffsetPositionFromCenter,
                                          _untrimmedSize);
}

// Compares by value rather than by frame pointer, so a new frame from getSpriteFrame also matches.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    return frame && frame->getTexture() == _texture && frame->getRect() == _rect
        && frame->getOffset() == _unflippedOffsetPositionFromCenter;
}

void Sprite::setOpacityModifyRGB(bool modify)
{
    if (_opacityModifyRGB != modify) {
        _opacityModifyRGB = modify;
        updateColor();
    }
}

void Sprite::updateColor()
{
    Color4B color(_displayedColor.r, _displayedColor.g, _displayedColor.b, _displayedOpacity);
    // Premultiplied textures need premultiplied vertex colours.
    if (_opacityModifyRGB) {
        // With opacity 128, a red of 200 becomes 200 * 128 / 255 = 100, the fraction being
        // dropped. The alpha itself is left as it is.
        color.r = static_cast<GLubyte>(color.r * _displayedOpacity / 255);
        color.g = static_cast<GLubyte>(color.g * _displayedOpacity / 255);
        color.b = static_cast<GLubyte>(color.b * _displayedOpacity / 255);
    }
    _quad.bl.colors = color;
    _quad.br.colors = color;
    _quad.tl.colors = color;
    _quad.tr.colors = color;
}

void Sprite::setGLProgram(GLProgram* program)
{
    setGLProgramState(GLProgramState::getOrCreateWithGLProgram(program));
}

GLProgram* Sprite::getGLProgram() const
{
    return _glProgramState ? _glProgramState->getGLProgram() : nullptr;
}

// Null is accepted and drops the current state, after which getGLProgram returns null.
void Sprite::setGLProgramState(GLProgramState* state)
{
    if (state == _glProgramState)
        return;
    CC_SAFE_RETAIN(state);
    CC_SAFE_RELEASE(_glProgramState);
    _glProgramState = state;
}

void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (!renderer || !_texture || _contentSize.width <= 0 || _contentSize.height <= 0
        || !renderer->checkVisibility(transform, _contentSize))
        return;
    TrianglesCommand::Triangles triangles;
    // Points into the sprite's own quad instead of copying it: four vertices in a row starting at
    // tl, which QUAD_INDICES joins into two triangles.
    triangles.verts = &_quad.tl;
    triangles.indices = TrianglesCommand::QUAD_INDICES;
    triangles.vertCount = 4;
    triangles.indexCount = 6;
    // The command is a member, so each draw re-initialises the same object; Scene::render calls
    // its flush hook between camera visits.
    _trianglesCommand.init(_globalZOrder, _texture, _glProgramState, _blendFunc, triangles, transform, flags);
    renderer->addCommand(&_trianglesCommand);
}

} // namespace cocos2d
