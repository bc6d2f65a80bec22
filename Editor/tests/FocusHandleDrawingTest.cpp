#include "AnimationPartFixture.h"
#include "FakeNodeFactory.h"
#include "FocusDrag.h"
#include "SceneCanvasFixture.h"
#include "ProjectData/AnimParticle.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ScenePartData.h"
#include "quick/FocusHandleItem.h"
#include "quick/Gui.h"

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

    void drag(const QList<QPoint> &points) { focusDrag(undoRedo, handle, points); }

    DrawnFocusHandleItem handle;
};

TEST_F(FocusHandleDrawingTest, oneFocusedPartHasHandlesAMarkAndAFlashSeveralOnlyFrames)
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
    ASSERT_EQ(shapes.size(), 2) << "two frames, no handles, no mark, no flash";
    EXPECT_EQ(rectsOf(shapes).size(), 8);

    handle.setFocusVisible(false);
    EXPECT_TRUE(handle.drawingShapes().isEmpty());
}

TEST_F(FocusHandleDrawingTest, theHoverBandAndCrossHairAreDrawnInTheirColours)
{
    const int id = create(16, 16, 1, kObject);
    handle.setHoverFocusId(id);
    EXPECT_EQ(countColoured(handle.drawingShapes(), QColor(0, 255, 0)), 4);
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
    EXPECT_EQ(rects[0].rect, QRectF(0, 40, 128, 1));
    EXPECT_EQ(rects[1].rect, QRectF(30, 0, 1, 128));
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
    // Each point handle is drawn.
    EXPECT_EQ(handle.drawingShapes()[1].rects.size(), 5 * points.size());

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
    qWarning() << "DEBUGLOOP" << start << end << handle.getHandle(start.x(), start.y());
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
