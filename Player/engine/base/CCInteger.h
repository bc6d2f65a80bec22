/*
 * Boxes an int that stays fixed after construction.
 */
#pragma once

#include "base/CCRef.h"

#include <new>

namespace cocos2d {

/** A boxed int for the engine's containers. */
class __Integer : public Ref, public Clonable {
public:
    static __Integer* create(int value)
    {
        // Null when memory runs out; otherwise the pool holds the only reference, so a caller that
        // keeps the object must retain it.
        auto* object = new (std::nothrow) __Integer(value);
        if (object) {
            object->autorelease();
        }
        return object;
    }
    explicit __Integer(int value) : _value(value) {}
    int getValue() const { return _value; }
    __Integer* clone() const override { return __Integer::create(_value); }

private:
    int _value;
};

} // namespace cocos2d
