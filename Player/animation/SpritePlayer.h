// The common part of the two sprite players (still image and GIF): the sprite is never moved by
// its node transform; the composed values go to the animation node through the callbacks, and a
// motion's values go to the sprite.
#pragma once

#include "2d/CCSprite.h"
#include "animation/BasePlayer.h"

class PrimitiveNode;

namespace vexa {

class SpritePlayer : public cocos2d::Sprite, public BasePlayer {
public:
    using cocos2d::Sprite::setScale;
    void setPosition(float x, float y) override;
    void setPosition(const cocos2d::Vec2& position) override { setPosition(position.x, position.y); }
    const cocos2d::Vec2& getPosition() const override { return _nodePosition; }
    void getPosition(float* x, float* y) const override;
    void setScale(float x, float y) override;
    virtual void setScale(const cocos2d::Vec2& scale) { setScale(scale.x, scale.y); }
    float getScaleX() const override { return _nodeScale.x; }
    float getScaleY() const override { return _nodeScale.y; }
    void setRotation(float rotation) override;
    float getRotation() const override { return _nodeRotation; }
    // The optional debug outline child named "DebugDisplay", or null.
    PrimitiveNode* getDebugNode() const;
    void setVisibleDebugDisplay(bool visible);

protected:
    SpritePlayer() = default;
    // Switches to the motion (keeping the ignored flag of the one it replaces) and wires its
    // callbacks; null when the animation has no such motion.
    AnimationMotion* switchMotion(int motionId, bool withImage);
    // The image cell of a direction's still image, zero without one.
    cocos2d::Size cellSize(int motionId, int directionId) const;
    // Fits the debug outline to the sprite's content.
    void updateDebugDisplay();
};

} // namespace vexa
