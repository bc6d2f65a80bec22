// An image laid over a layer or the background by a screen effect; it fades in and out.
#pragma once

#include "2d/CCSprite.h"
#include "data/RecordMacros.h"
#include "scene/LinearTimer.h"

namespace vexa {

class SceneSprite : public cocos2d::Sprite {
public:
    using OpacityTimer = LinearTimer<int>;

    // The project's image with that id, fading in to the opacity (0..255) over the seconds.
    static SceneSprite* create(int imageId, int opacity, float seconds);

    void update(float seconds) override;
    void fadeTo(int opacity, float seconds);
    // A fade to 0 has ended: the owner drops the sprite.
    bool isFadedOut() const;

    VEXA_VALUE(int, ImageId, -1)
    VEXA_RETAIN(OpacityTimer, OpacityTimer)

protected:
    SceneSprite() = default;
    virtual bool init(int imageId, int opacity, float seconds);
};

// Adds, fades out and drops the scene sprites of a layer or the background.
class SceneSpriteList {
public:
    static SceneSprite* add(cocos2d::Node* owner, cocos2d::__Array* list, int imageId, int opacity,
                            const cocos2d::Vec2& position, float seconds);
    static void fadeOutAll(cocos2d::__Array* list, float seconds);
    // Updates every sprite, then drops those whose fade-out has ended.
    static void update(cocos2d::__Array* list, float seconds);
};

} // namespace vexa
