/*
 * Gives the base selection model each row's type as its range kind, read from the list model's
 * type role.
 */
#include "ObjectGraphItemSelectionModel.h"

#include "quick/ObjectGraphItemListModel.h"

ObjectGraphItemSelectionModel::ObjectGraphItemSelectionModel(QAbstractItemModel *model, QObject *parent)
    : TreeListItemSelectionModel(model, parent)
{
}

QVariant ObjectGraphItemSelectionModel::rangeKind(const QModelIndex &index) const
{
    return index.data(ObjectGraphItemListModel::RoleType);
}
