/*
 * Checks how animation records behave in memory and as JSON text: their defaults and derived
 * values, what equality ignores, how assignment differs from copying, and which input is read,
 * repaired or refused. The round-trip tests build or parse a record, write it with nodeText, read
 * the text back through readAnimation and compare the two. Because equality leaves out some
 * values, such as image sizes, those tests also compare the written text or check a field
 * directly. Each test builds its own records, so no test depends on another having run.
 */
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ImageData.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"
#include "AnimationPartFixture.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {

// The raw pointer from fromJson is owned here, so a test that stops early at an ASSERT still frees
// it. The result is null when the text can't be read as an animation, which is why callers assert
// it before dereferencing.
std::unique_ptr<AnimationData> readAnimation(const QString &text)
{
    return std::unique_ptr<AnimationData>(AnimationData::fromJson(text));
}

// Takes an object built or altered in the test, so a case can leave out or rename single keys
// without editing a long text. Ownership and the null result are the same as for the text
// overload.
std::unique_ptr<AnimationData> readAnimation(const QJsonObject &json)
{
    return std::unique_ptr<AnimationData>(AnimationData::fromJson(JsonWrapper(json)));
}

// The node as the tree writer writes it: a top-level node that is no folder.
QString nodeText(const AnimationData &animation, bool excludeUnused = false)
{
    // The second argument is a finished line that ends up as the node's last entry, right before
    // the closing brace. It carries its own tab and no trailing comma; the third argument has to
    // agree with the folder value it states.
    return animation.toJson(QString(), "\t\"folder\": false", false, excludeUnused);
}

// Compared character for character with the writer's output, so key order, tabs and even the two
// spaces inside the empty frameList matter. The values cover a fraction (1.5), a whole number held
// without decimals (2), a negative origin, and a memo with quotes, a tab and a line break to
// escape.
const char *const kMotionText =
        "{\n"
        "\t\"id\": 3,\n"
        "\t\"name\": \"Hero\",\n"
        "\t\"type\": 0,\n"
        "\t\"originType\": 2,\n"
        "\t\"originX\": 0,\n"
        "\t\"originY\": -4,\n"
        "\t\"resourceInfoList\": [ { \"id\": 1, \"image\": true, \"imageId\": 5, \"hdivCount\": 4, \"vdivCount\": 2 } ],\n"
        "\t\"motionList\": [ { \"id\": 1, \"name\": \"Walk\", \"dispFrameCount300\": 5, \"loopCount\": 1, "
        "\"infiniteLoop\": false, \"reversePlay\": true, \"directionList\": [ { \"id\": 1, \"name\": \"Down\", "
        "\"directionBit\": 4, \"autoGeneration\": false, \"yFlip\": false, \"resourceInfoId\": 1, \"animationName\": \"\", "
        "\"timelineInfoList\": [ { \"id\": 1, \"name\": \"Wall\", \"timelineType\": 0, \"areaList\": [ { \"frame\": 0, "
        "\"x\": 1.5, \"y\": 2, \"width\": 32, \"height\": 48, \"backside\": false, \"valid\": true, \"interpType\": 1 } ] } ], "
        "\"frameList\": [  ], \"frameLocked\": false, \"framePreviewVisible\": true, \"imageWidth\": 0, "
        "\"imageHeight\": 0 } ] } ],\n"
        "\t\"memo\": \"a \\\"quoted\\\"\\tmemo\\n\",\n"
        "\t\"folder\": false\n"
        "}";

} // namespace

