/*
 * Implements the central record of a game object: its scalar fields, its action graph, its setting
 * lists and its own trees of variables, switches and physics parts. Reading fills the scalars from
 * a field table, then the lists, then the trees; writing follows the key order of kDocumentKeys.
 * Changes to scalars and settings end in modify, which either records an undoable command or
 * applies the change directly. Some scalars are also shown as built-in variables or switches, and
 * the setters keep both sides equal in one edit. Previews are held until a document is written for
 * the test play.
 */
#include "ObjectData.h"

#include "ActionGraphEdit.h"
#include "AnimationData.h"
#include "ActionGraphUpkeep.h"
#include "ModifyObjectDataCommand.h"
#include "PhysicsSimulationLayout.h"
#include "ProjectData.h"
#include "PropertyNameTable.h"
#include "RecordEdit.h"
#include "RecordLists.h"
#include "ScenePhysicsDetach.h"
#include "SwitchData.h"
#include "VariableData.h"
#include "quick/ActionGraphChanges.h"
#include "quick/Gui.h"
#include "quick/ReferrerListModel.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringBuilder>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <tuple>

namespace {

const char *const kSource = "cpp/ProjectData/ObjectData";

using Table = FieldTable<ObjectData>;

// The values are positions in kPropertyNames, counted from 0: id is 0, animationId 3,
// setPreviewCommand 113 and the last name, dispPriority, 116, which makes PropertyCount 117. A
// name inserted ahead of one of these shifts it and needs the number changed here.
enum Property { Id = 0, Name = 1, AnimationId = 3, InitialActionId = 6, SetPreviewCommand = 113, SetPreviewAdditionalDisplay = 114,
                PreviewObjectSimulation = 115, PropertyCount = 117 };

// The order gives each property its index. Names without a case of their own in getValue and
// setValue are used as keys of the field table, so both spellings must match.
const char *const kPropertyNames =
        "id/name/type/animationId/operatable/priority/initialActionId/initialDisplayDirectionFlag/"
        "initialDisplayDirection/hitPlayerGroup/hitEnemyGroup/collideWithPlayerGroup/collideWithEnemyGroup/"
        "collideWithTile/memo/testplayOnly/appearCondition/appearConditionTileCount/reappearCondition/"
        "reappearConditionTileCount/hp/maxHp/minAttack/maxAttack/initialDamageRate/critical/criticalRatio/"
        "criticalIncidence/moveType/normalAccelMove/tankAccelMove/carAccelMove/upMoveKeyId/downMoveKeyId/"
        "leftMoveKeyId/rightMoveKeyId/forwardMoveKeyId/backwardMoveKeyId/leftTurnKeyId/rightTurnKeyId/slipOnSlope/"
        "diagonalMoveWithPolar/moveAroundWithinDots/dotsToMoveAround/horizontalMove/verticalMove/horizontalAccel/"
        "horizontalMaxMove/horizontalDecel/verticalAccel/verticalMaxMove/verticalDecel/forwardMove/backwardMove/"
        "forwardAccel/forwardMaxMove/forwardDecel/backwardAccel/backwardMaxMove/backwardDecel/leftTurn/rightTurn/"
        "jumpInitialSpeed/gravity/movableWhenJumping/movableWhenFalling/jumpInputOperationKeyId/"
        "affectInputDuration300/limitFalldownAmount/maxFalldownAmount/invincibleOnDamaged/invincibleDuration300/"
        "winkWhenInvincible/winkInterval300/afterimage/afterimageCount/afterimageInterval/afterimageDuration300/"
        "fillAfterimage/fillAfterimageA/fillAfterimageR/fillAfterimageG/fillAfterimageB/fadeoutAfterimage/"
        "fadeoutAfterimageStart300/useAnimationAfterimage/afterimageAnimationId/followType/followIntervalByTime300/"
        "followIntervalByLocusLength/childDamageType/unattackableToParent/takeoverDispDirection/takeoverAngle/"
        "takeoverScaling/takeoverIntensity/disappearWhenHp0/disappearWhenOutOfCamera/disappearCameraMarginTileCount/"
        "fixedInCamera/pushedbackByObject/takeoverStatesAtSceneEnd/disappearSettingFlag/fireBulletSettingFlag/"
        "effectSettingFlag/connectSettingFlag/moveDispDirectionSettingFlag/physicsSettingFlag/"
        "viewportLightSettingFlag/commonActionSettingFlag/aroundCharacterViewSettingFlag/invincibleSettingFlag/"
        "damagedSettingFlag/setPreviewCommand/setPreviewAdditionalDisplay/previewObjectSimulation/dispPriority";

// The members of the object document in their order; the scalars are written from the field table.
const char *const kDocumentKeys =
        "type/animationId/operatable/priority/initialActionId/initialDisplayDirectionFlag/initialDisplayDirection/"
        "hitPlayerGroup/hitEnemyGroup/collideWithPlayerGroup/collideWithEnemyGroup/collideWithTile/dispPriority/"
        "actionList/actionLinkList/actionGroupList/memo/testplayOnly/appearCondition/appearConditionTileCount/"
        "reappearCondition/reappearConditionTileCount/hp/maxHp/minAttack/maxAttack/initialDamageRate/critical/"
        "criticalRatio/criticalIncidence/moveType/normalAccelMove/tankAccelMove/carAccelMove/upMoveKeyId/"
        "downMoveKeyId/leftMoveKeyId/rightMoveKeyId/forwardMoveKeyId/backwardMoveKeyId/leftTurnKeyId/"
        "rightTurnKeyId/slipOnSlope/diagonalMoveWithPolar/moveAroundWithinDots/dotsToMoveAround/horizontalMove/"
        "verticalMove/horizontalAccel/horizontalMaxMove/horizontalDecel/verticalAccel/verticalMaxMove/"
        "verticalDecel/forwardMove/backwardMove/forwardAccel/forwardMaxMove/forwardDecel/backwardAccel/"
        "backwardMaxMove/backwardDecel/leftTurn/rightTurn/jumpInitialSpeed/gravity/movableWhenJumping/"
        "movableWhenFalling/jumpInputOperationKeyId/affectInputDuration300/limitFalldownAmount/maxFalldownAmount/"
        "invincibleOnDamaged/invincibleDuration300/winkWhenInvincible/winkInterval300/afterimage/afterimageCount/"
        "afterimageInterval/afterimageDuration300/fillAfterimage/fillAfterimageA/fillAfterimageR/fillAfterimageG/"
        "fillAfterimageB/fadeoutAfterimage/fadeoutAfterimageStart300/useAnimationAfterimage/afterimageAnimationId/"
        "followType/followIntervalByTime300/followIntervalByLocusLength/childDamageType/unattackableToParent/"
        "takeoverDispDirection/takeoverAngle/takeoverScaling/takeoverIntensity/disappearWhenHp0/"
        "disappearWhenOutOfCamera/disappearCameraMarginTileCount/fixedInCamera/pushedbackByObject/"
        "takeoverStatesAtSceneEnd/disappearSettingFlag/disappearSetting/fireBulletSettingFlag/additionalDisplayList/"
        "fireBulletSettingList/effectSettingFlag/effectSettingList/connectSettingFlag/connectSettingList/"
        "moveDispDirectionSettingFlag/moveDispDirectionSetting/physicsSettingFlag/physicsSetting/"
        "viewportLightSettingFlag/viewportLightSettingList/commonActionSettingFlag/commonActionSettingList/"
        "commonActionGroup/aroundCharacterViewSettingFlag/aroundCharacterViewSetting/invincibleSettingFlag/"
        "invincibleSettingList/damagedSettingFlag/damagedSettingList";

const int kGameTypeSideView = 0;
const int kGameTypeTopView = 1;

// Built-in variables that show an object property, and the property's unit.
struct MirroredVariable {
    int id;
    // A key of ObjectData's field table.
    const char *property;
    // How many units of the property make one of the variable: 300 for a duration, so 450 in the
    // property shows as 1.5.
    double perUnit;
};

const MirroredVariable kMirroredVariables[] = {
    { 2, "hp", 1 }, { 3, "maxHp", 1 }, { 4, "minAttack", 1 }, { 5, "maxAttack", 1 }, { 6, "initialDamageRate", 1 },
    { 17, "invincibleDuration300", 300 }, { 23, "horizontalMove", 1 }, { 24, "verticalMove", 1 },
    { 25, "horizontalAccel", 1 }, { 26, "verticalAccel", 1 }, { 27, "horizontalMaxMove", 1 },
    { 28, "verticalMaxMove", 1 }, { 29, "horizontalDecel", 1 }, { 30, "verticalDecel", 1 },
    { 34, "dispPriority", 1 }, { 35, "jumpInitialSpeed", 1 },
};

// Searches by id, or by property name when one is given; the id is then ignored, which is why
// setValue passes -1. Null means the variable shows no property directly. Variables 15 and 16 are
// such cases, as their values depend on the critical flag and are worked out in
// getVariableDataValue.
const MirroredVariable *mirroredVariable(int id, const QString &property = QString())
{
    for (const MirroredVariable &variable : kMirroredVariables) {
        if (property.isEmpty() ? variable.id == id : property == variable.property)
            return &variable;
    }
    return nullptr;
}

// Built-in switches 7 to 10 show the slip setting and the three physics flags.
const int kSlipOnSlopeSwitch = 7;
// The order is fixed by the switch ids: physicsSwitchKey takes the entry at id - 8, so 8 is
// affectPhysics, 9 physicsAffected and 10 followConnectedPhysics.
const char *const kPhysicsSwitchKeys[] = { "affectPhysics", "physicsAffected", "followConnectedPhysics" };

// Empty for other ids. Switch 7 is not covered because slipOnSlope is a field of the object itself
// and not of its physics setting.
QString physicsSwitchKey(int switchId)
{
    return switchId >= 8 && switchId <= 10 ? QString(kPhysicsSwitchKeys[switchId - 8]) : QString();
}

// The page of the object editor that shows a property, for its jump link.
QString panelKey(const QString &property)
{
    static const QStringList noPanel = { "type", "operatable", "priority", "dispPriority", "hitPlayerGroup",
                                         "hitEnemyGroup", "collideWithPlayerGroup", "collideWithEnemyGroup",
                                         "collideWithTile" };
    static const QStringList moveJump = { "moveType", "dotsToMoveAround", "jumpInputOperationKeyId",
                                          "affectInputDuration300", "normalAccelMove", "tankAccelMove",
                                          "carAccelMove", "slipOnSlope", "diagonalMoveWithPolar",
                                          "moveAroundWithinDots", "movableWhenJumping", "movableWhenFalling",
                                          "limitFalldownAmount", "horizontalMove", "verticalMove", "horizontalAccel",
                                          "horizontalMaxMove", "horizontalDecel", "verticalAccel", "verticalMaxMove",
                                          "verticalDecel", "forwardMove", "backwardMove", "forwardAccel",
                                          "forwardMaxMove", "forwardDecel", "backwardAccel", "backwardMaxMove",
                                          "backwardDecel", "leftTurn", "rightTurn", "jumpInitialSpeed", "gravity",
                                          "maxFalldownAmount" };
    static const QStringList display = { "afterimageCount", "afterimageDuration300", "fillAfterimageA",
                                         "fillAfterimageR", "fillAfterimageG", "fillAfterimageB",
                                         "fadeoutAfterimageStart300", "afterimageAnimationId", "followType",
                                         "followIntervalByTime300", "followIntervalByLocusLength", "childDamageType",
                                         "afterimage", "fillAfterimage", "fadeoutAfterimage", "useAnimationAfterimage",
                                         "unattackableToParent", "takeoverDispDirection", "takeoverAngle",
                                         "takeoverScaling", "takeoverIntensity", "afterimageInterval" };
    // The lists are tried in turn and the suffix after them. An empty result means the edit gets
    // no jump link, while a property found nowhere falls through to the basic page, so a new
    // movement or display property has to be listed above.
    if (noPanel.contains(property))
        return QString();
    if (moveJump.contains(property))
        return "objectMoveJumpSetting";
    if (display.contains(property))
        return "objectDisplayParentChildSetting";
    if (property.endsWith("SettingFlag"))
        return "objectAdditionalSettingSetting";
    return "objectBasicSetting";
}

// Works on record lists with an "id" field and gives the first match or null. The pointer leads
// into the list and must not be used after records are added or removed.
template<class T>
T *findById(QList<T> &list, int id)
{
    for (T &record : list) {
        if (record.intField("id") == id)
            return &record;
    }
    return nullptr;
}

// The direction in degrees a new object starts with: 90 in a side view or without a project, 180
// in a top view and 270 for other game types.
int initialDirection()
{
    const ProjectData *project = ProjectData::instance();
    const int gameType = project ? project->getGameType() : kGameTypeSideView;
    if (gameType == kGameTypeSideView)
        return 90;
    return gameType == kGameTypeTopView ? 180 : 270;
}

} // namespace

