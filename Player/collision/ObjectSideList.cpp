#include "collision/ObjectSideList.h"

#include "object/Object.h"

#include <algorithm>
#include <utility>

namespace vexa {

void ObjectSideList::add(Object* object, int sides)
{
    sides &= 15;
    if (!object || sides == 0)
        return;
    object->retain();
    _objects.push_back(object);
    _sides.push_back(static_cast<unsigned char>(sides));
    tally(sides, 1);
}

void ObjectSideList::remove(const Object* object)
{
    const auto it = std::find(_objects.begin(), _objects.end(), object);
    if (it == _objects.end())
        return;
    const auto index = it - _objects.begin();
    Object* listed = *it;
    tally(_sides[index], -1);
    _objects.erase(it);
    _sides.erase(_sides.begin() + index);
    listed->release();
}

void ObjectSideList::clear()
{
    // Taken off before it is let go: an object freed here clears its own lists, never this one.
    while (!_objects.empty()) {
        Object* listed = _objects.back();
        _objects.pop_back();
        _sides.pop_back();
        listed->release();
    }
    _perSide = {};
}

void ObjectSideList::release()
{
    clear();
    std::vector<Object*>().swap(_objects);
    std::vector<unsigned char>().swap(_sides);
}

void ObjectSideList::reserve(std::size_t count)
{
    _objects.reserve(count);
    _sides.reserve(count);
}

void ObjectSideList::swap(ObjectSideList& other)
{
    _objects.swap(other._objects);
    _sides.swap(other._sides);
    std::swap(_perSide, other._perSide);
}

int ObjectSideList::touchedSides() const
{
    int sides = 0;
    for (int i = 0; i < 4; ++i)
        sides |= _perSide[i] > 0 ? 1 << i : 0;
    return sides;
}

bool ObjectSideList::contains(const Object* object, int sides) const
{
    for (std::size_t i = 0; i < _objects.size(); ++i)
        if (_objects[i] == object && (_sides[i] & sides) != 0)
            return true;
    return false;
}

void ObjectSideList::tally(int sides, int by)
{
    for (int i = 0; i < 4; ++i)
        _perSide[i] += (sides >> i & 1) ? by : 0;
}

} // namespace vexa
