#include "collision/ObjectContactList.h"

#include "object/Object.h"

#include <algorithm>

namespace vexa {

namespace {

// The most contacts whose block a list keeps when it is cleared.
constexpr std::size_t kKeptContacts = 64;

} // namespace

void ObjectContactList::add(Object* object, int wallBit)
{
    if (_objects.empty() && _objects.capacity() < _lastCount) {
        _objects.reserve(_lastCount);
        _sides.reserve(_lastCount);
    }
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
    _lastCount = _objects.size();
    // Taken off before it is let go: an object freed here clears its own lists, never this one.
    while (!_objects.empty()) {
        Object* listed = _objects.back();
        _objects.pop_back();
        _sides.pop_back();
        listed->release();
    }
    if (_objects.capacity() > kKeptContacts) {
        std::vector<Object*>().swap(_objects);
        std::vector<unsigned char>().swap(_sides);
    }
}

} // namespace vexa
