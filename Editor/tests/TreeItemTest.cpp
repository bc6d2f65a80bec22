/*
 * Checks the tree collections of a project, in which records (items) are kept beside a tree of
 * nodes (root) that refers to them by id. Many tests fill a collection with addRecords and then
 * assign root.children by hand, so that records and nodes can also disagree on purpose. From there
 * they go through lookups, deletion, owner keys, the compact text and the full JSON form, and
 * compare ids, pointers or text. Collections of the fixture's project are reached with treeData,
 * whose key names the owner; some tests use a local TreeDataTemplate that belongs to no project.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/VariableData.h"
#include "ProjectData/TreeItem.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A collection filled with records of the given ids and names, none in the tree yet.
template<class T>
void addRecords(TreeDataTemplate<T> *list, const QList<QPair<int, QString>> &records)
{
    // The collection receives plain pointers from new, and nothing here frees them. A repeated
    // call adds to what is already there, which the tests use to extend a list halfway.
    for (const auto &pair : records) {
        auto *record = new T();
        record->setId(pair.first);
        record->name = pair.second;
        list->appendData(record);
    }
}

// Builds a node by value with its children inline, so a whole tree can be written as one nested
// expression. A node carries an id and no name, which allows nodes whose id has no record. T has
// to be given at the call, as in node<ImageData>(2), because an int alone does not tell the record
// type.
template<class T>
TreeItem<T> node(int id, bool folder = false, const QList<TreeItem<T>> &children = {})
{
    TreeItem<T> item;
    item.id = id;
    item.folder = folder;
    item.children = children;
    return item;
}

// Reads one level only: the ids of the given nodes in their order, without going into their
// children.
QList<int> childIds(const QList<TreeItem<ImageData>> &children)
{
    QList<int> ids;
    for (const auto &child : children)
        ids.append(child.id);
    return ids;
}

class TreeItemTest : public ::testing::Test
{
protected:
    // The null pointer is there for its type alone, which selects the kind of collection. The key
    // is left invalid because images belong to the project itself and not to one of its objects or
    // scenes.
    TreeDataTemplate<ImageData> *images() { return project.treeData(static_cast<ImageData *>(nullptr), QVariant()); }

    ProjectData project;
};

// A free name comes back unchanged, and a taken one gets the number after the highest in use, not
// the first gap: with Scene and Scene3 the result is Scene4. Zero padding follows the wanted name,
// so Stage05 beside Stage7 gives 7 + 1 written with two digits, Stage08. A number in brackets is
// counted up inside them.
TEST_F(TreeItemTest, ValidNamesFollowTheNumberingOfTheTakenName)
{
    struct Case {
        QStringList names;
        QString wanted;
        QString expected;
    } cases[] = {
        { { "Scene" }, "Scene", "Scene1" },
        { { "Scene", "Scene3" }, "Scene", "Scene4" },
        { { "Stage05", "Stage7" }, "Stage05", "Stage08" },
        { { "Map(2)" }, "Map(2)", "Map(3)" },
        { { "Other" }, "Free", "Free" },
    };
    // Every case gets a new collection, since names left from an earlier case would count as
    // taken.
    for (const Case &c : cases) {
        TreeDataTemplate<SceneData> scenes;
        for (int i = 0; i < c.names.count(); i++)
            addRecords(&scenes, { { i + 1, c.names[i] } });
        EXPECT_EQ(scenes.getValidName(c.wanted), c.expected) << c.names.join(",").toStdString();
    }
}

TEST_F(TreeItemTest, IdListsLeaveOutReservedIdsAndNewIdsFillGaps)
{
    // The ids come in the order of appending, not sorted. For scenes 99999999 is left out of the
    // id list while its neighbour 99999998 stays, and the name list still counts all four records.
    TreeDataTemplate<SceneData> scenes;
    addRecords(&scenes, { { 1, "a" }, { 99999999, "menu" }, { 99999998, "preview" }, { 4, "b" } });
    EXPECT_EQ(scenes.getIdList(), QList<int>({ 1, 99999998, 4 }));
    EXPECT_EQ(scenes.getNameList().count(), 4);

    // An empty switch collection hands out 2000 first. For images the gap counts: with 1, 2 and 4
    // taken the next id is 3, not 5.
    TreeDataTemplate<SwitchData> switches;
    EXPECT_EQ(switches.getUnusedId(), 2000);
    TreeDataTemplate<ImageData> images;
    addRecords(&images, { { 1, "a" }, { 2, "b" }, { 4, "c" } });
    EXPECT_EQ(images.getUnusedId(), 3);
}

TEST_F(TreeItemTest, SearchesAndDeletionWorkOnTheTreeOnly)
{
    auto *list = images();
    addRecords(list, { { 1, "folder" }, { 2, "a" }, { 3, "b" }, { 4, "c" } });
    list->root.children = { node<ImageData>(1, true, { node<ImageData>(2), node<ImageData>(3) }), node<ImageData>(4) };

    // The root has the id -1, so a search for -1 ends at the root itself.
    EXPECT_EQ(list->getTreeItem(-1), &list->root);
    // Starts at a value other than the expected -1, so the check below proves that getParent
    // writes the index even when it finds no parent.
    int index = -2;
    EXPECT_EQ(list->root.getParent(-1, &index), nullptr);
    EXPECT_EQ(index, -1);
    // Node 3 is the second child of folder 1, hence index 1. The assertion guards the dereference
    // in the next check.
    ASSERT_NE(list->root.getParent(3, &index), nullptr);
    EXPECT_EQ(list->root.getParent(3, &index)->id, 1);
    EXPECT_EQ(index, 1);

    // QList shares its data until one side writes. The append has to detach the nested list as
    // well as the outer one, or folder 1 of the original would grow to three children.
    TreeItem<ImageData> copy = list->root;
    copy.children[0].children.append(node<ImageData>(9));
    EXPECT_EQ(list->root.children[0].children.count(), 2) << "a copy shares nothing it changes";

    // Nodes 2 and 3 go together with their folder, which leaves 4 alone at the root. The second
    // call finds no node 1 any more and reports false.
    EXPECT_TRUE(list->deleteTreeItem(1));
    EXPECT_EQ(childIds(list->root.children), QList<int>({ 4 }));
    EXPECT_EQ(list->items.count(), 4) << "records stay when nodes go";
    EXPECT_FALSE(list->deleteTreeItem(1));

    // deleteData looks for the record, not the node. An id without a record is accepted and
    // changes nothing.
    list->deleteData(99);
    EXPECT_EQ(list->items.count(), 4);
    list->deleteData(2);
    EXPECT_EQ(list->getData(2), nullptr);
}

TEST_F(TreeItemTest, ScenesAreHandedOverNotDeletedWhenTakenOut)
{
    auto *scenes = project.treeData(static_cast<SceneData *>(nullptr), QVariant());
    addRecords(scenes, { { 1, "scene" } });
    // The pointer must be taken before deleteData, because afterwards the collection no longer
    // finds the scene. From then on the caller owns it: reading the name shows that it is still
    // alive, and the delete at the end frees it.
    SceneData *scene = scenes->getData(1);
    scenes->deleteData(1);
    EXPECT_EQ(scenes->getData(1), nullptr);
    EXPECT_EQ(scene->getName(), "scene");
    delete scene;
}

// A tileset taken out leaves every scene's list, also when its record is already gone; scenes
// that never used it keep their lists.
TEST_F(TreeItemTest, ATilesetTakenOutLeavesEverySceneThatUsesIt)
{
    auto *scenes = project.treeData(static_cast<SceneData *>(nullptr), QVariant());
    auto *tilesets = project.treeData(static_cast<TilesetData *>(nullptr), QVariant());
    addRecords(scenes, { { 1, "a" }, { 2, "b" }, { 3, "c" } });
    addRecords(tilesets, { { 5, "ground" }, { 6, "sky" } });
    // The three lists hold tileset 5 among others, not at all, and twice. Removal has to take out
    // every occurrence, so { 6, 5, 5 } becomes { 6 }, and the order of the rest is kept.
    scenes->getData(1)->setTilesetIdList({ 5, 6 });
    scenes->getData(2)->setTilesetIdList({ 6 });
    scenes->getData(3)->setTilesetIdList({ 6, 5, 5 });
    // Like a scene, a tileset is handed over by deleteData and has to be freed by whoever took it
    // out.
    TilesetData *ground = tilesets->getData(5);
    tilesets->deleteData(5);
    EXPECT_EQ(tilesets->getData(5), nullptr);
    EXPECT_EQ(ground->getName(), "ground") << "the record is handed over";
    delete ground;
    EXPECT_EQ(scenes->getData(1)->tilesetIdList(), QList<int>({ 6 }));
    EXPECT_EQ(scenes->getData(2)->tilesetIdList(), QList<int>({ 6 }));
    EXPECT_EQ(scenes->getData(3)->tilesetIdList(), QList<int>({ 6 })) << "no scene keeps naming it";
    // Tileset 7 has no record, yet the scene names it. deleteData must therefore clean the scenes'
    // lists even when its own lookup finds nothing; an early return would leave the 7 behind.
    scenes->getData(2)->setTilesetIdList({ 6, 7 });
    tilesets->deleteData(7);
    EXPECT_EQ(scenes->getData(2)->tilesetIdList(), QList<int>({ 6 })) << "without a record too";
}

TEST_F(TreeItemTest, TreeKeysSelectOwnersCollections)
{
    // Without an owner in the options the key depends on the kind: an empty list for scene parts,
    // -1 for variables.
    EXPECT_EQ(treeKeyParams(ProjectData::DataTypeScenePart, {}), QVariant(QVariantList()));
    EXPECT_EQ(treeKeyParams(ProjectData::DataTypeVariable, {}), QVariant(-1));
    // A scene part key is a pair: whether the owner is a scene, and the owner's id. When both ids
    // are given the scene wins, so 5 and 7 give { true, 5 }.
    EXPECT_EQ(treeKeyParams(ProjectData::DataTypeScenePart, { { "sceneId", 5 }, { "objectId", 7 } }),
              QVariant(QVariantList({ true, 5 })));
    EXPECT_EQ(treeKeyParams(ProjectData::DataTypeScenePart, { { "objectId", 7 } }),
              QVariant(QVariantList({ false, 7 })));

    auto *objects = project.treeData(static_cast<ObjectData *>(nullptr), QVariant());
    addRecords(objects, { { 7, "hero" } });
    // Key 0 stands for the project's own switches, and 7 for the list inside object 7. The two
    // must be different collections, or edits to an object would land in the project.
    ASSERT_NE(project.treeData(static_cast<SwitchData *>(nullptr), 0), nullptr);
    EXPECT_NE(project.treeData(static_cast<SwitchData *>(nullptr), 0), &objects->getData(7)->switchList);
    EXPECT_EQ(project.treeData(static_cast<SwitchData *>(nullptr), 7), &objects->getData(7)->switchList);
    EXPECT_EQ(project.treeData(static_cast<ScenePartData *>(nullptr), QVariantList({ false, 7 })),
              &objects->getData(7)->physicsPartList);
    EXPECT_EQ(project.treeData(static_cast<SwitchData *>(nullptr), -1), project.treeData(static_cast<SwitchData *>(nullptr), 0))
            << "the tree views and commands name the project's own by -1";
    // The empty key names no owner at all and gives null, unlike the id of a missing owner, which
    // gives an empty collection. Callers have to be ready for both.
    EXPECT_EQ(project.treeData(static_cast<ScenePartData *>(nullptr), QVariantList()), nullptr);
}

// An owner that does not exist is read as an empty collection of its own kind and branch, the
// same one on every call; only the owner lookup tells it from an owner without records.
TEST_F(TreeItemTest, MissingOwnersAreReadAsTheirKindsStandByCollection)
{
    // The scene and the object share the id 3 on purpose, so only the flag in the key can tell
    // their part lists apart.
    addRecords(project.treeData(static_cast<SceneData *>(nullptr), QVariant()), { { 3, "stage" } });
    addRecords(project.treeData(static_cast<ObjectData *>(nullptr), QVariant()), { { 3, "hero" } });
    const auto variables = [this](int key) { return project.treeData(static_cast<VariableData *>(nullptr), key); };
    const auto switches = [this](int key) { return project.treeData(static_cast<SwitchData *>(nullptr), key); };
    const auto parts = [this](bool isScene, int id) {
        return project.treeData(static_cast<ScenePartData *>(nullptr), QVariantList { isScene, id });
    };
    const SceneData *scene = project.collection<SceneData>().getData(3);
    const ObjectData *object = project.collection<ObjectData>().getData(3);
    EXPECT_EQ(parts(true, 3), &scene->scenePartList);
    EXPECT_EQ(parts(false, 3), &object->physicsPartList);
    EXPECT_EQ(variables(3), &object->variableList);

    // Since all missing owners of a kind and branch share one collection, a record put into it
    // would show up under each of them. It has to stay empty.
    for (const auto *standBy : { variables(999), variables(1000) })
        ASSERT_TRUE(standBy && standBy->items.isEmpty() && standBy->root.children.isEmpty());
    EXPECT_EQ(variables(999), variables(1000));
    // A wrong owner id must not fall back to the project's own variables, which would show records
    // that belong elsewhere.
    EXPECT_NE(variables(999), variables(0));
    ASSERT_NE(switches(999), nullptr);
    EXPECT_NE(switches(999), switches(0));
    ASSERT_NE(parts(true, 999), nullptr);
    ASSERT_NE(parts(false, 999), nullptr);
    EXPECT_EQ(parts(true, 999), parts(true, 998));
    EXPECT_NE(parts(true, 999), parts(false, 999));
    EXPECT_TRUE(parts(true, 999)->items.isEmpty());

    // ownerTreeData takes the same keys but gives null for a missing owner, so a caller about to
    // add records can tell that there is nowhere to put them. For an existing owner both lookups
    // give the same collection.
    EXPECT_EQ(project.ownerTreeData(static_cast<VariableData *>(nullptr), 999), nullptr);
    EXPECT_EQ(project.ownerTreeData(static_cast<VariableData *>(nullptr), 3), &object->variableList);
    EXPECT_EQ(project.ownerTreeData(static_cast<ScenePartData *>(nullptr), QVariantList { true, 999 }), nullptr);
    EXPECT_EQ(project.ownerTreeData(static_cast<ScenePartData *>(nullptr), QVariantList { false, 3 }),
              &object->physicsPartList);
}

TEST_F(TreeItemTest, CompactTextOfTheTreeViews)
{
    auto *list = project.treeData(static_cast<FontData *>(nullptr), QVariant());
    // The text is compared character by character: an empty tree still writes the line break and
    // the tab between its brackets.
    EXPECT_EQ(list->toCompactJson(), "{ \"id\": -1, \"name\": \"root\", \"folder\": true, \"children\": [\n\t\n] }");

    addRecords(list, { { 5, "A" } });
    list->root.children = { node<FontData>(5) };
    EXPECT_EQ(list->toCompactJson(),
              "{ \"id\": -1, \"name\": \"root\", \"folder\": true, \"children\": [\n\t{\"id\":5,\"name\":\"A\",\"folder\":false}\n] }");

    // The quotes and the backslash have to be escaped for the text to parse at all. The checks go
    // through the parser, so they do not depend on spacing or on the way of escaping.
    addRecords(list, { { 6, "say \"hi\"\\" }, { 7, "empty" } });
    list->root.children = { node<FontData>(6, true, { node<FontData>(5) }), node<FontData>(7, true) };
    const JsonWrapper parsed(list->toCompactJson());
    ASSERT_FALSE(parsed.hasParseError());
    EXPECT_EQ(parsed["children"][0]["name"].toString(), "say \"hi\"\\");
    EXPECT_EQ(parsed["children"][0]["children"][0]["id"].toInt(), 5);
    EXPECT_EQ(parsed["children"][1]["children"].length(), 0) << "an empty folder lists no children";
}

TEST_F(TreeItemTest, FullFormRoundTripsThroughTheProjectJson)
{
    auto *list = images();
    addRecords(list, { { 1, "folder" }, { 2, "a" }, { 3, "sub" }, { 4, "b" }, { 5, "empty" } });
    list->getData(2)->filename = "img/a.png";
    list->root.children = {
        node<ImageData>(1, true, { node<ImageData>(2), node<ImageData>(3, true, { node<ImageData>(4) }) }),
        node<ImageData>(5, true),
    };

    // The root itself is not written. Its children are written one by one and joined inside
    // brackets to form an array.
    QStringList texts;
    for (const auto &child : list->root.children)
        texts.append(child.toJson(QVariantMap()));
    const JsonWrapper json("[" + texts.join(",") + "]");
    ASSERT_FALSE(json.hasParseError()) << texts.join(",").toStdString();
    EXPECT_FALSE(json[1].containsKey("children")) << "an empty folder writes no children member";

    // createFromJson works in two directions: it returns the node with its subtree and appends the
    // records it meets to the given list. The returned node is freed at the end of each turn,
    // after addChild has put it into the new tree.
    TreeDataTemplate<ImageData> read;
    for (int i = 0; i < json.length(); i++) {
        std::unique_ptr<TreeItem<ImageData>> item(TreeItem<ImageData>::createFromJson(json[i], &read.items));
        ASSERT_TRUE(item);
        read.root.addChild(*item);
    }
    // A folder's record comes before those of its children: 3 is read before 4, which lies inside
    // it, and 5 follows once folder 1 is done.
    QList<int> order;
    for (ImageData *record : read.items)
        order.append(record->getId());
    EXPECT_EQ(order, QList<int>({ 1, 2, 3, 4, 5 })) << "records arrive in pre-order";
    EXPECT_EQ(read.getData(2)->filename, project.projectFilePath("img/a.png")) << "stored relative, read back inside the project folder";
    // Comparing the compact texts covers ids, names, folder flags and nesting of both trees in one
    // step.
    EXPECT_EQ(read.toCompactJson(), list->toCompactJson());
}

// A node whose record is gone is left out of the written tree, with a warning, and its
// children take its place: the records below it are saved.
TEST_F(TreeItemTest, ANodeWithoutItsRecordIsWrittenAsItsChildren)
{
    // Ids 2 and 9 have nodes but no records, one inside a folder and one at the top. Children 3
    // and 4 move up into folder 1, and 5 moves up beside it, so the array has two elements.
    auto *list = images();
    addRecords(list, { { 1, "folder" }, { 3, "a" }, { 4, "b" }, { 5, "c" } });
    list->root.children = {
        node<ImageData>(1, true, { node<ImageData>(2, true, { node<ImageData>(3), node<ImageData>(4) }) }),
        node<ImageData>(9, true, { node<ImageData>(5) }),
    };
    // Has to exist before the write in order to catch its warnings: one for node 2 and one for
    // node 9.
    MessageCapture messages;
    QString text;
    TreeItem<ImageData>::appendJson(list->root.children, QVariantMap(), ",", &text);
    const JsonWrapper json("[" + text + "]");
    ASSERT_FALSE(json.hasParseError()) << text.toStdString();
    ASSERT_EQ(json.length(), 2);
    EXPECT_EQ(json[0]["id"].toInt(), 1);
    ASSERT_EQ(json[0]["children"].length(), 2);
    EXPECT_EQ(json[0]["children"][0]["id"].toInt(), 3);
    EXPECT_EQ(json[0]["children"][1]["id"].toInt(), 4);
    EXPECT_EQ(json[1]["id"].toInt(), 5);
    EXPECT_EQ(messages.count("record not found"), 2);

    // The text of one node may hold several elements separated by commas, or a single one, so it
    // can be parsed only after brackets are put round it.
    const QString lone = node<ImageData>(9, true, { node<ImageData>(3), node<ImageData>(4) }).toJson(QVariantMap());
    const JsonWrapper alone("[" + lone + "]");
    ASSERT_FALSE(alone.hasParseError()) << lone.toStdString();
    EXPECT_EQ(alone.length(), 2) << "one node is written as the list of its children";
}

// Each level of folders goes two TABs deeper.
TEST_F(TreeItemTest, NestedChildrenAreIndentedBelowTheirParent)
{
    auto *list = project.treeData(static_cast<TextData *>(nullptr), QVariant());
    addRecords(list, { { 1, "f" }, { 2, "g" }, { 3, "t" } });
    // This folder is not put into the tree of the list; the ids in the nodes are enough to find
    // the names.
    const TreeItem<TextData> folder = node<TextData>(1, true, { node<TextData>(2, true, { node<TextData>(3) }) });
    const QString text = folder.toJson(QVariantMap());
    EXPECT_TRUE(text.startsWith("\t\t{\n\t\t\t\"id\": 1")) << text.toStdString();
    // The folder member moves from three tabs at the top to five and then seven, two per level. A
    // closing bracket stands one tab left of its folder's opening brace: 1 against 2 at the top, 3
    // against 4 inside.
    const struct {
        const char *part;
        const char *what;
    } cases[] = {
        { "\t\t\t\"folder\": true, \t\"children\": [\n\t\t\t\t{\n", "the top folder's members and its child" },
        { "\t\t\t\t\t\"folder\": true, \t\t\t\"children\": [\n\t\t\t\t\t\t{\n", "the inner folder's members and its child" },
        { "\t\t\t\t\t\t\t\"folder\": false\n", "the item's folder member" },
        { "\n\t\t\t]", "the inner folder's closing bracket" },
        { "\n\t]", "the top folder's closing bracket" },
    };
    for (const auto &c : cases)
        EXPECT_TRUE(text.contains(c.part)) << c.what << "\n" << text.toStdString();
    EXPECT_FALSE(JsonWrapper("[" + text + "]").hasParseError()) << text.toStdString();
}

TEST_F(TreeItemTest, ReadingFailsWholeButKeepsTheRecordsReadBefore)
{
    // Only the JSON value true makes a folder; 1 and "true" do not. A record is added before its
    // children are read, so a bad child comes too late to prevent it: with children 2, 3 and 7 the
    // records 1, 2 and 3 are in the list when the plain number makes the whole read return null.
    struct Case {
        const char *json;
        bool folder;
        int records;
        bool ok;
    } cases[] = {
        { R"({"id": 1, "name": "a"})", false, 1, true },
        { R"({"id": 1, "name": "a", "folder": 1})", false, 1, true },
        { R"({"id": 1, "name": "a", "folder": "true"})", false, 1, true },
        { R"({"id": 1, "name": "a", "folder": true, "children": []})", true, 1, true },
        { R"({"id": 1, "name": "a", "folder": true, "children": [{"id": 2}, {"id": 3}, 7]})", true, 3, false },
        { R"({"id": 1, "name": "a", "folder": true, "children": 5})", true, 1, false },
        { R"([1, 2])", false, 0, false },
    };
    for (const Case &c : cases) {
        QList<ImageData *> records;
        std::unique_ptr<TreeItem<ImageData>> item(
            TreeItem<ImageData>::createFromJson(JsonWrapper(QString("[%1]").arg(c.json))[0], &records));
        EXPECT_EQ(item != nullptr, c.ok) << c.json;
        EXPECT_EQ(records.count(), c.records) << c.json;
        if (item)
            EXPECT_EQ(item->folder, c.folder) << c.json;
        // The records belong to the caller even when reading failed and no node came back, so they
        // are freed here in every case.
        qDeleteAll(records);
    }
}

TEST_F(TreeItemTest, PresetSwitchesAreWrittenOnlyWhenAsked)
{
    auto *switches = project.treeData(static_cast<SwitchData *>(nullptr), 0);
    addRecords(switches, { { 2000, "folder" }, { 2001, "p1" }, { 2002, "p2" } });
    // Both switches have the preset 1, while the folder's record keeps its default, so the folder
    // itself is written in all cases and only its children vary.
    switches->getData(2001)->preset = 1;
    switches->getData(2002)->preset = 1;
    const TreeItem<SwitchData> folder = node<SwitchData>(2000, true, { node<SwitchData>(2001), node<SwitchData>(2002) });

    // objectId 0 names the project's own switches, filled above. The children appear when
    // presetInfo is 1, the value they carry; without the option, or with 2 or -1, they are left
    // out.
    struct Case {
        QVariantMap options;
        int children;
    } cases[] = {
        { { { "objectId", 0 } }, 0 },
        { { { "objectId", 0 }, { "presetInfo", 1 } }, 2 },
        { { { "objectId", 0 }, { "presetInfo", 2 } }, 0 },
        { { { "objectId", 0 }, { "presetInfo", -1 } }, 0 },
    };
    for (const Case &c : cases) {
        const JsonWrapper json(folder.toJson(c.options));
        ASSERT_FALSE(json.hasParseError());
        EXPECT_EQ(json["children"].length(), c.children) << c.options.value("presetInfo").toInt();
    }
}

} // namespace
