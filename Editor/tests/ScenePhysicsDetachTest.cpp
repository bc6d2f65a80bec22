/*
 * Checks that joints, cameras and placed objects let go of a part that is deleted or loses its
 * physics, and that a single undo brings the links back. Helpers build the parts as JSON, the
 * fixture adds them to scene 3, and the tests trigger the removal inside one sequence. A joint's
 * end names its part by id and holds an offset from it; with id -1 the same fields hold a scene
 * position, so letting go has to convert one into the other. The fixture's object has id 5, and
 * instances of object 6 serve as the counterexample.
 */
#include "ActionGraphFixture.h"
#include "ProjectData/SceneData.h"
#include "quick/DeleteTreeItemCommand.h"
#include "quick/ReferrerListModel.h"

#include <memory>

namespace {

using namespace actiongraph;

// The position matters to the tests: a joint end that lets go adds it to its own offset.
QJsonObject instance(int id, int objectId, double x, double y)
{
    return { { "id", id }, { "name", "instance" }, { "partType", 0 }, { "layerIndex", 0 }, { "objectId", objectId },
             { "x", x }, { "y", y } };
}

// A physics part whose two ends (or one) hang on parts of the scene: [id, x, y] each.
QJsonObject joint(int id, int type, const QJsonArray &first, const QJsonArray &second = {})
{
    // Indexed by the part's type, so the order is fixed and type must lie between 0 and 7. Type 3,
    // for instance, stores its fields under "rope".
    static const char *const records[] = { "disk", "rectangle", "pin", "rope", "spring", "axis", "explosion", "force" };
    QStringList ends[2];
    switch (type) {
    case 2:
    case 5:
        ends[0] = QStringList { "upperId", "upperSubId", "upperX", "upperY" };
        ends[1] = QStringList { "lowerId", "lowerSubId", "lowerX", "lowerY" };
        break;
    case 3:
    case 4:
        ends[0] = QStringList { "connectId1", "connectSubId1", "connectX1", "connectY1" };
        ends[1] = QStringList { "connectId2", "connectSubId2", "connectX2", "connectY2" };
        break;
    default:
        // Types with a single end leave ends[1] empty, and the loop below skips it.
        ends[0] = QStringList { "connectId", "connectSubId", "connectX", "connectY" };
    }
    QJsonObject record;
    const QJsonArray given[2] = { first, second };
    for (int e = 0; e < 2; e++) {
        if (ends[e].isEmpty())
            continue;
        record.insert(ends[e][0], given[e].at(0));
        // Ends start with sub id 0; a test that needs a part inside an object's layout overwrites
        // it afterwards.
        record.insert(ends[e][1], 0);
        record.insert(ends[e][2], given[e].at(1));
        record.insert(ends[e][3], given[e].at(2));
    }
    // A rope carries its lists.
    if (type == 3) {
        record.insert("nonCollisionGroup", QJsonArray());
        record.insert("pointList", QJsonArray());
    }
    return { { "id", id }, { "name", "joint" }, { "partType", 1 }, { "layerIndex", 0 }, { "type", type },
             { records[type], record } };
}

QJsonObject diskPart(int id, double x, double y)
{
    return { { "id", id }, { "name", "disk" }, { "partType", 1 }, { "layerIndex", 0 }, { "type", 0 },
             { "disk", QJsonObject { { "x", x }, { "y", y }, { "width", 16.0 }, { "height", 16.0 },
                                     { "nonCollisionGroup", QJsonArray() } } } };
}

class ScenePhysicsDetachTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        QJsonObject json = objectJson({}, {}, {});
        // The flag has to be on before loading, since the first test checks what switching it off
        // does.
        json.insert("physicsSettingFlag", true);
        load(json);
        scene = new SceneData();
        scene->setId(3);
        project.collection<SceneData>().appendData(scene);
    }

    void addPart(QJsonObject json) { addPartTo(scene->scenePartList, json); }

    static void addPartTo(TreeDataTemplate<ScenePartData> &parts, QJsonObject json)
    {
        // The JSON is taken by value, so this addition stays out of the caller's object.
        json.insert("folder", false);
        std::unique_ptr<TreeItem<ScenePartData>> node(TreeItem<ScenePartData>::createFromJson(JsonWrapper(json), &parts.items));
        // ASSERT_TRUE needs a void function and leaves just this helper. The test goes on after a
        // failure here.
        ASSERT_TRUE(node);
        parts.root.addChild(*node);
    }

    int value(int partId, const char *key) const
    {
        const ScenePartData *part = scene->scenePartList.getData(partId);
        // A missing part gives -999, so that it cannot be mistaken for -1, the value of an end
        // that holds nothing.
        return part ? part->physics.getValue(key).toInt() : -999;
    }

    bool exists(int partId) const { return scene->scenePartList.getData(partId) != nullptr; }

    SceneData *scene = nullptr;
};

} // namespace

