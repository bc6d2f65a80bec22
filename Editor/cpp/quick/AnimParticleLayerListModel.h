#ifndef ANIMPARTICLELAYERLISTMODEL_H
#define ANIMPARTICLELAYERLISTMODEL_H

#include <QStandardItemModel>
#include <QVariant>

class AnimationData;

// The emitters of one particle animation, one row each in list order, with a visibility flag
// that lives only here: whether the emitter is shown in the preview and sent to it.
class AnimParticleLayerListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleIndex READ roleIndex CONSTANT)
    Q_PROPERTY(int RoleVisible READ roleVisible CONSTANT)
public:
    enum Role { RoleNameValue = Qt::DisplayRole, RoleIdValue = 256, RoleIndexValue = 257, RoleVisibleValue = 258 };

    explicit AnimParticleLayerListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int itemId() const { return mItemId; }
    void setItemId(int id);
    int roleName() const { return RoleNameValue; }
    int roleId() const { return RoleIdValue; }
    int roleIndex() const { return RoleIndexValue; }
    int roleVisible() const { return RoleVisibleValue; }

    Q_INVOKABLE void refresh();
    // Merges the rows with the emitter list; surviving rows keep their visibility.
    Q_INVOKABLE void refreshPartial();
    Q_INVOKABLE int getIdByIndex(int index) const;
    // Only "visible" is a value of the rows.
    Q_INVOKABLE QVariant getData(int id, const QString &propertyName) const;
    Q_INVOKABLE void setData(int id, const QString &propertyName, const QVariant &value);
    // Renames the emitter (an edit of the caller's transaction) and its row.
    Q_INVOKABLE void updateName(int layerId, const QString &name);
    // A drag as [from, to] pairs: the emitter walks by swaps of neighbours, each one edit.
    Q_INVOKABLE void applyMove(const QVariant &moveList);

    using QStandardItemModel::setData;

signals:
    void itemIdChanged();

private:
    AnimationData *animation() const;
    QStandardItem *rowOf(int id) const;
    QStandardItem *newRow(int index) const;
    void renumber();

    int mItemId = -1;
};

#endif // ANIMPARTICLELAYERLISTMODEL_H
