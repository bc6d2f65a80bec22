/*
 * Plays pointer drags, hit tests and direct moves on a FocusHandleItem and checks what they write
 * into the project's animation data. The fixture builds a motion animation and a particle
 * animation and points the handle at the first; a test that needs another one switches the
 * handle's animation id. Drags go through focusDrag together with the UndoRedo, so one undo takes
 * a whole gesture back. Edited values are read from the direction, frame or emitter, and
 * MessageCapture shows what was logged on the way.
 */
#include "FocusDrag.h"
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimParticle.h"
#include "ProjectData/AnimationData.h"
#include "UndoRedo.h"
#include "quick/FocusHandleItem.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The focus handle item over an animation: a motion's direction of one upright 100 x 50 frame
// (1/5 s) with a wall area at (0, 0), a hit area at (30, 0), both 20 x 10, and a connection
// point at (60, 5), all keyframed at frame 0; and a particle animation with one emitter.
class AnimationFocusTest : public ::testing::Test
{
protected:
    // Three kinds of id share this enum: animations, timelines and a particle. They are looked up
    // in different lists, so kAnimation and kHit can both be 2.
    enum { kAnimation = 2, kParticles = 3, kWall = 1, kHit = 2, kConnect = 4, kEmitter = 7 };
    static constexpr int kFrameImage = Gui::AnimMotionDirectionFrameTimelineId;

    void SetUp() override
    {
        const auto timeline = [](int id, int type, double x, double y) {
            const QJsonObject area { { "frame", 0 }, { "x", x }, { "y", y }, { "width", 20.0 }, { "height", 10.0 },
                                     { "backside", false }, { "valid", true }, { "interpType", 0 } };
            return QJsonObject { { "id", id }, { "name", "t" }, { "timelineType", type }, { "areaList", QJsonArray { area } } };
        };
        const QJsonObject frame { { "id", 1 }, { "frameCount300", 60 }, { "scalingX", 100.0 }, { "scalingY", 100.0 } };
        const QJsonObject direction { { "id", 1 }, { "name", "Down" },
                                      { "timelineInfoList", QJsonArray { timeline(kWall, 0, 0, 0), timeline(kHit, 1, 30, 0),
                                                                         timeline(kConnect, 3, 60, 5) } },
                                      { "frameList", QJsonArray { frame } } };
        const QJsonObject motion { { "id", 1 }, { "name", "Walk" }, { "directionList", QJsonArray { direction } } };
        AnimationData *animation = AnimationData::fromJson(JsonWrapper(QJsonObject {
                { "id", kAnimation }, { "name", "anim" }, { "type", 0 }, { "folder", false },
                { "resourceInfoList", QJsonArray() }, { "motionList", QJsonArray { motion } } }));
        // A fatal failure in SetUp keeps the test body from running, so the tests need not check
        // the animation again.
        ASSERT_TRUE(animation);
        project.collection<AnimationData>().appendData(animation);
        auto *particles = new AnimationData();
        particles->setId(kParticles);
        particles->type = AnimationData::Particle;
        AnimParticle emitter;
        emitter.setField("id", int(kEmitter));
        emitter.setField("x", 50.0);
        emitter.setField("y", 50.0);
        emitter.setField("xDispersion", 10.0);
        emitter.setField("yDispersion", 5.0);
        particles->particleList = { emitter };
        project.collection<AnimationData>().appendData(particles);

        handle.setItemType(Gui::ItemTypeAnimation);
        handle.setAnimationId(kAnimation);
        handle.setMotionId(1);
        handle.setDirectionId(1);
        handle.setFrame(0);
        // The animation has no resource infos to give a picture size. The 100 x 50 box used by hit
        // tests and scaling comes from these two values.
        handle.setFrameItemWidth(100);
        handle.setFrameItemHeight(50);
    }

