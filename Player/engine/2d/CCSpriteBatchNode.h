#pragma once

#include "2d/CCNode.h"
#include "base/ccTypes.h"

#include <string>

namespace cocos2d {

class Texture2D;

// Holds the texture that its child sprites are cut from. The renderer batches consecutive
// sprites of one texture by itself, so the node draws nothing of its own.
class SpriteBatchNode : public Node {
public:
    static constexpr int DEFAULT_CAPACITY = 29;

    static SpriteBatchNode* create(const std::string& fileImage, ssize_t capacity = DEFAULT_CAPACITY);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, ssize_t capacity = DEFAULT_CAPACITY);

    bool initWithFile(const std::string& fileImage, ssize_t capacity = DEFAULT_CAPACITY);
    bool initWithTexture(Texture2D* texture, ssize_t capacity = DEFAULT_CAPACITY);

    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }

protected:
    SpriteBatchNode() = default;
    ~SpriteBatchNode() override;

    Texture2D* _texture = nullptr;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace cocos2d
