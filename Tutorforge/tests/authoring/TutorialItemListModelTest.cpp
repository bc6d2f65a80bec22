/*
 * Checks the tree model that shows a scenario's folders and steps, together with the document and
 * undo stack behind it. The fixture writes a scenario to a temporary file, loads it into the
 * manager's document and refreshes the model. The tests then edit through the model and compare
 * its rows and roles with the document's records. Record edits and the rows shown are separate
 * stages, so many checks depend on whether a refresh came in between. The jump link test needs no
 * fixture because it calls a static function.
 */
#include "InstalledTranslators.h"
#include "Tutorial/TutorialManager.h"
#include "TutorialEditor/Manager.h"
#include "UndoRedo/CompanionUndoRedo.h"
#include "quick/TutorialItemListModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

// Folder 2 holds only prohibited steps (one in the folder below it), folder 6 a free one
// beside a prohibited one, folder 9 only an empty folder.
const char *const kScenario = R"(var scenario = [
    {"id": 1, "name": "item001", "folder": false, "icon": "drag", "jump": 3},
    {"id": 2, "name": "folder1", "folder": true, "children": [
        {"id": 3, "name": "item002", "folder": false, "prohibited": true},
        {"id": 4, "name": "folder2", "folder": true, "children": [
            {"id": 5, "name": "item003", "folder": false, "prohibited": true}]}]},
    {"id": 6, "name": "folder3", "folder": true, "children": [
        {"id": 7, "name": "item004", "folder": false, "prohibited": true},
        {"id": 8, "name": "item005", "folder": false}]},
    {"id": 9, "name": "folder4", "folder": true, "children": [
        {"id": 10, "name": "folder5", "folder": true}]}];)";

class TutorialItemListModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // New folders and steps are named in the untranslated texts, whatever language ran before.
        removeInstalledTranslators();
        load(kScenario);
    }

    // Replaces the whole document, so a test can call it again to drop the scenario from SetUp. A
    // failed ASSERT leaves only this function, not the test that called it.
    void load(const char *text)
    {
        const QString path = dir.filePath("Model.js");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        ASSERT_TRUE(document.setContents(path).isEmpty());
        // The document is filled directly here, so the model has to be told to read its rows from
        // it.
        model.refresh();
    }

    QVariant role(int id, int role) const { return model.data(model.getModelIndexById(id), role); }
    bool prohibited(int id) const { return role(id, TutorialItemListModel::ProhibitedRole).toBool(); }

    // The rows as names, children in brackets.
    QString rows(const QModelIndex &parent = QModelIndex()) const
    {
        QStringList parts;
        // Recurses through the model's public indexes, so the string shows order and nesting at
        // once. An empty folder prints as a bare name, just like a step: folder4 holding the empty
        // folder5 gives "folder4[folder5]".
        for (int r = 0; r < model.rowCount(parent); r++) {
            const QModelIndex index = model.index(r, 0, parent);
            const QString name = index.data().toString();
            parts.append(model.rowCount(index) > 0 ? QString("%1[%2]").arg(name, rows(index)) : name);
        }
        return parts.join(' ');
    }

    QTemporaryDir dir;
    CompanionUndoRedo undoRedo;
    TutorialManager manager { QString(), QString() };
    // Bound to the manager's own document, so the manager has to be declared above it.
    TutorialEditor::Manager &document = *manager.document();
    TutorialItemListModel model;
};

TEST_F(TutorialItemListModelTest, TheRowsShowTheTreeUnderOneTopRowWithTheRecordsRoles)
{
    // The scenario's four outermost records are not top-level rows: they sit below a single row
    // with id -1.
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.getRootIndex().data().toString(), "/");
    EXPECT_EQ(role(-1, TutorialItemListModel::FolderRole), true);
    EXPECT_EQ(rows(), "/[item001 folder1[item002 folder2[item003]] folder3[item004 item005] folder4[folder5]]");
    EXPECT_EQ(role(1, TutorialItemListModel::IconRole), "drag");
    EXPECT_EQ(role(1, TutorialItemListModel::JumpRole), 3);
    EXPECT_EQ(model.roleNames().value(TutorialItemListModel::IdRole), "id");
}

