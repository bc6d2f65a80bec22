/*
 * Checks that clearing the references to one object resets the ids that name it across commands,
 * link conditions, settings, scene parts and tiles, and that one undo brings them back. The
 * fixture fills object 5 and a scene with references to the object being deleted, mixed with
 * references that must survive. The tests run the clearing between beginSequence and endSequence,
 * which gathers the edits into one undo step, then compare values and undo. Two tests cover the
 * edges: an object that nothing names adds no step, and the resets leave no jump link behind.
 */
#include "ActionGraphFixture.h"
#include "CommandFixture.h"

#include "ProjectData/ObjCommandPayload.h"
#include "ProjectData/ObjectReferences.h"
#include "ProjectData/ObjActionLinkConditionPayload.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TilesetData.h"
#include "quick/ReferrerListModel.h"

namespace {

using namespace actiongraph;

// The id whose references are cleared. The ids set to 5 beside it in the fixture are controls:
// they have to come through unchanged.
const int kDeleted = 7;

ObjActionLinkCondition condition(int id, int type, const QVariantMap &values)
{
    // The type is set before the values because payload() gives the record of the condition's
    // current kind; the values belong to that record, while id and type belong to the condition
    // itself.
    ObjActionLinkCondition result;
    result.setField("id", id);
    result.setField("type", type);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        result.payload()->setField(it.key(), it.value());
    return result;
}

// Object 5 names object 7 in its commands, link conditions and settings; a scene holds an
// instance of each and a camera following object 7 and using its switch.
class ObjectReferencesTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        load(objectJson({ action(1, 0, 0, 64, 32), action(2, 100, 0, 64, 32) }, { link(1, end(A, 1), end(A, 2), 0) },
                        {}));
        // Items 1 and 3 of the reset list name the deleted object and item 2 names object 5, so a
        // removal that stops at the first match, or skips an entry after removing one, leaves the
        // wrong list.
        ObjCommand reset = commandWith(4, 32, {});
        reset.payload()->resetList = { { true, kDeleted, 1 }, { false, 5, 2 }, { true, kDeleted, 3 } };
        // The tests reach these commands by position through commandAt: 0 is the action run on the
        // deleted object, 1 the command with three owner fields, 2 the control naming object 5,
        // and 3 the reset list. A new command belongs at the end, though one test drops the last
        // entry and expects it to be the reset.
        object->actionList[0].objCommandList = {
            commandWith(1, 40, { { "objectId", kDeleted }, { "actionId", 3 } }),
            commandWith(2, 31, { { "switchObjectId", kDeleted }, { "switchId", 2 }, { "assignVariableObjectId", kDeleted },
                             { "assignVariableId", 4 }, { "variableObjectId", 5 }, { "variableId", 6 } }),
            commandWith(3, 40, { { "objectId", 5 }, { "actionId", 3 } }),
            reset,
        };
        object->actionLinkList[0].linkConditionList = {
            condition(1, 20, { { "objectId", kDeleted }, { "actionId", 3 } }),
            condition(2, 7, { { "objectId", kDeleted } }),
            condition(3, 7, { { "objectId", 5 } }),
        };
        ObjFireBulletSetting bullet;
        bullet.setField("id", 1);
        bullet.setField("bulletObjectId", kDeleted);
        object->fireBulletSettingList = { bullet };
        ObjConnectSetting connect;
        connect.setField("id", 2);
        connect.setField("objectId", kDeleted);
        object->connectSettingList = { connect };
        ObjAdditionalDisplay display;
        display.setField("id", 3);
        display.setField("variableObjectId", kDeleted);
        display.setField("variableId", 2);
        object->additionalDisplayList = { display };
        object->disappearSetting.setField("targetObjectId", kDeleted);

        auto *deleted = new ObjectData();
        deleted->setId(kDeleted);
        project.collection<ObjectData>().appendData(deleted);