TEST_F(ScenePhysicsDetachTest, SwitchingPhysicsOffLetsTheScenePartsGoInOneStep)
{
    addPart(instance(1, 5, 100, 50));
    addPart(instance(2, 6, 300, 50));
    addPart(joint(10, 3, { 1, 0, 0 }, { -1, 0, 0 }));   // rope hanging from the instance
    addPart(joint(11, 3, { -1, 7, 7 }, { 1, 2, 3 }));   // rope whose end only holds it
    addPart(joint(12, 4, { 1, 0, 0 }, { 1, 5, 5 }));    // spring on the instance at both ends
    addPart(joint(13, 2, { 1, 0, 0 }, { 2, 8, 9 }));    // pin from the instance to another part
    addPart(joint(14, 5, { 2, 0, 0 }, { 1, 3, 4 }));    // axis whose lower end holds the instance
    addPart(joint(15, 6, { 2, 1, 1 }));                 // explosion on another object's instance

    undoRedo.beginSequence("setObject physicsSettingFlag");
    // Changing the flag is the whole trigger. The object's setter has to find the instances in the
    // scene and repair the joints on them.
    object->setValue("physicsSettingFlag", false);
    undoRedo.endSequence();
    EXPECT_FALSE(object->field("physicsSettingFlag").toBool());
    EXPECT_FALSE(exists(10)) << "a rope whose start held the instance goes";
    ASSERT_TRUE(exists(11));
    EXPECT_EQ(value(11, "connectId2"), -1);
    // The instance stands at (100, 50) and the rope's end was offset by (2, 3), which makes (102,
    // 53). The rope stays although neither end holds a part now; a spring in that state is
    // removed.
    EXPECT_EQ(value(11, "connectX2"), 102) << "the end stays where it was in the scene";
    EXPECT_EQ(value(11, "connectY2"), 53);
    EXPECT_FALSE(exists(12)) << "a spring left with no end goes";
    ASSERT_TRUE(exists(13));
    // The upper end held the instance and the lower end held part 2. The lower end's part and
    // offset (8, 9) move up, and the lower end becomes free.
    EXPECT_EQ(value(13, "upperId"), 2) << "the pin's upper end takes over the other part";
    EXPECT_EQ(value(13, "upperX"), 8);
    EXPECT_EQ(value(13, "lowerId"), -1);
    ASSERT_TRUE(exists(14));
    EXPECT_EQ(value(14, "lowerId"), -1);
    EXPECT_EQ(value(14, "lowerX"), 103) << "a detached axis end keeps its scene position";
    EXPECT_EQ(value(14, "lowerY"), 54);
    EXPECT_EQ(value(15, "connectId"), 2) << "parts of other objects are left alone";

    undoRedo.undo();
    EXPECT_TRUE(object->field("physicsSettingFlag").toBool());
    EXPECT_TRUE(exists(10));
    EXPECT_TRUE(exists(12));
    EXPECT_EQ(value(11, "connectId2"), 1);
    EXPECT_EQ(value(11, "connectX2"), 2);
    EXPECT_EQ(value(13, "upperId"), 1);
    EXPECT_EQ(value(14, "lowerId"), 1);
    EXPECT_EQ(value(14, "lowerX"), 3);

    // Switching it on touches no scene.
    object->setValue("physicsSettingFlag", false);
    const int steps = undoRedo.undoStack()->count();
    // No sequence is open now, so the one added step is the flag itself. Any repair in the scene
    // would add to the count.
    object->setValue("physicsSettingFlag", true);
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1);
}

