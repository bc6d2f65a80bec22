/*
 * Checks that animations and particle images survive loading, editing, undoing and saving, judged
 * by the data in memory and by the files on disk. A typical test writes a JSON project into a
 * ProjectFolder, loads it into the fixture's project, edits it through the undo stack and then
 * looks at the records, the saved JSON or the picture files. The cached pictures sit in the cache
 * folder under names built from record ids, so many checks ask whether such a file exists after an
 * edit, an undo or a save. A record pointer belongs to one load: after another loadProject the
 * tests look the record up again by its id.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ModifyAnimationDataCommand.h"
#include "ProjectData/TreeItem.h"
#include "ProjectFolder.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/PropertyHash.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Each test gets a new fixture object, so records and undo steps do not carry over from one test
// to the next. Members are built in declaration order and destroyed in reverse, so the undo stack
// exists before the project and outlives it.
class AnimationProjectTest : public ::testing::Test
{
protected:
    // Runs after the test body, while both members are still alive. The call is on the class and
    // not on the undoRedo member.
    void TearDown() override { UndoRedo::clearRemoveFilename(); }

    UndoRedo undoRedo;
    ProjectData project;
};

QJsonObject command(int id, int type, const char *key, const QJsonValue &payload)
{
    return { { "id", id }, { "commandType", type }, { "ignored", false }, { "instanceConfigurable", id % 2 == 0 },
             { key, payload } };
}

// Opens a project whose animation 5 holds motion 2, direction 3 and one frame of the id with a
// red cached picture.
AnimationData *openWithOneFrame(ProjectData &project, const ProjectFolder &folder, int frameId)
{
    QJsonObject json = ProjectFolder::minimalJson();
    // The motion list is left empty on purpose: the motion, direction and frame are put in by hand
    // after loading, because the picture is set in memory and not read from a file.
    json.insert("animationList", QJsonArray { QJsonObject { { "id", 5 }, { "name", "A" }, { "type", 0 }, { "originType", 0 },
                                                            { "originX", 0 }, { "originY", 0 }, { "resourceInfoList", QJsonArray() },
                                                            { "motionList", QJsonArray() }, { "memo", "" } } });
    folder.writeJson(json);
    // Made before loading, so that icon files can be read and written there by the test.
    QDir().mkpath(folder.file("cache"));
    // A failed load comes back as null. Callers assert on the pointer first and print the
    // project's error.
    if (!project.loadProject(folder.projectFile()))
        return nullptr;
    // The project holds the record. The pointer is good until the next load, after which it has to
    // be fetched again.
    AnimationData *animation = project.collection<AnimationData>().getData(5);
    AnimMotion motion;
    motion.setField("id", 2);
    AnimDirection direction;
    direction.setField("id", 3);
    AnimFrame frame;
    frame.setField("id", frameId);
    frame.icon = QImage(8, 8, QImage::Format_ARGB32);
    // A QImage made from a size starts with uninitialized pixels, so it is filled before anything
    // can save it.
    frame.icon.fill(Qt::red);
    // The lists take copies, so the nesting is built from the inside out. A change to the local
    // frame after this line would not reach the animation.
    direction.frameList = { frame };
    motion.directionList = { direction };
    // Written straight into the record and not through a command, so the setup leaves no undo step
    // for a test to step back over by mistake.
    animation->motionList = { motion };
    return animation;
}

// One edit of animation 5 as its own undo step.
void edit(UndoRedo &undoRedo, std::initializer_list<std::pair<const char *, QVariant>> keys, const QVariant &value)
{
    // The keys say which field is meant and where it lives: target names the field, and ids such
    // as motionId and directionId narrow it down to one motion, direction or frame.
    PropertyHash target;
    for (const auto &key : keys)
        target.insert(key.first, key.second);
    // The command has to be registered between beginSequence and endSequence, so that a single
    // undo() takes the whole edit back.
    undoRedo.beginSequence("edit");
    ModifyAnimationDataCommand::Register(5, target, value, AnimationData::getAnimationLinkJson(5));
    undoRedo.endSequence();
}

// Writes the cache files of the names, as a save would have left them.
void writeCacheFiles(const ProjectFolder &folder, const QStringList &names)
{
    // The content is plain text and no real picture, which is enough because the callers check
    // only whether the file exists.
    for (const QString &name : names)
        folder.write("cache/" + name, "old");
}

// The names whose cache files are still there, joined by ", ".
std::string cacheFilesLeft(const ProjectFolder &folder, const QStringList &names)
{
    // The names keep the order in which they were passed, so a test can compare the result with a
    // fixed string. An empty string means that no file is left.
    QStringList left;
    for (const QString &name : names) {
        if (QFile::exists(folder.file("cache/" + name)))
            left.append(name);
    }
    return left.join(", ").toStdString();
}

} // namespace

TEST_F(AnimationProjectTest, AnimationsOfEveryTypeAndCommandsSurviveLoadAndSaveUnchanged)
{
    ProjectFolder folder;
    QImage(4, 4, QImage::Format_ARGB32).save(folder.file("img/particle001.png"));
    QJsonObject json = ProjectFolder::minimalJson();
    // The same frame goes into a direction and into the effect animation, so one set of values
    // checks both places that hold frames.
    const QJsonObject frame { { "id", 1 }, { "frameCount300", 7 }, { "interpType", 1 }, { "playSe", true }, { "playSeId", 3 },
                              { "playVoice", false }, { "playVoiceId", -1 }, { "centerOrigin", true }, { "originX", 0.5 },
                              { "originY", 0 }, { "offsetX", 1 }, { "offsetY", 2 }, { "centerX", 0 }, { "centerY", 0 },
                              { "scalingX", 100 }, { "scalingY", 50 }, { "flipX", false }, { "flipY", true },
                              { "rotation", 12.25 }, { "alpha", 255 }, { "r", 1 }, { "g", 2 }, { "b", 3 },
                              { "imageTileX", 1 }, { "imageTileY", 0 } };
    const QJsonObject direction { { "id", 1 }, { "name", "Down" }, { "directionBit", 4 }, { "autoGeneration", false },
                                  { "yFlip", false }, { "resourceInfoId", 1 }, { "animationName", "" },
                                  { "timelineInfoList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Hit" }, { "timelineType", 1 },
                                                                                   { "areaList", QJsonArray() } } } },
                                  { "frameList", QJsonArray { frame } }, { "frameLocked", true },
                                  { "framePreviewVisible", true }, { "imageWidth", 32 }, { "imageHeight", 48 } };
    const QJsonObject motionAnimation {
        { "id", 1 }, { "name", "Hero" }, { "type", 0 }, { "originType", 2 }, { "originX", 0 }, { "originY", 0 },
        { "resourceInfoList", QJsonArray { QJsonObject { { "id", 1 }, { "image", true }, { "imageId", 3 }, { "hdivCount", 4 }, { "vdivCount", 2 } } } },
        { "motionList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Walk" }, { "dispFrameCount300", 5 }, { "loopCount", 1 },
                                                   { "infiniteLoop", true }, { "reversePlay", false },
                                                   { "directionList", QJsonArray { direction } } } } },
        { "memo", "" }, { "folder", false } };
    const QJsonObject effectAnimation {
        { "id", 2 }, { "name", "Hit" }, { "type", 1 }, { "originType", 1 }, { "originX", 0 }, { "originY", 0 },
        { "frameCount300", 10 }, { "loopCount", 1 }, { "infiniteLoop", false }, { "reversePlay", false },
        { "animationName", "" }, { "frameList", QJsonArray { frame } }, { "imageWidth", 0 }, { "imageHeight", 0 },
        { "memo", "m" }, { "folder", false } };
    // This record has no origin keys, unlike the other two. As it is compared whole after the
    // save, the test also fails if saving adds such keys to a particle animation.
    QJsonObject particleAnimation = QJsonDocument::fromJson(QString(R"({ "id": 3, "name": "Fire", "type": 2, "memo": "",
        "folder": false, "particleList": [] })").toUtf8()).object();
    // Two animations lie inside a folder and one beside it, so both nested and top-level records
    // make the round trip.
    json.insert("animationList", QJsonArray { QJsonObject { { "id", 10 }, { "name", "Folder" }, { "folder", true },
                                                            { "children", QJsonArray { motionAnimation, effectAnimation } } },
                                              particleAnimation });
    // The second entry names an absolute path outside the project. Its id must stay in the list,
    // but the path must not be taken over.
    json.insert("animParticleImageList", QJsonArray { QJsonObject { { "id", 1 }, { "filename", "img/particle001.png" } },
                                                      QJsonObject { { "id", 2 }, { "filename", "/etc/passwd" } } });
    folder.writeJson(json);

    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    const QList<int> ids = project.getAnimParticleImageIdList();
    EXPECT_EQ(ids, (QList<int> { 1, 2 }));
    // The name is derived from the id instead: id 2 gives img/particle002.png.
    EXPECT_EQ(project.getAnimParticleImageFilename(2), folder.file("img/particle002.png"))
            << "a file outside the project is not used";
    // Negative ids stand for built-in images in the program's resources, with the sign dropped for
    // the name: -31 gives particle31.png.
    EXPECT_EQ(project.getAnimParticleImageFilename(-31), ":/resource/png/particle31.png");
    EXPECT_FALSE(QImage(project.getAnimParticleImageFilename(-1)).isNull()) << "the built-in images are there";
    ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();
    const QByteArray first = folder.read("data/project.json");
    const QJsonObject saved = QJsonDocument::fromJson(first).object();
    const QJsonArray animations = saved.value("animationList").toArray();
    ASSERT_EQ(animations.size(), 2);
    const QJsonArray children = animations[0].toObject().value("children").toArray();
    ASSERT_EQ(children.size(), 2);
    // QJsonObject compares whole objects without regard to the order in which keys were written,
    // so a lost key, a changed value and an added key each fail here.
    EXPECT_EQ(children[0].toObject(), motionAnimation);
    EXPECT_EQ(children[1].toObject(), effectAnimation);
    EXPECT_EQ(animations[1].toObject(), particleAnimation);
    // The saved name is relative to the project, although the getter above gives a full path.
    EXPECT_EQ(saved.value("animParticleImageList").toArray()[0].toObject().value("filename").toString(), "img/particle001.png");

    // Loads what was just saved and saves it again. Comparing bytes also catches differences that
    // comparing parsed objects would hide, such as changed formatting.
    ASSERT_TRUE(project.loadProject(folder.projectFile()));
    ASSERT_TRUE(project.saveProject());
    EXPECT_EQ(folder.read("data/project.json"), first) << "a second round is byte-identical";
}

// An animation-only resource that holds no animations gives no source to rebuild from: the
// frames a direction or an effect animation keeps from it stay as they were.
TEST_F(AnimationProjectTest, FramesDrawnFromAnAnimationOnlyResourceWithoutAnimationsSurviveOpening)
{
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    const QJsonObject frame { { "id", 1 }, { "frameCount300", 7 } };
    // With image set to false, imageId points to an animation-only resource and not to a picture.
    // Here 4 is the id of the record in animationOnlyList below.
    const QJsonObject info { { "id", 1 }, { "image", false }, { "imageId", 4 }, { "hdivCount", 1 }, { "vdivCount", 1 } };
    const QJsonObject direction { { "id", 1 }, { "name", "Down" }, { "resourceInfoId", 1 }, { "animationName", "" },
                                  { "timelineInfoList", QJsonArray { QJsonObject {
                                        { "id", 1 }, { "name", "Hit" }, { "timelineType", 1 },
                                        { "areaList", QJsonArray { QJsonObject { { "frame", 2 }, { "width", 4 } } } } } } },
                                  { "frameList", QJsonArray { frame } } };
    // The resource exists but its animationInfoList is empty. That is the case under test: the
    // reference can be followed, yet it leads to no frames.
    json.insert("animationOnlyList", QJsonArray { QJsonObject { { "id", 4 }, { "name", "Empty" },
                                                                { "filename", "img/empty.json" },
                                                                { "animationInfoList", QJsonArray() } } });
    json.insert("animationList", QJsonArray {
        QJsonObject { { "id", 1 }, { "name", "Hero" }, { "type", 0 }, { "resourceInfoList", QJsonArray { info } },
                      { "motionList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Walk" },
                                                                 { "directionList", QJsonArray { direction } } } } } },
        QJsonObject { { "id", 2 }, { "name", "Hit" }, { "type", 1 }, { "resourceInfoList", QJsonArray { info } },
                      { "animationName", "" }, { "frameList", QJsonArray { frame } } } });
    folder.writeJson(json);

    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    const AnimationData *hero = project.collection<AnimationData>().getData(1);
    ASSERT_TRUE(hero);
    // A reference into the loaded record, so it is read only before the second load further down.
    const AnimDirection &kept = hero->motionList.at(0).directionList.at(0);
    EXPECT_EQ(kept.frameList.size(), 1);
    EXPECT_EQ(kept.timelineInfoList.at(0).areaList.size(), 1) << "the keyframes stay too";
    // The effect animation keeps its frames directly and not in a motion, so it is checked
    // separately from the direction.
    EXPECT_EQ(project.collection<AnimationData>().getData(2)->frameList.size(), 1);
    ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();
    const QByteArray first = folder.read("data/project.json");
    // A second load and save must give the same bytes, so the frames are not lost one round later
    // either.
    ASSERT_TRUE(project.loadProject(folder.projectFile()));
    ASSERT_TRUE(project.saveProject());
    EXPECT_EQ(folder.read("data/project.json"), first);
    // Looks into the first saved file as well, since frames could be right in memory and still be
    // missing from the JSON.
    const QJsonArray saved = QJsonDocument::fromJson(first).object().value("animationList").toArray();
    EXPECT_EQ(saved[1].toObject().value("frameList").toArray().size(), 1);
}

TEST_F(AnimationProjectTest, ParticleSamplesAreAddedFromTheBuiltInArchives)
{
    // No project is loaded here: the sample goes into an empty one. The result is the new
    // animation's id, or -1 on failure, so the next line needs at least 1 before the id is used.
    const int id = project.addAnimationParticleSample(-1, "My fire", "Bonfire");
    ASSERT_GE(id, 1);
    AnimationData *animation = project.collection<AnimationData>().getData(id);
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->name, "My fire");
    EXPECT_EQ(animation->type, AnimationData::Particle);
    ASSERT_EQ(animation->particleList.size(), 3);
    for (const AnimParticle &layer : animation->particleList) {
        EXPECT_TRUE(layer.textField("description").isEmpty());
        EXPECT_LT(layer.intField("templateId"), 0) << "samples use built-in images only";
    }
    // One undo takes back the whole addition with its three layers. The record is then looked up
    // by id, as the old pointer must not be used any more.
    undoRedo.undo();
    EXPECT_FALSE(project.collection<AnimationData>().getData(id));

    // An unknown name, a name that climbs out with a relative path and an empty name are all
    // refused in the same way, with -1.
    for (const char *name : { "NoSuchSample", "../assets/Bonfire", "" })
        EXPECT_EQ(project.addAnimationParticleSample(-1, "x", name), -1) << name;
}

TEST_F(AnimationProjectTest, IconFilesFollowTheCachedPicturesAndStayInTheCacheFolder)
{
    ProjectFolder folder;
    AnimationData *animation = openWithOneFrame(project, folder, 9);
    ASSERT_TRUE(animation) << project.getError().toStdString();
    ASSERT_TRUE(project.saveProject());
    // The name is the animation id padded to three digits, then the motion, direction and frame
    // ids: 5, 2, 3 and 9 give 005-2-3-9-icon.png.
    EXPECT_TRUE(QFile::exists(folder.file("cache/005-2-3-9-icon.png")));
    // The direction was given a frame but no icon of its own, and a save writes no file for an
    // empty picture.
    EXPECT_FALSE(QFile::exists(folder.file("cache/005-2-3-icon.png"))) << "no picture, no file";

    ASSERT_TRUE(project.loadProject(folder.projectFile()));
    // The load replaced the records, so the pointer from before it is fetched anew.
    animation = project.collection<AnimationData>().getData(5);
    EXPECT_FALSE(animation->motionList[0].directionList[0].frameList[0].icon.isNull()) << "read back with the project";

    // The frame's own file is still there from the save above. These add the files of the other
    // levels, and one without the icon suffix.
    for (const char *name : { "005-icon.png", "005-4-icon.png", "005-2-icon.png", "005-2-3-icon.png", "005-2-3.png" })
        folder.write(QString("cache/") + name, "x");
    // The arguments are the animation, motion, direction and frame ids, and -1 leaves that part
    // out of the name. So 5, -1, -1, 4 means 005-4-icon.png, a frame directly under the animation,
    // and 5, 2, -1, -1 means 005-2-icon.png.
    AnimationData::removeIconFile(5, -1, -1, -1);
    AnimationData::removeIconFile(5, -1, -1, 4);
    AnimationData::removeIconFile(5, 2, -1, -1);
    AnimationData::removeIconFile(5, 2, 3, -1);
    AnimationData::removeIconFile(5, 2, 3, 9);
    // No file has these ids. Removing one that is not there must leave the others alone.
    AnimationData::removeIconFile(5, 7, 7, 7);
    for (const char *name : { "005-icon.png", "005-4-icon.png", "005-2-icon.png", "005-2-3-icon.png", "005-2-3-9-icon.png" })
        EXPECT_FALSE(QFile::exists(folder.file(QString("cache/") + name))) << name;
    EXPECT_TRUE(QFile::exists(folder.file("cache/005-2-3.png"))) << "the direction image waits for the next save";
}

// The reference clean-up edits records of every kind through one router: an animation and an
// animation-only resource by their ids; an object edit without an object pushes nothing.
TEST_F(AnimationProjectTest, TheEditRouterReachesAnimationsAndAnimationOnlyResources)
{
    // The records are built by hand and appended without loading a project. The test keeps the raw
    // pointers to read the fields after each edit and undo.
    auto *animation = new AnimationData;
    animation->setId(3);
    animation->name = "walk";
    project.collection<AnimationData>().appendData(animation);
    auto *animOnly = new AnimOnlyData;
    animOnly->setId(4);
    project.collection<AnimOnlyData>().appendData(animOnly);

    // The region key picks the kind of record and the id key picks the record. Target then names
    // the field to change.
    PropertyHash toAnimation("target", "name");
    toAnimation.insert("region", int(Gui::RegionAnimation));
    toAnimation.insert("animationId", 3);
    undoRedo.registerModifyCommand(toAnimation, "run", QString());
    EXPECT_EQ(animation->name, "run");

    // The material region needs subRegion as well, to tell animation-only resources from its other
    // kinds.
    PropertyHash toAnimOnly("target", "srcFilename");
    toAnimOnly.insert("region", int(Gui::RegionMaterial));
    toAnimOnly.insert("subRegion", int(Gui::SubRegionAnimOnly));
    toAnimOnly.insert("animOnlyId", 4);
    undoRedo.registerModifyCommand(toAnimOnly, "hero.gif", QString());
    EXPECT_EQ(animOnly->srcFilename(), "hero.gif");
    // No sequence was opened, so each edit is a step of its own and two undo calls are needed, the
    // resource's edit going first.
    undoRedo.undo();
    undoRedo.undo();
    EXPECT_EQ(animation->name, "walk");
    EXPECT_TRUE(animOnly->srcFilename().isEmpty());
    // Starts the next part with an empty stack, so that canUndo() can only become true through an
    // edit made there.
    undoRedo.clear();

    // An edit without an owner is dropped silently: it is not looked for among the records.
    MessageCapture messages;
    // The capture starts just before this loop, so messages from the edits above are not counted.
    // An id of -1 stands for no owner.
    for (const char *key : { "objectId", "animationId" }) {
        PropertyHash noOwner("target", "name");
        // The keys are C strings, so they are compared by content: comparing the pointers would
        // not reliably tell them apart.
        noOwner.insert("region", int(std::strcmp(key, "objectId") == 0 ? Gui::RegionObject : Gui::RegionAnimation));
        noOwner.insert(key, -1);
        undoRedo.registerModifyCommand(noOwner, "x", QString());
        EXPECT_FALSE(undoRedo.canUndo()) << key << " -1 pushed an edit";
    }
    EXPECT_EQ(messages.count("not found"), 0);
}

// A pasted animation takes the smallest free id, under which an earlier animation may have left
// its frame icons: they are dropped, so the pasted frames show no stale pictures.
TEST_F(AnimationProjectTest, APastedAnimationDropsTheFrameIconsLeftUnderItsNewId)
{
    ProjectFolder folder;
    AnimationData *animation = openWithOneFrame(project, folder, 9);
    ASSERT_TRUE(animation) << project.getError().toStdString();
    animation->motionList[0].directionList[0].setField("resourceInfoId", 0);
    // The copy is taken before the stale file is written, so that file can only matter to the
    // paste.
    project.copyAnimationList({ 5 });
    // Animation 5 is the only one in the project, so the paste gets id 1. The motion, direction
    // and frame keep 2, 3 and 9, which makes this exactly the name the pasted frame would use.
    folder.write("cache/001-2-3-9-icon.png", "stale");
    folder.write("cache/005-2-3-9-icon.png", "own");

    // The caller opens and closes the sequence around the paste, so the paste is one undo step.
    undoRedo.beginSequence("pasteAnimationList");
    const QList<int> pasted = project.pasteAnimationList();
    undoRedo.endSequence();
    ASSERT_EQ(pasted, QList<int> { 1 });
    EXPECT_FALSE(QFile::exists(folder.file("cache/001-2-3-9-icon.png")));
    EXPECT_TRUE(QFile::exists(folder.file("cache/005-2-3-9-icon.png"))) << "the copied animation's icons stay";
}

TEST_F(AnimationProjectTest, ParticleImagesAreAddedAndRemovedWithUndoAndPlacedOnSave)
{
    ProjectFolder folder;
    // QImage::save does not create missing folders, so the folder has to exist before the picture
    // is written.
    QDir().mkpath(folder.file("img"));
    QImage(4, 4, QImage::Format_ARGB32).save(folder.file("img/particle001.png"));
    QJsonObject json = ProjectFolder::minimalJson();
    // The layer's templateId 1 refers to particle image 1 in the list below. That link is what the
    // removal later has to cut and the undo has to restore.
    json.insert("animationList", QJsonArray { QJsonObject { { "id", 3 }, { "name", "Fire" }, { "type", 2 }, { "memo", "" },
                                                            { "particleList", QJsonArray { QJsonObject {
                                                                    { "id", 1 }, { "name", "1" }, { "templateId", 1 } } } } } });
    json.insert("animParticleImageList", QJsonArray { QJsonObject { { "id", 1 }, { "filename", "img/particle001.png" } } });
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();

    // Files outside the project stay where they are, whatever happens to the images.
    QTemporaryDir outside;
    const QString picture = outside.path() + "/spark.jpg";
    QImage spark(6, 6, QImage::Format_RGB32);
    spark.fill(Qt::yellow);
    ASSERT_TRUE(spark.save(picture, "JPG"));
    // The result is a QVariant that holds a message on failure and the new image's id on success.
    // Both refusals are checked first, and neither may use up an id: the next addition still gets
    // 2.
    EXPECT_EQ(project.addAnimParticleImage(3, outside.path() + "/none.png").toString(), "File not found.");
    EXPECT_EQ(project.addAnimParticleImage(3, folder.file("img/particle001.png")).toString(),
              "May not select a image file in project directory.");
    const QVariant added = project.addAnimParticleImage(3, picture);
    // The type is checked before the value, so that a refusal shows its message instead of a bare
    // wrong number.
    ASSERT_EQ(added.type(), QVariant::Int) << added.toString().toStdString();
    EXPECT_EQ(added.toInt(), 2);
    EXPECT_EQ(project.getAnimParticleImageIdList(), (QList<int> { 1, 2 }));

    project.removeAnimParticleImage(3, 1);
    EXPECT_EQ(project.getAnimParticleImageIdList(), (QList<int> { 2 }));
    AnimationData *animation = project.collection<AnimationData>().getData(3);
    EXPECT_EQ(animation->particleList[0].intField("templateId"), -1) << "the layer draws with no image";
    // A single undo must bring back both the list entry and the layer's reference to it.
    undoRedo.undo();
    EXPECT_EQ(project.getAnimParticleImageIdList(), (QList<int> { 1, 2 }));
    EXPECT_EQ(animation->particleList[0].intField("templateId"), 1);

    ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();
    EXPECT_TRUE(QFile::exists(folder.file("img/particle001.png"))) << "an image brought back keeps its file";
    // The placed name comes from the id and not from the source: spark.jpg was added as image 2
    // and ends up as particle002.png.
    EXPECT_TRUE(QFile::exists(folder.file("img/particle002.png"))) << "a new image is placed on save";
    EXPECT_EQ(project.getAnimParticleImageFilename(2), folder.file("img/particle002.png"));

    // The file stays until the save, so that an undo before it would still find the picture.
    project.removeAnimParticleImage(3, 2);
    EXPECT_TRUE(QFile::exists(folder.file("img/particle002.png"))) << "a removal deletes nothing before the save";
    ASSERT_TRUE(project.saveProject());
    EXPECT_FALSE(QFile::exists(folder.file("img/particle002.png")));
    EXPECT_TRUE(QFile::exists(picture)) << "the imported file is never touched";
    EXPECT_TRUE(QFile::exists(folder.file("img/particle001.png")));
}

// An added image waits in a folder of the undo area of its own; the folder goes when its
// command is dropped, unless the image still reads its file from there.
TEST_F(AnimationProjectTest, ADroppedImageAdditionTakesItsFolderAlong)
{
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("animationList", QJsonArray { QJsonObject { { "id", 3 }, { "name", "Fire" }, { "type", 2 }, { "memo", "" },
                                                            { "particleList", QJsonArray { QJsonObject {
                                                                    { "id", 1 }, { "name", "1" }, { "templateId", -1 } } } } } });
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    QTemporaryDir outside;
    const QString picture = outside.path() + "/spark.png";
    ASSERT_TRUE(QImage(6, 6, QImage::Format_ARGB32).save(picture, "PNG"));

    // An error message turned into an int gives 0, so comparing with 1 also catches a refused
    // addition.
    ASSERT_EQ(project.addAnimParticleImage(3, picture).toInt(), 1);
    // Until the save, the getter returns the path of the waiting copy. The path is kept now
    // because it cannot be asked for once the addition is undone.
    const QString undone = project.getAnimParticleImageFilename(1);
    ASSERT_TRUE(QFile::exists(undone));
    // The order matters: undo takes the image out of the project first, then clear drops the
    // command. Clearing alone leaves the image in use, which is the second half of this test.
    undoRedo.undo();
    undoRedo.clear();
    EXPECT_FALSE(QFile::exists(undone)) << "the undone addition's copy goes with its command";
    EXPECT_FALSE(QDir(QFileInfo(undone).path()).exists());

    // The undone addition freed its id, so the same picture gets 1 again.
    ASSERT_EQ(project.addAnimParticleImage(3, picture).toInt(), 1);
    const QString kept = project.getAnimParticleImageFilename(1);
    undoRedo.clear();
    EXPECT_TRUE(QFile::exists(kept)) << "the image still reads its file from the folder";
    // The save can only place the image if the waiting copy outlived its command.
    ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();
    EXPECT_TRUE(QFile::exists(folder.file("img/particle001.png")));
}

TEST_F(AnimationProjectTest, AFrameIdGivenAgainAfterADeleteNeverShowsTheOldPicture)
{
    ProjectFolder folder;
    // The frame has id 1 so that deleting it frees the very id which the next new frame is given.
    AnimationData *animation = openWithOneFrame(project, folder, 1);
    ASSERT_TRUE(animation) << project.getError().toStdString();
    // Needed to get a real cache file on disk. Without it the later check for the file's absence
    // would prove nothing.
    ASSERT_TRUE(project.saveProject());
    const QString oldPicture = folder.file("cache/005-2-3-1-icon.png");
    ASSERT_TRUE(QFile::exists(oldPicture));

    undoRedo.beginSequence("deleteAnimationFrame");
    // The motion and direction are given by id but the frame by its position: 0 is the first
    // frame, whose id is 1.
    animation->deleteFrame(2, 3, 0);
    undoRedo.endSequence();
    undoRedo.beginSequence("addAnimationFrame");
    EXPECT_EQ(animation->appendFrame(2, 3, AnimFrame(), nullptr), 1) << "the freed id is given again";
    undoRedo.endSequence();
    EXPECT_FALSE(QFile::exists(oldPicture)) << "the new frame's cached file goes at once";
    EXPECT_TRUE(animation->getMotion(2)->getDirection(3)->frameList[0].icon.isNull());

    // The old picture could also come back from disk, as loading reads icons by id. A save and a
    // reload show that no file under this name survived.
    ASSERT_TRUE(project.saveProject());
    ASSERT_TRUE(project.loadProject(folder.projectFile()));
    animation = project.collection<AnimationData>().getData(5);
    EXPECT_TRUE(animation->getMotion(2)->getDirection(3)->frameList[0].icon.isNull()) << "nor after a save and reopen";
}

// An edit that draws a picture anew takes its cache file along at once, not at the next save.
TEST_F(AnimationProjectTest, EditsThatRedrawAPictureRemoveItsCacheFileAtOnce)
{
    ProjectFolder folder;
    AnimationData *animation = openWithOneFrame(project, folder, 9);
    ASSERT_TRUE(animation) << project.getError().toStdString();
    // Each row names an edit, the level it applies to and the file that must vanish. A row with
    // both flags off is an edit of the motion itself.
    const struct {
        const char *target;
        bool onFrame;
        bool onDirection;
        const char *file;
    } cases[] = {
        { "clearFrameIcon", true, true, "005-2-3-9-icon.png" },
        { "imageTileX", true, true, "005-2-3-9-icon.png" },
        { "clearDirectionIcon", false, true, "005-2-3-icon.png" },
        { "clearMotionIcon", false, false, "005-2-icon.png" },
    };
    for (const auto &c : cases) {
        // Written anew in each round, because the edit before has removed its file and the first
        // two rows share the same one.
        writeCacheFiles(folder, { c.file });
        // The frame flag is tested first, since rows for a frame have the direction flag set too.
        if (c.onFrame)
            edit(undoRedo, { { "target", c.target }, { "motionId", 2 }, { "directionId", 3 }, { "frameId", 9 } }, 1);
        else if (c.onDirection)
            edit(undoRedo, { { "target", c.target }, { "motionId", 2 }, { "directionId", 3 } }, 0);
        else
            edit(undoRedo, { { "target", c.target }, { "motionId", 2 } }, 0);
        EXPECT_FALSE(QFile::exists(folder.file(QString("cache/") + c.file))) << c.target;
    }
}

// Detaching a direction from its resource redraws the direction, its motion and animation as
// the first ones, and on undo its frames again.
TEST_F(AnimationProjectTest, ADetachedDirectionRemovesTheCacheFilesOfWhatItShowsFirst)
{
    ProjectFolder folder;
    AnimationData *animation = openWithOneFrame(project, folder, 9);
    ASSERT_TRUE(animation) << project.getError().toStdString();
    // Set directly, so the edit below is the only undo step. It goes from 1 to -1, and its undo
    // goes back to 1.
    animation->motionList[0].directionList[0].setField("resourceInfoId", 1);
    const QStringList names { "005-icon.png", "005-2-icon.png", "005-2-3-icon.png", "005-2-3-9-icon.png" };
    writeCacheFiles(folder, names);
    edit(undoRedo, { { "target", "resourceInfoId" }, { "motionId", 2 }, { "directionId", 3 } }, -1);
    // The three pictures that showed the direction first are gone. The frame's file stays for now,
    // as the frame itself is no longer in the direction.
    EXPECT_EQ(cacheFilesLeft(folder, names), "005-2-3-9-icon.png") << "the frame went with the resource";
    // All four are written again, so the check after the undo does not pass merely because the
    // edit had already removed three of them.
    writeCacheFiles(folder, names);
    undoRedo.undo();
    // The undo brings the frame back, so this time its file goes as well, along with the other
    // three.
    EXPECT_EQ(cacheFilesLeft(folder, names), "");
    EXPECT_EQ(animation->motionList[0].directionList[0].frameList.size(), 1);
}

// A new picture for an effect animation's first resource redraws the animation's own two
// pictures and its frames.
TEST_F(AnimationProjectTest, AnEffectAnimationsNewPictureRedrawsTheAnimationAndItsFrames)
{
    ProjectFolder folder;
    AnimationData *animation = openWithOneFrame(project, folder, 9);
    ASSERT_TRUE(animation) << project.getError().toStdString();
    animation->type = AnimationData::Effect;
    // An effect animation holds its frames directly. They are copied out before the motions are
    // cleared, since clearing destroys the list they come from.
    animation->frameList = animation->motionList[0].directionList[0].frameList;
    animation->motionList.clear();
    AnimResourceInfo info;
    info.setField("id", 1);
    info.setField("image", true);
    info.setField("imageId", 3);
    animation->resourceInfoList = { info };
    // The pixels are never filled because only isNull() is asked. A picture with a size counts as
    // present, so the later checks can see it being dropped.
    animation->icon = QImage(8, 8, QImage::Format_ARGB32);
    animation->image = animation->icon;
    // A frame directly under the animation has no motion or direction part in its name: animation
    // 5 and frame 9 give 005-9-icon.png.
    const QStringList names { "005-icon.png", "005-9-icon.png" };
    writeCacheFiles(folder, names);
    // Changes the picture of resource 1 from 3 to 7. The pictures drawn from it must go both in
    // memory and on disk, or the old one could still be shown.
    edit(undoRedo, { { "target", "imageId" }, { "settingDialog", true }, { "resourceInfoId", 1 } }, 7);
    EXPECT_EQ(animation->resourceInfoList[0].intField("imageId"), 7);
    EXPECT_TRUE(animation->icon.isNull());
    EXPECT_TRUE(animation->image.isNull());
    EXPECT_TRUE(animation->frameList[0].icon.isNull());
    EXPECT_EQ(cacheFilesLeft(folder, names), "");
}
