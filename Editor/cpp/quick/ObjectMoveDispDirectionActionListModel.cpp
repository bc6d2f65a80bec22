/*
 * Shows the action entries of an object's moveDispDirectionSetting as rows and writes changes back
 * to the object. Rows are copies tied to their entries by id, so each method changes the row and
 * the entry separately and both must stay in step. Adding goes through ObjectListEdit, a changed
 * value through setInfoValue and a deletion through the setting itself.
 */
#include "ObjectMoveDispDirectionActionListModel.h"

#include "ProjectData/ObjectData.h"
#include "ProjectData/ObjectListEdit.h"
#include "ProjectData/RecordEdit.h"
#include "tool/DataSupport.h"
#include "tool/PropertyHash.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/ObjectMoveDispDirectionActionListModel";

using ActionInfo = ObjMoveDispDirectionSetting::ActionInfo;

QStandardItem *rowOf(const ActionInfo &info)
{
    // The text stays empty, as an entry has no name of its own. The row belongs to the caller
    // until appendRow hands it to the model.
    auto *row = new QStandardItem(QString());
    row->setData(info.intField("id"), ObjectMoveDispDirectionActionListModel::RoleId);
    row->setData(info.intField("actionId"), ObjectMoveDispDirectionActionListModel::RoleActionId);
    row->setData(info.boolField("disabled"), ObjectMoveDispDirectionActionListModel::RoleDisabled);
    return row;
}

// One field of the entry: an edit of an object of the open project, else in place.
void setInfoValue(ObjectData &object, ActionInfo &info, const QString &key, const QVariant &value)
{
    if (!RecordEdit::isRecorded(&object)) {
        info.setField(key, value);
        return;
    }
    // The target finds the entry by its id, not by its position in the list.
    PropertyHash target("target", key);
    target.insert("moveDispDirectionSetting", true);
    target.insert("actionInfoId", info.intField("id"));
    object.modify(target, value, { { "MoveDispDirection", true } });
}

} // namespace

ObjectMoveDispDirectionActionListModel::ObjectMoveDispDirectionActionListModel(QObject *parent)
    : ObjectItemListModel(parent)
{
    // Called here because refresh is pure virtual in the base class, whose constructor cannot run
    // it. With no object set yet it leaves the model empty and logs the missing object.
    refresh();
}

QHash<int, QByteArray> ObjectMoveDispDirectionActionListModel::roleNames() const
{
    return { { RoleName, "name" }, { RoleId, "id" }, { RoleActionId, "actionId" }, { RoleDisabled, "disabled" } };
}

void ObjectMoveDispDirectionActionListModel::refresh()
{
    // Emptied before the lookup, so an unknown object shows no rows instead of old ones.
    removeRows(0, rowCount());
    const ObjectData *found = object("ObjectMoveDispDirectionActionListModel::refresh", "object id not found");
    if (!found)
        return;
    for (const ActionInfo &info : found->moveDispDirectionSetting.actionInfoList)
        appendRow(rowOf(info));
}

void ObjectMoveDispDirectionActionListModel::appendNew()
{
    qDebug() << kSource << "ObjectMoveDispDirectionActionListModel::appendNew";
    ObjectData *found = object("ObjectMoveDispDirectionActionListModel::appendNew", "objectData not found");
    if (!found)
        return;
    // The ids in use come from the object's entries, so a stale row cannot lead to a clash.
    QList<int> ids;
    for (const ActionInfo &info : qAsConst(found->moveDispDirectionSetting.actionInfoList))
        ids.append(info.intField("id"));
    ActionInfo info;
    info.setField("id", DataSupport::allocateNewId(ids, 1));
    info.setField("actionId", found->field("initialActionId"));
    info.setField("disabled", false);
    // The list's size as index puts the entry last, the same place that appendRow gives its row.
    ObjectListEdit(*found).insertActionInfo(found->moveDispDirectionSetting.actionInfoList.size(), info);
    appendRow(rowOf(info));
}

void ObjectMoveDispDirectionActionListModel::applyTo(int id, int actionId, bool disabled)
{
    qDebug() << kSource << "ObjectMoveDispDirectionActionListModel::applyTo" << id << actionId << disabled;
    const int row = getIndex(id);
    if (row >= 0) {
        item(row)->setData(actionId, RoleActionId);
        item(row)->setData(disabled, RoleDisabled);
    }
    ObjectData *found = object("ObjectMoveDispDirectionActionListModel::applyTo", "object id not found");
    ActionInfo *info = found ? found->moveDispDirectionSetting.getActionInfo(id) : nullptr;
    if (!info)
        return;
    // Equal values are skipped and record nothing: an entry with action 3 and disabled false,
    // applied with 3 and true, gets one edit, for disabled.
    if (info->intField("actionId") != actionId)
        setInfoValue(*found, *info, "actionId", actionId);
    // The first edit may have replaced the entry: look it up again.
    info = found->moveDispDirectionSetting.getActionInfo(id);
    if (info && info->boolField("disabled") != disabled)
        setInfoValue(*found, *info, "disabled", disabled);
}

void ObjectMoveDispDirectionActionListModel::deleteById(int id)
{
    ObjectData *found = object("ObjectMoveDispDirectionActionListModel::deleteById", "object id not found");
    if (!found)
        return;
    const int row = getIndex(id);
    if (row >= 0)
        removeRow(row);
    const QList<ActionInfo> &infos = found->moveDispDirectionSetting.actionInfoList;
    for (int index = 0; index < infos.size(); index++) {
        if (infos.at(index).intField("id") == id) {
            // The return must follow at once: infos refers to the very list that the deletion
            // changes, so the loop cannot go on with it.
            found->moveDispDirectionSetting.deleteActionInfo(found->getId(), index);
            return;
        }
    }
}
