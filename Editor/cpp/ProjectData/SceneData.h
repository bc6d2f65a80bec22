#ifndef SCENEDATA_H
#define SCENEDATA_H

#include "KeptJson.h"
#include "LayerData.h"
#include "NameData.h"
#include "SceneFilterEffect.h"
#include "ScenePartData.h"
#include "TreeItem.h"

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QVariantHash>
#include <QVariantMap>

// One scene: its screen counts, the tilesets its layers draw with, its ordered tile layers and
// the tree of placed parts. The settings not modelled here yet are kept as read and written
// back unchanged, in their order.
class SceneData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    using SceneFilterEffect = ::SceneFilterEffect;

    // Scenes with more layers than this come only from damaged data.
    static const int kMaxLayerCount = 256;

    explicit SceneData(QObject *parent = nullptr);
    ~SceneData() override;

    static SceneData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused, bool withoutParts) const;
    QVariant getValue(const QString &property) const;

    void setId(int id) override;
    int horzScreenCount() const { return mHorzScreenCount; }
    int vertScreenCount() const { return mVertScreenCount; }
    void setHorzScreenCount(int count);
    void setVertScreenCount(int count);
    QList<int> tilesetIdList() const { return mTilesetIdList; }
    // Tiles of the tilesets the list drops are cleared with it.
    void setTilesetIdList(const QList<int> &ids);
    // The scene's settings by name (screen counts and the tileset list included); false for a
    // name that is no setting. While recording the change is pushed as an undoable step.
    bool setValue(const QString &property, const QVariant &value);

    // Edit command access to the modelled settings.
    bool assignValue(const QString &property, const QVariant &value);

    LayerData *layerData(int index) const;
    LayerData *getLayerDataById(int layerId) const;
    QList<double> getLayerMoveSpeedList() const;
    bool isTileUsed() const;
    void setTileWidth(int width);
    void setTileHeight(int height);

    // Layer operations; while recording each pushes its commands, and everything in the scene
    // that names a layer by its index (parts, filter effects) follows.
    void addLayer();
    void removeLayer(int layerId);
    void moveLayer(int src, int dst);
    void applyLayerIndexMap(const QList<int> &map);

    // Takes a deleted tileset out of every scene's list, its tiles with it.
    static void dropTileset(int tilesetId);

    // Clears, with undo, every layer cell of the scenes using the tileset that shows a tile
    // in a column (horizontal) or row at or beyond count.
    static void clearTilesBeyond(int tilesetId, bool horizontal, int count);

    // Filter effects on the layers; while recording each pushes its command.
    SceneFilterEffect *getSceneFilterEffect(int effectId);
    void appendSceneFilterEffect(const SceneFilterEffect &entry);
    void clearSceneFilterEffect();

    // The part tree as JSON, and its undoable replacement (direct outside a transaction).
    QJsonArray partListJson() const;
    void setPartListJson(const QJsonArray &parts);
    void replaceParts(const QJsonArray &parts);

    QList<LayerData *> layerList;
    TreeDataTemplate<ScenePartData> scenePartList;
    QList<SceneFilterEffect> sceneFilterEffectList;

    // What the editor does not model of this record yet, written back unchanged.
    KeptJson keptJson;

public slots:
    void onFlipScreenWidthChanged();
    void onFlipScreenHeightChanged();

private:
    bool isRecorded() const;
    void setScreenCount(const QString &property, int count);
    void readSettings(const QJsonObject &item);
    QStringList settingMembers(const QString &layerMoveSpeedMember, bool excludeUnused) const;
    // Limits at or beyond the new screen size go back to 0.
    void resetLimit(const QString &property, int screenSize);
    // Rewrites the "layerIndex" of parts, filter effects and portal sides by the map (-1: removed).
    void remapKeptLayerIndices(const QList<int> &map);
    void remapFilterEffects(const QList<int> &map);
    QString filterEffectListText(const QString &memberIndent) const;
    // Appends the nodes to the part tree in drawing order; throws JsonWrapperException for a
    // node that cannot be read.
    void readParts(const QJsonArray &parts);
    QString partListText(const QString &memberIndent) const;

    // The plain settings (memo, music, background, gravity, scrolling, limits, menu layers)
    // by name, each of its own type.
    QVariantHash mSettings;
    int mHorzScreenCount = 1;
    int mVertScreenCount = 1;
    QList<int> mTilesetIdList;
    QList<int> mPreloadMenuLayerIdList;
};

#endif // SCENEDATA_H
