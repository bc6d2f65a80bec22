/*
 * Checks image records from several sides: reading and writing them as JSON, undoable edits of
 * their properties, replacing their picture, and what a replacement does to tilesets and
 * animations cut from it. The fixture gives a test a temporary project folder, a project and an
 * undo history with a hand-driven clock. Edits go through the record or the command's static
 * functions onto the undo stack, and the tests then compare the record, the number of steps and
 * the files on disk. Edits meant to form one step stand between a begin and an end call, and the
 * steps are counted after the end. The list of files to remove is static, so it outlives a fixture
 * and has to be emptied around a test.
 */
#include "DigestTable.h"
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/ModifyImageDataCommand.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TreeItem.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUndoStack>

#include <memory>

namespace {

// GoogleTest builds a new fixture for each test, so records, undo steps and folder start empty;
// only the static state of UndoRedo carries over.
class ImageDataTest : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can rely on the folder
    // and its two subfolders.
    void SetUp() override
    {
        ASSERT_TRUE(projectDir.isValid());
        // This places the project in the temporary folder. Relative picture names such as
        // img/042.jpeg are resolved against that folder when an image is read.
        project.setProjectFilename(projectDir.path() + "/Game.tslproject");
        ASSERT_TRUE(QDir(projectDir.path()).mkpath("img"));
        ASSERT_TRUE(QDir(projectDir.path()).mkpath("outside"));
        UndoRedo::clearRemoveFilename();
        // The clock reads the member at each call, so a test moves time on by adding to it and
        // never has to wait.
        undoRedo.setClock([this] { return now; });
    }

    void TearDown() override { UndoRedo::clearRemoveFilename(); }

    QString projectFile(const QString &name) const { return projectDir.path() + '/' + name; }

    // Saves a plain red picture and returns its full path. The suffix of the name picks the file
    // format, and the folder must exist already. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    QString picture(const QString &name, int width, int height) const
    {
        const QString path = projectFile(name);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path)) << path.toStdString();
        return path;
    }

    // Appends the record to the project and returns a plain pointer for the test to use; callers
    // must not delete it. The fields are assigned directly, so the setup leaves no step on the
    // undo stack.
    ImageData *addImage(int id, const QString &filename)
    {
        auto *record = new ImageData();
        record->setId(id);
        record->assignFilename(filename);
        // The typed null pointer carries no record; its type alone says that the image tree is
        // wanted.
        project.treeData(static_cast<ImageData *>(nullptr), QVariant())->appendData(record);
        return record;
    }

    // Lists the files one level below the temporary directory, by bare name. Empty subfolders and
    // files lying directly in the directory do not show up, so an empty result means that no copy
    // was left in a subfolder.
    QStringList temporaryEntries() const
    {
        QStringList entries;
        const QDir folder(undoRedo.getTemporaryDirPath());
        for (const QString &entry : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            entries += QDir(folder.filePath(entry)).entryList(QDir::Files);
        return entries;
    }

    const QUndoStack *stack() const { return undoRedo.undoStack(); }

    // Members are destroyed in reverse order: the undo history goes before the project whose
    // records it edits, and the folder is deleted last.
    QTemporaryDir projectDir;
    ProjectData project;
    UndoRedo undoRedo;
    qint64 now = 0;
};

TEST_F(ImageDataTest, RoundTripKeepsEveryMemberUnderEachOption)
{
    ImageData *image = addImage(42, picture("img/042.jpeg", 4, 2));
    // The quotes here and the line break in the name below make the round trip depend on correct
    // escaping.
    image->assignSrcFilename("/elsewhere/hero \"1\".png");
    image->assignValue(ImageData::indexOf("horzDivCount"), 4);
    image->assignValue(ImageData::indexOf("vertDivCount"), 2);
    image->setName("hero\n\"a\"");

    // The options change what is written, not the record. With excludeUnused the source file comes
    // back empty while the counts are still kept.
    struct Case {
        QVariantMap options;
        QString filenameMember;
        QString srcFilename;
    } cases[] = {
        { {}, "img/042.jpeg", "/elsewhere/hero \"1\".png" },
        { { { "useRegularFilename", true } }, "img/042.jpeg", "/elsewhere/hero \"1\".png" },
        { { { "excludeUnused", true } }, "img/042.jpeg", "" },
    };
    for (const Case &c : cases) {
        const QString text = image->toJson(QString(), QString(), false, c.options);
        const JsonWrapper json(text);
        ASSERT_FALSE(json.hasParseError()) << text.toStdString();
        EXPECT_FALSE(text.contains('\n')) << "an image item is one line";
        EXPECT_EQ(json["filename"].toString(), c.filenameMember);
        // The reader hands over a new record that the caller has to delete, hence the unique_ptr.
        std::unique_ptr<ImageData> read(ImageData::fromJson(json));
        EXPECT_EQ(read->getId(), 42);
        EXPECT_EQ(read->getName(), "hero\n\"a\"");
        // The text holds the relative name, yet the record read back has the full path again.
        EXPECT_EQ(read->filename, image->filename);
        EXPECT_EQ(read->srcFilename(), c.srcFilename);
        EXPECT_EQ(read->horzDivCount(), 4);
        EXPECT_EQ(read->vertDivCount(), 2);
        EXPECT_EQ(read->width(), 4) << "the picture is loaded with the file";
    }
}

