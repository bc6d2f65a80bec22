/*
 * Tests how physics parts in scenes and object layouts are read, moved, ordered and written back
 * from simulation reports. The fixture loads an object, addressed as id 5, with its physics
 * setting on and adds an empty scene; tests then append disks, pins, axes, springs, ropes and
 * placed instances and act through the project, ScenePartPhysics or PlayerIf. Placed instances can
 * hold their own copies of their object's layout parts, and much of what is checked is when those
 * copies are made, used, dropped and restored. Edits run inside step(), so that one undo is
 * expected to take back all they did.
 */
#include "ActionGraphFixture.h"
#include "MessageCapture.h"
#include "PhysicsPartFixture.h"
#include "PicturedObjectFixture.h"
#include "ProjectData/PhysicsLayoutGeometry.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/SubPartGeometry.h"
#include "quick/PlayerIf.h"
#include "quick/ScenePartPhysics.h"
#include "tool/PointRotation.h"

#include <QJsonDocument>

#include <cmath>

// The physics pages' and the physics preview's way into the project: the object's own
// physics settings, the instances' copies of object layouts, parts joined by pins and axes
// moving together, and reports of a simulation written back.
namespace {

using namespace actiongraph;

const int kPhysicsSceneId = 3;

// A disk with its centre at (x, y). It measures 16 by 16 dots, so it reaches 8 dots from the
// centre to each side.
ScenePartData *body(int id, double x, double y)
{
    ScenePartData *part = physicsPart(id, Gui::PhysicsTypeDisk);
    part->physics.disk.setField("x", x);
    part->physics.disk.setField("y", y);
    return part;
}

// A joint between two parts, with both local points left at their defaults. An id of -1 stands for
// the background. The type may also be an axis, which uses the same upper and lower fields.
ScenePartData *pinPart(int id, int upperId, int lowerId, int type = Gui::PhysicsTypePin)
{
    ScenePartData *part = physicsPart(id, type);
    part->physics.assignField("upperId", upperId);
    part->physics.assignField("lowerId", lowerId);
    return part;
}

// Unlike pins and axes, a spring names its ends connectId1 and connectId2, and it neither holds
// nor carries the parts it joins.
ScenePartData *spring(int id, int first, int second)
{
    ScenePartData *part = physicsPart(id, Gui::PhysicsTypeSpring);
    part->physics.spring.setField("connectId1", first);
    part->physics.spring.setField("connectId2", second);
    return part;
}

// A placed instance. It starts without copies of its object's layout;
// createSceneObjectPhysicsPartHash() makes them where a test wants them.
ScenePartData *instancePart(int id, int objectId, double x, double y)
{
    auto *part = new ScenePartData();
    part->setId(id);
    part->partType = Gui::PartTypeObject;
    part->sceneObject.setField("objectId", objectId);
    part->sceneObject.setField("x", x);
    part->sceneObject.setField("y", y);
    return part;
}

// Gives every test object 5 and an empty scene 3, with shortcuts to read parts of that scene and
// to build pins whose two ends coincide.
class ScenePartPhysicsLinkTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        QJsonObject json = objectJson({}, {}, {});
        // A scene simulation lists an instance only if its object has this flag on, as the last
        // test shows by turning it off.
        json.insert("physicsSettingFlag", true);
        load(json);
        scene = new SceneData();
        scene->setId(kPhysicsSceneId);
        project.collection<SceneData>().appendData(scene);
    }

    ScenePartData *part(int id) { return scene->scenePartList.getData(id); }
    // The part must exist: the record is used without a null check, here and in instance().
    double value(int id, const char *key) { return part(id)->getValue(key).toDouble(); }
    SceneObjectData &instance(int id) { return part(id)->sceneObject; }

    // Runs the edit inside one undo sequence, so a single undo() takes back everything it changed.
    void step(const std::function<void()> &edit)
    {
        undoRedo.beginSequence("test");
        edit();
        undoRedo.endSequence();
    }

    // A pin or axis holding the upper part at a local point (of its sub-part when subId is 0 or
    // more) and the lower part at the same place.
    void pinAt(int id, int upperId, int subId, const QPointF &local, int lowerId, int type = Gui::PhysicsTypePin)
    {
        // The parts the pin names have to be in the scene already, because the lower end is worked
        // out from where the upper point lies now.
        ScenePartData *pin = pinPart(id, upperId, lowerId, type);
        pin->physics.assignField("upperSubId", subId);
        pin->physics.assignField("upperX", local.x());
        pin->physics.assignField("upperY", local.y());
        const QPointF at = SubPartGeometry::getScenePos(scene->scenePartList, upperId, subId, local.x(), local.y());
        bool inside = false;
        // Turns the scene point into the lower part's own coordinates. The inside flag is required
        // by the call but not used, since a pin's point may lie outside the part's shape.
        const QPointF lower = PhysicsLayoutGeometry(scene->scenePartList).getScenePartOffset(lowerId, at.x(), at.y(), &inside);
        // The lower end is stored in whole dots, so the two ends meet exactly only where the
        // geometry gives whole numbers. Tests using this check that before they move anything.
        pin->physics.assignField("lowerX", qRound(lower.x()));
        pin->physics.assignField("lowerY", qRound(lower.y()));
        scene->scenePartList.appendData(pin);
    }

    // Where the pin's end ("upper" or "lower") lies in the scene.
    QPointF pinEnd(int pinId, const QString &end)
    {
        const ScenePartData *pin = part(pinId);
        // A part without such a field gives an invalid value, which is read as -1, meaning the
        // part itself and no sub-part.
        const QVariant subId = pin->getValue(end + "SubId");
        return SubPartGeometry::getScenePos(scene->scenePartList, pin->getValue(end + "Id").toInt(),
                                            subId.isValid() ? subId.toInt() : -1, pin->getValue(end + "X").toDouble(),
                                            pin->getValue(end + "Y").toDouble());
    }

    SceneData *scene = nullptr;
    ScenePartPhysics physics;
};

} // namespace

TEST_F(ScenePartPhysicsLinkTest, TheObjectsOwnPhysicsSettingsAreReadAsTheyWereWritten)
{
    // Read before the edits, as the undo has to bring back this value, whatever the default is.
    const double density = physics.getObjectPhysicsValue(5, "density").toDouble();
    step([&] {
        project.setObjectPhysicsValue(5, "density", 7870.0);
        // The groups are written as comma separated text and read back as a list of numbers.
        project.setObjectPhysicsValue(5, "nonCollisionGroup", "0,3,25");
        project.setObjectPhysicsValue(5, "affectPhysics", true);
    });
    EXPECT_EQ(physics.getObjectPhysicsValue(5, "density").toDouble(), 7870.0);
    EXPECT_EQ(physics.getObjectPhysicsValue(5, "nonCollisionGroup").toList(), QVariantList({ 0, 3, 25 }));
    EXPECT_TRUE(physics.getObjectPhysicsValue(5, "affectPhysics").toBool());
    EXPECT_FALSE(physics.getObjectPhysicsValue(99, "density").isValid()) << "no object, no value";
    undoRedo.undo();
    EXPECT_EQ(physics.getObjectPhysicsValue(5, "density").toDouble(), density) << "the edits were one step";
    EXPECT_TRUE(physics.getObjectPhysicsValue(5, "nonCollisionGroup").toList().isEmpty());
}

