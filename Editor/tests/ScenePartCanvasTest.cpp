#include "FakeNodeFactory.h"
#include "FocusDrag.h"
#include "ImageFileFixture.h"
#include "MessageCapture.h"
#include "ObjectRecordFixture.h"
#include "SceneCanvasFixture.h"
#include "WaitFor.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PhysicsLayoutGeometry.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/ScenePartFactory.h"
#include "ProjectData/TransitionPortalData.h"
#include "quick/FocusHandleItem.h"
#include "quick/Gui.h"
#include "quick/LayoutFrontItem.h"
#include "quick/PhysicsPartPictures.h"
#include "quick/ScenePartItem.h"
#include "quick/ScenePartShapes.h"
#include "quick/TreeListModel.h"
#include "tool/JsonWrapper.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSGTransformNode>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Placing parts on the scene canvas and editing them through the focus handle item, over the
// fixture's scene of 16-dot tiles.
class ScenePartCanvasTest : public ScenePartFixture
{
protected:
    void SetUp() override
    {
        ScenePartFixture::SetUp();
        handle.setSceneId(kScene);
        handle.setItemType(Gui::ItemTypeSceneObject);
    }
    double value(int id, const char *name) const { return part(id)->getValue(name).toDouble(); }
    QList<int> topLevelIds() const
    {
        QList<int> ids;
        for (const TreeItem<ScenePartData> &node : scene->scenePartList.root.children)
            ids.append(node.id);
        return ids;
    }

    void drag(const QList<QPoint> &points, int modifiers = 0) { focusDrag(undoRedo, handle, points, modifiers); }

    FocusHandleItem handle;
};

// Whether one of the item's pictures shows the colour at the scene point.
bool showsAt(const ScenePartItem &item, int x, int y, const QColor &colour)
{
    for (const ScenePartItem::Picture &picture : item.pictures()) {
        const QPoint p = picture.transform.inverted().map(QPoint(x, y));
        if (picture.image.rect().contains(p) && picture.image.pixelColor(p) == colour)
            return true;
    }
    return false;
}

TEST_F(ScenePartCanvasTest, eachKindIsCreatedWithItsFirstValuesAsOneUndoStep)
{
    struct Case {
        int itemType;
        int kind;
        QVariantMap values;
        int layer;
    };
    const Case cases[] = {
        { 1, kObject, { { "x", 40.0 }, { "y", 24.0 }, { "objectId", kObject } }, 0 },
        { 1, Gui::StartPointObjectId, { { "x", 40.0 }, { "startPointPlayerBit", 1 } }, 0 },
        { 2, Gui::PhysicsTypeDisk, { { "x", 48.0 }, { "y", 32.0 }, { "width", 16.0 }, { "r", 250 }, { "g", 150 },
                                     { "b", 50 }, { "a", 128 } }, 0 },
        { 2, Gui::PhysicsTypeRectangle, { { "r", 150 }, { "g", 250 } }, 0 },
        // The rope's first end hangs on the rectangle placed before it.
        { 2, Gui::PhysicsTypeRope, { { "connectId2", -1 }, { "connectX2", 40.0 } }, 0 },
        { 3, Gui::OthersTypeCamera, { { "width", 64.0 }, { "height", 64.0 } }, -1 },
        { 3, Gui::OthersTypeLineCourse, {}, -1 },
        { 3, Gui::OthersTypeCircleCourse, { { "radiusX", 32.0 } }, -1 },
        { 3, Gui::OthersTypeSlope, { { "startX", 40 }, { "endY", 24 } }, 0 },
        { 3, Gui::OthersTypeLoop, { { "radius", 16.0 }, { "startX", 8 }, { "startY", 56 }, { "endX", 72 } }, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1/%2").arg(c.itemType).arg(c.kind).toStdString());
        const int before = scene->scenePartList.items.size();
        const int id = create(40, 24, c.itemType, c.kind);
        ASSERT_GE(id, 0);
        ASSERT_NE(id, Gui::StartPointObjectId);
        for (auto it = c.values.begin(); it != c.values.end(); ++it)
            EXPECT_EQ(part(id)->getValue(it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(part(id)->layerIndex, c.layer);
        EXPECT_TRUE(project.isModified());
        undoRedo.undo();
        EXPECT_EQ(scene->scenePartList.items.size(), before) << "one undo takes the new part away";
        undoRedo.redo();
        EXPECT_TRUE(part(id));
    }
    const ScenePartData *circle = nullptr;
    for (const ScenePartData *p : scene->scenePartList.items) {
        if (p->partType == Gui::PartTypeOthers && p->others.othersType == Gui::OthersTypeCircleCourse)
            circle = p;
    }
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->others.course.pointList.size(), 8);
}

// An undone placement or a redone deletion shows the scene and tab: a link to parts that are gone
// would send the page to the scene list. The steps that bring the parts back show them.
TEST_F(ScenePartCanvasTest, partsThatAreGoneAreNotLinkedToAfterAnUndoOrRedo)
{
    const struct {
        int itemType;
        int kind;
        int partType;
    } cases[] = {
        { 1, kObject, Gui::PartTypeObject },
        { 1, Gui::StartPointObjectId, Gui::PartTypeObject },
        { 2, Gui::PhysicsTypeDisk, Gui::PartTypePhysics },
        { 3, Gui::OthersTypeCamera, Gui::PartTypeOthers },
    };
    auto pendingLink = [this] { return QJsonDocument::fromJson(project.getPendingJumpLink().toUtf8()).object(); };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("%1/%2").arg(c.itemType).arg(c.kind).toStdString());
        const int id = create(40, 24, c.itemType, c.kind);
        ASSERT_GE(id, 0);
        undoRedo.undo();
        ASSERT_FALSE(part(id));
        const QJsonObject undone = pendingLink();
        EXPECT_FALSE(undone.contains("scenePartId")) << project.getPendingJumpLink().toStdString();
        EXPECT_EQ(undone.value("sceneId").toInt(-1), kScene);
        EXPECT_EQ(undone.value("partType").toInt(-1), c.partType);
        undoRedo.redo();
        undoRedo.undo();
        undoRedo.redo();
        EXPECT_EQ(pendingLink().value("scenePartId").toInt(-1), id) << "a redo shows the part again";
        project.jumpLinkJson(QString());
    }

    TreeListModel list;
    list.setDataType(ProjectData::DataTypeScenePart);
    list.setSceneId(kScene);
    const int first = create(40, 24, 1, kObject);
    const int second = create(80, 24, 1, kObject);
    for (const QList<int> &ids : { QList<int> { first }, QList<int> { first, second } }) {
        SCOPED_TRACE(ids.size());
        undoRedo.beginSequence("delete");
        list.deleteIdList(ids);
        undoRedo.endSequence();
        undoRedo.undo();
        EXPECT_EQ(pendingLink().contains("scenePartId") || pendingLink().contains("scenePartIdList"), true)
                << "the undo shows the parts it brings back";
        undoRedo.redo();
        ASSERT_FALSE(part(first));
        const QJsonObject redone = pendingLink();
        EXPECT_FALSE(redone.contains("scenePartId") || redone.contains("scenePartIdList"))
                << project.getPendingJumpLink().toStdString();
        EXPECT_EQ(redone.value("sceneId").toInt(-1), kScene);
        undoRedo.undo();
    }
}

TEST_F(ScenePartCanvasTest, startPointsAreNumberedAndJointsNeedSomethingToHangOn)
{
    project.setPlayerCount(3);
    const int first = create(10, 10, 1, Gui::StartPointObjectId);
    const int second = create(30, 10, 1, Gui::StartPointObjectId);
    EXPECT_EQ(part(first)->getName(), "Start point1");
    EXPECT_EQ(part(second)->getName(), "Start point2");
    EXPECT_EQ(part(first)->getValue("startPointPlayerBit").toInt(), 7);

    const int count = scene->scenePartList.items.size();
    EXPECT_EQ(create(200, 200, 2, Gui::PhysicsTypePin), -1);
    EXPECT_EQ(create(200, 200, 2, Gui::PhysicsTypeAxis), -1);
    EXPECT_EQ(create(0, 0, 4, 0), -1);
    MessageCapture messages;
    EXPECT_EQ(create(0, 0, 2, -1), -1);
    EXPECT_FALSE(messages.hasWarning("sceneData/objectData not found")) << "the scene is there: a negative kind makes nothing";
    EXPECT_EQ(scene->scenePartList.items.size(), count);

    // An axis dropped near a disk's centre turns about the centre itself.
    const int disk = create(100, 100, 2, Gui::PhysicsTypeDisk);
    const int axis = create(112, 105, 2, Gui::PhysicsTypeAxis);
    ASSERT_GE(axis, 0);
    EXPECT_EQ(part(axis)->getValue("upperId").toInt(), disk);
    const QPointF at = scene->getScenePos(disk, -1, value(axis, "upperX"), value(axis, "upperY"));
    EXPECT_NEAR(at.x(), 108, 1e-6);
    EXPECT_NEAR(at.y(), 108, 1e-6);
}

TEST_F(ScenePartCanvasTest, aPartGoesAmongThoseOfItsTypeAndStaysThereOnReopening)
{
    const int camera = create(0, 0, 3, Gui::OthersTypeCamera);
    const int disk = create(50, 50, 2, Gui::PhysicsTypeDisk);
    const int object = create(10, 10, 1, kObject);
    const QList<int> order = topLevelIds();
    ASSERT_EQ(order.size(), 4) << "the scene's own camera and the three placed";
    EXPECT_EQ(order.mid(0, 2), (QList<int> { object, disk }));
    EXPECT_EQ(order.last(), camera);
    scene->setPartListJson(scene->partListJson());
    EXPECT_EQ(topLevelIds(), order);
}

TEST_F(ScenePartCanvasTest, snappingRoundsHalvesAwayFromZeroAndPlacesByFloor)
{
    EXPECT_EQ(FocusHandleItem::snapToGrid(8, 16), 16);
    EXPECT_EQ(FocusHandleItem::snapToGrid(-8, 16), -16);
    EXPECT_EQ(FocusHandleItem::snapToGrid(-1.5, 32), 0);
    EXPECT_EQ(ScenePartItem::placedCoordinate(-36, 32, 1.0, true), -32);
    EXPECT_EQ(ScenePartItem::placedCoordinate(70, 32, 2.0, true), 64);
    EXPECT_EQ(ScenePartItem::placedCoordinate(70, 32, 2.0, false), 70);
    handle.setAligning(true);
    handle.setScaling(2.0);
    const MessageCapture messages;
    EXPECT_EQ(handle.getSnappedXy(61, 61, 0), (QList<int> { 64, 64 }));
    EXPECT_EQ(handle.getSnappedXy(61, 40, 0), (QList<int> { 64, 40 }));
    EXPECT_EQ(handle.getSnappedXy(61, 61, Qt::ShiftModifier), (QList<int> { 61, 61 }));
    EXPECT_EQ(messages.count("Slope start adjust"), 2) << "each snapped place is logged with its offset";
}

TEST_F(ScenePartCanvasTest, writingBackWhatWasReadChangesNothing)
{
    // The joints hang on a disk under them.
    create(32, 32, 2, Gui::PhysicsTypeDisk);
    const QList<QPair<int, int>> kinds {
        { 1, kObject }, { 1, Gui::StartPointObjectId }, { 2, Gui::PhysicsTypeDisk }, { 2, Gui::PhysicsTypeRectangle },
        { 2, Gui::PhysicsTypePin }, { 2, Gui::PhysicsTypeRope }, { 2, Gui::PhysicsTypeSpring },
        { 2, Gui::PhysicsTypeAxis }, { 2, Gui::PhysicsTypeExplosion }, { 2, Gui::PhysicsTypeForce },
        { 3, Gui::OthersTypeCamera }, { 3, Gui::OthersTypeLineCourse }, { 3, Gui::OthersTypeCurveCourse },
        { 3, Gui::OthersTypeCircleCourse }, { 3, Gui::OthersTypeSlope }, { 3, Gui::OthersTypeLoop } };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(QString("%1/%2").arg(kind.first).arg(kind.second).toStdString());
        const int id = create(40, 40, kind.first, kind.second);
        handle.setItemType(kind.first);
        const ItemInfo before = handle.getItemInfo(id, -1, kind.first);
        ASSERT_TRUE(before.valid);
        undoRedo.beginSequence("identity");
        handle.setItemInfo(id, -1, kind.first, before, 5);
        undoRedo.endSequence();
        const ItemInfo after = handle.getItemInfo(id, -1, kind.first);
        for (const auto &pair : { qMakePair(before.x, after.x), qMakePair(before.y, after.y),
                                  qMakePair(before.width, after.width), qMakePair(before.height, after.height),
                                  qMakePair(before.scalingX, after.scalingX), qMakePair(before.rotation, after.rotation) })
            EXPECT_NEAR(pair.first, pair.second, 1e-9);
    }
}

TEST_F(ScenePartCanvasTest, writingBackKeepsCamerasOnThePlayerAndPortalAreasADotWide)
{
    const int camera = create(0, 0, 3, Gui::OthersTypeCamera);
    part(camera)->others.camera.setField("initialPlayerPosition", true);
    ItemInfo info = handle.getItemInfo(camera, -1, Gui::ItemTypeSceneOthers);
    info.x += 5;
    handle.setItemInfo(camera, -1, Gui::ItemTypeSceneOthers, info, 5);
    EXPECT_EQ(value(camera, "width"), 69.0) << "the camera grows instead of moving";
    EXPECT_EQ(value(camera, "x"), 0.0);

    auto *portal = new TransitionPortalData();
    portal->setId(4);
    project.collection<TransitionPortalData>().appendData(portal);
    for (const char *name : { "sceneId", "layerIndex", "width", "height" })
        project.setTransitionPortalAreaValue(4, 0, name, QString(name) == "sceneId" ? kScene : name[0] == 'l' ? 0 : 32);
    handle.setItemType(Gui::ItemTypePortal);
    info = handle.getItemInfo(4, 0, Gui::ItemTypePortal);
    ASSERT_TRUE(info.valid);
    info.width = 0.3;
    handle.setItemInfo(4, 0, Gui::ItemTypePortal, info, 3);
    EXPECT_EQ(project.getTransitionPortalAreaValue(4, 0, "width").toDouble(), 1.0);
    EXPECT_FALSE(handle.getItemInfo(4, 2, Gui::ItemTypePortal).valid);
    {
        MessageCapture messages;
        EXPECT_FALSE(handle.getItemInfo(77, 0, Gui::ItemTypePortal).valid);
        EXPECT_EQ(messages.warningText().toStdString(), "") << "a portal that is gone is no failure";
    }
}

