/*
 * Lists screens with their membership in a flow group and lets a user prepare a new membership
 * before it is stored. Each row holds the state found when it was built and a second, editable
 * state; getCheckedScreenIdList() collects the latter and setScreenIdList() writes a list of ids
 * to the flow data. In "all" mode a change of the search text merges rows in place, moving
 * filtered ones to mHidden and back. Outside it the rows are rebuilt, and the search only sets a
 * visibility flag.
 */
#include "TransitionFlowGroupScreenListModel.h"

#include "ProjectData.h"
#include "ProjectData/TransitionFlowData.h"
#include "UndoRedo.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/TransitionFlowGroupScreenListModel";

QString screenName(const TransitionFlowData *flow, int screenId)
{
    const TransitionFlowScreen *screen = flow ? flow->findScreenById(screenId) : nullptr;
    return screen ? screen->getName() : QString();
}

} // namespace

TransitionFlowGroupScreenListModel::TransitionFlowGroupScreenListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
    refreshPartial();
}

TransitionFlowGroupScreenListModel::~TransitionFlowGroupScreenListModel()
{
    // Items in mHidden were taken out of the model with takeRow(), so the model no longer owns
    // them and would not delete them.
    clearHidden();
}

QHash<int, QByteArray> TransitionFlowGroupScreenListModel::roleNames() const
{
    return { { Qt::DisplayRole, "name" }, { RoleIdValue, "id" }, { RoleStateValue, "iniState" },
             { RoleNewStateValue, "newState" }, { RoleVisibleValue, "itemVisible" } };
}

void TransitionFlowGroupScreenListModel::setGroupId(int groupId)
{
    if (groupId == mGroupId)
        return;
    // Hidden items carry states that belong to the old group. Left in place, they would be put
    // back as rows of the new one by refreshAll().
    clearHidden();
    mGroupId = groupId;
    emit groupIdChanged();
    refresh();
}

void TransitionFlowGroupScreenListModel::setAll(bool all)
{
    if (all == mAll)
        return;
    mAll = all;
    emit allChanged();
    refresh();
}

void TransitionFlowGroupScreenListModel::setSearchText(const QString &text)
{
    if (text == mSearchText)
        return;
    mSearchText = text;
    emit searchTextChanged();
    // Outside "all" mode the rows are appended afresh.
    if (mAll)
        refreshPartial();
    else
        refresh();
}

TransitionFlowData *TransitionFlowGroupScreenListModel::flow()
{
    ProjectData *project = ProjectData::instance();
    return project ? &project->transitionFlowData() : nullptr;
}

const TransitionFlowGroup *TransitionFlowGroupScreenListModel::group() const
{
    const TransitionFlowData *data = flow();
    return data ? data->findGroupById(mGroupId) : nullptr;
}

void TransitionFlowGroupScreenListModel::clearHidden()
{
    qDeleteAll(mHidden);
    mHidden.clear();
}

void TransitionFlowGroupScreenListModel::refresh()
{
    clear();
    // clear() also sets the column count to zero, so the single column has to be restored. It does
    // not touch mHidden, whose items are outside the model.
    setColumnCount(1);
    refreshPartial();
}

QStandardItem *TransitionFlowGroupScreenListModel::newRow(int screenId, int state, bool withVisible) const
{
    const QString name = screenName(flow(), screenId);
    auto *row = new QStandardItem(name);
    row->setData(screenId, RoleIdValue);
    row->setData(state, RoleStateValue);
    // Both states start out equal. setNewState() alters only this one, so the initial state stays
    // available for comparison.
    row->setData(state, RoleNewStateValue);
    // The match is case-sensitive, and an empty search text shows the row. "All" mode leaves this
    // role unset because there the filter decides which rows exist.
    if (withVisible)
        row->setData(mSearchText.isEmpty() || name.contains(mSearchText), RoleVisibleValue);
    row->setEditable(false);
    return row;
}

void TransitionFlowGroupScreenListModel::refreshPartial()
{
    const TransitionFlowGroup *current = group();
    if (!current) {
        qDebug() << kSource << "refreshPartial" << "groupData not found" << mGroupId;
        return;
    }
    if (mAll) {
        refreshAll(*current);
        return;
    }
    // Rows are added to whatever the model already holds, which is why refresh() clears it first.
    for (int screenId : current->screenIdList)
        appendRow(newRow(screenId, InThisGroup, true));
}

