/*
 * Wraps a bool, with no setter, in a reference-counted object; create() and clone() answer
 * autoreleased objects, which a caller must retain to keep, or null when memory runs out.
 */
#pragma once

#include "base/CCRef.h"

#include <new>

namespace cocos2d {

/** A boxed bool for the engine's containers. */
class __Bool : public Ref, public Clonable {
public:
    static __Bool* create(bool value)
    {
        auto* object = new (std::nothrow) __Bool(value);
        if (object) {
            object->autorelease();
        }
        return object;
    }
    explicit __Bool(bool value) : _value(value) {}
    bool getValue() const { return _value; }
    __Bool* clone() const override { return __Bool::create(_value); }

private:
    bool _value;
};

} // namespace cocos2d
