// A player character whose picture is generated from one direction can be turned by its display
// direction keys, in the actions its setting lists.
#include "../scene/FixtureGame.h"
#include "../scene/SceneTestSupport.h"

#include "object/Object.h"
#include "scene/SceneLayer.h"

#include <string>

using namespace scenetest;

namespace {

// The display direction keys of the runner.
constexpr int kFaceUpKey = 13, kFaceDownKey = 14, kFaceLeftKey = 15, kFaceRightKey = 16;

class ObjectDisplayDirectionKeyTest : public SceneTest {
protected:
    // The runner (an auto-generated picture) with display direction keys in the listed action.
    void build(int listedActionId, bool disabled = false)
    {
        // The key ids written here repeat the four constants above, so both have to change
        // together. The listed action is the one in which the keys may turn the picture.
        const std::string setting =
            R"("moveDispDirectionSettingFlag": true, "moveDispDirectionSetting": {"upOperationKeyId": 13,
                "downOperationKeyId": 14, "leftOperationKeyId": 15, "rightOperationKeyId": 16,
                "actionInfoList": [{"id": 1, "actionId": )" +
            std::to_string(listedActionId) + R"(, "disabled": )" + (disabled ? "true" : "false") + "}]}";
        GameParts game = runnerGame("[" + placedJson(5, 1, 300, 100) + "]", "", setting);
        loadGame(game);
        sizeRunnerImage();
        ASSERT_NE(buildScene(1), nullptr);
        runner = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
        ASSERT_TRUE(runner->isAutoGeneration());
        // One frame passes with no key held, so the direction a test reads first is the runner's
        // own and not the result of a press.
        tick(_scene, 1);
    }
    void TearDown() override
    {
        // Lets go of all four keys before the base teardown, whatever a test left held, so that no
        // press is carried into the next test.
        for (int key : {kFaceUpKey, kFaceDownKey, kFaceLeftKey, kFaceRightKey})
            pressOperationKey(key, false);
        SceneTest::TearDown();
    }

    vexa::Object* runner = nullptr;
};

} // namespace

TEST_F(ObjectDisplayDirectionKeyTest, TheKeysTurnTheDisplayInTheListedActionsOnly)
{
    struct Case {
        const char* name;
        int listedActionId;
        bool disabled;
        bool turns;
    };
    for (const Case& c : {Case{"listed", 1, false, true}, Case{"another action listed", 2, false, false},
                          Case{"listed but switched off", 1, true, false}}) {
        // Each round loads its own game and points runner at the new object, so the starting
        // direction has to be read after this call.
        build(c.listedActionId, c.disabled);
        const int before = runner->getDispDirection();
        pressOperationKey(kFaceUpKey, true);
        pressOperationKey(kFaceLeftKey, true);
        tick(_scene, 1);
        // Directions are numbered like a number pad: 8 is up, 4 is left, and both keys together
        // give 7. The cases that may not turn must keep the starting value.
        EXPECT_EQ(runner->getDispDirection(), c.turns ? 7 : before) << c.name;
        EXPECT_NE(runner->getMoveDirection(), 7) << c.name << ": the move keys alone set the move direction";
        pressOperationKey(kFaceUpKey, false);
        pressOperationKey(kFaceLeftKey, false);
    }
}