TEST_F(ScenePhysicsDetachTest, DeletingAPartLetsItsJointsGoInTheSameStep)
{
    addPart(diskPart(20, 100, 50));
    addPart(diskPart(21, 200, 50));
    addPart(joint(22, 2, { 21, 0, 0 }, { 20, 5, 2 }));   // pin whose lower end holds the disk
    addPart(joint(23, 4, { 20, 0, 0 }, { -1, 7, 7 }));   // spring from the disk to a fixed point
    addPart(joint(24, 5, { 20, 0, 0 }, { 21, 3, 0 }));   // axis whose upper end holds the disk

    undoRedo.beginSequence("setObjectPartMulti");
    // The map tells the command which list the id belongs to: physics parts of scene 3. The joints
    // are not mentioned and must be found by the command.
    const QVariant result = DeleteTreeItemCommand::Register(ProjectData::DataTypeScenePart, { 20 }, QString(),
                                                            { { "sceneId", 3 }, { "partType", 1 } });
    undoRedo.endSequence();
    EXPECT_EQ(result, QVariant(true));
    EXPECT_FALSE(exists(20));
    EXPECT_EQ(value(22, "lowerId"), -1);
    // The disk was at (100, 50) and the pin's end was offset by (5, 2). The position has to be
    // worked out from the disk although the disk itself goes in the same step.
    EXPECT_EQ(value(22, "lowerX"), 105) << "the pin's end stays where it was";
    EXPECT_EQ(value(22, "lowerY"), 52);
    EXPECT_FALSE(exists(23)) << "a spring left with no attached end goes";
    EXPECT_EQ(value(24, "upperId"), 21) << "the axis hangs on its other part";
    EXPECT_EQ(value(24, "upperX"), 3);
    EXPECT_EQ(value(24, "lowerId"), -1);

    undoRedo.undo();
    EXPECT_TRUE(exists(20) && exists(23));
    EXPECT_EQ(value(22, "lowerId"), 20);
    EXPECT_EQ(value(22, "lowerX"), 5);
    EXPECT_EQ(value(24, "upperId"), 20);
}

// A part that is already gone still has its references repaired: a pin hanging on it lets go.
TEST_F(ScenePhysicsDetachTest, AJointOnAPartAlreadyGoneLetsGo)
{
    addPart(diskPart(21, 200, 50));
    addPart(joint(22, 2, { 21, 0, 0 }, { 77, 5, 2 }));

    undoRedo.beginSequence("setObjectPartMulti");
    // No part has id 77, so there is no position to convert the offset with. The test therefore
    // looks at the ids and leaves the coordinates alone.
    ReferrerListModel::removeScenePartReference(77, { { "sceneId", 3 }, { "partType", 1 } });
    undoRedo.endSequence();

    EXPECT_EQ(value(22, "lowerId"), -1);
    EXPECT_EQ(value(22, "upperId"), 21) << "the other end stays";
}

// Cameras and placed objects that follow a deleted course let go of it and of its point in
// the deletion's step; those on another course keep theirs.
TEST_F(ScenePhysicsDetachTest, DeletingACourseReleasesWhatFollowsItInTheSameStep)
{
    // The course has no points, so the start point 1 used below names none. Its release can follow
    // just from the course id.
    const auto course = [](int id) {
        return QJsonObject { { "id", id }, { "name", "road" }, { "partType", 2 }, { "layerIndex", 0 },
                             { "othersType", 1 }, { "lineCourse", QJsonObject { { "pointList", QJsonArray() } } } };
    };
    const auto camera = [](int id, int courseId) {
        return QJsonObject { { "id", id }, { "name", "camera" }, { "partType", 2 }, { "layerIndex", 0 },
                             { "othersType", 0 },
                             { "camera", QJsonObject { { "followTargetType", 2 }, { "courseScenePartId", courseId },
                                                       { "startPointId", 1 } } } };
    };
    addPart(course(30));
    addPart(course(31));
    addPart(camera(32, 30));
    addPart(camera(33, 31));
    QJsonObject rider = instance(40, 5, 0, 0);
    rider.insert("courseScenePartId", 30);
    rider.insert("courseStartPointId", 1);
    addPart(rider);
    // Returns course and point together, because letting go must reset both. It asks the part
    // itself, as cameras and instances keep these values outside the physics record that value()
    // reads.
    const auto follows = [this](int id, const char *courseKey, const char *pointKey) {
        const ScenePartData *part = scene->scenePartList.getData(id);
        return QList<int>({ part->getValue(courseKey).toInt(), part->getValue(pointKey).toInt() });
    };

    undoRedo.beginSequence("setObjectPartMulti");
    DeleteTreeItemCommand::Register(ProjectData::DataTypeScenePart, { 30 }, QString(),
                                    { { "sceneId", 3 }, { "partType", 2 } });
    undoRedo.endSequence();
    EXPECT_FALSE(exists(30));
    EXPECT_EQ(follows(32, "courseScenePartId", "startPointId"), QList<int>({ -1, -1 }));
    EXPECT_EQ(follows(40, "courseScenePartId", "courseStartPointId"), QList<int>({ -1, -1 }));
    // This camera names the same point id 1 on course 31, so matching the point id alone would
    // wrongly release it.
    EXPECT_EQ(follows(33, "courseScenePartId", "startPointId"), QList<int>({ 31, 1 })) << "another course";

    undoRedo.undo();
    EXPECT_TRUE(exists(30));
    EXPECT_EQ(follows(32, "courseScenePartId", "startPointId"), QList<int>({ 30, 1 }));
    EXPECT_EQ(follows(40, "courseScenePartId", "courseStartPointId"), QList<int>({ 30, 1 }));
}