TEST(AnimationDataTest, NewRecordsHoldTheirDefaultsAndDerivedValues)
{
    AnimationData animation;
    EXPECT_EQ(animation.dataType, 13);
    EXPECT_EQ(animation.getValue("type"), 0);
    // This is the value of a freshly constructed record. An effect read from JSON that lacks the
    // key gets 0 instead, as a later test shows, so the two paths must not be assumed to agree.
    EXPECT_EQ(animation.getValue("frameCount300"), 10);
    EXPECT_EQ(animation.getValue("loopCount"), 1);
    // Derived values must cope with empty lists: -1 stands for no first record, while a count or
    // length is 0.
    EXPECT_EQ(animation.getValue("firstMotionId"), -1);
    EXPECT_EQ(animation.getValue("firstFrameId"), -1);
    EXPECT_EQ(animation.getValue("totalFrameCount"), 0);
    EXPECT_FALSE(animation.getValue("noSuchName").isValid());
    EXPECT_EQ(AnimationData::indexOf("noSuchName"), -1);

    animation.type = AnimationData::Effect;
    // The counts 7 and 4 are picked so that rounding shows. Their sum is 11; with a divisor of 5,
    // for instance, 11 gives 2, while dividing each frame first gives 1 + 0 = 1.
    animation.frameList = { frame(1, 7), frame(2, 4) };
    EXPECT_EQ(animation.getValue("totalFrameCount"), 0) << "no resource info, no length";
    // A default resource info is enough to give the effect a length; it needs no image assigned.
    animation.resourceInfoList.append(AnimResourceInfo());
    EXPECT_EQ(animation.getValue("totalFrameCount"), 2) << "the sum is divided, not each frame";
    EXPECT_EQ(animation.getValue("firstFrameId"), 1);
    animation.particleList = { AnimParticle(), AnimParticle() };
    EXPECT_EQ(animation.getValue("particleLayerCount"), 2);

    AnimDirection direction;
    EXPECT_TRUE(direction.boolField("framePreviewVisible"));
    EXPECT_FALSE(direction.boolField("frameLocked") || direction.boolField("autoGeneration") || direction.flagAddWallHitKeyframe);
    AnimDirection::TimelineInfo timeline;
    EXPECT_TRUE(timeline.previewVisible);
    EXPECT_EQ(timeline.intField("timelineType"), -1);
    EXPECT_FALSE(AnimMotion().getValue("id").isValid()) << "callers read the id field itself";
    EXPECT_EQ(AnimMotion().getValue("firstDirectionId"), -1);
    // Values can also be fetched by index. Index 3 holds one that defaults to 1, while index 5 has
    // none and yields an invalid value instead of failing.
    EXPECT_EQ(AnimResourceInfo().getValue(3), 1);
    EXPECT_FALSE(AnimResourceInfo().getValue(5).isValid());
}

TEST(AnimationDataTest, EqualityLeavesOutIdsOfPositionAndCachedImages)
{
    AnimArea a;
    AnimArea b;
    // The frame number says where the area sits on the timeline, not what it is, so 9 against the
    // default still compares equal, whereas a change of x does not.
    b.setField("frame", 9);
    EXPECT_TRUE(a == b);
    b.setField("x", 0.5);
    EXPECT_FALSE(a == b);

    AnimResourceInfo infoA;
    AnimResourceInfo infoB;
    // Resource infos compare without their ids. That alone would miss two infos trading ids, so
    // the animation's own comparison has to look further;
    // EqualityComparesTheImagesDirectionsDrawFrom covers that case.
    infoB.setField("id", 4);
    EXPECT_TRUE(infoA == infoB);

    AnimFrame frameA = frame(1, 5);
    AnimFrame frameB = frame(1, 5);
    frameB.icon = QImage(4, 4, QImage::Format_ARGB32);
    EXPECT_TRUE(frameA == frameB);

    AnimationData left;
    left.type = AnimationData::Particle;
    left.particleList.append(AnimParticle());
    AnimationData right(left);
    EXPECT_TRUE(left == right);
    // The records start as exact copies, so each later change is the sole difference being judged:
    // first an ignored one, then gravity inside a layer, which must count.
    right.imageWidth = 40;
    EXPECT_TRUE(left == right) << "image sizes take no part";
    right.particleList[0].setField("gravity", 1.0);
    EXPECT_FALSE(left == right);

    // The image id is offered as a value key only for the target "animOnlyId"; for "image" the key
    // comes back empty.
    PropertyHash target("target", "animOnlyId");
    EXPECT_EQ(AnimResourceInfo::valueKey(target), "imageId");
    EXPECT_TRUE(AnimResourceInfo::valueKey(PropertyHash("target", "image")).isEmpty());
}

