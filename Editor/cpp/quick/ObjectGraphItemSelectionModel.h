#ifndef OBJECTGRAPHITEMSELECTIONMODEL_H
#define OBJECTGRAPHITEMSELECTIONMODEL_H

#include "quick/TreeListItemSelectionModel.h"

// The selection of the action program's side list: actions, links and groups under their
// category rows. A range runs between two rows of one kind, so it never crosses a category.
class ObjectGraphItemSelectionModel : public TreeListItemSelectionModel
{
    Q_OBJECT

public:
    explicit ObjectGraphItemSelectionModel(QAbstractItemModel *model = nullptr, QObject *parent = nullptr);

protected:
    QVariant rangeKind(const QModelIndex &index) const override;
};

#endif // OBJECTGRAPHITEMSELECTIONMODEL_H
