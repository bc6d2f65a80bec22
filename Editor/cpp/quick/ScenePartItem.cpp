#include "ScenePartItem.h"

#include "ProjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/MotionIcon.h"
#include "ProjectData/ObjAction.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/ScenePartFactory.h"
#include "ProjectData/TransitionPortalData.h"
#include "ProjectData/TreeItem.h"
#include "ScenePartShapes.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"
#include "tool/FontSupport.h"

#include <QDebug>
#include <QSet>
#include <cmath>
#include <QSGRectangleNode>

namespace {

const char *const kSource = "cpp/quick/ScenePartItem";
const int kLetterCount = 26;
const int kLetterPointSize = 10;

QTransform placed(double x, double y, const QPointF &origin, double scaleX, double scaleY, double rotation)
{
    QTransform transform;
    transform.translate(x, y);
    transform.rotate(rotation);
    transform.translate(-origin.x() * scaleX, -origin.y() * scaleY);
    transform.scale(scaleX, scaleY);
    return transform;
}

// A placed object's picture: the captured image of its starting action, or else the first
// cell of that action's motion; with its origin.
QImage instanceImage(ProjectData &project, const ScenePartData &part, double *originX, double *originY)
{
    const int objectId = part.sceneObject.objectId();
    ObjectData *object = project.collection<ObjectData>().getData(objectId);
    if (!object)
        return QImage();
    const int own = part.sceneObject.intField("initialActionId");
    const ObjAction *action = object->getAction(own >= 0 ? own : object->field("initialActionId").toInt());
    if (!action)
        return QImage();
    const QImage image = action->getActionImage(objectId, originX, originY);
    if (!image.isNull())
        return image;
    return MotionIcon::firstCell(project, object->field("animationId").toInt(), action->intField("animMotionId"));
}

QImage groupLetter(int group)
{
    // An installed font: the letters must show on every system.
    return FontSupport::createOutlinedTextImage(QString(QChar('A' + qBound(0, group, kLetterCount - 1))), Qt::white,
                                                Qt::black, QStringLiteral("DejaVu Sans"), kLetterPointSize);
}

} // namespace

ScenePartItem::ScenePartItem(QQuickItem *parent)
    : ScaledQuickItem(parent)
{
}

ScenePartItem::~ScenePartItem()
{
    qDebug() << kSource << "ScenePartItem::~ScenePartItem" << __LINE__;
}

void ScenePartItem::setSceneId(int id)
{
    if (id == mSceneId)
        return;
    mSceneId = id;
    emit sceneIdChanged();
    refresh();
}

void ScenePartItem::setLayerIndex(int index)
{
    if (index == mLayerIndex)
        return;
    mLayerIndex = index;
    emit layerIndexChanged();
    refresh();
}

void ScenePartItem::setPortalVisible(bool visible)
{
    if (visible == mPortalVisible)
        return;
    mPortalVisible = visible;
    emit portalVisibleChanged();
    gatherPortals();
}

void ScenePartItem::setOthersVisible(bool visible)
{
    if (visible == mOthersVisible)
        return;
    mOthersVisible = visible;
    emit othersVisibleChanged();
    refresh();
}

void ScenePartItem::setPortalId(int id)
{
    if (id == mPortalId)
        return;
    mPortalId = id;
    emit portalIdChanged();
    gatherPortals();
}

void ScenePartItem::setIdx(int idx)
{
    if (idx == mIdx)
        return;
    mIdx = idx;
    emit idxChanged();
    gatherPortals();
}

void ScenePartItem::updatePortal(int portalId)
{
    ProjectData *project = ProjectData::instance();
    if (!project || !project->collection<TransitionPortalData>().getData(portalId)) {
        qWarning() << kSource << "ScenePartItem::updatePortal" << __LINE__ << "portalData not found" << portalId;
        return;
    }
    gatherPortals();
}