// A start point whose character has no picture has an empty frame; a scene id naming no scene
// leaves the parts to the object's physics layout.
TEST_F(ScenePartCanvasTest, aStartPointWithoutPictureIsEmptyAndAMissingSceneLeavesTheObjectsLayout)
{
    project.playerCharacterData().addObjectId(0, kObject);
    const int start = create(40, 50, 1, Gui::StartPointObjectId);
    ItemInfo info = handle.getItemInfo(start, -1, Gui::ItemTypeSceneObject);
    ASSERT_TRUE(info.valid);
    EXPECT_EQ(QSizeF(info.width, info.height), QSizeF(0, 0));
    EXPECT_EQ(QPointF(info.x, info.y), QPointF(40, 50));

    undoRedo.beginSequence("create");
    const int disk = ScenePartFactory(project, false, kObject, 0).create(QPointF(100, 80), Gui::ItemTypeScenePhysics,
                                                                       Gui::PhysicsTypeDisk);
    undoRedo.endSequence();
    ASSERT_GE(disk, 0);
    FocusHandleItem layout;
    layout.setObjectId(kObject);
    layout.setSceneId(kScene + 100);
    info = layout.getItemInfo(disk, -1, Gui::ItemTypeScenePhysics);
    ASSERT_TRUE(info.valid) << "the disk of the object's layout is not found";
    const ScenePartData *record = project.collection<ObjectData>().getData(kObject)->physicsPartList.getData(disk);
    EXPECT_EQ(QPointF(info.x, info.y), QPointF(record->getValue("x").toDouble(), record->getValue("y").toDouble()));
}

TEST_F(ScenePartCanvasTest, aCornerHandleDraggedPastTheOppositeEdgeTurnsIntoItsMirror)
{
    // An object without a picture is 32 x 32 with its origin at the top-left corner.
    const int id = create(64, 64, 1, kObject);
    handle.setFocusIdIdx(id, -1);
    ASSERT_EQ(handle.getHandle(96, 96), 3);
    EXPECT_EQ(handle.getHandle(99, 99), 3) << "the handle reaches past the corner";
    EXPECT_EQ(handle.getHandle(80, 80), 5);
    drag({ QPoint(96, 96), QPoint(56, 96) });
    const ItemInfo info = handle.getItemInfo(id, -1, Gui::ItemTypeSceneObject);
    EXPECT_NEAR(info.scaledWidth(), 8, 1e-9);
    EXPECT_NEAR(info.x + info.scaledWidth(), 64, 1e-9) << "the right side lies on the old left edge";
    EXPECT_EQ(handle.pressedHandleId(), 1);
    undoRedo.undo();
    EXPECT_NEAR(handle.getItemInfo(id, -1, Gui::ItemTypeSceneObject).scaledWidth(), 32, 1e-9);

    // Turned by 90 degrees the bottom-right handle lies bottom-left on the screen.
    part(id)->sceneObject.setField("rotation", 90.0);
    EXPECT_EQ(handle.getHandle(32, 96), 3);
    drag({ QPoint(48, 80), QPoint(58, 85) });
    EXPECT_NEAR(value(id, "x"), 74, 1e-9);
    EXPECT_NEAR(value(id, "y"), 69, 1e-9);
}

