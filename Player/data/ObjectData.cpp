/*
 * Loads a game object's whole definition from project JSON and answers lookups into it by id. The
 * init reads the plain fields first, then the lists of actions, links, settings, variables and
 * switches, then the single nested settings. A node that is a folder stops after its head. The
 * lookups work on those loaded lists, and the one for actions also searches the common actions
 * when their flag is on.
 */
#include "data/ObjectData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/ObjectAdditionalDisplayData.h"
#include "data/ObjectAroundCharacterViewSettingData.h"
#include "data/ObjectCommonActionGroupData.h"
#include "data/ObjectCommonActionSettingData.h"
#include "data/ObjectConnectSettingData.h"
#include "data/ObjectDamagedSettingData.h"
#include "data/ObjectDisappearSettingData.h"
#include "data/ObjectEffectSettingData.h"
#include "data/ObjectInvincibleSettingData.h"
#include "data/ObjectMoveDispDirectionSettingData.h"
#include "data/ObjectPhysicsSettingData.h"
#include "data/ObjectViewportLightSettingData.h"
#include "data/PhysicsPartData.h"
#include "data/RecordTree.h"
#include "data/SwitchData.h"
#include "data/TypeIdPairs.h"
#include "data/VariableData.h"

namespace vexa {
namespace data {

// Takes the plain fields whose key and type match the member. Values that need an older key or a
// conversion are left to init, and nested data to readLists and readSettings.
template <class Fields>
void ObjectData::readFields(Fields& in)
{
    in.field("type", mType);
    in.field("animationId", mAnimationId);
    in.field("operatable", mOperatable);
    in.field("priority", mPriority);
    // Fields read with optional may be missing without making the record incomplete; the member
    // then keeps its preset.
    in.optional("dispPriority", mDispPriority);
    in.field("hitPlayerGroup", mHitPlayerGroup);
    in.field("hitEnemyGroup", mHitEnemyGroup);
    in.field("collideWithPlayerGroup", mCollideWithPlayerGroup);
    in.field("collideWithEnemyGroup", mCollideWithEnemyGroup);
    in.field("collideWithTile", mCollideWithTile);
    in.field("memo", mMemo);
    in.field("initialActionId", mInitialActionId);
    in.field("initialDisplayDirectionFlag", mInitialDisplayDirectionFlag);
    in.field("initialDisplayDirection", mInitialDisplayDirection);
    in.field("testplayOnly", mTestplayOnly);
    in.field("appearCondition", mAppearCondition);
    in.field("appearConditionTileCount", mAppearConditionTileCount);
    in.field("reappearCondition", mReappearCondition);
    in.field("reappearConditionTileCount", mReappearConditionTileCount);
    in.field("hp", mHp);
    in.field("maxHp", mMaxHp);
    in.field("maxAttack", mMaxAttack);
    in.field("initialDamageRate", mInitialDamageRate);
    in.field("critical", mCritical);
    in.field("criticalRatio", mCriticalRatio);
    in.field("criticalIncidence", mCriticalIncidence);
    in.field("invincibleOnDamaged", mInvincibleOnDamaged);
    in.field("invincibleDuration300", mInvincibleDuration300);
    in.field("winkWhenInvincible", mWinkWhenInvincible);
    in.field("disappearWhenHp0", mDisappearWhenHp0);
    in.field("disappearWhenOutOfCamera", mDisappearWhenOutOfCamera);
    in.field("disappearCameraMarginTileCount", mDisappearCameraMarginTileCount);
    in.field("fixedInCamera", mFixedInCamera);
    in.optional("pushedbackByObject", mPushedbackByObject);
    in.optional("takeoverStatesAtSceneEnd", mTakeoverStatesAtSceneEnd);
    // The values for each way of moving are read whatever this type is, so those of the types not
    // in use are loaded too.
    in.field("moveType", mMoveType);
    in.field("normalAccelMove", mNormalAccelMove);
    in.field("tankAccelMove", mTankAccelMove);
    in.field("carAccelMove", mCarAccelMove);
    in.field("slipOnSlope", mSlipOnSlope);
    in.field("diagonalMoveWithPolar", mDiagonalMoveWithPolar);
    in.optional("moveAroundWithinDots", mMoveAroundWithinDots);
    in.optional("dotsToMoveAround", mDotsToMoveAround);
    in.field("upMoveKeyId", mUpMoveKeyId);
    in.field("downMoveKeyId", mDownMoveKeyId);
    in.field("leftMoveKeyId", mLeftMoveKeyId);
    in.field("rightMoveKeyId", mRightMoveKeyId);
    in.field("forwardMoveKeyId", mForwardMoveKeyId);
    in.field("backwardMoveKeyId", mBackwardMoveKeyId);
    in.field("leftTurnKeyId", mLeftTurnKeyId);
    in.field("rightTurnKeyId", mRightTurnKeyId);
    in.field("horizontalMove", mHorizontalMove);
    in.field("verticalMove", mVerticalMove);
    in.field("horizontalAccel", mHorizontalAccel);
    in.field("horizontalMaxMove", mHorizontalMaxMove);
    in.field("horizontalDecel", mHorizontalDecel);
    in.field("verticalAccel", mVerticalAccel);
    in.field("verticalMaxMove", mVerticalMaxMove);
    in.field("verticalDecel", mVerticalDecel);
    in.field("forwardMove", mForwardMove);
    in.field("backwardMove", mBackwardMove);
    in.field("forwardAccel", mForwardAccel);
    in.field("forwardMaxMove", mForwardMaxMove);
    in.field("forwardDecel", mForwardDecel);
    in.field("backwardAccel", mBackwardAccel);
    in.field("backwardMaxMove", mBackwardMaxMove);
    in.field("backwardDecel", mBackwardDecel);
    in.field("leftTurn", mLeftTurn);
    in.field("rightTurn", mRightTurn);
    in.field("jumpInitialSpeed", mJumpInitialSpeed);
    in.field("gravity", mGravity);
    in.field("movableWhenJumping", mMovableWhenJumping);
    in.field("movableWhenFalling", mMovableWhenFalling);
    in.optional("jumpInputOperationKeyId", mJumpInputOperationKeyId);
    in.field("affectInputDuration300", mAffectInputDuration300);
    in.field("limitFalldownAmount", mLimitFalldownAmount);
    in.field("maxFalldownAmount", mMaxFalldownAmount);
    in.field("afterimage", mAfterimage);
    in.field("afterimageCount", mAfterimageCount);
    in.field("afterimageInterval", mAfterimageInterval);
    in.field("afterimageDuration300", mAfterimageDuration300);
    in.field("fillAfterimage", mFillAfterimage);
    in.field("fillAfterimageA", mFillAfterimageA);
    in.field("fillAfterimageR", mFillAfterimageR);
    in.field("fillAfterimageG", mFillAfterimageG);
    in.field("fillAfterimageB", mFillAfterimageB);
    in.field("fadeoutAfterimage", mFadeoutAfterimage);
    in.field("fadeoutAfterimageStart300", mFadeoutAfterimageStart300);
    in.field("afterimageAnimationId", mAfterimageAnimationId);
    in.field("followType", mFollowType);
    in.field("followIntervalByTime300", mFollowIntervalByTime300);
    in.field("followIntervalByLocusLength", mFollowIntervalByLocusLength);
    in.field("childDamageType", mChildDamageType);
    in.field("unattackableToParent", mUnattackableToParent);
    in.optional("takeoverDispDirection", mTakeoverDispDirection);
    in.field("takeoverAngle", mTakeoverAngle);
    in.field("takeoverScaling", mTakeoverScaling);
    in.field("takeoverIntensity", mTakeoverIntensity);
    // These flags are only stored here. They do not hold back readLists or readSettings, so a list
    // can be filled while its flag is false, and code that uses the list has to check the flag.
    in.field("disappearSettingFlag", mDisappearSettingFlag);
    in.field("fireBulletSettingFlag", mFireBulletSettingFlag);
    in.field("effectSettingFlag", mEffectSettingFlag);
    in.field("connectSettingFlag", mConnectSettingFlag);
    in.field("moveDispDirectionSettingFlag", mMoveDispDirectionSettingFlag);
    in.field("physicsSettingFlag", mPhysicsSettingFlag);
    in.field("viewportLightSettingFlag", mViewportLightSettingFlag);
    in.field("commonActionSettingFlag", mCommonActionSettingFlag);
    in.field("aroundCharacterViewSettingFlag", mAroundCharacterViewSettingFlag);
    in.field("invincibleSettingFlag", mInvincibleSettingFlag);
    in.field("damagedSettingFlag", mDamagedSettingFlag);
    in.optional("priorityInPhysics", mPriorityInPhysics);
}

ObjectData* ObjectData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectData>(json);
}

bool ObjectData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    // Objects are kept in a tree with folders. A folder is a valid record, hence true, but none of
    // the fields, lists or settings below are read for it.
    if (readFolderHead(*this, json))
        return true;
    JsonFields in(json);
    readFields(in);
    // Older projects name these "initialAttack" and "winkDuration300".
    setMinAttack(checked::get<int>(json, checked::has(json, "minAttack") ? "minAttack" : "initialAttack"));
    // Both keys write to the same member, and the newer one comes second so that it wins. With
    // "winkDuration300" 30 and "winkInterval300" 60 the result is 60; with the older key alone it
    // stays 30. Swapping the two lines would let the old value override the new.
    in.optional("winkDuration300", mWinkInterval300);
    in.optional("winkInterval300", mWinkInterval300);
    // A bool in the JSON but a number in the record, so it cannot go through readFields.
    setUseAnimationAfterimage(checked::get<bool>(json, "useAnimationAfterimage") ? 1 : 0);
    readLists(json);
    readSettings(json);
    // Covers what went through the field reader. The lists and nested settings are read straight
    // from the JSON, so a bad entry in them does not make this false.
    return in.complete();
}

