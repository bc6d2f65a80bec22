/*
 * Builds a small project on disk, loads it, and checks what ProjectData answers for stored values,
 * missing records and records added after the load. SetUp writes the JSON through ProjectFolder
 * and loads it afresh for each test, so the tests share the data but not their changes. The
 * expected numbers come from that JSON: another id, frame length or list order there changes the
 * answers below. MessageCapture surrounds calls with unknown ids where the warning is part of the
 * expected result, and UndoRedo brackets the additions of a light and of a particle layer.
 */
#include "MessageCapture.h"
#include "ObjectRecordFixture.h"
#include "ProjectData.h"
#include "ProjectData/AnimArea.h"
#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimFrame.h"
#include "ProjectData/AnimMotion.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectFolder.h"
#include "UndoRedo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Holds one loaded project per test. A derived fixture varies the data by overriding animOnlyId(),
// which is read in SetUp and not in a constructor, so the override is already in force when the
// JSON is built.
class ProjectDataValuesTest : public ::testing::Test
{
protected:
    // The id of the animation-only resource that animation 5 is drawn from.
    virtual int animOnlyId() const { return 4; }

    // Assembles the records from the inside out, then writes and loads them. QJsonObject::insert
    // replaces a key that is already there, which lets one record be copied and then altered.
    void SetUp() override
    {
        QJsonObject json = ProjectFolder::minimalJson();
        // Both objects store these same two bullets under opposite values of
        // fireBulletSettingFlag, so the flag decides which of them lists the ids.
        const QJsonArray bullets = { QJsonObject { { "id", 1 }, { "name", "b1" } },
                                     QJsonObject { { "id", 2 }, { "name", "b2" } } };
        const QJsonArray lights = { QJsonObject { { "id", 1 }, { "name", "ViewportLight001" }, { "radius", 32 } } };
        json.insert("objectList", QJsonArray {
                readableObjectJson(1, "Off", { { "fireBulletSettingFlag", false }, { "fireBulletSettingList", bullets },
                                               { "viewportLightSettingList", lights } }),
                readableObjectJson(2, "On", { { "fireBulletSettingFlag", true }, { "fireBulletSettingList", bullets } }) });
        // Gives a frame with every field filled in and nothing special about it; the callers vary
        // the id and the length.
        const auto frame = [](int id, int frameCount300) {
            return QJsonObject { { "id", id }, { "frameCount300", frameCount300 }, { "interpType", 0 },
                                 { "playSe", false }, { "playSeId", -1 }, { "playVoice", false }, { "playVoiceId", -1 },
                                 { "centerOrigin", true }, { "originX", 0 }, { "originY", 0 }, { "offsetX", 0 },
                                 { "offsetY", 0 }, { "centerX", 0 }, { "centerY", 0 }, { "scalingX", 100 },
                                 { "scalingY", 100 }, { "flipX", false }, { "flipY", false }, { "rotation", 0 },
                                 { "alpha", 255 }, { "r", 255 }, { "g", 255 }, { "b", 255 }, { "imageTileX", 0 },
                                 { "imageTileY", 0 } };
        };
        // The frame ids 1, 2 and 4 leave a gap at 3, which the frame copy test expects to be
        // filled. The lengths 10, 20 and 40 differ so that a copied frame can be traced to its
        // source.
        const QJsonObject effect { { "id", 1 }, { "name", "Spark" }, { "type", 1 }, { "originType", 1 },
                                   { "originX", 0 }, { "originY", 0 }, { "frameCount300", 10 }, { "loopCount", 1 },
                                   { "infiniteLoop", false }, { "reversePlay", false }, { "animationName", "" },
                                   { "frameList", QJsonArray { frame(1, 10), frame(2, 20), frame(4, 40) } },
                                   { "imageWidth", 0 }, { "imageHeight", 0 }, { "memo", "" }, { "folder", false } };
        // This record of type 0 goes inside folder 2 and is the folder's one child, so a tree of
        // type 1 has nothing to put in that folder.
        const QJsonObject motion { { "id", 3 }, { "name", "Walk" }, { "type", 0 }, { "originType", 0 },
                                   { "originX", 0 }, { "originY", 0 }, { "resourceInfoList", QJsonArray() },
                                   { "motionList", QJsonArray() }, { "memo", "" }, { "folder", false } };
        // Drawn from the animation-only resource: its "run" has keyframes 0 and 30 of 90.
        QJsonObject drawn = effect;
        // The copy still carries the frames of 10, 20 and 40. They are there to be replaced at
        // load, which a test sees by the new lengths.
        drawn.insert("id", 5);
        drawn.insert("name", "Drawn");
        drawn.insert("animationName", "run");
        const QJsonObject resourceInfo { { "id", 1 }, { "image", false }, { "imageId", animOnlyId() }, { "hdivCount", 1 },
                                         { "vdivCount", 1 } };
        drawn.insert("resourceInfo", resourceInfo);
        // The name "gone" has no match in the resource's animationInfoList, which knows "run"
        // alone. The direction starts with one frame, so an empty list after the load shows that
        // the frame was dropped and not merely absent.
        const QJsonObject direction { { "id", 1 }, { "name", "Down" }, { "directionBit", 4 }, { "autoGeneration", false },
                                      { "yFlip", false }, { "resourceInfoId", 1 }, { "animationName", "gone" },
                                      { "timelineInfoList", QJsonArray() }, { "frameList", QJsonArray { frame(1, 10) } },
                                      { "frameLocked", true }, { "framePreviewVisible", true }, { "imageWidth", 32 },
                                      { "imageHeight", 48 } };
        QJsonObject lost = motion;
        lost.insert("id", 6);
        lost.insert("name", "Lost");
        lost.insert("resourceInfoList", QJsonArray { resourceInfo });
        lost.insert("motionList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Walk" }, { "dispFrameCount300", 5 },
                                                             { "loopCount", 1 }, { "infiniteLoop", true },
                                                             { "reversePlay", false },
                                                             { "directionList", QJsonArray { direction } } } });
        // The quotes in the second name would break the tree's JSON text if they were not escaped
        // there.
        json.insert("pluginList", QJsonArray {
                QJsonObject { { "id", 1 }, { "name", "Weather" }, { "folder", false }, { "enabled", false } },
                QJsonObject { { "id", 2 }, { "name", "Tiles \"auto\"" }, { "folder", false }, { "enabled", false } } });
        // The id has to equal the imageId in resourceInfo. Both come from animOnlyId(), so they
        // stay matched in the derived fixture too.
        json.insert("animationOnlyList", QJsonArray { QJsonObject {
                { "id", animOnlyId() }, { "name", "Hero" }, { "folder", false }, { "filename", "" },
                { "animationInfoList", QJsonArray { QJsonObject { { "name", "run" }, { "totalFrameCount", 90 },
                                                                  { "keyframeList", QJsonArray { 0, 30 } } } } } } });
        json.insert("animationList", QJsonArray {
                effect, QJsonObject { { "id", 2 }, { "name", "Group" }, { "folder", true },
                                      { "children", QJsonArray { motion } } }, drawn, lost });
        folder.writeJson(json);
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    }

    // Members are destroyed in reverse order: the project goes first, then the undo service, and
    // last the folder it was loaded from.
    ProjectFolder folder;
    UndoRedo undoRedo;
    ProjectData project;
};

