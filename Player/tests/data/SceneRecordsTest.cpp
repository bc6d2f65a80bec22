// Scenes: layers and tiles, placed parts, courses, slopes and physics parts.
#include "DataTestSupport.h"

#include "data/OthersCameraData.h"
#include "data/OthersCircleCourseData.h"
#include "data/OthersLineCourseData.h"
#include "data/OthersLoopData.h"
#include "data/OthersPointData.h"
#include "data/OthersSlopeData.h"
#include "data/PhysicsPartData.h"
#include "data/PhysicsPinData.h"
#include "data/PhysicsRopeData.h"
#include "data/ProjectData.h"
#include "data/SceneData.h"
#include "data/SceneFilterEffectData.h"
#include "data/ScenePartObjectData.h"
#include "data/ScenePartOthersData.h"
#include "data/Tile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace vexa::data;

namespace {

// Checks that scene records read from JSON answer lookups correctly: layers and their tiles,
// placed parts sorted by kind, courses, slopes, loops, filter effects and physics shapes. Many
// cases start at scene 1 of the fixture project, which field() fetches anew on each call, and
// partOf() goes on from there to the typed payload of one placed part. Their expected ids and
// counts mirror the fixture, so a change to scene 1 there can upset several tests at once. Cases
// about malformed or incomplete members parse a short JSON text of their own, which keeps the odd
// input next to its expected result.
SceneData* field() { return datatest::fixtureProject()->getSceneData(1); }

TEST(SceneData, LayersUpToTheFirstMissingNumber)
{
    SceneData* scene = field();
    ASSERT_NE(scene, nullptr);
    // Layers 1 and 2 make up this count. Number 3 is the gap that ends the reading, so asking for
    // 4 gives null whatever the file holds there.
    EXPECT_EQ(scene->getLayerList()->count(), 2u);
    EXPECT_STREQ(scene->getLayer(2)->getName(), "Front");
    EXPECT_EQ(scene->getLayer(4), nullptr);
    // An ordinary scene gives null for the HUD id; the menu scene below does have that layer, so
    // callers must be ready for both.
    EXPECT_EQ(scene->getLayer(SceneData::HUD_LAYER_ID), nullptr);

    SceneData* menu = datatest::fixtureProject()->getMenuSceneData();
    ASSERT_NE(menu, nullptr);
    LayerData* hud = menu->getLayer(SceneData::HUD_LAYER_ID);
    ASSERT_NE(hud, nullptr);
    EXPECT_STREQ(hud->getName(), "HUD");
    // The HUD layer has an empty tile list, not a null one, so it can be walked like that of other
    // layers.
    EXPECT_EQ(hud->getTileList()->count(), 0);
    EXPECT_EQ(hud->getLayerId(), SceneData::HUD_LAYER_ID);
}

TEST(LayerData, TilesSortedByCellAndBadKeysLeftOut)
{
    TileList* tiles = field()->getLayer(1)->getTileList();
    ASSERT_EQ(tiles->count(), 3);
    // The order is by the first number of the key and then the second, so the tiles come column by
    // column: both of column 0 before the one of column 2.
    const char* expected[] = { "0,1", "0,5", "2,0" };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tiles->at(i)->getId(), expected[i]);
}

TEST(SceneData, SettingsAndLookups)
{
    SceneData* scene = field();
    EXPECT_EQ(scene->getBgColor().b, 44);
    EXPECT_FALSE(scene->getVerticalLoop());
    EXPECT_FLOAT_EQ(scene->getLimitCameraRect().size.width, 640.0f);
    EXPECT_DOUBLE_EQ(scene->getLayerMoveSpeed(2), 0.5);
    // Speeds are numbered from 1 like the layers. Numbers on either side of the two layers, 0 and
    // 3, give 0.0 and no error.
    EXPECT_DOUBLE_EQ(scene->getLayerMoveSpeed(0), 0.0);
    EXPECT_DOUBLE_EQ(scene->getLayerMoveSpeed(3), 0.0);
    EXPECT_EQ(scene->getObjectSingleId(2), 9);
    // -1 means that there is no single id for this object.
    EXPECT_EQ(scene->getObjectSingleId(3), -1);
    EXPECT_EQ(scene->getInitialMenuLayerId(), -1);
    // An unset preload list is null, while the portal list on the next line is there but empty:
    // only the first needs a null check.
    EXPECT_EQ(scene->getPreloadMenuLayerIdList(), nullptr);
    EXPECT_EQ(scene->getScenePartPortalList()->count(), 0u);
    EXPECT_EQ(datatest::fixtureProject()->getSceneData(2)->getBgmId(), -1);
}

