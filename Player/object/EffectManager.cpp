/*
 * Keeps the list of running effects and drives them. The add functions all end in the one that
 * creates an effect and lists it; those taking an object then tie the effect to it. The update
 * advances the listed effects and drops those that marked themselves as ended, while removal by
 * object goes through one shared matching loop. A single instance, made on first use, holds the
 * list.
 */
#include "object/EffectManager.h"

#include "GameManager.h"
#include "base/CCInteger.h"
#include "object/EffectAnimation.h"
#include "object/Object.h"
#include "scene/Scene.h"
#include "scene/SceneGameSpeed.h"

namespace vexa {

namespace {
EffectManager* s_instance = nullptr;

// A null list names no layer. The entries must be cocos2d integers, as the cast does not check
// them.
bool listsLayer(cocos2d::__Array* ids, int layerId)
{
    for (ssize_t i = 0; ids && i < ids->count(); ++i)
        if (static_cast<cocos2d::__Integer*>(ids->getObjectAtIndex(i))->getValue() == layerId)
            return true;
    return false;
}
} // namespace

EffectManager* EffectManager::getInstance()
{
    if (!s_instance) {
        s_instance = new EffectManager();
        s_instance->init();
    }
    return s_instance;
}

// Releases the reference that came from new. The next getInstance starts again with empty lists.
void EffectManager::purge()
{
    if (s_instance)
        s_instance->release();
    s_instance = nullptr;
}

bool EffectManager::init()
{
    setEffectList(cocos2d::__Array::create());
    setDisabledLayerIdList(cocos2d::__Array::create());
    return true;
}

EffectAnimation* EffectManager::addEffectAnimation(int layerId, int duration300, data::AnimationData* animation,
                                                   int zOrder)
{
    if (!animation || animation->getType() != data::AnimationData::Effect)
        return nullptr;
    EffectAnimation* effect = EffectAnimation::create(layerId, animation, zOrder);
    if (!effect)
        return nullptr;
    effect->setDuration300(duration300);
    // At -1 the effect runs until its motion is finished; at 0 it is timed and ends at its first
    // update.
    effect->setIsCheckDuration(duration300 >= 0);
    getEffectList()->addObject(effect);
    return effect;
}

EffectAnimation* EffectManager::addEffectAnimation(const cocos2d::Vec2& scenePosition, int layerId, int duration300,
                                                   data::AnimationData* animation)
{
    // No target is set, so later updates leave the player at the position given here.
    EffectAnimation* effect = addEffectAnimation(layerId, duration300, animation, 0);
    if (effect)
        effect->getPlayer()->setPosition(
            Scene::getPositionCocos2dFromScene(scenePosition, GameManager::getInstance()->getCurrentScene()), false);
    return effect;
}

EffectAnimation* EffectManager::addEffectAnimation(Object* object, const cocos2d::Vec2& offset, int duration300,
                                                   data::AnimationData* animation)
{
    return addEffectAnimation(object, offset, -1, duration300, animation);
}

EffectAnimation* EffectManager::addEffectAnimation(Object* object, const cocos2d::Vec2& offset, int connectId,
                                                   int duration300, data::AnimationData* animation)
{
    if (!object)
        return nullptr;
    // The effect shares the object's layer and z order at this moment; the z order is not followed
    // afterwards.
    EffectAnimation* effect = addEffectAnimation(object->getLayerId(), duration300, animation, object->getLocalZOrder());
    if (!effect)
        return nullptr;
    effect->setTargetObject(object);
    effect->setTargetObjectConnectId(connectId);
    effect->setOffset(offset);
    if (object->getPlayer())
        effect->setTargetObjctBackside(object->getPlayer()->getTimelineBackside(connectId));
    // Placed at once, so the effect does not wait for its first update to reach the object.
    effect->updatePosition();
    return effect;
}

template <class Match>
void EffectManager::removeMatching(Object* object, bool remove, Match match)
{
    cocos2d::__Array* list = getEffectList();
    // Runs backwards because a removal shifts the later entries: taking out index 2 of 4 moves
    // entry 3 to 2, and that one has been seen already. A null object matches nothing.
    for (ssize_t i = list->count() - 1; object && i >= 0; --i) {
        auto* effect = dynamic_cast<EffectAnimation*>(list->getObjectAtIndex(i));
        if (!effect) {
            list->removeObjectAtIndex(i);
            continue;
        }
        // The object itself: every layer numbers its objects from 0, so a number names no one object.
        if (effect->getTargetObject() != object || !match(effect))
            continue;
        // Cleared in both cases, since the effect holds the object without retaining it. An effect
        // that is not removed plays on where it stands.
        effect->setTargetObject(nullptr);
        if (remove) {
            // Leaves the scene first, as the list may hold the last reference.
            effect->remove();
            list->removeObjectAtIndex(i);
        }
    }
}

void EffectManager::removeEffect(Object* object, int animationId, bool remove)
{
    removeMatching(object, remove, [animationId](EffectAnimation* effect) {
        Player* player = effect->getPlayer();
        return player && player->getAnimationData() &&
               static_cast<int>(player->getAnimationData()->getId()) == animationId;
    });
}

void EffectManager::removeEffectAll(Object* object, bool remove)
{
    removeMatching(object, remove, [](EffectAnimation*) { return true; });
}

void EffectManager::clearEffect()
{
    // Only the list lets go here; the effects' own remove is not called.
    getEffectList()->removeAllObjects();
}

bool EffectManager::existsEffect(EffectAnimation* effect) const
{
    return effect && getEffectList()->containsObject(effect);
}

cocos2d::__Array* EffectManager::getEffectArray(Object* object) const
{
    // A separate array, so the caller can go through it while effects are removed from the list.
    // It is empty, not null, when nothing matches.
    auto* result = cocos2d::__Array::create();
    cocos2d::__Array* list = getEffectList();
    for (ssize_t i = 0; object && i < list->count(); ++i) {
        auto* effect = static_cast<EffectAnimation*>(list->getObjectAtIndex(i));
        if (effect->getTargetObject() == object)
            result->addObject(effect);
    }
    return result;
}

void EffectManager::update(float seconds)
{
    cocos2d::__Array* list = getEffectList();
    if (list->count() == 0)
        return;
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    // Scaling the time slows set durations as well: at a scale of 0.5, a tick of 0.02 s counts as
    // 0.01 s.
    if (scene && scene->getGameSpeed())
        seconds *= scene->getGameSpeed()->getEffectTimeScale();
    for (ssize_t i = list->count() - 1; i >= 0; --i) {
        // An effect's update may shorten the list. If it falls from 5 entries to 2 while index 4
        // runs, 3 and 2 are skipped and the loop goes on at 1.
        if (i >= list->count())
            continue;
        auto* effect = static_cast<EffectAnimation*>(list->getObjectAtIndex(i));
        // Tested before the layer, so ended effects leave stopped layers too. An effect that ends
        // during its update below is taken out on the next call.
        if (effect->isDeletable()) {
            effect->remove();
            list->removeObjectAtIndex(i);
        } else if (!listsLayer(getDisabledLayerIdList(), effect->getSceneLayerId())) {
            // In a disabled layer this call is left out, so an effect there neither ages nor
            // follows its object.
            effect->update(seconds);
        }
    }
}

} // namespace vexa
