// An object definition (a kind of game character): its group, hit points and attack, movement,
// action program, own switches and variables and optional settings; or a folder of them.
#pragma once

#include "data/ObjectActionData.h"
#include "data/ObjectActionGroupData.h"
#include "data/ObjectActionLinkData.h"
#include "data/ObjectAroundCharacterViewSettingData.h"
#include "data/ObjectCommonActionGroupData.h"
#include "data/ObjectDisappearSettingData.h"
#include "data/ObjectFireBulletSettingData.h"
#include "data/ObjectMoveDispDirectionSettingData.h"
#include "data/ObjectPhysicsSettingData.h"
#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// These five types are each held below as one retained object, not as a dictionary of entries: the
// disappear setting, the move direction setting, the physics setting, the common action group and
// the around-character view setting.
class ObjectDisappearSettingData;
class ObjectMoveDispDirectionSettingData;
class ObjectPhysicsSettingData;
class ObjectCommonActionGroupData;
class ObjectAroundCharacterViewSettingData;

// One type stands both for a single object and for a folder. Folder tells the two apart and
// Children holds what lies below a folder, so code that walks a tree of objects has to test Folder
// before it relies on the game fields. As a cocos2d::Ref the record is reference counted, and a
// holder that keeps the pointer has to retain it.
class ObjectData : public cocos2d::Ref {
public:
    // The constructor is protected, so code outside the class gets its instances here. init() does
    // the reading, and its bool tells whether the JSON was accepted.
    static ObjectData* create(const rapidjson::Value& json);

    // Type is a plain int, not this enum, so it can also hold a number that has no name here.
    // Stored values are matched by number: 0 is the player group and 1 the enemy group, and
    // renumbering the names would change what existing data means.
    enum EnumObjType { PlayerGroup = 0, EnemyGroup = 1 };

    // An action of the object, or a common action it takes in (while common actions are in use).
    ObjectActionData* getActionData(int id) const;
    ObjectActionLinkData* getActionLinkData(int id) const;
    ObjectActionGroupData* getActionGroupData(int id) const;
    // The entries carry an unsigned Id while this parameter is an int, so an id passes through
    // unchanged only from 0 to 2147483647.
    ObjectFireBulletSettingData* getFireBulletSettingData(int id) const;
    // New arrays of the object's variables and switches that are not folders, in tree order.
    cocos2d::__Array* getVariableArray() const;
    // Adding to or removing from the returned array leaves SwitchList as it was, because the array
    // is a new one.
    cocos2d::__Array* getSwitchArray() const;
    // The physics parts ordered by priority; parts of equal priority keep their JSON order.
    cocos2d::__Array* getPhysicsPartArray() const;
    // True for Type 0 alone: 1 gives false, and so does a number outside the enum. Type starts at
    // 0, so a record whose Type was never set, a folder for instance, also answers true.
    bool isTypePlayer() const { return getType() == PlayerGroup; }

