#ifndef SCENEPARTITEM_H
#define SCENEPARTITEM_H

#include "ScaledQuickItem.h"
#include "ScenePicture.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QList>
#include <QTransform>
#include <QVector>

class SceneData;
class ScenePartData;

// The parts placed on one layer of a scene, drawn in scene dots and scaled by `scaling`: every
// object instance with the image of its initial action, scaled and turned about its origin, and
// every start point with its player character, its marker and its group letter, and the physics
// and other parts as their shapes, and the portal areas on the layer (cameras and courses lie on
// no layer: LayoutFrontItem draws them). What to draw is gathered on the user interface thread
// by refresh and updateItem; the paint only turns it into nodes.
class ScenePartItem : public ScaledQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int sceneId READ sceneId WRITE setSceneId NOTIFY sceneIdChanged)
    Q_PROPERTY(int layerIndex READ layerIndex WRITE setLayerIndex NOTIFY layerIndexChanged)
    // The portal areas on the layer are drawn; the area (portalId, idx) stands out.
    Q_PROPERTY(bool portalVisible READ portalVisible WRITE setPortalVisible NOTIFY portalVisibleChanged)
    Q_PROPERTY(int portalId READ portalId WRITE setPortalId NOTIFY portalIdChanged)
    Q_PROPERTY(int idx READ idx WRITE setIdx NOTIFY idxChanged)
    // Slopes and loops are drawn (scene pictures leave them out).
    Q_PROPERTY(bool othersVisible READ othersVisible WRITE setOthersVisible NOTIFY othersVisibleChanged)

public:
    using Picture = ScenePicture;

    explicit ScenePartItem(QQuickItem *parent = nullptr);
    ~ScenePartItem() override;

    int sceneId() const { return mSceneId; }
    void setSceneId(int id);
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

    // Snaps the grid while placing parts.
    Q_PROPERTY(bool aligning MEMBER mAligning NOTIFY aligningChanged)

    // Places a new part where the user clicked (item pixels): itemType 1 an object (id its object,
    // 99999999 a start point), 2 a physics part (id its type), 3 a camera, course, slope or loop
    // (id its type). Its id, or -1 when nothing was placed.
    Q_INVOKABLE int createScenePart(int x, int y, int itemType, int id);
    // Where a click at x (item pixels) places a part: on the nearest grid line while aligning.
    static int placedCoordinate(int v, int pitch, double scaling, bool aligning);
    // Where a click at (x, y) would place a part, in item pixels: the ghost under the pointer.
    Q_INVOKABLE QPoint placedPoint(int x, int y) const;

    // Gathers the layer's pictures again.
    Q_INVOKABLE void refresh();
    // Draws one edited part again, and what hangs on it or is drawn from it; a part gone or on
    // another layer loses its pictures.
    Q_INVOKABLE void updateItem(int scenePartId);
    Q_INVOKABLE void updateItemList(const QList<int> &scenePartIds);
    const QVector<Picture> &pictures() const { return mPictures; }
    // A portal's areas changed: the portal areas are drawn again.
    Q_INVOKABLE void updatePortal(int portalId);
    // One filled rectangle of a portal area, in scene dots.
    struct PortalRect {
        QRectF rect;
        QColor color;
    };
    // Each area on the layer: its fill, then its four black lines.
    const QVector<PortalRect> &portalRects() const { return mPortalRects; }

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
    void layerIndexChanged();
    void portalVisibleChanged();
    void portalIdChanged();
    void idxChanged();
    void othersVisibleChanged();
    void aligningChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    SceneData *scene() const;
    QVector<Picture> partPictures(const ScenePartData &part) const;
    bool drawnHere(const ScenePartData *part) const;
    void gatherPictures();
    void gatherPortals();

    int mSceneId = -1;
    int mLayerIndex = 0;
    bool mAligning = false;
    // Each drawn part's pictures, and all of them in the scene's order.
    QHash<int, QVector<Picture>> mPartPictures;
    QVector<Picture> mPictures;
    bool mPortalVisible = false;
    bool mOthersVisible = true;
    int mPortalId = -1;
    int mIdx = -1;
    QVector<PortalRect> mPortalRects;
    // Read by the render thread while the user interface thread waits.
    bool mRebuild = true;
};

#endif // SCENEPARTITEM_H
