#ifndef OBJECTGRAPHITEMLISTMODEL_H
#define OBJECTGRAPHITEMLISTMODEL_H

#include <QModelIndex>
#include <QStandardItemModel>
#include <QVariantList>

class ObjectData;

// The side list of an object's action program: its actions, the links between two actions
// and its groups, under the three category rows "Action", "Link" and "Group". Rows are kept
// across refreshes while their item still exists, so that the view keeps its expansion and
// selection; a filter text keeps only the item rows that contain it.
class ObjectGraphItemListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleType READ roleType CONSTANT)
    Q_PROPERTY(int RoleActionId1 READ roleActionId1 CONSTANT)
    Q_PROPERTY(int RoleActionId2 READ roleActionId2 CONSTANT)
    Q_PROPERTY(int RoleGroupId READ roleGroupId CONSTANT)
public:
    enum Role { RoleName = Qt::DisplayRole, RoleId = 257, RoleType = 258, RoleActionId1 = 259, RoleActionId2 = 260,
                RoleGroupId = 261 };
    Q_ENUM(Role)

    explicit ObjectGraphItemListModel(QObject *parent = nullptr);
    ~ObjectGraphItemListModel() override;
    QHash<int, QByteArray> roleNames() const override;

    int itemId() const { return mItemId; }
    void setItemId(int id);
    QString filterText() const { return mFilterText; }
    void setFilterText(const QString &text);
    int roleName() const { return RoleName; }
    int roleId() const { return RoleId; }
    int roleType() const { return RoleType; }
    int roleActionId1() const { return RoleActionId1; }
    int roleActionId2() const { return RoleActionId2; }
    int roleGroupId() const { return RoleGroupId; }

    Q_INVOKABLE void refresh();
    // Brings the rows in line with the object, keeping the rows whose item is still listed.
    Q_INVOKABLE void refreshPartial();
    // The row of the item (a category row for id -1); invalid when none.
    Q_INVOKABLE QModelIndex getModelIndexByTypeId(int type, int id) const;
    // [type, id] of the row; [-1, -1] for no row.
    Q_INVOKABLE QVariantList getTypeIdByModelIndex(const QModelIndex &modelIndex) const;
    // The rows that show the action's or group's name, a renamed action's links included.
    Q_INVOKABLE void updateName(int type, int id);

signals:
    void itemIdChanged();
    void filterTextChanged();

private:
    struct Entry {
        int id;
        QString text;
    };

    ObjectData *object() const;
    QList<Entry> wantedEntries(const ObjectData &object, int type) const;
    QString linkText(const ObjectData &object, int linkId) const;
    void setRelations(QStandardItem *row, ObjectData &object) const;
    void mergeCategory(QStandardItem *category, ObjectData &object, const QList<Entry> &wanted);

    int mItemId = -1;
    QString mFilterText;
};

#endif // OBJECTGRAPHITEMLISTMODEL_H
