#include "ActionGraphFixture.h"
#include "MessageCapture.h"
#include "ProjectData/PhysicsLayoutGeometry.h"

#include <cmath>

namespace {

using namespace actiongraph;

QJsonObject disk(int id, double x, double y)
{
    return { { "id", id }, { "name", "disk" }, { "folder", false }, { "partType", 1 }, { "layerIndex", 0 },
             { "type", 0 },
             { "disk", QJsonObject { { "x", x }, { "y", y }, { "width", 20.0 }, { "height", 20.0 },
                                     { "rotation", 0.0 } } } };
}

QJsonObject rope(int id, const QJsonArray &start, const QJsonArray &end, const QJsonArray &points)
{
    return { { "id", id }, { "name", "rope" }, { "folder", false }, { "partType", 1 }, { "layerIndex", 0 },
             { "type", 3 },
             { "rope", QJsonObject { { "width", 4.0 }, { "connectId1", start.at(0) }, { "connectX1", start.at(1) },
                                     { "connectY1", start.at(2) }, { "connectId2", end.at(0) },
                                     { "connectX2", end.at(1) }, { "connectY2", end.at(2) },
                                     { "pointList", points } } } };
}

QJsonObject marker(int id, double x, double y)
{
    return { { "id", id }, { "name", "start" }, { "folder", false }, { "partType", 0 }, { "layerIndex", 0 },
             { "objectId", 99999999 }, { "x", x }, { "y", y } };
}

class PhysicsLayoutGeometryTest : public ActionGraphTestBase
{
protected:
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
    for (const Case &c : { Case { 105, 50, true, { 5, 0 } }, Case { 111, 50, false, { 11, 0 } },
                           Case { 90, 40, true, { -10, -10 } }, Case { 110, 60, false, { 10, 10 } } }) {
        bool inside = false;
        EXPECT_EQ(geometry.getScenePartOffset(1, c.x, c.y, &inside), c.local) << c.x << "," << c.y;
        EXPECT_EQ(inside, c.inside) << c.x << "," << c.y;
    }
    double rotation = 7;
    EXPECT_EQ(geometry.getScenePos(2, 3, 4, &rotation), QPointF(13, 24));
    EXPECT_EQ(rotation, 0.0);
    bool inside = false;
    EXPECT_EQ(geometry.getScenePartOffset(2, 33, 43, &inside), QPointF(23, 23));
    EXPECT_TRUE(inside);
    geometry.getScenePartOffset(2, 34, 20, &inside);
    EXPECT_FALSE(inside);

    EXPECT_EQ(geometry.getScenePos(9, 3, 4), QPointF(3, 4)) << "a missing part leaves the point";
    EXPECT_EQ(geometry.getScenePartOffset(-1, 3, 4, &inside), QPointF(3, 4));
    EXPECT_TRUE(inside) << "a negative id is the plane itself";
}

TEST_F(PhysicsLayoutGeometryTest, RopePointsAndRopesHangingOnRopes)
{
    loadParts({ disk(1, 100, 50),
                rope(2, { 1, 0, 0 }, { -1, 300, 10 }, { QJsonArray { 110, 60 }, QJsonArray { 120, 70 },
                                                         QJsonArray { 130, 80 } }),
                rope(3, { 2, 2, 0 }, { -1, 0, 0 }, {}) });
    PhysicsLayoutGeometry geometry(object->physicsPartList);
    EXPECT_EQ(geometry.getScenePos(2, 0, 0), QPointF(100, 50)) << "the start hangs on the disk's centre";
    EXPECT_EQ(geometry.getScenePos(2, 2, 0), QPointF(120, 70));
    EXPECT_EQ(geometry.getScenePos(2, 4, 0), QPointF(300, 10)) << "the end is fixed in the plane";
    EXPECT_EQ(geometry.getScenePos(3, 0, 0), QPointF(120, 70)) << "point 2 of the other rope";
    MessageCapture messages;
    EXPECT_EQ(geometry.getScenePos(2, 5, 0), QPointF());
    EXPECT_EQ(geometry.getScenePos(2, -1, 0), QPointF());
    EXPECT_EQ(messages.count("Out of range of rope"), 2);

    bool inside = false;
    EXPECT_EQ(geometry.getScenePartOffset(2, 121, 69, &inside), QPointF(2, 0));
    EXPECT_TRUE(inside);
    EXPECT_TRUE(geometry.isPointOnRope(2, 115, 65));
    EXPECT_FALSE(geometry.isPointOnRope(2, 115, 75));
    EXPECT_FALSE(geometry.isPointOnRope(1, 100, 50));
    EXPECT_EQ(messages.count("type not rope"), 1);
}

TEST_F(PhysicsLayoutGeometryTest, RopesThatHangOnEachOtherEndTheirWalk)
{
    loadParts({ rope(1, { 2, 0, 0 }, { -1, 50, 50 }, {}), rope(2, { 1, 0, 0 }, { -1, 0, 0 }, {}),
                rope(3, { 3, 0, 0 }, { 3, 1, 0 }, {}) });
    PhysicsLayoutGeometry geometry(object->physicsPartList);
    MessageCapture messages;
    EXPECT_EQ(geometry.getScenePos(1, 0, 0), QPointF());
    EXPECT_EQ(geometry.getScenePos(3, 1, 0), QPointF()) << "a rope hanging on its own end";
    geometry.isPointOnRope(1, 25, 25);
    bool inside = true;
    geometry.getScenePartOffset(2, 400, 400, &inside);
    EXPECT_FALSE(inside);
    EXPECT_GE(messages.count("ropes hang on each other in a loop"), 3);
}