const PropertyNameTable &ObjectData::properties()
{
    static const PropertyNameTable table("ObjectData", kPropertyNames);
    return table;
}

// A new scalar has to be named in three places. Here it gets its type and default, in
// kPropertyNames it becomes reachable through getValue and setValue, and in kDocumentKeys it
// becomes part of the written document. memberText looks here first, so a key found in this table
// is written as a plain value.
const FieldTable<ObjectData> &ObjectData::fields()
{
    static const Table table("ObjectData", {
        Table::integer("type", 0),
        Table::integer("animationId", -1),
        Table::boolean("operatable", true),
        Table::integer("priority", 0).opt(),
        Table::integer("initialActionId", -1),
        Table::boolean("initialDisplayDirectionFlag", false).opt(),
        Table::fixed("initialDisplayDirection", 90.0).opt(),
        Table::boolean("hitPlayerGroup", false).opt(),
        Table::boolean("hitEnemyGroup", true).opt(),
        Table::boolean("collideWithPlayerGroup", false).opt(),
        Table::boolean("collideWithEnemyGroup", true).opt(),
        Table::boolean("collideWithTile", true).opt(),
        Table::text("memo"),
        Table::boolean("testplayOnly", false),
        Table::integer("appearCondition", 1),
        Table::integer("appearConditionTileCount", 0),
        Table::integer("reappearCondition", 1).opt(),
        Table::integer("reappearConditionTileCount", 0).after("reappearCondition"),
        Table::integer("hp", 1).opt().older("initialHp"),
        Table::integer("maxHp", 1),
        Table::integer("minAttack", 1).older("initialAttack"),
        Table::integer("maxAttack", 1),
        Table::integer("initialDamageRate", 100),
        Table::boolean("critical", true).opt(),
        Table::integer("criticalRatio", 200).opt(),
        Table::integer("criticalIncidence", 5).opt(),
        Table::integer("moveType", 0),
        Table::boolean("normalAccelMove", false),
        Table::boolean("tankAccelMove", false),
        Table::boolean("carAccelMove", false),
        Table::integer("upMoveKeyId", -1),
        Table::integer("downMoveKeyId", -1),
        Table::integer("leftMoveKeyId", -1),
        Table::integer("rightMoveKeyId", -1),
        Table::integer("forwardMoveKeyId", -1),
        Table::integer("backwardMoveKeyId", -1),
        Table::integer("leftTurnKeyId", -1),
        Table::integer("rightTurnKeyId", -1),
        Table::boolean("slipOnSlope", false).opt(),
        Table::boolean("diagonalMoveWithPolar", false).opt(),
        Table::boolean("moveAroundWithinDots", false).opt(),
        Table::integer("dotsToMoveAround", 0).opt(),
        Table::fixed("horizontalMove", 1.0),
        Table::fixed("verticalMove", 1.0),
        Table::fixed("horizontalAccel", 1.0),
        Table::fixed("horizontalMaxMove", 1.0),
        Table::fixed("horizontalDecel", 1.0),
        Table::fixed("verticalAccel", 1.0),
        Table::fixed("verticalMaxMove", 1.0),
        Table::fixed("verticalDecel", 1.0),
        // Older files have no forward, backward and turn values at all.
        Table::fixed("forwardMove", 1.0).after("forwardMove"),
        Table::fixed("backwardMove", 1.0).after("forwardMove"),
        Table::fixed("forwardAccel", 1.0).after("forwardMove"),
        Table::fixed("forwardMaxMove", 1.0).after("forwardMove"),
        Table::fixed("forwardDecel", 1.0).after("forwardMove"),
        Table::fixed("backwardAccel", 1.0).after("forwardMove"),
        Table::fixed("backwardMaxMove", 1.0).after("forwardMove"),
        Table::fixed("backwardDecel", 1.0).after("forwardMove"),
        Table::fixed("leftTurn", 1.0).after("forwardMove"),
        Table::fixed("rightTurn", 1.0).after("forwardMove"),
        Table::fixed("jumpInitialSpeed", 1.0),
        Table::fixed("gravity", 1.0),
        Table::boolean("movableWhenJumping", true),
        Table::boolean("movableWhenFalling", true),
        Table::integer("jumpInputOperationKeyId", -1).opt(),
        Table::integer("affectInputDuration300", 0),
        Table::boolean("limitFalldownAmount", true).opt(),
        Table::fixed("maxFalldownAmount", 16.0).opt(),
        Table::boolean("invincibleOnDamaged", true),
        Table::integer("invincibleDuration300", 300).truncating(),
        Table::boolean("winkWhenInvincible", true),
        Table::integer("winkInterval300", 300).opt().older("winkDuration300"),
        Table::boolean("afterimage", false),
        Table::integer("afterimageCount", 0),
        Table::fixed("afterimageInterval", 0.0),
        Table::integer("afterimageDuration300", 0),
        Table::boolean("fillAfterimage", false).opt(),
        Table::integer("fillAfterimageA", 255).opt(),
        Table::integer("fillAfterimageR", 128).opt(),
        Table::integer("fillAfterimageG", 0).opt(),
        Table::integer("fillAfterimageB", 255).opt(),
        Table::boolean("fadeoutAfterimage", false).opt(),
        Table::integer("fadeoutAfterimageStart300", 0).opt(),
        Table::boolean("useAnimationAfterimage", false),
        Table::integer("afterimageAnimationId", -1),
        Table::integer("followType", 1),
        Table::integer("followIntervalByTime300", 0).opt(),
        Table::integer("followIntervalByLocusLength", 0),
        Table::integer("childDamageType", 1),
        Table::boolean("unattackableToParent", true).opt(),
        Table::boolean("takeoverDispDirection", true).opt(),
        Table::boolean("takeoverAngle", true),
        Table::boolean("takeoverScaling", true),
        Table::boolean("takeoverIntensity", true),
        Table::boolean("disappearWhenHp0", false),
        Table::boolean("disappearWhenOutOfCamera", false).opt(),
        Table::integer("disappearCameraMarginTileCount", 2).opt(),
        Table::boolean("fixedInCamera", false),
        Table::boolean("pushedbackByObject", true),
        Table::boolean("takeoverStatesAtSceneEnd", false).opt(),
        Table::boolean("disappearSettingFlag", false),
        Table::boolean("fireBulletSettingFlag", false),
        Table::boolean("effectSettingFlag", false),
        Table::boolean("connectSettingFlag", false),
        Table::boolean("moveDispDirectionSettingFlag", false),
        Table::boolean("physicsSettingFlag", false),
        Table::boolean("viewportLightSettingFlag", false),
        Table::boolean("commonActionSettingFlag", false),
        Table::boolean("aroundCharacterViewSettingFlag", false),
        Table::boolean("invincibleSettingFlag", false),
        Table::boolean("damagedSettingFlag", false),
        Table::integer("dispPriority", 0).opt(),
    });
    return table;
}

