/*
 * Runs movie records through writing, reading, volume and size edits, file replacement and saving.
 * Each test gets a project rooted in a temporary directory with a movies folder; records go
 * straight into the project's tree, so the undo stack starts empty and its counts reflect the
 * edits alone. The list behind clearRemoveFilename is reached without an instance, so it is
 * cleared on both sides of a test to keep one test's entries out of the next.
 */
#include "ProjectData.h"
#include "ProjectData/ModifyMovieDataCommand.h"
#include "ProjectData/MovieData.h"
#include "ProjectData/TreeItem.h"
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

class MovieDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(projectDir.isValid());
        project.setProjectFilename(projectDir.path() + "/Game.tslproject");
        ASSERT_TRUE(QDir(projectDir.path()).mkpath("movies"));
        UndoRedo::clearRemoveFilename();
    }

    void TearDown() override { UndoRedo::clearRemoveFilename(); }

    QString projectFile(const QString &name) const { return projectDir.path() + '/' + name; }

    // The check is EXPECT_TRUE because a fatal ASSERT only compiles in a function returning void.
    // The returned path is the full one, the form that the filename comparisons below rely on.
    QString file(const QString &name, const QByteArray &bytes) const
    {
        EXPECT_TRUE(DataSupport::writeFile(projectFile(name), bytes));
        return projectFile(name);
    }

    // The null pointer is passed for its type, which selects the movie collection. The returned
    // pointer aliases the record in the project, so tests see edits through it.
    MovieData *addMovie(int id, const QString &filename)
    {
        auto *record = new MovieData();
        record->setId(id);
        record->assignFilename(filename);
        project.treeData(static_cast<MovieData *>(nullptr), QVariant())->appendData(record);
        return record;
    }

    const QUndoStack *stack() const { return undoRedo.undoStack(); }

    // Members are destroyed in reverse order, so the directory outlives the project and the undo
    // object.
    QTemporaryDir projectDir;
    ProjectData project;
    UndoRedo undoRedo;
};

TEST_F(MovieDataTest, RoundTripAndDefaults)
{
    MovieData *movie = addMovie(5, file("movies/005.mp4", "movie"));
    movie->assignSrcFilename("C:\\clips\\intro.mp4");
    movie->assignValue(MovieData::indexOf("volume"), 30);
    movie->assignValue(MovieData::indexOf("width"), 640);
    const QString text = movie->toJson("\t\t", QString(), false, {});
    std::unique_ptr<MovieData> read(MovieData::fromJson(JsonWrapper(text)));
    EXPECT_EQ(read->toJson("\t\t", QString(), false, {}), text);
    EXPECT_EQ(read->filename, movie->filename);

    // With these options the record names its file relative to the project, with id 5 padded to
    // 005, and the source path is blanked.
    const JsonWrapper regular(movie->toJson(QString(), QString(), false,
                                            { { "useRegularFilename", true }, { "excludeUnused", true } }));
    EXPECT_EQ(regular["filename"].toString(), "movies/005.mp4");
    EXPECT_EQ(regular["srcFilename"].toString(), "");

    // A width that is not a number falls back to 320, just as the absent height falls back to 240.
    std::unique_ptr<MovieData> bare(MovieData::fromJson(JsonWrapper(QString(R"({"id": 1, "width": "wide"})"))));
    EXPECT_EQ(bare->volume(), 100);
    EXPECT_EQ(bare->width(), 320);
    EXPECT_EQ(bare->height(), 240);
    EXPECT_EQ(bare->filename, "");
}

TEST_F(MovieDataTest, OnlyVolumeEditsMerge)
{
    MovieData *movie = addMovie(1, QString());
    undoRedo.beginSingle("movie");
    movie->setVolume(10);
    movie->setVolume(20);
    movie->setVolume(30);
    undoRedo.endSingle();
    ASSERT_EQ(stack()->count(), 1);
    EXPECT_TRUE(dynamic_cast<const UndoMergeableCommand *>(stack()->command(0))->acceptsMerge());

    undoRedo.beginSingle("movieSize");
    movie->setWidth(100);
    movie->setWidth(200);
    undoRedo.endSingle();
    // One merged volume step plus two width steps make three, so the undos give width 100, width
    // 320 and then volume 100.
    ASSERT_EQ(stack()->count(), 3) << "each size edit is a step of its own";
    EXPECT_EQ(movie->width(), 200);
    undoRedo.undo();
    EXPECT_EQ(movie->width(), 100);
    undoRedo.undo();
    EXPECT_EQ(movie->width(), 320);
    undoRedo.undo();
    EXPECT_EQ(movie->volume(), 100);
}

TEST_F(MovieDataTest, ChangeMovieKeepsCopiesUntilSaved)
{
    MovieData *movie = addMovie(12, file("movies/012.mp4", "old"));
    const QString source = file("clip.avi", "new");
    undoRedo.beginSequence("changeMovie");
    // Success is the value true, while a failure returns a message text, as the missing file below
    // shows.
    EXPECT_EQ(movie->changeMovie(source), QVariant(true));
    undoRedo.endSequence();
    EXPECT_TRUE(movie->filename.endsWith("/new.avi"));
    undoRedo.undo();
    EXPECT_TRUE(movie->filename.endsWith("/last.mp4"));
    undoRedo.redo();
    // Until save, the filename points to a copy called new or last. Saving gives it the padded id
    // and the new extension, 012.avi.
    ASSERT_TRUE(movie->save());
    EXPECT_EQ(movie->filename, projectFile("movies/012.avi"));
    EXPECT_TRUE(QFileInfo::exists(projectFile("movies/012.avi")));
}

TEST_F(MovieDataTest, AFailedReplacementChangesNothing)
{
    MovieData *movie = addMovie(2, file("movies/002.mp4", "old"));
    EXPECT_EQ(movie->changeMovie(projectFile("missing.mp4")).toString(), "Failed to change movies");
    EXPECT_EQ(movie->filename, projectFile("movies/002.mp4"));
    EXPECT_EQ(stack()->count(), 0);
    EXPECT_TRUE(QDir(undoRedo.getTemporaryDirPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(ModifyMovieDataCommand::RegisterChangeMovie(2, "webm", QByteArray("bytes"), QString()));
    EXPECT_TRUE(movie->filename.endsWith("/new.webm"));
}

} // namespace