TEST(SceneData, PartsInFoldersJoinTheirKindsLists)
{
    SceneData* scene = field();
    EXPECT_EQ(scene->getScenePartObjectList()->count(), 3u);
    EXPECT_EQ(scene->getScenePartPhysicsList()->count(), 2u);
    EXPECT_EQ(scene->getScenePartOthersList()->count(), 6u);
    EXPECT_EQ(scene->getScenePartObjectList(1)->count(), 1);
    EXPECT_EQ(scene->getScenePartOthersList(1)->count(), 1);
    // The highest id is not the number of parts: three objects are placed, yet the highest id is
    // 9.
    EXPECT_EQ(scene->getScenePartObjectDataMaxId(), 9);
    EXPECT_TRUE(scene->isScenePartObject(scene->getScenePartObjectData(9)));
    // With no objects the result is -1, so adding one to the highest id gives 0 for an empty
    // scene.
    EXPECT_EQ(SceneData::create(datatest::parse(R"({"id": 3})"), cocos2d::Size::ZERO)->getScenePartObjectDataMaxId(), -1);
}

TEST(ScenePartObjectData, StartPointsAndPlacementCommands)
{
    SceneData* scene = field();
    ScenePartObjectData* heroPart = scene->getScenePartObjectData(1);
    EXPECT_FALSE(heroPart->isStartPointObjectData());
    // -1 marks a part that is no start point; the real start point further down belongs to group
    // 1.
    EXPECT_EQ(heroPart->getStartPointGroupIndex(), -1);
    EXPECT_FALSE(heroPart->getInitialDisplayDirectionFlag());
    EXPECT_DOUBLE_EQ(heroPart->getInitialDisplayDirection(), 0.0);
    // The commands are nested two deep: key 1 leads to another dictionary, in which key 3 is
    // looked up. The cast gives null if the entry is absent or of another type.
    auto* commands = dynamic_cast<cocos2d::__Dictionary*>(heroPart->getActionCommandListObject()->objectForKey(1));
    ASSERT_NE(commands, nullptr);
    EXPECT_NE(commands->objectForKey(3), nullptr);
    EXPECT_EQ(heroPart->getDisappearActionCommandList()->count(), 1u);
    // Parts are taken under the keys 0 to the part count: priority 3 lies beyond the two parts.
    cocos2d::__Array* physics = heroPart->getPhysicsPartArray();
    // The priorities are 1 and 3, so the walk meets 1 and stops short of 3. The array is therefore
    // shorter than the dictionary below, and code that needs all the parts has to use the
    // dictionary.
    ASSERT_EQ(physics->count(), 1);
    EXPECT_EQ(static_cast<PhysicsPartData*>(physics->getObjectAtIndex(0))->getPriority(), 1);
    // Keyed by priority as the object definition's own parts, not by id.
    cocos2d::__Dictionary* keyed = heroPart->getPhysicsPartList();
    ASSERT_EQ(keyed->count(), 2u);
    EXPECT_EQ(static_cast<PhysicsPartData*>(keyed->objectForKey(1))->getId(), 5);
    EXPECT_EQ(static_cast<PhysicsPartData*>(keyed->objectForKey(3))->getId(), 4);

    ScenePartObjectData* start = scene->getScenePartObjectData(2);
    EXPECT_TRUE(start->isStartPointObjectData());
    EXPECT_EQ(start->getStartPointGroupIndex(), 1);
    EXPECT_EQ(start->getStartPointPlayerBit(), 3);
}

// Null can mean that the id is unknown, that the entry is not an others part, or that its payload
// is of another type than T. A failed ASSERT_NE on the result does not tell which.
template <class T>
T* partOf(int id)
{
    auto* part = dynamic_cast<ScenePartOthersData*>(field()->getScenePartOthersList()->objectForKey(id));
    return part ? dynamic_cast<T*>(part->getPart()) : nullptr;
}