// An image item is written compactly, on one line; the extra members are added as given.
TEST_F(ImageDataTest, AnItemIsWrittenCompactly)
{
    ImageData image;
    image.setId(42);
    // The name contains a quote, a colon and a space, so writing without spaces must not touch the
    // inside of a string.
    image.setName("a\": b");
    EXPECT_EQ(image.toJson(QString(), QString("\"folder\": false"), false, {}),
              R"({"id":42,"name":"a\": b","filename":"","srcFilename":"","horzDivCount":1,"vertDivCount":1,"folder": false})");
    // With the third argument true only the id and the name are written.
    EXPECT_EQ(image.toJson(QString(), QString(), true, {}), R"({"id":42,"name":"a\": b"})");
}

// The name is built from the id, padded with zeros to three digits, and the suffix of the current
// file. Id 12 gives 012, while 1234 is longer than the padding and stays whole.
TEST_F(ImageDataTest, RegularFilenameTakesTheSuffixOrPng)
{
    ImageData image;
    image.setId(12);
    image.assignFilename("/x/a.bmp");
    EXPECT_EQ(image.regularFilename(), "img/012.bmp");
    image.assignFilename("/x/a");
    EXPECT_EQ(image.regularFilename(), "img/012.png");
    image.setId(1234);
    EXPECT_EQ(image.regularFilename(), "img/1234.png");
}

TEST_F(ImageDataTest, MissingOrWrongMembersGiveDefaults)
{
    // What matters for the counts is whether srcFilename is present, even if empty: 4 and 2 are
    // read beside an empty one, but the 3 in the 1e20 row is passed over because the member is
    // missing. Members of the wrong type read as an empty string or 0. A folder ignores its
    // filename.
    struct Case {
        const char *json;
        QString filename;
        QString srcFilename;
        int horzDivCount;
        int vertDivCount;
    } cases[] = {
        { R"({"id": 1})", "", "", 1, 1 },
        // Beside a source file a missing or unreadable count is 0; without one the counts stay 1.
        { R"({"id": 1, "filename": "", "srcFilename": "s"})", "", "s", 0, 0 },
        { R"({"id": 1, "srcFilename": "", "horzDivCount": 4, "vertDivCount": 2})", "", "", 4, 2 },
        { R"({"id": 1, "filename": 5, "srcFilename": ["s"], "horzDivCount": "3", "vertDivCount": 2.5})", "", "", 0, 0 },
        { R"({"id": 1, "horzDivCount": 0, "vertDivCount": -4})", "", "", 1, 1 },
        { R"({"id": 1, "horzDivCount": 1e20, "vertDivCount": 3})", "", "", 1, 1 },
        { R"({"id": 1, "folder": true, "filename": "img/a.png", "horzDivCount": 5})", "", "", 1, 1 },
    };
    for (const Case &c : cases) {
        std::unique_ptr<ImageData> read(ImageData::fromJson(JsonWrapper(QString(c.json))));
        EXPECT_EQ(read->filename, c.filename) << c.json;
        EXPECT_EQ(read->srcFilename(), c.srcFilename) << c.json;
        EXPECT_EQ(read->horzDivCount(), c.horzDivCount) << c.json;
        EXPECT_EQ(read->vertDivCount(), c.vertDivCount) << c.json;
    }
}

