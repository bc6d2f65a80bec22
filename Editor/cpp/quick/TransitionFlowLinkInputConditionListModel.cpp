/*
 * Lists the input conditions of one flow link as rows whose roles hold copies of the record's
 * fields. The link is looked up in the project again by mLinkId at each use, so no record pointer
 * is kept between calls, and a missing link is logged and leaves the flow's data alone. Adding and
 * applying write to the flow first and then fill the row from the stored record; applyCondAndTo
 * and deleteById change the row first.
 */
#include "TransitionFlowLinkInputConditionListModel.h"

#include "ProjectData.h"
#include "ProjectData/TransitionFlowData.h"
#include "tool/DataSupport.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/TransitionFlowLinkInputConditionListModel";
// The list's name for the flow's item edits. It names the same list that is read here as
// inputConditionList, so the two belong together.
const char *const kList = "inputConditionList";

// Null while there is no project. The edits below dereference the result only after a successful
// findLink or findCondition, which proves that it is not null.
TransitionFlowData *flow()
{
    ProjectData *project = ProjectData::instance();
    return project ? &project->transitionFlowData() : nullptr;
}

TransitionFlowLink *findLink(int linkId)
{
    TransitionFlowData *data = flow();
    return data ? data->findLinkById(linkId) : nullptr;
}

} // namespace

TransitionFlowLinkInputConditionListModel::TransitionFlowLinkInputConditionListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
    // mLinkId is still -1 here; the reload for a chosen link comes with setLinkId.
    refresh();
}

QHash<int, QByteArray> TransitionFlowLinkInputConditionListModel::roleNames() const
{
    return { { Qt::DisplayRole, "name" },
             { RoleIdValue, "id" },
             { RoleUseKeyValue, "useKey" },
             { RoleOperationKeyIdValue, "operationKeyId" },
             { RoleTriggerTypeValue, "triggerType" },
             { RoleDirectionInputTypeValue, "directionInputType" },
             { RoleDirectionBitValue, "directionBit" },
             { RoleCondAndValue, "condAnd" } };
}

void TransitionFlowLinkInputConditionListModel::setLinkId(int linkId)
{
    // Setting the same link again neither signals nor reloads. To show data changed elsewhere,
    // refresh() has to be called.
    if (linkId == mLinkId)
        return;
    mLinkId = linkId;
    // Emitted before the rows are rebuilt: a directly connected handler sees the new id together
    // with the previous link's rows.
    emit linkIdChanged();
    refresh();
}

void TransitionFlowLinkInputConditionListModel::setItemIndex(int itemIndex)
{
    if (itemIndex == mItemIndex)
        return;
    mItemIndex = itemIndex;
    emit itemIndexChanged();
    // The index does not choose the rows; this reads the conditions of the same link again.
    refresh();
}

// Copies the record into the roles, so a row shows the state at the time of filling until it is
// filled again.
void TransitionFlowLinkInputConditionListModel::fillRow(QStandardItem *row, const LinkInputCondition &condition)
{
    row->setText(condition.getLabel());
    row->setData(condition.intField("id"), RoleIdValue);
    row->setData(condition.boolField("useKey"), RoleUseKeyValue);
    row->setData(condition.intField("operationKeyId"), RoleOperationKeyIdValue);
    row->setData(condition.intField("triggerType"), RoleTriggerTypeValue);
    row->setData(condition.intField("directionInputType"), RoleDirectionInputTypeValue);
    row->setData(condition.intField("directionBit"), RoleDirectionBitValue);
    row->setData(condition.boolField("condAnd"), RoleCondAndValue);
    // An edit made in the view would change just the copy in the row and not the record, so
    // editing is off.
    row->setEditable(false);
}

void TransitionFlowLinkInputConditionListModel::refresh()
{
    // The old rows go before the lookup, so a link that is not found leaves an empty list and not
    // the rows of another link.
    removeRows(0, rowCount());
    const TransitionFlowLink *link = findLink(mLinkId);
    if (!link) {
        qDebug() << kSource << "refresh" << "linkData not found" << mLinkId;
        return;
    }
    for (const LinkInputCondition &condition : link->inputConditionList) {
        auto *row = new QStandardItem;
        fillRow(row, condition);
        appendRow(row);
    }
}

int TransitionFlowLinkInputConditionListModel::rowOf(int id) const
{
    for (int r = 0; r < rowCount(); r++) {
        if (item(r)->data(RoleIdValue).toInt() == id)
            return r;
    }
    return -1;
}

