#ifndef SCENELAYERLISTMODEL_H
#define SCENELAYERLISTMODEL_H

#include <QStandardItemModel>
#include <QVariant>

class SceneData;

// The layers of one scene, one row each in layer order, so that a row's number is the layer's
// index: the layer's name, id and index. Reordering and renaming go to the scene as undoable
// edits inside the caller's transaction.
class SceneLayerListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleIndex READ roleIndex CONSTANT)
    // The most layers a scene keeps in the project file.
    Q_PROPERTY(int maxLayerCount READ maxLayerCount CONSTANT)

public:
    enum Role { RoleNameValue = Qt::DisplayRole, RoleIdValue = 256, RoleIndexValue = 257 };

    explicit SceneLayerListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int itemId() const { return mItemId; }
    void setItemId(int id);
    int roleName() const { return RoleNameValue; }
    int roleId() const { return RoleIdValue; }
    int roleIndex() const { return RoleIndexValue; }
    static int maxLayerCount();

    // Rows are overwritten in place and surplus rows removed, so views keep their delegates.
    Q_INVOKABLE void refresh();
    // Removes every row; the scene stays chosen until the next refresh lists it again.
    Q_INVOKABLE void clear();
    Q_INVOKABLE int getIdByIndex(int index) const;
    Q_INVOKABLE int getIndexById(int id) const;
    // A drag as [from, to] pairs of positions: the layer moves from the first pair's from to
    // the last pair's to by swaps of neighbours, and every layer index the scene's parts,
    // commands, filter effects and portals hold follows it.
    Q_INVOKABLE void applyMove(const QVariant &moveList);
    Q_INVOKABLE void updateName(int layerId, const QString &name);

signals:
    void itemIdChanged();

private:
    SceneData *scene() const;

    int mItemId = -1;
};

#endif // SCENELAYERLISTMODEL_H
