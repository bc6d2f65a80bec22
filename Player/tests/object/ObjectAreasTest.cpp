// The areas of an object's current frame in the forms its callers ask for: nodes, turned
// rectangles, boxes and single timelines.
#include "../scene/FixtureGame.h"
#include "../scene/SceneTestSupport.h"

#include "AreaData.h"
#include "object/Object.h"
#include "object/ObjectInvincible.h"
#include "object/ObjectVisible.h"
#include "scene/SceneLayer.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace scenetest;

namespace {

// A 32 x 32 cell with a wall (1), a hit (2) and an attack area (3) and a connection point (4)
// drawn behind the picture.
const char* kAreasAnimation = R"([{"id": 1, "name": "Areas", "type": 0, "memo": "",
  "resourceInfoList": [{"id": 1, "image": true, "imageId": 1, "hdivCount": 1, "vdivCount": 1}],
  "motionList": [{"id": 1, "name": "Stand", "infiniteLoop": true, "directionList": [{"id": 1, "name": "All",
    "resourceInfoId": 1, "frameList": [{"id": 0, "frameCount300": 30, "alpha": 255, "scalingX": 100, "scalingY": 100}],
    "timelineInfoList": [
      {"id": 1, "name": "Wall", "timelineType": 0, "areaList": [{"frame": 0, "x": 8, "y": 0, "width": 16,
        "height": 32, "valid": true, "interpType": 0, "backside": false}]},
      {"id": 2, "name": "Hit", "timelineType": 1, "areaList": [{"frame": 0, "x": 4, "y": 4, "width": 8,
        "height": 6, "valid": true, "interpType": 0, "backside": false}]},
      {"id": 3, "name": "Attack", "timelineType": 2, "areaList": [{"frame": 0, "x": 20, "y": 4, "width": 8,
        "height": 8, "valid": true, "interpType": 0, "backside": false}]},
      {"id": 4, "name": "Hand", "timelineType": 3, "areaList": [{"frame": 0, "x": 16, "y": 10, "width": 0,
        "height": 0, "valid": true, "interpType": 0, "backside": true}]}]}]}]}])";

// Builds one animated and one bare object anew for each test. The two pointers are borrowed from
// the scene's object list, so they hold only as long as that scene does.
class ObjectAreasTest : public SceneTest {
protected:
    // Object 1 shows the areas, at (100, 100); object 2 has no animation, at (300, 100).
    void SetUp() override
    {
        SceneTest::SetUp();
        GameParts game;
        game.animations = kAreasAnimation;
        game.images = R"([{"id": 1, "name": "Areas", "filename": "img/areas.png", "srcFilename": "",
                           "horzDivCount": 1, "vertDivCount": 1}])";
        const std::string action = R"([{"id": 1, "name": "Stand", "objCommandList": [], "animMotionId": 1}])";
        // Object 1 carries an invincibility setting from the start, but it has no effect on the
        // areas until a test calls start() on it.
        game.objects = "[" +
                       objectJson(1, action, "[]", R"("animationId": 1, "type": 1, "invincibleSettingFlag": true,
                           "invincibleSettingList": [{"id": 1, "infinite": true, "wallAreaAttack": true,
                                                      "objectSwitch": true, "objectSwitchId": -1}])") +
                       "," + objectJson(2, "[" + actionJson(1) + "]") + "]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})",
                                      "[" + placedJson(5, 1, 100, 100) + "," + placedJson(6, 2, 300, 100) + "]") +
                      "]";
        loadGame(game);
        ASSERT_TRUE(sizeRunnerImage());
        ASSERT_NE(buildScene(1), nullptr);
        // The list follows the order of placement: index 0 is placed part 5 with the areas, index
        // 1 is part 6 without an animation.
        cocos2d::__Array* objects = _scene->getSceneLayer(1)->getObjectList();
        object = static_cast<vexa::Object*>(objects->getObjectAtIndex(0));
        plain = static_cast<vexa::Object*>(objects->getObjectAtIndex(1));
        ASSERT_NE(object->getPlayer(), nullptr);
    }
    // Gives the box of the one area of a type. With no area or several it gives a zero rectangle,
    // so it can't be used for type 4, which covers three timelines, nor for type 2 while the
    // invincibility adds a second attack area.
    cocos2d::Rect quadBox(int type) const
    {
        std::vector<vexa::Vertex4> areas;
        object->getTimelineList(type, areas);
        return areas.size() == 1 ? areas.front().getRect() : cocos2d::Rect::ZERO;
    }
    // Node tags hold timeline ids. Sorting makes the comparison independent of the order in which
    // the nodes come, while duplicates are kept, so an area delivered twice fails the test.
    static std::vector<int> tags(cocos2d::__Array* nodes)
    {
        std::vector<int> result;
        for (ssize_t i = 0; i < nodes->count(); ++i)
            result.push_back(static_cast<cocos2d::Node*>(nodes->getObjectAtIndex(i))->getTag());
        std::sort(result.begin(), result.end());
        return result;
    }

    vexa::Object* object = nullptr;
    vexa::Object* plain = nullptr;
};

} // namespace

