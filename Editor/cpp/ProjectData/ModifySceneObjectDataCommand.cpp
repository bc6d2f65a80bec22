/*
 * Applies, reverses and merges edits of one placed object instance, which has its own copies of an
 * object's command lists, physics parts and settings. apply finds the instance, packs value,
 * direction and merge source into a Step and offers it to listOperation, physicsPart, command and
 * finally the instance's own fields, in that order. Edits of a single value go through editField
 * with a getter and a setter; edits that replace or restructure something go through structural
 * with one function to do and one to undo. The undo functions rely on the mSaved members and
 * mApplied, which the doing function fills first.
 */
#include "ModifySceneObjectDataCommand.h"

#include "ObjectData.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "SceneObjectData.h"
#include "ScenePartData.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QHash>
#include <QSet>

#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/ModifySceneObjectDataCommand";

// These are compared with commandType(). Kinds 17 and 19 accept the "filterEffect" target in
// command(); kind 32 has a list of items whose fields are reached through payloadField.
const int kObjectFilterEffect = 17;
const int kSceneEffect = 19;
const int kSwitchVariableReset = 32;

// Gives the ids in list order, the form in which sortByIds can later bring that order back.
QList<int> commandIds(const QList<ObjCommand> &commands)
{
    QList<int> ids;
    for (const ObjCommand &command : commands)
        ids.append(command.id());
    return ids;
}

// A value that is not a list gives an empty result, and an element that is not a number becomes 0.
QList<int> intList(const QVariant &value)
{
    QList<int> ids;
    for (const QVariant &element : value.toList())
        ids.append(element.toInt());
    return ids;
}

