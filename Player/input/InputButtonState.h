// The state of one keyboard key or mouse button over frames: triggered, pressed and released,
// each event-set flag living for exactly one frame after the next ageing.
#pragma once

#include "base/CCRef.h"
#include "input/InputRevision.h"

class InputButtonState : public cocos2d::Ref {
public:
    static InputButtonState* create(int id);

    virtual bool init(int id);
    virtual bool getTrigger() const { return _trigger; }
    virtual bool getPress() const { return _press; }
    virtual void setPress(bool press)
    {
        _press = press;
        InputRevision::bump();
    }
    virtual bool getRelease() const { return _release; }
    virtual int getId() const { return _id; }

    // The down and up events.
    void down();
    void up();
    // The frame step: a flag seen by one ageing is cleared by the next.
    void update();
    // Neither triggered, held nor released.
    bool isIdle() const { return !_trigger && !_press && !_release; }

protected:
    InputButtonState() = default;

private:
    bool _trigger = false;
    bool _press = false;
    bool _release = false;
    int _id = 0;
    bool _triggerSeen = true;
    bool _releaseSeen = true;
};

// Ages one trigger/release pair the way every input record does.
inline void ageInputFlags(bool& trigger, bool& triggerSeen, bool& release, bool& releaseSeen)
{
    if (triggerSeen && trigger)
        trigger = false;
    triggerSeen = true;
    if (releaseSeen && release)
        release = false;
    releaseSeen = true;
}
