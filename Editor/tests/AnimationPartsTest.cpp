/*
 * Checks how an animation record edits its motions, directions, frames, resources, keyframes and
 * particle layers, and how the frame and motion services read and edit a chosen part by id. The
 * fixture puts animation 3 into a project and keeps its pointer, so that an edit made through the
 * record or a service can be read back from it. Test data is written directly into the lists and
 * records no undo step; the edits under test go through the record's methods, and the tests then
 * undo them or compare the step count. Several tests also add animation-only resources or objects
 * to the same project, which the animation refers to or is referred to by id.
 */
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/AnimationFrameDataService.h"
#include "ProjectData/AnimationMotionDataService.h"
#include "ProjectData/ObjectData.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"
#include "AnimationPartFixture.h"
#include "ObjectRecordFixture.h"
#include "MessageCapture.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QUndoStack>

namespace {

// Reuses the sheet helper with a 1 x 1 division and turns the image flag off. The imageId field
// then holds the id of an AnimOnlyData record instead of an image.
AnimResourceInfo animOnly(int id, int animOnlyId)
{
    AnimResourceInfo info = sheet(id, animOnlyId, 1, 1);
    info.setField("image", false);
    return info;
}

// The order of the five values matters: setResourceInfoList receives them as a plain list without
// names, as id, image flag, image id, columns and rows.
QVariantList entry(const AnimResourceInfo &info)
{
    return { info.id(), info.boolField("image"), info.intField("imageId"), info.intField("hdivCount"),
             info.intField("vdivCount") };
}

QList<int> timelineIds(const AnimDirection &direction)
{
    QList<int> ids;
    for (const AnimDirection::TimelineInfo &timeline : direction.timelineInfoList)
        ids.append(timeline.id());
    return ids;
}

class AnimationPartsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        animation = new AnimationData();
        animation->id = 3;
        animation->name = "Hero";
        project.collection<AnimationData>().appendData(animation);
    }

    // A motion with one direction of the given frames, drawn from resource info 1.
    void addMotion(int motionId, const QList<AnimFrame> &frames, int resourceInfoId = 1)
    {
        AnimMotion motion;
        motion.setField("id", motionId);
        motion.setField("name", QString("m%1").arg(motionId));
        AnimDirection direction;
        direction.setField("id", 1);
        direction.setField("resourceInfoId", resourceInfoId);
        direction.frameList = frames;
        motion.directionList = { direction };
        animation->motionList.append(motion);
    }

    // Takes positions, not ids, and looks the direction up anew on each call, so it stays right
    // after an undo has replaced a list. Writing through the reference bypasses the undo stack.
    AnimDirection &direction(int m = 0, int d = 0) { return animation->motionList[m].directionList[d]; }

    // QUndoStack counts undone commands too until a new one is pushed, and a macro counts as one.
    // An undo therefore does not lower the number; an unchanged count means that nothing new was
    // recorded.
    int undoCount() const { return undoRedo.undoStack()->count(); }

    UndoRedo undoRedo;
    ProjectData project;
    AnimationData *animation = nullptr;
};

} // namespace

TEST_F(AnimationPartsTest, NewMotionHasADefaultDirectionAndIsOneUndoStep)
{
    // Here setValue acts as a command: the name firstMotionId makes a motion when the list is
    // empty, and the value 0 is not stored as an id.
    animation->setValue("firstMotionId", 0);
    ASSERT_EQ(animation->motionList.size(), 1);
    const AnimMotion &motion = animation->motionList.first();
    EXPECT_EQ(motion.id(), 1);
    EXPECT_EQ(motion.textField("name"), "motion001");
    ASSERT_EQ(motion.directionList.size(), 1);
    const AnimDirection &made = motion.directionList.first();
    EXPECT_EQ(made.textField("name"), "direction001");
    EXPECT_TRUE(made.flagAddWallHitKeyframe);
    // No resource exists yet, so the direction has the id -1 and no frames. With a resource in the
    // list a new direction gets both, as the next test shows.
    EXPECT_EQ(made.intField("resourceInfoId"), -1);
    EXPECT_TRUE(made.frameList.isEmpty());
    EXPECT_EQ(timelineIds(made), (QList<int> { 1, 2, 3, 4 }));
    QList<int> types;
    for (const AnimDirection::TimelineInfo &timeline : made.timelineInfoList)
        types.append(timeline.intField("timelineType"));
    EXPECT_EQ(types, (QList<int> { 0, 1, 2, 3 }));
    EXPECT_EQ(undoCount(), 1) << "the motion and its direction are one step";
    animation->setValue("firstMotionId", 0);
    EXPECT_EQ(animation->motionList.size(), 1) << "a first motion is added once";
    undoRedo.undo();
    EXPECT_TRUE(animation->motionList.isEmpty());

    animation->motionList.clear();
    for (const char *name : { "motion001", "motion007", "run" }) {
        AnimMotion named;
        named.setField("id", animation->motionList.size() + 1);
        named.setField("name", QString(name));
        animation->motionList.append(named);
    }
    animation->appendNewMotion();
    // The name takes the highest number in use plus one, 7 + 1 = 8, without filling the gap from 2
    // to 6; "run" carries no number and does not count. The id is counted separately: 1 to 3 are
    // taken, so it is 4.
    EXPECT_EQ(animation->motionList.last().textField("name"), "motion008");
    EXPECT_EQ(animation->motionList.last().id(), 4);
}

