#include "AnimationPartFixture.h"
#include "FakeNodeFactory.h"
#include "FocusDrag.h"
#include "SceneCanvasFixture.h"
#include "ProjectData/AnimArea.h"
#include "ProjectData/AnimMotion.h"
#include "ProjectData/AnimParticle.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/TransitionPortalData.h"
#include "quick/FocusHandleItem.h"
#include "quick/Gui.h"

#include <QSignalSpy>

#include <cmath>
#include <memory>

namespace {

// The focus handle item's own drawing, read as rectangle groups and as a node tree built
// without a window, over the fixture's scene.
class DrawnFocusHandleItem : public FocusHandleItem
{
public:
    using FocusHandleItem::updatePaintNode;
    using FocusHandleItem::updatePolish;
};

class FocusHandleDrawingTest : public ScenePartFixture
{
protected:
    void SetUp() override
    {
        ScenePartFixture::SetUp();
        handle.setSceneId(kScene);
        handle.setItemType(Gui::ItemTypeSceneObject);
        handle.setWidth(128);
        handle.setHeight(128);
        handle.setNodeFactory(std::make_shared<FakeNodeFactory>());
    }

    // Every rectangle of the drawing, in drawing order, with the colour it has.
    static QList<FocusShape::Rect> rectsOf(const QVector<FocusShape> &shapes)
    {
        QList<FocusShape::Rect> rects;
        for (const FocusShape &shape : shapes)
            rects.append(shape.rects.toList());
        return rects;
    }
    static int countColoured(const QVector<FocusShape> &shapes, const QColor &colour)
    {
        int n = 0;
        for (const FocusShape::Rect &r : rectsOf(shapes))
            n += r.color == colour ? 1 : 0;
        return n;
    }

    // Handles, white or hollow: each has two upright black lines 8 pixels long.
    static int countHandles(const QVector<FocusShape> &shapes)
    {
        int n = 0;
        for (const FocusShape::Rect &r : rectsOf(shapes))
            n += r.color == Qt::black && r.rect.size() == QSizeF(1, 8) ? 1 : 0;
        return n / 2;
    }

    void drag(const QList<QPoint> &points) { focusDrag(undoRedo, handle, points); }