// Assigning a record takes the other's values; a frame keeps its id and icon, a motion its
// icon, a direction its view state, image sizes, images and wall-and-hit flag. A copy keeps all.
TEST(AnimationDataTest, AssignmentKeepsTheTargetsIdentityAndViewState)
{
    const QImage cached(4, 4, QImage::Format_ARGB32);
    AnimFrame frameB = frame(1, 5);
    frameB.icon = cached;
    AnimFrame source = frame(7, 20);
    source.setField("rotation", 45.0);
    frameB = source;
    EXPECT_EQ(frameB.id(), 1);
    EXPECT_EQ(frameB.frameCount300(), 20);
    EXPECT_EQ(frameB.doubleField("rotation"), 45.0);
    EXPECT_FALSE(frameB.icon.isNull());
    EXPECT_EQ(AnimFrame(source).id(), 7) << "a copy takes the id";

    AnimDirection fromDirection;
    // Nearly every field is set away from its default, so a value that assignment takes over can
    // be told apart from one the target already had.
    fromDirection.setField("id", 3);
    fromDirection.setField("name", "up");
    fromDirection.setField("directionBit", 4);
    fromDirection.setField("yFlip", true);
    fromDirection.setField("resourceInfoId", 6);
    fromDirection.setField("animationName", "walk");
    fromDirection.setField("frameLocked", true);
    fromDirection.setField("framePreviewVisible", false);
    fromDirection.setField("imageWidth", 32);
    fromDirection.setField("imageHeight", 48);
    fromDirection.frameList.append(frame(2, 10));
    fromDirection.timelineInfoList.append(AnimDirection::TimelineInfo());
    AnimDirection direction;
    // The target's animationName survives assignment too: "own" stays and "walk" is not taken,
    // although name, directionBit and the lists are replaced.
    direction.setField("animationName", "own");
    direction.image = cached;
    direction.icon = cached;
    direction.flagAddWallHitKeyframe = true;
    direction = fromDirection;
    EXPECT_EQ(direction.id(), 3);
    EXPECT_EQ(direction.textField("name"), "up");
    EXPECT_EQ(direction.intField("directionBit"), 4);
    EXPECT_TRUE(direction.boolField("yFlip"));
    EXPECT_EQ(direction.intField("resourceInfoId"), 6);
    EXPECT_EQ(direction.frameList.size(), 1);
    EXPECT_EQ(direction.timelineInfoList.size(), 1);
    EXPECT_EQ(direction.textField("animationName"), "own");
    // The source holds the opposite of both view flags and sizes of 32 by 48, so finding false,
    // true, 0 and 0 proves the target's own values were left alone.
    EXPECT_FALSE(direction.boolField("frameLocked"));
    EXPECT_TRUE(direction.boolField("framePreviewVisible"));
    EXPECT_EQ(direction.intField("imageWidth"), 0);
    EXPECT_EQ(direction.intField("imageHeight"), 0);
    EXPECT_FALSE(direction.image.isNull());
    EXPECT_FALSE(direction.icon.isNull());
    EXPECT_TRUE(direction.flagAddWallHitKeyframe);
    EXPECT_EQ(AnimDirection(fromDirection).textField("animationName"), "walk") << "a copy takes every field";

    AnimMotion fromMotion;
    fromMotion.setField("id", 8);
    fromMotion.setField("name", "jump");
    fromMotion.directionList.append(fromDirection);
    AnimMotion motion;
    motion.icon = cached;
    motion = fromMotion;
    EXPECT_EQ(motion.id(), 8);
    EXPECT_EQ(motion.textField("name"), "jump");
    EXPECT_EQ(motion.directionList.size(), 1);
    EXPECT_FALSE(motion.icon.isNull());
}

TEST(AnimationDataTest, MotionAnimationWritesTheGoldenTextAndReadsItBack)
{
    auto animation = readAnimation(QString(kMotionText));
    ASSERT_TRUE(animation);
    EXPECT_EQ(nodeText(*animation), kMotionText);
    // Reading the writer's own output must give an equal record, which shows that nothing compared
    // by equality is lost on a save and load.
    auto again = readAnimation(nodeText(*animation));
    ASSERT_TRUE(again);
    EXPECT_TRUE(*again == *animation);
    EXPECT_EQ(animation->memo, "a \"quoted\"\tmemo\n");
    EXPECT_EQ(animation->getValue("firstMotionId"), 1);
}

TEST(AnimationDataTest, OlderActionListIsReadAndWrittenAsMotionList)
{
    QJsonObject json = QJsonDocument::fromJson(QByteArray(kMotionText)).object();
    // take removes the key and returns its value, so the list exists under the older name alone
    // and the reader can't fall back on motionList.
    json.insert("actionList", json.take("motionList"));
    auto animation = readAnimation(json);
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->motionList.size(), 1);
    // The output is parsed again because the question is which keys exist, not how they are laid
    // out.
    const QJsonObject written = QJsonDocument::fromJson(nodeText(*animation).toUtf8()).object();
    EXPECT_TRUE(written.contains("motionList"));
    EXPECT_FALSE(written.contains("actionList"));
}

