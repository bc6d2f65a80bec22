// The raw input records: how events and the per-frame ageing make "triggered" and "released"
// last exactly one frame, the key-code folding, the wheel and the pads' analogue inputs.
#include "input/InputDataRaw.h"

#include "base/CCAutoreleasePool.h"
#include "base/CCController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Frame {
    bool trigger;
    bool press;
    bool release;
};

Frame stateOf(const InputButtonState* key)
{
    return {key->getTrigger(), key->getPress(), key->getRelease()};
}

// Each flag keeps its own place and shows a dash when off: "T-R" is triggered and released but not
// pressed.
std::string describe(const Frame& f)
{
    return std::string(f.trigger ? "T" : "-") + (f.press ? "P" : "-") + (f.release ? "R" : "-");
}

class InputRawStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        raw = InputDataRaw::create();
        ASSERT_NE(raw, nullptr);
        // create() hands out an autoreleased object; this reference keeps it alive through the
        // test and is given back in TearDown().
        raw->retain();
    }
    void TearDown() override
    {
        raw->release();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    InputDataRaw* raw = nullptr;
};

TEST_F(InputRawStateTest, AKeyIsTriggeredAndReleasedForExactlyOneFrame)
{
    InputButtonState* key = raw->getKeyboard()->getInputData(115);
    std::vector<std::string> frames;
    key->down(); // between frames N-1 and N
    for (int frame = 0; frame < 6; ++frame) {
        raw->update(); // the start of the frame
        // The state is read after update() and before the next event, so the key->up() at frame 3
        // first shows in the reading of frame 4, as "--R", and is gone in frame 5.
        frames.push_back(describe(stateOf(key)));
        if (frame == 3)
            key->up(); // between frames N+3 and N+4
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"TP-", "-P-", "-P-", "-P-", "--R", "---"}));
}

TEST_F(InputRawStateTest, ATapBetweenTwoFramesGivesOneFrameTriggeredAndReleasedButNotPressed)
{
    InputButtonState* key = raw->getKeyboard()->getInputData(93);
    key->down();
    key->up();
    key->down();
    key->up();
    // Both taps fold into a single reading. The key is up when the frame starts, hence no P, yet
    // both edges are kept for this one frame.
    raw->update();
    EXPECT_EQ(describe(stateOf(key)), "T-R");
    raw->update();
    EXPECT_EQ(describe(stateOf(key)), "---");
}

TEST_F(InputRawStateTest, EngineKeyCodesFoldOntoTheGamesKeys)
{
    // Several engine codes may share one key: 12 and 13 both give 12, 124 and 93 both give 93. A
    // result of -1 stands for no key; 165 still maps to itself while 166 and -3 give -1.
    const struct {
        int engine;
        int runtime;
    } cases[] = {
        {0, -1},    {12, 12},   {13, 12},   {15, 14},  {17, 16},  {124, 93}, {149, 118}, {93, 93},
        {154, -1},  {155, -1},  {159, -1},  {163, -1}, {164, 10}, {35, 35},  {37, 28},   {40, 81},
        {31, 71},   {165, 165}, {166, -1},  {-3, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InputKeyboardData::runtimeKeyCode(c.engine), c.runtime) << "engine key " << c.engine;
}

TEST_F(InputRawStateTest, AWheelNotchReadsTriggeredThenNothingThenReleased)
{
    InputMouseData* mouse = raw->getMouse();
    mouse->setScrollPoint(cocos2d::Vec2(0.0f, -1.0f));
    std::vector<std::string> frames;
    for (int frame = 0; frame < 4; ++frame) {
        raw->update();
        // The four places are trigger, release, current point and old point. The current point is
        // back at 0 in frame 1, the old point only in frame 3, and the release falls in between,
        // in frame 2.
        frames.push_back(std::string(mouse->getWheelTrigger() ? "T" : "-") + (mouse->getWheelRelease() ? "R" : "-") +
                         (mouse->getScrollPoint().y < 0.0f ? "<" : "0") + (mouse->getOldScrollPoint().y < 0.0f ? "<" : "0"));
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"T-<0", "--0<", "-R0<", "--00"}));
}

