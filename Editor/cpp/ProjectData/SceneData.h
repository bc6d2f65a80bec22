#ifndef SCENEDATA_H
#define SCENEDATA_H

#include "KeptJson.h"
#include "LayerData.h"
#include "NameData.h"
#include "SceneFilterEffect.h"
#include "TreeItem.h"

#include <QImage>
#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QSet>
#include <QVariant>
#include <QVariantHash>
#include <QVariantMap>

#include <functional>

class ObjCommand;
class ScenePartData;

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
    static constexpr int kMaxLayerCount = 256;

    explicit SceneData(QObject *parent = nullptr);
    ~SceneData() override;
    // A new scene's gravity in a project of the game type: only side views fall.
    void applyGameTypeGravity(int gameType);

    static SceneData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused, bool withoutParts) const;
    QVariant getValue(const QString &property) const;

    // The class-wide property index: the position of a name in the scene's property list, -1
    // (with a warning) for a name outside it; values read and written by that position.
    static int indexOf(const QString &property);
    QVariant getValue(int index) const;
    void setValue(int index, const QVariant &value);

    void setId(int id) override;
    // While recording a rename is pushed as an undoable step.
    void setName(const QString &name) override;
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
    // The layer's name by its index; "Top-most" and "Background" for the system layers -1 and -2.
    QString getLayerName(int index) const;
    // The names of the scene's layers, in layer order.
    QStringList getLayerNameList() const;
    QList<double> getLayerMoveSpeedList() const;
    bool isTileUsed() const;
    void setTileWidth(int width);
    void setTileHeight(int height);

    // Layer operations; while recording each pushes its commands, and everything in the scene
    // that names a layer by its index (parts, filter effects) follows.
    void addLayer();
    void removeLayer(int layerId);
    void moveLayer(int src, int dst);
    void replaceLayerIndex(const QList<int> &map);
    // The override commands of the placed instances follow a plug-in's new command list
    // (pluginId -1: every plug-in); while recording as one undoable step of the part tree.
    void adjustPluginReference(int pluginId);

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

    // Placed parts read and written through the scene; a negative id's "name" is the scene's.
    QVariant getScenePartDataValue(int scenePartId, const QString &property) const;
    void setScenePartValue(int scenePartId, const QString &property, const QVariant &value);
    // The visible (or all) placed instances whose starting action shows the motion.
    QList<int> getScenePartIdListByMotionInfo(int animationId, int motionId, bool visibleOnly) const;
    // Moves the part after both others in the drawing order (when it is not already).
    void moveScenePartAfter(int scenePartId, int idA, int idB);

    // Where connections of physics parts lie in the scene and back.
    QPointF getScenePos(int scenePartId, int subId, double x, double y, double *rotation = nullptr);
    QPointF getScenePartOffset(int scenePartId, double x, double y, bool *hit, int connectingType, int *physicsPartId);
    bool isPointOnRope(int scenePartId, double x, double y);

    // A part under a point that an end of a joint can attach to.
    struct ConnectTarget {
        bool found = false;
        int scenePartId = -1;
        int subId = -1;
        QPointF offset;
    };
    // What the joint being placed leaves out: the part it belongs to, objects without physics
    // (when withPhysicsOnly), and the place its other end already holds.
    struct ConnectFilter {
        int jointType = -1;
        int layerIndex = 0;
        int excludedId = -1;
        bool withPhysicsOnly = false;
        int otherConnectId = -1;
        int otherConnectX = -1;
        int otherConnectSubId = -1;
    };
    // The top-most two parts under the point, first and second.
    void getConnectTargets(const ConnectFilter &filter, double x, double y, ConnectTarget *first,
                           ConnectTarget *second);

    // The instance each object's "single" references mean; -1 when the object has none here.
    int getObjectSingleId(int objectId) const;
    // Makes the part (with -1: the object's first instance, if any) the object's single target;
    // no instance left takes the entry away.
    void updateObjectSingleId(int objectId, int scenePartId);
    // The parts are about to go: their objects' single targets pass to the first instance that
    // stays, or their entries go.
    void releaseObjectSingleIds(const QList<int> &scenePartIds);

    QString getLinkJson(const QVariantMap &extra = QVariantMap()) const;
    static QString getSceneLinkJson(int sceneId, const QVariantMap &extra = QVariantMap());

    // The small picture the lists show, kept in the project's cache folder between sessions.
    QImage shrinkIcon() const;
    void setShrinkIcon(const QImage &icon);
    // Reads the icon from the cache folder, or makes it from the scene's picture there,
    // without telling anyone (while loading).
    void loadShrinkIcon();
    // The cache file of the whole scene's picture (layer index -1) or of one layer's.
    QString getImageCachePath(int layerIndex) const;

    QList<LayerData *> layerList;
    TreeDataTemplate<ScenePartData> scenePartList;
    QList<SceneFilterEffect> sceneFilterEffectList;
    // Object id to the scene part id of its single-target instance.
    QMap<int, int> objectSingleIdHash;

    // What the editor does not model of this record yet, written back unchanged.
    KeptJson keptJson;

    // The cells the layout canvas has selected, as codes it computes; kept here so that every
    // change can be undone. Never saved.
    const QSet<int> &boundingSet() const { return mBoundingSet; }
    // Undo and redo trade the whole set.
    void swapBoundingSet(QSet<int> *other);
    void insertBounding(int key);
    void deleteBounding(int key);
    void clearBoundingList();
    void setBoundingList(const QList<int> &keys);
    // Edit command access: "insert", "delete", "clear" or "set" with its value.
    bool applyBoundingOperation(const QString &operation, const QVariant &value);