// In the project's portal order; the chosen area red, every other one dark red.
void ScenePartItem::gatherPortals()
{
    mPortalRects.clear();
    ProjectData *project = ProjectData::instance();
    if (mPortalVisible && project && scene()) {
        for (const TransitionPortalData *portal : project->collection<TransitionPortalData>().items) {
            if (!portal || !portal->getValue("visible").toBool())
                continue;
            for (int i = 0; i < 2; i++) {
                const auto area = [portal, i](const char *name) { return portal->getAreaSettingValue(i, name).toInt(); };
                if (area("sceneId") != mSceneId || area("layerIndex") != mLayerIndex)
                    continue;
                const int x = area("x"), y = area("y"), w = area("width"), h = area("height");
                const bool chosen = portal->getId() == mPortalId && i == mIdx;
                const QColor black(0, 0, 0, 255);
                mPortalRects << PortalRect { QRectF(x, y, w, h), chosen ? QColor(255, 0, 0, 128) : QColor(64, 0, 0, 128) }
                             << PortalRect { QRectF(x, y, w, 1), black } << PortalRect { QRectF(x, y + h - 1, w, 1), black }
                             << PortalRect { QRectF(x, y, 1, h), black } << PortalRect { QRectF(x + w - 1, y, 1, h), black };
            }
        }
    }
    mRebuild = true;
    update();
}

SceneData *ScenePartItem::scene() const
{
    ProjectData *project = ProjectData::instance();
    return project && mSceneId >= 0 ? project->collection<SceneData>().getData(mSceneId) : nullptr;
}

QVector<ScenePartItem::Picture> ScenePartItem::startPointPictures(const QPointF &at, const QImage &character,
                                                                  const QPointF &origin, const QImage &marker,
                                                                  const QImage &letter)
{
    const QPointF topLeft = at - origin;
    const QPointF markerAt(topLeft.x() + character.width() / 2 - marker.width() / 2, topLeft.y() - marker.height());
    const QPointF letterAt(markerAt.x() + marker.width() - letter.width(), topLeft.y() - letter.height());
    return { { character, QTransform::fromTranslate(topLeft.x(), topLeft.y()) },
             { marker, QTransform::fromTranslate(markerAt.x(), markerAt.y()) },
             { letter, QTransform::fromTranslate(letterAt.x(), letterAt.y()) } };
}

int ScenePartItem::placedCoordinate(int v, int pitch, double scaling, bool aligning)
{
    if (!aligning || pitch <= 0)
        return v;
    // Floor, not truncation: clicks in the margin left of the scene go to the line left of them.
    return static_cast<int>(pitch * std::floor((v / scaling + pitch / 2) / pitch) * scaling);
}

QPoint ScenePartItem::placedPoint(int x, int y) const
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return QPoint(x, y);
    return QPoint(placedCoordinate(x, project->getTileWidth(), scaling(), mAligning),
                  placedCoordinate(y, project->getTileHeight(), scaling(), mAligning));
}

int ScenePartItem::createScenePart(int x, int y, int itemType, int id)
{
    ProjectData *project = ProjectData::instance();
    if (!project || !scene())
        return -1;
    const double s = scaling();
    const QPoint placed = placedPoint(x, y);
    const QPointF at(placed.x() / s, placed.y() / s);
    const int newId = ScenePartFactory(*project, true, mSceneId, mLayerIndex).create(at, itemType, id);
    if (newId >= 0)
        refresh();
    return newId;
}

// Cameras and courses lie on no layer: the front overlay shows them.
bool ScenePartItem::drawnHere(const ScenePartData *part) const
{
    return part && part->visible && part->layerIndex == mLayerIndex
           && (mOthersVisible || part->partType != Gui::PartTypeOthers);
}

QVector<ScenePartItem::Picture> ScenePartItem::partPictures(const ScenePartData &part) const
{
    ProjectData *project = ProjectData::instance();
    SceneData *data = scene();
    if (!project || !data)
        return {};
    if (part.partType != Gui::PartTypeObject) {
        Picture shape;
        QPointF topLeft;
        if (!ScenePartShapes::draw(*data, part, &shape.image, &topLeft))
            return {};
        shape.transform = QTransform::fromTranslate(topLeft.x(), topLeft.y());
        return { shape };
    }
    const SceneObjectData &instance = part.sceneObject;
    const double x = instance.field("x").toDouble(), y = instance.field("y").toDouble();
    QPointF origin;
    if (instance.isStartPoint()) {
        const QImage character = instance.getStartPointImage(&origin.rx(), &origin.ry());
        return startPointPictures(QPointF(x, y), character, origin, QImage(DataSupport::getIconPath("start_point.png")),
                                  groupLetter(instance.intField("startPointGroupIndex")));
    }
    const QImage image = instanceImage(*project, part, &origin.rx(), &origin.ry());
    if (image.isNull())
        return {};
    return { { image, placed(x, y, origin, instance.field("scalingX").toDouble() / 100,
                             instance.field("scalingY").toDouble() / 100, instance.field("rotation").toDouble()) } };
}

