#ifndef TREEROWNAVIGATION_H
#define TREEROWNAVIGATION_H

#include <QStandardItem>

#include <functional>

// The walks of the tree views' row models over their rows. top is the model's top row (its
// invisible root item when empty); rows carry their record ids under the model's id role.
namespace TreeRowNavigation {

// Visits item and the rows below it depth first until visit answers false; false then.
bool walkTreeOrder(QStandardItem *item, const std::function<bool(QStandardItem *)> &visit);
// The first row in tree order from top whose id is id; null when none.
QStandardItem *findById(QStandardItem *top, int idRole, int id);
// -1 for no row or the top row; 0 for the top row's children, one more per level below.
int depth(QStandardItem *top, QStandardItem *item);
// The id of the row's ancestor (or the row) that is a child of the top row; -1 when none.
int ancestorId(QStandardItem *top, QStandardItem *item, int idRole);
int parentId(QStandardItem *item, int idRole);
// The row upCount levels up; null when the walk leaves the rows.
QStandardItem *ancestor(QStandardItem *item, int upCount);
// True when above is a parent row of item, the top row not counted.
bool isAncestor(QStandardItem *top, QStandardItem *above, QStandardItem *item);
// True when the row of id2 comes before the row of id1 in tree order.
bool isLower(QStandardItem *top, int idRole, int id1, int id2);

} // namespace TreeRowNavigation

#endif // TREEROWNAVIGATION_H