TEST_F(ScenePartPhysicsLinkTest, APreviewCopiesLayoutsWhereMissingAndALayoutEditDropsThem)
{
    object->physicsPartList.appendData(body(9, 10, 0));
    scene->scenePartList.appendData(instancePart(1, 5, 100, 50));
    scene->scenePartList.appendData(instancePart(2, 5, 200, 50));
    scene->scenePartList.appendData(instancePart(4, 42, 0, 0));   // its object is gone
    // An entry the layout does not have. It tells a table that was left alone, with key 77, from
    // one built out of the layout, which would have key 9.
    ScenePartData stale;
    stale.setId(77);
    instance(2).physicsPartList.insert(77, stale);

    step([&] { physics.createSceneObjectPhysicsPartHash(kPhysicsSceneId); });
    EXPECT_EQ(instance(1).physicsPartList.keys(), QList<int>({ 9 }));
    EXPECT_EQ(instance(2).physicsPartList.keys(), QList<int>({ 77 })) << "a table already made stays";
    EXPECT_TRUE(instance(4).physicsPartList.isEmpty());

    // An edit of the layout makes the instances' copies outdated, so all of them go, including the
    // table with the foreign entry.
    step([&] { project.setScenePartDataValue(false, 5, 9, "x", 30.0); });
    EXPECT_TRUE(instance(1).physicsPartList.isEmpty());
    EXPECT_TRUE(instance(2).physicsPartList.isEmpty());
    EXPECT_EQ(object->physicsPartList.getData(9)->getValue("x").toDouble(), 30.0);
    undoRedo.undo();
    EXPECT_EQ(object->physicsPartList.getData(9)->getValue("x").toDouble(), 10.0);
    EXPECT_EQ(instance(1).physicsPartList.keys(), QList<int>({ 9 })) << "the edit and the drop are one step";
    // Key 77 comes back, so the undo restores the dropped table itself and does not build a new
    // one from the layout, which would hold 9.
    EXPECT_EQ(instance(2).physicsPartList.keys(), QList<int>({ 77 }));

    // The order names the object's own entry beside part 9, because an order list has to be as
    // long as the list of parts it orders.
    step([&] { ScenePartData::setDispOrderIdList(false, 5, { 9, ObjectData::kSelfPhysicsPartId }); });
    EXPECT_TRUE(instance(1).physicsPartList.isEmpty()) << "a new order drops the copies too";
}

// Putting an object's layout in drawing order drops its placed instances' copies first, also
// when the order stays as it is.
TEST_F(ScenePartPhysicsLinkTest, OrderingAnObjectsLayoutDropsTheInstancesCopiesEvenWhenUnchanged)
{
    // Two ways of ordering that leave a layout as it is: applying the priority rule, and a move
    // with a kind, 99, that does not exist. The functions are stored here and run later, once the
    // parts are in place.
    const std::vector<std::pair<const char *, std::function<void()>>> orderings {
        { "apply priority", [&] { project.applyScenePartPriority(false, 5); } },
        { "an unknown move", [&] { physics.changeScenePartPriority(false, 5, { 9 }, 99); } },
    };
    object->physicsPartList.appendData(body(9, 10, 0));
    scene->scenePartList.appendData(instancePart(1, 5, 100, 50));
    for (const auto &ordering : orderings) {
        SCOPED_TRACE(ordering.first);
        // The previous round dropped the copies, so they are made anew; otherwise the second round
        // would check nothing.
        step([&] { physics.createSceneObjectPhysicsPartHash(kPhysicsSceneId); });
        ASSERT_FALSE(instance(1).physicsPartList.isEmpty());
        QList<int> order;
        for (const ScenePartData *part : qAsConst(object->physicsPartList.items))
            order.append(part->getId());

        step(ordering.second);

        EXPECT_TRUE(instance(1).physicsPartList.isEmpty());
        QList<int> after;
        for (const ScenePartData *part : qAsConst(object->physicsPartList.items))
            after.append(part->getId());
        EXPECT_EQ(after, order) << "the order stays";
    }
}

// A running test play is sent an object again when a part of its layout changes: the part's
// own members ("name") and its physics members ("x") alike, and their undo.
TEST_F(ScenePartPhysicsLinkTest, ALayoutPartEditMarksItsObjectForTheRunningTestPlay)
{
    object->physicsPartList.appendData(body(9, 10, 0));
    for (const char *name : { "x", "name" }) {
        // The set is taken and ignored, so that marks left by the setup or by the previous round
        // are not counted for the edit below.
        project.takePlayerObjectDirtySet();
        // The position takes a number and the name takes text, so the value is chosen by the
        // member.
        step([&] { project.setScenePartDataValue(false, 5, 9, name, name == QString("x") ? QVariant(30.0) : QVariant("wheel")); });
        EXPECT_EQ(project.takePlayerObjectDirtySet(), QSet<int> { 5 }) << name;
        undoRedo.undo();
        EXPECT_EQ(project.takePlayerObjectDirtySet(), QSet<int> { 5 }) << name << " undone";
    }
    EXPECT_TRUE(project.takePlayerSceneDirtySet().isEmpty()) << "no scene holds the layout";
}

TEST_F(ScenePartPhysicsLinkTest, APartHeldToTheBackgroundByAChainOfJointsRefusesToMove)
{
    scene->scenePartList.appendData(instancePart(1, 5, 100, 50));
    scene->scenePartList.appendData(body(20, 150, 50));
    scene->scenePartList.appendData(body(30, 300, 50));
    // The chain runs from instance 1 through pin 21 to body 20, and from there through axis 22 to
    // the background, -1. Body 30 reaches the background through a spring alone.
    scene->scenePartList.appendData(pinPart(21, 1, 20));
    scene->scenePartList.appendData(pinPart(22, 20, -1, Gui::PhysicsTypeAxis));
    scene->scenePartList.appendData(spring(23, 30, -1));

    EXPECT_TRUE(physics.isScenePartPinnedToBg(true, kPhysicsSceneId, 1)) << "through the body the axis holds";
    EXPECT_TRUE(physics.isScenePartPinnedToBg(true, kPhysicsSceneId, 20));
    EXPECT_FALSE(physics.isScenePartPinnedToBg(true, kPhysicsSceneId, 30)) << "a spring holds nothing in place";
    EXPECT_FALSE(physics.isScenePartPinnedToBg(true, kPhysicsSceneId, 21)) << "a joint itself is never held";

    // The leading "*" asks for a move that takes joined parts along. Since instance 1 is held, the
    // move is refused and x stays at 100; the plain "x" below writes the value without looking at
    // joints.
    step([&] { project.setScenePartDataValue(true, kPhysicsSceneId, 1, "*x", 140.0); });
    EXPECT_EQ(value(1, "x"), 100.0);
    step([&] { project.setScenePartDataValue(true, kPhysicsSceneId, 1, "x", 140.0); });
    EXPECT_EQ(value(1, "x"), 140.0) << "a plain set is not a move";
}

