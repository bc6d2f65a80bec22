#ifndef LAYOUTFRONTITEM_H
#define LAYOUTFRONTITEM_H

#include "ActionGraphNodes.h"
#include "ActionGraphPicture.h"
#include "ScaledQuickItem.h"
#include "ScenePicture.h"

#include <QRect>
#include <QRectF>
#include <QTimer>
#include <QVariantList>
#include <QVector>

class SceneData;

// Laid over all layers of a scene canvas, below the focus handle item: what belongs to no layer.
// It draws the tile grid, the dashed screen borders, the red frames of the tile tools' selection,
// the moving black-and-white outline of the bounding selection (the floating tiles' cells), the
// tool cursor beside the pointer, and the cameras (a red frame with the camera icon standing on
// its top-left corner) and line, curve and circle courses whose layer index is negative. The
// scene area starts at the margins; everything is drawn in scene dots and zoomed by `scaling`,
// with lines one screen pixel wide at every zoom.
//
// Every state comes in through setters on the user interface thread; what to draw is gathered
// there too, before each frame (updatePolish), and the render thread only turns it into
// rectangle and image nodes, which every scene-graph backend draws.
class LayoutFrontItem : public ScaledQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int sceneId READ sceneId WRITE setSceneId NOTIFY sceneIdChanged)
    Q_PROPERTY(int objectId READ objectId WRITE setObjectId NOTIFY objectIdChanged)
    Q_PROPERTY(bool othersVisible READ othersVisible WRITE setOthersVisible NOTIFY othersVisibleChanged)
    Q_PROPERTY(bool gridVisible READ gridVisible WRITE setGridVisible NOTIFY gridVisibleChanged)
    Q_PROPERTY(bool screenBorderVisible READ screenBorderVisible WRITE setScreenBorderVisible NOTIFY screenBorderVisibleChanged)
    Q_PROPERTY(bool forceGridVisible READ forceGridVisible WRITE setForceGridVisible NOTIFY forceGridVisibleChanged)
    Q_PROPERTY(int horzMargin READ horzMargin WRITE setHorzMargin NOTIFY horzMarginChanged)
    Q_PROPERTY(int vertMargin READ vertMargin WRITE setVertMargin NOTIFY vertMarginChanged)
    Q_PROPERTY(int drawMode READ drawMode WRITE setDrawMode NOTIFY drawModeChanged)
    Q_PROPERTY(bool drawModeVisible READ drawModeVisible WRITE setDrawModeVisible NOTIFY drawModeVisibleChanged)
    Q_PROPERTY(bool editProhibited READ editProhibited WRITE setEditProhibited NOTIFY editProhibitedChanged)
    Q_PROPERTY(int selectionCount READ selectionCount NOTIFY selectionCountChanged)
    // The cells of the scene's bounding selection as rectangles [x0, y0, x1, y1] of tiles,
    // corners included; every view of the scene outlines them.
    Q_PROPERTY(QVariantList boundingList READ boundingList NOTIFY boundingListChanged)

public:
    explicit LayoutFrontItem(QQuickItem *parent = nullptr);
    ~LayoutFrontItem() override;

    int sceneId() const { return mSceneId; }
    void setSceneId(int id);
    int objectId() const { return mObjectId; }
    void setObjectId(int id);
    bool othersVisible() const { return mOthersVisible; }
    void setOthersVisible(bool visible);
    bool gridVisible() const { return mGridVisible; }
    void setGridVisible(bool visible);
    bool screenBorderVisible() const { return mScreenBorderVisible; }
    void setScreenBorderVisible(bool visible);
    bool forceGridVisible() const { return mForceGridVisible; }
    void setForceGridVisible(bool visible);
    int horzMargin() const { return mHorzMargin; }
    void setHorzMargin(int margin);
    int vertMargin() const { return mVertMargin; }
    void setVertMargin(int margin);
    int drawMode() const { return mDrawMode; }
    void setDrawMode(int mode);
    bool drawModeVisible() const { return mDrawModeVisible; }
    void setDrawModeVisible(bool visible);
    bool editProhibited() const { return mEditProhibited; }
    void setEditProhibited(bool prohibited);
    int selectionCount() const { return mSelectionList.size(); }
    const QList<QRect> &selectionList() const { return mSelectionList; }
    QVariantList boundingList() const;

    Q_INVOKABLE void refresh();
    // One part changed: its pictures are made again (or dropped when it left layer -1).
    Q_INVOKABLE void updateItem(int scenePartId);
    Q_INVOKABLE void updateItemList(const QList<int> &scenePartIds);
    // The tool's tile rectangles from groups of four numbers "x0,y0,x1,y1,..."; fewer than four
    // numbers clear them.
    Q_INVOKABLE void setSelection(const QString &text);
    // The pointer in pixels of the zoomed canvas; true when the tool cursor follows it.
    Q_INVOKABLE bool onPositionChanged(int mouseX, int mouseY, int modifiers);

    // The cameras' and courses' pictures, in drawing order.
    QVector<ScenePicture> pictures() const;
    // What the next frame draws, in scene dots of the item.
    ActionGraphPicture picture() const;

