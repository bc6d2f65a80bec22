// Invincibility driven by a switch, with flashing and a time limit.
#pragma once

#include "base/CCArray.h"
#include "base/CCRef.h"
#include "data/ObjectInvincibleSettingData.h"
#include "data/PlaySwitchData.h"
#include "data/RecordMacros.h"

namespace vexa {

class Object;

class ObjectInvincible : public cocos2d::Ref {
public:
    static ObjectInvincible* create(Object* object, data::ObjectInvincibleSettingData* setting);
    void start();
    // Ends the invincibility and turns its switch off.
    void end();
    virtual void update(float seconds);
    bool isRunning() const { return _running; }
    bool isWallAreaAttack() const { return _running && getInvincibleSettingData()->getWallAreaAttack(); }

    VEXA_RETAIN(data::ObjectInvincibleSettingData, InvincibleSettingData)
    VEXA_VALUE(bool, Visible, true)
    // The music paused while the invincibility plays its own.
    VEXA_RETAIN(cocos2d::__Array, BgmIdList)

protected:
    ObjectInvincible() = default;
    virtual bool init(Object* object, data::ObjectInvincibleSettingData* setting);

private:
    // The switch that drives the invincibility; none for an id of -1 or a missing switch.
    data::PlaySwitchData* drivingSwitch() const;
    // Stops the invincibility's music and resumes what it paused.
    void endMusic();

    Object* _object = nullptr;
    bool _running = false;
    float _elapsed = 0.0f;
};

} // namespace vexa
