#ifndef ROWMERGE_H
#define ROWMERGE_H

#include <QList>

#include <functional>

class QStandardItem;
class QStandardItemModel;

// Brings the rows of a list model in line with the ids of the list it shows, keeping the rows
// that survive (and what they cache) in place: rows of ids that are gone are removed, rows for
// new ids are made by newRow(position in ids) where they belong. The surviving rows must be in
// the list's order.
void mergeRowsWithIds(QStandardItemModel *model, int idRole, const QList<int> &ids,
                      const std::function<QStandardItem *(int)> &newRow);

#endif // ROWMERGE_H
