#pragma once

#include "base/CCRef.h"

#include <new>

namespace cocos2d {

/** A boxed double for the engine's containers. */
class __Double : public Ref, public Clonable {
public:
    static __Double* create(double value)
    {
        auto* object = new (std::nothrow) __Double(value);
        if (object) {
            object->autorelease();
        }
        return object;
    }
    explicit __Double(double value) : _value(value) {}
    double getValue() const { return _value; }
    __Double* clone() const override { return __Double::create(_value); }

private:
    double _value;
};

} // namespace cocos2d
