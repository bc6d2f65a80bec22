// One shown effect: an effect animation in a scene layer, at a scene position or following an
// object (or one of its connection points), for its animation's run or for a set time.
#pragma once

#include "2d/CCNode.h"
#include "animation/Player.h"
#include "data/AnimationData.h"
#include "data/RecordMacros.h"

namespace vexa {

class Object;
class Shader;

class EffectAnimation : public cocos2d::Node {
public:
    static EffectAnimation* create(int layerId, data::AnimationData* animation, int zOrder);

    // Fails when the running scene has no such layer or no player can be made.
    virtual bool init(int layerId, data::AnimationData* animation, int zOrder);
    VEXA_RETAIN(Player, Player)
    VEXA_VALUE(cocos2d::Vec2, Offset, cocos2d::Vec2::ZERO)
    VEXA_VALUE(int, TargetObjectConnectId, -1)
    VEXA_VALUE(int, Duration300, 0)
    VEXA_VALUE(bool, IsCheckDuration, false)
    VEXA_VALUE(bool, TargetObjctBackside, false)

public:
    // The target is not retained: removing an object detaches its effects first.
    Object* getTargetObject() const { return _targetObject; }
    void setTargetObject(Object* object) { _targetObject = object; }
    int getSceneLayerId() const { return _sceneLayerId; }
    void update(float seconds) override;
    // Moves the player to the target (its centre or connection point) plus the offset.
    void updatePosition();
    // Ends the effect once the current motion reaches its last frame.
    void stopEffect() { _stopRequested = true; }
    void deleteEffect();
    bool isDeletable() const { return _deletable; }
    // Takes the node out of its layer and the player out of the node.
    void remove();
    // The colour fill (shader kind 13) of the player, put on when it has none: its colour, its alpha.
    void setFillColor(const cocos2d::Color4B& color);
    void setAlpha(float alpha);

protected:
    EffectAnimation() = default;

private:
    Shader* fillShader();

    int _sceneLayerId = -1;
    Object* _targetObject = nullptr;
    bool _deletable = false;
    bool _stopRequested = false;
};

} // namespace vexa
