/*
 * Boxes a float that stays fixed after construction.
 */
#pragma once

#include "base/CCRef.h"

#include <new>

namespace cocos2d {

/** A boxed float for the engine's containers. */
class __Float : public Ref, public Clonable {
public:
    static __Float* create(float value)
    {
        // Null when memory runs out; otherwise the pool holds the only reference, so a caller that
        // keeps the object must retain it.
        auto* object = new (std::nothrow) __Float(value);
        if (object) {
            object->autorelease();
        }
        return object;
    }
    explicit __Float(float value) : _value(value) {}
    float getValue() const { return _value; }
    __Float* clone() const override { return __Float::create(_value); }

private:
    float _value;
};

} // namespace cocos2d
