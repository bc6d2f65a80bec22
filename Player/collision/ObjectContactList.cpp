#include "collision/ObjectContactList.h"

#include "object/Object.h"

#include <algorithm>

namespace vexa {

void ObjectContactList::add(Object* object, int wallBit)
{
    object->retain();
    _objects.push_back(object);
    _sides.push_back(static_cast<unsigned char>(wallBit));
}

void ObjectContactList::removeFirst(const Object* object)
{
    const auto it = std::find(_objects.begin(), _objects.end(), object);
    if (it == _objects.end())
        return;
    Object* listed = *it;
    _sides.erase(_sides.begin() + (it - _objects.begin()));
    _objects.erase(it);
    listed->release();
}

void ObjectContactList::clear()
{
    // Taken off before it is let go: an object freed here clears its own lists, never this one.
    while (!_objects.empty()) {
        Object* listed = _objects.back();
        _objects.pop_back();
        _sides.pop_back();
        listed->release();
    }
}

} // namespace vexa
