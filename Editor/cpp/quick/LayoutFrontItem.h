#ifndef LAYOUTFRONTITEM_H
#define LAYOUTFRONTITEM_H

#include "ScaledQuickItem.h"
#include "ScenePicture.h"

#include <QVector>

class SceneData;

// Laid over all layers of a scene canvas, below the focus handle item: what belongs to no layer.
// It draws the cameras (a red frame with the camera icon standing on its top-left corner) and
// the line, curve and circle courses (a line in the course's colour with a yellow square on
// each point) whose layer index is negative; slopes and loops on no layer are not drawn. Drawn
// in scene dots and zoomed by `scaling`; gathered on the user interface thread.
class LayoutFrontItem : public ScaledQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int sceneId READ sceneId WRITE setSceneId NOTIFY sceneIdChanged)
    Q_PROPERTY(bool othersVisible READ othersVisible WRITE setOthersVisible NOTIFY othersVisibleChanged)

public:
    explicit LayoutFrontItem(QQuickItem *parent = nullptr);

    int sceneId() const { return mSceneId; }
    void setSceneId(int id);
    bool othersVisible() const { return mOthersVisible; }
    void setOthersVisible(bool visible);

    Q_INVOKABLE void refresh();
    // One part changed: its pictures are made again (or dropped when it left layer -1).
    Q_INVOKABLE void updateItem(int scenePartId);
    Q_INVOKABLE void updateItemList(const QList<int> &scenePartIds);
    const QVector<ScenePicture> &pictures() const { return mPictures; }

signals:
    void sceneIdChanged();
    void othersVisibleChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    SceneData *scene() const;
    QVector<ScenePicture> partPictures(int scenePartId) const;
    void gather();

    int mSceneId = -1;
    bool mOthersVisible = true;
    QHash<int, QVector<ScenePicture>> mPartPictures;
    QVector<ScenePicture> mPictures;
    // Read by the render thread while the user interface thread waits.
    bool mRebuild = true;
};

#endif // LAYOUTFRONTITEM_H
