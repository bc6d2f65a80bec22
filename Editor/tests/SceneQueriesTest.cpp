/*
 * Checks how a scene finds the ids stored inside it, answers where its parts lie, and undoes
 * edits. The first tests use loose commands and effects; the rest run on a fixture that puts one
 * scene into a project and fills its part list by hand. Edits go through undo sequences, and the
 * scene is compared before, after and once undone. The position tests rest on two opposite calls:
 * getScenePos turns a part and an offset into a scene point, getScenePartOffset turns a scene
 * point into an offset and a hit.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/ObjCommand.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "UndoRedo.h"
#include "quick/DeleteTreeItemCommand.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace {

// The hash names the kind of id wanted under "target" and carries the keys beside it, as hints or
// as the address of a place. With "switchId" and the key brakeSwitch it asks for the switch id of
// the brake.
PropertyHash target(const QString &name, const QVariantMap &keys = QVariantMap())
{
    PropertyHash hash("target", name);
    for (auto it = keys.begin(); it != keys.end(); ++it)
        hash.insert(it.key(), it.value());
    return hash;
}

// The type is set with the id because it decides which payload field answers a lookup:
// "animationId" gives effectId for type 44 but needs a hint for type 28. Callers fill payload()
// afterwards.
ObjCommand command(int id, int type)
{
    ObjCommand made;
    made.setField("id", id);
    made.setField("commandType", type);
    return made;
}

// A scene (id 3) in a side-view project with parts added by hand.
class SceneQueriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.setGameType(0);
        scene = new SceneData();
        scene->setId(kSceneId);
        // The project's collection holds the scene from here on; the fixture keeps a plain pointer
        // and never deletes it. Being in the collection matters: the loose scene further down
        // sends no change signals.
        project.collection<SceneData>().appendData(scene);
        undoRedo.clear();
    }

    // Writes straight into the lists and registers no undo step. The order of the calls counts: of
    // two parts on one layer the one added later lies on top, which is why the connect search
    // gives disk 2 before disk 1.
    ScenePartData *addPart(int id, int partType, int layerIndex = 0)
    {
        auto *part = new ScenePartData();
        part->setId(id);
        part->name = QString("part %1").arg(id);
        part->partType = partType;
        part->layerIndex = layerIndex;
        scene->scenePartList.items.append(part);
        // The item list holds the part's data and the tree its place, joined by the same id.
        // Saving leaves out a node whose part is gone.
        TreeItem<ScenePartData> node;
        node.id = id;
        scene->scenePartList.root.addChild(node);
        return part;
    }

    ScenePartData *addInstance(int id, int objectId, double x = 0, double y = 0)
    {
        ScenePartData *part = addPart(id, Gui::PartTypeObject);
        part->sceneObject.setField("objectId", objectId);
        part->sceneObject.setField("x", x);
        part->sceneObject.setField("y", y);
        return part;
    }

    // x and y are the centre and size is the diameter: addDisk(1, 100, 100, 20) covers a radius of
    // 10 around (100, 100).
    ScenePartData *addDisk(int id, double x, double y, double size)
    {
        ScenePartData *part = addPart(id, Gui::PartTypePhysics);
        part->physics.type = Gui::PhysicsTypeDisk;
        part->physics.disk.setField("x", x);
        part->physics.disk.setField("y", y);
        part->physics.disk.setField("width", size);
        part->physics.disk.setField("height", size);
        return part;
    }

    // A rope from the part's point (0, 0) through the points to the second part's point.
    ScenePartData *addRope(int id, int from, int to, const QList<QPointF> &points, double width = 4)
    {
        // Places on the finished rope are numbered from 0, the end on the first part, through the
        // listed points to the end on the second part. With three points the ends are 0 and 4. A
        // connect id of -1 names no part.
        ScenePartData *part = addPart(id, Gui::PartTypePhysics);
        part->physics.type = Gui::PhysicsTypeRope;
        PhysicsRopeData &rope = part->physics.rope;
        rope.setField("width", width);
        rope.setField("connectId1", from);
        rope.setField("connectId2", to);
        rope.pointList = points;
        return part;
    }

    // All that the edit registers becomes one undo step, so undo() calls can be matched to
    // sequence() calls. An edit that is refused leaves no step.
    void sequence(const std::function<void()> &edit)
    {
        undoRedo.beginSequence("edit");
        edit();
        undoRedo.endSequence();
    }

    static constexpr int kSceneId = 3;
    // Members are built in this order and destroyed in reverse, so the undo object is there before
    // the project and outlives it.
    UndoRedo undoRedo;
    ProjectData project;
    SceneData *scene = nullptr;
};

} // namespace

// The hints choose among several fields of a kind; a hint that is absent or false chooses none.
TEST(SceneReferenceFields, CommandHintsChooseTheField)
{
    // A null field marks a row where findIdField must give an invalid reference. Type 1 needs a
    // hint for its object ids but none for its switch id; type 28 given both hints takes effectId;
    // type 34 gives no object id even with the hint.
    struct Case {
        int type;
        const char *name;
        QVariantMap hints;
        const char *field;
    } cases[] = {
        { 1, "objectId", {}, nullptr },
        { 1, "objectId", { { "_objectId", false } }, nullptr },
        { 1, "objectId", { { "_objectId", true } }, "objectId" },
        { 1, "objectId", { { "compareVariableObjectId", true } }, "compareVariableObjectId" },
        { 1, "switchId", {}, "switchId" },
        { 28, "animationId", { { "effectId", true }, { "connectId", true } }, "effectId" },
        { 28, "animationId", { { "connectId", true } }, "connectId" },
        { 25, "seId", {}, "seId" },
        { 44, "animationId", {}, "effectId" },
        { 31, "objectId", { { "assignVariableObjectId", true } }, "assignVariableObjectId" },
        { 52, "layerId", {}, "layerId" },
        { 34, "objectId", { { "_objectId", true } }, nullptr },
    };
    for (const Case &c : cases) {
        ObjCommand made = command(1, c.type);
        const IdFieldRef field = made.findIdField(target(c.name, c.hints));
        ASSERT_EQ(field.isValid(), c.field != nullptr) << c.type << " " << c.name;
        if (!c.field)
            continue;
        // The payload is written after the reference was taken, so reading 77 shows that the
        // reference points into the command and holds no copy. set(5) checks the other direction.
        made.payload()->setField(c.field, 77);
        EXPECT_EQ(field.value().toInt(), 77) << c.type << " " << c.field;
        field.set(5);
        EXPECT_EQ(made.payload()->intField(c.field), 5) << c.type << " " << c.field;
    }
}

TEST(SceneReferenceFields, FilterEffectsAndResetEntriesAreReached)
{
    ObjCommand filter = command(1, 17);
    filter.payload()->filterEffect.setField("imageId", 4);
    EXPECT_EQ(filter.findIdField(target("imageId")).value().toInt(), 4);

    ObjCommand reset = command(2, 32);
    // An entry holds a flag, an item id and an object id. "index" picks the entry, counted from 0,
    // and the kind of the target picks the member: variableId at index 1 replaces 7 with 10,
    // objectId at index 0 replaces 8 with 11.
    reset.payload()->resetList = { { true, 6, 8 }, { false, 7, 9 } };
    reset.findIdField(target("variableId", { { "index", 1 } })).set(10);
    reset.findIdField(target("objectId", { { "index", 0 } })).set(11);
    EXPECT_EQ(reset.payload()->resetList[1].itemId, 10);
    EXPECT_EQ(reset.payload()->resetList[0].objectId, 11);
    EXPECT_FALSE(reset.findIdField(target("switchId", { { "index", 2 } })).isValid()) << "past the list";
    EXPECT_FALSE(reset.findIdField(target("switchId")).isValid()) << "no index";

    SceneFilterEffect entry;
    entry.filterEffect.setField("imageId", 12);
    EXPECT_EQ(entry.findIdField(target("imageId")).value().toInt(), 12);
    EXPECT_FALSE(entry.findIdField(target("switchId")).isValid());
}

// A part passes the lookup to the record that its partType selects and, within that, to the one
// named by physics.type or othersType. The tests therefore set the types first; with another type
// the same hint would meet another record.
TEST_F(SceneQueriesTest, PartLookupsFollowTheKindOfPart)
{
    ScenePartData *axis = addPart(1, Gui::PartTypePhysics);
    axis->physics.type = Gui::PhysicsTypeAxis;
    EXPECT_FALSE(axis->findIdField(target("switchId")).isValid()) << "an axis switch needs its hint";
    axis->findIdField(target("switchId", { { "brakeSwitch", true } })).set(9);
    EXPECT_EQ(axis->physics.axis.intField("brakeSwitchId"), 9);

    ScenePartData *camera = addPart(2, Gui::PartTypeOthers);
    camera->others.othersType = Gui::OthersTypeCamera;
    camera->others.findIdField(target("objectId", { { "switchObjectId", true } })).set(4);
    EXPECT_EQ(camera->others.camera.intField("switchObjectId"), 4);

    ScenePartData *course = addPart(3, Gui::PartTypeOthers);
    course->others.othersType = Gui::OthersTypeLineCourse;
    course->others.course.insertCoursePoint(-1, -1, 0, 0);
    course->others.course.pointList[0].switchVariableAssignList.append(SwitchVariableAssign());
    // A course needs two indices, the point and the assignment within it. The list has one point,
    // so pointIndex 1 further down finds nothing.
    const QVariantMap place { { "pointIndex", 0 }, { "assignIndex", 0 } };
    course->findIdField(target("switchId", place)).set(6);
    EXPECT_EQ(course->others.course.pointList[0].switchVariableAssignList[0].intField("switchId"), 6);
    EXPECT_FALSE(course->others.findIdField(target("switchId", { { "pointIndex", 1 }, { "assignIndex", 0 } })).isValid());
    EXPECT_FALSE(addInstance(4, 1)->findIdField(target("imageId")).isValid()) << "an instance holds no such field";
}

// A reference clean-up rewrites an id inside the scene as one undoable, mergeable value edit.
TEST_F(SceneQueriesTest, ReferenceRewritesReachInstancesPartsAndSettings)
{
    ScenePartData *instance = addInstance(10, 1);
    ObjCommand create = command(5, 2);
    create.payload()->setField("objectId", 8);
    instance->sceneObject.actionCommandListObject.insert(2, { create });
    ScenePartData *explosion = addPart(11, Gui::PartTypePhysics);
    explosion->physics.type = Gui::PhysicsTypeExplosion;
    explosion->physics.explosion.setField("keyId", 3);
    scene->assignValue("bgImageId", 7);
    SceneFilterEffect effect;
    effect.id = 2;
    effect.filterEffect.setField("imageId", 7);
    scene->sceneFilterEffectList.append(effect);

    const QVariantMap region { { "region", 0 }, { "sceneId", kSceneId } };
    auto rewrite = [&](const PropertyHash &hash, const QVariant &value) {
        // One sequence for each rewrite keeps the steps apart on the stack, so the four undo()
        // calls below take back one rewrite each.
        sequence([&] { undoRedo.registerModifyCommand(hash, value, QString()); });
    };
    QVariantMap objectPlace = region;
    objectPlace.insert("subRegion", int(Gui::SubRegionObject));
    objectPlace.insert("scenePartId", 10);
    objectPlace.insert("containerType", "actionProgram");
    objectPlace.insert("actionId", 2);
    objectPlace.insert("commandId", 5);
    objectPlace.insert("_objectId", true);
    rewrite(target("objectId", objectPlace), -1);
    QVariantMap physicsPlace = region;
    physicsPlace.insert("subRegion", int(Gui::SubRegionPhysics));
    physicsPlace.insert("scenePartId", 11);
    rewrite(target("keyId", physicsPlace), -1);
    // Two image ids of the settings answer to "imageId", the background's and that of a filter
    // effect. The hint decides between them, so bgImageId is removed before sceneFilterEffect goes
    // in. The effect is found by its id 2, although it stands at position 0.
    QVariantMap dialog = region;
    dialog.insert("settingDialog", true);
    dialog.insert("bgImageId", true);
    rewrite(target("imageId", dialog), -1);
    dialog.remove("bgImageId");
    dialog.insert("sceneFilterEffect", true);
    dialog.insert("sceneFilterEffectId", 2);
    rewrite(target("imageId", dialog), -1);

    const auto commandObject = [&] {
        return instance->sceneObject.actionCommandListObject[2][0].payload()->intField("objectId");
    };
    EXPECT_EQ(commandObject(), -1);
    EXPECT_EQ(explosion->physics.explosion.intField("keyId"), -1);
    EXPECT_EQ(scene->getValue("bgImageId").toInt(), -1);
    EXPECT_EQ(scene->sceneFilterEffectList[0].filterEffect.intField("imageId"), -1);
    for (int i = 0; i < 4; i++)
        undoRedo.undo();
    EXPECT_EQ(commandObject(), 8);
    EXPECT_EQ(explosion->physics.explosion.intField("keyId"), 3);
    EXPECT_EQ(scene->getValue("bgImageId").toInt(), 7);
    EXPECT_EQ(scene->sceneFilterEffectList[0].filterEffect.intField("imageId"), 7);

    // A place that names nothing changes nothing.
    objectPlace.insert("commandId", 99);
    rewrite(target("objectId", objectPlace), -1);
    EXPECT_EQ(commandObject(), 8);
}

// The scene keeps one entry for each object, object id to part id, in objectSingleIdHash. Parts
// offer it as their property "objectSingleId", but reading or writing that property goes to the
// shared entry.
TEST_F(SceneQueriesTest, SingleTargetFollowsItsInstancesWithUndo)
{
    addInstance(1, 5);
    addInstance(2, 5);
    addInstance(3, 6);
    scene->updateObjectSingleId(5, -1);
    EXPECT_EQ(scene->getObjectSingleId(5), 1) << "the first instance takes over";

    sequence([&] { project.setScenePartDataValue(true, kSceneId, 2, "objectSingleId", 2); });
    // Set through part 2 and read through part 1: both place object 5, so both give the same
    // entry.
    EXPECT_EQ(project.getScenePartDataValue(true, kSceneId, 1, "objectSingleId").toInt(), 2);
    // Only an instance names its object's single instance.
    addPart(4, Gui::PartTypePhysics);
    const auto singles = scene->objectSingleIdHash;
    project.setScenePartDataValue(true, kSceneId, 4, "objectSingleId", 4);
    EXPECT_EQ(scene->objectSingleIdHash, singles);
    // What a missing scene, a missing part or a part that places no object answers.
    for (int sceneId : { kSceneId, 999 }) {
        // Two ways to miss: part 77 in the scene that exists, and part 1 in scene 999, which does
        // not. Both must give the same default answers, with folder as true.
        const int partId = sceneId == kSceneId ? 77 : 1;
        EXPECT_EQ(project.getScenePartDataValue(true, sceneId, partId, "objectSingleId"), QVariant(QString()));
        EXPECT_EQ(project.getScenePartDataValue(true, sceneId, partId, "folder"), QVariant(true));
        EXPECT_EQ(project.getScenePartDataValue(true, sceneId, partId, "lengthOnLayout"), QVariant(0));
        EXPECT_EQ(project.getScenePartDataValue(true, sceneId, partId, "initialCamera"), QVariant(false));
        EXPECT_EQ(project.getScenePartDataValue(true, sceneId, partId, "partType"), ScenePartData().getValue("partType"));
    }
    EXPECT_EQ(project.getScenePartDataValue(true, kSceneId, 1, "folder"), QVariant(false));
    const int steps = undoRedo.undoStack()->count();
    sequence([&] { scene->updateObjectSingleId(5, 2); });
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1) << "setting the same target is still a step";

    // Part 3 places object 6. The refusal adds no undo step either, which the undo calls at the
    // end depend on.
    sequence([&] { scene->updateObjectSingleId(5, 3); });
    EXPECT_EQ(scene->getObjectSingleId(5), 2) << "an instance of another object is refused";

    // Taken out by hand, without the upkeep of a real deletion, so the entry still names part 2.
    // takeAt hands the pointer to the caller, hence the delete.
    delete scene->scenePartList.items.takeAt(0);
    delete scene->scenePartList.items.takeAt(0);
    sequence([&] { scene->updateObjectSingleId(5, -1); });
    EXPECT_EQ(scene->getObjectSingleId(5), -1) << "no instance left: the entry goes";
    undoRedo.undo();
    EXPECT_EQ(scene->getObjectSingleId(5), 2);
    // The undo before this brought back 2. These two take back the repeated setting of 2 and then
    // the change from 1 to 2.
    undoRedo.undo();
    undoRedo.undo();
    EXPECT_EQ(scene->getObjectSingleId(5), 1);

    // Saved and read back; the tree nodes of the parts taken out above are left out.
    scene->objectSingleIdHash = { { 5, 1 }, { 12, 3 } };
    // The table is saved as it stands, without a check against the parts: 5 names a part that is
    // gone, and 12 an object that part 3 does not place. In the JSON the object ids become text
    // keys.
    const QString text = scene->toJson(QString(), QString(), false, false, false);
    const QJsonObject table = QJsonDocument::fromJson(text.toUtf8()).object().value("objectSingleIdHash").toObject();
    EXPECT_EQ(table, (QJsonObject { { "5", 1 }, { "12", 3 } }));
    std::unique_ptr<SceneData> read(SceneData::fromJson(JsonWrapper(text)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->objectSingleIdHash, scene->objectSingleIdHash);
    EXPECT_EQ(read->toJson(QString(), QString(), false, false, false), text);
}

TEST_F(SceneQueriesTest, AJointMovesAfterBothOfItsParts)
{
    for (int id = 1; id <= 4; id++)
        addPart(id, Gui::PartTypePhysics);
    const auto order = [&] {
        QList<int> ids;
        for (const ScenePartData *part : scene->scenePartList.items)
            ids.append(part->getId());
        return ids;
    };
    // Part 3 stands later than part 2, so part 1 goes directly behind 3. The same call made again
    // adds no step, so a single undo() below restores the first order.
    sequence([&] { scene->moveScenePartAfter(1, 3, 2); });
    EXPECT_EQ(order(), QList<int>({ 2, 3, 1, 4 }));
    sequence([&] { scene->moveScenePartAfter(1, 3, 2); });
    EXPECT_EQ(order(), QList<int>({ 2, 3, 1, 4 })) << "already after both";
    undoRedo.undo();
    EXPECT_EQ(order(), QList<int>({ 1, 2, 3, 4 }));
    scene->moveScenePartAfter(1, 40, 50);
    EXPECT_EQ(order(), QList<int>({ 1, 2, 3, 4 })) << "neither other part exists";
}

TEST_F(SceneQueriesTest, PositionsAndHitsOfDisksRopesAndStartPoints)
{
    addDisk(1, 100, 100, 20);
    bool hit = false;
    int sub = 0;
    // The offset is the point minus the centre, (95 - 100, 108 - 100), about 9.4 long and so
    // within the radius of 10. sub becomes -1 for a hit on the part itself; another value names a
    // physics part inside a placed object.
    EXPECT_EQ(scene->getScenePartOffset(1, 95, 108, &hit, 0, &sub), QPointF(-5, 8));
    EXPECT_TRUE(hit);
    EXPECT_EQ(sub, -1);
    scene->getScenePartOffset(1, 110, 100, &hit, 0, &sub);
    EXPECT_FALSE(hit) << "the right edge lies outside";

    addDisk(2, 300, 300, 20);
    // Three points give the places 0 to 4. Places 0 and 4 are the centres of disks 1 and 2, worked
    // out from those parts, and 2 is the second listed point. 5 and -1 lie just outside.
    addRope(3, 1, 2, { QPointF(150, 150), QPointF(200, 200), QPointF(250, 250) });
    EXPECT_EQ(scene->getScenePos(3, -1, 0, 0), QPointF(100, 100));
    EXPECT_EQ(scene->getScenePos(3, -1, 4, 0), QPointF(300, 300));
    EXPECT_EQ(scene->getScenePos(3, -1, 2, 0), QPointF(200, 200));
    {
        MessageCapture capture;
        EXPECT_EQ(scene->getScenePos(3, -1, 5, 0), QPointF());
        EXPECT_EQ(scene->getScenePos(3, -1, -1, 0), QPointF());
        EXPECT_EQ(capture.count("Out of range of rope"), 2);
    }
    // For a rope the returned x is the number of a place and no distance: (301, 299) is about 1.4
    // from the second end, which is place 4.
    EXPECT_EQ(scene->getScenePartOffset(3, 301, 299, &hit, 3, &sub), QPointF(4, 0));
    EXPECT_TRUE(hit) << "near the second end";
    // (175, 175) lies on the line between the first two points. (175, 190) is about 10.6 away from
    // that line, too far for a rope of width 4.
    EXPECT_TRUE(scene->isPointOnRope(3, 175, 175));
    EXPECT_FALSE(scene->isPointOnRope(3, 175, 190));

    // No object for the start point is added to the project, yet it can be hit. The 45 degrees
    // must not turn the offset, which stays (52 - 50, 61 - 60).
    ScenePartData *start = addInstance(4, Gui::StartPointObjectId, 50, 60);
    start->sceneObject.setField("rotation", 45.0);
    EXPECT_EQ(scene->getScenePartOffset(4, 52, 61, &hit, 0, &sub), QPointF(2, 1));
    EXPECT_TRUE(hit) << "a start point is an unturned rectangle at its position";
    EXPECT_EQ(scene->getScenePos(4, -1, 2, 1), QPointF(52, 61));

    EXPECT_EQ(scene->getScenePos(99, -1, 7, 8), QPointF(7, 8)) << "no part: the point itself";
    EXPECT_EQ(scene->getScenePartOffset(-1, 7, 8, &hit, 0, &sub), QPointF(7, 8));
    EXPECT_TRUE(hit) << "the scene itself";
}

// A rope hanging on an object's own physics part finds its end through the object's layout.
TEST_F(SceneQueriesTest, AnObjectsPhysicsPartGivesTheConnectionItsPlace)
{
    auto *object = new ObjectData();
    object->setId(5);
    project.collection<ObjectData>().appendData(object);
    auto *body = new ScenePartData();
    body->setId(7);
    body->partType = Gui::PartTypePhysics;
    body->physics.type = Gui::PhysicsTypeRectangle;
    body->physics.rectangle.setField("x", 10.0);
    body->physics.rectangle.setField("y", 10.0);
    body->physics.rectangle.setField("width", 8.0);
    body->physics.rectangle.setField("height", 8.0);
    object->physicsPartList.items.append(body);
    addInstance(1, 5, 200, 100);

    // Three places add up: the instance at (200, 100), the part at (10, 10) within the object, and
    // the offset (1, 2) within the part.
    EXPECT_EQ(scene->getScenePos(1, 7, 1, 2), QPointF(211, 112));
    bool hit = false;
    int sub = -1;
    const QPointF offset = scene->getScenePartOffset(1, 212, 113, &hit, 0, &sub);
    EXPECT_TRUE(hit);
    EXPECT_EQ(sub, 7);
    EXPECT_EQ(offset, QPointF(2, 3));
}

// An instance's copy of a part its object has since dropped is still placed, drawn and saved
// with the instance, so the mouse finds it as well.
TEST_F(SceneQueriesTest, EveryCopyOfAnInstanceIsHitTestedAndTheOnesInTheLayoutComeFirst)
{
    auto *object = new ObjectData();
    object->setId(5);
    project.collection<ObjectData>().appendData(object);
    // Returns a new part that the caller owns. One goes into the object's list; the two for the
    // instance stay in unique_ptr, since the instance's map holds records and not pointers.
    const auto rectangle = [](int id, double x, double y) {
        auto *body = new ScenePartData();
        body->setId(id);
        body->partType = Gui::PartTypePhysics;
        body->physics.type = Gui::PhysicsTypeRectangle;
        body->physics.rectangle.setField("x", x);
        body->physics.rectangle.setField("y", y);
        body->physics.rectangle.setField("width", 8.0);
        body->physics.rectangle.setField("height", 8.0);
        return body;
    };
    object->physicsPartList.items.append(rectangle(7, 10, 10));
    ScenePartData *instance = addInstance(1, 5, 200, 100);
    std::unique_ptr<ScenePartData> kept(rectangle(7, 10, 10));
    std::unique_ptr<ScenePartData> stale(rectangle(9, 40, 10));
    // Part 9 is not in the object's list, so nothing there can rank it. The 5 tells its own
    // priority from the 0 that part 7 gets.
    stale->priority = 5;
    instance->sceneObject.physicsPartList.insert(7, *kept);
    instance->sceneObject.physicsPartList.insert(9, *stale);

    bool hit = false;
    int sub = -1;
    // Part 9 lies around (240, 110) and part 7 around (210, 110), both 8 wide. They do not
    // overlap, so a point hits at most one of them.
    EXPECT_EQ(scene->getScenePartOffset(1, 242, 113, &hit, 0, &sub), QPointF(2, 3));
    EXPECT_TRUE(hit) << "the copy whose part left the object";
    EXPECT_EQ(sub, 9);
    EXPECT_EQ(scene->getScenePartOffset(1, 212, 113, &hit, 0, &sub), QPointF(2, 3));
    EXPECT_TRUE(hit);
    EXPECT_EQ(sub, 7);
    EXPECT_EQ(instance->sceneObject.physicsPartList[7].priority, 0) << "ranked by the object's layout";
    EXPECT_EQ(instance->sceneObject.physicsPartList[9].priority, 5) << "not in the layout: its own priority";
}

// Joints and forces have no area: asking for their place names the asker and its line.
TEST_F(SceneQueriesTest, AJointOrForceAskedForAPlaceWarnsWithTheCallerAndItsLine)
{
    const QList<QPair<int, QString>> kinds { { Gui::PhysicsTypePin, "Pin is invalid" },
                                             { Gui::PhysicsTypeSpring, "Spring is invalid" },
                                             { Gui::PhysicsTypeAxis, "Aixs is invalid" },
                                             { Gui::PhysicsTypeExplosion, "Explosion is invalid" },
                                             { Gui::PhysicsTypeForce, "Force is invalid" } };
    int id = 30;
    for (const auto &kind : kinds) {
        ScenePartData *part = addPart(++id, Gui::PartTypePhysics);
        part->physics.type = kind.first;
        MessageCapture messages;
        bool hit = true;
        EXPECT_EQ(scene->getScenePos(id, -1, 3, 4), QPointF());
        int sub = -1;
        EXPECT_EQ(scene->getScenePartOffset(id, 3, 4, &hit, 0, &sub), QPointF());
        const QStringList warnings = messages.warnings().filter(kind.second);
        ASSERT_EQ(warnings.size(), 2) << qPrintable(kind.second);
        for (const QString &caller : { QString("SceneData::getScenePos"), QString("SceneData::getScenePartOffset") }) {
            // Caller, line number, message and part id. Any digits pass as the line, so moving the
            // code does not break the test, and the $ ties the id to the end of the text.
            const QRegularExpression line(QString("%1 \\d+ %2 %3$").arg(caller, kind.second).arg(id));
            EXPECT_EQ(warnings.filter(line).size(), 1) << qPrintable(warnings.join('\n'));
        }
    }
}

TEST_F(SceneQueriesTest, TheConnectSearchFillsTheTopMostFirstAndLeavesOutTheOtherEnd)
{
    addDisk(1, 100, 100, 40);
    addDisk(2, 100, 100, 40);
    addDisk(3, 100, 100, 40)->layerIndex = 1;
    addRope(4, 1, 2, { QPointF(100, 100) }, 10);
    SceneData::ConnectTarget first, second;
    SceneData::ConnectFilter filter;
    filter.jointType = Gui::PhysicsTypePin;
    // Of the parts on layer 0, rope 4 lies on top, then disk 2, then disk 1. A pin passes over the
    // rope and gets 2 and 1; a rope may hang on a rope and gets 4 and 2. Disk 3 on layer 1 is in
    // neither result.
    scene->getConnectTargets(filter, 100, 100, &first, &second);
    EXPECT_TRUE(first.found && second.found);
    EXPECT_EQ(first.scenePartId, 2) << "a pin does not attach to a rope; the top-most disk comes first";
    EXPECT_EQ(second.scenePartId, 1);

    filter.jointType = Gui::PhysicsTypeRope;
    scene->getConnectTargets(filter, 100, 100, &first, &second);
    EXPECT_EQ(first.scenePartId, 4);
    EXPECT_EQ(second.scenePartId, 2);

    // The place the other end holds gives no part: the first result is the point in the scene.
    filter.otherConnectId = 4;
    // -1 means the part itself and not a physics part inside an object. Rope 4 is the place
    // already held, so first becomes a bare scene point. excludedId leaves disk 1 out altogether,
    // and disk 2 stays second.
    filter.otherConnectSubId = -1;
    filter.excludedId = 1;
    scene->getConnectTargets(filter, 100, 100, &first, &second);
    EXPECT_TRUE(first.found);
    EXPECT_EQ(first.scenePartId, -1);
    EXPECT_EQ(first.offset, QPointF(100, 100));
    EXPECT_EQ(second.scenePartId, 2);
}

TEST_F(SceneQueriesTest, PropertiesByIndexAndTheirSignals)
{
    EXPECT_EQ(SceneData::indexOf("initialMenuLayerId"), 35);
    scene->setValue(SceneData::indexOf("preloadMenuLayerIdList"), QVariantList { 3, 12 });
    EXPECT_EQ(scene->getValue(36), QVariant(QStringList { "3", "12" })) << "menu layer ids read as texts";
    scene->setValue(35, 4);
    EXPECT_EQ(scene->getValue("initialMenuLayerId").toInt(), 4);
    EXPECT_EQ(scene->getValue(36).toStringList(), QStringList({ "3", "12" })) << "only its own property changes";
    {
        MessageCapture capture;
        EXPECT_EQ(SceneData::indexOf("nothing"), -1);
        // layerCount is a known property that cannot be set, so it draws the other warning and
        // still reads 4, the layers of a new scene.
        scene->setValue(SceneData::indexOf("layerCount"), 2);
        EXPECT_EQ(capture.count("invalid property name: nothing"), 1);
        EXPECT_EQ(capture.count("invalid property value"), 1);
    }
    EXPECT_EQ(scene->getValue("layerCount").toInt(), 4);

    int colour = 0, image = 0, tilesets = 0;
    QObject::connect(scene, &SceneData::bgColorChanged, [&] { colour++; });
    QObject::connect(scene, &SceneData::bgImageChanged, [&] { image++; });
    QObject::connect(scene, &SceneData::tilesetIdListChanged, [&] { tilesets++; });
    // The second sequence sets the value that is already there, so the two give one colour signal.
    // bgImageMoveSpeed belongs to the background image and is reported by bgImageChanged.
    sequence([&] { scene->setValue("bgColorR", 40); });
    sequence([&] { scene->setValue("bgColorR", 40); });
    sequence([&] { scene->setValue("bgImageMoveSpeed", 2.5); });
    sequence([&] { scene->setTilesetIdList({ 1 }); });
    EXPECT_EQ(colour, 1) << "an unchanged value says nothing";
    EXPECT_EQ(image, 1);
    EXPECT_EQ(tilesets, 1);
    undoRedo.undo();
    EXPECT_EQ(tilesets, 1) << "undo does not speak";

    SceneData loose;
    int looseColour = 0;
    QObject::connect(&loose, &SceneData::bgColorChanged, [&] { looseColour++; });
    loose.setValue("bgColorG", 9);
    EXPECT_EQ(loose.getValue("bgColorG").toInt(), 9);
    EXPECT_EQ(looseColour, 0) << "a scene outside the project stays silent";
}

// The ids go to the deletion in one call. With part 1 gone, part 2 would be the next instance of
// object 5, but it is deleted as well, so the entry must skip it and name part 3.
TEST_F(SceneQueriesTest, DeletingTheSingleTargetPassesItToTheFirstInstanceLeft)
{
    addInstance(1, 5);
    addInstance(2, 5);
    addInstance(3, 5);
    addInstance(4, 6);
    scene->objectSingleIdHash = { { 5, 1 }, { 6, 4 } };
    const QVariantMap owner { { "sceneId", kSceneId }, { "partType", 0 } };
    sequence([&] { DeleteTreeItemCommand::Register(ProjectData::DataTypeScenePart, { 1, 2 }, QString(), owner); });
    EXPECT_EQ(scene->getObjectSingleId(5), 3) << "neither deleted instance takes over";
    sequence([&] { DeleteTreeItemCommand::Register(ProjectData::DataTypeScenePart, { 4 }, QString(), owner); });
    EXPECT_EQ(scene->getObjectSingleId(6), -1) << "no instance left";
    undoRedo.undo();
    undoRedo.undo();
    EXPECT_EQ(scene->objectSingleIdHash, (QMap<int, int> { { 5, 1 }, { 6, 4 } }));
    EXPECT_EQ(scene->scenePartList.items.size(), 4);
}

// Ropes that hang on each other's ends have no place to find; the search ends instead of
// following them for ever.
TEST_F(SceneQueriesTest, RopesHangingOnEachOtherGiveNoPosition)
{
    // The first end of rope 1 hangs on rope 2 and that of rope 2 on rope 1, so finding either end
    // asks for the other again.
    addRope(1, 2, -1, {});
    addRope(2, 1, -1, {});
    MessageCapture capture;
    EXPECT_EQ(scene->getScenePos(1, -1, 0, 0), QPointF());
    EXPECT_EQ(capture.count("ropes hang on each other in a loop"), 1);
    bool hit = true;
    int sub = 0;
    scene->getScenePartOffset(1, 50, 50, &hit, Gui::PhysicsTypeRope, &sub);
    EXPECT_FALSE(hit);
    EXPECT_FALSE(scene->isPointOnRope(1, 50, 50));
}

// A plug-in's new command list reaches the override commands of the placed instances, one
// undo step with everything else the load changed.
TEST_F(SceneQueriesTest, InstanceCommandsFollowAPluginsCommandList)
{
    auto *plugin = new PluginData;
    plugin->setId(2);
    // The position in this list decides the type that a command gets: id 5 has index 0, id 9 index
    // 1.
    plugin->setPluginInfo(R"({ "actionCommand": [ { "id": 5 }, { "id": 9 } ] })");
    project.collection<PluginData>().appendData(plugin);
    const auto pluginCommand = [](int id, int type, int customId) {
        ObjCommand made = command(id, type);
        made.payload()->setField("customId", customId);
        return made;
    };
    // Both commands start as 1203. Custom id 9 is at index 1 of the plug-in's list, so its command
    // becomes 1201; custom id 6 is not in the list, so its command stays 1203.
    addInstance(1, 7)->sceneObject.actionCommandListObject.insert(4, { pluginCommand(1, 1203, 9), pluginCommand(2, 1203, 6) });
    const auto types = [this] {
        QList<int> result;
        for (const ObjCommand &made : scene->scenePartList.getData(1)->sceneObject.actionCommandListObject.value(4))
            result.append(made.commandType());
        return result;
    };

    sequence([&] { project.adjustPluginReference(-1); });
    EXPECT_EQ(types(), QList<int>({ 1201, 1203 })) << "a command whose id went keeps its kind";
    EXPECT_EQ(undoRedo.undoStack()->count(), 1);
    undoRedo.undo();
    EXPECT_EQ(types(), QList<int>({ 1203, 1203 }));
    // After the undo the first command is out of date again, so a call for plug-in 3 that wrongly
    // reached it would show 1201.
    sequence([&] { scene->adjustPluginReference(3); });
    EXPECT_EQ(types(), QList<int>({ 1203, 1203 })) << "another plug-in's commands stay";
}

// System layers are named by the project; a missing layer gives an empty name with a warning.
TEST_F(SceneQueriesTest, LayerNamesAndFilterEffectTexts)
{
    EXPECT_EQ(scene->getLayerName(1), scene->layerData(1)->name());
    EXPECT_EQ(scene->getLayerName(-2), ProjectData::getSystemLayerName(-2));
    MessageCapture capture;
    EXPECT_EQ(scene->getLayerName(9), QString());
    EXPECT_TRUE(capture.hasWarning("layerData not found"));
    SceneFilterEffect entry;
    entry.layerIndex = 0;
    EXPECT_EQ(entry.getText(*scene), scene->getLayerName(0) + ":" + entry.filterEffect.getLabel());
    // Name and link can also be had from the scene's id alone; both ways have to agree.
    EXPECT_EQ(project.getSceneLayerName(kSceneId, 0), scene->getLayerName(0));
    EXPECT_EQ(SceneData::getSceneLinkJson(kSceneId), scene->getLinkJson());
}