TEST_F(ScenePartPhysicsLinkTest, MovingOrTurningAPartCarriesWhatPinsAndAxesHangOnIt)
{
    scene->scenePartList.appendData(instancePart(1, 5, 100, 50));
    scene->scenePartList.appendData(body(20, 120, 50));
    scene->scenePartList.appendData(body(30, 120, 80));
    scene->scenePartList.appendData(body(40, 300, 50));
    scene->scenePartList.appendData(pinPart(21, 1, 20));
    // Here the body already reached, 20, is the lower part, while pin 21 has it as the lower part
    // too and the instance as the upper one. Body 30 is therefore found only if joints are
    // followed from either end.
    scene->scenePartList.appendData(pinPart(31, 30, 20, Gui::PhysicsTypeAxis));
    scene->scenePartList.appendData(spring(41, 1, 40));
    // Body and pin both sit on layer 1 while the instance is on layer 0. If the pin counted, the
    // body would go from 130 to 140 with the shift below.
    ScenePartData *elsewhere = body(50, 130, 50);
    elsewhere->layerIndex = 1;
    scene->scenePartList.appendData(elsewhere);
    ScenePartData *pinElsewhere = pinPart(51, 50, 1);
    pinElsewhere->layerIndex = 1;
    scene->scenePartList.appendData(pinElsewhere);

    // The instance goes from 100 to 110, and this shift of 10 is passed on along the joints: body
    // 20 from 120 to 130, and body 30, which hangs on 20, likewise.
    step([&] { project.setScenePartDataValue(true, kPhysicsSceneId, 1, "*x", 110.0); });
    EXPECT_EQ(value(1, "x"), 110.0);
    EXPECT_EQ(value(20, "x"), 130.0) << "pinned to the instance";
    EXPECT_EQ(value(30, "x"), 130.0) << "hanging on the pinned body";
    EXPECT_EQ(value(40, "x"), 300.0) << "a spring carries nothing";
    EXPECT_EQ(value(50, "x"), 130.0) << "a joint on another layer carries nothing";
    undoRedo.undo();
    EXPECT_EQ(value(1, "x"), 100.0);
    EXPECT_EQ(value(20, "x"), 120.0) << "one step";
    EXPECT_EQ(value(30, "x"), 120.0);

    // With y pointing down, a turn of 90 degrees takes an offset (dx, dy) to (-dy, dx). About
    // (100, 50), body 20 at offset (20, 0) goes to (0, 20), which is (100, 70); body 30 at offset
    // (20, 30) goes to (-30, 20), which is (70, 70).
    step([&] { project.setScenePartDataValue(true, kPhysicsSceneId, 1, "*rotation", 90.0); });
    EXPECT_NEAR(value(20, "x"), 100.0, 1e-9) << "turned about the instance, clockwise with y down";
    EXPECT_NEAR(value(20, "y"), 70.0, 1e-9);
    EXPECT_NEAR(value(20, "rotation"), 90.0, 1e-9);
    EXPECT_NEAR(value(30, "x"), 70.0, 1e-9);
    EXPECT_NEAR(value(30, "y"), 70.0, 1e-9);
    EXPECT_EQ(value(40, "y"), 50.0);
}

