/*
 * Shows the commands of one object's command list as rows and writes edits back to the project.
 * The item id, the common action flag and the action id together pick the list, and commandList
 * resolves them afresh on each use. Changing one of the three rebuilds the rows through refresh.
 * Edits of an existing command find it by its id, except applyMove, which works by position. Each
 * edit touches both the project's list and the rows, so the two have to be kept in step.
 */
#include "ObjectActionCommandListModel.h"

#include "ProjectData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/ObjectListEdit.h"
#include "ProjectData/ObjectUpkeep.h"
#include "ProjectData/SceneInstanceUpkeep.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/ObjectActionCommandListModel";

} // namespace

ObjectActionCommandListModel::ObjectActionCommandListModel(QObject *parent)
    : SelectableIdListModel(RoleId, RoleSelected, parent)
{
}

QHash<int, QByteArray> ObjectActionCommandListModel::roleNames() const
{
    return { { RoleName, "name" }, { RoleId, "id" }, { RoleIgnored, "ignored" }, { RoleType, "type" },
             { RoleInstanceConfigurable, "instanceConfigurable" }, { RoleLost, "lost" }, { RoleSelected, "selected" } };
}

void ObjectActionCommandListModel::setItemId(int id)
{
    if (mItemId == id)
        return;
    mItemId = id;
    emit itemIdChanged();
    refresh();
}

void ObjectActionCommandListModel::setCommonAction(bool commonAction)
{
    if (mCommonAction == commonAction)
        return;
    mCommonAction = commonAction;
    emit commonActionChanged();
    // The container type is worked out from this flag and the action id, so both setters announce
    // it along with their own property.
    emit containerTypeChanged();
    refresh();
}

void ObjectActionCommandListModel::setActionId(int id)
{
    if (mActionId == id)
        return;
    mActionId = id;
    emit actionIdChanged();
    emit containerTypeChanged();
    refresh();
}

// A negative action id wins over the common flag: with action id -1 the disappear setting is
// chosen even when commonAction is true. commandList tests in the same order, so the type handed
// to the edits names the list that was resolved.
int ObjectActionCommandListModel::containerType() const
{
    if (mActionId < 0)
        return Gui::CommandContainerDisappearAction;
    return mCommonAction ? Gui::CommandContainerCommonAction : Gui::CommandContainerAction;
}

// The answer points at the project's own list, not at a copy, so writes through it change the
// object. The object is handed out even when its list is missing. withDataTexts only picks the
// wording of the warnings.
QList<ObjCommand> *ObjectActionCommandListModel::commandList(ObjectData **found, bool withDataTexts) const
{
    ProjectData *project = ProjectData::instance();
    ObjectData *object = project && mItemId >= 0 ? project->collection<ObjectData>().getData(mItemId) : nullptr;
    *found = object;
    if (!object) {
        // An unset item id is an ordinary state and stays silent; an id from 0 up that finds no
        // object is reported.
        if (mItemId >= 0)
            qWarning() << kSource << (withDataTexts ? "objectData not found" : "object id not found") << mItemId
                       << mActionId;
        return nullptr;
    }
    if (mActionId < 0)
        return &object->disappearSetting.objCommandList;
    if (mCommonAction) {
        if (ObjCommonActionSetting *setting = object->getCommonActionSetting(mActionId))
            return &setting->objAction.objCommandList;
        qWarning() << kSource << "commonActionSetting not found" << mItemId << mActionId;
        return nullptr;
    }
    if (ObjAction *action = object->getAction(mActionId))
        return &action->objCommandList;
    qWarning() << kSource << (withDataTexts ? "actionData not found" : "action id not found") << mItemId << mActionId;
    return nullptr;
}

QString ObjectActionCommandListModel::getQmlName(int commandType)
{
    // The page name is asked of a command, so a throwaway one with nothing but its type set is
    // enough.
    ObjCommand command;
    command.setField("commandType", commandType);
    return command.getQmlName();
}

QString ObjectActionCommandListModel::getNewJson(int commandType)
{
    const int kind = ObjCommandPayload::kindOfType(commandType);
    return kind < 0 ? QString() : ObjCommandPayload::newPayload(kind).toJson();
}

QVariantList ObjectActionCommandListModel::getFieldList(int commandType)
{
    const int kind = ObjCommandPayload::kindOfType(commandType);
    return kind < 0 ? QVariantList() : ObjCommandPayload::fieldList(kind);
}

