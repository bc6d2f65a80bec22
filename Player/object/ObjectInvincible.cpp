/*
 * Runs an object's invincibility as a running/stopped state that is checked again on every update.
 * A driving switch starts and ends it, a switch id of -1 counts as permanently on, and elapsed
 * time ends it too unless the setting is infinite. While it runs, update turns the elapsed time
 * into the visible flag that makes the object flash. start and end mirror each other and are
 * guarded by _running, so the filter effect and the music are taken and given back once per run.
 */
#include "object/ObjectInvincible.h"

#include "GameManager.h"
#include "audio/AudioManager.h"
#include "base/CCInteger.h"
#include "data/PlayData.h"
#include "data/PlaySwitchData.h"
#include "object/Object.h"
#include "object/ObjectFilterEffect.h"

#include <new>

namespace vexa {

namespace {

// Shown in the first half of each interval; an interval of 0 does not flash.
bool shownInPhase(int t, int interval)
{
    // With an interval of 10, t = 14 leaves 4, below 5, and shows; t = 15 leaves 5 and hides. The
    // first test also keeps the modulo from dividing by zero.
    return interval <= 0 || (t % interval) < interval / 2;
}

} // namespace

ObjectInvincible* ObjectInvincible::create(Object* object, data::ObjectInvincibleSettingData* setting)
{
    auto* result = new (std::nothrow) ObjectInvincible();
    if (result && result->init(object, setting)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool ObjectInvincible::init(Object* object, data::ObjectInvincibleSettingData* setting)
{
    // The other methods use the setting without checking it, so creation fails here. The object is
    // kept as a plain pointer, without a retain.
    if (!setting)
        return false;
    _object = object;
    setInvincibleSettingData(setting);
    return true;
}

data::PlaySwitchData* ObjectInvincible::drivingSwitch() const
{
    data::ObjectInvincibleSettingData* s = getInvincibleSettingData();
    // An object switch is looked up in the object's own play data, a system switch in the common
    // data. If that data is absent the result is null, which update treats as off.
    if (s->getObjectSwitch())
        return _object && _object->getPlayObjectData() ? _object->getPlayObjectData()->getSwitchData(s->getObjectSwitchId())
                                                       : nullptr;
    data::PlayData* play = GameManager::getInstance()->getPlayData();
    return play ? play->getCommonSwitchData(s->getSystemSwitchId()) : nullptr;
}

void ObjectInvincible::update(float seconds)
{
    data::ObjectInvincibleSettingData* s = getInvincibleSettingData();
    const int switchId = s->getObjectSwitch() ? s->getObjectSwitchId() : s->getSystemSwitchId();
    if (switchId == -1) {
        // Called on every update while the switch is on; start returns at once when already
        // running, so the elapsed time is not reset.
        start();
    } else {
        data::PlaySwitchData* entry = drivingSwitch();
        if (entry && entry->getValue())
            start();
        else
            end();
    }
    if (!_running)
        return;
    // Times are counted in 1/300 second. A duration of 300 with a finish wink of 60 gives 360, so
    // the run ends once more than 1.2 seconds have passed.
    const int total = s->getDuration300() + (s->getFinishWink() ? s->getFinishWinkDuration300() : 0);
    if (_elapsed * 300.0f > static_cast<float>(total) && !s->getInfinite()) {
        end();
        return;
    }
    // A small allowance keeps sums of tick lengths from falling just short of a whole unit.
    const int t = static_cast<int>(_elapsed * 300.0f + 0.001f);
    bool shown = true;
    if (s->getWink() && (t < s->getDuration300() || s->getInfinite()))
        shown = shownInPhase(t, s->getWinkInterval300());
    // The closing flash takes over from the end of the main duration up to the total. An infinite
    // run has no such phase.
    if (!s->getInfinite() && s->getFinishWink() && s->getDuration300() <= t && t < total)
        shown = shownInPhase(t, s->getFinishWinkInterval300());
    setVisible(shown);
    // Added after use, so the first update of a run is evaluated at t = 0.
    _elapsed += seconds;
}

void ObjectInvincible::start()
{
    if (_running)
        return;
    _running = true;
    _elapsed = 0.0f;
    data::ObjectInvincibleSettingData* s = getInvincibleSettingData();
    ObjectFilterEffect::startState(_object->getFilterEffectTarget(), s->getFilterEffectFlag(), s->getFilterEffect());
    if (s->getPlayBgm() && s->getBgmId() >= 0) {
        // The stage music waits while the invincibility plays its own.
        AudioManager* audio = AudioManager::getInstance();
        // The list is stored before the invincibility's own music starts, so that endMusic can
        // resume the same ids.
        setBgmIdList(audio->getBgmIdList());
        for (ssize_t i = 0; i < getBgmIdList()->count(); ++i)
            audio->pauseBgm(static_cast<cocos2d::__Integer*>(getBgmIdList()->getObjectAtIndex(i))->getValue());
        audio->playBgm(s->getBgmId(), true);
    }
}

void ObjectInvincible::end()
{
    if (!_running)
        return;
    _running = false;
    // The run may stop in the hidden half of a flash, which would otherwise leave the flag off.
    setVisible(true);
    ObjectFilterEffect::endState(_object->getFilterEffectTarget(), getInvincibleSettingData()->getFilterEffectFlag(),
                                 getInvincibleSettingData()->getFilterEffect());
    endMusic();
    const int switchId = getInvincibleSettingData()->getObjectSwitch() ? getInvincibleSettingData()->getObjectSwitchId()
                                                                       : getInvincibleSettingData()->getSystemSwitchId();
    // Without this, a run that timed out would start again on the next update, because its switch
    // would still be on.
    if (switchId != -1) {
        if (data::PlaySwitchData* entry = drivingSwitch())
            entry->setValue(false);
    }
}

void ObjectInvincible::endMusic()
{
    data::ObjectInvincibleSettingData* s = getInvincibleSettingData();
    if (!s->getPlayBgm() || s->getBgmId() < 0)
        return;
    AudioManager* audio = AudioManager::getInstance();
    for (ssize_t i = 0; getBgmIdList() && i < getBgmIdList()->count(); ++i)
        audio->resumeBgm(static_cast<cocos2d::__Integer*>(getBgmIdList()->getObjectAtIndex(i))->getValue());
    // Drops the stored list, so a later run begins with a fresh one.
    setBgmIdList(nullptr);
    if (audio->isPlayingBgm(s->getBgmId()))
        audio->stopBgm(s->getBgmId(), 0.0f);
}

} // namespace vexa