// Scene parts hold a part of an object's physics layout through an instance of the object and
// the part's id as sub id; deleting the layout part lets them go as deleting a scene part does.
TEST_F(ScenePhysicsDetachTest, DeletingAPartOfAnObjectsLayoutLetsTheScenesPartsHeldThroughInstancesGo)
{
    addPartTo(object->physicsPartList, diskPart(7, 0, 0));
    addPartTo(object->physicsPartList, diskPart(8, 0, 0));
    addPart(instance(1, 5, 100, 50));
    addPart(instance(2, 6, 300, 50));
    // toObject() returns a copy of the record, so the changed fields have to be put back into the
    // part.
    const auto onSub = [](QJsonObject part, const char *record, const char *key, int subId) {
        QJsonObject fields = part.value(record).toObject();
        fields.insert(key, subId);
        part.insert(record, fields);
        return part;
    };
    addPart(onSub(joint(10, 7, { 1, 2, 3 }), "force", "connectSubId", 7));    // force on the deleted part
    addPart(onSub(joint(11, 7, { 1, 2, 3 }), "force", "connectSubId", 8));    // on another layout part
    addPart(onSub(joint(12, 6, { 2, 2, 3 }), "explosion", "connectSubId", 7)); // on another object's instance
    addPart(onSub(joint(13, 3, { 1, 0, 0 }, { -1, 9, 9 }), "rope", "connectSubId1", 7));
    addPart(onSub(joint(14, 5, { 1, 0, 0 }, { 2, 4, 4 }), "axis", "upperSubId", 7));  // axis hung on it above

    undoRedo.beginSequence("setObjectPartMulti");
    // The map names an object instead of a scene, so id 7 is looked up in that object's layout.
    // The scene's instance stays; what goes is the layout part its joints refer to by sub id.
    const QVariant result = DeleteTreeItemCommand::Register(ProjectData::DataTypeScenePart, { 7 }, QString(),
                                                            { { "objectId", 5 }, { "partType", 1 } });
    undoRedo.endSequence();
    EXPECT_EQ(result, QVariant(true));
    EXPECT_FALSE(object->physicsPartList.getData(7));
    EXPECT_EQ(value(10, "connectId"), -1);
    // The sub id is cleared along with the id, as it has no meaning without an instance.
    EXPECT_EQ(value(10, "connectSubId"), -1);
    EXPECT_EQ(value(11, "connectId"), 1) << "another part of the layout";
    EXPECT_EQ(value(12, "connectId"), 2) << "another object's instance";
    // The rule for ropes is the same as for whole instances: losing the start removes the rope,
    // even though its other end is a fixed point.
    EXPECT_FALSE(exists(13)) << "a rope whose start held the part goes";
    EXPECT_EQ(value(14, "upperId"), 2) << "the axis hangs on its lower part";
    EXPECT_EQ(value(14, "lowerId"), -1);
    // The lower end moved up to replace the lost one. What remains below must be cleared
    // completely, sub id included.
    EXPECT_EQ(value(14, "lowerSubId"), -1) << "the axis still names a sub part below";

    undoRedo.undo();
    EXPECT_TRUE(object->physicsPartList.getData(7));
    EXPECT_EQ(value(10, "connectId"), 1);
    // Undo has to restore the sub id as well; with the instance id alone the force would hang on a
    // different part.
    EXPECT_EQ(value(10, "connectSubId"), 7);
    EXPECT_TRUE(exists(13));
}