// A turn carries each joined part so that the point its pin holds turns with the turned part,
// whatever the part's kind and its picture's origin; the pins' two ends keep meeting.
TEST_F(ScenePartPhysicsLinkTest, TurningAPartCarriesThePointsItsPinsHoldOnEveryKindOfPart)
{
    // Object 8 shows a 32 x 32 picture hung by its centre and has a disk of its own at (10, 20).
    ObjectData *pictured = ObjectData::fromJson(JsonWrapper(picturedObject()));
    // This disk is sub-part 1 of each instance of object 8, and the cases below with a subId of 1
    // pin to it.
    pictured->physicsPartList.appendData(body(1, 10, 20));
    project.collection<ObjectData>().appendData(pictured);
    project.collection<AnimationData>().appendData(pictureAnimation(2, 32, 32, 1, 0, 0));

    // Body 20 is the hub: most pins below have it as their lower part, and the first turn is made
    // about its centre, (150, 50).
    scene->scenePartList.appendData(body(20, 150, 50));
    scene->scenePartList.appendData(instancePart(1, 8, 100, 50));
    scene->scenePartList.appendData(instancePart(2, 5, 160, 80));
    scene->scenePartList.appendData(instancePart(3, 8, 100, 100));
    instance(3).setField("scalingX", 200.0);
    instance(3).setField("scalingY", 200.0);
    scene->scenePartList.appendData(instancePart(4, 8, 200, 50));
    instance(4).setField("rotation", 90.0);
    scene->scenePartList.appendData(instancePart(5, 8, 120, 120));
    scene->scenePartList.appendData(instancePart(6, Gui::StartPointObjectId, 180, 90));
    scene->scenePartList.appendData(body(30, 120, 20));
    // body() makes a disk, so the kind is changed afterwards and the position written once more
    // into the rectangle's own fields, which a part of this kind uses instead of the disk's.
    ScenePartData *box = body(40, 170, 20);
    box->physics.type = Gui::PhysicsTypeRectangle;
    box->physics.rectangle.setField("x", 170.0);
    box->physics.rectangle.setField("y", 20.0);
    scene->scenePartList.appendData(box);
    scene->scenePartList.appendData(body(60, 90, 40));
    scene->scenePartList.appendData(body(70, 210, 110));
    scene->scenePartList.appendData(body(80, 80, 60));

    // The upper part and the local point on it are given per case; a subId of -1 means the part
    // itself. The lower end is computed by pinAt().
    struct Case { const char *kind; int pinId, upperId, subId; QPointF local; };
    const std::vector<Case> cases {
        { "an instance held at its centred origin", 11, 1, -1, { 16, 16 } },
        { "an instance hung by its corner", 12, 2, -1, { 5, 5 } },
        { "a scaled instance", 13, 3, -1, { 16, 16 } },
        { "a turned instance", 14, 4, -1, { 0, 0 } },
        { "a sub-part of an instance", 15, 5, 1, { 0, 0 } },
        { "a start point", 16, 6, -1, { 3, 4 } },
        { "a disk", 17, 30, -1, { 10, 0 } },
        { "a rectangle", 18, 40, -1, { -10, 5 } },
        { "a disk hanging on the centred instance", 61, 60, -1, { 0, 0 } },
        { "a disk held by an axis", 71, 70, -1, { 0, 10 } },
        { "a disk on a sub-part of the centred instance", 81, 1, 1, { 2, 3 } },
    };
    // The two pins that do not hang directly on body 20. Pin 61 joins body 60 to instance 1, and
    // pin 81 joins sub-part 1 of instance 1 to body 80, so both bodies are reached only through
    // that instance.
    const std::map<int, int> lowerIds { { 61, 1 }, { 81, 80 } };
    for (const Case &c : cases)
        pinAt(c.pinId, c.upperId, c.subId, c.local, lowerIds.count(c.pinId) ? lowerIds.at(c.pinId) : 20,
              c.pinId == 71 ? Gui::PhysicsTypeAxis : Gui::PhysicsTypePin);
    // The instance stands at (100, 50) and its 32 by 32 picture is hung by the centre, so the
    // picture's local point (16, 16) is the one that lies there.
    ASSERT_EQ(pinEnd(11, "upper"), QPointF(100, 50)) << "the picture hangs by its centre";
    std::map<int, QPointF> before;
    for (const Case &c : cases) {
        before[c.pinId] = pinEnd(c.pinId, "upper");
        // A starting check: if rounding in pinAt() had already pulled the ends apart, the
        // comparisons after the turn would say nothing about the turn.
        ASSERT_LT(QLineF(before[c.pinId], pinEnd(c.pinId, "lower")).length(), 1e-9) << c.kind;
    }

    // Pin 11 at (100, 50) has the offset (-50, 0) from the hub. A turn by 90 degrees makes it (0,
    // -50), which puts the pin at (150, 0).
    step([&] { project.setScenePartDataValue(true, kPhysicsSceneId, 20, "*rotation", 90.0); });
    const QPointF worked = pinEnd(11, "upper");
    EXPECT_NEAR(worked.x(), 150.0, 1e-9) << "the instance's origin turned about the disk";
    EXPECT_NEAR(worked.y(), 0.0, 1e-9);
    EXPECT_NEAR(value(1, "rotation"), 90.0, 1e-9);
    for (const Case &c : cases) {
        // What is expected is worked out from the pin's place before the turn, so both ends have
        // to follow the same rigid turn about (150, 50), however the part stores its own position.
        const QPointF turned = PointRotation::rotatePoint(before[c.pinId].x(), before[c.pinId].y(), 150, 50, 90);
        EXPECT_LT(QLineF(pinEnd(c.pinId, "upper"), turned).length(), 1e-9) << c.kind;
        EXPECT_LT(QLineF(pinEnd(c.pinId, "lower"), turned).length(), 1e-9) << c.kind << ": the pin's ends meet";
    }

    undoRedo.undo();
    for (const Case &c : cases)
        EXPECT_LT(QLineF(pinEnd(c.pinId, "upper"), before[c.pinId]).length(), 1e-9) << c.kind << ": one step";
    // Instance 4 was already turned before the step, so the undo has to return it to 90 and not to
    // 0.
    EXPECT_EQ(value(4, "rotation"), 90.0);
    EXPECT_EQ(value(20, "rotation"), 0.0);

    // Turning the centred instance itself: its own points turn about the point its picture's
    // origin puts them around, and so does everything it carries.
    ASSERT_EQ(pinEnd(61, "lower"), QPointF(90, 40));
    // The points turn about (68, 18), 32 dots left of and above the instance's position. Pin 61 at
    // (90, 40) has the offset (22, 22) from there, which becomes (-22, 22) and so (46, 40).
    step([&] { project.setScenePartDataValue(true, kPhysicsSceneId, 1, "*rotation", 90.0); });
    EXPECT_LT(QLineF(pinEnd(61, "lower"), QPointF(46, 40)).length(), 1e-9);
    EXPECT_LT(QLineF(pinEnd(61, "upper"), QPointF(46, 40)).length(), 1e-9) << "the disk's end meets the instance's";
    for (const Case &c : cases) {
        const QPointF turned = PointRotation::rotatePoint(before[c.pinId].x(), before[c.pinId].y(), 68, 18, 90);
        EXPECT_LT(QLineF(pinEnd(c.pinId, "upper"), turned).length(), 1e-9) << c.kind << ": turned with the instance";
        EXPECT_LT(QLineF(pinEnd(c.pinId, "lower"), turned).length(), 1e-9) << c.kind << ": the pin's ends meet";
    }
    // Back to the starting layout, because the shifts below are compared with the same recorded
    // points.
    undoRedo.undo();
    for (const Case &c : cases)
        EXPECT_LT(QLineF(pinEnd(c.pinId, "upper"), before[c.pinId]).length(), 1e-9) << c.kind << ": one step back";
    EXPECT_EQ(value(1, "rotation"), 0.0);

    // Two separate moves of the hub, from 150 to 160 in x and from 50 to 45 in y, so everything
    // joined to it has to end up shifted by (10, -5).
    step([&] { project.setScenePartDataValue(true, kPhysicsSceneId, 20, "*x", 160.0); });
    step([&] { project.setScenePartDataValue(true, kPhysicsSceneId, 20, "*y", 45.0); });
    for (const Case &c : cases) {
        EXPECT_LT(QLineF(pinEnd(c.pinId, "upper"), before[c.pinId] + QPointF(10, -5)).length(), 1e-9) << c.kind;
        EXPECT_LT(QLineF(pinEnd(c.pinId, "lower"), before[c.pinId] + QPointF(10, -5)).length(), 1e-9) << c.kind;
    }
    // Compared without a tolerance, unlike the turns: a shift goes straight into the stored
    // position and may not bring in rounding through the instance's rotation.
    EXPECT_EQ(value(4, "x"), 210.0) << "a shift moves a turned instance exactly";
    EXPECT_EQ(value(4, "y"), 45.0);
}

// In an object's own layout a turn carries the joined parts likewise; the object itself is the
// background that holds nothing here.
TEST_F(ScenePartPhysicsLinkTest, TurningAPartOfAnObjectsLayoutCarriesItsJoinedParts)
{
    object->physicsPartList.appendData(body(2, 0, 0));
    object->physicsPartList.appendData(body(9, 10, 0));
    // The turned part, 2, is the pin's lower end and the carried part, 9, its upper one.
    object->physicsPartList.appendData(pinPart(3, 9, 2));

    // Part 9 lies at the offset (10, 0) from part 2, which a turn by 90 degrees makes (0, 10); its
    // own rotation grows by the same 90.
    step([&] { project.setScenePartDataValue(false, 5, 2, "*rotation", 90.0); });
    const ScenePartData *carried = object->physicsPartList.getData(9);
    EXPECT_NEAR(carried->getValue("x").toDouble(), 0.0, 1e-9);
    EXPECT_NEAR(carried->getValue("y").toDouble(), 10.0, 1e-9);
    EXPECT_NEAR(carried->getValue("rotation").toDouble(), 90.0, 1e-9);
    undoRedo.undo();
    EXPECT_EQ(carried->getValue("x").toDouble(), 10.0);
    EXPECT_EQ(carried->getValue("rotation").toDouble(), 0.0);
}

// A part of a scene or object that is not there is left alone without a word: the editor asks
// for parts the user just removed.
TEST_F(ScenePartPhysicsLinkTest, AnEditOfAMissingOwnerOrPartChangesNothingSilently)
{
    scene->scenePartList.appendData(body(20, 150, 50));
    object->physicsPartList.appendData(body(9, 10, 0));
    struct Case { bool isScene; int ownerId, partId; };
    // A missing scene, a missing object, and a missing part in a scene and in an object that do
    // exist. In the first two the part id is one that exists elsewhere, so it must not be found
    // there by mistake.
    for (const Case &c : { Case { true, 99, 20 }, Case { false, 99, 9 }, Case { true, kPhysicsSceneId, 77 },
                           Case { false, 5, 77 } }) {
        // A plain name, a "*" name that moves joined parts and a "#" name are all tried, since the
        // missing owner or part has to be noticed for each form.
        for (const char *name : { "x", "*x", "#width" }) {
            MessageCapture messages;
            step([&] { project.setScenePartDataValue(c.isScene, c.ownerId, c.partId, name, 30.0); });
            EXPECT_TRUE(messages.warnings().isEmpty()) << c.isScene << " " << c.ownerId << " " << c.partId << " " << name
                                                       << ": " << messages.warningText().toStdString();
        }
    }
    EXPECT_EQ(value(20, "x"), 150.0);
    EXPECT_EQ(object->physicsPartList.getData(9)->getValue("x").toDouble(), 10.0);
}

