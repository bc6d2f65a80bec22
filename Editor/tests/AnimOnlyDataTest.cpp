/*
 * Covers the life of an animation-only resource: importing a GIF or a SpriteStudio project,
 * undoing and removing the import, writing and reading the record, and finding what uses it. Many
 * tests add a record to the fixture's project and send a source file through change, which wraps
 * changeAnimOnly in an undo sequence; the files, the animations found in them and the asset names
 * are then checked on that record. A refused import answers with a text in place of true and must
 * leave the record as it was. Lengths and keyframes count three-hundredths of a second.
 */
#include "GifFixture.h"
#include "MessageCapture.h"
#include "SsbpFile.h"
#include "sskit/SsKitFixture.h"
#include "ProjectData.h"
#include "ProjectData/AnimArea.h"
#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimFrame.h"
#include "ProjectData/AnimMotion.h"
#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/AnimOnlyImport.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ModifyAnimOnlyDataCommand.h"
#include "ProjectData/TreeItem.h"
#include "SpriteStudio/SsUtil.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"
#include "quick/AnimOnlyAnimationListModel.h"
#include "quick/Gui.h"
#include "quick/ReferrerListModel.h"

#include "GifFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUndoStack>

#include <memory>

namespace {

// Sources live in a folder apart from the project's, so that an imported copy cannot be mistaken
// for its original.
class AnimOnlyDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(projectDir.isValid());
        ASSERT_TRUE(sourceDir.isValid());
        project.setProjectFilename(projectDir.path() + "/Game.tslproject");
        // The cleared state belongs to the class, not to the undoRedo member, so without this it
        // would carry over from one test to the next.
        UndoRedo::clearRemoveFilename();
    }

    void TearDown() override { UndoRedo::clearRemoveFilename(); }

    QString source(const QString &name, const QByteArray &bytes) const
    {
        const QString path = sourceDir.path() + '/' + name;
        EXPECT_TRUE(DataSupport::writeFile(path, bytes));
        return path;
    }

    // The id is set before the record enters the collection, since the tests and the commands
    // refer to records by it.
    AnimOnlyData *addRecord(int id)
    {
        auto *record = new AnimOnlyData();
        record->setId(id);
        project.collection<AnimOnlyData>().appendData(record);
        return record;
    }

    // The result is a QVariant of true on success or of a message text on refusal. Without the
    // surrounding sequence the same call answers false, as RefusedImportsLeaveNothingBehind
    // checks.
    QVariant change(AnimOnlyData *record, const QString &path)
    {
        undoRedo.beginSequence("loadAnimOnly");
        const QVariant result = record->changeAnimOnly(path);
        undoRedo.endSequence();
        return result;
    }

    QTemporaryDir projectDir;
    QTemporaryDir sourceDir;
    ProjectData project;
    UndoRedo undoRedo;
};

} // namespace

TEST_F(AnimOnlyDataTest, GifFramesGiveKeyframesInThreeHundredths)
{
    AnimOnlyData::AnimationInfoData info;
    // Delays of 10, 10 and 5 hundredths become 30, 30 and 15 three-hundredths: the frames start at
    // 0, 30 and 60, and the last ends at 75.
    ASSERT_TRUE(AnimOnlyImport::readGif(source("walk.gif", gifBytes({ 10, 10, 5 })), &info));
    EXPECT_EQ(info.keyframeList, QList<int>({ 0, 30, 60 }));
    EXPECT_EQ(info.totalFrameCount, 75);
    EXPECT_EQ(info.name, "default");
    EXPECT_EQ(info.imageWidth, 1);

    EXPECT_FALSE(AnimOnlyImport::readGif(source("broken.gif", "GIF89a broken"), &info));
}

