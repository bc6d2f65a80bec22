/*
 * Checks where AreaItem places the areas of a direction's timelines and which focus it keeps,
 * using shapes from drawingShapes and nodes from a fake factory. The tests call updatePolish and
 * then updatePaintNode by hand, in the order a window would, and delete the node tree they get.
 * One test needs a real window, because it waits for a layout that the item schedules by itself.
 */
#include "FakeNodeFactory.h"
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "UndoRedo.h"
#include "quick/AreaItem.h"
#include "tool/JsonWrapper.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickWindow>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Both functions are protected in QQuickItem; the using declarations make them callable from a
// test without a window.
class PaintedAreaItem : public AreaItem
{
public:
    using AreaItem::updatePaintNode;
    using AreaItem::updatePolish;
};

// One motion's direction with one frame turned by 90 degrees about (0, 0) and four timelines
// whose keyframes at frame 0 are 20 x 10 at (0, 0); the hit timeline's is invalid from frame 4.
class AreaItemTest : public ::testing::Test
{
protected:
    // Timeline ids, each one above its timelineType: the loop in SetUp gives type 1 the id 2. The
    // shapes come in the same order, so a timeline's shape is at its id minus 1.
    enum { kWall = 1, kHit = 2, kAttack = 3, kConnect = 4 };

    void SetUp() override
    {
        const auto keyframe = [](int frame, bool valid) {
            return QJsonObject { { "frame", frame }, { "x", 0.0 }, { "y", 0.0 }, { "width", 20.0 }, { "height", 10.0 },
                                 { "backside", false }, { "valid", valid }, { "interpType", 0 } };
        };
        QJsonArray timelines;
        for (int type = 0; type < 4; type++) {
            QJsonArray areas { keyframe(0, true) };
            // Type 1 is the hit timeline. Its second keyframe takes over from frame 4 and is
            // invalid, so the box shows at frames 0 to 3 and is hidden at 5.
            if (type == 1)
                areas.append(keyframe(4, false));
            timelines.append(QJsonObject { { "id", type + 1 }, { "name", "t" }, { "timelineType", type },
                                           { "areaList", areas } });
        }
        const QJsonObject frame { { "id", 1 }, { "frameCount300", 60 }, { "rotation", 90.0 }, { "scalingX", 100.0 },
                                  { "scalingY", 100.0 } };
        const QJsonObject direction { { "id", 1 }, { "name", "Down" }, { "timelineInfoList", timelines },
                                      { "frameList", QJsonArray { frame } } };
        const QJsonObject motion { { "id", 1 }, { "name", "Walk" }, { "directionList", QJsonArray { direction } } };
        AnimationData *animation = AnimationData::fromJson(JsonWrapper(QJsonObject {
                { "id", 2 }, { "name", "anim" }, { "type", 0 }, { "folder", false },
                { "resourceInfoList", QJsonArray() }, { "motionList", QJsonArray { motion } } }));
        ASSERT_TRUE(animation);
        project.collection<AnimationData>().appendData(animation);
        item.setNodeFactory(std::make_shared<FakeNodeFactory>());
        item.setAnimationId(2);
        item.setMotionId(1);
        item.setDirectionId(1);
        item.setFrame(0);
    }

    UndoRedo undoRedo;
    ProjectData project;
    PaintedAreaItem item;
};

TEST_F(AreaItemTest, wallsStayUprightHitsTurnAndMarkersKeepTheirSize)
{
    QVector<FocusShape> shapes = item.drawingShapes();
    ASSERT_EQ(shapes.size(), 4);
    // The wall's centre (10, 5) turns to (-5, 10); the box stays 20 x 10 around it.
    EXPECT_EQ(shapes[0].rects[0].rect, QRectF(-15, 5, 20, 10));
    EXPECT_EQ(shapes[0].rects[0].color, QColor(64, 255, 64, 128));
    // A wall's rectangle is already placed where it belongs, so its matrix does nothing. The hit
    // box keeps its unturned rectangle and leaves the turn to the matrix, which takes (20, 0) to
    // (0, 20).
    EXPECT_TRUE(shapes[0].matrix.isIdentity());
    EXPECT_EQ(shapes[1].rects[0].rect, QRectF(0, 0, 20, 10)) << "the hit box turns through its matrix";
    const QPointF turned = shapes[1].matrix.map(QPointF(20, 0));
    EXPECT_NEAR(turned.x(), 0, 1e-4);
    EXPECT_NEAR(turned.y(), 20, 1e-4);
    EXPECT_EQ(shapes[1].rects[1].color, QColor(0, 0, 0)) << "on the keyframe's own frame the lines are black";
    ASSERT_EQ(shapes[3].rects.size(), 7);

    item.setScaling(2);
    shapes = item.drawingShapes();
    EXPECT_EQ(shapes[3].rects[0].rect.size(), QSizeF(17, 17)) << "the marker keeps its size at zoom 2";
    // The wall's rectangle at zoom 1, (-15, 5, 20, 10), with every number doubled.
    EXPECT_EQ(shapes[0].rects[0].rect, QRectF(-30, 10, 40, 20));
}