// The fields an instance may set on its copy of a command, by the command's kind; kinds not
// listed take none. Kind 32's fields are those of the item its "index" picks.
const QHash<int, QSet<QString>> &instanceFields()
{
    // Built once at the first call and then shared, so that checking a field does not split the
    // strings again.
    static const QHash<int, QSet<QString>> fields = [] {
        const QHash<int, const char *> names {
        { 0, "moveType horizontalMoveDuration300 verticalMoveDuration300 randomMoveDuration300 "
             "randomMoveStop300 horizontalMoveStartRight horizontalInfinite verticalMoveStartDown "
             "verticalInfinite nearPlayerLockedPlayerPrior apartNearPlayerLockedPlayerPrior fallFromStep "
             "ignoreOtherObjectWallArea ignoreWall" },
        { 1, "objectTypeByType objectType objectId useType switchId switchCondition variableId "
             "compareVariableOperator compareValueType compareVariableObjectId compareVariableQualifierId "
             "compareVariableId lockTouchedObject lockViewportLightObject lockObjectOnScreen compareValue" },
        { 2, "objectId createPosition connectId adjustX adjustY useConnect childObject useRotation "
             "lowerPriority gridMagnet probability" },
        { 3, "objectId createPosition connectId adjustX adjustY takeOverVariables takeOverSwitches useConnect "
             "probability" },
        { 4, "moveType moveDistance posX posY centerObjectId centerQualifierId centerAdjustX centerAdjustY "
             "moveDuration300 targettingType targetObjectType targetObjectId targetQualifierId "
             "useObjectParameter playerObject enemyObject fitDispDirToMoveDir dispWhileMoving "
             "stopActionWhileMoving stopAnimWhileMoving finalGridMagnet useInertia angle changeMoveSpeed" },
        { 5, "effectRangeBaseConnectId directionType connectId rectangleDistance rectangleHeight "
             "circleDistance arcAngle effectValue effectDirectionType targettingType targetObjectType "
             "targetObjectId targetQualifierId effectRangeBaseConnect rectangle distanceEffect oneTimeEffect "
             "playerObject enemyObject angle effectDirection nearValue farValue" },
        { 7, "layerIndex" },
        { 8, "attributeType attributePresetId attributeValue playerAttackArea enemyAttackArea tileAttackArea "
             "attackChange" },
        { 9, "bulletId connectId" },
        { 11, "objectId" },
        { 13, "objectId" },
        { 18, "removeBit duration300" },
        { 19, "layerIndex" },
        { 20, "layerIndex removeBit duration300" },
        { 21, "duration300 durationUnlimited gravity direction" },
        { 23, "type duration300 rotationFlag absoluteRotation flipX flipY rotation" },
        { 24, "duration300 xRate yRate" },
        { 25, "soundType seId voiceId bgmId duration300 volume pan pitch loop fadein" },
        { 26, "textId variableObjectId variableQualifierId variableId fontId colorA colorR colorG colorB "
              "windowType templateId imageId windowTransparency windowWidth windowHeight positionType connectId "
              "adjustX adjustY topBottomMargin leftRightMargin horzAlign vertAlign duration300 keyId textFlag "
              "useConnect durationUnlimited actionChangeHide closeByKey objectStop gameStop priorityMostFront" },
        { 27, "textId colorA colorR colorG colorB backgroundType templateId imageId backgroundTransparency "
              "backgroundWidth backgroundHeight positionType connectId adjustX adjustY horzAlign "
              "topBottomMargin leftRightMargin keyId useConnect scrollUp actionChangeHide speedUpByKey "
              "objectStop gameStop priorityMostFront scrollSpeed" },
        { 28, "effectId positionType connectId adjustX adjustY duration300 useConnect durationUnlimited" },
        { 29, "movieId volume width height positionType connectId vertAlign horzAlign adjustX adjustY loop "
              "defaultSize useConnect stopObject stopGame fillBlack priority priorityMostFront" },
        { 30, "imageId width height positionType connectId vertAlign horzAlign adjustX adjustY duration300 "
              "defaultSize useConnect durationUnlimited closeByOk stopObject stopGame priority "
              "priorityMostFront" },
        { 31, "switchObjectId switchQualifierId switchId switchValue variableObjectId variableQualifierId "
              "variableId variableAssignOperator variableAssignValueType assignVariableObjectId "
              "assignVariableQualifierId assignVariableId randomMin randomMax swtch useCoffeeScript assignValue "
              "assignScript javaScript" },
        { 32, "objectId itemId swtch" },
        { 33, "duration300 targettingType targetObjectType targetObjectId targetQualifierId durationUnlimited "
              "targetObject targetEffect targetTile targetMenu excludePlayerObject excludeEnemyObject gameSpeed" },
        { 34, "duration300 stopGame" },
        { 38, "directionId direction" },
        { 39, "moveType turnType directionId" },
        { 40, "objectId qualifierId actionId" },
        { 41, "particleId positionType connectId adjustX adjustY duration300 useConnect durationUnlimited" },
        { 42, "timerVariableObjectId timerVariableId secondType second300 secondVariableObjectId "
              "secondVariableId start countUp" },
        { 43, "duration300 interval300 height heightDispersion width widthDispersion fadeIn fadeOut" },
        { 44, "effectId targettingType targetObjectType targetObjectId" },
        { 45, "particleId targettingType targetObjectType targetObjectId" },
        { 46, "layerIndex exceptFlag" },
        { 47, "layerIndex exceptFlag" },
        { 48, "layerIndex exceptFlag" },
        { 49, "layerIndex exceptFlag" },
        { 50, "useCoffeeScript script javaScript" },
        { 51, "soundType duration300 fadeout" },
        { 52, "layerId effectType duration300 useEffect fadein" },
        { 53, "effectType duration300 hideExceptInitial useEffect fadeout" },
        { 54, "moveDistance reverse" },
        };
        QHash<int, QSet<QString>> sets;
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            // The names must be separated by exactly one space. A string literal continued on the
            // next line therefore ends with a space, without which two names would fuse into one
            // that matches nothing.
            const QStringList keys = QString(it.value()).split(' ');
            sets.insert(it.key(), QSet<QString>(keys.cbegin(), keys.cend()));
        }
        return sets;
    }();
    return fields;
}

// Decides whether an instance may change a field of its copied command; command() refuses the edit
// otherwise. A new command field that instances may set has to be added to the table above, or its
// edits are dropped without a message.
bool isInstanceField(int type, const QString &key)
{
    // Accepted for every kind, before the table is asked, so kinds without an entry such as 17
    // still take these three.
    if (key == "commandType" || key == "ignored" || key == "instanceConfigurable")
        return true;
    // Plug-in kinds start at kFirstPluginType and share two fields, whatever the plug-in, so they
    // need no entry in the table.
    if (type >= ObjCommandPayload::kFirstPluginType)
        return key == "customId" || key == "valueJson";
    // A kind without an entry yields an empty set, and so false.
    return instanceFields().value(type).contains(key);
}

} // namespace