// The text reader writes the document it parsed, and whether it was null or empty.
TEST_F(ImageDataTest, TheTextReaderWritesTheParsedDocument)
{
    // The capture has to exist before the reader runs, as it collects the debug lines written from
    // then on.
    MessageCapture capture;
    std::unique_ptr<ImageData> read(ImageData::fromJson(QString(R"({"id": 3, "name": "a"})")));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getId(), 3);
    // The array is never closed, so parsing fails: no record comes back, but the reader still
    // writes its debug line.
    EXPECT_EQ(ImageData::fromJson(QString("[1")), nullptr);
    QStringList lines = capture.debugLines().filter("ImageData::fromJson");
    ASSERT_EQ(lines.size(), 2) << lines.join("\n").toStdString();
    // The document is logged as a quoted string, so its inner quotes appear with backslashes; the
    // raw literal matches those literally.
    EXPECT_TRUE(lines[0].contains(R"(\"id\":3,\"name\":\"a\")")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("null false empty false")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("null true empty true")) << lines[1].toStdString();
}

TEST_F(ImageDataTest, FilesOutsideTheProjectFolderAreRefused)
{
    // No file is created at this path. Acceptance depends on where the path leads, not on whether
    // a picture is there.
    const QString inside = projectFile("img/a.png");
    // Paths are judged after their dots are resolved, so img/../img/a.png is accepted and
    // img/../../escape.png is not. The last row begins with the same characters as the project
    // folder but names a sibling, which a bare comparison of prefixes would let through.
    struct Case {
        QString member;
        QString filename;
    } cases[] = {
        { "img/a.png", inside },
        { "img/../img/a.png", inside },
        { inside, inside },
        { "../escape.png", "" },
        { "img/../../escape.png", "" },
        { "/etc/passwd", "" },
        { projectDir.path() + "2/a.png", "" },
    };
    for (const Case &c : cases) {
        MessageCapture capture;
        const QString json = QString("{\"id\": 3, \"filename\": %1}").arg(JsonWrapper::getJsonString(c.member));
        std::unique_ptr<ImageData> read(ImageData::fromJson(JsonWrapper(json)));
        EXPECT_EQ(read->filename, c.filename) << c.member.toStdString();
        // The warning must appear exactly when the name was dropped, so an accepted path may not
        // cause it either.
        EXPECT_EQ(capture.hasWarning("refused a file outside the project"), c.filename.isEmpty())
                << c.member.toStdString();
    }
}

// Inside one transaction, edits of the same property fold into one command that keeps the first
// old value and the last new one: 1 to 2 to 3 to 4 is undone straight to 1.
TEST_F(ImageDataTest, DivisionCountEditsOfOneTransactionMergeIntoOneStep)
{
    ImageData *image = addImage(1, picture("img/001.png", 8, 8));
    undoRedo.beginSingle("divCount");
    image->setHorzDivCount(2);
    image->setHorzDivCount(3);
    image->setHorzDivCount(4);
    undoRedo.endSingle();
    EXPECT_EQ(image->horzDivCount(), 4);
    ASSERT_EQ(stack()->count(), 1);

    // The next transaction has the same name, so only the time passed keeps it from joining the
    // previous step.
    now += UndoRedo::kMergeInterval;
    undoRedo.beginSingle("divCount");
    image->setVertDivCount(2);
    image->setSrcFilename("/x/b.png");
    undoRedo.endSingle();
    ASSERT_EQ(stack()->count(), 2) << "a transaction begun a second later is a new step";
    // The step holds two edits of different properties and takes its text from the first.
    EXPECT_EQ(stack()->command(1)->text(), "ModifyImageDataCommand(1):vertDivCount");

    undoRedo.undo();
    EXPECT_EQ(image->vertDivCount(), 1);
    EXPECT_EQ(image->srcFilename(), "");
    undoRedo.undo();
    EXPECT_EQ(image->horzDivCount(), 1) << "one undo restores the count before the first edit";
    undoRedo.redo();
    EXPECT_EQ(image->horzDivCount(), 4);
}