TEST_F(AreaItemTest, betweenKeyframesTheLinesAreGreyAndAnInvalidKeyframeHides)
{
    item.setFrame(2);
    QVector<FocusShape> shapes = item.drawingShapes();
    EXPECT_EQ(shapes[0].rects[1].color, QColor(128, 128, 128));
    item.setFrame(5);
    shapes = item.drawingShapes();
    for (const FocusShape::Rect &r : shapes[1].rects)
        EXPECT_TRUE(r.rect.isEmpty()) << "an invalid keyframe draws nothing";
    EXPECT_FALSE(shapes[0].rects[0].rect.isEmpty());

    item.updatePolish();
    QSGNode *root = item.updatePaintNode(nullptr, nullptr);
    // The hidden hit box keeps its five rectangles, though they are empty, so the node count is
    // the same as with all areas shown.
    EXPECT_EQ(nodesOf<FakeRectangleNode>(root).size(), 5 + 5 + 5 + 7);
    delete root;
}

TEST_F(AreaItemTest, aLockedOrHiddenFocusedTimelineIsLetGo)
{
    item.setFocusTimelineId(kHit);
    item.updatePolish();
    EXPECT_EQ(item.focusTimelineId(), kHit);
    AnimationData *animation = project.collection<AnimationData>().getData(2);
    // Written straight into the record, so the item is not told; the next polish has to notice it.
    animation->getMotion(1)->getDirection(1)->getTimelineInfo(kHit)->locked = true;
    item.updatePolish();
    EXPECT_EQ(item.focusTimelineId(), -1);
    item.setFocusTimelineId(99);
    item.updatePolish();
    EXPECT_EQ(item.focusTimelineId(), -1) << "a timeline that does not exist";
}

TEST_F(AreaItemTest, withoutADirectionNothingIsDrawnAndTheFocusedTimelineStays)
{
    item.setFocusTimelineId(kHit);
    // Without a direction there is no timeline to check the focus against, so unlike an unknown
    // timeline id this leaves the focus alone.
    item.setDirectionId(7);
    item.updatePolish();
    EXPECT_EQ(item.focusTimelineId(), kHit);
    QSGNode *root = item.updatePaintNode(nullptr, nullptr);
    EXPECT_EQ(root->childCount(), 0);
    delete root;
}

// A zoom of zero or below is stored like any other: the areas shrink to the origin or mirror
// through it, and the markers keep their size.
TEST_F(AreaItemTest, aZoomOfZeroOrBelowIsStored)
{
    QSignalSpy changed(&item, &AreaItem::scalingChanged);
    item.setScaling(0);
    EXPECT_EQ(item.scaling(), 0.0);
    QVector<FocusShape> shapes = item.drawingShapes();
    EXPECT_EQ(shapes[0].rects[0].rect, QRectF(0, 0, 0, 0));
    EXPECT_EQ(shapes[3].rects[0].rect, QRectF(-8, -8, 17, 17));
    item.setScaling(-1);
    EXPECT_EQ(item.scaling(), -1.0);
    EXPECT_EQ(changed.count(), 2);
    shapes = item.drawingShapes();
    // Each number of (-15, 5, 20, 10) times -1. The size stays negative instead of being
    // normalized, and painting must still give the full set of nodes.
    EXPECT_EQ(shapes[0].rects[0].rect, QRectF(15, -5, -20, -10));
    item.updatePolish();
    QSGNode *root = item.updatePaintNode(nullptr, nullptr);
    EXPECT_EQ(nodesOf<FakeRectangleNode>(root).size(), 5 + 5 + 5 + 7);
    delete root;
}

class CountingAreaItem : public AreaItem
{
public:
    int gathered = 0;

protected:
    QVector<FocusShape> gatherShapes() override
    {
        gathered++;
        return AreaItem::gatherShapes();
    }
};

// The implicit size slots lay the areas out again when a view connects them.
TEST_F(AreaItemTest, theImplicitSizeSlotsLayTheAreasOutAgain)
{
    // Polishing is scheduled through a window, so the item has to be in one for its layout to run
    // by itself.
    QQuickWindow window;
    window.resize(64, 64);
    CountingAreaItem counted;
    counted.setParentItem(window.contentItem());
    window.show();
    // Runs the event loop until the areas have been gathered more often than `before`, or for
    // about five seconds. The result tells the two apart, so a layout that does not come fails the
    // test instead of hanging it.
    const auto gatheredAfter = [&counted](int before) {
        QElapsedTimer timer;
        timer.start();
        while (counted.gathered <= before && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return counted.gathered > before;
    };
    for (const char *slot : { "onImplicitWidthChanged", "onImplicitHeightChanged" }) {
        const int before = counted.gathered;
        ASSERT_TRUE(QMetaObject::invokeMethod(&counted, slot)) << slot;
        EXPECT_TRUE(gatheredAfter(before)) << slot;
    }
    // Takes the item out of the window while both still exist.
    counted.setParentItem(nullptr);
}

} // namespace