    DrawnFocusHandleItem handle;
};

TEST_F(FocusHandleDrawingTest, oneFocusedPartHasHandlesAMarkAndAFlashSeveralFramesAndHandles)
{
    const int first = create(16, 16, 1, kObject);
    const int second = create(64, 64, 1, kObject);
    handle.setFocusId(first);
    QVector<FocusShape> shapes = handle.drawingShapes();
    // Frame, eight handles, the position mark, the flash cross.
    ASSERT_EQ(shapes.size(), 4);
    EXPECT_EQ(shapes[0].rects.size(), 4);
    EXPECT_EQ(shapes[1].rects.size(), 40);
    EXPECT_EQ(countColoured({ shapes[1] }, Qt::white), 8) << "every handle is a white square";
    for (const FocusShape::Rect &r : shapes[1].rects)
        EXPECT_TRUE(r.rect.width() <= 8 && r.rect.height() <= 8);
    EXPECT_EQ(shapes[2].rects[0].rect, QRectF(12, 16, 8, 1)) << "a red plus on the instance's position";
    EXPECT_EQ(shapes[3].rects[0].color, QColor(255, 0, 0, 250)) << "the flash starts at alpha 250";

    handle.setScaling(2);
    shapes = handle.drawingShapes();
    for (const FocusShape::Rect &r : shapes[1].rects)
        EXPECT_TRUE(r.rect.width() <= 8 && r.rect.height() <= 8) << "handles keep their size at any zoom";

    handle.setFocusIdList({ first, second });
    shapes = handle.drawingShapes();
    ASSERT_EQ(shapes.size(), 4) << "a frame and handles each, no mark, no flash";
    EXPECT_EQ(rectsOf(shapes).size(), 2 * (4 + 40));
    EXPECT_EQ(countColoured(shapes, Qt::red), 0);

    handle.setFocusVisible(false);
    EXPECT_TRUE(handle.drawingShapes().isEmpty());
}

// With two parts focused each shows the handles it shows alone, in the list and on the canvas.
TEST_F(FocusHandleDrawingTest, everyFocusedPartShowsItsOwnHandles)
{
    struct Case {
        int itemType;
        int first, second;
        int firstHandles, secondHandles;
    };
    // The pin hangs on the disk under it; a loop has eight frame handles and its two ends.
    const Case cases[] = {
        { Gui::ItemTypeSceneObject, kObject, Gui::StartPointObjectId, 8, 0 },
        { Gui::ItemTypeScenePhysics, Gui::PhysicsTypeDisk, Gui::PhysicsTypePin, 8, 1 },
        { Gui::ItemTypeSceneOthers, Gui::OthersTypeCamera, Gui::OthersTypeLoop, 8, 10 },
        { Gui::ItemTypeSceneOthers, Gui::OthersTypeSlope, Gui::OthersTypeCircleCourse, 2, 8 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1: %2, %3").arg(c.itemType).arg(c.first).arg(c.second).toStdString());
        handle.setItemType(c.itemType);
        const int first = create(32, 32, c.itemType, c.first);
        const int second = create(40, 40, c.itemType, c.second);
        ASSERT_GE(first, 0);
        ASSERT_GE(second, 0);
        handle.setFocusIdList({ first, second });
        handle.updatePolish();
        ASSERT_EQ(handle.getFocusIdList().size(), 2) << "nothing was dropped";
        const QVariantList frames = handle.focusFrames();
        ASSERT_EQ(frames.size(), 2);
        EXPECT_EQ(frames[0].toMap()["handles"].toList().size(), 2 * c.firstHandles);
        EXPECT_EQ(frames[1].toMap()["handles"].toList().size(), 2 * c.secondHandles);
        EXPECT_EQ(countHandles(handle.drawingShapes()), c.firstHandles + c.secondHandles);
        EXPECT_EQ(handle.getHandle(32, 32), -1) << "with two focused no handle is pressed";
    }
}

// A small part's handles are white squares on its frame's corners and edge middles like any
// other's, where a press takes them (a 16 x 24 hero).
TEST_F(FocusHandleDrawingTest, aSmallPartsHandlesAreWhiteSquaresOnItsFrame)
{
    // An object without a picture is 32 x 32 from its position.
    const int id = create(16, 16, 1, kObject);
    setValues(id, { { "scalingX", 50.0 }, { "scalingY", 75.0 } });
    handle.setFocusId(id);
    const QVariantMap frame = handle.focusFrames().value(0).toMap();
    const QVariantList corners = frame["corners"].toList(), points = frame["handles"].toList();
    ASSERT_EQ(corners.size(), 8);
    const QRectF box(QPointF(corners[0].toDouble(), corners[1].toDouble()),
                     QPointF(corners[4].toDouble(), corners[5].toDouble()));
    ASSERT_EQ(box, QRectF(16, 16, 16, 24));
    ASSERT_EQ(points.size(), 16);
    const int ids[] = { 1, 2, 3, 4, 6, 7, 8, 9 };
    const QPointF onFrame[] = { box.bottomLeft(), QPointF(24, 40), box.bottomRight(), QPointF(16, 28),
                                QPointF(32, 28), box.topLeft(), QPointF(24, 16), box.topRight() };
    for (int i = 0; i < 8; i++) {
        const QPointF p(points[2 * i].toDouble(), points[2 * i + 1].toDouble());
        EXPECT_EQ(p, onFrame[i]) << "handle " << ids[i] << " is off the frame";
        EXPECT_EQ(handle.getHandle(qRound(p.x()), qRound(p.y())), ids[i]) << "a press on handle " << ids[i] << " misses it";
    }
    const QVector<FocusShape> shapes = handle.drawingShapes();
    ASSERT_GE(shapes.size(), 2);
    EXPECT_EQ(shapes[1].rects.size(), 8 * 5);
    EXPECT_EQ(countColoured({ shapes[1] }, Qt::white), 8) << "a small part's handles are not white squares";
}

// Where the handles of a small frame overlap, the one drawn on top is the one a press there
// takes: the bottom row is tried first, so it is drawn last.
TEST_F(FocusHandleDrawingTest, overlappingHandlesShowOnTopTheOneAPressTakes)
{
    // 8 x 8 from (16, 16): the left middle handle's point lies in the bottom-left one's box.
    const int id = create(16, 16, 1, kObject);
    setValues(id, { { "scalingX", 25.0 }, { "scalingY", 25.0 } });
    handle.setFocusId(id);
    ASSERT_EQ(handle.getHandle(16, 20), 1);
    const QVector<FocusShape> shapes = handle.drawingShapes();
    ASSERT_GE(shapes.size(), 2);
    const auto drawnAt = [&shapes](const QPointF &p) {
        for (int i = 0; i < shapes[1].rects.size(); i++) {
            if (shapes[1].rects[i].rect == QRectF(p.x() - 4, p.y() - 4, 8, 8) && shapes[1].rects[i].color == Qt::white)
                return i;
        }
        return -1;
    };
    const int bottomLeft = drawnAt(QPointF(16, 24)), leftMiddle = drawnAt(QPointF(16, 20));
    ASSERT_GE(bottomLeft, 0);
    ASSERT_GE(leftMiddle, 0);
    EXPECT_GT(bottomLeft, leftMiddle) << "the handle a press takes lies under another";
    EXPECT_EQ(drawnAt(QPointF(16, 16)), 0) << "the top row is not drawn first";
}

TEST_F(FocusHandleDrawingTest, theHoverBandAndCrossHairAreDrawnInTheirColours)
{
    const int id = create(16, 16, 1, kObject);
    handle.setHoverFocusId(id);
    EXPECT_EQ(countColoured(handle.drawingShapes(), QColor(0, 255, 0)), 4);
    // A hovered part that is deleted is hovered no more.
    undoRedo.undo();
    ASSERT_FALSE(part(id));
    QSignalSpy hoverChanged(&handle, &FocusHandleItem::hoverFocusIdChanged);
    handle.updatePolish();
    EXPECT_EQ(handle.hoverFocusId(), -1) << "the part that is gone stays hovered";
    EXPECT_EQ(hoverChanged.count(), 1);
    undoRedo.redo();
    handle.setHoverFocusId(-1);

    handle.onPressed(100, 100, 0);
    handle.onPositionChanged(120, 110, 0);
    QList<FocusShape::Rect> rects = rectsOf(handle.drawingShapes());
    ASSERT_EQ(rects.size(), 4);
    EXPECT_EQ(rects[0].rect, QRectF(100, 100, 20, 1));
    EXPECT_EQ(rects[3].rect, QRectF(100, 109, 20, 1));
    handle.onReleased(120, 110, 0);
    EXPECT_TRUE(handle.drawingShapes().isEmpty()) << "the band goes with the release";

    handle.setMode(FocusHandleItem::ModeCrossMouse);
    handle.setHoverXy(QPoint(30, 40));
    rects = rectsOf(handle.drawingShapes());
    ASSERT_EQ(rects.size(), 2);
    EXPECT_EQ(rects[0].color, QColor(255, 0, 0));
}

// A rubber band started while a flash runs keeps the flash where it was, without the position mark.
TEST_F(FocusHandleDrawingTest, theFlashStaysInPlaceWhileARubberBandIsDrawn)
{
    const int id = create(16, 16, 1, kObject);
    handle.setFocusId(id);
    const QVector<FocusShape> before = handle.drawingShapes();
    ASSERT_EQ(before.size(), 4);
    handle.setMode(FocusHandleItem::ModeBoundingSelecting);
    const QVector<FocusShape> during = handle.drawingShapes();
    ASSERT_FALSE(during.isEmpty());
    const auto flashOf = [](const QVector<FocusShape> &shapes) {
        for (const FocusShape &shape : shapes) {
            if (shape.rects.size() == 2 && shape.rects[0].color == QColor(255, 0, 0, 250))
                return shape.rects;
        }
        return QVector<FocusShape::Rect>();
    };
    ASSERT_EQ(flashOf(during).size(), 2) << "the flash goes on";
    EXPECT_EQ(flashOf(during)[0].rect, flashOf(before)[0].rect);
    EXPECT_EQ(flashOf(during)[1].rect, flashOf(before)[1].rect);
    for (const FocusShape &shape : during)
        EXPECT_NE(shape.rects[0].rect, QRectF(12, 16, 8, 1)) << "no position mark";
}

// The flash bands and the cross-hair reach the tile size times the screen size (16 x 64 dots
// here) at every zoom, whatever the item's own size: the flash from that far before the canvas
// origin to twice as far past it, the cross-hair from the origin on.
TEST_F(FocusHandleDrawingTest, theFlashBandsAndTheCrossHairReachTheTileSizeTimesTheScreenSize)
{
    const double reach = 16 * 64;
    const int id = create(16, 16, 1, kObject);
    for (double s : { 1.0, 2.0 }) {
        SCOPED_TRACE(s);
        handle.setScaling(s);
        handle.setMode(-1);
        handle.setFocusIdList({});
        handle.setFocusId(id);
        const QVector<FocusShape> shapes = handle.drawingShapes();
        ASSERT_FALSE(shapes.isEmpty());
        const FocusShape &flash = shapes.last();
        ASSERT_EQ(flash.rects.size(), 2);
        // An object without a picture is 32 x 32 from its position: the cross crosses at (32, 32).
        EXPECT_EQ(flash.rects[0].rect, QRectF(-s * reach, s * 32 - 4, 3 * s * reach, 8));
        EXPECT_EQ(flash.rects[1].rect, QRectF(s * 32 - 4, -s * reach, 8, 3 * s * reach));

        handle.setFocusIdList({});
        handle.setMode(FocusHandleItem::ModeCrossMouse);
        handle.setHoverXy(QPoint(30, 40));
        const QList<FocusShape::Rect> cross = rectsOf(handle.drawingShapes());
        ASSERT_EQ(cross.size(), 2);
        EXPECT_EQ(cross[0].rect, QRectF(0, 40, s * reach, 1));
        EXPECT_EQ(cross[1].rect, QRectF(30, 0, 1, s * reach));
    }
}

TEST_F(FocusHandleDrawingTest, thePaintBuildsOneRectangleNodePerRectangleAndDropsHiddenParts)
{
    const int id = create(16, 16, 1, kObject);
    handle.setFocusId(id);
    handle.updatePolish();
    QSGNode *root = handle.updatePaintNode(nullptr, nullptr);
    EXPECT_EQ(nodesOf<FakeRectangleNode>(root).size(), rectsOf(handle.drawingShapes()).size());
    EXPECT_EQ(handle.updatePaintNode(root, nullptr), root) << "nothing new: the tree stays";

    part(id)->visible = false;
    handle.setFocusVisible(false);
    handle.updatePolish();
    EXPECT_EQ(handle.focusId(), id) << "with the frames hidden a hidden part leaves the focus";
    handle.setFocusVisible(true);
    handle.updatePolish();
    EXPECT_EQ(handle.focusId(), -1) << "a hidden part leaves the focus before the frame";
    root = handle.updatePaintNode(root, nullptr);
    EXPECT_EQ(nodesOf<FakeRectangleNode>(root).size(), 0) << "nothing is focused any more";
    delete root;
}

TEST_F(FocusHandleDrawingTest, coursePointsAndLoopEndsAreDraggedByTheirHandles)
{
    const int course = create(32, 32, 3, Gui::OthersTypeLineCourse);
    ASSERT_GE(course, 0);
    undoRedo.beginSequence("points");
    part(course)->others.course.insertCoursePoint(kScene, course, 32, 32);
    part(course)->others.course.insertCoursePoint(kScene, course, 80, 48);
    undoRedo.endSequence();
    handle.setItemType(Gui::ItemTypeSceneOthers);
    handle.setFocusId(course);
    const QList<QPointF> points = part(course)->others.course.scenePoints();
    ASSERT_GE(points.size(), 2);
    const QPointF last = points.last();
    const int lastHandle = FocusHandleItem::kFirstCoursePointHandle + points.size() - 1;
    EXPECT_EQ(handle.getHandle(int(last.x()), int(last.y())), lastHandle);
    EXPECT_EQ(countHandles(handle.drawingShapes()), 0) << "the canvas marks the points: the focus draws no handles on them";

    drag({ last.toPoint(), last.toPoint() + QPoint(5, 3), last.toPoint() + QPoint(10, 6) });
    EXPECT_EQ(part(course)->others.course.scenePoints().last(), last + QPointF(10, 6));
    EXPECT_EQ(part(course)->others.course.scenePoints().first(), points.first()) << "only that point moves";
    undoRedo.undo();
    EXPECT_EQ(part(course)->others.course.scenePoints().last(), last) << "the drag is one undo step";

    const int loop = create(608, 160, 3, Gui::OthersTypeLoop);
    handle.setFocusId(loop);
    const QPoint start(part(loop)->getValue("startX").toInt(), part(loop)->getValue("startY").toInt());
    const QPoint end(part(loop)->getValue("endX").toInt(), part(loop)->getValue("endY").toInt());
    EXPECT_EQ(handle.getHandle(start.x(), start.y()), FocusHandleItem::kLoopStartHandle);
    EXPECT_EQ(handle.getHandle(end.x(), end.y()), FocusHandleItem::kLoopEndHandle);
    drag({ start, start + QPoint(-1, 1), start + QPoint(-3, 2) });
    EXPECT_EQ(part(loop)->getValue("startX").toInt(), start.x() - 3);
    EXPECT_EQ(part(loop)->getValue("startY").toInt(), start.y() + 2);
    EXPECT_EQ(part(loop)->getValue("endX").toInt(), end.x()) << "the other end stays";
}

TEST_F(FocusHandleDrawingTest, anEffectFrameShowsHandlesAtItsStartAndAFrameBetween)
{
    auto *effect = new AnimationData();
    effect->setId(30);
    effect->type = AnimationData::Effect;
    effect->frameList = { frame(1, 30), frame(2, 30) };
    project.collection<AnimationData>().appendData(effect);
    handle.setItemType(Gui::ItemTypeAnimation);
    handle.setAnimationId(30);
    handle.setFrameItemWidth(40);
    handle.setFrameItemHeight(20);
    handle.setFocusIdList({ Gui::AnimMotionDirectionFrameTimelineId, 5 });

    struct Case {
        int frame;
        int rects;
        int white;
    };
    // Frames count 1/60 s, the frame list 1/300 s: frame 6 starts the second frame, 3 lies
    // inside the first, 12 is past the last.
    const Case cases[] = { { 0, 40, 8 }, { 3, 4, 4 }, { 6, 40, 8 }, { 12, 0, 0 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.frame);
        handle.setFrame(c.frame);
        const QVector<FocusShape> shapes = handle.drawingShapes();
        ASSERT_EQ(shapes.size(), 1) << "only the frame image is drawn in an effect";
        EXPECT_EQ(shapes[0].rects.size(), c.rects);
        EXPECT_EQ(countColoured(shapes, Qt::white), c.white);
    }
    handle.updatePolish();
    EXPECT_EQ(handle.getFocusIdList().size(), 2) << "an effect keeps a timeline id focused";
}

TEST_F(FocusHandleDrawingTest, aConnectionPointIsMarkedByTwoClosedSquares)
{
    AnimDirection::TimelineInfo point;
    point.setField("id", 4);
    point.setField("timelineType", 3);
    AnimArea key;
    key.setField("frame", 0);
    key.setField("valid", true);
    key.setField("x", 10);
    key.setField("y", 20);
    point.areaList.append(key);
    AnimDirection direction;
    direction.setField("id", 1);
    direction.frameList = { frame(1, 30) };
    direction.timelineInfoList = { point };
    AnimMotion motion;
    motion.setField("id", 1);
    motion.directionList = { direction };
    auto *animation = new AnimationData();
    animation->setId(31);
    animation->type = AnimationData::Motion;
    animation->motionList = { motion };
    project.collection<AnimationData>().appendData(animation);
    handle.setItemType(Gui::ItemTypeAnimation);
    handle.setAnimationId(31);
    handle.setMotionId(1);
    handle.setDirectionId(1);
    handle.setAreaFocusable(true);
    handle.setFocusIdList({ 4 });

    const QVector<FocusShape> shapes = handle.drawingShapes();
    ASSERT_EQ(shapes.size(), 1);
    const QColor white(Qt::white), black(Qt::black);
    // Each square's four sides meet at all four corners: the white one 19 pixels a side round
    // the point, the black one 21.
    const QList<FocusShape::Rect> expected {
        { QRectF(1, 11, 1, 19), white }, { QRectF(19, 11, 1, 19), white },
        { QRectF(1, 11, 19, 1), white }, { QRectF(1, 29, 19, 1), white },
        { QRectF(0, 10, 1, 21), black }, { QRectF(20, 10, 1, 21), black },
        { QRectF(0, 10, 21, 1), black }, { QRectF(0, 30, 21, 1), black } };
    EXPECT_EQ(rectsOf(shapes), expected);
}

TEST_F(FocusHandleDrawingTest, aParticleEmitterShowsItsModesMarkAndUnknownLayersGo)
{
    auto *particles = new AnimationData();
    particles->setId(31);
    particles->type = AnimationData::Particle;
    AnimParticle gravity, rotation;
    gravity.setField("id", 1);
    gravity.setField("x", 10.0);
    gravity.setField("y", 20.0);
    gravity.setField("xDispersion", 0.0);
    gravity.setField("yDispersion", 0.0);
    rotation.setField("id", 2);
    rotation.setField("emitterMode", 1);
    rotation.setField("x", 10.0);
    rotation.setField("y", 20.0);
    particles->particleList = { gravity, rotation };
    project.collection<AnimationData>().appendData(particles);
    handle.setItemType(Gui::ItemTypeAnimation);
    handle.setAnimationId(31);
    handle.setScaling(2);
    handle.setFocusIdList({ 1, 2, 9 });
    handle.updatePolish();
    EXPECT_EQ(handle.getFocusIdList(), (QList<int> { 1, 2 }));
    const QVector<FocusShape> shapes = handle.drawingShapes();
    ASSERT_EQ(shapes.size(), 2);
    EXPECT_EQ(shapes[0].rects.size(), 40) << "all eight handles on one point";
    EXPECT_EQ(shapes[0].rects[0].rect, QRectF(16, 36, 8, 8));
    ASSERT_EQ(shapes[1].rects.size(), 4);
    EXPECT_EQ(shapes[1].rects[0].rect, QRectF(15.5, 35.5, 9, 1)) << "a 9-pixel frame at every zoom";
}

} // namespace

namespace {

// The rope's strips: shapes of four black or green bands two pixels wide.
QVector<FocusShape> stripsOf(const QVector<FocusShape> &shapes, const QColor &colour)
{
    QVector<FocusShape> strips;
    for (const FocusShape &shape : shapes) {
        if (shape.rects.size() == 4 && shape.rects[0].color == colour && shape.rects[0].rect.height() == 2)
            strips.append(shape);
    }
    return strips;
}

} // namespace

// A slope shows its frame and its two handles, and only the handles while it is laid out.
TEST_F(FocusHandleDrawingTest, aSlopeBeingLaidOutShowsOnlyItsHandles)
{
    handle.setItemType(Gui::ItemTypeSceneOthers);
    const int slope = create(20, 20, 3, Gui::OthersTypeSlope);
    ASSERT_GE(slope, 0);
    handle.setFocusId(slope);
    // Four lines of the frame, five rectangles a handle, the two bands of the flash cross.
    EXPECT_EQ(rectsOf(handle.drawingShapes()).size(), 4 + 2 * 5 + 2);
    EXPECT_EQ(countHandles(handle.drawingShapes()), 2);
    handle.setMode(FocusHandleItem::ModeCoursePointAppending);
    EXPECT_EQ(rectsOf(handle.drawingShapes()).size(), 2 * 5 + 2) << "the frame shows while the slope is laid out";
    EXPECT_EQ(countHandles(handle.drawingShapes()), 2);
    handle.setMode(-1);
}

// The flash cross of a newly focused rope crosses at its middle: its middle point, between its
// two middle points, or between its ends.
TEST_F(FocusHandleDrawingTest, aRopesFlashCrossesAtItsMiddle)
{
    handle.setItemType(Gui::ItemTypeScenePhysics);
    const int rope = create(20, 20, 2, Gui::PhysicsTypeRope);
    ASSERT_GE(rope, 0);
    setValues(rope, { { "connectId1", -1 }, { "connectX1", 20.0 }, { "connectY1", 20.0 },
                      { "connectId2", -1 }, { "connectX2", 60.0 }, { "connectY2", 20.0 } });
    handle.setScaling(2);
    const struct {
        QList<QPointF> points;
        QPointF middle;
    } cases[] = { { { QPointF(30, 20), QPointF(40, 30), QPointF(50, 20) }, QPointF(40, 30) },
                  { { QPointF(30, 20), QPointF(50, 26) }, QPointF(40, 23) },
                  { {}, QPointF(40, 20) } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.points.size());
        part(rope)->physics.rope.pointList = c.points;
        handle.setFocusIdList({});
        handle.setFocusId(rope);
        const QVector<FocusShape> shapes = handle.drawingShapes();
        ASSERT_FALSE(shapes.isEmpty());
        const FocusShape &flash = shapes.last();
        ASSERT_EQ(flash.rects.size(), 2);
        ASSERT_EQ(flash.rects[0].color.red(), 255) << "no flash cross";
        EXPECT_EQ(flash.rects[0].rect.center().y(), 2 * c.middle.y());
        EXPECT_EQ(flash.rects[1].rect.center().x(), 2 * c.middle.x());
    }
}

