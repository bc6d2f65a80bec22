/*
 * Runs the editor's tree commands (create, add folder, move, rename, delete) on a real project and
 * checks the tree, the records, the switch name tables and the pending jump link after the push,
 * the undo and the redo. The fixture owns one project and one undo stack per test, and its helpers
 * push a command inside a sequence and hand back the id the command chose. Tree layouts are
 * compared as short strings of ids, so an entry that is lost, doubled or misplaced shows up as a
 * different string. Ids are given out from the smallest free one in a fresh project, which is why
 * some expected strings hold literal ids such as 1 and 6.
 */
#include "AddFolderCommand.h"
#include "CreateItemCommand.h"
#include "MessageCapture.h"
#include "MoveTreeItemCommand.h"
#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/ModifySwitchDataCommand.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/VariableData.h"
#include "RenameTreeItemNameCommand.h"
#include "quick/DeleteTreeItemCommand.h"
#include "UndoRedo.h"
#include "tool/SwitchVariableSupport.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <QUndoStack>

#include <functional>

namespace {

// The tree of a collection written as ids: folders as "id(children)".
template<class T>
QString shape(const QList<TreeItem<T>> &children)
{
    // Calls itself for a folder's children. An item 4 beside folder 1 holding 2 and 3 reads "1(2
    // 3) 4", an empty folder reads "6()", and an empty list gives an empty string.
    QStringList parts;
    for (const TreeItem<T> &child : children)
        parts.append(child.folder ? QString("%1(%2)").arg(child.id).arg(shape(child.children))
                                  : QString::number(child.id));
    return parts.join(" ");
}

// GoogleTest builds a new fixture for each test, so ids, name tables and undo history start empty
// and nothing carries over between tests.
class TreeCommandTest : public ::testing::Test
{
protected:
    // The null pointer only carries the record type to the call. The empty QVariant names no
    // owner, which suits images since they have one list for the whole project.
    TreeDataTemplate<ImageData> *images() { return project.treeData(static_cast<ImageData *>(nullptr), QVariant()); }
    QString imageShape() { return shape(images()->root.children); }

    // Runs edit inside one sequence, as the pages do.
    void inSequence(const std::function<void()> &edit)
    {
        // What is registered between begin and end is taken back by a single undo(). The edit runs
        // before this returns, so lambdas may safely write to the caller's locals by reference.
        undoRedo.beginSequence("test");
        edit();
        undoRedo.endSequence();
    }

    // The parent may be a folder, an item to stand beside, or -1 for the root. The result of
    // Register is used at once, so this helper is only for creations that succeed; the tests of
    // refused ones call Register directly.
    int createImage(int parentId, int index, const QString &name = "image")
    {
        int id = -1;
        inSequence([&] {
            id = static_cast<CreateItemCommand *>(CreateItemCommand::Register(ProjectData::DataTypeImage, parentId, index,
                                                                              name, "{\"region\": 4}", {}))
                     ->getNewId();
        });
        return id;
    }

    // A switch of the owner's list (0 the project's), its id.
    int createSwitch(int owner, const QString &name)
    {
        // The id belongs to the name and not to the list: a second "Door" made for another owner
        // returns the id the first one got. Callers must not take the result for an id unused
        // elsewhere.
        int id = -1;
        inSequence([&] {
            id = static_cast<CreateItemCommand *>(
                     CreateItemCommand::Register(ProjectData::DataTypeSwitch, -1, -1, name, "", { { "objectId", owner } }))
                     ->getNewId();
        });
        return id;
    }