// Fills the lists from their JSON arrays. Each array is looked up by itself, so one that is
// missing does not stop the others.
void ObjectData::readLists(const rapidjson::Value& json)
{
    setActionList(readDictionary<ObjectActionData>(checked::findArray(json, "actionList")));
    // Built by hand, and not with readDictionary like the actions, because some links have to be
    // left out.
    auto* links = cocos2d::__Dictionary::create();
    if (const rapidjson::Value* list = checked::findArray(json, "actionLinkList")) {
        for (const auto& element : list->GetArray()) {
            // Links that join anything but two actions (groups, common actions) are drawn only.
            if (!typeIdPairs::joinsKind(element, 0))
                continue;
            // A link that cannot be made is skipped and the rest are kept. The id is the key, cast
            // to int because getActionLinkData looks links up by int.
            if (ObjectActionLinkData* link = ObjectActionLinkData::create(element))
                putEntry(links, link, static_cast<int>(link->getId()));
        }
    }
    // Reached with or without the array, so a project with no links gets an empty dictionary and
    // not null.
    setActionLinkList(links);
    readList<ObjectActionGroupData>(mActionGroupList, checked::findArray(json, "actionGroupList"));
    // Read whether or not fireBulletSettingFlag is set, as are the other setting lists below.
    readList<ObjectFireBulletSettingData>(mFireBulletSettingList, checked::findArray(json, "fireBulletSettingList"));
    readList<ObjectEffectSettingData>(mEffectSettingList, checked::findArray(json, "effectSettingList"));
    readList<ObjectConnectSettingData>(mConnectSettingList, checked::findArray(json, "connectSettingList"));
    // Without the member there is no list at all.
    const rapidjson::Value* displays = checked::findArray(json, "additionalDisplayList");
    // An empty array still gives a dictionary, so null here means that the member was absent, and
    // callers must be ready for it.
    setAdditionalDisplayList(displays ? readDictionary<ObjectAdditionalDisplayData>(displays) : nullptr);
    readList<ObjectViewportLightSettingData>(mViewportLightSettingList, checked::findArray(json, "viewportLightSettingList"));
    readList<ObjectCommonActionSettingData>(mCommonActionSettingList, checked::findArray(json, "commonActionSettingList"));
    readList<ObjectInvincibleSettingData>(mInvincibleSettingList, checked::findArray(json, "invincibleSettingList"));
    readList<ObjectDamagedSettingData>(mDamagedSettingList, checked::findArray(json, "damagedSettingList"));
    readList<VariableData>(mVariableList, checked::findArray(json, "variableList"));
    readList<SwitchData>(mSwitchList, checked::findArray(json, "switchList"));
    const rapidjson::Value* physicsParts = checked::findArray(json, "physicsPartList");
    // The pointer is tested first, since Empty() needs an array to look at. A missing array and an
    // empty one both end in the else branch with an empty list; only a list with parts in it is
    // built by priority.
    if (physicsParts && !physicsParts->Empty())
        setPhysicsPartList(PhysicsPartData::createListByPriority(physicsParts));
    else
        mPhysicsPartList.resetEmpty();
}