        scene = new SceneData();
        scene->setId(3);
        project.collection<SceneData>().appendData(scene);
        instance(10, kDeleted);
        // The instance takes a copy of object 5's commands, so this has to come after actionList
        // is filled. The copy names the deleted object in its own right and is checked apart from
        // the object's commands.
        instance(11, 5)->sceneObject.copyFromBaseObject(-1, -1);
        auto *camera = new ScenePartData();
        camera->setId(12);
        camera->partType = Gui::PartTypeOthers;
        camera->others.othersType = Gui::OthersTypeCamera;
        camera->others.assignValue("objectId", kDeleted);
        camera->others.assignValue("switchObjectId", kDeleted);
        camera->others.assignValue("switchId", 2);
        // A part goes into the flat item list and, as a node with the same id, into the tree of
        // the scene.
        scene->scenePartList.items.append(camera);
        TreeItem<ScenePartData> node;
        node.id = 12;
        scene->scenePartList.root.addChild(node);
    }

    // Needs scene to be set already. The part is returned so that the caller can go on filling it,
    // as SetUp does for part 11.
    ScenePartData *instance(int partId, int objectId)
    {
        auto *part = new ScenePartData();
        part->setId(partId);
        part->partType = Gui::PartTypeObject;
        part->sceneObject.setField("objectId", objectId);
        scene->scenePartList.items.append(part);
        TreeItem<ScenePartData> node;
        node.id = partId;
        scene->scenePartList.root.addChild(node);
        return part;
    }

    const ObjCommand &commandAt(int index) const { return object->actionList[0].objCommandList.at(index); }
    // Reads the kind's own record, so it suits fields such as "objectId" and not the members that
    // all conditions share, such as "type".
    int conditionValue(int index, const char *field) const
    {
        return object->actionLinkList[0].linkConditionList.at(index).payload()->intField(field);
    }
    QList<int> partIds() const
    {
        QList<int> ids;
        for (const ScenePartData *part : scene->scenePartList.items)
            ids.append(part->getId());
        return ids;
    }

    SceneData *scene = nullptr;
};