    AnimDirection *direction() const
    {
        return project.collection<AnimationData>().getData(kAnimation)->getMotion(1)->getDirection(1);
    }
    double area(int timeline, const char *key) const
    {
        return direction()->getAreaKeyframeValue(timeline, 0, key).toDouble();
    }
    double frameValue(const char *key) const { return direction()->getFrameValue(0, key).toDouble(); }
    double emitter(const char *key) const
    {
        return project.collection<AnimationData>().getData(kParticles)->getParticle(kEmitter)->doubleField(key);
    }

    // The first point is the press and the last one decides the result; points between them must
    // not add to it.
    void drag(const QList<QPoint> &points) { focusDrag(undoRedo, handle, points); }

    UndoRedo undoRedo;
    ProjectData project;
    FocusHandleItem handle;
};

} // namespace

// The first entry of the result is the id hit, or -1; the third is 0 on a hit and -1 on a miss. A
// connection point is hit around its position, not in its stored 20 x 10 box: (52, 0) lies left of
// and above (60, 5) and hits, while (69, 5) does not.
TEST_F(AnimationFocusTest, theTopmostTimelineIsHitThenTheFrameImage)
{
    const struct {
        QPoint at;
        int id;
    } cases[] = { { { 5, 5 }, kWall }, { { 40, 5 }, kHit }, { { 67, 11 }, kConnect }, { { 80, 40 }, kFrameImage },
                  { { 150, 10 }, -1 },
                  // A box holds its left and top edges, not its right and bottom ones.
                  { { 0, 0 }, kWall }, { { 19, 9 }, kWall }, { { 20, 5 }, kFrameImage }, { { 5, 10 }, kFrameImage },
                  { { 30, 0 }, kHit }, { { 50, 5 }, kFrameImage }, { { 52, 0 }, kConnect }, { { 69, 5 }, kFrameImage },
                  { { 99, 49 }, kFrameImage }, { { 100, 10 }, -1 }, { { 10, 50 }, -1 } };
    for (const auto &c : cases) {
        const MessageCapture messages;
        EXPECT_EQ(handle.hitTest(c.at.x(), c.at.y(), 0), (QList<int> { c.id, -1, c.id < 0 ? -1 : 0 }))
                << c.at.x() << "," << c.at.y();
        // The frame image, tried when no area is hit, is logged with what the test found.
        EXPECT_EQ(messages.count("rotMouseXY"), c.id == kFrameImage || c.id < 0) << c.at.x() << "," << c.at.y();
    }
    direction()->getTimelineInfo(kWall)->locked = true;
    EXPECT_EQ(handle.hitTest(5, 5, 0).first(), kFrameImage) << "a locked timeline lets the frame under it be hit";
    handle.setAnimationId(kParticles);
    // The emitter's box is its position plus and minus its dispersion: 40 to 60 across, 45 to 55
    // down. x 35 is outside it, and a particle animation has no frame image underneath to be hit
    // instead.
    EXPECT_EQ(handle.hitTest(45, 48, 0).first(), int(kEmitter));
    EXPECT_EQ(handle.hitTest(35, 48, 0).first(), -1);
}

// The focused thing's own box, for the move handle, holds its left and top edges only.
TEST_F(AnimationFocusTest, theMoveHandleHoldsTheBoxsLeftAndTopEdgesOnly)
{
    // A press and release at one point focuses the wall without moving it.
    drag({ QPoint(5, 5), QPoint(5, 5) });
    ASSERT_EQ(handle.getFocusIdList(), (QList<int> { kWall }));
    // Handles are numbered like a numeric keypad: 8 is the top middle, 6 the right, 3 the bottom
    // right corner, and 5 the inside, which moves the item. Where an edge handle reaches into the
    // box, as at (19, 4), it goes before 5.
    EXPECT_EQ(handle.getHandle(10, 0), 8) << "the top edge's middle is a frame handle";
    EXPECT_EQ(handle.getHandle(12, 4), 5);
    EXPECT_EQ(handle.getHandle(19, 4), 6) << "within the right edge's handle";
    EXPECT_EQ(handle.getHandle(15, 9), 5);
    EXPECT_EQ(handle.getHandle(15, 10), -1) << "the row below the box is not in it";
}

