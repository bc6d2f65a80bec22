#ifndef LAYOUTIMAGEITEM_H
#define LAYOUTIMAGEITEM_H

#include "ProjectData/AutoTileLayout.h"
#include "ProjectData/LayerData.h"
#include "ScaledQuickItem.h"

#include <QHash>
#include <QMetaObject>
#include <QRect>
#include <QSet>
#include <QTimer>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <vector>

class LayerTileEditor;
class LayoutImageNode;
class SceneData;

// One tile layer of one scene, drawn in scene dots and scaled by `scaling`: every cell's tile cut
// out of its tileset's image and tinted by the tileset's tile colour (four quarter pieces for a
// cell with auto-tile subtiles), the walls of each tile, the blinking emphasis of the tiles of one
// tileset rectangle and a translucent preview of the brush under the pointer. It is also the
// front end of tile editing on its layer. Data changes only mark cells and flags here; the next
// paint brings the nodes up to date. Everything is drawn with image and rectangle nodes, so every
// scene-graph backend shows it.
class LayoutImageItem : public ScaledQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int sceneId READ sceneId WRITE setSceneId NOTIFY sceneIdChanged)
    Q_PROPERTY(int layerIndex READ layerIndex WRITE setLayerIndex NOTIFY layerIndexChanged)
    Q_PROPERTY(bool wallVisible READ wallVisible WRITE setWallVisible NOTIFY wallVisibleChanged)
    Q_PROPERTY(int emphasisTilesetId READ emphasisTilesetId WRITE setEmphasisTilesetId NOTIFY emphasisTilesetIdChanged)
    Q_PROPERTY(QRect emphasisRect READ emphasisRect WRITE setEmphasisRect NOTIFY emphasisRectChanged)
    Q_PROPERTY(int horzTileCount READ horzTileCount NOTIFY gridChanged)
    Q_PROPERTY(int vertTileCount READ vertTileCount NOTIFY gridChanged)

public:
    explicit LayoutImageItem(QQuickItem *parent = nullptr);
    ~LayoutImageItem() override;

    int sceneId() const { return mSceneId; }
    void setSceneId(int id);
    int layerIndex() const { return mLayerIndex; }
    void setLayerIndex(int index);
    bool wallVisible() const { return mWallVisible; }
    void setWallVisible(bool visible);
    int emphasisTilesetId() const { return mEmphasisTilesetId; }
    void setEmphasisTilesetId(int id);
    QRect emphasisRect() const { return mEmphasisRect; }
    void setEmphasisRect(const QRect &rect);
    // The layer's grid, the one every edit and drawing counts with.
    int horzTileCount() const;
    int vertTileCount() const;

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void updateTile(int tileX, int tileY);
    Q_INVOKABLE void drawTile(int tileX, int tileY, int tilesetId, const QRect &selection, int baseTileX, int baseTileY);
    Q_INVOKABLE void drawSelection(int tilesetId, int startTileX, int startTileY, int endTileX, int endTileY,
                                   const QRect &selection);
    Q_INVOKABLE void floodFillTile(int tileX, int tileY, int tilesetId, const QRect &selection);
    Q_INVOKABLE void deleteTile(int tileX, int tileY);
    Q_INVOKABLE void clearArea(int x0, int y0, int x1, int y1);
    // [tilesetId, palette x, palette y] of the stored tile; [-1, 0, 0] for none.
    Q_INVOKABLE QVariantList getTileInfo(int tileX, int tileY) const;
    // The brush preview between two corners given in scene dots; tileset -1 hides it.
    Q_INVOKABLE void onHoverPositionChanged(int mouseX, int mouseY, int mouseX2, int mouseY2, int tilesetId,
                                            const QRect &selection);
    // The cell holding a point of the item (item pixels, the zoom taken out): [x, y].
    Q_INVOKABLE QVariantList tileAt(double x, double y) const;
    // The cells of a pen stroke from one cell to another: [[x, y], ...].
    Q_INVOKABLE QVariantList lineTiles(int x0, int y0, int x1, int y1) const;

    // Floating tiles: a rectangle of the layer lifted out of its grid, moved, dropped back,
    // copied and pasted; drawn in place of the grid's tiles. Corners are inclusive cells.
    Q_INVOKABLE void moveToHoverTileList(int x0, int y0, int x1, int y1);
    // False when the move was refused: some tile would leave the reach of the floating grid.
    Q_INVOKABLE bool moveHoverTileList(int dx, int dy);
    Q_INVOKABLE void clearHoverTileList();
    Q_INVOKABLE void restoreHoverTileList(int x0, int y0, int x1, int y1);
    // Puts the floating tiles on the clipboard as "Tile/ItemList"; [left, top] of their box.
    Q_INVOKABLE QVariantList copyHoverTileList();
    // The clipboard's tiles float from (pasteX, pasteY) + pasteOffset (dots); their cells as
    // [x, y, x, y] rectangles, none when the clipboard holds no tiles.
    Q_INVOKABLE QVariantList pasteHoverTileList(int pasteX, int pasteY, int pasteOffset);
    Q_INVOKABLE QVariantList getHoverTileInfo() const;
    Q_INVOKABLE bool hasHoverTiles() const;
    // The selected area, kept in the scene's bounding set so that undo brings it back:
    // [x0, y0, x1, y1] cell rectangles in, the same out (cells joined into rectangles).
    Q_INVOKABLE void setBoundingRects(const QVariantList &rects);
    Q_INVOKABLE QVariantList boundingRects() const;
    // Takes the cells of the rectangle (corners in cells) out of the selected area.
    Q_INVOKABLE void removeBoundingRect(int x0, int y0, int x1, int y1);
    // The rectangles covering the cells: runs of each row, joined with equal runs below them.
    static QList<QRect> cellRects(const QList<QPoint> &cells);
    // The cells of a bounding set counted over a grid of columns × rows, as [x0, y0, x1, y1]
    // rectangles of cellRects.
    static QVariantList boundingRects(const QSet<int> &indexes, int columns, int rows);
    Q_INVOKABLE void clearHoverTileset();

    // The "Tile/ItemList" text of tiles at cells: the box's width and height and each tile
    // relative to its top-left cell, in the given order.
    static QByteArray tileListText(const QList<QPair<QPoint, LayerData::TileData>> &tiles, QPoint *topLeft);
    // The tiles of a "Tile/ItemList" text, each at its cell relative to the box; false for a
    // text that is no such list.
    static bool readTileList(const QByteArray &text, QList<QPair<QPoint, LayerData::TileData>> *tiles);

    // The emphasis blink: alpha 0 to 255 and back over a counter of 0 to 99.
    static int blinkAlpha(int counter);

