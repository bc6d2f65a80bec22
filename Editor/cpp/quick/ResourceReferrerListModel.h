#ifndef RESOURCEREFERRERLISTMODEL_H
#define RESOURCEREFERRERLISTMODEL_H

#include <QDebug>
#include <QStandardItemModel>

// What the small per-resource "used by" models share: one row a referring record, with its
// jump target in three roles. The material pages use ReferrerListModel instead.
class ResourceReferrerListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleRegion READ roleRegion CONSTANT)
    Q_PROPERTY(int RoleSubRegion READ roleSubRegion CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)

public:
    enum { RoleName = Qt::DisplayRole, RoleRegion = Qt::UserRole + 1, RoleId = Qt::UserRole + 2,
           RoleSubRegion = Qt::UserRole + 3 };

    explicit ResourceReferrerListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int roleName() const { return RoleName; }
    int roleRegion() const { return RoleRegion; }
    int roleSubRegion() const { return RoleSubRegion; }
    int roleId() const { return RoleId; }

    // The id of the referring record of the row; -1 for no row.
    Q_INVOKABLE int getIdByIndex(const QModelIndex &index) const;
    Q_INVOKABLE virtual void refresh();

protected:
    void appendReferrer(const QString &text, int region, int subRegion, int id);
    // A changed owner value is stored and announced, then the rows are read again.
    template<class Model>
    void changeOwner(int *member, int value, void (Model::*changed)())
    {
        if (value == *member)
            return;
        qDebug() << "cpp/quick/ResourceReferrerListModel" << "ResourceReferrerListModel::changeOwner" << __LINE__
                 << *member << value;
        *member = value;
        emit (static_cast<Model *>(this)->*changed)();
        refresh();
    }
};

#endif // RESOURCEREFERRERLISTMODEL_H