TEST_F(AnimationFocusTest, aBandTakesWhatLiesWhollyInside)
{
    // The press lies outside the frame, so it starts a band instead of a move. The band ends at
    // the last point, (55, 15): it covers the wall and hit areas, but neither the connection point
    // at x 60 nor the whole frame.
    drag({ QPoint(-5, -5), QPoint(30, 30), QPoint(55, 15) });
    EXPECT_EQ(handle.getFocusIdList(), (QList<int> { kHit, kWall }));
    drag({ QPoint(-5, -5), QPoint(120, 60) });
    // The focus list runs from the topmost timeline down, with the frame image last.
    EXPECT_EQ(handle.getFocusIdList(), (QList<int> { kConnect, kHit, kWall, kFrameImage }));
}

TEST_F(AnimationFocusTest, areasMoveAndResizeInOneStepAtTheirKeyframe)
{
    handle.setFocusIdList({ kWall });
    EXPECT_EQ(handle.getHandle(20, 10), 3);
    EXPECT_EQ(handle.getHandle(10, 5), 5);
    EXPECT_EQ(handle.getHandle(60, 30), -1);
    // Pressed inside the box: the pixel past its corner belongs to the frame image below.
    drag({ QPoint(19, 9), QPoint(30, 15) });
    // A resize puts the corner at the pointer instead of adding the distance dragged: the release
    // at (30, 15) gives 30 x 15, where adding the drag of (11, 6) would give 31 x 16.
    EXPECT_EQ(area(kWall, "width"), 30.0);
    EXPECT_EQ(area(kWall, "height"), 15.0);
    EXPECT_EQ(area(kWall, "x"), 0.0) << "the opposite corner stays";
    undoRedo.undo();
    EXPECT_EQ(area(kWall, "width"), 20.0) << "one undo takes the resize back";

    drag({ QPoint(5, 5), QPoint(12, 7), QPoint(15, 8) });
    // A move adds the distance from press to release: 15 - 5 = 10 across and 8 - 5 = 3 down. Where
    // in the box the press fell does not matter.
    EXPECT_EQ(area(kWall, "x"), 10.0);
    EXPECT_EQ(area(kWall, "y"), 3.0);
    EXPECT_EQ(area(kHit, "x"), 30.0) << "only the pressed area moves";

    // A press on another area focuses it and drags it at once.
    drag({ QPoint(67, 11), QPoint(70, 15) });
    EXPECT_EQ(handle.getFocusIdList(), (QList<int> { kConnect }));
    EXPECT_EQ(area(kConnect, "x"), 63.0);
    EXPECT_EQ(area(kConnect, "y"), 9.0);
    EXPECT_EQ(direction()->timelineInfoList[2].areaList.size(), 1) << "the keyframe shown takes it, none is added";
}

// Zoomed in, the pointer is put on the whole dots of the frame before an area follows it.
TEST_F(AnimationFocusTest, zoomedInAnAreaMovesByWholeDots)
{
    handle.setScaling(2.0);
    handle.setFocusIdList({ kWall });
    // At scale 2 the press at 10 is dot 5 and the release at 13 is 6.5, cut to dot 6, so the area
    // moves by 1. Rounding up would move it by 2.
    drag({ QPoint(10, 10), QPoint(11, 11), QPoint(13, 13) });
    EXPECT_EQ(area(kWall, "x"), 1.0);
    EXPECT_EQ(area(kWall, "y"), 1.0);
}

// The animation image's id among the focused is named by the move and left alone.
TEST_F(AnimationFocusTest, severalFocusedMovesPassOverTheAnimationImageId)
{
    handle.setFocusIdList({ kWall, FocusHandleItem::kAnimationImageId });
    MessageCapture messages;
    // The wall still takes both moves, 3 + 2 = 5. The unsupported id costs one warning per call,
    // and the warning carries the name of the method.
    handle.moveByDot(3, 0);
    handle.moveMultiple(2, 0, 0);
    EXPECT_EQ(area(kWall, "x"), 5.0);
    for (const char *operation : { "FocusHandleItem::moveByDot", "FocusHandleItem::moveMultiple" })
        EXPECT_EQ(messages.warnings().filter(operation).filter("Unsupported focusId 99999999").size(), 1) << operation;
}

