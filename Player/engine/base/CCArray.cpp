/*
 * Holds one retain for each entry of a vector of object pointers, so an object listed twice is
 * retained twice. Additions end in insertObject, which takes the retain; removals take the entry
 * out first and release afterwards, because a release may run a destructor that uses this array
 * again. Methods that take an object look up its index and pass it on, and an object that is not
 * found gives -1, which the index checks turn into no action.
 */
#include "base/CCArray.h"

#include "base/CCConsole.h"

#include <algorithm>
#include <cstdarg>

namespace cocos2d {

__Array* __Array::create()
{
    // The new array belongs to the autorelease pool, so a caller that wants to keep it must retain
    // it.
    auto* array = new __Array();
    array->autorelease();
    return array;
}

__Array* __Array::create(Ref* object, ...)
{
    __Array* array = create();
    va_list args;
    va_start(args, object);
    // The closing nullptr is what ends the reading of arguments; a null first object gives an
    // empty array.
    for (Ref* item = object; item; item = va_arg(args, Ref*)) {
        array->addObject(item);
    }
    va_end(args);
    return array;
}

__Array* __Array::createWithObject(Ref* object)
{
    __Array* array = create();
    array->addObject(object);
    return array;
}

__Array* __Array::createWithCapacity(ssize_t capacity)
{
    __Array* array = create();
    array->initWithCapacity(capacity);
    return array;
}

__Array* __Array::createWithArray(__Array* other)
{
    return other ? other->clone() : create();
}

__Array::~__Array()
{
    removeAllObjects();
}

bool __Array::initWithCapacity(ssize_t capacity)
{
    // A negative capacity counts as 0, and entries already present stay.
    _data.reserve(static_cast<size_t>(std::max<ssize_t>(capacity, 0)));
    return true;
}

ssize_t __Array::getIndexOfObject(Ref* object) const
{
    // Compares addresses, not contents, and finds the first occurrence.
    auto it = std::find(_data.begin(), _data.end(), object);
    return it == _data.end() ? CC_INVALID_INDEX : static_cast<ssize_t>(it - _data.begin());
}

Ref* __Array::getObjectAtIndex(ssize_t index) const
{
    return index >= 0 && index < count() ? _data[static_cast<size_t>(index)] : nullptr;
}

Ref* __Array::getLastObject() const
{
    return _data.empty() ? nullptr : _data.back();
}

bool __Array::isEqualToArray(__Array* other) const
{
    return other && other->_data == _data;
}

void __Array::addObject(Ref* object)
{
    insertObject(object, count());
}

void __Array::addObjectsFromArray(__Array* other)
{
    if (!other) {
        return;
    }
    for (Ref* object : other->_data) {
        addObject(object);
    }
}

void __Array::insertObject(Ref* object, ssize_t index)
{
    // An index equal to count() is allowed and appends, which is how addObject works.
    if (!object || index < 0 || index > count()) {
        log("__Array: refused to insert %s at %zd", object ? "an object" : "null", index);
        return;
    }
    object->retain();
    _data.insert(_data.begin() + index, object);
}

void __Array::setObject(Ref* object, ssize_t index)
{
    replaceObjectAtIndex(index, object);
}

void __Array::replaceObjectAtIndex(ssize_t index, Ref* object, bool releaseObject)
{
    if (!object || index < 0 || index >= count()) {
        return;
    }
    // Retained before the old entry is released, so replacing an object with itself cannot destroy
    // it: its count goes from 1 to 2 and back to 1.
    object->retain();
    Ref* old = _data[static_cast<size_t>(index)];
    _data[static_cast<size_t>(index)] = object;
    if (releaseObject) {
        old->release();
    }
}

void __Array::removeLastObject(bool releaseObject)
{
    removeObjectAtIndex(count() - 1, releaseObject);
}

void __Array::removeObject(Ref* object, bool releaseObject)
{
    removeObjectAtIndex(getIndexOfObject(object), releaseObject);
}

// With releaseObject false the array's retain is not given up but passes to the caller, who must
// release it later.
void __Array::removeObjectAtIndex(ssize_t index, bool releaseObject)
{
    if (index < 0 || index >= count()) {
        return;
    }
    Ref* object = _data[static_cast<size_t>(index)];
    _data.erase(_data.begin() + index);
    if (releaseObject) {
        object->release();
    }
}

void __Array::removeObjectsInArray(__Array* other)
{
    if (!other) {
        return;
    }
    // Each entry of the other array takes out one occurrence: removing [a] from [a, a, b] leaves
    // [a, b].
    for (Ref* object : other->_data) {
        removeObject(object);
    }
}

void __Array::removeAllObjects()
{
    if (_data.empty()) {
        return;
    }
    // Released objects may add to this array from their destructors: they find it empty.
    std::vector<Ref*> old;
    old.swap(_data);
    for (Ref* object : old) {
        object->release();
    }
    // Lists emptied every frame keep their storage for the next additions.
    if (_data.empty()) {
        // The pointers in old may be dangling by now; clear() drops them but keeps the capacity,
        // which the swap hands back. If a destructor added objects, this is skipped and their
        // storage stays.
        old.clear();
        _data.swap(old);
    }
}

void __Array::fastRemoveObject(Ref* object)
{
    fastRemoveObjectAtIndex(getIndexOfObject(object));
}

void __Array::fastRemoveObjectAtIndex(ssize_t index)
{
    if (index < 0 || index >= count()) {
        return;
    }
    Ref* object = _data[static_cast<size_t>(index)];
    // Removing index 1 from [a, b, c, d] leaves [a, d, c], without shifting the entries between.
    _data[static_cast<size_t>(index)] = _data.back();
    _data.pop_back();
    object->release();
}

void __Array::exchangeObject(Ref* object1, Ref* object2)
{
    exchangeObjectAtIndex(getIndexOfObject(object1), getIndexOfObject(object2));
}

void __Array::exchangeObjectAtIndex(ssize_t index1, ssize_t index2)
{
    if (index1 < 0 || index2 < 0 || index1 >= count() || index2 >= count()) {
        return;
    }
    // Both entries stay in the array, so no retain counts change.
    std::swap(_data[static_cast<size_t>(index1)], _data[static_cast<size_t>(index2)]);
}

void __Array::reverseObjects()
{
    std::reverse(_data.begin(), _data.end());
}

__Array* __Array::clone() const
{
    __Array* copy = create();
    // Room is made once, so the additions below do not reallocate; each one gives the copy its own
    // retain.
    copy->initWithCapacity(count());
    for (Ref* object : _data) {
        copy->addObject(object);
    }
    return copy;
}

} // namespace cocos2d
