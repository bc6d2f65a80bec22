/*
 * Creates a node around one retained texture and picks the blend function that suits its alpha.
 * Both the file and the texture routes end in initWithTexture.
 */
#include "2d/CCSpriteBatchNode.h"

#include "base/ccMacros.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

#include <new>

namespace cocos2d {

SpriteBatchNode* SpriteBatchNode::create(const std::string& fileImage, ssize_t capacity)
{
    // A failed load passes null on to initWithTexture, which refuses it, so the result is null.
    return createWithTexture(TextureCache::getInstance()->addImage(fileImage), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, ssize_t capacity)
{
    auto* node = new (std::nothrow) SpriteBatchNode();
    if (node && node->initWithTexture(texture, capacity)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

SpriteBatchNode::~SpriteBatchNode()
{
    CC_SAFE_RELEASE(_texture);
}

bool SpriteBatchNode::initWithFile(const std::string& fileImage, ssize_t capacity)
{
    return initWithTexture(TextureCache::getInstance()->addImage(fileImage), capacity);
}

// The capacity is accepted but has no effect.
bool SpriteBatchNode::initWithTexture(Texture2D* texture, ssize_t)
{
    if (!texture || !Node::init())
        return false;
    setTexture(texture);
    return true;
}

void SpriteBatchNode::setTexture(Texture2D* texture)
{
    if (texture == _texture)
        return;
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(_texture);
    _texture = texture;
    // Chosen only when the texture really changes, so setting the same one again keeps a custom
    // blend function.
    _blendFunc = _texture && _texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                               : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

} // namespace cocos2d