TEST_F(AnimationFocusTest, severalFocusedAreasMoveTogether)
{
    handle.setFocusIdList({ kWall, kHit });
    handle.moveByDot(3, 2);
    EXPECT_EQ(area(kWall, "x"), 3.0);
    EXPECT_EQ(area(kWall, "y"), 2.0);
    EXPECT_EQ(area(kHit, "x"), 33.0);
    EXPECT_EQ(area(kHit, "y"), 2.0);
    // At 200 percent, 4 screen dots are 2 units for both areas: 3 + 4 / 2 = 5 for the wall and 33
    // + 4 / 2 = 35 for the hit area.
    direction()->frameList[0].setField("scalingX", 200.0);
    handle.moveByDot(4, 0);
    EXPECT_EQ(area(kWall, "x"), 5.0) << "a wall area moves by screen dots, as when dragged alone";
    EXPECT_EQ(area(kHit, "x"), 35.0) << "a hit area moves in its frame's own coordinates";
}

// The frame image stands at its frame's offset; the areas inside the frame carry that offset along.
TEST_F(AnimationFocusTest, onlyAreasWithinTheFrameCarryItsOffset)
{
    direction()->frameList[0].setField("offsetX", 7.0);
    direction()->frameList[0].setField("offsetY", 3.0);
    // For the frame image the offset is its position, so offsetX and offsetY stay 0. The wall
    // reports the offset separately from its own x and y; an item with it in both places would be
    // shifted twice.
    const ItemInfo image = handle.getItemInfo(kFrameImage, -1, Gui::ItemTypeAnimation);
    ASSERT_TRUE(image.valid);
    EXPECT_EQ(QPointF(image.x, image.y), QPointF(7, 3));
    EXPECT_EQ(QPointF(image.offsetX, image.offsetY), QPointF(0, 0));
    const ItemInfo wall = handle.getItemInfo(kWall, -1, Gui::ItemTypeAnimation);
    EXPECT_EQ(QPointF(wall.offsetX, wall.offsetY), QPointF(7, 3));
}

TEST_F(AnimationFocusTest, theFrameImageScalesAboutItsKeptSideOnlyWhereAFrameStarts)
{
    handle.setFocusIdList({ kFrameImage });
    EXPECT_EQ(handle.getHandle(100, 50), 3);
    // (100, 50) is just outside the frame's hit box, but no other item lies there, so the press
    // takes the corner handle of the focused frame. The pointer's y does not change, which leaves
    // scalingY at 100.
    drag({ QPoint(100, 50), QPoint(150, 50) });
    EXPECT_EQ(frameValue("scalingX"), 150.0);
    EXPECT_EQ(frameValue("scalingY"), 100.0);
    EXPECT_EQ(frameValue("offsetX"), 0.0) << "the left side stays";
    undoRedo.undo();
    // The right side has to stay at 100. Widening to 120 percent therefore needs the offset -20,
    // as -20 + 120 = 100; scaling and offset are written together and one undo covers both.
    drag({ QPoint(0, 25), QPoint(-20, 25) });
    EXPECT_NEAR(frameValue("scalingX"), 120, 1e-9) << "the left handle widens it to the left";
    EXPECT_NEAR(frameValue("offsetX"), -20, 1e-9);
    undoRedo.undo();

    drag({ QPoint(80, 40), QPoint(85, 43) });
    EXPECT_EQ(frameValue("offsetX"), 5.0);
    EXPECT_EQ(frameValue("offsetY"), 3.0);
    // The frame starts at cell 0 and is still shown at cell 3. The same kind of drag that edited
    // it above must now leave it alone.
    handle.setFrame(3);
    drag({ QPoint(85, 43), QPoint(95, 43) });
    EXPECT_EQ(frameValue("offsetX"), 5.0) << "between frame starts the frame is not edited";
}

