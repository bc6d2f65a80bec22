// A timed camera angle in degrees: a change to a new value runs over seconds in the owner's
// updates, never inside the call that starts it.
#pragma once

#include "base/CCRef.h"

namespace vexa {

class CameraRotation : public cocos2d::Ref {
public:
    static CameraRotation* create(float value);

    // Starts a change to the value; answers the value before the change.
    float setValue(float value, float seconds);
    float addValue(float difference, float seconds);
    void update(float seconds);

    float getValue() const { return _value; }
    float getNextValue() const { return _nextValue; }
    float getPreValue() const { return _preValue; }
    bool isChanged() const { return _value != _oldValue; }
    bool isRunning() const { return _running; }

protected:
    CameraRotation() = default;
    bool init(float value);

private:
    float _value = 0.0f;
    float _nextValue = 0.0f;
    float _preValue = 0.0f;
    float _oldValue = 0.0f;
    float _elapsed = 0.0f;
    float _duration = 0.0f;
    bool _running = false;
};

} // namespace vexa
