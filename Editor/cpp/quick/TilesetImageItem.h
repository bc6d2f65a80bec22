/*
 * Presents one tileset to QML as a picture of tiles and as a set of attributes of the selected
 * tiles. QML sets ids, zoom, visibility and selection. The attribute getters and setters are thin
 * wrappers that pass an attribute name to a few shared private helpers. Drawing state is handed
 * over through generation counters: the item holds a number for each kind of change, and
 * TilesetImageNode redoes a part when its own copy of that number differs. Positions and
 * rectangles are counted in tiles, and the node turns them into pixels.
 */
#ifndef TILESETIMAGEITEM_H
#define TILESETIMAGEITEM_H

#include "ProjectData/AutoTileLayout.h"
#include "QuickItem.h"

#include <QImage>
#include <QJsonObject>
#include <QRect>
#include <QTimer>
#include <QVariant>

class ImageData;
class TilesetData;
class TilesetImageNode;

// One tileset's image cut into tiles, with the grid, the walls of every tile, the selected
// tiles and a blinking emphasis. It owns no tile data: it looks the tileset up on each use and
// reads and writes the selected tiles through the record. The layout (tile counts and, for an
// auto tileset, the plug-in's front cells) is worked out on the user interface thread; drawing
// only reads the item's state and keeps its scene-graph bookkeeping in its own root node.
class TilesetImageItem : public QuickItem
{
    Q_OBJECT
    Q_PROPERTY(double scaling READ scaling WRITE setScaling NOTIFY scalingChanged)
    Q_PROPERTY(bool gridding READ gridding WRITE setGridding NOTIFY griddingChanged)
    Q_PROPERTY(int tilesetId READ tilesetId WRITE setTilesetId NOTIFY tilesetIdChanged)
    Q_PROPERTY(bool wallVisible READ wallVisible WRITE setWallVisible NOTIFY wallVisibleChanged)
    Q_PROPERTY(int selectionCount READ selectionCount NOTIFY selectionCountChanged)
    Q_PROPERTY(QVariantList selectionList READ selectionList NOTIFY selectionListChanged)
    Q_PROPERTY(QRect emphasisRect READ emphasisRect WRITE setEmphasisRect NOTIFY emphasisRectChanged)
    Q_PROPERTY(int imageId READ imageId WRITE setImageId NOTIFY imageIdChanged)
    Q_PROPERTY(int pluginId READ pluginId WRITE setPluginId NOTIFY pluginIdChanged)
    Q_PROPERTY(QString pluginParam READ pluginParam WRITE setPluginParam NOTIFY pluginParamChanged)
    Q_PROPERTY(QVariantList backTileList READ backTileList NOTIFY backTileListChanged)
    Q_PROPERTY(int horzTileCount READ horzTileCount NOTIFY horzTileCountChanged)
    Q_PROPERTY(int vertTileCount READ vertTileCount NOTIFY vertTileCountChanged)

public:
    explicit TilesetImageItem(QQuickItem *parent = nullptr);
    ~TilesetImageItem() override;

    // Line widths are divided by this value when drawn, so at 2.0 a grid line is 0.5 units thick.
    // At zero or below, grid and wall lines get thickness 0.
    double scaling() const { return mScaling; }
    void setScaling(double scaling);
    // Switching the grid off leaves its line nodes in place with thickness 0, so toggling it needs
    // no rebuild.
    bool gridding() const { return mGridding; }
    void setGridding(bool gridding);
    int tilesetId() const { return mTilesetId; }
    void setTilesetId(int id);
    bool wallVisible() const { return mWallVisible; }
    void setWallVisible(bool visible);
    // Counts rectangles, not tiles: a single selected area of 3 × 2 tiles gives 1.
    int selectionCount() const { return mSelection.size(); }
    QVariantList selectionList() const;
    QRect emphasisRect() const { return mEmphasisRect; }
    void setEmphasisRect(const QRect &rect);
    int imageId() const { return mImageId; }
    void setImageId(int id);
    int pluginId() const { return mPluginId; }
    void setPluginId(int id);
    QString pluginParam() const { return mPluginParam; }
    void setPluginParam(const QString &param);
    // Comes from mBackTiles, whereas getPluginFrontTileList() reads mLayout. The two lists can
    // differ and are not interchangeable.
    QVariantList backTileList() const { return mBackTiles.backTileVariantList(); }
    int horzTileCount() const { return mHorzTileCount; }
    int vertTileCount() const { return mVertTileCount; }