// A merge says what it took over, and says so too when the later edit did not start from the
// value the earlier one left.
TEST_F(ImageDataTest, MergedCountEditsWriteWhatTheyTookOver)
{
    ImageData *image = addImage(1, picture("img/001.png", 8, 8));
    MessageCapture capture;
    undoRedo.beginSingle("divCount");
    image->setHorzDivCount(2);
    image->setHorzDivCount(3);
    // The first edit has nothing to merge with, so two edits give one merge message.
    EXPECT_EQ(capture.count("merged \"horzDivCount\""), 1);
    EXPECT_EQ(capture.count("Assertion failed:"), 0);
    // This direct assignment bypasses the undo stack. The command last left 3, but the next edit
    // starts from 7, and that mismatch is what the logged assertion reports.
    image->assignValue(ImageData::indexOf("horzDivCount"), 7);
    image->setHorzDivCount(4);
    undoRedo.endSingle();
    EXPECT_EQ(capture.count("mNewImage.mHorzDivCount == targetCommand->mLastImage.mHorzDivCount"), 1);
    EXPECT_EQ(capture.count("merged \"horzDivCount\""), 2) << "the merge still succeeds";
    ASSERT_EQ(stack()->count(), 1);
    undoRedo.undo();
    // The merged command still holds the value from before its first edit, so neither 3 nor the 7
    // assigned in between comes back.
    EXPECT_EQ(image->horzDivCount(), 1);
}

TEST_F(ImageDataTest, DivisionCountsBelowOneAreRefused)
{
    ImageData *image = addImage(1, picture("img/001.png", 8, 8));
    MessageCapture capture;
    undoRedo.beginSingle("divCount");
    image->setValue("horzDivCount", 0);
    image->setValue("vertDivCount", -2);
    undoRedo.endSingle();
    EXPECT_EQ(image->horzDivCount(), 1);
    EXPECT_EQ(image->vertDivCount(), 1);
    // Refused values register no command, and a transaction that closes empty leaves no step
    // behind.
    EXPECT_EQ(stack()->count(), 0);
    EXPECT_TRUE(capture.hasWarning("refused"));
}

// Both edits happen at the same clock time, so it is the lack of a transaction, not the time, that
// keeps them apart.
TEST_F(ImageDataTest, AnEditOutsideATransactionIsAnUndoableStepOfItsOwn)
{
    ImageData *image = addImage(1, picture("img/001.png", 8, 8));
    image->setHorzDivCount(2);
    image->setHorzDivCount(3);
    EXPECT_EQ(stack()->count(), 2) << "edits made on their own never merge";
    EXPECT_TRUE(project.isModified());
    EXPECT_FALSE(undoRedo.inTransaction());
    undoRedo.undo();
    EXPECT_EQ(image->horzDivCount(), 2);

    // This record belongs to no project; its edit takes effect but adds nothing to the stack,
    // which stays at 2.
    ImageData loose;
    loose.setHorzDivCount(5);
    EXPECT_EQ(loose.horzDivCount(), 5) << "a record outside the project is assigned directly";
    EXPECT_EQ(stack()->count(), 2);
}

TEST_F(ImageDataTest, ReadOnlyAndUnknownPropertiesChangeNothing)
{
    ImageData *image = addImage(1, picture("img/001.png", 8, 6));
    MessageCapture capture;
    // Pins the position of the property, which assignValue takes in place of a name.
    EXPECT_EQ(ImageData::indexOf("width"), 7);
    // The width comes from the loaded picture and cannot be set. A known but read-only property
    // and an unknown name give different warnings, and neither adds a step.
    image->setValue("width", 100);
    image->setValue("nothing", 100);
    EXPECT_EQ(image->getValue("width").toInt(), 8);
    EXPECT_EQ(image->getValue("height").toInt(), 6);
    EXPECT_FALSE(image->getValue("nothing").isValid());
    EXPECT_TRUE(capture.hasWarning("invalid property value"));
    EXPECT_TRUE(capture.hasWarning("invalid property name: nothing"));
    EXPECT_EQ(stack()->count(), 0);
}

// The command edits only its own keys; any other, even a property of the record, is named
// as an unknown key on redo and undo and changes nothing.
TEST_F(ImageDataTest, AnEditOfAnUnknownKeyIsNamedAndChangesNothing)
{
    ImageData *image = addImage(1, picture("img/001.png", 8, 6));
    image->setName("hero");
    for (const QString &key : { QString("nothing"), QString("name"), QString("width") }) {
        SCOPED_TRACE(key.toStdString());
        MessageCapture capture;
        undoRedo.beginSingle("edit");
        // The command is registered directly, without going through the record's setValue, so that
        // the unknown key reaches the command's own redo and undo.
        ModifyImageDataCommand::Register(1, key, "x", QString());
        ModifyImageDataCommand::Register(1, key, "y", QString());
        undoRedo.endSingle();
        undoRedo.undo();
        // Each command runs its redo when it is pushed, and the single undo takes back both: 2 + 2
        // = 4 messages. Merged commands would have given fewer.
        EXPECT_EQ(capture.count("Unknown key \"" + key + "\""), 4) << "two redos, two undos, no merge";
        EXPECT_EQ(capture.warnings().size(), 4) << capture.warningText().toStdString();
        EXPECT_EQ(image->getName(), "hero");
        EXPECT_EQ(image->width(), 8);
    }
}