TEST(ScenePartObjectData, OfTwoPhysicsPartsOfOnePriorityTheLaterIsKept)
{
    // This fragment ends with two closing braces, one for the disk and one for the part around it.
    // That is why part() below opens a brace and never closes it.
    const std::string disk = R"("type": 0, "disk": {"coloring": false, "a": 0, "r": 0, "g": 0, "b": 0, "imageId": -1,
        "placementType": 0, "placementX": 0, "placementY": 0, "scaling": 1, "invisible": false, "x": 0, "y": 0,
        "width": 8, "height": 8, "rotation": 0, "density": 1, "mass": 1, "friction": 0, "repulsion": 0}})";
    auto part = [&disk](int id, int priority) {
        return R"({"id": )" + std::to_string(id) + R"(, "partType": 1, "layerIndex": 0, "name": "p", "priority": )" +
               std::to_string(priority) + ", " + disk;
    };
    // A folder walk as in the object definition's list: parts 6 and 7 share priority 0.
    const std::string json = R"({"id": 1, "name": "Hero", "partType": 0, "layerIndex": 0, "objectId": 1,
        "physicsPartList": [{"id": 9, "folder": true, "children": [)" + part(6, 0) + "]}, " + part(7, 0) + ", " +
                             part(8, 2) + "]}";
    ScenePartObjectData* placed = ScenePartObjectData::create(datatest::parse(json.c_str()));
    ASSERT_NE(placed, nullptr);
    cocos2d::__Dictionary* keyed = placed->getPhysicsPartList();
    // Three parts end up under two keys: 6 is stored under 0, 7 replaces it there, and 8 goes
    // under 2. Folder 9 gets no entry of its own, though its child is read.
    ASSERT_EQ(keyed->count(), 2u);
    EXPECT_EQ(static_cast<PhysicsPartData*>(keyed->objectForKey(0))->getId(), 7);
    EXPECT_EQ(static_cast<PhysicsPartData*>(keyed->objectForKey(2))->getId(), 8);
}

TEST(ScenePartOthersData, CamerasCoursesSlopesAndLoops)
{
    ASSERT_NE(partOf<OthersCameraData>(5), nullptr);
    EXPECT_DOUBLE_EQ(partOf<OthersCameraData>(5)->getMaxScaling(), 200.0);
    OthersLineCourseData* rail = partOf<OthersLineCourseData>(7);
    ASSERT_NE(rail, nullptr);
    EXPECT_EQ(rail->getR(), 44);
    ASSERT_EQ(rail->getPointList()->count(), 2);
    auto* point = static_cast<OthersPointData*>(rail->getPointList()->getObjectAtIndex(0));
    EXPECT_EQ(point->getSwitchVariableAssignList()->count(), 1); // the incomplete change is left out
    EXPECT_EQ(partOf<OthersSlopeData>(8)->getDispPriority(), 7);
    EXPECT_TRUE(partOf<OthersSlopeData>(8)->getPlayerFlag());
    // A course without points still has a list, which is empty.
    EXPECT_EQ(partOf<OthersCircleCourseData>(11)->getPointList()->count(), 0);
    // Asking for OthersData checks only that a payload was made, not which kind it is.
    EXPECT_NE(partOf<OthersData>(10), nullptr);
    EXPECT_NE(partOf<OthersData>(12), nullptr);
}

TEST(OthersLoopData, TheRotationTheEditorWritesWithDecimalsIsTurnedToWholeDegrees)
{
    // Fractions are cut toward zero, so -30.5 gives -30 and not -31, and 45.7 gives 45. Whole
    // turns are kept: 450 is not brought down to 90. A number beyond the int range or a string
    // gives 0, and the loop is still made.
    const struct {
        const char* rotation;
        int expected;
    } cases[] = { { "90", 90 }, { "90.000000", 90 }, { "45.700000", 45 }, { "-30.500000", -30 }, { "450.000000", 450 },
                    { "-720.000000", -720 }, { "1e12", 0 }, { "\"9\"", 0 } };
    for (const auto& c : cases) {
        // The rotation is pasted in as raw JSON, so the row with inner quotes arrives as a string
        // and not as a number.
        OthersLoopData* loop = OthersLoopData::create(
            datatest::parse(std::string(R"({"x": 16.000000, "radius": 16.000000, "rotation": )") + c.rotation + "}"));
        ASSERT_NE(loop, nullptr) << c.rotation;
        EXPECT_EQ(loop->getRotation(), c.expected) << c.rotation;
        EXPECT_DOUBLE_EQ(loop->getRadius(), 16.0);
    }
}

