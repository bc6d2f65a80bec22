/*
 * Draws the parts of one layer of a scene, or of an object's physics layout, with portal areas, a
 * focus frame and a ghost at the pointer. Work is split in two: the setters and update methods
 * gather pictures and rectangles from the project data into members, mark them with change flags
 * and call update; updatePaintNode later turns what is marked into scene graph nodes. Textures are
 * kept by image cache key, on the part's node or, for shared pictures, on the root, so keeping the
 * same image avoids an upload. refresh gathers everything again, while updateItemList redraws an
 * edited part and those that depend on it.
 */
#include "ScenePartItem.h"

#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ObjAction.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PhysicsData.h"
#include "ProjectData/PhysicsLayoutGeometry.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/ScenePartFactory.h"
#include "ProjectData/TransitionPortalData.h"
#include "ProjectData/TreeItem.h"
#include "PhysicsPartPictures.h"
#include "ScenePartShapes.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"
#include "tool/FontSupport.h"

#include <QDebug>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <utility>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTransformNode>

namespace {

const char *const kSource = "cpp/quick/ScenePartItem";
const int kLetterCount = 26;
const int kLetterPointSize = 10;
const int kPaintReportInterval = 100;

// Transform calls act on a point in reverse order: scale, shift the scaled origin to zero, rotate,
// then move to x, y. With origin (10, 20), scale 2 and place (100, 50), the picture's dot (10, 20)
// becomes (20, 40), then (0, 0), and lands on (100, 50) whatever the rotation.
QTransform placed(double x, double y, const QPointF &origin, double scaleX, double scaleY, double rotation)
{
    QTransform transform;
    transform.translate(x, y);
    transform.rotate(rotation);
    transform.translate(-origin.x() * scaleX, -origin.y() * scaleY);
    transform.scale(scaleX, scaleY);
    return transform;
}

// An object's picture: the captured image of the action (its starting action when the id is
// negative), with its origin. Until the capture arrives there is none: the canvas refreshes when
// the motion's icon comes.
QImage objectImage(ProjectData &project, int objectId, int actionId, double *originX, double *originY)
{
    ObjectData *object = project.collection<ObjectData>().getData(objectId);
    // On this early return the origin outputs are left as they were, so callers start them at zero
    // or reset them when the image is null.
    if (!object || !project.collection<AnimationData>().getData(object->field("animationId").toInt()))
        return QImage();
    const ObjAction *action = object->getAction(actionId >= 0 ? actionId : object->field("initialActionId").toInt());
    return action ? action->getActionImage(objectId, originX, originY) : QImage();
}

// A placed object's picture: its own starting action's, the object's in its own layout.
QImage instanceImage(ProjectData &project, const ScenePartData &part, double *originX, double *originY)
{
    // The layout's entry for the object itself carries no starting action of its own to use here;
    // -1 makes objectImage take the object's.
    const int own = part.getId() == ObjectData::kSelfPhysicsPartId ? -1 : part.sceneObject.intField("initialActionId");
    return objectImage(project, part.sceneObject.objectId(), own, originX, originY);
}

// Made once: every start point shows one of the same 26 images, and so one texture each.
QImage groupLetter(int group)
{
    static const QVector<QImage> letters = [] {
        QVector<QImage> images;
        for (int i = 0; i < kLetterCount; i++) {
            images.append(FontSupport::createOutlinedTextImage(QString(QChar('A' + i)), Qt::white, Qt::black,
                                                               QStringLiteral("Ariel"), kLetterPointSize));
        }
        return images;
    }();
    // A group outside the alphabet is clamped: -1 shows A and 30 shows Z.
    return letters.at(qBound(0, group, kLetterCount - 1));
}

// What an object without a picture shows: nothing, over the 32 x 32 box its handles frame.
QImage emptyImage()
{
    // Being static, the image keeps one cache key for the whole run. instancePictures relies on
    // this to recognise the empty box by its key.
    static const QImage empty = [] {
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }();
    return empty;
}

// A line of a ghost's frame, stretched from one black dot.
ScenePicture frameLine(double x, double y, double w, double h)
{
    static const QImage dot = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0, 0, 0, 255));
        return image;
    }();
    // The matrix scales the single dot to w by h and moves it to x, y. The last value marks the
    // picture as shared, so the lines of a ghost frame use one texture on the root.
    return { dot, QTransform(w, 0, 0, h, x, y), true };
}

// The picture in the four lines of a frame: round it, or on its own edge dots when `inside`.
QVector<ScenePicture> framed(const ScenePicture &picture, const QRectF &frame, bool inside = false)
{
    // Only the bottom and right lines depend on the choice. For a box 32 dots wide from 0, the
    // right line covers dot 32 when outside and dot 31 when inside.
    const double edge = inside ? 1 : 0;
    return { picture, frameLine(frame.x(), frame.y(), frame.width(), 1),
             frameLine(frame.x(), frame.bottom() - edge, frame.width(), 1),
             frameLine(frame.x(), frame.y(), 1, frame.height()),
             frameLine(frame.right() - edge, frame.y(), 1, frame.height()) };
}