TEST_F(ObjectAreasTest, AreaNodesCarryTheirTimelineIdsAndCoverTheAreas)
{
    struct Case {
        int type;
        std::vector<int> ids;
    };
    // Types count from 0 and timeline ids from 1, so type 1 is timeline 2. Type 4 stands for wall,
    // hit and attack together and leaves out the connection point, timeline 4.
    for (const Case& c : {Case{0, {1}}, Case{1, {2}}, Case{2, {3}}, Case{3, {4}}, Case{4, {1, 2, 3}}})
        EXPECT_EQ(tags(object->getAreaArray(c.type)), c.ids) << "type " << c.type;

    auto* wall = static_cast<cocos2d::Node*>(object->getAreaArray(0)->getObjectAtIndex(0));
    EXPECT_EQ(wall->getBoundingBox(), quadBox(0));
    // The offset is added to the node's position as it is, with no change of sign on the y axis.
    auto* moved = static_cast<cocos2d::Node*>(object->getAreaArray(cocos2d::Vec2(5, -3), 0)->getObjectAtIndex(0));
    EXPECT_EQ(moved->getPosition(), wall->getPosition() + cocos2d::Vec2(5, -3));

    cocos2d::Node* all = object->getAreaNode(4);
    ASSERT_NE(all, nullptr);
    // In the cell's coordinates the wall spans x 8 to 24, the hit area 4 to 12 and the attack area
    // 20 to 28. The node for all three therefore spans 4 to 28, and the wall alone sets its height
    // of 32.
    EXPECT_EQ(all->getBoundingBox(), quadBox(0).unionWithRect(quadBox(1)).unionWithRect(quadBox(2)));
    ASSERT_NE(object->getAreaNodeOfTimeline(2), nullptr);
    // This call takes a timeline id where quadBox takes a type: id 2 and type 1 are the same hit
    // area.
    EXPECT_EQ(object->getAreaNodeOfTimeline(2)->getBoundingBox(), quadBox(1));
    EXPECT_EQ(object->getAreaNodeOfTimeline(9), nullptr);

    // Without areas the array is empty but not null, while the single node is null, so callers of
    // getAreaNode have to check.
    EXPECT_EQ(plain->getAreaArray(4)->count(), 0) << "no animation, no areas";
    EXPECT_EQ(plain->getAreaNode(0), nullptr);
}

TEST_F(ObjectAreasTest, SingleTimelinesAreFoundByIdAndType)
{
    vexa::Vertex4 quad;
    // The type comes first and the timeline id second, and both have to fit: id 2 is found as a
    // hit area but not as a connection point.
    EXPECT_TRUE(object->getTimeline(1, 2, quad));
    EXPECT_EQ(quad.getRect(), quadBox(1));
    EXPECT_FALSE(object->getTimeline(3, 2, quad)) << "timeline 2 is no connection point";
    EXPECT_FALSE(object->getTimeline(1, 9, quad));
    cocos2d::Vec2 point;
    EXPECT_FALSE(object->getConnectionPoint(2, point)) << "only connection timelines are points";
    ASSERT_TRUE(object->getConnectionPoint(4, point));

    // A connection point counts as an area although its width and height are 0.
    EXPECT_TRUE(object->existsArea(4));
    EXPECT_FALSE(object->existsArea(9));
    EXPECT_FALSE(plain->existsArea(4));
    EXPECT_TRUE(object->getAreaBackSide(4));
    EXPECT_FALSE(object->getAreaBackSide(2));
    // An unknown id answers false, the same as an area drawn in front; existsArea is what tells
    // the two apart.
    EXPECT_FALSE(object->getAreaBackSide(9));

    // The rectangle is in scene coordinates: a point's is the point itself.
    EXPECT_EQ(object->getAreaRect(4), cocos2d::Rect(vexa::Scene::getPositionCocos2dFromScene(point, _scene),
                                                    cocos2d::Size::ZERO));
    EXPECT_EQ(object->getAreaRect(2), vexa::Scene::getRectSceneFromCocos2d(quadBox(1), _scene));
    // An unknown id on an animated object gives a zero rectangle. An object with no animation
    // gives its own position with no size instead.
    EXPECT_EQ(object->getAreaRect(9), cocos2d::Rect::ZERO);
    EXPECT_EQ(plain->getAreaRect(4), cocos2d::Rect(plain->getPosition(), cocos2d::Size::ZERO));
}