ModifySceneObjectDataCommand::ModifySceneObjectDataCommand(int sceneId, int scenePartId, const PropertyHash &target,
                                                           const QVariant &value, const QString &jumpLink)
    : RecordEditCommand(target, value, jumpLink)
    , mSceneId(sceneId)
    , mScenePartId(scenePartId)
{
    setText(QString("ModifySceneObjectDataCommand(%1, %2: %3, %4)")
                    .arg(sceneId)
                    .arg(scenePartId)
                    .arg(targetText(target), value.toString()));
}

// The ids are not checked here: apply looks the instance up each time, and findInstance logs when
// the scene or part is missing.
void ModifySceneObjectDataCommand::Register(int sceneId, int scenePartId, const PropertyHash &target,
                                            const QVariant &value, const QString &jumpLink)
{
    if (UndoRedo *undoRedo = UndoRedo::instance())
        undoRedo->addCommand(new ModifySceneObjectDataCommand(sceneId, scenePartId, target, value, jumpLink));
}

// Replaces the contents of one copied command with those in the JSON text, as a single undo step.
// The target has to name both the list and the command, because command() finds the list from the
// target first and then searches it for the id.
void ModifySceneObjectDataCommand::RegisterApplyJson(int sceneId, int scenePartId, int containerType, int actionId,
                                                     int commandId, const QString &json)
{
    PropertyHash target("target", "applyJson");
    target.insert("commandId", commandId);
    QVariantHash link { { "commandId", commandId } };
    // Adds the keys of the containing list to both hashes: the target needs them to find the
    // command, the link to lead back to it.
    SceneObjectData::addCommandListKeys(containerType, actionId, &target, &link);
    // The command's id alone finds its copy among the lists of its kind.
    link.remove("actionId");
    Register(sceneId, scenePartId, target, json, SceneObjectData::getJumpLinkJson(sceneId, scenePartId, link));
}

// Returns a pointer into the scene's own part, or null. It is meant for use within one step:
// replacing the part list or deleting the part would leave a stored pointer dangling, so apply
// asks again each time. A part of another type is refused, as the callers expect a placed object.
SceneObjectData *ModifySceneObjectDataCommand::findInstance(int sceneId, int scenePartId)
{
    ProjectData *project = ProjectData::instance();
    SceneData *scene = project ? project->collection<SceneData>().getData(sceneId) : nullptr;
    ScenePartData *part = scene ? scene->scenePartList.getData(scenePartId) : nullptr;
    if (!part || part->partType != Gui::PartTypeObject) {
        qWarning() << kSource << "findInstance" << "scenePartData not found" << sceneId << scenePartId;
        return nullptr;
    }
    return &part->sceneObject;
}

bool ModifySceneObjectDataCommand::mergeWith(const UndoMergeableCommand *command)
{
    const auto *other = dynamic_cast<const ModifySceneObjectDataCommand *>(command);
    if (!other)
        return false;
    // Different instances can hold commands with equal ids, so equal targets alone are not enough
    // for a merge.
    if (other->mSceneId != mSceneId || other->mScenePartId != mScenePartId) {
        qDebug() << kSource << "ModifySceneObjectDataCommand::mergeWith" << "unmerged(2)" << mSceneId
                 << other->mSceneId << mScenePartId << other->mScenePartId;
        return false;
    }
    // What remains, comparing the targets and taking over the value, is left to the shared helper.
    return mergeSameTarget(*other);
}

// Returns whether a merge was taken over. The order of the tests matters: a target that names a
// list operation may carry "commandId" or other keys as well, and a physics part's member must not
// be looked up as a field of the instance.
bool ModifySceneObjectDataCommand::apply(const QVariant &value, bool redo, const UndoMergeableCommand *source)
{
    SceneObjectData *instance = findInstance(mSceneId, mScenePartId);
    if (!instance)
        return false;
    // A running test play is sent the scene again, whatever the edit, its undo or its merge.
    if (ProjectData *project = ProjectData::instance(); project && mSceneId >= 0)
        project->setPlayerSceneDataDirty(mSceneId);
    const Step step = makeStep(value, redo, source);
    // Needed beside the result, because false can mean a refused merge or a finished edit as well
    // as a target that listOperation does not know.
    bool handled = false;
    const bool merged = listOperation(*instance, step, &handled);
    if (handled)
        return merged;
    if (step.has("physicsPart"))
        return physicsPart(*instance, step);
    if (step.has("commandId"))
        return command(*instance, step);
    // What no branch above has claimed is a field of the instance itself.
    return editField([&] { return instance->field(step.target); },
                     [&](const QVariant &v) { return instance->setField(step.target, v); }, step);
}

