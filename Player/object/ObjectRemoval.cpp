// Damage and the removal of an object.
#include "object/Object.h"

#include "bullet/Bullet.h"
#include "bullet/BulletManager.h"
#include "object/EffectManager.h"

#include "GameManager.h"
#include "Random.h"
#include "collision/ObjectCollision.h"
#include "data/ObjectDisappearSettingData.h"
#include "data/PlayData.h"
#include "data/PlayVariableData.h"
#include "debug/DebugManager.h"
#include "gui/GuiManager.h"
#include "media/MovieManager.h"
#include "object/ObjectDamaged.h"
#include "object/ObjectEffect.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "scene/ViewportLight.h"
#include "scene/ViewportLightSceneLayer.h"

#include <algorithm>

namespace vexa {

// Takes hit points from an object that is hit, and cuts every tie listed here when the object
// goes. damaged() lets the object's reactions answer first and works out plain damage only when
// none applies. removeSelf() can take two calls: a destroyed object with a disappear setting first
// goes through startDisappearing(), which sets a flag, and a later call does the removal. The
// layer then drops the object, and finalize() withdraws it from managers, other objects and its
// family, for which _sceneLayer must still be set.
void Object::damaged(Object* attacker)
{
    data::ObjectData* definition = getObjectData();
    if (!attacker || !definition || !getPlayObjectData())
        return;
    if (definition->getType() == 0 && DebugManager::getInstance()->getNoDamage())
        return;
    // The parent takes the whole hit under its own checks and this object loses nothing. Without a
    // parent it takes the damage itself.
    if (definition->getChildDamageType() == 1 && getOwnParentObject()) {
        getOwnParentObject()->damaged(attacker);
        return;
    }
    if (applyDamageReactions(attacker))
        return;
    const double low = attacker->getVariableValue(data::PlayObjectData::MinimumAttackId);
    const double high = attacker->getVariableValue(data::PlayObjectData::MaximumAttackId);
    // A random point between the attacker's two values: 10 and 20 with a draw of 0.5 give 15. A
    // critical ratio of 200 makes that 30, and an initial damage rate of 50 then takes 15 hit
    // points.
    double damage = low + Random::random01() * (high - low);
    data::ObjectData* attackerDefinition = attacker->getObjectData();
    const double chance = Random::random01() * 100.0;
    // An incidence of 0 is ruled out separately, or a draw of exactly 0 would count as a critical.
    if (attackerDefinition && attackerDefinition->getCritical() && attackerDefinition->getCriticalIncidence() > 0.0 &&
        attackerDefinition->getCriticalIncidence() >= chance)
        damage *= attackerDefinition->getCriticalRatio() * 0.01;
    getPlayObjectData()->addHp(-(definition->getInitialDamageRate() * 0.01 * damage));
}

// True means the reactions took over the hit, so damaged() skips its own formula even if no
// reaction yielded any damage.
bool Object::applyDamageReactions(Object* attacker)
{
    cocos2d::__Array* reactions = getDamagedList();
    bool applies = false;
    for (ssize_t i = 0; reactions && i < reactions->count() && !applies; ++i)
        applies = !static_cast<ObjectDamaged*>(reactions->getObjectAtIndex(i))->checkIgnored(attacker);
    if (!applies)
        return false;
    // One reaction that does not ignore the attacker is enough to start them all, including those
    // that would ignore it. getDamage() decides for each whether hit points are lost.
    for (ssize_t i = 0; i < reactions->count(); ++i) {
        auto* reaction = static_cast<ObjectDamaged*>(reactions->getObjectAtIndex(i));
        double damage = 0.0;
        if (reaction->getDamage(attacker, damage))
            getPlayObjectData()->addHp(-damage);
        reaction->start(attacker);
    }
    return true;
}

// Fails only when ObjectVisible cannot be created. Entries of another type, and reactions or
// effects that cannot be created, are left out; both lists are set even when empty.
bool Object::initStateComponents(data::ObjectData* definition)
{
    ObjectVisible* visible = ObjectVisible::create(true, this);
    if (!visible)
        return false;
    setObjectVisible(visible);
    auto* reactions = cocos2d::__Array::create();
    if (definition->getDamagedSettingFlag()) {
        cocos2d::DictElement* element = nullptr;
        CCDICT_FOREACH(definition->getDamagedSettingList(), element)
        {
            auto* setting = dynamic_cast<data::ObjectDamagedSettingData*>(element->getObject());
            if (ObjectDamaged* reaction = setting ? ObjectDamaged::create(this, setting) : nullptr)
                reactions->addObject(reaction);
        }
    }
    setDamagedList(reactions);
    auto* effects = cocos2d::__Array::create();
    if (definition->getEffectSettingFlag()) {
        cocos2d::DictElement* element = nullptr;
        CCDICT_FOREACH(definition->getEffectSettingList(), element)
        {
            auto* setting = dynamic_cast<data::ObjectEffectSettingData*>(element->getObject());
            if (ObjectEffect* effect = setting ? ObjectEffect::create(setting) : nullptr)
                effects->addObject(effect);
        }
    }
    setObjectEffectList(effects);
    return true;
}

void Object::updateVisible(float seconds)
{
    bool shown = true;
    // While _holdsInvincibles is set the object never counts as at rest, even with all its parts
    // idle.
    bool running = _holdsInvincibles;
    cocos2d::__Array* reactions = getDamagedList();
    for (ssize_t i = 0; reactions && i < reactions->count(); ++i) {
        auto* reaction = static_cast<ObjectDamaged*>(reactions->getObjectAtIndex(i));
        // update() stands outside the && chain, so a reaction that hides the object does not keep
        // the later ones from advancing.
        reaction->update(seconds);
        shown = shown && reaction->getVisible();
        running = running || reaction->isRunning();
    }
    if (ObjectVisible* visible = getObjectVisible()) {
        visible->update(seconds);
        shown = shown && visible->getVisible();
        running = running || visible->getObjectDamageInvincible()->isRunning();
    }
    // The qualified call goes straight to the node's version, past any override in Object.
    Node::setVisible(shown);
    // Idle parts answer the same in every tick until one of them starts again.
    _visibilityAtRest = !running;
}

// The disappear setting is used without a test, so the caller must have checked it, as
// removeSelf() does. The object stays in its layer for now.
void Object::startDisappearing()
{
    data::ObjectDisappearSettingData* setting = getObjectData()->getDisappearSetting();
    ObjectAction* action = getCurrentObjectAction();
    // The disappear commands are appended to those of the current action; without an action they
    // are not run from here.
    if (action) {
        cocos2d::__Dictionary* commands = setting->getObjCommandList();
        cocos2d::DictElement* element = nullptr;
        CCDICT_FOREACH(action->getObjCommandListByInstanceConfigurable(commands, nullptr), element)
        {
            action->getObjCommandList()->addObject(element->getObject());
        }
    }
    if (setting->getOtherObjectDecrementHp()) {
        Scene* scene = _sceneLayer ? _sceneLayer->getScene() : nullptr;
        Camera* camera = scene ? scene->getCamera() : nullptr;
        cocos2d::__Array* all = objectsOfLayerType();
        const float adjust = static_cast<float>(setting->getCameraRangeAdjust());
        for (ssize_t i = 0; i < all->count(); ++i) {
            auto* other = static_cast<Object*>(all->getObjectAtIndex(i));
            // An object without data gets type -1, so of the groups only 0 matches it.
            const int type = other->getObjectData() ? other->getObjectData()->getType() : -1;
            bool target = false;
            if (setting->getTargetObjectType() == data::ObjectDisappearSettingData::ByGroup) {
                const int group = setting->getTargetObjectTypeByType();
                target = group == 0 || (group == 1 && type == 0) || (group == 2 && type == 1);
            } else if (setting->getTargetObjectType() == data::ObjectDisappearSettingData::ByObject) {
                // -3 takes everyone but this object and -2 only this one. Other values are
                // compared with the data id, which several objects can share, this one included.
                const int id = setting->getTargetObjectId();
                target = id == -3 ? other != this
                                  : id == -2 ? other == this
                                             : other->getObjectData() &&
                                                   static_cast<int>(other->getObjectData()->getId()) == id;
            }
            if (!target || !other->getPlayObjectData())
                continue;
            // Any range but 1 limits the hit to objects that pass the camera test; without a
            // camera nobody is hit.
            if (setting->getDamageRange() != 1) {
                const cocos2d::Rect rect(other->getPosition(), other->getContentSize());
                if (!camera || !camera->isPositionScreenWithinCamera(rect, cocos2d::Size(adjust, adjust)))
                    continue;
            }
            other->getPlayObjectData()->addHp(-setting->getDecrement());
        }
    }
    // With the flag set, the next removeSelf() no longer turns off into this method and does the
    // removal.
    setDisappearFlag(true);
}

// Without a layer or scene the result is an empty array, so callers need no test for that case.
cocos2d::__Array* Object::objectsOfLayerType() const
{
    Scene* scene = _sceneLayer ? _sceneLayer->getScene() : nullptr;
    return scene ? scene->getObjectAll(_sceneLayer->getType()) : cocos2d::__Array::create();
}

// With destroyed false the disappear phase is skipped and the removal happens at once. _removed
// makes any further call end early, so the steps below run a single time.
void Object::removeSelf(bool destroyed, bool keepNothing)
{
    data::ObjectData* definition = getObjectData();
    if (destroyed && definition && definition->getDisappearSettingFlag() && definition->getDisappearSetting() &&
        !getDisappearFlag()) {
        startDisappearing();
        return;
    }
    if (_removed)
        return;
    _removed = true;
    // The layer drops its references; this one keeps the object until the removal is done.
    retain();
    SceneLayer* layer = _sceneLayer;
    Scene* scene = layer ? layer->getScene() : nullptr;
    removeAllPhysicsParts();
    // Timers counting this object's variables stop with it.
    if (scene)
        scene->removeObjectVariableTimer(this);
    if (layer)
        layer->removeObject(this, keepNothing);
    if (scene && definition) {
        const int objectId = static_cast<int>(definition->getId());
        auto* play = GameManager::getInstance()->getPlayData();
        auto* single = play ? play->getVariableData(objectId, kVariableSingleInstanceId) : nullptr;
        // If this object is the recorded single instance, the record passes to the lowest
        // remaining id: 7, 4 and 9 give 4. With none left it becomes 0, which the loop also uses
        // for "none found yet", so 0 cannot serve as a real id.
        if (single && play->singleInstanceId(objectId) == getInstanceId()) {
            cocos2d::__Array* kind = scene->getObjectAll(objectId, layer->getType());
            int lowest = 0;
            for (ssize_t i = 0; i < kind->count(); ++i) {
                const int id = static_cast<Object*>(kind->getObjectAtIndex(i))->getInstanceId();
                if (lowest == 0 || id < lowest)
                    lowest = id;
            }
            single->setValue(lowest);
        }
        // Counted after layer->removeObject(), so that the leaving object is not meant to be in
        // the number.
        scene->setObjectInstanceCount(objectId, scene->getObjectCount(objectId, layer->getType()));
        if (scene->getCamera())
            scene->getCamera()->resetTargetObject(this);
    }
    finalize();
    // This may delete the object, so nothing may touch its members afterwards.
    release();
}

// Ties are cut from both ends: clearContacts() empties this object's own lists, forget() clears it
// from those of the others. The caller must hold a reference, as removeSelf() does, because
// leaving the parent node releases one.
void Object::finalize()
{
    GuiManager::getInstance()->removeGui(this);
    EffectManager::getInstance()->removeEffectAll(this, true);
    MovieManager::getInstance()->removeMovie(this);
    forgetViewportLights();
    clearContacts();
    cocos2d::__Array* others = objectsOfLayerType();
    for (ssize_t i = 0; i < others->count(); ++i)
        static_cast<Object*>(others->getObjectAtIndex(i))->forget(this);
    leaveFamily();
    // A bullet is taken out of the manager itself; any other object is withdrawn as a parent.
    if (auto* bullet = asBullet())
        BulletManager::getInstance()->removeBullet(bullet);
    else
        BulletManager::getInstance()->removeParentObject(this);
    if (getParent())
        removeFromParentAndCleanup(true);
}

void Object::forgetViewportLights()
{
    // A light entry holds its object: every layer's entry lets go, also after a layer move.
    Scene* scene = _sceneLayer ? _sceneLayer->getScene() : nullptr;
    ViewportLight* lights = scene ? scene->getViewportLight() : nullptr;
    cocos2d::DictElement* element = nullptr;
    // Without a scene or lights the dictionary is null and the loop does nothing.
    CCDICT_FOREACH(lights ? lights->getViewportLightSceneLayerList() : nullptr, element)
    {
        static_cast<ViewportLightSceneLayer*>(element->getObject())->removeObject(this);
    }
}

// The extra reference covers the moment the parent lets go of this object. Children are not
// removed: they go on without a parent, so damaged() no longer passes their hits up.
void Object::leaveFamily()
{
    retain();
    if (Object* parent = getOwnParentObject()) {
        parent->removeChildObject(this);
        setOwnParentObject(nullptr);
    }
    if (cocos2d::__Array* children = getChildrenObjectList()) {
        // The back pointers are cleared before the list is emptied, since emptying releases the
        // children and may delete them.
        for (ssize_t i = 0; i < children->count(); ++i)
            static_cast<Object*>(children->getObjectAtIndex(i))->setOwnParentObject(nullptr);
        children->removeAllObjects();
    }
    release();
}

void Object::forget(Object* other)
{
    _wallObjectSides.remove(other);
    removeCollisionHitAttack(other);
    removeCollisionAttackHit(other);
    removeCollisionHitHit(other);
    // Records do not hold their object: every record of a leaving object goes.
    cocos2d::__Array* connected = getConnectObjectDispPriorityList();
    // Runs backwards because a removal shifts later records down, and a forward loop would skip
    // one. Without a list it starts at -1 and ends at once.
    for (ssize_t i = connected ? connected->count() - 1 : -1; i >= 0; --i) {
        if (static_cast<ConnectObjectDispPriority*>(connected->getObjectAtIndex(i))->getObject() == other)
            connected->removeObjectAtIndex(i);
    }
}

// The three contact lists are kept apart, so forget() has to go through each of them.
void Object::removeCollisionHitAttack(Object* object)
{
    _collisionHitAttackList.removeFirst(object);
}

void Object::removeCollisionAttackHit(Object* object)
{
    _collisionAttackHitList.removeFirst(object);
}

void Object::removeCollisionHitHit(Object* object)
{
    _collisionHitHitList.removeFirst(object);
}

// Only this object's side is emptied; what others still hold about it goes through their forget().
void Object::clearContacts()
{
    for (ObjectContactList* list : {&_collisionAttackHitList, &_collisionHitAttackList, &_collisionHitHitList})
        list->clear();
    if (cocos2d::__Array* portals = getCollisionPortalHitList())
        portals->removeAllObjects();
    _wallObjectSides.clear();
}

} // namespace vexa