TEST_F(ImageDataTest, ChangeImageSwitchesBetweenCopiesAndQueuesTheSavedFile)
{
    // The name matches the regular filename of id 7, which is why saving at the end of the test
    // leads back to this same path.
    const QString saved = picture("img/007.png", 8, 8);
    const QString source = picture("outside/new.png", 16, 4);
    ImageData *image = addImage(7, saved);
    UndoRedo::resetSavedFilename();

    undoRedo.beginSequence("changeImage");
    EXPECT_EQ(image->changeImage(source), QVariant(true));
    undoRedo.endSequence();

    EXPECT_TRUE(image->filename.endsWith("/new.png")) << image->filename.toStdString();
    EXPECT_TRUE(image->filename.startsWith(undoRedo.getTemporaryDirPath()));
    EXPECT_EQ(image->width(), 16);
    EXPECT_EQ(image->srcFilename(), source);
    // The old file is only queued for removal here, not deleted, so an undo can still return to
    // it.
    EXPECT_TRUE(UndoRedo::getRemoveFilenames().contains(saved));
    EXPECT_EQ(stack()->count(), 1) << "the file and its source are one step";

    undoRedo.undo();
    EXPECT_EQ(image->filename, saved) << "the saved file is still there: the record takes it back";
    // The undo must also take the file off the list, since the record uses it again.
    EXPECT_FALSE(UndoRedo::getRemoveFilenames().contains(saved));
    EXPECT_EQ(image->width(), 8);
    EXPECT_EQ(image->srcFilename(), "");

    // Once the saved file has gone, the undo takes the copy, which a save puts back.
    undoRedo.redo();
    ASSERT_TRUE(QFile::remove(saved));
    undoRedo.undo();
    // The command kept its own copy of the earlier picture, named last with the old suffix, to
    // fall back on.
    EXPECT_TRUE(image->filename.endsWith("/last.png")) << image->filename.toStdString();
    EXPECT_EQ(image->width(), 8);
    const QString lastCopy = image->filename;
    ASSERT_TRUE(image->save());
    EXPECT_EQ(image->filename, saved) << "saving puts the file back under its regular name";
    // Saving leaves the temporary copy in place.
    EXPECT_TRUE(QFileInfo::exists(lastCopy));
}

// The replacement jumps to the image on undo and redo; the source file edit that goes with it
// does not jump a second time.
TEST_F(ImageDataTest, AReplacementJumpsOncePerUndoAndRedo)
{
    ImageData *image = addImage(7, picture("img/007.png", 8, 8));
    undoRedo.beginSequence("changeImage");
    ASSERT_EQ(image->changeImage(picture("outside/new.png", 16, 4)), QVariant(true));
    undoRedo.endSequence();
    // Capturing starts after the replacement, so only the jumps of the undo and the redo are
    // counted. The count adds up: 1 after the undo, 2 after the redo.
    MessageCapture capture;
    undoRedo.undo();
    EXPECT_EQ(capture.count("ProjectData::jumpLinkJson"), 1);
    EXPECT_EQ(project.getPendingJumpLink(), image->getImageLinkJson());
    undoRedo.redo();
    EXPECT_EQ(capture.count("ProjectData::jumpLinkJson"), 2);
    EXPECT_EQ(image->srcFilename(), projectFile("outside/new.png"));
}

