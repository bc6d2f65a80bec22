/*
 * Fills a one-column item model with the actions of one group, or with every action of the object
 * as candidates to check, and writes the chosen membership back to the project data. The object
 * and group ids select the data, and a change of either rebuilds the rows. Each row carries the
 * state found in the data and a second state that the user changes, and nothing reaches the data
 * until one of the delete, set or move-out calls runs. Rows that the search filters out move to a
 * hash that owns them, so a choice survives while its row is out of sight. Membership changes go
 * through ActionGraphEdit, and the group's size is fitted afterwards.
 */
#include "ObjectActionGroupActionListModel.h"

#include "ProjectData.h"
#include "ProjectData/ActionGraphEdit.h"
#include "ProjectData/ActionGraphUpkeep.h"
#include "ProjectData/ObjectData.h"

#include <QDebug>

#include <algorithm>

namespace {

const char *const kSource = "cpp/quick/ObjectActionGroupActionListModel";

} // namespace

ObjectActionGroupActionListModel::ObjectActionGroupActionListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
    // Both ids are still -1 here, so this finds no group: it logs the warning and leaves the model
    // empty until the ids are set.
    refresh();
}

ObjectActionGroupActionListModel::~ObjectActionGroupActionListModel()
{
    // Hidden rows were taken out of the model or never put in, so the base class does not delete
    // them.
    dropHiddenRows();
}

QHash<int, QByteArray> ObjectActionGroupActionListModel::roleNames() const
{
    return { { RoleName, "name" }, { RoleId, "id" }, { RoleState, "iniState" }, { RoleNewState, "newState" } };
}

void ObjectActionGroupActionListModel::setItemId(int id)
{
    if (mItemId == id)
        return;
    mItemId = id;
    // The signal goes out before the rows are rebuilt, so a directly connected handler still sees
    // the rows of the previous object.
    emit itemIdChanged();
    refresh();
}

void ObjectActionGroupActionListModel::setGroupId(int id)
{
    if (mGroupId == id)
        return;
    mGroupId = id;
    emit groupIdChanged();
    refresh();
}

void ObjectActionGroupActionListModel::setAll(bool all)
{
    if (mAll == all)
        return;
    mAll = all;
    emit allChanged();
    // The choices on rows the search hides outlast a change of mode.
    removeRows(0, rowCount());
    // Calling refresh() here instead would also delete the hidden rows, and their choices with
    // them.
    refreshPartial();
}

void ObjectActionGroupActionListModel::setSearchText(const QString &text)
{
    if (mSearchText == text)
        return;
    mSearchText = text;
    emit searchTextChanged();
    refreshPartial();
}

ObjectData *ObjectActionGroupActionListModel::object() const
{
    ProjectData *project = ProjectData::instance();
    // Looked up on each call rather than kept as a pointer. The result is null without a project
    // or with a negative id, so callers test it first.
    return project && mItemId >= 0 ? project->collection<ObjectData>().getData(mItemId) : nullptr;
}

void ObjectActionGroupActionListModel::dropHiddenRows()
{
    qDeleteAll(mHiddenRows);
    // The hash has to be emptied as well, or a later take() would hand out a deleted row.
    mHiddenRows.clear();
}

void ObjectActionGroupActionListModel::refresh()
{
    // A dialog opened again starts from the data, not from what was chosen and cancelled.
    dropHiddenRows();
    removeRows(0, rowCount());
    refreshPartial();
}

int ObjectActionGroupActionListModel::initialState(const ObjectData &object, int actionId) const
{
    for (const ObjActionGroup &group : object.actionGroupList) {
        // Another group wins over this one. With mGroupId 2, an action listed by both group 2 and
        // group 5 comes out partly checked, because this loop returns before the own group is
        // looked at.
        if (group.id() != mGroupId && group.actionIdList.contains(actionId))
            return Qt::PartiallyChecked;
    }
    const ObjActionGroup *own = const_cast<ObjectData &>(object).getActionGroup(mGroupId);
    return own && own->actionIdList.contains(actionId) ? Qt::Checked : Qt::Unchecked;
}

// The caller owns the new row until it goes into the model or into mHiddenRows. An id without an
// action gives a row with an empty name.
QStandardItem *ObjectActionGroupActionListModel::makeRow(const ObjectData &object, int actionId) const
{
    const ObjAction *action = const_cast<ObjectData &>(object).getAction(actionId);
    auto *row = new QStandardItem(action ? action->textField("name") : QString());
    const int state = mAll ? initialState(object, actionId) : Qt::Checked;
    row->setData(actionId, RoleId);
    row->setData(state, RoleState);
    // Both states start equal. setNewState() changes only this one, so RoleState keeps telling
    // what the data held when the row was made.
    row->setData(state, RoleNewState);
    return row;
}

