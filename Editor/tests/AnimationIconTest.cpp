/*
 * Checks how a captured picture becomes icons: the size rule of animationIconSize, and which icons
 * saveAnimImage sets for a frame, its direction and its motion. The fixture's animation has one
 * motion with two directions of two frames each, and capture supplies a plain picture of a given
 * size. Signals record what was updated and in which order, while MessageCapture records why a
 * call was refused. The last test covers the wall and hit keyframes that a first picture adds to a
 * new direction.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimFrame.h"
#include "ProjectData/AnimMotion.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

// The longer side is brought down to 64 and the other is scaled with it, cut to a whole number and
// kept at 1 or more. 30 x 90 gives 30 * 64 / 90 = 21.3, so 21; 1000 x 31 gives 1.98 and still 1;
// 1000 x 15 gives 0.96, raised to 1. A picture that fits already, such as 64 x 1, is not enlarged.
TEST(AnimationIconTest, IconsFitIntoSixtyFourSquareIgnoringTheAspect)
{
    const QPair<QSize, QSize> cases[] = {
        { QSize(640, 480), QSize(64, 48) }, { QSize(10, 1000), QSize(1, 64) }, { QSize(30, 90), QSize(21, 64) },
        { QSize(64, 64), QSize(64, 64) },   { QSize(65, 65), QSize(64, 64) },  { QSize(128, 32), QSize(64, 16) },
        { QSize(1000, 15), QSize(64, 1) },  { QSize(1000, 16), QSize(64, 1) }, { QSize(1000, 31), QSize(64, 1) },
        { QSize(1000, 32), QSize(64, 2) },  { QSize(64, 1), QSize(64, 1) },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProjectData::animationIconSize(c.first), c.second) << c.first.width() << "x" << c.first.height();
}

// An animation of two directions with two frames each.
class AnimationIconCaptureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        animation = new AnimationData;
        animation->setId(1);
        project.collection<AnimationData>().appendData(animation);
        AnimMotion motion;
        motion.setField("id", 10);
        for (int d = 0; d < 2; d++) {
            AnimDirection direction;
            direction.setField("id", 20 + d);
            // Frames 30 and 31 occur in both directions, so a frame is identified by its
            // direction's id together with its own.
            for (int f = 0; f < 2; f++) {
                AnimFrame frame;
                frame.setField("id", 30 + f);
                direction.frameList.append(frame);
            }
            motion.directionList.append(direction);
        }
        animation->motionList.append(motion);
    }

    QVariant capture(int width, int height) const
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        return QVariant::fromValue(image);
    }

    ProjectData project;
    AnimationData *animation = nullptr;
};

// The first frame's picture sets four things: the frame's icon, the direction's full-size image,
// the direction's icon and the motion's icon, signalled in that order. The icons are scaled to 64
// x 16, while the image keeps its 128 x 32.
TEST_F(AnimationIconCaptureTest, TheFirstFrameOfTheFirstDirectionIsEveryIconInOrder)
{
    QStringList order;
    QObject::connect(&project, &ProjectData::frameIconChanged, [&] { order << "frame"; });
    QObject::connect(&project, &ProjectData::directionImageChanged, [&] { order << "image"; });
    QObject::connect(&project, &ProjectData::directionIconChanged, [&] { order << "direction"; });
    QObject::connect(&project, &ProjectData::motionIconChanged, [&] { order << "motion"; });
    ASSERT_TRUE(project.saveAnimImage(1, 10, 20, 30, capture(128, 32), 128, 32));
    EXPECT_EQ(order, (QStringList { "frame", "image", "direction", "motion" }));
    AnimDirection *direction = animation->getMotion(10)->getDirection(20);
    EXPECT_EQ(direction->frameList.first().icon.size(), QSize(64, 16));
    EXPECT_EQ(direction->image.size(), QSize(128, 32));
    EXPECT_EQ(direction->icon.size(), QSize(64, 16));
    EXPECT_EQ(animation->getMotion(10)->icon.size(), QSize(64, 16));

    order.clear();
    ASSERT_TRUE(project.saveAnimImage(1, 10, 21, 31, capture(8, 8), 8, 8));
    EXPECT_EQ(order, (QStringList { "frame" })) << "a later frame of a later direction is only its own icon";
    EXPECT_TRUE(animation->getMotion(10)->getDirection(21)->icon.isNull());
}

// In each refusal one id is wrong and those before it exist, so the single warning must name the
// level at which the lookup stopped. A null picture is turned down quietly, even with four good
// ids.
TEST_F(AnimationIconCaptureTest, MissingItemsAndNullPicturesAreRefused)
{
    {
        MessageCapture log;
        EXPECT_FALSE(project.saveAnimImage(1, 10, 20, 30, QVariant::fromValue(QImage()), 0, 0));
        EXPECT_TRUE(log.warnings().isEmpty()) << "a null picture is refused without a warning";
    }
    const struct {
        int animationId, motionId, directionId, frameId;
        const char *warning;
    } refusals[] = {
        { 2, 10, 20, 30, "animationData not found 2" },
        { 1, 11, 20, 30, "motionData not found 11" },
        { 1, 10, 29, 30, "directionData not found 29" },
        { 1, 10, 20, 39, "frameData not found 39" },
    };
    for (const auto &r : refusals) {
        MessageCapture log;
        EXPECT_FALSE(project.saveAnimImage(r.animationId, r.motionId, r.directionId, r.frameId, capture(4, 4), 4, 4));
        ASSERT_EQ(log.warnings().size(), 1) << r.warning;
        EXPECT_TRUE(log.warnings().first().contains(QString("ProjectData::saveAnimImage ") + r.warning))
                << qPrintable(log.warnings().first());
        ASSERT_EQ(log.count(" capture "), 1);
        EXPECT_TRUE(log.debugLines().first().contains("QImage(QSize(4, 4)")) << "the picture is in the line too: "
                                                                            << qPrintable(log.debugLines().first());
    }
    {
        // As an effect, the animation is searched in its own frameList, which is empty here, and
        // the -1 for motion and direction raises no warning. The type is set back afterwards
        // because the calls below need the motion again.
        animation->type = AnimationData::Effect;
        MessageCapture log;
        EXPECT_FALSE(project.saveAnimImage(1, -1, -1, 39, capture(4, 4), 4, 4));
        EXPECT_TRUE(log.hasWarning("ProjectData::saveAnimImage frameData not found 39")) << "an effect's own frames";
        animation->type = AnimationData::Motion;
    }
    // Frame id -1 is accepted, unlike the unknown 39: the picture is then for the direction
    // itself. Direction 20 is the first, so its picture also becomes the motion's icon; that of
    // direction 21 does not.
    QSignalSpy motion(&project, &ProjectData::motionIconChanged);
    EXPECT_TRUE(project.saveAnimImage(1, 10, 21, -1, capture(4, 4), 4, 4));
    EXPECT_EQ(motion.count(), 0) << "a direction that is not the first leaves the motion icon";
    EXPECT_TRUE(project.saveAnimImage(1, 10, 20, -1, capture(4, 4), 4, 4));
    EXPECT_EQ(motion.count(), 1);
}

} // namespace

// With flagAddWallHitKeyframe set, the first picture gives the wall timeline (type 0) and the hit
// timeline (type 1) one area each, as wide as the picture. animationDirectionUpdated is emitted
// for that change.
TEST_F(AnimationIconCaptureTest, ANewDirectionTakesItsWallAndHitKeyframesFromItsFirstPictureOnce)
{
    AnimDirection &direction = animation->motionList[0].directionList[0];
    for (int type : { 0, 1 }) {
        AnimDirection::TimelineInfo timeline;
        timeline.setField("id", type + 1);
        timeline.setField("timelineType", type);
        direction.timelineInfoList.append(timeline);
    }
    direction.flagAddWallHitKeyframe = true;
    QSignalSpy updated(&project, &ProjectData::animationDirectionUpdated);
    ASSERT_TRUE(project.saveAnimImage(1, 10, 20, 30, capture(50, 50), 50, 50));
    EXPECT_EQ(direction.frameList.first().icon.size(), QSize(50, 50)) << "a small picture keeps its size";
    for (const AnimDirection::TimelineInfo &timeline : direction.timelineInfoList) {
        ASSERT_EQ(timeline.areaList.size(), 1);
        EXPECT_DOUBLE_EQ(timeline.areaList[0].doubleField("width"), 50.0);
    }
    // A second picture for the same frame, of another size, must add no further area and emit no
    // second update.
    ASSERT_TRUE(project.saveAnimImage(1, 10, 20, 30, capture(128, 32), 128, 32));
    EXPECT_EQ(direction.timelineInfoList[0].areaList.size(), 1) << "only the first picture adds keyframes";
    EXPECT_EQ(updated.count(), 1);
}
