// Operation keys through the project's mapping, per controller and per player, and the
// assignment of controllers to players.
#include "../scene/SceneTestSupport.h"

#include "GameManager.h"
#include "base/CCController.h"
#include "data/InputMapping.h"
#include "data/InputMappingData.h"
#include "data/PlayData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "input/InputManager.h"
#include "input/InputMouseData.h"
#include "data/PlayObjectData.h"
#include "object/Object.h"
#include "scene/SceneLayer.h"

#include <rapidjson/document.h>

#include <array>
#include <cmath>
#include <vector>

using namespace scenetest;

namespace {

// Operation key ids, the keyId a mapping carries, as opposed to keyboard indices or pad buttons.
constexpr int kOk = 26, kCancel = 27, kJump = 1;

// Loads a game with a mapping of its own and drives the input manager by hand. A test calls load
// first, changes key states with down and up, steps with frame and then asks. InputManager answers
// by player number, where 0 stands for every controller; InputController answers for one
// controller, with id 0 for keyboard and mouse and device id + 1 for a pad.
class InputManagerTest : public SceneTest {
protected:
    // A game with the given players (and the other parts given) whose mapping binds keys by
    // keyboard input value and pad record: {key id, pc input, pad input}.
    void load(int players, std::initializer_list<std::array<int, 3>> bindings, GameParts game = {})
    {
        // The player count given here wins over one set in the game parts. The game is loaded
        // before the mapping is built, because the list is put into the loaded project's data.
        game.playerCount = players;
        loadGame(game);
        auto* list = cocos2d::__Dictionary::create();
        // Ids count from 1 in the order of the bindings and are also the dictionary keys, so the
        // first binding is found with objectForKey(1). Tests that depend on which mapping comes
        // last rely on this order.
        int id = 1;
        for (const auto& binding : bindings) {
            rapidjson::Document json;
            json.Parse(("{\"id\": " + std::to_string(id) + ", \"keyId\": " + std::to_string(binding[0]) + "}").c_str());
            vexa::data::InputMapping* mapping = vexa::data::InputMapping::create(json);
            mapping->setPcInput(binding[1]);
            // The one pad value goes into all three pad settings, so a test need not care which of
            // them the attached pad reads. A value of -1 leaves the pad unbound, as it does for
            // the keyboard above.
            mapping->setCustom1Input(binding[2]);
            mapping->setCustom2Input(binding[2]);
            mapping->setDiInput(binding[2]);
            list->setObject(mapping, id++);
        }
        // Replaces the whole list, so only the bindings given by the test count.
        GameManager::getInstance()->getProjectData()->getInputMapping()->setInputMappingList(list);
        input = InputManager::getInstance();
        keyboard = input->getInputDataRaw()->getKeyboard();
    }
    // Steps the input manager alone, without the director. A key that goes down before the call is
    // still triggered after it; the following call leaves it pressed only.
    void frame()
    {
        input->update(1.0f / 60.0f);
        input->afterUpdate(1.0f / 60.0f);
    }
    // Reads a common variable. In these tests 18 and 19 hold the controller ids of players 1 and
    // 2, with -1 for none, and 22 and 23 hold the mouse's x and y in the scene.
    double variable(int id) const
    {
        return GameManager::getInstance()->getPlayData()->getCommonVariableData(id)->getValue();
    }
    // The device is attached at once, but the input manager reports it as connected only after the
    // next frame. Each pad is noted so that TearDown can detach it.
    cocos2d::Controller* attachPad(const char* name, int instance)
    {
        cocos2d::Controller* device = cocos2d::Controller::attach(name, instance);
        pads.push_back(device);
        return device;
    }
    void TearDown() override
    {
        // Pads are detached even when an assertion ended the test early, so that none stays
        // attached for the next one.
        for (cocos2d::Controller* pad : pads)
            cocos2d::Controller::detach(pad);
        SceneTest::TearDown();
    }
    // This pointer and the next stay null until load has run.
    InputManager* input = nullptr;
    InputKeyboardData* keyboard = nullptr;
    std::vector<cocos2d::Controller*> pads;
};

TEST_F(InputManagerTest, KeyboardInputValuesResolveThroughTemplatesOrDirectly)
{
    // 0: template "W" (115); 1: template "A" (93); 32 + 28: the up arrow; 6: a template without a key.
    load(1, {{kJump, 0, -1}, {kOk, 1, -1}, {9, 32 + 28, -1}, {10, 6, -1}});
    // Input values in the bindings work in two ranges: the small ones pick a template, and from 32
    // on the rest is the keyboard index itself, so 32 + 28 = 60 means key 28.
    InputController* pc = input->getController(0);
    keyboard->getInputData(115)->down();
    keyboard->getInputData(28)->down();
    frame();
    EXPECT_TRUE(pc->isPressed(kJump)) << "W drives the key bound to template 0";
    EXPECT_TRUE(pc->isTriggered(kJump));
    EXPECT_FALSE(pc->isPressed(kOk));
    EXPECT_TRUE(pc->isPressed(9)) << "32 + 28 names the up arrow directly";
    EXPECT_FALSE(pc->isPressed(10)) << "a template without a key is never pressed";
    // Releasing means up and idle, unlike released, which marks the moment a key went up. An
    // unbound key counts as idle too.
    EXPECT_TRUE(pc->isReleasing(10));
    EXPECT_TRUE(pc->isReleasing(99)) << "a key nothing binds is idle";
    EXPECT_FALSE(pc->isReleasing(kJump));
    // No new down() comes before this step, so the key is merely held.
    frame();
    EXPECT_TRUE(pc->isPressed(kJump));
    EXPECT_FALSE(pc->isTriggered(kJump)) << "triggered lasts one frame";
}

TEST_F(InputManagerTest, AKeyboardAndMouseValueIsOneWhilePressed)
{
    // 24: template "Wheel(Up)"; 28: template "Mouse" (its movement); 0: template "W".
    load(1, {{kJump, 0, -1}});
    InputController* pc = input->getController(0);
    InputMouseData* mouse = input->getInputDataRaw()->getMouse();
    // A negative y is the upward notch, which template 24 reads; template 26 reads the other
    // direction and stays at 0.
    mouse->setScrollPoint(cocos2d::Vec2(0.0f, -1.0f));
    // This movement is 50 long (30 and 40 at right angles), so a value of 1 proves that the length
    // is not passed on.
    mouse->setMovePoint(cocos2d::Vec2(30.0f, 40.0f));
    mouse->setMove(true);
    keyboard->getInputData(115)->down();
    frame();
    // getValue takes an input value and not an operation key: 0 means template "W", although the
    // mapping binds that template to kJump.
    EXPECT_EQ(pc->getValue(24), 1.0f) << "the wheel in the first frame of its notch";
    EXPECT_EQ(pc->getValue(0), 1.0f) << "a held key";
    EXPECT_EQ(pc->getValue(28), 1.0f) << "the mouse's movement, not its length";
    EXPECT_EQ(pc->getValue(26), 0.0f) << "the wheel turned the other way";
    // Only the key is changed by hand. Wheel and movement are not set again, and the step must
    // bring them back to 0 by itself.
    keyboard->getInputData(115)->up();
    frame();
    EXPECT_EQ(pc->getValue(24), 0.0f) << "the wheel after its first frame";
    EXPECT_EQ(pc->getValue(28), 0.0f);
}

TEST_F(InputManagerTest, MappingChangesAfterAQuestionAreHonoured)
{
    load(1, {{kJump, 32 + 93, -1}});
    InputController* pc = input->getController(0);
    keyboard->getInputData(93)->down();
    keyboard->getInputData(96)->down();
    frame();
    // These questions are part of the test: whatever is remembered while answering them must not
    // outlive the changes below, none of which is followed by a frame.
    ASSERT_TRUE(pc->isPressed(kJump));
    ASSERT_FALSE(pc->isPressed(kOk));
    vexa::data::InputMappingData* data = GameManager::getInstance()->getProjectData()->getInputMapping();
    cocos2d::__Dictionary* list = data->getInputMappingList();

    rapidjson::Document json;
    json.Parse("{\"id\": 2, \"keyId\": 26}");
    vexa::data::InputMapping* added = vexa::data::InputMapping::create(json);
    // Key 96 has been down since the start, so the new binding alone makes the operation key
    // pressed.
    added->setPcInput(32 + 96);
    list->setObject(added, 2);
    EXPECT_TRUE(pc->isPressed(kOk)) << "a mapping added to the list";

    // The mapping keeps its input, key 93, which is still held; only the operation key it drives
    // changes.
    static_cast<vexa::data::InputMapping*>(list->objectForKey(1))->setKeyId(kCancel);
    EXPECT_FALSE(pc->isPressed(kJump)) << "a mapping moved to another key";
    EXPECT_TRUE(pc->isPressed(kCancel));

    list->removeObjectForKey(2);
    EXPECT_FALSE(pc->isPressed(kOk)) << "a mapping removed from the list";
    // The moved mapping still presses kCancel.
    EXPECT_FALSE(pc->isNonePressedAll());

    // Both keyboard keys remain down. With no mapping left they press nothing, so only bound keys
    // enter these answers.
    data->setInputMappingList(cocos2d::__Dictionary::create());
    EXPECT_FALSE(pc->isPressed(kCancel)) << "a new, empty list";
    EXPECT_TRUE(pc->isNonePressedAll());
}

// Every object asks the same questions each frame; an answer given once must still follow any
// change made before the next frame.
TEST_F(InputManagerTest, AnswersWithinAFrameFollowEveryChange)
{
    load(1, {{kJump, 32 + 93, 0}});
    cocos2d::Controller* device = attachPad("Xbox 360 Controller", 914);
    frame();
    // Gamepads are looked up by device id, controllers by device id + 1, because controller 0 is
    // the keyboard and mouse.
    InputGamepadData* pad = input->getGamepad(device->getDeviceId());
    ASSERT_TRUE(pad->getConnected());
    InputButtonState* a = keyboard->getInputData(93);
    // Asked once before anything is pressed, so that there is an earlier answer which the next
    // change has to overturn.
    EXPECT_FALSE(input->isPressed(kJump, 0));
    EXPECT_TRUE(input->isReleasing(kJump, 0));

    a->down();
    EXPECT_TRUE(input->isPressed(kJump, 0)) << "a key pressed after the question";
    EXPECT_TRUE(input->isTriggered(kJump, 0));
    EXPECT_FALSE(input->isReleasing(kJump, 0));
    a->up();
    EXPECT_FALSE(input->isPressed(kJump, 0)) << "and released again";
    // The release shows at once, without a frame in between.
    EXPECT_TRUE(input->isReleased(kJump, 0));

    pad->getInput(0)->down();
    EXPECT_TRUE(input->isPressed(kJump, 0)) << "a pad button";
    // The pad's button is still down and the keyboard key is up, so the answer can change only
    // because the controller itself is switched off.
    input->getController(device->getDeviceId() + 1)->setController(InputController::kNone);
    EXPECT_FALSE(input->isPressed(kJump, 0)) << "a controller that went idle";

    // The keyboard takes over as the only source, since the pad's controller stays idle for the
    // rest of the test.
    a->down();
    EXPECT_TRUE(input->isPressed(kJump, 0));
    static_cast<vexa::data::InputMapping*>(
        GameManager::getInstance()->getProjectData()->getInputMapping()->getInputMappingList()->objectForKey(1))
        ->setKeyId(kCancel);
    EXPECT_FALSE(input->isPressed(kJump, 0)) << "a mapping moved to another key";
    EXPECT_TRUE(input->isPressed(kCancel, 0));

    EXPECT_FALSE(input->isPressed(kCancel, 1)) << "player 1 has no controller yet";
    auto* chosen = cocos2d::__Dictionary::create();
    // The dictionary's key is the player number and its value the controller that player uses.
    chosen->setObject(input->getController(0), 1);
    input->setSelectInputControllerList(chosen);
    EXPECT_TRUE(input->isPressed(kCancel, 1)) << "a controller chosen for the player";

    // key 93 was never released, so the reset itself has to clear the held state.
    input->reset();
    EXPECT_FALSE(input->isPressed(kCancel, 0)) << "the input reset";
}

TEST_F(InputManagerTest, LargeKeyIdsAndPlayerNumbersAreAnsweredAsWell)
{
    // Far above the other key ids bound here, as player 7 is above the usual player numbers; both
    // must be answered by the same rules as small numbers.
    constexpr int kLargeKey = 200;
    load(1, {{kLargeKey, 32 + 93, -1}});
    InputButtonState* a = keyboard->getInputData(93);
    frame();
    EXPECT_FALSE(input->isPressed(kLargeKey, 0));
    a->down();
    EXPECT_TRUE(input->isPressed(kLargeKey, 0)) << "a key pressed after the question";
    frame();
    // Player -1 is answered like player 0, from every controller.
    EXPECT_TRUE(input->isTriggered(kLargeKey, -1));
    frame();
    EXPECT_TRUE(input->isPressed(kLargeKey, 0));
    EXPECT_FALSE(input->isTriggered(kLargeKey, 0)) << "triggered lasts one frame";
    EXPECT_FALSE(input->isPressed(kLargeKey, 7)) << "a player past the fourth has no controller";
    auto* chosen = cocos2d::__Dictionary::create();
    chosen->setObject(input->getController(0), 7);
    input->setSelectInputControllerList(chosen);
    EXPECT_TRUE(input->isPressed(kLargeKey, 7)) << "unless one is chosen for it";
    // The chosen controller is read live: the release counts for player 7 without a frame.
    a->up();
    EXPECT_FALSE(input->isPressed(kLargeKey, 7));
}

TEST_F(InputManagerTest, AKeyReadFromTheMouseHoldsTowardsThePointer)
{
    // Template 4 is the left mouse button.
    load(1, {{kJump, 4, -1}, {kOk, 32 + 93, -1}});
    vexa::Scene* scene = buildScene(99999999);
    ASSERT_NE(scene, nullptr);
    // The pointer is compared with a position in the scene, so there has to be a current scene to
    // convert it.
    GameManager::getInstance()->setCurrentScene(scene);
    InputMouseData* mouse = input->getInputDataRaw()->getMouse();
    mouse->setPoint(cocos2d::Vec2(10.0f, 350.0f)); // (10, 10) in the scene
    mouse->getInputData(0)->down();
    keyboard->getInputData(93)->down();
    frame();
    const cocos2d::Vec2 rightOfPointer(100.0f, 10.0f), leftOfPointer(0.0f, 10.0f);
    // The pointer is at x = 10. Seen from x = 100 it lies to the left, seen from x = 0 to the
    // right, so the same button answers differently for the two positions.
    EXPECT_TRUE(input->isPressed(InputController::kMoveLeft, rightOfPointer, kJump, 0));
    EXPECT_FALSE(input->isPressed(InputController::kMoveRight, rightOfPointer, kJump, 0));
    EXPECT_TRUE(input->isPressed(InputController::kMoveRight, leftOfPointer, kJump, 0)) << "asked from elsewhere";
    // A keyboard key has no position, so the pointer has no say in these answers.
    for (InputController::EnumMove move : {InputController::kMoveLeft, InputController::kMoveRight, InputController::kMoveDown})
        EXPECT_TRUE(input->isPressed(move, rightOfPointer, kOk, 0)) << "a keyboard key holds every way: " << move;
    keyboard->getInputData(93)->up();
    EXPECT_FALSE(input->isPressed(InputController::kMoveLeft, rightOfPointer, kOk, 0));
    // The test set the current scene itself, so it takes it back before the fixture tears the game
    // down.
    GameManager::getInstance()->setCurrentScene(nullptr);
}

TEST_F(InputManagerTest, HeldKeysAnswerAsTheKeysAskedOneByOne)
{
    // Template 4 is the left mouse button.
    load(1, {{kJump, 4, -1}, {kOk, 32 + 93, -1}, {kCancel, 32 + 94, -1}});
    keyboard->getInputData(93)->down();
    frame();
    // Bit i of the result belongs to keys[i]. The -1 is an empty place: its bit stays 0, but it
    // keeps kJump at bit 3.
    const int keys[] = {kOk, kCancel, -1, kJump};
    // Compares every bit with the answer isPressed gives for that key alone, so the combined
    // question cannot drift from the single one. Empty places are not asked.
    auto expectOneByOne = [&](const InputManager::HeldKeys& found) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ((found.held >> i & 1u) != 0, keys[i] >= 0 && input->isPressed(keys[i], 0)) << i;
    };
    InputManager::HeldKeys found = input->heldKeys(keys, 4, 0);
    // Only keys[0], kOk, is held: 1 << 0 = 1.
    EXPECT_EQ(found.held, 1u);
    EXPECT_FALSE(found.pointing) << "a keyboard key holds every way";
    expectOneByOne(found);
    input->getInputDataRaw()->getMouse()->getInputData(0)->down();
    found = input->heldKeys(keys, 4, 0);
    // kOk gives 1 and kJump at index 3 gives 8, together 9.
    EXPECT_EQ(found.held, 9u) << "a button pressed after the last question";
    // Set as soon as one of the held keys comes from the mouse, even with a keyboard key held
    // beside it.
    EXPECT_TRUE(found.pointing);
    expectOneByOne(found);
    keyboard->getInputData(93)->up();
    EXPECT_EQ(input->heldKeys(keys, 4, 0).held, 8u) << "and a key released";
    EXPECT_EQ(input->heldKeys(keys, 4, 1).held, 0u) << "player 1 has no controller yet";
}