ObjectData::ObjectData(QObject *parent)
    : QObject(parent)
    , NameData(ProjectData::DataTypeObject, -1, QString())
    , mValues(fields().initialValues())
{
    // Builds the shared name table with the first object at the latest.
    properties();
    // The static table can hold only one default, 90, while the right one depends on the project's
    // game type, so it is put in per object.
    assignField("initialDisplayDirection", initialDirection());
    // The group for common actions exists in every object, with a fixed id, even before a document
    // is read. readMembers replaces it when the document has one.
    commonActionGroup.setField("id", kCommonActionGroupId);
    commonActionGroup.setField("name", QCoreApplication::translate("ObjectData", "Common actions"));
    commonActionGroup.setField("b", 0);
    commonActionGroup.setField("g", 255);
    commonActionGroup.setField("r", 255);
    // The roots of the three trees are marked as folders because the top-level records hang below
    // them.
    variableList.root.folder = true;
    switchList.root.folder = true;
    physicsPartList.root.folder = true;
}

ObjectData::~ObjectData() = default;

int ObjectData::indexOf(const QString &name)
{
    return properties().indexOf(name);
}

// The plain properties share the default branch. Index 0 has its own case, so the range test there
// starts above it, and an index outside the table ends in a warning and an invalid QVariant.
QVariant ObjectData::getValue(int index) const
{
    switch (index) {
    case Id: return id;
    case Name: return name;
    // Reading this property does not return the stored preview; it gives the id the previewed
    // command's action will have in the next document.
    case SetPreviewCommand: return previewActionId();
    case PreviewObjectSimulation: return previewObjectSimulation;
    // This property can be set but has no value to read, so it takes the same way out as an
    // invalid index.
    case SetPreviewAdditionalDisplay: break;
    default:
        if (index > 0 && index < PropertyCount)
            return field(properties().name(index));
        break;
    }
    properties().warnInvalidIndex("getValue", index);
    return QVariant();
}

QVariant ObjectData::getValue(const QString &name) const
{
    return getValue(indexOf(name));
}

// Collects the ids of the plain actions and of the actions inside the common settings, since
// getAction searches both and a clash would hide one. The page asks for this id through getValue
// and previewActionText asks again when writing, so the two agree as long as no action is added or
// removed between.
int ObjectData::previewActionId() const
{
    QList<int> ids;
    for (const ObjAction &action : actionList)
        ids.append(action.id());
    for (const ObjCommonActionSetting &setting : commonActionSettingList)
        ids.append(setting.objAction.id());
    return DataSupport::allocateNewId(ids, 1);
}

QString ObjectData::vacantActionName() const
{
    // Names of common actions are not collected here, unlike their ids in previewActionId.
    QStringList names;
    for (const ObjAction &action : actionList)
        names.append(action.textField("name"));
    return DataSupport::getVacantName(names, QCoreApplication::translate("ObjectData", "action"), 3);
}

// The action a previewed command runs in: a common action setting's own action, the picked
// action, or for a list outside the actions (the disappear list, -1) the initial action and
// failing that the first one.
const ObjAction *ObjectData::previewSourceAction(const JsonWrapper &preview) const
{
    if (!preview.containsKey("actionId"))
        return nullptr;
    // A preview of a common action carries the setting's id, which must not be looked up among the
    // actions.
    int actionId = preview.member("actionId").toInt(-1);
    if (preview.member("commonAction").toBool()) {
        const ObjCommonActionSetting *setting = getCommonActionSetting(actionId);
        return setting ? &setting->objAction : nullptr;
    }
    // With actionId -1 and initial action 4, action 4 is taken. If the initial action is -1 as
    // well and the list starts with action 2, it is 2, and an empty list gives null.
    if (actionId < 0)
        actionId = field("initialActionId").toInt();
    if (actionId < 0 && !actionList.isEmpty())
        actionId = actionList.first().id();
    return actionId < 0 ? nullptr : getAction(actionId);
}

// Searches the object's own actions first, then the actions inside the common settings by the
// action's id, not the setting's. A shared id would therefore find the plain action.
ObjAction *ObjectData::getAction(int actionId)
{
    if (ObjAction *action = findById(actionList, actionId))
        return action;
    for (ObjCommonActionSetting &setting : commonActionSettingList) {
        if (setting.objAction.id() == actionId)
            return &setting.objAction;
    }
    return nullptr;
}

// Covers the links of the action graph; the links held inside common action settings are reached
// through ObjCommonActionSetting::link.
ObjActionLink *ObjectData::getActionLink(int linkId) { return findById(actionLinkList, linkId); }

ObjActionGroup *ObjectData::getActionGroup(int groupId)
{
    if (ObjActionGroup *group = findById(actionGroupList, groupId))
        return group;
    // A read group may carry an id of its own; the common id still means it everywhere.
    const bool common = groupId == kCommonActionGroupId || groupId == commonActionGroup.id();
    return common ? &commonActionGroup : nullptr;
}

// Shares the look-up of the other overload, which writes to nothing, so the cast does not let a
// change through; the result is const again.
const ObjActionGroup *ObjectData::getActionGroup(int groupId) const
{
    return const_cast<ObjectData *>(this)->getActionGroup(groupId);
}

// These getters give null for an unknown id, and their pointers lead into the lists, with the
// limits findById has.
ObjCommonActionSetting *ObjectData::getCommonActionSetting(int id) { return findById(commonActionSettingList, id); }
ObjAdditionalDisplay *ObjectData::getAdditionalDisplay(int id) { return findById(additionalDisplayList, id); }
ObjFireBulletSetting *ObjectData::getFireBullet(int id) { return findById(fireBulletSettingList, id); }
ObjEffectSetting *ObjectData::getEffect(int id) { return findById(effectSettingList, id); }
ObjConnectSetting *ObjectData::getConnect(int id) { return findById(connectSettingList, id); }
ObjViewportLightSetting *ObjectData::getViewportLight(int id) { return findById(viewportLightSettingList, id); }
ObjInvincibleSetting *ObjectData::getInvincible(int id) { return findById(invincibleSettingList, id); }
ObjDamagedSetting *ObjectData::getDamaged(int id) { return findById(damagedSettingList, id); }

namespace {

// An unknown id is reported and answered from a freshly made record, so the caller gets a usable
// default. Asking a missing bullet for fireBulletCount gives 1, the default in its table.
template<class Setting>
QVariant settingValueOrDefault(const ObjectData &object, const QList<Setting> &list, int id, const char *function,
                               const char *missing, const QString &name)
{
    for (const Setting &setting : list) {
        if (setting.intField("id") == id)
            return setting.getValue(name);
    }
    qWarning() << kSource << function << missing << object.getId() << id << name;
    return Setting().getValue(name);
}

} // namespace

QVariant ObjectData::getCommonActionValue(int id, const QString &name) const
{
    return settingValueOrDefault(*this, commonActionSettingList, id, "ObjectData::getCommonActionValue",
                                 "data not found", name);
}

QVariant ObjectData::getFireBulletValue(int id, const QString &name) const
{
    return settingValueOrDefault(*this, fireBulletSettingList, id, "ObjectData::getFireBulletValue",
                                 "fireBulletData not found", name);
}

QVariant ObjectData::getEffectValue(int id, const QString &name) const
{
    return settingValueOrDefault(*this, effectSettingList, id, "ObjectData::getEffectValue", "effectData not found",
                                 name);
}

QVariant ObjectData::getConnectValue(int id, const QString &name) const
{
    return settingValueOrDefault(*this, connectSettingList, id, "ObjectData::getConnectValue", "connectData not found",
                                 name);
}

QVariant ObjectData::getViewportLightValue(int id, const QString &name) const
{
    return settingValueOrDefault(*this, viewportLightSettingList, id, "ObjectData::getViewportLightValue",
                                 "data not found", name);
}

QVariant ObjectData::getInvincibleValue(int id, const QString &name) const
{
    return settingValueOrDefault(*this, invincibleSettingList, id, "ObjectData::getInvincibleValue", "data not found",
                                 name);
}

QVariant ObjectData::getDamagedValue(int id, const QString &name) const
{
    return settingValueOrDefault(*this, damagedSettingList, id, "ObjectData::getDamagedValue", "data not found", name);
}

// Lists the actions that play a motion of the object's own animation. Another animation gives an
// empty list at once, since a motion id means something only within its animation. The pointers
// lead into actionList and end with the next change to it.
QList<const ObjAction *> ObjectData::getActionListByMotion(int animationId, int motionId) const
{
    QList<const ObjAction *> actions;
    if (field("animationId").toInt() != animationId)
        return actions;
    auto *self = const_cast<ObjectData *>(this);
    const ActionGraphUpkeep upkeep(*self);
    for (const ObjAction &action : actionList) {
        if (action.intField("animMotionId") != motionId)
            continue;
        // An action in a collapsed group is left out; one whose group is not found is kept.
        const ObjActionGroup *group = self->getActionGroup(upkeep.getGroupIdByActionId(action.id()));
        if (!group || !group->boolField("collapsed"))
            actions.append(&action);
    }
    return actions;
}

QImage ObjectData::getObjectImage(int *kind, double *originX, double *originY) const
{
    // The outputs are optional and are cleared first, so they hold 0 on the early return below.
    if (kind)
        *kind = 0;
    if (originX)
        *originX = 0;
    if (originY)
        *originY = 0;
    const ProjectData *project = ProjectData::instance();
    const ObjAction *action = const_cast<ObjectData *>(this)->getAction(field("initialActionId").toInt());
    // The image needs both the initial action and the object's animation to exist in the project.
    if (!action || !project || !project->collection<AnimationData>().getData(field("animationId").toInt()))
        return QImage();
    // The kind is set before the image is made, so 3 does not promise that the image has content.
    if (kind)
        *kind = 3;
    return action->getActionImage(id, originX, originY);
}