// A single setting that is absent reads as a record of defaults; one of another kind as none.
void ObjectData::readSettings(const rapidjson::Value& json)
{
    // Read without a look at disappearSettingFlag, so a record can be present here while the flag
    // is off.
    setDisappearSetting(ObjectDisappearSettingData::create(checked::settings(json, "disappearSetting")));
    setMoveDispDirectionSetting(
        ObjectMoveDispDirectionSettingData::create(checked::settings(json, "moveDispDirectionSetting")));
    // As above, physicsSettingFlag decides use and not loading.
    setPhysicsSetting(ObjectPhysicsSettingData::create(checked::settings(json, "physicsSetting")));
    setCommonActionGroup(ObjectCommonActionGroupData::create(checked::settings(json, "commonActionGroup")));
    setAroundCharacterViewSetting(
        ObjectAroundCharacterViewSettingData::create(checked::settings(json, "aroundCharacterViewSetting")));
}

// Looks in the object's own actions first, then in the common actions taken into it. An own action
// therefore hides a common one with the same id. Returns null when neither has it, so the caller
// must check.
ObjectActionData* ObjectData::getActionData(int id) const
{
    if (ObjectActionData* action = entryAs<ObjectActionData>(getActionList(), id))
        return action;
    // With the flag off, common actions stay out of reach even though their list was loaded.
    if (!getCommonActionSettingFlag())
        return nullptr;
    // The common list is keyed by the setting and not by the action inside it, so a lookup by
    // action id has to walk the entries. Say id is 7: a setting with id 2 whose action has id 7 is
    // a match, and a setting with id 7 whose action has id 3 is not.
    ObjectActionData* found = nullptr;
    forEachEntry(getCommonActionSettingList(), [&found, id](cocos2d::Ref* entry, int) {
        // Entries arrive as plain Ref pointers; one of another type casts to null and is passed
        // over.
        auto* common = dynamic_cast<ObjectCommonActionSettingData*>(entry);
        // A setting may have no action, so that is checked before its id is read. The cast keeps
        // the comparison between signed numbers, as the stored id is unsigned.
        if (common && common->getObjAction() && static_cast<int>(common->getObjAction()->getId()) == id)
            found = common->getObjAction();
        // True keeps the walk going while nothing is found; the first match returns false and ends
        // it, so a later action with the same id is not considered.
        return found == nullptr;
    });
    // A borrowed pointer: the setting in the list still holds the action, and a caller that keeps
    // it longer must retain it.
    return found;
}