// Brings the rows in line with the data and the search text without discarding choices. In `all`
// mode it works in steps: find the wanted ids, set aside shown rows that are not wanted, make
// hidden rows for the remaining actions, then fill the gaps in the shown list.
void ObjectActionGroupActionListModel::refreshPartial()
{
    ObjectData *data = object();
    const ObjActionGroup *group = data ? data->getActionGroup(mGroupId) : nullptr;
    if (!group) {
        qWarning() << kSource << "ObjectActionGroupActionListModel::refreshPartial" << __LINE__ << "groupData not found" << mItemId
                   << mGroupId;
        return;
    }
    // Without `all`, the members are listed in group order and the search text plays no part.
    if (!mAll) {
        for (int actionId : group->actionIdList)
            appendRow(makeRow(*data, actionId));
        return;
    }
    QList<int> wanted;
    for (const ObjAction &action : qAsConst(data->actionList)) {
        // The match is case-sensitive, the default of QString::contains.
        if (mSearchText.isEmpty() || action.textField("name").contains(mSearchText))
            wanted.append(action.id());
    }
    // Rows the search hides are kept aside with their choice; rows it shows come back with it.
    for (int row = rowCount() - 1; row >= 0; row--) {
        const int id = item(row)->data(RoleId).toInt();
        if (wanted.contains(id))
            continue;
        // Frees a row already kept under this id, since insert() would overwrite the pointer and
        // leak it. Without such a row, take() gives null and the delete does nothing.
        delete mHiddenRows.take(id);
        // takeRow() passes ownership to the hash. The model has one column, so the first item is
        // the whole row.
        mHiddenRows.insert(id, takeRow(row).first());
    }
    // The actions hidden from the start are kept aside as the data has them: a list opened with a
    // search text still holds the members the text hides.
    for (const ObjAction &action : qAsConst(data->actionList)) {
        if (!wanted.contains(action.id()) && !mHiddenRows.contains(action.id()))
            mHiddenRows.insert(action.id(), makeRow(*data, action.id()));
    }
    // Merges missing rows into the shown ones, which must already stand in the order of
    // actionList. With rows 2 and 4 shown and 1, 2, 3, 4 wanted, 1 goes in at index 0, 2 matches,
    // 3 goes in at index 2 and 4 matches.
    for (int index = 0; index < wanted.size(); index++) {
        const int id = wanted.at(index);
        if (index < rowCount() && item(index)->data(RoleId).toInt() == id)
            continue;
        QStandardItem *row = mHiddenRows.take(id);
        // A hidden row is preferred because it carries the user's choice. take() has removed it
        // from the hash, so the model becomes its only owner.
        insertRow(index, row ? row : makeRow(*data, id));
    }
}

QHash<int, int> ObjectActionGroupActionListModel::otherGroupByActionId(const ObjectData &object) const
{
    QHash<int, int> groups;
    for (const ObjActionGroup &group : object.actionGroupList) {
        if (group.id() == mGroupId)
            continue;
        for (int actionId : group.actionIdList)
            groups.insert(actionId, group.id());
    }
    return groups;
}

void ObjectActionGroupActionListModel::deleteById(int id)
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleId).toInt() == id) {
            removeRow(row);
            break;
        }
    }
    ObjectData *data = object();
    if (!data) {
        qWarning() << kSource << "ObjectActionGroupActionListModel::deleteById" << __LINE__ << "object id not found" << mItemId;
        return;
    }
    ObjActionGroup *group = data->getActionGroup(mGroupId);
    if (!group) {
        qWarning() << kSource << "ObjectActionGroupActionListModel::deleteById" << __LINE__ << "group id not found" << mGroupId;
        return;
    }
    // The common actions' group mirrors the common actions: an id it lost could be given again.
    if (group->actionIdList.contains(id) && mGroupId != ObjectData::kCommonActionGroupId)
        ActionGraphEdit(*data).leaveGroup(mGroupId, id);
    // The group is looked up again because the edit above may have changed the object's data since
    // the first lookup.
    ActionGraphUpkeep(*data).updateGroupSize(*data->getActionGroup(mGroupId), -1, -1);
}

// Reaches shown rows only. An id that is hidden or unknown is ignored without a warning.
void ObjectActionGroupActionListModel::setNewState(int id, int newState)
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleId).toInt() == id) {
            item(row)->setData(newState, RoleNewState);
            return;
        }
    }
}

