/*
 * Keeps the selection of a tree view and translates between model indexes and the ids of the rows.
 * The id role is looked up by name in the attached model, so the class works with models that
 * number their roles differently. The range methods walk the item tree and select or deselect row
 * by row, which needs a QStandardItemModel; with another model they change at most what clear()
 * clears. Each selection change is passed on as selectedIdListChanged, the notify signal of the id
 * list property.
 */
#include "TreeListItemSelectionModel.h"

#include "quick/TreeRowNavigation.h"

#include <QDebug>
#include <QSet>
#include <QStandardItemModel>

#include <functional>

namespace {

const char kSource[] = "cpp/quick/TreeListItemSelectionModel.cpp";

// Visits the rows below the item, parent before children, but not the item itself. The visitor
// must not add or remove rows, as the loop reads the row count and children live.
void walk(QStandardItem *item, const std::function<void(QStandardItem *)> &visit)
{
    for (int i = 0; i < item->rowCount(); i++) {
        visit(item->child(i));
        walk(item->child(i), visit);
    }
}

// The tree models keep their tree under one top row.
QStandardItem *topRow(QStandardItemModel *model)
{
    // An empty model gives its invisible root, so callers always get an item they can ask for its
    // rows.
    return model->rowCount() > 0 ? model->item(0) : model->invisibleRootItem();
}

} // namespace

TreeListItemSelectionModel::TreeListItemSelectionModel(QAbstractItemModel *model, QObject *parent)
    : QItemSelectionModel(model, parent)
{
    connect(this, &QItemSelectionModel::selectionChanged, this, &TreeListItemSelectionModel::onSelectionChanged);
}

void TreeListItemSelectionModel::onSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    emit selectedIdListChanged();
}

QStandardItemModel *TreeListItemSelectionModel::standardModel(const char *function) const
{
    auto *standard = qobject_cast<QStandardItemModel *>(const_cast<QAbstractItemModel *>(model()));
    if (!standard)
        qWarning() << kSource << function << __LINE__ << "QStandardItemModel not found" << model();
    return standard;
}

int TreeListItemSelectionModel::idRole() const
{
    // -1 without a model or without a role named "id".
    return model() ? model()->roleNames().key("id", -1) : -1;
}

QList<int> TreeListItemSelectionModel::getSelectedIdList() const
{
    QList<int> list;
    if (!standardModel("TreeListItemSelectionModel::getSelectedIdList"))
        return list;
    const int role = idRole();
    // One entry per selected index, negative ids included; getTreeSelectedIdList leaves those out.
    for (const QModelIndex &index : selectedIndexes())
        list.append(index.data(role).toInt());
    return list;
}

QList<int> TreeListItemSelectionModel::getTreeSelectedIdList() const
{
    QStandardItemModel *standard = standardModel("TreeListItemSelectionModel::getTreeSelectedIdList");
    if (!standard)
        return {};
    const int role = idRole();
    QSet<int> chosen;
    for (const QModelIndex &index : selectedIndexes()) {
        const int id = index.data(role).toInt();
        // Negative ids do not stand for an item of the tree and would otherwise count as a
        // selected ancestor of everything below them.
        if (id >= 0)
            chosen.insert(id);
    }
    QList<int> result;
    // Rows beside the tree (a palette's start point) count as well: the walk starts above them.
    walk(standard->invisibleRootItem(), [&](QStandardItem *item) {
        const int id = item->data(role).toInt();
        if (chosen.contains(id) && !result.contains(id))
            result.append(id);
    });
    // Drops each id that has a chosen ancestor. Ancestors stand earlier in tree order, so going
    // from the end tests a row while its ancestors are still listed, and removeAt does not disturb
    // the positions still to come. With folder 3 and its child 5 chosen, [3, 5] becomes [3].
    for (int i = result.count() - 1; i >= 0; i--) {
        QStandardItem *item = TreeRowNavigation::findById(standard->invisibleRootItem(), role, result[i]);
        for (QStandardItem *parent = item ? item->parent() : nullptr; parent; parent = parent->parent()) {
            if (result.contains(parent->data(role).toInt())) {
                result.removeAt(i);
                break;
            }
        }
    }
    return result;
}

void TreeListItemSelectionModel::toggleSelected(const QModelIndex &modelIndex)
{
    // Without a clear flag the other rows keep their state, and the current index does not move.
    select(modelIndex, isSelected(modelIndex) ? Deselect : Select);
}

