// What follows the object: its connected objects, made and let go as their settings' switches
// change, its after-images and its silhouette.
#include "object/Object.h"

#include "GameManager.h"
#include "data/ObjectConnectSettingData.h"
#include "data/PlayData.h"
#include "data/PlaySwitchData.h"
#include "object/ConnectObject.h"
#include "scene/SceneLayer.h"

namespace vexa {

namespace {

// The first connected object of the setting in the list, or none.
ConnectObject* connectedOf(cocos2d::__Array* list, unsigned int settingId)
{
    for (ssize_t i = 0; list && i < list->count(); ++i) {
        auto* connected = static_cast<ConnectObject*>(list->getObjectAtIndex(i));
        if (connected->getObjectConnectSettingData() && connected->getObjectConnectSettingData()->getId() == settingId)
            return connected;
    }
    return nullptr;
}

} // namespace

// An id of -1 means that no switch is set as a condition, so the setting counts as on. An id whose
// switch can't be found counts as off, as does a missing play record.
bool Object::isSettingSwitchOn(bool objectSwitch, int objectSwitchId, int systemSwitchId) const
{
    data::PlaySwitchData* entry = nullptr;
    if (objectSwitch) {
        if (objectSwitchId == -1)
            return true;
        entry = getPlayObjectData() ? getPlayObjectData()->getSwitchData(objectSwitchId) : nullptr;
    } else {
        if (systemSwitchId == -1)
            return true;
        data::PlayData* play = GameManager::getInstance()->getPlayData();
        entry = play ? play->getCommonSwitchData(systemSwitchId) : nullptr;
    }
    return entry && entry->getValue();
}

// Compares each setting's switch with what the list already holds, so repeated calls are harmless
// to a setting whose switch has not changed: on with an object present, or off without one, does
// nothing.
void Object::checkCreateConnectObject()
{
    data::ObjectData* definition = getObjectData();
    if (!definition || !definition->getConnectSettingFlag() || !definition->getConnectSettingList())
        return;
    if (!getConnectObjectList())
        setConnectObjectList(cocos2d::__Array::create());
    cocos2d::__Array* list = getConnectObjectList();
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(definition->getConnectSettingList(), element)
    {
        auto* setting = dynamic_cast<data::ObjectConnectSettingData*>(element->getObject());
        if (!setting)
            continue;
        ConnectObject* existing = connectedOf(list, setting->getId());
        const bool on = isSettingSwitchOn(setting->getObjectSwitch(), setting->getObjectSwitchId(),
                                          setting->getSystemSwitchId());
        if (on && !existing) {
            if (ConnectObject* made = ConnectObject::create(this, static_cast<int>(element->getIntKey()))) {
                list->addObject(made);
                // Without a scene layer the connected object is still made and listed, but no
                // physics object is requested for it.
                if (_sceneLayer)
                    _sceneLayer->createPhysicsObjectWithObject(made);
            }
        } else if (!on && existing) {
            // Has to come before the removal: the list may hold the last reference, and
            // removeObject would then destroy the object.
            existing->unconnect();
            list->removeObject(existing);
        }
    }
}

// The definition is consulted until the after-images exist. Once made, they are updated on every
// call, whatever the definition says by then.
void Object::updateAfterImage(float seconds)
{
    data::ObjectData* definition = getObjectData();
    if (!_objectAfterImage.get()) {
        if (!definition || !definition->getAfterimage() || definition->getAfterimageCount() <= 0)
            return;
        _objectAfterImage.reset(ObjectAfterImage::create(this));
    }
    if (ObjectAfterImage* images = _objectAfterImage.get())
        images->update(seconds);
}

// Stops the after-images but keeps their object, so updateAfterImage goes on updating the same one
// and does not create another.
void Object::removeAfterimage()
{
    if (ObjectAfterImage* images = _objectAfterImage.get())
        images->stop();
}

void Object::updateSilhouette(float seconds)
{
    if (ObjectSilhouetteImage* silhouette = _silhouetteNode.get())
        silhouette->update(seconds);
}

void Object::drawAfterimage(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform)
{
    if (ObjectAfterImage* images = _objectAfterImage.get())
        images->drawAfterimage(renderer, transform);
}

void Object::unconnectAllConnectObject()
{
    cocos2d::__Array* list = getConnectObjectList();
    if (!list)
        return;
    // Kept while they let go: the list may hold their last reference.
    cocos2d::__Array* connected = cocos2d::__Array::createWithArray(list);
    // The list is emptied before the first unconnect call, so code that reads it during the loop
    // finds no entry that is already being let go. The copy retains the objects and is
    // autoreleased, so it needs no release here.
    list->removeAllObjects();
    for (ssize_t i = 0; i < connected->count(); ++i)
        static_cast<ConnectObject*>(connected->getObjectAtIndex(i))->unconnect();
}

} // namespace vexa
