#include "collision/ObjectContactList.h"

#include "object/Object.h"

namespace vexa {

void ObjectContactList::add(Object* object, int wallBit)
{
    object->retain();
    _contacts.push_back({object, wallBit});
}

void ObjectContactList::removeFirst(const Object* object)
{
    for (auto it = _contacts.begin(); it != _contacts.end(); ++it) {
        if (it->object == object) {
            Object* listed = it->object;
            _contacts.erase(it);
            listed->release();
            return;
        }
    }
}

void ObjectContactList::clear()
{
    // Taken off before it is let go: an object freed here clears its own lists, never this one.
    while (!_contacts.empty()) {
        Object* listed = _contacts.back().object;
        _contacts.pop_back();
        listed->release();
    }
}

} // namespace vexa