// A side without animations leaves the list as it is: the undo of a first import, and the
// removal of the files, keep the animations objects may have chosen by name.
TEST_F(AnimOnlyDataTest, ImportingSwapsTheFilesAndAnEmptyAnimationListReplacesNone)
{
    AnimOnlyData *record = addRecord(7);
    const QString gif = source("WALK.GIF", gifBytes({ 10, 10, 5 }));
    ASSERT_EQ(change(record, gif), QVariant(true));
    EXPECT_TRUE(record->filename.endsWith("/new.GIF")) << "the copy keeps the suffix as written";
    EXPECT_TRUE(QFileInfo::exists(record->filename));
    ASSERT_EQ(record->animationInfoList.size(), 1);
    EXPECT_EQ(record->srcFilename(), gif);

    undoRedo.undo();
    EXPECT_TRUE(record->filename.isEmpty());
    EXPECT_EQ(record->animationInfoList.size(), 1) << "the empty list it had replaces none";
    EXPECT_TRUE(record->assetFilenameList.isEmpty());
    EXPECT_TRUE(record->srcFilename().isEmpty());
    undoRedo.redo();
    EXPECT_EQ(record->animationInfoList.size(), 1);

    // Removing the files is a swap as well, with its source file cleared in the same step.
    ASSERT_EQ(change(record, QString()), QVariant(true));
    EXPECT_TRUE(record->filename.isEmpty());
    EXPECT_EQ(record->animationInfoList.size(), 1);
    EXPECT_TRUE(record->srcFilename().isEmpty());
    // The removed file has to be there again after undo, so removing it from the record must not
    // lose its data for good.
    undoRedo.undo();
    EXPECT_TRUE(QFileInfo::exists(record->filename));
    EXPECT_EQ(record->srcFilename(), gif);
}

// An archive's files arrive for a resource that already names their assets: undoing them takes
// away only the main file, the resource keeping its animations and the archive's asset names.
TEST_F(AnimOnlyDataTest, AnArchivesFilesComeAndGoWithTheArchivesAssetNamesOnBothSides)
{
    // The record starts with animations and asset names but no main file, so the swap has
    // something to keep on both sides.
    AnimOnlyData *record = addRecord(4);
    AnimOnlyData::AnimationInfoData run;
    run.name = "pack/run";
    run.keyframeList = { 0 };
    record->animationInfoList = { run };
    record->assetFilenameList = QStringList { "hero.ssbp", "hero.png" };
    undoRedo.beginSequence("importAssets");
    // The command is registered directly with file contents instead of a path. The first entry
    // becomes the record's main file, and the group lands in a folder named new, where a lone GIF
    // is stored as new.GIF.
    ASSERT_TRUE(ModifyAnimOnlyDataCommand::RegisterChangeAnimOnlyFiles(
            4, { { "hero.sspj", "project" }, { "hero.ssbp", "converted" }, { "hero.png", "cells" } }, QString()));
    undoRedo.endSequence();
    const QString arrived = record->filename;
    EXPECT_TRUE(arrived.endsWith("/new/hero.sspj"));

    undoRedo.undo();
    EXPECT_TRUE(record->filename.isEmpty());
    EXPECT_EQ(record->assetFilenameList, QStringList({ "hero.ssbp", "hero.png" }));
    EXPECT_EQ(record->animationInfoList, QList<AnimOnlyData::AnimationInfoData>({ run }));
    undoRedo.redo();
    EXPECT_EQ(record->filename, arrived);
    EXPECT_EQ(record->assetFilenameList, QStringList({ "hero.ssbp", "hero.png" }));
    EXPECT_EQ(record->animationInfoList, QList<AnimOnlyData::AnimationInfoData>({ run }));
}

// The English window tells of a refused import in its own words.
TEST_F(AnimOnlyDataTest, ARefusedImportIsToldInTheEnglishWindow)
{
    AnimOnlyData *record = addRecord(3);
    QTranslator translator;
    ASSERT_TRUE(translator.load("en_US", EDITOR_TRANSLATIONS_DIR));
    // Installed just around the import, because the answer is translated when it is made; without
    // a translator the same refusal reads "Failed to change animOnly".
    QCoreApplication::installTranslator(&translator);
    const QString answer = change(record, source("walk.png", "png")).toString();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(answer.toStdString(), "Failed animation-only change.");
}