    Q_INVOKABLE void setSelection(const QString &tileAreaList);
    Q_INVOKABLE void setSelectionWallSetting(int wallIndex, int value);
    Q_INVOKABLE int getWallEx4() const;
    Q_INVOKABLE void refreshWall();
    // The attribute name is plain text that the compiler can't check, so a getter and its setter
    // must spell it alike. Getters ending in 2 go through pair() and those ending in 3 through
    // triple().
    Q_INVOKABLE QVariantList getGimmickDescription2() const { return pair("gimmickDescription"); }
    Q_INVOKABLE void setGimmickDescription(const QString &text) { setAll("gimmickDescription", text); }
    // The none argument differs by attribute: -1 here, 0 for changeTileType.
    Q_INVOKABLE int getPlayerMoveType() const { return number("playerMoveType", -1); }
    Q_INVOKABLE void setPlayerMoveType(int value) { setAll("playerMoveType", value); }
    Q_INVOKABLE int getTileAttackAreaTouched() const { return flagState("tileAttackAreaTouched"); }
    Q_INVOKABLE void setTileAttackAreaTouched(bool value) { setAll("tileAttackAreaTouched", value); }
    // Reads two attributes in one call, the flag and its value, which setTimePassed() and
    // setPassedTime300() write separately. The other getters built on triple() follow the same
    // scheme.
    Q_INVOKABLE QVariantList getTimePassed3() const { return triple("timePassed", "passedTime300"); }
    Q_INVOKABLE void setTimePassed(bool value) { setAll("timePassed", value); }
    Q_INVOKABLE void setPassedTime300(int time300) { setAll("passedTime300", time300); }
    Q_INVOKABLE int getSwitchVariableCondition() const { return flagState("switchVariableCondition"); }
    Q_INVOKABLE void setSwitchVariableCondition(bool value) { setAll("switchVariableCondition", value); }
    Q_INVOKABLE QVariantList getSwitchVariableConditionList() const;
    Q_INVOKABLE int getGimmickPlayerFlag() const { return flagState("gimmickPlayerFlag"); }
    Q_INVOKABLE void setGimmickPlayerFlag(bool value) { setAll("gimmickPlayerFlag", value); }
    Q_INVOKABLE int getGimmickEnemyFlag() const { return flagState("gimmickEnemyFlag"); }
    Q_INVOKABLE void setGimmickEnemyFlag(bool value) { setAll("gimmickEnemyFlag", value); }
    Q_INVOKABLE int getChangeTileType() const { return number("changeTileType", 0); }
    Q_INVOKABLE void setChangeTileType(int value) { setAll("changeTileType", value); }
    Q_INVOKABLE QVariantList getChangeTileSelection() const;
    Q_INVOKABLE QVariantList getChangeTileX2() const { return pair("changeTileX"); }
    Q_INVOKABLE QVariantList getChangeTileY2() const { return pair("changeTileY"); }
    Q_INVOKABLE void setChangeTileXy(int tileX, int tileY);
    Q_INVOKABLE void setChangeTileSelection(int tileX, int tileY);
    Q_INVOKABLE QVariantList getPlaySe3() const { return triple("playSe", "playSeId"); }
    Q_INVOKABLE void setPlaySe(bool value) { setAll("playSe", value); }
    Q_INVOKABLE void setPlaySeId(int value) { setAll("playSeId", value); }
    Q_INVOKABLE QVariantList getAppearObject3() const { return triple("appearObject", "appearObjectId"); }
    Q_INVOKABLE void setAppearObject(bool value) { setAll("appearObject", value); }
    Q_INVOKABLE void setAppearObjectId(int value) { setAll("appearObjectId", value); }
    Q_INVOKABLE QVariantList getShowEffect3() const { return triple("showEffect", "showEffectId"); }
    Q_INVOKABLE void setShowEffect(bool value) { setAll("showEffect", value); }
    Q_INVOKABLE void setShowEffectId(int value) { setAll("showEffectId", value); }
    Q_INVOKABLE QVariantList getShowParticle3() const { return triple("showParticle", "showParticleId"); }
    Q_INVOKABLE void setShowParticle(bool value) { setAll("showParticle", value); }
    Q_INVOKABLE void setShowParticleId(int value) { setAll("showParticleId", value); }
    Q_INVOKABLE int getSwitchVariableAssign() const { return flagState("switchVariableAssign"); }
    Q_INVOKABLE void setSwitchVariableAssign(bool value) { setAll("switchVariableAssign", value); }
    Q_INVOKABLE QVariantList getSwitchVariableAssignList() const;
    Q_INVOKABLE QVariantList getGimmickMemo2() const { return pair("gimmickMemo"); }
    Q_INVOKABLE void setGimmickMemo(const QString &value) { setAll("gimmickMemo", value); }
    Q_INVOKABLE void refresh();
    Q_INVOKABLE QVariantList getPluginFrontTileList() const { return mLayout.frontTileVariantList(); }