TEST_F(InputManagerTest, TheLastKeyInUseDecidesWhetherAControllerIsInUse)
{
    load(1, {{kJump, 32 + 93, -1}, {kCancel, 32 + 96, -1}});
    InputController* pc = input->getController(0);
    keyboard->getInputData(93)->down();
    keyboard->getInputData(96)->down();
    frame();
    // Both mappings are in use, and CANCEL has the higher id and comes last. With true a deciding
    // CANCEL does not count as use, with false it does; kJump, also held, changes neither answer.
    EXPECT_FALSE(pc->isPressedOr(true)) << "CANCEL after A in the list decides";
    EXPECT_TRUE(pc->isPressedOr(false));
}

TEST_F(InputManagerTest, TheKeyboardUsedFirstGoesToPlayerOneAndIsSelectedTheNextFrame)
{
    load(2, {{kJump, 32 + 93, 0}, {kCancel, 32 + 96, 1}});
    frame();
    // -1 means that player 1 has no controller yet.
    EXPECT_EQ(variable(18), -1.0);
    keyboard->getInputData(93)->down();
    frame();
    EXPECT_EQ(variable(18), 0.0) << "the variable is written in the frame of use";
    EXPECT_EQ(input->getSelectController(1), nullptr) << "the selection follows in the next frame";
    // The claim takes two steps: one frame writes the controller id into the variable, the next
    // reads the variable and selects the controller.
    frame();
    ASSERT_NE(input->getSelectController(1), nullptr);
    EXPECT_EQ(input->getSelectController(1)->getId(), 0);
    EXPECT_TRUE(input->isPressed(kJump, 1));
    EXPECT_FALSE(input->isPressed(kJump, 2)) << "player 2 has no controller";
    // Without a controller a key is neither pressed nor releasing, so "not pressed" must not be
    // read as "releasing" for such a player.
    EXPECT_FALSE(input->isReleasing(kJump, 2));
    EXPECT_TRUE(input->isNoneInput(2));
    EXPECT_EQ(variable(19), -1.0) << "a controller held by player 1 never goes to player 2";
}