TEST_F(AnimationPartsTest, NewDirectionFollowsTheTemplateAndTheFirstResource)
{
    animation->resourceInfoList = { sheet(5, 9, 4, 4) };
    addMotion(1, {}, 5);
    direction().timelineInfoList.clear();
    // Two timelines of type 3 with the ids 4 and 7 replace whatever the template direction had, so
    // that ids copied from it can be told from newly given ones.
    for (int id : { 4, 7 }) {
        AnimDirection::TimelineInfo connection;
        connection.setField("id", id);
        connection.setField("timelineType", 3);
        connection.setField("name", QString("c%1").arg(id));
        direction().timelineInfoList.append(connection);
    }
    animation->motionList[0].setField("dispFrameCount300", 20);
    const int directionId = animation->appendNewDirection(1);
    EXPECT_EQ(directionId, 2);
    const AnimDirection &made = direction(0, 1);
    // The template's connections come first with their ids kept. The three further timelines take
    // the free ids 1, 2 and 3.
    EXPECT_EQ(timelineIds(made), (QList<int> { 4, 7, 1, 2, 3 }));
    EXPECT_EQ(made.intField("resourceInfoId"), 5);
    ASSERT_EQ(made.frameList.size(), 1);
    EXPECT_EQ(made.frameList[0].id(), 1);
    // The single frame of a sheet direction gets its length from the motion's dispFrameCount300.
    EXPECT_EQ(made.frameList[0].frameCount300(), 20);
    EXPECT_EQ(animation->appendNewDirection(99), -1) << "no motion, no direction";
}

TEST_F(AnimationPartsTest, FramesAreRebuiltFromAnAnimationOnlyResource)
{
    // Frame lengths are the gaps between keyframes, the last one running to the total. Animation
    // "a" gives 10, 25 - 10 = 15 and 40 - 25 = 15; "b" gives 10, 20 and 10. The two differ, so the
    // lengths tell which animation was used.
    auto *resource = AnimOnlyData::fromJson(JsonWrapper(QJsonDocument(QJsonObject {
            { "id", 8 }, { "name", "walk" }, { "filename", "walk.ssbp" },
            { "animationInfoList", QJsonArray {
                  QJsonObject { { "name", "a" }, { "totalFrameCount", 40 }, { "keyframeList", QJsonArray { 0, 10, 25 } } },
                  QJsonObject { { "name", "b" }, { "totalFrameCount", 40 }, { "keyframeList", QJsonArray { 0, 10, 30 } } } } } })));
    ASSERT_NE(resource, nullptr);
    project.collection<AnimOnlyData>().appendData(resource);
    animation->resourceInfoList = { animOnly(1, 8) };
    addMotion(1, { frame(1, 5) });

    // Changing the animation name also rebuilds the direction's frames within the same step. The
    // ids count from 1 here, so the last of three frames has the id 3.
    animation->setDirectionValue(1, 1, "animationName", "b");
    EXPECT_EQ(lengths(direction().frameList), (QList<int> { 10, 20, 10 }));
    EXPECT_EQ(direction().frameList.last().id(), 3);
    undoRedo.undo();
    EXPECT_EQ(lengths(direction().frameList), (QList<int> { 5 })) << "the name and the frames go back together";

    animation->appendNewDirection(1);
    EXPECT_EQ(lengths(direction(0, 1).frameList), (QList<int> { 10, 15, 15 })) << "a new direction takes the first animation";

    for (const QString &name : { QString("missing"), QString() }) {
        direction().setField("animationName", name);
        animation->remakeFrameList(1, 1);
        EXPECT_EQ(lengths(direction().frameList), (QList<int> { 5 })) << "an unknown animation leaves the frames: " << name.toStdString();
    }
    project.collection<AnimOnlyData>().appendData(AnimOnlyData::fromJson(JsonWrapper(QJsonDocument(QJsonObject {
            { "id", 9 }, { "name", "still" }, { "filename", "still.ssbp" }, { "animationInfoList", QJsonArray() } }))));
    // Resource info 1 now leads to record 9, which exists but has an empty animation list. This is
    // a different case from a name that is not found in a filled list.
    animation->resourceInfoList = { animOnly(1, 9) };
    direction().setField("animationName", QString());
    MessageCapture log;
    animation->remakeFrameList(1, 1);
    EXPECT_EQ(lengths(direction().frameList), (QList<int> { 5 })) << "a resource without animations leaves the frames";
    EXPECT_TRUE(log.hasWarning("animationInfo not found")) << "and says why";
    // A second capture, begun after the first warning, so that the check below covers only what
    // adding the direction logs.
    MessageCapture quiet;
    animation->appendNewDirection(1);
    // Index 2 is the third direction: the fixture made the first, and the earlier
    // appendNewDirection call made the second.
    EXPECT_TRUE(direction(0, 2).frameList.isEmpty());
    EXPECT_FALSE(quiet.hasWarning("animationInfo not found")) << "a new direction over it simply has no frames";
}

