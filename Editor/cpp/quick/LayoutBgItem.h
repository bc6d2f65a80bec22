#ifndef LAYOUTBGITEM_H
#define LAYOUTBGITEM_H

#include "PaintReport.h"
#include "ScaledQuickItem.h"

#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QPair>
#include <QRectF>


class SceneData;

// A scene's background, drawn in scene dots and scaled by `scaling`: the background colour over
// the whole scene and, when the scene has one, its background image centred, stretched, tiled or
// stretched with its proportions kept. A change rebuilds the whole drawing at the next paint.
class LayoutBgItem : public ScaledQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int sceneId READ sceneId WRITE setSceneId NOTIFY sceneIdChanged)

public:
    enum Placement { PlacementCenter = 0, PlacementMagnify = 1, PlacementTiling = 2, PlacementKeepRatio = 3 };

    explicit LayoutBgItem(QQuickItem *parent = nullptr);
    ~LayoutBgItem() override;

    int sceneId() const { return mSceneId; }
    void setSceneId(int id);

    Q_INVOKABLE void refresh();

    // Where an image of that size shows in the area, as (target, source in image pixels) pieces:
    // one piece, or one per repeat when tiling (the last row and column cut at the area's edge).
    // None for an unknown placement.
    static QList<QPair<QRectF, QRectF>> pieces(int placement, const QSizeF &area, const QSize &image);

signals:
    void sceneIdChanged();
    void paintNodeUpdated();

public slots:
    void onBackgroundChanged();

protected:
    void scalingUpdated() override { updateImplicitSize(); }
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    SceneData *scene() const;
    QSizeF area() const;
    void updateImplicitSize();

    int mSceneId = -1;
    QList<QMetaObject::Connection> mSceneConnections;
    PaintReport mPaintReport;
    // Read by the render thread while the user interface thread waits.
    bool mRebuild = true;
};

#endif // LAYOUTBGITEM_H
