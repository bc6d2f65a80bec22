/*
 * Checks how animation pictures are looked up, asked for when absent and sized, on a project that
 * holds one small sheet animation. A look-up through the image provider or an object's action
 * answers at once with what is stored; when nothing is, a capture is queued and the project's
 * timer later calls the recorder set as application main. The recorder draws nothing, so the tests
 * store pictures themselves. They take the recorder off the project at the end, because the
 * project outlives it.
 */
#include "ImageFileFixture.h"
#include "ObjectRecordFixture.h"
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/MotionIcon.h"
#include "ProjectData/ModifyAnimationDataCommand.h"
#include "ProjectData/ObjAction.h"
#include "ProjectData/ObjectData.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"
#include "WaitFor.h"
#include "quick/AnimationImageProvider.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTemporaryDir>

namespace {

// Stands in for the shell: keeps the animation, motion, direction, frame id and time of each
// picture the project asks it to draw.
class CaptureRecorder : public QObject
{
    Q_OBJECT
public:
    // The project cannot know this type, so it has to find the method by name at run time;
    // Q_INVOKABLE makes that possible. The unnamed arguments count towards the match too.
    Q_INVOKABLE QVariant captureAnimationImage2(const QVariant &animationId, const QVariant &motionId,
                                                const QVariant &directionId, const QVariant &time, const QVariant &,
                                                const QVariant &, const QVariant &frameId, const QVariant &,
                                                const QVariant &)
    {
        captures.append({ animationId.toInt(), motionId.toInt(), directionId.toInt(), frameId.toInt(), time.toInt() });
        return QVariant();
    }
    QList<QList<int>> captures;
};

// Animation 7: motion 3 with direction 1, whose frame 1 shows the second (blue) cell of a
// red and blue image sheet.
class AnimationImageProviderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QImage picture(64, 32, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        for (int y = 0; y < 32; y++) {
            for (int x = 32; x < 64; x++)
                picture.setPixelColor(x, y, Qt::blue);
        }
        ASSERT_TRUE(addImageFile(project, 5, folder.filePath("walk.png"), picture));

        // Image 5 is split into 2 columns and 1 row, so a cell is 64 / 2 = 32 wide and 32 high.
        // The pointer lets the tests edit the stored animation directly.
        animation = addSheetAnimation(project, 7, 5, 2, 1);
    }

    // Declared before the project and so destroyed after it: the directory with walk.png stays as
    // long as the project does.
    QTemporaryDir folder;
    ProjectData project;
    AnimationData *animation = nullptr;
};

TEST_F(AnimationImageProviderTest, TheIconIsTheFirstFramesCellAtItsOwnSize)
{
    const QImage icon = MotionIcon::firstCell(project, 7, 3);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.pixelColor(5, 5), QColor(Qt::blue)) << "the second cell of the row";
}

// A motion URL shows the motion's cached icon at its own size; an empty one asks for the
// capture of the first direction's first frame, once while it is pending.
TEST_F(AnimationImageProviderTest, AMotionShowsItsCachedIconAndAsksForItWhileItIsEmpty)
{
    CaptureRecorder shell;
    project.setApplicationMain(&shell);
    AnimationImageProvider provider;
    EXPECT_EQ(provider.imageType(), QQmlImageProviderBase::Pixmap)
            << "asked on the interface thread, where the project may be read, even for asynchronous images";
    QSize size;
    // With no stored picture and no size asked for, the answer is a transparent square of 64 by
    // 64. The part after the question mark does not choose the picture: ?12 and ?13 name the same
    // one, so the second request adds no capture.
    const QImage empty = provider.requestPixmap("7/3?12", &size, QSize()).toImage();
    EXPECT_EQ(size, QSize(64, 64));
    EXPECT_EQ(empty.pixelColor(0, 0).alpha(), 0) << "not the image sheet's cell";
    EXPECT_TRUE(shell.captures.isEmpty()) << "the view is drawing: the capture is only queued, the project's timer runs it";
    provider.requestPixmap("7/3?13", &size, QSize());
    ASSERT_TRUE(waitFor([&shell] { return !shell.captures.isEmpty(); }));
    EXPECT_EQ(shell.captures, QList<QList<int>>({ { 7, 3, 1, 1, 0 } }));

    QImage green(8, 4, QImage::Format_ARGB32);
    green.fill(Qt::green);
    // Written straight into the data: the provider reads the icon anew at the next request. The
    // motion has just direction 1, so 7/3/2 falls back to the motion's icon.
    animation->motionList[0].icon = green;
    // The view fits the picture into its box: a small copy would be blurred when the box is larger.
    for (const char *id : { "7/3?14", "7/3", "7/3/2" }) {
        const QImage picture = provider.requestPixmap(id, &size, QSize(16, 16)).toImage();
        EXPECT_EQ(size, QSize(8, 4)) << id;
        EXPECT_EQ(picture.size(), QSize(8, 4)) << id;
        EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::green)) << id << ": a direction the motion lacks";
    }
    project.setApplicationMain(nullptr);
}