TEST_F(InputManagerTest, AControllerChoiceNoIntCanHoldChoosesNoController)
{
    load(2, {{kJump, 32 + 93, 0}});
    vexa::data::PlayData* play = GameManager::getInstance()->getPlayData();
    vexa::data::PlayVariableData* first = play->getCommonVariableData(18);
    vexa::data::PlayVariableData* second = play->getCommonVariableData(19);
    // None of these fits an int: 2147483648 is one past the largest, and 4294967296 cut to 32 bits
    // would be 0, the keyboard's id, which would make player 2 seem to hold the keyboard.
    for (double value : {std::nan(""), HUGE_VAL, 1e12, 4294967296.0, 2147483648.0}) {
        // The round before left the keyboard with player 1, so the claim has to be undone first.
        first->setValue(-1.0);
        second->setValue(value);
        frame();
        EXPECT_EQ(input->getSelectController(2), nullptr) << value;
        // The keyboard in use goes to player 1: player 2's choice holds no controller.
        keyboard->getInputData(93)->down();
        frame();
        EXPECT_EQ(first->getValue(), 0.0) << value;
        // Released and stepped once, so that the next round starts with an idle keyboard.
        keyboard->getInputData(93)->up();
        frame();
    }
}

TEST_F(InputManagerTest, PadsAreClaimedByUseButNotByCancelAlone)
{
    load(2, {{kJump, -1, 0}, {kCancel, -1, 1}});
    cocos2d::Controller* first = attachPad("Xbox 360 Controller", 911);
    cocos2d::Controller* second = attachPad("Xbox 360 Controller", 912);
    // Needed before the pads are used: the check that the first one is connected depends on this
    // scan.
    frame(); // the frame scan connects both pads
    InputGamepadData* firstPad = input->getGamepad(first->getDeviceId());
    InputGamepadData* secondPad = input->getGamepad(second->getDeviceId());
    ASSERT_TRUE(firstPad->getConnected());
    firstPad->getInput(1)->down(); // CANCEL
    frame();
    EXPECT_EQ(variable(18), -1.0) << "CANCEL alone claims nothing";
    firstPad->getInput(1)->up();
    frame(); // CANCEL released: the last key in use, so still no claim
    EXPECT_EQ(variable(18), -1.0);
    firstPad->getInput(0)->down();
    frame();
    // A pad's claim is stored as its controller id, one above the device id, so it never equals
    // the keyboard's 0.
    EXPECT_EQ(variable(18), first->getDeviceId() + 1.0);
    // Lets the first claim become a selection before the second pad is used.
    frame();
    secondPad->getInput(0)->down();
    frame();
    EXPECT_EQ(variable(19), second->getDeviceId() + 1.0) << "a second pad goes to player 2";
    frame();
    // Player 2 owns the second pad, whose button 0 is still down.
    EXPECT_TRUE(input->isPressed(kJump, 2));
    EXPECT_TRUE(input->isPressed(kJump, 0)) << "player 0 asks every controller";
}

