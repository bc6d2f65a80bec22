#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectFolder.h"
#include "StarterSample.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

namespace {

const QStringList kSpinFiles { "spin.sspj", "spin.ssce", "spin.ssae", "spin.png", "spin.ssbp" };

// The Starter sample, whose animation-only resource 1 is a SpriteStudio project in "animations/001".
class AnimOnlySaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UndoRedo::clearRemoveFilename();
        folder.copyFrom(starterSampleFolder());
    }
    void TearDown() override { UndoRedo::clearRemoveFilename(); }

    void load()
    {
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        record = project.collection<AnimOnlyData>().getData(1);
        ASSERT_TRUE(record);
    }

    QStringList missingSpinFiles() const
    {
        QStringList missing;
        for (const QString &name : kSpinFiles) {
            if (!QFileInfo::exists(folder.file("animations/001/" + name)))
                missing.append(name);
        }
        return missing;
    }

    // The Starter's SpriteStudio files in a folder outside the project; the project file lists
    // the further effect files given.
    QString sourceProject(const QStringList &effects = {})
    {
        for (const QString &name : kSpinFiles.mid(0, 4)) {
            QFile::remove(source.path() + '/' + name);
            EXPECT_TRUE(QFile::copy(starterSampleFolder() + "/animations/001/" + name, source.path() + '/' + name));
        }
        QString values;
        for (const QString &name : effects) {
            values += "<value>" + name + "</value>";
            EXPECT_TRUE(DataSupport::writeFile(source.path() + '/' + name, "effect"));
        }
        QFile file(source.path() + "/spin.sspj");
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray text = file.readAll().replace("<effectFileNames/>", "<effectFileNames>" + values.toUtf8() + "</effectFileNames>");
        file.resize(0);
        file.write(text);
        return file.fileName();
    }

    QVariant reimport(const QString &path)
    {
        undoRedo.beginSequence("loadAnimOnly");
        const QVariant result = record->changeAnimOnly(path);
        undoRedo.endSequence();
        return result;
    }

    ProjectFolder folder;
    QTemporaryDir source;
    UndoRedo undoRedo;
    ProjectData project;
    AnimOnlyData *record = nullptr;
};

} // namespace

// The old files and their folder are queued for removal when a new import takes their place;
// the new files come to the same names in the same folder, and none of them may go.
TEST_F(AnimOnlySaveTest, AReimportedProjectKeepsItsFilesThroughTheSave)
{
    load();
    ASSERT_EQ(reimport(sourceProject()), QVariant(true));

    ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();
    EXPECT_EQ(missingSpinFiles().join(", ").toStdString(), "");
    EXPECT_EQ(record->filename, folder.file("animations/001/spin.sspj"));

    // Saved again after an undo, the resource's old files are the ones in the folder.
    undoRedo.undo();
    ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();
    EXPECT_EQ(missingSpinFiles().join(", ").toStdString(), "");
}

// A project naming a file the converter writes would list a file that is gone after the
// import, or one the converter replaced; it is refused, and the resource keeps its files.
TEST_F(AnimOnlySaveTest, AProjectNamingTheConvertersFilesIsRefused)
{
    for (const char *name : { "spin.ssbp.part", "spin.ssbp" }) {
        SCOPED_TRACE(name);
        load();
        const QStringList assets = record->assetFilenameList;
        EXPECT_EQ(reimport(sourceProject({ name })), QVariant("Failed to load SpriteStudio project."));
        EXPECT_EQ(record->assetFilenameList, assets);
        EXPECT_EQ(record->filename, folder.file("animations/001/spin.sspj"));
        ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();
        EXPECT_EQ(missingSpinFiles().join(", ").toStdString(), "");
    }
}

// A save that cannot copy the new files fails and says so, and leaves the files of the last
// save, which the project data still name, in their folder.
TEST_F(AnimOnlySaveTest, AFailedSaveKeepsTheFilesOfTheLastSave)
{
    load();
    ASSERT_EQ(reimport(sourceProject()), QVariant(true));
    ASSERT_TRUE(QFile::remove(QFileInfo(record->filename).path() + "/spin.ssae"));
    const QByteArray savedJson = folder.read("data/project.json");

    MessageCapture messages;
    EXPECT_FALSE(project.saveProject());
    EXPECT_EQ(project.getError(), "Failed to save the project");
    EXPECT_EQ(messages.count("File not found"), 1);
    EXPECT_EQ(missingSpinFiles().join(", ").toStdString(), "");
    EXPECT_EQ(folder.read("data/project.json"), savedJson);
}

// A save whose new files cannot all be put in place puts back the ones it replaced: the folder
// holds the last save's files as they were. (Here a folder in the way of one kept file.)
TEST_F(AnimOnlySaveTest, ASaveThatFailsPartwayLeavesTheLastSavesFilesAsTheyWere)
{
    load();
    const QByteArray savedProject = folder.read("animations/001/spin.sspj");
    ASSERT_EQ(reimport(sourceProject()), QVariant(true));
    QByteArray importedProject;
    ASSERT_TRUE(DataSupport::readFile(record->filename, importedProject));
    ASSERT_NE(importedProject, savedProject) << "the new project file differs";
    ASSERT_TRUE(QDir().mkpath(folder.file("animations/001/spin.png.old/in-the-way")));

    EXPECT_FALSE(project.saveProject());
    EXPECT_EQ(missingSpinFiles().join(", ").toStdString(), "");
    EXPECT_EQ(folder.read("animations/001/spin.sspj"), savedProject);
    EXPECT_FALSE(QFileInfo::exists(folder.file("animations/001.saving")));
}
