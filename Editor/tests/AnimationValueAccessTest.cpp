/*
 * Reads and writes animation values through ProjectData by animation, motion, direction, frame and
 * track id, and through AnimationData itself. The fixture builds one motion animation and keeps a
 * pointer to the object the project uses, so a record changed through `animation` or `direction()`
 * shows in the project's next answer. Edits of that animation land on the stack of the fixture's
 * UndoRedo, while a loose copy takes them directly. A MessageCapture is declared just before the
 * calls whose warnings it counts, so moving one changes the expected numbers.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"
#include "UndoRedo.h"
#include "AnimationPartFixture.h"

#include <gtest/gtest.h>

#include <QUndoStack>

#include <functional>

namespace {

// Gives the track one area per entry of `frames`, in the order given, with the other area fields
// at their defaults. track(5, 1, { 0, 2 }) is named "t5" and has keyframes at cells 0 and 2; an
// empty list makes a track without keyframes.
AnimDirection::TimelineInfo track(int id, int type, const QList<int> &frames)
{
    AnimDirection::TimelineInfo timeline;
    timeline.setField("id", id);
    timeline.setField("name", QString("t%1").arg(id));
    timeline.setField("timelineType", type);
    for (int at : frames) {
        AnimArea area;
        area.setField("frame", at);
        timeline.areaList.append(area);
    }
    return timeline;
}

class AnimationValueAccessTest : public ::testing::Test
{
protected:
    // Animation 3: motion 1 with directions 1 and 2 (frames of 5, 7 and 5 units on a sheet of
    // three columns, connection track 4 and hit track 5 in both).
    void SetUp() override
    {
        animation = new AnimationData();
        animation->id = 3;
        animation->name = "hero";
        AnimResourceInfo sheet;
        sheet.setField("id", 1);
        sheet.setField("image", true);
        sheet.setField("hdivCount", 3);
        sheet.setField("vdivCount", 3);
        animation->resourceInfoList = { sheet };
        AnimMotion motion;
        motion.setField("id", 1);
        motion.setField("name", "walk");
        for (int d = 1; d <= 2; d++) {
            AnimDirection direction;
            direction.setField("id", d);
            direction.setField("name", QString("d%1").arg(d));
            direction.setField("resourceInfoId", 1);
            direction.setField("yFlip", d == 2);
            // Ids run from 1 and cells from 0, so frame 2 is frameList[1] and lies at cell 1. The
            // lengths add up to 17 units, yet each frame takes one cell.
            direction.frameList = { frame(1, 5), frame(2, 7), frame(3, 5) };
            direction.timelineInfoList = { track(4, 3, {}), track(5, 1, { 0, 2 }) };
            motion.directionList.append(direction);
        }
        animation->motionList = { motion };
        project.collection<AnimationData>().appendData(animation);
    }

    // `d` is an index in the list, not an id: direction(1) is the direction with id 2. The
    // reference leads into the animation's own lists, so fetch it again after a step that may
    // rebuild them.
    AnimDirection &direction(int d = 0) { return animation->motionList[0].directionList[d]; }

    UndoRedo undoRedo;
    ProjectData project;
    AnimationData *animation = nullptr;
};

} // namespace

TEST_F(AnimationValueAccessTest, SelectionsAnswerWhetherTheirValuesDiffer)
{
    // 1 stands for a value that is on in the whole selection and 2 for a mixed one, which is not
    // the numbering of Qt::CheckState. Direction 1 has yFlip off and direction 2 has it on, hence
    // 2; with both on the answer is 1.
    EXPECT_EQ(project.getAnimationDirectionDataValueMulti(3, 1, { 1, 2 }, "yFlip"), QVariant(2));
    direction(0).setField("yFlip", true);
    EXPECT_EQ(project.getAnimationDirectionDataValueMulti(3, 1, { 1, 2 }, "yFlip"), QVariant(1));
    // A number comes back as a pair, the mixed flag and then a value. Frames 1 and 2 last 5 and 7
    // units, so the flag is 2 and the value is that of frame 1.
    EXPECT_EQ(project.getAnimationFrameDataValueMulti(3, 1, 1, { 1, 2 }, "frameCount300"),
              QVariant(QVariantList { 2, 5 }));
    EXPECT_EQ(project.getAnimationFrameDataValueMulti(3, 1, 1, {}, "frameCount300"),
              QVariant(QVariantList { 0, AnimFrame().frameCount300() })) << "nothing chosen: a default frame";
}

TEST_F(AnimationValueAccessTest, FrameCellsAndFallbacks)
{
    const int expected[] = { 1, 2, 3, -1 };
    for (int cell = 0; cell < 4; cell++) {
        EXPECT_EQ(project.getAnimationFrameId(3, 1, 1, cell), expected[cell]) << cell;
        EXPECT_EQ(project.isAnimationFrameKeyframe(3, 1, 1, cell), cell < 3) << cell;
    }
    MessageCapture messages;
    EXPECT_EQ(project.getAnimationFrameId(3, 1, 9, 0), -1);
    EXPECT_EQ(messages.count("not found"), 1);

    // -2 is answered with a fixed name although the animation has no such direction, and `exists`
    // says so. The unknown id 9 takes its name from the first direction instead; the frame lookup
    // above has no such fallback and gives -1.
    EXPECT_EQ(project.getAnimationDirectionDataValue(3, 1, -2, "name").toString(), "According to move direction");
    EXPECT_EQ(project.getAnimationDirectionDataValue(3, 1, -2, "exists"), QVariant(false));
    EXPECT_EQ(project.getAnimationDirectionDataValue(3, 1, 9, "name").toString(), "d1") << "the first direction stands in";
    EXPECT_EQ(project.getAnimationFrameDataValue(3, 1, 1, 1, "isFirstFrame"), QVariant(true));
    EXPECT_EQ(project.getAnimationFrameDataValue(3, 1, 1, 2, "isFirstFrame"), QVariant(false));
    EXPECT_EQ(project.getAnimParticleValue(99, "layerCount"), QVariant(0));
    EXPECT_EQ(project.getAnimationDirectionConnectionIdList(3, 1, 1), QVariant(QVariantList { 4 }));
    EXPECT_EQ(project.getAnimationIdList(AnimationData::Motion), QList<int> { 3 });
    EXPECT_TRUE(project.getAnimationIdList(AnimationData::Effect).isEmpty());
}

TEST_F(AnimationValueAccessTest, SettersAreUndoableEdits)
{
    const int steps = undoRedo.undoStack()->count();
    // { 2 } is a frame id, so frameList[1] changes. animIndex counts the sheet's cells row by row:
    // with three columns, 7 gives column 7 % 3 = 1 and row 7 / 3 = 2.
    project.setAnimationFrameDataValueMulti(3, 1, 1, { 2 }, "animIndex", 7);
    EXPECT_EQ(direction().frameList[1].intField("imageTileX"), 1);
    EXPECT_EQ(direction().frameList[1].intField("imageTileY"), 2);
    EXPECT_GT(undoRedo.undoStack()->count(), steps);

    project.setTimelineInfoValue(3, 1, 1, 4, "name", "hand");
    EXPECT_EQ(direction(1).getTimelineInfo(4)->textField("name"), "hand") << "a connection's name is shared";

    // Cell 1 has no keyframe, so setting x there makes one and then writes to it. The sequence
    // joins both into one step, which the single undo below relies on.
    undoRedo.beginSequence("area");
    project.setTimelineAreaValue(3, 1, 1, 5, 1, "x", 12.0);
    undoRedo.endSequence();
    const QList<AnimArea> &areas = direction().getTimelineInfo(5)->areaList;
    // Fatal, because areas[1] is read next. The new keyframe goes between those at 0 and 2, so the
    // list stays ordered by frame.
    ASSERT_EQ(areas.size(), 3) << "a keyframe is made at the cell";
    EXPECT_EQ(areas[1].frame(), 1);
    EXPECT_EQ(areas[1].field("x").toDouble(), 12.0);
    undoRedo.undo();
    EXPECT_EQ(direction().getTimelineInfo(5)->areaList.size(), 2) << "made and set in one step";

    // The answer is newly written JSON with the cells after the move: 2 moved by -1 gives 1. An
    // empty object therefore comes back with spaces in it, while for the unknown animation 99 the
    // given text is returned as it is.
    EXPECT_EQ(project.moveKeyframes(3, 1, 1, "{}", 1), "{  }");
    EXPECT_EQ(project.moveKeyframes(99, 1, 1, "{\"5\": [0]}", 1), "{\"5\": [0]}");
    EXPECT_EQ(project.moveKeyframes(3, 1, 1, "{\"5\": [2]}", -1), "{ \"5\": [ 1 ] }");
}

TEST_F(AnimationValueAccessTest, TracksAndNamesOfMotionsAndDirections)
{
    // Track 5 has areas at frames 0 and 2.
    EXPECT_EQ(project.getTimelineAreaValueMulti(3, 1, 1, 5, { 0, 2 }, "isKey"), QVariant(1));
    EXPECT_EQ(project.getTimelineAreaValueMulti(3, 1, 1, 5, { 0, 1 }, "isKey"), QVariant(2));
    EXPECT_EQ(project.getTimelineAreaValueMulti(3, 1, 1, 99, { 0 }, "isKey"), QVariant(0)) << "no such track";
    // The id is looked at before the type: this one reads as Frame although type 1 is Hit for
    // track 5. A type without a name gives an empty string.
    EXPECT_EQ(ProjectData::getTimelineTypeName(99999998, 1), "Frame");
    EXPECT_EQ(ProjectData::getTimelineTypeName(5, 1), "Hit");
    EXPECT_EQ(ProjectData::getTimelineTypeName(5, 7), "");

    // A free name is kept and a taken one gets "(1)". A number in brackets at the end is counted
    // up, so "walk(4)" becomes "walk(5)" and not "walk(4)(1)".
    EXPECT_EQ(project.getValidMotionName(3, "run"), "run");
    EXPECT_EQ(project.getValidMotionName(3, "walk"), "walk(1)");
    animation->motionList[0].setField("name", "walk(4)");
    EXPECT_EQ(project.getValidMotionName(3, "walk(4)"), "walk(5)");
    EXPECT_EQ(project.getValidDirectionName(3, 1, "d2"), "d2(1)");
    MessageCapture messages;
    EXPECT_EQ(project.getValidDirectionName(3, 9, "d2"), "d2") << "no such motion";
    EXPECT_EQ(project.getValidMotionName(9, "walk"), "walk");
    EXPECT_EQ(messages.count("not found"), 2);
}

TEST_F(AnimationValueAccessTest, KeyframeInfoTellsKeysWithinTheDirectionAndFalseForWhatIsMissing)
{
    // Frames of 5, 7 and 5 units make three cells; hit track 5 has areas at 0 and 2, and one
    // at cell 3 lies past the end.
    AnimArea late;
    late.setField("frame", 3);
    direction().getTimelineInfo(5)->areaList.append(late);
    const auto info = [this](int animationId, int motionId, int directionId, int timelineId, int cell) {
        return project.getTimelineKeyframeInfo(animationId, motionId, directionId, timelineId, cell);
    };
    // A cell with a key answers with a list that begins with true, a cell without one with a list
    // of a single false. A missing track, motion or animation answers with a plain false, so the
    // checks below compare different types on purpose.
    const QVariantList keyed { true, true };
    const QVariantList unkeyed { false };
    EXPECT_EQ(info(3, 1, 1, AnimationData::kFrameTimelineId, 1), QVariant(keyed));
    EXPECT_EQ(info(3, 1, 1, AnimationData::kFrameTimelineId, 3), QVariant(unkeyed));
    EXPECT_EQ(info(3, 1, 1, 5, 2).toList().value(0), QVariant(true));
    EXPECT_EQ(info(3, 1, 1, 5, 1), QVariant(unkeyed));
    EXPECT_EQ(info(3, 1, 1, 5, 3), QVariant(unkeyed)) << "past the direction's end";

    MessageCapture messages;
    EXPECT_EQ(info(3, 1, 1, 99, 0), QVariant(false)) << "no such track";
    EXPECT_EQ(messages.count("not found"), 1);
    EXPECT_EQ(info(3, 9, 1, AnimationData::kFrameTimelineId, 0), QVariant(false));
    EXPECT_EQ(info(99, 1, 1, 5, 0), QVariant(false));

    // An effect has its frames in the animation itself, without motions or directions, so -1 is
    // passed for both ids.
    auto *effect = new AnimationData();
    effect->id = 4;
    effect->type = AnimationData::Effect;
    effect->resourceInfoList = { sheet(1, 1, 3, 3) };
    effect->frameList = { frame(1, 10) };
    project.collection<AnimationData>().appendData(effect);
    EXPECT_EQ(info(4, -1, -1, AnimationData::kFrameTimelineId, 0), QVariant(keyed));
    EXPECT_EQ(info(4, -1, -1, 5, 0), QVariant(QVariantList())) << "an effect has no area tracks";
}

TEST_F(AnimationValueAccessTest, TimelineLengthsAndValuesWarnOfAMissingDirectionOrTrack)
{
    // Set to the opposite of the default, so that true has to come from the record; the failing
    // lookups below answer false.
    direction().setField("frameLocked", true);
    EXPECT_EQ(project.getTimelineTotalFrameCount(3, 1, 1), 3) << "17 units make three cells";
    EXPECT_EQ(project.getTimelineInfoValue(3, 1, 1, AnimationData::kFrameTimelineId, "frameLocked"), QVariant(true));
    EXPECT_EQ(project.getTimelineInfoValue(3, 1, 1, 5, "name"), QVariant("t5"));

    MessageCapture messages;
    EXPECT_EQ(project.getTimelineTotalFrameCount(3, 1, 9), 0);
    EXPECT_EQ(messages.count("direction not found"), 1);
    EXPECT_EQ(project.getTimelineInfoValue(3, 9, 1, AnimationData::kFrameTimelineId, "frameLocked"), QVariant(false));
    EXPECT_EQ(messages.count("direction not found"), 2);
    EXPECT_EQ(project.getTimelineInfoValue(3, 1, 1, 99, "name"), QVariant(QString()));
    EXPECT_EQ(messages.count("timelineInfo not found"), 1);
    EXPECT_EQ(project.getTimelineTotalFrameCount(99, 1, 1), 0);
    EXPECT_EQ(project.getTimelineInfoValue(99, 1, 1, AnimationData::kFrameTimelineId, "framePreviewVisible"),
              QVariant(true));
    EXPECT_EQ(messages.warnings().size(), 3) << "no animation is not warned of";

    // An effect animation's frames are its own: a direction it still names is not read.
    animation->type = AnimationData::Effect;
    // frameLocked is still true in direction 1 from the start of the test, so false shows that the
    // direction is passed by.
    EXPECT_EQ(project.getTimelineInfoValue(3, 1, 1, AnimationData::kFrameTimelineId, "frameLocked"), QVariant(false));
    EXPECT_EQ(project.getTimelineInfoValue(3, 1, 1, AnimationData::kFrameTimelineId, "framePreviewVisible"),
              QVariant(true));
    EXPECT_EQ(project.getTimelineInfoValue(3, 1, 1, 5, "name"), QVariant(QString()));
    EXPECT_EQ(project.getTimelineInfoValue(3, 9, 9, 5, "name"), QVariant(QString()));
    EXPECT_EQ(messages.warnings().size(), 3) << "an effect lacks no direction and no track";
}

// A resource outside the list reads as a default one, with a warning, except the first of an
// effect animation, which is made when it is first asked for.
TEST_F(AnimationValueAccessTest, ResourceInfoValuesOutsideTheListAreDefaultsAndAnEffectGetsItsFirst)
{
    // The second argument is a position in the list, not an id: the sheet with id 1 is at 0, and 1
    // is already past the end.
    EXPECT_EQ(project.getAnimationResourceInfoDataValue(3, 0, "hdivCount"), QVariant(3));
    {
        MessageCapture capture;
        EXPECT_EQ(project.getAnimationResourceInfoDataValue(3, 1, "hdivCount"), QVariant(1));
        EXPECT_TRUE(capture.hasWarning("index out of range 0 1 1")) << capture.warningText().toStdString();
        EXPECT_FALSE(animation->getResourceInfoValue(0, 5).isValid());
        EXPECT_TRUE(capture.hasWarning("invalid property value 5"));
    }
    animation->resourceInfoList.clear();
    {
        MessageCapture capture;
        EXPECT_EQ(animation->getResourceInfoValue(0, "id"), QVariant(-1));
        EXPECT_TRUE(animation->resourceInfoList.isEmpty()) << "a motion animation is given nothing";
    }
    animation->type = AnimationData::Effect;
    MessageCapture capture;
    // The id reads -1 before and after the change of type, so the size of the list is what tells a
    // record that was made from a default that was just returned.
    EXPECT_EQ(animation->getResourceInfoValue(0, "id"), QVariant(-1));
    ASSERT_EQ(animation->resourceInfoList.size(), 1);
    EXPECT_EQ(animation->getResourceInfoValue(0, "vdivCount"), QVariant(1));
    EXPECT_EQ(animation->resourceInfoList.size(), 1) << "the second call finds it";
    EXPECT_TRUE(capture.warnings().isEmpty()) << capture.warningText().toStdString();
    // The resource was made by a getter, so it must leave nothing to undo.
    EXPECT_EQ(undoRedo.undoStack()->count(), 0);
}

// A keyframe value of a name the keyframe lacks is taken as a step and changes nothing; set
// directly, it is ignored without a word.
TEST_F(AnimationValueAccessTest, AnUnknownKeyframeValueChangesNothing)
{
    const AnimArea before = direction().getTimelineInfo(5)->areaList[0];
    MessageCapture capture;
    undoRedo.beginSequence("area");
    animation->setKeyframeValue(1, 1, 5, 0, "depth", 3);
    undoRedo.endSequence();
    EXPECT_EQ(undoRedo.undoStack()->count(), 1);
    EXPECT_TRUE(direction().getTimelineInfo(5)->areaList[0] == before);

    AnimationData loose(*animation);
    loose.setKeyframeValue(1, 1, 5, 0, "depth", 3);
    EXPECT_TRUE(capture.warnings().isEmpty()) << capture.warningText().toStdString();
}

// A value of a name its record lacks is taken as a step of the animation that changes nothing;
// set directly, it is refused with the record's warning.
TEST_F(AnimationValueAccessTest, AnUnknownNameIsAStepThatChangesNothingOrAWarningWhenSetDirectly)
{
    // The same `set` runs on the project's animation and on a loose copy, so both ways of editing
    // get identical input.
    struct Case { const char *warning; std::function<void(AnimationData &)> set; };
    const Case cases[] = {
        { "AnimMotion::setValue \"Unknown propertyName\"", [](AnimationData &a) { a.setMotionValue(1, "depth", 3); } },
        { "AnimDirection::setValue \"Unsupported propertyName\"",
          [](AnimationData &a) { a.setDirectionValue(1, 1, "depth", 3); } },
        { "AnimFrame::setValue \"Unknown propertyName\"", [](AnimationData &a) { a.setFrameValue(1, 1, 1, "depth", 3); } },
    };
    for (const Case &c : cases) {
        // The whole animation is compared as text, so a change to a record other than the
        // addressed one would show too.
        const QByteArray before = animation->toJson(QString(), QString(), false, false).toUtf8();
        const int steps = undoRedo.undoStack()->count();
        undoRedo.beginSequence("unknown");
        c.set(*animation);
        undoRedo.endSequence();
        EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1) << c.warning;
        EXPECT_EQ(animation->toJson(QString(), QString(), false, false).toUtf8(), before) << c.warning;

        AnimationData loose(*animation);
        MessageCapture capture;
        c.set(loose);
        EXPECT_TRUE(capture.hasWarning(c.warning)) << capture.warningText().toStdString();
    }
}
