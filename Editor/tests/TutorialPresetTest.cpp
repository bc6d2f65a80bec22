/*
 * Feeds the manager preset archives, as a companion would send them, and checks what lands in the
 * new project's folder. A preset belongs to a request: loadPresetData names the project and its
 * base folder, onPresetDataReceived unpacks the bytes there, and presetDataLoaded reports success
 * or refusal. Data that no open request waits for is dropped without a signal. The tests therefore
 * repeat the request before each new attempt and clear the signal spy between attempts.
 */
#include "MessageCapture.h"
#include "Tutorial/TutorialManager.h"
#include "UndoRedo.h"
#include "tool/ZipSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The preset archive a companion would send, as bytes.
QByteArray presetArchive(const QDir &folder, const QList<QPair<QString, QByteArray>> &entries)
{
    const QString path = folder.filePath("preset.zip");
    ZipSupport zip;
    EXPECT_TRUE(zip.create(path));
    for (const auto &entry : entries) {
        // A name that ends in a slash becomes a folder entry and its data is ignored; other names
        // become files.
        if (entry.first.endsWith('/'))
            EXPECT_TRUE(zip.addFolder(entry.first));
        else
            EXPECT_TRUE(zip.addData(entry.first, entry.second));
    }
    // The archive has to be closed before it is read back, since a zip file's directory is written
    // at its end.
    EXPECT_TRUE(zip.close());
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

class TutorialPresetTest : public ::testing::Test
{
protected:
    void SetUp() override { TutorialManager::setCompanionProgram(QString("")); }
    void TearDown() override { TutorialManager::setCompanionProgram(QString()); }

    QString projectFile(const QString &name) const { return QDir(base.path()).filePath("Game/" + name); }

    // Members are built in this order and destroyed in reverse, so the undo store outlives the
    // manager. Its temporary folder is where the tests expect the received archive, as
    // presetData.zip.
    UndoRedo undoRedo;
    TutorialManager manager;
    QTemporaryDir base;
    QTemporaryDir work;
    // Declared after the manager because it connects to it. It counts across a whole test, so a
    // test with several attempts clears it in between.
    QSignalSpy loaded { &manager, &TutorialManager::presetDataLoaded };
};

// The unpacking logs where the archive goes, the top folder's length and each entry with its
// name in the project folder.
TEST_F(TutorialPresetTest, APresetUnpacksIntoTheNewProjectFolder)
{
    manager.loadPresetData("Game", base.path());
    MessageCapture messages;
    manager.onPresetDataReceived(presetArchive(QDir(work.path()), {
            { "Top/", {} }, { "Top/data/", {} }, { "Top/data/project.json", "{}" }, { "Top/img/a.png", "png" },
            { "Top/Game.tslproject", "project" } }));
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded.at(0).at(0), QVariant(true));
    EXPECT_EQ(messages.count(undoRedo.getTemporaryDirPath() + "/presetData.zip"), 1);
    // "Top/" counts 4 characters with its slash. Cutting them from "Top/data/project.json" leaves
    // "data/project.json", the name inside the project folder.
    EXPECT_EQ(messages.count(QString("4 \"%1/Game\"").arg(base.path())), 1) << "the top folder's length";
    EXPECT_EQ(messages.count("\"Top/data/project.json\" \"data/project.json\""), 1);
    EXPECT_EQ(messages.count("\"Top/Game.tslproject\" \"Game.tslproject\""), 1);
    EXPECT_TRUE(QFile::exists(projectFile("data/project.json")));
    EXPECT_TRUE(QFile::exists(projectFile("img/a.png"))) << "a file's folder is made without its own entry";
    EXPECT_TRUE(QFile::exists(projectFile("Game.tslproject")));
}