// Finds the link that stands for a given one on screen. If link 5 is hidden and the visible link 9
// lists 5 in its actionLinkIdList, the result is 9.
int ObjectData::getVisibleLinkId(int linkId) const
{
    for (const ObjActionLink &link : actionLinkList) {
        if (link.id() != linkId)
            continue;
        if (link.boolField("visible"))
            return linkId;
        for (const ObjActionLink &bunch : actionLinkList) {
            if (bunch.boolField("visible") && bunch.actionLinkIdList.contains(linkId))
                return bunch.id();
        }
        // A hidden link that no visible one gathers, like an id that is not found, is given back
        // as it came.
        return linkId;
    }
    return linkId;
}

// Null stands for three cases: no project, no object with the id, or an object that is not
// recorded. The callers take all of them as a reason to work in place without undo.
ObjectData *ObjectData::recordedObject(int objectId)
{
    ProjectData *project = ProjectData::instance();
    ObjectData *object = project ? project->collection<ObjectData>().getData(objectId) : nullptr;
    return object && RecordEdit::isRecorded(object) ? object : nullptr;
}

// The geometry helpers from here to getMutualFacingInfo make an ActionLinkGeometry for one call,
// so they work on the lists as they are at that moment.
ActionLinkGeometry::Box ObjectData::getActionGroupCoord(int type, int id, int shortcutIndex)
{
    return ActionLinkGeometry(*this).endBox(type, id, shortcutIndex);
}

// The two unnamed parameters take no part in the match.
QList<ObjActionLink *> ObjectData::getLinkListByEnds(int sourceType, int sourceId, int, int destinationType,
                                                     int destinationId, int, int linkType)
{
    return ActionLinkGeometry(*this).linksByEnds(sourceType, sourceId, destinationType, destinationId, linkType);
}

QVector3D ObjectData::getCrossPoint(int linkId, bool destination, int position)
{
    return ActionLinkGeometry(*this).crossPoint(linkId, destination, position);
}

QVector2D ObjectData::getEndPointNormal(int linkId, bool destination)
{
    return ActionLinkGeometry(*this).endPointNormal(linkId, destination);
}

bool ObjectData::getMutualFacingInfo(const ObjActionLink &link, ActionLinkGeometry::Facing *facing)
{
    return ActionLinkGeometry(*this).mutualFacing(link, facing);
}

// Direction does not count: a visible link from A to B also answers for B to A. The links come
// from the caller, so a list other than the object's own can be tested.
bool ObjectData::isLinkedVisibly(int typeA, int idA, int typeB, int idB, const QList<ObjActionLink> &links)
{
    auto is = [](const ObjActionLink::End &end, int type, int id) { return end.type == type && end.id == id; };
    return std::any_of(links.cbegin(), links.cend(), [&](const ObjActionLink &link) {
        return link.boolField("visible")
                && ((is(link.ends[0], typeA, idA) && is(link.ends[1], typeB, idB))
                    || (is(link.ends[0], typeB, idB) && is(link.ends[1], typeA, idA)));
    });
}

void ObjectData::removeLinkSub(int linkId)
{
    // The deleteLink edit takes a position in the list, so the id is turned into an index first.
    // An unknown id returns before any edit is made.
    const auto found = std::find_if(actionLinkList.cbegin(), actionLinkList.cend(),
                                    [linkId](const ObjActionLink &link) { return link.id() == linkId; });
    if (found == actionLinkList.cend())
        return;
    const int index = static_cast<int>(found - actionLinkList.cbegin());
    modify(PropertyHash("target", "deleteLink"), index, { { "objectActionProgram", true } });
    // Told after the edit, so that whoever redraws the graph finds the link gone.
    ActionGraphChanges::notifyGraphItemChanged(Gui::TypeActionLink, linkId, -1);
}

QString ObjectData::getLinkJson(const QVariantMap &extras) const
{
    return getObjectLinkJson(id, extras);
}

QString ObjectData::getObjectLinkJson(int objectId, const QVariantMap &extras)
{
    // The extras go in first, so the fixed members below win over an extra with the same name.
    QVariantMap members = extras;
    members.insert("region", 3);
    members.insert("objectId", objectId);
    members.insert("refresh", true);
    return JsonWrapper::getJsonString(members);
}

// Builds an object from its document and hands the caller the new object, or null when it cannot
// be read. The steps depend on each other: scalars, then lists, then trees, and the repair of
// links last. A reader that throws ends all of them, and the half-filled object is freed by its
// unique_ptr.
ObjectData *ObjectData::fromJson(const JsonWrapper &json)
{
    auto object = std::make_unique<ObjectData>();
    try {
        const QJsonObject item = FieldValue::object(json);
        object->id = FieldValue::fromJson(item.value("id"), FieldType::Int).toInt();
        object->name = FieldValue::fromJson(item.value("name"), FieldType::Text).toString();
        // A folder of the object tree keeps the defaults and has no built-in records.
        if (item.value("folder").toBool()) {
            // Returning here skips the trees as well, so a folder has no physics part for itself
            // and priorityInPhysics answers 0 for it.
            object->assignField("operatable", false);
            return object.release();
        }
        fields().read(*object, &object->mValues, item);
        object->readMembers(item);
        object->readOwnTrees(item);
        // Needs the actions, links and groups in place, because it matches link ends against them.
        ActionGraphUpkeep(*object).fitStrayLinkEnds();
    } catch (const JsonWrapperException &exception) {
        RecordJson::noteUnreadable("ObjectData::fromJson", exception);
        return nullptr;
    }
    return object.release();
}

// Text that does not parse gives a null document, which is logged as such and passed to the other
// overload.
ObjectData *ObjectData::fromJson(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    qDebug() << kSource << "ObjectData::fromJson" << __LINE__ << document.toJson(QJsonDocument::Indented).constData()
             << document.isEmpty() << document.isNull();
    return fromJson(JsonWrapper(document));
}

void ObjectData::readMembers(const QJsonObject &item)
{
    using RecordLists::readList;
    using RecordLists::readNested;
    using FieldValue::array;
    // Each graph list passes its last colour on as soon as it is read, even if a later member fails.
    actionList = readList<ObjAction>(array(item, "actionList"), "actionList");
    ActionGraphEdit::takeLastColor(ActionGraphEdit::ActionColor, actionList);
    actionLinkList = readList<ObjActionLink>(array(item, "actionLinkList"), "actionLinkList");
    ActionGraphEdit::takeLastColor(ActionGraphEdit::LinkColor, actionLinkList);
    actionGroupList = readList<ObjActionGroup>(array(item, "actionGroupList"), "actionGroupList");
    ActionGraphEdit::takeLastColor(ActionGraphEdit::GroupColor, actionGroupList);
    // Without the key the list stays empty as the constructor left it.
    if (item.contains("additionalDisplayList"))
        additionalDisplayList = readList<ObjAdditionalDisplay>(array(item, "additionalDisplayList"), "additionalDisplayList");
    disappearSetting = readNested<ObjDisappearSetting>(item.value("disappearSetting"), "disappearSetting");
    fireBulletSettingList = readList<ObjFireBulletSetting>(array(item, "fireBulletSettingList"), "fireBulletSettingList");
    effectSettingList = readList<ObjEffectSetting>(array(item, "effectSettingList"), "effectSettingList");
    connectSettingList = readList<ObjConnectSetting>(array(item, "connectSettingList"), "connectSettingList");
    moveDispDirectionSetting = readNested<ObjMoveDispDirectionSetting>(item.value("moveDispDirectionSetting"),
                                                                      "moveDispDirectionSetting");
    physicsSetting = readNested<ObjPhysicsSetting>(item.value("physicsSetting"), "physicsSetting");
    viewportLightSettingList = readList<ObjViewportLightSetting>(array(item, "viewportLightSettingList"),
                                                                 "viewportLightSettingList");
    commonActionSettingList = readList<ObjCommonActionSetting>(array(item, "commonActionSettingList"),
                                                               "commonActionSettingList");
    // Without the key the group made by the constructor stays, with its fixed id and translated
    // name.
    if (item.contains("commonActionGroup"))
        commonActionGroup = readNested<ObjActionGroup>(item.value("commonActionGroup"), "commonActionGroup");
    aroundCharacterViewSetting = readNested<ObjAroundCharacterViewSetting>(item.value("aroundCharacterViewSetting"),
                                                                          "aroundCharacterViewSetting");
    invincibleSettingList = readList<ObjInvincibleSetting>(array(item, "invincibleSettingList"), "invincibleSettingList");
    damagedSettingList = readList<ObjDamagedSetting>(array(item, "damagedSettingList"), "damagedSettingList");
}

namespace {

// Reads the top-level nodes of one tree: createFromJson is given the tree's flat record list, and
// the node it returns is added below the root. A missing key leaves the tree untouched.
template<class T>
void readTree(TreeDataTemplate<T> *tree, const QJsonObject &item, const QString &key, const char *failure)
{
    if (!item.contains(key))
        return;
    for (const QJsonValue &element : FieldValue::array(item, key)) {
        std::unique_ptr<TreeItem<T>> node(TreeItem<T>::createFromJson(JsonWrapper(element), &tree->items));
        // A node that fails makes the whole object unreadable: the exception ends in fromJson,
        // which then returns null.
        if (!node)
            throw JsonWrapperException(failure);
        tree->root.addChild(*node);
    }
}

} // namespace

// The built-in variables and switches are set up after their lists are read, because the setup
// makes just the records the document lacks and keeps the values of those it has.
void ObjectData::readOwnTrees(const QJsonObject &item)
{
    readTree(&variableList, item, "variableList", "Failed to load variable json");
    setupSystemVariableList();
    readTree(&switchList, item, "switchList", "Failed to load switch json");
    setupSystemSwitchList();
    readTree(&physicsPartList, item, "physicsPartList", "Failed to load scene object json");
    // The part that stands for the object itself lives in the records only, not in the tree.
    const int priority = item.contains("priorityInPhysics")
            ? FieldValue::fromJson(item.value("priorityInPhysics"), FieldType::Int).toInt() : 0;
    // Added after the read parts and then sorted into place with them; its priority comes from a
    // document member of its own, 0 if absent.
    physicsPartList.items.prepend(newSelfPhysicsPart(priority));
    sortPhysicsParts();
}