TEST_F(TutorialItemListModelTest, AFolderIsProhibitedWhenAllItsStepsAre)
{
    EXPECT_TRUE(prohibited(2));
    EXPECT_TRUE(prohibited(4));
    EXPECT_FALSE(prohibited(6)) << "a free step below";
    EXPECT_FALSE(prohibited(9)) << "only an empty folder below";
    EXPECT_FALSE(prohibited(10));

    // The new step is not prohibited, so it frees folder 4 and also folder 2, which contains
    // folder 4.
    model.addItem(4);
    model.refresh();
    EXPECT_FALSE(prohibited(4));
    EXPECT_FALSE(prohibited(2));
}

TEST_F(TutorialItemListModelTest, ProhibitingAFolderMarksEveryStepBelowItButNotItsOwnRecord)
{
    // Step 7 is prohibited already and step 8 becomes so. The folder's role is worked out from its
    // steps, which is why it reads true while the folder's own record stays false.
    model.setValue(6, "prohibited", true);
    EXPECT_TRUE(document.findItem(8)->prohibited);
    EXPECT_TRUE(prohibited(8));
    EXPECT_TRUE(prohibited(6));
    EXPECT_FALSE(document.findItem(6)->prohibited);

    // Clearing reaches step 5 two levels down, and folder 4 shows it without a refresh, unlike the
    // single step change below.
    model.setValue(2, "prohibited", false);
    EXPECT_FALSE(document.findItem(5)->prohibited);
    EXPECT_FALSE(prohibited(4));

    model.setValue(8, "prohibited", false);
    EXPECT_TRUE(prohibited(6)) << "a step's change marks its folder at the next refresh";
    model.refresh();
    EXPECT_FALSE(prohibited(6));
}

TEST_F(TutorialItemListModelTest, SetValueChangesTheRecordAndItsRowInOneUndoStep)
{
    undoRedo.beginSequence("unchanged");
    // Record 1 already has jump 3, so the sequence closes empty.
    model.setValue(1, "jump", 3);
    undoRedo.endSequence();
    EXPECT_FALSE(undoRedo.canUndo()) << "an unchanged value pushes nothing";

    undoRedo.beginSequence("edit");
    model.setValue(1, "icon", "click");
    model.setValue(1, "x", 5);
    undoRedo.endSequence();
    EXPECT_EQ(role(1, TutorialItemListModel::IconRole), "click");
    EXPECT_EQ(document.findItem(1)->x, 5);
    // One undo takes back both writes of the sequence. The scenario gives record 1 no x, so it
    // returns to the unset value -9999.
    undoRedo.undo();
    EXPECT_EQ(document.findItem(1)->icon, "drag");
    EXPECT_EQ(document.findItem(1)->x, -9999);

    model.setValue(42, "x", 1);
    EXPECT_EQ(model.getValue(42, "icon"), "click") << "an unknown id answers the default";
    EXPECT_EQ(model.getValue(42, "jump"), -1);
}

TEST_F(TutorialItemListModelTest, NavigationFollowsTheRows)
{
    // The list is the path from the top row down to the id. For the top row itself it goes on to
    // the first row below, id 1.
    EXPECT_EQ(model.getFocusIdList(5), QVariantList({ -1, 2, 4, 5 }));
    EXPECT_EQ(model.getFocusIdList(-1), QVariantList({ -1, 1 }));
    EXPECT_EQ(model.getFocusIdList(42), QVariantList());
    const QModelIndex top = model.getRootIndex();
    const QModelIndex deep = model.getModelIndexById(5);
    // The top row and the rows directly under it both answer -1, so the parent id alone cannot
    // tell them apart; the depth can, with -1 against 0.
    EXPECT_EQ(model.getParentId(top), -1);
    EXPECT_EQ(model.getParentId(model.getModelIndexById(2)), -1);
    EXPECT_EQ(model.getParentId(deep), 4);
    EXPECT_EQ(model.getDepth(top), -1);
    EXPECT_EQ(model.getDepth(model.getModelIndexById(2)), 0);
    EXPECT_EQ(model.getDepth(deep), 2);
    // This is the outermost folder above the step, not its direct parent, which is 4.
    EXPECT_EQ(model.getAncestorId(deep), 2);
    EXPECT_EQ(model.getAncestor(deep, 2), model.getModelIndexById(2));
    EXPECT_FALSE(model.getAncestor(deep, 5).isValid());
    EXPECT_TRUE(model.isAncestor(model.getModelIndexById(2), deep));
    EXPECT_FALSE(model.isAncestor(top, deep)) << "the top row is not counted";
    EXPECT_FALSE(model.isAncestor(deep, model.getModelIndexById(2)));
    // Compares positions in the displayed order: step 5 comes after step 1. Equal ids and unknown
    // ids both answer false.
    EXPECT_TRUE(model.isLower(5, 1));
    EXPECT_FALSE(model.isLower(1, 5));
    EXPECT_FALSE(model.isLower(1, 1));
    EXPECT_FALSE(model.isLower(41, 42));
}