// The ghosts of the camera and of the others kinds 1 to 5, and where their point of placing lies.
struct OthersGhost {
    const char *icon;
    QPoint offset;
};
OthersGhost othersGhost(int type)
{
    // The offset runs from the pointer to the icon's top left corner. An id not listed falls to
    // the camera, whose corner lies at the pointer itself.
    switch (type) {
    case Gui::OthersTypeLineCourse:
        return { "hover/others/course_line.png", QPoint(-29, -6) };
    case Gui::OthersTypeCurveCourse:
        return { "hover/others/course_curve.png", QPoint(-36, -6) };
    case Gui::OthersTypeCircleCourse:
        return { "hover/others/course_circle.png", QPoint(-36, -36) };
    case Gui::OthersTypeSlope:
        return { "hover/others/slope.png", QPoint(-45, -7) };
    case Gui::OthersTypeLoop:
        return { "hover/others/loop.png", QPoint(-44, -28) };
    default:
        return { "camera.png", QPoint() };
    }
}

} // namespace

// The nodes of one part (or of the portal areas, or of the ghost) under a transform node that
// holds their place, with the textures made for them alone, by their images' cache keys.
class ScenePartItem::PartNode : public QSGTransformNode
{
public:
    ~PartNode() override
    {
        // The image nodes still refer to the textures, so they have to go before the textures are
        // deleted.
        QuickItem::removeAllChildNodes(this);
        qDeleteAll(textures);
    }
    // This hash owns its textures. Handing one to another node means taking it out of here, or it
    // would be deleted twice.
    QHash<qint64, QSGTexture *> textures;
};

// The item's root: a kept transform node, so that part nodes added after the first frame draw
// where the item lies; its textures are the ones the parts share, freed after its children.
class ScenePartItem::CanvasRoot : public PartNode
{
};

ScenePartItem::ScenePartItem(QQuickItem *parent)
    : ScaledQuickItem(parent)
    , mPaintReport(kPaintReportInterval)
{
    // The report, not the setters, tells the page that a requested change has been painted.
    connect(&mPaintReport, &PaintReport::reported, this, &ScenePartItem::paintNodeUpdated);
}

ScenePartItem::~ScenePartItem()
{
    qDebug() << kSource << "ScenePartItem::~ScenePartItem" << __LINE__ << this;
}

void ScenePartItem::setSceneId(int id)
{
    // A chosen scene takes precedence over a chosen object, see partList. Focus and hover are
    // reset before the refresh so that the new scene is not searched for ids that belonged to the
    // old one.
    if (id == mSceneId)
        return;
    mSceneId = id;
    emit sceneIdChanged();
    resetFocusAndHover();
    refresh();
}

void ScenePartItem::setObjectId(int id)
{
    if (id == mObjectId)
        return;
    mObjectId = id;
    emit objectIdChanged();
    resetFocusAndHover();
    refresh();
}

// Id and item type are set one after the other and together name what is placed, so the ghost is
// worked out again after either; the ones in between are replaced before the next frame.
void ScenePartItem::setHoverFocusId(int id)
{
    if (id == mHoverFocusId)
        return;
    mHoverFocusId = id;
    emit hoverFocusIdChanged();
    updateGhost();
}

void ScenePartItem::setHoverItemType(int type)
{
    if (type == mHoverItemType)
        return;
    mHoverItemType = type;
    emit hoverItemTypeChanged();
    updateGhost();
}

void ScenePartItem::updateGhost()
{
    // The pictures are gathered relative to the pointer, so moving the pointer later changes just
    // the matrix of the ghost node.
    mGhost = ghostPictures();
    mGhostChanged = true;
    update();
}

// A new scene, object or layer has nothing framed and nothing to place yet.
void ScenePartItem::resetFocusAndHover()
{
    setFocusId(-1);
    setHoverFocusId(-1);
    setHoverItemType(-1);
}

void ScenePartItem::setFocusId(int id)
{
    if (id == mFocusId)
        return;
    mFocusId = id;
    emit focusIdChanged();
    gatherFocus();
}