// An action's picture and icon are empty until the capture of its motion's first frame,
// asked for by the look-up itself, arrives.
TEST_F(AnimationImageProviderTest, AnActionsPictureIsAskedForAndEmptyUntilItsCaptureArrives)
{
    CaptureRecorder shell;
    project.setApplicationMain(&shell);
    // The action names motion 3 but no animation. That comes from the object, which is why the
    // look-ups below are given the object's id 8 and the object goes into the project's collection
    // first.
    const QJsonObject stand { { "id", 3 }, { "animMotionId", 3 }, { "objCommandList", QJsonArray() } };
    ObjectData *object = ObjectData::fromJson(JsonWrapper(readableObjectJson(8, "walker", {
            { "animationId", 7 }, { "initialActionId", 3 }, { "actionList", QJsonArray { stand } } })));
    ASSERT_NE(object, nullptr);
    project.collection<ObjectData>().appendData(object);
    const ObjAction *action = object->getAction(3);
    ASSERT_NE(action, nullptr);

    EXPECT_TRUE(action->getActionImage(8).isNull()) << "not the image sheet's cell";
    EXPECT_TRUE(action->getActionIcon(8).isNull());
    ASSERT_TRUE(waitFor([&shell] { return !shell.captures.isEmpty(); }));
    EXPECT_EQ(shell.captures, QList<QList<int>>({ { 7, 3, 1, 1, 0 } })) << "one request while it is pending";

    // The recorder returned no picture, so the finished capture is delivered by hand, with the
    // blue cell as its content. The action pointer taken earlier shows it without being fetched
    // again.
    ASSERT_TRUE(project.saveAnimImage(7, 3, 1, 1, MotionIcon::firstCell(project, 7, 3), 32, 32));
    EXPECT_EQ(action->getActionImage(8).pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_FALSE(action->getActionIcon(8).isNull());
    project.setApplicationMain(nullptr);
}

TEST_F(AnimationImageProviderTest, WhatCannotBeDrawnGivesAnEmptyIconWithoutFailing)
{
    AnimationImageProvider provider;
    for (const char *id : { "7/99", "404/3", "x/y", "", "7" }) {
        QSize size;
        const QImage icon = provider.requestPixmap(id, &size, QSize()).toImage();
        EXPECT_EQ(size, QSize(64, 64)) << id;
        EXPECT_EQ(icon.size(), QSize(64, 64)) << id;
        EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << id;
    }
    QSize size;
    // A side of 0 counts as not set: the width becomes 20 and the height stays 64. The size
    // reported through the pointer is still 64 by 64.
    EXPECT_EQ(provider.requestPixmap("7/99", &size, QSize(20, 0)).size(), QSize(20, 64)) << "the side the view sets";
    EXPECT_EQ(size, QSize(64, 64));
    // A cell's size is the sheet's size divided by these counts, so zero and negative ones have to
    // be caught before the division.
    animation->resourceInfoList[0].setField("hdivCount", 0);
    animation->resourceInfoList[0].setField("vdivCount", -3);
    EXPECT_TRUE(MotionIcon::firstCell(project, 7, 3).isNull()) << "no division by zero";
    animation->motionList[0].directionList[0].frameList[0].setField("imageTileX", 9);
    // Usable counts again, so that the tile alone decides: column 9 of cells 32 wide would start
    // at x = 288, while the sheet ends at 64.
    animation->resourceInfoList[0].setField("hdivCount", 2);
    animation->resourceInfoList[0].setField("vdivCount", 1);
    EXPECT_TRUE(MotionIcon::firstCell(project, 7, 3).isNull()) << "a cell beyond the image";
}

// The objects that start with a motion are found again when its picture changes.
TEST_F(AnimationImageProviderTest, TheObjectsShowingAMotionHearWhenItsPictureChanges)
{
    auto addObject = [&](int id, int animationId, int motionId) {
        auto *object = new ObjectData();
        object->setId(id);
        object->assignField("animationId", animationId);
        object->assignField("initialActionId", 1);
        ObjAction action;
        action.setField("id", 1);
        action.setField("animMotionId", motionId);
        object->actionList.append(action);
        project.collection<ObjectData>().appendData(object);
    };
    // Object 1 matches on both ids, object 2 on the animation alone and object 3 on the motion
    // alone, so comparing just one id would find too many.
    addObject(1, 7, 3);
    addObject(2, 7, 4);
    addObject(3, 8, 3);
    EXPECT_EQ(project.getObjectIdListByMotionInfo(7, 3), QList<int>({ 1 }));
    EXPECT_TRUE(project.getObjectIdListByMotionInfo(9, 3).isEmpty());

    UndoRedo undoRedo;
    QList<QPair<int, int>> changed;
    QObject::connect(&project, &ProjectData::motionIconChanged,
                     [&changed](int animationId, int motionId) { changed.append({ animationId, motionId }); });
    undoRedo.beginSequence("clearMotionIcon");
    PropertyHash target("target", "clearMotionIcon");
    target.insert("motionId", 3);
    ModifyAnimationDataCommand::Register(7, target, 0, AnimationData::getAnimationLinkJson(7));
    undoRedo.endSequence();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first(), qMakePair(7, 3));
}

} // namespace