signals:
    // Emitted only while the project holds the scene, by the setters (not by undo or redo).
    void tilesetIdListChanged(const QList<int> &ids);
    void bgColorChanged();
    void bgImageChanged();
    void shrinkIconChanged(int sceneId);
    // Every change of the bounding set, undo and redo included, so that every view of the scene
    // outlines the same cells.
    void boundingChanged();

public slots:
    void onFlipScreenWidthChanged();
    void onFlipScreenHeightChanged();

    // Writes a drawn picture of the scene (layer -1) or of a layer to its cache file; false
    // when the file could not be written.
    bool storeCachedImage(int layer, const QImage &image) { return setCachedImage(layer, image); }
    // The picture under a cached-image name ("imageCache", "layerImageCache" and the layer
    // index); false for another name or when its file could not be written.
    bool storeCachedImage(const QString &property, const QImage &image)
    {
        const int layer = cachedImageLayer(property);
        return layer != -2 && setCachedImage(layer, image);
    }

private:
    QSet<int> mBoundingSet;

    SceneData(QObject *parent, bool withDefaultLayers);
    bool isRecorded() const;
    // Whether the project's scene collection holds this record, which alone speaks up.
    bool isInProject() const;
    void setScreenCount(const QString &property, int count);
    void changeBounding(const QString &operation, const QVariant &value);
    void readSettings(const QJsonObject &item);
    QStringList settingMembers(const QString &layerMoveSpeedMember, bool excludeUnused) const;
    // Limits at or beyond the new screen size go back to 0.
    void resetLimit(const QString &property, int screenSize);
    // Rewrites the "layerIndex" of parts, filter effects and portal sides by the map (-1: removed).
    void remapKeptLayerIndices(const QList<int> &map);
    // Every command copy of the instances placed in the scene, in place, with the part's id,
    // the copy's container and its action id.
    void forEachInstanceCommand(const std::function<void(ObjCommand &command, int scenePartId, int containerType,
                                                         int actionId)> &visit);
    void remapFilterEffects(const QList<int> &map);
    QString filterEffectListText(const QString &memberIndent) const;
    // Appends the nodes to the part tree in drawing order; throws JsonWrapperException for a
    // node that cannot be read.
    void readParts(const QJsonArray &parts);
    QString partListText(const QString &memberIndent, bool excludeUnused) const;
    QString objectSingleIdText() const;
    // Whether the part counts as the hit of a connect search, or is the place the joint's
    // other end already holds.
    bool isExcludedConnect(const ScenePartData &part, int subId, const QPointF &offset,
                           const ConnectFilter &filter) const;

    // The cached pictures: "imageCache", or "layerImageCache" followed by a layer index (-2 for
    // neither). Read from and written to the cache files; a whole-scene picture also makes the
    // shrink icon.
    static int cachedImageLayer(const QString &property);
    QVariant getCachedImage(int layer) const;
    bool setCachedImage(int layer, const QVariant &value);

    // Whether the icon on file is written again with the record.
    bool iconNeedsSaving() const;

    QImage mShrinkIcon;
    // The icon the icon file holds, so that an unchanged icon is not written again.
    mutable qint64 mSavedIconKey = 0;
    // The plain settings (memo, music, background, gravity, scrolling, limits, menu layers)
    // by name, each of its own type.
    QVariantHash mSettings;
    int mHorzScreenCount = 1;
    int mVertScreenCount = 1;
    QList<int> mTilesetIdList;
    QList<int> mPreloadMenuLayerIdList;
};

#endif // SCENEDATA_H