TEST(AnimationDataTest, EffectAnimationKeepsOptionalKeysAtDefaultsAndWritesThemAll)
{
    auto bare = readAnimation(QJsonObject { { "id", 4 }, { "name", "Fx" }, { "type", 1 } });
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->originType, 0);
    EXPECT_TRUE(bare->resourceInfoList.isEmpty());
    EXPECT_TRUE(bare->frameList.isEmpty());
    EXPECT_EQ(bare->frameCount300, 0) << "read always: absent is 0";
    const QJsonObject written = QJsonDocument::fromJson(nodeText(*bare).toUtf8()).object();
    for (const char *key : { "originType", "originX", "originY", "frameCount300", "loopCount", "infiniteLoop",
                             "reversePlay", "animationName", "frameList", "imageWidth", "imageHeight", "memo" })
        EXPECT_TRUE(written.contains(key)) << key;
    // With no resource info in the list there is nothing to describe, so this key is left out,
    // unlike the others, which are written even at their defaults.
    EXPECT_FALSE(written.contains("resourceInfo"));

    AnimationData effect;
    effect.id = 4;
    effect.name = "Fx";
    effect.type = AnimationData::Effect;
    AnimResourceInfo info;
    info.setField("imageId", 2);
    effect.resourceInfoList = { info };
    // playSe stays false while playSeId is 4: the frame remembers a sound it doesn't play. The %1
    // in the golden text marks the one place where the two writing modes differ, 4 normally and -1
    // with excludeUnused.
    AnimFrame silent = frame(1, 7);
    silent.setField("playSeId", 4);
    effect.frameList = { silent };
    effect.imageWidth = 64;
    const QString golden =
            "{\n\t\"id\": 4,\n\t\"name\": \"Fx\",\n\t\"type\": 1,\n\t\"originType\": 0,\n\t\"originX\": 0,\n\t\"originY\": 0,\n"
            "\t\"resourceInfo\": { \"id\": -1, \"image\": true, \"imageId\": 2, \"hdivCount\": 1, \"vdivCount\": 1 },\n"
            "\t\"frameCount300\": 10,\n\t\"loopCount\": 1,\n\t\"infiniteLoop\": false,\n\t\"reversePlay\": false,\n"
            "\t\"animationName\": \"\",\n"
            "\t\"frameList\": [ { \"id\": 1, \"frameCount300\": 7, \"interpType\": 0, \"playSe\": false, \"playSeId\": %1, "
            "\"playVoice\": false, \"playVoiceId\": -1, \"centerOrigin\": true, \"originX\": 0, \"originY\": 0, "
            "\"offsetX\": 0, \"offsetY\": 0, \"centerX\": 0, \"centerY\": 0, \"scalingX\": 100, \"scalingY\": 100, "
            "\"flipX\": false, \"flipY\": false, \"rotation\": 0, \"alpha\": 255, \"r\": 255, \"g\": 255, \"b\": 255, "
            "\"imageTileX\": 0, \"imageTileY\": 0 } ],\n"
            "\t\"imageWidth\": 64,\n\t\"imageHeight\": 0,\n\t\"memo\": \"\",\n\t\"folder\": false\n}";
    EXPECT_EQ(nodeText(effect), golden.arg(4));
    EXPECT_EQ(nodeText(effect, true), golden.arg(-1)) << "a sound the frame does not play is written as none";
    // Dropping the unused sound affects the written text only; the frame in memory keeps its id.
    EXPECT_EQ(effect.frameList[0].intField("playSeId"), 4);
    auto again = readAnimation(nodeText(effect));
    ASSERT_TRUE(again);
    EXPECT_TRUE(*again == effect);
    // Checked separately because equality ignores image sizes and would pass even if the width
    // were lost.
    EXPECT_EQ(again->imageWidth, 64);
}