TEST_F(AnimationFocusTest, anEmitterMovesAndSpreadsByItsBox)
{
    handle.setAnimationId(kParticles);
    handle.setFocusIdList({ kEmitter });
    EXPECT_EQ(handle.getHandle(60, 55), 3);
    // The box is 40 to 60 by 45 to 55, and the corner goes to (70, 60) while the opposite one
    // stays. The new box, 30 x 15, gives dispersions of 15 and 7.5 and moves the centre to (55,
    // 52.5), which is where the next drag starts from.
    drag({ QPoint(60, 55), QPoint(70, 60) });
    EXPECT_EQ(emitter("xDispersion"), 15.0);
    EXPECT_EQ(emitter("yDispersion"), 7.5);
    EXPECT_EQ(emitter("x"), 55.0);
    drag({ QPoint(50, 50), QPoint(52, 51) });
    EXPECT_EQ(emitter("x"), 57.0);
    EXPECT_EQ(emitter("y"), 53.5);
}

// The animation image's id names no area: a timeline carrying it is neither read nor written.
TEST_F(AnimationFocusTest, theAnimationImageIdIsUnsupported)
{
    EXPECT_EQ(handle.property("AnimationImageId").toInt(), 99999999);
    AnimDirection::TimelineInfo image = direction()->timelineInfoList.first();
    // A copy of the wall timeline under the image's id. If the id were looked up as a timeline,
    // getItemInfo would find valid data here and setItemInfo would change x from 0 to 5.
    image.setField("id", FocusHandleItem::kAnimationImageId);
    direction()->timelineInfoList.append(image);
    MessageCapture messages;
    const ItemInfo info = handle.getItemInfo(FocusHandleItem::kAnimationImageId, -1, Gui::ItemTypeAnimation);
    EXPECT_FALSE(info.valid);
    EXPECT_TRUE(messages.hasWarning("Unsupported focusId")) << messages.warningText().toStdString();
    ItemInfo moved = handle.getItemInfo(kWall, -1, Gui::ItemTypeAnimation);
    moved.x += 5;
    handle.setItemInfo(FocusHandleItem::kAnimationImageId, -1, Gui::ItemTypeAnimation, moved, -1);
    EXPECT_TRUE(messages.hasWarning("Unsupported id")) << messages.warningText().toStdString();
    EXPECT_EQ(direction()->timelineInfoList.last().areaList.first().toJson(), image.areaList.first().toJson())
            << "nothing written";
}

// An effect animation has no timelines: an id other than its frame image's writes nothing, and
// says nothing either.
TEST_F(AnimationFocusTest, anEffectAnimationWritesOnlyItsFrameImage)
{
    // An animation id. It has the same number as kConnect, which is a timeline id.
    enum { kEffect = 4 };
    const QJsonObject frame { { "id", 1 }, { "frameCount300", 60 }, { "scalingX", 100.0 }, { "scalingY", 100.0 } };
    AnimationData *effect = AnimationData::fromJson(JsonWrapper(QJsonObject {
            { "id", kEffect }, { "name", "effect" }, { "type", 1 }, { "folder", false }, { "frameCount300", 60 },
            { "frameList", QJsonArray { frame } } }));
    ASSERT_TRUE(effect);
    project.collection<AnimationData>().appendData(effect);
    // The handle keeps motion 1 and direction 1 from the fixture. The effect has neither; its
    // frames are in the animation's own frameList.
    handle.setAnimationId(kEffect);
    ItemInfo moved = handle.getItemInfo(kFrameImage, -1, Gui::ItemTypeAnimation);
    ASSERT_TRUE(moved.valid);
    moved.x += 5;

    MessageCapture messages;
    // The item info is valid and holds a changed x, so only the id can be what stops the write.
    handle.setItemInfo(kWall, -1, Gui::ItemTypeAnimation, moved, -1);
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warningText().toStdString();
    EXPECT_EQ(effect->frameList.first().doubleField("offsetX"), 0.0);

    handle.setItemInfo(kFrameImage, -1, Gui::ItemTypeAnimation, moved, -1);
    EXPECT_EQ(effect->frameList.first().doubleField("offsetX"), 5.0) << "the frame image is written";
}