TEST_F(ImageDataTest, ClearingTheImageAndDroppingTheCommandKeepsTheCopyInUse)
{
    ImageData *image = addImage(3, picture("img/003.png", 8, 8));
    undoRedo.beginSequence("deleteImage");
    // A null filename clears the picture; it is not treated as a missing source and still reports
    // success.
    EXPECT_EQ(image->changeImage(QString()), QVariant(true));
    undoRedo.endSequence();
    EXPECT_TRUE(image->filename.isEmpty());
    EXPECT_TRUE(image->image().isNull());

    // With the saved file gone, the undo has to point the record at the command's copy, which is
    // the case the following lines need.
    ASSERT_TRUE(QFile::remove(projectFile("img/003.png")));
    undoRedo.undo();
    const QString lastCopy = image->filename;
    EXPECT_TRUE(lastCopy.endsWith("/last.png"));
    EXPECT_EQ(image->width(), 8);
    // Clearing destroys the command that made the copy. The record still points to that file, so
    // deleting it now would lose the picture.
    undoRedo.clear();
    EXPECT_TRUE(QFileInfo::exists(lastCopy)) << "the copy the record uses stays";

    undoRedo.beginSequence("changeImage");
    image->changeImage(picture("outside/b.png", 2, 2));
    undoRedo.endSequence();
    const QString newCopy = image->filename;
    // After this undo the record no longer uses the new copy, so destroying the command may delete
    // it.
    undoRedo.undo();
    undoRedo.clear();
    EXPECT_FALSE(QFileInfo::exists(newCopy)) << "a copy no longer in use goes with its command";
}

TEST_F(ImageDataTest, AFailedReplacementChangesNothing)
{
    const QString saved = picture("img/005.png", 8, 8);
    DataSupport::writeFile(projectFile("outside/text.png"), "no picture");
    // The rows fail at different points: no file to copy, a folder in place of a file, a copy that
    // is no picture, and a good source whose current file is missing. Each must end in the same
    // state.
    struct Case {
        const char *what;
        QString currentFile;
        QString newFile;
    } cases[] = {
        { "missing source", saved, projectFile("outside/missing.png") },
        { "unreadable source", saved, projectFile("outside") },
        { "source is no picture", saved, projectFile("outside/text.png") },
        { "the current file cannot be copied", projectFile("img/gone.png"), picture("outside/ok.png", 2, 2) },
    };
    for (const Case &c : cases) {
        // Drops the record of the previous row, so that id 5 finds only the new one.
        project.treeData(static_cast<ImageData *>(nullptr), QVariant())->clear();
        ImageData *image = addImage(5, c.currentFile);
        const QString before = image->toJson(QString(), QString(), false, {});
        undoRedo.beginSequence("changeImage");
        const QVariant result = image->changeImage(c.newFile);
        undoRedo.endSequence();
        EXPECT_EQ(result.toString(), "Failed to change images") << c.what;
        // Comparing the whole JSON text covers the filename, the source and the counts at once.
        EXPECT_EQ(image->toJson(QString(), QString(), false, {}), before) << c.what;
        EXPECT_FALSE(undoRedo.canUndo()) << c.what;
        // Copies made before the failure was noticed must be gone again.
        EXPECT_TRUE(temporaryEntries().isEmpty()) << c.what << temporaryEntries().join(", ").toStdString();
        EXPECT_TRUE(QFileInfo::exists(saved)) << c.what;
    }
}

// The user reads the failure in the language of the window.
TEST_F(ImageDataTest, AFailedReplacementReadsInTheShippedTranslations)
{
    // Both texts differ from the untranslated message, which reads images and has no full stop, so
    // a match proves that the translation was found, for English too.
    const struct {
        const char *language;
        QString text;
    } cases[] = { { "en_US", "Failed to change image." }, { "ja_JP", "画像変更に失敗しました。" } };
    ImageData *image = addImage(5, picture("img/005.png", 8, 8));
    for (const auto &c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(c.language, EDITOR_TRANSLATIONS_DIR)) << c.language;
        QCoreApplication::installTranslator(&translator);
        undoRedo.beginSequence("changeImage");
        EXPECT_EQ(image->changeImage(projectFile("outside/missing.png")).toString(), c.text) << c.language;
        undoRedo.endSequence();
        // The translator is local to the loop, so it is taken out before it is destroyed and
        // before the next language is loaded.
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST_F(ImageDataTest, ReplacementFromBytesChecksThePicture)
{
    ImageData *image = addImage(2, picture("img/002.png", 8, 8));
    QByteArray png;
    {
        // The buffer writes straight into the byte array; the block ends its use before the bytes
        // are read.
        QImage small(3, 3, QImage::Format_RGB32);
        small.fill(Qt::blue);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "PNG");
    }
    // The bytes are checked as a picture before the record changes, so a false result leaves the
    // old picture in use.
    EXPECT_FALSE(ModifyImageDataCommand::RegisterChangeImageBytes(2, "png", "garbage", QString()));
    EXPECT_EQ(image->width(), 8);
    EXPECT_TRUE(ModifyImageDataCommand::RegisterChangeImageBytes(2, "png", png, QString()));
    EXPECT_EQ(image->width(), 3);
    // The accepted call is one step without an open transaction, and the failed one left none.
    EXPECT_EQ(stack()->count(), 1);
    ASSERT_TRUE(project.digestTable().contains(image->filename)) << "the new copy's digest is recorded";
    // The digest is that of the bytes handed in, so the copy holds them as they were and is not
    // encoded again.
    EXPECT_EQ(project.digestTable().entry(image->filename).digest, DataSupport::getHash(png));
}