TEST(AnimationDataTest, ParticleLayersFolderNodesAndUnreadableNodes)
{
    // The layer has no name, so its id 6 becomes the name "6", and the fractional emitVolume of
    // 2.9 is cut to 2, not rounded to 3.
    const QJsonObject layer { { "id", 6 }, { "emitVolume", 2.9 }, { "templateId", -3 } };
    auto particle = readAnimation(QJsonObject { { "id", 5 }, { "name", "Sparks" }, { "type", 2 }, { "particleList", QJsonArray { layer, 7 } } });
    ASSERT_TRUE(particle);
    ASSERT_EQ(particle->particleList.size(), 1) << "a layer that is no object is left out";
    const AnimParticle &read0 = particle->particleList[0];
    EXPECT_EQ(read0.textField("name"), "6");
    EXPECT_EQ(read0.intField("emitVolume"), 2);
    EXPECT_EQ(read0.doubleField("startRotationWidthDispersion"), 15.0) << "read only when present";
    EXPECT_EQ(read0.doubleField("speed"), 0.0) << "read always";
    auto again = readAnimation(nodeText(*particle));
    ASSERT_TRUE(again);
    EXPECT_TRUE(*again == *particle);
    EXPECT_EQ(nodeText(*again), nodeText(*particle));

    auto folder = readAnimation(QJsonObject { { "id", 9 }, { "name", "Enemies" }, { "folder", true }, { "memo", "m" }, { "type", 2 } });
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->type, 0) << "of a folder only id, name and memo are read";
    EXPECT_EQ(folder->memo, "m");
    // The memo was read as "m" but isn't part of a folder's written node, which holds just id,
    // name and the folder line.
    EXPECT_EQ(folder->toJson(QString(), "\t\"folder\": true", true, false),
              "{\n\t\"id\": 9,\n\t\"name\": \"Enemies\",\n\t\"folder\": true\n}");

    // No type is given, so the node is treated as a motion animation and refused for its missing
    // lists. A bare effect with only id, name and type loads, so strictness depends on the type.
    EXPECT_FALSE(readAnimation(QJsonObject { { "id", 1 }, { "name", "x" } })) << "a motion animation needs its lists";
    EXPECT_FALSE(readAnimation(QJsonObject { { "id", 1 }, { "type", 2 } }));
    // The text is valid JSON, but its top level is an array instead of an object, so no animation
    // results.
    EXPECT_FALSE(readAnimation(QString("[1]")));
}

TEST(AnimationDataTest, DirectionsKeepTheFirstTimelineOfAnIdAndLoseOnlyBadFrames)
{
    const QJsonObject timeline { { "id", 2 }, { "name", "first" }, { "timelineType", 1 } };
    QJsonObject second = timeline;
    second.insert("name", "second");
    // A frame holding nothing but an id is accepted, while the string "bad" is dropped on its own,
    // leaving one frame out of two.
    const QJsonObject direction { { "id", 1 }, { "timelineInfoList", QJsonArray { timeline, second } },
                                  { "frameList", QJsonArray { QJsonObject { { "id", 1 } }, "bad" } } };
    std::unique_ptr<AnimDirection> parsed(AnimDirection::fromJson(JsonWrapper(direction)));
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->timelineInfoList.size(), 1);
    EXPECT_EQ(parsed->timelineInfoList[0].textField("name"), "first");
    EXPECT_EQ(parsed->frameList.size(), 1);
    EXPECT_TRUE(parsed->boolField("framePreviewVisible"));
    std::unique_ptr<AnimDirection> noFrames(AnimDirection::fromJson(JsonWrapper(QJsonObject { { "id", 1 }, { "timelineInfoList", QJsonArray() } })));
    EXPECT_FALSE(noFrames) << "a direction without its frame list is lost as a whole";
}

TEST(AnimationDataTest, EqualityComparesTheImagesDirectionsDrawFrom)
{
    AnimationData a;
    AnimResourceInfo first;
    first.setField("id", 1);
    first.setField("imageId", 5);
    AnimResourceInfo second;
    second.setField("id", 2);
    second.setField("imageId", 6);
    a.resourceInfoList = { first, second };
    AnimMotion motion;
    AnimDirection direction;
    direction.setField("resourceInfoId", 1);
    motion.directionList = { direction };
    a.motionList = { motion };

    AnimationData b(a);
    // Only the ids trade places; the image ids stay where they were. Compared entry by entry
    // without ids, both lists match, and the direction still names info 1 in each. Following that
    // id gives image 5 in a and image 6 in b, so equality must resolve the reference to see the
    // difference.
    b.resourceInfoList[0].setField("id", 2);
    b.resourceInfoList[1].setField("id", 1);
    EXPECT_FALSE(a == b) << "the direction draws image 5 in one and image 6 in the other";
    EXPECT_FALSE(b == a);
}

TEST(AnimationDataTest, AnImageLabelKeepsAPercentInTheNameAndCountsTheMissingAsNone)
{
    // The label function is given an image id but no project, so this one has to be alive and hold
    // the image before the call.
    ProjectData project;
    auto *image = new ImageData;
    image->setId(3);
    // QString::arg treats a percent sign with a digit as a marker, so a name put in before later
    // arguments could have its %4 replaced.
    image->setName("x%4");
    project.collection<ImageData>().appendData(image);
    EXPECT_EQ(AnimationData::getResourceInfoLabel(true, 3, 2, 5), "Image:x%4 2x5");
    // No image has id 9, so the whole label becomes "None", without the 2x5 division.
    EXPECT_EQ(AnimationData::getResourceInfoLabel(true, 9, 2, 5), "None");
}
