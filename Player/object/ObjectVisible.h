// Whether an object shows: its own visibility combined with the flashing of its invincibilities.
#pragma once

#include "base/CCArray.h"
#include "base/CCRef.h"
#include "data/RecordMacros.h"
#include "object/ObjectDamageInvincible.h"

namespace vexa {

class Object;

class ObjectVisible : public cocos2d::Ref {
public:
    static ObjectVisible* create(bool visible, Object* object);
    // The object's own visibility; the only change made is immediate.
    void start(bool visible, float seconds);
    void update(float seconds);
    bool isInvincible() const;
    bool isWallAreaAttackWhenInvincible() const;

    VEXA_VALUE(bool, Visible, true)
    VEXA_RETAIN(ObjectDamageInvincible, ObjectDamageInvincible)
    VEXA_RETAIN(cocos2d::__Array, ObjectInvincibleList)

protected:
    ObjectVisible() = default;
    virtual bool init(bool visible, Object* object);

private:
    bool _own = true;
};

} // namespace vexa