// Handles the targets that create, delete, fill or reorder lists or copy from the base object.
// handled is set first and withdrawn only for an unknown target, so an edit whose list is missing
// ends here instead of being tried as a field.
bool ModifySceneObjectDataCommand::listOperation(SceneObjectData &instance, const Step &step, bool *handled)
{
    *handled = true;
    if (step.target == "copyFromBaseObject")
        return copyFromBaseObject(instance, step);
    if (step.target == "clearPhysicsPartHash" || step.target == "createPhysicsPartHash")
        return physicsParts(instance, step);
    if (step.target == "insertActionCommandList")
        return createList(instance.actionCommandListObject, step.id("actionId"), step);
    // Action lists and common action lists are kept in separate members, matching the two tables
    // they are taken from.
    if (step.target == "deleteActionCommandList")
        return deleteList(instance.actionCommandListObject, step.id("actionId"), mSavedActionCommandLists, step);
    if (step.target == "createCommonActionCommandList")
        return createList(instance.commonActionCommandListObject, step.id("commonActionId"), step);
    if (step.target == "deleteCommonActionCommandList") {
        return deleteList(instance.commonActionCommandListObject, step.id("commonActionId"),
                          mSavedCommonActionCommandLists, step);
    }
    const bool commandListTarget = step.target == "appendActionCommand" || step.target == "deleteActionCommand"
            || step.target == "reorderActionCommandList";
    if (!commandListTarget) {
        *handled = false;
        return false;
    }
    QList<ObjCommand> *commands = instance.targetCommandList(mTarget);
    if (!commands)
        return false;
    if (step.target == "appendActionCommand") {
        // mApplied records whether the JSON gave a command. If it did not, nothing was appended,
        // and undo must leave the last command alone because it belongs to an earlier edit.
        return structural(step, [&] {
            std::unique_ptr<ObjCommand> read(ObjCommand::fromJson(JsonWrapper(step.value.toString())));
            mApplied = read != nullptr;
            if (read)
                commands->append(*read);
        }, [&] {
            if (mApplied && !commands->isEmpty())
                commands->removeLast();
        });
    }
    const int index = step.id("index");
    if (step.target == "deleteActionCommand") {
        return structural(step, [&] {
            // An index outside the list deletes nothing, and mApplied keeps undo from inserting a
            // stale mSavedCommand.
            mApplied = index >= 0 && index < commands->size();
            if (mApplied) {
                mSavedCommand = commands->at(index);
                commands->removeAt(index);
            }
        }, [&] {
            // The index may equal the size here: deleting index 2 of three commands leaves two,
            // and the command goes back in at 2, the end.
            if (mApplied && index <= commands->size())
                commands->insert(index, mSavedCommand);
        });
    }
    // Both directions sort by a list of ids. With commands 4, 7, 9 reordered to 9, 4, 7, mOldValue
    // becomes 4, 7, 9, and an undo given that list as its value restores the first order.
    return structural(step, [&] {
        QVariantList old;
        for (int id : commandIds(*commands))
            old.append(id);
        mOldValue = old;
        SceneObjectData::sortByIds(commands, intList(step.value));
    }, [&] { SceneObjectData::sortByIds(commands, intList(step.value)); });
}