signals:
    void sceneIdChanged();
    void objectIdChanged();
    void othersVisibleChanged();
    void gridVisibleChanged();
    void screenBorderVisibleChanged();
    void forceGridVisibleChanged();
    void horzMarginChanged();
    void vertMarginChanged();
    void drawModeChanged();
    void drawModeVisibleChanged();
    void editProhibitedChanged();
    void selectionCountChanged();
    void boundingListChanged();

protected:
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void releaseResources() override;
    void scalingUpdated() override;

private:
    // The sizes the drawing counts with, read from the project and the scene shown.
    struct Layout {
        bool shown = false;
        int tileW = 1, tileH = 1, screenW = 1, screenH = 1;
        int horzCount = 1, vertCount = 1;
        int sceneW = 0, sceneH = 0;
        int tilesX = 0, tilesY = 0;
    };

    // Stores a new value and emits its signal; false when the value is the same.
    template<class T>
    bool change(T *field, T value, void (LayoutFrontItem::*changed)());
    SceneData *scene() const;
    Layout layout() const;
    // What a camera or course on no layer draws: a camera's frame and its icon, a course's
    // line and the points that get handles.
    struct Unlayered {
        QRect frame;
        QVector<ScenePicture> pictures;
        QVector<QPointF> handles;
    };

    Unlayered unlayered(int scenePartId) const;
    // Where the lines are painted: the area the item can show.
    QRectF shownArea(const Layout &l) const;
    void gather();
    void paintParts();
    void clearSelection();
    void scheduleDrawing();
    void onTimerTimeout();
    bool boundingShown() const;
    void followBounding(SceneData *data);
    QSize boundingGrid() const;

    void addGrid(ActionGraphPicture *picture, const Layout &l) const;
    void addScreenBorders(ActionGraphPicture *picture, const Layout &l) const;
    void addSelection(ActionGraphPicture *picture, const Layout &l) const;
    void addBoundingOutline(ActionGraphPicture *picture, const Layout &l) const;
    void addCursor(ActionGraphPicture *picture) const;
    void addUnlayered(ActionGraphPicture *picture, const Unlayered &part) const;

    int mSceneId = -1;
    int mObjectId = -1;
    bool mOthersVisible = true;
    bool mGridVisible = true;
    bool mScreenBorderVisible = true;
    bool mForceGridVisible = true;
    int mHorzMargin = 0;
    int mVertMargin = 0;
    int mDrawMode = -1;
    bool mDrawModeVisible = false;
    bool mEditProhibited = false;
    int mMouseX = 0;
    int mMouseY = 0;
    QList<QRect> mSelectionList;
    // Drives the moving pattern of the bounding outline: 16 steps of one dot.
    QTimer mBoundingTimer;
    int mBoundingPhase = 0;
    // To the bounding changes of the scene shown.
    QMetaObject::Connection mBoundingConnection;
    QHash<int, Unlayered> mParts;
    // The parts' drawings in the scene's drawing order.
    QVector<Unlayered> mDrawn;
    // How thick the cameras' and courses' lines are painted at the zoom, and where.
    int mLineDots = 1;
    QRectF mPaintedArea;

    // Read by the render thread while the user interface thread waits.
    ActionGraphPicture mPicture;
    bool mPictureChanged = true;
    // Render thread only.
    ActionGraphNodes mNodes;
};

#endif // LAYOUTFRONTITEM_H
