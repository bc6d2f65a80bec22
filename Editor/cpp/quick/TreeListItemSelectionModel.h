#ifndef TREELISTITEMSELECTIONMODEL_H
#define TREELISTITEMSELECTIONMODEL_H

#include <QItemSelectionModel>
#include <QList>
#include <QVariant>

class QStandardItemModel;

// The selection of a tree list view, by the rows' ids (the model's role named "id").
class TreeListItemSelectionModel : public QItemSelectionModel
{
    Q_OBJECT
    Q_PROPERTY(QList<int> selectedIdList READ getSelectedIdList NOTIFY selectedIdListChanged)

public:
    explicit TreeListItemSelectionModel(QAbstractItemModel *model = nullptr, QObject *parent = nullptr);

    Q_INVOKABLE int getSelectedCount() const { return selectedIndexes().count(); }
    // In the order of selection.
    Q_INVOKABLE QList<int> getSelectedIdList() const;
    // In tree order, without rows below another selected row.
    Q_INVOKABLE QList<int> getTreeSelectedIdList() const;
    Q_INVOKABLE void toggleSelected(const QModelIndex &modelIndex);
    Q_INVOKABLE void setSelectedBetweenCurrentAnd(const QModelIndex &modelIndex);
    Q_INVOKABLE void setSelectedBetween(int id1, int id2);
    Q_INVOKABLE QModelIndex getFirstSelectedModelIndex() const;
    Q_INVOKABLE void setSelectedIdList(const QList<int> &idList);

signals:
    void selectedIdListChanged();

public slots:
    void onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

protected:
    // Both ends of a range are rows of one kind, and only rows of that kind end it; the
    // project trees have a single kind.
    virtual QVariant rangeKind(const QModelIndex &) const { return QVariant(); }

private:
    QStandardItemModel *standardModel(const char *function) const;
    int idRole() const;
};

#endif // TREELISTITEMSELECTIONMODEL_H
