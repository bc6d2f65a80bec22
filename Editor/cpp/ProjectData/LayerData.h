#ifndef LAYERDATA_H
#define LAYERDATA_H

#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

class JsonWrapper;
class PropertyHash;

// One tile layer of a scene: a grid of cells covering all screens of the scene, each naming a
// tile of a tileset and optionally one piece of the tileset image per quarter; its name and
// move speed. Changes go through ModifyLayerDataCommand while the layer belongs to a scene of
// the open project; layers outside one (negative scene id, previews) are assigned directly.
class LayerData : public QObject
{
    Q_OBJECT
public:
    class TileData
    {
    public:
        int tilesetId = -1;
        int tileX = 0;
        int tileY = 0;
        // [sx][sy]
        int subTileX[2][2] = { { -1, -1 }, { -1, -1 } };
        int subTileY[2][2] = { { -1, -1 }, { -1, -1 } };

        void clear() { *this = TileData(); }
        bool operator==(const TileData &other) const;
        bool operator!=(const TileData &other) const { return !(*this == other); }
        int getSubTileX(int sx, int sy) const { return isQuarter(sx, sy) ? subTileX[sx][sy] : -1; }
        int getSubTileY(int sx, int sy) const { return isQuarter(sx, sy) ? subTileY[sx][sy] : -1; }
        static bool isQuarter(int sx, int sy) { return sx >= 0 && sx < 2 && sy >= 0 && sy < 2; }
        bool hasSubtiles() const;
        // One cell as the text of a hover-tile insert; false from fromJson for a text that is none.
        QString toJson() const;
        static bool fromJson(const QString &text, TileData *cell);

        void setTilesetId(int sceneId, int layerId, int x, int y, int tilesetId);
        void setTilePosition(int sceneId, int layerId, int x, int y, int tileX, int tileY);
        void setSubtile(int sceneId, int layerId, int x, int y, int sx, int sy, int subTileX, int subTileY);
    };

    LayerData(int sceneId, int horzScreenCount, int vertScreenCount, QObject *parent = nullptr);
    LayerData(int sceneId, QObject *parent = nullptr);

    // None, with a debug line, when the object cannot be read.
    static LayerData *fromJson(const JsonWrapper &json, int sceneId, int horzScreenCount, int vertScreenCount);
    static LayerData *fromJson(const QString &text, int sceneId, int horzScreenCount, int vertScreenCount);
    QString toJson(const QString &indent) const;

    int id = -1;
    int sceneId;

    QString name() const { return mName; }
    double layerMoveSpeed() const { return mLayerMoveSpeed; }
    int horzLayoutTileCount() const { return mHorzLayoutTileCount; }
    int vertLayoutTileCount() const { return mVertLayoutTileCount; }
    int horzScreenCount() const { return mHorzScreenCount; }
    int vertScreenCount() const { return mVertScreenCount; }
    int tileWidth() const { return mTileWidth; }
    int tileHeight() const { return mTileHeight; }

    bool isInGrid(int x, int y) const { return x >= 0 && x < mHorzLayoutTileCount && y >= 0 && y < mVertLayoutTileCount; }
    // The cell at (x, y); null, with a warning, outside the grid.
    TileData *tileData(int x, int y);
    const TileData *tileData(int x, int y) const;
    bool hasTile() const;
    QString getLayerLinkJson() const { return getLayerLinkJson(sceneId, id); }
    static QString getLayerLinkJson(int sceneId, int layerId);

    void setName(const QString &name);
    void setLayerMoveSpeed(double speed);
    void setTileWidth(int width);
    void setTileHeight(int height);
    void setTileData(int sceneId, int layerId, int x, int y, int tilesetId, int tileX, int tileY);
    // One quarter of a cell, both counted in half cells across the layer.
    void setSubtileData(int sceneId, int layerId, int subX, int subY, int subTileX, int subTileY);
    // Resets the quarter pieces of every cell of the tileset (its plug-in is gone).
    void clearSubtileInfo(int tilesetId);

    // Cells the canvas holds apart from the grid (floating tiles), by an index it chooses; never
    // saved. Each change is an undoable step while recording.
    const QMap<int, TileData> &hoverTiles() const { return mHoverTiles; }
    // A floating tile's index for a cell of the grid three layers wide and tall around this
    // one (-1 beyond it), and back.
    int hoverTileIndex(int x, int y) const;
    void hoverTileCell(int tileIndex, int *x, int *y) const;
    void insertHoverTile(int tileIndex, const TileData &tile);
    void deleteHoverTile(int tileIndex);
    void moveHoverTile(int srcTileIndex, int dstTileIndex);
    void clearHoverTile();
    // Edit command access: performs one hover-tile operation as its target names it.
    bool applyHoverTileOperation(const PropertyHash &target, const QVariant &value);
    QMap<int, TileData> &hoverTileTable() { return mHoverTiles; }

    // Edit command access: one layer value by its target name; false for an unknown one.
    QVariant value(const QString &target) const;
    bool assignValue(const QString &target, const QVariant &value);
    QVector<TileData> &grid() { return mGrid; }
    void updateLayoutTileCount();

    // Whether edits of a layer of that scene go through commands now.
    static bool isRecording(int sceneId);

public slots:
    void onFlipScreenWidthChanged();
    void onFlipScreenHeightChanged();
    void onHorzScreenCountChanged(int count);
    void onVertScreenCountChanged(int count);
    // The layer's scene is now the one of that id: the layer takes that scene's screen counts
    // where they differ from its own.
    void onSceneIdChanged(int id);

private:
    void init(int horzScreenCount, int vertScreenCount);
    void setLayerValue(const QString &target, const QVariant &value);
    static PropertyHash hoverTarget(const QString &operation);
    void changeHoverTiles(const PropertyHash &target, const QVariant &value);
    // The cell a stored tile's key "x,y" names; false for a key of another form.
    static bool readCellKey(const QString &key, int *x, int *y);

    QString mName;
    int mTileWidth = 1;
    int mTileHeight = 1;
    int mFlipScreenWidth = 0;
    int mFlipScreenHeight = 0;
    int mHorzScreenCount = 1;
    int mVertScreenCount = 1;
    int mHorzLayoutTileCount = 0;
    int mVertLayoutTileCount = 0;
    QVector<TileData> mGrid;
    QMap<int, TileData> mHoverTiles;
    double mLayerMoveSpeed = 100.0;
};

#endif // LAYERDATA_H
