// Reassigning an operation key in the Operation settings window, without drawing it: the names
// each device kind shows, the input the popup captures, and what OK writes.
#include "../scene/SceneTestSupport.h"

#include "GameManager.h"
#include "data/InputMapping.h"
#include "data/InputMappingData.h"
#include "data/ProjectData.h"
#include "data/RecordLists.h"
#include "debug/DebugInputNames.h"
#include "debug/DebugManager.h"
#include "imgui/CCIMGUI.h"
#include "input/InputManager.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>

using namespace scenetest;
using vexa::DebugInputNames;

namespace {

// The names are translated once and kept until the debug menu is purged: then the next question
// reads them in the language of that time.
TEST(DebugInputNames, APurgeOfTheDebugMenuTranslatesTheNamesAnew)
{
    GameManager* manager = GameManager::getInstance();
    manager->setEditorLocale("en_US");
    // Names cached by an earlier test may be in another language, so the menu is purged before the
    // first question.
    vexa::DebugManager::purge();
    EXPECT_EQ(DebugInputNames::getName(DebugInputNames::kPc, 4), "Left click");
    manager->setEditorLocale("ja_JP");
    EXPECT_EQ(DebugInputNames::getName(DebugInputNames::kPc, 4), "Left click") << "kept while the menu lives";
    vexa::DebugManager::purge();
    EXPECT_EQ(DebugInputNames::getName(DebugInputNames::kPc, 4), "左クリック");
    // Locale and cached names outlive this test, and the tests below compare English names, so
    // both are put back.
    manager->setEditorLocale("en_US");
    vexa::DebugManager::purge();
}

TEST(DebugInputNames, ListsAndPadKinds)
{
    // count is the length of the whole list, name the entry found by id. Direct input names count
    // from one: id 17 is "Button18", and id 31 = 19 + 2 * 6 is the positive half of axis 6,
    // "Axis7(+)".
    const struct {
        int kind;
        size_t count;
        int id;
        const char* name;
    } cases[] = {
        {DebugInputNames::kPc, 14, 28, "Mouse"},
        {DebugInputNames::kCustom1, 28, 25, "Left stick(Right)"},
        {DebugInputNames::kCustom2, 29, 13, "Touch pad(Press)"},
        {DebugInputNames::kDirectInput, 32, 31, "Axis7(+)"},
        {DebugInputNames::kDirectInput, 32, 17, "Button18"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DebugInputNames::getList(c.kind).size(), c.count) << c.name;
        EXPECT_EQ(DebugInputNames::getName(c.kind, c.id), c.name);
    }
    EXPECT_EQ(DebugInputNames::getName(DebugInputNames::kCustom2, 12), "") << "a code without an entry";
    // indexOf() turns a code into its place in the list, and the two can differ: code 10 stands at
    // place 6.
    EXPECT_EQ(DebugInputNames::indexOf(DebugInputNames::kPc, 10), 6);
    EXPECT_EQ(DebugInputNames::kindOfPad("Xbox 360 Controller (XInput)"), DebugInputNames::kCustom1);
    EXPECT_EQ(DebugInputNames::kindOfPad("Sony Wireless Controller"), DebugInputNames::kCustom2);
    EXPECT_EQ(DebugInputNames::kindOfPad(nullptr), DebugInputNames::kDirectInput);
    EXPECT_STREQ(DebugInputNames::popupName(DebugInputNames::kPc), "Keyboard & Mouse");
}

class OperationSettingsTest : public SceneTest {
protected:
    void SetUp() override
    {
        loadGame(GameParts());
        cocos2d::__Dictionary* list = GameManager::getInstance()->getProjectData()->getInputMapping()->getInputMappingList();
        vexa::data::forEachEntry(list, [this](cocos2d::Ref* entry, int key) {
            mapping = static_cast<vexa::data::InputMapping*>(entry);
            mappingKey = key;
            return false;
        });
        ASSERT_NE(mapping, nullptr);
        debug = vexa::DebugManager::getInstance();
    }
    void TearDown() override
    {
        // Purging drops the open popup and the chosen device, so the next test starts with a fresh
        // menu; it is done before the game underneath is torn down.
        vexa::DebugManager::purge();
        SceneTest::TearDown();
    }
    // Makes a pad appear without a cocos2d::Controller. The name is set before setup(), which is
    // passed the type the pad then reports, and the menu is updated so that it knows the pad
    // before a test selects it.
    InputGamepadData* plugIn(int id, const char* name)
    {
        InputGamepadData* pad = InputManager::getInstance()->getGamepad(id);
        pad->setNameWithChar(name);
        pad->setConnected(true);
        pad->setup(pad->getGamepadType());
        debug->update(0.0f);
        return pad;
    }