// Overwrites the instance's settings and command lists with those of its object. The doing
// function copies them before the object is looked up; if there is no object, nothing is
// overwritten and undo writes the same values back.
bool ModifySceneObjectDataCommand::copyFromBaseObject(SceneObjectData &instance, const Step &step)
{
    return structural(step, [&] {
        // These six members are what undo can restore. If assignFromObject came to overwrite
        // another one, it would have to be saved and put back here too, or undo would leave the
        // object's value in the instance.
        mSavedInitialActionId = instance.intField("initialActionId");
        mSavedInitialDisplayDirectionFlag = instance.boolField("initialDisplayDirectionFlag");
        mSavedInitialDisplayDirection = instance.doubleField("initialDisplayDirection");
        mSavedCommonActionCommandLists = instance.commonActionCommandListObject;
        mSavedActionCommandLists = instance.actionCommandListObject;
        mSavedDisappearCommandList = instance.disappearActionCommandList;
        ProjectData *project = ProjectData::instance();
        const ObjectData *object = project->collection<ObjectData>().getData(instance.objectId());
        if (object)
            instance.assignFromObject(*object);
    }, [&] {
        instance.setField("initialActionId", mSavedInitialActionId);
        instance.setField("initialDisplayDirectionFlag", mSavedInitialDisplayDirectionFlag);
        instance.setField("initialDisplayDirection", mSavedInitialDisplayDirection);
        instance.commonActionCommandListObject = mSavedCommonActionCommandLists;
        instance.actionCommandListObject = mSavedActionCommandLists;
        instance.disappearActionCommandList = mSavedDisappearCommandList;
    });
}

// The whole table goes or is built again from the object; undo puts the kept table back.
bool ModifySceneObjectDataCommand::physicsParts(SceneObjectData &instance, const Step &step)
{
    return structural(step, [&] {
        // Saved before either branch, so clearing and rebuilding share one undo.
        mSavedPhysicsParts = instance.physicsPartList;
        if (step.target == "clearPhysicsPartHash") {
            instance.physicsPartList.clear();
            return;
        }
        // Without its object the table stays, as outside a transaction.
        if (ObjectData *object = ProjectData::instance()->collection<ObjectData>().getData(instance.objectId()))
            instance.assignPhysicsParts(*object);
    }, [&] { instance.physicsPartList = mSavedPhysicsParts; });
}

// A member of a copied physics part, or a point of a copied rope ("setPoint" at "idx").
bool ModifySceneObjectDataCommand::physicsPart(SceneObjectData &instance, const Step &step)
{
    // Without such a part there is nothing to edit, and a merge is refused.
    PhysicsData *physics = instance.physicsPart(step.id("physicsPartId"), "ModifySceneObjectDataCommand::apply");
    if (!physics)
        return false;
    // Every target except "setPoint" is taken as the name of a member of the part.
    if (step.target != "setPoint") {
        return editField([&] { return physics->getValue(step.target); },
                         [&](const QVariant &v) { physics->setValue(true, -1, -1, step.target, v); }, step);
    }
    PhysicsRopeData *rope = physics->liveRope();
    const int idx = step.id("idx");
    // Leaves when the part has no rope or the index lies outside its points, so the two functions
    // below can index pointList without a check of their own.
    if (!rope || idx < 0 || idx >= rope->pointList.size())
        return false;
    // A point travels as a list of two numbers, x then y, so that old and new positions fit in one
    // value: a point at 10, 20 is kept as [10, 20].
    return editField([&] { return QVariant(QVariantList { rope->pointList[idx].x(), rope->pointList[idx].y() }); },
                     [&](const QVariant &v) {
        const QVariantList xy = v.toList();
        // A value with fewer than two numbers is refused before the point is touched.
        if (xy.size() < 2)
            return false;
        rope->setPoint(true, -1, -1, idx, xy[0].toDouble(), xy[1].toDouble());
        return true;
    }, step);
}

// A list that the creation replaces is kept, so that undo gives it back rather than losing it.
template<class Lists>
bool ModifySceneObjectDataCommand::createList(Lists &lists, int id, const Step &step)
{
    // mApplied here means that a list with this id was already present, not that the creation
    // succeeded. If id 5 was free, undo removes it; if it held three commands, undo puts those
    // three back.
    return structural(step, [&] {
        mApplied = lists.contains(id);
        // Emptied on each doing, so that nothing kept by an earlier one remains beside the list
        // saved now.
        mSavedActionCommandLists.clear();
        if (mApplied)
            mSavedActionCommandLists.insert(id, lists.value(id));
        lists.insert(id, QList<ObjCommand>());
    }, [&] {
        if (mApplied)
            lists.insert(id, mSavedActionCommandLists.value(id));
        else
            lists.remove(id);
    });
}

