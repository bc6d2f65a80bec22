// The objects drawn directly behind or in front of an object.
#include "object/Object.h"

#include <new>

namespace vexa {

// The record comes back autoreleased and lasts only if it is retained, as the list does when the
// record is added to it.
Object::ConnectObjectDispPriority* Object::ConnectObjectDispPriority::create(Object* object, bool lowerPriority)
{
    auto* result = new (std::nothrow) ConnectObjectDispPriority();
    if (!result)
        return nullptr;
    result->_object = object;
    result->_lowerPriority = lowerPriority;
    result->autorelease();
    return result;
}

// A null object, or this object itself, is ignored. Earlier records are not searched, so adding
// the same object twice gives two records.
void Object::addConnectObjectDispPriority(Object* object, bool lowerPriority)
{
    if (!object || object == this || !getConnectObjectDispPriorityList())
        return;
    if (auto* record = ConnectObjectDispPriority::create(object, lowerPriority))
        getConnectObjectDispPriorityList()->addObject(record);
}

// Takes out the first record of the object only and stops there, so an object added twice needs
// two calls.
void Object::removeConnectObjectDispPriority(Object* object)
{
    cocos2d::__Array* list = getConnectObjectDispPriorityList();
    for (ssize_t i = 0; list && i < list->count(); ++i) {
        if (static_cast<ConnectObjectDispPriority*>(list->getObjectAtIndex(i))->getObject() == object) {
            list->removeObjectAtIndex(i);
            return;
        }
    }
}

} // namespace vexa
