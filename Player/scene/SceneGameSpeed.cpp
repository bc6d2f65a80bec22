/*
 * Keeps the speed factors of a scene and answers how fast a given object runs. set stores the
 * factors and their duration, setObjectTarget chooses the objects concerned, and update counts the
 * time and puts everything back to normal speed. A negative duration means no time limit.
 */
#include "scene/SceneGameSpeed.h"

#include "gui/GuiManager.h"
#include "object/Object.h"

#include <new>

namespace vexa {

// The result is autoreleased, so a caller that keeps it must retain it.
SceneGameSpeed* SceneGameSpeed::create(data::SceneData* sceneData)
{
    auto* result = new (std::nothrow) SceneGameSpeed();
    if (result && result->init(sceneData)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool SceneGameSpeed::init(data::SceneData* sceneData)
{
    setSecenData(sceneData);
    setTargetObjectList(cocos2d::__Array::create());
    resetSpeeds();
    return true;
}

// Clears the object target along with the scales, so the next change has to name its targets
// again.
void SceneGameSpeed::resetSpeeds()
{
    setObjectTimeScale(1.0f);
    setEffectTimeScale(1.0f);
    setTileTimeScale(1.0f);
    setMenuTimeScale(1.0f);
    setDuration300(-1);
    _elapsed300 = 0;
    setObjectTarget(false, 0, 0, 0);
}

// Leaves the object target as it is and restarts the count. A percentage of 50 becomes the factor
// 0.5.
void SceneGameSpeed::set(float objectPercent, float effectPercent, float tilePercent, float menuPercent,
                         int duration300, bool unlimited)
{
    setObjectTimeScale(objectPercent * 0.01f);
    setEffectTimeScale(effectPercent * 0.01f);
    setTileTimeScale(tilePercent * 0.01f);
    setMenuTimeScale(menuPercent * 0.01f);
    setDuration300(unlimited ? -1 : duration300);
    _elapsed300 = 0;
}

void SceneGameSpeed::setObjectTarget(bool targetObject, int targettingType, int targetObjectType, int targetObjectId)
{
    _targetObject = targetObject;
    _targettingType = targettingType;
    _targetObjectType = targetObjectType;
    _targetObjectId = targetObjectId;
}

void SceneGameSpeed::update(float seconds)
{
    if (getDuration300() < 0)
        return;
    // A tick of 1/60 s adds 5, so a duration of 300 ends after 60 ticks. A limited duration of 0
    // ends at the next update.
    _elapsed300 += static_cast<int>(seconds * 300.0f);
    if (_elapsed300 >= getDuration300())
        resetSpeeds();
}

float SceneGameSpeed::getObjectTimeScale(const Object* object) const
{
    // The general object stop wins over any scale or target.
    if (GuiManager::getInstance()->getObjectStop())
        return 0.0f;
    // The stored scale has an effect only while a target is switched on; set alone leaves objects
    // at 1.
    return _targetObject && isTarget(object) ? getObjectTimeScale() : 1.0f;
}

bool SceneGameSpeed::isTarget(const Object* object) const
{
    if (!object)
        return false;
    cocos2d::__Array* list = getTargetObjectList();
    switch (_targettingType) {
    case kTargetByObjectType: {
        // An object without data gets type -1.
        const int type = object->getObjectData() ? object->getObjectData()->getType() : -1;
        if (_targetObjectType == 1)
            return type == data::ObjectData::PlayerGroup;
        if (_targetObjectType == 2)
            return type == data::ObjectData::EnemyGroup;
        // Target object types other than 1 and 2 take in any object.
        return true;
    }
    case kTargetInList:
        return list && list->containsObject(const_cast<Object*>(object));
    // Compares by isSameObject instead of by pointer, so an object that is not itself in the list
    // can still match.
    case kTargetSameIdInList:
    case kTargetSameIdInList2:
        for (ssize_t i = 0; list && i < list->count(); ++i) {
            auto* other = dynamic_cast<Object*>(list->getObjectAtIndex(i));
            if (other && other->isSameObject(object))
                return true;
        }
        return false;
    default:
        return true;
    }
}

} // namespace vexa