TEST_F(InputManagerTest, AnObjectsControllerClaimsAFreePlayer)
{
    load(1, {{kJump, -1, 0}});
    cocos2d::Controller* pad = attachPad("Wireless Controller", 913);
    frame();
    const int id = pad->getDeviceId() + 1;
    // Neither 0 nor -2 claims a player, and the -1 returned means every controller when used as a
    // player number.
    EXPECT_EQ(input->getPlayControllerId(0), -1);
    EXPECT_EQ(input->getPlayControllerId(-2), -1);
    // The claim happens inside the call: the variable already holds the id on the next line,
    // without a frame.
    EXPECT_EQ(input->getPlayControllerId(id), 1);
    EXPECT_EQ(variable(18), id);
    EXPECT_EQ(input->getPlayControllerId(id), 1) << "a second call finds the player directly";
}

// An object whose controller setting names a pad reads the keys of the player who uses that pad:
// the first free player claims it, whatever player number the pad's id would be.
TEST_F(InputManagerTest, AnObjectReadsTheKeysOfThePlayerWhoUsesItsController)
{
    GameParts game;
    game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]") + "]";
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[" + placedJson(7, 1, 40, 40) + "]") + "]";
    load(2, {{kJump, -1, 0}}, game);
    cocos2d::Controller* first = attachPad("Xbox 360 Controller", 921);
    cocos2d::Controller* second = attachPad("Xbox 360 Controller", 922);
    // Connects both pads before the scene is built and the object's controller is asked for.
    frame();
    ASSERT_NE(buildScene(1), nullptr);
    auto* object = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    const int secondId = second->getDeviceId() + 1;
    // The setting holds a controller id, while getControllerId below returns the number of the
    // player who uses that controller.
    object->getPlayObjectData()->setControllerId(secondId);
    EXPECT_EQ(object->getControllerId(), 1) << "player 1 claims the object's pad";
    EXPECT_EQ(variable(18), secondId);
    EXPECT_EQ(object->getControllerId(), 1) << "and keeps it";

    // The first pad is not player 1's, so its button must not reach the object, although it is
    // bound to the same operation key.
    input->getGamepad(first->getDeviceId())->getInput(0)->down();
    frame();
    EXPECT_FALSE(input->isPressed(kJump, object->getControllerId())) << "another pad's key";
    input->getGamepad(first->getDeviceId())->getInput(0)->up();
    input->getGamepad(second->getDeviceId())->getInput(0)->down();
    frame();
    EXPECT_TRUE(input->isPressed(kJump, object->getControllerId())) << "its own pad's key";

    object->getPlayObjectData()->setControllerId(-2);
    EXPECT_EQ(object->getControllerId(), -1) << "no controller set: every controller counts";
}