// Searches the object's own links only. The links of a common action are held in its setting
// record and are not found here, unlike the action itself in getActionData.
ObjectActionLinkData* ObjectData::getActionLinkData(int id) const
{
    return entryAs<ObjectActionLinkData>(getActionLinkList(), id);
}

ObjectActionGroupData* ObjectData::getActionGroupData(int id) const
{
    return entryAs<ObjectActionGroupData>(getActionGroupList(), id);
}

// Does not check fireBulletSettingFlag, so a setting is returned even when the flag is off.
ObjectFireBulletSettingData* ObjectData::getFireBulletSettingData(int id) const
{
    return entryAs<ObjectFireBulletSettingData>(getFireBulletSettingList(), id);
}

// Gives the variables as an array for callers that walk them and do not look one up by id.
cocos2d::__Array* ObjectData::getVariableArray() const
{
    return leavesOf<VariableData>(getVariableList());
}

cocos2d::__Array* ObjectData::getSwitchArray() const
{
    return leavesOf<SwitchData>(getSwitchList());
}

// The order is worked out by byPriority on each call; nothing is cached here, so avoid calling it
// inside a tight loop.
cocos2d::__Array* ObjectData::getPhysicsPartArray() const
{
    return PhysicsPartData::byPriority(getPhysicsPartList());
}

} // namespace data
} // namespace vexa