// The frame of the focused instance as its pictures lie: a start point's character, or an
// instance's scaled picture turned about its origin, with a handle at each corner and side.
void ScenePartItem::gatherFocus()
{
    // Cleared before any test, so a focus that names nothing still marks an empty frame as changed
    // and the old one disappears from the canvas.
    mFocusRects.clear();
    mFocusTransform = QTransform();
    TreeDataTemplate<ScenePartData> *parts = partList();
    const ScenePartData *part = parts && mFocusId >= 0 ? parts->getData(mFocusId) : nullptr;
    ProjectData *project = ProjectData::instance();
    if (part && project && part->partType == Gui::PartTypeObject) {
        const SceneObjectData &instance = part->sceneObject;
        const double x = instance.field("x").toDouble(), y = instance.field("y").toDouble();
        QPointF origin;
        // The origin is filled through references to the point's own coordinates.
        const QImage image = instance.isStartPoint() ? instance.getStartPointImage(&origin.rx(), &origin.ry())
                                                     : instanceImage(*project, *part, &origin.rx(), &origin.ry());
        // A start point frames its character, however small; an object without a picture its box.
        const bool emptyBox = image.isNull() && !instance.isStartPoint();
        const QSizeF size = emptyBox ? QSizeF(emptyImage().size()) : QSizeF(image.size());
        if (emptyBox)
            origin = QPointF();
        const QColor black(0, 0, 0, 255);
        const auto line = [this, black](double u, double v, double w, double h) {
            mFocusRects << FilledRect { QRectF(u, v, w, h), black };
        };
        QRectF frame;
        if (instance.isStartPoint()) {
            // A start point's frame ignores scaling and rotation, and its bottom and right lines
            // lie just outside the character.
            frame = QRectF(QPointF(x, y) - origin, size);
            line(frame.x(), frame.y(), frame.width(), 1);
            line(frame.x(), frame.bottom(), frame.width(), 1);
            line(frame.x(), frame.y(), 1, frame.height());
            line(frame.right(), frame.y(), 1, frame.height());
        } else {
            // Scaling is stored in percent, so 150 becomes a factor of 1.5.
            const double scaleX = instance.field("scalingX").toDouble() / 100;
            const double scaleY = instance.field("scalingY").toDouble() / 100;
            // The origin scales with the picture. At x 100 with origin 16, factor 2 and a width of
            // 32, the frame runs from 68 to 132.
            frame = QRectF(x - origin.x() * scaleX, y - origin.y() * scaleY, size.width() * scaleX,
                           size.height() * scaleY);
            // The rectangles stay upright and the node turns them. Read from the last call, the
            // steps move the instance's point to zero, rotate, and move it back, which keeps that
            // point fixed.
            mFocusTransform.translate(x, y);
            mFocusTransform.rotate(instance.field("rotation").toDouble());
            mFocusTransform.translate(-x, -y);
            const double w = frame.width(), h = frame.height();
            line(frame.x(), frame.y(), w, 1);
            line(frame.x(), frame.y() + h - 1, w, 1);
            line(frame.x(), frame.y(), 1, h);
            line(frame.x() + w - 1, frame.y(), 1, h);
            const QPointF centre = frame.center();
            // The handles are added after the frame so that they cover its lines: four corners and
            // the four middles of the sides.
            for (const QPointF &point : { frame.topLeft(), QPointF(centre.x(), frame.top()), frame.topRight(),
                                          QPointF(frame.left(), centre.y()), QPointF(frame.right(), centre.y()),
                                          frame.bottomLeft(), QPointF(centre.x(), frame.bottom()), frame.bottomRight() }) {
                // Half of the 8 dot box is taken off to centre it on the point. The white fill
                // comes before its black lines, because later rectangles are drawn over earlier
                // ones.
                const double u = point.x() - 4, v = point.y() - 4;
                mFocusRects << FilledRect { QRectF(u, v, 8, 8), QColor(255, 255, 255, 255) };
                line(u, v, 1, 8);
                line(u + 8, v, 1, 8);
                line(u, v, 8, 1);
                line(u, v + 8, 8, 1);
            }
        }
        qDebug() << kSource << "ScenePartItem::updatePaintNode" << __LINE__ << mFocusId << part->getName() << frame;
    }
    mFocusChanged = true;
    update();
}

void ScenePartItem::setLayerIndex(int index)
{
    if (index == mLayerIndex)
        return;
    mLayerIndex = index;
    emit layerIndexChanged();
    resetFocusAndHover();
    refresh();
}

void ScenePartItem::setPortalVisible(bool visible)
{
    if (visible == mPortalVisible)
        return;
    mPortalVisible = visible;
    // Portals have their own node, so showing or hiding them leaves the parts' nodes alone.
    emit portalVisibleChanged();
    gatherPortals();
}

void ScenePartItem::setOthersVisible(bool visible)
{
    if (visible == mOthersVisible)
        return;
    mOthersVisible = visible;
    emit othersVisibleChanged();
    updateGhost();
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
    // gatherPortals already asks for a new frame. The repaint adds the report, so the page learns
    // when the edited portal has been drawn.
    gatherPortals();
    repaint();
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
            // A portal has two areas, which may lie in different scenes or on different layers, so
            // each is tested by itself and one portal can add none, one or both.
            for (int i = 0; i < 2; i++) {
                const auto area = [portal, i](const char *name) { return portal->getAreaSettingValue(i, name).toInt(); };
                if (area("sceneId") != mSceneId || area("layerIndex") != mLayerIndex)
                    continue;
                const int x = area("x"), y = area("y"), w = area("width"), h = area("height");
                // Both the portal and the index of the area must match, so the chosen portal's
                // other area stays dark.
                const bool chosen = portal->getId() == mPortalId && i == mIdx;
                const QColor black(0, 0, 0, 255);
                // The half transparent fill comes first and the edges lie on its outermost dots:
                // an area from x 10 with width 20 has its right edge at 29.
                mPortalRects << FilledRect { QRectF(x, y, w, h), chosen ? QColor(255, 0, 0, 128) : QColor(64, 0, 0, 128) }
                             << FilledRect { QRectF(x, y, w, 1), black } << FilledRect { QRectF(x, y + h - 1, w, 1), black }
                             << FilledRect { QRectF(x, y, 1, h), black } << FilledRect { QRectF(x + w - 1, y, 1, h), black };
            }
        }
    }
    mPortalsChanged = true;
    update();
}

// The page hears of the repaint through paintNodeUpdated.
void ScenePartItem::repaint()
{
    mPaintReport.changed();
    update();
}

void ScenePartItem::scalingUpdated()
{
    // The pictures of cameras and courses depend on this value, so they are drawn again only when
    // it changes and not at every zoom step.
    const int dots = ScenePartShapes::lineDotsAt(scaling());
    if (dots != mLineDots) {
        mLineDots = dots;
        repaintLines();
    }
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    const double s = scaling();
    if (mSceneId >= 0) {
        const SceneData *data = scene();
        if (!data)
            return;
        // The item's size is that of the scene in scaled dots: a screen 1000 wide, 3 screens
        // across at scaling 0.5 give 1500.
        setImplicitSize(project->getScreenWidth() * data->horzScreenCount() * s,
                        project->getScreenHeight() * data->vertScreenCount() * s);
    }
    if (mObjectId >= 0 && project->collection<ObjectData>().getData(mObjectId))
        setImplicitSize(project->getScreenWidth() * s, project->getScreenHeight() * s);
}