TEST_F(ProjectDataValuesTest, BulletIdsAreListedOnlyWhileFiringIsOn)
{
    // Object 1 does store bullets 1 and 2; its flag is off, so the list is empty. The missing
    // object 99 gives the same empty list.
    EXPECT_TRUE(project.getObjectBulletIdList(1).isEmpty());
    EXPECT_EQ(project.getObjectBulletIdList(2), (QList<int> { 1, 2 }));
    EXPECT_EQ(project.getObjectViewportLightIdList(1), QList<int> { 1 }) << "lights are listed without a flag";
    EXPECT_TRUE(project.getObjectBulletIdList(99).isEmpty());
}

TEST_F(ProjectDataValuesTest, SettingsAnswerTheirValueOrTheDefaultAndAMissingObjectIsLogged)
{
    EXPECT_EQ(project.getObjectFireBulletValue(2, 2, "name").toString(), "b2");
    EXPECT_EQ(project.getObjectViewportLightValue(1, 1, "radius").toInt(), 32);
    // Object 1 has no light 7. Its stored light has radius 32 and the default is 64, so the two
    // sources cannot be mistaken for each other.
    const QVariant defaultRadius = project.getObjectViewportLightValue(1, 7, "radius");
    EXPECT_EQ(defaultRadius.toInt(), 64) << "a missing setting answers the default record's value";

    const struct {
        const char *getter;
        std::function<QVariant()> call;
    } cases[] = {
        { "getObjectFireBulletValue", [&] { return project.getObjectFireBulletValue(99, 1, "name"); } },
        { "getObjectViewportLightValue", [&] { return project.getObjectViewportLightValue(99, 1, "radius"); } },
        { "getObjectPhysicsValue", [&] { return project.getObjectPhysicsValue(99, "physicsType"); } },
        { "getObjectMoveDispDirectionValue", [&] { return project.getObjectMoveDispDirectionValue(99, "moveType"); } },
        { "getObjectCommonActionValue", [&] { return project.getObjectCommonActionValue(99, 1, "id"); } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.getter);
        // A new capture for each getter keeps the warning of an earlier case from satisfying a
        // later one.
        MessageCapture capture;
        c.call();
        EXPECT_TRUE(capture.hasWarning("object not found"));
    }
    // The loop above drops the returned values, so the default for a missing object is checked
    // here for one getter.
    EXPECT_EQ(project.getObjectViewportLightValue(99, 1, "radius").toInt(), 64);
}