TEST_F(ObjectReferencesTest, DeletingAnObjectClearsWhatNamesItAndRemovesItsInstancesInOneStep)
{
    // The object's whole JSON is kept as text, so the comparison after the undo also catches a
    // change to a field that no check below names.
    const QString before = object->toJson(QString(), QString(), false, false, false);
    const int steps = undoRedo.undoStack()->index();
    undoRedo.beginSequence("deleteObject");
    // Called inside an open sequence: the many single edits it makes to the object and the scene
    // then count as the one step asserted below.
    ReferrerListModel::removeObjectReference(kDeleted);
    undoRedo.endSequence();
    ASSERT_EQ(undoRedo.undoStack()->index(), steps + 1);

    EXPECT_EQ(commandAt(0).getValue("objectId").toInt(), -1);
    EXPECT_EQ(commandAt(0).getValue("actionId").toInt(), 3) << "an action-run command loses only the object";
    // Owner fields and their own switch and variable ids; the field naming another object stays.
    for (const char *field : { "switchObjectId", "switchId", "assignVariableObjectId", "assignVariableId" })
        EXPECT_EQ(commandAt(1).getValue(field).toInt(), -1) << field;
    EXPECT_EQ(commandAt(1).getValue("variableObjectId").toInt(), 5);
    EXPECT_EQ(commandAt(1).getValue("variableId").toInt(), 6);
    EXPECT_EQ(commandAt(2).getValue("objectId").toInt(), 5);
    // Entries of a reset list are removed instead of being set to -1: three become one, and the
    // one left is item 2, which names object 5.
    ASSERT_EQ(commandAt(3).payload()->resetList.size(), 1);
    EXPECT_EQ(commandAt(3).payload()->resetList.at(0).itemId, 2);

    EXPECT_EQ(conditionValue(0, "objectId"), -1);
    EXPECT_EQ(conditionValue(0, "actionId"), -1) << "an action-changed condition loses its action as well";
    EXPECT_EQ(conditionValue(1, "objectId"), -1);
    EXPECT_EQ(conditionValue(2, "objectId"), 5);
    EXPECT_EQ(object->fireBulletSettingList.at(0).intField("bulletObjectId"), -1);
    EXPECT_EQ(object->connectSettingList.at(0).intField("objectId"), -1);
    EXPECT_EQ(object->additionalDisplayList.at(0).intField("variableObjectId"), -1);
    EXPECT_EQ(object->additionalDisplayList.at(0).intField("variableId"), -1) << "the object's own variable goes too";
    EXPECT_EQ(object->disappearSetting.intField("targetObjectId"), -1);

    EXPECT_EQ(partIds(), QList<int>({ 11, 12 })) << "the deleted object's instance goes";
    const ScenePartData *kept = scene->scenePartList.getData(11);
    ASSERT_TRUE(kept);
    // This is the instance's copy of the commands, looked up under action id 1. Command 0 in it
    // has to lose the object just as object 5's own command 0 does.
    EXPECT_EQ(kept->sceneObject.actionCommandListObject.value(1).at(0).getValue("objectId").toInt(), -1);
    for (const char *field : { "objectId", "switchObjectId", "switchId" })
        EXPECT_EQ(scene->scenePartList.getData(12)->others.getValue(field).toInt(), -1) << field;

    // A single undo has to restore the object's fields, the removed part 10, the instance's
    // command copy and the camera's switch id together.
    undoRedo.undo();
    EXPECT_EQ(object->toJson(QString(), QString(), false, false, false), before);
    EXPECT_EQ(partIds().size(), 3);
    EXPECT_TRUE(scene->scenePartList.getData(10));
    EXPECT_EQ(scene->scenePartList.getData(11)->sceneObject.actionCommandListObject.value(1).at(0)
                      .getValue("objectId").toInt(), kDeleted);
    EXPECT_EQ(scene->scenePartList.getData(12)->others.getValue("objectId").toInt(), kDeleted);
    EXPECT_EQ(scene->scenePartList.getData(12)->others.getValue("switchId").toInt(), 2);
}

TEST_F(ObjectReferencesTest, TileGimmicksLoseTheObjectTheyMakeAppearOrNameSwitchesOf)
{
    auto *tileset = new TilesetData();
    tileset->setId(4);
    project.collection<TilesetData>().appendData(tileset);
    TileData tile(1, 2);
    tile.setField("appearObjectId", kDeleted);
    // The same pair of fields as in a command, but with another outcome: a tile's assignment loses
    // only the object id, so switchId 3 is still there after the clearing.
    tile.switchVariableAssignList = { QJsonObject { { "switchObjectId", kDeleted }, { "switchId", 3 } } };
    // One condition with two owners: variableObjectId 5 has to stay while comparedVariableObjectId
    // goes to -1, so each field is judged by its own value.
    tile.switchVariableConditionList = { QJsonObject { { "variableObjectId", 5 }, { "comparedVariableObjectId", kDeleted } } };
    tileset->tileTable().insert({ 1, 2 }, tile);

    undoRedo.beginSequence("deleteObject");
    ReferrerListModel::removeObjectReference(kDeleted);
    undoRedo.endSequence();
    // The tile is looked up in the tileset after each change, since the local "tile" is only what
    // was inserted and would not show the edit.
    const TileData *cleared = tileset->findTileData(1, 2);
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->field("appearObjectId").toInt(), -1);
    EXPECT_EQ(cleared->switchVariableAssignList[0].value("switchObjectId").toInt(), -1);
    EXPECT_EQ(cleared->switchVariableAssignList[0].value("switchId").toInt(), 3) << "a switch id stays";
    EXPECT_EQ(cleared->switchVariableConditionList[0].value("variableObjectId").toInt(), 5);
    EXPECT_EQ(cleared->switchVariableConditionList[0].value("comparedVariableObjectId").toInt(), -1);
    undoRedo.undo();
    EXPECT_EQ(tileset->findTileData(1, 2)->field("appearObjectId").toInt(), kDeleted);
    EXPECT_EQ(tileset->findTileData(1, 2)->switchVariableAssignList[0].value("switchObjectId").toInt(), kDeleted);
}

