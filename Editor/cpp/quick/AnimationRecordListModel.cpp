/*
 * Keeps the rows of a list model and a list of records in step. Subclasses supply the ids, the
 * rows and the data edit through listIds(), buildRow() and exchange(); refreshPartial() brings the
 * rows up to the list, while moveRow() changes both sides together. The move operations use row
 * numbers and list positions as the same numbers, so the rows have to match the list before a move
 * begins. A move that gets past its list check ends in rowsMoved().
 */
#include "AnimationRecordListModel.h"

#include "RowMerge.h"
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"

#include <QDebug>

#include <algorithm>

namespace {

const char *const kSource = "cpp/quick/AnimationRecordListModel";

} // namespace

// Only the pointer to className is kept, so the text must outlive the model, as a string literal
// does.
AnimationRecordListModel::AnimationRecordListModel(const char *className, int selectedRole, QObject *parent)
    : SelectableIdListModel(RoleIdValue, selectedRole, parent)
    , mClassName(className)
{
}

QHash<int, QByteArray> AnimationRecordListModel::roleNames() const
{
    // The shared roles take the numbers 257 to 263, so a subclass has to number its own from 264.
    // The selection role differs by subclass and is therefore added from the member.
    return { { RoleNameValue, "name" },         { RoleIdValue, "id" },
             { RoleImageValue, "image" },       { RoleItemIdValue, "itemId" },
             { RoleFilenameValue, "filename" }, { RoleHdivCountValue, "hdivCount" },
             { RoleVdivCountValue, "vdivCount" }, { RoleAnimIndexValue, "animIndex" },
             { mSelectedRole, "selected" } };
}

AnimationData *AnimationRecordListModel::animationOf(int animationId) const
{
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<AnimationData>().getData(animationId) : nullptr;
}

void AnimationRecordListModel::setResource(QStandardItem *row, const QVariantList &resource)
{
    // [image, item id, file name, hdivCount, vdivCount, cell], as the resource info holds them
    // even when it names no record; a sheet has at least one cell each way.
    row->setData(resource.value(0).toBool(), RoleImageValue);
    // Missing entries read as defaults: an empty list gives item id 0, no file name, cell 0 and a
    // sheet of 1 by 1.
    row->setData(resource.value(1).toInt(), RoleItemIdValue);
    row->setData(resource.value(2).toString(), RoleFilenameValue);
    row->setData(std::max(1, resource.value(3).toInt()), RoleHdivCountValue);
    row->setData(std::max(1, resource.value(4).toInt()), RoleVdivCountValue);
    row->setData(resource.value(5).toInt(), RoleAnimIndexValue);
}

void AnimationRecordListModel::warn(const char *source, int line, const char *operation, const QString &text,
                                    const QVariant &value) const
{
    qWarning().noquote() << source << QString("%1::%2").arg(mClassName, operation) << line << text << value.toString();
}

void AnimationRecordListModel::refresh()
{
    // Clearing first makes every row a new one, so the selection kept in the rows is lost. It also
    // empties the model when the list is gone, whereas refreshPartial() alone then leaves the old
    // rows standing.
    removeRows(0, rowCount());
    refreshPartial();
}

void AnimationRecordListModel::refreshPartial()
{
    QList<int> ids;
    if (!listIds(&ids) || !listsRows())
        return;
    mergeRowsWithIds(this, RoleIdValue, ids, [this](int index) { return buildRow(index); });
    if (emitsSelectionOnRefresh())
        emit selectedIdListChanged();
}

int AnimationRecordListModel::getIndexByName(const QString &name) const
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleNameValue).toString() == name)
            return row;
    }
    return -1;
}

void AnimationRecordListModel::moveRow(int from, int to)
{
    // takeRow() hands the items over without deleting them, so the row keeps its roles. The place
    // to is counted after the removal: A B C with from 0 and to 2 becomes B C A.
    insertRow(to, takeRow(from));
    exchange(from, to);
}

void AnimationRecordListModel::applyMove(const QVariant &moveList)
{
    qDebug() << kSource << mClassName << "applyMove" << moveList;
    const QVariantList moves = moveList.toList();
    // A drag over a list that is gone is no fault: it moves nothing.
    QList<int> ids;
    if (!listIds(&ids))
        return;
    // The rows are brought up to date after every drag, also one that moved nothing.
    if (!moves.isEmpty()) {
        // Only the two ends of the drag matter: [[3,2],[2,1]] gives src 3 and dst 1, walked as 3
        // to 2 and 2 to 1.
        const int src = moves.first().toList().value(0).toInt();
        const int dst = moves.last().toList().value(1).toInt();
        if (src < 0 || src >= rowCount() || dst < 0 || dst >= rowCount()) {
            qDebug() << kSource << mClassName << "applyMove" << "out of range" << src << dst;
        } else {
            for (int g = src; g != dst; g += src < dst ? 1 : -1)
                moveRow(g, src < dst ? g + 1 : g - 1);
        }
    }
    rowsMoved("applyMove");
}

void AnimationRecordListModel::applyMultiMove(int srcIndex, int dstIndex, const QList<int> &idList)
{
    qDebug() << kSource << mClassName << "applyMultiMove" << srcIndex << dstIndex << idList;
    QList<int> ids;
    if (!checkList("applyMultiMove") || !listIds(&ids))
        return;
    // The lowest ones first would shift the places of the others.
    QList<int> sorted = idList;
    // Ids that are not in the list have index -1, so they sort last and are skipped with a warning
    // below.
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) { return ids.indexOf(a) > ids.indexOf(b); });
    // The gap to insert at, counted before any row is taken out. For A B C D E with A and C moved
    // from 0 to 3 it is 4: C goes from 2 to 3, then A from 0 to 2, giving B D A C E.
    int insertIndex = dstIndex >= srcIndex ? dstIndex + 1 : dstIndex;
    warn(kSource, __LINE__, "applyMultiMove", "insertIndex", insertIndex);
    for (int id : sorted) {
        // Each move shifts positions, so the ids are read again for every record.
        listIds(&ids);
        const int h = ids.indexOf(id);
        if (h < 0) {
            warn(kSource, __LINE__, "applyMultiMove", "index not found", id);
        } else if (h == insertIndex) {
            warn(kSource, __LINE__, "applyMultiMove", QString("%1 %2 not moved").arg(id).arg(h));
        } else if (h < insertIndex) {
            warn(kSource, __LINE__, "applyMultiMove", QString("%1 %2 move downward").arg(id).arg(h));
            // Taking the row out from above the gap moves the gap up by one. In an upward move it
            // stays, and the next record pushes this one down, which keeps their order.
            insertIndex--;
            moveRow(h, insertIndex);
        } else {
            warn(kSource, __LINE__, "applyMultiMove", QString("%1 %2 move upward").arg(id).arg(h));
            moveRow(h, insertIndex);
        }
    }
    rowsMoved("applyMultiMove");
}
