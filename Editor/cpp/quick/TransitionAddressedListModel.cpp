/*
 * Mirrors one list of a link or portal as rows, with the list's name, length, labels and default
 * entry supplied by a subclass through virtual methods. The type chooses between the flow and the
 * portal for each lookup and edit. Data is written first and the rows follow: a new entry gets one
 * more row, a deletion rebuilds them all, and a changed value needs updateRowText. Since a row's
 * id is a position, it holds only until entries before it are removed.
 */
#include "TransitionAddressedListModel.h"

#include "ProjectData.h"
#include "ProjectData/TransitionFlowData.h"
#include "ProjectData/TransitionPortalData.h"
#include "ProjectData/TreeItem.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/TransitionAddressedListModel";

} // namespace

TransitionAddressedListModel::TransitionAddressedListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    // Rows are not filled here, because refresh calls pure virtual methods that the subclass can
    // answer only once it is constructed.
    setColumnCount(1);
}

QHash<int, QByteArray> TransitionAddressedListModel::roleNames() const
{
    return { { Qt::DisplayRole, "name" }, { RoleIdValue, "id" }, { RoleMappingValue, "mapping" } };
}

// Shared body of the four setters. The rows are rebuilt before the signal goes out, so a handler
// already sees the rows of the new address.
void TransitionAddressedListModel::setAndRefresh(int *member, int value, void (TransitionAddressedListModel::*signal)())
{
    if (*member == value)
        return;
    *member = value;
    refresh();
    emit(this->*signal)();
}

void TransitionAddressedListModel::setType(int type)
{
    setAndRefresh(&mType, type, &TransitionAddressedListModel::typeChanged);
}

void TransitionAddressedListModel::setLinkId(int linkId)
{
    setAndRefresh(&mLinkId, linkId, &TransitionAddressedListModel::linkIdChanged);
}

void TransitionAddressedListModel::setPortalId(int portalId)
{
    setAndRefresh(&mPortalId, portalId, &TransitionAddressedListModel::portalIdChanged);
}

void TransitionAddressedListModel::setIdx(int idx)
{
    setAndRefresh(&mIdx, idx, &TransitionAddressedListModel::idxChanged);
}

TransitionFlowData *TransitionAddressedListModel::flow()
{
    ProjectData *project = ProjectData::instance();
    return project ? &project->transitionFlowData() : nullptr;
}

// Null for portal types even when the link id is valid, just as portal is null for type 0, so one
// address never reaches both kinds of data.
const TransitionFlowLink *TransitionAddressedListModel::link() const
{
    const TransitionFlowData *data = flow();
    return mType == 0 && data ? data->findLinkById(mLinkId) : nullptr;
}

TransitionPortalData *TransitionAddressedListModel::portal() const
{
    ProjectData *project = ProjectData::instance();
    return mType != 0 && project ? project->collection<TransitionPortalData>().getData(mPortalId) : nullptr;
}

const TransitionPortalMoveSetting *TransitionAddressedListModel::moveSetting() const
{
    const TransitionPortalData *record = portal();
    // The index is tested before it is used, as idx starts at -1 and the settings are addressed by
    // 0 and 1.
    return record && (mIdx == 0 || mIdx == 1) ? &record->moveSettingList[mIdx] : nullptr;
}

int TransitionAddressedListModel::portalSceneId(int side) const
{
    const TransitionPortalData *record = portal();
    return record && (side == 0 || side == 1) ? record->areaSettingList[side].intField("sceneId") : -1;
}

QStandardItem *TransitionAddressedListModel::newRow(int position) const
{
    auto *row = new QStandardItem(entryLabel(position));
    row->setData(position, RoleIdValue);
    // The mapping is a list holding one triple: position 2 gives [[0, 0, 2]]. Readers take the
    // third number of the inner list.
    row->setData(QVariantList { QVariant(QVariantList { 0, 0, position }) }, RoleMappingValue);
    row->setEditable(false);
    return row;
}

void TransitionAddressedListModel::refresh()
{
    removeRows(0, rowCount());
    if (!showsRows())
        return;
    // A missing list counts as -1, so the loop does not run and the model stays empty.
    const int count = entryCount();
    for (int position = 0; position < count; position++)
        appendRow(newRow(position));
}

int TransitionAddressedListModel::appendNew()
{
    // The old length is the position of the entry to come: with three entries the new one gets 3.
    // A missing list gives -1 and ends here, before the flow or portal is used.
    const int position = entryCount();
    if (position < 0 || listName().isEmpty())
        return -1;
    if (mType == 0)
        flow()->addLinkItem(mLinkId, listName(), newEntryJson());
    else
        portal()->insertMoveItem(mIdx, listName(), position, newEntryJson());
    // The length is read again to learn whether the edit took effect; a row is added only if it
    // grew by exactly one.
    if (entryCount() != position + 1)
        return -1;
    appendRow(newRow(position));
    return position;
}

void TransitionAddressedListModel::deleteById(int id)
{
    for (int r = 0; r < rowCount(); r++) {
        if (item(r)->data(RoleIdValue).toInt() != id)
            continue;
        // The default of -1 stands in for a mapping without a third number.
        for (const QVariant &element : item(r)->data(RoleMappingValue).toList()) {
            const int position = element.toList().value(2, -1).toInt();
            if (mType == 0 && link())
                flow()->deleteLinkItem(mLinkId, listName(), position);
            else if (mType != 0 && moveSetting())
                portal()->deleteMoveItem(mIdx, listName(), position);
        }
        break;
    }
    // Later entries have moved up, so ids are dealt out again: after deleting 1 from 0, 1, 2 the
    // former 2 has id 1. This also runs when no row had the id.
    refresh();
}

// The comparison is exact, and of several rows with the same label the first wins.
int TransitionAddressedListModel::getIndexByName(const QString &text) const
{
    for (int r = 0; r < rowCount(); r++) {
        if (item(r)->text() == text)
            return r;
    }
    return -1;
}

int TransitionAddressedListModel::positionOf(int id, const char *function) const
{
    for (int r = 0; r < rowCount(); r++) {
        if (item(r)->data(RoleIdValue).toInt() != id)
            continue;
        const QVariantList numbers = item(r)->data(RoleMappingValue).toList().value(0).toList();
        const int position = numbers.value(2, -1).toInt();
        // The position is checked against the current length of the list, since rows can be older
        // than the data when the list was edited without a refresh.
        if (numbers.value(0, -1).toInt() >= 0 && numbers.value(1, -1).toInt() >= 0 && position >= 0
                && position < entryCount())
            return position;
        qDebug() << kSource << function << "bad id" << id << numbers;
        return -1;
    }
    qDebug() << kSource << function << "bad id" << id << -1 << -1 << -1;
    return -1;
}

// Checks neither the position nor the address, so a -1 from positionOf has to be caught before
// this call. The row's label stays as it was until updateRowText.
void TransitionAddressedListModel::setEntryValue(int position, const QString &name, const QVariant &value)
{
    if (mType == 0)
        flow()->setLinkItemValue(mLinkId, listName(), position, name, value);
    else
        portal()->setMoveItemValue(mIdx, listName(), position, name, value);
}

void TransitionAddressedListModel::updateRowText(int id)
{
    for (int r = 0; r < rowCount(); r++) {
        if (item(r)->data(RoleIdValue).toInt() == id) {
            const int position = item(r)->data(RoleMappingValue).toList().value(0).toList().value(2, -1).toInt();
            // Changes the text in place instead of rebuilding, so the row and its id survive and
            // views keep their current row. An unknown id changes nothing.
            item(r)->setText(entryLabel(position));
            return;
        }
    }
}
