/*
 * Checks how points convert between a part's own coordinates and the plane of a physics layout,
 * which parts a dragged joint end may take hold of, and where an object's picture, icon and origin
 * come from. Small JSON builders make the parts, loadParts reads them into the fixture's object,
 * and the geometry is then asked through that object's part list. Tests may append the shown
 * object and its animation after loading the layout, because these are looked up by id when a size
 * or picture is wanted. A MessageCapture has to exist before the calls whose messages it counts.
 */
#include "ActionGraphFixture.h"
#include "ImageFileFixture.h"
#include "MessageCapture.h"
#include "PicturedObjectFixture.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/PhysicsLayoutGeometry.h"
#include "ProjectData/PlayerCharacterData.h"
#include "ProjectData/SubPartGeometry.h"
#include "ProjectData/PhysicsSimulationLayout.h"

#include <cmath>
#include <functional>
#include <memory>

#include <QTemporaryDir>

namespace {

using namespace actiongraph;

// The position is the disk's centre, not its corner: a disk at (100, 50) with the fixed size of 20
// spans x from 90 to 110 and y from 40 to 60.
QJsonObject disk(int id, double x, double y)
{
    return { { "id", id }, { "name", "disk" }, { "folder", false }, { "partType", 1 }, { "layerIndex", 0 },
             { "type", 0 },
             { "disk", QJsonObject { { "x", x }, { "y", y }, { "width", 20.0 }, { "height", 20.0 },
                                     { "rotation", 0.0 }, { "nonCollisionGroup", QJsonArray() } } } };
}

// Both ends are given as [part id, x, y]. With id -1 the pair is a place in the plane; on a disk
// it is an offset from the centre; on another rope x is the index of a point and y is unused. So {
// 2, 2, 0 } hangs the end on point 2 of rope 2.
QJsonObject rope(int id, const QJsonArray &start, const QJsonArray &end, const QJsonArray &points)
{
    return { { "id", id }, { "name", "rope" }, { "folder", false }, { "partType", 1 }, { "layerIndex", 0 },
             { "type", 3 },
             { "rope", QJsonObject { { "width", 4.0 }, { "connectId1", start.at(0) }, { "connectX1", start.at(1) },
                                     { "connectY1", start.at(2) }, { "connectId2", end.at(0) },
                                     { "connectX2", end.at(1) }, { "connectY2", end.at(2) },
                                     { "nonCollisionGroup", QJsonArray() }, { "pointList", points } } } };
}

QJsonObject pin(int id, int upperId, int lowerId)
{
    return { { "id", id }, { "name", "pin" }, { "folder", false }, { "partType", 1 }, { "layerIndex", 0 },
             { "type", 2 },
             { "pin", QJsonObject { { "upperId", upperId }, { "upperX", 0 }, { "upperY", 0 }, { "lowerId", lowerId },
                                    { "lowerX", 0 }, { "lowerY", 0 } } } };
}

QJsonObject marker(int id, double x, double y)
{
    return { { "id", id }, { "name", "start" }, { "folder", false }, { "partType", 0 }, { "layerIndex", 0 },
             { "objectId", 99999999 }, { "x", x }, { "y", y } };
}

// A scaling of 100 leaves the picture at its own size. The position is where the picture's origin
// lands, so the top left corner of a picture usually lies elsewhere.
QJsonObject placedObject(int id, int objectId, double x, double y)
{
    return { { "id", id }, { "name", "crate" }, { "folder", false }, { "partType", 0 }, { "layerIndex", 0 },
             { "objectId", objectId }, { "x", x }, { "y", y }, { "scalingX", 100.0 }, { "scalingY", 100.0 },
             { "rotation", 0.0 }, { "initialActionId", -1 } };
}

// The layout under test is the base fixture's object, which loadParts fills, while project holds
// the other objects and the animations that placed parts refer to by id.
class PhysicsLayoutGeometryTest : public ActionGraphTestBase
{
protected:
    // Animation 2 of the project, whose one direction is drawn from two green 40 x 24 cells of
    // an image sheet in the folder; null when the sheet could not be written.
    AnimationData *addSheetAnimation(const QTemporaryDir &folder)
    {
        // Two cells of 40 side by side make the width of 80, matching the 2 x 1 division given to
        // useImageSheet below.
        QImage sheet(80, 24, QImage::Format_ARGB32);
        sheet.fill(Qt::green);
        // This step can fail, so it comes before the animation is allocated; callers assert that
        // the result is not null before they use it.
        if (!addImageFile(project, 5, folder.filePath("crate.png"), sheet))
            return nullptr;
        AnimationData *animation = pictureAnimation(2, 40, 24, 1, 0, 0);
        useImageSheet(*animation, 5, 2, 1);
        animation->motionList[0].directionList[0].setField("resourceInfoId", 1);
        // The collection is given this very pointer. Tests go on changing the animation through it
        // and expect look-ups by id to see the change.
        project.collection<AnimationData>().appendData(animation);
        return animation;
    }

