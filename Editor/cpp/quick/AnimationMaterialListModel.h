#ifndef ANIMATIONMATERIALLISTMODEL_H
#define ANIMATIONMATERIALLISTMODEL_H

#include <QStandardItemModel>
#include <QVariant>

// The image sheets and animation-only resources of one animation, one row each: a read-only
// list for the settings panels, and the edit buffer of the animation settings dialog, which
// hands getResourceInfoList to the project when the user confirms. Nothing here changes the
// project.
class AnimationMaterialListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleImage READ roleImage CONSTANT)
    Q_PROPERTY(int RoleItemId READ roleItemId CONSTANT)
    Q_PROPERTY(int RoleHdivCount READ roleHdivCount CONSTANT)
    Q_PROPERTY(int RoleVdivCount READ roleVdivCount CONSTANT)
    Q_PROPERTY(int RoleAdded READ roleAdded CONSTANT)
public:
    enum Role {
        RoleNameValue = Qt::DisplayRole,
        RoleIdValue = 257,
        RoleImageValue,
        RoleItemIdValue,
        RoleHdivCountValue,
        RoleVdivCountValue,
        RoleAddedValue,
    };

    explicit AnimationMaterialListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int itemId() const { return mItemId; }
    void setItemId(int id);
    int count() const { return mCount; }
    int roleName() const { return RoleNameValue; }
    int roleId() const { return RoleIdValue; }
    int roleImage() const { return RoleImageValue; }
    int roleItemId() const { return RoleItemIdValue; }
    int roleHdivCount() const { return RoleHdivCountValue; }
    int roleVdivCount() const { return RoleVdivCountValue; }
    int roleAdded() const { return RoleAddedValue; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE int getIndexByName(const QString &name) const;
    Q_INVOKABLE void applyTo(int id, bool image, int itemId, int hdivCount, int vdivCount);
    // A row with the smallest id of at least 1 that no row holds.
    Q_INVOKABLE void appendNew(bool image, int itemId, int hdivCount, int vdivCount);
    Q_INVOKABLE void deleteById(int id);
    // [id, image, itemId, hdivCount, vdivCount] per row, in row order.
    Q_INVOKABLE QVariant getResourceInfoList() const;

signals:
    void itemIdChanged();
    void countChanged();

private:
    static void setValues(QStandardItem *row, bool image, int itemId, int hdivCount, int vdivCount);
    QStandardItem *rowOf(int id) const;
    void publishCount();

    int mItemId = -1;
    int mCount = 0;
};

#endif // ANIMATIONMATERIALLISTMODEL_H