TEST_F(AnimOnlyDataTest, RefusedImportsLeaveNothingBehind)
{
    AnimOnlyData *record = addRecord(3);
    MessageCapture messages;
    // Both refusals give the user the same text, so the captured messages are what tells the two
    // reasons apart: data that cannot be decoded, and a file of an unknown kind.
    EXPECT_EQ(change(record, source("broken.gif", "GIF89a broken")), QVariant("Failed to change animOnly"));
    EXPECT_EQ(messages.count("Failed to load as an animated GIF"), 1);
    EXPECT_EQ(change(record, source("walk.png", "png")), QVariant("Failed to change animOnly"));
    EXPECT_EQ(messages.count("Unknown animation"), 1);
    // Both are told under the record's source path and the step's name.
    EXPECT_EQ(messages.count("..\\Editor\\cpp\\ProjectData\\AnimOnlyData "
                             "ModifyAnimOnlyDataCommand::RegisterChangeAnimOnly"), 2);
    EXPECT_TRUE(record->filename.isEmpty());
    EXPECT_TRUE(record->animationInfoList.isEmpty());
    EXPECT_TRUE(record->srcFilename().isEmpty()) << "no step was recorded";

    // The GIF is a good one, so the missing sequence is the sole reason for the refusal; the
    // answer is a plain false, not a message.
    EXPECT_EQ(record->changeAnimOnly(source("walk.gif", gifBytes({ 10 }))), QVariant(false))
            << "outside a transaction nothing is swapped";
}

namespace {

QByteArray bytes(const std::string &text)
{
    return QByteArray::fromStdString(text);
}

// A SpriteStudio project of one pack with one animation in the folder, named as given.
QString writeSpriteStudioProject(const QString &folder, const QString &name)
{
    // The kit writes the project into a folder of its own, and the copies then go where the test
    // wants them, the project file under the new name. QFile::copy does not overwrite, so a second
    // project in the same folder keeps the image, cell map and pack already there.
    sskit::Folder files;
    const std::string path = sskit::writeOnePackProject(
        files, sskit::part("root", 0, -1, "null") + sskit::part("p", 1, 0, "normal"),
        sskit::anime("walk", sskit::partAnime("p", sskit::shown("c"))));
    for (const char *file : { "image.png", "map.ssce", "pack.ssae" })
        QFile::copy(QString::fromStdString(files.path(file)), folder + '/' + file);
    QFile::copy(QString::fromStdString(path), folder + '/' + name);
    return folder + '/' + name;
}

} // namespace

// The converter shipped beside the editor converts the copy; the record keeps the name of the
// project file as it was, blanks and quotes included.
TEST_F(AnimOnlyDataTest, TheConverterShippedBesideTheEditorConvertsTheCopy)
{
    AnimOnlyData *record = addRecord(4);
    ASSERT_EQ(change(record, writeSpriteStudioProject(sourceDir.path(), "hero.sspj")), QVariant(true));
    // The converted file comes last in the list, after the files the project names; the project
    // file is not an asset but the record's filename.
    EXPECT_EQ(record->assetFilenameList, QStringList({ "map.ssce", "pack.ssae", "image.png", "hero.ssbp" }));
    tessal::SsbpData converted;
    std::string error;
    // Reading the output back shows that a real conversion took place; animations are found in it
    // by pack and name, as in pack/walk.
    ASSERT_TRUE(tessal::SsbpFile::read((QFileInfo(record->filename).path() + "/hero.ssbp").toStdString(), &converted, &error))
            << error;
    EXPECT_TRUE(converted.animation("pack/walk"));

    AnimOnlyData *other = addRecord(5);
    // A blank and quotes in the name would break a converter command put together as a shell line.
    ASSERT_EQ(change(other, writeSpriteStudioProject(sourceDir.path(), "my 'hero'.sspj")), QVariant(true));
    EXPECT_EQ(other->assetFilenameList.last(), "my 'hero'.ssbp");
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(other->filename).path() + "/my 'hero'.ssbp"));
    // The regular place is built from the id, padded to three digits: 5 gives animations/005.
    // After save, both the filename and the converted asset are found there.
    EXPECT_EQ(other->regularFilename(), "animations/005/my 'hero'.sspj");
    ASSERT_TRUE(other->save());
    EXPECT_EQ(other->filename, projectDir.path() + "/animations/005/my 'hero'.sspj");
    EXPECT_TRUE(QFileInfo::exists(projectDir.path() + "/animations/005/my 'hero'.ssbp"));
}