TEST_F(TutorialPresetTest, StrayEntriesAndUnaskedPresetsAreRefused)
{
    const struct {
        const char *name;
        QList<QPair<QString, QByteArray>> entries;
    } cases[] = {
        { "a step out of the folder", { { "Top/", {} }, { "Top/../evil.txt", "x" } } },
        { "another top folder", { { "Top/", {} }, { "Other/evil.txt", "x" } } },
        { "an absolute name", { { "/tmp/evil.txt", "x" } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        loaded.clear();
        manager.loadPresetData("Game", base.path());
        manager.onPresetDataReceived(presetArchive(QDir(work.path()), c.entries));
        ASSERT_EQ(loaded.count(), 1);
        EXPECT_FALSE(loaded.at(0).at(0).toBool());
        // This is where "Top/../evil.txt" would land: the top folder is replaced by Game, and the
        // step up leads from there into the base folder.
        EXPECT_FALSE(QFile::exists(QDir(base.path()).filePath("evil.txt")));
        // Holds for an empty folder as well as for a missing one.
        EXPECT_TRUE(QDir(base.path() + "/Game").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
    // The last refusal in the loop used up its request, so nothing is pending when the next preset
    // comes in.
    loaded.clear();
    manager.onPresetDataReceived(presetArchive(QDir(work.path()), { { "Top/a.txt", "x" } }));
    EXPECT_EQ(loaded.count(), 0) << "a preset nobody asked for is dropped";
    manager.loadPresetData("../Outside", base.path());
    manager.onPresetDataReceived(presetArchive(QDir(work.path()), { { "Top/a.txt", "x" } }));
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_FALSE(loaded.at(0).at(0).toBool()) << "the project name must stay in its base folder";
}

TEST_F(TutorialPresetTest, APresetPastItsTotalBoundIsRefusedByNameAndLeavesNothing)
{
    // Deflated zeros: a small archive that unpacks to 192 KiB.
    QList<QPair<QString, QByteArray>> entries { { "Top/", {} }, { "Top/data/", {} }, { "Top/data/project.json", "{}" } };
    // Three files of 65536 bytes and the 2 bytes of project.json make 196610 bytes, which is above
    // the bound of 131072 set below.
    for (int i = 0; i < 3; i++)
        entries.append({ QString("Top/img/%1.png").arg(i), QByteArray(64 * 1024, '\0') });
    const QByteArray preset = presetArchive(QDir(work.path()), entries);
    // Shows that the archive itself is far below the bound, so only its unpacked size can be the
    // ground for the refusal.
    ASSERT_LT(preset.size(), 8 * 1024);
    const QString archive = undoRedo.getTemporaryDirPath() + "/presetData.zip";

    manager.setPresetMaxTotalSize(128 * 1024);
    manager.loadPresetData("Game", base.path());
    {
        MessageCapture messages;
        manager.onPresetDataReceived(preset);
        // The warning has to name both the archive and the bound that was in force.
        EXPECT_TRUE(messages.hasWarning(ZipSupport::tooLargeMessage(archive, 128 * 1024))) << messages.warningText().toStdString();
    }
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded.at(0).at(0), QVariant(false));
    EXPECT_FALSE(QFileInfo::exists(QDir(base.path()).filePath("Game"))) << "a refused preset left its half-made project";

    loaded.clear();
    // The same bytes pass once the bound is raised, under the same project name, so the refused
    // attempt left nothing that blocks a second one.
    manager.setPresetMaxTotalSize(ZipSupport::kMaxTotalSize);
    manager.loadPresetData("Game", base.path());
    manager.onPresetDataReceived(preset);
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded.at(0).at(0), QVariant(true));
    EXPECT_EQ(QFileInfo(projectFile("img/2.png")).size(), 64 * 1024);
}

// The view gave up waiting and told the user: a preset that arrives later leaves the folder
// free for a retry under the same name, and the retry's own preset is unpacked.
TEST_F(TutorialPresetTest, APresetArrivingAfterTheViewGaveUpIsDropped)
{
    const QByteArray preset = presetArchive(QDir(work.path()), {
            { "Top/", {} }, { "Top/Game.tslproject", "project" } });
    manager.loadPresetData("Game", base.path());
    // Withdraws the request, so the preset below is dropped silently: no signal comes, not even
    // one that reports failure.
    manager.cancelPresetData();
    manager.onPresetDataReceived(preset);
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_FALSE(QFileInfo::exists(QDir(base.path()).filePath("Game")));

    manager.loadPresetData("Game", base.path());
    manager.onPresetDataReceived(preset);
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded.at(0).at(0), QVariant(true));
    EXPECT_TRUE(QFile::exists(projectFile("Game.tslproject")));
}

} // namespace