TEST_F(ProjectDataValuesTest, AnimationTreesKeepTheirTypeAndDropFoldersLeftEmpty)
{
    // Collects the ids with a parent before its children, in the order of the tree, and leaves out
    // the root, which is not a record. Parsing the text first also shows that it is valid JSON.
    const auto ids = [](const QString &text) {
        QList<int> found;
        std::function<void(const QJsonArray &)> walk = [&](const QJsonArray &children) {
            for (const QJsonValue &child : children) {
                found.append(child.toObject().value("id").toInt());
                walk(child.toObject().value("children").toArray());
            }
        };
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        EXPECT_TRUE(document.isObject()) << text.toStdString();
        walk(document.object().value("children").toArray());
        return found;
    };
    // Type 1 keeps animations 1 and 5. Folder 2 holds only animation 3 of type 0, so it would be
    // empty and is dropped; with type 0 it stays, and with -1 nothing is filtered.
    EXPECT_EQ(ids(project.getEffectTreeJson()), (QList<int> { 1, 5 }));
    EXPECT_EQ(ids(project.getAnimationTreeJson(0)), (QList<int> { 2, 3, 6 }));
    EXPECT_EQ(ids(project.getAnimationTreeJson(-1)), (QList<int> { 1, 2, 3, 5, 6 }));
    EXPECT_TRUE(ids(project.getParticleTreeJson()).isEmpty());
}

TEST_F(ProjectDataValuesTest, AnimationsDrawnFromAnAnimationOnlyResourceTakeItsFramesAtLoad)
{
    const AnimationData *drawn = project.collection<AnimationData>().getData(5);
    ASSERT_NE(drawn, nullptr);
    QList<int> lengths;
    for (const AnimFrame &frame : drawn->frameList)
        lengths.append(frame.frameCount300());
    // A frame lasts until the next keyframe, and the last one until the end of the animation: 30 -
    // 0 = 30 and 90 - 30 = 60.
    EXPECT_EQ(lengths, (QList<int> { 30, 60 })) << "one frame per keyframe of the source";
    const AnimationData *lost = project.collection<AnimationData>().getData(6);
    ASSERT_NE(lost, nullptr);
    // The lists are asserted before first() is called on them, since first() needs a list that is
    // not empty.
    ASSERT_FALSE(lost->motionList.isEmpty());
    ASSERT_FALSE(lost->motionList.first().directionList.isEmpty());
    EXPECT_TRUE(lost->motionList.first().directionList.first().frameList.isEmpty())
            << "a direction whose source animation is gone keeps no frames";
    EXPECT_EQ(project.collection<AnimationData>().getData(1)->frameList.size(), 3) << "others stay as read";
}

// Every id of the file counts, the largest ones too.
class ReservedAnimOnlyIdTest : public ProjectDataValuesTest
{
protected:
    // The base SetUp uses this id for the resource and for the references to it, so the whole
    // project is built again with nothing else changed.
    int animOnlyId() const override { return kReservedDataId; }
};

// The lengths are those of the base test, 30 and 60. If the load passed over this id when looking
// up the resource, the frames would stay at 10, 20 and 40.
TEST_F(ReservedAnimOnlyIdTest, AnAnimationDrawnFromAResourceOfTheLargestIdsTakesItsFramesAtLoad)
{
    const AnimationData *drawn = project.collection<AnimationData>().getData(5);
    ASSERT_NE(drawn, nullptr);
    QList<int> lengths;
    for (const AnimFrame &frame : drawn->frameList)
        lengths.append(frame.frameCount300());
    EXPECT_EQ(lengths, (QList<int> { 30, 60 }));
}