// The converter gets the path of the copy as one argument; one that cannot run fails the import
// after the files are copied, and the user is told only that the project did not load.
TEST_F(AnimOnlyDataTest, TheConverterRunsOnTheCopyAfterEveryFileIsCopied)
{
    // This local path hides the fixture's project member of the same name.
    const QString project = writeSpriteStudioProject(sourceDir.path(), "my 'hero'.sspj");
    // The script strips .sspj from its first argument to name the output, then appends a word to
    // the argument file itself. If the path were split at its blank, neither file would be where
    // the checks look.
    const QString standIn = source("convert.sh", "#!/bin/sh\nbase=\"${1%.sspj}\"\nprintf ok > \"$base.ssbp\"\n"
                                                 "printf converted >> \"$1\"\n");
    // Without the owner's execute right the script could not be started; convert.txt is not given
    // it and serves as the third case.
    QFile(standIn).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const struct {
        const char *name;
        QString converter;
        bool converts;
    } cases[] = {
        { "a stand-in that marks the copy", standIn, true },
        { "a converter that is missing", sourceDir.path() + "/missing/ss6converter", false },
        { "a file that cannot be run", source("convert.txt", "text"), false },
    };
    for (const auto &c : cases) {
        QTemporaryDir destination;
        QList<AnimOnlyData::AnimationInfoData> animations;
        QStringList assets;
        QString error;
        const bool converted =
                loadAndCopySpriteStudioProject(c.converter, destination.path(), project, &animations, &assets, &error);
        EXPECT_EQ(converted, c.converts) << c.name;
        const QStringList copied { "map.ssce", "pack.ssae", "image.png" };
        // A failed conversion takes just the .ssbp out of the list. The files copied before it
        // stay listed and on disk.
        EXPECT_EQ(assets, c.converts ? copied + QStringList { "my 'hero'.ssbp" } : copied) << c.name;
        for (const QString &name : copied + QStringList { "my 'hero'.sspj" })
            EXPECT_TRUE(QFileInfo::exists(destination.path() + '/' + name)) << c.name << ": " << name.toStdString();
        EXPECT_EQ(animations.size(), c.converts ? 1 : 0) << c.name;
        EXPECT_EQ(error.toStdString(), c.converts ? "" : "Failed to load SpriteStudio project.") << c.name;
        QByteArray kept;
        ASSERT_TRUE(DataSupport::readFile(destination.path() + "/my 'hero'.sspj", kept));
        EXPECT_EQ(kept.endsWith("converted"), c.converts) << c.name << ": the converter ran on the copy";
    }
}