void TreeListItemSelectionModel::setSelectedBetweenCurrentAnd(const QModelIndex &modelIndex)
{
    QStandardItemModel *standard = standardModel("TreeListItemSelectionModel::setSelectedBetweenCurrentAnd");
    if (!standard)
        return;
    QModelIndex first = currentIndex();
    QModelIndex second = modelIndex;
    qDebug() << kSource << "TreeListItemSelectionModel::setSelectedBetweenCurrentAnd" << __LINE__ << "currentIndex" << first;
    qWarning() << kSource << "TreeListItemSelectionModel::setSelectedBetweenCurrentAnd" << __LINE__ << first.row() << second.row();
    if (!first.isValid()) {
        qWarning() << kSource << "TreeListItemSelectionModel::setSelectedBetweenCurrentAnd" << __LINE__
                   << "modelIndex1 not found" << first;
        return;
    }
    if (!second.isValid()) {
        qWarning() << kSource << "TreeListItemSelectionModel::setSelectedBetweenCurrentAnd" << __LINE__
                   << "modelIndex2 not found" << second;
        return;
    }
    // The default rangeKind gives an invalid QVariant for both rows; these compare equal, so the
    // range goes ahead.
    const QVariant kind = rangeKind(first);
    if (rangeKind(second) != kind)
        return;
    const int role = idRole();
    const int id1 = first.data(role).toInt();
    const int id2 = second.data(role).toInt();
    qDebug() << kSource << "TreeListItemSelectionModel::setSelectedBetweenCurrentAnd" << __LINE__ << id1 << id2 << first.data().toString() << second.data().toString();
    bool inside = false;
    // One end alone selects just that row: the range closes on the row that opened it.
    const bool sameRow = first == second;
    // The range opens at whichever end comes first in tree order and closes at the other, and rows
    // outside are deselected. With rows 1, 2, 3, 4, current row 4 and a given row 2, row 1 is
    // deselected, 2 opens the range, 3 is taken along, and 4 is selected before it closes.
    walk(standard->invisibleRootItem(), [&](QStandardItem *item) {
        const QVariant value = item->data(role);
        // Rows without an id keep their selection state.
        if (!value.isValid())
            return;
        const int id = value.toInt();
        // Remembered before the opening test; otherwise the row that opens the range would close
        // it at once.
        const bool wasInside = inside;
        // The kind is compared as well as the id, since rows of different kinds may carry the same
        // id.
        const bool end = (id == id1 || id == id2) && rangeKind(item->index()) == kind;
        if (!inside && end)
            inside = true;
        select(item->index(), inside ? Select : Deselect);
        if ((wasInside || sameRow) && end)
            inside = false;
    });
}

void TreeListItemSelectionModel::setSelectedBetween(int id1, int id2)
{
    qDebug() << kSource << "TreeListItemSelectionModel::setSelectedBetween" << __LINE__ << id1 << id2;
    // Clears the current index as well as the selection, so a later setSelectedBetweenCurrentAnd
    // needs a new current row first.
    clear();
    auto *standard = qobject_cast<QStandardItemModel *>(const_cast<QAbstractItemModel *>(model()));
    if (!standard)
        return;
    const int role = idRole();
    QStandardItem *top = topRow(standard);
    int position1 = -1;
    int position2 = -1;
    qDebug() << kSource << "TreeListItemSelectionModel::setSelectedBetween" << __LINE__ << top->rowCount();
    // Looks just at the direct children of the top row; ids deeper in the tree leave their
    // position at -1.
    for (int k = 0; k < top->rowCount(); k++) {
        const int id = top->child(k)->data(role).toInt();
        qDebug() << kSource << "TreeListItemSelectionModel::setSelectedBetween" << __LINE__ << QString("%1=>%2").arg(k).arg(id);
        if (id == id1)
            position1 = k;
        if (id == id2)
            position2 = k;
    }
    qDebug() << kSource << "TreeListItemSelectionModel::setSelectedBetween" << __LINE__ << position1 << position2;
    if (position1 < 0 && position2 < 0)
        return;
    // With one end found, that row alone is selected.
    if (position1 < 0 || position2 < 0) {
        if (QStandardItem *item = TreeRowNavigation::findById(standard->invisibleRootItem(), role, position1 < 0 ? id2 : id1))
            select(item->index(), Select);
        return;
    }
    // The ends may come in either order: positions 5 and 2 give the range 2 to 5.
    const int low = qMin(position1, position2);
    const int high = qMax(position1, position2);
    for (int k = 0; k < top->rowCount(); k++) {
        const bool inRange = k >= low && k <= high;
        const QStandardItem *row = top->child(k);
        qDebug() << kSource << "TreeListItemSelectionModel::setSelectedBetween" << __LINE__ << (inRange ? "select" : "deselect") << row->data(role).toInt()
                 << row->text();
        select(row->index(), inRange ? Select : Deselect);
    }
}

QModelIndex TreeListItemSelectionModel::getFirstSelectedModelIndex() const
{
    if (!qobject_cast<QStandardItemModel *>(const_cast<QAbstractItemModel *>(model()))) {
        qDebug() << kSource << "TreeListItemSelectionModel::getFirstSelectedModelIndex" << __LINE__ << "not a QStandardItemModel"
                 << model();
        return QModelIndex();
    }
    if (selectedIndexes().isEmpty())
        return QModelIndex();
    // First in the order of the selection, which need not be the topmost row.
    return selectedIndexes().first();
}

void TreeListItemSelectionModel::setSelectedIdList(const QList<int> &idList)
{
    qDebug() << kSource << "TreeListItemSelectionModel::setSelectedIdList" << __LINE__ << idList;
    auto *standard = qobject_cast<QStandardItemModel *>(const_cast<QAbstractItemModel *>(model()));
    if (!standard)
        return;
    const int role = idRole();
    // Replaces the selection: rows at every depth whose id is not listed are deselected. Each
    // select() that changes something sends its own signal, so one call may announce several
    // changes.
    walk(standard->invisibleRootItem(), [&](QStandardItem *item) {
        select(item->index(), idList.contains(item->data(role).toInt()) ? Select : Deselect);
    });
}