    // Replaces the part list of an otherwise empty object. It has to run before a test touches
    // object->physicsPartList or builds a geometry on it.
    void loadParts(const QJsonArray &parts)
    {
        QJsonObject json = objectJson({}, {}, {});
        json.insert("physicsPartList", parts);
        load(json);
    }
};

} // namespace

TEST_F(PhysicsLayoutGeometryTest, PlanePointsOfDisksAndMarkersAndBack)
{
    loadParts({ disk(1, 100, 50), marker(2, 10, 20) });
    PhysicsLayoutGeometry geometry(object->physicsPartList);
    struct Case { double x, y; bool inside; QPointF local; };
    // Local points are measured from the centre, so x 105 gives 5. The hit area is the bounding
    // box with its left and top edges included and its right and bottom edges left out: (90, 40)
    // is inside, (110, 60) is not. The corner counts although it lies about 14 from the centre of
    // a disk of radius 10.
    for (const Case &c : { Case { 105, 50, true, { 5, 0 } }, Case { 111, 50, false, { 11, 0 } },
                           Case { 90, 40, true, { -10, -10 } }, Case { 110, 60, false, { 10, 10 } } }) {
        bool inside = false;
        EXPECT_EQ(geometry.getScenePartOffset(1, c.x, c.y, &inside), c.local) << c.x << "," << c.y;
        EXPECT_EQ(inside, c.inside) << c.x << "," << c.y;
    }
    // The odd starting value shows that the call writes the rotation itself: a marker has none, so
    // 7 must become 0. Its local points are added to its position, 10 + 3 and 20 + 4.
    double rotation = 7;
    EXPECT_EQ(geometry.getScenePos(2, 3, 4, &rotation), QPointF(13, 24));
    EXPECT_EQ(rotation, 0.0);
    bool inside = false;
    // A marker is hit in a 24 x 24 square that starts at its position. Offset 33 - 10 = 23 is the
    // last one inside, and x 34, at offset 24, is already out.
    EXPECT_EQ(geometry.getScenePartOffset(2, 33, 43, &inside), QPointF(23, 23));
    EXPECT_TRUE(inside);
    geometry.getScenePartOffset(2, 34, 20, &inside);
    EXPECT_FALSE(inside);

    EXPECT_EQ(geometry.getScenePos(9, 3, 4), QPointF(3, 4)) << "a missing part leaves the point";
    // The flag is false from the marker check above, so the true expected next has to be written
    // by this call.
    EXPECT_EQ(geometry.getScenePartOffset(-1, 3, 4, &inside), QPointF(3, 4));
    EXPECT_TRUE(inside) << "a negative id is the plane itself";
}

TEST_F(PhysicsLayoutGeometryTest, RopePointsAndRopesHangingOnRopes)
{
    // A rope's points are numbered from its start: 0 is the start, 1 to 3 are the three listed
    // points and 4 is the end. Rope 3 has no listed points, so its end is point 1.
    loadParts({ disk(1, 100, 50),
                rope(2, { 1, 0, 0 }, { -1, 300, 10 }, { QJsonArray { 110, 60 }, QJsonArray { 120, 70 },
                                                         QJsonArray { 130, 80 } }),
                rope(3, { 2, 2, 0 }, { -1, 0, 0 }, {}) });
    PhysicsLayoutGeometry geometry(object->physicsPartList);
    EXPECT_EQ(geometry.getScenePos(2, 0, 0), QPointF(100, 50)) << "the start hangs on the disk's centre";
    // Index 2 is the second listed point because the start takes index 0.
    EXPECT_EQ(geometry.getScenePos(2, 2, 0), QPointF(120, 70));
    EXPECT_EQ(geometry.getScenePos(2, 4, 0), QPointF(300, 10)) << "the end is fixed in the plane";
    EXPECT_EQ(geometry.getScenePos(3, 0, 0), QPointF(120, 70)) << "point 2 of the other rope";
    MessageCapture messages;
    // Index 5 is one past the end of this rope and -1 is before its start. Both give the zero
    // point and one message, without reading outside the list.
    EXPECT_EQ(geometry.getScenePos(2, 5, 0), QPointF());
    EXPECT_EQ(geometry.getScenePos(2, -1, 0), QPointF());
    EXPECT_EQ(messages.count("Out of range of rope"), 2);

    bool inside = false;
    // For a rope the offset is not a distance: x carries the index of the point that was hit.
    // (121, 69) lies beside (120, 70), which is point 2.
    EXPECT_EQ(geometry.getScenePartOffset(2, 121, 69, &inside), QPointF(2, 0));
    EXPECT_TRUE(inside);
    // (115, 65) is on the segment between (110, 60) and (120, 70). (115, 75) is about 7 away from
    // that line, well outside a rope of width 4.
    EXPECT_TRUE(geometry.isPointOnRope(2, 115, 65));
    EXPECT_FALSE(geometry.isPointOnRope(2, 115, 75));
    // A disk is no rope, so the answer is false even at its very centre, and one message tells of
    // the wrong type.
    EXPECT_FALSE(geometry.isPointOnRope(1, 100, 50));
    EXPECT_EQ(messages.count("type not rope"), 1);
}

