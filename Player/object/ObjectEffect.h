// One of an object's own effect settings: while its switch is on the object shows the setting's
// effect animation or particles; they start as the switch turns on and stop as it turns off.
#pragma once

#include "base/CCRef.h"
#include "data/ObjectEffectSettingData.h"
#include "data/RecordMacros.h"
#include "object/EffectAnimation.h"
#include "particle/ParticleGroup.h"

namespace vexa {

class Object;

class ObjectEffect : public cocos2d::Ref {
public:
    static ObjectEffect* create(data::ObjectEffectSettingData* setting);

    virtual bool init(data::ObjectEffectSettingData* setting);
    VEXA_RETAIN(data::ObjectEffectSettingData, EffectSettingData)
    VEXA_VALUE(bool, SwitchValueOld, false)
    VEXA_VALUE(bool, SwitchValue, false)
    VEXA_RETAIN(EffectAnimation, EffectAnimation)
    VEXA_RETAIN(ParticleGroup, ParticleGroup)

public:
    // Reads the switch and starts or stops what the setting shows on its edges.
    void update(Object* object);

protected:
    ObjectEffect() = default;

private:
    void start(Object* object);
    void stop();
};

} // namespace vexa