// The function name serves the debug message alone. Use the pointer before the next edit of the
// flow and look it up again afterwards, as applyTo does.
LinkInputCondition *TransitionFlowLinkInputConditionListModel::findCondition(int id, const char *function) const
{
    TransitionFlowLink *link = findLink(mLinkId);
    if (!link) {
        qDebug() << kSource << function << "linkData not found" << mLinkId;
        return nullptr;
    }
    LinkInputCondition *condition = link->findInputConditionById(id);
    if (!condition)
        qDebug() << kSource << function << "inputCondition not found" << mLinkId << id;
    return condition;
}

void TransitionFlowLinkInputConditionListModel::appendNew(bool useKey, int operationKeyId, int triggerType,
                                                          int directionInputType, int directionBit, bool condAnd)
{
    // Ids in use are gathered from the rows, not from the record, so the rows must match the link
    // when a condition is added.
    QList<int> ids;
    for (int r = 0; r < rowCount(); r++)
        ids.append(item(r)->data(RoleIdValue).toInt());
    const int id = DataSupport::allocateNewId(ids, 1);
    if (!findLink(mLinkId)) {
        qDebug() << kSource << "appendNew" << "linkData not found" << mLinkId;
        return;
    }
    LinkInputCondition condition;
    condition.setField("id", id);
    condition.setField("useKey", useKey);
    condition.setField("operationKeyId", operationKeyId);
    condition.setField("triggerType", triggerType);
    condition.setField("directionInputType", directionInputType);
    condition.setField("directionBit", directionBit);
    condition.setField("condAnd", condAnd);
    // The local condition is just a carrier for the values: the flow receives it as JSON and keeps
    // its own record.
    flow()->addLinkItem(mLinkId, kList, condition.toJson());
    // The row is made from the stored record, so it shows what the flow took over. If the id is
    // not found there, no row appears.
    if (const LinkInputCondition *added = findLink(mLinkId)->findInputConditionById(id)) {
        auto *row = new QStandardItem;
        fillRow(row, *added);
        appendRow(row);
    }
}

void TransitionFlowLinkInputConditionListModel::applyTo(int id, bool useKey, int operationKeyId, int triggerType,
                                                        int directionInputType, int directionBit)
{
    // Tested before the loop, so a missing link or condition means that not one of the five fields
    // is written.
    if (!findCondition(id, "applyTo"))
        return;
    const QList<QPair<const char *, QVariant>> values = { { "useKey", useKey },
                                                          { "operationKeyId", operationKeyId },
                                                          { "triggerType", triggerType },
                                                          { "directionInputType", directionInputType },
                                                          { "directionBit", directionBit } };
    for (const auto &value : values)
        flow()->setLinkItemValue(mLinkId, kList, id, value.first, value.second);
    // The record is looked up again after the edits, and the whole row is filled anew, because the
    // label may depend on the fields just changed.
    const int row = rowOf(id);
    if (const LinkInputCondition *condition = findCondition(id, "applyTo"); condition && row >= 0)
        fillRow(item(row), *condition);
}

void TransitionFlowLinkInputConditionListModel::applyCondAndTo(int id, bool condAnd)
{
    // Sets the one role in place without refilling the row, so its text stays as it was.
    for (int r = 0; r < rowCount(); r++) {
        if (item(r)->data(RoleIdValue).toInt() == id)
            item(r)->setData(condAnd, RoleCondAndValue);
    }
    if (findCondition(id, "applyCondAndTo"))
        flow()->setLinkItemValue(mLinkId, kList, id, "condAnd", condAnd);
}

void TransitionFlowLinkInputConditionListModel::deleteById(int id)
{
    const int row = rowOf(id);
    if (row >= 0)
        removeRow(row);
    const TransitionFlowLink *link = findLink(mLinkId);
    if (!link) {
        qDebug() << kSource << "deleteById" << "link id not found" << mLinkId;
        return;
    }
    // deleteLinkItem takes a position in the link's list, not an id, so the position is searched
    // in the record and not taken from the row.
    for (int i = 0; i < link->inputConditionList.size(); i++) {
        if (link->inputConditionList[i].intField("id") == id) {
            flow()->deleteLinkItem(mLinkId, kList, i);
            // Leave at once: after the deletion the positions the loop counts on no longer hold.
            return;
        }
    }
}
