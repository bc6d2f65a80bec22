/*
 * Works from the last row upwards, so that inserting or removing never shifts the rows still to be
 * checked.
 */
#include "RowMerge.h"

#include <QStandardItemModel>

void mergeRowsWithIds(QStandardItemModel *model, int idRole, const QList<int> &ids,
                      const std::function<QStandardItem *(int)> &newRow)
{
    // Position in ids of the nearest surviving row below. For ids 1, 2, 3, 4 and rows 2, 4 it goes
    // 4, 3, 1: id 3 is inserted after row 2, then id 1 on top.
    int bound = ids.size();
    for (int row = model->rowCount() - 1; row >= 0; row--) {
        const int k = ids.indexOf(model->item(row)->data(idRole).toInt());
        if (k < 0) {
            model->removeRow(row);
            continue;
        }
        for (int i = bound - 1; i > k; i--)
            model->insertRow(row + 1, newRow(i));
        bound = k;
    }
    for (int i = bound - 1; i >= 0; i--)
        model->insertRow(0, newRow(i));
}