// Each stretch of a rope is outlined as its widened segment, in bands two pixels wide that every
// backend draws; the hover frame of a rope is the same outline in green.
TEST_F(FocusHandleDrawingTest, aRopeIsOutlinedStretchByStretchInTwoPixelLines)
{
    handle.setItemType(Gui::ItemTypeScenePhysics);
    const int rope = create(20, 20, 2, Gui::PhysicsTypeRope);
    ASSERT_GE(rope, 0);
    setValues(rope, { { "connectId1", -1 }, { "connectX1", 20.0 }, { "connectY1", 20.0 },
                      { "connectId2", -1 }, { "connectX2", 60.0 }, { "connectY2", 20.0 }, { "width", 8.0 } });
    part(rope)->physics.rope.pointList.clear();
    handle.setScaling(2);
    handle.setFocusId(rope);
    QVector<FocusShape> strips = stripsOf(handle.drawingShapes(), Qt::black);
    ASSERT_EQ(strips.size(), 1) << "no points: one stretch from end to end";
    // Half the width before the first end and past the second, half the width to each side.
    EXPECT_EQ(strips[0].matrix.map(QPointF(0, 0)), QPointF(32, 32));
    EXPECT_EQ(strips[0].matrix.map(QPointF(96, 16)), QPointF(128, 48));
    EXPECT_EQ(strips[0].rects[0].rect, QRectF(-1, -1, 98, 2)) << "the line lies centred on the edge";

    part(rope)->physics.rope.pointList = { QPointF(30, 20), QPointF(40, 30), QPointF(50, 20) };
    strips = stripsOf(handle.drawingShapes(), Qt::black);
    ASSERT_EQ(strips.size(), 4) << "three points: four stretches";
    // The second stretch runs down at 45 degrees: its corner, half the width before its start and
    // half the width to its left, lies straight above the start.
    const QPointF corner = strips[1].matrix.map(QPointF(0, 0));
    EXPECT_NEAR(corner.x(), 2 * 30, 1e-3);
    EXPECT_NEAR(corner.y(), 2 * (20 - 4 * std::sqrt(2.0)), 1e-3);

    handle.setFocusIdList({});
    handle.setHoverFocusId(rope);
    EXPECT_EQ(stripsOf(handle.drawingShapes(), QColor(0, 255, 0)).size(), 4) << "hovered: the same outline in green";

    part(rope)->physics.rope.pointList = { QPointF(20, 20) };
    handle.setHoverFocusId(-1);
    handle.setFocusId(rope);
    strips = stripsOf(handle.drawingShapes(), Qt::black);
    ASSERT_EQ(strips.size(), 2) << "a stretch whose ends meet is still drawn";
    EXPECT_FALSE(std::isnan(strips[0].matrix.map(QPointF(1, 1)).x()));
}