TEST_F(ScenePartPhysicsLinkTest, AnInstanceIsConnectedWhenAJointOrForceHangsOnIt)
{
    scene->scenePartList.appendData(instancePart(1, 5, 100, 50));
    scene->scenePartList.appendData(instancePart(2, 5, 200, 50));
    scene->scenePartList.appendData(body(20, 120, 50));
    // A force has a single connectId, here instance 2. Instance 1 stays unconnected until the
    // spring is added with that instance as its second end.
    ScenePartData *force = physicsPart(30, Gui::PhysicsTypeForce);
    force->physics.force.setField("connectId", 2);
    scene->scenePartList.appendData(force);
    EXPECT_FALSE(physics.isSceneObjectConnectedToPhysics(kPhysicsSceneId, 1));
    EXPECT_TRUE(physics.isSceneObjectConnectedToPhysics(kPhysicsSceneId, 2));
    scene->scenePartList.appendData(spring(40, 20, 1));
    EXPECT_TRUE(physics.isSceneObjectConnectedToPhysics(kPhysicsSceneId, 1));
    EXPECT_FALSE(physics.isSceneObjectConnectedToPhysics(99, 1));
}

TEST_F(ScenePartPhysicsLinkTest, AReportOfASimulationIsWrittenBackAsOneStep)
{
    ScenePartData *rope = physicsPart(4, Gui::PhysicsTypeRope);
    rope->physics.rope.pointList = { QPointF(1, 2), QPointF(3, 4) };
    object->physicsPartList.appendData(body(1, 0, 0));
    object->physicsPartList.appendData(body(9, 10, 0));
    object->physicsPartList.appendData(rope);
    // The simulated object turned by 90 degrees at (100, 50): points come back in its frame.
    const QString objectReport = R"([{ "scenePartId": 1, "x": 100, "y": 50, "rotation": 90, "physicsPartList": [
        { "scenePartId": 9, "x": 100, "y": 70, "rotation": 120 },
        { "scenePartId": 4, "pointList": [ { "idx": 2, "x": 110, "y": 50 } ] },
        { "scenePartId": 98 } ] }])";
    // The layout starts with disk 9 at (10, 0) and rope points (1, 2) and (3, 4). Entry 98 names a
    // part the layout lacks; it comes last and does not keep the other entries from being written.
    PlayerIf player;
    // The turn and place of the simulated object are taken out again. Disk 9 is at the offset (0,
    // 20) from (100, 50), which turned back by 90 degrees is (20, 0), and its rotation becomes 120
    // - 90 = 30. The rope point's offset (10, 0) becomes (0, -10).
    step([&] { player.applyPhysicsInfo(false, 5, objectReport); });
    const ScenePartData *disk = object->physicsPartList.getData(9);
    EXPECT_NEAR(disk->getValue("x").toDouble(), 20.0, 1e-9);
    EXPECT_NEAR(disk->getValue("y").toDouble(), 0.0, 1e-9);
    EXPECT_NEAR(disk->getValue("rotation").toDouble(), 30.0, 1e-9);
    // The report's idx counts pointList from 1, so idx 2 writes pointList[1].
    EXPECT_NEAR(rope->physics.rope.pointList[1].x(), 0.0, 1e-9);
    EXPECT_NEAR(rope->physics.rope.pointList[1].y(), -10.0, 1e-9);
    undoRedo.undo();
    EXPECT_EQ(disk->getValue("x").toDouble(), 10.0);
    EXPECT_EQ(rope->physics.rope.pointList[1], QPointF(3, 4));

    scene->scenePartList.appendData(instancePart(1, 5, 0, 0));
    scene->scenePartList.appendData(body(20, 0, 0));
    // In a scene report the sub-parts are written into the instance's own copies, so these have to
    // exist before the report is applied.
    step([&] { physics.createSceneObjectPhysicsPartHash(kPhysicsSceneId); });
    // A scene report is an object with a physicsPartList, where an object report is an array. Part
    // 20 comes twice: the first entry sets x, y and rotation, the second gives only x, which
    // replaces 7 by 6 and leaves the rest as it was. Part 55 is not in the scene.
    const QString sceneReport = R"({ "physicsPartList": [
        { "scenePartId": 1, "x": 100, "y": 50, "rotation": 0, "physicsPartList": [
            { "scenePartId": 9, "x": 130, "y": 40, "rotation": 5 } ] },
        { "scenePartId": 20, "x": 7, "y": 8, "rotation": 9 },
        { "scenePartId": 20, "x": 6, "physicsPartList": [] },
        { "scenePartId": 55, "x": 1 } ] })";
    step([&] { player.applyPhysicsInfo(true, kPhysicsSceneId, sceneReport); });
    EXPECT_EQ(value(1, "x"), 100.0);
    EXPECT_EQ(value(1, "y"), 50.0);
    const ScenePartData &copy = instance(1).physicsPartList[9];
    // The instance is reported at (100, 50) without a turn, so the copy's place is the plain
    // difference: 130 - 100 = 30 and 40 - 50 = -10.
    EXPECT_EQ(copy.getValue("x").toDouble(), 30.0) << "the copy, in the instance's frame";
    EXPECT_EQ(copy.getValue("y").toDouble(), -10.0);
    EXPECT_EQ(copy.getValue("rotation").toDouble(), 5.0);
    EXPECT_EQ(object->physicsPartList.getData(9)->getValue("x").toDouble(), 10.0) << "the object's own part stays";
    EXPECT_EQ(value(20, "x"), 6.0);
    EXPECT_EQ(value(20, "rotation"), 9.0) << "a value the report leaves out stays";
    undoRedo.undo();
    EXPECT_EQ(value(1, "x"), 0.0);
    EXPECT_EQ(instance(1).physicsPartList[9].getValue("x").toDouble(), 10.0);
}

// An object report's entry names the simulated instance by a part of the object's layout: an
// entry whose part the layout lacks is not the object's, and none of its sub-entries is written.
TEST_F(ScenePartPhysicsLinkTest, AnObjectReportEntryOfAPartTheLayoutLacksIsSkipped)
{
    object->physicsPartList.appendData(body(2, 0, 0));
    object->physicsPartList.appendData(body(9, 10, 0));
    // Both entries report disk 9, at 40 and at 25. Part 1 is not in the layout, and its entry
    // stands first, so the value 25 also shows that skipping it does not stop the rest of the
    // report.
    const QString report = R"([{ "scenePartId": 1, "x": 0, "y": 0, "rotation": 0, "physicsPartList": [
            { "scenePartId": 9, "x": 40, "y": 3, "rotation": 0 } ] },
        { "scenePartId": 2, "x": 0, "y": 0, "rotation": 0, "physicsPartList": [
            { "scenePartId": 9, "x": 25, "y": 0, "rotation": 0 } ] }])";
    PlayerIf player;
    // Capturing has to start before the report is applied, as that is when the warning comes.
    MessageCapture capture;
    step([&] { player.applyPhysicsInfo(false, 5, report); });
    EXPECT_TRUE(capture.hasWarning("scenePartData not found"));
    EXPECT_EQ(object->physicsPartList.getData(9)->getValue("x").toDouble(), 25.0)
        << "only the entry of the layout's own part is written";
}