    vexa::DebugManager* debug = nullptr;
    vexa::data::InputMapping* mapping = nullptr;
    int mappingKey = -1;
};

TEST_F(OperationSettingsTest, AStickMoveOnAnXboxPadAssignsItsDirectionNeverTheRawAxis)
{
    InputGamepadData* pad = plugIn(1, "Xbox 360 Controller");
    // 2 is a place in the device list, after no device (0) and keyboard and mouse (1); it is not
    // the pad's id, which is 1 here.
    debug->selectInputDevice(2);
    ASSERT_EQ(debug->getSelectedDeviceKind(), DebugInputNames::kCustom1);
    mapping->setCustom1Input(3);
    EXPECT_EQ(debug->getMappingInputName(mapping), "Y");

    debug->startKeyReassign(mappingKey);
    ASSERT_TRUE(debug->getKeySettingsOpen());
    EXPECT_EQ(debug->getKeySettingsMode(), 1) << "listens for input";
    EXPECT_EQ(debug->getTemplateIndex(), 3) << "the template list starts at the current input";
    // The first value only sets where the axis starts, so without this step the push would not
    // count as a press.
    pad->applyAxis(0, 0.0f); // the stick at rest, then pushed right
    pad->update();
    pad->applyAxis(0, 1.0f);
    pad->update();
    // Records 18 and 25 are both pressed by this one move. The popup has to pass over the lower 18
    // and take 25, the stick direction.
    ASSERT_TRUE(pad->getInput(18)->getPress()) << "the raw axis shows the press too";
    debug->update(0.0f);
    EXPECT_EQ(debug->getPendingCode(), 25);
    EXPECT_EQ(debug->getPendingName(), "Left stick(Right)");
    debug->confirmKeySettings();
    EXPECT_EQ(mapping->getCustom1Input(), 25);
    EXPECT_FALSE(debug->getKeySettingsOpen());
    EXPECT_EQ(debug->getReassignKey(), -1);
}

TEST_F(OperationSettingsTest, TemplatesNoneAndCancelOnAnotherPad)
{
    InputGamepadData* pad = plugIn(2, "Generic USB Joystick");
    debug->selectInputDevice(2);
    ASSERT_EQ(debug->getSelectedDeviceKind(), DebugInputNames::kDirectInput);
    const int before = mapping->getDiInput();

    debug->startKeyReassign(mappingKey);
    debug->chooseKeySettingsMode(0);
    // chooseKeyTemplate() takes a place in the list, not a code; in this list place 20 also holds
    // code 20.
    debug->chooseKeyTemplate(20);
    EXPECT_EQ(debug->getPendingCode(), DebugInputNames::getList(DebugInputNames::kDirectInput)[20].id);
    // Button 4 is never released in this test. It is ignored in template mode and in None mode,
    // and the last part captures it.
    pad->getInput(4)->down();
    debug->update(0.0f);
    EXPECT_EQ(debug->getPendingCode(), 20) << "a press does not undo the template";
    debug->cancelKeySettings();
    EXPECT_EQ(mapping->getDiInput(), before) << "Cancel writes nothing";

    debug->startKeyReassign(mappingKey);
    debug->chooseKeySettingsMode(2);
    debug->update(0.0f);
    EXPECT_EQ(debug->getPendingCode(), -1) << "None listens to nothing";
    debug->confirmKeySettings();
    EXPECT_EQ(mapping->getDiInput(), -1);
    EXPECT_EQ(debug->getMappingInputName(mapping), "");

    // Starting again returns to listening although the last mode was None, so one update captures
    // button 4, still held. The code is 4, its name "Button5".
    debug->startKeyReassign(mappingKey);
    debug->update(0.0f);
    EXPECT_EQ(debug->getPendingCode(), 4);
    EXPECT_EQ(debug->getPendingName(), "Button5");
}

TEST_F(OperationSettingsTest, AKeyPressIsCapturedForTheKeyboardAndMouse)
{
    debug->selectInputDevice(1);
    ASSERT_EQ(debug->getSelectedDeviceKind(), DebugInputNames::kPc);
    // Keyboard codes are stored 32 higher than the key's own number, which keeps them apart from
    // mouse entries such as 4 and 28. Key 60 below is therefore written as 92.
    mapping->setPcInput(32 + 100);
    debug->startKeyReassign(mappingKey);
    EXPECT_EQ(debug->getTemplateIndex(), 0) << "a key that is no template starts the list at the top";
    InputManager::getInstance()->getInputDataRaw()->getKeyboard()->getInputData(60)->down();
    InputManager::getInstance()->getInputDataRaw()->getKeyboard()->getInputData(70)->down();
    debug->update(0.0f);
    EXPECT_EQ(debug->getPendingCode(), 60 + 32) << "the lowest key pressed";
    EXPECT_EQ(debug->getPendingName(), InputController::getKeyCodeNamePc(60 + 32));
    debug->confirmKeySettings();
    EXPECT_EQ(mapping->getPcInput(), 92);
    EXPECT_EQ(debug->getMappingInputName(mapping), InputController::getKeyCodeNamePc(92));

    debug->selectInputDevice(0);
    debug->startKeyReassign(mappingKey);
    EXPECT_FALSE(debug->getKeySettingsOpen()) << "no device, no popup";
}

// ImGui frames on the CPU: no GL view, no back end.
TEST_F(OperationSettingsTest, TheWindowAndItsPopupDrawWithoutADisplay)
{
    cocos2d::CCIMGUI* host = cocos2d::CCIMGUI::getInstance();
    // With no back end to fill them in, ImGui still needs a display size and a time step above
    // zero to start a frame.
    ImGui::GetIO().DisplaySize = ImVec2(640, 480);
    ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
    host->addImGUI([this] { debug->draw(); }, "DebugWindowId");
    debug->setMenuBarShown(true);
    debug->openOperationSettings();
    debug->selectInputDevice(1);
    host->runFrame();
    ASSERT_NE(host->runFrame(), nullptr);
    EXPECT_NE(ImGui::FindWindowByName("Operation settings"), nullptr);
    EXPECT_EQ(ImGui::GetCurrentContext()->OpenPopupStack.Size, 0);
    debug->startKeyReassign(mappingKey);
    host->runFrame();
    ASSERT_EQ(ImGui::GetCurrentContext()->OpenPopupStack.Size, 1);
    EXPECT_NE(ImGui::FindWindowByName("Keyboard & Mouse"), nullptr);
    debug->setMenuBarShown(false);
    host->runFrame();
    EXPECT_TRUE(debug->getKeySettingsOpen()) << "hiding the menu keeps the windows' flags";
    debug->setMenuBarShown(true);
    host->runFrame();
    debug->resetSceneState(); // the scene ends
    // ImGui's popup stack changes only while a frame is run, so the cleared flag needs this frame
    // to close the popup.
    host->runFrame();
    EXPECT_FALSE(debug->getKeySettingsOpen());
    EXPECT_EQ(ImGui::GetCurrentContext()->OpenPopupStack.Size, 0) << "the modal popup does not outlive the scene";
    // The draw function added above captures this fixture, so the host must go before the fixture
    // does.
    cocos2d::CCIMGUI::destroyInstance();
}

} // namespace