TEST_F(AnimOnlyDataTest, RecordsRoundTripAndAssetNamesStayInTheirFolder)
{
    const QString text = R"({"id": 7, "name": "Walk", "filename": "animations/007/hero.sspj",
        "animationInfoList": [{"name": "run", "totalFrameCount": 90, "keyframeList": [0, 30], "originX": 4}],
        "assetFilenameList": ["hero.ssbp", "../../escape.png", "/etc/passwd", "sub/x.png"]})";
    MessageCapture messages;
    std::unique_ptr<AnimOnlyData> read(AnimOnlyData::fromJson(text));
    ASSERT_TRUE(read);
    // Three of the four names are refused, one for climbing out, one for being absolute and one
    // for naming a subfolder; a bare file name is what passes.
    EXPECT_EQ(read->assetFilenameList, QStringList({ "hero.ssbp" }));
    EXPECT_EQ(messages.count("refused an asset name"), 3);
    ASSERT_TRUE(read->getAnimationInfoData("run"));
    EXPECT_EQ(read->getAnimationInfoData("run")->originX, 4);
    // Members absent from the text get defaults: -1 for the image size, 0 for the origin, as the
    // written text below shows.
    EXPECT_EQ(read->getAnimationInfoData("run")->imageWidth, -1);
    EXPECT_EQ(read->filename, projectDir.path() + "/animations/007/hero.sspj");

    // The file members flush left, the lists one tab in, each entry on one line.
    const QString written = read->toJson("\t", QString(), false, { { "excludeUnused", true } });
    // The absolute filename held in memory is written relative to the project folder again, and
    // the refused assets are gone from the text.
    EXPECT_EQ(written, "\t{\n\t\t\t\t\"id\": 7,\n\t\t\t\t\"name\": \"Walk\",\n"
                       "\"filename\":\"animations/007/hero.sspj\",\n\"srcFilename\":\"\",\n"
                       "\t\"animationInfoList\": [ { \"name\": \"run\", \"totalFrameCount\": 90, "
                       "\"keyframeList\": [ 0, 30 ], \"imageWidth\": -1, \"imageHeight\": -1, \"originX\": 4, "
                       "\"originY\": 0 } ],\n\t\"assetFilenameList\":[\"hero.ssbp\"]\n\t}");
    std::unique_ptr<AnimOnlyData> again(AnimOnlyData::fromJson(read->toJson("\t", QString(), false, {})));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->animationInfoList, read->animationInfoList);
    EXPECT_EQ(again->assetFilenameList, read->assetFilenameList);
    // The text as the project file keeps it; a folder record has every member too.
    read->animationInfoList.first().imageWidth = 64;
    EXPECT_EQ(read->toJson("\t", QString(), false, {}).toStdString(),
              "\t{\n\t\t\t\t\"id\": 7,\n\t\t\t\t\"name\": \"Walk\",\n\"filename\":\"animations/007/hero.sspj\",\n"
              "\"srcFilename\":\"\",\n\t\"animationInfoList\": [ { \"name\": \"run\", \"totalFrameCount\": 90, "
              "\"keyframeList\": [ 0, 30 ], \"imageWidth\": 64, \"imageHeight\": -1, \"originX\": 4, \"originY\": 0 } ],\n"
              "\t\"assetFilenameList\":[\"hero.ssbp\"]\n\t}");
    EXPECT_NE(read->toJson(QString(), QString(), true, {}).indexOf("\"assetFilenameList\":[\"hero.ssbp\"]"), -1);

    EXPECT_FALSE(AnimOnlyData::fromJson(QString(R"({"id": 1, "animationInfoList": [{"name": "x"}]})")))
            << "an animation without its keyframes is no record";

    // Without a list in the project data the information file of the resource tells.
    ASSERT_TRUE(QDir(projectDir.path()).mkpath("animations"));
    // Record 9 gives no lists of its own, so they come from animations/009.json, named by the
    // padded id. There the asset names carry the folder prefix, which is taken off:
    // animations/009/a.ssbp becomes a.ssbp, while the name that climbs out is dropped.
    ASSERT_TRUE(DataSupport::writeFile(projectDir.path() + "/animations/009.json",
                                       R"({"animationInfoList": [{"name": "a", "totalFrameCount": 3, "keyframeList": [0]}],
                                           "assetFilenameList": ["animations/009/a.ssbp", "animations/009/../../b"]})"));
    std::unique_ptr<AnimOnlyData> info(AnimOnlyData::fromJson(QString(R"({"id": 9, "name": "Info"})")));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->animationInfoList.size(), 1);
    EXPECT_EQ(info->assetFilenameList, QStringList({ "a.ssbp" }));
}