TEST_F(PhysicsLayoutGeometryTest, RopesThatHangOnEachOtherEndTheirWalk)
{
    // The starts of ropes 1 and 2 hang on each other. Rope 3 hangs on itself: it lists no points,
    // so its point 1 is its own end, and the end refers straight back to itself.
    loadParts({ rope(1, { 2, 0, 0 }, { -1, 50, 50 }, {}), rope(2, { 1, 0, 0 }, { -1, 0, 0 }, {}),
                rope(3, { 3, 0, 0 }, { 3, 1, 0 }, {}) });
    PhysicsLayoutGeometry geometry(object->physicsPartList);
    MessageCapture messages;
    // A place that can't be resolved because of the loop comes back as the zero point.
    EXPECT_EQ(geometry.getScenePos(1, 0, 0), QPointF());
    EXPECT_EQ(geometry.getScenePos(3, 1, 0), QPointF()) << "a rope hanging on its own end";
    // The answer does not matter here; the call has to return at all and report the loop.
    geometry.isPointOnRope(1, 25, 25);
    bool inside = true;
    geometry.getScenePartOffset(2, 400, 400, &inside);
    EXPECT_FALSE(inside);
    // A lower bound, since one call may meet a loop more than once and the number of messages per
    // call is not part of what is checked.
    EXPECT_GE(messages.count("ropes hang on each other in a loop"), 3);
}

TEST_F(PhysicsLayoutGeometryTest, ConnectTargetsAreTheTopMostTwoPartsThatMayHoldTheEnd)
{
    QJsonObject lower = disk(3, 104, 50);
    lower.insert("layerIndex", 1);
    const QJsonObject placed { { "id", 4 }, { "name", "crate" }, { "folder", false }, { "partType", 0 },
                               { "layerIndex", 0 }, { "objectId", 8 }, { "x", 90.0 }, { "y", 40.0 },
                               { "scalingX", 100.0 }, { "scalingY", 100.0 }, { "rotation", 0.0 } };
    // A later part in the list lies above an earlier one, so among the parts at (104, 50) on layer
    // 0 the order from the top is 4, 2, 1. Rope 9 starts on point 2 of rope 7, at (300, 300). Its
    // single point is wrapped in QJsonValue because braces around one QJsonArray would copy that
    // array instead of nesting it.
    loadParts({ disk(1, 100, 50), disk(2, 105, 50), lower, placed,
                rope(7, { 1, 0, 0 }, { 1, 0, 0 }, { QJsonArray { 200, 200 }, QJsonArray { 300, 300 } }),
                rope(9, { 7, 2, 0 }, { 1, 0, 0 }, { QJsonValue(QJsonArray { 400, 400 }) }) });
    QJsonObject withoutPhysics = objectJson({}, {}, {});
    withoutPhysics.insert("id", 8);
    project.collection<ObjectData>().appendData(ObjectData::fromJson(JsonWrapper(withoutPhysics)));

    using Hit = PhysicsLayoutGeometry::ConnectHit;
    Hit first, second;
    const int pin = Gui::PhysicsTypePin;
    const int ropeEnd = Gui::PhysicsTypeRope;
    // The hit carries the point in the part's own coordinates: 104 - 90 and 50 - 40 give (14, 10)
    // on the object, and 104 - 105 gives -1 on disk 2.
    object->findConnectTarget(pin, 0, 104, 50, &first, &second, -1, false, -1, -1);
    EXPECT_EQ(first.id, 4) << "the placed object is above the disks";
    EXPECT_EQ(first.position, QPointF(14, 10));
    EXPECT_EQ(second.id, 2);
    EXPECT_EQ(second.position, QPointF(-1, 0));

    // The true flag leaves out objects without physics, and 2 names the part that is being
    // dragged. Disk 1 is then the single candidate left on layer 0.
    object->findConnectTarget(pin, 0, 104, 50, &first, &second, -1, true, 2, -1);
    EXPECT_EQ(first.id, 1) << "an object without physics and the excluded part are passed over";
    EXPECT_FALSE(second.hit);
    // A miss still carries a position, namely the asked point in the plane, so a caller can place
    // a free end there.
    EXPECT_EQ(second.position, QPointF(104, 50));

    object->findConnectTarget(pin, 1, 104, 50, &first, &second, -1, false, -1, -1);
    EXPECT_EQ(first.id, 3) << "only the given layer counts";

    object->findConnectTarget(pin, 0, 300, 300, &first, &second, -1, false, -1, -1);
    EXPECT_FALSE(first.hit) << "a pin never holds a rope";
    // The last two arguments are the dragged rope and the index of its dragged point. Rope 7
    // itself is left out, and with point 1 dragged the start of rope 9 is a valid target, reported
    // as its point 0.
    object->findConnectTarget(ropeEnd, 0, 300, 300, &first, &second, -1, false, 7, 1);
    EXPECT_EQ(first.id, 9);
    EXPECT_EQ(first.position, QPointF(0, 0));
    // With point 2 dragged, the start of rope 9 moves along with it. Accepting it would tie the
    // point to something that hangs on the point itself.
    object->findConnectTarget(ropeEnd, 0, 300, 300, &first, &second, -1, false, 7, 2);
    EXPECT_FALSE(first.hit) << "the rope hanging on the dragged point is not its own target";
    EXPECT_EQ(first.id, -1);

    // The place the other end of the dragged joint holds takes the first hit without a part.
    struct OtherEnd { const char *place; int type, id, point; double x, y; int secondId; };
    // With object 4 excluded, disk 2 is the top part at (104, 50), but the other end already holds
    // it. The first hit then becomes the bare place with id -1, and disk 1 moves up to second. At
    // (300, 300) both ropes drop out, so no second part remains.
    const OtherEnd otherEnds[] = {
        { "a disk", pin, 2, -1, 104, 50, 1 },
        { "a rope's point, and the rope hanging there", ropeEnd, 7, 2, 300, 300, -1 },
    };
    for (const OtherEnd &end : otherEnds) {
        PhysicsLayoutGeometry::ConnectFilter filter;
        filter.attachingType = end.type;
        // Takes the placed object out of the way; otherwise it would cover the disks at (104, 50)
        // and be the first hit.
        filter.excludedId1 = 4;
        filter.otherConnectId = end.id;
        filter.otherConnectX = end.point;
        PhysicsLayoutGeometry(object->physicsPartList).findConnectTarget(filter, end.x, end.y, &first, &second);
        EXPECT_TRUE(first.hit) << end.place;
        EXPECT_EQ(first.id, -1) << end.place;
        EXPECT_EQ(first.position, QPointF(end.x, end.y)) << end.place;
        EXPECT_EQ(second.id, end.secondId) << end.place;
    }
}