// Makes the part that stands for the object in its own layout, under a fixed id by which setValue
// and priorityInPhysics find it. The caller has to put the new part into a list that keeps it. Its
// name is a copy, so setValue passes a rename on.
ScenePartData *ObjectData::newSelfPhysicsPart(int priority) const
{
    auto *part = new ScenePartData();
    part->setId(kSelfPhysicsPartId);
    part->setName(name);
    part->partType = Gui::PartTypeObject;
    part->layerIndex = 0;
    part->priority = priority;
    part->sceneObject.setField("objectId", id);
    return part;
}

// The layout's drawing order: display group, then priority, then id, so that parts of
// one priority are all kept in a fixed order.
void ObjectData::sortPhysicsParts()
{
    // Tuples compare member by member: (0, 5, 2) comes before (0, 5, 7), and both before (1, 0,
    // 1).
    auto key = [](const ScenePartData *part) {
        return std::make_tuple(part->dispPriority, part->priority, part->getId());
    };
    std::stable_sort(physicsPartList.items.begin(), physicsPartList.items.end(),
                     [&](const ScenePartData *a, const ScenePartData *b) { return key(a) < key(b); });
}

// Like the two functions after it, this asks a PhysicsLayoutGeometry made for the call over the
// object's own parts.
bool ObjectData::isPointOnRope(int partId, double x, double y)
{
    return PhysicsLayoutGeometry(physicsPartList).isPointOnRope(partId, x, y);
}

QPointF ObjectData::getScenePosWithSceneObject(const SceneObjectData &instance, int partId, double u, double v,
                                               double *rotation)
{
    return PhysicsLayoutGeometry(physicsPartList).getScenePosWithSceneObject(instance, partId, u, v, rotation);
}

void ObjectData::findConnectTarget(int attachingType, int layerIndex, double x, double y,
                                   PhysicsLayoutGeometry::ConnectHit *first, PhysicsLayoutGeometry::ConnectHit *second,
                                   int excludedId1, bool physicsObjectsOnly, int excludedId2, int draggedPoint)
{
    // The values are given by position, so their order must follow the members of ConnectFilter.
    // The last one, the test for objects without physics, starts empty.
    PhysicsLayoutGeometry::ConnectFilter filter { attachingType, layerIndex, excludedId1, excludedId2, draggedPoint, {} };
    if (physicsObjectsOnly) {
        // An object that cannot be found does not count as being without physics. The test uses
        // the project directly, so it needs an open one.
        filter.withoutPhysics = [](int objectId) {
            const ObjectData *object = ProjectData::instance()->collection<ObjectData>().getData(objectId);
            return object && !object->field("physicsSettingFlag").toBool();
        };
    }
    PhysicsLayoutGeometry(physicsPartList).findConnectTarget(filter, x, y, first, second);
}

// The running game keys an object's physics parts by priority, so each part is written under
// its place in the layout: no two share one, and a reorder is read back as it was made.
void ObjectData::numberPhysicsParts() const
{
    // The counter moves on only for a part that gets a number. With the self part, part 4, a
    // folder and part 9 in this order, part 4 gets 0 and part 9 gets 1. The method is const for
    // the object, but the parts it points to are changed, so writing a document renumbers them.
    int position = 0;
    for (ScenePartData *part : physicsPartList.items) {
        const int partId = part->getId();
        if (partId != kSelfPhysicsPartId && partId < kReservedDataId && !physicsPartList.isFolderOrAbsent(partId))
            part->setPriority(false, -1, position++);
    }
}

int ObjectData::priorityInPhysics() const
{
    // The self part exists only after readOwnTrees has run; an object without one answers 0.
    const ScenePartData *self = physicsPartList.getData(kSelfPhysicsPartId);
    return self ? self->priority : 0;
}

// Writes the object's document: id and name, then the members of kDocumentKeys, the three trees,
// the physics priority and the caller's extra text. With nameOnly it stops after the name, apart
// from the extra. Although const, it uses up the previews and renumbers the physics parts, so two
// calls in a row can differ.
QString ObjectData::toJson(const QString &indent, const QString &extra, bool nameOnly, bool withPreviewData,
                           bool excludeUnused) const
{
    const QString lineIndent = indent + '\t';
    QStringList lines = { ObjectJsonText::keyLine(lineIndent, QStringLiteral("id"), ObjectJsonText::integer(id)),
                          ObjectJsonText::keyLine(lineIndent, QStringLiteral("name"), ObjectJsonText::text(name)) };
    if (!nameOnly) {
        static const QStringList keys = QString(kDocumentKeys).split('/');
        for (const QString &key : keys)
            lines.append(ObjectJsonText::keyLine(lineIndent, key, memberText(key, withPreviewData, excludeUnused)));
        lines.append(treeLine(indent, "variableList", variableList));
        lines.append(treeLine(indent, "switchList", switchList));
        // The test play simulates the layout with the joints on the object itself anchored.
        if (withPreviewData && previewObjectSimulation) {
            // The simulated layout is written from texts made for it, and the parts are not
            // renumbered on this path.
            lines.append(listLine(indent, "physicsPartList",
                                  PhysicsSimulationLayout(physicsPartList).texts(indent, excludeUnused)));
        } else {
            numberPhysicsParts();
            lines.append(treeLine(indent, "physicsPartList", physicsPartList,
                                  { { "isScene", false }, { "excludeUnused", excludeUnused } }));
        }
        // The text ends in a newline of its own, so an empty line follows it, or, when extra text
        // is given, a comma alone on the next line.
        lines.append(indent + "\t\t\t"
                     + ObjectJsonText::keyLine("priorityInPhysics", ObjectJsonText::integer(priorityInPhysics()))
                     + '\n');
    }
    if (!extra.isEmpty())
        lines.append(extra);
    // A simulation request lasts for one full document, even one written without preview data. The
    // command and display previews, in contrast, wait for a document with preview data.
    if (!nameOnly)
        previewObjectSimulation = false;
    return indent % QLatin1String("{\n") % lines.join(QLatin1String(",\n")) % QLatin1Char('\n') % indent % QLatin1Char('}');
}

// Gives the JSON text of one document member. A key of the field table is written as a plain value
// and the others by comparison with their names. Some members are written whole whatever
// excludeUnused says, such as the groups, the bullets and the physics setting.
QString ObjectData::memberText(const QString &key, bool withPreviewData, bool excludeUnused) const
{
    using RecordLists::blockList;
    // One look-up for the plain members, which most are.
    const int index = fields().indexOf(key);
    if (index >= 0)
        return fields().text(mValues, index);
    if (key == QLatin1String("actionList"))
        return actionListText(withPreviewData, excludeUnused);
    if (key == QLatin1String("actionLinkList"))
        return blockList(actionLinkList, excludeUnused);
    if (key == QLatin1String("actionGroupList"))
        return blockList(actionGroupList, false);
    if (key == QLatin1String("disappearSetting"))
        return disappearSetting.toJson(QString(), excludeUnused);
    if (key == QLatin1String("additionalDisplayList"))
        return additionalDisplayText(withPreviewData, excludeUnused);
    if (key == QLatin1String("fireBulletSettingList"))
        return blockList(fireBulletSettingList, false);
    if (key == QLatin1String("effectSettingList"))
        return blockList(effectSettingList, excludeUnused);
    if (key == QLatin1String("connectSettingList"))
        return blockList(connectSettingList, excludeUnused);
    if (key == QLatin1String("moveDispDirectionSetting"))
        return moveDispDirectionSetting.toJson();
    if (key == QLatin1String("physicsSetting"))
        return physicsSetting.toJson();
    if (key == QLatin1String("viewportLightSettingList"))
        return blockList(viewportLightSettingList, excludeUnused);
    if (key == QLatin1String("commonActionSettingList"))
        return blockList(commonActionSettingList, excludeUnused);
    if (key == QLatin1String("commonActionGroup"))
        return commonActionGroup.toJson();
    if (key == QLatin1String("aroundCharacterViewSetting"))
        return aroundCharacterViewSetting.toJson();
    if (key == QLatin1String("invincibleSettingList"))
        return blockList(invincibleSettingList, excludeUnused);
    // The last list needs no test because damagedSettingList is the remaining name in
    // kDocumentKeys. A key added there without a branch above would be given this list's text.
    return blockList(damagedSettingList, excludeUnused);
}

// A display that a dialog previews is written as the dialog shows it, once.
QString ObjectData::additionalDisplayText(bool withPreviewData, bool excludeUnused) const
{
    QStringList items;
    for (const ObjAdditionalDisplay &display : additionalDisplayList) {
        const int displayId = display.intField("id");
        // take removes the preview from the map, so what is left after the loop belongs to
        // displays the list does not have.
        if (withPreviewData && previewAdditionalDisplays.contains(displayId))
            items.append(previewAdditionalDisplays.take(displayId));
        else
            items.append(display.toJson(QString(), excludeUnused));
    }
    if (withPreviewData) {
        // With displays 1 and 2 in the list and previews for 2 and 5, the result is 1 as stored, 2
        // as previewed, and then 5 at the end.
        items += previewAdditionalDisplays.values();
        previewAdditionalDisplays.clear();
    }
    return ObjectJsonText::list(items);
}

// The previewed command ({"commonAction", "actionId", "type", "json"}) joins the actions as one
// of its own under the free preview id, taking the motion and movement of the action it was
// picked in; the preview sets that action in the running game.
QString ObjectData::actionListText(bool withPreviewData, bool excludeUnused) const
{
    QStringList items;
    for (const ObjAction &action : actionList)
        items.append(action.toJson(QString(), excludeUnused));
    if (withPreviewData && !previewCommand.isEmpty()) {
        const QString preview = previewActionText();
        if (!preview.isEmpty())
            items.append(preview);
        // Cleared also when no action came of it, so a preview that cannot be used is not tried
        // again with the next document.
        previewCommand.clear();
    }
    return ObjectJsonText::list(items);
}

