// The lifetime of a debug shape: the manager drops the shape once it has run out.
#pragma once

#include "base/CCRef.h"

class PrimitiveTimer : public cocos2d::Ref {
public:
    static PrimitiveTimer* create(double seconds);
    // A new lifetime of the seconds, none of it passed yet.
    bool init(double seconds);

    virtual void update(float dt) { _timer += dt; }
    virtual double getDuration() const { return _duration; }
    virtual void setDuration(double seconds) { _duration = seconds; }
    virtual double getTimer() const { return _timer; }
    // True while the elapsed time has not passed the duration.
    bool isDuration() const { return _duration >= _timer; }

protected:
    PrimitiveTimer() = default;

private:
    double _duration = 0.0;
    double _timer = 0.0;
};
