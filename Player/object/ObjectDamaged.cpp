/*
 * Decides whether a hit counts for one damage setting, computes its damage and runs the timed
 * reaction with filter effect, sound and flashing. Both getDamage and start go through
 * checkIgnored first, so the switch and attribute conditions hold for each of them. They are
 * otherwise independent: getDamage only returns a number and changes no state here. Once started,
 * the reaction is carried by update, which calls end when the duration has passed.
 */
#include "object/ObjectDamaged.h"

#include "GameManager.h"
#include "Random.h"
#include "audio/AudioManager.h"
#include "data/PlayData.h"
#include "data/PlaySwitchData.h"
#include "object/Object.h"
#include "object/ObjectFilterEffect.h"

#include <algorithm>
#include <new>

namespace vexa {

ObjectDamaged* ObjectDamaged::create(Object* object, data::ObjectDamagedSettingData* setting)
{
    auto* result = new (std::nothrow) ObjectDamaged();
    if (result && result->init(object, setting)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

// A missing setting makes creation fail, which is why the other methods use the setting without a
// null check.
bool ObjectDamaged::init(Object* object, data::ObjectDamagedSettingData* setting)
{
    if (!setting)
        return false;
    _object = object;
    setDamagedSettingData(setting);
    return true;
}

// Type 0 accepts any attribute, type 1 wants the preset and type 2 compares with a value, for
// equality or for difference. With value 3 and the equal flag off, attribute 3 is refused and 4
// accepted. Unknown types refuse.
bool ObjectDamaged::checkAttribute(int attribute) const
{
    data::ObjectDamagedSettingData* s = getDamagedSettingData();
    switch (s->getAttributeType()) {
    case 0:
        return true;
    case 1:
        return attribute == s->getAttributePresetId();
    case 2:
        return s->getAttributeEqual() ? attribute == s->getAttributeValue() : attribute != s->getAttributeValue();
    default:
        return false;
    }
}

bool ObjectDamaged::checkIgnored(Object* attacker) const
{
    data::ObjectDamagedSettingData* s = getDamagedSettingData();
    const int switchId = s->getObjectSwitch() ? s->getObjectSwitchId() : s->getSystemSwitchId();
    // An id of -1 means that there is no switch condition. Otherwise a switch that cannot be found
    // counts as off, and the hit is ignored.
    if (switchId != -1) {
        data::PlaySwitchData* entry = nullptr;
        if (s->getObjectSwitch())
            entry = _object->getPlayObjectData() ? _object->getPlayObjectData()->getSwitchData(switchId) : nullptr;
        else if (data::PlayData* play = GameManager::getInstance()->getPlayData())
            entry = play->getCommonSwitchData(switchId);
        if (!entry || !entry->getValue())
            return true;
    }
    // An attacker that is missing or has no play data counts as attribute 0, so it can still pass
    // the attribute check.
    const int attribute = attacker && attacker->getPlayObjectData() ? attacker->getPlayObjectData()->getAttackAttribute() : 0;
    return !checkAttribute(attribute);
}

bool ObjectDamaged::getDamage(Object* attacker, double& damage) const
{
    if (!attacker || checkIgnored(attacker))
        return false;
    damage = 0.0;
    data::ObjectDamagedSettingData* s = getDamagedSettingData();
    // Without the rate flag the hit still applies, but with a damage of 0; true here does not mean
    // that something is taken.
    if (!s->getDamagedRateFlag())
        return true;
    data::ObjectData* attackerDefinition = attacker->getObjectData();
    const bool attackerCritical = attackerDefinition && attackerDefinition->getCritical();
    double chance = attackerCritical ? attackerDefinition->getCriticalIncidence() : 0.0;
    // The setting's own rate replaces the attacker's chance only when the attacker can land
    // critical hits at all.
    if (s->getCritical() && attackerCritical)
        chance = s->getCriticalRate();
    chance = std::min(chance, 100.0);
    const double low = attacker->getVariableValue(data::PlayObjectData::MinimumAttackId);
    const double high = attacker->getVariableValue(data::PlayObjectData::MaximumAttackId);
    // A point between the two attack values: 10 and 20 with a random number of 0.5 give 15.
    double attack = low + Random::random01() * (high - low);
    const double roll = Random::random01() * 100.0;
    // The test above 0 matters when the roll is exactly 0, which a chance of 0 would otherwise
    // win. A ratio of 150 turns an attack of 20 into 30.
    if (chance > 0.0 && chance >= roll && attackerDefinition)
        attack *= attackerDefinition->getCriticalRatio() * 0.01;
    const double rate = _object->getObjectData() ? _object->getObjectData()->getInitialDamageRate() : 0;
    // Both rates are percentages: 100 and 50 with an attack of 20 give 10. Without an object
    // definition the first rate is 0, and so is the damage.
    damage = rate * 0.01 * s->getDamagedRate() * 0.01 * attack;
    return true;
}

void ObjectDamaged::start(Object* attacker)
{
    // A hit during a running reaction does not restart it, so its time runs on from the first hit
    // and the sound is not played again.
    if (_running || checkIgnored(attacker))
        return;
    _running = true;
    _elapsed = 0.0f;
    _object->wakeVisibility();
    data::ObjectDamagedSettingData* s = getDamagedSettingData();
    ObjectFilterEffect::startState(_object->getFilterEffectTarget(), s->getFilterEffectFlag(), s->getFilterEffect());
    if (s->getPlaySe())
        AudioManager::getInstance()->playSe(s->getSeId());
}

void ObjectDamaged::end()
{
    if (!_running)
        return;
    // The flashing may have stopped in a hidden phase, so the object has to be made visible again.
    // The check above keeps the filter effect from being ended when it was not started.
    setVisible(true);
    _running = false;
    ObjectFilterEffect::endState(_object->getFilterEffectTarget(), getDamagedSettingData()->getFilterEffectFlag(),
                                 getDamagedSettingData()->getFilterEffect());
}

void ObjectDamaged::update(float seconds)
{
    if (!_running)
        return;
    data::ObjectDamagedSettingData* s = getDamagedSettingData();
    if (_elapsed * 300.0f > s->getDuration300()) {
        end();
        return;
    }
    bool shown = true;
    // A small allowance keeps sums of tick lengths from falling just short of a whole unit.
    const int t = static_cast<int>(_elapsed * 300.0f + 0.001f);
    const int interval = s->getWinkInterval300();
    // With an interval of 20, units 0 to 9 show the object and 10 to 19 hide it. An interval of 0
    // means no flashing and must not reach the remainder.
    if (s->getWink() && t < s->getDuration300() && interval != 0)
        shown = (t % interval) < interval / 2;
    setVisible(shown);
    // Time is added last, so the first update after a start works with 0, the beginning of the
    // first shown phase.
    _elapsed += seconds;
}

} // namespace vexa