// A loop's square turns with it about its centre; the handles lie where they are drawn.
TEST_F(FocusHandleDrawingTest, aTurnedLoopTurnsAboutItsCentre)
{
    handle.setItemType(Gui::ItemTypeSceneOthers);
    const int loop = create(64, 64, 3, Gui::OthersTypeLoop);
    ASSERT_GE(loop, 0);
    setValues(loop, { { "x", 64.0 }, { "y", 64.0 }, { "radius", 16.0 }, { "rotation", 90.0 },
                      { "startX", 0 }, { "startY", 120 }, { "endX", 120 }, { "endY", 120 } });
    handle.setFocusId(loop);
    const QVector<FocusShape> shapes = handle.drawingShapes();
    ASSERT_FALSE(shapes.isEmpty());
    const QPointF centre = shapes[0].matrix.map(QPointF(16, 16));
    EXPECT_NEAR(centre.x(), 64, 1e-4);
    EXPECT_NEAR(centre.y(), 64, 1e-4);
    // The square's own top-left corner, turned a quarter clockwise about the centre.
    EXPECT_EQ(handle.getHandle(80, 48), 7);
    EXPECT_EQ(handle.getHandle(48, 48), 1) << "where the bottom-left corner went";
    EXPECT_EQ(handle.getHandle(64, 64), FocusHandleItem::kLoopCentreHandle);
}