TEST_F(AnimationPartsTest, FrameListIsMadeFromAnAnimationEntryUnlessItAlreadyMatches)
{
    AnimOnlyData::AnimationInfoData info;
    info.totalFrameCount = 40;
    info.keyframeList = { 0, 10, 25 };
    addMotion(1, { frame(1, 5) });
    // A static call that gets only ids (animation 3, motion 1, direction 1), so the animation has
    // to be registered in the project to be found.
    AnimationData::makeFrameList(info, 3, 1, 1);
    EXPECT_EQ(lengths(direction().frameList), (QList<int> { 10, 15, 15 }));
    // Unlike the frames rebuilt through setDirectionValue, which count from 1.
    EXPECT_EQ(direction().frameList.first().id(), 0) << "ids count from 0";
    EXPECT_EQ(direction().frameList.last().id(), 2);

    const int steps = undoCount();
    AnimationData::makeFrameList(info, 3, 1, 1);
    EXPECT_EQ(undoCount(), steps) << "matching frames are left alone";
    undoRedo.undo();
    EXPECT_EQ(lengths(direction().frameList), (QList<int> { 5 }));

    animation->type = AnimationData::Effect;
    animation->frameList = { frame(4, 40) };
    // An effect has its frames on the animation itself, so motion 9 and direction 9, which do not
    // exist, make no difference.
    AnimationData::makeFrameList(info, 3, 9, 9);
    EXPECT_EQ(lengths(animation->frameList), (QList<int> { 10, 15, 15 })) << "an effect animation's own frames";
    animation->type = AnimationData::Particle;
    // Neither a particle animation nor the unknown animation 99 gets frames. The motion's list
    // still has the single frame that the undo restored.
    AnimationData::makeFrameList(info, 3, 1, 1);
    AnimationData::makeFrameList(info, 99, 1, 1);
    EXPECT_EQ(lengths(direction().frameList), (QList<int> { 5 }));
}

TEST_F(AnimationPartsTest, IdChangesAreUndoableAndStayUnique)
{
    addMotion(1, {});
    addMotion(2, {});
    animation->particleList = { AnimParticle() };
    animation->particleList[0].setField("id", 1);

    // The sequence joins both id changes into one step, which is why a single undo and a single
    // redo move both.
    undoRedo.beginSequence("ids");
    animation->setMotionValue(1, "id", 5);
    animation->setParticleValue(1, "id", 9);
    undoRedo.endSequence();
    EXPECT_EQ(animation->motionList[0].id(), 5);
    EXPECT_EQ(animation->particleList[0].id(), 9);
    undoRedo.undo();
    EXPECT_EQ(animation->motionList[0].id(), 1);
    EXPECT_EQ(animation->particleList[0].id(), 1);
    undoRedo.redo();
    EXPECT_EQ(animation->motionList[0].id(), 5);

    // The motion is addressed by its present id, 5 after the redo. Motion 2 already has the wanted
    // id, so the change is dropped.
    animation->setMotionValue(5, "id", 2);
    EXPECT_EQ(animation->motionList[0].id(), 5) << "an id in use is refused";
}

TEST_F(AnimationPartsTest, AnEmitterVolumeSetOutsideAnEditIsCutTowardZero)
{
    animation->particleList = { AnimParticle() };
    animation->particleList[0].setField("id", 1);
    // The negative value tells cutting from rounding down: -2.9 becomes -2, where a floor would
    // give -3. The cast in the expectation cuts the same way.
    for (const double volume : { 2.9, -2.9 }) {
        animation->setParticleValue(1, "emitVolume", volume);
        EXPECT_EQ(animation->particleList[0].intField("emitVolume"), static_cast<int>(volume)) << volume;
    }
}

