/*
 * Describes a piece of a texture: its rectangle, rotation, trim offset and original size. The
 * creators all end in the five-argument createWithTexture, and the short forms describe an
 * untrimmed, unrotated piece. Each frame retains its texture until it is replaced or the frame is
 * destroyed.
 */
#include "2d/CCSpriteFrame.h"

#include "base/ccMacros.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

#include <new>

namespace cocos2d {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect)
{
    return create(filename, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize)
{
    return createWithTexture(TextureCache::getInstance()->addImage(filename), rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect)
{
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize)
{
    auto* frame = new (std::nothrow) SpriteFrame();
    if (frame && frame->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        frame->autorelease();
        return frame;
    }
    delete frame;
    return nullptr;
}

SpriteFrame::~SpriteFrame()
{
    CC_SAFE_RELEASE(_texture);
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize)
{
    // Refusing null here is also how a failed file load in create ends up returning null.
    if (!texture)
        return false;
    setTexture(texture);
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

// Only the texture changes; the rectangle stays, so it must also fit the new texture.
void SpriteFrame::setTexture(Texture2D* texture)
{
    if (texture == _texture)
        return;
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(_texture);
    _texture = texture;
}

// The copy shares the texture but has its own rectangle and offsets. It is autoreleased, and null
// if this frame's texture was set to null.
SpriteFrame* SpriteFrame::clone() const
{
    return createWithTexture(_texture, _rect, _rotated, _offset, _originalSize);
}

} // namespace cocos2d