signals:
    void sceneIdChanged();
    void layerIndexChanged();
    void wallVisibleChanged();
    // The layer's picture changed; sent from the timer on the user interface thread.
    void paintNodeUpdated();
    void emphasisTilesetIdChanged();
    void emphasisRectChanged();
    void gridChanged();
    // Tiles of a tileset were drawn over the area: the hook the tileset's auto-tile plug-in
    // recomputes subtiles around.
    void tileAreaDrawn(int tilesetId, int x, int y, int width, int height);

public slots:
    void onTileChanged(int tileX, int tileY) { updateTile(tileX, tileY); }
    void rebuild();
    void onTimerTimeout();

protected:
    void scalingUpdated() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    // The layer the floating tile operations work on; null, with a warning naming the method and
    // the line, when the scene or the layer is missing.
    LayerData *floatingLayer(const char *method, int line) const;
    // A layer shown again reports the repaint that waited while it was hidden.
    void onVisibleChanged();
    friend class LayoutImageNode;

    SceneData *scene() const;
    LayerData *layer() const;
    void updateImplicitSize();
    void getAutotileSetting();
    QPoint frontTile(int tilesetId, const QPoint &paletteCell) const;
    QPoint paletteCell(int tilesetId, const QPoint &tile) const;
    // Runs one edit on the layer; false when there is no layer.
    bool edit(const std::function<void(LayerTileEditor &)> &operation);
    void areaDrawn(int tilesetId, const QRect &area);
    void markAllDirty();
    void requestPaint();
    void markCell(const QPoint &cell);
    void refreshCell(const QPoint &cell, int tilesetId);
    int floatingIndex(const QPoint &cell) const;
    QPoint floatingCell(int index) const;
    // The tile a cell shows: its floating tile, else the grid's. Null outside the grid.
    const LayerData::TileData *shownTile(const LayerData &layer, int x, int y) const;

    int mSceneId = -1;
    int mLayerIndex = 0;
    bool mWallVisible = true;
    int mEmphasisTilesetId = -1;
    QRect mEmphasisRect = QRect(-1, -1, 0, 0);
    QMetaObject::Connection mSceneConnection;
    QHash<int, AutoTileLayout> mAutoTileLayouts;
    QTimer mTimer;
    int mBlinkCounter = 0;

    // What the next paint must redo. The render thread reads these while the user interface
    // thread waits in the scene graph's synchronisation and clears what it served.
    bool mFullRebuild = true;
    bool mTilesChanged = false;
    std::atomic<bool> mPaintNodeUpdatePending { false };
    bool mEmphasisDirty = true;
    std::vector<bool> mDirtyCells;
    int mDirtyColumns = 0;
    // The preview, in cells inclusive, and what it shows.
    QRect mHoverCells;
    int mHoverTilesetId = -1;
    QRect mHoverSelection;
    bool mHoverDirty = false;
};

#endif // LAYOUTIMAGEITEM_H