// A turned frame's handle squares turn with it: they are measured in the frame's own axes.
TEST_F(ScenePartCanvasTest, aTurnedFramesHandleSquaresTurnWithIt)
{
    // 32 x 32 from its top-left corner at (64, 64), turned by 45 degrees: the bottom-right
    // corner lies straight below the pivot, at (64, 64 + 32 * sqrt(2)) = (64, 109.25).
    const int id = create(64, 64, 1, kObject);
    part(id)->sceneObject.setField("rotation", 45.0);
    handle.setFocusIdIdx(id, -1);
    const struct {
        QPoint at;
        int handleId;
    } cases[] = {
        { QPoint(64, 109), 3 },
        // 4.75 pixels below the corner on the screen is 3.4 along each of the frame's axes.
        { QPoint(64, 114), 3 },
        // 3 right of and 2.75 below it is 4.1 along the frame's own x axis, past the square.
        { QPoint(67, 112), -1 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(handle.getHandle(c.at.x(), c.at.y()), c.handleId) << c.at.x() << ", " << c.at.y();
}

// A handle's square, an area and the inside of a focused area hold their left and top edges but
// not their right and bottom ones, as they are drawn: the first pixel past them is the next one's.
TEST_F(ScenePartCanvasTest, theFirstPixelPastAHandleOrAnAreaIsNotOnIt)
{
    auto *portal = new TransitionPortalData();
    portal->setId(6);
    project.collection<TransitionPortalData>().appendData(portal);
    for (int area = 0; area < 2; area++) {
        // Side by side: area 0 covers x 10 to 29, area 1 x 30 to 49.
        const QVariantMap values { { "sceneId", kScene }, { "layerIndex", 0 }, { "x", 10 + 20 * area }, { "y", 10 },
                                   { "width", 20 }, { "height", 20 } };
        for (auto it = values.begin(); it != values.end(); ++it)
            project.setTransitionPortalAreaValue(6, area, it.key(), it.value());
    }
    project.setTransitionPortalValue(6, "visible", true);
    const int object = create(64, 64, Gui::ItemTypeSceneObject, kObject);
    struct Case {
        const char *what;
        int itemType, id, idx;
        QPoint at;
        QList<int> hit;
        int handleId;
    } cases[] = {
        { "the left edge of area 1", Gui::ItemTypePortal, 6, 0, QPoint(30, 20), { 6, 1, Gui::ItemTypePortal }, 6 },
        { "the last pixel of area 0", Gui::ItemTypePortal, 6, 0, QPoint(29, 15), { 6, 0, Gui::ItemTypePortal }, 5 },
        { "past the bottom of both areas", Gui::ItemTypePortal, 6, 0, QPoint(20, 30), { -1, -1, -1 }, 2 },
        { "between the right handles of area 0", Gui::ItemTypePortal, 6, 0, QPoint(30, 15), { 6, 1, Gui::ItemTypePortal }, -1 },
        { "the first pixel of a corner's square", Gui::ItemTypeSceneObject, object, -1, QPoint(92, 92), { object, -1, Gui::ItemTypeSceneObject }, 3 },
        { "the first pixel past a corner's square", Gui::ItemTypeSceneObject, object, -1, QPoint(100, 100), { -1, -1, -1 }, -1 },
    };
    for (const Case &c : cases) {
        handle.setItemType(c.itemType);
        handle.setFocusIdIdx(c.id, c.idx);
        EXPECT_EQ(handle.hitTest(c.at.x(), c.at.y(), 0), c.hit) << c.what;
        const MessageCapture messages;
        EXPECT_EQ(handle.getHandle(c.at.x(), c.at.y()), c.handleId) << c.what;
        // A frame handle taken is logged with the frame it lies on.
        EXPECT_EQ(messages.count("FocusHandleItem::getHandle"), c.handleId >= 1 && c.handleId <= 9 && c.handleId != 5)
                << c.what;
    }
}

// Inside the square round a turned loop's centre, upright on the screen, a press takes the loop
// to move it; past that square it takes the loop's line, or nothing.
TEST_F(ScenePartCanvasTest, aTurnedLoopIsTakenWholeInsideTheUprightSquareRoundItsCentre)
{
    handle.setItemType(Gui::ItemTypeSceneOthers);
    const int loop = create(200, 200, Gui::ItemTypeSceneOthers, Gui::OthersTypeLoop);
    ASSERT_GE(loop, 0);
    setValues(loop, { { "x", 200.0 }, { "y", 200.0 }, { "radius", 20.0 }, { "rotation", 45.0 } });
    handle.setFocusIdIdx(loop, -1);
    const struct {
        QPoint at;
        int handleId;
    } cases[] = {
        // Past the turned square's side, in the upright square's corner.
        { QPoint(219, 219), FocusHandleItem::kLoopCentreHandle },
        // Inside the turned square, past the upright one, a dot from the loop's line.
        { QPoint(200, 221), 5 },
        { QPoint(200, 200), FocusHandleItem::kLoopCentreHandle },
    };
    for (const auto &c : cases)
        EXPECT_EQ(handle.getHandle(c.at.x(), c.at.y()), c.handleId) << c.at.x() << ", " << c.at.y();
}

// With snapping on, a force or an explosion dragged whole goes by the pointer's own steps: only
// frames that are laid out by their corners are pulled onto the grid.
TEST_F(ScenePartCanvasTest, aForceOrAnExplosionDraggedWholeIsNotPulledOntoTheGrid)
{
    handle.setItemType(Gui::ItemTypeScenePhysics);
    handle.setAligning(true);
    const int force = create(400, 100, Gui::ItemTypeScenePhysics, Gui::PhysicsTypeForce);
    const int explosion = create(300, 100, Gui::ItemTypeScenePhysics, Gui::PhysicsTypeExplosion);
    for (const int id : { force, explosion }) {
        SCOPED_TRACE(id);
        ASSERT_GE(id, 0);
        const ItemInfo info = handle.getItemInfo(id, -1, Gui::ItemTypeScenePhysics);
        const QPoint from(static_cast<int>(info.x + info.scaledWidth() / 2), static_cast<int>(info.y + info.scaledHeight() / 2));
        const double x = value(id, "connectX"), y = value(id, "connectY");
        handle.setFocusIdIdx(id, -1);
        handle.setFocusHandle(5, from.x(), from.y());
        // The connection point lands a dot past the grid line x 416, frame corners near others.
        for (int step = 1; step <= 17; step++)
            handle.onPositionChanged(from.x() + step, from.y() + step, 0);
        handle.onReleased(from.x() + 17, from.y() + 17, 0);
        EXPECT_EQ(value(id, "connectX"), x + 17);
        EXPECT_EQ(value(id, "connectY"), y + 17);
    }
}

// With the camera ratio kept, a camera's side handle sizes the other side by the screen's
// ratio, down to nothing.
TEST_F(ScenePartCanvasTest, aCameraResizedBySideKeepsTheScreensRatio)
{
    handle.setItemType(Gui::ItemTypeSceneOthers);
    const int camera = create(100, 100, Gui::ItemTypeSceneOthers, Gui::OthersTypeCamera);
    ASSERT_GE(camera, 0);
    FocusHandleItem::setKeepCameraSizeRatio(true);
    FocusHandleItem::setCameraSize(QSize(320, 240));
    struct Reset {
        ~Reset()
        {
            FocusHandleItem::setKeepCameraSizeRatio(false);
            FocusHandleItem::setCameraSize(QSize());
        }
    } reset;
    const struct {
        const char *what;
        QPoint from, to;
        double width, height;
    } cases[] = {
        { "the right side to half the width", QPoint(420, 220), QPoint(260, 220), 160, 120 },
        { "the left side onto the right one", QPoint(100, 220), QPoint(420, 220), 0, 0 },
    };
    for (const auto &c : cases) {
        setValues(camera, { { "x", 100.0 }, { "y", 100.0 }, { "width", 320.0 }, { "height", 240.0 } });
        handle.setFocusIdIdx(camera, -1);
        drag({ c.from, c.to });
        EXPECT_EQ(value(camera, "width"), c.width) << c.what;
        EXPECT_EQ(value(camera, "height"), c.height) << c.what;
    }
}

// A placement focuses the new part without a press, and its release reaches the item as a
// drag's would. A handle still held from before (a drag cut short, whose release never came,
// or the line course laid out by the drag that placed it) must not size the new part.
TEST_F(ScenePartCanvasTest, aPartFocusedWithoutAPressIsNotSizedByAHandleHeldBefore)
{
    struct Case {
        const char *name;
        std::function<void()> holdHandle;
    };
    const Case cases[] = {
        { "a drag cut short", [this] {
              const int other = create(64, 64, 1, kObject);
              handle.setFocusIdIdx(other, -1);
              // The bottom middle of its 32 x 32 frame.
              ASSERT_EQ(handle.getHandle(80, 96), 2);
              handle.onPressed(80, 96, 0);
          } },
        { "a course laid out by its placing drag", [this] {
              handle.setItemType(Gui::ItemTypeSceneOthers);
              const int course = create(64, 160, 3, Gui::OthersTypeLineCourse);
              handle.setFocusIdIdx(course, -1);
              handle.setMode(FocusHandleItem::ModeCoursePointAppending);
              handle.setFocusHandle(1, 64, 160);
              handle.onPressed(64, 160, 0);
              handle.onPositionChanged(120, 160, 0);
              handle.onReleased(120, 160, 0);
              handle.setMode(-1);
              handle.setItemType(Gui::ItemTypeSceneObject);
          } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.holdHandle();
        const int placed = create(160, 64, 1, kObject);
        handle.setFocusIdIdx(placed, -1);
        undoRedo.beginSequence("placed");
        handle.onReleased(160, 64, 0);
        undoRedo.endSequence();
        EXPECT_EQ(value(placed, "scalingX"), 100.0);
        EXPECT_EQ(value(placed, "scalingY"), 100.0) << "the placed part came out flat";
    }
}

// With two parts focused their handles are drawn but none is pressed: a press on the part of a
// handle inside a frame drags both, one outside every frame starts a rubber band afresh.
TEST_F(ScenePartCanvasTest, aPressOnAHandleOfSeveralFocusedMovesThemAll)
{
    // Objects without a picture are 32 x 32 from their position.
    const int left = create(64, 64, 1, kObject);
    const int right = create(160, 64, 1, kObject);
    handle.setFocusIdList({ left, right });
    ASSERT_EQ(handle.focusFrames()[0].toMap()["handles"].toList().size(), 16);
    EXPECT_EQ(handle.getHandle(96, 96), -1);
    drag({ QPoint(94, 94), QPoint(104, 99) });
    EXPECT_EQ(handle.getFocusIdList(), (QList<int> { left, right }));
    EXPECT_EQ(value(left, "x"), 74.0);
    EXPECT_EQ(value(right, "y"), 69.0);
    EXPECT_EQ(value(left, "scalingX"), 100.0) << "the corner handle resized nothing";
    undoRedo.undo();
    EXPECT_EQ(value(right, "x"), 160.0) << "the drag is one undo step";

    handle.onPressed(98, 98, 0);
    EXPECT_EQ(handle.mode(), FocusHandleItem::ModeBoundingSelecting);
    handle.onReleased(98, 98, 0);
    EXPECT_TRUE(handle.getFocusIdList().isEmpty());

    // Without the scene the keyboard's moves and the drags name what is missing, for each
    // focused part, under their own names.
    handle.setSceneId(99);
    handle.setFocusIdList({ left, right });
    ASSERT_EQ(handle.getFocusIdList().size(), 2);
    MessageCapture messages;
    EXPECT_TRUE(handle.moveByDot(1, 0));
    EXPECT_TRUE(handle.moveMultiple(10, 10, 0));
    for (const char *operation : { "FocusHandleItem::moveByDot", "FocusHandleItem::moveMultiple" })
        EXPECT_EQ(messages.warnings().filter(operation).filter("sceneData/objectData not found").size(), 2) << operation;
    EXPECT_EQ(value(left, "x"), 64.0);
}

// A loop keeps the side opposite a side handle where it was, along its own turned axes; a corner
// handle only changes its radius.
TEST_F(ScenePartCanvasTest, aTurnedLoopResizedByASideHandleKeepsTheOppositeSide)
{
    handle.setItemType(Gui::ItemTypeSceneOthers);
    const int loop = create(96, 96, 3, Gui::OthersTypeLoop);
    ASSERT_GE(loop, 0);
    struct Case {
        double rotation;
        int handle;
        // Where the handle is dragged, in the loop's own axes from its centre.
        QPointF to;
        double radius;
        // The new centre in the loop's own axes from the old one.
        QPointF centre;
        int handleAfter;
    };
    const Case cases[] = {
        { 0, 6, QPointF(32, 0), 24, QPointF(8, 0), 6 },
        { 90, 6, QPointF(32, 0), 24, QPointF(8, 0), 6 },
        { 90, 4, QPointF(-32, 0), 24, QPointF(-8, 0), 4 },
        { 180, 8, QPointF(0, -24), 20, QPointF(0, -4), 8 },
        { 270, 2, QPointF(0, 24), 20, QPointF(0, 4), 2 },
        // Dragged 8 past the left side the right handle turns into the left one.
        { 90, 6, QPointF(-24, 0), 4, QPointF(-20, 0), 4 },
        // A corner grows the square about its centre, whatever steps the pointer took.
        { 90, 9, QPointF(24, -24), 24, QPointF(0, 0), 9 },
        { 45, 1, QPointF(-20, 12), 20, QPointF(0, 0), 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1 degrees, handle %2").arg(c.rotation).arg(c.handle).toStdString());
        // Clear of the scene's camera at the top-left, whose edges count as hits.
        setValues(loop, { { "x", 96.0 }, { "y", 96.0 }, { "radius", 16.0 }, { "rotation", c.rotation } });
        handle.setFocusIdIdx(loop, -1);
        const QPointF centre(96, 96);
        const auto onScreen = [&](const QPointF &local) { return centre + ItemInfo::rotated(local, c.rotation); };
        const ItemInfo before = handle.getItemInfo(loop, -1, Gui::ItemTypeSceneOthers);
        const QPointF column[] = { QPointF(-16, 16), QPointF(0, 16), QPointF(16, 16), QPointF(-16, 0), QPointF(),
                                   QPointF(16, 0), QPointF(-16, -16), QPointF(0, -16), QPointF(16, -16) };
        const QPointF at = onScreen(column[c.handle - 1]);
        ASSERT_TRUE(before.valid);
        ASSERT_EQ(handle.getHandle(qRound(at.x()), qRound(at.y())), c.handle);
        const QPointF to = onScreen(c.to);
        // Steps that stay at one place change nothing more.
        drag({ at.toPoint(), ((at + to) / 2).toPoint(), to.toPoint(), to.toPoint(), to.toPoint() });
        // Off the quarter turns the pointer's whole pixels lie off the loop's axes.
        const double slack = std::fmod(c.rotation, 90) == 0 ? 1e-9 : 1.0;
        EXPECT_NEAR(value(loop, "radius"), c.radius, slack);
        const QPointF expected = onScreen(c.centre);
        EXPECT_NEAR(value(loop, "x"), expected.x(), slack);
        EXPECT_NEAR(value(loop, "y"), expected.y(), slack);
        EXPECT_EQ(handle.pressedHandleId(), c.handleAfter);
        undoRedo.undo();
        EXPECT_EQ(value(loop, "radius"), 16.0) << "the resize is one undo step";
    }
}

// The box of everything focused cuts fractions toward zero, but not what rounding alone takes off
// a whole number, as the corners of quarter turns do.
TEST_F(ScenePartCanvasTest, theFocusRectCutsFractionsButNotRoundingNoise)
{
    struct Case {
        int itemType;
        int kind;
        QVariantMap values;
        QList<int> rect;
    };
    // Objects without a picture are 32 x 32 from their position, turned about it.
    const Case cases[] = {
        { 3, Gui::OthersTypeLoop, { { "x", 50.0 }, { "y", 50.0 }, { "radius", 30.0 }, { "rotation", 90.0 } },
          { 20, 20, 80, 80 } },
        { 3, Gui::OthersTypeLoop, { { "x", 55.0 }, { "y", 55.0 }, { "radius", 25.0 }, { "rotation", 270.0 } },
          { 30, 30, 80, 80 } },
        { 1, kObject, { { "x", 64.0 }, { "y", 64.0 }, { "rotation", 90.0 } }, { 32, 64, 64, 96 } },
        { 1, kObject, { { "x", 64.0 }, { "y", 64.0 }, { "rotation", 30.0 } }, { 48, 64, 91, 107 } },
        { 1, kObject, { { "x", 10.5 }, { "y", 3.25 } }, { 10, 3, 42, 35 } },
        { 1, kObject, { { "x", -40.5 }, { "y", -40.75 } }, { -40, -40, -8, -8 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.values["rotation"].toDouble());
        handle.setItemType(c.itemType);
        const int id = create(64, 64, c.itemType, c.kind);
        ASSERT_GE(id, 0);
        setValues(id, c.values);
        handle.setFocusIdIdx(id, -1);
        EXPECT_EQ(handle.getFocusRect(), c.rect);
    }
}

// A course dragged by its frame moves by whole dots, the fractions carried to the next step; a
// line course's frame corners size nothing.
TEST_F(ScenePartCanvasTest, aCourseMovesByWholeDotsAndItsFrameCornersSizeNothing)
{
    handle.setItemType(Gui::ItemTypeSceneOthers);
    handle.setScaling(2);
    for (int type : { Gui::OthersTypeLineCourse, Gui::OthersTypeCircleCourse }) {
        SCOPED_TRACE(type);
        const int course = create(50, 60, 3, type);
        ASSERT_GE(course, 0);
        handle.setFocusIdIdx(course, -1);
        undoRedo.beginSequence("drag");
        handle.setFocusHandle(5, 100, 120);
        handle.onPositionChanged(121, 131, 0);
        EXPECT_EQ(value(course, "x"), 60.0) << "10.5 dots moved the course by a fraction";
        EXPECT_EQ(value(course, "y"), 65.0);
        handle.onPositionChanged(122, 132, 0);
        EXPECT_EQ(value(course, "x"), 61.0) << "the half dot left over was lost";
        handle.onReleased(122, 132, 0);
        undoRedo.endSequence();
    }
    const int line = create(200, 60, 3, Gui::OthersTypeLineCourse);
    handle.setFocusIdIdx(line, -1);
    const QString before = part(line)->toJson(QString(), QString(), false, false);
    undoRedo.beginSequence("corner");
    handle.setFocusHandle(9, 400, 120);
    handle.onPositionChanged(440, 160, 0);
    handle.onReleased(440, 160, 0);
    undoRedo.endSequence();
    EXPECT_EQ(part(line)->toJson(QString(), QString(), false, false), before) << "a corner handle changed the course";
}

// A course whose last point was deleted lies nowhere: choosing it scrolls nowhere.
TEST_F(ScenePartCanvasTest, aCourseWithoutPointsHasNoFocusBox)
{
    handle.setItemType(3);
    const int course = create(50, 60, 3, Gui::OthersTypeLineCourse);
    ASSERT_GE(course, 0);
    part(course)->others.course.deleteCoursePoint(kScene, course, 0);
    ASSERT_TRUE(part(course)->others.course.pointList.isEmpty());
    double x = 1, y = 1, width = 1, height = 1;
    part(course)->getSceneOthersBoundingRect(&x, &y, &width, &height);
    EXPECT_EQ(QRectF(x, y, width, height), QRectF());
    handle.setFocusIdIdx(course, -1);
    EXPECT_EQ(handle.getFocusRect(), QList<int>({ 0, 0, 0, 0 }));

    // Nor has a circle course read without its points.
    const int circle = create(200, 60, 3, Gui::OthersTypeCircleCourse);
    ASSERT_GE(circle, 0);
    part(circle)->others.course.pointList.clear();
    handle.setFocusIdIdx(circle, -1);
    EXPECT_EQ(handle.getFocusRect(), QList<int>({ 0, 0, 0, 0 }));
}

TEST_F(ScenePartCanvasTest, severalPartsMoveTogetherWithWhatHangsOnThem)
{
    handle.setItemType(Gui::ItemTypeScenePhysics);
    const int a = create(0, 0, 2, Gui::PhysicsTypeDisk);
    const int b = create(100, 0, 2, Gui::PhysicsTypeDisk);
    const int pinOnB = create(105, 5, 2, Gui::PhysicsTypePin);
    const int locked = create(200, 0, 2, Gui::PhysicsTypeDisk);
    part(locked)->locked = true;
    ASSERT_GE(pinOnB, 0);
    EXPECT_TRUE(handle.collectConnectedParts(a).isEmpty()) << "a pin on another part does not follow";
    EXPECT_EQ(handle.collectConnectedParts(b), (QList<int> { pinOnB }));

    handle.setFocusIdList({ a, pinOnB, locked });
    const double pinX = handle.getItemInfo(pinOnB, -1, Gui::ItemTypeScenePhysics).x;
    undoRedo.beginSequence("keys");
    handle.moveByDot(3, 0);
    undoRedo.endSequence();
    EXPECT_EQ(value(a, "x"), 11.0);
    EXPECT_NEAR(handle.getItemInfo(pinOnB, -1, Gui::ItemTypeScenePhysics).x, pinX + 3, 1e-6)
            << "the focused pin moves although it hangs on a part left alone";
    EXPECT_EQ(value(locked, "x"), 208.0);

    // At 300 % a pixel is a third of a dot: whole-dot moves still add up.
    handle.setItemType(Gui::ItemTypeSceneOthers);
    const int camera = create(0, 0, 3, Gui::OthersTypeCamera);
    const int slope = create(40, 40, 3, Gui::OthersTypeSlope);
    handle.setScaling(3.0);
    handle.setFocusIdList({ camera, slope });
    undoRedo.beginSequence("slow");
    handle.setFocusHandle(5, 300, 300);
    for (int x = 301; x <= 306; x++)
        handle.onPositionChanged(x, 300, 0);
    undoRedo.endSequence();
    EXPECT_EQ(value(camera, "x"), 2.0);
    EXPECT_EQ(value(slope, "startX"), 42.0);
}

// The arrow keys move what the last press took: a course's point after a press on it, the whole
// course after a press on its line; nothing after a choice in the list with no press since, a
// handle it lacks or a circle course's size handle. A slope goes the same way by its ends.
TEST_F(ScenePartCanvasTest, theArrowKeysMoveTheCoursePointThatWasPressed)
{
    handle.setItemType(Gui::ItemTypeSceneOthers);
    const int line = create(100, 100, 3, Gui::OthersTypeLineCourse);
    const int circle = create(300, 300, 3, Gui::OthersTypeCircleCourse);
    ASSERT_GE(line, 0);
    ASSERT_GE(circle, 0);
    undoRedo.beginSequence("point");
    part(line)->others.course.insertCoursePoint(kScene, line, 140, 120);
    undoRedo.endSequence();
    ASSERT_EQ(part(line)->others.course.pointList.size(), 2);
    const struct {
        int course;
        // -1: chosen in the list, no press since.
        int pressed;
        QPoint courseMoved;
        QList<QPoint> pointsMoved;
    } cases[] = {
        { line, -1, QPoint(), { QPoint(), QPoint() } },
        { line, 5, QPoint(3, -2), { QPoint(), QPoint() } },
        { line, 6, QPoint(), { QPoint(3, -2), QPoint() } },
        { line, 7, QPoint(), { QPoint(), QPoint(3, -2) } },
        { line, 8, QPoint(), { QPoint(), QPoint() } },
        { circle, 3, QPoint(), {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("%1, handle %2").arg(c.course).arg(c.pressed).toStdString());
        handle.setFocusIdList({});
        handle.setFocusId(c.course);
        if (c.pressed >= 0)
            handle.setFocusHandle(c.pressed, 0, 0);
        const QPointF position(value(c.course, "x"), value(c.course, "y"));
        QList<QPoint> offsets;
        for (const SceneCourseData::CoursePointData &p : part(c.course)->others.course.pointList)
            offsets.append(QPoint(p.intField("offsetX"), p.intField("offsetY")));
        const QString before = part(c.course)->toJson(QString(), QString(), false, false);
        undoRedo.beginSequence("keys");
        handle.moveByDot(3, -2);
        undoRedo.endSequence();
        EXPECT_EQ(QPointF(value(c.course, "x"), value(c.course, "y")), position + QPointF(c.courseMoved));
        for (int k = 0; k < c.pointsMoved.size(); k++) {
            const SceneCourseData::CoursePointData &p = part(c.course)->others.course.pointList[k];
            EXPECT_EQ(QPoint(p.intField("offsetX"), p.intField("offsetY")), offsets[k] + c.pointsMoved[k]) << "point " << k;
        }
        if (part(c.course)->toJson(QString(), QString(), false, false) == before)
            continue;
        undoRedo.undo();
        EXPECT_EQ(part(c.course)->toJson(QString(), QString(), false, false), before) << "the nudge is not one undo step";
    }

    const int slope = create(40, 40, 3, Gui::OthersTypeSlope);
    ASSERT_GE(slope, 0);
    const struct {
        int pressed;
        QPoint startMoved, endMoved;
    } slopeCases[] = {
        { -1, QPoint(), QPoint() },
        { 0, QPoint(3, -2), QPoint() },
        { 1, QPoint(), QPoint(3, -2) },
        { 5, QPoint(3, -2), QPoint(3, -2) },
        { 3, QPoint(), QPoint() },
    };
    const auto end = [this, slope](const QString &prefix) {
        return QPoint(part(slope)->getValue(prefix + "X").toInt(), part(slope)->getValue(prefix + "Y").toInt());
    };
    for (const auto &c : slopeCases) {
        SCOPED_TRACE(QString("slope, handle %1").arg(c.pressed).toStdString());
        handle.setFocusIdList({});
        handle.setFocusId(slope);
        if (c.pressed >= 0)
            handle.setFocusHandle(c.pressed, 0, 0);
        const QPoint start = end("start"), last = end("end");
        undoRedo.beginSequence("keys");
        handle.moveByDot(3, -2);
        undoRedo.endSequence();
        EXPECT_EQ(end("start"), start + c.startMoved);
        EXPECT_EQ(end("end"), last + c.endMoved);
    }
}

// A loop dragged along with other things follows the handle pressed: a corner turns it about its
// centre, a point handle moves that point alone, its line or no press moves all of it.
TEST_F(ScenePartCanvasTest, aLoopInAMultipleDragFollowsTheHandlePressed)
{
    handle.setItemType(Gui::ItemTypeSceneOthers);
    const int loop = create(96, 96, 3, Gui::OthersTypeLoop);
    const int camera = create(20, 20, 3, Gui::OthersTypeCamera);
    ASSERT_GE(loop, 0);
    ASSERT_GE(camera, 0);
    setValues(loop, { { "rotation", 300.0 } });
    const char *keys[] = { "startX", "startY", "endX", "endY", "x", "y", "rotation" };
    const struct {
        int pressed;
        // What moves by the drag's (-32, 32): the start, the end, the centre; and the turn.
        bool start, end, centre;
        double rotation;
    } cases[] = {
        { 1, false, false, false, 30 }, { 9, false, false, false, 30 },
        { 10, true, false, false, 300 }, { 11, false, true, false, 300 }, { 12, false, false, true, 300 },
        { 5, true, true, true, 300 }, { -1, true, true, true, 300 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("handle %1").arg(c.pressed).toStdString());
        handle.setFocusIdList({ loop, camera });
        const QPointF centre(value(loop, "x"), value(loop, "y"));
        // Pressed right of the centre, dragged to below it: a quarter turn.
        handle.setFocusHandle(c.pressed, static_cast<int>(centre.x() + 32), static_cast<int>(centre.y()));
        QMap<QString, double> before;
        for (const char *key : keys)
            before[key] = value(loop, key);
        undoRedo.beginSequence("drag");
        EXPECT_TRUE(handle.moveMultiple(static_cast<int>(centre.x()), static_cast<int>(centre.y() + 32), 0));
        undoRedo.endSequence();
        const QPointF start = c.start ? QPointF(-32, 32) : QPointF(), end = c.end ? QPointF(-32, 32) : QPointF();
        const QPointF moved = c.centre ? QPointF(-32, 32) : QPointF();
        EXPECT_EQ(value(loop, "startX"), before["startX"] + start.x());
        EXPECT_EQ(value(loop, "startY"), before["startY"] + start.y());
        EXPECT_EQ(value(loop, "endX"), before["endX"] + end.x());
        EXPECT_EQ(value(loop, "endY"), before["endY"] + end.y());
        EXPECT_EQ(value(loop, "x"), before["x"] + moved.x());
        EXPECT_EQ(value(loop, "y"), before["y"] + moved.y());
        EXPECT_NEAR(value(loop, "rotation"), c.rotation, 1e-9);
        undoRedo.undo();
        for (const char *key : keys)
            EXPECT_EQ(value(loop, key), before[key]) << key << " is not taken back by one undo";
    }
}

// With snapping on, a slope's end dragged by its handle lands on the grid from the whole dot
// under the pointer; a slope dragged by its line moves by whole dots and snaps the nearer of its
// ends to the grid.
TEST_F(ScenePartCanvasTest, aDraggedSlopeSnapsFromWholeDots)
{
    handle.setItemType(Gui::ItemTypeSceneOthers);
    handle.setAligning(true);
    const int slope = create(100, 100, 3, Gui::OthersTypeSlope);
    ASSERT_GE(slope, 0);
    const struct {
        int pressed;
        double s;
        QPoint press, to;
        QPoint start, end;
    } cases[] = {
        // 18.5 dots is 2.5 from the grid line at 16, its whole dot 2.
        { 0, 2, QPoint(200, 200), QPoint(37, 100), QPoint(16, 48), QPoint(200, 150) },
        { 1, 2, QPoint(400, 300), QPoint(421, 300), QPoint(100, 100), QPoint(208, 150) },
        // Moved 7 dots, the end lies a dot before the line at 208; nothing is near on y.
        { 5, 1, QPoint(150, 125), QPoint(157, 125), QPoint(108, 100), QPoint(208, 150) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pressed);
        setValues(slope, { { "startX", 100 }, { "startY", 100 }, { "endX", 200 }, { "endY", 150 } });
        handle.setScaling(c.s);
        handle.setFocusIdList({});
        handle.setFocusId(slope);
        undoRedo.beginSequence("drag");
        handle.setFocusHandle(c.pressed, c.press.x(), c.press.y());
        handle.onPositionChanged(c.to.x(), c.to.y(), 0);
        undoRedo.endSequence();
        EXPECT_EQ(QPoint(part(slope)->getValue("startX").toInt(), part(slope)->getValue("startY").toInt()), c.start);
        EXPECT_EQ(QPoint(part(slope)->getValue("endX").toInt(), part(slope)->getValue("endY").toInt()), c.end);
    }
}

// While points are appended, a course whose points were all deleted meanwhile has no last point
// to follow the pointer: nothing is written and the mode stays, with no warning that it is no
// course; a part that is gone ends the mode with a warning.
TEST_F(ScenePartCanvasTest, appendingToACourseWithoutPointsWritesNothingAndKeepsTheMode)
{
    handle.setItemType(Gui::ItemTypeSceneOthers);
    const int course = create(50, 60, 3, Gui::OthersTypeLineCourse);
    ASSERT_GE(course, 0);
    part(course)->others.course.deleteCoursePoint(kScene, course, 0);
    ASSERT_TRUE(part(course)->others.course.pointList.isEmpty());
    handle.setFocusId(course);
    handle.setMode(FocusHandleItem::ModeCoursePointAppending);
    MessageCapture log;
    EXPECT_TRUE(handle.onPositionChanged(120, 130, 0));
    EXPECT_EQ(handle.mode(), FocusHandleItem::ModeCoursePointAppending);
    EXPECT_FALSE(log.hasWarning("not a line course nor curve course"));
    EXPECT_TRUE(part(course)->others.course.pointList.isEmpty());

    handle.setFocusIdList({ course + 1000 });
    ASSERT_FALSE(part(course + 1000));
    EXPECT_TRUE(handle.onPositionChanged(120, 130, 0));
    EXPECT_EQ(handle.mode(), -1);
    EXPECT_TRUE(log.hasWarning("scenePartData not found"));
}

// A press while appending takes a point for a course; with the part gone it names what is missing
// and the mode stays for the next press; the last point goes again on ending.
TEST_F(ScenePartCanvasTest, pressesWhileAppendingAddPointsOrKeepTheModeWhenThePartIsGone)
{
    handle.setItemType(Gui::ItemTypeSceneOthers);
    const int course = create(50, 60, 3, Gui::OthersTypeLineCourse);
    ASSERT_GE(course, 0);
    handle.setFocusId(course);
    handle.setMode(FocusHandleItem::ModeCoursePointAppending);
    EXPECT_TRUE(handle.onPressed(120, 130, 0));
    ASSERT_EQ(part(course)->others.course.pointList.size(), 2);
    handle.removeLastPoint();
    handle.removeLastPoint();
    EXPECT_TRUE(part(course)->others.course.pointList.isEmpty()) << "every point goes, the one placed first too";

    handle.setFocusIdList({ course + 1000 });
    MessageCapture log;
    EXPECT_TRUE(handle.onPressed(120, 130, 0));
    EXPECT_EQ(handle.mode(), FocusHandleItem::ModeCoursePointAppending);
    EXPECT_TRUE(log.hasWarning("scenePartData not found"));
}

TEST_F(ScenePartCanvasTest, aCycleOfPinsEnds)
{
    const int a = create(0, 0, 2, Gui::PhysicsTypeDisk);
    const int b = create(30, 0, 2, Gui::PhysicsTypeDisk);
    const int first = create(5, 5, 2, Gui::PhysicsTypePin);
    const int second = create(35, 5, 2, Gui::PhysicsTypePin);
    part(first)->physics.pin.setField("lowerId", b);
    part(second)->physics.pin.setField("lowerId", a);
    const QList<int> connected = handle.collectConnectedParts(a);
    EXPECT_TRUE(connected.contains(b));
    EXPECT_TRUE(connected.contains(first));
    EXPECT_TRUE(connected.contains(second));
    EXPECT_FALSE(connected.contains(a)) << "the part moved follows itself round the cycle";

    // Two parts welded by two pins move together when one of them is nudged.
    handle.setItemType(Gui::ItemTypeScenePhysics);
    handle.setFocusIdList({ a });
    const double ax = value(a, "x"), bx = value(b, "x");
    undoRedo.beginSequence("keys");
    EXPECT_TRUE(handle.moveByDot(3, 0));
    undoRedo.endSequence();
    EXPECT_EQ(value(a, "x"), ax + 3);
    EXPECT_EQ(value(b, "x"), bx + 3);
}

TEST_F(ScenePartCanvasTest, focusRubberBandAndSignalsOnTheInterfaceThread)
{
    const int left = create(16, 16, 1, kObject);
    const int right = create(80, 16, 1, kObject);
    create(200, 200, 1, kObject);
    int emitted = 0;
    QObject::connect(&handle, &FocusHandleItem::selectionChanged, &handle, [&emitted]() {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        emitted++;
    }, Qt::DirectConnection);
    drag({ QPoint(20, 20) });
    EXPECT_EQ(handle.focusId(), left);
    drag({ QPoint(90, 20) }, Qt::ControlModifier);
    EXPECT_EQ(handle.getFocusIdList(), (QList<int> { left, right }));
    EXPECT_EQ(handle.focusId(), -1);
    EXPECT_GT(emitted, 0);

    // A band from empty canvas takes what lies wholly inside; with Control it only adds.
    drag({ QPoint(2, 2), QPoint(150, 100) });
    EXPECT_EQ(handle.getFocusIdList(), (QList<int> { left, right }));
    drag({ QPoint(300, 300) });
    drag({ QPoint(20, 20) });
    drag({ QPoint(150, 150), QPoint(240, 240) }, Qt::ControlModifier);
    EXPECT_EQ(handle.getFocusIdList().size(), 2);
    EXPECT_EQ(handle.getFocusIdList().first(), left);

    // The flash goes out after 25 ticks.
    handle.setFocusFlash();
    EXPECT_EQ(handle.flashCounter(), 0);
    EXPECT_TRUE(waitFor([this]() { return handle.flashCounter() == -1; }));
}

// A Control press on one of several focused parts takes it off, and the focus list says so to
// whatever is bound to it.
TEST_F(ScenePartCanvasTest, aPartTakenOffTheFocusIsGoneFromTheBoundList)
{
    const int left = create(16, 16, 1, kObject);
    const int right = create(80, 16, 1, kObject);
    handle.setFocusIdList({ left, right });
    QSignalSpy list(&handle, &FocusHandleItem::focusIdListChanged);
    QSignalSpy single(&handle, &FocusHandleItem::focusIdChanged);
    drag({ QPoint(20, 20) }, Qt::ControlModifier);
    EXPECT_EQ(handle.property("focusIdList").toList(), (QVariantList { right }));
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(single.count(), 1);
    EXPECT_EQ(handle.focusId(), right);
}

// A band takes a loop only with both its ends and the whole of its line, a circle course only
// with the dots its rim reaches on every side.
TEST_F(ScenePartCanvasTest, aBandTakesALoopWithItsEndsAndACircleCourseWithItsWholeRim)
{
    handle.setItemType(Gui::ItemTypeSceneOthers);
    const int circle = create(200, 200, Gui::ItemTypeSceneOthers, Gui::OthersTypeCircleCourse);
    const int loop = create(400, 200, Gui::ItemTypeSceneOthers, Gui::OthersTypeLoop);
    ASSERT_GE(circle, 0);
    ASSERT_GE(loop, 0);
    setValues(circle, { { "x", 200.0 }, { "y", 200.0 }, { "radiusX", 10.0 }, { "radiusY", 10.0 } });
    setValues(loop, { { "x", 400.0 }, { "y", 200.0 }, { "radius", 16.0 }, { "rotation", 0.0 },
                      { "startX", 360 }, { "startY", 216 }, { "endX", 440 }, { "endY", 216 } });
    const struct {
        const char *what;
        QPoint from, to;
        QList<int> taken;
    } cases[] = {
        { "a circle's rim a dot past the band", QPoint(170, 170), QPoint(209, 209), {} },
        { "a circle's rim on the band's edge", QPoint(170, 170), QPoint(210, 210), { circle } },
        { "a loop's square without its ends", QPoint(370, 170), QPoint(420, 230), {} },
        { "a loop with its ends and the swing of its line", QPoint(330, 150), QPoint(490, 250), { loop } },
    };
    for (const auto &c : cases) {
        drag({ c.from, c.to });
        EXPECT_EQ(handle.getFocusIdList(), c.taken) << c.what;
    }
}

TEST_F(ScenePartCanvasTest, aBandTakesARopeOnlyWithItsWholeWidth)
{
    handle.setItemType(Gui::ItemTypeScenePhysics);
    const int rope = create(40, 100, 2, Gui::PhysicsTypeRope);
    setValues(rope, { { "connectId1", -1 }, { "connectId2", -1 }, { "connectX1", 40 }, { "connectY1", 100 },
                      { "connectX2", 100 }, { "connectY2", 100 }, { "width", 10.0 } });
    part(rope)->physics.rope.pointList.clear();
    drag({ QPoint(30, 97), QPoint(110, 103) });
    EXPECT_TRUE(handle.getFocusIdList().isEmpty()) << "a band over the rope's line but not its width took it";
    drag({ QPoint(30, 90), QPoint(110, 110) });
    EXPECT_EQ(handle.getFocusIdList(), (QList<int> { rope }));
}

// A rope's end hangs where it is let go, also beside a grid line with snapping on.
TEST_F(ScenePartCanvasTest, aRopeEndDraggedNearAGridLineIsNotSnapped)
{
    handle.setItemType(Gui::ItemTypeScenePhysics);
    handle.setAligning(true);
    const int rope = create(40, 100, 2, Gui::PhysicsTypeRope);
    setValues(rope, { { "connectId1", -1 }, { "connectId2", -1 }, { "connectX1", 40 }, { "connectY1", 100 },
                      { "connectX2", 100 }, { "connectY2", 100 } });
    part(rope)->physics.rope.pointList.clear();
    handle.setFocusIdIdx(rope, -1);
    const QPointF to(97, 99);
    ASSERT_NE(handle.getGridSnapOffset({ to }, 0), QPointF()) << "the point lies off a grid line within reach";
    drag({ QPoint(100, 100), to.toPoint() });
    EXPECT_EQ(QPointF(value(rope, "connectX2"), value(rope, "connectY2")), to);
}

TEST_F(ScenePartCanvasTest, aRopeGainsAPointEveryFourPointEightDots)
{
    handle.setItemType(Gui::ItemTypeScenePhysics);
    const int rope = create(20, 20, 2, Gui::PhysicsTypeRope);
    handle.setFocusIdIdx(rope, -1);
    handle.setMode(FocusHandleItem::ModeRopeExtending);
    undoRedo.beginSequence("rope");
    handle.onPositionChanged(32, 20, 0);
    EXPECT_EQ(part(rope)->physics.rope.pointList.size(), 2);
    EXPECT_NEAR(value(rope, "length"), 0.2, 1e-9);
    handle.onReleased(32, 20, 0);
    undoRedo.endSequence();
    EXPECT_NEAR(value(rope, "length"), 0.25, 1e-9);
    EXPECT_EQ(handle.mode(), -1);
    const double end = value(rope, "connectX2");

    // The release's last stretch and free end are part of the step that undo and redo replay.
    undoRedo.undo();
    EXPECT_TRUE(part(rope)->physics.rope.pointList.isEmpty());
    undoRedo.redo();
    EXPECT_EQ(part(rope)->physics.rope.pointList.size(), 2);
    EXPECT_NEAR(value(rope, "length"), 0.25, 1e-9);
    EXPECT_EQ(value(rope, "connectX2"), end);
}

} // namespace

namespace {

// Parts without pictures of their own are drawn as their shapes on their layer; those on no
// layer are left to the front overlay.
TEST_F(ScenePartCanvasTest, physicsAndOtherPartsAreDrawnOnTheirLayers)
{
    ScenePartItem front, back;
    front.setSceneId(kScene);
    back.setSceneId(kScene);
    back.setLayerIndex(1);
    const int frontCount = front.pictures().size();
    const int disk = create(40, 40, 2, Gui::PhysicsTypeDisk);
    create(10, 90, 3, Gui::OthersTypeSlope, 1);
    create(0, 0, 3, Gui::OthersTypeCamera);
    front.refresh();
    back.refresh();
    ASSERT_EQ(front.pictures().size(), frontCount + 1) << "the camera lies on no layer";
    ASSERT_EQ(back.pictures().size(), 1);
    const ScenePartItem::Picture *drawn = nullptr;
    for (const ScenePartItem::Picture &picture : front.pictures()) {
        if (picture.image.width() < 40)
            drawn = &picture;
    }
    ASSERT_TRUE(drawn) << "no picture of the disk's size";
    const QPoint centre = drawn->transform.inverted().map(QPointF(value(disk, "x"), value(disk, "y"))).toPoint();
    const QColor colour = drawn->image.pixelColor(centre);
    EXPECT_EQ(colour.alpha(), 128);
    EXPECT_GT(colour.red(), colour.blue());
}

// A scene of 40 screens is far wider than one picture may be: a slope and a loop from one side
// of it to the other are drawn at both ends in tiles of bounded size, the slope with its mark.
TEST_F(ScenePartCanvasTest, slopesAndLoopsAcrossTheWidestScenesAreDrawnInBoundedTiles)
{
    project.setScreenWidthHeight(640, 480);
    scene->setHorzScreenCount(40);
    const int wide = 40 * 640;
    const int slope = create(5, 10, 3, Gui::OthersTypeSlope);
    setValues(slope, { { "endX", wide - 6 }, { "endY", 400 }, { "passableFromUpper", true } });
    const int loop = create(wide / 2, 200, 3, Gui::OthersTypeLoop);
    setValues(loop, { { "startX", 5 }, { "startY", 300 }, { "endX", wide - 6 }, { "endY", 300 } });
    ScenePartItem item;
    item.setSceneId(kScene);
    item.refresh();
    const auto shownAt = [&item](int x, int y, const QColor &colour) { return showsAt(item, x, y, colour); };
    const QColor red(255, 0, 0), green(0, 255, 0);
    EXPECT_TRUE(shownAt(5, 10, red)) << "the slope's start";
    EXPECT_TRUE(shownAt(wide - 6, 400, red)) << "the slope's end";
    EXPECT_TRUE(shownAt(5, 300, green)) << "the loop's start";
    EXPECT_TRUE(shownAt(wide - 6, 300, green)) << "the loop's end";
    int marks = 0;
    for (const ScenePartItem::Picture &picture : item.pictures()) {
        if (picture.shared) {
            marks++;
            continue;
        }
        EXPECT_LE(picture.image.width(), ScenePartShapes::kTileSize);
        EXPECT_LE(picture.image.height(), ScenePartShapes::kTileSize);
    }
    EXPECT_EQ(marks, 1) << "the slope's passability mark";
}

// A slope and a loop as far-reaching as their settings allow are painted only over the fixture's
// scene of 128 × 128 dots and the screen round it, and where the scene grew once it has.
TEST_F(ScenePartCanvasTest, hugeSlopesAndLoopsArePaintedOnlyWhereTheViewsShowThem)
{
    const int slope = create(0, 0, 3, Gui::OthersTypeSlope);
    setValues(slope, { { "startX", -999999 }, { "startY", 30 }, { "endX", 999999 }, { "endY", 30 } });
    const int loop = create(0, 0, 3, Gui::OthersTypeLoop);
    setValues(loop, { { "x", 500000.0 }, { "y", 40.0 }, { "radius", 999999.0 }, { "startX", 20 }, { "startY", 40 },
                      { "endX", 999999 }, { "endY", 40 } });
    ScenePartItem item;
    item.setSceneId(kScene);
    const auto shownAt = [&item](int x, int y, const QColor &colour) { return showsAt(item, x, y, colour); };
    const QColor red(255, 0, 0), green(0, 255, 0);
    // The scene's 2 × 2 tiles and the margin's ring round them.
    EXPECT_LE(item.pictures().size(), 2 * 9) << "only tiles over the shown area";
    EXPECT_TRUE(shownAt(60, 30, red)) << "the slope across the scene";
    EXPECT_TRUE(shownAt(-60, 30, red)) << "the slope in the margin";
    EXPECT_FALSE(shownAt(300, 30, red)) << "beyond what the views show";
    EXPECT_TRUE(shownAt(20, 40, green)) << "the loop's start";

    scene->setHorzScreenCount(8);
    item.refresh();
    EXPECT_TRUE(shownAt(300, 30, red)) << "a wider scene shows more of the slope";
}

// An object whose action's picture is not captured yet stands in its empty 32 x 32 box, though
// its image sheet has the cell; once captured, the picture shows.
TEST_F(ScenePartCanvasTest, anObjectIsAnEmptyBoxUntilItsActionsPictureIsCaptured)
{
    QTemporaryDir folder;
    QImage sheet(20, 10, QImage::Format_ARGB32);
    sheet.fill(Qt::blue);
    ASSERT_TRUE(addImageFile(project, 5, folder.filePath("walk.png"), sheet));
    addSheetAnimation(project, 7, 5, 1, 0);
    const QJsonObject stand { { "id", 3 }, { "animMotionId", 3 }, { "objCommandList", QJsonArray() } };
    ObjectData *walker = ObjectData::fromJson(JsonWrapper(readableObjectJson(8, "walker", {
            { "animationId", 7 }, { "initialActionId", 3 }, { "actionList", QJsonArray { stand } } })));
    ASSERT_NE(walker, nullptr);
    project.collection<ObjectData>().appendData(walker);

    create(40, 50, 1, 8);
    ScenePartItem item;
    item.setSceneId(kScene);
    ASSERT_EQ(item.pictures().size(), 1);
    EXPECT_EQ(item.pictures().first().image.size(), QSize(32, 32));
    EXPECT_EQ(item.pictures().first().image.pixelColor(5, 5).alpha(), 0) << "the sheet's cell stood in";
    EXPECT_EQ(item.pictures().first().transform.map(QPointF()), QPointF(40, 50)) << "the box hangs from its place";

    ASSERT_TRUE(project.saveAnimImage(7, 3, 1, 1, sheet, 20, 10));
    item.refresh();
    ASSERT_EQ(item.pictures().size(), 1);
    EXPECT_EQ(item.pictures().first().image.pixelColor(5, 5), QColor(Qt::blue));
}

// Parts on no layer, or a layer the scene does not have, are drawn by no layer item.
TEST_F(ScenePartCanvasTest, anItemOfNoLayerOrOfALayerTheSceneLacksDrawsNothing)
{
    create(40, 40, 2, Gui::PhysicsTypeDisk);
    ScenePartData *orphan = part(create(80, 40, 2, Gui::PhysicsTypeDisk));
    orphan->layerIndex = -1;
    for (int layer : { -1, 99 }) {
        ScenePartItem item;
        item.setSceneId(kScene);
        item.setLayerIndex(layer);
        item.refresh();
        EXPECT_TRUE(item.pictures().isEmpty()) << layer;
    }
}

} // namespace

namespace {

// In the portal tab the areas of the scene's portals are picked and dragged, each area apart.
TEST_F(ScenePartCanvasTest, aPortalAreaIsDraggedOnItsOwn)
{
    auto *portal = new TransitionPortalData();
    portal->setId(6);
    project.collection<TransitionPortalData>().appendData(portal);
    for (int area = 0; area < 2; area++) {
        const QVariantMap values { { "sceneId", kScene }, { "layerIndex", 0 }, { "x", 10 + 50 * area }, { "y", 10 },
                                   { "width", 20 }, { "height", 20 } };
        for (auto it = values.begin(); it != values.end(); ++it)
            project.setTransitionPortalAreaValue(6, area, it.key(), it.value());
    }
    project.setTransitionPortalValue(6, "visible", true);
    handle.setItemType(Gui::ItemTypePortal);
    EXPECT_EQ(handle.hitTest(70, 20, 0), (QList<int> { 6, 1, Gui::ItemTypePortal }));
    drag({ QPoint(70, 20), QPoint(75, 30) });
    EXPECT_EQ(handle.focusIdx(), 1);
    EXPECT_EQ(project.getTransitionPortalAreaValue(6, 1, "x").toInt(), 65);
    EXPECT_EQ(project.getTransitionPortalAreaValue(6, 1, "y").toInt(), 20);
    EXPECT_EQ(project.getTransitionPortalAreaValue(6, 0, "x").toInt(), 10) << "the other area stays";
    // Both areas focused show a frame each.
    handle.setFocusIdIdxList({ 6, 6 }, { 0, 1 });
    EXPECT_EQ(handle.focusFrames().size(), 2);
}

// The band takes only the portals a press could: shown, unlocked and on the edit layer; a locked
// portal chosen in its list stays where it is, dragged or nudged.
TEST_F(ScenePartCanvasTest, theBandAndTheDragsLeaveHiddenLockedAndOtherLayerPortals)
{
    struct Portal {
        int id;
        bool visible, locked;
        int layer;
    };
    const Portal portals[] = { { 6, true, false, 0 }, { 7, true, true, 0 }, { 8, false, false, 0 }, { 9, true, false, 1 } };
    for (const Portal &p : portals) {
        auto *portal = new TransitionPortalData();
        portal->setId(p.id);
        project.collection<TransitionPortalData>().appendData(portal);
        for (int area = 0; area < 2; area++) {
            const QVariantMap values { { "sceneId", kScene }, { "layerIndex", p.layer }, { "x", 10 + 50 * area },
                                       { "y", 10 + 40 * (p.id - 6) }, { "width", 20 }, { "height", 20 } };
            for (auto it = values.begin(); it != values.end(); ++it)
                project.setTransitionPortalAreaValue(p.id, area, it.key(), it.value());
        }
        project.setTransitionPortalValue(p.id, "visible", p.visible);
        project.setTransitionPortalValue(p.id, "locked", p.locked);
    }
    handle.setItemType(Gui::ItemTypePortal);
    handle.setLimitedLayerIndex(0);
    drag({ QPoint(2, 2), QPoint(150, 190) });
    EXPECT_EQ(handle.getFocusIdList(), (QList<int> { 6, 6 }));

    handle.setFocusIdIdx(7, 0);
    drag({ QPoint(20, 60), QPoint(40, 70) });
    EXPECT_EQ(project.getTransitionPortalAreaValue(7, 0, "x").toInt(), 10) << "a locked portal was dragged";
    handle.setFocusIdIdx(7, 0);
    handle.moveByDot(5, 5);
    EXPECT_EQ(project.getTransitionPortalAreaValue(7, 0, "x").toInt(), 10) << "a locked portal was nudged";
}

} // namespace

namespace {

TEST_F(ScenePartCanvasTest, aSpringLaidOutOverEmptyCanvasRestsAtItsLength)
{
    handle.setItemType(Gui::ItemTypeScenePhysics);
    const int disk = create(0, 0, 2, Gui::PhysicsTypeDisk);
    const int spring = create(8, 8, 2, Gui::PhysicsTypeSpring);
    ASSERT_EQ(part(spring)->getValue("connectId1").toInt(), disk);
    handle.setFocusIdIdx(spring, -1);
    handle.setFocusHandle(1, 8, 8);
    handle.setMode(FocusHandleItem::ModeSpringLayouting);
    undoRedo.beginSequence("spring");
    handle.onPositionChanged(40, 20, 0);
    const QPointF first = scene->getScenePos(disk, -1, value(spring, "connectX1"), value(spring, "connectY1"));
    EXPECT_EQ(value(spring, "connectX2"), 40.0) << "the free end follows the drag";
    EXPECT_NEAR(value(spring, "naturalLength"), QLineF(first, QPointF(40, 20)).length() / 48, 1e-5)
            << "the rest length follows the drag";
    handle.onReleased(56, 28, 0);
    undoRedo.endSequence();
    EXPECT_EQ(part(spring)->getValue("connectId2").toInt(), -1);
    EXPECT_EQ(value(spring, "connectX2"), 56.0);
    const QPointF start = scene->getScenePos(disk, -1, value(spring, "connectX1"), value(spring, "connectY1"));
    EXPECT_NEAR(value(spring, "naturalLength"), QLineF(start, QPointF(56, 28)).length() / 48, 1e-5);
    EXPECT_EQ(handle.mode(), -1);
}

} // namespace

namespace {

// Over an object's physics layout the handles lay out and join parts as over a scene: a new
// rope extends with the pointer, a new spring is laid by its end, and a dropped pin, force or
// spring end hangs on the body under it.
TEST_F(ScenePartCanvasTest, anObjectsLayoutExtendsRopesLaysSpringsAndHangsDroppedEnds)
{
    ObjectData *object = project.collection<ObjectData>().getData(kObject);
    const auto place = [&](double x, double y, int type) {
        undoRedo.beginSequence("create");
        const int id = ScenePartFactory(project, false, kObject, 0).create(QPointF(x, y), Gui::ItemTypeScenePhysics, type);
        undoRedo.endSequence();
        return id;
    };
    const auto layoutValue = [&](int id, const char *name) {
        return object->physicsPartList.getData(id)->getValue(name).toDouble();
    };
    FocusHandleItem layout;
    layout.setObjectId(kObject);
    layout.setItemType(Gui::ItemTypeScenePhysics);
    // Disks of 16 x 16 dots about (8, 8) and (208, 8).
    const int disk = place(0, 0, Gui::PhysicsTypeDisk);
    const int other = place(200, 0, Gui::PhysicsTypeDisk);

    const int rope = place(100, 100, Gui::PhysicsTypeRope);
    ASSERT_GE(rope, 0);
    layout.setFocusIdIdx(rope, -1);
    layout.setMode(FocusHandleItem::ModeRopeExtending);
    undoRedo.beginSequence("rope");
    layout.onPositionChanged(112, 100, 0);
    EXPECT_EQ(object->physicsPartList.getData(rope)->physics.rope.pointList.size(), 2);
    layout.onReleased(112, 100, 0);
    undoRedo.endSequence();
    EXPECT_NEAR(layoutValue(rope, "length"), 0.25, 1e-9);
    EXPECT_EQ(layout.mode(), -1);

    const int spring = place(8, 8, Gui::PhysicsTypeSpring);
    ASSERT_EQ(layoutValue(spring, "connectId1"), disk);
    layout.setFocusIdIdx(spring, -1);
    layout.setFocusHandle(1, 8, 8);
    layout.setMode(FocusHandleItem::ModeSpringLayouting);
    undoRedo.beginSequence("spring");
    layout.onPositionChanged(40, 20, 0);
    layout.onReleased(56, 28, 0);
    undoRedo.endSequence();
    EXPECT_EQ(layoutValue(spring, "connectX2"), 56.0);
    const QPointF start = PhysicsLayoutGeometry(object->physicsPartList)
                                  .getScenePos(disk, layoutValue(spring, "connectX1"), layoutValue(spring, "connectY1"));
    EXPECT_NEAR(layoutValue(spring, "naturalLength"), QLineF(start, QPointF(56, 28)).length() / 48, 1e-5);

    layout.setFocusHandle(1, 56, 28);
    focusDrag(undoRedo, layout, { QPoint(56, 28), QPoint(150, 10), QPoint(210, 8) });
    EXPECT_EQ(layoutValue(spring, "connectId2"), other) << "the spring's dropped end does not hang on the disk under it";

    const int pin = place(208, 8, Gui::PhysicsTypePin);
    const int force = place(100, 200, Gui::PhysicsTypeForce);
    ASSERT_EQ(layoutValue(pin, "upperId"), other);
    for (const int id : { pin, force }) {
        SCOPED_TRACE(id);
        layout.setFocusIdIdx(id, -1);
        layout.setFocusHandle(5, 0, 0);
        const QPointF from = id == pin ? QPointF(208, 8) : QPointF(100, 200);
        undoRedo.beginSequence("move");
        layout.onPositionChanged(int(10 - from.x()), int(6 - from.y()), 0);
        layout.onReleased(int(10 - from.x()), int(6 - from.y()), 0);
        undoRedo.endSequence();
        EXPECT_EQ(layoutValue(id, id == pin ? "upperId" : "connectId"), disk) << "the dropped part does not hang on the disk";
    }

    const int late = place(400, 0, Gui::PhysicsTypeDisk);
    layout.setFocusIdIdx(pin, -1);
    layout.setFocusHandle(5, 10, 6);
    undoRedo.beginSequence("move");
    layout.onReleased(408, 8, 0);
    undoRedo.endSequence();
    EXPECT_EQ(layoutValue(pin, "upperId"), late);
    EXPECT_GT(object->physicsPartList.getDataIndex(pin), object->physicsPartList.getDataIndex(late))
            << "the pin is drawn behind the disk it hangs on";
}

// An edit redraws the part and what hangs on it, not the whole layer.
TEST_F(ScenePartCanvasTest, anEditedDiskRedrawsWhatHangsOnItAndJointCyclesEnd)
{
    const int lower = create(40, 40, 2, Gui::PhysicsTypeDisk);
    const int upper = create(48, 48, 2, Gui::PhysicsTypeDisk);
    const int pin = create(52, 52, 2, Gui::PhysicsTypePin);
    const int back = create(53, 53, 2, Gui::PhysicsTypePin);
    const int rope = create(44, 44, 2, Gui::PhysicsTypeRope);
    ASSERT_GE(pin, 0);
    ASSERT_GE(back, 0);
    ASSERT_GE(rope, 0);
    ASSERT_EQ(part(rope)->getValue("connectId1").toInt(), lower);
    const int slope = create(10, 90, 3, Gui::OthersTypeSlope, 1);
    int camera = -1;
    for (const ScenePartData *p : scene->scenePartList.items) {
        if (p->partType == Gui::PartTypeOthers && p->others.othersType == Gui::OthersTypeCamera)
            camera = p->getId();
    }

    const QList<int> ids = ScenePartItem::rebuildIds(*scene, 0, upper);
    for (int id : { upper, pin, back, lower, rope, camera, slope })
        EXPECT_TRUE(ids.contains(id)) << id;
    EXPECT_EQ(ids.count(lower), 1) << "the pins' cycle ends at the disk already listed";
    EXPECT_EQ(ScenePartItem::rebuildIds(*scene, 1, upper), (QList<int> { upper })) << "another layer's part";

    ScenePartItem item;
    item.setSceneId(kScene);
    const int count = item.pictures().size();
    const auto places = [&]() {
        QList<QPointF> at;
        for (const ScenePartItem::Picture &picture : item.pictures())
            at.append(picture.transform.map(QPointF()));
        return at;
    };
    const QList<QPointF> before = places();
    undoRedo.beginSequence("move");
    part(lower)->setValue(true, kScene, "x", value(lower, "x") - 20);
    undoRedo.endSequence();
    item.updateItem(lower);
    EXPECT_EQ(item.pictures().size(), count);
    EXPECT_NE(places(), before) << "the moved disk is drawn at its new place";

    part(lower)->visible = false;
    item.updateItem(lower);
    EXPECT_LT(item.pictures().size(), count) << "a hidden part loses its picture";
}

} // namespace

namespace {

// Cameras and courses on no layer: a camera's red frame on its first and last dots with its icon
// standing on the corner, a course's line through its points in its colour.
TEST_F(ScenePartCanvasTest, theFrontOverlayDrawsCamerasAndCoursesOnNoLayer)
{
    for (ScenePartData *p : scene->scenePartList.items)
        p->visible = false;
    const int camera = create(0, 0, 3, Gui::OthersTypeCamera);
    ScenePartData *record = part(camera);
    record->others.camera.setField("x", 10.0);
    record->others.camera.setField("y", 20.0);
    record->others.camera.setField("width", 320.0);
    record->others.camera.setField("height", 240.0);
    const int slope = create(10, 90, 3, Gui::OthersTypeSlope);
    part(slope)->layerIndex = -1;
    LayoutFrontItem front;
    front.setSceneId(kScene);
    const auto frameOf = [&front] {
        QList<QRectF> frame;
        const ActionGraphPicture picture = front.picture();
        for (const ActionGraphPicture::Rect &r : picture.rects()) {
            if (r.color == QColor(255, 0, 0))
                frame.append(r.rect);
        }
        return frame;
    };
    ASSERT_EQ(front.pictures().size(), 1) << "the icon; a slope on no layer is not drawn";
    QList<QRectF> frame = frameOf();
    ASSERT_EQ(frame.size(), 4) << "the frame is not filled";
    EXPECT_EQ(frame[0], QRectF(10, 20, 320, 1)) << "on its first and last dots";
    EXPECT_EQ(frame[1], QRectF(10, 259, 320, 1));
    EXPECT_EQ(frame[2], QRectF(10, 21, 1, 238));
    EXPECT_EQ(frame[3], QRectF(329, 21, 1, 238));
    const ScenePicture icon = front.pictures()[0];
    EXPECT_EQ(icon.transform.map(QPointF(0, icon.image.height())), QPointF(10, 20)) << "the icon stands on the corner";
    front.setHorzMargin(32);
    front.setVertMargin(16);
    frame = frameOf();
    ASSERT_FALSE(frame.isEmpty());
    EXPECT_EQ(frame[0].topLeft(), QPointF(10 + 32, 20 + 16)) << "the overlay's scene area starts after its margins";

    record->others.camera.setField("initialPlayerPosition", true);
    front.updateItem(camera);
    EXPECT_EQ(front.pictures()[0].transform.map(QPointF(0, front.pictures()[0].image.height())), QPointF(0, 0))
            << "a camera on the player at the origin";

    const int course = create(50, 60, 3, Gui::OthersTypeLineCourse);
    EXPECT_EQ(part(course)->others.course.scenePoints(), (QList<QPointF> { QPointF(50, 60) }))
            << "a new course does not start where it was placed";
    undoRedo.beginSequence("points");
    part(course)->others.course.insertCoursePoint(kScene, course, 90, 60);
    part(course)->others.course.insertCoursePoint(kScene, course, 90, 100);
    undoRedo.endSequence();
    part(course)->others.course.setField("connectEndAndStart", true);
    EXPECT_EQ(part(course)->others.course.linePoints().size(), 4) << "a closed course of three points ends on its first";
    part(course)->others.course.setField("connectEndAndStart", false);
    EXPECT_EQ(part(course)->others.course.linePoints().size(), 3);
    front.updateItem(course);
    ASSERT_EQ(front.pictures().size(), 2) << "the icon and the course's line";
    part(course)->visible = false;
    front.updateItem(course);
    EXPECT_EQ(front.pictures().size(), 1) << "a hidden course goes";
}

} // namespace

namespace {

// Parts dragged by their bodies move whole: a loop with both its ends, an explosion and a force
// by their connection points, a rope by its points; a spring end dropped on a second disk hangs
// on it and the spring comes in front of it. Each drag is one undo step.
TEST_F(ScenePartCanvasTest, partsDraggedByTheirBodiesMoveWholeAndJointEndsHangOnWhatTheyAreDroppedOn)
{
    handle.setItemType(Gui::ItemTypeSceneOthers);
    const int loop = create(200, 200, 3, Gui::OthersTypeLoop);
    handle.setItemType(Gui::ItemTypeScenePhysics);
    const int explosion = create(300, 100, 2, Gui::PhysicsTypeExplosion);
    const int force = create(400, 100, 2, Gui::PhysicsTypeForce);
    const int rope = create(500, 300, 2, Gui::PhysicsTypeRope);
    ASSERT_GE(rope, 0);
    handle.setFocusIdIdx(rope, -1);
    handle.setMode(FocusHandleItem::ModeRopeExtending);
    undoRedo.beginSequence("rope");
    handle.onPositionChanged(530, 300, 0);
    handle.onReleased(530, 300, 0);
    undoRedo.endSequence();
    ASSERT_FALSE(part(rope)->physics.rope.pointList.isEmpty());

    struct Case {
        int id;
        int kind;
        QPoint from;
        QStringList keys;
    };
    const Case cases[] = {
        { loop, Gui::ItemTypeSceneOthers, { 200, 216 }, { "x", "y", "startX", "startY", "endX", "endY" } },
        { explosion, Gui::ItemTypeScenePhysics, { 300, 90 }, { "connectX", "connectY" } },
        { force, Gui::ItemTypeScenePhysics, { 400, 100 }, { "connectX", "connectY" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        QList<double> before;
        for (const QString &key : c.keys)
            before.append(part(c.id)->getValue(key).toDouble());
        handle.setItemType(c.kind);
        handle.setFocusIdIdx(c.id, -1);
        handle.setFocusHandle(5, c.from.x(), c.from.y());
        undoRedo.beginSequence("move");
        handle.onPositionChanged(c.from.x() + 10, c.from.y() + 4, 0);
        handle.onReleased(c.from.x() + 20, c.from.y() + 8, 0);
        undoRedo.endSequence();
        for (int i = 0; i < c.keys.size(); i++)
            EXPECT_EQ(part(c.id)->getValue(c.keys[i]).toDouble(), before[i] + (c.keys[i].endsWith("X") || c.keys[i] == "x" ? 20 : 8))
                    << c.keys[i].toStdString();
        undoRedo.undo();
        EXPECT_EQ(part(c.id)->getValue(c.keys[0]).toDouble(), before[0]) << "one undo does not take the move back";
    }

    const QList<QPointF> points = part(rope)->physics.rope.pointList;
    handle.setFocusIdIdx(rope, -1);
    handle.setFocusHandle(5, 510, 300);
    undoRedo.beginSequence("rope body");
    handle.onPositionChanged(510, 320, 0);
    handle.onReleased(510, 320, 0);
    undoRedo.endSequence();
    EXPECT_EQ(part(rope)->physics.rope.pointList.first(), points.first() + QPointF(0, 20)) << "the rope's body stayed";

    const int diskA = create(600, 0, 2, Gui::PhysicsTypeDisk);
    const int diskB = create(700, 0, 2, Gui::PhysicsTypeDisk);
    const int spring = create(608, 8, 2, Gui::PhysicsTypeSpring);
    ASSERT_EQ(part(spring)->getValue("connectId1").toInt(), diskA);
    handle.setFocusIdIdx(spring, -1);
    handle.setFocusHandle(1, 608, 8);
    undoRedo.beginSequence("spring end");
    handle.onPositionChanged(650, 8, 0);
    handle.onReleased(708, 8, 0);
    undoRedo.endSequence();
    EXPECT_EQ(part(spring)->getValue("connectId2").toInt(), diskB) << "the dropped end does not hang on the disk under it";
    EXPECT_EQ(part(spring)->getValue("connectId1").toInt(), diskA);
    EXPECT_GT(scene->scenePartList.getDataIndex(spring), scene->scenePartList.getDataIndex(diskB))
            << "the spring is drawn behind what it joins";
}

} // namespace

namespace {

class PaintedPartItem : public ScenePartItem
{
public:
    using ScenePartItem::updatePaintNode;
};

// An object's ghost is framed on its own edge dots; each ghost and each group letter becomes a
// texture once, however often it comes back or its start point is drawn again.
TEST_F(ScenePartCanvasTest, ghostFramesLieOnThePictureAndGhostsAndLettersAreMadeOnce)
{
    const int start = create(40, 120, 1, Gui::StartPointObjectId);
    auto factory = std::make_shared<FakeNodeFactory>();
    PaintedPartItem item;
    item.setNodeFactory(factory);
    item.setSceneId(kScene);
    QSGNode *root = item.updatePaintNode(nullptr, nullptr);
    const int drawn = factory->textures;
    item.updateItem(start);
    item.updatePaintNode(root, nullptr);
    EXPECT_EQ(factory->textures, drawn) << "the start point drawn again made its letter again";

    item.setHoverItemType(Gui::ItemTypeSceneObject);
    item.setHoverFocusId(kObject);
    item.onHoverPositionChanged(30, 20);
    const QVector<ScenePartItem::Picture> ghost = item.hoverPictures();
    ASSERT_EQ(ghost.size(), 5);
    const QRectF unit(0, 0, 1, 1);
    EXPECT_EQ(ghost[1].transform.mapRect(unit), QRectF(30, 20, 32, 1));
    EXPECT_EQ(ghost[2].transform.mapRect(unit), QRectF(30, 51, 32, 1));
    EXPECT_EQ(ghost[3].transform.mapRect(unit), QRectF(30, 20, 1, 32));
    EXPECT_EQ(ghost[4].transform.mapRect(unit), QRectF(61, 20, 1, 32));

    item.setHoverItemType(Gui::ItemTypeScenePhysics);
    item.setHoverFocusId(Gui::PhysicsTypePin);
    item.updatePaintNode(root, nullptr);
    item.setHoverFocusId(Gui::PhysicsTypeExplosion);
    item.updatePaintNode(root, nullptr);
    const int bothGhosts = factory->textures;
    item.setHoverFocusId(Gui::PhysicsTypePin);
    item.updatePaintNode(root, nullptr);
    EXPECT_EQ(factory->textures, bothGhosts) << "the pin's ghost came back as a new texture";

    // A refresh draws every part again with the letter and the ghost it had.
    const int images = nodesOf<FakeImageNode>(root).size();
    item.refresh();
    root = item.updatePaintNode(root, nullptr);
    EXPECT_EQ(factory->textures, bothGhosts) << "the refresh made the letter or the ghost again";
    EXPECT_EQ(nodesOf<FakeImageNode>(root).size(), images);
    delete root;
}

// Every start point shows the same marker and, within a group, the same letter: a second start
// point of the group makes a texture of its own only for its character.
TEST_F(ScenePartCanvasTest, startPointsShareTheirMarkerAndLetterTextures)
{
    create(40, 120, 1, Gui::StartPointObjectId);
    auto factory = std::make_shared<FakeNodeFactory>();
    PaintedPartItem item;
    item.setNodeFactory(factory);
    item.setSceneId(kScene);
    QSGNode *root = item.updatePaintNode(nullptr, nullptr);
    ASSERT_EQ(factory->textures, 3) << "not the character, the marker and the letter";
    const int second = create(120, 120, 1, Gui::StartPointObjectId);
    setValues(second, { { "startPointGroupIndex", 0 } });
    item.refresh();
    root = item.updatePaintNode(root, nullptr);
    EXPECT_EQ(nodesOf<FakeImageNode>(root).size(), 6);
    EXPECT_EQ(factory->textures, 4) << "the second start point made its marker or letter again";
    delete root;
}

// Zoomed out to 25 % a screen pixel shows one dot in four: slopes and loops are drawn as many
// dots thick as make one pixel, on whatever row they lie, and without smoothing, so that the dot
// each pixel shows is the line's and, zoomed in, the line stays sharp.
TEST_F(ScenePartCanvasTest, slopesAndLoopsShowAtEveryZoomAndStaySharp)
{
    const QColor red(255, 0, 0, 255), green(0, 255, 0, 255);
    QList<int> rows;
    for (int k = 0; k < 4; k++) {
        const int y = 40 + 17 * k;
        rows.append(y);
        const int slope = create(40, y, 3, Gui::OthersTypeSlope);
        setValues(slope, { { "startX", 40 }, { "startY", y }, { "endX", 100 }, { "endY", y },
                           { "passableFromUpper", false }, { "passableFromLower", false } });
    }
    // Inside the scene and the screen round it, where the canvas paints lines.
    const QPointF centre(150, 130);
    const int radius = 24;
    const int loop = create(centre.x(), centre.y(), 3, Gui::OthersTypeLoop);
    setValues(loop, { { "x", centre.x() }, { "y", centre.y() }, { "radius", double(radius) }, { "rotation", 0.0 } });
    auto factory = std::make_shared<FakeNodeFactory>();
    PaintedPartItem item;
    item.setNodeFactory(factory);
    item.setSceneId(kScene);
    int thickness = 0;
    for (int y = 30; y < 50; y++)
        thickness += showsAt(item, 60, y, red) ? 1 : 0;
    EXPECT_EQ(thickness, 1) << "a slope at 100 % is one dot thick";

    item.setScaling(0.25);
    // The dot a screen pixel shows at 25 % without smoothing: the third of its four.
    const auto shown = [&item](int x, int fromY, int toY, const QColor &colour) {
        for (int y = fromY; y <= toY; y++) {
            if (y % 4 == 2 && showsAt(item, x, y, colour))
                return true;
        }
        return false;
    };
    for (int y : rows) {
        for (int x = 42; x <= 98; x += 4)
            EXPECT_TRUE(shown(x, y - 4, y + 4, red)) << "the slope on row " << y << " is missing at " << x;
    }
    for (int x = int(centre.x()) - radius + 6; x <= centre.x() + radius - 6; x += 4)
        EXPECT_TRUE(shown(x, int(centre.y()) - radius - 6, int(centre.y()), green)) << "the loop is missing at " << x;

    QSGNode *root = item.updatePaintNode(nullptr, nullptr);
    const QList<FakeImageNode *> images = nodesOf<FakeImageNode>(root);
    ASSERT_FALSE(images.isEmpty());
    for (FakeImageNode *image : images)
        EXPECT_EQ(image->filtering(), QSGTexture::Nearest) << "a line's tile is smoothed";
    delete root;
}

// The item's own focus frame: an instance's scaled box turned with it, with eight handles, and a
// start point's character framed without handles; it follows an edit of the instance, and goes
// with another layer or with the part.
TEST_F(ScenePartCanvasTest, theFocusFrameFollowsItsInstanceAndGoesWithItsLayerOrItsPart)
{
    const int instance = create(100, 60, 1, kObject);
    const int start = create(10, 200, 1, Gui::StartPointObjectId);
    setValues(instance, { { "scalingX", 200.0 }, { "scalingY", 50.0 }, { "rotation", 90.0 } });
    auto factory = std::make_shared<FakeNodeFactory>();
    PaintedPartItem item;
    item.setNodeFactory(factory);
    item.setSceneId(kScene);
    QSGNode *root = item.updatePaintNode(nullptr, nullptr);
    EXPECT_TRUE(nodesOf<FakeRectangleNode>(root).isEmpty()) << "a frame while nothing is focused";

    QSignalSpy changed(&item, &ScenePartItem::focusIdChanged);
    item.setFocusId(instance);
    EXPECT_EQ(changed.count(), 1);
    root = item.updatePaintNode(root, nullptr);
    const QList<FakeRectangleNode *> frame = nodesOf<FakeRectangleNode>(root);
    ASSERT_EQ(frame.size(), 4 + 8 * 5);
    // The 32 x 32 box of an object without a picture, 64 x 16 at the instance's scale.
    const QList<QRectF> expected = { QRectF(100, 60, 64, 1), QRectF(100, 75, 64, 1), QRectF(100, 60, 1, 16),
                                     QRectF(163, 60, 1, 16), QRectF(96, 56, 8, 8) };
    for (int i = 0; i < expected.size(); i++)
        EXPECT_EQ(frame[i]->rect(), expected[i]) << "rect " << i;
    EXPECT_EQ(frame[4]->color(), QColor(Qt::white));
    EXPECT_EQ(frame[5]->color(), QColor(Qt::black));
    EXPECT_EQ(frame.last()->rect(), QRectF(160, 80, 8, 1)) << "the bottom-right handle's lower edge";
    auto *turned = dynamic_cast<QSGTransformNode *>(frame[0]->parent());
    ASSERT_TRUE(turned);
    const QPointF corner = turned->matrix().map(QPointF(164, 76));
    EXPECT_NEAR(corner.x(), 84, 1e-9) << "the frame turns about the instance's place";
    EXPECT_NEAR(corner.y(), 124, 1e-9);

    setValues(instance, { { "x", 40.0 } });
    item.updateItem(instance);
    root = item.updatePaintNode(root, nullptr);
    EXPECT_EQ(nodesOf<FakeRectangleNode>(root).first()->rect(), QRectF(40, 60, 64, 1)) << "the frame stayed behind";

    item.setFocusId(start);
    root = item.updatePaintNode(root, nullptr);
    const QList<FakeRectangleNode *> startFrame = nodesOf<FakeRectangleNode>(root);
    ASSERT_EQ(startFrame.size(), 4) << "a start point has no handles";
    // The 24 x 24 stand-in of a start point without a player character.
    EXPECT_EQ(startFrame[1]->rect(), QRectF(10, 224, 24, 1));
    EXPECT_EQ(startFrame[3]->rect(), QRectF(34, 200, 1, 24));
    // A player character without a picture is framed as it is drawn: nothing wide.
    project.playerCharacterData().addObjectId(0, kObject);
    item.refresh();
    root = item.updatePaintNode(root, nullptr);
    const QList<FakeRectangleNode *> characterFrame = nodesOf<FakeRectangleNode>(root);
    ASSERT_EQ(characterFrame.size(), 4);
    EXPECT_EQ(characterFrame[1]->rect(), QRectF(10, 200, 0, 1));

    item.setLayerIndex(1);
    EXPECT_EQ(item.focusId(), -1) << "another layer keeps the frame";
    item.setLayerIndex(0);
    item.setFocusId(start);
    // The character's addition, the instance's values, then both creations.
    for (int step = 0; step < 4; step++)
        undoRedo.undo();
    ASSERT_FALSE(part(start));
    item.refresh();
    EXPECT_EQ(item.focusId(), -1) << "a part that is gone stays framed";
    root = item.updatePaintNode(root, nullptr);
    EXPECT_TRUE(nodesOf<FakeRectangleNode>(root).isEmpty());
    delete root;
}

// The nodes and textures of each part are kept until that part changes: an edit makes again only
// what it touches, parts of one kind share their type's texture, and the ghost moves without
// being made again. An object without a picture stands in its 32 x 32 box.
TEST_F(ScenePartCanvasTest, anEditRedrawsOnlyTheNodesOfThePartsItTouches)
{
    const int disk = create(40, 40, 2, Gui::PhysicsTypeDisk);
    create(100, 40, 2, Gui::PhysicsTypeDisk);
    create(20, 100, 2, Gui::PhysicsTypeExplosion);
    create(60, 100, 2, Gui::PhysicsTypeExplosion);
    create(100, 100, 1, kObject);
    auto factory = std::make_shared<FakeNodeFactory>();
    PaintedPartItem item;
    item.setNodeFactory(factory);
    item.setSceneId(kScene);
    QSGNode *root = item.updatePaintNode(nullptr, nullptr);
    const QList<FakeImageNode *> before = nodesOf<FakeImageNode>(root);
    ASSERT_EQ(before.size(), 5);
    QList<QSGTexture *> explosions;
    for (FakeImageNode *node : before) {
        if (node->texture()->textureSize() == QSize(38, 38))
            explosions.append(node->texture());
    }
    ASSERT_EQ(explosions.size(), 2);
    EXPECT_EQ(explosions[0], explosions[1]) << "one texture for every explosion";
    EXPECT_EQ(factory->textures, 4);
    EXPECT_EQ(before.last()->rect(), QRectF(0, 0, 32, 32)) << "the object without a picture";
    EXPECT_EQ(item.pictures().last().transform.map(QPointF()), QPointF(100, 100));

    // Moved and painted anew: an unchanged picture would keep its texture.
    setValues(disk, { { "x", 20.0 }, { "r", 10 } });
    item.updateItem(disk);
    ASSERT_EQ(item.updatePaintNode(root, nullptr), root);
    const QList<FakeImageNode *> after = nodesOf<FakeImageNode>(root);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(factory->textures, 5) << "only the moved disk's picture is made again";
    auto *moved = dynamic_cast<QSGTransformNode *>(after[0]->parent());
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->matrix().map(QPointF(0, 0)), QPointF(12, 40)) << "the moved disk at its new place";
    for (int i = 1; i < before.size(); i++)
        EXPECT_EQ(after[i], before[i]) << "part " << i << " was built again";

    // A part under a project image keeps its texture when it moves.
    const int framed = create(20, 20, 2, Gui::PhysicsTypeRectangle);
    setValues(framed, { { "coloring", false }, { "imageId", 3 }, { "placementType", 1 } });
    item.updateItem(framed);
    item.updatePaintNode(root, nullptr);
    const int withImage = factory->textures;
    setValues(framed, { { "x", 60.0 } });
    item.updateItem(framed);
    item.updatePaintNode(root, nullptr);
    EXPECT_EQ(factory->textures, withImage) << "the moved part's image was made into a texture again";
    const int partNodes = nodesOf<FakeImageNode>(root).size();
    EXPECT_EQ(partNodes, after.size() + 1);

    item.setHoverItemType(Gui::ItemTypeScenePhysics);
    item.setHoverFocusId(Gui::PhysicsTypePin);
    item.onHoverPositionChanged(10, 10);
    item.updatePaintNode(root, nullptr);
    const int withGhost = factory->textures;
    const QList<FakeImageNode *> ghost = nodesOf<FakeImageNode>(root).mid(partNodes);
    ASSERT_EQ(ghost.size(), 5) << "the picture and its frame";
    EXPECT_EQ(item.hoverPictures()[0].transform.map(QPointF()), QPointF(6, 6)) << "half of 16 x 16 about the pointer";
    item.onHoverPositionChanged(30, 20);
    item.updatePaintNode(root, nullptr);
    EXPECT_EQ(factory->textures, withGhost) << "a moved ghost makes nothing again";
    EXPECT_EQ(nodesOf<FakeImageNode>(root).mid(partNodes), ghost);
    EXPECT_EQ(item.hoverPictures()[0].transform.map(QPointF()), QPointF(26, 16));
    // The magnet turned on puts the ghost where a click would place the part.
    item.setAligning(true);
    const QPoint snapped = item.placedPoint(30, 20);
    ASSERT_NE(snapped, QPoint(30, 20));
    EXPECT_EQ(item.hoverPictures()[0].transform.map(QPointF()), QPointF(snapped - QPoint(4, 4)));
    item.setAligning(false);
    item.setHoverItemType(Gui::ItemTypeSceneObject);
    item.setHoverFocusId(kObject);
    const QVector<ScenePartItem::Picture> placing = item.hoverPictures();
    ASSERT_EQ(placing.size(), 5);
    EXPECT_EQ(placing[0].image.size(), QSize(32, 32)) << "an object without a picture shows its box";
    EXPECT_EQ(placing[0].transform.map(QPointF()), QPointF(30, 20));
    // An object id that names no object shows the same empty box.
    item.setHoverFocusId(kObject + 1000);
    const QVector<ScenePartItem::Picture> missing = item.hoverPictures();
    ASSERT_EQ(missing.size(), 5) << "an unknown object shows no ghost";
    EXPECT_EQ(missing[0].image.size(), QSize(32, 32));
    EXPECT_EQ(missing[0].transform.map(QPointF()), QPointF(30, 20));
    delete root;
}

// Every picture is drawn smoothed at any zoom. The portal areas lie under the parts and stay
// there over later paints; the focus frame and the ghost lie over them.
TEST_F(ScenePartCanvasTest, portalAreasLieUnderThePartsAndPicturesAreSmoothed)
{
    const int instance = create(100, 60, 1, kObject);
    const int disk = create(40, 40, 2, Gui::PhysicsTypeDisk);
    auto *portal = new TransitionPortalData();
    portal->setId(6);
    project.collection<TransitionPortalData>().appendData(portal);
    const QVariantMap area { { "sceneId", kScene }, { "layerIndex", 0 }, { "x", 30 }, { "y", 30 },
                             { "width", 100 }, { "height", 60 } };
    for (auto it = area.begin(); it != area.end(); ++it)
        project.setTransitionPortalAreaValue(6, 0, it.key(), it.value());
    project.setTransitionPortalValue(6, "visible", true);
    auto factory = std::make_shared<FakeNodeFactory>();
    PaintedPartItem item;
    item.setNodeFactory(factory);
    item.setSceneId(kScene);
    item.setPortalVisible(true);
    item.setScaling(3.0);
    item.setFocusId(instance);
    item.setHoverItemType(Gui::ItemTypeScenePhysics);
    item.setHoverFocusId(Gui::PhysicsTypePin);
    item.onHoverPositionChanged(50, 50);
    QSGNode *root = item.updatePaintNode(nullptr, nullptr);
    for (int paint = 0; paint < 2; paint++) {
        const QList<FakeImageNode *> pictures = nodesOf<FakeImageNode>(root);
        ASSERT_FALSE(pictures.isEmpty());
        for (FakeImageNode *node : pictures)
            EXPECT_EQ(node->filtering(), QSGTexture::Linear) << "a picture drawn unsmoothed, paint " << paint;
        const QList<FakeRectangleNode *> first = nodesOf<FakeRectangleNode>(root->firstChild());
        ASSERT_EQ(first.size(), 5) << "the portal area is not drawn first, paint " << paint;
        EXPECT_EQ(first[0]->color(), QColor(64, 0, 0, 128));
        EXPECT_EQ(nodesOf<FakeImageNode>(root->lastChild()).size(), 5) << "the ghost is not drawn last";
        EXPECT_EQ(nodesOf<FakeRectangleNode>(root->lastChild()->previousSibling()).size(), 4 + 8 * 5)
                << "the focus frame is not drawn over the parts";
        setValues(disk, { { "x", 60.0 } });
        item.updateItem(disk);
        item.onHoverPositionChanged(70, 50);
        root = item.updatePaintNode(root, nullptr);
    }
    delete root;
}

// A physics ghost stands on whole dots: the explosion's 19-dot ghost goes 9 dots left of the
// pointer. An item without its scene or object shows no ghost.
TEST_F(ScenePartCanvasTest, aPhysicsGhostKeepsToWholeDotsAndNeedsItsSceneOrObject)
{
    auto factory = std::make_shared<FakeNodeFactory>();
    PaintedPartItem item;
    item.setNodeFactory(factory);
    item.setSceneId(kScene);
    item.setHoverItemType(Gui::ItemTypeScenePhysics);
    item.setHoverFocusId(Gui::PhysicsTypeExplosion);
    item.onHoverPositionChanged(50, 50);
    ASSERT_FALSE(item.hoverPictures().isEmpty());
    EXPECT_EQ(item.hoverPictures()[0].transform.map(QPointF()), QPointF(41, 41));

    PaintedPartItem nowhere;
    nowhere.setNodeFactory(factory);
    nowhere.setHoverItemType(Gui::ItemTypeScenePhysics);
    nowhere.setHoverFocusId(Gui::PhysicsTypePin);
    nowhere.onHoverPositionChanged(50, 50);
    EXPECT_TRUE(nowhere.hoverPictures().isEmpty());
    QSGNode *root = nowhere.updatePaintNode(nullptr, nullptr);
    EXPECT_TRUE(nodesOf<FakeImageNode>(root).isEmpty()) << "a ghost without a scene or object";
    delete root;
}

// The destructor's debug line names the item that goes.
// A laid-out picture too large to be held is no picture, for every way of laying it out.
TEST(PhysicsPartPicturesTest, APictureTooLargeToHoldIsNone)
{
    QImage tile(4, 4, QImage::Format_ARGB32);
    tile.fill(Qt::red);
    for (int placement : { 0, 2, 3 })
        EXPECT_TRUE(PhysicsPartPictures::laidOut(tile, QSize(70000000, 1), placement, 2.0).isNull()) << placement;
    EXPECT_EQ(PhysicsPartPictures::laidOut(tile, QSize(8, 8), 2, 1.0).pixelColor(5, 6), QColor(Qt::red));
}

// A part under a laid-out image keeps its texture while it moves and when the canvas is
// refreshed; a new look makes a new one.
TEST_F(ScenePartCanvasTest, laidOutImagesKeepTheirTexturesWhileTheLookStays)
{
    const struct {
        int type;
        int placement;
    } cases[] = { { Gui::PhysicsTypeRectangle, 0 }, { Gui::PhysicsTypeRectangle, 2 },
                  { Gui::PhysicsTypeRectangle, 3 }, { Gui::PhysicsTypeDisk, 2 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("type %1, placement %2").arg(c.type).arg(c.placement).toStdString());
        const int part = create(40, 40, 2, c.type);
        setValues(part, { { "width", 40.0 }, { "height", 24.0 }, { "coloring", false }, { "imageId", 3 },
                          { "placementType", c.placement }, { "scaling", 2.0 } });
        auto factory = std::make_shared<FakeNodeFactory>();
        PaintedPartItem item;
        item.setNodeFactory(factory);
        item.setSceneId(kScene);
        QSGNode *root = item.updatePaintNode(nullptr, nullptr);
        const int made = factory->textures;
        setValues(part, { { "x", 60.0 } });
        item.updateItem(part);
        item.updatePaintNode(root, nullptr);
        EXPECT_EQ(factory->textures, made) << "the moved part's image was uploaded again";
        item.refresh();
        item.updatePaintNode(root, nullptr);
        EXPECT_EQ(factory->textures, made) << "the refresh uploaded the image again";
        setValues(part, { { "placementType", 1 } });
        item.updateItem(part);
        item.updatePaintNode(root, nullptr);
        EXPECT_EQ(factory->textures, made + 1) << "the new look kept the old picture";
        delete root;
        for (int step = 0; step < 4; step++)
            undoRedo.undo();
    }
}

// A part wider than the largest picture keeps its image at its own scale across all of it:
// image 3 shows white, red and blue stripes 16 dots wide, tiled every 48 dots, at its own size
// (the edge stretched beyond it) or at twice its size.
TEST_F(ScenePartCanvasTest, aPartWiderThanOnePictureKeepsItsImagesScale)
{
    const QColor white(Qt::white), red(Qt::red), blue(Qt::blue);
    const struct {
        int type;
        int placement;
        double scaling;
        QList<QPair<int, QColor>> shown;
    } cases[] = {
        { Gui::PhysicsTypeRectangle, 2, 1, { { 8, white }, { 24, red }, { 40, blue }, { 4088, white }, { 4104, red },
                                             { 8136, red }, { 8152, blue } } },
        { Gui::PhysicsTypeRectangle, 0, 1, { { 8, white }, { 24, red }, { 40, blue }, { 4100, blue }, { 8180, blue } } },
        { Gui::PhysicsTypeRectangle, 3, 2, { { 8, white }, { 40, red }, { 72, blue }, { 8180, blue } } },
        { Gui::PhysicsTypeDisk, 2, 1, { { 4088, white }, { 4104, red }, { 4120, blue } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("type %1, placement %2").arg(c.type).arg(c.placement).toStdString());
        const int floor = create(4096, 8, 2, c.type);
        setValues(floor, { { "x", 4096.0 }, { "y", 8.0 }, { "width", 8192.0 }, { "height", 16.0 },
                           { "rotation", 0.0 }, { "coloring", false }, { "imageId", 3 },
                           { "placementType", c.placement }, { "scaling", c.scaling } });
        ScenePartItem item;
        item.setSceneId(kScene);
        for (const auto &dot : c.shown)
            EXPECT_TRUE(showsAt(item, dot.first, 8, dot.second)) << "dot " << dot.first;
        undoRedo.undo();
        undoRedo.undo();
    }
}

TEST_F(ScenePartCanvasTest, theDestructorsDebugLineNamesTheItem)
{
    const MessageCapture messages;
    auto *item = new ScenePartItem;
    const QString address = QString::number(reinterpret_cast<quintptr>(item), 16);
    delete item;
    EXPECT_EQ(messages.count("ScenePartItem::~ScenePartItem"), 1);
    EXPECT_EQ(messages.count(address), 1) << "the line does not name the item";
}

} // namespace

// The implicit size follows the zoom: the scene's 2 x 2 screens of 64 dots, or one screen of an
// object's physics layout; a missing scene leaves it alone.
TEST_F(ScenePartCanvasTest, theImplicitSizeIsTheZoomedSceneOrOneScreenOfALayout)
{
    ScenePartItem onScene;
    onScene.setSceneId(kScene);
    onScene.setScaling(2.0);
    EXPECT_EQ(QSizeF(onScene.implicitWidth(), onScene.implicitHeight()), QSizeF(256, 256));
    ScenePartItem onLayout;
    onLayout.setObjectId(kObject);
    onLayout.setScaling(0.5);
    EXPECT_EQ(QSizeF(onLayout.implicitWidth(), onLayout.implicitHeight()), QSizeF(32, 32));
    ScenePartItem missing;
    missing.setSceneId(99);
    missing.setScaling(2.0);
    EXPECT_EQ(QSizeF(missing.implicitWidth(), missing.implicitHeight()), QSizeF(16, 16));
}

// A creation drag makes a new physics disk or rectangle opaque and at least one dot in size,
// whether or not the pointer moved; a part of another kind keeps its colour.
TEST_F(ScenePartCanvasTest, aCreationDragMakesOnlyDisksAndRectanglesOpaque)
{
    handle.setItemType(Gui::ItemTypeScenePhysics);
    const struct {
        int type;
        bool moved;
        bool opaque;
    } cases[] = { { Gui::PhysicsTypeDisk, false, true },
                  { Gui::PhysicsTypeRectangle, true, true },
                  { Gui::PhysicsTypePin, true, false } };
    for (const auto &c : cases) {
        const int id = create(32, 32, 2, c.type);
        part(id)->setValue(true, kScene, "a", 100);
        handle.setFocusIdList({ id });
        handle.setPhysicsDiskCreating();
        if (c.moved)
            handle.onPositionChanged(40, 40, 0);
        EXPECT_TRUE(handle.onReleased(40, 40, 0)) << c.type;
        EXPECT_EQ(value(id, "a"), c.opaque ? 255.0 : 100.0) << c.type;
    }
}