// Directions and frames show the pictures their captures stored; an effect's frames too.
TEST_F(AnimationImageProviderTest, DirectionsAndFramesShowTheirCachedPictures)
{
    AnimDirection &direction = animation->motionList[0].directionList[0];
    QImage green(8, 4, QImage::Format_ARGB32);
    green.fill(Qt::green);
    QImage yellow(16, 16, QImage::Format_ARGB32);
    yellow.fill(Qt::yellow);
    direction.frameList[0].icon = green;
    direction.icon = yellow;
    direction.image = green.scaled(40, 20);
    AnimationImageProvider provider;
    const auto colourAndSize = [&](const char *id) {
        QSize size;
        const QImage picture = provider.requestPixmap(id, &size, QSize(8, 8)).toImage();
        return qMakePair(picture.pixelColor(2, 2), size);
    };
    // The path runs animation, motion, direction, frame. Frame -1 stands for no frame, and the
    // trailing part picks the direction's full image over its icon.
    EXPECT_EQ(colourAndSize("7/3/1/1?4").first, QColor(Qt::green));
    EXPECT_EQ(colourAndSize("7/3/1").first, QColor(Qt::yellow));
    EXPECT_EQ(colourAndSize("7/3/1/-1/image").first, QColor(Qt::green));
    EXPECT_EQ(colourAndSize("7/3/1").second, QSize(16, 16)) << "a stored picture at its own size";
    EXPECT_EQ(colourAndSize("7/9/1").second, QSize(64, 64)) << "an absent motion gives the empty icon";
    EXPECT_EQ(colourAndSize("7/9/1").first.alpha(), 0);

    // An effect keeps its frames on the animation itself, so the second part of the path is now a
    // frame id: 7/4 is frame 4.
    animation->type = AnimationData::Effect;
    AnimFrame own;
    own.setField("id", 4);
    own.icon = yellow;
    animation->frameList = { own };
    EXPECT_EQ(colourAndSize("7/4").first, QColor(Qt::yellow));
    // Motion 3 and frame 4 both have a yellow icon stored by the time they are read, so the
    // transparent answers come from the type.
    animation->type = AnimationData::Particle;
    animation->motionList[0].icon = yellow;
    EXPECT_EQ(colourAndSize("7/3").first.alpha(), 0) << "a particle animation has no pictures";
    EXPECT_EQ(colourAndSize("7/4").first.alpha(), 0);
}