// A focused slope, course or loop is taken by its line or by the outline of the frame drawn
// round it; inside the frame, away from both, nothing is taken.
TEST_F(FocusHandleDrawingTest, aFramedOthersPartIsTakenOnItsFrameOutline)
{
    handle.setItemType(Gui::ItemTypeSceneOthers);
    const int slope = create(100, 100, 3, Gui::OthersTypeSlope);
    ASSERT_GE(slope, 0);
    setValues(slope, { { "startX", 100 }, { "startY", 100 }, { "endX", 200 }, { "endY", 150 } });
    handle.setFocusId(slope);
    const struct {
        int x, y, handle;
        const char *where;
    } cases[] = {
        { 150, 125, 5, "on the line" },
        { 150, 102, 5, "near the frame's top edge" },
        { 102, 140, 5, "near its left edge" },
        { 180, 110, -1, "inside, away from the line and the edges" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(handle.getHandle(c.x, c.y), c.handle) << c.where;

    const int loop = create(300, 300, 3, Gui::OthersTypeLoop);
    setValues(loop, { { "x", 300.0 }, { "y", 300.0 }, { "radius", 32.0 }, { "rotation", 0.0 },
                      { "startX", 240 }, { "startY", 340 }, { "endX", 360 }, { "endY", 340 } });
    handle.setFocusId(loop);
    EXPECT_EQ(handle.getHandle(300, 300), FocusHandleItem::kLoopCentreHandle);
    EXPECT_EQ(handle.getHandle(275, 270), 5) << "the square's outline moves the loop, as its line does";
}

// The focus handles over an object's physics layout: a rope is taken on its line and a
// spring by its ends, as on a scene.
TEST_F(FocusHandleDrawingTest, anObjectsLayoutRopeAndSpringAreTakenOnTheirLinesAndEnds)
{
    ObjectData *object = project.collection<ObjectData>().getData(kObject);
    ASSERT_TRUE(object);
    const auto placeInLayout = [&](double x, double y, int type) {
        undoRedo.beginSequence("create");
        const int id = ScenePartFactory(project, false, kObject, 0).create(QPointF(x, y), Gui::ItemTypeScenePhysics, type);
        undoRedo.endSequence();
        return id;
    };
    const int rope = placeInLayout(100, 100, Gui::PhysicsTypeRope);
    const int spring = placeInLayout(300, 100, Gui::PhysicsTypeSpring);
    ASSERT_GE(rope, 0);
    ASSERT_GE(spring, 0);
    object->physicsPartList.getData(rope)->setValue(false, kObject, "connectX2", 200.0);
    object->physicsPartList.getData(spring)->setValue(false, kObject, "connectX2", 400.0);
    FocusHandleItem layout;
    layout.setObjectId(kObject);
    layout.setItemType(Gui::ItemTypeScenePhysics);
    EXPECT_EQ(layout.hitTest(150, 100, 0).value(0), rope) << "a press on the rope's line takes it";
    layout.setFocusId(rope);
    EXPECT_EQ(layout.getHandle(200, 100), 1) << "the rope's far end";
    EXPECT_EQ(layout.getHandle(150, 100), 5) << "its line moves it";
    layout.setFocusId(spring);
    EXPECT_EQ(layout.getHandle(300, 100), 0);
    EXPECT_EQ(layout.getHandle(400, 100), 1);
}

// Over objects only object instances are framed and over physics parts only physics parts: a
// part of the other kind, focused with Alt, stays focused with no frame, handles or position mark.
TEST_F(FocusHandleDrawingTest, aFocusedPartOfAnotherKindStaysFocusedWithoutAFrame)
{
    const struct {
        int itemType;
        int partItemType, type;
    } cases[] = { { Gui::ItemTypeSceneObject, Gui::ItemTypeScenePhysics, Gui::PhysicsTypeDisk },
                  { Gui::ItemTypeScenePhysics, Gui::ItemTypeSceneObject, kObject } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.itemType);
        const int id = create(32, 32, c.partItemType, c.type);
        ASSERT_GE(id, 0);
        handle.setItemType(c.itemType);
        handle.setFocusIdList({ id });
        handle.updatePolish();
        EXPECT_EQ(handle.getFocusIdList(), QList<int> { id });
        EXPECT_TRUE(handle.focusFrames().isEmpty());
        const QVector<FocusShape> shapes = handle.drawingShapes();
        EXPECT_EQ(countColoured(shapes, Qt::black), 0) << "it is framed";
        EXPECT_EQ(countColoured(shapes, QColor(255, 0, 0)), 0) << "it has a position mark";
    }
}

// Over the others parts an object instance or a physics part, added to the focus with
// Control and Alt, leaves the focus on the next pass and is not framed; the camera stays.
TEST_F(FocusHandleDrawingTest, overOthersAFocusedPartOfAnotherKindIsDropped)
{
    const int camera = create(16, 16, Gui::ItemTypeSceneOthers, Gui::OthersTypeCamera);
    const int instance = create(64, 64, Gui::ItemTypeSceneObject, kObject);
    const int disk = create(96, 96, Gui::ItemTypeScenePhysics, Gui::PhysicsTypeDisk);
    ASSERT_GE(camera, 0);
    handle.setItemType(Gui::ItemTypeSceneOthers);
    handle.setFocusIdList({ camera, instance, disk });
    ASSERT_EQ(handle.focusFrames().size(), 1) << "only the camera is framed";
    handle.updatePolish();
    EXPECT_EQ(handle.getFocusIdList(), QList<int> { camera });
}

// Over a physics layout whose scene and object are both gone nothing is drawn and the focus
// stays; over objects the focused ids go.
TEST_F(FocusHandleDrawingTest, withNeitherSceneNorObjectPhysicsPartsStayFocused)
{
    const int disk = create(32, 32, Gui::ItemTypeScenePhysics, Gui::PhysicsTypeDisk);
    handle.setSceneId(-1);
    const struct {
        int itemType;
        QList<int> kept;
    } cases[] = { { Gui::ItemTypeScenePhysics, { disk } }, { Gui::ItemTypeSceneObject, {} } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.itemType);
        handle.setItemType(c.itemType);
        handle.setFocusIdList({ disk });
        handle.updatePolish();
        EXPECT_EQ(handle.getFocusIdList(), c.kept);
        EXPECT_TRUE(handle.drawingShapes().isEmpty());
    }
}