// All parts' pictures in the scene's drawing order.
void ScenePartItem::gatherPictures()
{
    mPictures = ScenePicture::inSceneOrder(scene(), mPartPictures);
    mRebuild = true;
    update();
}

void ScenePartItem::refresh()
{
    mPartPictures.clear();
    if (const SceneData *data = scene()) {
        for (const ScenePartData *part : data->scenePartList.items) {
            if (drawnHere(part))
                mPartPictures.insert(part->getId(), partPictures(*part));
        }
    }
    gatherPictures();
    gatherPortals();
}

void ScenePartItem::updateItem(int scenePartId)
{
    updateItemList({ scenePartId });
}

void ScenePartItem::updateItemList(const QList<int> &scenePartIds)
{
    SceneData *data = scene();
    if (!data)
        return;
    QSet<int> done;
    for (int edited : scenePartIds) {
        for (int id : rebuildIds(*data, mLayerIndex, edited)) {
            if (done.contains(id))
                continue;
            done.insert(id);
            const ScenePartData *part = data->scenePartList.getData(id);
            if (drawnHere(part))
                mPartPictures.insert(id, partPictures(*part));
            else
                mPartPictures.remove(id);
        }
    }
    gatherPictures();
    // Portal areas are few: dragged ones come along with every edit.
    gatherPortals();
}

namespace {

void collectRebuildIds(const SceneData &scene, int layerIndex, int id, QList<int> *ids)
{
    const ScenePartData *edited = scene.scenePartList.getData(id);
    ids->append(id);
    if (!edited || edited->layerIndex != layerIndex)
        return;
    for (const ScenePartData *part : scene.scenePartList.items) {
        if (!part || ids->contains(part->getId()))
            continue;
        const int partId = part->getId();
        if (part->partType == Gui::PartTypeOthers) {
            ids->append(partId);
            continue;
        }
        if (part->partType != Gui::PartTypePhysics)
            continue;
        const auto connected = [part, id](const char *key) { return part->getValue(key).toInt() == id; };
        switch (part->physics.type) {
        case Gui::PhysicsTypePin:
        case Gui::PhysicsTypeAxis: {
            const int upper = part->getValue("upperId").toInt(), lower = part->getValue("lowerId").toInt();
            if (upper != id && lower != id)
                break;
            ids->append(partId);
            const int other = upper == id ? lower : upper;
            if (other >= 0 && !ids->contains(other))
                collectRebuildIds(scene, layerIndex, other, ids);
            break;
        }
        case Gui::PhysicsTypeRope:
            if (connected("connectId1") || connected("connectId2"))
                collectRebuildIds(scene, layerIndex, partId, ids);
            break;
        case Gui::PhysicsTypeSpring:
            if (connected("connectId1") || connected("connectId2"))
                ids->append(partId);
            break;
        case Gui::PhysicsTypeExplosion:
        case Gui::PhysicsTypeForce:
            if (connected("connectId"))
                ids->append(partId);
            break;
        default:
            break;
        }
    }
}

} // namespace

QList<int> ScenePartItem::rebuildIds(const SceneData &scene, int layerIndex, int scenePartId)
{
    QList<int> ids;
    collectRebuildIds(scene, layerIndex, scenePartId, &ids);
    return ids;
}

QSGNode *ScenePartItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!mRebuild && oldNode)
        return oldNode;
    mRebuild = false;
    delete oldNode;
    QSGNode *root = ScenePicture::buildNodes(mPictures, nodeFactory());
    for (const PortalRect &area : qAsConst(mPortalRects)) {
        if (QSGNode *node = nodeFactory().rectangleNode(area.rect, area.color))
            root->appendChildNode(node);
    }
    return root;
}