TEST_F(ObjectAreasTest, TurnedRectanglesMatchTheAreasAlsoWhenTheObjectTurns)
{
    // Every corner of the quad, moved by the offset, is a corner of the rectangle.
    auto matches = [](const vexa::AreaData* area, const vexa::Vertex4& quad, const cocos2d::Vec2& offset) {
        // The order of the corners is left open, since each one is looked for among all four
        // vertices. The tolerance of 0.01 absorbs the rounding of the rotation.
        for (int i = 0; i < 4; ++i) {
            const cocos2d::Vec2 corner = quad[i] + offset;
            if (std::none_of(area->getVertices(), area->getVertices() + 4,
                             [&corner](const cocos2d::Vec2& v) { return v.distance(corner) < 0.01f; }))
                return false;
        }
        return true;
    };
    // The angles cover an upright area, a slanted one and one turned past half a circle. No tick
    // runs after setRotation, so the areas have to follow the new angle at once.
    for (float rotation : {0.0f, 30.0f, 200.0f}) {
        object->setRotation(rotation);
        std::vector<vexa::Vertex4> quads;
        object->getTimelineList(1, quads);
        cocos2d::__Array* list = object->getAreaDataList(cocos2d::Vec2(2, 1), 1);
        ASSERT_EQ(quads.size(), 1u);
        ASSERT_EQ(list->count(), 1);
        auto* area = static_cast<vexa::AreaData*>(list->getObjectAtIndex(0));
        // The hit area is 8 x 6, which is 48 at any angle. An upright box around it at 30 degrees
        // would be about 9.9 x 9.2, or 91, so this tells a turned rectangle from a bounding box.
        EXPECT_NEAR(area->getSize().width * area->getSize().height, 48.0f, 0.01f) << rotation;
        EXPECT_TRUE(matches(area, quads.front(), cocos2d::Vec2(2, 1))) << "at rotation " << rotation;
        vexa::AreaData* single = object->getAreaData(2);
        ASSERT_NE(single, nullptr);
        EXPECT_TRUE(matches(single, quads.front(), cocos2d::Vec2::ZERO)) << "at rotation " << rotation;
    }
    EXPECT_EQ(object->getAreaData(9), nullptr);
}

TEST_F(ObjectAreasTest, AttackAreasIncludeTheHitAreasWhileAnInvincibilityMakesThemAttack)
{
    EXPECT_EQ(tags(object->getAreaArray(2)), std::vector<int>{3});
    auto* invincible =
        static_cast<vexa::ObjectInvincible*>(object->getObjectVisible()->getObjectInvincibleList()->getObjectAtIndex(0));
    invincible->start();
    // Timeline 2, the hit area, joins the attack areas, while timeline 1, the wall, stays out.
    EXPECT_EQ(tags(object->getAreaArray(2)), (std::vector<int>{2, 3}));
    std::vector<vexa::Vertex4> attacks;
    // The quads follow the same rule as the nodes, so both ways of asking agree on what attacks.
    object->getTimelineList(2, attacks);
    EXPECT_EQ(attacks.size(), 2u);
    EXPECT_EQ(tags(object->getAreaArray(1)), std::vector<int>{2}) << "hit areas stay what they are";
    invincible->end();
    // The extra attack area depends on the running invincibility and goes with it, with no tick in
    // between.
    EXPECT_EQ(tags(object->getAreaArray(2)), std::vector<int>{3});
}

TEST_F(ObjectAreasTest, ObjectsInARectangleAreFoundByTheirWallAreas)
{
    const cocos2d::Rect wall = quadBox(0);
    // The count is 1 because object 2 has no wall area and stands far to the right.
    EXPECT_EQ(_scene->getObjectAll(wall, vexa::SceneLayer::kTypeScene)->count(), 1);
    // In the cell's coordinates this rectangle spans x 25 to 35. It still overlaps the 32 wide
    // picture but clears the wall, which ends at 24, so a hit here would mean that the picture was
    // tested instead of the wall.
    const cocos2d::Rect beside(wall.getMaxX() + 1, wall.getMinY(), 10, 10);
    EXPECT_EQ(_scene->getObjectAll(beside, vexa::SceneLayer::kTypeScene)->count(), 0);
}