QVariantList ObjectActionGroupActionListModel::getCheckedActionIdList() const
{
    QVariantList ids;
    for (int row = 0; row < rowCount(); row++) {
        // Partly checked does not count, so an action of another group is returned only once the
        // user has fully checked it.
        if (item(row)->data(RoleNewState).toInt() == Qt::Checked)
            ids.append(item(row)->data(RoleId).toInt());
    }
    // QHash has no defined order, so the order among the hidden ids can vary. It matters if the
    // list goes to setActionIdList(), which places new members by list order.
    for (const QStandardItem *row : mHiddenRows) {
        if (row->data(RoleNewState).toInt() == Qt::Checked)
            ids.append(row->data(RoleId).toInt());
    }
    return ids;
}

void ObjectActionGroupActionListModel::setActionIdList(const QVariant &actionIdList)
{
    ObjectData *data = object();
    if (!data) {
        qWarning() << kSource << "ObjectActionGroupActionListModel::setActionIdList" << __LINE__ << "object id not found" << mItemId;
        return;
    }
    const ObjActionGroup *group = data->getActionGroup(mGroupId);
    if (!group) {
        qWarning() << kSource << "ObjectActionGroupActionListModel::setActionIdList" << __LINE__ << "group id not found" << mGroupId;
        return;
    }
    QList<int> wanted;
    for (const QVariant &id : actionIdList.toList())
        wanted.append(id.toInt());
    // The common actions' group mirrors the common actions alone: its members are never set here.
    if (mGroupId != ObjectData::kCommonActionGroupId)
        applyMembers(*data, wanted);
    // Fitted again even when no member moved.
    ActionGraphUpkeep(*data).updateGroupSize(*data->getActionGroup(mGroupId), -1, -1);
    // Builds the rows from the stored membership, which also discards every choice not yet
    // applied.
    refresh();
}

// Through the group edits of the graph, so that links and bunch links follow in the same step.
void ObjectActionGroupActionListModel::applyMembers(ObjectData &object, const QList<int> &wanted)
{
    ActionGraphEdit edit(object);
    // Taken before the first edit, so it tells where each action was when the call began.
    const QHash<int, int> others = otherGroupByActionId(object);
    for (int actionId : wanted) {
        if (others.contains(actionId))
            edit.leaveGroup(others.value(actionId), actionId);
    }
    // Iterates over a copy because leaveGroup() changes the list being walked.
    for (int actionId : QList<int>(object.getActionGroup(mGroupId)->actionIdList)) {
        if (!wanted.contains(actionId))
            edit.leaveGroup(mGroupId, actionId);
    }
    // A new member goes right after the member that comes before it in the list given; an id
    // that names no action of the list is no member.
    const auto members = [&object, this] { return object.getActionGroup(mGroupId)->actionIdList; };
    const auto listed = [&object](int actionId) {
        return std::any_of(object.actionList.cbegin(), object.actionList.cend(),
                           [actionId](const ObjAction &action) { return action.id() == actionId; });
    };
    int at = 0;
    for (int actionId : wanted) {
        // Members already present keep their place. With members 4, 1 and the list 1, 7, 4, action
        // 1 is found at index 1, so 7 joins at 2, giving 4, 1, 7.
        if (!members().contains(actionId) && listed(actionId))
            edit.joinGroup(mGroupId, actionId, at);
        // Read back from the group rather than assumed. An id that did not become a member leaves
        // the insert position as it was.
        const int placed = members().indexOf(actionId);
        if (placed >= 0)
            at = placed + 1;
    }
}

// Looks at shown rows only and leaves this group's own membership alone. It has to run before
// setActionIdList() when both are used, because that call rebuilds the rows and the unchecked
// states are lost.
void ObjectActionGroupActionListModel::applyMoveOutOfGroup()
{
    ObjectData *data = object();
    if (!data)
        return;
    ActionGraphEdit edit(*data);
    const QHash<int, int> others = otherGroupByActionId(*data);
    for (int row = 0; row < rowCount(); row++) {
        const int id = item(row)->data(RoleId).toInt();
        // Recorded like every other group move, so that an undo brings the membership back.
        if (item(row)->data(RoleNewState).toInt() == Qt::Unchecked && others.contains(id))
            edit.leaveGroup(others.value(id), id);
    }
}

void ObjectActionGroupActionListModel::appendNew(bool image, int itemId, int hdivCount, int vdivCount)
{
    Q_UNUSED(image)
    Q_UNUSED(itemId)
    Q_UNUSED(hdivCount)
    Q_UNUSED(vdivCount)
}

void ObjectActionGroupActionListModel::applyTo(int id, bool image, int itemId, int hdivCount, int vdivCount)
{
    Q_UNUSED(id)
    Q_UNUSED(image)
    Q_UNUSED(itemId)
    Q_UNUSED(hdivCount)
    Q_UNUSED(vdivCount)
}
