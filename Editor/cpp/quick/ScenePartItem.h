#ifndef SCENEPARTITEM_H
#define SCENEPARTITEM_H

#include "PaintReport.h"
#include "ScaledQuickItem.h"
#include "ScenePicture.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QSet>
#include <QTransform>
#include <QVector>

class ObjectData;
class SceneData;
class ScenePartData;
template<class T> class TreeDataTemplate;

// The parts placed on one layer of a scene, drawn in scene dots and scaled by `scaling`: every
// object instance with the image of its initial action, scaled and turned about its origin, with
// the physics parts of its object's layout behind and before it, every start point with its
// player character, its marker and its group letter, the physics parts, slopes and loops
// (PhysicsPartPictures), and the portal areas on the layer (cameras and courses lie on no layer:
// LayoutFrontItem draws them). Given an object instead of a scene, it draws the object's physics
// layout: its parts and the object's own picture. Over them lie the frame of the instance named
// by focusId and the ghost of the part about to be placed. What to draw is gathered on the user
// interface thread by refresh and updateItem; the paint turns the pictures of the parts that
// changed into nodes and keeps every other part's nodes and textures.
class ScenePartItem : public ScaledQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int sceneId READ sceneId WRITE setSceneId NOTIFY sceneIdChanged)
    // The object whose physics layout is drawn while sceneId is negative.
    Q_PROPERTY(int objectId READ objectId WRITE setObjectId NOTIFY objectIdChanged)
    // The part about to be placed, drawn at the hover position: an object (99999999 a start point)
    // for item type 1, a physics type for 2, a camera, course, slope or loop type for 3; -1 none.
    Q_PROPERTY(int hoverFocusId READ hoverFocusId WRITE setHoverFocusId NOTIFY hoverFocusIdChanged)
    Q_PROPERTY(int hoverItemType READ hoverItemType WRITE setHoverItemType NOTIFY hoverItemTypeChanged)
    Q_PROPERTY(int layerIndex READ layerIndex WRITE setLayerIndex NOTIFY layerIndexChanged)
    // The portal areas on the layer are drawn; the area (portalId, idx) stands out.
    Q_PROPERTY(bool portalVisible READ portalVisible WRITE setPortalVisible NOTIFY portalVisibleChanged)
    Q_PROPERTY(int portalId READ portalId WRITE setPortalId NOTIFY portalIdChanged)
    Q_PROPERTY(int idx READ idx WRITE setIdx NOTIFY idxChanged)
    // Slopes and loops are drawn (scene pictures leave them out).
    Q_PROPERTY(bool othersVisible READ othersVisible WRITE setOthersVisible NOTIFY othersVisibleChanged)
    // The object instance or start point framed by the item itself, -1 none: the views' frames and
    // handles are the focus handle item's.
    Q_PROPERTY(int focusId READ focusId WRITE setFocusId NOTIFY focusIdChanged)

public:
    using Picture = ScenePicture;

    explicit ScenePartItem(QQuickItem *parent = nullptr);
    ~ScenePartItem() override;

    int sceneId() const { return mSceneId; }
    void setSceneId(int id);
    int objectId() const { return mObjectId; }
    void setObjectId(int id);
    int hoverFocusId() const { return mHoverFocusId; }
    void setHoverFocusId(int id);
    int hoverItemType() const { return mHoverItemType; }
    void setHoverItemType(int type);
    int layerIndex() const { return mLayerIndex; }
    void setLayerIndex(int index);
    bool portalVisible() const { return mPortalVisible; }
    void setPortalVisible(bool visible);
    int portalId() const { return mPortalId; }
    void setPortalId(int id);
    int idx() const { return mIdx; }
    void setIdx(int idx);
    bool othersVisible() const { return mOthersVisible; }
    void setOthersVisible(bool visible);
    int focusId() const { return mFocusId; }
    void setFocusId(int id);

    // Snaps the grid while placing parts.
    Q_PROPERTY(bool aligning READ aligning WRITE setAligning NOTIFY aligningChanged)

    // Places a new part where the user clicked (item pixels), in the scene or the object's
    // layout: itemType 1 an object (id its object, 99999999 a start point), 2 a physics part (id
    // its type), 3 a camera, course, slope or loop (id its type). Its id, or -1 when nothing was placed.
    Q_INVOKABLE int createScenePart(int x, int y, int itemType, int id);
    // Where a click at x (item pixels) places a part: on the nearest grid line while aligning.
    static int placedCoordinate(int v, int pitch, double scaling, bool aligning);
    bool aligning() const { return mAligning; }
    // The ghost under the pointer moves to where a click would place the part now.
    void setAligning(bool aligning);
    // Where a click at (x, y) would place a part, in item pixels: the ghost under the pointer.
    Q_INVOKABLE QPoint placedPoint(int x, int y) const;
    // Moves the ghost to where a click at (x, y) (item pixels) would place the part; true when a
    // ghost is shown.
    Q_INVOKABLE bool onHoverPositionChanged(int x, int y);
    // Presses, drags and releases are the focus handle item's: the canvas answers them without
    // effect, so that the views can hand every canvas item the same pointer calls.
    Q_INVOKABLE int onPressed(int, int) const { return 0; }
    Q_INVOKABLE bool onRightPressed(int, int) const { return false; }
    Q_INVOKABLE bool onPositionChanged(int, int) const { return false; }
    Q_INVOKABLE bool onReleased(int, int) const { return false; }
    Q_INVOKABLE void updateCoords() { update(); }
    // The ghost's pictures, placed at the hover position.
    QVector<Picture> hoverPictures() const;

    // Gathers the layer's pictures again.
    Q_INVOKABLE void refresh();
    // Draws one edited part again, and what hangs on it or is drawn from it; a part gone or on
    // another layer loses its pictures.
    Q_INVOKABLE void updateItem(int scenePartId);
    Q_INVOKABLE void updateItemList(const QList<int> &scenePartIds);
    const QVector<Picture> &pictures() const { return mPictures; }
    // A portal's areas changed: the portal areas are drawn again.
    Q_INVOKABLE void updatePortal(int portalId);
    // One filled rectangle of a portal area or of the focus frame, in scene dots.
    struct FilledRect {
        QRectF rect;
        QColor color;
    };
    // Each area on the layer: its fill, then its four black lines.
    const QVector<FilledRect> &portalRects() const { return mPortalRects; }
    // The focus frame: four black lines, then for an instance eight handles of a white square in
    // a black outline; turned with the instance by focusTransform.
    const QVector<FilledRect> &focusRects() const { return mFocusRects; }
    const QTransform &focusTransform() const { return mFocusTransform; }

    // The parts an edit of the part makes to draw again on the layer: the part, the pins and
    // axes on it and, through them, the parts at their other ends; its ropes and what hangs on
    // them; its springs, explosions and forces; and every camera, course, slope and loop. A part
    // not on the layer gives only itself. Cycles of joints end.
    static QList<int> rebuildIds(const SceneData &scene, int layerIndex, int scenePartId);

    // A start point's pictures: the character with its origin at (x, y), the marker standing on
    // the character's top edge and the group letter at the marker's bottom-right corner.
    static QVector<Picture> startPointPictures(const QPointF &at, const QImage &character, const QPointF &origin,
                                               const QImage &marker, const QImage &letter);

