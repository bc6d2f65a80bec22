/*
 * Tests copying parts to the project's clipboard and pasting them into a scene or an object's
 * layout. Each test builds parts by hand in a fresh project, copies some by id, pastes them inside
 * an undo sequence and then checks the resulting records by the ids the paste returned. Scene and
 * object are shared through the fixture, and the clipboard lives in the project, so a copy has to
 * come before the paste that is to use it. Several tests also undo and redo, to show that a paste
 * and its side effects on instances form one step.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "UndoRedo.h"
#include "quick/Gui.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <functional>

namespace {

// Copying scene parts and pasting them back: the kind and anchor of a copy, and what a paste
// does to physics connections, folders and the instances of an object whose layout it changes.
class ScenePartClipboardTest : public ::testing::Test
{
protected:
    static constexpr int kSceneId = 3;
    // The object that add() makes every placed instance refer to, so pasting into this object's
    // layout touches those instances.
    static constexpr int kObjectId = 5;

    void SetUp() override
    {
        // The raw pointers stay in the fixture for direct access after the records have been
        // handed to the project's collections; the fixture does not delete them itself.
        scene = new SceneData();
        scene->setId(kSceneId);
        project.collection<SceneData>().appendData(scene);
        object = new ObjectData();
        object->setId(kObjectId);
        project.collection<ObjectData>().appendData(object);
    }

    // Puts a part straight into a part list without recording an undo step. The kind counts for
    // physics and "others" parts and is ignored for placed objects, which is why those callers
    // pass -1. The part starts on layer 0; a test that needs another layer sets layerIndex on the
    // returned record.
    ScenePartData *add(TreeDataTemplate<ScenePartData> &parts, int id, int partType, int kind,
                       const QVariantMap &values, TreeItem<ScenePartData> *folder = nullptr)
    {
        auto *part = new ScenePartData();
        part->setId(id);
        part->setName(QString("part %1").arg(id));
        part->partType = partType;
        part->layerIndex = 0;
        if (partType == Gui::PartTypePhysics)
            part->physics.type = kind;
        if (partType == Gui::PartTypeOthers)
            part->others.othersType = kind;
        if (partType == Gui::PartTypeObject)
            part->sceneObject.setField("objectId", kObjectId);
        // The values go in last, after the part type and kind have been set on the record.
        for (auto it = values.begin(); it != values.end(); ++it)
            part->setValue(true, -1, it.key(), it.value());
        // A part lives in two places under one id: the record in items and a node in the tree.
        // Both are needed, because lookups by getTreeItem() and getData() are used on the same
        // list. Without a folder the node goes under the root.
        TreeItem<ScenePartData> node;
        node.id = id;
        parts.items.append(part);
        (folder ? folder : &parts.root)->children.append(node);
        return part;
    }

    // The position is the disk's centre, so its top left corner lies 8 dots up and left of it.
    ScenePartData *disk(int id, double x, double y)
    {
        return add(scene->scenePartList, id, Gui::PartTypePhysics, Gui::PhysicsTypeDisk, { { "x", x }, { "y", y } });
    }

    // Pastes within its own undo sequence, so a single undo() takes back everything the paste did.
    // The result holds the ids of the new parts in the order of the copy; for a folder it holds
    // the folder's id and not its children's. A layer of -1 names no receiving layer.
    QList<int> paste(int pasteX, int pasteY, int offset, bool isScene = true, int owner = kSceneId, int layer = -1)
    {
        undoRedo.beginSequence("pasteScenePartList");
        const QList<int> ids = project.pasteScenePartList(isScene, owner, layer, pasteX, pasteY, offset);
        undoRedo.endSequence();
        return ids;
    }

    // Reads the scene's list only, and the id must exist there, since the record is used without a
    // null check.
    int value(int id, const char *name) const { return scene->scenePartList.getData(id)->getValue(name).toInt(); }

    // Declared before the project, so it is constructed first and destroyed last.
    UndoRedo undoRedo;
    ProjectData project;
    SceneData *scene = nullptr;
    ObjectData *object = nullptr;
};

TEST_F(ScenePartClipboardTest, ACopyNamesItsPartTypeAndAnchorsAtTheTopLeftOfItsParts)
{
    add(scene->scenePartList, 1, Gui::PartTypeObject, -1, { { "x", 12.75 }, { "y", 50 } });
    add(scene->scenePartList, 2, Gui::PartTypeObject, -1, { { "x", 40 }, { "y", 30.5 } });
    disk(3, 100, 40);
    add(scene->scenePartList, 4, Gui::PartTypeOthers, Gui::OthersTypeSlope,
        { { "startX", 300 }, { "startY", 90 }, { "endX", 200 }, { "endY", 120 } });

    // The anchor takes the smallest x and the smallest y separately, here x from part 1 and y from
    // part 2: 12.75 and 30.5. The returned pair is cut to whole numbers, 12 and 30, while the
    // payload keeps 12.75.
    EXPECT_EQ(project.copyScenePartList(true, kSceneId, { 1, 2 }), QList<int>({ 12, 30 }));
    EXPECT_EQ(project.getMimeType(), "ScenePartObject/ItemList");
    const QJsonObject payload = QJsonDocument::fromJson(project.getMimeData("ScenePartObject/ItemList")).object();
    EXPECT_EQ(payload.value("minX").toDouble(), 12.75);
    EXPECT_EQ(payload.value("scenePartList").toArray().size(), 2);

    EXPECT_EQ(project.copyScenePartList(true, kSceneId, { 3 }), QList<int>({ 92, 32 })) << "a disk is centred";
    EXPECT_EQ(project.getMimeType(), "ScenePartPhysics/ItemList");
    // The slope runs from (300, 90) to (200, 120), so its anchor mixes both ends: x from the end,
    // y from the start.
    EXPECT_EQ(project.copyScenePartList(true, kSceneId, { 4 }), QList<int>({ 200, 90 }));
    EXPECT_EQ(project.getMimeType(), "ScenePartOthers/ItemList");
    project.copyScenePartList(true, kSceneId, { 3, 4 });
    EXPECT_EQ(project.getMimeType(), "ScenePart/ItemList") << "mixed part types";

    // Capturing starts before both failing copies, so the count of 1 below covers the two of them:
    // the missing part 77 is reported this way, the missing scene 404 is not.
    MessageCapture messages;
    const QByteArray before = project.getMimeData("ScenePart/ItemList");
    // One missing id fails the whole copy, although part 1 exists.
    EXPECT_EQ(project.copyScenePartList(true, kSceneId, { 1, 77 }), QList<int>({ 0, 0 }));
    EXPECT_EQ(project.copyScenePartList(true, 404, { 1 }), QList<int>({ 0, 0 }));
    EXPECT_EQ(project.getMimeType(), "ScenePart/ItemList") << "a failed copy leaves the clipboard";
    EXPECT_EQ(project.getMimeData("ScenePart/ItemList"), before);
    EXPECT_EQ(messages.count("treeItem not found"), 1);
}

TEST_F(ScenePartClipboardTest, APastedFolderKeepsItsPartsInPlaceRelativeToTheCopy)
{
    // A folder is a tree node with its folder flag set, plus a record with the same id.
    TreeItem<ScenePartData> folderNode;
    folderNode.id = 10;
    folderNode.folder = true;
    scene->scenePartList.root.children.append(folderNode);
    auto *folderRecord = new ScenePartData();
    folderRecord->setId(10);
    folderRecord->partType = Gui::PartTypeObject;
    scene->scenePartList.items.append(folderRecord);
    // The node has to be fetched from the tree, because append() stored a copy; a child added to
    // folderNode itself would not reach the scene.
    TreeItem<ScenePartData> *folder = scene->scenePartList.getTreeItem(10);
    add(scene->scenePartList, 11, Gui::PartTypeObject, -1, { { "x", 100 }, { "y", 40 } }, folder);

    // The folder was given no position of its own, so the anchor is that of the part inside it.
    EXPECT_EQ(project.copyScenePartList(true, kSceneId, { 10 }), QList<int>({ 100, 40 }));
    const QList<int> pasted = paste(300, 200, 16);
    ASSERT_EQ(pasted.size(), 1);
    const TreeItem<ScenePartData> *copy = scene->scenePartList.getTreeItem(pasted[0]);
    ASSERT_TRUE(copy && copy->children.size() == 1);
    // The part sat exactly at the anchor, so it lands on paste position plus offset: 300 + 16 =
    // 316 and 200 + 16 = 216.
    EXPECT_EQ(value(copy->children[0].id, "x"), 316);
    EXPECT_EQ(value(copy->children[0].id, "y"), 216);
}

TEST_F(ScenePartClipboardTest, PastedJointsFollowThePartsPastedWithThemAndLetGoOfTheOthers)
{
    disk(1, 100, 40);
    disk(2, 200, 40);
    ScenePartData *rope = add(scene->scenePartList, 3, Gui::PartTypePhysics, Gui::PhysicsTypeRope,
                              { { "connectId1", 1 }, { "connectX1", 2 }, { "connectY1", 3 },
                                { "connectId2", 2 }, { "connectX2", 4 }, { "connectY2", 5 } });
    rope->physics.rope.pointList = { QPointF(150, 60) };
    add(scene->scenePartList, 4, Gui::PartTypePhysics, Gui::PhysicsTypePin,
        { { "upperId", 1 }, { "upperX", 6 }, { "upperY", 7 }, { "lowerId", 2 }, { "lowerX", 8 }, { "lowerY", 9 } });

    // All together: the joints hold the new bodies, by the same local points.
    project.copyScenePartList(true, kSceneId, { 1, 2, 3 });
    // The anchor of this copy is disk 1's corner, (92, 32), so the paste shifts everything by (10,
    // 20): the disk goes from 100 to 110 and the rope's point from (150, 60) to (160, 80). The
    // held ends are not shifted, as they are local to the bodies.
    const QList<int> together = paste(92 + 10, 32 + 20, 0);
    ASSERT_EQ(together.size(), 3);
    EXPECT_EQ(value(together[2], "connectId1"), together[0]);
    EXPECT_EQ(value(together[2], "connectId2"), together[1]);
    EXPECT_EQ(value(together[2], "connectX1"), 2) << "a held end keeps its local point";
    EXPECT_EQ(value(together[0], "x"), 110);
    EXPECT_EQ(scene->scenePartList.getData(together[2])->physics.rope.pointList, QList<QPointF>({ QPointF(160, 80) }))
            << "the rope's own points go with it";
    undoRedo.undo();
    undoRedo.redo();
    EXPECT_EQ(value(together[2], "connectId1"), together[0]) << "the new ends come back with a redo";

    // A part copied twice: the joint holds the first of its copies.
    project.copyScenePartList(true, kSceneId, { 1, 1, 3 });
    const QList<int> twice = paste(300, 300, 0);
    ASSERT_EQ(twice.size(), 3);
    EXPECT_EQ(value(twice[2], "connectId1"), twice[0]);

    // The rope alone: both ends free, moved with the paste.
    const QList<int> anchor = project.copyScenePartList(true, kSceneId, { 3 });
    // Pasting relative to the returned anchor gives a known shift of (50, 60) without working out
    // the rope's extent by hand. The anchor is in whole dots, hence the tolerance of 1 below.
    const QList<int> alone = paste(anchor[0] + 50, anchor[1] + 60, 0);
    ASSERT_EQ(alone.size(), 1);
    const ScenePartData *freeRope = scene->scenePartList.getData(alone[0]);
    EXPECT_EQ(value(alone[0], "connectId1"), -1);
    EXPECT_EQ(value(alone[0], "connectId2"), -1);
    EXPECT_NEAR(value(alone[0], "connectX1"), 2 + 50, 1);
    EXPECT_NEAR(value(alone[0], "connectY2"), 5 + 60, 1);
    ASSERT_EQ(freeRope->physics.rope.pointList.size(), 1);
    EXPECT_NEAR(freeRope->physics.rope.pointList[0].x(), 150 + 50, 1);

    // A pin whose upper part stays behind hangs by its upper end from the new lower part.
    project.copyScenePartList(true, kSceneId, { 2, 4 });
    const QList<int> pin = paste(500, 500, 0);
    ASSERT_EQ(pin.size(), 2);
    // The pin held part 2 by its lower end at (8, 9). With part 1 left out of the copy, that hold
    // moves to the upper end and the lower end becomes -1, no part.
    EXPECT_EQ(value(pin[1], "upperId"), pin[0]);
    EXPECT_EQ(value(pin[1], "upperX"), 8);
    EXPECT_EQ(value(pin[1], "upperY"), 9);
    EXPECT_EQ(value(pin[1], "lowerId"), -1);
}

TEST_F(ScenePartClipboardTest, PastingIntoAnObjectsLayoutClearsItsInstancesCopiesInTheSameStep)
{
    add(object->physicsPartList, 1, Gui::PartTypePhysics, Gui::PhysicsTypeDisk, { { "x", 0 }, { "y", 0 } });
    ScenePartData *instance = add(scene->scenePartList, 7, Gui::PartTypeObject, -1, { { "x", 10 }, { "y", 10 } });
    // Gives the instance its own copies of the object's layout; without them there would be
    // nothing for the paste to clear.
    instance->sceneObject.createPhysicsPartHash(-1, -1);
    ASSERT_EQ(instance->sceneObject.physicsPartList.size(), 1);

    project.copyScenePartList(false, kObjectId, { 1 });
    const QList<int> pasted = paste(40, 0, 0, false, kObjectId);
    ASSERT_EQ(pasted.size(), 1);
    EXPECT_TRUE(object->physicsPartList.getData(pasted[0]));
    EXPECT_TRUE(instance->sceneObject.physicsPartList.isEmpty());
    undoRedo.undo();
    EXPECT_FALSE(object->physicsPartList.getData(pasted[0]));
    EXPECT_EQ(instance->sceneObject.physicsPartList.size(), 1) << "one step takes both back";
}

// A paste into an object's layout drops the instances' copies first, whether or not anything is
// then pasted; the same step gives them back.
TEST_F(ScenePartClipboardTest, APasteIntoAnObjectsLayoutThatPastesNothingStillClearsTheInstancesCopies)
{
    add(object->physicsPartList, 1, Gui::PartTypePhysics, Gui::PhysicsTypeDisk, { { "x", 0 }, { "y", 0 } });
    ScenePartData *instance = add(scene->scenePartList, 7, Gui::PartTypeObject, -1, { { "x", 10 }, { "y", 10 } });
    struct Case
    {
        // The order of the cases matters: a copy stays on the clipboard, so "nothing copied" has
        // to run first.
        const char *name;
        bool copied;
        int targetId;
    };
    const Case cases[] = {
        { "nothing copied", false, -1 },
        { "a target the layout does not have", true, 99 },
    };
    for (const Case &c : cases) {
        instance->sceneObject.createPhysicsPartHash(-1, -1);
        ASSERT_EQ(instance->sceneObject.physicsPartList.size(), 1) << c.name;
        if (c.copied)
            project.copyScenePartList(false, kObjectId, { 1 });
        // Written out instead of calling paste(), which has no parameter for a target id.
        undoRedo.beginSequence("pasteScenePartList");
        EXPECT_TRUE(project.pasteScenePartList(false, kObjectId, 0, 40, 0, 0, c.targetId).isEmpty()) << c.name;
        undoRedo.endSequence();
        EXPECT_TRUE(instance->sceneObject.physicsPartList.isEmpty()) << c.name;
        EXPECT_EQ(object->physicsPartList.items.size(), 1) << c.name << ": nothing was pasted";
        undoRedo.undo();
        EXPECT_EQ(instance->sceneObject.physicsPartList.size(), 1) << c.name << ": the step gives the copy back";
    }
}

// Without a receiving layer each pasted part keeps its own, as long as the owner has it; cameras
// and courses stay on no layer whatever is asked.
TEST_F(ScenePartClipboardTest, APasteKeepsEachPartsLayerUnlessOneIsGiven)
{
    // Layer ids 0 to 2 are added to whatever layers the scene starts with; the loop below cuts the
    // list down to the count a case needs.
    for (int id = 0; id < 3; id++)
        scene->layerList.append(new LayerData(id));
    add(scene->scenePartList, 1, Gui::PartTypeObject, -1, { { "x", 0 }, { "y", 0 } })->layerIndex = 2;
    add(scene->scenePartList, 2, Gui::PartTypeObject, -1, { { "x", 10 }, { "y", 0 } });
    add(scene->scenePartList, 3, Gui::PartTypeOthers, Gui::OthersTypeCamera, { { "x", 20 }, { "y", 0 } })->layerIndex
            = -1;

    struct Case {
        const char *name;
        int layerCount;
        int layer;
        QList<int> expected;
    };
    const Case cases[] = {
        { "own layers", 3, -1, { 2, 0, -1 } },
        { "the receiving layer", 3, 1, { 1, 1, -1 } },
        { "a layer the scene lacks gives its top one", 2, -1, { 1, 0, -1 } },
    };
    for (const Case &c : cases) {
        // Layers are taken from the end and never put back, so the cases have to run with counts
        // that do not rise: 3, 3, 2. With two layers left, part 1's layer 2 no longer exists and
        // its copy goes to the top one, 1.
        while (scene->layerList.size() > c.layerCount)
            delete scene->layerList.takeLast();
        project.copyScenePartList(true, kSceneId, { 1, 2, 3 });
        const QList<int> pasted = paste(0, 0, 0, true, kSceneId, c.layer);
        QList<int> layers;
        for (int id : pasted)
            layers.append(scene->scenePartList.getData(id)->layerIndex);
        EXPECT_EQ(layers, c.expected) << c.name;
        // Takes the pasted parts out again, so the next case starts from the same three parts.
        undoRedo.undo();
    }

    disk(4, 0, 0)->layerIndex = 2;
    project.copyScenePartList(true, kSceneId, { 4 });
    const QList<int> inObject = paste(0, 0, 0, false, kObjectId);
    ASSERT_EQ(inObject.size(), 1);
    EXPECT_EQ(object->physicsPartList.getData(inObject[0])->layerIndex, 0) << "an object's layout has layer 0 only";
}

// A layer removal rebuilds every part record of the scene. A paste undone after that takes out
// the record the scene holds then, gives that one back on a redo and deletes it once when dropped.
TEST_F(ScenePartClipboardTest, APasteUndoneAfterItsPartWasRebuiltKeepsTheRecordItTookOut)
{
    ASSERT_GE(scene->layerList.size(), 2);
    // A part that goes with the removed layer, so that the rebuilt records come out in new places.
    add(scene->scenePartList, 1, Gui::PartTypeObject, -1, { { "x", 0 }, { "y", 0 } });
    add(scene->scenePartList, 2, Gui::PartTypeObject, -1, { { "x", 0 }, { "y", 0 } })->layerIndex = 1;
    project.copyScenePartList(true, kSceneId, { 2 });
    const QList<int> pasted = paste(40, 0, 0, true, kSceneId, 1);
    ASSERT_EQ(pasted.size(), 1);
    const int id = pasted[0];
    // A QPointer turns null when its object is deleted, so it tells a replaced record from one
    // that was kept, which comparing ids could not do.
    const QPointer<ScenePartData> inserted = scene->scenePartList.getData(id);
    const auto edit = [this](const std::function<void()> &change) {
        undoRedo.beginSequence("edit");
        change();
        undoRedo.endSequence();
    };
    edit([this] { scene->removeLayer(scene->layerList.first()->id); });
    ASSERT_TRUE(inserted.isNull()) << "the removal rebuilds the records";
    // Undoing the removal brings the part back under the same id but as another record, so the
    // paste step can no longer rely on the pointer it inserted.
    undoRedo.undo();
    const QPointer<ScenePartData> rebuilt = scene->scenePartList.getData(id);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->layerIndex, 1);

    undoRedo.undo();
    EXPECT_FALSE(scene->scenePartList.getData(id));
    ASSERT_TRUE(rebuilt) << "the undone paste holds the record";
    undoRedo.redo();
    ASSERT_TRUE(scene->scenePartList.items.contains(rebuilt.data())) << "the redo puts back the record it took out";
    EXPECT_EQ(scene->scenePartList.getData(id)->layerIndex, 1);

    // Undo leaves the paste as a step that could be redone. Recording a new edit discards that
    // step, and with it the record it was holding.
    undoRedo.undo();
    edit([this] { scene->setName("after"); });
    EXPECT_TRUE(rebuilt.isNull()) << "the dropped paste deletes the record it held";
}

} // namespace
