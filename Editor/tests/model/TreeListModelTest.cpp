/*
 * Runs the item model behind the editor's tree lists against a real project: filling, merging,
 * filtering, deleting with undo, locking, selecting and walking the tree. Edits made through a
 * model change the project's records and tree inside an undo sequence, and a test then usually
 * calls refresh (a rebuild) or refreshPartial (a merge that keeps matching rows) before it reads
 * the rows. Models are built without being handed a project, so several models in one test show
 * the same data. Owner, scene and part type are set before the data type, because setting the type
 * fills the list.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TransitionFlowData.h"
#include "ProjectData/TreeItem.h"
#include "UndoRedo.h"
#include "quick/DeleteTreeItemCommand.h"
#include "quick/Gui.h"
#include "quick/TreeListItemSelectionModel.h"
#include "quick/TreeListModel.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

#include <functional>

namespace {

// The rows of a model written as names: folders as "name(children)".
QString rowShape(const QStandardItem *item)
{
    // A nameless row adds an empty part, which leaves a trailing blank as in "/(walk run )".
    // Children are written for rows with the folder flag alone, so "/" is a root row without the
    // flag and "/()" a flagged root row with nothing below it.
    QStringList parts;
    for (int i = 0; i < item->rowCount(); i++) {
        const QStandardItem *child = item->child(i);
        const QString name = child->data(TreeListModel::NameRole).toString();
        parts.append(child->data(TreeListModel::FolderRole).toBool() ? QString("%1(%2)").arg(name, rowShape(child))
                                                                       : name);
    }
    return parts.join(" ");
}

// Gives each test a fresh project in a temporary folder with its own undo stack. The helpers wrap
// each edit in a sequence, so one undo() takes back one helper call, however many commands it
// pushed.
class TreeListModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The project lives inside the temporary folder, which is what the file tests below rely
        // on: files under this folder are queued for removal on a deletion, files outside it are
        // not.
        project.setProjectFilename(folder.path() + "/game.tesal");
    }

    // Runs the edit between beginSequence and endSequence, so all the commands it pushes form one
    // step of undo. A test that deletes several ids in one call therefore needs a single undo() to
    // get them all back.
    void inSequence(const std::function<void()> &edit)
    {
        undoRedo.beginSequence("test");
        edit();
        undoRedo.endSequence();
    }

    // Starts at the invisible root, so the model's own root row is part of the text: a tree with
    // one item reads "/(walk)", and a model without rows gives an empty string.
    QString shape(TreeListModel &model) const { return rowShape(model.invisibleRootItem()); }

    // A model of the project's animations with a tester attached for its whole life.
    std::unique_ptr<TreeListModel> animationModel()
    {
        auto model = std::make_unique<TreeListModel>();
        // The tester is attached before the data type is set, so it watches the first fill as
        // well. In Fatal mode the first inconsistent signal or index ends the run.
        testers.emplace_back(std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        model->setDataType(ProjectData::DataTypeAnimation);
        return model;
    }

    // Returns the new record's id, or -1 if the add fails. The parent is looked up among the
    // model's rows, with -1 for the root row, so a folder made just before must be brought in by a
    // refresh before it can serve as parent.
    int add(TreeListModel &model, int parentId, const QString &name)
    {
        int id = -1;
        inSequence([&] { id = model.addItem(model.getModelIndexById(parentId), name); });
        return id;
    }

    // The model picks the name itself: the first folder of a list is called "folder1", which the
    // expected shapes below count on.
    int addFolder(TreeListModel &model, int parentId)
    {
        int id = -1;
        inSequence([&] { id = model.addFolder(model.getModelIndexById(parentId)); });
        return id;
    }

    // The ids of an object "hero" with a local switch "heroDoor" beside the project's switch
    // "projectDoor".
    struct SwitchOwners
    {
        int objectId = -1;
        int heroDoor = -1;
        int projectDoor = -1;
    };

    // Makes the object, then the two switches: the object's first unless the project's is asked
    // for first.
    SwitchOwners addLocalAndProjectSwitch(bool projectSwitchFirst = false)
    {
        // Separate models make the object and the two switches, because the owner of a new switch
        // is the object id of the list it is added to. Id 0 stands for the project itself.
        SwitchOwners owners;
        TreeListModel objects;
        objects.setDataType(ProjectData::DataTypeObject);
        owners.objectId = add(objects, -1, "hero");
        TreeListModel local;
        local.setObjectId(owners.objectId);
        local.setDataType(ProjectData::DataTypeSwitch);
        TreeListModel own;
        own.setObjectId(0);
        own.setDataType(ProjectData::DataTypeSwitch);
        // Both orders are used below, and the search over all owners has to list the project's
        // group first in either case.
        if (projectSwitchFirst)
            owners.projectDoor = add(own, -1, "projectDoor");
        owners.heroDoor = add(local, -1, "heroDoor");
        if (!projectSwitchFirst)
            owners.projectDoor = add(own, -1, "projectDoor");
        return owners;
    }

    // Declared first so that it is destroyed last: the folder and its files outlive the project
    // and the undo stack.
    QTemporaryDir folder;
    ProjectData project;
    UndoRedo undoRedo;
    // Kept here rather than beside the model, so a tester lives until the fixture goes and also
    // sees the model being destroyed.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(TreeListModelTest, ANewModelShowsNothingUntilItHasADataType)
{
    TreeListModel model;
    EXPECT_EQ(model.rowCount(), 0);
    // Without a data type there is not even a root row, so id -1, which names the root row later,
    // does not exist yet.
    EXPECT_FALSE(model.getRootIndex().isValid());
    EXPECT_FALSE(model.exists(-1));
    QSignalSpy changed(&model, &TreeListModel::dataTypeChanged);
    model.setDataType(ProjectData::DataTypeImage);
    // Setting the same type again is no change, which is why a single signal is expected for two
    // calls.
    model.setDataType(ProjectData::DataTypeImage);
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.getRootIndex().data(TreeListModel::IdRole).toInt(), -1);
    EXPECT_EQ(model.getRootIndex().data(TreeListModel::NameRole).toString(), "/");
    // After a plain fill the count includes the root row itself, so an empty list counts 1.
    EXPECT_EQ(model.getItemCount(), 1);
}

// One row follows its record without a rebuild: its name and bits come back from the record,
// a rename or a new id the caller made is mirrored, and ids no row has change nothing.
TEST_F(TreeListModelTest, SingleRowsFollowTheirRecordsInPlace)
{
    TreeListModel model;
    model.setDataType(ProjectData::DataTypeObject);
    const int folderId = addFolder(model, -1);
    model.refresh();
    const int heroId = add(model, folderId, "hero");
    model.refresh();
    ObjectData *hero = project.collection<ObjectData>().getData(heroId);
    const bool operatable = hero->operatable();
    // Written straight into the record, so the row still says "hero" until updateItem reads the
    // record again.
    hero->name = "knight";
    inSequence([&] { hero->setValue("operatable", !operatable); });
    // The index is held across the updates that follow. That works because they change the row in
    // place, where a rebuild would replace the rows and leave it invalid.
    const QModelIndex row = model.getModelIndexById(heroId);
    const QVariant folderFlag = row.data(TreeListModel::FolderRole);

    model.updateItem(heroId);
    EXPECT_EQ(row.data(TreeListModel::NameRole).toString(), "knight");
    // The flag was flipped above, so bit 1 is expected exactly when the object was not operatable
    // before.
    EXPECT_EQ(row.data(TreeListModel::InfoBitRole).toInt(), operatable ? 0 : 1);
    EXPECT_EQ(row.data(TreeListModel::FolderRole), folderFlag);
    // The root row has no record to read a name from and must keep its "/".
    model.updateItem(-1);
    EXPECT_EQ(model.getRootIndex().data(TreeListModel::NameRole).toString(), "/");

    MessageCapture messages;
    model.updateName(heroId, "paladin");
    EXPECT_EQ(row.data(TreeListModel::NameRole).toString(), "paladin");
    // Only the row gets the new id; the record in the project keeps its old one. After the call
    // the row answers to 9 and no longer to the id it was made with.
    model.reassignItemId(heroId, 9);
    EXPECT_FALSE(model.exists(heroId));
    EXPECT_TRUE(model.exists(9));
    EXPECT_TRUE(messages.warnings().isEmpty());
    // An id without a row is ignored by all three calls, but updateItem does so silently while the
    // other two warn once each. That makes two "item not found 77" messages in all, and no row 78
    // appears.
    model.updateItem(77);
    model.updateName(77, "nobody");
    model.reassignItemId(77, 78);
    EXPECT_EQ(messages.count("TreeListModel::updateName"), 1);
    EXPECT_EQ(messages.count("TreeListModel::reassignItemId"), 1);
    EXPECT_EQ(messages.count("item not found 77"), 2);
    EXPECT_FALSE(model.exists(78));

    // The dump names the parent first and then the row, indented by three blanks, with the id and
    // name the row has by now.
    model.DumpItem(model.itemFromIndex(row));
    EXPECT_EQ(messages.count(QString("parent up\n%1: folder1\n   9: paladin").arg(folderId)), 1);
}

// The merge walks up from the last row: of two rows of one id the lower stays; a kept row
// keeps its folder flag, and a node without a record still gets a row.
TEST_F(TreeListModelTest, APartialRefreshKeepsTheLowerOfTwoRowsAndNodesWithoutRecords)
{
    TreeListModel model;
    model.setDataType(ProjectData::DataTypeObject);
    const int walk = add(model, -1, "walk");
    const int run = add(model, -1, "run");
    model.refresh();
    QStandardItem *root = model.topItem();
    // The rows now read walk, run, walk copy, and two of them carry the same id. Since the copy is
    // the lower one it is kept as "walk", and run, which stood above it, has to be placed again
    // below it.
    auto *copy = new QStandardItem("walk copy");
    copy->setData(walk, TreeListModel::IdRole);
    copy->setData(-1, TreeListModel::ObjectIdRole);
    root->appendRow(copy);
    // A value the record would not give, planted as a marker: if 7 were still there after the
    // merge, the old row of run would have been kept.
    model.findItemById(run)->setData(7, TreeListModel::InfoBitRole);
    TreeItem<ObjectData> orphan;
    orphan.id = 50;
    // The node stands in the collection's tree, but no record with id 50 is in its list. The row
    // made for it has no name, hence the trailing blank in the expected shape.
    project.collection<ObjectData>().root.children.append(orphan);

    model.refreshPartial();

    EXPECT_EQ(shape(model), "/(walk run )");
    EXPECT_EQ(root->child(0), copy) << "the lower row of the id stays";
    // The kept row takes its text from the record again, so "walk copy" becomes "walk".
    EXPECT_EQ(copy->text(), "walk");
    EXPECT_EQ(model.findItemById(run)->data(TreeListModel::InfoBitRole).toInt(), 1)
            << "the moved row is made anew";
    EXPECT_NE(model.findItemById(50), nullptr);
    // Run is an item, not a folder, so a merge that wrote the flag afresh would clear it.
    model.findItemById(run)->setData(true, TreeListModel::FolderRole);
    model.refreshPartial();
    EXPECT_TRUE(model.findItemById(run)->data(TreeListModel::FolderRole).toBool()) << "a kept row keeps its flag";
}

TEST_F(TreeListModelTest, AFullRefreshShowsTheCollectionsTree)
{
    auto model = animationModel();
    const int folderId = addFolder(*model, -1);
    model->refreshPartial();
    add(*model, folderId, "walk");
    add(*model, -1, "run");
    model->refresh();
    EXPECT_EQ(shape(*model), "/(folder1(walk) run)");
    // The four are the root row, folder1, walk and run.
    EXPECT_EQ(model->getItemCount(), 4);
    EXPECT_TRUE(model->getModelIndexById(folderId).data(TreeListModel::FolderRole).toBool());
    EXPECT_EQ(model->getItemName(model->getModelIndexById(folderId)), "folder1");
    // getItemName gives an empty string for the root row, although its name role holds "/".
    EXPECT_EQ(model->getItemName(model->getRootIndex()), "");
}

TEST_F(TreeListModelTest, APartialRefreshOnUnchangedDataMovesNoRows)
{
    auto model = animationModel();
    const int folderId = addFolder(*model, -1);
    model->refreshPartial();
    add(*model, folderId, "a");
    add(*model, -1, "b");
    model->refresh();
    // The spies are attached after the full refresh, so they count the signals of the merge alone.
    // Zero dataChanged signals means that even writes of equal values must not be announced.
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    model->refreshPartial();
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(model->getItemCount(), 4);
}

TEST_F(TreeListModelTest, APartialRefreshKeepsTheRowsThatStillMatch)
{
    auto model = animationModel();
    const int a = add(*model, -1, "a");
    const int b = add(*model, -1, "b");
    model->refresh();
    // The item's address is the proof of identity: it must be the same object after the order has
    // changed and again after the rename. A merge that rebuilt the rows would show the right shape
    // but fail here.
    QStandardItem *rowB = model->findItemById(b);
    inSequence([&] { model->moveIdListBeforeIndex(model->getModelIndexById(a), { b }); });
    model->refreshPartial();
    EXPECT_EQ(shape(*model), "/(b a)");
    EXPECT_EQ(model->findItemById(b), rowB);
    inSequence([&] { model->changeItemName(model->getModelIndexById(b), "bee"); });
    model->refreshPartial();
    EXPECT_EQ(shape(*model), "/(bee a)");
    EXPECT_EQ(model->findItemById(b), rowB);
}

TEST_F(TreeListModelTest, FilteringThenClearingEqualsAFreshRefresh)
{
    auto model = std::make_unique<TreeListModel>();
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The project's own list searched alone.
    model->setObjectId(0);
    // Together with object id 0 this limits the filter to the project's own list. With the self
    // object left unset, a filter run on the same list groups the switches by owner instead, as a
    // later test shows.
    model->setSelfObjectId(0);
    model->setDataType(ProjectData::DataTypeSwitch);
    const int folderId = addFolder(*model, -1);
    model->refreshPartial();
    add(*model, folderId, "door");
    add(*model, -1, "doorBell");
    add(*model, -1, "lamp");
    model->refresh();
    const QString full = shape(*model);
    // "door" is part of both door and doorBell but not of lamp. The folder's own name does not
    // match; it stays because a row inside it does.
    model->setFilterText("door");
    EXPECT_EQ(shape(*model), "/(folder1(door) doorBell)");
    // Nothing inside folder1 contains "Bell", so the folder goes too. The narrower text is set
    // over the earlier one, without clearing it in between.
    model->setFilterText("Bell");
    EXPECT_EQ(shape(*model), "/(doorBell)");
    model->setFilterText("");
    EXPECT_EQ(shape(*model), full);
    // A second model that was never filtered shows what the list should be, so a row or a count
    // left over from filtering would differ from it.
    TreeListModel fresh;
    fresh.setObjectId(0);
    fresh.setSelfObjectId(0);
    fresh.setDataType(ProjectData::DataTypeSwitch);
    EXPECT_EQ(shape(fresh), full);
    EXPECT_EQ(model->getItemCount(), fresh.getItemCount());
}

// The flow's start scene is marked up its folders; the flow's own scene list greys the scenes
// already placed or leaves them out.
TEST_F(TreeListModelTest, TheSceneListMarksTheStartSceneAndThePlacedScenes)
{
    project.appendNewTransitionFlowScreen(true, -1, 0, 0);
    auto scenes = std::make_unique<TreeListModel>();
    QAbstractItemModelTester tester(scenes.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    scenes->setDataType(ProjectData::DataTypeScene);
    const int outer = addFolder(*scenes, -1);
    scenes->refreshPartial();
    const int inner = addFolder(*scenes, outer);
    scenes->refreshPartial();
    const int start = add(*scenes, inner, "start");
    const int other = add(*scenes, -1, "other");
    // Having a screen is what puts a scene on the flow, so this one call both places the scene and
    // makes it the start.
    inSequence([&] { project.setTransitionFlowScreenValue(project.makeAndGetTransitionFlowScreenIdBySceneId(start), "start", true); });
    scenes->refreshPartial();
    auto bit = [&](TreeListModel &model, int id) { return model.findItemById(id)->data(TreeListModel::InfoBitRole).toInt(); };
    // The mark climbs from the scene through inner to outer, so a closed folder still shows that
    // the start scene is inside. The scene beside them stays at 0.
    EXPECT_EQ(bit(*scenes, start), 1);
    EXPECT_EQ(bit(*scenes, inner), 1);
    EXPECT_EQ(bit(*scenes, outer), 1);
    EXPECT_EQ(bit(*scenes, other), 0);
    EXPECT_EQ(scenes->topItem()->data(TreeListModel::InfoBitRole), QVariant(0)) << "the root row is never the start";
    scenes->refresh();
    EXPECT_EQ(scenes->topItem()->data(TreeListModel::InfoBitRole), QVariant(0)) << "nor after a full refresh";

    TreeListModel flowList;
    QAbstractItemModelTester flowTester(&flowList, QAbstractItemModelTester::FailureReportingMode::Fatal);
    flowList.setDataType(ProjectData::DataTypeScene);
    // Setting the hide filter runs a filter pass even for 0. With 0 the placed scenes stay in the
    // list in grey; with 1 they are left out.
    flowList.setHideFilter(0);
    auto color = [&](int id) { return flowList.findItemById(id)->data(TreeListModel::ColorRole).toString(); };
    EXPECT_EQ(color(start), "gray");
    EXPECT_EQ(color(other), "black");
    {
        MessageCapture messages;
        flowList.setHideFilter(1);
        // One skip is logged for the one placed scene, so no other scene was dropped.
        EXPECT_EQ(messages.count("skip for placed " + QString::number(start)), 1);
    }
    EXPECT_EQ(flowList.findItemById(start), nullptr);
    EXPECT_NE(flowList.findItemById(inner), nullptr) << "folders stay";
    EXPECT_NE(flowList.findItemById(other), nullptr);

    // Moving the start clears the old marks on a partial refresh.
    inSequence([&] { project.setTransitionFlowScreenValue(project.makeAndGetTransitionFlowScreenIdBySceneId(other), "start", true); });
    // The rows of start and its folders are kept by the merge, so their old marks have to be reset
    // as well as the new one set.
    scenes->refreshPartial();
    EXPECT_EQ(bit(*scenes, other), 1);
    EXPECT_EQ(bit(*scenes, start), 0);
    EXPECT_EQ(bit(*scenes, outer), 0);
    // The hide filter set above stays in force for a merge. Both scenes have a screen by now, so
    // both are missing from this list.
    flowList.refreshPartial();
    EXPECT_EQ(flowList.findItemById(other), nullptr) << "placed on the flow now";
    EXPECT_EQ(flowList.findItemById(start), nullptr) << "its screen stays on the flow";
}

// A folder deleted with the start scene inside passes the start to the first scene of the
// record list, not to the scene that comes first on the flow.
TEST_F(TreeListModelTest, DeletingAFolderWithTheStartScenePassesTheStartToTheFirstSceneOfTheList)
{
    project.appendNewTransitionFlowScreen(true, -1, 0, 0);
    TreeListModel scenes;
    scenes.setDataType(ProjectData::DataTypeScene);
    const int folderId = addFolder(scenes, -1);
    scenes.refreshPartial();
    const int start = add(scenes, folderId, "start");
    const int first = add(scenes, -1, "first");
    const int second = add(scenes, -1, "second");
    TransitionFlowData &flow = project.transitionFlowData();
    // The screens are made in the order start, second, first, while the records stand in the order
    // start, first, second. The two orders name different successors, so the test can tell which
    // one is used.
    inSequence([&] {
        project.setTransitionFlowScreenValue(project.makeAndGetTransitionFlowScreenIdBySceneId(start), "start", true);
        project.makeAndGetTransitionFlowScreenIdBySceneId(second);
        project.makeAndGetTransitionFlowScreenIdBySceneId(first);
    });
    ASSERT_EQ(flow.getStartSceneId(), start);

    // Deleting the folder takes the start scene with it. Passing on the start belongs to the same
    // step, because the single undo below brings back both the scene and its role.
    inSequence([&] { scenes.deleteIdList({ folderId }); });
    ASSERT_EQ(project.collection<SceneData>().getData(start), nullptr);
    EXPECT_EQ(flow.getStartSceneId(), first) << "the second scene stands first on the flow";
    undoRedo.undo();
    EXPECT_EQ(flow.getStartSceneId(), start);
}

// A scene's portal tree sums up its folders after every rebuild, not only after a lock.
TEST_F(TreeListModelTest, PortalFoldersSumUpTheirPortalsAfterEveryRebuild)
{
    TreeListModel portals;
    portals.setDataType(ProjectData::DataTypeTransitionPortal);
    const int folderId = addFolder(portals, -1);
    portals.refreshPartial();
    const int portalId = add(portals, folderId, "gate");
    // No scene with id 7 is made here. The scene id stored in the portal's area is enough for the
    // list of scene 7 to hold the portal.
    inSequence([&] { project.setTransitionPortalAreaValue(portalId, 0, "sceneId", 7); });
    auto scenePortals = std::make_unique<TreeListModel>();
    QAbstractItemModelTester tester(scenePortals.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    scenePortals->setSceneId(7);
    scenePortals->setPartType(Gui::PartTypePortal);
    scenePortals->setDataType(ProjectData::DataTypeTransitionPortal);
    inSequence([&] { scenePortals->setProperty(portalId, "locked", true); });
    auto bits = [&](int id) { return scenePortals->findItemById(id)->data(TreeListModel::InfoBitRole).toInt(); };
    // Bit 1 of the info bits is the lock. The check masks it so that other bits of the row do not
    // matter.
    ASSERT_EQ(bits(portalId) & 1, 1);
    // The filter comes last because its text stays in force afterwards; "ga" lets gate pass and
    // with it the folder.
    for (const char *rebuild : { "full", "partial", "filter" }) {
        SCOPED_TRACE(rebuild);
        if (QString(rebuild) == "full")
            scenePortals->refresh();
        else if (QString(rebuild) == "partial")
            scenePortals->refreshPartial();
        else
            scenePortals->setFilterText("ga");
        EXPECT_EQ(bits(folderId) & 1, 1) << "the folder shows its locked portal";
    }
}

// A merge keeps a portal folder that holds no portal of the scene (a folder just made there
// must stay to take portals); a rebuild and a filter run leave it out.
TEST_F(TreeListModelTest, AScenesPortalListKeepsAnEmptyFolderOnlyWhenMerging)
{
    TreeListModel portals;
    portals.setDataType(ProjectData::DataTypeTransitionPortal);
    const int elsewhere = addFolder(portals, -1);
    portals.refreshPartial();
    const int gate = add(portals, elsewhere, "gate");
    // This portal belongs to scene 8, so for scene 7 its folder is empty. The door at the top
    // belongs to scene 7 and shows that the list itself is filled.
    inSequence([&] { project.setTransitionPortalAreaValue(gate, 0, "sceneId", 8); });
    const int here = add(portals, -1, "door");
    inSequence([&] { project.setTransitionPortalAreaValue(here, 0, "sceneId", 7); });
    TreeListModel scenePortals;
    QAbstractItemModelTester tester(&scenePortals, QAbstractItemModelTester::FailureReportingMode::Fatal);
    scenePortals.setSceneId(7);
    scenePortals.setPartType(Gui::PartTypePortal);
    scenePortals.setDataType(ProjectData::DataTypeTransitionPortal);
    EXPECT_EQ(shape(scenePortals), "/(door)");
    EXPECT_EQ(scenePortals.getItemCount(), 2);
    // The merge brings in the folder that the first fill left out, so the count rises from 2 to 3:
    // the root row, folder1 and door.
    scenePortals.refreshPartial();
    EXPECT_EQ(shape(scenePortals), "/(folder1() door)");
    EXPECT_EQ(scenePortals.getItemCount(), 3);
    scenePortals.refresh();
    EXPECT_EQ(shape(scenePortals), "/(door)");
}

// A filter run counts the rows below the top row: none when nothing passes.
TEST_F(TreeListModelTest, AFilterThatNothingPassesLeavesNoRowsBelowTheTop)
{
    TreeListModel model;
    model.setObjectId(0);
    model.setSelfObjectId(0);
    model.setDataType(ProjectData::DataTypeSwitch);
    add(model, -1, "door");
    add(model, -1, "lamp");
    model.refresh();
    QSignalSpy counted(&model, &TreeListModel::itemCountChanged);
    model.setFilterText("zzz");
    // The root row stays and keeps its folder flag, so the shape has empty brackets and is not a
    // bare "/".
    EXPECT_EQ(shape(model), "/()");
    // The plain refresh counted three rows including the root row; a filter run leaves that row
    // out. Code that compares counts has to know which of the two ran last.
    EXPECT_EQ(model.getItemCount(), 0);
    model.setFilterText("door");
    EXPECT_EQ(model.getItemCount(), 1);
    EXPECT_EQ(counted.count(), 2);
}

// A list whose owner is unset or gone shows the lone root row, quietly: a page may name its
// owner before the owner exists, or keep showing it after it is deleted.
TEST_F(TreeListModelTest, AListWithoutItsOwnerShowsOnlyTheRootAndWarnsOfNothing)
{
    // Both owners have a switch, so an empty list in the cases below comes from the owner that was
    // asked for and not from a project without switches.
    const SwitchOwners owners = addLocalAndProjectSwitch();
    struct Case {
        const char *what;
        int dataType;
        int objectId;
    };
    // -1 is an owner that was not chosen and 777 one that does not exist. Both must give the same
    // result for each type.
    const Case cases[] = {
        { "switches of no object", ProjectData::DataTypeSwitch, -1 },
        { "switches of a missing object", ProjectData::DataTypeSwitch, 777 },
        { "variables of no object", ProjectData::DataTypeVariable, -1 },
        { "variables of a missing object", ProjectData::DataTypeVariable, 777 },
        { "the layout of a missing object", ProjectData::DataTypeScenePart, 777 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MessageCapture capture;
        TreeListModel model;
        model.setObjectId(c.objectId);
        model.setDataType(c.dataType);
        ASSERT_EQ(model.rowCount(), 1);
        // There are no brackets here: the lone root row does not carry the folder flag, unlike the
        // root row of a list that a filter has emptied.
        EXPECT_EQ(shape(model), "/");
        EXPECT_EQ(capture.count("not found"), 0) << qPrintable(capture.warningText());
    }
    // The same type with an owner that exists does list its switches, so the cases above are not
    // empty for some other reason.
    TreeListModel local;
    local.setObjectId(owners.objectId);
    local.setDataType(ProjectData::DataTypeSwitch);
    EXPECT_TRUE(shape(local).contains("heroDoor")) << qPrintable(shape(local));
}

// A filter narrows the list it is typed into: an owner list that names another object as the
// running one still shows only its own owner's switches, never that object's.
TEST_F(TreeListModelTest, FilteringOneOwnersListNarrowsThatOwnersSwitches)
{
    const SwitchOwners owners = addLocalAndProjectSwitch();
    TreeListModel model;
    model.setObjectId(0);
    model.setSelfObjectId(owners.objectId);
    model.setDataType(ProjectData::DataTypeSwitch);
    model.refresh();

    model.setFilterText("Door");

    // heroDoor contains "Door" as well, so it would show up if the filter looked at the self
    // object's switches.
    EXPECT_EQ(shape(model), "/(projectDoor)");
    EXPECT_EQ(model.topItem()->child(0)->data(TreeListModel::ObjectIdRole).toInt(), 0);
}

TEST_F(TreeListModelTest, TheAllOwnersSearchTakesTheProjectsOwnSwitchesForOwnerZero)
{
    const int objectId = addLocalAndProjectSwitch(true).objectId;

    // An object's list whose filter searches everywhere.
    TreeListModel model;
    model.setObjectId(objectId);
    // With this flag a filter run takes in the switches of all owners, although the list itself
    // belongs to one object.
    model.setFullSearchOnFiltering(true);
    model.setSelfObjectId(objectId);
    model.setDataType(ProjectData::DataTypeSwitch);
    model.setFilterText("Door");
    QStandardItem *top = model.topItem();
    // The top row now holds one row per owner, each with its matching switches below it. The owner
    // rows carry the owner's id in the object id role, 0 for the project.
    ASSERT_EQ(top->rowCount(), 2);
    EXPECT_EQ(top->child(0)->data(TreeListModel::ObjectIdRole).toInt(), 0);
    EXPECT_EQ(rowShape(top->child(0)), "projectDoor");
    EXPECT_EQ(top->child(1)->data(TreeListModel::ObjectIdRole).toInt(), objectId);
    // An object also has preset switches, but their names do not contain "Door", so the filter
    // leaves heroDoor alone in the group.
    EXPECT_EQ(rowShape(top->child(1)), "heroDoor");
}

TEST_F(TreeListModelTest, DeletingANestedFolderIsUndoneAndRedoneToTheSameState)
{
    auto model = animationModel();
    const int outer = addFolder(*model, -1);
    model->refreshPartial();
    add(*model, outer, "a");
    const int inner = addFolder(*model, outer);
    model->refreshPartial();
    add(*model, inner, "b");
    add(*model, -1, "c");
    model->refreshPartial();
    auto &animations = project.collection<AnimationData>();
    // The order of the record list is separate from the order of the tree. An undo that appended
    // the records at the end could still show the right tree, so the names are compared in list
    // order too.
    auto recordOrder = [&] {
        QStringList names;
        for (const AnimationData *record : animations.items)
            names.append(record->getName());
        return names.join(",");
    };
    const QString shapeBefore = shape(*model);
    const QString orderBefore = recordOrder();
    const QString jsonBefore = animations.toCompactJson();

    // The folder and its own child chosen together delete the folder once.
    inSequence([&] { model->deleteIdList({ inner, outer }); });
    model->refreshPartial();
    EXPECT_EQ(shape(*model), "/(c)");
    EXPECT_EQ(animations.items.count(), 1);

    undoRedo.undo();
    model->refreshPartial();
    EXPECT_EQ(shape(*model), shapeBefore);
    EXPECT_EQ(recordOrder(), orderBefore);
    EXPECT_EQ(animations.toCompactJson(), jsonBefore);

    undoRedo.redo();
    model->refreshPartial();
    EXPECT_EQ(shape(*model), "/(c)");
    undoRedo.undo();
    // A full refresh this time, so the restored state is checked without relying on rows that
    // earlier merges kept.
    model->refresh();
    EXPECT_EQ(shape(*model), shapeBefore);
    EXPECT_EQ(recordOrder(), orderBefore);
}

TEST_F(TreeListModelTest, ADeletionSkipsIdsThatAreNotInTheTree)
{
    auto model = animationModel();
    add(*model, -1, "kept");
    const int gone = add(*model, -1, "gone");
    model->refreshPartial();
    auto &animations = project.collection<AnimationData>();
    const QString jsonBefore = animations.toCompactJson();
    MessageCapture messages;

    // The list holds a valid id twice, an unknown id and the root. The first occurrence of gone is
    // deleted and the other three entries are passed over without a warning.
    inSequence([&] { model->deleteIdList({ gone, 999, gone, -1 }); });
    model->refreshPartial();
    EXPECT_EQ(shape(*model), "/(kept)");
    EXPECT_EQ(messages.count("item not found"), 0) << "each item is taken once";

    undoRedo.undo();
    model->refreshPartial();
    EXPECT_EQ(animations.toCompactJson(), jsonBefore);
    undoRedo.redo();
    model->refreshPartial();
    EXPECT_EQ(shape(*model), "/(kept)");
}

// An undo that cannot find the place of an entry stops there: the entries before it stay
// removed rather than coming back without the ones they were deleted with.
TEST_F(TreeListModelTest, AnUndoStopsAtTheFirstEntryWhoseParentIsGone)
{
    auto model = animationModel();
    const int first = add(*model, -1, "first");
    const int folder = addFolder(*model, -1);
    model->refreshPartial();
    const int inside = add(*model, folder, "inside");
    auto &animations = project.collection<AnimationData>();
    inSequence([&] { model->deleteIdList({ first, inside }); });
    int index = -1;
    // getParent returns the node that holds the folder and writes the folder's position in it to
    // index. Taking the folder out here bypasses the undo stack, so the undo below finds no parent
    // for inside.
    TreeItem<AnimationData> *parent = animations.root.getParent(folder, &index);
    ASSERT_TRUE(parent);
    parent->takeAt(index);
    MessageCapture messages;

    // Entries come back in reverse order of their removal: inside is tried first and fails, so
    // first is not restored although its own parent, the root, still exists.
    undoRedo.undo();
    EXPECT_EQ(messages.count("treeItem of id not found"), 1) << messages.warningText().toStdString();
    EXPECT_FALSE(animations.getData(inside));
    EXPECT_FALSE(animations.getData(first)) << "the earlier entry stays removed";
    EXPECT_FALSE(animations.root.find(first));
}

TEST_F(TreeListModelTest, UndoingADeletionWithdrawsTheFilesItQueuedAndNoOthers)
{
    // The queue of files to remove is reached through static calls, not through the fixture's own
    // stack, so it may hold names from an earlier test. It is emptied at both ends of this one.
    UndoRedo::clearRemoveFilename();
    const QString file = folder.path() + "/img/a.png";
    ASSERT_TRUE(QDir().mkpath(folder.path() + "/img"));
    QFile(file).open(QIODevice::WriteOnly);
    // This name stands for a file queued by some earlier edit. Undoing the deletion must take out
    // a.png and leave this name, so clearing the whole queue would fail the check.
    UndoRedo::addRemoveFilename("earlier.png");
    auto model = std::make_unique<TreeListModel>();
    model->setDataType(ProjectData::DataTypeImage);
    const int folderId = addFolder(*model, -1);
    model->refreshPartial();
    const int imageId = add(*model, folderId, "a");
    // Set directly in the record, after the add and outside the undo stack. The deletion reads the
    // file name from the record at the moment it runs.
    project.collection<ImageData>().getData(imageId)->filename = file;

    inSequence([&] { model->deleteIdList({ folderId }); });
    EXPECT_TRUE(UndoRedo::getRemoveFilenames().contains(file));
    undoRedo.undo();
    EXPECT_EQ(UndoRedo::getRemoveFilenames(), QSet<QString>({ "earlier.png" }));
    undoRedo.redo();
    EXPECT_TRUE(UndoRedo::getRemoveFilenames().contains(file));
    UndoRedo::clearRemoveFilename();
}

TEST_F(TreeListModelTest, FilesOutsideTheProjectAreNeverQueued)
{
    UndoRedo::clearRemoveFilename();
    QTemporaryDir outside;
    // The link lies inside the project folder but points out of it, so a file named through it is
    // outside although its path begins with the folder's path.
    ASSERT_TRUE(QFile::link(outside.path(), folder.path() + "/link"));
    // Three ways to leave the folder: a step up, a link and an absolute path. The first two begin
    // with the project's own path, so comparing the beginnings of the names would not be enough.
    const QStringList names = { folder.path() + "/../escape.png", folder.path() + "/link/x.png", "/etc/passwd" };
    auto model = std::make_unique<TreeListModel>();
    model->setDataType(ProjectData::DataTypeImage);
    const int folderId = addFolder(*model, -1);
    model->refreshPartial();
    for (const QString &name : names) {
        const int id = add(*model, folderId, "x");
        project.collection<ImageData>().getData(id)->filename = name;
    }
    inSequence([&] { model->deleteIdList({ folderId }); });
    EXPECT_TRUE(UndoRedo::getRemoveFilenames().isEmpty());
}

TEST_F(TreeListModelTest, TheDigestOfADeletedResourceComesBackOnUndo)
{
    const QString file = folder.path() + "/anim/walk.png";
    ASSERT_TRUE(QDir().mkpath(folder.path() + "/anim"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("walk");
    // Closed before the digest is taken, so that the four bytes are on disk when updateDigest
    // reads the file.
    out.close();
    project.digestTable().setProjectPath(folder.path());
    ASSERT_TRUE(project.updateDigest(file, QByteArray()));
    // A copy taken before the deletion. The fields are compared one by one after the undo, the
    // datetime too, which would differ if the entry were computed anew.
    const DigestTable::Entry entry = project.digestTable().entry(file);
    TreeListModel model;
    model.setDataType(ProjectData::DataTypeAnimOnly);
    const int id = add(model, -1, "walk");
    project.collection<AnimOnlyData>().getData(id)->filename = file;
    UndoRedo::resetSavedFilename();

    inSequence([&] { model.deleteIdList({ id }); });
    EXPECT_FALSE(project.digestTable().contains(file));
    EXPECT_TRUE(UndoRedo::getRemoveFilenames().contains(file)) << "the deleted resource's file stays for good";
    undoRedo.undo();
    // Opened by the name the restored record holds, since what matters is that the resource finds
    // its file again with the same content.
    QFile back(project.collection<AnimOnlyData>().getData(id)->filename);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly)) << "undo left the resource without its file";
    EXPECT_EQ(back.readAll(), QByteArray("walk"));
    const DigestTable::Entry restored = project.digestTable().entry(file);
    EXPECT_EQ(restored.digest, entry.digest);
    EXPECT_EQ(restored.datetime, entry.datetime) << "the entry comes back as it was, not as a new copy";
    EXPECT_EQ(restored.size, entry.size);
    EXPECT_EQ(restored.modified, entry.modified);
    undoRedo.redo();
    EXPECT_FALSE(project.digestTable().contains(file));
}

// A failed add takes back what its own sequence recorded, never the edit before it.
TEST_F(TreeListModelTest, AFailedAddRollsBackOnlyWhatItRecorded)
{
    auto model = animationModel();
    const int kept = add(*model, -1, "kept");
    // This model has no data type, so its addItem fails with -1 and records nothing.
    TreeListModel broken;
    struct Case {
        const char *what;
        std::function<void()> failedAdd;
    };
    const Case cases[] = {
        { "an add that recorded nothing", [&] { EXPECT_EQ(broken.addItem(QModelIndex(), "x"), -1); } },
        { "an add that recorded a step", [&] {
             model->addFolder(model->getModelIndexById(-1));
             EXPECT_EQ(broken.addItem(QModelIndex(), "x"), -1);
         } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The position on the undo stack and the number of records are taken before the sequence,
        // and the roll-back must return to exactly these. In the first case the sequence is empty,
        // so a plain undo would take back the add of "kept".
        const int index = undoRedo.undoStack()->index();
        const int records = project.collection<AnimationData>().items.count();
        inSequence(c.failedAdd);

        undoRedo.rollBackLastSequence();

        EXPECT_EQ(project.collection<AnimationData>().items.count(), records);
        EXPECT_NE(project.collection<AnimationData>().getData(kept), nullptr) << "the edit before stays done";
        EXPECT_EQ(undoRedo.undoStack()->index(), index);
        // A step that is rolled back is dropped and does not move to the redo side, so a failed
        // add cannot be brought back with redo.
        EXPECT_FALSE(undoRedo.canRedo());
        undoRedo.rollBackLastSequence();
        EXPECT_NE(project.collection<AnimationData>().getData(kept), nullptr) << "a second roll-back finds nothing";
    }
}

TEST_F(TreeListModelTest, ABadDataTypePushesNothingAndReportsFailure)
{
    const int before = undoRedo.undoStack()->count();
    undoRedo.beginSequence("test");
    const QVariant result = DeleteTreeItemCommand::Register(25, { 1 }, QString(), {});
    undoRedo.endSequence();
    // Register reports a failure by returning a string, which callers can tell from a success by
    // the type of the variant.
    EXPECT_EQ(result.type(), QVariant::String);
    const QUndoStack *stack = undoRedo.undoStack();
    // Ending a sequence without commands may leave nothing on the stack or an empty macro. Either
    // is accepted, as long as no command was recorded.
    EXPECT_TRUE(stack->count() == before || stack->command(stack->count() - 1)->childCount() == 0);
}

TEST_F(TreeListModelTest, AnObjectKeepsItsOwnPartThroughUndoAndRedo)
{
    TreeListModel model;
    model.setDataType(ProjectData::DataTypeObject);
    const int id = add(model, -1, "hero");
    // An ASSERT inside the lambda leaves the lambda and not the test, so the undo and redo below
    // still run after a failed first check. The part list must hold exactly one part, with the
    // fixed id and the object's name.
    auto check = [&] {
        ObjectData *object = project.collection<ObjectData>().getData(id);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->physicsPartList.root.folder);
        ASSERT_EQ(object->physicsPartList.items.count(), 1);
        EXPECT_EQ(object->physicsPartList.items.first()->getId(), int(ObjectData::kSelfPhysicsPartId));
        EXPECT_EQ(object->physicsPartList.items.first()->getName(), "hero");
    };
    check();
    undoRedo.undo();
    EXPECT_EQ(project.collection<ObjectData>().getData(id), nullptr);
    // Redo makes the object again and has to bring its part along: a missing part or a second one
    // would fail the count in check().
    undoRedo.redo();
    check();
}

TEST_F(TreeListModelTest, ANewSceneGetsACamera)
{
    TreeListModel model;
    model.setDataType(ProjectData::DataTypeScene);
    const int id = add(model, -1, "stage");
    TreeListModel parts;
    parts.setSceneId(id);
    // Part type 2 selects the list that holds the cameras of the scene.
    parts.setPartType(2);
    parts.setDataType(ProjectData::DataTypeScenePart);
    EXPECT_EQ(rowShape(parts.topItem()), "Camera");
    // The only camera of a scene stays; a scene without cameras lets its parts go.
    const int cameraId = parts.topItem()->child(0)->data(TreeListModel::IdRole).toInt();
    // isDeleteable answers a question and does not stop anything: the deletion that follows still
    // removes the only camera. A caller has to ask before it calls deleteIdList.
    EXPECT_FALSE(parts.isDeleteable({ cameraId }));
    inSequence([&] { parts.deleteIdList({ cameraId }); });
    parts.refreshPartial();
    EXPECT_EQ(parts.topItem()->rowCount(), 0);
    EXPECT_TRUE(parts.isDeleteable({}));
}

// The camera of a new scene shows the project's screen, and goes with the scene on undo.
TEST_F(TreeListModelTest, ANewScenesCameraIsTheScreensSizeUntilUndone)
{
    // Set before the scene is added, because the camera takes its size when it is made.
    project.setScreenWidth(960);
    project.setScreenHeight(540);
    TreeListModel model;
    model.setDataType(ProjectData::DataTypeScene);
    const int id = add(model, -1, "stage");
    const SceneData *scene = project.collection<SceneData>().getData(id);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->scenePartList.items.count(), 1);
    // The size is read from the saved form of the part, so the check also covers what would be
    // written with the project.
    const QJsonObject saved = QJsonDocument::fromJson(
        scene->scenePartList.items.first()->toJson("", "", false, false).toUtf8()).object();
    const QJsonObject camera = saved.value("camera").toObject();
    EXPECT_EQ(camera.value("width").toDouble(), 960.0) << QJsonDocument(saved).toJson().constData();
    EXPECT_EQ(camera.value("height").toDouble(), 540.0);

    undoRedo.undo();
    EXPECT_EQ(project.collection<SceneData>().getData(id), nullptr);
    EXPECT_TRUE(project.collection<SceneData>().items.isEmpty());
}

TEST_F(TreeListModelTest, TheSelectionGivesTreeOrderWithoutRowsBelowASelectedFolder)
{
    auto model = animationModel();
    const int folderId = addFolder(*model, -1);
    model->refreshPartial();
    const int a = add(*model, folderId, "a");
    const int b = add(*model, -1, "b");
    const int c = add(*model, -1, "c");
    model->refreshPartial();
    TreeListItemSelectionModel selection(model.get());
    QSignalSpy changed(&selection, &TreeListItemSelectionModel::selectedIdListChanged);
    // The rows are picked from the bottom up to tell the two lists apart: getSelectedIdList keeps
    // the order of picking, while getTreeSelectedIdList gives tree order and leaves out a, whose
    // folder is selected too.
    for (int id : { c, a, folderId })
        selection.select(model->getModelIndexById(id), QItemSelectionModel::Select);
    EXPECT_EQ(selection.getSelectedIdList(), QList<int>({ c, a, folderId }));
    EXPECT_EQ(selection.getTreeSelectedIdList(), QList<int>({ folderId, c }));
    EXPECT_EQ(changed.count(), 3);
    // The first argument lies below the second, so the range works in either direction. It covers
    // the folder, a, b and c, and a is again left out under its folder.
    selection.setSelectedBetween(c, folderId);
    EXPECT_EQ(selection.getTreeSelectedIdList(), QList<int>({ folderId, b, c }));
    selection.setSelectedIdList({});
    EXPECT_EQ(selection.getSelectedCount(), 0);
}

// A tree of folders and items: / (outer(a inner(b)) c), with the ids of each row.
struct SmallTree {
    int outer, a, inner, b, c;
};

// Adds a ready tree of two nested folders and three items to the fixture. In pre-order the rows
// are the root row, outer, a, inner, b, c, and the expectations about order, depth and focus below
// can be read off this sequence.
class TreeNavigationTest : public TreeListModelTest
{
protected:
    void SetUp() override
    {
        TreeListModelTest::SetUp();
        model = animationModel();
        ids.outer = addFolder(*model, -1);
        model->refreshPartial();
        ids.a = add(*model, ids.outer, "a");
        ids.inner = addFolder(*model, ids.outer);
        // inner needs a row before b can be added to it, as the parent is found by its row.
        model->refreshPartial();
        ids.b = add(*model, ids.inner, "b");
        ids.c = add(*model, -1, "c");
        model->refreshPartial();
    }

    QModelIndex at(int id) const { return model->getModelIndexById(id); }

    std::unique_ptr<TreeListModel> model;
    SmallTree ids {};
};

TEST_F(TreeNavigationTest, RowsKnowTheirDepthParentAndAncestors)
{
    struct Case {
        int id;
        int depth;
        int parentId;
        int ancestorId;
    };
    // The root row has depth -1 and the rows right below it depth 0. The ancestor is the row of
    // depth 0 above a row, or the row itself if it is one: b climbs over inner to outer, while c
    // is its own.
    const Case cases[] = {
        { -1, -1, -1, -1 },
        { ids.outer, 0, -1, ids.outer },
        { ids.a, 1, ids.outer, ids.outer },
        { ids.inner, 1, ids.outer, ids.outer },
        { ids.b, 2, ids.inner, ids.outer },
        { ids.c, 0, -1, ids.c },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(model->getDepth(at(c.id)), c.depth);
        EXPECT_EQ(model->getParentId(at(c.id)), c.parentId);
        EXPECT_EQ(model->getAncestorId(at(c.id)), c.ancestorId);
    }
    EXPECT_EQ(model->getDepth(QModelIndex()), -1);
    EXPECT_EQ(model->getParentId(QModelIndex()), -1);
    // The number is how many steps to climb, and 0 gives the row itself. b lies three rows below
    // the root row, so a walk of 4 steps has no row to end on and gives an invalid index.
    EXPECT_EQ(model->getAncestor(at(ids.b), 2), at(ids.outer));
    EXPECT_EQ(model->getAncestor(at(ids.b), 0), at(ids.b));
    EXPECT_FALSE(model->getAncestor(at(ids.b), 4).isValid()) << "a walk past the top-level row";
    EXPECT_TRUE(model->isAncestor(at(ids.outer), at(ids.b)));
    EXPECT_TRUE(model->isAncestor(at(ids.inner), at(ids.b)));
    EXPECT_FALSE(model->isAncestor(at(ids.b), at(ids.b))) << "no row is its own ancestor";
    EXPECT_FALSE(model->isAncestor(at(-1), at(ids.b))) << "the top row is never an ancestor";
    EXPECT_FALSE(model->isAncestor(at(ids.inner), at(ids.c)));
}

TEST_F(TreeNavigationTest, TreeOrderQueriesFollowThePreOrderOfTheRows)
{
    // The first id is lower when its row comes after the second one in pre-order. A row is not
    // lower than itself, and ids without rows are not ordered at all.
    EXPECT_TRUE(model->isLower(ids.c, ids.b));
    EXPECT_FALSE(model->isLower(ids.b, ids.c));
    EXPECT_FALSE(model->isLower(ids.b, ids.b));
    EXPECT_FALSE(model->isLower(777, 778));
    EXPECT_EQ(model->getFocusIdList(ids.b).toList(), QVariantList({ -1, ids.outer, ids.inner, ids.b }));
    // The path leads from the root row down to the row to focus. For -5 it leads to the first item
    // that is not a folder, which is a, while the unknown id 777 gives an empty path.
    EXPECT_EQ(model->getFocusIdList(-5).toList(), QVariantList({ -1, ids.outer, ids.a }));
    EXPECT_TRUE(model->getFocusIdList(777).toList().isEmpty());
    // A folder is replaced by the items below it at any depth: outer gives a and b, c stands for
    // itself, and the unknown id is dropped.
    EXPECT_EQ(model->getNonFolderIdList({ ids.outer, ids.c, 777 }), QList<int>({ ids.a, ids.b, ids.c }));
    EXPECT_EQ(model->getNonFolderIdList({ -1 }), QList<int>({ ids.a, ids.b, ids.c }));
    // Rows below a listed folder go with it and are no place to focus afterwards.
    EXPECT_EQ(model->getNextOrPreviousId({ ids.inner }), ids.c);
    // c is the last row, so the choice falls back to the row before it in pre-order, even though
    // that row lies deeper in the tree.
    EXPECT_EQ(model->getNextOrPreviousId({ ids.c }), ids.b);
    EXPECT_EQ(model->getNextOrPreviousId({ ids.a, ids.c }), ids.outer) << "nothing follows c: the row before a";
    // The whole tree goes, so there is no row to move to and the answer is the root's id.
    EXPECT_EQ(model->getNextOrPreviousId({ -1 }), -1);
}

TEST_F(TreeNavigationTest, TheReachTreeHoldsTheRowsBetweenTwoItemsWithTheirAncestors)
{
    // Writes the opening of one node without its closing brace, so that either a list of children
    // or the brace can follow.
    auto head = [&](int id, bool folder, bool skip) {
        return QString("{\"id\":%1,\"name\":%2,\"folder\":%3,\"skip\":%4")
            .arg(id)
            .arg(JsonWrapper::getJsonString(model->data(at(id), TreeListModel::NameRole).toString()))
            .arg(folder ? "true" : "false")
            .arg(skip ? "true" : "false");
    };
    const QString children = ",\"children\":[";
    // The rows from the inner folder up to c: b inside, a before it left out, the
    // ancestors written to be skipped.
    EXPECT_EQ(model->getReachTree(ids.inner, ids.c),
              "[" + head(-1, true, true) + children + head(ids.outer, true, true) + children
                  + head(ids.inner, true, false) + children + head(ids.b, false, false) + "}]}]}]}]");
    EXPECT_EQ(model->getReachTree(ids.c, ids.a), "[]") << "the start comes after the end";
    // An end that does not exist is not reached, so the walk runs on to the last row, which here
    // is c itself.
    EXPECT_EQ(model->getReachTree(ids.c, 777), "[" + head(-1, true, true) + children + head(ids.c, false, false) + "}]}]");
}

TEST_F(TreeNavigationTest, TopLevelSelectionAndCheckSet)
{
    TreeListModel flat;
    flat.setStartPoint(true);
    flat.setDataType(ProjectData::DataTypeObject);
    // The start point has a row of its own beside the root row, and it comes first.
    ASSERT_EQ(flat.rowCount(), 2);
    flat.setSelectedBetween(-1, TreeListModel::kStartPointId);
    EXPECT_EQ(flat.getSelectedIdList(), QList<int>({ TreeListModel::kStartPointId, -1 }));
    // With the last argument true the row becomes the whole selection, so the start point drops
    // out of it.
    flat.setSelected(-1, true, true);
    EXPECT_EQ(flat.getSelectedIdList(), QList<int>({ -1 }));
    // A range between ids without rows selects nothing and also clears what was selected before.
    flat.setSelectedBetween(555, 556);
    EXPECT_TRUE(flat.getSelectedIdList().isEmpty());
    // With the start point row the object model's focus path opens the root folder first.
    EXPECT_EQ(flat.getFocusIdList(-1).toList(), QVariantList({ -1, TreeListModel::kStartPointId }));
    EXPECT_EQ(flat.getFocusIdList(TreeListModel::kStartPointId).toList(),
              QVariantList({ -1, TreeListModel::kStartPointId }));

    // The check set is a list of pairs. Checking 0, 1 adds a pair and unchecking 3, 9 removes one;
    // the result comes back in ascending order, so 0, 1 stands before 0, 2 although it was added
    // last.
    model->setCheckList(QVariantList { QVariantList { 3, 9 }, QVariantList { 0, 2 } });
    model->updateChecked(0, 1, true);
    model->updateChecked(3, 9, false);
    EXPECT_EQ(model->getCheckList().toList(),
              QVariantList({ QVariant(QVariantList { 0, 1 }), QVariant(QVariantList { 0, 2 }) }));
}

TEST_F(TreeListModelTest, ADeletionThatCannotKeepItsFilesPushesNothing)
{
    auto model = std::make_unique<TreeListModel>();
    model->setDataType(ProjectData::DataTypeImage);
    const int id = add(*model, -1, "a");
    // A deletion keeps files in this directory for its undo. With the directory gone it has to
    // give up before it touches the project.
    ASSERT_TRUE(QDir(undoRedo.getTemporaryDirPath()).removeRecursively());
    const int steps = undoRedo.undoStack()->index();
    MessageCapture messages;

    inSequence([&] { model->deleteIdList({ id }); });

    EXPECT_NE(project.collection<ImageData>().getData(id), nullptr) << "the image stays";
    EXPECT_EQ(undoRedo.undoStack()->index(), steps) << "no step was pushed";
    EXPECT_FALSE(undoRedo.canRedo());
    EXPECT_EQ(messages.count("ProjectData::onInvokeAlertRequested"), 1) << "the user is told";
    // Put back so that code running after this test finds the directory again.
    ASSERT_TRUE(QDir().mkpath(undoRedo.getTemporaryDirPath()));
}

// A scene keeps one camera at least; without cameras its parts may go (and be cut).
TEST_F(TreeListModelTest, TheDeleteGuardKeepsTheLastCameraOfAScene)
{
    TreeListModel scenes;
    scenes.setDataType(ProjectData::DataTypeScene);
    const int sceneId = add(scenes, -1, "stage");
    TreeListModel parts;
    parts.setSceneId(sceneId);
    parts.setPartType(2);
    parts.setDataType(ProjectData::DataTypeScenePart);
    const int first = parts.topItem()->child(0)->data(TreeListModel::IdRole).toInt();
    const int folderId = addFolder(parts, -1);
    parts.refreshPartial();
    // Adding to this list makes a camera, so the scene has two: one at the top and one inside the
    // folder.
    const int second = add(parts, folderId, "camera 2");
    parts.refreshPartial();
    TreeListModel physics;
    physics.setSceneId(sceneId);
    physics.setPartType(1);
    physics.setDataType(ProjectData::DataTypeScenePart);

    struct Case {
        const char *what;
        const TreeListModel *model;
        QList<int> ids;
        bool deleteable;
    };
    // A folder counts with all that lies below it, so folder and first together cover both cameras
    // and are refused. The physics list is asked about the same ids but holds no cameras, so its
    // answer is yes.
    const Case cases[] = {
        { "one of two cameras", &parts, { first }, true },
        { "both cameras", &parts, { first, second }, false },
        { "a folder holding the other camera", &parts, { folderId, first }, false },
        { "the root folder", &parts, { -1 }, false },
        { "nothing", &parts, {}, true },
        { "a physics list", &physics, { first, second }, true },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.model->isDeleteable(c.ids), c.deleteable) << c.what;
    // Copying takes nothing away, so it is allowed where deleting is refused.
    EXPECT_TRUE(parts.isCopyable({ first, second }));
    EXPECT_TRUE(scenes.isDeleteable({ sceneId }));
    EXPECT_TRUE(scenes.isCopyable({ -1 }));

    EXPECT_FALSE(parts.isLastCamera(first)) << "one of two cameras";
    inSequence([&] { parts.deleteIdList({ first }); });
    EXPECT_FALSE(parts.isDeleteable({ second })) << "the only camera stays";
    EXPECT_TRUE(parts.isLastCamera(second));
    EXPECT_FALSE(physics.isLastCamera(second)) << "physics lists hold no cameras";
    // Changing the kind of the part that is left turns the scene's last camera into something
    // else. The guard protects a last camera and not a last part, so the same id may go now.
    project.collection<SceneData>().getData(sceneId)->scenePartList.getData(second)->others.othersType = 1;
    EXPECT_TRUE(parts.isDeleteable({ second })) << "a scene without cameras lets its parts go";
}

TEST_F(TreeListModelTest, LockingAFolderLocksThePartsBelowItWithUndo)
{
    TreeListModel scenes;
    scenes.setDataType(ProjectData::DataTypeScene);
    const int sceneId = add(scenes, -1, "stage");
    TreeListModel parts;
    parts.setSceneId(sceneId);
    parts.setPartType(2);
    parts.setDataType(ProjectData::DataTypeScenePart);
    const int folderId = addFolder(parts, -1);
    parts.refreshPartial();
    const int cameraId = parts.topItem()->child(0)->data(TreeListModel::IdRole).toInt();
    // The camera is moved into the folder, so a lock set at the root has to pass through a folder
    // to reach it.
    inSequence([&] { parts.moveIdListIntoIndex(parts.getModelIndexById(folderId), { cameraId }); });
    parts.refreshPartial();
    auto bits = [&](int id) { return parts.findItemById(id)->data(TreeListModel::InfoBitRole).toInt(); };
    // The info bits of a part are 1 for locked and 2 for visible, so a fresh camera reads 2 and a
    // locked one 2 + 1 = 3.
    ASSERT_EQ(bits(cameraId), 2);
    QSignalSpy icons(&parts, &TreeListModel::infoIconChanged);

    inSequence([&] { parts.setProperty(-1, "locked", true); });

    // The rows show the new bits at once, without a refresh, and infoIconChanged is sent for the
    // folder as well as the part. After an undo a refresh is needed before the rows are read.
    EXPECT_EQ(bits(cameraId), 3);
    EXPECT_EQ(bits(folderId) & 1, 1);
    QList<int> signalled;
    for (const QList<QVariant> &args : icons)
        signalled.append(args.at(0).toInt());
    EXPECT_TRUE(signalled.contains(cameraId));
    EXPECT_TRUE(signalled.contains(folderId));
    EXPECT_TRUE(project.isModified()) << "the change is an edit of the project";
    undoRedo.undo();
    parts.refreshPartial();
    EXPECT_EQ(bits(cameraId), 2) << "undo unlocks the part";
    // Hiding the unlocked part clears bit 2 and leaves 0. The unknown id after it changes nothing.
    parts.setProperty(cameraId, "visible", false);
    EXPECT_EQ(bits(cameraId), 0);
    parts.setProperty(777, "locked", true);
    EXPECT_EQ(bits(cameraId), 0);
    const QString name = project.getScenePartDataValue(true, sceneId, cameraId, "name").toString();
    // 7 is a value the record would not give. The call below refuses the name but still rewrites
    // the row, so the bits return to 0 and the signal is sent.
    parts.findItemById(cameraId)->setData(7, TreeListModel::InfoBitRole);
    icons.clear();
    parts.setProperty(cameraId, "name", "renamed");
    EXPECT_EQ(project.getScenePartDataValue(true, sceneId, cameraId, "name").toString(), name)
            << "only the lock and the visibility are set from the tree";
    EXPECT_EQ(bits(cameraId), 0) << "the row reads its bits from the record again";
    ASSERT_FALSE(icons.isEmpty());
    EXPECT_EQ(icons.first().at(0).toInt(), cameraId);
}

// A portal's lock set from the tree is an edit like any other: the project counts as changed
// (closing asks to save it, or the lock would be lost) and undo takes it back.
TEST_F(TreeListModelTest, APortalLockFromTheTreeMarksTheProjectChanged)
{
    TreeListModel portals;
    portals.setDataType(ProjectData::DataTypeTransitionPortal);
    const int portalId = add(portals, -1, "gate");
    inSequence([&] { project.setTransitionPortalAreaValue(portalId, 0, "sceneId", 3); });
    // Marks the present position of the undo stack as the saved one, so the setup edits no longer
    // count as changes and the lock alone can set isModified.
    undoRedo.updateSavedIndex();
    ASSERT_FALSE(project.isModified()) << "as after a save";
    TreeListModel scenePortals;
    scenePortals.setSceneId(3);
    scenePortals.setPartType(Gui::PartTypePortal);
    scenePortals.setDataType(ProjectData::DataTypeTransitionPortal);

    inSequence([&] { scenePortals.setProperty(portalId, "locked", true); });

    EXPECT_TRUE(project.getTransitionPortalValue(portalId, "locked").toBool());
    EXPECT_TRUE(project.isModified());
    undoRedo.undo();
    EXPECT_FALSE(project.getTransitionPortalValue(portalId, "locked").toBool());
}

// A list of the running object's switches renames that object's switch, not one of the
// project's.
TEST_F(TreeListModelTest, RenamingInASelfObjectListRenamesTheObjectsOwnSwitch)
{
    const SwitchOwners owners = addLocalAndProjectSwitch();
    TreeListModel local;
    local.setObjectId(owners.objectId);
    local.setDataType(ProjectData::DataTypeSwitch);
    TreeListModel own;
    own.setObjectId(0);
    own.setDataType(ProjectData::DataTypeSwitch);
    own.refresh();
    const QString projectShape = shape(own);
    TreeListModel self;
    self.setSelfObjectId(owners.objectId);
    // The list names its owner by the placeholder SelfObject, and the self object id says which
    // object that is. The rename has to resolve this to the hero, or it would not reach the right
    // switch.
    self.setObjectId(Gui::SelfObject);
    self.setDataType(ProjectData::DataTypeSwitch);

    inSequence([&] { self.changeItemName(self.getModelIndexById(owners.heroDoor), "heroGate"); });

    local.refresh();
    own.refresh();
    EXPECT_TRUE(shape(local).contains("heroGate")) << shape(local).toStdString();
    EXPECT_FALSE(shape(local).contains("heroDoor"));
    // The whole shape of the project's list is compared, so a rename that went to any of its
    // switches would show.
    EXPECT_EQ(shape(own), projectShape);
}

// A filter run leaves the rows it keeps as they are, and a node without its record passes only
// while every name does, with an empty name.
TEST_F(TreeListModelTest, FilteringKeepsTheRolesOfKeptRowsAndShowsNodesWithoutRecordsNameless)
{
    TreeListModel model;
    model.setObjectId(0);
    model.setSelfObjectId(0);
    model.setDataType(ProjectData::DataTypeSwitch);
    const int door = add(model, -1, "door");
    add(model, -1, "lamp");
    model.refresh();
    // Colour and name are changed in the row alone while the record still says "door". A filter
    // run that wrote the kept rows again from their records would lose both.
    model.findItemById(door)->setData("red", TreeListModel::ColorRole);
    model.findItemById(door)->setData("front door", TreeListModel::NameRole);
    TreeItem<SwitchData> orphan;
    orphan.id = 50;
    project.collection<SwitchData>().root.children.append(orphan);
    MessageCapture messages;

    // Runs a filter pass with no filter text, so every name passes, the missing name of the orphan
    // too.
    model.setHideFilter(0);

    EXPECT_EQ(shape(model), "/(front door lamp )");
    EXPECT_EQ(messages.count("data not found"), 1);
    EXPECT_EQ(model.findItemById(door)->data(TreeListModel::ColorRole).toString(), "red");
    // "o" is in the door's name and not in "lamp". An empty name contains no text at all, so the
    // orphan drops out as well.
    model.setFilterText("o");
    EXPECT_EQ(shape(model), "/(front door)") << "the nameless node fails a filter text";
}

// The search over every owner's switches runs whatever the filter text, an empty one included.
TEST_F(TreeListModelTest, TheAllOwnersSearchRunsWithoutAFilterText)
{
    addLocalAndProjectSwitch();
    TreeListModel model;
    // The self object is left unset here, and that makes a filter run on the project's list cover
    // all owners.
    model.setObjectId(0);
    model.setDataType(ProjectData::DataTypeSwitch);
    model.refresh();

    // Setting the hide filter starts the run without a filter text. The plain refresh before it
    // showed the list without groups by owner.
    model.setHideFilter(0);

    QStandardItem *top = model.topItem();
    ASSERT_EQ(top->rowCount(), 2);
    EXPECT_EQ(top->child(0)->text(), project.getGlobalObjectName());
    EXPECT_EQ(rowShape(top->child(0)), "projectDoor");
    EXPECT_EQ(top->child(1)->text(), "hero");
    EXPECT_TRUE(rowShape(top->child(1)).endsWith(" heroDoor")) << "after the object's preset switches";
}

// Filtering a part list whose scene has gone leaves its rows as they are.
TEST_F(TreeListModelTest, FilteringAPartListWithoutItsSceneKeepsItsRows)
{
    TreeListModel scenes;
    scenes.setDataType(ProjectData::DataTypeScene);
    const int sceneId = add(scenes, -1, "stage");
    TreeListModel parts;
    parts.setSceneId(sceneId);
    parts.setPartType(Gui::PartTypeOthers);
    parts.setDataType(ProjectData::DataTypeScenePart);
    const QString before = shape(parts);
    const int count = parts.getItemCount();
    // Makes sure there are rows to lose; with an empty list the comparison below would prove
    // nothing.
    ASSERT_GT(count, 0);
    inSequence([&] { scenes.deleteIdList({ sceneId }); });

    // No part is named "zzz", so a filter that ran would empty the list. Unchanged rows show that
    // the run stops when the scene cannot be found.
    parts.setFilterText("zzz");

    EXPECT_EQ(shape(parts), before);
    EXPECT_EQ(parts.getItemCount(), count);
}

} // namespace