    // An item and a folder made for an owner that does not exist, then undone.
    template<class T> void expectStandBy(const char *what, int dataType, const QVariantMap &params)
    {
        // Both commands go into one sequence so that the single undo below has to take out the
        // item and the folder together.
        CreateItemCommand *item = nullptr;
        AddFolderCommand *folder = nullptr;
        inSequence([&] {
            item = static_cast<CreateItemCommand *>(CreateItemCommand::Register(dataType, -1, -1, "Door", "", params));
            folder = static_cast<AddFolderCommand *>(AddFolderCommand::Register(dataType, -1, -1, "", params));
        });
        // Variables and switches have separate name tables. A scene part falls through to the
        // switch table, where its name must not appear, hence the -1 expected for it below.
        auto registeredId = [&] {
            if (dataType == ProjectData::DataTypeVariable)
                return project.variableSupport().getRegisteredId("Door");
            return project.switchSupport().getRegisteredId("Door");
        };
        EXPECT_EQ(registeredId(), dataType == ProjectData::DataTypeScenePart ? -1 : item->getNewId()) << what;
        // Given the same kind and params, this must return the very tree the two commands wrote
        // to. The pointer is used again after the undo, so that tree has to outlive the commands'
        // effect.
        TreeDataTemplate<T> *standBy = project.creationTreeData<T>(dataType, params);
        ASSERT_NE(standBy, nullptr) << what;
        // Decided at compile time, so that project.collection is not instantiated for scene parts,
        // whose lists belong to scenes and objects.
        if constexpr (!std::is_same_v<T, ScenePartData>)
            EXPECT_TRUE(project.collection<T>().items.isEmpty()) << what << ": not the project's list";
        // The item comes first and the folder, which has no children, second: ids 5 and 6 would
        // read "5 6()".
        EXPECT_EQ(shape(standBy->root.children), QString("%1 %2()").arg(item->getNewId()).arg(folder->getNewId()))
                << what;
        ASSERT_NE(standBy->getData(item->getNewId()), nullptr) << what;
        EXPECT_EQ(standBy->getData(item->getNewId())->getName(), "Door") << what;
        // Records and tree nodes are kept apart, so both must be found empty; a node without its
        // record, or the reverse, would be left by an undo that handles only one of them.
        undoRedo.undo();
        EXPECT_TRUE(standBy->items.isEmpty()) << what;
        EXPECT_TRUE(standBy->root.children.isEmpty()) << what;
        EXPECT_EQ(registeredId(), -1) << what << ": the undo unregisters the name";
    }

    // The params can carry "newId" and "folderName" to fix the id and the name; without them the
    // command picks both itself.
    int addImageFolder(int parentId, int index, const QVariantMap &params = {})
    {
        int id = -1;
        inSequence([&] {
            id = static_cast<AddFolderCommand *>(
                     AddFolderCommand::Register(ProjectData::DataTypeImage, parentId, index, "", params))
                     ->getNewId();
        });
        return id;
    }

