/*
 * Checks a ProjectData apart from loading: what its construction sets up, and how a new project
 * file path carries through to record file names, the project name and the change signal. Records
 * are put into the collections by hand, and their paths are plain strings for which no files are
 * created.
 */
#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/SeData.h"
#include "ProjectData/TreeItem.h"
#include "MessageCapture.h"
#include "SignalCounter.h"
#include "UndoRedo.h"

#include <gtest/gtest.h>

namespace {

class ProjectDataLifecycleTest : public ::testing::Test
{
protected:
    // The type alone selects the collection, so an image and a sound can both have id 1. The
    // returned pointer is for later checks; nothing here deletes the record.
    template<class T>
    T *addRecord(int id, const QString &filename)
    {
        auto *record = new T();
        record->setId(id);
        record->filename = filename;
        project.collection<T>().appendData(record);
        return record;
    }

    UndoRedo undoRedo;
    ProjectData project;
};

} // namespace

// The plug-in engine is ready before any project loads, and the project offers the whole
// signal set of a progress dialog's job; its modified state is told without a value.
TEST(ProjectDataConstructionTest, SetsUpTheScriptEngineAndOffersEveryProgressSignal)
{
    UndoRedo undoRedo;
    // Must exist before the project, because the message comes from the constructor.
    MessageCapture messages;
    ProjectData project;
    EXPECT_EQ(messages.count("Vexa.ui"), 1) << "the set-up logs the API object";
    // indexOfSignal wants normalized signatures and returns -1 for an unknown one.
    for (const char *signal : { "progressChanged()", "errorChanged()", "finished()", "scriptRequested()",
                                "messageChanged(QString)", "modifiedChanged()" })
        EXPECT_GE(project.metaObject()->indexOfSignal(signal), 0) << signal;
}

TEST_F(ProjectDataLifecycleTest, MovingTheProjectFileRebasesTheFilesInItsFolderOnly)
{
    project.setProjectFilename("/a/Proj/Game.tslproject");
    ImageData *inside = addRecord<ImageData>(1, "/a/Proj/img/x.png");
    // This path shares the prefix "/a/Proj" with the project folder. A rebase by bare prefix would
    // turn it into "/b/Copyect2/img/x.png".
    ImageData *sibling = addRecord<ImageData>(2, "/a/Project2/img/x.png");
    SeData *sound = addRecord<SeData>(1, "/a/Proj/audio/se001.wav");
    PluginData *plugin = addRecord<PluginData>(1, "/a/Proj/plugins/p.js");
    SignalCounter nameChanged(&project, &ProjectData::projectNameChanged);

    project.setProjectFilename("/a/Proj/Other.tslproject");
    EXPECT_EQ(inside->filename, "/a/Proj/img/x.png") << "same folder, nothing moves";
    // The project name comes from the folder, so renaming Game to Other inside Proj leaves it
    // unchanged.
    EXPECT_EQ(nameChanged.count(), 0);

    project.setProjectFilename("/b/Copy/Game.tslproject");
    EXPECT_EQ(inside->filename, "/b/Copy/img/x.png");
    EXPECT_EQ(sound->filename, "/b/Copy/audio/se001.wav");
    EXPECT_EQ(plugin->filename, "/b/Copy/plugins/p.js");
    EXPECT_EQ(sibling->filename, "/a/Project2/img/x.png") << "a folder that only starts alike stays";
    EXPECT_EQ(project.getProjectName(), "Copy");
    EXPECT_EQ(nameChanged.count(), 1);

    project.setProjectFilename("/b/Copy/Game.tslproject");
    EXPECT_EQ(nameChanged.count(), 1) << "the stored path again changes nothing";
}

TEST_F(ProjectDataLifecycleTest, AnOldProjectFileNameIsStoredWithTheCurrentEnding)
{
    project.setProjectFilename("/games/Quest/Game.zuvproject");
    EXPECT_EQ(project.getProjectFilename(), "/games/Quest/Game.tslproject");
    EXPECT_EQ(project.getProjectName(), "Quest");
}

