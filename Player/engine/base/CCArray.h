#pragma once

#include "base/CCRef.h"

#include <sys/types.h>
#include <vector>

namespace cocos2d {

/**
 * An ordered list of retained objects. Null entries are refused, so a pass that stops at the
 * first null (CCARRAY_FOREACH) visits every element.
 */
class __Array : public Ref, public Clonable {
public:
    using iterator = std::vector<Ref*>::iterator;
    using const_iterator = std::vector<Ref*>::const_iterator;

    static __Array* create();
    /** The listed objects up to the terminating nullptr. */
    static __Array* create(Ref* object, ...) __attribute__((sentinel));
    static __Array* createWithObject(Ref* object);
    static __Array* createWithCapacity(ssize_t capacity);
    static __Array* createWithArray(__Array* other);

    ~__Array() override;

    bool init() { return true; }
    bool initWithCapacity(ssize_t capacity);

    ssize_t count() const { return static_cast<ssize_t>(_data.size()); }
    ssize_t capacity() const { return static_cast<ssize_t>(_data.capacity()); }
    /** Index of the object, or -1 (CC_INVALID_INDEX). */
    ssize_t getIndexOfObject(Ref* object) const;
    /** The element at the index, or nullptr outside the array. */
    Ref* getObjectAtIndex(ssize_t index) const;
    Ref* getLastObject() const;
    bool containsObject(Ref* object) const { return getIndexOfObject(object) >= 0; }
    bool isEqualToArray(__Array* other) const;

    void addObject(Ref* object);
    void addObjectsFromArray(__Array* other);
    void insertObject(Ref* object, ssize_t index);
    /** Replaces the element at the index (same as replaceObjectAtIndex). */
    void setObject(Ref* object, ssize_t index);
    void replaceObjectAtIndex(ssize_t index, Ref* object, bool releaseObject = true);

    void removeLastObject(bool releaseObject = true);
    /** Removes the first occurrence. */
    void removeObject(Ref* object, bool releaseObject = true);
    void removeObjectAtIndex(ssize_t index, bool releaseObject = true);
    void removeObjectsInArray(__Array* other);
    void removeAllObjects();
    /** Removes by moving the last element into the hole (order not kept). */
    void fastRemoveObject(Ref* object);
    void fastRemoveObjectAtIndex(ssize_t index);

    void exchangeObject(Ref* object1, Ref* object2);
    void exchangeObjectAtIndex(ssize_t index1, ssize_t index2);
    void reverseObjects();
    void reduceMemoryFootprint() { _data.shrink_to_fit(); }
    /** Makes room for capacity objects in all, so that adding up to that many moves nothing. */
    void reserve(ssize_t capacity) { _data.reserve(static_cast<size_t>(capacity > 0 ? capacity : 0)); }
    /** Each array takes what the other held, with its retains: nothing is copied. */
    void exchangeContents(__Array* other) { _data.swap(other->_data); }

    // Older spellings kept by users of the engine.
    Ref* objectAtIndex(ssize_t index) const { return getObjectAtIndex(index); }
    Ref* lastObject() const { return getLastObject(); }
    ssize_t indexOfObject(Ref* object) const { return getIndexOfObject(object); }

    iterator begin() { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator begin() const { return _data.begin(); }
    const_iterator end() const { return _data.end(); }

    /** A new array holding the same objects (the objects themselves are not copied). */
    __Array* clone() const override;

private:
    std::vector<Ref*> _data;
};

constexpr ssize_t CC_INVALID_INDEX = -1;

} // namespace cocos2d

/** Visits the array's elements in order, stopping at the end or at a null element. */
#define CCARRAY_FOREACH(__array__, __object__)                                             \
    if (__array__)                                                                         \
        for (ssize_t __idx__##__object__ = 0;                                              \
             __idx__##__object__ < (__array__)->count() &&                                 \
             ((__object__) = (__array__)->getObjectAtIndex(__idx__##__object__)) != nullptr; \
             ++__idx__##__object__)

#define CCARRAY_FOREACH_REVERSE(__array__, __object__)                                      \
    if (__array__)                                                                          \
        for (ssize_t __idx__##__object__ = (__array__)->count() - 1;                        \
             __idx__##__object__ >= 0 &&                                                    \
             ((__object__) = (__array__)->getObjectAtIndex(__idx__##__object__)) != nullptr;  \
             --__idx__##__object__)