// A rope end on the object itself has no part to hang on in the simulation. The layout adds a
// rectangle at that point and a pin that holds the rectangle to the plane, and points the rope at
// the rectangle.
TEST_F(PhysicsLayoutGeometryTest, TheSimulationAnchorsEndsOnTheObjectWithAPinnedRectangle)
{
    const int self = ObjectData::kSelfPhysicsPartId;
    loadParts({ rope(3, { self, 40, 16 }, { -1, 0, 0 }, {}) });
    const QList<QJsonObject> parts = PhysicsSimulationLayout(object->physicsPartList).parts();
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].value("name").toString(), "Rectangle");
    // The rectangle takes the lowest id that is free: the rope has 3, so 1 is available.
    EXPECT_EQ(parts[0].value("id").toInt(), 1);
    EXPECT_EQ(parts[0].value("rectangle").toObject().value("x").toDouble(), 40.0);
    EXPECT_EQ(parts[0].value("rectangle").toObject().value("y").toDouble(), 16.0);
    EXPECT_EQ(parts[0].value("rectangle").toObject().value("a").toInt(), 0);
    EXPECT_EQ(parts[1].value("name").toString(), "Pin");
    const QJsonObject holder = parts[1].value("pin").toObject();
    // The upper side of the pin is the new rectangle. The lower side has id -1, the plane, at the
    // same (40, 16), so the rectangle stays where the rope was attached.
    EXPECT_EQ(holder.value("upperId").toInt(), 1);
    EXPECT_EQ(holder.value("lowerId").toInt(), -1);
    EXPECT_EQ(QPoint(holder.value("lowerX").toInt(), holder.value("lowerY").toInt()), QPoint(40, 16));
    // The start no longer names the object: its id has been replaced by that of the rectangle.
    EXPECT_EQ(parts[2].value("rope").toObject().value("connectId1").toInt(), 1);
    for (int i = 0; i < parts.size(); i++)
        EXPECT_EQ(parts[i].value("priority").toInt(), i);

    // The document carries the anchors once; the object's own layout keeps its rope alone.
    const int before = object->physicsPartList.items.size();
    object->setValue("previewObjectSimulation", true);
    const QString document = object->toJson(QString(), QString(), false, true, false);
    EXPECT_TRUE(document.contains("\"Rectangle\"")) << document.toStdString();
    // Each part stands at the document's indent, closed by the unindented "folder" key.
    EXPECT_EQ(document.count("\n\"folder\": false\n}"), parts.size()) << document.toStdString();
    // Writing the document clears the flag, so a later toJson gives the plain layout unless the
    // flag is set again.
    EXPECT_FALSE(object->previewObjectSimulation);
    EXPECT_EQ(object->physicsPartList.items.size(), before);
    EXPECT_FALSE(object->toJson(QString(), QString(), false, true, false).contains("\"Rectangle\""));
}

