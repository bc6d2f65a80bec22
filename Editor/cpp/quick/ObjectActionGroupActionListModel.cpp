#include "ObjectActionGroupActionListModel.h"

#include "ProjectData.h"
#include "ProjectData/ActionGraphEdit.h"
#include "ProjectData/ActionGraphUpkeep.h"
#include "ProjectData/ObjectData.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/ObjectActionGroupActionListModel";

} // namespace

ObjectActionGroupActionListModel::ObjectActionGroupActionListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
    refresh();
}

ObjectActionGroupActionListModel::~ObjectActionGroupActionListModel()
{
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
    refresh();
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
    return project && mItemId >= 0 ? project->collection<ObjectData>().getData(mItemId) : nullptr;
}

void ObjectActionGroupActionListModel::dropHiddenRows()
{
    qDeleteAll(mHiddenRows);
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
        if (group.id() != mGroupId && group.actionIdList.contains(actionId))
            return Qt::PartiallyChecked;
    }
    const ObjActionGroup *own = const_cast<ObjectData &>(object).getActionGroup(mGroupId);
    return own && own->actionIdList.contains(actionId) ? Qt::Checked : Qt::Unchecked;
}

QStandardItem *ObjectActionGroupActionListModel::makeRow(const ObjectData &object, int actionId) const
{
    const ObjAction *action = const_cast<ObjectData &>(object).getAction(actionId);
    auto *row = new QStandardItem(action ? action->textField("name") : QString());
    const int state = mAll ? initialState(object, actionId) : Qt::Checked;
    row->setData(actionId, RoleId);
    row->setData(state, RoleState);
    row->setData(state, RoleNewState);
    return row;
}

void ObjectActionGroupActionListModel::refreshPartial()
{
    ObjectData *data = object();
    const ObjActionGroup *group = data ? data->getActionGroup(mGroupId) : nullptr;
    if (!group) {
        qWarning() << kSource << "ObjectActionGroupActionListModel::refreshPartial" << __LINE__ << "groupData not found" << mItemId
                   << mGroupId;
        return;
    }
    if (!mAll) {
        for (int actionId : group->actionIdList)
            appendRow(makeRow(*data, actionId));
        return;
    }
    QList<int> wanted;
    for (const ObjAction &action : qAsConst(data->actionList)) {
        if (mSearchText.isEmpty() || action.textField("name").contains(mSearchText))
            wanted.append(action.id());
    }
    // Rows the search hides are kept aside with their choice; rows it shows come back with it.
    for (int row = rowCount() - 1; row >= 0; row--) {
        const int id = item(row)->data(RoleId).toInt();
        if (wanted.contains(id))
            continue;
        delete mHiddenRows.take(id);
        mHiddenRows.insert(id, takeRow(row).first());
    }
    // The actions hidden from the start are kept aside as the data has them: a list opened with a
    // search text still holds the members the text hides.
    for (const ObjAction &action : qAsConst(data->actionList)) {
        if (!wanted.contains(action.id()) && !mHiddenRows.contains(action.id()))
            mHiddenRows.insert(action.id(), makeRow(*data, action.id()));
    }
    for (int index = 0; index < wanted.size(); index++) {
        const int id = wanted.at(index);
        if (index < rowCount() && item(index)->data(RoleId).toInt() == id)
            continue;
        QStandardItem *row = mHiddenRows.take(id);
        insertRow(index, row ? row : makeRow(*data, id));
    }
}

void ObjectActionGroupActionListModel::moveAction(int actionId, int groupId, int index)
{
    if (ObjectData *data = object())
        ActionGraphEdit(*data).moveActionToGroup(actionId, groupId, index);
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
    if (group->actionIdList.contains(id)) {
        moveAction(id, -1);
        return;
    }
    // The move sizes the group itself; otherwise its box is measured again all the same.
    ActionGraphUpkeep(*data).updateGroupSize(*group, -1, -1);
}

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
        if (item(row)->data(RoleNewState).toInt() == Qt::Checked)
            ids.append(item(row)->data(RoleId).toInt());
    }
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
    // Through the group moves of the graph, so that links and bunch links follow in the same step.
    for (int actionId : QList<int>(group->actionIdList)) {
        if (!wanted.contains(actionId))
            moveAction(actionId, -1);
    }
    // A new member goes right after the member that comes before it in the list given.
    const auto members = [data, this] { return data->getActionGroup(mGroupId)->actionIdList; };
    int at = 0;
    for (int actionId : qAsConst(wanted)) {
        if (!members().contains(actionId))
            moveAction(actionId, mGroupId, at);
        const int placed = members().indexOf(actionId);
        if (placed >= 0)
            at = placed + 1;
    }
    // Fitted again even when no member moved.
    ActionGraphUpkeep(*data).updateGroupSize(*data->getActionGroup(mGroupId), -1, -1);
    refresh();
}

void ObjectActionGroupActionListModel::applyMoveOutOfGroup()
{
    ObjectData *data = object();
    if (!data)
        return;
    ActionGraphUpkeep upkeep(*data);
    for (int row = 0; row < rowCount(); row++) {
        const int id = item(row)->data(RoleId).toInt();
        const int groupId = upkeep.getGroupIdByActionId(id);
        // Recorded like every other group move, so that an undo brings the membership back.
        if (item(row)->data(RoleNewState).toInt() == Qt::Unchecked && groupId >= 0 && groupId != mGroupId
            && groupId != ObjectData::kCommonActionGroupId)
            moveAction(id, -1);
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
