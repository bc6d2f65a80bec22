// The timed intensity of one shader: it moves from its current value to a target over seconds.
#pragma once

#include "base/CCRef.h"

namespace vexa {

class ShaderValue : public cocos2d::Ref {
public:
    static ShaderValue* create(float value);

    // Starts a move to the target; over 0 seconds the target becomes current at the next update.
    void setValue(float target, float seconds);
    // Advances the move; true while it runs or when it ended in this step.
    bool update(float seconds);

    float getValue() const { return _value; }
    float getTarget() const { return _target; }
    float getSeconds() const { return _seconds; }
    bool isRunning() const { return _running; }
    // While ignored the shader draws with intensity 0.
    bool getIgnored() const { return _ignored; }
    void setIgnored(bool ignored) { _ignored = ignored; }

protected:
    ShaderValue() = default;
    bool init(float value);

private:
    float _value = 0.0f;
    float _start = 0.0f;
    float _target = 0.0f;
    float _seconds = 0.0f;
    float _elapsed = 0.0f;
    bool _running = false;
    bool _ignored = false;
};

} // namespace vexa
