/*
 * Checks the list model over a project's image records, as a tree with one root row or as a flat
 * list of images. The fixture fills a project with two images and a folder, and rows() turns the
 * model into one line of text to compare. Edits go through the model to the project records and
 * onto the undo stack, while a change of mode or a deletion reaches the rows with the next
 * refresh().
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "SignalCounter.h"
#include "TreeRecordFixture.h"
#include "UndoRedo.h"
#include "quick/ImageListModel.h"

#include <gtest/gtest.h>

namespace {

class ImageListModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        add(1, "hero");
        add(2, "Tiles", true);
        add(3, "grass", false, 2);
    }

    void add(int id, const QString &name, bool folder = false, int parentId = -1)
    {
        // The division count is a value beside the name, so that an undone deletion can be seen to
        // restore the whole record.
        addTreeRecord(project.collection<ImageData>(), id, name, folder, parentId)->setValue("horzDivCount", 4);
    }

    // Rows as names, children in brackets.
    QString rows(const QModelIndex &parent = QModelIndex()) const
    {
        QStringList parts;
        // Recursion puts a row's children in brackets behind its name; a row without children,
        // such as an empty folder, shows its name alone.
        for (int row = 0; row < model.rowCount(parent); row++) {
            const QModelIndex index = model.index(row, 0, parent);
            QString text = index.data(Qt::DisplayRole).toString();
            if (model.rowCount(index) > 0)
                text += "[" + rows(index) + "]";
            parts.append(text);
        }
        return parts.join(" ");
    }

    ProjectData project;
    UndoRedo undoRedo;
    ImageListModel model;
};

TEST_F(ImageListModelTest, TreeModeHasOneRootRowAndFlatModeOnlyImages)
{
    model.refresh();
    EXPECT_EQ(rows(), "/[hero Tiles[grass]]");
    SignalCounter changes(&model, &ImageListModel::flatChanged);
    // The model starts in tree mode, so setFlat(false) changes nothing and sends nothing; only the
    // second call is counted.
    model.setFlat(false);
    model.setFlat(true);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(rows(), "/[hero Tiles[grass]]") << "rows change with the next refresh";
    model.refresh();
    EXPECT_EQ(rows(), "hero grass");
    EXPECT_EQ(model.getIdByIndex(model.index(1, 0)), 3);
    EXPECT_EQ(model.getIdByIndex(QModelIndex()), -1);
    // This index is a place among the records, folders included: grass is third, so 2, though it
    // stands in flat row 1.
    EXPECT_EQ(model.getIndexById(3), 2);
    EXPECT_EQ(model.getImageIdByIndex(5), -1);
}

TEST_F(ImageListModelTest, RenameAndDeletionAreUndoable)
{
    model.setFlat(true);
    model.refresh();
    model.changeImageName(model.index(0, 0), "heroine");
    EXPECT_EQ(rows(), "heroine grass");
    EXPECT_EQ(project.getImageDataValue(1, "name"), QVariant("heroine"));
    undoRedo.undo();
    EXPECT_EQ(project.getImageDataValue(1, "name"), QVariant("hero"));

    model.deleteId(1);
    // The record is gone at once, before the rows are rebuilt.
    EXPECT_EQ(model.getIndexById(1), -1);
    model.refresh();
    EXPECT_EQ(rows(), "grass") << "the node goes with the record";
    undoRedo.undo();
    EXPECT_EQ(model.getIndexById(1), 0);
    EXPECT_EQ(project.getImageDataValue(1, "name"), QVariant("hero"));
    EXPECT_EQ(project.getImageDataValue(1, "horzDivCount"), QVariant(4));
    model.refresh();
    EXPECT_EQ(rows(), "hero grass");
}

// Deletion by id keeps one record: a folder, whose images would lose their nodes, stays.
TEST_F(ImageListModelTest, DeletionByIdLeavesFoldersAlone)
{
    const int steps = undoRedo.undoStack()->count();
    MessageCapture capture;
    model.deleteId(2);
    EXPECT_TRUE(capture.hasWarning("a folder is not deleted by id"));
    EXPECT_EQ(undoRedo.undoStack()->count(), steps);
    EXPECT_EQ(project.getImageDataValue(2, "name"), QVariant("Tiles"));
    model.refresh();
    EXPECT_EQ(rows(), "/[hero Tiles[grass]]");

    // Row 1 under the single root row is the folder "Tiles".
    model.changeImageName(model.index(1, 0, model.index(0, 0)), "Ground");
    EXPECT_EQ(rows(), "/[hero Ground[grass]]") << "a folder is still renamed";
    EXPECT_EQ(project.getImageDataValue(2, "name"), QVariant("Ground"));
}

// The material page may make its model before the project document exists.
TEST(ImageListModelWithoutProjectTest, ShowsNothingAndFindsNothing)
{
    ASSERT_EQ(ProjectData::instance(), nullptr);
    ImageListModel model;
    model.setFlat(true);
    model.refresh();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.getIndexById(1), -1);
    EXPECT_EQ(model.getImageIdByIndex(0), -1);
    EXPECT_EQ(model.getFilenameById(1), QString());
    model.deleteId(1);
}

} // namespace
