/*
 * Searches and measures the row tree of an item model without changing it or keeping state.
 * findById() and isLower() go down from the top row through walkTreeOrder(), whose visitor ends
 * the walk by answering false; the other functions climb parent links from a given row.
 */
#include "TreeRowNavigation.h"

namespace TreeRowNavigation {

bool walkTreeOrder(QStandardItem *item, const std::function<bool(QStandardItem *)> &visit)
{
    if (!visit(item))
        return false;
    for (int i = 0; i < item->rowCount(); i++) {
        if (!walkTreeOrder(item->child(i), visit))
            return false;
    }
    return true;
}

QStandardItem *findById(QStandardItem *top, int idRole, int id)
{
    QStandardItem *found = nullptr;
    walkTreeOrder(top, [&](QStandardItem *item) {
        const QVariant value = item->data(idRole);
        // A row without an id would convert to 0 and pass for id 0, hence the validity test.
        if (value.isValid() && value.toInt() == id)
            found = item;
        return !found;
    });
    return found;
}

int depth(QStandardItem *top, QStandardItem *item)
{
    if (!item || item == top)
        return -1;
    int depth = 0;
    for (QStandardItem *parent = item->parent(); parent && parent != top; parent = parent->parent())
        depth++;
    return depth;
}

int ancestorId(QStandardItem *top, QStandardItem *item, int idRole)
{
    for (; item; item = item->parent()) {
        if (item->parent() == top)
            return item->data(idRole).toInt();
    }
    return -1;
}

int parentId(QStandardItem *item, int idRole)
{
    return item && item->parent() ? item->parent()->data(idRole).toInt() : -1;
}

QStandardItem *ancestor(QStandardItem *item, int upCount)
{
    for (int i = 0; i < upCount && item; i++)
        item = item->parent();
    return item;
}

bool isAncestor(QStandardItem *top, QStandardItem *above, QStandardItem *item)
{
    if (!above || !item)
        return false;
    // The row itself is not tested: with top, A, B and C nested in that order, the climb from C
    // tests B, then A. A child of the top row gives false at once.
    while (item->parent() != top) {
        item = item->parent();
        if (!item)
            return false;
        if (item == above)
            return true;
    }
    return false;
}

bool isLower(QStandardItem *top, int idRole, int id1, int id2)
{
    bool lower = false;
    walkTreeOrder(top, [&](QStandardItem *item) {
        const QVariant id = item->data(idRole);
        if (!id.isValid() || (id.toInt() != id1 && id.toInt() != id2))
            return true;
        // Whichever id is met first decides; equal ids give false.
        lower = id.toInt() != id1;
        return false;
    });
    return lower;
}

} // namespace TreeRowNavigation
