// The settings of one tile: effects on the objects that touch or overlap it, its animation and its
// gimmick (when it changes and what happens then).
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Many settings come as a pair, a flag such as HpChanged and a value such as HpChange, with the
// flag starting as false. Code that sets a value by hand therefore has to set its flag too. The
// three lists are retained cocos2d arrays that init sets only when the JSON has them, so readers
// must be ready for a tile without them.
class TileData : public cocos2d::Ref {
public:
    // Callers have to test the result for null, as TilesetData::init does before it stores a tile.
    static TileData* create(const rapidjson::Value& json);

    // PlayerMoveType is a plain int that starts as 4, one past OnTile, so an unset field equals
    // none of these.
    enum EnumPlayerMoveType { NoMove = 0, WallTouched = 1, WallLeft = 2, OnTile = 3 };
    // Zero means Disappear here, not "nothing happens"; that is NoChange. ChangeTileType starts as
    // 3, which again matches no enumerator.
    enum EnumChangeTileType { Disappear = 0, NoChange = 1, ChangeTile = 2 };

    // The length of one animation cycle in 1/300 s; 0 without animation.
    int getTileAnimationMaxFrame300() const;

    // The third argument is the initial value. Each entry supplies a member with an m prefix,
    // which readFields fills, and a getter and setter, which init uses.
    VEXA_VALUE(int, ConditionType, 0)
    VEXA_VALUE(bool, PlayerFlag, true)
    VEXA_VALUE(bool, EnemyFlag, true)
    VEXA_VALUE(bool, AreaAttributeFlag, false)
    VEXA_VALUE(int, AreaAttribute, 0)
    VEXA_VALUE(bool, MoveSpeedChanged, false)
    VEXA_VALUE(double, MoveSpeedChange, 0.0)
    VEXA_VALUE(bool, JumpChanged, false)
    VEXA_VALUE(double, JumpChange, 0.0)
    VEXA_VALUE(bool, MoveXFlag, false)
    VEXA_VALUE(double, MoveX, 0.0)
    VEXA_VALUE(bool, MoveYFlag, false)
    VEXA_VALUE(double, MoveY, 0.0)
    VEXA_VALUE(bool, SlipChanged, false)
    VEXA_VALUE(double, SlipChange, 0.0)
    VEXA_VALUE(bool, GetDead, false)
    VEXA_VALUE(bool, HpChanged, false)
    VEXA_VALUE(double, HpChange, 0.0)
    VEXA_VALUE(bool, GravityEffectChanged, false)
    VEXA_VALUE(double, GravityEffectChange, 0.0)
    VEXA_VALUE(int, A, 255)
    VEXA_VALUE(int, R, 255)
    VEXA_VALUE(int, G, 255)
    VEXA_VALUE(int, B, 255)
    VEXA_VALUE(double, PhysicsRepulsion, 0.0)
    VEXA_VALUE(double, PhysicsFriction, 0.0)
    VEXA_RETAIN(cocos2d::__Array, TileAnimationData)
    VEXA_TEXT(Memo)
    VEXA_TEXT(GimmickDescription)
    VEXA_VALUE(int, PlayerMoveType, 4)
    VEXA_VALUE(bool, TileAttackAreaTouched, false)
    VEXA_VALUE(bool, TimePassed, false)
    VEXA_VALUE(int, PassedTime, 0)
    VEXA_VALUE(bool, SwitchVariableCondition, false)
    VEXA_RETAIN(cocos2d::__Array, SwitchVariableConditionList)
    VEXA_VALUE(bool, GimmickPlayerFlag, true)
    VEXA_VALUE(bool, GimmickEnemyFlag, true)
    VEXA_VALUE(int, ChangeTileType, 3)
    VEXA_VALUE(int, ChangeTileX, 0)
    VEXA_VALUE(int, ChangeTileY, 0)
    VEXA_VALUE(bool, PlaySe, false)
    VEXA_VALUE(int, PlaySeId, 0)
    VEXA_VALUE(bool, AppearObject, false)
    VEXA_VALUE(int, AppearObjectId, 0)
    VEXA_VALUE(bool, ShowEffect, false)
    VEXA_VALUE(int, ShowEffectId, 0)
    VEXA_VALUE(bool, ShowParticle, false)
    VEXA_VALUE(int, ShowParticleId, 0)
    VEXA_VALUE(int, SwitchVariableAssign, 0)
    VEXA_RETAIN(cocos2d::__Array, SwitchVariableAssignList)
    VEXA_TEXT(GimmickMemo)

protected:
    TileData() = default;
    // Runs once on a fresh record; it does not clear lists left by an earlier call.
    virtual bool init(const rapidjson::Value& json);

    // Defined in the .cpp file, so it can be instantiated only there.
    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