// Reports come from another program: a number that is out of range or not a number moves nothing.
TEST_F(ScenePartPhysicsLinkTest, AReportWithoutFiniteNumbersMovesNothing)
{
    object->physicsPartList.appendData(body(1, 0, 0));
    object->physicsPartList.appendData(body(9, 10, 0));
    PlayerIf player;
    // One number beyond the range of a double, one text and one null. They are put into the JSON
    // as they stand, so the quotes around the text belong to the value.
    for (const QString &x : { QString("1e999"), QString("\"far\""), QString("null") }) {
        const QString report = QString(R"([{ "scenePartId": 1, "x": 0, "y": 0, "rotation": 0, "physicsPartList": [
            { "scenePartId": 9, "x": %1, "y": 3, "rotation": 0 } ] }])").arg(x);
        step([&] { player.applyPhysicsInfo(false, 5, report); });
        const ScenePartData *disk = object->physicsPartList.getData(9);
        EXPECT_EQ(disk->getValue("x").toDouble(), 10.0) << x.toStdString();
        // The reported y of 3 would be a usable number, yet it is not written either: a part is
        // moved with both coordinates or not at all.
        EXPECT_EQ(disk->getValue("y").toDouble(), 0.0) << x.toStdString();
    }
}

// Checks the ordering rule by itself, as a function from a list of ids to a list of ids, without
// project or scene. The front is the end of the list, since what is drawn later covers what is
// drawn before.
TEST(ScenePartPriorityTest, ChosenPartsMoveInTheDrawingOrder)
{
    enum { A = 1, B, C, D, E };
    const QList<int> parts { A, B, C, D, E };
    // Several chosen parts end up side by side in their present order, whatever order they were
    // chosen in. For B and D one step to the front, A, C and E remain and the pair is placed
    // beyond E, the next part after D: A, C, E, B, D. Parts already at the end stay there, and an
    // unknown id or an unknown kind leaves the list alone.
    const struct {
        QList<int> chosen;
        int kind;
        QList<int> expected;
    } cases[] = {
        { { C }, ScenePartPhysics::MoveToFront, { A, B, D, E, C } },
        { { C }, ScenePartPhysics::MoveOneStepFront, { A, B, D, C, E } },
        { { C }, ScenePartPhysics::MoveToBack, { C, A, B, D, E } },
        { { C }, ScenePartPhysics::MoveOneStepBack, { A, C, B, D, E } },
        { { E, D }, ScenePartPhysics::MoveOneStepFront, { A, B, C, D, E } },
        { { B }, ScenePartPhysics::MoveOneStepBack, { B, A, C, D, E } },
        { { B, D }, ScenePartPhysics::MoveOneStepFront, { A, C, E, B, D } },
        { { 99 }, ScenePartPhysics::MoveToBack, { A, B, C, D, E } },
        { { C }, 7, { A, B, C, D, E } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScenePartPhysics::reorderedIds(parts, c.chosen, c.kind), c.expected) << c.kind << c.chosen.first();
}

TEST_F(ScenePartPhysicsLinkTest, AReorderedLayoutIsOneStepAndDropsTheInstancesCopies)
{
    object->physicsPartList.appendData(body(9, 10, 0));
    object->physicsPartList.appendData(body(4, 10, 0));
    scene->scenePartList.appendData(instancePart(1, 5, 100, 50));
    // The copies are made outside step(), so that the undo below takes back the reordering only.
    physics.createSceneObjectPhysicsPartHash(kPhysicsSceneId);
    // The whole list is kept for comparison, so the check does not depend on what else the layout
    // holds besides parts 9 and 4.
    const QList<int> before = physics.getScenePartIdList(false, 5);
    step([&] { physics.changeScenePartPriority(false, 5, { 9 }, ScenePartPhysics::MoveToFront); });
    // Being moved to the front means being last in the list.
    EXPECT_EQ(physics.getScenePartIdList(false, 5).last(), 9);
    EXPECT_TRUE(instance(1).physicsPartList.isEmpty());
    undoRedo.undo();
    EXPECT_EQ(physics.getScenePartIdList(false, 5), before);
}

TEST_F(ScenePartPhysicsLinkTest, ASubPartOfAPlacedObjectIsNamedFromItsObjectsLayout)
{
    ScenePartData *wheel = body(9, 10, 0);
    wheel->name = "wheel";
    object->physicsPartList.appendData(wheel);
    scene->scenePartList.appendData(instancePart(1, 5, 100, 50));
    scene->scenePartList.appendData(body(20, 0, 0));
    // No copies have been made for the instance, so the name can come only from the layout of
    // object 5. An id that layout lacks gives an invalid value.
    EXPECT_EQ(physics.getScenePartSubDataValue(true, kPhysicsSceneId, 1, 9, "name").toString(), "wheel");
    EXPECT_FALSE(physics.getScenePartSubDataValue(true, kPhysicsSceneId, 1, 8, "name").isValid());
    EXPECT_FALSE(physics.getScenePartSubDataValue(true, kPhysicsSceneId, 20, 9, "name").isValid()) << "a body has no sub-parts";
}

TEST_F(ScenePartPhysicsLinkTest, AReorderOfTheWrongLengthOrTheSameOrderChangesNothing)
{
    scene->scenePartList.appendData(body(20, 0, 0));
    scene->scenePartList.appendData(body(21, 0, 0));
    // The position in the undo stack is compared, because an unchanged order alone would not show
    // whether an empty step had been recorded.
    const int steps = undoRedo.undoStack()->index();
    // A list with one of the two parts is refused as a whole; accepting it would leave part 20
    // without a place.
    step([&] { ScenePartData::setDispOrderIdList(true, kPhysicsSceneId, { 21 }); });
    step([&] { ScenePartData::setDispOrderIdList(true, kPhysicsSceneId, { 20, 21 }); });
    EXPECT_EQ(undoRedo.undoStack()->index(), steps) << "nothing recorded";
    EXPECT_EQ(physics.getScenePartIdList(true, kPhysicsSceneId), QList<int>({ 20, 21 }));
}

TEST_F(ScenePartPhysicsLinkTest, PartsArePlacedAndOrderedByHeightInATopViewScene)
{
    ScenePartData *slope = new ScenePartData();
    slope->setId(30);
    slope->partType = Gui::PartTypeOthers;
    slope->others.othersType = Gui::OthersTypeSlope;
    const QList<QPair<QString, int>> ends { { "startX", 8 }, { "startY", 20 }, { "endX", 0 }, { "endY", 10 } };
    for (const auto &value : ends)
        slope->setValue(true, -1, value.first, value.second);
    ScenePartData *camera = new ScenePartData();
    camera->setId(31);
    camera->partType = Gui::PartTypeOthers;
    camera->others.othersType = Gui::OthersTypeCamera;
    // Appended in the order 31, 20, 1, 30, 21, which is neither by id nor by height, so the sorted
    // result below cannot come about by chance.
    scene->scenePartList.appendData(camera);
    scene->scenePartList.appendData(body(20, 0, 40));
    scene->scenePartList.appendData(instancePart(1, 5, 0, 12));
    scene->scenePartList.appendData(slope);
    scene->scenePartList.appendData(pinPart(21, 20, -1));

    // A slope stands at the middle of its two ends: (20 + 10) / 2 = 15. A camera has no height and
    // gives the marker kNoSceneY instead.
    EXPECT_EQ(slope->getSceneY(true, kPhysicsSceneId), 15.0);
    EXPECT_EQ(camera->getSceneY(true, kPhysicsSceneId), ScenePartData::kNoSceneY);
    EXPECT_EQ(part(21)->getSceneY(true, kPhysicsSceneId), 40.0) << "a pin stands where its upper end hangs";
    {
        MessageCapture log;
        // A missing scene gives 0 and a warning, not kNoSceneY.
        EXPECT_EQ(slope->getSceneY(true, 77), 0.0);
        EXPECT_TRUE(log.hasWarning("sceneData not found"));
    }

    step([&] { part(20)->setXyRot(true, kPhysicsSceneId, 5, 6, 30); });
    double x = 0, y = 0, rotation = 0;
    part(20)->getXyRot(&x, &y, &rotation);
    EXPECT_EQ(QList<double>({ x, y, rotation }), QList<double>({ 5, 6, 30 }));
    undoRedo.undo();
    part(20)->getXyRot(&x, &y, &rotation);
    EXPECT_EQ(QList<double>({ x, y, rotation }), QList<double>({ 0, 40, 0 })) << "one step for x, y and turn";
    {
        MessageCapture log;
        // A pin has no position of its own, so the set is refused with a warning and getXyRot()
        // writes zeros into all three variables, replacing the values from the previous check.
        step([&] { part(21)->setXyRot(true, kPhysicsSceneId, 1, 2, 3); });
        part(21)->getXyRot(&x, &y, &rotation);
        EXPECT_EQ(QList<double>({ x, y, rotation }), QList<double>({ 0, 0, 0 }));
        EXPECT_TRUE(log.hasWarning("Bad physicsData")) << "a pin hangs where its ends are";
    }
    // The game type has to be switched before the priority is applied, since the expected order is
    // the one by height.
    project.setGameType(1);
    step([&] { project.applyScenePartPriority(true, kPhysicsSceneId); });
    // Instance 1 was put at y 12 and comes before the slope at 15, followed by disk 20 at 40. Pin
    // 21 also stands at 40 and stays behind the disk, as it was before; the camera has no height
    // and goes last.
    EXPECT_EQ(physics.getScenePartIdList(true, kPhysicsSceneId), QList<int>({ 1, 30, 20, 21, 31 }))
            << "by height, parts without one last";
    undoRedo.undo();
    EXPECT_EQ(physics.getScenePartIdList(true, kPhysicsSceneId), QList<int>({ 31, 20, 1, 30, 21 }));
}

TEST_F(ScenePartPhysicsLinkTest, AJointEndOnAPlacedObjectsSubPartFollowsThatSubPart)
{
    object->physicsPartList.appendData(body(9, 10, 0));
    ScenePartData *placed = instancePart(1, 5, 100, 50);
    scene->scenePartList.appendData(placed);
    // Both ends are on instance 1: the first on its sub-part 9 at the local x of 2, the second,
    // with a sub-part id of -1, on the instance itself.
    ScenePartData *joint = spring(40, 1, 1);
    joint->physics.assignField("connectSubId1", 9);
    joint->physics.assignField("connectX1", 2);
    joint->physics.assignField("connectSubId2", -1);
    joint->physics.assignField("connectX2", 0);
    scene->scenePartList.appendData(joint);

    const double metres = project.getScenePartDataValue(true, kPhysicsSceneId, 40, "lengthOnLayout").toDouble();
    // The length is returned in metres, so it is turned back into dots: 10 + 2 on the sub-part
    // against 0 on the instance.
    EXPECT_NEAR(metres * Gui::DotsPerMeter, 12.0, 1e-9) << "point 2 of the sub-part at 10 against the origin";

    // The instance's own copies take over once it has them.
    physics.createSceneObjectPhysicsPartHash(kPhysicsSceneId);
    // Only the copy is moved, the layout's disk stays at 10. A length of 30 + 2 = 32 therefore
    // proves that the copy is the one being read.
    placed->sceneObject.physicsPartList[9].physics.disk.setField("x", 30.0);
    const double moved = project.getScenePartDataValue(true, kPhysicsSceneId, 40, "lengthOnLayout").toDouble();
    EXPECT_NEAR(moved * Gui::DotsPerMeter, 32.0, 1e-9);
}

TEST_F(ScenePartPhysicsLinkTest, PartsReportTheirSizeAndTheBoxTheyCover)
{
    scene->scenePartList.appendData(instancePart(1, 5, 100, 50));
    scene->scenePartList.appendData(instancePart(2, Gui::StartPointObjectId, 0, 0));
    scene->scenePartList.appendData(body(20, 10, 10));
    ScenePartData *rope = physicsPart(30, Gui::PhysicsTypeRope);
    rope->physics.rope.setField("width", 4.0);
    // Both ends are free, so their coordinates are positions in the scene: a level rope from (0,
    // 0) to (40, 0).
    for (const auto &value : QList<QPair<QString, int>> { { "connectId1", -1 }, { "connectX1", 0 }, { "connectY1", 0 },
                                                          { "connectId2", -1 }, { "connectX2", 40 }, { "connectY2", 0 } })
        rope->physics.assignField(value.first, value.second);
    scene->scenePartList.appendData(rope);

    // Start values that differ from the expected results, so it shows when a call has not written
    // them.
    int kind = -1;
    double ox = -1, oy = -1;
    EXPECT_EQ(part(2)->getScenePartSize(true, kPhysicsSceneId, &kind, &ox, &oy), QSize(24, 24));
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(part(1)->getScenePartSize(true, kPhysicsSceneId, &kind, &ox, &oy), QSize(32, 32)) << "an object without an image";
    EXPECT_EQ(part(20)->getScenePartSize(true, kPhysicsSceneId, &kind, &ox, &oy), QSize(16, 16));
    EXPECT_EQ(QList<double>({ double(kind), ox, oy }), QList<double>({ 1, 8, 8 })) << "a body's origin is its centre";
    EXPECT_EQ(rope->getScenePartSize(true, kPhysicsSceneId, &kind, &ox, &oy), QSize(1, 1)) << "a second end right of the first";

    float minX, minY, maxX, maxY;
    part(1)->getSceneBoundingRect(true, kPhysicsSceneId, &minX, &minY, &maxX, &maxY);
    // The box ends at the last dot covered, not one past it: 100 + 32 - 1 = 131 and 50 + 32 - 1 =
    // 81.
    EXPECT_EQ(QList<float>({ minX, minY, maxX, maxY }), QList<float>({ 100, 50, 131, 81 }));
    part(20)->getSceneBoundingRect(true, kPhysicsSceneId, &minX, &minY, &maxX, &maxY);
    // The disk's centre (10, 10) less 8 gives 2, and 16 dots from there the last one is 17.
    EXPECT_EQ(QList<float>({ minX, minY, maxX, maxY }), QList<float>({ 2, 2, 17, 17 }));
    rope->getSceneBoundingRect(true, kPhysicsSceneId, &minX, &minY, &maxX, &maxY);
    // A rope's box follows its line and does not lose a dot at the far side: 0 to 40 along it, and
    // 4 / 2 = 2 to either side.
    EXPECT_EQ(QList<float>({ minX, minY, maxX, maxY }), QList<float>({ 0, -2, 40, 2 })) << "half the width across";
}

// Once a simulation has moved an instance's copies, a rope of the copies hangs on the moved
// bodies at both ends: its ends are placed, and hit, where the copied disk now stands.
TEST_F(ScenePartPhysicsLinkTest, ACopiedRopesEndsFollowTheCopiedBodies)
{
    object->physicsPartList.appendData(body(9, 10, 0));
    ScenePartData *rope = physicsPart(10, Gui::PhysicsTypeRope);
    // The first end hangs on disk 9 at the local x of 2. The second names the rope itself, id 10,
    // and there connectX2 is the number of one of the rope's points: 1 is the first entry of
    // pointList.
    for (const auto &value : QList<QPair<QString, int>> { { "connectId1", 9 }, { "connectSubId1", -1 }, { "connectX1", 2 },
                                                          { "connectY1", 0 }, { "connectId2", 10 }, { "connectSubId2", -1 },
                                                          { "connectX2", 1 }, { "connectY2", 0 } })
        rope->physics.assignField(value.first, value.second);
    rope->physics.rope.setField("width", 4.0);
    rope->physics.rope.pointList = { QPointF(20, 0) };
    object->physicsPartList.appendData(rope);
    object->physicsPartList.appendData(pinPart(11, 9, -1));
    ScenePartData *placed = instancePart(1, 5, 100, 50);
    scene->scenePartList.appendData(placed);
    physics.createSceneObjectPhysicsPartHash(kPhysicsSceneId);
    // A reference to the instance's own table, so the changes below go into the copies and leave
    // the layout's disk at (10, 0).
    QMap<int, ScenePartData> &copies = placed->sceneObject.physicsPartList;
    ASSERT_TRUE(copies.contains(9) && copies.contains(10));
    copies[9].physics.disk.setField("x", 60.0);
    copies[9].physics.disk.setField("y", 30.0);
    copies[10].physics.rope.pointList = { QPointF(70, 30) };

    // For a rope the second argument counts along it: 0 is the start, then come the points of
    // pointList and after them the end. With one point, 2 is the end and 3 is out of range. The
    // start is the moved disk's 60 plus the local 2. The instance's own place, (100, 50), is not
    // added.
    EXPECT_EQ(placed->getScenePos(10, 0, 0), QPointF(62, 30)) << "the start hangs on the moved disk";
    EXPECT_EQ(placed->getScenePos(10, 1, 0), QPointF(70, 30));
    EXPECT_EQ(placed->getScenePos(10, 2, 0), QPointF(70, 30)) << "the end hangs on the rope's own moved point";
    MessageCapture capture;
    EXPECT_EQ(placed->getScenePos(10, 3, 0), QPointF());
    EXPECT_TRUE(capture.hasWarning("Out of range of rope"));
    bool hit = false;
    // For a rope the offset's x is the number of the point that was hit, not a distance. The point
    // (61, 31) is within the rope's width of the start at (62, 30), so the answer is 0.
    EXPECT_EQ(placed->getScenePartOffset(10, 61, 31, &hit), QPointF(0, 0));
    EXPECT_TRUE(hit) << "the start is hit where the moved disk stands";
    // The start would be at 10 + 2 = 12 if the layout's disk were still used.
    placed->getScenePartOffset(10, 12, 0, &hit);
    EXPECT_FALSE(hit) << "nothing is left where the disk stood before";

    ASSERT_TRUE(copies.contains(11));
    // One lookup in each direction, from place to point here and from point to place below. Each
    // gives an empty point and one warning, which makes up the count of 2.
    EXPECT_EQ(placed->getScenePartOffset(11, 60, 30, &hit), QPointF());
    EXPECT_FALSE(hit);
    EXPECT_EQ(placed->getScenePos(11, 1, 1), QPointF());
    EXPECT_EQ(capture.count("Pin is invalid"), 2) << "a pin has no points of its own to find";
    EXPECT_FALSE(capture.hasWarning("Bad partType"));
}

TEST_F(ScenePartPhysicsLinkTest, APointIsFoundOnAPlacedObjectsSubPart)
{
    object->physicsPartList.appendData(body(9, 10, 0));
    ScenePartData *placed = instancePart(1, 5, 100, 50);
    scene->scenePartList.appendData(placed);
    // The first round finds the sub-part in the object's layout, the second in the instance's
    // copies; both have to give the same answers. This order is needed, as the copies stay once
    // they are made.
    for (bool copies : { false, true }) {
        if (copies)
            physics.createSceneObjectPhysicsPartHash(kPhysicsSceneId);
        ASSERT_EQ(placed->sceneObject.physicsPartList.isEmpty(), !copies);
        bool hit = false;
        // The disk's centre is at x 10 in the instance's frame, so the point 2 lies at 2 - 10 =
        // -8, just on the left edge. On the other side 10 + 8 = 18 is already outside.
        EXPECT_EQ(placed->getScenePartOffset(9, 2, 0, &hit), QPointF(-8, 0)) << copies;
        EXPECT_TRUE(hit) << "the left edge belongs to the body";
        placed->getScenePartOffset(9, 18, 0, &hit);
        EXPECT_FALSE(hit) << "the right edge does not";
    }
    // Starts as true, so the check below shows that a failed lookup sets it to false. The point
    // itself comes back unchanged.
    bool hit = true;
    EXPECT_EQ(placed->getScenePartOffset(7, 3, 4, &hit), QPointF(3, 4));
    EXPECT_FALSE(hit) << "a part the copies lack";
}

// A scene simulation watches the instances of objects with physics and the moving bodies, in
// the scene's order; an instance of a lost object ends the list.
TEST_F(ScenePartPhysicsLinkTest, TheSimulationWatchesInstancesWithPhysicsAndMovingBodies)
{
    scene->scenePartList.appendData(instancePart(1, 5, 100, 50));
    scene->scenePartList.appendData(physicsPart(2, Gui::PhysicsTypeRope));
    scene->scenePartList.appendData(pinPart(3, 1, 2));
    scene->scenePartList.appendData(body(4, 0, 0));
    scene->scenePartList.appendData(physicsPart(5, Gui::PhysicsTypeRectangle));
    // Object 42 does not exist. Body 7 behind this instance would otherwise qualify, so its
    // absence from the result shows that the list ends here and does not just skip the entry.
    scene->scenePartList.appendData(instancePart(6, 42, 0, 0));
    scene->scenePartList.appendData(body(7, 0, 0));
    PlayerIf playerIf;
    MessageCapture capture;
    // Pin 3 is left out because it is a joint and not a body, while the rope, the disk and the
    // rectangle count as moving bodies.
    EXPECT_EQ(playerIf.getPhysicsScenePartIdList(kPhysicsSceneId), QVariantList({ 1, 2, 4, 5 }));
    EXPECT_TRUE(capture.hasWarning("objectData not found"));

    // With the object's physics off, instance 1 is no longer watched; the bodies placed directly
    // in the scene do not depend on that flag.
    project.setObjectDataValue(5, "physicsSettingFlag", false);
    EXPECT_EQ(playerIf.getPhysicsScenePartIdList(kPhysicsSceneId), QVariantList({ 2, 4, 5 }));
    EXPECT_EQ(playerIf.getPhysicsScenePartIdList(99), QVariantList());
    EXPECT_TRUE(capture.hasWarning("sceneData not found"));
}