// A spring's frame runs along it from half its width before one end to half its width past the
// other, with its bottom and right lines just past that box; a rope's and a spring's outlines lie
// over the handles at their ends.
TEST_F(FocusHandleDrawingTest, aSpringsFrameAndARopesOutlineLieOverTheirEndHandles)
{
    handle.setItemType(Gui::ItemTypeScenePhysics);
    for (const int type : { Gui::PhysicsTypeSpring, Gui::PhysicsTypeRope }) {
        SCOPED_TRACE(type);
        const int id = create(20, 20, Gui::ItemTypeScenePhysics, type);
        ASSERT_GE(id, 0);
        setValues(id, { { "connectId1", -1 }, { "connectX1", 20.0 }, { "connectY1", 20.0 }, { "connectId2", -1 },
                        { "connectX2", 60.0 }, { "connectY2", 20.0 }, { "width", 8.0 } });
        if (type == Gui::PhysicsTypeRope)
            part(id)->physics.rope.pointList.clear();
        handle.setFocusId(id);
        const QVector<FocusShape> shapes = handle.drawingShapes();
        ASSERT_GE(shapes.size(), 2);
        EXPECT_EQ(countHandles({ shapes[0] }), 2) << "the end handles are not drawn first";
        EXPECT_EQ(shapes[0].rects.size(), 10);
        ASSERT_EQ(shapes[1].rects.size(), 4);
        if (type == Gui::PhysicsTypeSpring) {
            EXPECT_EQ(shapes[1].matrix.map(QPointF(0, 0)), QPointF(16, 16));
            const QList<QRectF> edge { QRectF(0, 0, 48, 1), QRectF(0, 8, 48, 1), QRectF(0, 0, 1, 8),
                                       QRectF(48, 0, 1, 8) };
            for (int i = 0; i < 4; i++)
                EXPECT_EQ(shapes[1].rects[i].rect, edge[i]) << "line " << i;
        }
    }
}