signals:
    void sceneIdChanged();
    void objectIdChanged();
    void hoverFocusIdChanged();
    void hoverItemTypeChanged();
    void layerIndexChanged();
    void portalVisibleChanged();
    void portalIdChanged();
    void idxChanged();
    void othersVisibleChanged();
    void focusIdChanged();
    void aligningChanged();
    // The layer's parts were drawn anew after a change; sent on the user interface thread.
    void paintNodeUpdated();

protected:
    // The implicit size follows the zoom: the scene's screens, or one screen for an object's
    // physics layout.
    void scalingUpdated() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    SceneData *scene() const;
    // Where slopes and loops are painted: what the views of the scene can show.
    QRectF shownArea() const;
    // The object whose layout is drawn: none while a scene is.
    ObjectData *layoutObject() const;
    // The scene's parts, or the layout's.
    TreeDataTemplate<ScenePartData> *partList() const;
    QVector<Picture> partPictures(const ScenePartData &part) const;
    // The part's pictures, keeping the images of `before` that came out the same.
    QVector<Picture> redrawn(const ScenePartData &part, const QVector<Picture> &before) const;
    // Slopes and loops drawn again in lines as thick as the zoom asks.
    void repaintLines();
    QVector<Picture> instancePictures(const ScenePartData &part) const;
    QVector<Picture> ghostPictures() const;
    QImage ghostImage(const QImage &image) const;
    bool drawnHere(const ScenePartData *part) const;
    void setPartPictures(int id, const ScenePartData *part);
    void gatherPictures();
    void gatherPortals();
    void gatherFocus();
    void repaint();
    void resetFocusAndHover();
    void updateGhost();

    class PartNode;
    class CanvasRoot;
    PartNode *buildNode(CanvasRoot *root, const QVector<Picture> &pictures, PartNode *old);
    PartNode *rectanglesNode(CanvasRoot *root, const QVector<FilledRect> &rects);
    void reorder(CanvasRoot *root);
    void dropUnusedTextures(CanvasRoot *root) const;

    int mSceneId = -1;
    int mObjectId = -1;
    int mLayerIndex = 0;
    bool mAligning = false;
    int mHoverFocusId = -1;
    int mHoverItemType = -1;
    QPoint mHover;
    // The last hover position, in item pixels, as the pointer gave it.
    QPoint mHoverPointer;
    // How many dots thick slopes and loops are drawn at the zoom.
    int mLineDots = 1;
    // Each drawn part's pictures, the drawn parts in the scene's order and all pictures in it.
    QHash<int, QVector<Picture>> mPartPictures;
    QList<int> mOrder;
    QVector<Picture> mPictures;
    QVector<Picture> mGhost;
    // The half-transparent ghost images, by hover kind and id.
    mutable QHash<QPair<int, int>, QImage> mGhostImages;
    bool mPortalVisible = false;
    bool mOthersVisible = true;
    int mPortalId = -1;
    int mIdx = -1;
    QVector<FilledRect> mPortalRects;
    int mFocusId = -1;
    QVector<FilledRect> mFocusRects;
    QTransform mFocusTransform;
    PaintReport mPaintReport;
    // What the next paint builds anew, set on the user interface thread and read by the render
    // thread while it waits: everything, the parts whose pictures changed, the drawing order,
    // the portal areas, the focus frame, the ghost and the ghost's place.
    bool mRebuild = true;
    QSet<int> mChangedParts;
    bool mOrderChanged = true;
    bool mPortalsChanged = true;
    bool mFocusChanged = true;
    bool mGhostChanged = true;
    bool mGhostMoved = true;
    // The nodes kept between paints (render thread).
    QHash<int, PartNode *> mPartNodes;
    PartNode *mPortalNode = nullptr;
    PartNode *mFocusNode = nullptr;
    PartNode *mGhostNode = nullptr;
};

#endif // SCENEPARTITEM_H
