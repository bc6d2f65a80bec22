/*
 * Lets a plug-in run action commands and test link conditions on an object instance. A call on the
 * instance record goes through actionOfThis, which turns the ids on `this` into the instance's
 * current action; the settings argument is then wrapped in a JsScriptObject, a data record is
 * created from it, and the action executes or checks that record. Two function templates do this
 * for every entry, and defineOn binds each script name to the template instantiated with its
 * record type. No pointer to the instance is kept between calls: the record carries only ids,
 * which are looked up afresh each time.
 */
#include "plugin/VexaInstanceActions.h"

#include "GameManager.h"
#include "data/ObjectActionLinkConditionAnimationFinishedData.h"
#include "data/ObjectActionLinkConditionAttackAreaNearData.h"
#include "data/ObjectActionLinkConditionAttackAreaTouchedData.h"
#include "data/ObjectActionLinkConditionBuriedInWallData.h"
#include "data/ObjectActionLinkConditionCameraOutOfRangeData.h"
#include "data/ObjectActionLinkConditionHpZeroData.h"
#include "data/ObjectActionLinkConditionJumpTopData.h"
#include "data/ObjectActionLinkConditionLockedData.h"
#include "data/ObjectActionLinkConditionObjectActionChangedData.h"
#include "data/ObjectActionLinkConditionObjectFacingData.h"
#include "data/ObjectActionLinkConditionObjectFacingDirectionData.h"
#include "data/ObjectActionLinkConditionObjectFacingEachOtherData.h"
#include "data/ObjectActionLinkConditionObjectFoundData.h"
#include "data/ObjectActionLinkConditionObjectHitData.h"
#include "data/ObjectActionLinkConditionObjectNearData.h"
#include "data/ObjectActionLinkConditionObjectWallTouchedData.h"
#include "data/ObjectActionLinkConditionProbabilityData.h"
#include "data/ObjectActionLinkConditionSlopeTouchedData.h"
#include "data/ObjectActionLinkConditionSwitchVariableChangedData.h"
#include "data/ObjectActionLinkConditionWallAheadData.h"
#include "data/ObjectActionLinkConditionWallTouchedData.h"
#include "data/ObjectCommandActionExecData.h"
#include "data/ObjectCommandAttackSettingData.h"
#include "data/ObjectCommandBulletFireData.h"
#include "data/ObjectCommandCameraAreaChangeData.h"
#include "data/ObjectCommandDirectionMoveData.h"
#include "data/ObjectCommandDisableData.h"
#include "data/ObjectCommandDisableObjectEnableData.h"
#include "data/ObjectCommandDisappearData.h"
#include "data/ObjectCommandDisappearObjectRecoverData.h"
#include "data/ObjectCommandDisplayDirectionMoveData.h"
#include "data/ObjectCommandEffectRemoveData.h"
#include "data/ObjectCommandEffectShowData.h"
#include "data/ObjectCommandForthBackMoveTurnData.h"
#include "data/ObjectCommandGameSpeedChangeData.h"
#include "data/ObjectCommandImageShowData.h"
#include "data/ObjectCommandLayerDisable.h"
#include "data/ObjectCommandLayerEnable.h"
#include "data/ObjectCommandLayerHide.h"
#include "data/ObjectCommandLayerMoveData.h"
#include "data/ObjectCommandLayerShow.h"
#include "data/ObjectCommandMenuHideData.h"
#include "data/ObjectCommandMenuShowData.h"
#include "data/ObjectCommandMessageShowData.h"
#include "data/ObjectCommandMovieShowData.h"
#include "data/ObjectCommandObjectChangeData.h"
#include "data/ObjectCommandObjectCreateData.h"
#include "data/ObjectCommandObjectFilterEffectData.h"
#include "data/ObjectCommandObjectFilterEffectRemoveData.h"
#include "data/ObjectCommandObjectLockData.h"
#include "data/ObjectCommandObjectMoveData.h"
#include "data/ObjectCommandObjectPushPullData.h"
#include "data/ObjectCommandParticleRemoveData.h"
#include "data/ObjectCommandParticleShowData.h"
#include "data/ObjectCommandSceneEffectData.h"
#include "data/ObjectCommandSceneEffectRemoveData.h"
#include "data/ObjectCommandSceneGravityChangeData.h"
#include "data/ObjectCommandSceneRotateFlipData.h"
#include "data/ObjectCommandSceneShakeData.h"
#include "data/ObjectCommandSceneTerminateData.h"
#include "data/ObjectCommandScrollMessageShowData.h"
#include "data/ObjectCommandSoundPlayData.h"
#include "data/ObjectCommandSoundStopData.h"
#include "data/ObjectCommandSwitchVariableChangeData.h"
#include "data/ObjectCommandSwitchVariableResetData.h"
#include "data/ObjectCommandTemplateMoveData.h"
#include "data/ObjectCommandTimerData.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "plugin/JsScriptObject.h"
#include "plugin/VexaRecords.h"
#include "scene/Scene.h"

