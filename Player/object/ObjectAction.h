// The run-time state of one action of an object: the commands still to run in this run of the
// action, its outgoing links by priority and its elapsed time.
#pragma once

#include "base/CCArray.h"
#include "base/CCDictionary.h"
#include "base/CCRef.h"
#include "base/ccTypes.h"
#include "data/ObjectActionData.h"
#include "data/ObjectActionLinkData.h"
#include "data/ObjectData.h"
#include "data/PlayObjectData.h"
#include "data/RecordMacros.h"
#include "Vertex4.h"

#include <vector>

namespace vexa {

namespace data {
class ObjectActionLinkConditionData;
class ObjectCommandData;
class ObjectCommandObjectLockData;
class ObjectCommandObjectMoveData;
class ObjectCommandSwitchVariableChangeData;
class ObjectInputConditionData;
class PlayVariableData;
} // namespace data

class Object;
class Scene;
class SceneLayer;

class ObjectAction : public cocos2d::Ref {
public:
    static ObjectAction* create(data::ObjectActionData* actionData, Object* object, bool isCommon,
                                int commonActionSettingId);

    // Enters the action: a changed action rewinds its commands and time.
    void setup(bool changed);
    // Starts loading what the link check reads of this action's own records: the links' list
    // head and the links in order.
    void prefetchLinks() const;
    // Builds the outgoing links by priority from the common links and the definition's links.
    void registActionLink(cocos2d::__Array* commonLinks);
    // The id of the action to switch to, or -1: the first link that holds, highest priority first.
    int checkActionLinkCondition();
    // Advances the action by the seconds and runs its command loop.
    void update(float seconds);
    // The command loop: every command runs in list order until a wait, hold or stop.
    void updateOtherExecAction();
    int getId() const;
    Scene* getScene() const;
    SceneLayer* getSceneLayer() const;

