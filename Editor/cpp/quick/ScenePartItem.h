#ifndef SCENEPARTITEM_H
#define SCENEPARTITEM_H

#include "ScaledQuickItem.h"

#include <QImage>
#include <QList>
#include <QTransform>
#include <QVector>

class SceneData;

// The parts placed on one layer of a scene, drawn in scene dots and scaled by `scaling`: every
// object instance with the image of its initial action, scaled and turned about its origin, and
// every start point with its player character, its marker and its group letter, and the physics
// and other parts as their shapes (the front-most layer also shows the cameras and courses, which
// lie on no layer). What to draw is gathered on the user interface thread by refresh; the paint
// only turns it into nodes.
class ScenePartItem : public ScaledQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int sceneId READ sceneId WRITE setSceneId NOTIFY sceneIdChanged)
    Q_PROPERTY(int layerIndex READ layerIndex WRITE setLayerIndex NOTIFY layerIndexChanged)

public:
    // One picture to draw: the image, where its pixels go in scene dots.
    struct Picture {
        QImage image;
        QTransform transform;
    };

    explicit ScenePartItem(QQuickItem *parent = nullptr);
    ~ScenePartItem() override;

    int sceneId() const { return mSceneId; }
    void setSceneId(int id);
    int layerIndex() const { return mLayerIndex; }
    void setLayerIndex(int index);

    // Snaps the grid while placing parts.
    Q_PROPERTY(bool aligning MEMBER mAligning NOTIFY aligningChanged)

    // Places a new part where the user clicked (item pixels): itemType 1 an object (id its object,
    // 99999999 a start point), 2 a physics part (id its type), 3 a camera, course, slope or loop
    // (id its type). Its id, or -1 when nothing was placed.
    Q_INVOKABLE int createScenePart(int x, int y, int itemType, int id);
    // Where a click at x (item pixels) places a part: on the nearest grid line while aligning.
    static int placedCoordinate(int v, int pitch, double scaling, bool aligning);

    // Gathers the layer's pictures again.
    Q_INVOKABLE void refresh();
    const QVector<Picture> &pictures() const { return mPictures; }

    // A start point's pictures: the character with its origin at (x, y), the marker standing on
    // the character's top edge and the group letter at the marker's bottom-right corner.
    static QVector<Picture> startPointPictures(const QPointF &at, const QImage &character, const QPointF &origin,
                                               const QImage &marker, const QImage &letter);

signals:
    void sceneIdChanged();
    void layerIndexChanged();
    void aligningChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    SceneData *scene() const;

    int mSceneId = -1;
    int mLayerIndex = 0;
    bool mAligning = false;
    QVector<Picture> mPictures;
    // Read by the render thread while the user interface thread waits.
    bool mRebuild = true;
};

#endif // SCENEPARTITEM_H
