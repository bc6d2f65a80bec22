// The effects shown in the running scene: advanced each tick at the scene's effect speed,
// finished ones removed, and removal requests of objects and commands answered.
#pragma once

#include "base/CCArray.h"
#include "base/CCRef.h"
#include "data/AnimationData.h"
#include "data/RecordMacros.h"
#include "math/Vec2.h"

namespace vexa {

class EffectAnimation;
class Object;

class EffectManager : public cocos2d::Ref {
public:
    static EffectManager* getInstance();
    static void purge();

    VEXA_RETAIN(cocos2d::__Array, EffectList)
    // Scene layer ids whose effects stand still.
    VEXA_RETAIN(cocos2d::__Array, DisabledLayerIdList)

public:
    virtual bool init();
    // duration300 below 0 lasts as long as the animation; none unless the animation is an effect.
    EffectAnimation* addEffectAnimation(int layerId, int duration300, data::AnimationData* animation, int zOrder);
    EffectAnimation* addEffectAnimation(const cocos2d::Vec2& scenePosition, int layerId, int duration300,
                                        data::AnimationData* animation);
    EffectAnimation* addEffectAnimation(Object* object, const cocos2d::Vec2& offset, int duration300,
                                        data::AnimationData* animation);
    EffectAnimation* addEffectAnimation(Object* object, const cocos2d::Vec2& offset, int connectId, int duration300,
                                        data::AnimationData* animation);
    // Detaches (and with remove takes away) the object's effects of the animation, or all of them.
    void removeEffect(Object* object, int animationId, bool remove);
    void removeEffectAll(Object* object, bool remove);
    void clearEffect();
    bool existsEffect(EffectAnimation* effect) const;
    cocos2d::__Array* getEffectArray(Object* object) const;
    void update(float seconds);

protected:
    EffectManager() = default;

private:
    template <class Match>
    void removeMatching(Object* object, bool remove, Match match);
};

} // namespace vexa