TEST_F(ImageDataTest, TilesetsOverAReplacedPictureTakeItsTileCountsInTheSameStep)
{
    project.setTileWidth(10);
    project.setTileHeight(10);
    ImageData *image = addImage(4, picture("img/004.png", 40, 30));
    auto *over = new TilesetData;
    over->setId(1);
    over->setImageId(4);
    auto *elsewhere = new TilesetData;
    elsewhere->setId(2);
    project.collection<TilesetData>().appendData(over);
    project.collection<TilesetData>().appendData(elsewhere);
    // No tile count was set by hand: the tileset took 40 / 10 = 4 from its image.
    ASSERT_EQ(over->horzTileCount(), 4);

    // A replacement counts whole tiles only; a picture from bytes counts partly covered ones.
    undoRedo.beginSequence("changeImage");
    EXPECT_EQ(image->changeImage(picture("outside/wide.png", 65, 25)), QVariant(true));
    undoRedo.endSequence();
    // 65 / 10 gives 6 whole columns and 25 / 10 gives 2 whole rows; the 5 pixels left over in each
    // direction are dropped.
    EXPECT_EQ(over->horzTileCount(), 6);
    EXPECT_EQ(over->vertTileCount(), 2);
    EXPECT_EQ(elsewhere->horzTileCount(), 0) << "a tileset over another image stays";
    EXPECT_EQ(stack()->count(), 1);

    QByteArray png;
    {
        QImage small(15, 21, QImage::Format_RGB32);
        small.fill(Qt::blue);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "PNG");
    }
    EXPECT_TRUE(ModifyImageDataCommand::RegisterChangeImageBytes(4, "png", png, QString()));
    // Here the same tile size rounds up: 15 / 10 becomes 2 and 21 / 10 becomes 3.
    EXPECT_EQ(over->horzTileCount(), 2);
    EXPECT_EQ(over->vertTileCount(), 3);
    EXPECT_EQ(stack()->count(), 2);

    // Each undo brings back the picture together with its tile counts, so the two never disagree
    // between steps.
    undoRedo.undo();
    EXPECT_EQ(image->width(), 65);
    EXPECT_EQ(over->horzTileCount(), 6);
    EXPECT_EQ(over->vertTileCount(), 2);
    undoRedo.undo();
    EXPECT_EQ(image->width(), 40);
    EXPECT_EQ(over->horzTileCount(), 4);
    EXPECT_EQ(over->vertTileCount(), 3);
}

