// The game scene layer that hosts the running scene: the base of the game and loading scenes.
// It turns, mirrors and scales the whole view over time about its anchor point.
#pragma once

#include "2d/CCLayer.h"

#include <functional>
#include <string>

#include "TimerFlip.h"
#include "TimerFloat.h"
#include "TimerVec2.h"
#include "data/RecordMacros.h"
#include "input/InputEventListener.h"

namespace vexa {

class Scene;

class BaseLayer : public cocos2d::Layer, public InputEventListener {
public:
    static BaseLayer* create();

    // Advances the turn, mirror, scale and anchor timers and applies them to the view.
    void update(float seconds) override;
    // Unturned, unmirrored, at scale 1 and anchored at the centre, with no timer running.
    virtual void reset();
    // Takes the scene off the layer: its camera, background and layers let go of this layer.
    virtual void detachScene(Scene* scene);

    // A running scene, its background and its layers are shown through their render textures:
    // adding one puts its chain's first texture here in its place (menu layers for the menu
    // camera only); removing it takes them away again.
    using cocos2d::Layer::addChild;
    void addChild(cocos2d::Node* child, int localZOrder, int tag) override;
    void addChild(cocos2d::Node* child, int localZOrder, const std::string& name) override;
    void removeChild(cocos2d::Node* child, bool cleanup = true) override;

    void setRotation(float degrees) override { cocos2d::Layer::setRotation(degrees); }
    // Turns to the degrees over the seconds (unless already heading there); the anchor is set at once.
    void setRotation(float degrees, const cocos2d::Vec2& anchorPoint, float seconds);
    // Mirrors (or unmirrors) over the seconds when the view's side differs; the anchor is set at once.
    void setFlipX(bool flip, const cocos2d::Vec2& anchorPoint, float seconds);
    void setFlipY(bool flip, const cocos2d::Vec2& anchorPoint, float seconds);
    bool getFlipX() const { return getTimerFlipX() && getTimerFlipX()->getScale() < 0.0f; }
    bool getFlipY() const { return getTimerFlipY() && getTimerFlipY()->getScale() < 0.0f; }
    using cocos2d::Layer::setScale;
    void setScale(const cocos2d::Vec2& scale, float seconds);
    cocos2d::Vec2 getTimedScale() const { return getTimerScale() ? getTimerScale()->getValue() : cocos2d::Vec2::ONE; }
    using cocos2d::Layer::setAnchorPoint;
    cocos2d::Vec2 setAnchorPoint(const cocos2d::Vec2& anchorPoint, float seconds);
    cocos2d::Vec2 getTimedAnchorPoint() const
    {
        return getTimerAnchorPoint() ? getTimerAnchorPoint()->getValue() : cocos2d::Vec2(0.5f, 0.5f);
    }

    // An argument object handed over by the layer's creator.
    VEXA_RETAIN(cocos2d::Ref, Args)
    VEXA_RETAIN(TimerFloat, TimerRotation)
    VEXA_RETAIN(TimerFlip, TimerFlipX)
    VEXA_RETAIN(TimerFlip, TimerFlipY)
    VEXA_RETAIN(TimerVec2, TimerScale)
    VEXA_RETAIN(TimerVec2, TimerAnchorPoint)

protected:
    BaseLayer() = default;
    bool init() override;

private:
    // Places the background and the layers of the scene at z, z + 10, z + 20, ... and hands the
    // camera this layer.
    void attachScene(Scene* scene);
    // The first texture of the node's chain in place of a scene layer or background; false for
    // any other node.
    bool addInPlace(cocos2d::Node* child, const std::function<void(cocos2d::Node*)>& add);
    // Starts the flip timer when the view's current side on that axis differs from the request.
    static void flip(TimerFlip* timer, float currentScale, bool flip, float seconds);
};

} // namespace vexa
