/*
 * Checks copying and pasting of motions, directions, frames, tracks, keyframes and particle layers
 * between animations of one project. Nearly all cases copy from animation 3, or put raw text on
 * the clipboard with setMimeData, then paste into animation 4 and inspect its lists directly. The
 * clipboard is a text under a type name, and a paste reads only its own type. Pastes return the
 * new ids or cells, and an empty list means nothing was changed. The fixture's undo stack shows
 * whether a paste made one step or none.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"
#include "UndoRedo.h"
#include "AnimationPartFixture.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUndoStack>

#include <algorithm>

namespace {

// A frame showing the cell of the sheet at column tileX, row tileY.
AnimFrame tileFrame(int id, int count, int tileX, int tileY)
{
    AnimFrame f = frame(id, count);
    f.setField("imageTileX", tileX);
    f.setField("imageTileY", tileY);
    return f;
}

// Builds a track with one area per listed cell, in the order given. The types used in these tests
// are 0 for the wall tracks, 1 for the hit tracks and 3 for connection tracks, which exist in
// every direction of an animation.
AnimDirection::TimelineInfo track(int id, const QString &name, int type, const QList<int> &frames)
{
    AnimDirection::TimelineInfo timeline;
    timeline.setField("id", id);
    timeline.setField("name", name);
    timeline.setField("timelineType", type);
    for (int at : frames) {
        AnimArea area;
        area.setField("frame", at);
        timeline.areaList.append(area);
    }
    return timeline;
}

// A resourceInfoId of -1 stands for a direction without a resource; any other value is the id of
// an entry in the same animation's resourceInfoList, not an image id.
AnimDirection direction(int id, const QString &name, int resourceInfoId, const QList<AnimFrame> &frames)
{
    AnimDirection made;
    made.setField("id", id);
    made.setField("name", name);
    made.setField("resourceInfoId", resourceInfoId);
    made.frameList = frames;
    return made;
}

AnimMotion motion(int id, const QString &name, const QList<AnimDirection> &directions)
{
    AnimMotion made;
    made.setField("id", id);
    made.setField("name", name);
    made.directionList = directions;
    return made;
}

// Keeps the order of the list, so comparing the result with an expected list checks the positions
// of the records as well as their ids.
template<class T>
QList<int> ids(const QList<T> &list)
{
    QList<int> result;
    for (const T &record : list)
        result.append(record.id());
    return result;
}

class AnimationClipboardTest : public ::testing::Test
{
protected:
    // Gives source and target sheets that agree only in content: image 7 cut 4x2 is id 5 in one
    // and id 2 in the other. A paste that merely carried the id over would therefore be noticed.
    void SetUp() override
    {
        // The source draws from image 7 cut 4x2 (its info id 5) and image 8.
        source = add(3, AnimationData::Motion);
        source->resourceInfoList = { sheet(4, 8, 2, 2), sheet(5, 7, 4, 2) };
        source->motionList = { motion(1, "walk", { direction(1, "left", 5, { tileFrame(1, 10, 3, 1), tileFrame(2, 20, 1, 1) }),
                                                   direction(2, "right", -1, {}) }) };
        // The areas at cells 0, 2 and 5 are what the track and keyframe tests below count on: 5
        // lies past the end of a four-cell direction, and 3 is an empty cell.
        source->motionList[0].directionList[0].timelineInfoList = { track(1, "wall", 0, { 0, 2, 5 }),
                                                                    track(2, "link", 3, { 1 }) };
        AnimParticle layer;
        layer.setField("id", 1);
        layer.setField("name", "spark");
        source->particleList = { layer };

        // The receiver has the same sheet under another id, and a narrower one first.
        target = add(4, AnimationData::Motion);
        // The 1x1 sheet has to stay first in the list: it is the one a paste falls back to, and
        // its single cell makes it visible whether tile positions are brought inside the sheet.
        target->resourceInfoList = { sheet(1, 9, 1, 1), sheet(2, 7, 4, 2) };
        target->motionList = { motion(1, "walk", { direction(1, "left", 1, { frame(1, 30) }) }) };
    }

    // The collection holds this very object, so the pointer returned shows the result of later
    // pastes and undos made through the project. The fixture itself never deletes it.
    AnimationData *add(int id, int type)
    {
        auto *animation = new AnimationData();
        animation->id = id;
        animation->name = QString("a%1").arg(id);
        animation->type = type;
        project.collection<AnimationData>().appendData(animation);
        return animation;
    }

    // Counts all steps on the stack, undone ones included. An undo does not lower it, and a push
    // after an undo first discards the undone step, so it only serves to detect a new step when
    // nothing has been undone before.
    int undoCount() const { return undoRedo.undoStack()->count(); }

    // Declared before the project, so it is constructed first and destroyed last. The project is
    // not handed this object, yet its pastes are recorded on this stack.
    UndoRedo undoRedo;
    ProjectData project;
    AnimationData *source = nullptr;
    AnimationData *target = nullptr;
};

} // namespace

TEST_F(AnimationClipboardTest, CopiedMotionsCarryTheResourcesOfTheirDirections)
{
    // The resource list runs parallel to the motions: one inner list per motion, with one entry
    // per direction. Motion 1 has two directions, so its inner list holds the sheet of "left" and
    // a null for "right", which keeps the positions aligned.
    project.copyAnimationMotionList(3, { 1 });
    EXPECT_EQ(project.getMimeType(), "Animation/MotionList");
    const QByteArray text = project.getMimeData("Animation/MotionList");
    EXPECT_TRUE(text.startsWith("{\n\"resourceInfoListList\": [["));
    const QJsonObject payload = QJsonDocument::fromJson(text).object();
    const QJsonArray infos = payload["resourceInfoListList"].toArray()[0].toArray();
    ASSERT_EQ(infos.size(), 2);
    EXPECT_EQ(infos[0].toObject()["imageId"].toInt(), 7);
    EXPECT_TRUE(infos[1].isNull()) << "a direction without a resource";
    EXPECT_EQ(payload["motionList"].toArray().size(), 1);

    MessageCapture messages;
    // Motion 1 exists and 9 does not. One unknown id makes the whole copy fail, and the text of
    // the earlier copy stays on the clipboard instead of a partial one.
    project.copyAnimationMotionList(3, { 1, 9 });
    EXPECT_EQ(messages.count("motionData not found"), 1);
    EXPECT_EQ(project.getMimeData("Animation/MotionList"), text) << "a failed copy keeps the clipboard";
}

// Id 1 and the name "walk" are both taken in the receiver, so the copy becomes id 2 and "walk(1)".
// Only the motion is renumbered: its frames keep ids 1 and 2, which need to be unique only within
// their direction.
TEST_F(AnimationClipboardTest, PastedMotionGetsNewIdsNamesAndTheReceiversResourceInOneStep)
{
    project.copyAnimationMotionList(3, { 1 });
    const int steps = undoCount();
    const QList<int> pasted = project.pasteAnimationMotionList(4, 1);
    ASSERT_EQ(pasted, (QList<int> { 2 }));
    EXPECT_EQ(undoCount(), steps + 1);
    const AnimMotion &added = target->motionList.last();
    EXPECT_EQ(added.textField("name"), "walk(1)");
    ASSERT_EQ(added.directionList.size(), 2);
    const AnimDirection &left = added.directionList[0];
    EXPECT_EQ(left.intField("resourceInfoId"), 2) << "the equal sheet, whatever its id";
    EXPECT_EQ(ids(left.frameList), (QList<int> { 1, 2 }));
    EXPECT_EQ(left.frameList[0].intField("imageTileX"), 3);
    EXPECT_EQ(added.directionList[1].intField("resourceInfoId"), -1);

    // The reference to the pasted motion must not be used from here on, because the undo removes
    // that motion from the list.
    undoRedo.undo();
    EXPECT_EQ(ids(target->motionList), (QList<int> { 1 }));
    undoRedo.redo();
    EXPECT_EQ(ids(target->motionList), (QList<int> { 1, 2 }));
}

// Changing the image id leaves the receiver without an equal sheet. The fallback is its first one,
// 1x1, where only cell 0,0 exists, so the frame at column 3, row 1 moves to 0,0.
TEST_F(AnimationClipboardTest, DirectionsAndFramesFallBackToTheFirstSheetAndStayInsideIt)
{
    source->resourceInfoList[1].setField("imageId", 70);
    project.copyAnimationDirectionList(3, 1, { 1 });
    const QList<int> pasted = project.pasteAnimationDirectionList(4, 1);
    ASSERT_EQ(pasted, (QList<int> { 2 }));
    const AnimDirection &added = target->motionList[0].directionList.last();
    EXPECT_EQ(added.textField("name"), "left(1)");
    EXPECT_EQ(added.intField("resourceInfoId"), 1) << "no equal sheet: the first image";
    EXPECT_EQ(added.frameList[0].intField("imageTileX"), 0) << "cell 3 is outside one column";
    EXPECT_EQ(added.frameList[0].intField("imageTileY"), 0);

    // Frame 1 is already present, so the two pasted frames get ids 2 and 3. Both belong to a
    // single step, and one undo brings the list from three frames back to one.
    project.copyAnimationFrameList(3, 1, 1, { 2, 1 });
    const int steps = undoCount();
    EXPECT_EQ(project.pasteAnimationFrameList(4, 1, 1), (QList<int> { 2, 3 }));
    EXPECT_EQ(undoCount(), steps + 1);
    EXPECT_EQ(target->motionList[0].directionList[0].frameList.size(), 3);
    undoRedo.undo();
    EXPECT_EQ(target->motionList[0].directionList[0].frameList.size(), 1);

    MessageCapture messages;
    EXPECT_TRUE(project.pasteAnimationFrameList(4, 1, -1).isEmpty());
    EXPECT_EQ(messages.count("directionData not found"), 1);
}

// Connection tracks keep one id in every direction of an animation: a pasted direction or
// motion keeps those of its own that the receiver has, with their keys, drops the others and
// gains the receiver's it lacks, empty, after its own tracks.
TEST_F(AnimationClipboardTest, PastedDirectionsTakeTheReceiversConnectionTracks)
{
    // Gives each rule a track: connection track 2 is known to the receiver, 9 is not, and the
    // receiver's 6 is missing from the source. Tracks are matched by id alone: 2 is "link" in one
    // and "foot" in the other, and the pasted one keeps its own name. The receiver's wall track is
    // no connection track and is not handed on.
    source->motionList[0].directionList[0].timelineInfoList.append(track(9, "spare", 3, { 0 }));
    target->motionList[0].directionList[0].timelineInfoList = { track(3, "wall", 0, {}), track(6, "grip", 3, {}),
                                                                track(2, "foot", 3, {}) };
    const auto tracks = [](const AnimDirection &direction) {
        QStringList list;
        for (const AnimDirection::TimelineInfo &timeline : direction.timelineInfoList)
            list.append(QString("%1 %2").arg(timeline.id()).arg(timeline.textField("name")));
        return list;
    };
    const QStringList expected { "1 wall", "2 link", "6 grip" };
    project.copyAnimationDirectionList(3, 1, { 1 });
    ASSERT_EQ(project.pasteAnimationDirectionList(4, 1), (QList<int> { 2 }));
    const AnimDirection &pasted = target->motionList[0].directionList.last();
    EXPECT_EQ(tracks(pasted), expected) << "the spare track goes, the receiver's grip comes";
    EXPECT_EQ(pasted.timelineInfoList[1].areaList.size(), 1) << "a kept track keeps its keys";
    EXPECT_TRUE(pasted.timelineInfoList[2].areaList.isEmpty());

    project.copyAnimationMotionList(3, { 1 });
    ASSERT_EQ(project.pasteAnimationMotionList(4, 1).size(), 1);
    EXPECT_EQ(tracks(target->motionList.last().directionList[0]), expected);
    // The second direction came without tracks, so it gains both of the receiver's connection
    // tracks, empty and in the receiver's order.
    EXPECT_EQ(tracks(target->motionList.last().directionList[1]), (QStringList { "6 grip", "2 foot" }));
}

// A direction drawn from an animation-only resource the receiver lacks has no resource there,
// and its frames, which only that resource could show, go.
TEST_F(AnimationClipboardTest, AnAnimationOnlyDirectionWithoutItsResourceLosesItsFrames)
{
    // The false "image" field marks the resource as animation-only. Unlike a missing image sheet,
    // it is not replaced by the receiver's first sheet: the direction ends with resource -1.
    AnimResourceInfo animOnly = sheet(6, 40, 1, 1);
    animOnly.setField("image", false);
    source->resourceInfoList.append(animOnly);
    source->motionList[0].directionList[0].setField("resourceInfoId", 6);
    project.copyAnimationDirectionList(3, 1, { 1 });
    ASSERT_EQ(project.pasteAnimationDirectionList(4, 1), (QList<int> { 2 }));
    const AnimDirection &added = target->motionList[0].directionList.last();
    EXPECT_EQ(added.intField("resourceInfoId"), -1);
    EXPECT_TRUE(added.frameList.isEmpty());
}

// An effect holds frames but no motions, and a particle animation holds layers but no motions. A
// paste that does not fit returns an empty list and leaves no undo step behind.
TEST_F(AnimationClipboardTest, PartsGoOnlyWhereTheyFit)
{
    AnimationData *effect = add(5, AnimationData::Effect);
    AnimationData *particles = add(6, AnimationData::Particle);
    project.copyAnimationMotionList(3, { 1 });
    const int steps = undoCount();
    EXPECT_TRUE(project.pasteAnimationMotionList(5).isEmpty());
    EXPECT_TRUE(project.pasteAnimationMotionList(6).isEmpty());
    EXPECT_TRUE(project.pasteAnimationDirectionList(4, 1).isEmpty()) << "another kind is on the clipboard";
    EXPECT_EQ(undoCount(), steps);

    project.copyAnimationFrameList(3, 1, 1, { 1 });
    // The motion and direction ids 9 and 9 exist nowhere; for an effect they are ignored, as its
    // frames hang directly on the animation.
    EXPECT_EQ(project.pasteAnimationFrameList(5, 9, 9), (QList<int> { 1 })) << "an effect takes its own frames";
    EXPECT_EQ(effect->frameList.size(), 1);

    project.copyParticleLayer(3, 1);
    EXPECT_EQ(project.pasteParticleLayer(6), 1);
    EXPECT_EQ(project.pasteParticleLayer(6), 2);
    ASSERT_EQ(particles->particleList.size(), 2);
    EXPECT_EQ(particles->particleList[0].textField("name"), "spark");
    EXPECT_EQ(particles->particleList[1].textField("name"), "spark(1)");
    // Undoes only the second paste, so the first layer remains.
    undoRedo.undo();
    EXPECT_EQ(particles->particleList.size(), 1) << "the layer and its settings are one step";
}

TEST_F(AnimationClipboardTest, BadClipboardContentIsRefusedWithAMessage)
{
    // Each text gets one check further than a plain length test or fails before it: two motions
    // against one resource list, then equal lengths with a number in place of a motion, then a
    // readable motion with a number as its resource, and last a text cut off in the middle. The
    // entries match messagesFor by index.
    const QByteArray cases[] = {
        "{\"motionList\": [{}, {}], \"resourceInfoListList\": [[]]}",
        "{\"motionList\": [7], \"resourceInfoListList\": [[]]}",
        "{\"motionList\": [" + motion(1, "m", {}).toJson().toUtf8() + "], \"resourceInfoListList\": [[3]]}",
        "{\"motionList\": [",
    };
    const char *messagesFor[] = { "lengths of motionList and resourceInfoListList different.",
                                  "clipboard record not readable", "clipboard resource info not readable",
                                  "clipboard content not readable" };
    for (int i = 0; i < 4; i++) {
        project.setMimeData("Animation/MotionList", cases[i]);
        // Created anew in each round, so a message is counted for its own case only.
        MessageCapture messages;
        const int steps = undoCount();
        EXPECT_TRUE(project.pasteAnimationMotionList(4).isEmpty()) << i;
        EXPECT_EQ(messages.count(messagesFor[i]), 1) << i;
        EXPECT_EQ(undoCount(), steps) << i;
        EXPECT_EQ(target->motionList.size(), 1) << i;
    }
    project.setMimeData("Animation/DirectionList", "{\"directionList\": [{}], \"resourceInfoList\": []}");
    {
        MessageCapture messages;
        EXPECT_TRUE(project.pasteAnimationDirectionList(4, 1).isEmpty());
        ASSERT_EQ(messages.warnings().size(), 1);
        EXPECT_TRUE(messages.warnings().first().endsWith("lengths of directionList and resourceInfoList different"))
            << qPrintable(messages.warnings().first());
    }
    // Pasting a layer returns a single id instead of a list, so a refusal shows as -1.
    project.setMimeData("ParticleLayer/Item", "[1]");
    EXPECT_EQ(project.pasteParticleLayer(4), -1);
    project.setMimeData("Timeline/TrackList", "{}");
    EXPECT_TRUE(project.pasteTimelineTrackList(4, 1, 1).isEmpty());
}

// A length of 20 at five units per cell makes the direction four cells long, 0 to 3. The wall
// areas at 0 and 2 stay and the one at 5 is dropped.
TEST_F(AnimationClipboardTest, PastedTracksGetUniqueIdsAndDropAreasPastTheEnd)
{
    target->motionList[0].directionList[0].frameList[0].setField("frameCount300", 20);
    target->motionList[0].directionList[0].timelineInfoList = { track(1, "wall", 0, {}) };
    target->motionList.append(motion(2, "run", { direction(1, "up", 1, { frame(1, 10) }) }));
    // Track 1 is listed twice and is pasted twice, as ids 2 and 3. Track 8 does not exist and is
    // left out without failing the copy, unlike an unknown motion id.
    project.copyTimelineTrackList(3, 1, 1, { 1, 1, 2, 8 });
    const int steps = undoCount();
    const QList<int> pasted = project.pasteTimelineTrackList(4, 1, 1);
    ASSERT_EQ(pasted, (QList<int> { 2, 3, 4 }));
    EXPECT_EQ(undoCount(), steps + 1);
    const AnimDirection &receiver = target->motionList[0].directionList[0];
    ASSERT_EQ(receiver.timelineInfoList.size(), 4);
    EXPECT_EQ(receiver.timelineInfoList[1].textField("name"), "wall(1)");
    EXPECT_EQ(receiver.timelineInfoList[2].textField("name"), "wall(2)");
    EXPECT_EQ(receiver.timelineInfoList[1].areaList.size(), 2) << "the direction lasts 4 cells: 0 and 2 stay";
    // Track 4 is the pasted connection track. The other direction receives it under the same id
    // but without keys; those go only to the direction pasted into. The undo has to take it out of
    // both.
    const AnimDirection::TimelineInfo *link = target->motionList[1].directionList[0].getTimelineInfo(4);
    ASSERT_NE(link, nullptr) << "a connection track reaches every direction";
    EXPECT_TRUE(link->areaList.isEmpty());
    EXPECT_EQ(receiver.timelineInfoList[3].areaList.size(), 1);
    undoRedo.undo();
    EXPECT_EQ(target->motionList[0].directionList[0].timelineInfoList.size(), 1);
    EXPECT_EQ(target->motionList[1].directionList[0].timelineInfoList.size(), 0);
}

TEST_F(AnimationClipboardTest, KeyframesAreCopiedFromOneTrackRelativeToTheFirst)
{
    // The text maps a track id to the chosen cells. Offsets count from the first cell listed, not
    // the lowest: with 5 first, the area at 5 becomes 0 and the one at 2 becomes -3.
    project.copyTimelineKeyframeList(3, 1, 1, "{\"1\": [5, 2, 3]}");
    EXPECT_EQ(project.getMimeType(), "Timeline/Wall/KeyframeList");
    const QJsonArray areas = QJsonDocument::fromJson(project.getMimeData("Timeline/Wall/KeyframeList")).array();
    ASSERT_EQ(areas.size(), 2) << "cell 3 holds no keyframe";
    EXPECT_EQ(areas[0].toObject()["frame"].toInt(), 0);
    EXPECT_EQ(areas[1].toObject()["frame"].toInt(), -3);

    // 99999998 is the id of the frame track. The first frame covers cells 0 and 1, the second
    // starts at cell 2, so cell 1 adds no frame of its own.
    project.copyTimelineKeyframeList(3, 1, 1, "{\"99999998\": [0, 1, 2]}");
    const QJsonArray frames = QJsonDocument::fromJson(project.getMimeData("Timeline/Frame/KeyframeList")).array();
    EXPECT_EQ(frames.size(), 2) << "frames of 10 and 20 units start at cells 0 and 2";

    MessageCapture messages;
    // A selection over two tracks is refused before the clipboard is touched, so the frames copied
    // above are still there.
    project.copyTimelineKeyframeList(3, 1, 1, "{\"1\": [0], \"2\": [1]}");
    EXPECT_EQ(messages.count("multiple tracks cannot be copied"), 1);
    EXPECT_EQ(project.getMimeType(), "Timeline/Frame/KeyframeList");

    // An effect animation has only its frame track: another track gives nothing to paste.
    AnimationData *effect = add(5, AnimationData::Effect);
    // The frames start at 0, 5 and 12 units. Cell 2 spans 10 to 15, so frame 2 still covers its
    // beginning, but frame 3 starts within it and is the one copied.
    effect->frameList = { frame(1, 5), frame(2, 7), frame(3, 5) };
    project.copyTimelineKeyframeList(5, -1, -1, "{\"99999998\": [2]}");
    const QJsonArray third = QJsonDocument::fromJson(project.getMimeData("Timeline/Frame/KeyframeList")).array();
    ASSERT_EQ(third.size(), 1) << "the frame that starts inside cell 2 is the one the cell shows";
    EXPECT_EQ(third[0].toObject()["id"].toInt(), 3);
    // Here the clipboard is not kept: it is set to an empty text under the frame type, so the
    // frame copied before can no longer be pasted.
    project.copyTimelineKeyframeList(5, -1, -1, "{\"1\": [0]}");
    EXPECT_EQ(project.getMimeType(), "Timeline/Frame/KeyframeList");
    EXPECT_TRUE(project.getMimeData("Timeline/Frame/KeyframeList").isEmpty());
}

namespace {

QList<int> cells(const QList<AnimArea> &areas)
{
    QList<int> result;
    for (const AnimArea &area : areas)
        result.append(area.frame());
    return result;
}

// Frames in clipboard form with ids from 50 up, while the receiving tracks in these tests number
// theirs from 1.
QByteArray framesText(const QList<int> &durations)
{
    QStringList texts;
    for (int i = 0; i < durations.size(); i++)
        texts.append(tileFrame(50 + i, durations[i], 1, 0).toJson());
    return ("[" + texts.join(",") + "]").toUtf8();
}

// The cells given are offsets from the paste point. The x of 7.0 marks these areas, so a test can
// tell a pasted area from an old one on the same cell.
QByteArray areasText(const QList<int> &frames)
{
    QStringList texts;
    for (int at : frames) {
        AnimArea area;
        area.setField("frame", at);
        area.setField("x", 7.0);
        texts.append(area.toJson());
    }
    return ("[" + texts.join(",") + "]").toUtf8();
}

} // namespace

TEST_F(AnimationClipboardTest, PastedFrameKeyframesOverwriteWhatTheyCoverAndKeepTheLength)
{
    // track, pasted and after are frame lengths, five units to a cell; cell and result are cell
    // numbers. An empty result means the paste was refused and the track is unchanged.
    struct Case {
        const char *name;
        QList<int> track;
        QList<int> pasted;
        int cell;
        QList<int> result;
        QList<int> after;
    };
    // In the first case 30 units land at cell 2, which is unit 10, and end at 40, inside the old
    // frame that ran from 20 to 50. The last pasted frame takes over that rest: 15 + 10 = 25, and
    // the total stays 90. An empty paste removes the frame and lengthens the one before it, 10 +
    // 30 = 40, which is why it does nothing at the first frame. What runs over the end is cut: 20
    // becomes 5 and the third frame is dropped.
    const Case cases[] = {
        { "three at a frame start", { 10, 10, 30, 40 }, { 5, 10, 15 }, 2, { 2, 3, 5 }, { 10, 5, 10, 25, 40 } },
        { "one inside a frame", { 10, 20 }, { 5 }, 3, { 3 }, { 10, 5, 15 } },
        { "one at a frame start", { 10, 20 }, { 5 }, 2, { 2 }, { 10, 20 } },
        { "none at the third frame", { 10, 10, 30 }, {}, 4, { 4 }, { 10, 40 } },
        { "none at the first frame", { 10, 10, 30 }, {}, 0, {}, { 10, 10, 30 } },
        { "three inside a frame", { 10, 40 }, { 5, 5, 5 }, 3, { 3, 4, 5 }, { 10, 5, 5, 5, 25 } },
        { "past the end", { 10, 20 }, { 5, 5 }, 6, {}, { 10, 20 } },
        { "running over the end", { 10, 10 }, { 5, 20, 5 }, 2, { 2, 3 }, { 10, 5, 5 } },
        { "a frame without length", { 10, 40 }, { 5, 0, 5 }, 3, {}, { 10, 40 } },
    };
    for (const Case &c : cases) {
        QList<AnimFrame> frames;
        for (int i = 0; i < c.track.size(); i++)
            frames.append(frame(i + 1, c.track[i]));
        target->motionList[0].directionList[0].frameList = frames;
        project.setMimeData("Timeline/Frame/KeyframeList", framesText(c.pasted));
        // The index is used because each successful round ends with an undo. The next push then
        // replaces the undone step, and the total count would stay the same.
        const int steps = undoRedo.undoStack()->index();
        const QList<int> pasted = project.pasteTimelineKeyframeList(4, 1, 1, AnimationData::kFrameTimelineId,
                                                                    QString("{\"99999998\": [%1]}").arg(c.cell));
        EXPECT_EQ(pasted, c.result) << c.name;
        const QList<AnimFrame> &now = target->motionList[0].directionList[0].frameList;
        EXPECT_EQ(lengths(now), c.after) << c.name;
        // Sorted as a copy because std::unique only finds equal neighbours; the frame list itself
        // must keep its order.
        QList<int> frameIds = ids(now);
        std::sort(frameIds.begin(), frameIds.end());
        EXPECT_EQ(std::unique(frameIds.begin(), frameIds.end()), frameIds.end()) << c.name << ": ids stay unique";
        EXPECT_EQ(undoRedo.undoStack()->index(), steps + (c.result.isEmpty() ? 0 : 1)) << c.name;
        // A refused paste pushed nothing, so an undo here would take back some other step.
        if (!c.result.isEmpty()) {
            undoRedo.undo();
            EXPECT_EQ(lengths(target->motionList[0].directionList[0].frameList), c.track) << c.name << ": undone";
        }
    }
}

TEST_F(AnimationClipboardTest, PastedAreaKeyframesReplaceInsertAndClearTheirSpan)
{
    struct Case {
        const char *name;
        QList<int> track;
        QList<int> pasted;
        int cell;
        QList<int> result;
        QList<int> after;
    };
    // The span runs from the first to the last pasted area, and old areas within it go even where
    // no new one lands: offsets 0 and 4 at cell 2 cover 2 to 6, so the old area at 5 disappears.
    // In the first case the span is 4 to 7 and 9 survives. An empty paste clears just the chosen
    // cell, and reports it only if an area was there.
    const Case cases[] = {
        { "over an area", { 0, 4, 9 }, { 0, 2, 3 }, 4, { 4, 6, 7 }, { 0, 4, 6, 7, 9 } },
        { "between areas", { 0, 5 }, { 0, 4 }, 2, { 2, 6 }, { 0, 2, 6 } },
        { "one new", { 0, 5 }, { 0 }, 3, { 3 }, { 0, 3, 5 } },
        { "none over an area", { 0, 5 }, {}, 5, { 5 }, { 0 } },
        { "none between areas", { 0, 5 }, {}, 3, {}, { 0, 5 } },
    };
    for (const Case &c : cases) {
        target->motionList[0].directionList[0].timelineInfoList = { track(3, "hit", 1, c.track) };
        project.setMimeData("Timeline/Hit/KeyframeList", areasText(c.pasted));
        // The extra cell 8 in the selection has no effect: the first cell listed is the paste
        // point.
        const QList<int> pasted = project.pasteTimelineKeyframeList(4, 1, 1, 3, QString("{\"3\": [%1, 8]}").arg(c.cell));
        EXPECT_EQ(pasted, c.result) << c.name;
        const QList<AnimArea> &areas = target->motionList[0].directionList[0].timelineInfoList[0].areaList;
        EXPECT_EQ(cells(areas), c.after) << c.name;
        // In the first case cell 4 is held by an area both before and after, so only the x value
        // proves that the old one was replaced.
        for (const AnimArea &area : areas) {
            if (c.result.contains(area.frame()) && !c.pasted.isEmpty())
                EXPECT_EQ(area.field("x").toDouble(), 7.0) << c.name << area.frame();
        }
    }
}

// The selection must name one track, with at least one cell, that exists in the direction, and the
// clipboard type must match the track's. Each failure returns an empty list, and the track keeps
// its one area.
TEST_F(AnimationClipboardTest, KeyframePasteRefusesWhatItCannotPlace)
{
    target->motionList[0].directionList[0].timelineInfoList = { track(3, "hit", 1, { 0 }) };
    project.setMimeData("Timeline/Hit/KeyframeList", areasText({ 0 }));
    MessageCapture messages;
    EXPECT_TRUE(project.pasteTimelineKeyframeList(4, 1, 1, 3, "{\"3\": [1], \"4\": [1]}").isEmpty());
    EXPECT_EQ(messages.count("cannot be pasted on multiple tracks"), 1);
    EXPECT_TRUE(project.pasteTimelineKeyframeList(4, 1, 1, 3, "{\"3\": []}").isEmpty());
    EXPECT_EQ(messages.count("paste point not found"), 1);
    EXPECT_TRUE(project.pasteTimelineKeyframeList(4, 1, 1, 9, "{\"9\": [1]}").isEmpty());
    EXPECT_EQ(messages.count("timelineInfoData not found"), 1);
    EXPECT_TRUE(project.pasteTimelineKeyframeList(4, 1, 1, 3, "{}").isEmpty());
    EXPECT_TRUE(project.pasteTimelineKeyframeList(4, 1, 1, AnimationData::kFrameTimelineId, "{\"99999998\": [0]}")
                    .isEmpty()) << "the clipboard holds areas, not frames";
    EXPECT_EQ(cells(target->motionList[0].directionList[0].timelineInfoList[0].areaList), (QList<int> { 0 }));

    AnimationData *effect = add(5, AnimationData::Effect);
    effect->frameList = { frame(1, 10), frame(2, 10) };
    project.setMimeData("Timeline/Frame/KeyframeList", framesText({ 5 }));
    // Cell 1 is unit 5, halfway through the first frame: it is cut to 5 and the pasted frame fills
    // the other 5, so the total stays 20. The ids 7 and 7 are ignored, as for whole frames.
    EXPECT_EQ(project.pasteTimelineKeyframeList(5, 7, 7, AnimationData::kFrameTimelineId, "{\"99999998\": [1]}"),
              (QList<int> { 1 })) << "an effect animation pastes into its own frames";
    EXPECT_EQ(lengths(effect->frameList), (QList<int> { 5, 5, 10 }));
    EXPECT_TRUE(project.pasteTimelineKeyframeList(5, -1, -1, 3, "{\"3\": [1]}").isEmpty());
}

TEST_F(AnimationClipboardTest, PastedConnectionTrackTakesAnIdFreeInEveryDirection)
{
    // The receiving direction has track 1 only; another direction already uses 2.
    target->motionList[0].directionList[0].timelineInfoList = { track(1, "wall", 0, {}) };
    target->motionList.append(motion(2, "run", { direction(1, "up", 1, { frame(1, 10) }) }));
    target->motionList[1].directionList[0].timelineInfoList = { track(1, "wall", 0, {}), track(2, "hit", 1, {}) };
    // The copied track has id 2, which is free in the receiving direction but used by "hit" in the
    // other one. As a connection track carries one id everywhere, the first id free in both
    // directions is taken, 3.
    project.copyTimelineTrackList(3, 1, 1, { 2 });
    const QList<int> pasted = project.pasteTimelineTrackList(4, 1, 1);
    ASSERT_EQ(pasted, (QList<int> { 3 }));
    for (const AnimMotion &m : target->motionList) {
        QList<int> trackIds = ids(m.directionList[0].timelineInfoList);
        EXPECT_EQ(trackIds.count(3), 1) << m.textField("name").toStdString();
        // Turning the ids into a set drops duplicates, so equal sizes mean that no track id occurs
        // twice in the direction.
        EXPECT_EQ(QSet<int>(trackIds.begin(), trackIds.end()).size(), trackIds.size());
    }
}
