// One sprite of the background image. It keeps its exact position for scrolling and is drawn on
// whole pixels.
#pragma once

#include "2d/CCSprite.h"

namespace vexa {

class SceneBackgroundSprite : public cocos2d::Sprite {
public:
    static SceneBackgroundSprite* createWithTexture(cocos2d::Texture2D* texture);

    using cocos2d::Sprite::setPosition;
    void setPosition(float x, float y) override;
    const cocos2d::Vec2& getPosition() const override { return _realPosition; }

protected:
    SceneBackgroundSprite() = default;

private:
    cocos2d::Vec2 _realPosition;
};

} // namespace vexa
