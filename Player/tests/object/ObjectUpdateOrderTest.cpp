#include "../scene/SceneTestSupport.h"

#include "object/Object.h"
#include "scene/SceneLayer.h"

#include <functional>
#include <string>
#include <vector>

using namespace scenetest;

namespace {

std::vector<int> g_updates;
std::function<void(vexa::Object*)> g_onFirstUpdate;

// Records the order of updates by instance id.
class RecordingObject : public vexa::Object {
public:
    static vexa::Object* createFromPart(vexa::SceneLayer* layer, vexa::data::ScenePartObjectData* part, int objectId)
    {
        auto* object = new RecordingObject();
        if (object->initWithSceneDataAndScenePartObjectData(layer, part, objectId)) {
            object->autorelease();
            return object;
        }
        delete object;
        return nullptr;
    }
    static vexa::Object* create(vexa::SceneLayer* layer, int objectId, int actionId, cocos2d::Vec2 position,
                                cocos2d::Vec2 scale, float rotation, int moveDirectionId, int courseScenePartId,
                                int courseStartPointId, int motionId)
    {
        auto* object = new RecordingObject();
        if (object->init(layer, objectId, actionId, position, scale, rotation, moveDirectionId, courseScenePartId,
                         courseStartPointId, motionId)) {
            object->autorelease();
            return object;
        }
        delete object;
        return nullptr;
    }
    void update(float seconds) override
    {
        g_updates.push_back(getInstanceId());
        if (g_onFirstUpdate) {
            auto hook = std::move(g_onFirstUpdate);
            g_onFirstUpdate = nullptr;
            hook(this);
        }
        vexa::Object::update(seconds);
    }
};

class ObjectUpdateOrderTest : public SceneTest {
protected:
    void SetUp() override
    {
        g_updates.clear();
        g_onFirstUpdate = nullptr;
        vexa::Object::setCreateWithSceneDataAndScenePartObjectData(&RecordingObject::createFromPart);
        vexa::Object::setCreate(&RecordingObject::create);
    }
    void TearDown() override
    {
        vexa::Object::setCreateWithSceneDataAndScenePartObjectData(&vexa::Object::_createWithSceneDataAndScenePartObjectData);
        SceneTest::TearDown();
    }
    void loadPriorities()
    {
        GameParts game;
        const std::string action = "[" + actionJson(1) + "]";
        game.objects = "[" + objectJson(1, action, "[]", "\"priority\": 3") + "," +
                       objectJson(2, action, "[]", "\"priority\": 5") + "," +
                       objectJson(3, action, "[]", "\"priority\": 3") + "]";
        // Created in this order: 3 (id 21), 1 (22), 2 (23), 1 (24).
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})",
                                      "[" + placedJson(21, 3, 0, 0) + "," + placedJson(22, 1, 0, 0) + "," +
                                          placedJson(23, 2, 0, 0) + "," + placedJson(24, 1, 0, 0) + "]") +
                      "]";
        loadGame(game);
    }
};

} // namespace

TEST_F(ObjectUpdateOrderTest, HigherPriorityFirstAndCreationOrderOnTies)
{
    loadPriorities();
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    tick(scene, 1);
    EXPECT_EQ(g_updates, (std::vector<int>{23, 21, 22, 24}));
}

TEST_F(ObjectUpdateOrderTest, APriorityChangedBetweenTicksReordersTheNextPass)
{
    loadPriorities();
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    tick(scene, 1);
    auto* first = static_cast<vexa::Object*>(scene->getSceneLayer(1)->getCreateObjectList()->getObjectAtIndex(0));
    ASSERT_EQ(first->getInstanceId(), 21);
    first->getObjectData()->setPriority(9);
    g_updates.clear();
    tick(scene, 1);
    EXPECT_EQ(g_updates, (std::vector<int>{21, 23, 22, 24}));
}

TEST_F(ObjectUpdateOrderTest, AnObjectAddedDuringThePassUpdatesInTheSamePass)
{
    loadPriorities();
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    g_onFirstUpdate = [](vexa::Object* object) {
        vexa::SceneLayer* layer = object->getSceneLayer();
        vexa::Object* made = vexa::Object::create(layer, 1, -1, cocos2d::Vec2(5, 5), cocos2d::Vec2::ONE, 0, -1, -1, -1, -1);
        ASSERT_NE(made, nullptr);
        made->initialize(layer);
        layer->addObject(made);
    };
    tick(scene, 1);
    ASSERT_EQ(g_updates.size(), 5u);
    EXPECT_EQ(g_updates.back(), 25) << "the new object runs last in the pass it was made in";
    g_updates.clear();
    tick(scene, 1);
    EXPECT_EQ(g_updates, (std::vector<int>{23, 21, 22, 24, 25})) << "then it takes its place by priority";
}

TEST_F(ObjectUpdateOrderTest, AnObjectRemovedDuringThePassStaysAliveUntilThePassEnds)
{
    loadPriorities();
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    const int before = vexa::Object::getObjectCount();
    // The first object removes itself and the next one in the pass.
    g_onFirstUpdate = [](vexa::Object* object) {
        cocos2d::__Array* list = object->getSceneLayer()->getObjectList();
        auto* next = static_cast<vexa::Object*>(list->getObjectAtIndex(1));
        next->removeSelf(true, false);
        object->removeSelf(true, false);
    };
    tick(scene, 1);
    EXPECT_EQ(vexa::Object::getObjectCount(), before - 2);
    EXPECT_EQ(scene->getSceneLayer(1)->getObjectList()->count(), 2);
    g_updates.clear();
    tick(scene, 1);
    EXPECT_EQ(g_updates, (std::vector<int>{22, 24}));
}