    // Declared before undoRedo, so the project is destroyed after the undo stack and outlives the
    // commands held there.
    ProjectData project;
    UndoRedo undoRedo;
};

TEST_F(TreeCommandTest, FoldersTakeTheSmallestFreeIdAndTheNextFolderName)
{
    // Ids 1, 2 and 4 leave 3 as the smallest gap. appendData adds only the records and no tree
    // nodes, so the root is still without children here.
    for (int id : { 1, 2, 4 }) {
        auto *record = new ImageData();
        record->setId(id);
        record->name = id == 4 ? "folder3" : "x";
        images()->appendData(record);
    }
    const int id = addImageFolder(-1, -1);
    EXPECT_EQ(id, 3);
    // The new record goes to the end of the list, not to its sorted place: the ids now run 1, 2,
    // 4, 3.
    EXPECT_EQ(images()->items.last()->getId(), 3);
    // With "folder3" taken the name becomes "folder4", although "folder1" and "folder2" are free.
    // The number in the name is independent of the id, which is 3.
    EXPECT_EQ(images()->getData(3)->getName(), "folder4");
    EXPECT_TRUE(images()->root.children.last().folder);

    undoRedo.undo();
    EXPECT_EQ(images()->getData(3), nullptr);
    // The folder was the only node, as the three records above never entered the tree.
    EXPECT_TRUE(images()->root.children.isEmpty());
    undoRedo.redo();
    EXPECT_EQ(images()->getData(3)->getName(), "folder4");
}

TEST_F(TreeCommandTest, NewNodesLandBesideItemsInsideFoldersOrLast)
{
    // The first id in an empty project is 1, so the folder is the literal 1 in the expected
    // strings and a, b and c are 2, 3 and 4.
    const int folder = addImageFolder(-1, -1);
    const int a = createImage(folder, -1);
    const int b = createImage(folder, -1);
    const int c = createImage(folder, -1);
    EXPECT_EQ(imageShape(), QString("1(%1 %2 %3)").arg(a).arg(b).arg(c));

    // When the parent is an item, the new node goes into that item's folder: index -1 puts it
    // directly after the item, index 0 at the folder's start. An index past the end, such as 99,
    // means last. The ids 5, 6 and 7 made here give "1(6 2 3 4 5 7)".
    const int afterC = createImage(c, -1);
    const int first = createImage(c, 0);
    const int last = createImage(folder, 99);
    EXPECT_EQ(imageShape(), QString("1(%1 %2 %3 %4 %5 %6)").arg(first).arg(a).arg(b).arg(c).arg(afterC).arg(last));
}

// Undo and redo send the command's jump link as it was given, also when it names the new entry.
TEST_F(TreeCommandTest, UndoAndRedoSendTheJumpLinkAsGiven)
{
    // The image id 1 in the link is the id the new entry will get, which the assertion in the loop
    // confirms. While the entry is undone the link names something that does not exist, and it
    // must still be sent unchanged.
    const QString link = "{\"region\": 4, \"imageId\": 1}";
    const std::function<void()> pushes[] = {
        [&] { AddFolderCommand::Register(ProjectData::DataTypeImage, -1, -1, link, {}); },
        [&] { CreateItemCommand::Register(ProjectData::DataTypeImage, -1, -1, "a", link, {}); },
    };
    for (const auto &push : pushes) {
        inSequence(push);
        ASSERT_EQ(images()->getIdList(), QList<int>{ 1 });
        undoRedo.undo();
        EXPECT_EQ(project.getPendingJumpLink(), link);
        // The pending link is emptied so that finding it again after the redo proves the redo sent
        // it.
        project.jumpLinkJson("");
        undoRedo.redo();
        EXPECT_EQ(project.getPendingJumpLink(), link);
        project.jumpLinkJson("");
        // Leaves the image list empty, so the next command gets id 1 again and the same link fits
        // it.
        undoRedo.undo();
    }
}

TEST_F(TreeCommandTest, FolderWithGivenIdAndNameKeepsThemThroughUndo)
{
    // The given id and name win over the automatic choice, which in this empty project would be 1
    // and "folder1". Undo and redo must bring back the same two and not choose anew.
    const int id = addImageFolder(-1, 0, { { "newId", 40 }, { "folderName", "Imported assets" } });
    EXPECT_EQ(id, 40);
    undoRedo.undo();
    undoRedo.redo();
    EXPECT_EQ(images()->getData(40)->getName(), "Imported assets");
}

TEST_F(TreeCommandTest, ItemKeepsItsIdAcrossUndoAndJumpLinksFollowTheFirstRedo)
{
    const int id = createImage(-1, -1, "a");
    EXPECT_EQ(project.getPendingJumpLink(), "") << "the push itself shows nothing";
    undoRedo.undo();
    EXPECT_EQ(project.getPendingJumpLink(), "{\"region\": 4}");
    EXPECT_EQ(images()->items.count(), 0);
    // Without this the link left by the undo would satisfy the check after the redo.
    project.jumpLinkJson("");
    undoRedo.redo();
    EXPECT_EQ(project.getPendingJumpLink(), "{\"region\": 4}");
    EXPECT_EQ(images()->getData(id)->getName(), "a");
}

TEST_F(TreeCommandTest, BadKindsAndOwnerlessPartsCreateNothing)
{
    // Both numbers lie outside the known data kinds. Register's result is not touched, since no
    // entry is made that could have an id.
    for (int kind : { -1, 17 }) {
        inSequence([&] { CreateItemCommand::Register(kind, -1, -1, "x", "", {}); });
        inSequence([&] { AddFolderCommand::Register(kind, -1, -1, "", {}); });
    }
    // A scene part needs a "sceneId" or "objectId" to name its tree; with neither there is no list
    // to put it in.
    inSequence([&] { CreateItemCommand::Register(ProjectData::DataTypeScenePart, -1, -1, "x", "", {}); });
    // The kind is valid, but 55 names no entry that could serve as parent. The image must then not
    // fall back to the root.
    inSequence([&] { CreateItemCommand::Register(ProjectData::DataTypeImage, 55, -1, "x", "", {}); });
    EXPECT_TRUE(images()->items.isEmpty());
}

// An owner key that names no object or scene makes the record where no list shows it and
// nothing saves it; a switch or variable made so still holds its name's id until undone.
TEST_F(TreeCommandTest, UnknownOwnersGetTheirRecordsOnStandBy)
{
    // The project has no objects or scenes, so owner 9 cannot be found. The template argument must
    // match the data kind beside it. Each call undoes its own work and frees the name "Door" for
    // the next one.
    expectStandBy<SwitchData>("switch of a missing object", ProjectData::DataTypeSwitch, { { "objectId", 9 } });
    expectStandBy<SwitchData>("switch without an owner", ProjectData::DataTypeSwitch, {});
    expectStandBy<VariableData>("variable of a missing object", ProjectData::DataTypeVariable, { { "objectId", 9 } });
    expectStandBy<ScenePartData>("part of a missing scene", ProjectData::DataTypeScenePart, { { "sceneId", 9 } });
    expectStandBy<ScenePartData>("physics part of a missing object", ProjectData::DataTypeScenePart,
                                 { { "objectId", 9 } });
}

TEST_F(TreeCommandTest, SwitchesShareTheIdOfTheirNameAndKeepTheTablesBalanced)
{
    // Object 3 is appended straight to the list, outside the undo stack, so it stays in place
    // through the undos below.
    auto *objects = project.treeData(static_cast<ObjectData *>(nullptr), QVariant());
    auto *hero = new ObjectData();
    hero->setId(3);
    objects->appendData(hero);

    int projectDoor = -1, heroDoor = -1, folder = -1;
    inSequence([&] {
        projectDoor = static_cast<CreateItemCommand *>(
                          CreateItemCommand::Register(ProjectData::DataTypeSwitch, -1, -1, "Door", "", { { "objectId", 0 } }))
                          ->getNewId();
        heroDoor = static_cast<CreateItemCommand *>(
                       CreateItemCommand::Register(ProjectData::DataTypeSwitch, -1, -1, "Door", "", { { "objectId", 3 } }))
                       ->getNewId();
        folder = static_cast<AddFolderCommand *>(
                     AddFolderCommand::Register(ProjectData::DataTypeSwitch, -1, -1, "", { { "objectId", 3 } }))
                     ->getNewId();
    });
    // The first name gets 2000. The hero's "Door" reuses it because the name is already
    // registered, and the folder, having another name, gets the next id, 2001.
    EXPECT_EQ(projectDoor, 2000);
    EXPECT_EQ(heroDoor, 2000);
    EXPECT_EQ(folder, 2001);
    // The count is the number of records that use the name: one in the project's list and one in
    // the hero's.
    EXPECT_EQ(project.switchSupport().nameTable().value("Door").count, 2);
    EXPECT_EQ(project.switchSupport().idTable().value(2001).count, 1) << "a folder is registered as a load registers it";

    // One undo covers the three commands of the sequence. Entries whose count falls to zero must
    // leave the tables and not stay behind with a count of 0.
    undoRedo.undo();
    EXPECT_TRUE(project.switchSupport().nameTable().isEmpty());
    EXPECT_TRUE(project.switchSupport().idTable().isEmpty());
    undoRedo.redo();
    EXPECT_EQ(project.switchSupport().nameTable().value("Door").count, 2);
    QList<int> ids = project.switchSupport().idTable().keys();
    // Sorted so that the comparison does not depend on the order in which the table lists its
    // keys.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{ 2000, 2001 }));

    // Deleting the folder takes its entries out, and its undo brings them back.
    inSequence([&] { DeleteTreeItemCommand::Register(ProjectData::DataTypeSwitch, { folder }, QString(), { { "objectId", 3 } }); });
    // The folder was the only holder of 2001, so its entry goes entirely. The undo has to register
    // it again with a count of 1.
    EXPECT_FALSE(project.switchSupport().idTable().contains(2001));
    undoRedo.undo();
    EXPECT_EQ(project.switchSupport().idTable().value(2001).count, 1);
}

// A folder's name carries its id like a switch's; a switch that must take an id a folder of its
// own list holds moves that folder aside, with its entries in the tables, so that no two
// records of one list share an id.
// A folder made in an object's empty switch tree must not take the id a project switch's name
// holds: a project switch named like the folder would then join that switch on one id.
TEST_F(TreeCommandTest, ANewSwitchFolderTakesNoIdANameOfAnotherOwnerHolds)
{
    auto *objects = project.treeData(static_cast<ObjectData *>(nullptr), QVariant());
    auto *hero = new ObjectData();
    hero->setId(3);
    objects->appendData(hero);
    // Owner 0 stands for the project's own switches; an object's switches are asked for by that
    // object's id.
    auto *projectSwitches = project.treeData(static_cast<SwitchData *>(nullptr), 0);
    const int door = createSwitch(0, "Door");
    // The hero's tree is empty, so a search for a free id in that tree alone would come up with
    // the id "Door" already holds. The command has to look at the registered names too.
    int folder = -1;
    inSequence([&] {
        folder = static_cast<AddFolderCommand *>(AddFolderCommand::Register(
                     ProjectData::DataTypeSwitch, -1, -1, "", { { "objectId", 3 }, { "folderName", "Folder1" } }))
                     ->getNewId();
    });
    EXPECT_NE(folder, door);
    // This switch takes the id registered for the folder's name. Had the folder taken Door's id,
    // the project's list would now hold two records under one id.
    const int sameName = createSwitch(0, "Folder1");
    EXPECT_NE(sameName, door);
    EXPECT_EQ(projectSwitches->getIdList().count(door), 1);
    EXPECT_EQ(projectSwitches->getData(door)->getName(), "Door");
}

TEST_F(TreeCommandTest, SwitchesNeverShareAnIdWithAFolderOfTheirList)
{
    auto *objects = project.treeData(static_cast<ObjectData *>(nullptr), QVariant());
    auto *hero = new ObjectData();
    hero->setId(3);
    objects->appendData(hero);
    auto *projectSwitches = project.treeData(static_cast<SwitchData *>(nullptr), 0);
    auto *heroSwitches = project.treeData(static_cast<SwitchData *>(nullptr), 3);
    int folder = -1;
    inSequence([&] {
        folder = static_cast<AddFolderCommand *>(AddFolderCommand::Register(
                     ProjectData::DataTypeSwitch, -1, -1, "", { { "objectId", 0 }, { "folderName", "Door" } }))
                     ->getNewId();
    });
    // A folder's name is registered just like a switch's, which creates the clash: the next switch
    // named "Door" must take the id this folder sits on.
    EXPECT_EQ(project.switchSupport().getRegisteredId("Door"), folder);
    const int door = createSwitch(0, "Door");
    EXPECT_EQ(door, folder) << "the name's id";
    EXPECT_EQ(project.switchSupport().getRegisteredId("Door"), door);
    ASSERT_EQ(projectSwitches->getIdList().count(door), 1);
    // The folder was made first and the switch was appended after it, so the folder is still child
    // 0 even though its id has changed.
    const int doorFolder = projectSwitches->root.children[0].id;
    EXPECT_NE(doorFolder, door);
    EXPECT_EQ(projectSwitches->getData(doorFolder)->getName(), "Door");
    EXPECT_EQ(project.switchSupport().idTable().value(doorFolder).name, "Door") << "the tables follow the folder";
    // Only the switch holds this id now. A count of 2 would mean the folder was moved in the tree
    // but not in the tables.
    EXPECT_EQ(project.switchSupport().idTable().value(door).count, 1);

    // Hero's folder holds the id its Door must take.
    int heroFolder = -1;
    // "newId" forces the hero's folder onto the id of the project's "Door". That is allowed at
    // first, since the two stand in different lists.
    inSequence([&] {
        heroFolder = static_cast<AddFolderCommand *>(AddFolderCommand::Register(
                         ProjectData::DataTypeSwitch, -1, -1, "", { { "objectId", 3 }, { "newId", door } }))
                         ->getNewId();
    });
    ASSERT_EQ(heroFolder, door);
    const int lamp = createSwitch(3, "Lamp");
    // Register returns the id the switch has after the edit. Renaming Lamp to "Door" moves it onto
    // Door's id, and the folder that holds this id in the hero's list has to give way.
    EXPECT_EQ(ModifySwitchDataCommand::Register(3, lamp, PropertyHash("target", "name"), "Door", QString()), door);
    EXPECT_EQ(heroSwitches->getData(door)->getName(), "Door");
    EXPECT_EQ(heroSwitches->getIdList().count(door), 1);
    EXPECT_TRUE(SwitchVariableSupport<SwitchData>::isFolder(heroSwitches, heroSwitches->root.children[0].id));
    EXPECT_NE(heroSwitches->root.children[0].id, door);

    // A folder renamed keeps its id and enters the tables under its new name.
    const int moved = heroSwitches->root.children[0].id;
    // Unlike a switch, a folder does not change its id with its name. "Lamp" is free again because
    // the switch that bore it became "Door" above, so the name now leads to the folder.
    EXPECT_EQ(ModifySwitchDataCommand::Register(3, moved, PropertyHash("target", "name"), "Lamp", QString()), moved);
    EXPECT_EQ(heroSwitches->getData(moved)->getName(), "Lamp");
    EXPECT_EQ(project.switchSupport().getRegisteredId("Lamp"), moved);
}

// The folder an item pushed aside takes its id back on undo, so that the folder's own undo
// finds it and a redo makes no second folder; both for a new switch and for a rename.
TEST_F(TreeCommandTest, UndoGivesAMovedFolderItsIdBack)
{
    auto *hero = new ObjectData();
    hero->setId(3);
    project.treeData(static_cast<ObjectData *>(nullptr), QVariant())->appendData(hero);
    auto *heroSwitches = project.treeData(static_cast<SwitchData *>(nullptr), 3);
    // Writes each top-level node as id:name, with a slash after a folder, then the number of
    // records, as in "5:Door/ 6:Lamp [2 records]". The record count reveals a leftover or doubled
    // record that has no node in the tree.
    const auto heroState = [&] {
        QStringList parts;
        for (const TreeItem<SwitchData> &node : heroSwitches->root.children)
            parts.append(QString("%1:%2%3").arg(node.id).arg(heroSwitches->getData(node.id)->getName(),
                                                          node.folder ? "/" : ""));
        return parts.join(" ") + QString(" [%1 records]").arg(heroSwitches->items.count());
    };
    const int door = createSwitch(0, "Door");
    // A folder of an older file may hold the id the project's Door has.
    inSequence([&] {
        AddFolderCommand::Register(ProjectData::DataTypeSwitch, -1, -1, "", { { "objectId", 3 }, { "newId", door } });
    });
    // value(0) gives a default node when the list is empty, so a missing folder fails the
    // assertion instead of reading past the end.
    ASSERT_EQ(heroSwitches->root.children.value(0).id, door);
    const QString folderOnly = heroState();

    struct Case {
        const char *name;
        std::function<void()> edit;
        // How many undo steps the edit makes. The rename case needs two, as creating Lamp and
        // renaming it are separate steps.
        int undos;
    };
    const QList<Case> cases = {
        { "a new switch", [&] { createSwitch(3, "Door"); }, 1 },
        { "a rename", [&] {
              const int lamp = createSwitch(3, "Lamp");
              ModifySwitchDataCommand::Register(3, lamp, PropertyHash("target", "name"), "Door", QString());
          }, 2 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.edit();
        const QString done = heroState();
        ASSERT_EQ(heroSwitches->getData(door)->getName(), "Door");
        EXPECT_FALSE(SwitchVariableSupport<SwitchData>::isFolder(heroSwitches, door));
        // The second round shows that the redo moves the folder aside again in a way the next undo
        // can also reverse.
        for (int round = 0; round < 2; round++) {
            for (int i = 0; i < c.undos; i++)
                undoRedo.undo();
            EXPECT_EQ(heroState(), folderOnly);
            for (int i = 0; i < c.undos; i++)
                undoRedo.redo();
            EXPECT_EQ(heroState(), done);
        }
        // Takes back the edit first, so that the following undo reaches the creation of the folder
        // itself.
        for (int i = 0; i < c.undos; i++)
            undoRedo.undo();
        undoRedo.undo();
        EXPECT_EQ(heroState(), " [0 records]") << "the folder's own undo finds it";
        // Also restores the state the next case starts from: one folder on Door's id.
        undoRedo.redo();
        EXPECT_EQ(heroState(), folderOnly) << "one folder, on its own id";
    }
}

// A new part created into the root goes after the last top-level part of its own type or lower,
// and at the end when there is none; created beside an item, it goes directly after that item.
TEST_F(TreeCommandTest, NewTopLevelScenePartsLandAfterTheLastPartOfTheirTypeOrLower)
{
    auto *scene = new SceneData();
    scene->setId(1);
    project.treeData(static_cast<SceneData *>(nullptr), QVariant())->appendData(scene);
    // Rebuilds the scene's parts with the given types, adds one part and returns its position in
    // the root, or -1 if it is not there. Part ids are position plus one, so besideId 2 means the
    // second entry. The lists are reset behind the undo stack's back, so no undo may follow in
    // this test.
    auto place = [&](const QList<int> &types, int partType, int besideId = -1) {
        scene->scenePartList.clear();
        scene->scenePartList.root.children.clear();
        for (int i = 0; i < types.count(); i++) {
            auto *part = new ScenePartData();
            part->setId(i + 1);
            part->partType = types[i];
            scene->scenePartList.appendData(part);
            // The record alone does not appear in the tree, so its node is added by hand.
            TreeItem<ScenePartData> node;
            node.id = i + 1;
            scene->scenePartList.root.children.append(node);
        }
        int id = -1;
        inSequence([&] {
            id = static_cast<CreateItemCommand *>(
                     CreateItemCommand::Register(ProjectData::DataTypeScenePart, besideId, -1, "part", "",
                                                 { { "sceneId", 1 }, { "partType", partType } }))
                     ->getNewId();
        });
        EXPECT_EQ(scene->scenePartList.getData(id)->partType, partType);
        for (int i = 0; i < scene->scenePartList.root.children.count(); i++) {
            if (scene->scenePartList.root.children[i].id == id)
                return i;
        }
        return -1;
    };
    // The last part of type 1 or lower is the 1 at position 3, so the new part lands at 4, ahead
    // of the closing 2.
    EXPECT_EQ(place({ 2, 0, 0, 1, 2 }, 1), 4);
    EXPECT_EQ(place({ 2 }, 0), 1) << "no part of type 0 or lower: after the last child";
    EXPECT_EQ(place({ 1, 2 }, 0), 2);
    // The existing type 0 part stands at position 0, so the new one goes to 1 and stays in front
    // of the type 2 part.
    EXPECT_EQ(place({ 0, 2 }, 0), 1);
    EXPECT_EQ(place({}, 2), 0);
    // By type alone the part would land at 1; standing beside id 2, at position 1, moves it to 2.
    EXPECT_EQ(place({ 0, 2 }, 0, 2), 2) << "beside an item the part goes directly after it";
    // The reverse case: by type it would go to 2, after both zeros, but beside id 1 it goes to 1.
    EXPECT_EQ(place({ 0, 0, 2 }, 0, 1), 1);
}

// A new object stands in its own physics layout, as every object read from a project does,
// through undo and redo: the layout's joints and its drawing order name that part.
TEST_F(TreeCommandTest, ANewObjectHasItsOwnPhysicsPart)
{
    int id = -1;
    inSequence([&] {
        id = static_cast<CreateItemCommand *>(CreateItemCommand::Register(ProjectData::DataTypeObject, -1, -1, "hero", "", {}))
                 ->getNewId();
    });
    undoRedo.undo();
    undoRedo.redo();
    // Looked up only after the redo, because the undo took the object out of the collection; a
    // pointer fetched earlier might not be the record that is there now.
    ObjectData *object = project.collection<ObjectData>().getData(id);
    ASSERT_TRUE(object);
    // The own part always has this fixed id, while its sceneObject carries the id of the object it
    // stands for.
    const ScenePartData *self = object->physicsPartList.getData(ObjectData::kSelfPhysicsPartId);
    ASSERT_TRUE(self);
    EXPECT_EQ(self->sceneObject.objectId(), id);
    EXPECT_EQ(self->getName(), "hero");
}

// Keys beyond the tree key and the part's kind are carried, not read: a new part is a plain
// record that its creator sets up with edits of its own.
TEST_F(TreeCommandTest, ANewScenePartReadsNoPlacementKeys)
{
    auto *scene = new SceneData();
    scene->setId(1);
    project.treeData(static_cast<SceneData *>(nullptr), QVariant())->appendData(scene);
    int id = -1;
    inSequence([&] {
        // Both owner keys are present, and "sceneId" decides the tree. "objectId" 4 names no
        // object here and must neither redirect the part nor end up in it.
        id = static_cast<CreateItemCommand *>(
                 CreateItemCommand::Register(ProjectData::DataTypeScenePart, -1, -1, "part", "",
                                             { { "sceneId", 1 }, { "partType", 0 }, { "objectId", 4 },
                                               { "x", 120.0 }, { "y", 80.0 }, { "layerIndex", 2 } }))
                 ->getNewId();
    });
    const ScenePartData *part = scene->scenePartList.getData(id);
    ASSERT_TRUE(part);
    // A default-made part serves as the yardstick, so the test holds even if the default values
    // change.
    const ScenePartData plain;
    EXPECT_EQ(part->sceneObject.objectId(), plain.sceneObject.objectId());
    EXPECT_EQ(part->sceneObject.getValue("x"), plain.sceneObject.getValue("x"));
    EXPECT_EQ(part->sceneObject.getValue("y"), plain.sceneObject.getValue("y"));
    EXPECT_EQ(part->layerIndex, plain.layerIndex);
}

TEST_F(TreeCommandTest, MovesPutEntriesBeforeOrIntoTheTargetAndUndoRestoresEveryPlace)
{
    const int folder = addImageFolder(-1, -1);
    const int a = createImage(folder, -1);
    const int b = createImage(folder, -1);
    const int c = createImage(folder, -1);
    const int t = createImage(folder, -1);
    const int other = addImageFolder(-1, -1);
    const int deep = createImage(other, -1);
    // The ids are 1 for the folder, 2 to 5 for a, b, c and t, 6 for other and 7 for deep, so this
    // reads "1(2 3 4 5) 6(7)".
    const QString start = imageShape();

    // With before set, the entries go directly in front of the target; otherwise they go to the
    // end inside it, -1 being the root. They land in the order of ids, whatever folders they came
    // from: deep and b before a gives "1(7 3 2 4 5) 6()". When a folder and its own child are both
    // listed, the child is taken out and placed after the folder.
    struct Case {
        QList<int> ids;
        bool before;
        int target;
        QString expected;
    } cases[] = {
        { { a, b }, true, t, QString("1(%1 %2 %3 %4) 6(%5)").arg(c).arg(a).arg(b).arg(t).arg(deep) },
        { { a, deep }, false, -1, QString("1(%1 %2 %3) 6() %4 %5").arg(b).arg(c).arg(t).arg(a).arg(deep) },
        { { deep, b }, true, a, QString("1(%1 %2 %3 %4 %5) 6()").arg(deep).arg(b).arg(a).arg(c).arg(t) },
        { { other, deep }, true, folder, QString("6() %1 1(%2 %3 %4 %5)").arg(deep).arg(a).arg(b).arg(c).arg(t) },
        { {}, true, t, start },
    };
    for (const Case &m : cases) {
        inSequence([&] { MoveTreeItemCommand::Register(ProjectData::DataTypeImage, m.ids, m.before, m.target, "", {}); });
        EXPECT_EQ(imageShape(), m.expected);
        // Holds for the empty move as well: its sequence has an undo step of its own, or this undo
        // would take back the creation of deep.
        undoRedo.undo();
        EXPECT_EQ(imageShape(), start);
        undoRedo.redo();
        EXPECT_EQ(imageShape(), m.expected) << "redo repeats the move";
        undoRedo.undo();
    }
}

TEST_F(TreeCommandTest, MovesThatWouldLoseEntriesAreRefusedWhole)
{
    const int folder = addImageFolder(-1, -1);
    const int inner = addImageFolder(folder, -1);
    const int a = createImage(inner, -1);
    const int b = createImage(-1, -1);
    // Reads "1(2(3)) 4", with folder 1, inner 2, a 3 and b 4.
    const QString start = imageShape();

    // In several cases b alone could be moved, but it is listed with an entry that cannot. The
    // whole move is then dropped and b stays where it was.
    struct Case {
        QList<int> ids;
        bool before;
        int target;
    } cases[] = {
        { { b, folder }, false, a },  // into its own subtree
        { { b, folder }, true, inner },
        { { b }, true, 77 },          // missing target
        { { b }, true, -1 },          // the root has no place before it
        { { b, 78 }, false, -1 },     // missing entry
        { { b }, false, b },
    };
    for (const Case &m : cases) {
        inSequence([&] { MoveTreeItemCommand::Register(ProjectData::DataTypeImage, m.ids, m.before, m.target, "", {}); });
        EXPECT_EQ(imageShape(), start);
        // A refused move still uses up one undo step. Otherwise this undo would remove b and the
        // shape would differ.
        undoRedo.undo();
        EXPECT_EQ(imageShape(), start);
    }
    inSequence([&] { MoveTreeItemCommand::Register(17, { b }, false, -1, "", {}); });
    EXPECT_EQ(imageShape(), start);
}

TEST_F(TreeCommandTest, RenameSwitchesTheNameWithoutNestedCommands)
{
    const int folder = addImageFolder(-1, -1);
    const int stepsBefore = undoRedo.undoStack()->count();
    inSequence([&] { RenameTreeItemNameCommand::Register(ProjectData::DataTypeImage, folder, "Renamed", "", {}); });
    EXPECT_EQ(images()->getData(folder)->getName(), "Renamed");
    // Exactly one more step: the rename changes the name itself and pushes no further command onto
    // the stack.
    EXPECT_EQ(undoRedo.undoStack()->count(), stepsBefore + 1);
    undoRedo.undo();
    EXPECT_EQ(images()->getData(folder)->getName(), "folder1");

    // Created before the two renames so that it catches what they report.
    MessageCapture messages;
    // No image has id 99, so there is nothing to rename and the existing folder must keep its
    // name.
    inSequence([&] { RenameTreeItemNameCommand::Register(ProjectData::DataTypeImage, 99, "x", "", {}); });
    inSequence([&] { RenameTreeItemNameCommand::Register(ProjectData::DataTypeScenePart, 1, "x", "", {}); });
    EXPECT_EQ(images()->getData(folder)->getName(), "folder1");
    EXPECT_GE(messages.count("sceneId/objectId not specified"), 1) << "a scene part's rename names no owner";
}

} // namespace