TEST_F(AnimOnlyDataTest, ThePageListsTheAnimationsInsideAndTheAnimationsDrawingFromIt)
{
    AnimOnlyData *record = addRecord(3);
    ASSERT_EQ(change(record, source("walk.gif", gifBytes({ 10, 10 }))), QVariant(true));
    EXPECT_EQ(project.getAnimOnlyAnimationNameList(3), QStringList { "default" });
    {
        MessageCapture messages;
        EXPECT_TRUE(project.getAnimOnlyAnimationNameList(99).isEmpty());
        EXPECT_EQ(messages.count("animOnly not found"), 1);
    }

    // An image sheet with the same number is not a use of the resource.
    const auto addAnimation = [this](int id, const QString &name, bool image) {
        auto *animation = new AnimationData();
        animation->setId(id);
        animation->setName(name);
        AnimResourceInfo info;
        info.setField("id", 1);
        // The image flag decides what imageId counts: an image sheet when true, an animation-only
        // resource when false. Both animations use number 3, so the lookup has to heed the flag.
        info.setField("image", image);
        info.setField("imageId", 3);
        animation->resourceInfoList.append(info);
        project.collection<AnimationData>().appendData(animation);
    };
    addAnimation(1, "hero", false);
    addAnimation(2, "sheet", true);
    const QList<ReferrerEntry> entries = ReferrerListModel::entriesOf(ProjectData::DataTypeAnimOnly, 0, 3);
    ASSERT_EQ(entries.size(), 1);
    // A motion animation numbers its resource entries; the row opens the animation's settings.
    EXPECT_EQ(entries[0].name, QStringList({ "Animation", "hero", "#1" }).join(ProjectData::getReferrerSeparator()));
    EXPECT_EQ(QJsonDocument::fromJson(entries[0].reference.toUtf8()).object(),
              (QJsonObject { { "region", Gui::RegionAnimation }, { "animationId", 1 }, { "settingDialog", true },
                             { "resourceInfoId", 1 } }));
    EXPECT_TRUE(ReferrerListModel::entriesOf(ProjectData::DataTypeAnimOnly, 0, 4).isEmpty());
}

// At load, an animation or direction drawing from a resource that lacks the source animation it
// names loses its frames and its keyframes.
TEST_F(AnimOnlyDataTest, FramesOfAGoneSourceAnimationAreEmptiedAtLoad)
{
    // The record has no source animations at all, so the name "gone" matches none.
    addRecord(3);
    auto *animation = new AnimationData();
    animation->setId(1);
    animation->animationName = "gone";
    AnimResourceInfo info;
    info.setField("id", 1);
    info.setField("image", false);
    // Ties the animation's resource entry 1 to record 3; the direction below reaches the same
    // record through resourceInfoId 1.
    info.setField("imageId", 3);
    animation->resourceInfoList.append(info);
    animation->frameList.append(AnimFrame());
    AnimDirection direction;
    direction.setField("resourceInfoId", 1);
    direction.setField("animationName", "gone");
    direction.frameList.append(AnimFrame());
    AnimDirection::TimelineInfo timeline;
    timeline.areaList.append(AnimArea());
    direction.timelineInfoList.append(timeline);
    AnimMotion motion;
    // Directions and motions are held by value, so each is filled before it is put in, and the
    // outcome is read from the animation's own lists instead of these locals.
    motion.directionList = { direction };
    animation->motionList.append(motion);
    project.collection<AnimationData>().appendData(animation);

    project.adjustAnimOnlyReference(3);

    EXPECT_TRUE(animation->frameList.isEmpty());
    const AnimDirection &adjusted = animation->motionList[0].directionList[0];
    EXPECT_TRUE(adjusted.frameList.isEmpty());
    // The timeline entry itself stays; just its areas are emptied.
    EXPECT_TRUE(adjusted.timelineInfoList[0].areaList.isEmpty());
}

