/*
 * Changes the lists of one object by describing each change as a PropertyHash target, a value and
 * a map of extras, and handing all three to mObject.modify. Lookups that can fail run first, so a
 * request with nothing to do returns before a step is opened. Where follow-up work belongs to the
 * change, a local step or RecordEdit stays alive around both. Placed instances are told about
 * common actions and moved commands after the modify call, and only when RecordEdit::isRecorded
 * holds for the object.
 */
#include "ObjectListEdit.h"

#include "ActionGraphUpkeep.h"
#include "ObjectData.h"
#include "RecordEdit.h"
#include "SceneInstanceUpkeep.h"
#include "quick/Gui.h"
#include "quick/ReferrerListModel.h"
#include "tool/PropertyHash.h"

#include <optional>

void ObjectListEdit::insert(const char *target, const char *panel, int index, const QString &json, int recordId)
{
    // Kept in a named local so that it lives until the function returns; both the modify call and
    // the listAdded call then run within its lifetime.
    const auto step = ActionGraphUpkeep::oneStep(mObject, target);
    PropertyHash hash("target", target);
    hash.insert("index", index);
    mObject.modify(hash, json, { { panel, true } });
    // The placed instances take a list for a new common action in the same step.
    if (QLatin1String(target) == QLatin1String("insertCommonAction") && RecordEdit::isRecorded(&mObject))
        SceneInstanceUpkeep::listAdded(mObject.getId(), Gui::CommandContainerCommonAction, recordId);
}

void ObjectListEdit::insertActionId(ObjActionGroup &group, int index, int actionId)
{
    // Tested before the step is opened, so a duplicate id leaves no edit behind.
    if (group.actionIdList.contains(actionId))
        return;
    const auto step = ActionGraphUpkeep::oneStep(mObject, "insertActionId");
    const bool common = group.id() == ObjectData::kCommonActionGroupId;
    PropertyHash hash("target", "insertActionId");
    // The common group is recognised by its id alone. The same test adds this key and picks the
    // panel named in the extras below.
    if (common)
        hash.insert("commonActionGroup", true);
    hash.insert("groupId", group.id());
    hash.insert("index", index);
    mObject.modify(hash, actionId, { { common ? "CommonAction" : "objectActionProgram", true } });
    // The group is looked up again by id after the edit instead of going on with the parameter,
    // and the resize is skipped when the lookup finds none.
    if (ObjActionGroup *stored = mObject.getActionGroup(group.id()))
        ActionGraphUpkeep(mObject).updateGroupSize(*stored, -1, -1);
}

void ObjectListEdit::removeActionId(ObjActionGroup &group, int actionId)
{
    // The caller gives an id but the edit works by position: with the list 4, 9, 7 and action 9
    // the index is 1, and that 1 is the value passed to modify.
    const int index = group.actionIdList.indexOf(actionId);
    if (index < 0)
        return;
    const auto step = ActionGraphUpkeep::oneStep(mObject, "deleteActionId");
    const bool common = group.id() == ObjectData::kCommonActionGroupId;
    PropertyHash hash("target", "deleteActionId");
    if (common)
        hash.insert("commonActionGroup", true);
    hash.insert("groupId", group.id());
    mObject.modify(hash, index, { { common ? "CommonAction" : "objectActionProgram", true } });
    if (ObjActionGroup *stored = mObject.getActionGroup(group.id()))
        ActionGraphUpkeep(mObject).updateGroupSize(*stored, -1, -1);
}

void ObjectListEdit::insertActionInfo(int index, const ObjMoveDispDirectionSetting::ActionInfo &info)
{
    // The entry travels as JSON text in the value, while the hash says only where it goes. The
    // index is passed on unchecked.
    PropertyHash hash("target", "insertActionInfo");
    hash.insert("moveDispDirectionSetting", true);
    hash.insert("index", index);
    mObject.modify(hash, info.toJson(), { { "MoveDispDirection", true } });
}

void ObjectListEdit::moveCommand(int containerType, int containerId, int from, int to)
{
    // The container type decides which keys identify the list. Only types 0 and 1 need containerId
    // for that, as an object has a single disappear setting.
    PropertyHash hash("target", "moveCommand");
    QVariantMap jump;
    if (containerType == 0) {
        hash.insert("commonActionSetting", true);
        hash.insert("actionId", containerId);
        jump.insert("CommonAction", true);
    } else if (containerType == 1) {
        hash.insert("actionId", containerId);
    } else if (containerType == 2) {
        hash.insert("disappearSetting", true);
        jump.insert("Disappear", true);
    } else {
        // Leaves before RecordEdit is created, so an unknown container type starts no edit.
        return;
    }
    hash.insert("containerType", containerType);
    hash.insert("src", from);
    hash.insert("dst", to);
    // Spans the modify call and the commandsReordered call below, which is why it is declared
    // before the first and not limited to a smaller block.
    RecordEdit edit("moveCommand");
    mObject.modify(hash, 0, jump);
    // The placed instances follow the new order in the same step.
    const QList<ObjCommand> *commands = nullptr;
    // The list is fetched after the modify call because the instances need the resulting order.
    // The pointer stays null when the container id finds nothing, and the instances are then left
    // alone.
    if (containerType == 2) {
        commands = &mObject.disappearSetting.objCommandList;
    } else if (containerType == 0) {
        if (const ObjCommonActionSetting *setting = mObject.getCommonActionSetting(containerId))
            commands = &setting->objAction.objCommandList;
    } else if (const ObjAction *action = mObject.getAction(containerId)) {
        commands = &action->objCommandList;
    }
    if (commands && RecordEdit::isRecorded(&mObject))
        SceneInstanceUpkeep::commandsReordered(mObject.getId(), containerType, containerId, *commands);
}