// The previewed command as an action of its own, written whole, unused ids and all; empty when
// the text is not a preview or the action it was picked in is gone. Writing the document says
// nothing of either: the readers it calls tell their own faults.
QString ObjectData::previewActionText() const
{
    try {
        const JsonWrapper preview(previewCommand);
        if (!preview.isObject() || !preview.containsKey("type") || !preview.containsKey("json"))
            return QString();
        const ObjAction *source = previewSourceAction(preview);
        if (!source)
            return QString();
        // A copy, so the changes below do not reach the object's own action. Its commands are
        // dropped and the previewed one will be the only command.
        ObjAction action = *source;
        action.objCommandList.clear();
        action.setField("id", previewActionId());
        // An action of its own, named as a new action would be.
        action.setField("name", vacantActionName());
        // The command keeps the id -1 of a command no list holds: the running game hands a
        // script or plug-in command that id as its commandId, as it does for its own scripts.
        ObjCommand command;
        // The type has to be set before applyJson, which reads it to choose the payload and to
        // recognise a plug-in command.
        command.setField("commandType", preview["type"].toInt());
        command.setField("ignored", false);
        command.setField("instanceConfigurable", false);
        // The object id -1 stands for no object of the project, so the settings go straight into
        // this local command and no undo step is made.
        applyJson(-1, Gui::CommandContainerAction, action.id(), command, JsonWrapper(preview["json"].toString()));
        action.objCommandList.append(command);
        return action.toJson(QString(), false);
    } catch (const JsonWrapperException &) {
    }
    return QString();
}

namespace {

// The item depth is a fixed five tabs and does not grow with the indent handed to toJson.
const QString kListItemIndent = QStringLiteral("\t\t\t\t\t");

} // namespace

template<class T>
QString ObjectData::treeLine(const QString &indent, const QString &key, const TreeDataTemplate<T> &tree,
                             QVariantMap options) const
{
    // The options are taken by value, so these additions stay within the call. The nodes get the
    // object itself along with its id, so its records can be written without finding it through
    // the project, where it may not be.
    options.insert("objectId", id);
    options.insert("objectData", QVariant::fromValue(const_cast<ObjectData *>(this)));
    // One writer for the whole tree: it looks each record up once.
    QString items;
    // The separator carries the indent for the second item onwards; listText puts in the one for
    // the first.
    TreeItem<T>::appendJson(tree.root.children, options, ",\n" + kListItemIndent, &items);
    return listText(indent, key, items);
}

QString ObjectData::listLine(const QString &indent, const QString &key, const QStringList &items)
{
    return listText(indent, key, items.join(",\n" + kListItemIndent));
}

// Items a and b come out as the key with an opening bracket, a and b on lines of five tabs, and
// the closing bracket after the indent and three tabs. Callers must join their items with the same
// kListItemIndent or the first line will stand apart from the rest.
QString ObjectData::listText(const QString &indent, const QString &key, const QString &joinedItems)
{
    return indent % QLatin1String("\t\t\t") % ObjectJsonText::keyLine(key, QStringLiteral("[\n")) % kListItemIndent
            % joinedItems % QLatin1Char('\n') % indent % QLatin1String("\t\t\t]");
}

// Gives back what the record's own setName returns, or the id unchanged when there is no such
// switch.
int ObjectData::setSwitchName(int switchId, const QString &name)
{
    SwitchData *record = switchList.getData(switchId);
    if (!record) {
        qWarning() << kSource << "ObjectData::setSwitchName" << __LINE__ << "switchData not found" << switchId;
        return switchId;
    }
    return record->setName(getId(), name);
}

int ObjectData::setVariableName(int variableId, const QString &name)
{
    VariableData *record = variableList.getData(variableId);
    if (!record) {
        qWarning() << kSource << "ObjectData::setVariableName" << __LINE__ << "variableData not found" << variableId;
        return variableId;
    }
    return record->setName(getId(), name);
}

QVariant ObjectData::getSwitchDataValue(int switchId, const QString &key) const
{
    // An id without a node counts as a folder, so a caller that skips folders skips it too.
    if (key == "folder") {
        const TreeItem<SwitchData> *node = const_cast<TreeDataTemplate<SwitchData> &>(switchList).getTreeItem(switchId);
        return !node || node->folder;
    }
    // For switches 7 to 10 the object's own setting is the source, and the value stored in the
    // switch record is not read.
    if (key == "initialValue") {
        if (switchId == kSlipOnSlopeSwitch)
            return field("slipOnSlope");
        const QString physicsKey = physicsSwitchKey(switchId);
        if (!physicsKey.isEmpty())
            return physicsSetting.field(physicsKey);
    }
    // An unknown switch answers with the defaults of a new record.
    const SwitchData *record = switchList.getData(switchId);
    return record ? record->getValue(key) : SwitchData().getValue(key);
}

// Answers for a variable of the object, with built-in ones treated by id. Their initial value
// comes from the object's fields, and limits and decimals come from the id alone without looking
// at a record. Other keys are answered by the record, or by a new one with default values if the
// id is unknown.
QVariant ObjectData::getVariableDataValue(int variableId, const QString &key) const
{
    if (key == "folder") {
        const TreeItem<VariableData> *node =
                const_cast<TreeDataTemplate<VariableData> &>(variableList).getTreeItem(variableId);
        return !node || node->folder;
    }
    if (key == "initialValue") {
        const bool critical = field("critical").toBool();
        switch (variableId) {
        case 1: return id;
        case 8: case 22: return -1;
        // With critical off the ratio reads 100 and the incidence 0, whatever numbers the fields
        // still hold. With it on, the defaults give 200 and 5.
        case 15: return critical ? field("criticalRatio").toInt() : 100;
        case 16: return critical ? field("criticalIncidence").toInt() : 0;
        // The field counts 1/300 seconds and the variable shows seconds, so 450 reads as 1.5. The
        // case stands ahead of the default branch, which returns fields without conversion.
        case 17: return field("invincibleDuration300").toInt() / 300.0;
        default:
            if (const MirroredVariable *mirror = mirroredVariable(variableId))
                return field(mirror->property);
            break;
        }
    }
    if (key == "minimumValue") {
        // The ids listed here cannot go below 0. Variables 18 and 22 reach down to -1, and the
        // others to the lowest float.
        static const QList<int> zero = { 2, 3, 4, 5, 6, 15, 16, 17, 25, 26, 27, 28, 29, 30, 31, 35 };
        if (zero.contains(variableId))
            return 0;
        if (variableId == 18 || variableId == 22)
            return -1;
        return double(std::numeric_limits<float>::lowest());
    }
    if (key == "maximumValue") {
        // Variable 16 has an upper limit of 100; the rest end at the largest float.
        if (variableId == 16)
            return 100;
        return double(std::numeric_limits<float>::max());
    }
    if (key == "decimals") {
        // Variable 2 is shown without decimals, and variable 17, a duration in seconds, with two.
        const bool whole = (variableId >= 1 && variableId <= 8) || (variableId >= 13 && variableId <= 16)
                || (variableId >= 18 && variableId <= 22) || variableId == 34;
        return whole ? 0 : 2;
    }
    const VariableData *record = variableList.getData(variableId);
    return record ? record->getValue(key) : VariableData().getValue(key);
}

// Sets a value of a switch and, for switches 7 to 10, the object or physics setting it shows.
void ObjectData::setSwitchDataValue(int switchId, const QString &key, const QVariant &value)
{
    SwitchData *record = switchList.getData(switchId);
    if (!record) {
        qWarning() << kSource << "ObjectData::setSwitchDataValue" << __LINE__ << "switchData not found" << switchId;
        return;
    }
    // Holds the edit open until the function ends, so that the setting and the switch are undone
    // together. Outside the project there is no edit to hold.
    std::unique_ptr<RecordEdit> edit(RecordEdit::isRecorded(this) ? new RecordEdit("setSwitchValue") : nullptr);
    if (key == "initialValue") {
        // slipOnSlope is an object property, so this goes through setValue, which sets the switch
        // as well.
        if (switchId == kSlipOnSlopeSwitch)
            setValue("slipOnSlope", value.toBool());
        // The physics setting sets this switch first, so an undo shows the switch and a redo
        // the physics page.
        const QString physicsKey = physicsSwitchKey(switchId);
        if (!physicsKey.isEmpty())
            setPhysicsValue(physicsKey, value);
    }
    // The setters above may have given the switch this value already; for other keys and switches
    // this is the one change.
    record->setValue(id, key, value);
}

// Common path of the setters for records in a list. The record is looked up to be sure it exists,
// and the edit then names it by id under the key in keys.locating, so the command does not depend
// on a pointer or position.
template<class Record>
void ObjectData::setSettingValue(QList<Record> &list, int settingId, const char *function, const char *missing,
                                 const SettingKeys &keys, const QString &name, const QVariant &value)
{
    const Record *record = findById(list, settingId);
    if (!record) {
        qWarning() << kSource << function << missing << id << settingId << name;
        return;
    }
    PropertyHash target("target", name);
    target.insert(keys.locating, settingId);
    setRecordValue(*record, target, keys, name, value);
}

template<class Record>
void ObjectData::setSingleSettingValue(const Record &record, const SettingKeys &keys, const QString &name,
                                       const QVariant &value)
{
    PropertyHash target("target", name);
    // There is one record of this kind per object, so the key is marked with true where a list
    // setter would give an id.
    target.insert(keys.locating, true);
    setRecordValue(record, target, keys, name, value);
}