void ScenePartItem::repaintLines()
{
    TreeDataTemplate<ScenePartData> *parts = partList();
    if (!parts)
        return;
    bool drawn = false;
    for (const ScenePartData *part : parts->items) {
        // Parts without pictures are not drawn on this layer at the moment, and later drawing will
        // take the new value by itself.
        if (part && part->partType == Gui::PartTypeOthers && mPartPictures.contains(part->getId())) {
            setPartPictures(part->getId(), part);
            drawn = true;
        }
    }
    // Gathering also reports a repaint, so it is skipped when no part was touched.
    if (drawn)
        gatherPictures();
}

// The scene's screens, or the layout's one screen, with the margin any view shows round them.
QRectF ScenePartItem::shownArea() const
{
    // The project is used without a test, so a caller must have checked for one, as partPictures
    // does.
    const ProjectData *project = ProjectData::instance();
    const SceneData *data = scene();
    const QSize screen(project->getScreenWidth(), project->getScreenHeight());
    const QSize size = data ? QSize(screen.width() * data->horzScreenCount(), screen.height() * data->vertScreenCount())
                            : screen;
    return ScenePartShapes::shownArea(size, screen);
}

SceneData *ScenePartItem::scene() const
{
    ProjectData *project = ProjectData::instance();
    return project && mSceneId >= 0 ? project->collection<SceneData>().getData(mSceneId) : nullptr;
}

ObjectData *ScenePartItem::layoutObject() const
{
    ProjectData *project = ProjectData::instance();
    // Gives an object only while no scene is chosen, so callers can take a non-null result as
    // meaning that the item shows a layout.
    return project && mSceneId < 0 && mObjectId >= 0 ? project->collection<ObjectData>().getData(mObjectId) : nullptr;
}

TreeDataTemplate<ScenePartData> *ScenePartItem::partList() const
{
    // A scene id that finds nothing does not fall back to the object's layout: layoutObject
    // requires a negative scene id, so the result is then null.
    if (SceneData *data = scene())
        return &data->scenePartList;
    ObjectData *object = layoutObject();
    return object ? &object->physicsPartList : nullptr;
}

QVector<ScenePartItem::Picture> ScenePartItem::startPointPictures(const QPointF &at, const QImage &character,
                                                                  const QPointF &origin, const QImage &marker,
                                                                  const QImage &letter)
{
    // The marker stands centred on top of the character, and the letter shares the marker's right
    // edge and stands on the same line. For a 32 wide character with its corner at (84, 68), a 20
    // by 10 marker goes to (90, 58) and an 8 by 12 letter to (102, 56).
    const QPointF topLeft = at - origin;
    const QPointF markerAt(topLeft.x() + character.width() / 2.0 - marker.width() / 2, topLeft.y() - marker.height());
    const QPointF letterAt(markerAt.x() + marker.width() - letter.width(), topLeft.y() - letter.height());
    // Every start point shows the same marker and letters: their textures are the item's.
    return { { character, QTransform::fromTranslate(topLeft.x(), topLeft.y()) },
             { marker, QTransform::fromTranslate(markerAt.x(), markerAt.y()), true },
             { letter, QTransform::fromTranslate(letterAt.x(), letterAt.y()), true } };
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

// Returns the new part's id, or a negative value when there is nothing to place it in or the
// factory made none.
int ScenePartItem::createScenePart(int x, int y, int itemType, int id)
{
    ProjectData *project = ProjectData::instance();
    const bool inScene = scene() != nullptr;
    if (!project || (!inScene && !layoutObject()))
        return -1;
    const double s = scaling();
    const QPoint placed = placedPoint(x, y);
    // The factory gets the place in the scene's own dots, so the scaling is divided out after the
    // alignment, which works on item coordinates.
    const QPointF at(placed.x() / s, placed.y() / s);
    // A layout has no layer to choose, so its new parts go to layer 0.
    const int newId = ScenePartFactory(*project, inScene, inScene ? mSceneId : mObjectId, inScene ? mLayerIndex : 0)
                          .create(at, itemType, id);
    if (newId >= 0)
        refresh();
    return newId;
}

// Cameras and courses lie on no layer: the front overlay shows them.
bool ScenePartItem::drawnHere(const ScenePartData *part) const
{
    // The layer must match in a layout as well, and a part with a negative layer index is not
    // drawn even if the item's own index is the same negative number.
    if (!part || !part->visible || part->layerIndex < 0 || part->layerIndex != mLayerIndex)
        return false;
    // A layer index beyond the scene's layers, or one whose layer has been removed, draws nothing
    // although parts may still name it.
    if (SceneData *data = scene(); data && !data->layerData(mLayerIndex))
        return false;
    return mOthersVisible || part->partType != Gui::PartTypeOthers;
}

QVector<ScenePartItem::Picture> ScenePartItem::partPictures(const ScenePartData &part) const
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return {};
    // Picks the drawing by the part's type. Cameras and courses need no positions of other parts,
    // while physics parts get a lookup for the points they are attached to.
    if (part.partType == Gui::PartTypeOthers)
        return PhysicsPartPictures::others(part, mLineDots, shownArea());
    if (part.partType == Gui::PartTypePhysics) {
        if (SceneData *data = scene()) {
            // The scene answers with its own parts' positions. The layout's lookup below ignores
            // the sub id, because its parts are addressed by one id.
            return PhysicsPartPictures(*project, [data](int id, int subId, double x, double y, double *rotation) {
                return data->getScenePos(id, subId, x, y, rotation);
            }).physics(part);
        }
        ObjectData *object = layoutObject();
        if (!object)
            return {};
        return PhysicsPartPictures(*project, [object](int id, int, double x, double y, double *rotation) {
            return PhysicsLayoutGeometry(object->physicsPartList).getScenePos(id, x, y, rotation);
        }).physics(part);
    }
    const SceneObjectData &instance = part.sceneObject;
    if (instance.isStartPoint()) {
        QPointF origin;
        const QImage character = instance.getStartPointImage(&origin.rx(), &origin.ry());
        return startPointPictures(QPointF(instance.field("x").toDouble(), instance.field("y").toDouble()), character,
                                  origin, PhysicsPartPictures::icon("start_point.png"),
                                  groupLetter(instance.intField("startPointGroupIndex")));
    }
    return instancePictures(part);
}

