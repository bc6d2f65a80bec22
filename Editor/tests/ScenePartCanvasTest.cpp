#include "SceneCanvasFixture.h"
#include "WaitFor.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/ScenePartFactory.h"
#include "ProjectData/TransitionPortalData.h"
#include "quick/FocusHandleItem.h"
#include "quick/Gui.h"
#include "quick/ScenePartItem.h"

#include <QCoreApplication>
#include <QThread>

#include <cmath>

namespace {

// Placing parts on the scene canvas and editing them through the focus handle item, over the
// fixture's scene of 16-dot tiles.
class ScenePartCanvasTest : public SceneCanvasFixture
{
protected:
    static constexpr int kObject = 12;

    void SetUp() override
    {
        SceneCanvasFixture::SetUp();
        auto *object = new ObjectData();
        object->setId(kObject);
        object->name = "Hero";
        project.collection<ObjectData>().appendData(object);
        handle.setSceneId(kScene);
        handle.setItemType(Gui::ItemTypeSceneObject);
    }

    int create(double x, double y, int itemType, int id, int layer = 0)
    {
        undoRedo.beginSequence("create");
        const int newId = ScenePartFactory(project, true, kScene, layer).create(QPointF(x, y), itemType, id);
        undoRedo.endSequence();
        return newId;
    }

    ScenePartData *part(int id) const { return scene->scenePartList.getData(id); }
    double value(int id, const char *name) const { return part(id)->getValue(name).toDouble(); }
    QList<int> topLevelIds() const
    {
        QList<int> ids;
        for (const TreeItem<ScenePartData> &node : scene->scenePartList.root.children)
            ids.append(node.id);
        return ids;
    }

    // A press, moves and a release, as the page brackets them.
    void drag(const QList<QPoint> &points, int modifiers = 0)
    {
        undoRedo.beginSequence("drag");
        handle.onPressed(points.first().x(), points.first().y(), modifiers);
        for (int i = 1; i < points.size(); i++)
            handle.onPositionChanged(points[i].x(), points[i].y(), modifiers);
        handle.onReleased(points.last().x(), points.last().y(), modifiers);
        undoRedo.endSequence();
    }

    FocusHandleItem handle;
};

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
    EXPECT_EQ(handle.getSnappedXy(61, 61, 0), (QList<int> { 64, 64 }));
    EXPECT_EQ(handle.getSnappedXy(61, 40, 0), (QList<int> { 64, 40 }));
    EXPECT_EQ(handle.getSnappedXy(61, 61, Qt::ShiftModifier), (QList<int> { 61, 61 }));
}

TEST_F(ScenePartCanvasTest, writingBackWhatWasReadChangesNothing)
{
    const QList<QPair<int, int>> kinds {
        { 1, kObject }, { 1, Gui::StartPointObjectId }, { 2, Gui::PhysicsTypeDisk }, { 2, Gui::PhysicsTypeRectangle },
        { 3, Gui::OthersTypeCamera }, { 3, Gui::OthersTypeLoop }, { 3, Gui::OthersTypeCircleCourse } };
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
}

TEST_F(ScenePartCanvasTest, aCornerHandleDraggedPastTheOppositeEdgeTurnsIntoItsMirror)
{
    // An object without a picture is 32 x 32 with its origin at the top-left corner.
    const int id = create(64, 64, 1, kObject);
    handle.setFocusIdIdx(id, -1);
    ASSERT_EQ(handle.getHandle(96, 96), 3);
    EXPECT_EQ(handle.getHandle(100, 100), 3) << "the handle reaches 4 pixels past the corner";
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
}

} // namespace

namespace {

// Parts without pictures of their own are drawn as their shapes on their layer; those on no
// layer go with the front-most one.
TEST_F(ScenePartCanvasTest, physicsAndOtherPartsAreDrawnOnTheirLayers)
{
    // The fixture scene's own camera lies on no layer as well.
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
    ASSERT_EQ(front.pictures().size(), frontCount + 2);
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

} // namespace