void TransitionFlowGroupScreenListModel::refreshAll(const TransitionFlowGroup &current)
{
    const TransitionFlowData *data = flow();
    QHash<int, bool> inOtherGroup;
    QList<int> wanted;
    for (const TransitionFlowScreen &screen : data->flowScreenList) {
        // Every screen starts as being in no other group; the loop over the groups below turns the
        // entry to true where one holds it.
        inOtherGroup.insert(screen.id(), false);
        if (mSearchText.isEmpty() || screen.getName().contains(mSearchText))
            wanted.append(screen.id());
    }
    for (const TransitionFlowGroup &other : data->flowGroupList) {
        if (other.id() == mGroupId)
            continue;
        for (int screenId : other.screenIdList)
            inOtherGroup.insert(screenId, true);
    }
    const auto rowFor = [&](int screenId) {
        // take() removes the entry from mHidden, and the insertion that follows gives the item
        // back to the model. Without the removal, clearHidden() would delete an item the model
        // owns.
        if (QStandardItem *hidden = mHidden.take(screenId))
            return hidden;
        // Another group takes precedence: a screen listed both there and in this group is shown as
        // InOtherGroup.
        const int state = inOtherGroup.value(screenId) ? InOtherGroup
                          : current.screenIdList.contains(screenId) ? InThisGroup : InNoGroup;
        return newRow(screenId, state, false);
    };
    // upper is the lowest wanted index already dealt with. For wanted A, B, C, D and rows B, D: D
    // sets it to 3, B has C inserted after it and sets it to 1, and the last loop puts A in front.
    // This assumes that surviving rows stand in the same relative order as in wanted.
    int upper = wanted.size();
    // Going from the back, taking out or inserting a row leaves the numbers of the rows still to
    // be visited unchanged.
    for (int r = rowCount() - 1; r >= 0; r--) {
        const int screenId = item(r)->data(RoleIdValue).toInt();
        const int k = wanted.indexOf(screenId);
        if (k < 0) {
            // Kept aside, not deleted: its state comes back with it.
            mHidden.insert(screenId, takeRow(r).first());
            continue;
        }
        // Inserting in descending order at one fixed row leaves the new rows in ascending order.
        for (int j = upper - 1; j > k; j--)
            insertRow(r + 1, rowFor(wanted[j]));
        upper = qMin(upper, k);
    }
    for (int j = upper - 1; j >= 0; j--)
        insertRow(0, rowFor(wanted[j]));
}

int TransitionFlowGroupScreenListModel::rowOf(int screenId) const
{
    for (int r = 0; r < rowCount(); r++) {
        if (item(r)->data(RoleIdValue).toInt() == screenId)
            return r;
    }
    return -1;
}

void TransitionFlowGroupScreenListModel::deleteById(int screenId)
{
    const int row = rowOf(screenId);
    if (row >= 0)
        removeRow(row);
    const TransitionFlowGroup *current = group();
    if (!current) {
        qDebug() << kSource << "deleteById" << "group id not found" << mGroupId;
        return;
    }
    // The place in the group's list is looked up separately, since it need not equal the row
    // number.
    const int position = current->screenIdList.indexOf(screenId);
    if (position >= 0)
        flow()->deleteGroupScreenId(mGroupId, position);
    flow()->updateGroupSize(mGroupId);
}

void TransitionFlowGroupScreenListModel::setNewState(int screenId, int state)
{
    const int row = rowOf(screenId);
    // Changes the row only; the flow data keeps its membership until setScreenIdList() is called.
    // An id without a row is ignored.
    if (row >= 0)
        item(row)->setData(state, RoleNewStateValue);
}

QVariant TransitionFlowGroupScreenListModel::getCheckedScreenIdList() const
{
    QVariantList ids;
    for (int r = 0; r < rowCount(); r++) {
        if (item(r)->data(RoleNewStateValue).toInt() == InThisGroup)
            ids.append(item(r)->data(RoleIdValue).toInt());
    }
    // Hidden ids follow the rows in no particular order, as they come from a hash.
    for (auto it = mHidden.cbegin(); it != mHidden.cend(); ++it) {
        if (it.value()->data(RoleNewStateValue).toInt() == InThisGroup)
            ids.append(it.key());
    }
    return ids;
}

void TransitionFlowGroupScreenListModel::setScreenIdList(const QVariant &screenIds)
{
    QList<int> ids;
    for (const QVariant &id : screenIds.toList()) {
        // Repeated ids are dropped and the first occurrence sets the order: 3, 5, 3 becomes 3, 5.
        if (!ids.contains(id.toInt()))
            ids.append(id.toInt());
    }
    TransitionFlowData *data = flow();
    // A group that is found also proves data to be non-null for the code below.
    if (!group()) {
        qDebug() << kSource << "setScreenIdList" << "group id not found" << mGroupId;
        return;
    }
    // One undo step for the whole change, the other groups' losses included; a caller's
    // open step takes it in.
    UndoRedo *undoRedo = UndoRedo::instance();
    const bool ownStep = undoRedo && !undoRedo->inTransaction();
    if (ownStep)
        undoRedo->beginSequence("transitionFlowGroupScreenListModel.setScreenIdList");
    // The loop runs over a copy because the deletions change the groups in the flow data.
    const QList<TransitionFlowGroup> groups = data->flowGroupList;
    for (const TransitionFlowGroup &other : groups) {
        if (other.id() == mGroupId)
            continue;
        for (int screenId : ids) {
            // Looked up in the live group each time, since earlier deletions shift positions: in
            // 4, 7, 9 the 7 moves from position 1 to 0 once 4 is gone. The copied group would
            // still say 1.
            const int position = data->findGroupById(other.id())->screenIdList.indexOf(screenId);
            if (position >= 0)
                data->deleteGroupScreenId(other.id(), position);
        }
    }
    data->setGroupScreenIdList(mGroupId, ids);
    if (ownStep)
        undoRedo->endSequence();
    // Rebuilds the rows after the step is closed, so new rows take their states from the stored
    // membership.
    refresh();
}
