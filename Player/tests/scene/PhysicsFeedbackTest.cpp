/*
 * Builds a small scene with an object, a single physics part, a rope of two segments and a part
 * carried by the object, then reads back the JSON that PhysicsFeedback::report gives for a list of
 * scene part ids. Positions are set in engine coordinates and expected back in scene coordinates,
 * so each value makes the round trip through the conversion.
 */
#include "SceneTestSupport.h"

#include "object/Object.h"
#include "physics/PhysicsBase.h"
#include "physics/PhysicsRopeParts.h"
#include "../PhysicsPartJson.h"
#include "scene/SceneLayer.h"
#include "testplay/PhysicsFeedback.h"

#include <rapidjson/document.h>

namespace {

using namespace scenetest;

// Returns a pointer into the report's own document, which must therefore outlive it and stay
// unchanged. Null means that no entry has the id, and callers assert on that before reading
// members.
const rapidjson::Value* reportedPart(const rapidjson::Value& entries, int scenePartId)
{
    for (const auto& entry : entries.GetArray()) {
        if (entry["scenePartId"].GetInt() == scenePartId)
            return &entry;
    }
    return nullptr;
}

// A physics part of a scene part, placed where the scene's coordinates say.
vexa::PhysicsBase* ropeSegment()
{
    return vexa::PhysicsRopeParts::create(test_support::physicsPart(test_support::physicsPartJson(
                                              30, 3, test_support::physicsRopeJson(4, 2, 1))),
                                          nullptr, 1, 0);
}

// The position is in the parent's coordinates, so callers convert from the scene first. The part
// is returned so that the caller can also tie it to an object.
vexa::PhysicsBase* physicsPartAt(cocos2d::Node* parent, vexa::PhysicsBase* part, int scenePartId,
                                 const cocos2d::Vec2& position, float rotation = 0.0f)
{
    part->setScenePartsId(scenePartId);
    part->setPosition(position);
    part->setRotation(rotation);
    parent->addChild(part);
    return part;
}

TEST_F(SceneTest, APhysicsReportGivesTheWatchedPartsWhereTheyStandInTheScene)
{
    GameParts game;
    game.objects = "[" + objectJson(2, "[" + actionJson(1) + "]", "[]", R"("type": 1)") + "]";
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "Front", "tile": {}})", "[" + placedJson(11, 2, 100, 50, 0) + "]")
        + "]";
    loadGame(game);
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    vexa::SceneLayer* layer = scene->getSceneLayer(1);
    ASSERT_NE(layer, nullptr);
    const auto sceneToLayer = [scene](float x, float y) {
        return vexa::Scene::getPositionCocos2dFromScene(cocos2d::Vec2(x, y), scene);
    };
    physicsPartAt(layer, vexa::PhysicsBase::create(), 20, sceneToLayer(300, 40), 30.0f);
    physicsPartAt(layer, ropeSegment(), 30, sceneToLayer(10, 20));
    // Both segments carry the id 30. They have to come back as one entry with two points, not as
    // two entries.
    physicsPartAt(layer, ropeSegment(), 30, sceneToLayer(10, 44));
    cocos2d::__Array* placedObjects = scene->getObjectAll(2, vexa::SceneLayer::kTypeScene);
    ASSERT_EQ(placedObjects->count(), 1);
    auto* object = static_cast<vexa::Object*>(placedObjects->getObjectAtIndex(0));
    // A part the object carries, 10 to the right of it and 20 above it, on the layer as the
    // object's parts are; its id is one of the object's own and also names no scene part.
    vexa::PhysicsBase* carriedPart = physicsPartAt(layer, vexa::PhysicsBase::create(), 2, sceneToLayer(110, 30));
    // The link goes both ways: the part names its object, and the object's list holds the part.
    carriedPart->setRootObject(object);
    object->getPhysicsPartsList()->addObject(carriedPart);

    rapidjson::Document report;
    // Five ids are asked for and three answered: 11, 20 and 30. The 2 belongs to the carried part,
    // which shows up inside entry 11 instead, and 99 belongs to nothing.
    report.Parse(vexa::PhysicsFeedback::report(scene, {11, 20, 30, 2, 99}).c_str());
    ASSERT_TRUE(report.IsArray());
    EXPECT_EQ(report.Size(), 3u) << "parts the scene does not have, or that an object carries, were reported";

    const rapidjson::Value* placed = reportedPart(report, 11);
    ASSERT_NE(placed, nullptr);
    EXPECT_NEAR((*placed)["x"].GetDouble(), 100.0, 1e-3);
    EXPECT_NEAR((*placed)["y"].GetDouble(), 50.0, 1e-3);
    EXPECT_NEAR((*placed)["rotation"].GetDouble(), 0.0, 1e-3);
    const rapidjson::Value& carried = (*placed)["physicsPartList"];
    ASSERT_EQ(carried.Size(), 1u);
    EXPECT_EQ(carried[0]["scenePartId"].GetInt(), 2);
    EXPECT_NEAR(carried[0]["x"].GetDouble(), 110.0, 1e-3);
    // The part was set 20 above the object, and scene y grows downwards: 50 - 20 = 30.
    EXPECT_NEAR(carried[0]["y"].GetDouble(), 30.0, 1e-3);

    const rapidjson::Value* disk = reportedPart(report, 20);
    ASSERT_NE(disk, nullptr);
    EXPECT_NEAR((*disk)["x"].GetDouble(), 300.0, 1e-3);
    EXPECT_NEAR((*disk)["y"].GetDouble(), 40.0, 1e-3);
    EXPECT_NEAR((*disk)["rotation"].GetDouble(), 30.0, 1e-3);

    const rapidjson::Value* rope = reportedPart(report, 30);
    ASSERT_NE(rope, nullptr);
    const rapidjson::Value& points = (*rope)["pointList"];
    ASSERT_EQ(points.Size(), 2u);
    EXPECT_EQ(points[0]["idx"].GetInt(), 1);
    // The second point is the segment added second, at y 44, so the points keep the order in which
    // the segments joined the layer.
    EXPECT_NEAR(points[1]["y"].GetDouble(), 44.0, 1e-3);
    // A rope has points and no rotation of its own. FindMember is used because indexing a
    // rapidjson object by an absent name is an assertion failure.
    EXPECT_EQ(rope->FindMember("rotation"), rope->MemberEnd());

    // With no scene the answer is still valid JSON, an empty array, so a reader can parse it
    // without a special case.
    EXPECT_EQ(vexa::PhysicsFeedback::report(nullptr, {11}), "[]");
}

} // namespace