TEST_F(ObjectReferencesTest, AnObjectNothingNamesPushesNothing)
{
    auto *alone = new ObjectData();
    alone->setId(9);
    project.collection<ObjectData>().appendData(alone);
    // A sequence that gathers no edits leaves the stack index where it was, so deleting an
    // unreferenced object costs the user no empty undo step.
    const int steps = undoRedo.undoStack()->index();
    undoRedo.beginSequence("deleteObject");
    ReferrerListModel::removeObjectReference(9);
    undoRedo.endSequence();
    EXPECT_EQ(undoRedo.undoStack()->index(), steps);
}

// The resets of the scenes' and the objects' fields show no place of their own on undo: the
// deletion that caused them does. The instance's deletion and a reset command's new list are
// edits of their own and are left out here.
TEST_F(ObjectReferencesTest, TheResetsCarryNoJumpLinkAndOneUndoRestoresEveryField)
{
    object->actionList[0].objCommandList.removeLast();
    ScenePartData *deletedInstance = scene->scenePartList.getData(10);
    // The list holds plain pointers, so taking the part out does not free it; the test deletes it
    // itself. This is done outside the undo stack, and leaves the clearing no instance of the
    // deleted object to remove.
    scene->scenePartList.items.removeOne(deletedInstance);
    delete deletedInstance;
    // The copy made in SetUp still holds the reset command dropped above, so the commands are
    // copied again from the shortened list.
    scene->scenePartList.getData(11)->sceneObject.copyFromBaseObject(-1, -1);
    auto *axis = new ScenePartData();
    axis->setId(13);
    axis->partType = Gui::PartTypePhysics;
    axis->physics.type = Gui::PhysicsTypeAxis;
    axis->physics.assignField("brakeSwitchObjectId", kDeleted);
    scene->scenePartList.items.append(axis);
    // Gathers the references in a fixed order: the axis part's brake switch owner, the camera's
    // object, switch owner and switch id, then the switch owner in command 1 of the instance's
    // copy. Parts 11 and 12 are looked up at each call, so the same function serves before, after
    // and undone.
    const auto held = [&] {
        const ScenePartData *camera = scene->scenePartList.getData(12);
        return QList<int> { axis->physics.fieldValue("brakeSwitchObjectId").toInt(),
                            camera->others.getValue("objectId").toInt(), camera->others.getValue("switchObjectId").toInt(),
                            camera->others.getValue("switchId").toInt(),
                            scene->scenePartList.getData(11)->sceneObject.actionCommandListObject.value(1).at(1)
                                    .getValue("switchObjectId").toInt() };
    };
    const QString before = object->toJson(QString(), QString(), false, false, false);
    ASSERT_EQ(held(), QList<int>({ kDeleted, kDeleted, kDeleted, 2, kDeleted }));

    undoRedo.beginSequence("deleteObject");
    // The two halves are called directly, scenes first and then objects, so that what the test
    // sees comes from these field resets alone.
    ObjectReferences::clearScenes(kDeleted);
    ObjectReferences::clearObjects(kDeleted);
    undoRedo.endSequence();
    EXPECT_EQ(held(), QList<int>({ -1, -1, -1, -1, -1 }));
    EXPECT_EQ(commandAt(1).getValue("switchId").toInt(), -1);

    // Comes right before the undo so that the pending link checked after it is the undo's doing
    // and not one left by earlier edits.
    project.jumpLinkJson(QString());
    undoRedo.undo();
    EXPECT_EQ(project.getPendingJumpLink(), QString());
    EXPECT_EQ(held(), QList<int>({ kDeleted, kDeleted, kDeleted, 2, kDeleted }));
    EXPECT_EQ(object->toJson(QString(), QString(), false, false, false), before);
}

} // namespace