    // The last argument of VEXA_VALUE is what the member holds until init() or a setter changes
    // it. Several settings come as a pair, such as DisappearSettingFlag with DisappearSetting, or
    // PhysicsSettingFlag with PhysicsSetting. Flag and data are separate members and the
    // declaration does not tie them together, so a reader should look at both. The four members
    // FillAfterimageA, R, G and B are unsigned char and hold 0 to 255; assigning 256 would wrap to
    // 0.
    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(int, Type, 0)
    VEXA_VALUE(int, AnimationId, 0)
    VEXA_VALUE(bool, Operatable, false)
    VEXA_VALUE(int, Priority, 0)
    VEXA_VALUE(int, DispPriority, 0)
    VEXA_VALUE(bool, HitPlayerGroup, false)
    VEXA_VALUE(bool, HitEnemyGroup, false)
    VEXA_VALUE(bool, HitTileGroup, false)
    VEXA_VALUE(bool, CollideWithPlayerGroup, false)
    VEXA_VALUE(bool, CollideWithEnemyGroup, false)
    VEXA_VALUE(bool, CollideWithTile, false)
    VEXA_RETAIN(cocos2d::__Dictionary, ActionList)
    VEXA_RETAIN(cocos2d::__Dictionary, ActionLinkList)
    VEXA_LIST(cocos2d::__Dictionary, ActionGroupList)
    VEXA_TEXT(Memo)
    VEXA_VALUE(int, InitialActionId, 0)
    VEXA_VALUE(bool, InitialDisplayDirectionFlag, false)
    VEXA_VALUE(double, InitialDisplayDirection, 0.0)
    VEXA_VALUE(bool, TestplayOnly, false)
    VEXA_VALUE(int, AppearCondition, 0)
    VEXA_VALUE(int, AppearConditionTileCount, 0)
    VEXA_VALUE(int, ReappearCondition, 0)
    VEXA_VALUE(int, ReappearConditionTileCount, 0)
    VEXA_VALUE(int, Hp, 0)
    VEXA_VALUE(int, MaxHp, 0)
    VEXA_VALUE(int, MinAttack, 0)
    VEXA_VALUE(int, MaxAttack, 0)
    VEXA_VALUE(int, InitialDamageRate, 0)
    VEXA_VALUE(bool, Critical, false)
    VEXA_VALUE(double, CriticalRatio, 0.0)
    VEXA_VALUE(double, CriticalIncidence, 0.0)
    VEXA_VALUE(bool, InvincibleOnDamaged, false)
    VEXA_VALUE(int, InvincibleDuration300, 0)
    VEXA_VALUE(bool, WinkWhenInvincible, false)
    VEXA_VALUE(int, WinkInterval300, 0)
    VEXA_VALUE(bool, DisappearWhenHp0, false)
    VEXA_VALUE(bool, DisappearWhenOutOfCamera, false)
    VEXA_VALUE(int, DisappearCameraMarginTileCount, 0)
    VEXA_VALUE(bool, FixedInCamera, false)
    VEXA_VALUE(bool, PushedbackByObject, false)
    VEXA_VALUE(bool, TakeoverStatesAtSceneEnd, false)
    VEXA_VALUE(int, MoveType, 0)
    VEXA_VALUE(bool, NormalAccelMove, false)
    VEXA_VALUE(bool, TankAccelMove, false)
    VEXA_VALUE(bool, CarAccelMove, false)
    VEXA_VALUE(bool, SlipOnSlope, false)
    VEXA_VALUE(bool, DiagonalMoveWithPolar, false)
    VEXA_VALUE(bool, MoveAroundWithinDots, false)
    VEXA_VALUE(int, DotsToMoveAround, 0)
    VEXA_VALUE(int, UpMoveKeyId, 0)
    VEXA_VALUE(int, DownMoveKeyId, 0)
    VEXA_VALUE(int, LeftMoveKeyId, 0)
    VEXA_VALUE(int, RightMoveKeyId, 0)
    VEXA_VALUE(int, ForwardMoveKeyId, 0)
    VEXA_VALUE(int, BackwardMoveKeyId, 0)
    VEXA_VALUE(int, LeftTurnKeyId, 0)
    VEXA_VALUE(int, RightTurnKeyId, 0)
    VEXA_VALUE(double, HorizontalMove, 0.0)
    VEXA_VALUE(double, VerticalMove, 0.0)
    VEXA_VALUE(double, HorizontalAccel, 0.0)
    VEXA_VALUE(double, HorizontalMaxMove, 0.0)
    VEXA_VALUE(double, HorizontalDecel, 0.0)
    VEXA_VALUE(double, VerticalAccel, 0.0)
    VEXA_VALUE(double, VerticalMaxMove, 0.0)
    VEXA_VALUE(double, VerticalDecel, 0.0)
    VEXA_VALUE(double, ForwardMove, 0.0)
    VEXA_VALUE(double, BackwardMove, 0.0)
    VEXA_VALUE(double, ForwardAccel, 0.0)
    VEXA_VALUE(double, ForwardMaxMove, 0.0)
    VEXA_VALUE(double, ForwardDecel, 0.0)
    VEXA_VALUE(double, BackwardAccel, 0.0)
    VEXA_VALUE(double, BackwardMaxMove, 0.0)
    VEXA_VALUE(double, BackwardDecel, 0.0)
    VEXA_VALUE(double, LeftTurn, 0.0)
    VEXA_VALUE(double, RightTurn, 0.0)
    VEXA_VALUE(double, JumpInitialSpeed, 0.0)
    VEXA_VALUE(double, Gravity, 0.0)
    VEXA_VALUE(bool, MovableWhenJumping, false)
    VEXA_VALUE(bool, MovableWhenFalling, false)
    VEXA_VALUE(int, JumpInputOperationKeyId, 0)
    VEXA_VALUE(int, AffectInputDuration300, 0)
    VEXA_VALUE(bool, LimitFalldownAmount, false)
    VEXA_VALUE(double, MaxFalldownAmount, 0.0)
    VEXA_VALUE(bool, Afterimage, false)
    VEXA_VALUE(int, AfterimageCount, 0)
    VEXA_VALUE(double, AfterimageInterval, 0.0)
    VEXA_VALUE(int, AfterimageDuration300, 0)
    VEXA_VALUE(bool, FillAfterimage, false)
    VEXA_VALUE(unsigned char, FillAfterimageA, 0)
    VEXA_VALUE(unsigned char, FillAfterimageR, 0)
    VEXA_VALUE(unsigned char, FillAfterimageG, 0)
    VEXA_VALUE(unsigned char, FillAfterimageB, 0)
    VEXA_VALUE(bool, FadeoutAfterimage, false)
    VEXA_VALUE(double, FadeoutAfterimageStart300, 0.0)
    VEXA_VALUE(int, UseAnimationAfterimage, 0)
    VEXA_VALUE(int, AfterimageAnimationId, 0)
    VEXA_VALUE(int, FollowType, 0)
    VEXA_VALUE(double, FollowIntervalByTime300, 0.0)
    VEXA_VALUE(double, FollowIntervalByLocusLength, 0.0)
    VEXA_VALUE(int, ChildDamageType, 0)
    VEXA_VALUE(bool, UnattackableToParent, false)
    VEXA_VALUE(bool, TakeoverDispDirection, false)
    VEXA_VALUE(bool, TakeoverAngle, false)
    VEXA_VALUE(bool, TakeoverScaling, false)
    VEXA_VALUE(bool, TakeoverIntensity, false)
    VEXA_VALUE(bool, DisappearSettingFlag, false)
    VEXA_RETAIN(ObjectDisappearSettingData, DisappearSetting)
    VEXA_VALUE(bool, FireBulletSettingFlag, false)
    VEXA_LIST(cocos2d::__Dictionary, FireBulletSettingList)
    VEXA_VALUE(bool, EffectSettingFlag, false)
    VEXA_LIST(cocos2d::__Dictionary, EffectSettingList)
    VEXA_VALUE(bool, ConnectSettingFlag, false)
    VEXA_LIST(cocos2d::__Dictionary, ConnectSettingList)
    VEXA_RETAIN(cocos2d::__Dictionary, AdditionalDisplayList)
    VEXA_VALUE(bool, MoveDispDirectionSettingFlag, false)
    VEXA_RETAIN(ObjectMoveDispDirectionSettingData, MoveDispDirectionSetting)
    VEXA_VALUE(bool, PhysicsSettingFlag, false)
    VEXA_RETAIN(ObjectPhysicsSettingData, PhysicsSetting)
    VEXA_VALUE(bool, ViewportLightSettingFlag, false)
    VEXA_LIST(cocos2d::__Dictionary, ViewportLightSettingList)
    VEXA_VALUE(bool, CommonActionSettingFlag, false)
    VEXA_LIST(cocos2d::__Dictionary, CommonActionSettingList)
    VEXA_RETAIN(ObjectCommonActionGroupData, CommonActionGroup)
    VEXA_VALUE(bool, AroundCharacterViewSettingFlag, false)
    VEXA_RETAIN(ObjectAroundCharacterViewSettingData, AroundCharacterViewSetting)
    VEXA_VALUE(bool, InvincibleSettingFlag, false)
    VEXA_LIST(cocos2d::__Dictionary, InvincibleSettingList)
    VEXA_VALUE(bool, DamagedSettingFlag, false)
    VEXA_LIST(cocos2d::__Dictionary, DamagedSettingList)
    VEXA_LIST(cocos2d::__Dictionary, VariableList)
    VEXA_LIST(cocos2d::__Dictionary, SwitchList)
    VEXA_VALUE(bool, Folder, false)
    VEXA_RETAIN(cocos2d::__Dictionary, Children)
    VEXA_LIST(cocos2d::__Dictionary, PhysicsPartList)
    VEXA_VALUE(int, PriorityInPhysics, 0)

protected:
    ObjectData() = default;
    // Virtual, so a subclass can read more than this class does. An override has to call this
    // version as well, or the members declared above keep their starting values.
    virtual bool init(const rapidjson::Value& json);

    // The reader is a template parameter, so one list of fields can serve any reader type that
    // offers the calls the body makes. Only the declaration stands here, so it can be instantiated
    // just where the body is visible.
    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    void readLists(const rapidjson::Value& json);
    // Works on the raw JSON value and not on the reader that readFields() takes, since the
    // settings are records of their own types, which are built from a JSON value by their own
    // create().
    void readSettings(const rapidjson::Value& json);
};

} // namespace data
} // namespace vexa