TEST_F(AnimOnlyDataTest, TheAnimationListNamesEachAnimationByItsPlace)
{
    AnimOnlyData *record = addRecord(7);
    for (const char *name : { "walk", "run" }) {
        AnimOnlyData::AnimationInfoData info;
        info.name = name;
        record->animationInfoList.append(info);
    }
    // 85 frames at 30 fps.
    record->animationInfoList[1].totalFrameCount = 850;
    AnimOnlyAnimationListModel model;
    model.setItemId(7);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.item(1)->text(), "run");
    EXPECT_EQ(model.item(1)->data(AnimOnlyAnimationListModel::RoleIdValue).toInt(), 1);
    // 850 three-hundredths are 2 s with 250 left, and 250 / 5 gives 50, so the label counts
    // sixtieths of a second.
    EXPECT_EQ(model.item(1)->data(AnimOnlyAnimationListModel::RoleLengthValue).toString(), "2s 50f");
    EXPECT_EQ(model.item(0)->data(AnimOnlyAnimationListModel::RoleLengthValue).toString(), "0s 0f");
    model.setIsImage(true);
    EXPECT_EQ(model.rowCount(), 0) << "an image sheet holds no animations";
    model.setIsImage(false);
    model.setItemId(8);
    EXPECT_EQ(model.rowCount(), 0);
}

namespace {

// Animation settings that play only frames first to last.
std::string playing(std::string settings, int first, int last)
{
    // 11 is the length of the closing settings tag, which is replaced by the two range members
    // followed by the tag again. Settings without that tag would make replace throw.
    settings.replace(settings.find("</settings>"), 11,
                     "<startFrame>" + std::to_string(first) + "</startFrame><endFrame>" + std::to_string(last)
                         + "</endFrame></settings>");
    return settings;
}

} // namespace