TEST_F(TutorialItemListModelTest, EditsGoThroughUndoableCommandsAndThePartialRefreshFollowsThem)
{
    load("var scenario = [];");
    // Steps and folders draw ids from one sequence, here 1, 2 and 3, but their default names are
    // numbered separately, so the third record is folder1.
    EXPECT_EQ(model.addItem(-1), 1);
    EXPECT_EQ(model.addItem(-1), 2);
    EXPECT_EQ(model.addFolder(-1), 3);
    model.refreshPartial();
    EXPECT_EQ(rows(), "/[item001 item002 folder1]");
    // item001 and item002 are both taken, so the next free number is used.
    EXPECT_EQ(model.getValidName("item001"), "item003");

    // A persistent index stays valid only while its row exists, so it reveals whether a partial
    // refresh updated the row or replaced it.
    const QPersistentModelIndex renamed = model.getModelIndexById(2);
    model.changeItemName(renamed, "renamed");
    model.refreshPartial();
    EXPECT_EQ(renamed.data().toString(), "renamed") << "a renamed row keeps its place";

    model.moveIdListIntoIndex(model.getModelIndexById(3), { 1 });
    model.refreshPartial();
    EXPECT_EQ(rows(), "/[renamed folder1[item001]]");
    model.moveIdListBeforeIndex(model.getModelIndexById(2), { 3 });
    model.refreshPartial();
    EXPECT_EQ(rows(), "/[folder1[item001] renamed]");
    EXPECT_FALSE(renamed.isValid()) << "a row moved before a sibling is made again";

    model.deleteIdList({ 3 });
    model.refreshPartial();
    EXPECT_EQ(rows(), "/[renamed]");
    // A single undo brings back the folder, the step inside it and its place before the renamed
    // step.
    undoRedo.undo();
    model.refreshPartial();
    EXPECT_EQ(rows(), "/[folder1[item001] renamed]");
}

TEST_F(TutorialItemListModelTest, TheTreeJsonListsFoldersWithTheirChildren)
{
    load(R"(var scenario = [{"id": 1, "name": "a \"b\"", "folder": false},
        {"id": 2, "name": "f", "folder": true, "children": [{"id": 3, "name": "c", "folder": false}]}];)");
    // Only the outermost records get lines of their own; nested children stay compact. The top row
    // is written as "root", although its displayed name is "/".
    EXPECT_EQ(model.getTreeJson().toStdString(),
              "{ \"id\": -1, \"name\": \"root\", \"folder\": true, \"children\": [\n\t"
              "{\"id\":1,\"name\":\"a \\\"b\\\"\",\"folder\":false},\n\t\t"
              "{\"id\":2,\"name\":\"f\",\"folder\":true,\"children\":[{\"id\":3,\"name\":\"c\",\"folder\":false}]}"
              "\n] }");
    load("var scenario = [];");
    EXPECT_EQ(model.getTreeJson(), "{ \"id\": -1, \"name\": \"root\", \"folder\": true, \"children\": [\n\t\n] }");
}

TEST(TutorialItemListModelLinkTest, TheJumpLinkNamesOneIdOrAList)
{
    // Starts with an entry to show that the call empties the map and that x does not reach the
    // link.
    QVariantMap parameters { { "x", 1 } };
    EXPECT_EQ(TutorialItemListModel::getLinkJson({ 4 }, &parameters).remove(' '), "{\"refresh\":true,\"tutorialItemId\":4}");
    EXPECT_TRUE(parameters.isEmpty());
    // A second id changes the key as well as the value, from a single number to an array.
    EXPECT_EQ(TutorialItemListModel::getLinkJson({ 4, 5 }, &parameters).remove(' '),
              "{\"refresh\":true,\"tutorialItemIdList\":[4,5]}");
}

} // namespace