TEST(SceneFilterEffectData, AnEntryWithoutAFilterEffectIsLeftOut)
{
    EXPECT_EQ(field()->getSceneFilterEffectList()->count(), 1u);
    auto* effect = dynamic_cast<SceneFilterEffectData*>(field()->getSceneFilterEffectList()->objectForKey(1));
    EXPECT_EQ(effect->getFilterEffect()->getEffectType(), 9);
}

TEST(PhysicsPartData, RequiredMembers)
{
    auto* crate = dynamic_cast<PhysicsPartData*>(field()->getScenePartPhysicsList()->objectForKey(3));
    ASSERT_NE(crate, nullptr);
    EXPECT_TRUE(crate->getPartType());
    EXPECT_NE(crate->getPhysicsData(), nullptr);
    auto* pin = dynamic_cast<PhysicsPartData*>(field()->getScenePartPhysicsList()->objectForKey(4));
    auto* pinData = dynamic_cast<PhysicsPinData*>(pin->getPhysicsData());
    ASSERT_NE(pinData, nullptr);
    // -1 stands for a pin that names no sub id for its upper part.
    EXPECT_EQ(pinData->getUpperSubId(), -1);

    // Type 3 makes the reader look for the shape under "rope"; the %s is filled by make().
    const char* wrapper = R"({"id": 1, "partType": 0, "layerIndex": 0, "name": "p", "priority": 0, "type": 3, "rope": %s})";
    auto make = [wrapper](const char* shape) {
        // snprintf cuts the text at 511 characters, which would drop the closing braces and spoil
        // the JSON. A longer rope needs a larger buffer.
        char text[512];
        std::snprintf(text, sizeof(text), wrapper, shape);
        return PhysicsPartData::create(datatest::parse(text));
    };
    // An incomplete rope costs the part only its shape: the part is made, but its physics data is
    // null, so that has to be checked before use.
    PhysicsPartData* noRope = make(R"({"length": 5})");
    ASSERT_NE(noRope, nullptr);
    EXPECT_FALSE(noRope->getPartType());
    EXPECT_EQ(noRope->getPhysicsData(), nullptr);
    PhysicsPartData* rope = make(R"({"coloring": false, "a": 0, "r": 0, "g": 0, "b": 0, "imageId": 0, "placementType": 0,
        "placementX": 0, "placementY": 0, "scaling": 1, "invisible": false, "length": 5, "width": 1,
        "connectId1": 1, "connectX1": 0, "connectY1": 0, "connectId2": 2, "connectX2": 0, "connectY2": 0,
        "pointList": [[0, 0], [16, 8.5], [1]]})");
    auto* ropeData = dynamic_cast<PhysicsRopeData*>(rope->getPhysicsData());
    ASSERT_NE(ropeData, nullptr);
    // The point with a single coordinate is counted too, so a length of 3 does not promise three
    // complete pairs.
    ASSERT_EQ(ropeData->getPointList()->count(), 3);
    auto* second = static_cast<cocos2d::__Array*>(ropeData->getPointList()->getObjectAtIndex(1));
    EXPECT_DOUBLE_EQ(static_cast<cocos2d::__Double*>(second->getObjectAtIndex(1))->getValue(), 8.5);
    // Neither the sub id nor the non-collision group is in the JSON. Both are optional and read as
    // -1 and as an empty list.
    EXPECT_EQ(ropeData->getConnectSubId2(), -1);
    EXPECT_EQ(ropeData->getNonCollisionGroup()->count(), 0);
    PhysicsPartData* unplaced = make(R"({"coloring": false, "a": 0, "r": 0, "g": 0, "b": 0, "imageId": 0,
        "placementX": 0, "placementY": 0, "scaling": 1, "invisible": false, "length": 5, "width": 1,
        "connectId1": 1, "connectX1": 0, "connectY1": 0, "connectId2": 2, "connectX2": 0, "connectY2": 0,
        "pointList": []})");
    EXPECT_TRUE(!unplaced || !unplaced->getPhysicsData()) << "a part without a placement type is refused";

    // Neither a name nor the disk shape is given, and there is no part at all, whereas the bare
    // rope above still gave one.
    EXPECT_EQ(PhysicsPartData::create(datatest::parse(R"({"id": 1, "partType": 1, "layerIndex": 0, "priority": 0,
        "type": 0})")), nullptr);
}

} // namespace