TEST_F(AnimationPartsTest, PropertyEditsCompareFirstAndUndoExactly)
{
    const int before = undoCount();
    animation->setValue("originX", 0);
    EXPECT_EQ(undoCount(), before) << "an unchanged value records nothing";
    animation->setValue("originX", 12);
    animation->setName("Hero");
    // Of the three calls only originX = 12 differs from the stored value. Naming the animation
    // "Hero" again adds no step, so the count rises by one.
    EXPECT_EQ(undoCount(), before + 1);
    animation->setName("Villain");
    EXPECT_EQ(animation->name, "Villain");
    undoRedo.undo();
    undoRedo.undo();
    EXPECT_EQ(animation->name, "Hero");
    EXPECT_EQ(animation->originX, 0);

    animation->resourceInfoList = { sheet(1, 2, 4, 4) };
    addMotion(1, { frame(1, 10) });
    // A change of type empties the motions and the resources and adds one particle layer. It is a
    // single step, so one undo brings the old type back with its motion.
    animation->setValue("type", AnimationData::Particle);
    EXPECT_TRUE(animation->motionList.isEmpty());
    EXPECT_TRUE(animation->resourceInfoList.isEmpty());
    ASSERT_EQ(animation->particleList.size(), 1);
    undoRedo.undo();
    EXPECT_EQ(animation->type, AnimationData::Motion);
    EXPECT_EQ(animation->motionList.size(), 1);

    // This record is not added to the project. Its edit is applied at once, and firstFrameId makes
    // an effect's first frame with the length 5.
    AnimationData detached;
    detached.type = AnimationData::Effect;
    detached.setValue("firstFrameId", 0);
    ASSERT_EQ(detached.frameList.size(), 1) << "a record outside the project changes directly";
    EXPECT_EQ(detached.frameList[0].frameCount300(), 5);
}

TEST_F(AnimationPartsTest, KeyframeDeletionJoinsTheFrameBefore)
{
    animation->resourceInfoList = { sheet(1, 2, 4, 4) };
    addMotion(1, { frame(1, 15), frame(2, 10), frame(3, 5) });
    // The last argument is a position in timeline cells of 5/300 s. Cell 0 is the start of the
    // first frame, which has no frame before it to take over its length.
    animation->deleteKeyframe(1, 1, AnimationData::kFrameTimelineId, 0);
    EXPECT_EQ(lengths(direction().frameList), (QList<int> { 15, 10, 5 })) << "the first frame stays";
    // Cell 3 is 15/300 s, where the second frame starts. Its length goes to the first, 15 + 10 =
    // 25, so the total stays 30 and the third frame does not move in time.
    animation->deleteKeyframe(1, 1, AnimationData::kFrameTimelineId, 3);
    EXPECT_EQ(lengths(direction().frameList), (QList<int> { 25, 5 }));
    undoRedo.undo();
    EXPECT_EQ(lengths(direction().frameList), (QList<int> { 15, 10, 5 }));

    // The resource keeps the id 1, so the direction now draws from an animation-only resource
    // without being changed itself.
    animation->resourceInfoList = { animOnly(1, 8) };
    animation->deleteKeyframe(1, 1, AnimationData::kFrameTimelineId, 3);
    EXPECT_EQ(direction().frameList.size(), 3) << "frames of an animation-only resource are not cut";
}

TEST_F(AnimationPartsTest, RemovingAResourceDetachesItsDirections)
{
    animation->resourceInfoList = { sheet(1, 2, 4, 4), sheet(2, 3, 2, 2) };
    addMotion(1, { frame(1, 10), frame(2, 10) });
    addMotion(2, { frame(1, 20) });
    addMotion(3, { frame(1, 30) }, 2);
    // A full copy taken before the edit, so that the undo can be compared with the whole record
    // and not just with the fields checked here.
    const AnimationData before(*animation);

    animation->deleteResourceInfo(1);
    EXPECT_EQ(animation->resourceInfoList.size(), 1);
    // The direction gets -1 although resource 2 is still in the list. Deleting a row in the
    // material list model differs: there the direction moves to the first remaining material.
    EXPECT_EQ(direction(0).intField("resourceInfoId"), -1);
    EXPECT_TRUE(direction(0).frameList.isEmpty());
    EXPECT_TRUE(direction(1).frameList.isEmpty());
    EXPECT_EQ(direction(2).frameList.size(), 1) << "directions of other resources keep their frames";
    undoRedo.undo();
    EXPECT_TRUE(*animation == before);

    const int steps = undoCount();
    animation->deleteResourceInfo(42);
    EXPECT_EQ(undoCount(), steps) << "an unknown resource records nothing";
}