#include "scripting/js_object_helpers.h"

namespace vexa {

namespace {

// The current action of the instance named by this.id and this.objectId, with the settings
// object; false (null stored) when the arguments or ids are unusable. A gone instance gives a
// null action.
bool actionOfThis(JSContext* cx, JS::CallArgs& args, ObjectAction*& action)
{
    // Null is stored first, so that every later path that produces no value already has its
    // result. In SpiderMonkey the return value shares its slot with the callee, so args.callee()
    // must not be used after this; `this` and the arguments have slots of their own and stay
    // readable.
    args.rval().setNull();
    int id = 0;
    int objectId = 0;
    // The order matters: args[0] may only be looked at once the length is known to be at least 1.
    // The ids come from `this`, so a native taken off its record and called on another receiver
    // works with that receiver's "id" and "objectId", or fails when it has none.
    if (args.length() < 1 || !args[0].isObject() || !VexaRecords::thisInt(cx, args, "id", id) ||
        !VexaRecords::thisInt(cx, args, "objectId", objectId))
        return false;
    // Having no current scene, no such instance or no current action is not an error: each step
    // hands null on to the next and the function still returns true. A caller must therefore test
    // both the result and the action. Note that getObjectInstance takes the object id first and
    // the instance id second; both are ints, so the compiler would not notice a swap.
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    Object* object = scene ? scene->getObjectInstance(objectId, id) : nullptr;
    action = object ? object->getCurrentObjectAction() : nullptr;
    return true;
}

// The native behind one "execCommand…" name. The engine calls a plain function pointer that has no
// room for extra data, so the record type is fixed at compile time and each type gets its own
// instantiation. For example, execCommandTimer(settings) on a record with id 12 and objectId 7
// finds instance 12 of object 7, builds an ObjectCommandTimerData from the settings and has the
// instance's current action execute it.
template <class Record>
bool execCommand(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    ObjectAction* action = nullptr;
    if (!actionOfThis(cx, args, action))
        return false;
    // The wrapper may only be made after actionOfThis has returned true, because that is what
    // proves that args[0] exists and is an object; toObject() must not be called on any other kind
    // of value.
    const JsScriptObject settings(cx, &args[0].toObject());
    // Without an action the record is not built at all, so the settings are not read and an
    // unusable number in them leaves no line in the execution log.
    Record* command = action ? Record::create(&settings) : nullptr;
    // The script receives the integer from execCommandForScript. If there was no action or no
    // record, the null stored by actionOfThis remains, which lets a script tell "not run" from a
    // returned 0.
    if (command)
        args.rval().setInt32(action->execCommandForScript(command));
    return true;
}

// The native behind one "is…" name, working as execCommand does but answering with a boolean. A
// script can see three results: true, false, and null when the instance has no current action or
// the record could not be made. Null is falsy in JavaScript, so a test such as
// !record.isLocked({}) also holds for an instance that is gone; a script that cares must compare
// with null.
template <class Record>
bool checkCondition(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    ObjectAction* action = nullptr;
    if (!actionOfThis(cx, args, action))
        return false;
    const JsScriptObject settings(cx, &args[0].toObject());
    Record* condition = action ? Record::create(&settings) : nullptr;
    // The condition is evaluated at once against the action's state at the time of the call, and
    // the result goes straight back to the script; this native follows no link itself.
    if (condition)
        args.rval().setBoolean(action->checkLinkConditionOf(condition, nullptr));
    return true;
}

} // namespace

// The natives read "id" and "objectId" from the record when they are called, not when they are
// defined, so the record must carry both before a script gets hold of it. A script may keep the
// record after its instance has gone, and the calls then give null.
bool VexaInstanceActions::defineOn(JSContext* cx, JS::HandleObject record)
{
    // The strings are the names plug-in scripts call, so changing one breaks the scripts that use
    // it, while the C++ type beside it can be renamed freely. A new entry needs its data header
    // included above and a record type with a static create() that accepts the settings reader.
    // Commands and conditions are two tables because they use different templates. The second is
    // defined only if the first succeeded, so after a false result the record may hold some of the
    // natives and should not be handed out.
    return cocos2d::defineNatives(cx, record, {
        {"execCommandTemplateMove", &execCommand<data::ObjectCommandTemplateMoveData>},
        {"execCommandObjectLock", &execCommand<data::ObjectCommandObjectLockData>},
        {"execCommandObjectCreate", &execCommand<data::ObjectCommandObjectCreateData>},
        {"execCommandObjectChange", &execCommand<data::ObjectCommandObjectChangeData>},
        {"execCommandObjectMove", &execCommand<data::ObjectCommandObjectMoveData>},
        {"execCommandObjectPushPull", &execCommand<data::ObjectCommandObjectPushPullData>},
        {"execCommandLayerMove", &execCommand<data::ObjectCommandLayerMoveData>},
        {"execCommandAttackSetting", &execCommand<data::ObjectCommandAttackSettingData>},
        {"execCommandBulletFire", &execCommand<data::ObjectCommandBulletFireData>},
        {"execCommandDisappear", &execCommand<data::ObjectCommandDisappearData>},
        {"execCommandDisappearObjectRecover", &execCommand<data::ObjectCommandDisappearObjectRecoverData>},
        {"execCommandDisable", &execCommand<data::ObjectCommandDisableData>},
        {"execCommandDisableObjectEnable", &execCommand<data::ObjectCommandDisableObjectEnableData>},
        {"execCommandObjectFilterEffect", &execCommand<data::ObjectCommandObjectFilterEffectData>},
        {"execCommandObjectFilterEffectRemove", &execCommand<data::ObjectCommandObjectFilterEffectRemoveData>},
        {"execCommandSceneEffect", &execCommand<data::ObjectCommandSceneEffectData>},
        {"execCommandSceneEffectRemove", &execCommand<data::ObjectCommandSceneEffectRemoveData>},
        {"execCommandSceneGravityChange", &execCommand<data::ObjectCommandSceneGravityChangeData>},
        {"execCommandSceneRotateFlip", &execCommand<data::ObjectCommandSceneRotateFlipData>},
        {"execCommandCameraAreaChange", &execCommand<data::ObjectCommandCameraAreaChangeData>},
        {"execCommandSoundPlay", &execCommand<data::ObjectCommandSoundPlayData>},
        {"execCommandSoundStop", &execCommand<data::ObjectCommandSoundStopData>},
        {"execCommandMessageShow", &execCommand<data::ObjectCommandMessageShowData>},
        {"execCommandScrollMessageShow", &execCommand<data::ObjectCommandScrollMessageShowData>},
        {"execCommandEffectShow", &execCommand<data::ObjectCommandEffectShowData>},
        {"execCommandEffectRemove", &execCommand<data::ObjectCommandEffectRemoveData>},
        {"execCommandParticleShow", &execCommand<data::ObjectCommandParticleShowData>},
        {"execCommandParticleRemove", &execCommand<data::ObjectCommandParticleRemoveData>},
        {"execCommandMovieShow", &execCommand<data::ObjectCommandMovieShowData>},
        {"execCommandImageShow", &execCommand<data::ObjectCommandImageShowData>},
        {"execCommandSwitchVariableChange", &execCommand<data::ObjectCommandSwitchVariableChangeData>},
        {"execCommandSwitchVariableReset", &execCommand<data::ObjectCommandSwitchVariableResetData>},
        {"execCommandGameSpeedChange", &execCommand<data::ObjectCommandGameSpeedChangeData>},
        {"execCommandTimer", &execCommand<data::ObjectCommandTimerData>},
        {"execCommandSceneTerminate", &execCommand<data::ObjectCommandSceneTerminateData>},
        {"execCommandDirectionMove", &execCommand<data::ObjectCommandDirectionMoveData>},
        {"execCommandForthBackMoveTurn", &execCommand<data::ObjectCommandForthBackMoveTurnData>},
        {"execCommandActionExec", &execCommand<data::ObjectCommandActionExecData>},
        {"execCommandSceneShake", &execCommand<data::ObjectCommandSceneShakeData>},
        {"execCommandLayerHide", &execCommand<data::ObjectCommandLayerHide>},
        {"execCommandLayerShow", &execCommand<data::ObjectCommandLayerShow>},
        {"execCommandLayerDisable", &execCommand<data::ObjectCommandLayerDisable>},
        {"execCommandLayerEnable", &execCommand<data::ObjectCommandLayerEnable>},
        {"execCommandMenuShow", &execCommand<data::ObjectCommandMenuShowData>},
        {"execCommandMenuHide", &execCommand<data::ObjectCommandMenuHideData>},
        {"execCommandDisplayDirectionMove", &execCommand<data::ObjectCommandDisplayDirectionMoveData>},
    }) && cocos2d::defineNatives(cx, record, {
        {"isWallTouched", &checkCondition<data::ObjectActionLinkConditionWallTouchedData>},
        {"isWallAhead", &checkCondition<data::ObjectActionLinkConditionWallAheadData>},
        {"isObjectWallTouched", &checkCondition<data::ObjectActionLinkConditionObjectWallTouchedData>},
        {"isAttackAreaTouched", &checkCondition<data::ObjectActionLinkConditionAttackAreaTouchedData>},
        {"isAttackAreaNear", &checkCondition<data::ObjectActionLinkConditionAttackAreaNearData>},
        {"isObjectNear", &checkCondition<data::ObjectActionLinkConditionObjectNearData>},
        {"isObjectFacingEachOther", &checkCondition<data::ObjectActionLinkConditionObjectFacingEachOtherData>},
        {"isObjectFacing", &checkCondition<data::ObjectActionLinkConditionObjectFacingData>},
        {"isObjectFound", &checkCondition<data::ObjectActionLinkConditionObjectFoundData>},
        {"isObjectFacingDirection", &checkCondition<data::ObjectActionLinkConditionObjectFacingDirectionData>},
        {"isHpZero", &checkCondition<data::ObjectActionLinkConditionHpZeroData>},
        {"isCameraOutOfRange", &checkCondition<data::ObjectActionLinkConditionCameraOutOfRangeData>},
        {"isLocked", &checkCondition<data::ObjectActionLinkConditionLockedData>},
        {"isProbability", &checkCondition<data::ObjectActionLinkConditionProbabilityData>},
        {"isSwitchVariableChanged", &checkCondition<data::ObjectActionLinkConditionSwitchVariableChangedData>},
        {"isAnimationFinished", &checkCondition<data::ObjectActionLinkConditionAnimationFinishedData>},
        {"isJumpTop", &checkCondition<data::ObjectActionLinkConditionJumpTopData>},
        {"isObjectActionChanged", &checkCondition<data::ObjectActionLinkConditionObjectActionChangedData>},
        {"isSlopeTouched", &checkCondition<data::ObjectActionLinkConditionSlopeTouchedData>},
        {"isBuriedInWall", &checkCondition<data::ObjectActionLinkConditionBuriedInWallData>},
        {"isObjectHit", &checkCondition<data::ObjectActionLinkConditionObjectHitData>},
    });
}

} // namespace vexa
