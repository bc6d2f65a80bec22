/*
 * Starts and stops an effect animation or a particle group as a switch goes on and off. Each
 * update reads the switch, compares it with the value of the update before and acts only on a
 * change, so an effect is not added again while the switch stays on. What start receives from the
 * effect or particle manager is kept, and stop uses it to end the display.
 */
#include "object/ObjectEffect.h"

#include "GameManager.h"
#include "data/PlayData.h"
#include "data/PlayObjectData.h"
#include "data/PlaySwitchData.h"
#include "data/ProjectData.h"
#include "object/EffectManager.h"
#include "object/Object.h"
#include "particle/Particle.h"
#include "particle/ParticleManager.h"

namespace vexa {

namespace {
enum AnimationType { kEffect = 0, kParticle = 1 };
enum PositionType { kCentre = 0, kFoot = 1, kConnection = 2 };
} // namespace

ObjectEffect* ObjectEffect::create(data::ObjectEffectSettingData* setting)
{
    auto* effect = new (std::nothrow) ObjectEffect();
    if (effect && effect->init(setting)) {
        effect->autorelease();
        return effect;
    }
    delete effect;
    return nullptr;
}

// Creation fails without a setting, and update and start rely on this when they read it unchecked.
bool ObjectEffect::init(data::ObjectEffectSettingData* setting)
{
    setEffectSettingData(setting);
    return setting != nullptr;
}

void ObjectEffect::update(Object* object)
{
    data::ObjectEffectSettingData* s = getEffectSettingData();
    const bool old = getSwitchValue();
    setSwitchValueOld(old);
    const int switchId = s->getObjectSwitch() ? s->getObjectSwitchId() : s->getSystemSwitchId();
    // No switch is named, so the value is simply on. The effect starts at the first update that
    // finds the old value off, and no later update here stops it.
    if (switchId == -1) {
        setSwitchValue(true);
    } else {
        data::PlayData* play = GameManager::getInstance()->getPlayData();
        data::PlaySwitchData* entry = s->getObjectSwitch()
                                          ? (object->getPlayObjectData() ? object->getPlayObjectData()->getSwitchData(switchId) : nullptr)
                                          : (play ? play->getCommonSwitchData(switchId) : nullptr);
        // If the switch cannot be found, the value of the last update stays, which neither starts
        // nor stops anything.
        if (entry)
            setSwitchValue(entry->getValue());
    }
    if (!old && getSwitchValue())
        start(object);
    else if (old && !getSwitchValue())
        stop();
}

void ObjectEffect::start(Object* object)
{
    data::ObjectEffectSettingData* s = getEffectSettingData();
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    if (!project)
        return;
    const cocos2d::Vec2 adjust(static_cast<float>(s->getAdjustX()), static_cast<float>(s->getAdjustY()));
    // Only the connection type passes an id on; the other types give -1, even if the setting still
    // holds one.
    const int connectionId = s->getPositionType() == kConnection ? s->getConnectionId() : -1;
    if (s->getAnimationType() == kEffect && s->getEffectId() != -1) {
        cocos2d::Vec2 offset = adjust;
        // For an effect the foot is measured from the object's centre. With the centre at (50, 50)
        // and the foot at (50, 10), (0, -40) is added to the adjustment.
        if (s->getPositionType() == kFoot)
            offset += object->getFootPosition() - object->getCenterPosition();
        // An unlimited display is passed as -1 here, while the particle call below takes a flag of
        // its own for it.
        const int duration300 = s->getDispDurationUnlimited() ? -1 : s->getDispDuration300();
        setEffectAnimation(EffectManager::getInstance()->addEffectAnimation(
            object, offset, connectionId, duration300, project->getAnimationData(s->getEffectId())));
    } else if (s->getAnimationType() == kParticle && s->getParticleId() != -1) {
        data::AnimationData* animation = project->getAnimationData(s->getParticleId());
        if (!animation)
            return;
        cocos2d::Vec2 offset = adjust;
        // Particle offsets are measured from the object's position, not its centre, so the centre
        // type needs a shift as well. The connection type keeps the plain adjustment.
        if (s->getPositionType() == kCentre)
            offset += object->getCenterPosition() - object->getPosition();
        else if (s->getPositionType() == kFoot)
            offset += object->getFootPosition() - object->getPosition();
        setParticleGroup(ParticleManager::getInstance()->addParticle(
            object, object->getSceneIdOfFirstCreated(), object->getLayerId(), s->getParticleId(), offset,
            connectionId, static_cast<float>(s->getDispDuration300()), s->getDispDurationUnlimited(),
            animation->getParticleList()));
    }
}

void ObjectEffect::stop()
{
    // The display may have ended by itself before the switch goes off, so the manager is asked
    // whether it still has the effect. The particle group gets the same check against its
    // manager's list.
    if (EffectAnimation* effect = getEffectAnimation(); effect && EffectManager::getInstance()->existsEffect(effect))
        effect->stopEffect();
    ParticleGroup* group = getParticleGroup();
    if (group && ParticleManager::getInstance()->getParticleGroupList()->containsObject(group))
        group->changeProccess(ParticleGroup::kProcStop, false);
}

} // namespace vexa