TEST_F(AnimationPartsTest, ANewResourceListRepointsOrClearsDirections)
{
    animation->resourceInfoList = { sheet(3, 7, 4, 4) };
    // Cell (3, 1) fits a 4 x 4 sheet. The later lists are set one after the other on the same
    // direction, so each check starts from the outcome of the one before.
    AnimFrame cell = frame(1, 10);
    cell.setField("imageTileX", 3);
    cell.setField("imageTileY", 1);
    addMotion(1, { cell }, 3);

    animation->setResourceInfoList({ QVariant(entry(sheet(3, 7, 4, 4))) });
    EXPECT_EQ(direction().frameList[0].intField("imageTileX"), 3) << "the same entry leaves the direction";

    animation->setResourceInfoList({ QVariant(entry(sheet(3, 7, 2, 2))) });
    EXPECT_EQ(direction().frameList[0].intField("imageTileX"), 0) << "a cell outside the new division goes back";
    // Row 1 would still fit two rows, but column 3 does not fit two columns. The frame goes back
    // to cell (0, 0) as a whole instead of keeping its row.
    EXPECT_EQ(direction().frameList[0].intField("imageTileY"), 0);

    animation->setResourceInfoList({ QVariant(entry(sheet(5, 8, 2, 2))), QVariant(entry(sheet(6, 9, 2, 2))) });
    EXPECT_EQ(direction().intField("resourceInfoId"), 6) << "a lost sheet gives way to the last new sheet";

    // An animation-only entry cannot stand in for a lost sheet. With no sheet in the new list the
    // direction loses its resource and its frames.
    animation->setResourceInfoList({ QVariant(entry(animOnly(7, 8))) });
    EXPECT_EQ(direction().intField("resourceInfoId"), -1);
    EXPECT_TRUE(direction().frameList.isEmpty());
    ASSERT_EQ(animation->resourceInfoList.size(), 1);
    EXPECT_EQ(animation->resourceInfoList[0].id(), 7);
}

TEST_F(AnimationPartsTest, DeletingAMotionClearsTheActionsShowingIt)
{
    const QJsonObject json = readableObjectJson(5, "o", { { "animationId", 3 } });
    ObjectData *object = ObjectData::fromJson(JsonWrapper(QJsonDocument(json)));
    ASSERT_NE(object, nullptr);
    for (int actionId : { 1, 2, 3 }) {
        ObjAction action;
        action.setField("id", actionId);
        // Actions 1 and 2 show motion 2, and action 3 shows motion 1. The object belongs to
        // animation 3, which ties its motion references to the motion list edited here.
        action.setField("animMotionId", actionId == 3 ? 1 : 2);
        object->actionList.append(action);
    }
    project.collection<ObjectData>().appendData(object);
    addMotion(1, {});
    addMotion(2, {});

    // The argument is a position, not an id: 1 removes the second motion, whose id is 2. That is
    // why the actions with the motion id 2 are cleared and the one with the id 1 stays.
    animation->deleteMotion(1);
    ASSERT_EQ(animation->motionList.size(), 1);
    EXPECT_EQ(object->actionList[0].intField("animMotionId"), -1);
    EXPECT_EQ(object->actionList[1].intField("animMotionId"), -1);
    EXPECT_EQ(object->actionList[2].intField("animMotionId"), 1) << "actions of other motions stay";
    undoRedo.undo();
    EXPECT_EQ(animation->motionList.size(), 2);
    EXPECT_EQ(object->actionList[0].intField("animMotionId"), 2) << "one undo brings motion and references back";
}