// The time of an empty frame picture is the count of the frames before it, in 1/60 seconds.
TEST_F(AnimationImageProviderTest, AnEmptyFramePictureIsAskedForAtTheFramesStart)
{
    CaptureRecorder shell;
    project.setApplicationMain(&shell);
    QList<AnimFrame> frames;
    for (const QPair<int, int> &idAndCount : { qMakePair(1, 5), qMakePair(2, 9), qMakePair(3, 15) }) {
        AnimFrame frame;
        frame.setField("id", idAndCount.first);
        frame.setField("frameCount300", idAndCount.second);
        frames.append(frame);
    }
    animation->motionList[0].directionList[0].frameList = frames;
    AnimationImageProvider provider;
    QSize size;
    // Frame 3 starts after 5 + 9 = 14 steps of 1/300 s, and 14 / 5 = 2.8 is cut down to 2
    // sixtieths. The effect's 5 + 10 = 15 steps give exactly 3.
    provider.requestPixmap("7/3/1/3", &size, QSize());
    frames[1].setField("frameCount300", 10);
    animation->type = AnimationData::Effect;
    animation->frameList = frames;
    provider.requestPixmap("7/3", &size, QSize());
    ASSERT_TRUE(waitFor([&shell] { return shell.captures.size() >= 2; }));
    EXPECT_EQ(shell.captures, QList<QList<int>>({ { 7, 3, 1, 3, 2 }, { 7, -1, -1, 3, 3 } }))
            << "5 + 9 steps of 1/300 make 2, 5 + 10 make 3";
    project.setApplicationMain(nullptr);
}

// A cell far taller than wide still gives a picture: the list shows it instead of asking for it
// again and again.
TEST_F(AnimationImageProviderTest, AVeryThinCellIsCapturedOnce)
{
    CaptureRecorder shell;
    project.setApplicationMain(&shell);
    AnimFrame second;
    second.setField("id", 2);
    animation->motionList[0].directionList[0].frameList.append(second);
    QImage thin(10, 1000, QImage::Format_ARGB32);
    thin.fill(Qt::blue);
    // Fitted into 64 by 64, the height 1000 becomes 64 and the width 10 * 64 / 1000 = 0.64. The
    // width is kept at 1, because an image of zero width is null and would look like one not yet
    // captured.
    ASSERT_TRUE(project.saveAnimImage(7, 3, 1, 1, thin, 10, 1000));
    AnimationImageProvider provider;
    QSize size;
    const QImage icon = provider.requestPixmap("7/3/1/1", &size, QSize()).toImage();
    EXPECT_EQ(size, QSize(1, 64));
    EXPECT_EQ(icon.pixelColor(0, 10), QColor(Qt::blue));
    // The second frame has no picture yet: it is the only one asked for.
    provider.requestPixmap("7/3/1/2", &size, QSize());
    ASSERT_TRUE(waitFor([&shell] { return !shell.captures.isEmpty(); }));
    ASSERT_EQ(shell.captures.size(), 1);
    EXPECT_EQ(shell.captures.first().at(3), 2);
    project.setApplicationMain(nullptr);
}

#include "AnimationImageProviderTest.moc"