// Outside the project the edit is made at once: the object is marked for the test play, also
// when the record does not know the name, which it then reports (or passes over silently).
template<class Record>
void ObjectData::setRecordValue(const Record &record, const PropertyHash &target, const SettingKeys &keys,
                                const QString &name, const QVariant &value)
{
    if (!RecordEdit::isRecorded(this)) {
        markForPlayer();
        // Outside the project the id of a record cannot be set this way. For a recorded object the
        // name is not tested here and goes on with the edit.
        if (name == "id" || !record.hasField(name)) {
            if (keys.unknown)
                qWarning() << kSource << keys.unknown << name << value;
            return;
        }
    }
    // Without a panel the edit's link carries no page key.
    modify(target, value, keys.panel ? QVariantMap { { keys.panel, true } } : QVariantMap());
}

void ObjectData::setCommonActionValue(int settingId, const QString &name, const QVariant &value)
{
    // A common action's action and links are edited through the action graph's operations.
    if (!findById(commonActionSettingList, settingId)) {
        // Either way no value is changed: the two warnings differ in whether the setting or the
        // property name was not found.
        qWarning() << kSource << "ObjectData::setCommonActionValue" << "data not found" << id << settingId << name;
        return;
    }
    qWarning() << kSource << "ObjCommonActionSetting::setValue" << "unknown propertyName" << name << value;
}

// The setters from here on differ in their list, texts and keys. The braces fill SettingKeys in
// order: the key that locates the record in the edit, the editor page for the jump link, and the
// warning for an unknown name.
void ObjectData::setConnectValue(int settingId, const QString &name, const QVariant &value)
{
    setSettingValue(connectSettingList, settingId, "ObjectData::setConnectValue", "connectData not found",
                    { "connectSettingId", "Connect", "unknown propertyName" }, name, value);
}

void ObjectData::setDamagedValue(int settingId, const QString &name, const QVariant &value)
{
    setSettingValue(damagedSettingList, settingId, "ObjectData::setDamagedValue", "data not found",
                    { "damagedSettingId", "Damage", "unknown propertyName" }, name, value);
}

void ObjectData::setEffectValue(int settingId, const QString &name, const QVariant &value)
{
    setSettingValue(effectSettingList, settingId, "ObjectData::setEffectValue", "effectData not found",
                    { "effectSettingId", "Effect", "unknown attributeName" }, name, value);
}

void ObjectData::setFireBulletValue(int settingId, const QString &name, const QVariant &value)
{
    setSettingValue(fireBulletSettingList, settingId, "ObjectData::setFireBulletValue", "fireBulletData not found",
                    { "fireBulletId", "FireBullet", "unknown attributeName" }, name, value);
}

void ObjectData::setInvincibleValue(int settingId, const QString &name, const QVariant &value)
{
    setSettingValue(invincibleSettingList, settingId, "ObjectData::setInvincibleValue", "data not found",
                    { "invincibleSettingId", "Invincible", "unknown propertyName" }, name, value);
}

void ObjectData::setViewportLightValue(int settingId, const QString &name, const QVariant &value)
{
    setSettingValue(viewportLightSettingList, settingId, "ObjectData::setViewportLightValue", "data not found",
                    { "viewportLightSettingId", "ViewportLight", "unknown propertyName" }, name, value);
}

// The two nulls mean that the edit has no page to jump to and that an unknown name is passed over
// without a warning.
void ObjectData::setAdditionalDisplayValue(int displayId, const QString &name, const QVariant &value)
{
    setSettingValue(additionalDisplayList, displayId, "ObjectData::setAdditionalDisplayValue",
                    "additionalDisplayData not found", { "additionalDisplayId", nullptr, nullptr }, name, value);
}

// This and the two setters after it change a setting the object has once, so they take no id.
void ObjectData::setAroundCharacterViewValue(const QString &name, const QVariant &value)
{
    setSingleSettingValue(aroundCharacterViewSetting,
                          { "aroundCharacterViewSetting", "AroundCharacterView", "unknown propertyName" }, name, value);
}

void ObjectData::setDisappearValue(const QString &name, const QVariant &value)
{
    setSingleSettingValue(disappearSetting, { "disappearSetting", "Disappear", "unknown attributeName" }, name, value);
}

void ObjectData::setMoveDispDirectionValue(const QString &name, const QVariant &value)
{
    setSingleSettingValue(moveDispDirectionSetting,
                          { "moveDispDirectionSetting", "MoveDispDirection", "unknown propertyName" }, name, value);
}

// Sets a physics value together with the built-in switch that shows it, if there is one. The open
// RecordEdit makes both one undo step.
void ObjectData::setPhysicsValue(const QString &name, const QVariant &value)
{
    std::unique_ptr<RecordEdit> edit(RecordEdit::isRecorded(this) ? new RecordEdit("setPhysicsValue") : nullptr);
    // A flag's switch twin is set first; it compares and records nothing when already equal.
    for (int switchId = 8; switchId <= 10; switchId++) {
        // For affectPhysics this finds switch 8. A name such as density matches none of the three,
        // and only the physics setting is changed.
        SwitchData *twin = physicsSwitchKey(switchId) == name ? switchList.getData(switchId) : nullptr;
        if (twin)
            twin->setValue(id, "initialValue", value.toBool());
    }
    setSingleSettingValue(physicsSetting, { "physicsSetting", "Physics", "unknown propertyName" }, name, value);
}

void ObjectData::setScenePartDataValue(int partId, const QString &name, const QVariant &value)
{
    // An unknown part is passed over silently.
    if (ScenePartData *part = physicsPartList.getData(partId))
        part->setValue(false, id, name, value);
}

// Sets a value of a variable and, for an initial value that mirrors an object property, the
// property first. This is the opposite direction to the mirror update in setValue.
void ObjectData::setVariableDataValue(int variableId, const QString &key, const QVariant &value)
{
    VariableData *record = variableList.getData(variableId);
    if (!record) {
        qWarning() << kSource << "ObjectData::setVariableDataValue" << __LINE__ << "variableData not found" << variableId;
        return;
    }
    std::unique_ptr<RecordEdit> edit(RecordEdit::isRecorded(this) ? new RecordEdit("setVariableValue") : nullptr);
    const MirroredVariable *mirror = mirroredVariable(variableId);
    if (key == "initialValue" && mirror) {
        // Durations are kept in 1/300 seconds, cut to whole units; the variable shows seconds.
        // Other whole-number properties take the nearest whole number.
        const double propertyValue = value.toDouble() * mirror->perUnit;
        // Three cases: a fractional property takes the value as it is, a duration of 1.505 seconds
        // becomes 451.5 and is cut to 451, and an hp of 2.6 is rounded to 3.
        if (fields().type(mirror->property) != FieldType::Int)
            setValue(mirror->property, propertyValue);
        else if (mirror->perUnit != 1.0)
            setValue(mirror->property, static_cast<int>(std::trunc(propertyValue)));
        else
            setValue(mirror->property, QVariant(propertyValue).toInt());
    }
    // Comes last, so the record gets the value as the caller gave it, after the property's own
    // update has put in the rounded one.
    record->setValue(id, key, value);
}

namespace {

// What a built-in variable starts with and whether it may be edited.
struct SystemVariableSetup {
    int id;
    bool readOnly;
    double initialValue;
};

// Variables 8 and 18 start at -1, 32 and 33 at 100, the rest at 0. So 8 gives read-only and -1,
// while 18 gives editable and -1.
SystemVariableSetup systemVariableSetup(int id)
{
    static const QList<int> readOnly = { 1, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 22, 32, 33 };
    double initialValue = 0;
    if (id == 8 || id == 18)
        initialValue = -1;
    else if (id == 32 || id == 33)
        initialValue = 100;
    return { id, readOnly.contains(id), initialValue };
}

// A built-in record that exists keeps its values and place and takes the current name; a
// missing one is made and put at its table position at the top of the tree.
template<class T, class Make>
void setupSystemRecords(TreeDataTemplate<T> *list, const QVector<QPair<QString, int>> &table, Make make)
{
    // The table pairs a name with an id, and its order is the order at the top of the tree.
    for (int position = 0; position < table.size(); position++) {
        const QString &name = table[position].first;
        const int id = table[position].second;
        T *record = list->getData(id);
        if (!record) {
            record = make(id);
            list->appendData(record);
            TreeItem<T> node;
            node.id = id;
            // The position is capped at the number of children, since an insert past the end is
            // not allowed. A missing record of table position 3 goes to place 1 if the root has a
            // single child.
            list->root.children.insert(qMin(position, list->root.children.size()), node);
        }
        // Done for old and new records alike, so a name saved in another language is replaced by
        // the current one. The preset marks a record as built-in for the loops in the two callers.
        record->name = name;
        record->preset = id;
    }
}

} // namespace

void ObjectData::setupSystemVariableList()
{
    setupSystemRecords(&variableList, VariableData::getObjectSystemVariableList(), [](int id) {
        auto *record = new VariableData();
        record->id = id;
        // Applies to a record that had to be made; one read from the document keeps its initial
        // value.
        record->assignValue(VariableData::indexOf("initialValue"), systemVariableSetup(id).initialValue);
        return record;
    });
    // The read-only mark is set again for all built-in records, so what a document says about it
    // does not count. Records with a preset of 0 or below are left alone.
    for (VariableData *record : qAsConst(variableList.items)) {
        if (record->preset > 0)
            record->setReadOnly(systemVariableSetup(record->preset).readOnly);
    }
}

void ObjectData::setupSystemSwitchList()
{
    setupSystemRecords(&switchList, SwitchData::getObjectSystemSwitchList(), [](int id) {
        auto *record = new SwitchData();
        record->id = id;
        return record;
    });
    // No built-in switch is read-only, in contrast to the variables.
    for (SwitchData *record : qAsConst(switchList.items)) {
        if (record->preset > 0)
            record->setReadOnly(false);
    }
}