// The import reads a project of several packs through the kit: it copies every file it names,
// each listed once before the converted file, and describes each animation of each pack from
// its settings and keys. A refused import leaves the resource as it was.
TEST_F(AnimOnlyDataTest, ASpriteStudioProjectOfSeveralPacksComesWithEveryFileItNamesAndItsAnimations)
{
    using namespace sskit;
    const std::string parts = part("root", 0, -1, "null") + part("p", 1, 0, "normal");
    Folder images;
    images.writeImage("hero.png", 16, 16, { 0xff0000ff, 0x00ff00ff, 0x0000ffff, 0xffffffff });
    // QFile::copy fails when the target exists, so a file of that name is removed first.
    QFile::remove(sourceDir.path() + "/hero.png");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(images.path("hero.png")), sourceDir.path() + "/hero.png"));
    source("body.ssce", bytes(cellMap("body", "hero.png", cell("c", "0 0", "16 16"))));
    // Both cell maps name hero.png, which must nevertheless appear once in the asset list.
    source("face.ssce", bytes(cellMap("face", "hero.png", cell("f", "0 0", "8 8"))));
    // The settings give the frame rate and then the frame count: walk has 30 frames at 60 fps, run
    // 10 at 30 and dribble 85 at 30.
    source("hero.ssae",
           bytes(pack("hero", { "body.ssce" }, parts,
                      anime("walk", partAnime("p", shown("c") + attribute("POSX", { { 15, "1" }, { 29, "2" } })),
                            settings(60, 30, "100 80", "0 0"))
                          + anime("run", partAnime("p", shown("c")), settings(30, 10, "100 80", "-0.5 0.5"))
                          + anime("dribble", partAnime("p", shown("c") + attribute("POSX", { { 10, "1" }, { 60, "2" } })),
                                  playing(settings(30, 85), 0, 19)))));
    source("face.ssae", bytes(pack("face", { "face.ssce" }, parts, anime("blink", partAnime("p", shown("f"))))));
    // The kit reads the effect files too: an effect of no emitters.
    source("spark.ssee", bytes(sskit::effect("spark", "")));
    const auto sspj = [this](const std::vector<std::string> &cellMaps, const std::vector<std::string> &packs,
                             const std::vector<std::string> &effects) {
        return source("hero.sspj", bytes(sskit::project(cellMaps, packs, effects)));
    };
    AnimOnlyData *record = addRecord(5);
    ASSERT_EQ(change(record, sspj({ "body.ssce", "face.ssce" }, { "hero.ssae", "face.ssae" }, { "spark.ssee" })),
              QVariant(true));
    // The order is cell maps, packs, images, effects and at last the converted file.
    const QStringList assets { "body.ssce", "face.ssce", "hero.ssae", "face.ssae", "hero.png", "spark.ssee", "hero.ssbp" };
    EXPECT_EQ(record->assetFilenameList, assets);
    const QString folder = QFileInfo(record->filename).path();
    for (const QString &name : record->assetFilenameList)
        EXPECT_TRUE(QFileInfo::exists(folder + '/' + name)) << name.toStdString();
    ASSERT_EQ(record->animationInfoList.size(), 4);
    EXPECT_EQ(record->animationInfoList[3].name, "face/blink");
    const AnimOnlyData::AnimationInfoData *walk = record->getAnimationInfoData("hero/walk");
    ASSERT_TRUE(walk);
    // At 60 fps a frame is 300 / 60 = 5 units: 30 frames make 150, and the keys at 15 and 29
    // become 75 and 145.
    EXPECT_EQ(walk->totalFrameCount, 150);
    EXPECT_EQ(walk->keyframeList, QList<int>({ 0, 75, 145 }));
    EXPECT_EQ(walk->imageWidth, 100);
    EXPECT_EQ(walk->imageHeight, 80);
    // The pivot counts from the centre in parts of the size. A pivot of 0 0 puts the origin at 50,
    // 40; run's -0.5 0.5 gives 100 * (0.5 + 0.5) = 100 and 80 * (0.5 - 0.5) = 0.
    EXPECT_EQ(walk->originX, 50);
    EXPECT_EQ(walk->originY, 40);
    const AnimOnlyData::AnimationInfoData *run = record->getAnimationInfoData("hero/run");
    ASSERT_TRUE(run);
    EXPECT_EQ(run->totalFrameCount, 100);
    EXPECT_EQ(run->originX, 100);
    EXPECT_EQ(run->originY, 0);
    // 85 frames of which the preview plays 0 to 19 before it starts again: the length and the
    // keys are those 20 frames'.
    const AnimOnlyData::AnimationInfoData *dribble = record->getAnimationInfoData("hero/dribble");
    ASSERT_TRUE(dribble);
    EXPECT_EQ(dribble->totalFrameCount, 200);
    // At 30 fps a frame is 10 units, so 20 frames last 200 and the key at 10 becomes 100; the key
    // at 60 lies past the played range and is left out.
    EXPECT_EQ(dribble->keyframeList, QList<int>({ 0, 100 }));

    const QString keptFile = record->filename;
    // A copy of the list is taken, so that a refused import that altered the record could not
    // alter the expectation with it.
    const QList<AnimOnlyData::AnimationInfoData> keptAnimations = record->animationInfoList;
    const struct {
        const char *tag;
        QByteArray project;
    } refused[] = {
        { "a name climbing out", bytes(sskit::project({ "../body.ssce" }, {})) },
        { "an absolute name", bytes(sskit::project({}, { "/etc/passwd" })) },
        { "a missing file", bytes(sskit::project({}, { "gone.ssae" })) },
        { "no XML", "not a project" },
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.tag);
        // The record was filled by the import above, so each refusal is checked against a resource
        // in use, not an empty one.
        EXPECT_EQ(change(record, source("bad.sspj", c.project)), QVariant("Failed to load SpriteStudio project."));
        EXPECT_EQ(record->filename, keptFile);
        EXPECT_EQ(record->animationInfoList, keptAnimations);
        EXPECT_EQ(record->assetFilenameList, assets);
        EXPECT_TRUE(QFileInfo::exists(keptFile));
    }
}