TEST_F(AnimationPartsTest, KeyframesLayersAndFirstCaptureAreMade)
{
    animation->setValue("firstMotionId", 0);
    const int timelineId = direction().timelineInfoList[0].id();
    AnimArea first;
    first.setField("frame", 10);
    first.setField("x", 10.0);
    first.setField("interpType", 1);
    first.setField("valid", true);
    // Copies the first area, so the two differ only in frame and x, and a keyframe between them
    // shows the interpolated x alone.
    AnimArea second = first;
    second.setField("frame", 20);
    second.setField("x", 20.0);
    direction().timelineInfoList[0].areaList = { first, second };
    animation->makeKeyframe(1, 1, timelineId, 12);
    ASSERT_EQ(direction().timelineInfoList[0].areaList.size(), 3);
    EXPECT_EQ(direction().timelineInfoList[0].areaList[1].frame(), 12);
    // Frame 12 lies two tenths of the way from 10 to 20, so x is 10 + 0.2 * 10 = 12. The new area
    // goes between its neighbours, which keeps the list ordered by frame.
    EXPECT_NEAR(direction().timelineInfoList[0].areaList[1].doubleField("x"), 12.0, 1e-4);
    animation->makeKeyframe(1, 1, timelineId, 12);
    EXPECT_EQ(direction().timelineInfoList[0].areaList.size(), 3) << "one keyframe per cell";

    direction().timelineInfoList[0].areaList.clear();
    // A new direction starts with flagAddWallHitKeyframe set. The first capture clears it and puts
    // a valid area of 48 x 64 at frame 0 into each of the first two timelines.
    animation->addWallHitKeyframe(1, 1, 48, 64);
    EXPECT_FALSE(direction().flagAddWallHitKeyframe);
    for (int t : { 0, 1 }) {
        ASSERT_EQ(direction().timelineInfoList[t].areaList.size(), 1);
        const AnimArea &area = direction().timelineInfoList[t].areaList[0];
        EXPECT_EQ(area.frame(), 0);
        EXPECT_TRUE(area.boolField("valid"));
        EXPECT_DOUBLE_EQ(area.doubleField("width"), 48.0);
        EXPECT_DOUBLE_EQ(area.doubleField("height"), 64.0);
    }
    // The size differs from the first one on purpose of the check: the flag is already cleared,
    // and the list still has one area.
    animation->addWallHitKeyframe(1, 1, 10, 10);
    EXPECT_EQ(direction().timelineInfoList[0].areaList.size(), 1) << "a second capture adds nothing";

    animation->type = AnimationData::Particle;
    for (const char *name : { "1", "3", "fire" }) {
        AnimParticle layer;
        layer.setField("id", animation->particleList.size() + 1);
        layer.setField("name", QString(name));
        animation->particleList.append(layer);
    }
    const int layerId = animation->addParticleLayer(true);
    EXPECT_EQ(layerId, 4);
    // The layer name takes the smallest free number, 2, between "1" and "3"; "fire" is not a
    // number. Motion names go on from the highest number instead. The id is 4, since 1 to 3 are
    // taken.
    EXPECT_EQ(animation->particleList.last().textField("name"), "2");
}

TEST_F(AnimationPartsTest, MovesKeepTheOtherRecordsAndUndo)
{
    addMotion(1, { frame(1, 5), frame(2, 10), frame(3, 20) });
    // A move, not a swap of two frames: the frame at 0 is taken out and put at position 2, so 5,
    // 10, 20 becomes 10, 20, 5. A swap would give 20, 10, 5.
    animation->exchangeFrames(1, 1, 0, 2);
    EXPECT_EQ(lengths(direction().frameList), (QList<int> { 10, 20, 5 }));
    undoRedo.undo();
    EXPECT_EQ(lengths(direction().frameList), (QList<int> { 5, 10, 20 }));
    const int steps = undoCount();
    // Positions run from 0 to 2 for three frames, so 3 is already outside and no step is recorded.
    animation->exchangeFrames(1, 1, 0, 3);
    EXPECT_EQ(undoCount(), steps) << "a move outside the list is refused";
}

TEST_F(AnimationPartsTest, FrameServiceReadsAndSetsTheChosenFrameUndoably)
{
    animation->resourceInfoList = { sheet(1, 2, 4, 4) };
    addMotion(1, { frame(1, 5), frame(2, 10), frame(3, 20) });
    AnimationFrameDataService service;
    // The service holds only ids and looks for the frame when asked. All four have to be set
    // before a frame of a motion can be read or changed.
    service.setItemId(3);
    service.setMotionId(1);
    service.setDirectionId(1);
    service.setFrameId(3);
    // The sum of the lengths before the frame, 5 + 10 = 15, counted in 1/300 s and not in timeline
    // cells, where the same place is cell 3.
    EXPECT_EQ(service.getCellIndex(), 15);
    EXPECT_FALSE(service.isFirtFrame());
    EXPECT_FALSE(service.getValue("width").isValid());
    // On a sheet of four columns index 6 is column 6 % 4 = 2 and row 6 / 4 = 1. Both fields are
    // set in one step, so the two undos below cover the alpha and the cell.
    service.setAnimIndex(6);
    EXPECT_EQ(direction().frameList[2].intField("imageTileX"), 2);
    EXPECT_EQ(direction().frameList[2].intField("imageTileY"), 1);
    service.setValue("alpha", 128);
    EXPECT_EQ(service.getValue("alpha").toInt(), 128);
    undoRedo.undo();
    undoRedo.undo();
    EXPECT_EQ(direction().frameList[2].intField("alpha"), 255);
    EXPECT_EQ(direction().frameList[2].intField("imageTileX"), 0) << "the cell is one undo step";

    // Points the direction at a resource that is not in the list. The frames are still there, but
    // the cell index turns to -1.
    direction().setField("resourceInfoId", 9);
    EXPECT_EQ(service.getCellIndex(), -1) << "frames without a resource to show them have no cell";
}

