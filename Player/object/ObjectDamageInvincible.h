// The short invincibility after a hit, with its optional flashing.
#pragma once

#include "base/CCRef.h"
#include "data/ObjectData.h"
#include "data/RecordMacros.h"

namespace vexa {

class Object;

class ObjectDamageInvincible : public cocos2d::Ref {
public:
    static ObjectDamageInvincible* create(Object* object);
    // A request in every tick keeps the first start; false when the request is refused.
    bool start();
    void end();
    void update(float seconds);
    bool isInvincible() const { return _running && _invincible; }
    bool isRunning() const { return _running; }
    // Whether the object shows in the current phase of the flashing.
    bool isBlink() const { return _running ? _blink : true; }

    VEXA_RETAIN(data::ObjectData, ObjectData)

protected:
    ObjectDamageInvincible() = default;
    virtual bool init(Object* object);

private:
    Object* _object = nullptr;
    int _counter = 0;
    bool _invincible = false;
    bool _blink = false;
    bool _running = false;
    int _updateCount = 0;
    int _startCount = 0;
};

} // namespace vexa