TEST_F(ImageDataTest, AnimationFramesOverAReplacedPictureFollowInTheSameStep)
{
    ImageData *image = addImage(4, picture("img/004.png", 40, 30));
    const auto frame = [](int id, int x, int y) {
        AnimFrame f;
        f.setField("id", id);
        f.setField("imageTileX", x);
        f.setField("imageTileY", y);
        // The icon starts out filled, so an empty one later shows that it was dropped.
        f.icon = QImage(2, 2, QImage::Format_ARGB32);
        return f;
    };
    // The sheet is divided 2 by 2, so only the cell numbers 0 and 1 are valid in either direction.
    const auto sheet = [](int id, int imageId) {
        AnimResourceInfo info;
        info.setField("id", id);
        info.setField("image", true);
        info.setField("imageId", imageId);
        info.setField("hdivCount", 2);
        info.setField("vdivCount", 2);
        return info;
    };
    // A motion with a direction over the image and one over another image, and an effect over the image.
    auto *motion = new AnimationData;
    motion->id = 1;
    motion->resourceInfoList = { sheet(1, 4), sheet(2, 9) };
    AnimMotion walk;
    walk.setField("id", 1);
    // The number serves as direction id and as resource id: direction 1 draws from image 4, which
    // is replaced, and direction 2 from image 9, which is not.
    for (int d : { 1, 2 }) {
        AnimDirection direction;
        direction.setField("id", d);
        direction.setField("resourceInfoId", d);
        direction.frameList = { frame(1, 1, 1), frame(2, 3, 0) };
        walk.directionList.append(direction);
    }
    motion->motionList = { walk };
    auto *effect = new AnimationData;
    effect->id = 2;
    effect->type = AnimationData::Effect;
    effect->resourceInfoList = { sheet(1, 4) };
    effect->frameList = { frame(1, 0, 5) };
    project.collection<AnimationData>().appendData(motion);
    project.collection<AnimationData>().appendData(effect);
    // Flattens each frame to three numbers: column, row, and 1 if its icon is empty.
    const auto cells = [](const QList<AnimFrame> &frames) {
        QList<int> result;
        for (const AnimFrame &f : frames)
            result << f.intField("imageTileX") << f.intField("imageTileY") << int(f.icon.isNull());
        return result;
    };
    // Edits may move the lists, so each look goes through the records.
    const auto over = [motion] { return motion->motionList[0].directionList[0].frameList; };
    const auto other = [motion] { return motion->motionList[0].directionList[1].frameList; };

    undoRedo.beginSequence("changeImage");
    EXPECT_EQ(image->changeImage(picture("outside/other.png", 20, 20)), QVariant(true));
    undoRedo.endSequence();
    // Frame (1, 1) lies inside the division and keeps its cell. Column 3 lies outside and goes to
    // 0, not to the nearest valid column 1. Both icons are dropped, as they show the old picture.
    EXPECT_EQ(cells(over()), QList<int>({ 1, 1, 1, 0, 0, 1 })) << "cells outside the division go back; icons go";
    EXPECT_EQ(cells(other()), QList<int>({ 1, 1, 0, 3, 0, 0 })) << "a direction over another image stays";
    // The frames of an effect hang on the record itself, not on a motion, and must be reached too:
    // row 5 goes back to 0.
    EXPECT_EQ(cells(effect->frameList), QList<int>({ 0, 0, 1 }));
    EXPECT_EQ(stack()->count(), 1);

    undoRedo.undo();
    EXPECT_EQ(image->width(), 40);
    EXPECT_EQ(over()[1].intField("imageTileX"), 3) << "one undo takes the frames back with the picture";
    EXPECT_EQ(effect->frameList[0].intField("imageTileY"), 5);
    undoRedo.redo();
    EXPECT_EQ(image->width(), 20);
    EXPECT_EQ(over()[1].intField("imageTileX"), 0);
}

// The count rounds up, so 65 pixels at 32 per tile need 3 tiles. A tile size of zero or less gives
// 0 instead of a division.
TEST(ImageDataTileCount, PartialTilesCountAndZeroSizesAreGuarded)
{
    struct Case {
        int pixels;
        int tileSize;
        int count;
    } cases[] = { { 64, 32, 2 }, { 65, 32, 3 }, { 1, 32, 1 }, { 0, 32, 0 }, { 64, 0, 0 }, { 64, -3, 0 } };
    for (const Case &c : cases)
        EXPECT_EQ(ImageData::tileCount(c.pixels, c.tileSize), c.count) << c.pixels << " / " << c.tileSize;
}

} // namespace

TEST(ImageDataLoad, TgaFilesWithoutTheirFooterAreRead)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // An uncompressed 2 x 1 true-colour picture (blue-green-red order), as older tools write it: no footer.
    QByteArray header(18, '\0');
    // Width and height are two-byte fields with the low byte first; setting the low byte is
    // enough, since the header was filled with zeros.
    header[2] = 2;
    header[12] = 2;
    header[14] = 1;
    header[16] = 24;
    header[17] = 0x20; // top row first
    // Three bytes per pixel, blue first: 0000ff is red and 00ff00 is green, as the colour checks
    // below expect.
    const QByteArray pixels = QByteArray::fromHex("0000ff00ff00");
    const QString path = folder.filePath("old.tga");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(header + pixels);
    // Closing flushes the bytes to disk before the loader opens the file by its path.
    file.close();

    const QImage image = ImageData::loadImage(path);
    ASSERT_FALSE(image.isNull()) << "needs Qt's TGA reader (qt5-image-formats-plugins)";
    EXPECT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(1, 0), QColor(Qt::green));
    // A file that does not exist gives a null image, so callers can test the result with isNull.
    EXPECT_TRUE(ImageData::loadImage(folder.filePath("missing.tga")).isNull());
}