TEST_F(InputManagerTest, TheMouseOutsideTheSceneReadsMinusOne)
{
    load(1, {});
    vexa::Scene* scene = buildScene(99999999);
    ASSERT_NE(scene, nullptr);
    GameManager::getInstance()->setCurrentScene(scene);
    // x = 10 would lie inside the scene. Only y is out of range, yet both variables must read -1.
    input->getInputDataRaw()->getMouse()->setPoint(cocos2d::Vec2(10.0f, 5000.0f));
    frame();
    EXPECT_EQ(variable(22), -1.0);
    EXPECT_EQ(variable(23), -1.0);
    // The mouse's y counts upwards and the variable's downwards, so 350 here becomes 10 from the
    // top.
    input->getInputDataRaw()->getMouse()->setPoint(cocos2d::Vec2(10.0f, 350.0f));
    frame();
    EXPECT_EQ(variable(22), 10.0);
    EXPECT_EQ(variable(23), 10.0) << "measured from the top left";
    GameManager::getInstance()->setCurrentScene(nullptr);
}

TEST(InputControllerNames, KeyboardAndMouseInputValuesHaveDisplayNames)
{
    // An unbound input has an empty name, as do values without a name of their own, such as 7 and
    // 32 + 166 below.
    EXPECT_EQ(InputController::getKeyCodeNamePc(-1), "");
    EXPECT_EQ(InputController::getKeyCodeNamePc(4), "Left click");
    EXPECT_EQ(InputController::getKeyCodeNamePc(7), "");
    EXPECT_EQ(InputController::getKeyCodeNamePc(32 + 66), "&");
    EXPECT_EQ(InputController::getKeyCodeNamePc(32 + 13), "*");
    EXPECT_EQ(InputController::getKeyCodeNamePc(32 + 28), "\u2191");
    EXPECT_EQ(InputController::getKeyCodeNamePc(32 + 166), "");
    // This test has no fixture, so it drops the name lists itself once the last name has been
    // read.
    InputController::purgeNameLists();
}

} // namespace
