/*
 * Runs edits on a motion animation through ModifyAnimationDataCommand and AnimationData's own
 * setters, and checks the data after the edit, the undo and the redo. The fixture keeps the
 * animation in a ProjectData, push wraps one command in an UndoRedo sequence, and the tests read
 * the same animation object directly. Lookup and interpolation come first, without the undo stack;
 * then field edits, structural edits, keyframe moves and refused edits. Fields that a test sets
 * directly on the data are setup and make no undo step.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ModifyAnimationDataCommand.h"
#include "ProjectData/TreeItem.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"
#include "AnimationPartFixture.h"
#include "PropertyHashFixture.h"

#include <gtest/gtest.h>

#include <QUndoStack>

#include <functional>
#include <initializer_list>
#include <utility>

namespace {

// A frame moved x to the right.
AnimFrame movedFrame(int id, int count, double x)
{
    AnimFrame f = frame(id, count);
    f.setField("offsetX", x);
    return f;
}

AnimArea area(int frame, double x, bool valid = true, int interp = 1)
{
    AnimArea a;
    a.setField("frame", frame);
    a.setField("x", x);
    a.setField("valid", valid);
    a.setField("interpType", interp);
    return a;
}

// The inner ids are the same whatever id is passed: direction 1, frames 1 to 3, timeline 1. An
// edit therefore needs motionId to tell the fixture's motions apart.
AnimMotion motion(int id, const QString &name)
{
    AnimMotion m;
    m.setField("id", id);
    m.setField("name", name);
    AnimDirection d;
    d.setField("id", 1);
    d.setField("resourceInfoId", 1);
    // Lengths 10, 10 and 5 start the frames at 0, 10 and 20. The offsets equal those starts, so
    // under linear interpolation offsetX can be read off the time.
    d.frameList = { movedFrame(1, 10, 0.0), movedFrame(2, 10, 10.0), movedFrame(3, 5, 20.0) };
    AnimDirection::TimelineInfo wall;
    wall.setField("id", 1);
    wall.setField("timelineType", 0);
    wall.areaList = { area(0, 0.0), area(4, 8.0), area(8, 8.0, false) };
    d.timelineInfoList = { wall };
    m.directionList = { d };
    return m;
}

// Holds one animation, id 7, in a project. Register is handed neither the project nor the undo
// stack, only the animation's id and the edit, so both members have to exist before an edit is
// pushed.
class AnimationEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        animation = new AnimationData();
        animation->id = 7;
        animation->name = "Hero";
        AnimResourceInfo info;
        // This id matches the resourceInfoId that motion() gives its directions. Without a match
        // the frame timeline lists no keyframes.
        info.setField("id", 1);
        animation->resourceInfoList = { info };
        animation->motionList = { motion(1, "A"), motion(2, "B"), motion(3, "C") };
        project.collection<AnimationData>().appendData(animation);
    }

    // Runs one command in a sequence of its own, so the next undo takes back just this edit. value
    // is the new data, or an invalid QVariant where target alone says what to do.
    void push(const PropertyHash &target, const QVariant &value)
    {
        undoRedo.beginSequence(target.getString("target", QString()));
        ModifyAnimationDataCommand::Register(7, target, value, AnimationData::getAnimationLinkJson(7));
        undoRedo.endSequence();
    }

    QStringList motionNames() const
    {
        QStringList names;
        for (const AnimMotion &m : animation->motionList)
            names.append(m.textField("name"));
        return names;
    }

    // The reference points into nested QLists. Fetch it again after an edit or undo that may
    // rebuild motionList or directionList.
    AnimDirection &direction() { return animation->motionList[0].directionList[0]; }

    UndoRedo undoRedo;
    ProjectData project;
    AnimationData *animation = nullptr;
};

} // namespace

// Times are in frameCount300 units. Time 12 falls in the frame that starts at 10, so the index is
// 1. A time before 0 gives -1 for both index and start; one past the end gives the last frame.
TEST_F(AnimationEditTest, FrameTimesAndInterpolatedValues)
{
    const QList<AnimFrame> &frames = direction().frameList;
    int start = 0;
    EXPECT_EQ(AnimationData::getFrameListIndexAtTime(frames, -1, &start), -1);
    EXPECT_EQ(start, -1);
    EXPECT_EQ(AnimationData::getFrameListIndexAtTime(frames, 12, &start), 1);
    EXPECT_EQ(start, 10);
    EXPECT_EQ(AnimationData::getFrameListIndexAtTime(frames, 500, &start), 2) << "past the end: the last frame";

    EXPECT_EQ(direction().getFrameInterpolatedValue(5, "offsetX").toDouble(), 0.0) << "step frames hold";
    // A copy of the list, so the fields set on it leave the fixture's step frames as they are.
    QList<AnimFrame> linear = frames;
    linear[0].setField("interpType", 1);
    linear[0].setField("alpha", 0);
    // Halfway through frame 1: 0 + (10 - 0) * 5 / 10 = 5. The interpType of the frame being left
    // decides how the value runs to the next frame.
    EXPECT_DOUBLE_EQ(AnimationData::getFrameListInterpolatedValue(linear, 5, "offsetX").toDouble(), 5.0);
    EXPECT_EQ(AnimationData::getFrameListInterpolatedValue(linear, 5, "alpha").toInt(), 128) << "colours round";
    EXPECT_EQ(AnimationData::getFrameListInterpolatedValue(linear, 5, "frameCount300").toInt(), 10) << "never interpolated";
    EXPECT_FALSE(AnimationData::getFrameListValue(linear, 0, "imageTileX").isValid());
    // Time 15 is halfway through frame 2, where a straight line would give 15. The test leaves the
    // curve's exact value open and asks that it lie strictly between both offsets.
    linear[1].setField("interpType", 2);
    const double curve = AnimationData::getFrameListInterpolatedValue(linear, 15, "offsetX").toDouble();
    EXPECT_GT(curve, 10.0);
    EXPECT_LT(curve, 20.0);
    linear[0].setField("frameCount300", 0);
    EXPECT_TRUE(AnimationData::getFrameListInterpolatedValue(linear, 0, "offsetX").isValid()) << "no division by a zero length";
}

TEST_F(AnimationEditTest, AreaKeyframesInterpolateUpToAnInvalidKeyframe)
{
    int keyFrame = 0;
    EXPECT_EQ(direction().getAreaKeyframeIndex(1, 2, &keyFrame), 0);
    EXPECT_EQ(keyFrame, 0);
    EXPECT_EQ(direction().getAreaKeyframeIndex(1, 4, &keyFrame), 1);
    // Cell 2 is halfway from keyframe 0 to keyframe 4, so x is 0 + 8 * 2 / 4 = 4. The frame field
    // runs along too and equals the cell asked for.
    EXPECT_DOUBLE_EQ(direction().getAreaInterpolatedValue(1, 2, "x").toDouble(), 4.0);
    EXPECT_EQ(direction().getAreaInterpolatedValue(1, 2, "frame").toInt(), 2);
    EXPECT_DOUBLE_EQ(direction().getAreaInterpolatedValue(1, 6, "x").toDouble(), 8.0) << "an invalid keyframe ends it";
    EXPECT_DOUBLE_EQ(direction().getAreaInterpolatedValue(5, 6, "x").toDouble(), 0.0) << "no such timeline";

    // A cell of the frame timeline spans 5 length units, so lengths 10, 10 and 5 start at cells 0,
    // 2 and 4.
    EXPECT_EQ(animation->getTimelineKeyframeList(1, 1, AnimationData::kFrameTimelineId), (QList<int> { 0, 2, 4 }));
    EXPECT_EQ(animation->getTimelineKeyframeList(1, 1, 1), (QList<int> { 0, 4, 8 }));
    // What a cell id means depends on the timeline. On the frame timeline it is the frame's id, so
    // cell 2 gives frame 2; on an area timeline it is the index in areaList, so cell 8 gives 2.
    // getTimelineCellIndex goes back from id to cell, with -1 for an id not found.
    EXPECT_EQ(animation->getTimelineCellId(1, 1, AnimationData::kFrameTimelineId, 2), 2);
    EXPECT_EQ(animation->getTimelineCellId(1, 1, 1, 8), 2);
    EXPECT_EQ(animation->getTimelineCellIndex(1, 1, AnimationData::kFrameTimelineId, 3), 4);
    EXPECT_EQ(animation->getTimelineCellIndex(1, 1, 1, 5), -1);
    direction().setField("resourceInfoId", 9);
    EXPECT_TRUE(animation->getTimelineKeyframeList(1, 1, AnimationData::kFrameTimelineId).isEmpty())
            << "no image, no frame cells";
    const QVariantMap link = JsonWrapper(AnimationData::getAnimationLinkJson(7, { { "extra", 1 } })).toObject().toVariantMap();
    EXPECT_EQ(link, (QVariantMap { { "animationId", 7 }, { "refresh", true }, { "region", 2 }, { "extra", 1 } }));
}

// Edits of the same field of the same frame inside one beginSingle block act as one change, from
// the first old value to the last new one. Frame 2 goes 10, 20, 25, 30, and one undo leads back to
// 10, not to 25.
TEST_F(AnimationEditTest, FieldEditsMergeAndUndoToTheFirstValue)
{
    undoRedo.beginSingle("frameCount300");
    for (int value : { 20, 25, 30 }) {
        ModifyAnimationDataCommand::Register(7, hash({ { "target", "frameCount300" }, { "motionId", 1 }, { "directionId", 1 },
                                                       { "frameId", 2 } }), value, QString());
    }
    // Another frameId is another target. Merged into frame 2's edit, it would lose its own old
    // length of 5.
    ModifyAnimationDataCommand::Register(7, hash({ { "target", "frameCount300" }, { "motionId", 1 }, { "directionId", 1 },
                                                   { "frameId", 3 } }), 40, QString());
    undoRedo.endSingle();
    EXPECT_EQ(direction().frameList[1].frameCount300(), 30);
    EXPECT_EQ(direction().frameList[2].frameCount300(), 40);
    ASSERT_EQ(undoRedo.undoStack()->count(), 1);
    undoRedo.undo();
    EXPECT_EQ(direction().frameList[1].frameCount300(), 10) << "one undo returns to the first value";
    EXPECT_EQ(direction().frameList[2].frameCount300(), 5) << "the other frame's edit is its own and undone too";
    undoRedo.redo();
    EXPECT_EQ(direction().frameList[1].frameCount300(), 30);

    push(hash({ { "target", "name" } }), "Villain");
    EXPECT_EQ(animation->name, "Villain");
    push(hash({ { "target", "locked" }, { "motionId", 1 }, { "directionId", 1 }, { "timelineId", 1 } }), true);
    EXPECT_TRUE(direction().timelineInfoList[0].locked);
    undoRedo.undo();
    undoRedo.undo();
    EXPECT_FALSE(direction().timelineInfoList[0].locked);
    EXPECT_EQ(animation->name, "Hero");
}

// Checks restored elements and lists as a whole. Counts or names alone would not show an undo that
// drops a field or puts an item back at another index.
TEST_F(AnimationEditTest, StructuralEditsUndoExactly)
{
    const AnimMotion second = animation->motionList[1];
    push(hash({ { "target", "deleteMotion" }, { "motionIndex", 1 } }), QVariant());
    EXPECT_EQ(motionNames(), (QStringList { "A", "C" }));
    undoRedo.undo();
    EXPECT_EQ(motionNames(), (QStringList { "A", "B", "C" }));
    EXPECT_TRUE(animation->motionList[1] == second);
    undoRedo.redo();
    EXPECT_EQ(motionNames(), (QStringList { "A", "C" }));
    undoRedo.undo();

    // The edit moves rather than swaps: A is taken out at 0 and put in at 2, and B and C shift
    // down. A swap would give C, B, A.
    push(hash({ { "target", "exchangeMotions" }, { "src", 0 }, { "dst", 2 } }), QVariant());
    EXPECT_EQ(motionNames(), (QStringList { "B", "C", "A" }));
    undoRedo.undo();
    EXPECT_EQ(motionNames(), (QStringList { "A", "B", "C" }));

    const QList<AnimArea> areas = direction().timelineInfoList[0].areaList;
    push(hash({ { "target", "swapArea" }, { "motionId", 1 }, { "directionId", 1 }, { "timelineId", 1 },
                { "areaIndex1", 0 }, { "areaIndex2", 1 } }), QVariant());
    EXPECT_EQ(direction().timelineInfoList[0].areaList[0].doubleField("x"), 8.0);
    undoRedo.undo();
    EXPECT_EQ(direction().timelineInfoList[0].areaList, areas);

    const QList<AnimFrame> frames = direction().frameList;
    push(hash({ { "target", "clearFrameList" }, { "motionId", 1 }, { "directionId", 1 } }), QVariant());
    EXPECT_TRUE(direction().frameList.isEmpty());
    undoRedo.undo();
    EXPECT_EQ(direction().frameList, frames);

    push(hash({ { "target", "addFrame" }, { "motionId", 1 }, { "directionId", 1 } }), frame(4, 15).toJson());
    EXPECT_EQ(direction().frameList.size(), 4);
    EXPECT_EQ(direction().frameList.last().id(), 4);
    undoRedo.undo();
    EXPECT_EQ(direction().frameList, frames);

    // The flag travels in the target hash beside the direction's JSON and has to end up on the
    // direction added to motion 2.
    push(hash({ { "target", "addDirection" }, { "motionId", 2 }, { "flagAddWallHitKeyframe", true } }),
         AnimDirection().toJson());
    EXPECT_TRUE(animation->motionList[1].directionList.last().flagAddWallHitKeyframe);
}

// A "set" takes over the source's content but not its id: the JSON carries id 99 and length 42,
// and the frame stays 2 with length 42.
TEST_F(AnimationEditTest, FrameReplacementKeepsTheIdAndTypeChangeIsUndoable)
{
    AnimFrame source = movedFrame(99, 42, 3.5);
    push(hash({ { "target", "set" }, { "motionId", 1 }, { "directionId", 1 }, { "frameId", 2 }, { "srcFrameId", 2 },
                { "dstFrameId", 2 } }), source.toJson());
    EXPECT_EQ(direction().frameList[1].id(), 2);
    EXPECT_EQ(direction().frameList[1].frameCount300(), 42);
    undoRedo.undo();
    EXPECT_EQ(direction().frameList[1].frameCount300(), 10);

    // The new id is passed as dstFrameId and the value stays empty; frameId and srcFrameId name
    // the frame as it is before the edit.
    push(hash({ { "target", "id" }, { "motionId", 1 }, { "directionId", 1 }, { "frameId", 2 }, { "srcFrameId", 2 },
                { "dstFrameId", 8 } }), QVariant());
    EXPECT_EQ(direction().frameList[1].id(), 8);
    undoRedo.undo();
    EXPECT_EQ(direction().frameList[1].id(), 2);

    // Written directly, so no step of its own holds it. The type change clears it, and undoing
    // that change must restore it.
    animation->animationName = "run";
    // Changing to the particle type empties the motions and resource infos and creates one
    // particle named "1". The undo has to put the old lists back and take the particle away.
    push(hash({ { "target", "changeType" } }), 2);
    EXPECT_EQ(animation->type, 2);
    EXPECT_TRUE(animation->motionList.isEmpty() && animation->resourceInfoList.isEmpty());
    ASSERT_EQ(animation->particleList.size(), 1);
    EXPECT_EQ(animation->particleList[0].textField("name"), "1");
    EXPECT_TRUE(animation->animationName.isEmpty());
    // Frame edits on a particle animation change nothing.
    push(hash({ { "target", "addFrame" }, { "motionId", 1 }, { "directionId", 1 } }), frame(4, 15).toJson());
    undoRedo.undo();
    undoRedo.undo();
    EXPECT_EQ(animation->type, 0);
    EXPECT_EQ(motionNames(), (QStringList { "A", "B", "C" }));
    EXPECT_EQ(animation->animationName, "run");
    EXPECT_TRUE(animation->particleList.isEmpty());
}

// Setting imageId with settingDialog also puts the tile cells of this direction's frames, which
// use resource info 1, back to 0. Both changes are one step: a single undo returns -1, 3 and 2, so
// image and cells cannot come apart in the history.
TEST_F(AnimationEditTest, NewSheetFromTheSettingsResetsFrameCellsInTheSameStep)
{
    animation->resourceInfoList[0].setField("imageId", -1);
    direction().frameList[0].setField("imageTileX", 3);
    direction().frameList[1].setField("imageTileY", 2);
    push(hash({ { "target", "imageId" }, { "settingDialog", true }, { "resourceInfoId", 1 } }), 12);
    EXPECT_EQ(animation->resourceInfoList[0].intField("imageId"), 12);
    EXPECT_EQ(direction().frameList[0].intField("imageTileX"), 0);
    EXPECT_EQ(direction().frameList[1].intField("imageTileY"), 0);
    undoRedo.undo();
    EXPECT_EQ(animation->resourceInfoList[0].intField("imageId"), -1);
    EXPECT_EQ(direction().frameList[0].intField("imageTileX"), 3);
    EXPECT_EQ(direction().frameList[1].intField("imageTileY"), 2);
}

namespace {

QList<int> frameLengths(const AnimDirection &direction)
{
    QList<int> lengths;
    for (const AnimFrame &f : direction.frameList)
        lengths.append(f.frameCount300());
    return lengths;
}

QList<int> frameIds(const AnimDirection &direction)
{
    QList<int> ids;
    for (const AnimFrame &f : direction.frameList)
        ids.append(f.id());
    return ids;
}

QList<int> areaFrames(const AnimDirection &direction)
{
    QList<int> frames;
    for (const AnimArea &a : direction.timelineInfoList[0].areaList)
        frames.append(a.frame());
    return frames;
}

} // namespace

// moveKeyframes returns the cells where the selected keyframes end up, and the selection unchanged
// when the move is refused. Landing on an unselected keyframe or before cell 0 is refused.
TEST_F(AnimationEditTest, AreaKeyframeMovesKeepFrameOrderAndRefuseCollisions)
{
    direction().timelineInfoList[0].areaList = { area(0, 0.0), area(10, 1.0), area(20, 2.0) };
    struct Case {
        QList<int> selection;
        int offset;
        QList<int> result;
        QList<int> frames;
    };
    // 10 + 15 = 25 passes 20, so the list is put back in cell order. 10 + 10 meets the unselected
    // 20 and is refused, but with both selected it goes through, because the keyframe at 20 moves
    // on to 30. 0 - 1 lies before the first cell.
    for (const Case &c : { Case { { 10 }, 15, { 25 }, { 0, 20, 25 } }, Case { { 10 }, 10, { 10 }, { 0, 10, 20 } },
                           Case { { 10, 20 }, 10, { 20, 30 }, { 0, 20, 30 } }, Case { { 20 }, -15, { 5 }, { 0, 5, 10 } },
                           Case { { 0 }, -1, { 0 }, { 0, 10, 20 } } }) {
        undoRedo.beginSequence("move");
        EXPECT_EQ(animation->moveKeyframes(1, 1, 1, c.selection, c.offset), c.result);
        undoRedo.endSequence();
        EXPECT_EQ(areaFrames(direction()), c.frames) << c.selection.first() << " by " << c.offset;
        // A refused move leaves nothing to undo. Either way the next case starts from 0, 10, 20.
        if (c.result != c.selection) {
            undoRedo.undo();
            EXPECT_EQ(areaFrames(direction()), (QList<int> { 0, 10, 20 })) << "one undo takes the whole move back";
        }
    }
    EXPECT_DOUBLE_EQ(direction().timelineInfoList[0].areaList[1].doubleField("x"), 1.0) << "areas move with their values";
}

// Moving a frame's start shifts length between frames and keeps the total of 45 units, nine cells.
// The starts here are cells 0, 2 and 6.
TEST_F(AnimationEditTest, FrameKeyframeMovesKeepTheTotalLengthAndStayInRange)
{
    direction().frameList = { frame(1, 10), frame(2, 20), frame(3, 15) };
    struct Case {
        int cell;
        int offset;
        QList<int> result;
        QList<int> ids;
        QList<int> lengths;
    };
    const QList<int> ids { 1, 2, 3 };
    const QList<int> lengths { 10, 20, 15 };
    // Cell 2 by 1 passes 5 units from frame 2 to frame 1: 15, 15, 15. Cell 6 by -5 starts frame 3
    // at cell 1; frame 2 still starts at cell 2 and now runs to the end: 5, 5, 35. Cell 2 by 5
    // puts frame 2 behind frame 3: 30, 5, 10. Landing on cell 0, moving the first frame and
    // reaching the end at cell 9 are refused.
    for (const Case &c : { Case { 2, 1, { 3 }, ids, { 15, 15, 15 } }, Case { 2, -1, { 1 }, ids, { 5, 25, 15 } },
                           Case { 6, -5, { 1 }, { 1, 3, 2 }, { 5, 5, 35 } }, Case { 2, -2, { 2 }, ids, lengths },
                           Case { 0, 1, { 0 }, ids, lengths }, Case { 6, 3, { 6 }, ids, lengths },
                           Case { 2, 5, { 7 }, { 1, 3, 2 }, { 30, 5, 10 } } }) {
        undoRedo.beginSequence("move");
        EXPECT_EQ(animation->moveKeyframes(1, 1, AnimationData::kFrameTimelineId, { c.cell }, c.offset), c.result);
        undoRedo.endSequence();
        EXPECT_EQ(frameIds(direction()), c.ids) << c.cell << " by " << c.offset;
        EXPECT_EQ(frameLengths(direction()), c.lengths) << c.cell << " by " << c.offset;
        int total = 0;
        for (int length : frameLengths(direction()))
            total += length;
        EXPECT_EQ(total, 45);
        if (c.result != QList<int> { c.cell }) {
            undoRedo.undo();
            EXPECT_EQ(frameLengths(direction()), lengths);
        }
    }
    // Cell 4 starts no frame: it is told and skipped, and the frame at cell 2 still moves.
    MessageCapture capture;
    undoRedo.beginSequence("move");
    EXPECT_EQ(animation->moveKeyframes(1, 1, AnimationData::kFrameTimelineId, { 2, 4 }, -1), (QList<int> { 1, 4 }));
    undoRedo.endSequence();
    EXPECT_EQ(frameLengths(direction()), (QList<int> { 5, 25, 15 }));
    EXPECT_TRUE(capture.hasWarning("index not found")) << capture.warningText().toStdString();
    undoRedo.undo();

    // Cells count truncated lengths: frame 2 (8 units) is one cell long, so moving frame 3 one
    // cell earlier reaches frame 2's start; frame 3 takes its place and its length, and it goes.
    direction().frameList = { frame(1, 7), frame(2, 8), frame(3, 30) };
    undoRedo.beginSequence("move");
    // Frame 3 starts at 7 + 8 = 15 units, which is cell 3. The result is the cell where it really
    // lands, 7 / 5 = 1, not the 2 asked for, and its length becomes 8 + 30 = 38.
    EXPECT_EQ(animation->moveKeyframes(1, 1, AnimationData::kFrameTimelineId, { 3 }, -1), (QList<int> { 1 }));
    undoRedo.endSequence();
    EXPECT_EQ(frameIds(direction()), (QList<int> { 1, 3 }));
    EXPECT_EQ(frameLengths(direction()), (QList<int> { 7, 38 }));
    undoRedo.undo();
    EXPECT_EQ(frameIds(direction()), (QList<int> { 1, 2, 3 }));
    EXPECT_EQ(frameLengths(direction()), (QList<int> { 7, 8, 30 }));

    direction().frameList = { frame(1, 10), frame(2, 20), frame(3, 15) };
    // Without an image the result is an empty list, whereas a refused move hands back the
    // selection.
    direction().setField("resourceInfoId", -1);
    EXPECT_TRUE(animation->moveKeyframes(1, 1, AnimationData::kFrameTimelineId, { 2 }, 1).isEmpty()) << "no image";
}

// An edit that is refused, or finds nothing to change, leaves the history as it was: what
// could be redone before can still be redone.
TEST_F(AnimationEditTest, ARefusedEditKeepsWhatCanBeRedone)
{
    // The fixture has one resource info, at index 0, and its timeline 1 has type 0, which is no
    // connection. Frame 2 is asked to take the id that frame 3 holds, then the id it has already.
    const QList<std::pair<const char *, std::function<void()>>> refused = {
        { "a resource index past the list", [this] { animation->setResourceInfoValue(5, 1, true); } },
        { "an unknown resource property", [this] { animation->setResourceInfoValue(0, 9, 1); } },
        { "a timeline no direction holds", [this] { animation->setTimelineName(99, "wall"); } },
        { "a timeline that is no connection", [this] { animation->deleteConnectionTimeline(1); } },
        { "a connection timeline that does not exist", [this] { animation->deleteConnectionTimeline(99); } },
        { "a frame id in use", [this] { animation->setFrameValue(1, 1, 2, "id", 3); } },
        { "an unchanged frame id", [this] { animation->setFrameValue(1, 1, 2, "id", 2); } },
    };
    for (const auto &edit : refused) {
        // Leaves one undone step. Pushing onto a QUndoStack deletes the undone commands, so an
        // edit that pushed even an empty command would make canRedo false.
        animation->setMotionValue(1, "name", "Z");
        undoRedo.undo();
        ASSERT_TRUE(undoRedo.canRedo());
        const int frames = direction().frameList.size();
        edit.second();
        EXPECT_EQ(direction().frameList.size(), frames) << edit.first;
        EXPECT_TRUE(undoRedo.canRedo()) << edit.first;
        undoRedo.redo();
        EXPECT_EQ(animation->motionList[0].textField("name"), "Z") << edit.first;
        undoRedo.undo();
    }
}
