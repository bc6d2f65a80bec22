/*
 * Keeps each row's id and selection flag as item data under the two roles given at construction.
 * Ids may repeat: lookups scan the rows, and selecting an id touches all of its rows. Selection
 * changes are written to the items first and signalled once at the end.
 */
#include "SelectableIdListModel.h"

#include <algorithm>

SelectableIdListModel::SelectableIdListModel(int idRole, int selectedRole, QObject *parent)
    : QStandardItemModel(parent)
    , mIdRole(idRole)
    , mSelectedRole(selectedRole)
{
    setColumnCount(1);
}

int SelectableIdListModel::idAt(int row) const
{
    // Callers must pass an existing row that holds an item.
    return item(row)->data(mIdRole).toInt();
}

int SelectableIdListModel::lastRowOf(int id) const
{
    for (int row = rowCount() - 1; row >= 0; row--) {
        if (idAt(row) == id)
            return row;
    }
    return -1;
}

void SelectableIdListModel::removeRowOf(int id)
{
    const int row = getIndexById(id);
    if (row >= 0)
        removeRow(row);
}

void SelectableIdListModel::setSelected(int id, bool selected, bool single)
{
    // With single set, an id that no row has clears the whole selection.
    for (int row = 0; row < rowCount(); row++) {
        if (idAt(row) == id)
            item(row)->setData(selected, mSelectedRole);
        else if (single)
            item(row)->setData(false, mSelectedRole);
    }
    emit selectedIdListChanged();
}

void SelectableIdListModel::setSelectedBetween(int id1, int id2)
{
    const int row1 = lastRowOf(id1);
    const int row2 = lastRowOf(id2);
    if (row1 < 0 || row2 < 0) {
        // With neither id found this becomes setSelected(-1, false, true), which unselects every
        // row.
        setSelected(row1 >= 0 ? id1 : row2 >= 0 ? id2 : -1, row1 >= 0 || row2 >= 0, true);
        return;
    }
    // In rows with ids 4, 7, 9, 2, the ends 9 and 4 are rows 2 and 0, so 4, 7 and 9 are selected;
    // the order of the ends does not matter.
    for (int row = 0; row < rowCount(); row++)
        item(row)->setData(row >= std::min(row1, row2) && row <= std::max(row1, row2), mSelectedRole);
    emit selectedIdListChanged();
}

QList<int> SelectableIdListModel::getSelectedIdList() const
{
    QList<int> ids;
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(mSelectedRole).toBool())
            ids.append(idAt(row));
    }
    return ids;
}

int SelectableIdListModel::getIdByIndex(int index) const
{
    return index >= 0 && index < rowCount() ? idAt(index) : -1;
}

int SelectableIdListModel::getIndexById(int id) const
{
    for (int row = 0; row < rowCount(); row++) {
        if (idAt(row) == id)
            return row;
    }
    return -1;
}
