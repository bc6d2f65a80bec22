/*
 * Works out whether an object is drawn by combining its own switch, the blinking after damage and
 * the invincibility settings from its data. update advances these parts and stores the combined
 * result, so a new switch value from start shows only after the next update. The invincibility
 * queries ask the same parts directly.
 */
#include "object/ObjectVisible.h"

#include "data/ObjectInvincibleSettingData.h"
#include "object/Object.h"
#include "object/ObjectInvincible.h"

#include <new>

namespace vexa {

ObjectVisible* ObjectVisible::create(bool visible, Object* object)
{
    auto* result = new (std::nothrow) ObjectVisible();
    if (result && result->init(visible, object)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool ObjectVisible::init(bool visible, Object* object)
{
    setVisible(visible);
    _own = visible;
    ObjectDamageInvincible* damage = ObjectDamageInvincible::create(object);
    if (!damage)
        return false;
    setObjectDamageInvincible(damage);
    auto* list = cocos2d::__Array::create();
    data::ObjectData* definition = object ? object->getObjectData() : nullptr;
    if (definition && definition->getInvincibleSettingFlag()) {
        cocos2d::DictElement* element = nullptr;
        CCDICT_FOREACH(definition->getInvincibleSettingList(), element)
        {
            auto* setting = dynamic_cast<data::ObjectInvincibleSettingData*>(element->getObject());
            ObjectInvincible* invincible = setting ? ObjectInvincible::create(object, setting) : nullptr;
            // One entry that is of another type or cannot be built fails the whole init, and
            // create then returns null.
            if (!invincible)
                return false;
            list->addObject(invincible);
        }
    }
    // Set even when empty, because update and the queries walk the list without a null check.
    setObjectInvincibleList(list);
    return true;
}

void ObjectVisible::start(bool visible, float /*seconds*/)
{
    _own = visible;
}

void ObjectVisible::update(float seconds)
{
    getObjectDamageInvincible()->update(seconds);
    // Despite its name, isBlink must be true for the object to be shown.
    bool visible = _own && getObjectDamageInvincible()->isBlink();
    cocos2d::__Array* list = getObjectInvincibleList();
    for (ssize_t i = 0; i < list->count(); ++i) {
        auto* invincible = static_cast<ObjectInvincible*>(list->getObjectAtIndex(i));
        // Updated even when the object is already hidden, so that no setting falls behind in time.
        invincible->update(seconds);
        visible = visible && invincible->getVisible();
    }
    setVisible(visible);
}

bool ObjectVisible::isInvincible() const
{
    // One running setting is enough; damage invincibility is asked only when none runs.
    cocos2d::__Array* list = getObjectInvincibleList();
    for (ssize_t i = 0; i < list->count(); ++i) {
        if (static_cast<ObjectInvincible*>(list->getObjectAtIndex(i))->isRunning())
            return true;
    }
    return getObjectDamageInvincible()->isInvincible();
}

bool ObjectVisible::isWallAreaAttackWhenInvincible() const
{
    // Damage invincibility has no say here: an empty list gives false.
    cocos2d::__Array* list = getObjectInvincibleList();
    for (ssize_t i = 0; i < list->count(); ++i) {
        if (static_cast<ObjectInvincible*>(list->getObjectAtIndex(i))->isWallAreaAttack())
            return true;
    }
    return false;
}

} // namespace vexa
