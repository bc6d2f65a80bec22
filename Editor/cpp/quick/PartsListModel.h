#ifndef PARTSLISTMODEL_H
#define PARTSLISTMODEL_H

#include <QStandardItemModel>
#include <QVariant>

#include <functional>

// The fixed catalogue of the part kinds the scene's parts panel offers for placing: the physics
// kinds in two folders, or the cameras, courses and slopes. Its roles and tree operations are
// those of the project tree model, so that the shared tree list view shows it; a row's id is
// the kind to place, -1 for a folder.
class PartsListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int partCategory READ partCategory WRITE setPartCategory NOTIFY partCategoryChanged)
    Q_PROPERTY(bool selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleFolder READ roleFolder CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleInfoBit READ roleInfoBit CONSTANT)
    Q_PROPERTY(int RoleColor READ roleColor CONSTANT)
    Q_PROPERTY(int RoleIcon READ roleIcon CONSTANT)
    Q_PROPERTY(int PartCategoryPhysics READ partCategoryPhysics CONSTANT)
    Q_PROPERTY(int PartCategoryOthers READ partCategoryOthers CONSTANT)

public:
    enum Role { RoleNameValue = Qt::DisplayRole, RoleFolderValue = 257, RoleIdValue, RoleInfoBitValue, RoleColorValue,
                RoleIconValue };
    enum PartCategory { PartCategoryPhysicsValue = 0, PartCategoryOthersValue = 1 };

    explicit PartsListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int partCategory() const { return mPartCategory; }
    void setPartCategory(int category);
    bool selection() const { return mSelection; }
    void setSelection(bool selection);
    int roleName() const { return RoleNameValue; }
    int roleFolder() const { return RoleFolderValue; }
    int roleId() const { return RoleIdValue; }
    int roleInfoBit() const { return RoleInfoBitValue; }
    int roleColor() const { return RoleColorValue; }
    int roleIcon() const { return RoleIconValue; }
    int partCategoryPhysics() const { return PartCategoryPhysicsValue; }
    int partCategoryOthers() const { return PartCategoryOthersValue; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE int getDepth(const QModelIndex &index) const;
    Q_INVOKABLE int getAncestorId(const QModelIndex &index) const;
    Q_INVOKABLE QModelIndex getAncestor(const QModelIndex &index, int upCount) const;
    Q_INVOKABLE bool isAncestor(const QModelIndex &ancestor, const QModelIndex &index) const;
    // The first row with the id, else the top row.
    Q_INVOKABLE QModelIndex getModelIndexById(int id) const;
    Q_INVOKABLE bool exists(int id) const;
    // From the top row down to the row with the id; a negative id follows the first children.
    Q_INVOKABLE QVariant getFocusIdList(int id) const;
    Q_INVOKABLE QModelIndex getRootIndex() const;
    Q_INVOKABLE void updateChecked(int objectId, int itemId, bool checked);
    // Which of the two ids comes first below the top row: true when id2 does.
    Q_INVOKABLE bool isLower(int id1, int id2) const;

signals:
    void partCategoryChanged();
    void selectionChanged();
    void shrinkIconChanged(const QModelIndex &index);
    void infoIconChanged(int id);

private:
    QStandardItem *topRow() const;
    // Depth first from the item, each row before its children; stops when visit answers true.
    static QStandardItem *findFrom(QStandardItem *item, const std::function<bool(const QStandardItem *)> &visit);
    QStandardItem *findById(int id) const;

    int mPartCategory = -1;
    bool mSelection = false;
};

#endif // PARTSLISTMODEL_H