// The instance's image with the physics parts of its layout (its own copies when it has them)
// behind and before it, as the layout orders them round the object's own entry.
QVector<ScenePartItem::Picture> ScenePartItem::instancePictures(const ScenePartData &part) const
{
    ProjectData *project = ProjectData::instance();
    const SceneObjectData &instance = part.sceneObject;
    const double x = instance.field("x").toDouble(), y = instance.field("y").toDouble();
    const double rotation = instance.field("rotation").toDouble();
    QPointF origin;
    QImage image = instanceImage(*project, part, &origin.rx(), &origin.ry());
    // With the origin at zero the empty box starts at the instance's point, where gatherFocus
    // draws the frame of such an instance too.
    if (image.isNull()) {
        image = emptyImage();
        origin = QPointF();
    }
    const Picture own { image, placed(x, y, origin, instance.field("scalingX").toDouble() / 100,
                                      instance.field("scalingY").toDouble() / 100, rotation),
                        image.cacheKey() == emptyImage().cacheKey() };
    // The layout round an object is drawn only in a scene. When the item shows the layout itself,
    // those parts are entries of its part list and would otherwise appear twice.
    ObjectData *object = project->collection<ObjectData>().getData(instance.objectId());
    if (!scene() || !object || !object->field("physicsSettingFlag").toBool())
        return { own };
    const bool ownCopies = !instance.physicsPartList.isEmpty();
    // The layout follows the instance's place and rotation but not its scaling, which applies to
    // the object's own picture alone.
    QTransform carried;
    carried.translate(x, y);
    carried.rotate(rotation);
    // The lookup captures local variables by reference, so it must not outlive this call.
    const PhysicsPartPictures physics(*project, [&](int id, int, double u, double v, double *turn) {
        return ownCopies ? object->getScenePosWithSceneObject(instance, id, u, v, turn)
                         : PhysicsLayoutGeometry(object->physicsPartList).getScenePos(id, u, v, turn);
    }, carried);
    QVector<Picture> pictures;
    // List order is drawing order: parts listed before the object's own entry lie behind its
    // picture and later ones before it. The picture is added at that entry and nowhere else, so
    // the layout has to contain it.
    for (const ScenePartData *layoutPart : object->physicsPartList.items) {
        if (layoutPart->getId() == ObjectData::kSelfPhysicsPartId) {
            pictures.append(own);
            continue;
        }
        const auto copy = instance.physicsPartList.constFind(layoutPart->getId());
        // A part for which the instance holds no copy is drawn from the layout. Visibility is read
        // from the one chosen, so an instance can hide a part that the layout shows.
        const ScenePartData &drawn = ownCopies && copy != instance.physicsPartList.constEnd() ? copy.value() : *layoutPart;
        if (drawn.visible && drawn.partType == Gui::PartTypePhysics)
            pictures += physics.physics(drawn);
    }
    return pictures;
}

QVector<ScenePartItem::Picture> ScenePartItem::ghostPictures() const
{
    ProjectData *project = ProjectData::instance();
    // Without its scene or object the item shows nothing, a ghost neither.
    if (!project || mHoverFocusId < 0 || !partList())
        return {};
    // The ghost's coordinates are relative to the pointer. The marker's corner sits at the
    // pointer, with the frame 4 dots away on each side.
    if (mHoverItemType == Gui::ItemTypeSceneObject && mHoverFocusId == Gui::StartPointObjectId) {
        const QImage marker = PhysicsPartPictures::icon("start_point.png");
        return framed({ marker, QTransform(), true }, QRectF(-4, -4, marker.width() + 8, marker.height() + 8));
    }
    // An object with no picture, or an id that names none, shows the empty box.
    if (mHoverItemType == Gui::ItemTypeSceneObject) {
        QPointF origin;
        const QImage image = objectImage(*project, mHoverFocusId, -1, &origin.rx(), &origin.ry());
        if (image.isNull())
            origin = QPointF();
        // The box is fully transparent, so it is used as it is and needs no entry in the cache of
        // half opaque images.
        const QImage ghost = image.isNull() ? emptyImage() : ghostImage(image);
        const QRectF box(-origin, QSizeF(ghost.size()));
        return framed({ ghost, QTransform::fromTranslate(box.x(), box.y()), true }, box, true);
    }
    if (mHoverItemType == Gui::ItemTypeScenePhysics) {
        const QImage type = PhysicsData::getTypeImage(mHoverFocusId);
        if (type.isNull())
            return {};
        // The placed size is a fixed fraction of the type's image: a quarter for a spring, half
        // for the rest.
        const int divisor = mHoverFocusId == Gui::PhysicsTypeSpring ? 4 : 2;
        // Whole dots: an odd width such as the explosion's 19 keeps the ghost on the dot grid.
        const int w = type.width() / divisor, h = type.height() / divisor;
        const QSizeF size(w, h);
        const QRectF box(-(w / 2), -(h / 2), w, h);
        const QImage ghost = ghostImage(type);
        // The left factor acts first: the image is shrunk to the whole-dot size and then moved.
        // For the width of 19 the target is 9, the scale 9 / 19 and the left edge -4.
        return framed({ ghost, QTransform::fromScale(size.width() / ghost.width(), size.height() / ghost.height())
                                       * QTransform::fromTranslate(box.x(), box.y()), true },
                      box.adjusted(-4, -4, 4, 4));
    }
    // While cameras and courses are hidden, placing one shows no ghost either.
    if (mHoverItemType == Gui::ItemTypeSceneOthers && mOthersVisible) {
        const OthersGhost ghost = othersGhost(mHoverFocusId);
        return { { PhysicsPartPictures::icon(ghost.icon),
                   QTransform::fromTranslate(ghost.offset.x(), ghost.offset.y()), true } };
    }
    return {};
}

