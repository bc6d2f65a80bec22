#include "LayoutFrontItem.h"

#include "ProjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ScenePartShapes.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"

LayoutFrontItem::LayoutFrontItem(QQuickItem *parent)
    : ScaledQuickItem(parent)
{
}

void LayoutFrontItem::setSceneId(int id)
{
    if (id == mSceneId)
        return;
    mSceneId = id;
    emit sceneIdChanged();
    refresh();
}

void LayoutFrontItem::setOthersVisible(bool visible)
{
    if (visible == mOthersVisible)
        return;
    mOthersVisible = visible;
    emit othersVisibleChanged();
    refresh();
}

SceneData *LayoutFrontItem::scene() const
{
    ProjectData *project = ProjectData::instance();
    return project && mSceneId >= 0 ? project->collection<SceneData>().getData(mSceneId) : nullptr;
}

QVector<ScenePicture> LayoutFrontItem::partPictures(int scenePartId) const
{
    SceneData *data = scene();
    const ScenePartData *part = data ? data->scenePartList.getData(scenePartId) : nullptr;
    if (!mOthersVisible || !part || !part->visible || part->layerIndex >= 0)
        return {};
    ScenePicture shape;
    QPointF topLeft;
    if (!ScenePartShapes::drawUnlayered(*part, &shape.image, &topLeft))
        return {};
    shape.transform = QTransform::fromTranslate(topLeft.x(), topLeft.y());
    QVector<ScenePicture> pictures { shape };
    if (part->others.othersType == Gui::OthersTypeCamera) {
        const bool atPlayer = part->getValue("initialPlayerPosition").toBool();
        const double x = atPlayer ? 0 : static_cast<int>(part->getValue("x").toDouble());
        const double y = atPlayer ? 0 : static_cast<int>(part->getValue("y").toDouble());
        // A missing icon keeps its place in the list and draws nothing.
        const QImage icon(DataSupport::getIconPath("camera.png"));
        pictures.append({ icon, QTransform::fromTranslate(x, y - icon.height()) });
    }
    return pictures;
}

void LayoutFrontItem::gather()
{
    mPictures = ScenePicture::inSceneOrder(scene(), mPartPictures);
    mRebuild = true;
    update();
}

void LayoutFrontItem::refresh()
{
    mPartPictures.clear();
    if (const SceneData *data = scene()) {
        for (const ScenePartData *part : data->scenePartList.items) {
            if (part)
                mPartPictures.insert(part->getId(), partPictures(part->getId()));
        }
    }
    gather();
}

void LayoutFrontItem::updateItem(int scenePartId)
{
    updateItemList({ scenePartId });
}

void LayoutFrontItem::updateItemList(const QList<int> &scenePartIds)
{
    if (!scene())
        return;
    for (int id : scenePartIds)
        mPartPictures.insert(id, partPictures(id));
    gather();
}

QSGNode *LayoutFrontItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!mRebuild && oldNode)
        return oldNode;
    mRebuild = false;
    delete oldNode;
    return ScenePicture::buildNodes(mPictures, nodeFactory());
}