int ObjectActionCommandListModel::motionId(ObjectData &object) const
{
    if (mActionId < 0)
        return -1;
    const ObjCommonActionSetting *setting = mCommonAction ? object.getCommonActionSetting(mActionId) : nullptr;
    // For a common action mActionId is the setting's id, so the id of the action held inside the
    // setting is used here. Without an action the motion is -1.
    const ObjAction *action = object.getAction(setting ? setting->objAction.id() : mActionId);
    return action ? action->intField("animMotionId") : -1;
}

QStandardItem *ObjectActionCommandListModel::makeRow(const ObjCommand &command, const ObjectData &object) const
{
    // The cast only meets motionId's parameter type; motionId looks up records and reads a field.
    auto *row = new QStandardItem(ObjectData::getActionCommandLabel(command, mItemId,
                                                                    motionId(const_cast<ObjectData &>(object))));
    row->setData(command.id(), RoleId);
    row->setData(command.boolField("ignored"), RoleIgnored);
    row->setData(command.commandType(), RoleType);
    row->setData(command.boolField("instanceConfigurable"), RoleInstanceConfigurable);
    row->setData(command.isUnavailable(), RoleLost);
    row->setData(false, RoleSelected);
    return row;
}

void ObjectActionCommandListModel::refresh()
{
    // The rows go before the list is resolved, so a missing object or action leaves an empty model
    // instead of the former rows.
    removeRows(0, rowCount());
    ObjectData *object = nullptr;
    if (const QList<ObjCommand> *commands = commandList(&object, true)) {
        for (const ObjCommand &command : *commands)
            appendRow(makeRow(command, *object));
    }
    emit selectedIdListChanged();
}

// The answer points into the list, so it must not be kept across an edit that adds, removes or
// moves commands. A missing list is reported by commandList, a missing command here with the
// caller's text.
ObjCommand *ObjectActionCommandListModel::findCommand(int id, bool withDataTexts, const char *notFound) const
{
    ObjectData *object = nullptr;
    QList<ObjCommand> *commands = commandList(&object, withDataTexts);
    if (!commands)
        return nullptr;
    for (ObjCommand &command : *commands) {
        if (command.id() == id)
            return &command;
    }
    qWarning() << kSource << notFound << mItemId << mActionId << id;
    return nullptr;
}

void ObjectActionCommandListModel::appendNew(const QString &jsonStr)
{
    ObjectData *object = nullptr;
    QList<ObjCommand> *commands = commandList(&object, true);
    if (!commands)
        return;
    // Ids come from the list itself: the rows may be older than an undo.
    QList<int> ids;
    for (const ObjCommand &command : qAsConst(*commands))
        ids.append(command.id());
    // Each entry is added to the object and to the rows before the next is read, so an entry that
    // throws ends the loop but leaves the earlier ones in place.
    try {
        const JsonWrapper entries(jsonStr);
        // The keys come in the order of their texts: "10" before "9".
        for (const QString &key : entries.keys()) {
            ObjCommand command;
            command.setField("id", DataSupport::allocateNewId(ids, 1));
            command.setField("commandType", key.toInt());
            command.setField("ignored", false);
            command.setField("instanceConfigurable", false);
            // The payload is read before the command joins the lists, so that the object and
            // its placed instances hold the same settings.
            ObjectData::applyJson(-1, containerType(), mActionId, command, JsonWrapper(entries[key].toString()));
            object->addCommand(containerType(), mActionId, command);
            // Without this, the next entry of the same call would get its id from a list that does
            // not know this command.
            ids.append(command.id());
            appendRow(makeRow(command, *object));
        }
    } catch (const JsonWrapperException &error) {
        qWarning() << kSource << "ObjectActionCommandListModel::appendNew" << error.toString();
    }
}

void ObjectActionCommandListModel::applyTo(int id, const QString &jsonStr)
{
    ObjCommand *command = findCommand(id, true, "command not found");
    if (!command)
        return;
    try {
        // Here the command already belongs to the object, so the item id is passed, unlike the -1
        // in appendNew.
        ObjectData::applyJson(mItemId, containerType(), mActionId, *command, JsonWrapper(jsonStr));
    } catch (const JsonWrapperException &error) {
        qWarning() << kSource << "ObjectActionCommandListModel::applyTo" << error.toString();
        return;
    }
    ObjectData *object = nullptr;
    commandList(&object, true);
    // The label depends on the payload, so it is built after applyJson, from an object and a
    // command looked up again rather than from the pointers held before the edit.
    const QString label = ObjectData::getActionCommandLabel(*findCommand(id, true, "command not found"), mItemId,
                                                            motionId(*object));
    for (int row = 0; row < rowCount(); row++) {
        if (idAt(row) == id)
            item(row)->setText(label);
    }
}