// Calls visit for the setting records and link condition payloads that can name a switch or
// variable. The records have different types, so visit must be generic, and it has to test for the
// fields it wants because not every type has them.
template<class Visit>
void ObjectData::visitSwitchVariableReferences(Visit visit)
{
    auto settings = [&visit](auto &list) {
        for (auto &record : list)
            visit(record);
    };
    settings(connectSettingList);
    settings(damagedSettingList);
    settings(effectSettingList);
    settings(invincibleSettingList);
    settings(viewportLightSettingList);
    settings(additionalDisplayList);
    auto links = [&visit](ObjActionLink &link) {
        // What is visited is the condition's payload and not the condition itself, as the payload
        // holds the ids.
        for (ObjActionLinkCondition &condition : link.linkConditionList)
            visit(condition.payloadOfKind(ObjActionLinkConditionPayload::kindOfType(17)));
    };
    for (ObjActionLink &link : actionLinkList)
        links(link);
    // A common action setting carries two links outside actionLinkList, and their conditions are
    // visited as well.
    for (ObjCommonActionSetting &setting : commonActionSettingList) {
        links(setting.objActionLink);
        links(setting.objActionLink2);
    }
}

namespace {

// An id field of a record that names a switch or variable of owner through its owner field:
// the object itself for SelfObject (-2) and for an own reference, the project for 0.
template<class R>
void moveField(R &record, const QString &key, const std::function<int(int id)> &move)
{
    const int id = record.intField(key);
    // The field is written only when the id really changes, so move can return an id unchanged to
    // leave it alone.
    const int movedId = move(id);
    if (movedId != id)
        record.setField(key, movedId);
}

template<class R>
void rewritePair(R &record, const QString &ownerKey, const QString &idKey, int selfId, int owner,
                 const std::function<int(int id)> &move)
{
    // Types without this pair of fields are passed over, which lets one visitor run over all of
    // them.
    if (!record.hasField(idKey) || !record.hasField(ownerKey))
        return;
    int refOwner = record.intField(ownerKey);
    // In object 12 an owner of -2 is read as 12, so it matches a call for owner 12 just as a
    // stored 12 does. The stored owner stays as it is; only the id field is moved.
    if (refOwner == -2)
        refOwner = selfId;
    if (refOwner == owner)
        moveField(record, idKey, move);
}

} // namespace

// Gives the references to one owner's switches new ids. The owner is an object's id, or 0 for the
// project. The fields are set in place without an edit of their own.
void ObjectData::rewriteSwitchIds(int owner, const std::function<int(int id)> &move)
{
    const int selfId = id;
    visitSwitchVariableReferences([&](auto &record) {
        // These records keep an own and a project switch id side by side instead of an owner
        // field. Owner 0 moves systemSwitchId, this object's id moves objectSwitchId, and any
        // other object cannot be named here, so nothing is done.
        if (record.hasField("objectSwitch")) {
            // The own switch or a project switch, by the record's choice of both.
            const QString key = owner == selfId ? "objectSwitchId" : owner == 0 ? "systemSwitchId" : QString();
            if (!key.isEmpty())
                moveField(record, key, move);
            return;
        }
        rewritePair(record, "switchObjectId", "switchId", selfId, owner, move);
    });
}

// Same as for switches, but a record may name two variables, the one tested and the one it is
// compared with. Each has its own owner, so the two pairs are handled separately.
void ObjectData::rewriteVariableIds(int owner, const std::function<int(int id)> &move)
{
    const int selfId = id;
    visitSwitchVariableReferences([&](auto &record) {
        rewritePair(record, "variableObjectId", "variableId", selfId, owner, move);
        rewritePair(record, ObjActionLinkConditionPayload::kCompareVariableObjectId,
                    ObjActionLinkConditionPayload::kCompareVariableId, selfId, owner, move);
    });
}

// Sets a property by index. Special properties have their own branch; the others are converted to
// their field's type, compared, and then changed together with what depends on them. The
// dependents go first and the property itself last, all under one edit when the object is
// recorded.
void ObjectData::setValue(int index, const QVariant &value)
{
    switch (index) {
    case Id:
        setId(value.toInt());
        return;
    case Name: {
        // The part that stands for the object in its own physics layout takes the name along.
        std::unique_ptr<RecordEdit> edit(RecordEdit::isRecorded(this) ? new RecordEdit("setObjectName") : nullptr);
        // The edit above is held open across both renames, so a single undo takes back the
        // object's name and its part's.
        setName(value.toString());
        if (ScenePartData *self = physicsPartList.getData(kSelfPhysicsPartId))
            self->setName(false, id, value.toString());
        return;
    }
    case SetPreviewCommand:
        // Kept as text and not examined here; previewActionText reads it when the next test play
        // document is written.
        previewCommand = value.toString();
        markForPlayer();
        return;
    case SetPreviewAdditionalDisplay:
        // Marked before the preview is stored and again once it is there.
        markForPlayer();
        setPreviewAdditionalDisplay(value.toString());
        markForPlayer();
        return;
    case PreviewObjectSimulation:
        previewObjectSimulation = value.toBool();
        markForPlayer();
        return;
    // The animation and the initial action have setters of their own and do not reach the general
    // path below.
    case AnimationId:
        setAnimationId(value.toInt());
        return;
    case InitialActionId:
        setInitialActionId(value.toInt());
        return;
    default:
        break;
    }
    const QString key = properties().name(index);
    if (!fields().contains(key)) {
        properties().warnInvalidIndex("setValue", index);
        return;
    }
    // The value is brought to the field's type before the comparison, so the number 5 given as
    // text equals a stored 5 and makes no undo step. A value that cannot be converted is dropped.
    const QVariant converted = FieldValue::converted(value, fields().type(key));
    if (!converted.isValid() || ProjectData::isVariantIdentical(converted, field(key)))
        return;
    // The mirrors' edits and the property's are one step.
    std::unique_ptr<RecordEdit> edit(RecordEdit::isRecorded(this) ? new RecordEdit("setObjectValue") : nullptr);
    // Without physics, the scenes' parts let go of the object's instances first.
    if (key == "physicsSettingFlag" && !converted.toBool() && edit)
        ScenePhysicsDetach::detachInstances(*this);
    // Without bullets or lights, nothing may name them any more.
    if (key == "fireBulletSettingFlag" && !converted.toBool() && edit) {
        // The references are removed while the bullets are still in the list; turning the flag off
        // does not empty it.
        for (const ObjFireBulletSetting &bullet : qAsConst(fireBulletSettingList))
            ReferrerListModel::removeObjectBulletReference(id, bullet.intField("id"));
    }
    // As with the bullets, a missing edit means the object is not recorded by the project, and the
    // references there are left alone.
    if (key == "viewportLightSettingFlag" && !converted.toBool() && edit) {
        for (const ObjViewportLightSetting &light : qAsConst(viewportLightSettingList))
            ReferrerListModel::removeObjectViewportLightReference(id, light.intField("id"));
    }
    // The built-in variable or switch that shows the property changes with it.
    if (const MirroredVariable *mirror = mirroredVariable(-1, key)) {
        // The division turns the property back into the variable's unit: 450 in
        // invincibleDuration300 becomes 1.5. The variable record is changed directly, so this does
        // not lead back into setVariableDataValue.
        if (VariableData *variable = variableList.getData(mirror->id))
            variable->setValue(id, "initialValue", converted.toDouble() / mirror->perUnit);
    }
    // Covers the slip switch alone, since the physics flags are not object properties and are kept
    // equal in setPhysicsValue.
    if (key == "slipOnSlope") {
        if (SwitchData *slip = switchList.getData(kSlipOnSlopeSwitch))
            slip->setValue(id, "initialValue", converted);
    }
    const QString panel = panelKey(key);
    // The property's own change, after its mirrors and references. The page key, if there is one,
    // goes into the link that leads back to the edited place.
    modify(PropertyHash("target", key), converted, panel.isEmpty() ? QVariantMap() : QVariantMap { { panel, true } });
}

void ObjectData::setValue(const QString &name, const QVariant &value)
{
    setValue(indexOf(name), value);
}

// The previews go to the running play with the next document and are never undone.
void ObjectData::markForPlayer() const
{
    // Does nothing without an open project, so previews can also be set on a free object.
    if (ProjectData *project = ProjectData::instance())
        project->setPlayerObjectDataDirty(id);
}

// A preview that is not an object naming its display and text would be written into the
// play's document as it stands; it is refused and the earlier previews stay.
void ObjectData::setPreviewAdditionalDisplay(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    const QJsonObject preview = document.object();
    const QJsonValue displayId = preview.value("id");
    const QJsonValue json = preview.value("json");
    // The text must parse as an object with a numeric id and a text under json. The inner text is
    // not examined further and is later written as the display's entry.
    if (error.error != QJsonParseError::NoError || !document.isObject() || !displayId.isDouble()
        || !json.isString()) {
        qWarning() << kSource << "ObjectData::setValue" << "invalid additional display preview" << text;
        return;
    }
    // A newer preview of the same display replaces the earlier one.
    previewAdditionalDisplays.insert(displayId.toInt(), json.toString());
}

void ObjectData::setName(const QString &name)
{
    // The same name makes no edit. The parameter hides the member, hence this->.
    if (name != this->name)
        modify(PropertyHash("target", "name"), name);
}

// The common end of edits to this object. The target says what is changed, the value is the new
// content, and linkExtras name the page to show. A free object is changed at once; a recorded one
// gets a command on the undo stack.
void ObjectData::modify(const PropertyHash &target, const QVariant &value, const QVariantMap &linkExtras)
{
    if (!RecordEdit::isRecorded(this)) {
        ModifyObjectDataCommand::applyDirectly(this, target, value);
        return;
    }
    // Outside a page's transaction the edit is a step of its own, with the value a direct
    // change would store.
    RecordEdit edit("modifyObject");
    // The command is given the object's id and not its pointer. As part of a larger edit the value
    // goes in as the caller gave it; only a step of its own takes the form directValue makes of
    // it.
    ModifyObjectDataCommand::Register(id, target, edit.isOwnStep() ? ModifyObjectDataCommand::directValue(target, value)
                                                                   : value, getLinkJson(linkExtras));
}