TEST_F(ProjectDataValuesTest, AMissingTimelineAnswersADefaultAreaValueWithAWarning)
{
    MessageCapture capture;
    // Animation 6, its motion 1 and its direction 1 exist, but timelineInfoList is empty, so the
    // lookup fails at timeline 9. The expected value is taken from a fresh AnimArea and follows
    // its default.
    EXPECT_EQ(project.getTimelineAreaValue(6, 1, 1, 9, 0, "frame"), AnimArea().getValue("frame"));
    EXPECT_TRUE(capture.hasWarning("not found"));
    EXPECT_TRUE(project.getTimelineKeyframeList(99, 1, 1, 1).isEmpty());
}

TEST_F(ProjectDataValuesTest, ThePlugInTreeForAutoTilesListsThoseThatDeclareOne)
{
    // The information is set on the loaded plugin 2 in memory. Plugin 1 gets none, so it appears
    // in the unfiltered list of type 0 and not in that of type 2.
    project.collection<PluginData>().getData(2)->setPluginInfo(R"({"autoTile": [{"id": 1, "name": "Type", "type": "CustomId"}]})");
    const auto names = [](const QString &text) {
        QStringList found;
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        EXPECT_TRUE(document.isObject()) << text.toStdString();
        for (const QJsonValue &child : document.object().value("children").toArray())
            found.append(child.toObject().value("name").toString());
        return found;
    };
    EXPECT_EQ(names(project.getPluginTreeJson(2)), QStringList { "Tiles \"auto\"" });
    EXPECT_EQ(names(project.getPluginTreeJson(0)), (QStringList { "Weather", "Tiles \"auto\"" }));
}

TEST_F(ProjectDataValuesTest, AFrameCopyTakesTheFirstFreeIdAndGoesLast)
{
    // Ids 1, 2 and 4 are taken, so the copy gets 3 but stands after 4. With -1 for both middle
    // arguments it goes into the animation's own frameList, and its length of 20 is that of frame
    // 2.
    EXPECT_EQ(project.appendAnimationFrameWithCopy(1, -1, -1, 2), 3);
    const AnimationData *animation = project.collection<AnimationData>().getData(1);
    ASSERT_EQ(animation->frameList.size(), 4);
    EXPECT_EQ(animation->frameList.last().id(), 3);
    EXPECT_EQ(animation->frameList.last().intField("frameCount300"), 20);
    MessageCapture capture;
    // Frame 9 does not exist, so there is nothing to copy: the answer is -1, with a warning.
    EXPECT_EQ(project.appendAnimationFrameWithCopy(1, -1, -1, 9), -1);
    EXPECT_TRUE(capture.hasWarning("frameData or frameList not found"));
}

TEST_F(ProjectDataValuesTest, ANewViewportLightGetsTheNextIdAndNameAndIsOneUndoStep)
{
    // The addition is bracketed as one sequence, so the single undo() below has to take the whole
    // light away again, leaving light 1.
    undoRedo.beginSequence("addViewportLight");
    const int id = project.addObjectViewportLight(1);
    undoRedo.endSequence();
    EXPECT_EQ(id, 2);
    EXPECT_EQ(project.getObjectViewportLightValue(1, 2, "name").toString(), "ViewportLight002");
    EXPECT_EQ(project.getObjectViewportLightIdList(1), (QList<int> { 1, 2 }));
    undoRedo.undo();
    EXPECT_EQ(project.getObjectViewportLightIdList(1), QList<int> { 1 });
    MessageCapture capture;
    EXPECT_EQ(project.addObjectViewportLight(99), -1);
    // The count is asserted first because the next lines index the list. It also shows that a
    // missing object is reported once.
    ASSERT_EQ(capture.warnings().size(), 1) << capture.warningText().toStdString();
    EXPECT_TRUE(capture.warnings()[0].contains("ProjectData::addObjectViewportLight"));
    EXPECT_TRUE(capture.warnings()[0].endsWith("objectData not found 99"));
}

// A particle emitter is added to any animation there is; only a missing one answers -1.
TEST_F(ProjectDataValuesTest, AParticleLayerIsAddedToAnyAnimationThereIs)
{
    // States the precondition: were animation 1 a particle, the test would say nothing about the
    // other types.
    ASSERT_NE(project.collection<AnimationData>().getData(1)->type, AnimationData::Particle);
    undoRedo.beginSequence("addParticleLayer");
    // The first layer gets id 1. The missing animation below answers -1, which cannot be taken for
    // an id given here.
    EXPECT_EQ(project.addAnimParticleLayer(1), 1);
    undoRedo.endSequence();
    EXPECT_EQ(project.collection<AnimationData>().getData(1)->particleList.size(), 1);
    EXPECT_EQ(project.addAnimParticleLayer(99), -1);
}

} // namespace
