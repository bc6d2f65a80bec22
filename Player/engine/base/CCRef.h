#pragma once

namespace cocos2d {

class Ref;

/** Objects that can copy themselves (actions, listeners). */
class Clonable {
public:
    virtual ~Clonable() = default;
    virtual Clonable* clone() const = 0;
};

/**
 * Reference-counted base. A new object has a count of 1; release() at 0 deletes it.
 * autorelease() hands one reference to the current pool, which releases it when it is drained
 * (at the end of every frame, or on request).
 */
class Ref {
public:
    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }
    virtual ~Ref();

protected:
    Ref() = default;
    Ref(const Ref&) : _referenceCount(1) {}
    Ref& operator=(const Ref&) { return *this; }

private:
    unsigned int _referenceCount = 1;
};

using SEL_SCHEDULE = void (Ref::*)(float);
using SEL_CallFunc = void (Ref::*)();

#define CC_SCHEDULE_SELECTOR(_SELECTOR) static_cast<cocos2d::SEL_SCHEDULE>(&_SELECTOR)
#define CC_CALLFUNC_SELECTOR(_SELECTOR) static_cast<cocos2d::SEL_CallFunc>(&_SELECTOR)

// The create() of a class whose init takes arguments: the object autoreleased when init
// succeeds, else released, and null.
template <class T, class Init>
T* autoreleasedIfInit(T* object, Init init)
{
    if (object && init(object)) {
        object->autorelease();
        return object;
    }
    if (object)
        object->release();
    return nullptr;
}

} // namespace cocos2d
