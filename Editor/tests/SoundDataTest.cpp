/*
 * Exercises BgmData, SeData and VoiceData records: their JSON form, their undoable edits, and the
 * replacement of their sound files on disk. The fixture builds a project in a temporary folder;
 * the tests put records straight into its tree, edit them through setters or changeSound, and read
 * the outcome from the undo stack, the record and the file contents. Edits reach the fixture's
 * undoRedo without being handed it. The set of files to remove is static state shared between
 * tests, so the fixture clears it before and after each one.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/BgmData.h"
#include "ProjectData/ModifySoundDataCommand.h"
#include "ProjectData/SeData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectData/VoiceData.h"
#include "UndoMergeableCommand.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUndoStack>

#include <memory>

namespace {

class SoundDataTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running. The audio folder holds the project's
    // own sounds, while outside supplies replacement sources and, as a folder, a source that
    // cannot be read as a file.
    void SetUp() override
    {
        ASSERT_TRUE(projectDir.isValid());
        project.setProjectFilename(projectDir.path() + "/Game.tslproject");
        ASSERT_TRUE(QDir(projectDir.path()).mkpath("audio"));
        ASSERT_TRUE(QDir(projectDir.path()).mkpath("outside"));
        UndoRedo::clearRemoveFilename();
    }

    void TearDown() override { UndoRedo::clearRemoveFilename(); }

    QString projectFile(const QString &name) const { return projectDir.path() + '/' + name; }

    // Uses EXPECT because a fatal ASSERT can only stand in a function returning void. The path
    // comes back even when the write failed, with the failure already reported.
    QString file(const QString &name, const QByteArray &bytes) const
    {
        EXPECT_TRUE(DataSupport::writeFile(projectFile(name), bytes));
        return projectFile(name);
    }

    // The null pointer only carries the type that selects the tree for T. Nothing done here
    // reaches the undo stack, so a test that counts commands starts from zero after adding its
    // records.
    template<class T>
    T *add(int id, const QString &filename)
    {
        auto *record = new T();
        record->setId(id);
        record->assignFilename(filename);
        project.treeData(static_cast<T *>(nullptr), QVariant())->appendData(record);
        return record;
    }

    // Lists the files exactly one level down, inside the subfolders of the temporary folder. An
    // empty subfolder left behind does not show.
    QStringList temporaryEntries() const
    {
        QStringList entries;
        const QDir folder(undoRedo.getTemporaryDirPath());
        for (const QString &entry : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            entries += QDir(folder.filePath(entry)).entryList(QDir::Files);
        return entries;
    }

    // The read result is dropped: callers compare with non-empty text, so a file that gave no
    // bytes fails their comparison.
    static QByteArray contents(const QString &path)
    {
        QByteArray bytes;
        DataSupport::readFile(path, bytes);
        return bytes;
    }

    const QUndoStack *stack() const { return undoRedo.undoStack(); }

    // Members are destroyed in reverse order: undoRedo goes first, then the project, and the
    // folder holding their files last.
    QTemporaryDir projectDir;
    ProjectData project;
    UndoRedo undoRedo;
};

// Id 12 is padded to three digits and the suffix comes from the assigned file, so /x/a.ogg gives
// audio/bgm012.ogg for kind 6. All three links share region 4 and differ in subRegion and in the
// key that holds the id.
TEST_F(SoundDataTest, EachKindHasItsCodePrefixAndLink)
{
    struct Case {
        std::unique_ptr<SoundData> record;
        int dataType;
        QString regularFilename;
        QString idKey;
        int subRegion;
    };
    Case cases[3];
    cases[0] = { std::make_unique<BgmData>(), 6, "audio/bgm012.ogg", "bgmId", 4 };
    cases[1] = { std::make_unique<SeData>(), 7, "audio/se012.ogg", "seId", 5 };
    cases[2] = { std::make_unique<VoiceData>(), 8, "audio/voice012.ogg", "voiceId", 6 };
    for (Case &c : cases) {
        c.record->setId(12);
        c.record->assignFilename("/x/a.ogg");
        EXPECT_EQ(c.record->dataType, c.dataType);
        EXPECT_EQ(c.record->regularFilename(), c.regularFilename);
        const JsonWrapper link(c.record->getSoundLinkJson());
        EXPECT_EQ(link["region"].toInt(), 4);
        EXPECT_EQ(link["subRegion"].toInt(), c.subRegion);
        EXPECT_EQ(link[c.idKey].toInt(), 12);
        EXPECT_TRUE(link["refresh"].toBool());
    }
    // Without a suffix the dot remains: id 3 gives "audio/bgm003.".
    BgmData noSuffix;
    noSuffix.setId(3);
    noSuffix.assignFilename("/x/a");
    EXPECT_EQ(noSuffix.regularFilename(), "audio/bgm003.");
}

TEST_F(SoundDataTest, RoundTripKeepsEveryMemberUnderEachOption)
{
    // The file already sits under its regular name, so useRegularFilename must yield the same
    // filename member as no option. The quotes, tab and backslash in the name force the writer to
    // escape.
    SeData *se = add<SeData>(12, file("audio/se012.mp3", "mp3"));
    se->setName("hit \"hard\"\t\\");
    se->assignSrcFilename("/src/hit.mp3");
    for (const char *property : { "volume", "pan", "pitch" })
        se->assignValue(SoundData::indexOf(property), -7);
    se->assignValue(SoundData::indexOf("loop"), true);

    struct Case {
        QVariantMap options;
        QString filenameMember;
        QString srcFilename;
    } cases[] = {
        { {}, "audio/se012.mp3", "/src/hit.mp3" },
        { { { "useRegularFilename", true } }, "audio/se012.mp3", "/src/hit.mp3" },
        { { { "excludeUnused", true } }, "audio/se012.mp3", "" },
    };
    for (const Case &c : cases) {
        const QString text = se->toJson("\t", QString(), false, c.options);
        EXPECT_TRUE(text.startsWith("\t{\n\t\t\"id\": 12,\n")) << text.toStdString();
        const JsonWrapper json(text);
        ASSERT_FALSE(json.hasParseError()) << text.toStdString();
        EXPECT_EQ(json["filename"].toString(), c.filenameMember);
        std::unique_ptr<SeData> read(SeData::fromJson(json));
        // excludeUnused drops srcFilename, which the record read back then lacks. The original is
        // therefore written with that option exactly when the case expects an empty source;
        // otherwise the two texts would differ by that member.
        EXPECT_EQ(read->toJson("\t", QString(), false, {}),
                  se->toJson("\t", QString(), false, { { "excludeUnused", c.srcFilename.isEmpty() } }));
    }
}

TEST_F(SoundDataTest, MissingOrWrongMembersGiveDefaults)
{
    // A wrong type counts as missing: the string "40" leaves volume at 100, 0.5 leaves pan at 0
    // and the number 1 leaves loop false. 3000000000 exceeds the int limit of 2147483647, so
    // volume stays 100 as well. A filename climbing out with ../ is read as empty.
    struct Case {
        const char *json;
        int volume;
        int pan;
        bool loop;
        QString filename;
    } cases[] = {
        { R"({"id": 1})", 100, 0, false, "" },
        { R"({"id": 1, "filename": "", "volume": 40, "pan": -3, "loop": true})", 40, -3, true, "" },
        { R"({"id": 1, "volume": "40", "pan": 0.5, "loop": 1, "filename": null})", 100, 0, false, "" },
        { R"({"id": 1, "volume": 3000000000, "filename": "../../x.ogg"})", 100, 0, false, "" },
    };
    for (const Case &c : cases) {
        std::unique_ptr<BgmData> read(BgmData::fromJson(JsonWrapper(QString(c.json))));
        EXPECT_EQ(read->volume(), c.volume) << c.json;
        EXPECT_EQ(read->pan(), c.pan) << c.json;
        EXPECT_EQ(read->loop(), c.loop) << c.json;
        EXPECT_EQ(read->filename, c.filename) << c.json;
    }
}

TEST_F(SoundDataTest, ValueEditsOfOneTransactionMergePerKind)
{
    // Both records have id 4, so an edit that merged by id alone would mix the two kinds.
    BgmData *bgm = add<BgmData>(4, QString());
    VoiceData *voice = add<VoiceData>(4, QString());
    undoRedo.beginSingle("volume");
    bgm->setVolume(80);
    bgm->setVolume(60);
    voice->setVolume(50);
    bgm->setVolume(40);
    bgm->setValue("loop", true);
    undoRedo.endSingle();
    ASSERT_EQ(stack()->count(), 1);
    const auto *command = dynamic_cast<const UndoMergeableCommand *>(stack()->command(0));
    ASSERT_TRUE(command);
    // The BGM volumes 80, 60 and 40 fold into one command even though the voice edit comes between
    // them; the voice volume and the loop flag are the two kept beside it.
    EXPECT_EQ(command->mergedCommandCount(), 2) << "the voice edit and the loop edit are kept beside the BGM volume";
    EXPECT_EQ(command->value().toInt(), 40);

    undoRedo.undo();
    EXPECT_EQ(bgm->volume(), 100) << "one undo restores the volume before the first edit";
    EXPECT_EQ(voice->volume(), 100);
    EXPECT_FALSE(bgm->loop());
    undoRedo.redo();
    EXPECT_EQ(bgm->volume(), 40);
    EXPECT_EQ(voice->volume(), 50);
    EXPECT_TRUE(bgm->loop());
}

TEST_F(SoundDataTest, FileNameEditsNeverMerge)
{
    SeData *se = add<SeData>(1, QString());
    undoRedo.beginSingle("srcFilename");
    se->setSrcFilename("/a.wav");
    se->setSrcFilename("/b.wav");
    se->setVolume(20);
    undoRedo.endSingle();
    // One transaction leaves three commands here, so the undos below step back singly: first
    // volume 20 to 100, then /b.wav to /a.wav.
    ASSERT_EQ(stack()->count(), 3) << "nothing merges into a file name edit";
    EXPECT_EQ(se->srcFilename(), "/b.wav");
    EXPECT_EQ(se->volume(), 20);
    undoRedo.undo();
    EXPECT_EQ(se->volume(), 100);
    EXPECT_EQ(se->srcFilename(), "/b.wav");
    undoRedo.undo();
    EXPECT_EQ(se->srcFilename(), "/a.wav");
}

TEST_F(SoundDataTest, ChangeSoundSwitchesCopiesAndSavesUnderTheNewSuffix)
{
    const QString saved = file("audio/voice004.ogg", "old voice");
    const QString source = file("outside/take2.wav", "new voice");
    VoiceData *voice = add<VoiceData>(4, saved);
    UndoRedo::resetSavedFilename();

    // changeSound points the record at a copy named new.wav, not at the source, which is only
    // remembered in srcFilename. The replaced project file stays on disk and is merely listed for
    // removal; undo takes it off that list.
    undoRedo.beginSequence("changeSound");
    EXPECT_EQ(voice->changeSound(source), QVariant(true));
    undoRedo.endSequence();
    EXPECT_TRUE(voice->filename.endsWith("/new.wav"));
    EXPECT_EQ(contents(voice->filename), "new voice");
    EXPECT_EQ(voice->srcFilename(), source);
    EXPECT_EQ(UndoRedo::getRemoveFilenames(), QSet<QString>({ saved }));

    undoRedo.undo();
    EXPECT_EQ(voice->filename, saved) << "the saved file is still there: the record takes it back";
    EXPECT_EQ(UndoRedo::getRemoveFilenames(), QSet<QString>());
    undoRedo.redo();
    ASSERT_TRUE(voice->save());
    // Saving moves the record to its regular name, with id 4 padded and the suffix of the new
    // sound, so .ogg becomes .wav.
    EXPECT_EQ(voice->filename, projectFile("audio/voice004.wav"));
    EXPECT_EQ(contents(voice->filename), "new voice");
}

// A save between the replacement and its undo writes the new sound over the old one under the
// same name; the undo then takes the old sound from its copy.
TEST_F(SoundDataTest, AnUndoAfterASaveOverTheSameNameTakesTheOldSoundBack)
{
    const QString saved = file("audio/se003.ogg", "old effect");
    SeData *se = add<SeData>(3, saved);
    UndoRedo::resetSavedFilename();

    undoRedo.beginSequence("changeSound");
    ASSERT_EQ(se->changeSound(file("outside/take2.ogg", "new effect")), QVariant(true));
    undoRedo.endSequence();
    // Old and new sound share the suffix, so this save overwrites audio/se003.ogg and only the
    // copy still holds "old effect".
    ASSERT_TRUE(se->save());
    UndoRedo::resetSavedFilename();
    ASSERT_EQ(contents(saved), "new effect");

    undoRedo.undo();
    EXPECT_EQ(contents(se->filename), "old effect");
    EXPECT_TRUE(UndoRedo::getRemoveFilenames().contains(saved)) << "the new sound under the old name goes at the save";
    undoRedo.redo();
    EXPECT_EQ(contents(se->filename), "new effect");
    // The second undo shows that neither the first undo nor the redo used up the copies.
    undoRedo.undo();
    EXPECT_EQ(contents(se->filename), "old effect");
}

TEST_F(SoundDataTest, AReplacementMergedBesideAnEarlierEditKeepsItsCopies)
{
    BgmData *bgm = add<BgmData>(1, file("audio/bgm001.ogg", "old"));
    undoRedo.beginSingle("bgm");
    bgm->setVolume(50);
    EXPECT_EQ(bgm->changeSound(file("outside/new.ogg", "new")), QVariant(true));
    undoRedo.endSingle();
    EXPECT_EQ(contents(bgm->filename), "new") << "the copies outlive the command merged away";
    // Loops until nothing is left, so the test does not depend on how many commands the
    // transaction produced.
    while (undoRedo.canUndo())
        undoRedo.undo();
    EXPECT_EQ(contents(bgm->filename), "old");
    EXPECT_EQ(bgm->volume(), 100);
    while (undoRedo.canRedo())
        undoRedo.redo();
    EXPECT_EQ(contents(bgm->filename), "new");
    EXPECT_EQ(bgm->volume(), 50);
}

TEST_F(SoundDataTest, AFailedReplacementChangesNothing)
{
    const QString saved = file("audio/se001.wav", "saved");
    // The first two cases fail on the new file. In the third the new file is readable, but the
    // current one, audio/gone.wav, does not exist and so cannot be kept for undo.
    struct Case {
        const char *what;
        QString currentFile;
        QString newFile;
    } cases[] = {
        { "missing source", saved, projectFile("outside/missing.wav") },
        { "unreadable source", saved, projectFile("outside") },
        { "the current file cannot be copied", projectFile("audio/gone.wav"), file("outside/ok.wav", "ok") },
    };
    for (const Case &c : cases) {
        // Drops the record of the round before, since each round adds its own under id 1.
        project.treeData(static_cast<SeData *>(nullptr), QVariant())->clear();
        SeData *se = add<SeData>(1, c.currentFile);
        const QString before = se->toJson(QString(), QString(), false, {});
        const QVariant result = se->changeSound(c.newFile);
        // The QVariant holds true on success and a message on failure, so callers must compare it
        // with true.
        EXPECT_EQ(result.toString(), "Failed to change sound files") << c.what;
        EXPECT_EQ(se->toJson(QString(), QString(), false, {}), before) << c.what;
        EXPECT_EQ(stack()->count(), 0) << c.what;
        EXPECT_TRUE(temporaryEntries().isEmpty()) << c.what;
        EXPECT_EQ(contents(saved), "saved") << c.what;
    }
    // The last round's record still names audio/gone.wav, so supplying the new sound as bytes
    // fails too.
    EXPECT_FALSE(ModifySoundDataCommand::RegisterChangeSoundBytes(7, 1, "wav", "x", QString()));
    EXPECT_TRUE(temporaryEntries().isEmpty());
}

TEST_F(SoundDataTest, ReplacingAndRemovingTheFileOutsideATransactionIsUndoable)
{
    SeData *se = add<SeData>(2, file("audio/se002.wav", "a"));
    // With no begin call, the edit still becomes one command of its own. An empty name removes the
    // sound, and the undo must bring back a file with the old contents.
    EXPECT_EQ(se->changeSound(QString()), QVariant(true));
    EXPECT_TRUE(se->filename.isEmpty()) << "an empty file name stays empty";
    EXPECT_EQ(stack()->count(), 1);
    EXPECT_TRUE(project.isModified());
    undoRedo.undo();
    EXPECT_EQ(contents(se->filename), "a");
}

TEST_F(SoundDataTest, AnUnknownKindFindsNoRecord)
{
    // A record with id 1 exists, so the lookup can fail only because of kind 5; the known kinds
    // are 6, 7 and 8.
    add<SeData>(1, QString());
    MessageCapture capture;
    EXPECT_EQ(ModifySoundDataCommand::getData(5, 1), nullptr);
    EXPECT_TRUE(capture.hasWarning("Invalid dataType"));
    // An unknown kind answers true, as a success does, yet pushes no command, so the result alone
    // does not prove that anything changed.
    EXPECT_EQ(ModifySoundDataCommand::RegisterChangeSound(5, 1, QString(), QString()), QVariant(true));
    EXPECT_EQ(stack()->count(), 0);
}

} // namespace
