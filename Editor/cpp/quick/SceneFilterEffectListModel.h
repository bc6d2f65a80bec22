#ifndef SCENEFILTEREFFECTLISTMODEL_H
#define SCENEFILTEREFFECTLISTMODEL_H

#include <QStandardItemModel>

#include <memory>

class SceneData;

// A working copy of one scene's filter effects, one row each in the scene's order: the label,
// the effect's id, its target layer (-1 the whole screen, -2 the background), its settings as
// JSON text and whether it is switched off. Rows change without touching the project until
// applyToScene writes them back, as undoable edits inside the caller's transaction.
// While a scene is being made (newScene), the rows belong to a stand-in scene that is not in
// the project and has the layers a new scene gets; applyToScene then gives them to the scene made.
class SceneFilterEffectListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(bool newScene READ newScene WRITE setNewScene NOTIFY newSceneChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleLayerIndex READ roleLayerIndex CONSTANT)
    Q_PROPERTY(int RoleJson READ roleJson CONSTANT)
    Q_PROPERTY(int RoleIgnored READ roleIgnored CONSTANT)

public:
    enum Role {
        RoleNameValue = Qt::DisplayRole,
        RoleIdValue = 257,
        RoleLayerIndexValue = 258,
        RoleJsonValue = 259,
        RoleIgnoredValue = 260
    };

    explicit SceneFilterEffectListModel(QObject *parent = nullptr);
    ~SceneFilterEffectListModel() override;

    QHash<int, QByteArray> roleNames() const override;
    int itemId() const { return mItemId; }
    void setItemId(int id);
    bool newScene() const { return bool(mStandIn); }
    // On: the rows are those of a fresh stand-in scene, whatever itemId names.
    void setNewScene(bool on);
    int roleName() const { return RoleNameValue; }
    int roleId() const { return RoleIdValue; }
    int roleLayerIndex() const { return RoleLayerIndexValue; }
    int roleJson() const { return RoleJsonValue; }
    int roleIgnored() const { return RoleIgnoredValue; }

    Q_INVOKABLE void refresh();
    // The id of the new row, or -1 when there is no scene or the JSON is no filter effect.
    Q_INVOKABLE int appendNew(int layerIndex, const QString &json);
    Q_INVOKABLE void deleteById(int id);
    Q_INVOKABLE void updateItem(int id, int layerIndex, const QString &json, bool ignored);
    // Replaces the filter effects of scene sceneId by the rows.
    Q_INVOKABLE void applyToScene(int sceneId) const;
    // The switched-on effects as [ { "layerIndex": n, "filterEffect": {...} }, ... ].
    Q_INVOKABLE QString getJson() const;
    // The layer names of the scene the rows belong to (the stand-in's while newScene).
    Q_INVOKABLE QStringList getLayerNameList() const;

signals:
    void itemIdChanged();
    void newSceneChanged();

private:
    static SceneData *findScene(int id);
    // The scene the rows belong to: the stand-in while newScene, else the scene itemId names.
    const SceneData *listedScene() const;
    // Writes entry into row, appending a row when row is the row count.
    void setRow(int row, const SceneData &scene, const class SceneFilterEffect &entry);
    int rowOf(int id) const;

    int mItemId = -1;
    std::unique_ptr<SceneData> mStandIn;
};

#endif // SCENEFILTEREFFECTLISTMODEL_H