TEST_F(PhysicsLayoutGeometryTest, AJointHeldByAnotherPinIsNotAnchored)
{
    const int self = ObjectData::kSelfPhysicsPartId;
    // Pin 6 already holds disk 5 to the plane, and pin 7 joins the same disk to the object. No
    // rectangle is added for pin 7, so three parts stay three and its upper id still names the
    // object.
    loadParts({ disk(5, 0, 0), pin(6, 5, -1), pin(7, self, 5) });
    const QList<QJsonObject> parts = PhysicsSimulationLayout(object->physicsPartList).parts();
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[2].value("pin").toObject().value("upperId").toInt(), self);

    // Calls the helper directly on a list that already has a part, with gaps in the used ids and a
    // priority that does not start at 0.
    QList<QJsonObject> made { parts[0] };
    QList<int> ids { 1, 2, 4 };
    int priority = 6;
    int connectId = -1;
    // The rectangle takes the lowest free id, 3, and the pin the next one, 5, since 4 is in use.
    // Both ids are added to the list, and the priority counter moves on by two, from 6 to 8. The
    // last two arguments are the position, so the 3 there matches the new id by chance.
    PhysicsSimulationLayout::addPinnedRectangle(&made, &ids, &priority, &connectId, 3, 4);
    EXPECT_EQ(connectId, 3);
    EXPECT_EQ(ids, QList<int>({ 1, 2, 4, 3, 5 }));
    EXPECT_EQ(priority, 8);
    ASSERT_EQ(made.size(), 3);
    // The rectangle goes to the front of the list and the pin to the back, so priorities follow
    // the order of creation and not the place in the list.
    EXPECT_EQ(made.first().value("priority").toInt(), 6);
    EXPECT_EQ(made.last().value("id").toInt(), 5);
    EXPECT_EQ(made.last().value("priority").toInt(), 7);
}

TEST(ImageOrigin, FollowsTheOriginKindAndTheTurnedScaledFrame)
{
    // No project takes this animation, so the test owns it and deletes it at the end. The checks
    // in between are EXPECTs, which do not return early and skip that delete.
    AnimationData *animation = pictureAnimation(1, 32, 48, 0, 5, 7);
    AnimFrame &frame = animation->motionList[0].directionList[0].frameList[0];
    // The frame turns about its centre; the scaled case keeps the centre at the corner.
    struct Case { int originType; double rotation, scalingY; QPointF centre, origin; };
    // Kind 0 is the corner, 1 the centre, 2 the bottom centre and 3 the stored point (5, 7).
    // Turned by 90 degrees, the 32 x 48 frame becomes 48 x 32 around (16, 24), with its corner at
    // (-8, 8); the old corner seen from there is (8, -8). Scaling does not stretch the origin: y
    // stays 48 at 200 percent.
    for (const Case &c : { Case { 0, 0, 100, { 16, 24 }, { 0, 0 } }, Case { 1, 0, 100, { 16, 24 }, { 16, 24 } },
                           Case { 2, 0, 100, { 16, 24 }, { 16, 48 } }, Case { 3, 0, 100, { 16, 24 }, { 5, 7 } },
                           Case { 0, 90, 100, { 16, 24 }, { 8, -8 } }, Case { 2, 0, 200, { 0, 0 }, { 16, 48 } } }) {
        animation->originType = c.originType;
        frame.setField("rotation", c.rotation);
        frame.setField("centerX", c.centre.x());
        frame.setField("centerY", c.centre.y());
        frame.setField("scalingY", c.scalingY);
        // Both start at 1 so that an expected 0 shows the call has written it.
        double x = 1, y = 1;
        animation->getImageOriginXy(1, 1, -1, &x, &y);
        EXPECT_NEAR(x, c.origin.x(), 1e-9) << c.originType << " " << c.rotation << " " << c.scalingY;
        EXPECT_NEAR(y, c.origin.y(), 1e-9) << c.originType << " " << c.rotation << " " << c.scalingY;
    }
    MessageCapture messages;
    double x = 1, y = 1;
    // Nothing is found for 9. The origin is still set, to zero, and one message tells of it.
    animation->getImageOriginXy(1, 9, -1, &x, &y);
    EXPECT_EQ(QPointF(x, y), QPointF());
    EXPECT_EQ(messages.count("frameData not found"), 1);
    delete animation;
}

