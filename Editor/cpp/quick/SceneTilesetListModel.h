#ifndef SCENETILESETLISTMODEL_H
#define SCENETILESETLISTMODEL_H

#include <QMetaObject>
#include <QStandardItemModel>

// The tilesets a scene draws with, one row each in the scene's order: the tileset's name and id.
// The scene layout page's tileset palette shows one image per row.
class SceneTilesetListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int sceneId READ sceneId WRITE setSceneId NOTIFY sceneIdChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)

public:
    enum Role { RoleNameValue = Qt::DisplayRole, RoleIdValue = 258 };

    explicit SceneTilesetListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int sceneId() const { return mSceneId; }
    void setSceneId(int id);
    int roleName() const { return RoleNameValue; }
    int roleId() const { return RoleIdValue; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE QString getTilesetName(const QModelIndex &index) const;
    Q_INVOKABLE int getImageId(const QModelIndex &index) const;
    Q_INVOKABLE QModelIndex getModelIndexById(int id) const;
    // The tileset ids in row order.
    Q_INVOKABLE QVariantList idList() const;

signals:
    void sceneIdChanged();
    // A tileset's image changed: handed on for the images of the list.
    void imageIdChanged(int tilesetId, int imageId);

public slots:
    void onTilesetIdListChanged() { refresh(); }
    void onImageIdChanged(int tilesetId, int imageId) { emit imageIdChanged(tilesetId, imageId); }

private:
    int mSceneId = -1;
    QMetaObject::Connection mSceneConnection;
};

#endif // SCENETILESETLISTMODEL_H