    // The emphasis blink: alpha 0 to 255 and back over a phase of 0 to 99.
    static int emphasisAlpha(int phase);
    int emphasisPhase() const { return mEmphasisPhase; }
    // Called by the wall command after it changed the tileset.
    void markWallsDirty();

signals:
    void scalingChanged();
    void griddingChanged();
    void tilesetIdChanged();
    void wallVisibleChanged();
    void selectionCountChanged();
    // Separate from selectionCountChanged because a new selection can have other rectangles but
    // the same number of them.
    void selectionListChanged();
    void emphasisRectChanged();
    void imageIdChanged();
    void pluginIdChanged();
    void pluginParamChanged();
    void backTileListChanged();
    void horzTileCountChanged();
    void vertTileCountChanged();

public slots:
    void onTileWidthChanged();
    void onTileHeightChanged();
    void onTileSettingReset();
    void onTilesetImageIdChanged();
    void onWallSettingChanged(int tileX, int tileY);
    void onTimerTimeout();

protected:
    // Qt calls this on the render thread while the user interface thread is blocked, so the item's
    // members can be read here without a lock.
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    // The node reads the image, the layout, the selection and the generation counters directly, so
    // renaming or retyping one of those members affects it too.
    friend class TilesetImageNode;

    // Can be null, and the node allows for that: tiles are then tinted opaque white and no wall
    // marks are made.
    TilesetData *tileset() const;
    const ImageData *imageRecord() const;
    // The visited tiles: rectangles in order, columns left to right, rows top to bottom.
    QList<QPoint> selectedTiles() const;
    QList<QVariant> values(const QString &attribute) const;
    int flagState(const QString &attribute) const;
    int number(const QString &attribute, int none) const;
    QVariantList pair(const QString &attribute) const;
    QVariantList triple(const QString &flag, const QString &value) const;
    // Takes a QVariant so that the bool, int and text setters above share one way of writing.
    void setAll(const QString &attribute, const QVariant &value);
    QVariantList commonRecords(bool conditions) const;

    void clearSelection();
    // Drops the image and works the layout out again; the whole drawing is rebuilt.
    void resetLayout();
    void updateLayout();
    void updateBackTileList();
    void setCounts(int horz, int vert);

    // While this is null the node makes neither tile images nor grid lines.
    QImage mImage;
    double mScaling = 1.0;
    bool mGridding = false;
    int mTilesetId = -1;
    bool mWallVisible = true;
    // Rectangles in tiles, at the positions where tiles are drawn. For an auto tileset such a
    // position can differ from the image tile shown there. Overlapping rectangles are not merged;
    // each gets its own outline.
    QList<QRect> mSelection;
    int mHorzTileCount = 0;
    int mVertTileCount = 0;
    // A width and height of 0 make the rectangle empty, which the node takes as no emphasis.
    QRect mEmphasisRect = QRect(-1, -1, 0, 0);
    int mEmphasisPhase = 0;
    QTimer mTimer;
    int mImageId = -1;
    int mPluginId = -1;
    // Starts as the four-letter text null, not as a null or empty QString.
    QString mPluginParam = QStringLiteral("null");
    // The shown layout of an auto tileset and the plug-in's full answer for other views.
    AutoTileLayout mLayout;
    // TilesetImageNode draws from mLayout.frontTiles and doesn't read this member.
    AutoTileLayout mBackTiles;

    // What drawing must redo, raised here and compared with what the root node last built.
    int mRebuildGeneration = 0;
    // build() copies this number, and imageGeneration() tells which image state a node was made
    // from.
    int mImageGeneration = 0;
    // Makes the node discard its wall marks and read the wall bits of the tiles again. For a
    // change of zoom or visibility mWallThicknessGeneration is enough, since the existing marks
    // are then merely resized.
    int mWallGeneration = 0;
    // The outline's thickness depends on the zoom and is set only while the outline is made, so a
    // zoom change has to raise this as well as a new selection.
    int mSelectionGeneration = 0;
    // Covers the thickness of existing lines. Their number and spacing come from build(), so new
    // tile counts need mRebuildGeneration.
    int mGridGeneration = 0;
    int mWallThicknessGeneration = 0;
    // Raised for a new rectangle and for a new blink phase alike, because the node sets the colour
    // and the place of the emphasis together.
    int mEmphasisGeneration = 0;
};

#endif // TILESETIMAGEITEM_H