void ObjectListEdit::moveCommonAction(int from, int to)
{
    PropertyHash hash("target", "moveCommonAction");
    hash.insert("src", from);
    hash.insert("dst", to);
    mObject.modify(hash, 0, { { "CommonAction", true } });
}

void ObjectListEdit::moveScenePart(int partId, int referenceId1, int referenceId2)
{
    // With part ids 5, 8, 3, 9, moving part 5 behind 8 and 9 gives base 0 and reference 3. Moving
    // part 3 behind 5 and 8 gives base 2 and reference 1, so nothing happens.
    int base = -1;
    int reference = -1;
    const QList<ScenePartData *> &parts = mObject.physicsPartList.items;
    for (int i = 0; i < parts.size(); i++) {
        const int id = parts.at(i)->getId();
        if (id == partId)
            base = i;
        // The later of the two references counts, since the part has to stand behind both. An id
        // that matches no part simply doesn't contribute.
        if (id == referenceId1 || id == referenceId2)
            reference = qMax(reference, i);
    }
    if (reference < 0 || base < 0 || base >= reference)
        return;
    PropertyHash hash("target", "moveScenePart");
    hash.insert("baseIndex", base);
    hash.insert("refIndex", reference);
    mObject.modify(hash, 0, { { "scenePartId", partId } });
}

namespace {

template<class Record>
std::optional<int> idAt(const QList<Record> &list, int index)
{
    // An empty optional keeps "no such record" apart from whatever number a record has as its id.
    if (index < 0 || index >= list.size())
        return std::nullopt;
    return list.at(index).intField("id");
}

} // namespace

std::optional<int> ObjectListEdit::recordIdAt(RecordKind kind, int index) const
{
    switch (kind) {
    case CommonAction: return idAt(mObject.commonActionSettingList, index);
    case Connect: return idAt(mObject.connectSettingList, index);
    case Damaged: return idAt(mObject.damagedSettingList, index);
    case Effect: return idAt(mObject.effectSettingList, index);
    case FireBullet: return idAt(mObject.fireBulletSettingList, index);
    case Invincible: return idAt(mObject.invincibleSettingList, index);
    case ViewportLight: return idAt(mObject.viewportLightSettingList, index);
    case AdditionalDisplay: return idAt(mObject.additionalDisplayList, index);
    }
    // Reached only by a value outside the enumerators; the switch has no default label, so a new
    // kind needs its own case.
    return std::nullopt;
}

void ObjectListEdit::removeRecord(RecordKind kind, int index)
{
    struct Family {
        const char *target;
        const char *panel;
        bool focus;
    };
    // Indexed directly by RecordKind, so the rows must keep the order of the enum, and a new kind
    // needs a row at the matching place.
    static const Family families[] = {
        { "deleteCommonAction", "CommonAction", false }, { "deleteConnect", "Connect", true },
        { "deleteDamaged", "Damaged", true },            { "deleteEffect", "Effect", true },
        { "deleteFireBullet", "FireBullet", true },      { "deleteInvincible", "Invincible", true },
        { "deleteViewportLight", "ViewportLight", true }, { "deleteAdditionalDisplay", "objectDisplayParentChildSetting", false },
    };
    // The id is read while the record still exists; after the deletion the same index would mean
    // the next record or none.
    const std::optional<int> found = recordIdAt(kind, index);
    if (!found)
        return;
    const int recordId = *found;
    const Family &family = families[kind];
    const auto step = ActionGraphUpkeep::oneStep(mObject, family.target);
    const int objectId = mObject.getId();
    // These calls must come before the modify call: the common action's own action id is read
    // through the index, which is valid only until the record is removed.
    if (kind == CommonAction)
        ReferrerListModel::removeActionReference(objectId, mObject.commonActionSettingList.at(index).objAction.id());
    else if (kind == FireBullet)
        ReferrerListModel::removeObjectBulletReference(objectId, recordId);
    else if (kind == ViewportLight)
        ReferrerListModel::removeObjectViewportLightReference(objectId, recordId);
    PropertyHash target("target", family.target);
    target.insert("index", index);
    QVariantMap extras { { family.panel, true } };
    if (family.focus)
        extras.insert("focusId", recordId);
    mObject.modify(target, 0, extras);
    if (kind == CommonAction && RecordEdit::isRecorded(&mObject))
        SceneInstanceUpkeep::listRemoved(objectId, Gui::CommandContainerCommonAction, recordId);
}