TEST_F(PhysicsLayoutGeometryTest, PlacedObjectsTakeTheSizeAndOriginOfTheirPicture)
{
    // Object 8 shows a 40 x 60 picture whose origin is its bottom centre point (20, 60).
    QJsonObject pictured = picturedObject();
    pictured.insert("physicsPartList", QJsonArray { disk(1, 10, 20) });
    // Object 9 is never added, so part 6 stands for a reference to an object that is gone.
    loadParts({ placedObject(4, 8, 100, 100), placedObject(6, 9, 300, 300) });
    project.collection<ObjectData>().appendData(ObjectData::fromJson(JsonWrapper(pictured)));
    project.collection<AnimationData>().appendData(pictureAnimation(2, 40, 60, 3, 20, 60));

    int kind = -1;
    double originX = -1, originY = -1;
    EXPECT_EQ(object->physicsPartList.getData(4)->getScenePartSize(false, object->getId(), &kind, &originX, &originY),
              QSize(40, 60));
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(QPointF(originX, originY), QPointF(20, 60));
    EXPECT_EQ(object->physicsPartList.getData(6)->getScenePartSize(false, object->getId(), &kind), QSize(32, 32))
            << "an object that does not exist has the stand-in size";
    EXPECT_EQ(kind, 0);

    PhysicsLayoutGeometry geometry(object->physicsPartList);
    // The position (100, 100) is where the origin (20, 60) sits, so the picture's corner is at
    // (80, 40).
    EXPECT_EQ(geometry.getScenePos(4, 0, 0), QPointF(80, 40)) << "local points start at the picture's corner";
    // The disk at (10, 20) inside object 8 is added to the position itself, 100 + 10 and 100 + 20.
    // The picture's origin plays no part here, unlike in the line above.
    EXPECT_EQ(SubPartGeometry::getScenePos(object->physicsPartList, 4, 1, 0, 0), QPointF(110, 120))
            << "a sub-part keeps its place against the object's position, as the scene places it";
    struct Case { double x, y; bool inside; };
    // The picture covers x from 80 up to 120 and y from 40 up to 100, with the far edges outside:
    // 119 and 99 are the last values within.
    for (const Case &c : { Case { 80, 40, true }, Case { 119, 99, true }, Case { 120, 99, false },
                           Case { 115, 101, false } }) {
        // Starts as the opposite of the expected answer, so a call that left the flag alone would
        // fail.
        bool inside = !c.inside;
        geometry.getScenePartOffset(4, c.x, c.y, &inside);
        EXPECT_EQ(inside, c.inside) << c.x << "," << c.y;
    }
    using Hit = PhysicsLayoutGeometry::ConnectHit;
    Hit first, second;
    object->findConnectTarget(Gui::PhysicsTypePin, 0, 85, 45, &first, &second, -1, false, -1, -1);
    EXPECT_EQ(first.id, 4) << "the end lands on the picture, above and left of the object's position";
    EXPECT_EQ(first.position, QPointF(5, 5));
}

// Before any picture of the motion is cached, the object has none: its part takes no picture
// size, and the origin comes from the size the direction stored. The capture fills it.
TEST_F(PhysicsLayoutGeometryTest, AnObjectWithoutACachedPictureHasNoneUntilTheCaptureArrives)
{
    QTemporaryDir folder;
    AnimationData *animation = addSheetAnimation(folder);
    ASSERT_NE(animation, nullptr);
    // Empties the cached picture while the stored size of the direction stays.
    animation->motionList[0].directionList[0].image = QImage();

    QJsonObject pictured = picturedObject();
    loadParts({ placedObject(4, 8, 100, 100), marker(5, 0, 0) });
    project.collection<ObjectData>().appendData(ObjectData::fromJson(JsonWrapper(pictured)));
    EXPECT_TRUE(object->physicsPartList.getData(4)->getScenePartImage().isNull());
    EXPECT_TRUE(object->physicsPartList.getData(5)->getScenePartImage().isNull()) << "a start point has no picture";

    const ObjAction *action = project.collection<ObjectData>().getData(8)->getAction(3);
    double originX = -1, originY = -1;
    EXPECT_TRUE(action->getActionImage(8, &originX, &originY).isNull());
    // The origin is the centre of the 40 x 24 cell, known even though there is no picture yet.
    EXPECT_EQ(QPointF(originX, originY), QPointF(20, 12));

    QImage cell(40, 24, QImage::Format_ARGB32);
    cell.fill(Qt::green);
    // Storing the capture fills the direction's cached picture, so the same action that had none a
    // moment ago now returns it.
    ASSERT_TRUE(project.saveAnimImage(2, 1, animation->motionList[0].directionList[0].id(), 0, cell, 40, 24));
    EXPECT_EQ(action->getActionImage(8).pixelColor(3, 3), QColor(Qt::green));
    int kind = -1;
    EXPECT_EQ(object->physicsPartList.getData(4)->getScenePartSize(false, object->getId(), &kind), QSize(40, 24));
    // The kind is 3 although this origin is the picture's centre: the part hands its origin over
    // as a point.
    EXPECT_EQ(kind, 3);
}

// A direction without frames has no picture and no origin, and the look-up says nothing of it.
TEST_F(PhysicsLayoutGeometryTest, AnActionWhoseDirectionHasNoFramesHasNoPictureAndNoMessage)
{
    QTemporaryDir folder;
    AnimationData *animation = addSheetAnimation(folder);
    ASSERT_NE(animation, nullptr);
    AnimDirection &direction = animation->motionList[0].directionList[0];
    direction.image = QImage();
    direction.frameList.clear();
    project.collection<ObjectData>().appendData(ObjectData::fromJson(JsonWrapper(picturedObject())));
    const ObjAction *action = project.collection<ObjectData>().getData(8)->getAction(3);

    // Begins after the set-up, so that only messages from the look-up itself are counted.
    const MessageCapture messages;
    double originX = -1, originY = -1;
    EXPECT_TRUE(action->getActionImage(8, &originX, &originY).isNull());
    // The origin is written as (0, 0) even though there is no picture; the -1 start values would
    // otherwise remain.
    EXPECT_EQ(QPointF(originX, originY), QPointF(0, 0));
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warningText().toStdString();
}