TEST_F(InputRawStateTest, StickDirectionsOfAKnownPadFollowTheAxisPastHalfWay)
{
    cocos2d::Controller* device = cocos2d::Controller::attach("Xbox 360 Controller (XInput)", 901);
    ASSERT_NE(device, nullptr);
    raw->connected(device);
    InputGamepadData* pad = raw->getGamepad(device->getDeviceId());
    ASSERT_NE(pad, nullptr);
    InputGamepadData::InputData* right = pad->getInput(25);
    raw->update(); // the stick at rest
    std::vector<std::string> frames;
    // 0.3 is a change below half and reads released; 0.6 triggers; the repeated 0.6 only stays
    // pressed; 0.9 triggers again although the direction was already pressed; 0.2 releases.
    for (float value : {0.3f, 0.6f, 0.6f, 0.9f, 0.2f}) {
        pad->applyAxis(0, value);
        raw->update();
        frames.push_back(std::string(right->getTrigger() ? "T" : "-") + (right->getPress() ? "P" : "-") +
                         (right->getRelease() ? "R" : "-"));
    }
    // attach() is static and the pad does not belong to the fixture, so it has to be detached by
    // hand.
    cocos2d::Controller::detach(device);
    // Released at each change at or below half, triggered at each change above it, quiet when still.
    EXPECT_EQ(frames, (std::vector<std::string>{"--R", "TP-", "-P-", "TP-", "--R"}));
}

TEST_F(InputRawStateTest, DeadZoneTriggerAxesAndHalfAxesOfOtherPads)
{
    cocos2d::Controller* xbox = cocos2d::Controller::attach("Xbox 360 Controller", 902);
    cocos2d::Controller* other = cocos2d::Controller::attach("Generic USB Joystick", 903);
    ASSERT_NE(xbox, nullptr);
    ASSERT_NE(other, nullptr);
    raw->connected(xbox);
    raw->connected(other);
    InputGamepadData* xpad = raw->getGamepad(xbox->getDeviceId());
    InputGamepadData* opad = raw->getGamepad(other->getDeviceId());

    xpad->applyAxis(1, 0.04f);
    EXPECT_EQ(xpad->getInput(19)->getValue(), 0.0f) << "within the dead zone the value is exactly 0";
    // A trigger axis rests at -1.0, not at 0, so its limit is not the one of a stick: -0.4 lies
    // past -0.5 and counts as pressed.
    xpad->applyAxis(4, -1.0f);
    EXPECT_FALSE(xpad->getInput(22)->getPress()) << "a trigger at rest is not pressed";
    xpad->applyAxis(4, -0.4f);
    EXPECT_TRUE(xpad->getInput(22)->getPress()) << "a trigger past -0.5 is pressed";

    EXPECT_EQ(opad->getInput(25)->getType(), InputGamepadData::InputData::kHalfAxis);
    opad->applyAxis(1, 0.0f); // a record's first value only sets where it starts
    opad->applyAxis(1, -0.8f);
    EXPECT_TRUE(opad->getInput(20)->getPress()) << "axis 1 negative drives record 20";
    EXPECT_FALSE(opad->getInput(21)->getPress());
    opad->applyAxis(1, 0.8f);
    EXPECT_TRUE(opad->getInput(21)->getPress()) << "axis 1 positive drives record 21";
    // Axis n of such a pad drives record 18 + 2n with its negative half and 19 + 2n with its
    // positive one, as axis 1 drives 20 and 21. Axis 7 positive would be 19 + 14 = 33; the call
    // must simply return.
    opad->applyAxis(7, 0.9f); // record 33 does not exist
    cocos2d::Controller::detach(xbox);
    cocos2d::Controller::detach(other);
}

TEST_F(InputRawStateTest, DisconnectingForgetsThePadAndFarDevicesAreIgnored)
{
    cocos2d::Controller* device = cocos2d::Controller::attach("Wireless Controller", 904);
    ASSERT_NE(device, nullptr);
    raw->connected(device);
    InputGamepadData* pad = raw->getGamepad(device->getDeviceId());
    EXPECT_TRUE(pad->getConnected());
    EXPECT_EQ(pad->getGamepadType(), InputGamepadData::kWirelessController);
    pad->getInput(3)->down();
    raw->disconnected(device);
    // The pointer taken before the disconnect is still used, so the pad's record has to stay alive
    // and only be emptied.
    EXPECT_FALSE(pad->getConnected());
    EXPECT_EQ(pad->getName(), nullptr);
    EXPECT_FALSE(pad->getInput(3)->getPress());
    cocos2d::Controller::detach(device);
    EXPECT_EQ(raw->getGamepad(16), nullptr);
    EXPECT_EQ(raw->getGamepad(-1), nullptr);
}

} // namespace