// Made once per kind and id, so that each ghost has one texture.
QImage ScenePartItem::ghostImage(const QImage &image) const
{
    // Object ids and physics kinds can share a number, so the item type is part of the key.
    // Returning the stored image keeps its cache key, and with it the texture on the root.
    const QPair<int, int> key(mHoverItemType, mHoverFocusId);
    auto found = mGhostImages.find(key);
    if (found == mGhostImages.end())
        found = mGhostImages.insert(key, PhysicsPartPictures::halfOpacity(image));
    return found.value();
}

QVector<ScenePartItem::Picture> ScenePartItem::hoverPictures() const
{
    // Works on a copy, because mGhost must stay relative to the pointer: the paint code adds the
    // hover place through the node's matrix.
    QVector<Picture> placedGhost = mGhost;
    for (Picture &picture : placedGhost)
        picture.transform *= QTransform::fromTranslate(mHover.x(), mHover.y());
    return placedGhost;
}

void ScenePartItem::setAligning(bool aligning)
{
    if (aligning == mAligning)
        return;
    mAligning = aligning;
    emit aligningChanged();
    // The raw pointer position is kept for this: the stored hover place may already be aligned,
    // and the exact place could not be recovered from it.
    onHoverPositionChanged(mHoverPointer.x(), mHoverPointer.y());
}

bool ScenePartItem::onHoverPositionChanged(int x, int y)
{
    mHoverPointer = QPoint(x, y);
    const QPoint at = placedPoint(x, y);
    // Converted to whole dots of the scene. With pitch 32 and scaling 0.5, pointer x 50 aligns to
    // 48 in the item and gives 96 here.
    mHover = QPoint(int(at.x() / scaling()), int(at.y() / scaling()));
    // The place is stored even without a ghost, so one chosen later appears under the pointer at
    // once. The result tells whether there is a ghost to move.
    if (mHoverFocusId < 0)
        return false;
    mGhostMoved = true;
    update();
    return true;
}

// All parts' pictures in the drawing order of the scene's (or the layout's) part list.
void ScenePartItem::gatherPictures()
{
    QList<int> order;
    mPictures.clear();
    // The walk follows the part list because the hash of pictures has no useful order. Parts
    // missing from the hash are not drawn on this layer.
    if (TreeDataTemplate<ScenePartData> *parts = partList()) {
        for (const ScenePartData *part : parts->items) {
            const auto found = mPartPictures.constFind(part->getId());
            if (found == mPartPictures.constEnd())
                continue;
            order.append(part->getId());
            mPictures += found.value();
        }
    }
    // The nodes need sorting only if the sequence of drawn parts differs from the last one; a part
    // that is merely redrawn is handled in updatePaintNode.
    if (order != mOrder) {
        mOrder = order;
        mOrderChanged = true;
    }
    repaint();
}

// A laid-out or painted picture is made anew on every redraw: one that came out as it was keeps
// its image, and with it its texture, so that a part moved under a large image uploads nothing.
// Line tiles are many and cheap to upload; shared images are kept by the root.
QVector<ScenePartItem::Picture> ScenePartItem::redrawn(const ScenePartData &part, const QVector<Picture> &before) const
{
    QVector<Picture> pictures = partPictures(part);
    for (Picture &picture : pictures) {
        if (picture.shared || picture.sharp)
            continue;
        // Images compare by their dots, so a newly made image equal to an old one is found
        // although its cache key differs. Taking over the old image brings back the key under
        // which its texture is stored.
        const auto same = std::find_if(before.begin(), before.end(), [&picture](const Picture &old) {
            return !old.shared && !old.sharp && old.image == picture.image;
        });
        if (same != before.end())
            picture.image = same->image;
    }
    return pictures;
}

void ScenePartItem::setPartPictures(int id, const ScenePartData *part)
{
    // A null part, such as one just deleted, counts as not drawn and loses its pictures.
    if (drawnHere(part))
        mPartPictures.insert(id, redrawn(*part, mPartPictures.value(id)));
    else
        mPartPictures.remove(id);
    // Recorded in both cases, since a part that is no longer drawn has an old node to remove.
    mChangedParts.insert(id);
}

