// One kind of bullet an object fires, with the paths the bullets take.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// InitialBulletLocus and NextBulletLocus are separate, so the first bullet and the following ones
// can take different paths. Members for one path share a prefix, such as Boomerang or FreeBullet,
// and hold values even when neither locus selects that path.
class ObjectFireBulletSettingData : public cocos2d::Ref {
public:
    static ObjectFireBulletSettingData* create(const rapidjson::Value& json);

    // Some numbers count only together with a bool beside them: FreeBulletGravity with
    // FreeBulletGravityFlag, FreeBulletMoveSpeed with FreeBulletMoveSpeedFlag, and DispBulletCount
    // with DispBulletUnlimited. A gravity of 0.0 can thus be a chosen value, and the flag tells it
    // from one that was not set.
    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(int, BulletObjectId, 0)
    VEXA_VALUE(bool, BulletChild, false)
    VEXA_VALUE(int, FireBulletCount, 0)
    VEXA_VALUE(int, BulletInterval300, 0)
    VEXA_VALUE(int, DispBulletCount, 0)
    VEXA_VALUE(bool, DispBulletUnlimited, false)
    VEXA_VALUE(int, InitialBulletLocus, 0)
    VEXA_VALUE(int, NextBulletLocus, 0)
    VEXA_VALUE(bool, SetActionDirectionToFireObjectDirection, false)
    VEXA_VALUE(bool, TowardPlayer, false)
    VEXA_VALUE(bool, TowardEnemy, false)
    VEXA_VALUE(int, OneDirectionAngle, 0)
    VEXA_VALUE(int, OneDirectionSpreadRange, 0)
    VEXA_VALUE(int, OneDirectionSpreadType, 0)
    VEXA_VALUE(int, FollowLockedObjectPerformance, 0)
    VEXA_VALUE(int, FollowLockedObjectStartDelayStart300, 0)
    VEXA_VALUE(int, FollowLockedObjectStartDelayEnd300, 0)
    VEXA_VALUE(int, FollowObjectInsideCameraPerformance, 0)
    VEXA_VALUE(int, FollowObjectInsideCameraStartDelayStart300, 0)
    VEXA_VALUE(int, FollowObjectInsideCameraStartDelayEnd300, 0)
    VEXA_VALUE(bool, FollowObjectInsideCameraTargetPlayer, false)
    VEXA_VALUE(bool, FollowObjectInsideCameraTargetEnemy, false)
    VEXA_VALUE(int, BoomerangTurnDuration300, 0)
    VEXA_VALUE(bool, BoomerangDecelBeforeTurn, false)
    VEXA_VALUE(int, BoomerangComebackPerformance, 0)
    VEXA_VALUE(bool, BoomerangTurnWhenTouchingWall, false)
    VEXA_VALUE(bool, FreeBulletGravityFlag, false)
    VEXA_VALUE(double, FreeBulletGravity, 0.0)
    VEXA_VALUE(bool, FreeBulletMoveSpeedFlag, false)
    VEXA_VALUE(double, FreeBulletMoveSpeed, 0.0)

protected:
    ObjectFireBulletSettingData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