// The action graph's icon is the direction's other cached picture; the picture that draws the
// object is not taken for it, and without an icon there is none.
TEST_F(PhysicsLayoutGeometryTest, TheActionIconIsTheDirectionsIconNotItsPicture)
{
    QTemporaryDir folder;
    AnimationData *animation = addSheetAnimation(folder);
    ASSERT_NE(animation, nullptr);
    AnimDirection &direction = animation->motionList[0].directionList[0];
    // Picture and icon get different colours, so a mix-up of the two shows in the pixel read
    // below.
    direction.image.fill(Qt::red);
    direction.icon = QImage();
    project.collection<ObjectData>().appendData(ObjectData::fromJson(JsonWrapper(picturedObject())));
    const ObjAction *action = project.collection<ObjectData>().getData(8)->getAction(3);

    EXPECT_TRUE(action->getActionIcon(8).isNull()) << "the picture was taken for the icon";
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    direction.icon = icon;
    EXPECT_EQ(action->getActionIcon(8), icon);
    EXPECT_EQ(action->getActionImage(8).pixelColor(3, 3), QColor(Qt::red));
    EXPECT_TRUE(action->getActionIcon(9).isNull()) << "an object that does not exist";
}

// The ids on the way to an action's picture: each is -1 from the first record that is missing.
TEST_F(PhysicsLayoutGeometryTest, TheAnimationInfoOfAnActionNamesEachIdOnTheWayToItsPicture)
{
    QTemporaryDir folder;
    AnimationData *animation = addSheetAnimation(folder);
    ASSERT_NE(animation, nullptr);
    project.collection<ObjectData>().appendData(ObjectData::fromJson(JsonWrapper(picturedObject())));
    ObjAction *action = project.collection<ObjectData>().getData(8)->getAction(3);
    const AnimDirection &direction = animation->motionList[0].directionList[0];
    ASSERT_FALSE(direction.frameList.isEmpty());
    // The ids are copied out now because the cases empty the lists that hold these records, after
    // which the direction reference must not be used.
    const int directionId = direction.id();
    const int frameId = direction.frameList.first().id();

    using Info = ObjAction::AnimationInfo;
    struct Case { const char *name; std::function<void()> change; int objectId; Info expected; };
    // The changes add up and are not undone, so the order counts: frames go first, then the
    // directions that held them, and last the action is pointed at a motion that does not exist.
    // Ids found before the break keep their values.
    const Case cases[] = {
        { "all found", [] {}, 8, Info { 2, 1, directionId, frameId } },
        { "no such object", [] {}, 9, Info {} },
        { "a direction without frames", [&] { animation->motionList[0].directionList[0].frameList.clear(); }, 8,
          Info { 2, 1, directionId, -1 } },
        { "a motion without directions", [&] { animation->motionList[0].directionList.clear(); }, 8,
          Info { 2, 1, -1, -1 } },
        { "a motion the animation lacks", [&] { action->setField("animMotionId", 7); }, 8, Info { 2, -1, -1, -1 } },
    };
    for (const Case &c : cases) {
        c.change();
        const Info info = action->getAnimationInfo(c.objectId);
        // Comparing the ids as one list makes a failure print them together.
        EXPECT_EQ(QList<int>({ info.animationId, info.motionId, info.directionId, info.frameId }),
                  QList<int>({ c.expected.animationId, c.expected.motionId, c.expected.directionId,
                               c.expected.frameId }))
                << c.name;
    }
}