// The green hover frame lies where the focus frame does: a start point's and a spring's with
// their bottom and right lines just past their box, an instance's on its box's outermost pixels.
TEST_F(FocusHandleDrawingTest, theHoverFrameOfAStartPointOrASpringHasItsLinesJustPastItsBox)
{
    const struct {
        int itemType, type;
        bool past;
    } cases[] = { { Gui::ItemTypeSceneObject, Gui::StartPointObjectId, true },
                  { Gui::ItemTypeSceneObject, kObject, false },
                  { Gui::ItemTypeScenePhysics, Gui::PhysicsTypeSpring, true } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        const int id = create(40, 40, c.itemType, c.type);
        ASSERT_GE(id, 0);
        handle.setItemType(c.itemType);
        handle.setHoverFocusId(id);
        const QList<FocusShape::Rect> rects = rectsOf(handle.drawingShapes());
        ASSERT_EQ(rects.size(), 4);
        const QRectF bottom = rects[1].rect, left = rects[2].rect, right = rects[3].rect;
        EXPECT_EQ(bottom.y(), left.height() - (c.past ? 0 : 1));
        EXPECT_EQ(right.x(), bottom.width() - (c.past ? 0 : 1));
        handle.setHoverFocusId(-1);
    }
}

// A line or curve course shows its frame alone (the canvas marks its points, which a press
// still takes); a circle course has eight handles on its ellipse's box.
TEST_F(FocusHandleDrawingTest, aLineOrCurveCourseShowsItsFrameAloneACircleCourseEightHandles)
{
    handle.setItemType(Gui::ItemTypeSceneOthers);
    const struct {
        int type;
        int handles;
    } cases[] = { { Gui::OthersTypeLineCourse, 0 }, { Gui::OthersTypeCurveCourse, 0 },
                  { Gui::OthersTypeCircleCourse, 8 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        const int course = create(200, 200, 3, c.type);
        ASSERT_GE(course, 0);
        handle.setFocusId(course);
        const QVector<FocusShape> shapes = handle.drawingShapes();
        EXPECT_EQ(countHandles(shapes), c.handles);
        EXPECT_EQ(countColoured(shapes, Qt::black), 4 + 4 * c.handles) << "the frame is not four lines";
        EXPECT_EQ(handle.focusFrames().value(0).toMap()["handles"].toList().size(), 2 * c.handles);
        const QPointF first = part(course)->others.course.scenePoints().value(0);
        if (c.handles == 0)
            EXPECT_EQ(handle.getHandle(int(first.x()), int(first.y())), FocusHandleItem::kFirstCoursePointHandle);
    }
}

// A camera is framed on whole dots, its middle handles at the whole half of its size, and its
// flash crosses there; a press takes the handles where they are drawn.
TEST_F(FocusHandleDrawingTest, aCameraIsFramedAndTakenOnWholeDots)
{
    handle.setItemType(Gui::ItemTypeSceneOthers);
    const int camera = create(200, 200, 3, Gui::OthersTypeCamera);
    ASSERT_GE(camera, 0);
    setValues(camera, { { "initialPlayerPosition", false }, { "x", 10.7 }, { "y", 20.2 }, { "width", 101.6 },
                        { "height", 60.9 } });
    ASSERT_EQ(part(camera)->getValue("x").toDouble(), 10.7);
    for (double s : { 1.0, 2.0 }) {
        SCOPED_TRACE(s);
        handle.setScaling(s);
        handle.setFocusIdList({});
        handle.setFocusId(camera);
        const QVector<FocusShape> shapes = handle.drawingShapes();
        ASSERT_GE(shapes.size(), 3);
        const FocusShape &frame = shapes[0];
        ASSERT_EQ(frame.rects.size(), 4);
        EXPECT_EQ(frame.matrix.mapRect(frame.rects[0].rect), QRectF(s * 10, s * 20, s * 101, 1));
        EXPECT_EQ(frame.matrix.mapRect(frame.rects[3].rect), QRectF(s * 111 - 1, s * 20, 1, s * 60));
        const QVariantList points = handle.focusFrames().value(0).toMap()["handles"].toList();
        ASSERT_EQ(points.size(), 16);
        // Handle 8, the middle of the top side, and 6, the middle of the right side.
        EXPECT_EQ(QPointF(points[12].toDouble(), points[13].toDouble()), QPointF(s * 60, s * 20));
        EXPECT_EQ(QPointF(points[8].toDouble(), points[9].toDouble()), QPointF(s * 111, s * 50));
        EXPECT_EQ(handle.getHandle(int(s * 111) + 3, int(s * 50) - 4), 6) << "the handle is taken off where it is drawn";
        const FocusShape &flash = shapes.last();
        ASSERT_EQ(flash.rects.size(), 2);
        EXPECT_EQ(flash.rects[0].rect.center().y(), s * 50);
        EXPECT_EQ(flash.rects[1].rect.center().x(), s * 60);
    }
}

// A slope's frame runs through the first and the last dot of its span at every zoom, and its
// flash crosses at the whole half of its ends.
TEST_F(FocusHandleDrawingTest, aSlopesFrameRunsThroughItsEndDotsAndItsFlashBetweenThem)
{
    handle.setItemType(Gui::ItemTypeSceneOthers);
    const int slope = create(20, 20, 3, Gui::OthersTypeSlope);
    ASSERT_GE(slope, 0);
    const struct {
        QPoint start, end;
        double s;
        QList<QRectF> frame;
        QPointF flash;
    } cases[] = {
        { QPoint(10, 20), QPoint(4, 8), 1,
          { QRectF(4, 8, 7, 1), QRectF(4, 20, 7, 1), QRectF(4, 8, 1, 13), QRectF(10, 8, 1, 13) }, QPointF(7, 14) },
        { QPoint(10, 20), QPoint(4, 8), 2,
          { QRectF(8, 16, 14, 1), QRectF(8, 40, 14, 1), QRectF(8, 16, 1, 26), QRectF(20, 16, 1, 26) }, QPointF(7, 14) },
        { QPoint(4, 8), QPoint(11, 9), 1,
          { QRectF(4, 8, 8, 1), QRectF(4, 9, 8, 1), QRectF(4, 8, 1, 2), QRectF(11, 8, 1, 2) }, QPointF(7, 8) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("%1 %2 at %3").arg(c.start.x()).arg(c.end.x()).arg(c.s).toStdString());
        setValues(slope, { { "startX", c.start.x() }, { "startY", c.start.y() }, { "endX", c.end.x() },
                           { "endY", c.end.y() } });
        handle.setScaling(c.s);
        handle.setFocusIdList({});
        handle.setFocusId(slope);
        const QVector<FocusShape> shapes = handle.drawingShapes();
        ASSERT_GE(shapes.size(), 3);
        const FocusShape &frame = shapes[0];
        ASSERT_EQ(frame.rects.size(), 4);
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(frame.matrix.mapRect(frame.rects[i].rect), c.frame[i]) << "line " << i;
        const FocusShape &flash = shapes.last();
        ASSERT_EQ(flash.rects.size(), 2);
        EXPECT_EQ(flash.rects[0].rect.center().y(), c.s * c.flash.y());
        EXPECT_EQ(flash.rects[1].rect.center().x(), c.s * c.flash.x());
    }
}

// A portal area is framed, and its handles taken, on whole dots.
TEST_F(FocusHandleDrawingTest, aPortalAreaIsFramedOnWholeDots)
{
    auto *portal = new TransitionPortalData();
    portal->setId(6);
    project.collection<TransitionPortalData>().appendData(portal);
    const QVariantMap values { { "sceneId", kScene }, { "layerIndex", 0 }, { "x", 10.6 }, { "y", 10.2 },
                               { "width", 20.7 }, { "height", 20.4 } };
    for (auto it = values.begin(); it != values.end(); ++it)
        project.setTransitionPortalAreaValue(6, 0, it.key(), it.value());
    project.setTransitionPortalValue(6, "visible", true);
    ASSERT_EQ(project.getTransitionPortalAreaValue(6, 0, "x").toDouble(), 10.6);
    handle.setItemType(Gui::ItemTypePortal);
    handle.setFocusIdIdx(6, 0);
    const QVector<FocusShape> shapes = handle.drawingShapes();
    ASSERT_EQ(shapes.size(), 2) << "a frame and eight handles";
    const FocusShape &frame = shapes[0];
    ASSERT_EQ(frame.rects.size(), 4);
    EXPECT_EQ(frame.matrix.mapRect(frame.rects[0].rect), QRectF(10, 10, 20, 1));
    const QVariantList points = handle.focusFrames().value(0).toMap()["handles"].toList();
    ASSERT_EQ(points.size(), 16);
    EXPECT_EQ(QPointF(points[4].toDouble(), points[5].toDouble()), QPointF(30, 30)) << "handle 3 is off the frame";
    EXPECT_EQ(handle.getHandle(33, 33), 3);
}

// A focused loop's square stands on the whole dot of its centre; its hover frame on the centre
// itself.
TEST_F(FocusHandleDrawingTest, aFocusedLoopIsFramedAboutTheWholeDotOfItsCentre)
{
    handle.setItemType(Gui::ItemTypeSceneOthers);
    const int loop = create(64, 64, 3, Gui::OthersTypeLoop);
    ASSERT_GE(loop, 0);
    setValues(loop, { { "x", 64.7 }, { "y", 64.4 }, { "radius", 16.0 }, { "rotation", 0.0 } });
    ASSERT_EQ(part(loop)->getValue("x").toDouble(), 64.7);
    handle.setFocusId(loop);
    QVector<FocusShape> shapes = handle.drawingShapes();
    ASSERT_FALSE(shapes.isEmpty());
    EXPECT_EQ(shapes[0].matrix.map(QPointF(16, 16)), QPointF(64, 64));
    EXPECT_EQ(handle.getHandle(48 - 3, 48 - 3), 7) << "the corner handle is taken off where it is drawn";
    handle.setFocusIdList({});
    handle.setHoverFocusId(loop);
    shapes = handle.drawingShapes();
    ASSERT_FALSE(shapes.isEmpty());
    const QPointF hovered = shapes[0].matrix.map(QPointF(16, 16));
    EXPECT_NEAR(hovered.x(), 64.7, 1e-4);
    EXPECT_NEAR(hovered.y(), 64.4, 1e-4);
}

// A portal area hovered with Alt gets no hover frame, and stays hovered: no part of the same id
// is framed in its place.
TEST_F(FocusHandleDrawingTest, aHoveredPortalAreaFramesNoPartOfItsId)
{
    const int instance = create(200, 200, 1, kObject);
    ASSERT_GE(instance, 0);
    auto *portal = new TransitionPortalData();
    portal->setId(instance);
    project.collection<TransitionPortalData>().appendData(portal);
    // Clear of the scene's camera at the top-left.
    const QVariantMap values { { "sceneId", kScene }, { "layerIndex", 0 }, { "x", 300 }, { "y", 300 },
                               { "width", 20 }, { "height", 20 } };
    for (auto it = values.begin(); it != values.end(); ++it)
        project.setTransitionPortalAreaValue(instance, 0, it.key(), it.value());
    project.setTransitionPortalValue(instance, "visible", true);
    handle.onHoverPositionChanged(310, 310, Qt::AltModifier);
    ASSERT_EQ(handle.hoverFocusId(), instance);
    ASSERT_EQ(handle.hoverFocusIdx(), 0);
    handle.updatePolish();
    EXPECT_EQ(handle.hoverFocusId(), instance);
    EXPECT_EQ(countColoured(handle.drawingShapes(), QColor(0, 255, 0)), 0) << "the instance of the portal's id is framed";
}