QString ObjectActionCommandListModel::getJson(int id) const
{
    const ObjCommand *command = findCommand(id, false, "command id not found");
    if (!command)
        return QString();
    const ObjCommandPayload *payload = command->payload();
    if (!payload) {
        qWarning() << kSource << "ObjectActionCommandListModel::getJson" << "not implemented" << command->commandType();
        return QString();
    }
    return payload->toJson(QString());
}

bool ObjectActionCommandListModel::isAvailable(int id) const
{
    const ObjCommand *command = findCommand(id, false, "command id not found");
    return command && !command->isUnavailable();
}

void ObjectActionCommandListModel::setIgnored(int id, bool ignored)
{
    setState(id, "ignored", ignored);
}

void ObjectActionCommandListModel::setInstanceConfigurable(int id, bool instanceConfigurable)
{
    setState(id, "instanceConfigurable", instanceConfigurable);
}

void ObjectActionCommandListModel::setState(int id, const char *name, bool flag)
{
    // Any name but "ignored" counts as instanceConfigurable; the two callers pass just these
    // names.
    const int role = qstrcmp(name, "ignored") == 0 ? RoleIgnored : RoleInstanceConfigurable;
    for (int row = 0; row < rowCount(); row++) {
        if (idAt(row) == id)
            item(row)->setData(flag, role);
    }
    // The placed instances take or drop their copies with the switch.
    if (ObjCommand *command = findCommand(id, true, "commandData not found"))
        command->setValue(mItemId, containerType(), mActionId, name, flag);
}

int ObjectActionCommandListModel::applyMove(const QVariant &moves, int id)
{
    ObjectData *object = nullptr;
    if (!commandList(&object, false))
        return -1;
    // A switched-off disappear or common action setting keeps its commands but takes no moves.
    const QList<ObjCommand> *commands = object->commandList(containerType(), mActionId);
    if (!commands) {
        qWarning() << kSource << "ObjectActionCommandListModel::applyMove" << "commandListData not found" << mActionId;
        return -1;
    }
    const QVariantList pairs = moves.toList();
    if (!pairs.isEmpty()) {
        // Only the outer values count: [[1, 2], [2, 3]] gives from 1 and to 3. A missing value
        // becomes -1 and is refused below.
        const int from = pairs.first().toList().value(0, -1).toInt();
        const int to = pairs.last().toList().value(1, -1).toInt();
        // Both ends are checked against the rows and against the list, as the two can differ in
        // length after an undo. A refused move still goes on to the index lookup.
        if (from < 0 || to < 0 || from >= rowCount() || to >= rowCount() || from >= commands->size()
            || to >= commands->size()) {
            qWarning() << kSource << "ObjectActionCommandListModel::applyMove" << "out of range" << from << to;
        } else {
            // One recorded step per place, so that the placed instances' copies follow each.
            const int step = to > from ? 1 : -1;
            for (int current = from; current != to; current += step) {
                // Row and command move in the same pass, which keeps both orders equal: from 1 to
                // 3 runs 1 to 2, then 2 to 3. The row is taken out first, so the insert position
                // counts in the shortened model.
                insertRow(current + step, takeRow(current));
                ObjectListEdit(*object).moveCommand(containerType(), mActionId, current, current + step);
            }
        }
    }
    // Looked up by id, so the answer also holds when no move was made.
    for (int index = 0; index < commands->size(); index++) {
        if (commands->at(index).id() == id)
            return index;
    }
    return -1;
}

void ObjectActionCommandListModel::deleteById(int id)
{
    // The row goes first, even when the list behind it can no longer be resolved.
    removeRowOf(id);
    ObjectData *object = nullptr;
    const QList<ObjCommand> *commands = commandList(&object, false);
    if (!commands)
        return;
    bool deleted = false;
    // The loop stops at the first match, as the indexes no longer fit once a command is deleted.
    for (int index = commands->size() - 1; index >= 0 && !deleted; index--) {
        if (commands->at(index).id() == id) {
            object->deleteCommand(containerType(), mActionId, index);
            deleted = true;
        }
    }
    // Placed instances drop their copy of the command in every case.
    if (!deleted)
        SceneInstanceUpkeep::commandRemoved(object->getId(), containerType(), mActionId, id);
    // The removed row may have been a selected one.
    emit selectedIdListChanged();
}
