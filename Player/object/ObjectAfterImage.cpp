/*
 * Runs a fixed pool of reusable after-images for one object, with times counted as whole units of
 * 1/300 s. Creation fills the pool, and an update first ages the entries, then counts down to the
 * next snapshot and restarts one entry for it. An entry runs from start through its own updates,
 * which fade it, to end, after which it waits in the list to be used again. Players made for
 * snapshots stay hidden children of the object, and drawAfterimage makes each visible just for its
 * own visit.
 */
#include "object/ObjectAfterImage.h"

#include "GameManager.h"
#include "animation/BasePlayer.h"
#include "animation/Player.h"
#include "data/ObjectData.h"
#include "data/ProjectData.h"
#include "object/Object.h"
#include "object/EffectAnimation.h"
#include "object/EffectManager.h"
#include "object/ObjectAction.h"
#include "particle/ParticleGroup.h"
#include "particle/ParticleManager.h"
#include "scene/Scene.h"
#include "scene/Shader.h"

#include "base/CCDirector.h"

#include <algorithm>
#include <new>

namespace vexa {

namespace {

// The tint is read from the definition at each start, so a changed setting shows from the next
// snapshot on.
cocos2d::Color4B fillColour(const data::ObjectData* definition)
{
    return cocos2d::Color4B(definition->getFillAfterimageR(), definition->getFillAfterimageG(),
                            definition->getFillAfterimageB(), definition->getFillAfterimageA());
}

// The key first in a dictionary's order; false for an empty dictionary.
bool firstKey(cocos2d::__Dictionary* list, int& key)
{
    cocos2d::DictElement* element = nullptr;
    // The body returns on its first pass, so the loop serves only to reach the first element. An
    // empty dictionary leaves the key as it was.
    CCDICT_FOREACH(list, element)
    {
        key = static_cast<int>(element->getIntKey());
        return true;
    }
    return false;
}

// Finishes the two-step creation of both classes: an initialised object is handed to the
// autorelease pool, so a caller that wants to keep it must retain it or put it in a list. A failed
// init deletes the object at once, and a failed allocation ends in a delete of null, which does
// nothing.
template <class T>
T* made(T* result, bool ok)
{
    if (result && ok) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

} // namespace

// Allocation through derived helpers keeps the constructors private.
struct AfterImageAlloc : ObjectAfterImage::AfterImage {};
struct ObjectAfterImageAlloc : ObjectAfterImage {};

ObjectAfterImage::AfterImage* ObjectAfterImage::AfterImage::create(Object* object)
{
    AfterImage* result = new (std::nothrow) AfterImageAlloc();
    return made(result, result && result->init(object));
}

// The player stays the object's child and goes with it.
ObjectAfterImage::AfterImage::~AfterImage() = default;

bool ObjectAfterImage::AfterImage::init(Object* object)
{
    // The later methods read the object's data without checking it, so an entry must not exist
    // without it.
    if (!object || !object->getObjectData())
        return false;
    _object = object;
    data::ObjectData* definition = object->getObjectData();
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    // Without an after-image animation of its own, the entry copies the object's animation.
    const int animationId = definition->getUseAnimationAfterimage() ? definition->getAfterimageAnimationId()
                                                                     : static_cast<int>(definition->getAnimationId());
    data::AnimationData* animation = project ? project->getAnimationData(animationId) : nullptr;
    // The kind matters only for an after-image animation of its own. When the object's animation
    // is reused the type is forced to Normal, so a plain copy never starts an effect or particles.
    const int type = animation && definition->getUseAnimationAfterimage() ? animation->getType()
                                                                           : data::AnimationData::Normal;
    _usesEffect = type == data::AnimationData::Effect;
    _usesParticles = type == data::AnimationData::Particle;
    if (animation && type == data::AnimationData::Normal)
        _player.reset(Player::create(animation));
    // An after-image animation of its own plays its first motion in its first direction.
    data::MotionData* motion = nullptr;
    if (_player.get() && definition->getUseAnimationAfterimage() && firstKey(animation->getMotionList(), _motionId))
        motion = animation->getMotionData(_motionId);
    // firstKey may already have filled in the motion when the direction turns out to be missing.
    // Both go back to -1 together, because copyLook takes the given pair only when both are set.
    if (!motion || !firstKey(motion->getDirectionList(), _directionId)) {
        _motionId = -1;
        _directionId = -1;
    }
    if (Player* player = _player.get()) {
        // Hidden before it joins the object, so the normal traversal of the object's children
        // skips it. Being a child gives it the parent whose transform drawAfterimage applies.
        player->setVisible(false);
        object->addChild(player);
    }
    return true;
}

void ObjectAfterImage::copyLook(Player* player, Player* from, int moveType, int motionId, int directionId)
{
    player->setRotation(from->getRotation());
    // Tanks and cars turn their drawing about its centre.
    if (moveType == 1 || moveType == 2)
        player->setCenterRotation(from->getCenterRotation());
    player->setPosition(from->getPosition());
    player->setScale(from->getScaleX(), from->getScaleY());
    // The object's motion and direction (or the given ones), at its frame, held there.
    const bool given = motionId >= 0 && directionId >= 0;
    // The frame is set after play, which is asked here not to keep one, and the update by zero
    // seconds then applies the pose without moving time on.
    player->play(given ? motionId : from->getCurrentActionNo(), given ? directionId : from->getCurrentDirectionNo(),
                 false);
    if (BasePlayer* source = from->getBasePlayer()) {
        if (BasePlayer* copy = player->getBasePlayer())
            copy->setFrameNo(source->getFrameNo());
    }
    player->update(0.0f);
}

void ObjectAfterImage::AfterImage::start()
{
    setActive(true);
    // The full duration is set before the kind is chosen. An entry whose player, effect or
    // particles could not be made therefore still counts as active and holds its place in the pool
    // until the time runs out.
    _remaining = _object->getObjectData()->getAfterimageDuration300();
    if (_usesEffect)
        startEffect();
    else if (_usesParticles)
        startParticles();
    else
        startSnapshot();
}

void ObjectAfterImage::AfterImage::startSnapshot()
{
    data::ObjectData* definition = _object->getObjectData();
    Player* player = _player.get();
    if (!player || !_object->getPlayer())
        return;
    copyLook(player, _object->getPlayer(), definition->getMoveType(), _motionId, _directionId);
    // Shown only by the layer's drawing, behind the object.
    player->setVisible(false);
    // Set only once a player exists, which is why update can use the player without a check when
    // this is true.
    _shown = true;
    if (definition->getFillAfterimage()) {
        if (Shader* fill = player->setShader(Shader::kParticleAfterimage, 1.0f, 0.0f))
            fill->setShaderRgbaColor(fillColour(definition));
    }
    if (definition->getFadeoutAfterimage()) {
        // The tint above may have installed the shader already, and setting it again is avoided.
        // The alpha goes back to 1 because the entry is reused and its player may still carry the
        // faded value of its last run.
        Shader* shader = player->getShader(Shader::kParticleAfterimage);
        if (!shader)
            shader = player->setShader(Shader::kParticleAfterimage, 1.0f, 0.0f);
        if (shader)
            shader->setShaderAlpha(1.0f);
    }
}

void ObjectAfterImage::AfterImage::startEffect()
{
    data::ObjectData* definition = _object->getObjectData();
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::AnimationData* animation = project ? project->getAnimationData(definition->getAfterimageAnimationId()) : nullptr;
    EffectAnimation* effect = animation ? EffectManager::getInstance()->addEffectAnimation(
                                              _object->getPosition(), _object->getLayerId(), -1, animation)
                                        : nullptr;
    // Kept even when null, so a failed creation also drops any effect held from before.
    _effect.reset(effect);
    if (effect && definition->getFillAfterimage())
        effect->setFillColor(fillColour(definition));
}

void ObjectAfterImage::AfterImage::startParticles()
{
    data::ObjectData* definition = _object->getObjectData();
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::AnimationData* animation = project ? project->getAnimationData(definition->getAfterimageAnimationId()) : nullptr;
    if (!animation)
        return;
    // Where the object's picture stands, in scene coordinates.
    cocos2d::Vec2 position = _object->getPosition();
    // The player's position has y pointing the other way from scene coordinates, so y is negated
    // before it is added. A player at (10, 20) moves the particles by (10, -20).
    if (Player* player = _object->getPlayer())
        position += cocos2d::Vec2(player->getPositionX(), -player->getPositionY());
    ParticleGroup* group = ParticleManager::getInstance()->addParticle(
        nullptr, _object->getSceneIdOfFirstCreated(), _object->getLayerId(), definition->getAfterimageAnimationId(),
        position, -1, static_cast<float>(definition->getAfterimageDuration300()), false, animation->getParticleList());
    _particles.reset(group);
    // Either setting needs the shader: the tint is applied just below, while the alpha comes later
    // from fade.
    if (!group || (!definition->getFillAfterimage() && !definition->getFadeoutAfterimage()))
        return;
    group->setShaderAfterimage();
    if (definition->getFillAfterimage())
        group->setAfterimageColor(fillColour(definition));
}

// The reference held here keeps the effect's memory alive, but the manager may have dropped the
// effect already. Asking the manager first keeps fade and end from working on one that is no
// longer shown.
EffectAnimation* ObjectAfterImage::AfterImage::getEffect() const
{
    EffectAnimation* effect = _effect.get();
    return effect && EffectManager::getInstance()->existsEffect(effect) ? effect : nullptr;
}

ParticleGroup* ObjectAfterImage::AfterImage::getParticles() const
{
    ParticleGroup* group = _particles.get();
    return group && ParticleManager::getInstance()->getParticleGroupList()->containsObject(group) ? group : nullptr;
}

void ObjectAfterImage::AfterImage::stopParticles()
{
    if (ParticleGroup* group = getParticles())
        group->changeProccess(ParticleGroup::kProcStop, false);
}

// Elapsed time is the duration less what remains. Until the fade start is reached fadeAlpha
// returns false and nothing is touched, so the full alpha set at the start stays.
void ObjectAfterImage::AfterImage::fade()
{
    data::ObjectData* definition = _object->getObjectData();
    float alpha = 1.0f;
    if (!definition->getFadeoutAfterimage() ||
        !fadeAlpha(definition->getAfterimageDuration300(), definition->getFadeoutAfterimageStart300(),
                   definition->getAfterimageDuration300() - _remaining, alpha))
        return;
    if (Player* player = _shown ? _player.get() : nullptr) {
        Shader* shader = player->getShader(Shader::kParticleAfterimage);
        if (!shader)
            shader = player->setShader(Shader::kParticleAfterimage, 1.0f, 0.0f);
        if (shader)
            shader->setShaderAlpha(alpha);
    }
    if (EffectAnimation* effect = getEffect())
        effect->setAlpha(alpha);
    if (ParticleGroup* group = getParticles())
        group->setAfterimageAlpha(alpha);
}

void ObjectAfterImage::AfterImage::update(float seconds)
{
    if (!getActive() || _remaining < 1)
        return;
    // Fading comes before the countdown, so the first update after a start still sees an elapsed
    // time of 0.
    fade();
    // An after-image animation of its own plays on, while a copy of the object's look gets a step
    // of zero and stays frozen.
    if (_shown)
        _player.get()->update(_object->getObjectData()->getUseAnimationAfterimage() ? seconds : 0.0f);
    // The result is cut to a whole number, so fractions of a unit are lost to the countdown: at
    // 1/120 s a step is 2.5 units and 300 becomes 297.
    _remaining = static_cast<int>(static_cast<float>(_remaining) - seconds * 300.0f);
    if (_remaining < 1)
        end();
}

void ObjectAfterImage::AfterImage::end()
{
    setActive(false);
    _remaining = 0;
    _shown = false;
    if (Player* player = _player.get())
        player->setVisible(false);
    // The getters read the held references, so the effect is deleted and the particles are stopped
    // before the references are cleared below.
    if (EffectAnimation* effect = getEffect()) {
        effect->deleteEffect();
        effect->setVisible(false);
    }
    stopParticles();
    _effect.reset(nullptr);
    _particles.reset(nullptr);
}

ObjectAfterImage* ObjectAfterImage::create(Object* object)
{
    ObjectAfterImage* result = new (std::nothrow) ObjectAfterImageAlloc();
    return made(result, result && result->init(object));
}

ObjectAfterImage::~ObjectAfterImage() = default;

bool ObjectAfterImage::init(Object* object)
{
    if (!object || !object->getObjectData())
        return false;
    _object = object;
    // The list is made before the early return, because update, stop and drawAfterimage use it
    // unchecked even when after-images are switched off.
    setAfterImageList(cocos2d::__Array::create());
    data::ObjectData* definition = object->getObjectData();
    if (!definition->getAfterimage() || definition->getAfterimageCount() <= 0)
        return true;
    // An interval of 0.5 s becomes 150 units. One under 1/300 s becomes 0, and update then takes
    // no snapshots, since it counts only from above 0.
    _interval = static_cast<int>(definition->getAfterimageInterval() * 300.0);
    _counter = _interval;
    for (int i = 0; i < definition->getAfterimageCount(); ++i) {
        if (AfterImage* entry = AfterImage::create(object))
            getAfterImageList()->addObject(entry);
    }
    return true;
}

bool ObjectAfterImage::fadeAlpha(int duration300, double start300, int elapsed300, float& alpha)
{
    // With a duration of 300 and a start of 100 the span is 200, so at 200 elapsed units alpha is
    // 1 - 100 / 200 = 0.5. A start less than one unit before the end, or after it, gives a span
    // below 1 and no fade, and alpha is then left unwritten.
    const int span = static_cast<int>(duration300 - start300);
    if (elapsed300 < start300 || span < 1)
        return false;
    alpha = std::max(0.0f, 1.0f - static_cast<float>((elapsed300 - start300) / span));
    return true;
}

void ObjectAfterImage::update(float seconds)
{
    cocos2d::__Array* list = getAfterImageList();
    // Ageing comes first, so an entry that expires in this step is already idle when the search
    // below looks for one, and a new snapshot loses no time in the step that takes it.
    for (ssize_t i = 0; i < list->count(); ++i)
        static_cast<AfterImage*>(list->getObjectAtIndex(i))->update(seconds);
    if (_counter > 0 && list->count() > 0) {
        _counter = static_cast<int>(static_cast<float>(_counter) - seconds * 300.0f);
        if (_counter <= 0) {
            // The first idle snapshot, or the oldest when all show, is taken again and goes last.
            AfterImage* next = static_cast<AfterImage*>(list->getObjectAtIndex(0));
            for (ssize_t i = 0; i < list->count(); ++i) {
                auto* entry = static_cast<AfterImage*>(list->getObjectAtIndex(i));
                if (!entry->getActive()) {
                    next = entry;
                    break;
                }
            }
            // The list may hold the only reference, and removing the entry would then destroy it
            // before it is added again.
            next->retain();
            // An entry that is still showing is cut short here, which clears its effect or
            // particles before start makes new ones.
            next->end();
            next->start();
            // Moving the restarted entry to the back keeps the list in the order of starting,
            // which is what makes the front entry the oldest.
            list->removeObject(next);
            list->addObject(next);
            next->release();
            // The countdown restarts in full whatever the overshoot, so one long step takes a
            // single snapshot rather than several.
            _counter = _interval;
        }
    }
    // Later snapshots lie further back.
    for (ssize_t i = 0; i < list->count(); ++i) {
        if (Player* player = static_cast<AfterImage*>(list->getObjectAtIndex(i))->getPlayer())
            player->setLocalZOrder(-static_cast<int>(i + 1));
    }
}

// Countdown and entries are left alone: particles already out live on, and snapshots run to their
// end as long as update is called.
void ObjectAfterImage::stop()
{
    cocos2d::__Array* list = getAfterImageList();
    for (ssize_t i = 0; i < list->count(); ++i)
        static_cast<AfterImage*>(list->getObjectAtIndex(i))->stopParticles();
}

void ObjectAfterImage::drawAfterimage(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform)
{
    cocos2d::__Array* list = getAfterImageList();
    for (ssize_t i = 0; i < list->count(); ++i) {
        auto* entry = static_cast<AfterImage*>(list->getObjectAtIndex(i));
        Player* player = entry->getPlayer();
        if (!entry->getActive() || !player)
            continue;
        // The visit starts at the player itself, so the object's own transform has to be put in by
        // hand between the given one and the player's.
        const cocos2d::Mat4 parent = player->getParent() ? transform * player->getParent()->getNodeToParentTransform()
                                                         : transform;
        // A hidden node's visit returns at once, so the player is shown just for this call. The
        // dirty flag makes it recompute its transform from the parent matrix passed in.
        player->setVisible(true);
        player->visit(renderer, parent, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
        player->setVisible(false);
    }
}

} // namespace vexa