    // -1 when the link has no link condition, else 1 when its groups hold and 0 when not.
    int checkLinkCondition(data::ObjectActionLinkData* link);
    // One condition of a built-in kind (0 to 25) or of a plug-in (1000 and above); the negation
    // and ignore flags are applied by checkLinkCondition.
    bool checkLinkConditionOf(data::ObjectActionLinkConditionData* condition, data::ObjectActionLinkData* link);
    // Runs one command for a plug-in as the command list would; answers the loop's code: 0 done,
    // 1 the command goes on in the next frame, 3 no further command of the action this frame.
    int execCommandForScript(data::ObjectCommandData* command);
    bool checkLinkConditionWallTouched(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionNoWall(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionWallAhead(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionNoWallAhead(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionHpZero(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionProbability(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionWaitTime(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionSwitchVariableChanged(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionAnimationFinished(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionJumpTop(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionObjectActionChanged(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionSlopeTouched(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionBuriedInWallData(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionScript(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionCustom(data::ObjectActionLinkConditionData* condition, data::ObjectActionLinkData* link);
    bool checkInputCondition(data::ObjectActionLinkData* link);
    // The conditions on other objects.
    bool checkLinkConditionObjectWallTouched(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionAttackAreaTouched(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionAttackAreaNear(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionObjectNear(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionObjectFacingEachOther(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionObjectFacing(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionObjectFound(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionObjectFacingDirection(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionCameraOutOfRange(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionLocked(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionNoObjectWallTouched(data::ObjectActionLinkConditionData* condition);
    bool checkLinkConditionObjectHit(data::ObjectActionLinkConditionData* condition);
    // The distance between two areas, 0 when they overlap (overlap then set).
    static float getAreaDistance(const Vertex4& a, const Vertex4& b, bool* overlap);
    // Scripts make an object at a scene position on a scene layer of the running scene; the new
    // instance id, or -1 when nothing was made.
    static int execActionObjectCreateForScript(int objectId, float x, float y, int layerId);

    // Target selection shared by the commands and conditions; layer type -1 is the acting
    // object's own layer type.
    cocos2d::__Array* getTargetObjectByType(int objectType, int layerType) const;
    // Visits the play data an owner id (-2 own, -5 locked, an object id) and qualifier name, in
    // order, while visit answers true; the objects are chosen before the first visit.
    template <class Visit>
    void visitTargetPlayData(int owner, int qualifier, Visit&& visit) const;

    // Commands; the script and plug-in forms answer the result that steers the command loop.
    void execActionSwitchVariableChange(data::ObjectCommandData* command);
    // Every object of the scene and menu layers makes or lets go of its connected objects.
    void recheckConnectObjects() const;
    void assignVariable(data::ObjectCommandSwitchVariableChangeData* command, data::PlayVariableData* variable);
    void execActionSwitchVariableReset(data::ObjectCommandData* command);
    int execActionScriptEvaluate(data::ObjectCommandData* command);
    void execActionObjectLock(data::ObjectCommandData* command);
    void execActionObjectCreate(data::ObjectCommandData* command);
    void execActionObjectChange(data::ObjectCommandData* command);
    // Moves the acting object to another scene layer.
    void execActionLayerMove(data::ObjectCommandData* command);
    void execActionAttackSetting(data::ObjectCommandData* command);
    void execActionDisappearObjectRecover(data::ObjectCommandData* command);
    void execActionDisable(data::ObjectCommandData* command);
    void execActionDisableObjectEnable(data::ObjectCommandData* command);
    void execActionBulletFire(data::ObjectCommandData* command);
    void execActionSoundPlay(data::ObjectCommandData* command);
    // Texts open one window, or one per locked object with position type 1.
    void execActionMessageShow(data::ObjectCommandData* command);
    void execActionScrollMessageShow(data::ObjectCommandData* command);
    // Pictures and movies go whole to their managers.
    void execActionImageShow(data::ObjectCommandData* command);
    void execActionMovieShow(data::ObjectCommandData* command);
    void execActionSoundStop(data::ObjectCommandData* command);
    void execActionEffectShow(data::ObjectCommandData* command);
    void execActionEffectRemove(data::ObjectCommandData* command);
    void execActionParticleShow(data::ObjectCommandData* command);
    void execActionParticleRemove(data::ObjectCommandData* command);
    void execActionMenuShow(data::ObjectCommandData* command);
    void execActionMenuHide(data::ObjectCommandData* command);
    // The objects of the actor's layer type that a hide command names: by object type (0),
    // by object id (1: -2 the actor, -3 all others, above 0 that definition) or all (5).
    std::vector<Object*> removalTargets(int targettingType, int objectType, int objectId) const;
    void execActionObjectFilterEffect(data::ObjectCommandData* command);
    void execActionObjectFilterEffectRemove(data::ObjectCommandData* command);
    int execActionCustom(data::ObjectCommandData* command);
    // Commands on the running scene, its layers and its camera.
    void execActionSceneEffect(data::ObjectCommandData* command);
    void execActionSceneEffectRemove(data::ObjectCommandData* command);
    void execActionSceneGravityChange(data::ObjectCommandData* command);
    void execActionSceneRotateFlip(data::ObjectCommandData* command);
    void execActionCameraAreaChange(data::ObjectCommandData* command);
    void execActionGameSpeedChange(data::ObjectCommandData* command);
    void execActionSceneTerminate(data::ObjectCommandData* command);
    void execActionTimer(data::ObjectCommandData* command);
    void execActionSceneShake(data::ObjectCommandData* command);
    void execActionLayerHide(data::ObjectCommandData* command);
    void execActionLayerShow(data::ObjectCommandData* command);
    void execActionLayerDisable(data::ObjectCommandData* command);
    void execActionLayerEnable(data::ObjectCommandData* command);
    // Commands that move objects or change their action and direction; push/pull answers whether
    // it stays in the list, executing an action whether it switched the acting object itself.
    void execActionObjectMove(data::ObjectCommandData* command);
    bool execActionObjectPushPull(data::ObjectCommandData* command);
    void execActionDirectionMove(data::ObjectCommandData* command);
    void execActionForthBackMoveTurn(data::ObjectCommandData* command);
    bool execActionActionExec(data::ObjectCommandData* command);
    void execActionDisplayDirectionMove(data::ObjectCommandData* command);
    cocos2d::__Array* getTargetObjectById(int objectId, int layerType) const;
    // The common targetting of the commands: 0 by group, 1 by object id and qualifier, 2 touched,
    // 3 locked by the acting object.
    // The scene-layer objects whose hit records name the acting object, once per record.
    void appendObjectsTouching(cocos2d::__Array* targets, bool excludePlayers, bool excludeEnemies) const;
    cocos2d::__Array* getTargetObjectByTargetting(int targettingType, int objectType, int objectId, int qualifier,
                                                  bool players, bool enemies, int layerType) const;
    cocos2d::__Array* getTargetObjectLocked(int layerType) const;
    Object* getTargetObjectInstanceId(int instanceId, int layerType) const;
    int getWaitCount300() const { return _wait300; }
    void setWaitCount300(int wait300) { _wait300 = wait300; }
    Object* getObject() const { return _object; }
    // The commands with the placed instance's overrides of instance-configurable commands.
    cocos2d::__Dictionary* getObjCommandListByInstanceConfigurable(cocos2d::__Dictionary* actionCommands,
                                                                   cocos2d::__Dictionary* instanceCommands) const;

    VEXA_RETAIN(data::ObjectData, ObjectData)
    VEXA_RETAIN(data::ObjectActionData, ObjectActionData)
    VEXA_RETAIN(data::ObjectActionLinkData, ObjectActionLinkData)
    VEXA_RETAIN(cocos2d::__Dictionary, NextObjectActionLinkList)
    VEXA_RETAIN(cocos2d::__Array, ObjCommandList)
    VEXA_VALUE(float, Duration, 0.0f)
    VEXA_VALUE(bool, Ignored, false)
    VEXA_VALUE(bool, IsCommon, false)
    VEXA_VALUE(int, CommonActionSettingId, -1)
    VEXA_VALUE(int, PreActionID, -1)
    VEXA_VALUE(bool, HasHoldCommandList, false)

public:
    // Creates and registers an object of the definition on the layer (also the test play's
    // preview instance).
    static Object* createObjectOnLayer(SceneLayer* layer, int objectId, const cocos2d::Vec2& position,
                                       int moveDirection, bool countInstance);

protected:
    ObjectAction() = default;
    virtual bool init(data::ObjectActionData* actionData, Object* object, bool isCommon, int commonActionSettingId);

private:
    // The links of NextObjectActionLinkList in the order they are checked, group after group,
    // taken again when the list is replaced or changes: every tick walks one array instead of
    // the groups. The groups are made by registActionLink and not changed afterwards.
    void takeLinksInOrder();
    std::vector<data::ObjectActionLinkData*> _linksInOrder;
    const cocos2d::__Dictionary* _linksFrom = nullptr;
    uint64_t _linksStamp = 0;

    void resetCommandList();
    void logExecAction(data::ObjectCommandData* command);
    // Runs one command; keep leaves it in the list for the next tick, stop ends the loop.
    void execCommand(data::ObjectCommandData* command, bool& keep, bool& stop);
    int ownLayerType() const;
    void setLayerVisible(int layerIndex, bool exceptFlag, bool visible);
    void setLayerActive(int layerIndex, bool exceptFlag, bool active);
    // A variable by owner (0 common, -2 own, an object id its single instance); none otherwise.
    data::PlayVariableData* ownedVariable(int owner, int variableId, bool& missingInstance) const;
    // The kinds that relate the object to other objects.
    bool checkRelationCondition(data::ObjectActionLinkConditionData* condition);
    // Every selected other object passes (the facing kinds); true when none is selected.
    template <class Passes>
    bool everySelectedObject(data::ObjectActionLinkConditionData* condition, Passes passes) const;
    bool checkKeyTrigger(int triggerType, int operationKeyId, int controllerId) const;
    // The value the lock command compares variables with; missing when its owner is gone.
    double lockComparedValue(data::ObjectCommandObjectLockData* command, bool& missing) const;
    // Appends the candidates that a switched-on light of the acting object's definition reaches.
    void appendLitObjects(std::vector<Object*>& locked, cocos2d::__Array* candidates) const;
    // Outlines the object on its layer for two seconds (the debug display of created objects).
    static void showCreatedObjectFrame(Object* object, const cocos2d::Color4F& colour);
    // Creates and registers an object of the definition on the acting object's layer.
    Object* createObjectAt(int objectId, const cocos2d::Vec2& position, int moveDirection, bool countInstance = true);
    // Where generated and changed objects appear relative to the base object; false when the
    // asked connection point does not exist.
    bool creationPosition(Object* base, bool useConnect, int createPosition, int connectId,
                          cocos2d::Vec2& position) const;
    template <class Visit>
    void forEachSceneLayer(Visit visit) const;
    bool checkInputConditionOf(data::ObjectInputConditionData* condition, int controllerId) const;
    // A command switches an object's action (its next tick skips the link check).
    static void switchObjectAction(Object* target, int actionId, int moveDirectionId, int dispDirectionId,
                                   bool inertia);
    void moveObject(Object* target, data::ObjectCommandObjectMoveData* command, Object* centreObject);

    Object* _object = nullptr;
    int _wait300 = 0;
};

} // namespace vexa