TEST_F(AnimationPartsTest, FrameServiceWarnsOfAMissingFrameOfAMotionOnly)
{
    animation->resourceInfoList = { sheet(1, 2, 4, 4) };
    addMotion(1, { frame(1, 5) });
    AnimationFrameDataService service;
    service.setItemId(3);
    service.setMotionId(1);
    service.setDirectionId(1);
    service.setFrameId(9);
    {
        MessageCapture log;
        service.setAnimIndex(6);
        EXPECT_TRUE(log.hasWarning("frameData not found")) << "a motion's missing frame is named";
    }
    // The service keeps its motion, direction and frame ids. Only the type decides that frame 9 is
    // now looked for in the animation's own list.
    animation->type = AnimationData::Effect;
    animation->frameList = { frame(1, 5) };
    MessageCapture quiet;
    service.setAnimIndex(6);
    EXPECT_FALSE(quiet.hasWarning("frameData not found")) << "an effect's missing frame is simply left";
    EXPECT_EQ(animation->frameList[0].intField("imageTileX"), 0);
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(AnimationPartsTest, FrameServiceMakesKeyframeFramesWithFreeIds)
{
    auto *resource = AnimOnlyData::fromJson(JsonWrapper(QJsonDocument(QJsonObject {
            { "id", 8 }, { "name", "walk" }, { "filename", "walk.ssbp" },
            { "animationInfoList", QJsonArray { QJsonObject { { "name", "a" }, { "totalFrameCount", 50 },
                                                              { "keyframeList", QJsonArray { 0, 10, 20, 30 } } } } } })));
    project.collection<AnimOnlyData>().appendData(resource);
    animation->resourceInfoList = { animOnly(1, 8) };
    // The direction has one frame while the resource has four keyframes, so the chosen frame 3
    // does not exist yet when the value is set.
    addMotion(1, { frame(1, 10) });
    direction().setField("animationName", QString("a"));
    AnimationFrameDataService service;
    service.setItemId(3);
    service.setMotionId(1);
    service.setDirectionId(1);
    service.setFrameId(3);
    // Setting the value first makes the four frames of animation "a" and then writes to one of
    // them. The missing frame 3 is taken as the keyframe at position 3, counted from 0, so the
    // last frame gets the rotation.
    service.setValue("rotation", 45.0);
    ASSERT_EQ(direction().frameList.size(), 4);
    QSet<int> ids;
    for (const AnimFrame &made : direction().frameList)
        ids.insert(made.id());
    EXPECT_EQ(ids.size(), 4) << "every made frame has an id of its own";
    EXPECT_EQ(lengths(direction().frameList), (QList<int> { 10, 10, 10, 20 }));
    EXPECT_DOUBLE_EQ(direction().frameList[3].doubleField("rotation"), 45.0);
    undoRedo.undo();
    EXPECT_EQ(direction().frameList.size(), 1) << "the frames and the value are one undo step";
}

TEST_F(AnimationPartsTest, MotionServiceAnswersForAllChosenMotions)
{
    addMotion(1, {});
    addMotion(2, {});
    animation->motionList[1].setField("dispFrameCount300", 10);
    AnimationMotionDataService service;
    service.setItemId(3);
    service.setMotionIdList(QVariantList { 1, 2 });
    // The answer is a pair of state and value. The state is 2 while the chosen motions differ,
    // here with the lengths 5 and 10, and 0 once they agree.
    EXPECT_EQ(service.getDispFrameCount2(), QVariant(QVariantList { 2, 5 }));
    EXPECT_EQ(service.getName2(), QVariant(QVariantList { 2, QString() }));
    service.setDispFrameCount(10);
    EXPECT_EQ(service.getDispFrameCount2(), QVariant(QVariantList { 0, 10 }));
    // Set on the first motion alone, the flag reads 2, the number that also marks differing values
    // in the pairs above.
    animation->motionList[0].setField("infiniteLoop", true);
    EXPECT_EQ(service.getInfiniteLoop().toInt(), 2);

    // Motion 4 does not exist and is passed over. Motion 2 is no longer chosen and keeps its loop
    // count, so the edit is one step on motion 1.
    service.setMotionIdList(QVariantList { 1, 4 });
    const int steps = undoCount();
    service.setLoopCount(3);
    EXPECT_EQ(animation->motionList[0].intField("loopCount"), 3);
    EXPECT_EQ(animation->motionList[1].intField("loopCount"), 1);
    EXPECT_EQ(undoCount(), steps + 1);
}

TEST_F(AnimationPartsTest, ResourceInfoNamesTheSheetCellOrTheKeyframeOfAFrame)
{
    animation->resourceInfoList = { sheet(1, 2, 4, 4) };
    AnimFrame third = frame(3, 20);
    third.setField("imageTileX", 1);
    third.setField("imageTileY", 2);
    addMotion(1, { frame(1, 5), frame(2, 10), third });
    direction().setField("animationName", QString("walk"));
    // The list holds the image flag, image id, resource name, columns, rows, cell and animation
    // name. Cell (1, 2) on four columns is 2 * 4 + 1 = 9.
    const QVariantList cell9 { true, 2, QString(), 4, 4, 9, QString("walk") };
    const QVariantList firstCell { true, 2, QString(), 4, 4, 0, QString("walk") };

    AnimationFrameDataService service;
    service.setItemId(3);
    service.setMotionId(1);
    service.setDirectionId(1);
    service.setFrameId(3);
    EXPECT_EQ(service.getResourceInfo().toList(), cell9);
    // The last argument is a frame id here, but a timeline cell in getResourceInfo. The value 3
    // leads to the same frame in both only because of the chosen lengths: the third frame covers
    // 15 to 35, and cell 3 is 15.
    EXPECT_EQ(project.getResourceInfoById(3, 1, 1, 3), cell9);
    EXPECT_EQ(project.getResourceInfo(3, 1, 1, 3), cell9) << "cell 3 is 15/300 s, inside the third frame";
    EXPECT_EQ(project.getResourceInfo(3, 1, 9, 0), firstCell) << "a missing direction gives the motion's";
    EXPECT_EQ(project.getResourceInfo(99, 1, 1, 0), (QVariantList { true, -1, QString(), 1, 1, 0, QString() }));
    service.setFrameId(9);
    EXPECT_FALSE(service.getResourceInfo().isValid());

    AnimationMotionDataService motions;
    motions.setItemId(3);
    motions.setMotionIdList(QVariantList { 1 });
    EXPECT_EQ(motions.getResourceInfo().toList(), firstCell);
    motions.setMotionIdList(QVariantList { 7 });
    EXPECT_FALSE(motions.getResourceInfo().isValid());

    auto *resource = AnimOnlyData::fromJson(JsonWrapper(QJsonDocument(QJsonObject {
            { "id", 8 }, { "name", "walk" }, { "filename", "walk.ssbp" },
            { "animationInfoList", QJsonArray { QJsonObject { { "name", "walk" }, { "totalFrameCount", 50 },
                                                              { "keyframeList", QJsonArray { 0, 10, 20 } } } } } })));
    project.collection<AnimOnlyData>().appendData(resource);
    animation->resourceInfoList = { sheet(1, 2, 4, 4), animOnly(2, 8) };
    direction().setField("resourceInfoId", 2);
    service.setFrameId(1);
    // The third value, the name, is left out of both comparisons. An animation-only resource has
    // the image flag false and a 1 x 1 division.
    EXPECT_EQ(service.getResourceInfo().toList().mid(0, 2), (QVariantList { false, 8 }));
    EXPECT_EQ(service.getResourceInfo().toList().mid(3), (QVariantList { 1, 1, 0, QString("walk") }));
    service.setFrameId(0);
    const QVariantList keyframe = service.getResourceInfo().toList();
    // This list has six values instead of seven, and its last one is the keyframe. Code that reads
    // it cannot count on the positions used for a sheet.
    ASSERT_EQ(keyframe.size(), 6) << "no frame has the id 0: the first keyframe of the resource";
    EXPECT_EQ(keyframe.last().toInt(), 0);

    // Puts a copy of "walk" in front and empties its keyframes. The second entry of that name
    // still has some, so an invalid result shows that the search stops at the first match.
    resource->animationInfoList.prepend(resource->animationInfoList.first());
    resource->animationInfoList.first().keyframeList.clear();
    EXPECT_FALSE(service.getResourceInfo().isValid()) << "the keyframes are those of the first animation of that name";
}

// An effect draws its own frames from its first resource: when that image is replaced by a
// smaller sheet, a frame on a cell the sheet no longer has goes back to the first cell.
TEST_F(AnimationPartsTest, AReplacedImageRefitsTheOwnFramesOfAnEffectThatDrawsFromIt)
{
    // Column 3 is outside the 2 x 2 sheet from the start, so the frame is reset as soon as the
    // call names the image flag and id of the effect's resource, 5, and is left alone for image 6.
    animation->type = AnimationData::Effect;
    animation->resourceInfoList = { sheet(1, 5, 2, 2) };
    AnimFrame far = frame(1, 5);
    far.setField("imageTileX", 3);
    animation->frameList = { far };
    animation->adjustFrameImages(true, 6);
    EXPECT_EQ(animation->frameList[0].intField("imageTileX"), 3) << "another image changes nothing";
    animation->adjustFrameImages(true, 5);
    EXPECT_EQ(animation->frameList[0].intField("imageTileX"), 0);
}