void ScenePartItem::refresh()
{
    // The old pictures are moved out rather than dropped, so redrawn can still compare against
    // them while the hash is filled anew.
    const QHash<int, QVector<Picture>> before = std::exchange(mPartPictures, {});
    // An object's picture may have changed; the built-in kinds' ghosts stay.
    for (auto it = mGhostImages.begin(); it != mGhostImages.end();)
        it = it.key().first == Gui::ItemTypeSceneObject ? mGhostImages.erase(it) : std::next(it);
    mRebuild = true;
    TreeDataTemplate<ScenePartData> *parts = partList();
    if (parts) {
        for (const ScenePartData *part : parts->items) {
            if (drawnHere(part))
                mPartPictures.insert(part->getId(), redrawn(*part, before.value(part->getId())));
        }
    }
    // A focused part that no longer exists is given up through the setter, so the page is told.
    if (mFocusId >= 0 && !(parts && parts->getData(mFocusId)))
        setFocusId(-1);
    // This has to follow the filling of mPartPictures, which it reads to find the order and the
    // drawn parts.
    gatherPictures();
    gatherPortals();
    gatherFocus();
    updateGhost();
}

void ScenePartItem::updateItem(int scenePartId)
{
    updateItemList({ scenePartId });
}

void ScenePartItem::updateItemList(const QList<int> &scenePartIds)
{
    if (layoutObject()) {
        // A layout's parts hang on one another throughout; they are few.
        refresh();
        return;
    }
    SceneData *data = scene();
    if (!data)
        return;
    // Several edited parts can lead to the same dependent one; this set has it redrawn once.
    QSet<int> done;
    for (int edited : scenePartIds) {
        for (int id : rebuildIds(*data, mLayerIndex, edited)) {
            if (done.contains(id))
                continue;
            done.insert(id);
            // An id that is no longer in the scene gives a null part here, which removes its
            // pictures.
            setPartPictures(id, data->scenePartList.getData(id));
        }
    }
    gatherPictures();
    // Portal areas are few: dragged ones come along with every edit.
    gatherPortals();
    // The frame follows when the focused part was edited or depends on an edited one; otherwise it
    // stays as gathered.
    if (done.contains(mFocusId))
        gatherFocus();
}