TEST_F(PhysicsLayoutGeometryTest, AnInstanceCopyIsPlacedByItsOwnValuesAndItsRopeEndsByTheCopies)
{
    // Both rope ends hang on the disk, so moving the disk alone has to move them too.
    loadParts({ disk(1, 100, 50),
                rope(2, { 1, 0, 0 }, { 1, 5, 0 }, { QJsonValue(QJsonArray { 110, 60 }) }) });
    SceneObjectData instance;
    // A copy by value: the changes below stay in the instance, and the object's own disk remains
    // at (100, 50).
    ScenePartData movedDisk = *object->physicsPartList.getData(1);
    movedDisk.physics.disk.setField("x", 200.0);
    movedDisk.physics.disk.setField("rotation", 90.0);
    instance.physicsPartList.insert(1, movedDisk);
    ScenePartData movedRope = *object->physicsPartList.getData(2);
    movedRope.physics.rope.pointList = { QPointF(210, 60) };
    instance.physicsPartList.insert(2, movedRope);

    double rotation = 0;
    // The local point (5, 0) turned by 90 degrees is (0, 5), which lands at (200, 55). The
    // comparison has a tolerance because the turn goes through floating point.
    const QPointF turned = object->getScenePosWithSceneObject(instance, 1, 5, 0, &rotation);
    EXPECT_NEAR(turned.x(), 200, 1e-9);
    EXPECT_NEAR(turned.y(), 55, 1e-9);
    EXPECT_EQ(rotation, 90.0);
    // Index 1 is the first listed point, taken from the copy: (210, 60) and not the layout's (110,
    // 60).
    EXPECT_EQ(object->getScenePosWithSceneObject(instance, 2, 1, 0), QPointF(210, 60));
    const QPointF start = object->getScenePosWithSceneObject(instance, 2, 0, 0);
    EXPECT_NEAR(start.x(), 200, 1e-9) << "the rope's start hangs on the instance's own moved disk";
    EXPECT_NEAR(start.y(), 50, 1e-9);
    EXPECT_EQ(object->getScenePosWithSceneObject(instance, 9, 3, 4), QPointF(3, 4));
}

TEST_F(PhysicsLayoutGeometryTest, AnInstanceRopeWhoseEndsHangOnEachOtherEndsItsWalk)
{
    loadParts({ rope(1, { 2, 0, 0 }, { -1, 50, 50 }, {}), rope(2, { 1, 0, 0 }, { -1, 0, 0 }, {}) });
    SceneObjectData instance;
    instance.physicsPartList.insert(1, *object->physicsPartList.getData(1));
    instance.physicsPartList.insert(2, *object->physicsPartList.getData(2));
    MessageCapture messages;
    EXPECT_EQ(object->getScenePosWithSceneObject(instance, 1, 0, 0), QPointF());
    // Just the looping start is lost. The end, index 1 on a rope without points, is fixed in the
    // plane and still found.
    EXPECT_EQ(object->getScenePosWithSceneObject(instance, 1, 1, 0), QPointF(50, 50));
    EXPECT_GE(messages.count("ropes hang on each other in a loop"), 1);
}

// A start point shows the first character of the first player it serves, hung by the
// picture's origin; without one a blank square of 24 x 24.
TEST_F(PhysicsLayoutGeometryTest, AStartPointShowsTheCharacterOfItsFirstPlayer)
{
    loadParts({});
    project.collection<ObjectData>().appendData(ObjectData::fromJson(JsonWrapper(picturedObject())));
    project.collection<AnimationData>().appendData(pictureAnimation(2, 40, 60, 3, 20, 60));
    std::unique_ptr<ScenePartData> start(ScenePartData::fromJson(JsonWrapper(marker(7, 100, 100))));
    ASSERT_TRUE(start);
    SceneObjectData &point = start->sceneObject;
    // Bit 0 stands for player 1, so 0b0110 serves players 2 and 3.
    point.setValue(-1, 7, "startPointPlayerBit", 0b0110);

    double originX = -1, originY = -1;
    const QImage blank = point.getStartPointImage(&originX, &originY);
    EXPECT_EQ(blank.size(), QSize(24, 24)) << "no player it serves has a character";
    EXPECT_EQ(blank.pixelColor(3, 3).alpha(), 0);
    EXPECT_EQ(QPointF(originX, originY), QPointF(0, 0));
    float minX, minY, maxX, maxY;
    start->getSceneBoundingRect(true, -1, &minX, &minY, &maxX, &maxY);
    // The far corner is the last pixel and not the one after it: 100 + 24 - 1 = 123.
    EXPECT_EQ(QList<float>({ minX, minY, maxX, maxY }), QList<float>({ 100, 100, 123, 123 }));

    project.playerCharacterData().addObjectId(0, 42);   // player 1: not served here
    // Player 2 is served as well but has no character yet, so the search goes on to player 3 and
    // takes the first of the two objects in its list.
    project.playerCharacterData().addObjectId(2, 8);
    project.playerCharacterData().addObjectId(2, 42);
    EXPECT_EQ(point.getStartPointImage(&originX, &originY).size(), QSize(40, 60)) << "player 3's first character";
    EXPECT_EQ(QPointF(originX, originY), QPointF(20, 60));
    start->getSceneBoundingRect(true, -1, &minX, &minY, &maxX, &maxY);
    // 100 - 20 and 100 - 60 give the corner (80, 40); adding 40 - 1 and 60 - 1 gives (119, 99).
    EXPECT_EQ(QList<float>({ minX, minY, maxX, maxY }), QList<float>({ 80, 40, 119, 99 }))
            << "hung by the picture's origin";

    project.playerCharacterData().clearObjectId(2);
    // Object 42 is not in the project, so player 2 now has a character but no picture, and the
    // blank square returns.
    project.playerCharacterData().addObjectId(1, 42);
    EXPECT_EQ(point.getStartPointImage().size(), QSize(24, 24)) << "a character whose object is gone";
}