template<class Lists>
bool ModifySceneObjectDataCommand::deleteList(Lists &lists, int id, Lists &saved, const Step &step)
{
    // take removes the list and hands it over in one step, and saved is the caller's member for
    // that table. With an unknown id mApplied is false, and undo then adds nothing; otherwise it
    // would create an empty list that never existed.
    return structural(step, [&] {
        mApplied = lists.contains(id);
        saved.clear();
        if (mApplied)
            saved.insert(id, lists.take(id));
    }, [&] {
        if (mApplied)
            lists.insert(id, saved.value(id));
        // Once the list is back, the kept copy is not needed; a new doing fills it again.
        saved.clear();
    });
}

// Edits one copied command, found by its id and not by its position, because appending, deleting
// and reordering change positions between an edit and its undo. If the list or the command is
// missing, nothing changes.
bool ModifySceneObjectDataCommand::command(SceneObjectData &instance, const Step &step)
{
    QList<ObjCommand> *commands = instance.targetCommandList(mTarget);
    const int commandId = step.id("commandId");
    auto found = commands ? std::find_if(commands->begin(), commands->end(),
                                         [commandId](const ObjCommand &c) { return c.id() == commandId; })
                          : QList<ObjCommand>::iterator();
    // The null test comes first: without a list, found is an empty iterator that must not be
    // compared.
    if (!commands || found == commands->end())
        return false;
    ObjCommand &command = *found;
    if (step.target == "applyJson") {
        return structural(step, [&] {
            // The whole command is kept, so undo does not depend on which members the JSON
            // changed.
            mSavedCommand = command;
            ObjCommandPayload *payload = command.payload();
            // A command without a payload is logged and left as it is; undo then writes back an
            // equal copy.
            if (!payload) {
                qWarning() << kSource << "applyJson" << "not implemented" << command.commandType();
                return;
            }
            // Read as the kind the payload already has, so the JSON can change the command's
            // contents but not turn it into another kind.
            std::unique_ptr<ObjCommandPayload> read(
                    ObjCommandPayload::fromJson(payload->kind(), JsonWrapper(step.value.toString())));
            if (read)
                *payload = *read;
        }, [&] { command = mSavedCommand; });
    }
    const int type = command.commandType();
    if (step.target == "filterEffect") {
        // Tested before the functions below use the payload's filterEffect, which other kinds are
        // not to be given.
        if (type != kObjectFilterEffect && type != kSceneEffect)
            return false;
        return structural(step, [&] {
            FilterEffect &effect = command.payload()->filterEffect;
            // Kept before reading, so that undo also works when the JSON yields no effect and the
            // old one stays.
            mSavedFilterEffect = effect;
            std::unique_ptr<FilterEffect> read(FilterEffect::fromJson(JsonWrapper(step.value.toString())));
            if (read)
                effect = *read;
        }, [&] { command.payload()->filterEffect = mSavedFilterEffect; });
    }
    // Stops names that the instance may not set on this kind, before the command is read or
    // written.
    if (!isInstanceField(type, step.target))
        return false;
    // For kind 32 a name that the command itself lacks is taken as a field of one of its items;
    // names the command does have, go through the general path below.
    if (type == kSwitchVariableReset && !command.hasField(step.target))
        return payloadField(command, step);
    return editField([&] { return command.getValue(step.target); },
                     [&](const QVariant &v) { return command.assignValue(step.target, v); }, step);
}

// The items of a switch and variable reset list, by "index".
bool ModifySceneObjectDataCommand::payloadField(ObjCommand &command, const Step &step)
{
    QList<ObjCommandPayload::ResetEntry> &entries = command.payload()->resetList;
    const int index = step.id("index");
    // The index must name an existing item; the edit changes items but never adds one.
    if (index < 0 || index >= entries.size())
        return false;
    // A reference into the payload's own list, so the setters below change the command itself.
    ObjCommandPayload::ResetEntry &entry = entries[index];
    if (step.target == "swtch") {
        return editField([&] { return QVariant(entry.swtch); }, [&](const QVariant &v) { entry.swtch = v.toBool(); },
                         step);
    }
    if (step.target == "objectId") {
        return editField([&] { return QVariant(entry.objectId); },
                         [&](const QVariant &v) { entry.objectId = v.toInt(); }, step);
    }
    if (step.target == "itemId") {
        return editField([&] { return QVariant(entry.itemId); }, [&](const QVariant &v) { entry.itemId = v.toInt(); },
                         step);
    }
    // Another name fits no item field, so nothing is changed and a merge is refused.
    return false;
}
