// A reaction to damage: whether a hit applies, how much it takes and the flashing that follows.
#pragma once

#include "base/CCRef.h"
#include "data/ObjectDamagedSettingData.h"
#include "data/RecordMacros.h"

namespace vexa {

class Object;

class ObjectDamaged : public cocos2d::Ref {
public:
    static ObjectDamaged* create(Object* object, data::ObjectDamagedSettingData* setting);
    void start(Object* attacker);
    void end();
    void update(float seconds);
    // The reaction does not apply: its switch is off or the attacker's attribute does not match.
    bool checkIgnored(Object* attacker) const;
    bool checkAttribute(int attribute) const;
    // False when ignored; otherwise the damage of the attacker's hit.
    bool getDamage(Object* attacker, double& damage) const;
    bool isRunning() const { return _running; }

    VEXA_RETAIN(data::ObjectDamagedSettingData, DamagedSettingData)
    VEXA_VALUE(bool, Visible, true)

protected:
    ObjectDamaged() = default;
    virtual bool init(Object* object, data::ObjectDamagedSettingData* setting);

private:
    Object* _object = nullptr;
    bool _running = false;
    float _elapsed = 0.0f;
};

} // namespace vexa