namespace {

// Collects the edited part and the parts whose drawing depends on it, following connections
// recursively.
void collectRebuildIds(const SceneData &scene, int layerIndex, int id, QList<int> *ids)
{
    const ScenePartData *edited = scene.scenePartList.getData(id);
    // The id is entered before any connection is followed. Together with the contains tests this
    // ends the recursion when parts are joined in a ring.
    ids->append(id);
    // A part that is gone or lies on another layer yields its own id and is not followed further,
    // which still lets its old pictures be removed.
    if (!edited || edited->layerIndex != layerIndex)
        return;
    for (const ScenePartData *part : scene.scenePartList.items) {
        if (!part || ids->contains(part->getId()))
            continue;
        const int partId = part->getId();
        // Cameras and courses are added without a test for a connection.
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
            // A pin or axis joins two parts, so the part at its other end is followed as well. If
            // part 5 is edited and pin 9 joins 5 and 7, the result gains 9, then 7 and whatever
            // hangs on 7.
            const int upper = part->getValue("upperId").toInt(), lower = part->getValue("lowerId").toInt();
            if (upper != id && lower != id)
                break;
            ids->append(partId);
            // A negative id means that the other end is attached to no part, so there is nothing
            // to follow.
            const int other = upper == id ? lower : upper;
            if (other >= 0 && !ids->contains(other))
                collectRebuildIds(scene, layerIndex, other, ids);
            break;
        }
        case Gui::PhysicsTypeRope:
            // A rope is followed like an edited part, so what is connected to the rope itself is
            // drawn again too. A spring, explosion or force adds just its own id.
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
    // The list starts with the edited id and holds no id twice.
    collectRebuildIds(scene, layerIndex, scenePartId, &ids);
    return ids;
}

// A part drawn again takes over the textures of its old nodes whose images it still shows (a
// moved part under a project image), and the shared ones of the root.
ScenePartItem::PartNode *ScenePartItem::buildNode(CanvasRoot *root, const QVector<Picture> &pictures, PartNode *old)
{
    const QuickNodeFactory &factory = nodeFactory();
    auto *node = new PartNode;
    for (const Picture &picture : pictures) {
        const qint64 key = picture.image.cacheKey();
        // Shared pictures keep their texture on the root, where it outlives the part's node; the
        // others belong to the node being built.
        QHash<qint64, QSGTexture *> &kept = picture.shared ? root->textures : node->textures;
        QSGTexture *texture = kept.value(key);
        // Taking the texture removes it from the old node's hash, so deleting that node does not
        // delete it. The old node must therefore still exist here and be removed afterwards.
        if (!texture && old && !picture.shared)
            texture = old->textures.take(key);
        if (!texture)
            texture = factory.createTexture(picture.image);
        // A picture whose texture could not be made is left out, and the part's other pictures are
        // still drawn.
        if (!texture)
            continue;
        kept.insert(key, texture);
        auto *place = new QSGTransformNode;
        place->setMatrix(QMatrix4x4(picture.transform));
        const QRectF whole(QPointF(), QSizeF(picture.image.size()));
        place->appendChildNode(factory.tintedImageNode(texture, whole, whole, QColor(255, 255, 255, 255),
                                                       picture.sharp ? QSGTexture::Nearest : QSGTexture::Linear));
        // The pictures become children in list order, so later ones lie over earlier ones within
        // the part.
        node->appendChildNode(place);
    }
    // The new node goes to the end and so on top of the rest until reorder puts it in its place.
    root->appendChildNode(node);
    return node;
}

ScenePartItem::PartNode *ScenePartItem::rectanglesNode(CanvasRoot *root, const QVector<FilledRect> &rects)
{
    // The node is made even for an empty list, so callers can set its matrix without testing for
    // null.
    auto *node = new PartNode;
    for (const FilledRect &filled : rects) {
        if (QSGNode *rectangle = nodeFactory().rectangleNode(filled.rect, filled.color))
            node->appendChildNode(rectangle);
    }
    root->appendChildNode(node);
    return node;
}

// The portal areas under the parts, the parts in their drawing order, then the focus frame and
// the ghost over them; the nodes only change places.
void ScenePartItem::reorder(CanvasRoot *root)
{
    // Later children are drawn over earlier ones. Taking each node out and appending it again in
    // the wanted order leaves the children sorted, without building any of them anew.
    QList<QSGNode *> order { mPortalNode };
    for (int id : qAsConst(mOrder)) {
        if (PartNode *node = mPartNodes.value(id))
            order.append(node);
    }
    order << mFocusNode << mGhostNode;
    for (QSGNode *node : qAsConst(order)) {
        if (!node)
            continue;
        root->removeChildNode(node);
        root->appendChildNode(node);
    }
}

// The scene graph calls this while the main thread waits, which is why the gathered members can be
// read here without a lock. Nodes and textures are touched only in this phase.
QSGNode *ScenePartItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *root = static_cast<CanvasRoot *>(oldNode);
    // A root the scene graph dropped (the item left its window) took the kept nodes along.
    if (!root) {
        // The kept pointers lead to nodes that were deleted with the old root, so they are
        // forgotten, not removed.
        root = new CanvasRoot;
        mPartNodes.clear();
        mPortalNode = mFocusNode = mGhostNode = nullptr;
    }
    // A rebuild draws every part again on the kept root: the textures still shown stay.
    const bool rebuilt = !oldNode || mRebuild;
    if (rebuilt) {
        // The parts to be drawn and those that still have a node are both entered, so a part that
        // has vanished since the last frame is visited and its node removed.
        mChangedParts = QSet<int>(mOrder.begin(), mOrder.end());
        for (int id : mPartNodes.keys())
            mChangedParts.insert(id);
        mRebuild = false;
        mPortalsChanged = mFocusChanged = mGhostChanged = mOrderChanged = true;
    }
    // A changed focus frame or a moved ghost alone does not count as a painted change.
    if (!mChangedParts.isEmpty() || mPortalsChanged || mGhostChanged)
        mPaintReport.painted();
    for (int id : qAsConst(mChangedParts)) {
        // The order matters: the old node leaves the hash, the new one takes over its textures,
        // and only then is the old one removed.
        PartNode *old = mPartNodes.take(id);
        const auto found = mPartPictures.constFind(id);
        if (found != mPartPictures.constEnd())
            mPartNodes.insert(id, buildNode(root, found.value(), old));
        QuickItem::removeNode(old);
    }
    // Each rebuilt node was appended last, so the drawing order has to be restored even if the
    // list of parts is unchanged.
    mOrderChanged = mOrderChanged || !mChangedParts.isEmpty();
    mChangedParts.clear();
    if (mPortalsChanged) {
        QuickItem::removeNode(mPortalNode);
        mPortalNode = rectanglesNode(root, mPortalRects);
        mPortalsChanged = false;
        mOrderChanged = true;
    }
    if (mFocusChanged) {
        QuickItem::removeNode(mFocusNode);
        mFocusNode = rectanglesNode(root, mFocusRects);
        // The frame's rotation lies on the node, as its rectangles are stored upright.
        mFocusNode->setMatrix(QMatrix4x4(mFocusTransform));
        mFocusChanged = false;
        mOrderChanged = true;
    }
    if (mGhostChanged) {
        PartNode *old = mGhostNode;
        mGhostNode = buildNode(root, mGhost, old);
        QuickItem::removeNode(old);
        mGhostChanged = false;
        // A new ghost node starts at the item's corner, so it must be moved to the pointer even if
        // the pointer stood still.
        mGhostMoved = true;
    }
    if (mGhostMoved) {
        // A ghost node exists by now: the first frame counts as rebuilt, which marks the ghost as
        // changed and builds one even from an empty list.
        mGhostNode->setMatrix(QMatrix4x4(QTransform::fromTranslate(mHover.x(), mHover.y())));
        mGhostMoved = false;
    }
    if (mOrderChanged) {
        reorder(root);
        mOrderChanged = false;
    }
    // This waits until the nodes have been built anew, because the old ones could still refer to
    // the textures dropped here.
    if (rebuilt)
        dropUnusedTextures(root);
    return root;
}

// The shared textures no picture shows any more (an object's ghost made again) go with a rebuild.
void ScenePartItem::dropUnusedTextures(CanvasRoot *root) const
{
    // What counts as used is taken from the gathered pictures of the parts and the ghost, which a
    // rebuild has just turned into nodes. A shared texture found in neither has no node left that
    // shows it.
    QSet<qint64> used;
    const auto collect = [&used](const QVector<Picture> &pictures) {
        for (const Picture &picture : pictures) {
            if (picture.shared)
                used.insert(picture.image.cacheKey());
        }
    };
    for (const QVector<Picture> &pictures : mPartPictures)
        collect(pictures);
    collect(mGhost);
    for (auto it = root->textures.begin(); it != root->textures.end();) {
        if (used.contains(it.key())) {
            ++it;
        } else {
            delete it.value();
            it = root->textures.erase(it);
        }
    }
}
