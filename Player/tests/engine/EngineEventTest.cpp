/*
 * Checks how events reach listeners, and how SDL input is turned into engine events. The first
 * tests dispatch straight through the dispatcher to pin down order, stopping, node lifetime and
 * changes made during a dispatch. The later ones feed hand-built SDL_Event values to an
 * EventTranslatorSDL, which passes keyboard, mouse and pad events on to the same dispatcher.
 * Listeners append text or pairs to a vector, and each test compares the whole vector, so an
 * extra, missing or misplaced call fails it. Dispatch is synchronous, which is why results can be
 * read right after the call.
 */
#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "base/CCController.h"
#include "base/CCEventController.h"
#include "base/CCEventCustom.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventKeyboard.h"
#include "base/CCEventListenerController.h"
#include "base/CCEventListenerKeyboard.h"
#include "base/CCEventListenerMouse.h"
#include "base/CCEventMouse.h"
#include "base/CCEventTranslatorSDL.h"

#include "EngineTestSupport.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cocos2d;

namespace {

using KeyCode = EventKeyboard::KeyCode;

class EngineEvents : public enginetest::DirectorTest {
protected:
    void SetUp() override
    {
        // The base set-up must run first, because the lines after it already use the director.
        DirectorTest::SetUp();
        scene = runScene();
        dispatcher = director->getEventDispatcher();
    }

    /** A keyboard listener on the node that logs its name, and stops the event when asked. */
    void listenKeys(Node* node, const std::string& name, bool stop = false)
    {
        auto* listener = EventListenerKeyboard::create();
        // The name and stop flag are captured by value since the listener outlives this call.
        listener->onKeyPressed = [this, name, stop](KeyCode, Event* event) {
            heard.push_back(name);
            if (stop) {
                event->stopPropagation();
            }
        };
        if (node) {
            dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        } else {
            // Without a node the name picks the priority: exactly "fixed -1" gives -1, and other
            // names give 1. Zero is not used because the dispatcher keeps it for scene graph
            // listeners, which are heard between the negative and the positive priorities.
            dispatcher->addEventListenerWithFixedPriority(listener, name == "fixed -1" ? -1 : 1);
        }
    }
    void pressKey()
    {
        EventKeyboard event(KeyCode::KEY_SPACE, true);
        dispatcher->dispatchEvent(&event);
    }

    Scene* scene = nullptr;
    EventDispatcher* dispatcher = nullptr;
    std::vector<std::string> heard;
};

// Builds a key event with all other fields zero. The zero repeat field matters: a press with
// repeat set is consumed without reaching the listeners.
SDL_Event sdlKey(Uint32 type, SDL_Keycode sym)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    return event;
}

} // namespace

TEST_F(EngineEvents, SceneGraphListenersHearTopMostFirstBetweenFixedPriorities)
{
    Node* lower = Node::create();
    Node* upper = Node::create();
    Node* lowerChild = Node::create();
    scene->addChild(upper, 1);
    scene->addChild(lower, 0);
    // The order of 5 counts only among the children of lower. It puts lowerChild above its parent
    // but not above upper, whose order of 1 beats lower's 0 one level up.
    lower->addChild(lowerChild, 5);
    listenKeys(lower, "lower");
    // Listeners are added in a mixed order on purpose, so that a dispatcher that merely kept the
    // order of registration would fail.
    listenKeys(nullptr, "fixed 1");
    listenKeys(lowerChild, "lower child");
    listenKeys(upper, "upper");
    listenKeys(nullptr, "fixed -1");

    pressKey();
    EXPECT_EQ(heard, (std::vector<std::string>{"fixed -1", "upper", "lower child", "lower", "fixed 1"}));

    heard.clear();
    upper->setLocalZOrder(-1); // now drawn first, so heard last of the scene graph
    pressKey();
    EXPECT_EQ(heard, (std::vector<std::string>{"fixed -1", "lower child", "lower", "upper", "fixed 1"}));
}

TEST_F(EngineEvents, StopPropagationAndNodeLifetime)
{
    Node* top = Node::create();
    Node* bottom = Node::create();
    scene->addChild(bottom);
    scene->addChild(top, 1);
    listenKeys(top, "top", true);
    listenKeys(bottom, "bottom");
    pressKey();
    // The bottom listener is missing because the top one stopped the event.
    EXPECT_EQ(heard, (std::vector<std::string>{"top"}));

    heard.clear();
    top->removeFromParent(); // cleanup removes its listeners
    Node* offstage = Node::create();
    // The extra reference keeps the node alive outside the scene until the matching release at the
    // end of the test.
    offstage->retain();
    listenKeys(offstage, "offstage"); // not running: paused
    pressKey();
    EXPECT_EQ(heard, (std::vector<std::string>{"bottom"}));
    offstage->release();
}

TEST_F(EngineEvents, ListenersRemovedOrAddedDuringDispatch)
{
    Node* node = Node::create();
    scene->addChild(node);
    auto* removing = EventListenerKeyboard::create();
    removing->onKeyPressed = [&](KeyCode, Event*) {
        heard.push_back("removing");
        dispatcher->removeEventListener(removing); // itself
        // The new listener must not hear the event being dispatched. If it did, the two presses
        // would give "removing", "added", "added" instead of one entry each.
        listenKeys(node, "added");
    };
    dispatcher->addEventListenerWithSceneGraphPriority(removing, node);
    pressKey();
    pressKey();
    EXPECT_EQ(heard, (std::vector<std::string>{"removing", "added"}));
}

TEST_F(EngineEvents, CustomEvents)
{
    int value = 0;
    dispatcher->addCustomEventListener("scene_ready", [&value](EventCustom* event) {
        // User data is an untyped pointer, so sender and listener must agree on the type. Pointing
        // at a local is enough because the listener copies the value before the dispatch returns.
        value = *static_cast<int*>(event->getUserData());
    });
    int payload = 42;
    // An event with another name must not reach the listener, so value stays 0.
    dispatcher->dispatchCustomEvent("other", &payload);
    EXPECT_EQ(value, 0);
    dispatcher->dispatchCustomEvent("scene_ready", &payload);
    EXPECT_EQ(value, 42);
    dispatcher->removeCustomEventListeners("scene_ready");
    EXPECT_FALSE(dispatcher->hasEventListener("scene_ready"));
}

TEST_F(EngineEvents, SdlKeysBecomeEngineKeyCodes)
{
    struct Case {
        SDL_Keycode sym;
        KeyCode code;
    };
    const Case cases[] = {
        {SDLK_a, KeyCode::KEY_A},
        {SDLK_z, KeyCode::KEY_Z},
        {SDLK_5, KeyCode::KEY_5},
        {SDLK_RETURN, KeyCode::KEY_ENTER},
        {SDLK_KP_ENTER, KeyCode::KEY_KP_ENTER},
        {SDLK_ESCAPE, KeyCode::KEY_ESCAPE},
        {SDLK_LSHIFT, KeyCode::KEY_LEFT_SHIFT},
        {SDLK_RSHIFT, KeyCode::KEY_RIGHT_SHIFT},
        {SDLK_F5, KeyCode::KEY_F5},
        {SDLK_F12, KeyCode::KEY_F12},
        {SDLK_LEFT, KeyCode::KEY_LEFT_ARROW},
        {SDLK_KP_5, KeyCode::KEY_KP_FIVE},
        {SDLK_SPACE, KeyCode::KEY_SPACE},
    };
    // Each entry holds a key code and true for a press or false for a release. Codes are stored as
    // int so that a failed comparison prints readable numbers.
    std::vector<std::pair<int, bool>> received;
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [&received](KeyCode code, Event*) { received.emplace_back(static_cast<int>(code), true); };
    listener->onKeyReleased = [&received](KeyCode code, Event*) { received.emplace_back(static_cast<int>(code), false); };
    dispatcher->addEventListenerWithFixedPriority(listener, 1);

    EventTranslatorSDL translator(dispatcher);
    for (const Case& c : cases) {
        received.clear();
        EXPECT_TRUE(translator.translate(sdlKey(SDL_KEYDOWN, c.sym)));
        EXPECT_TRUE(translator.translate(sdlKey(SDL_KEYUP, c.sym)));
        EXPECT_EQ(received, (std::vector<std::pair<int, bool>>{{static_cast<int>(c.code), true},
                                                               {static_cast<int>(c.code), false}}))
            << SDL_GetKeyName(c.sym);
    }
    received.clear();
    // F13 has no engine code, so translate still returns true but no listener is called, as the
    // empty vector below confirms.
    EXPECT_TRUE(translator.translate(sdlKey(SDL_KEYDOWN, SDLK_F13))) << "keys without a code are consumed";
    SDL_Event repeat = sdlKey(SDL_KEYDOWN, SDLK_a);
    repeat.key.repeat = 1;
    EXPECT_TRUE(translator.translate(repeat)) << "a held key's repeats are consumed";
    EXPECT_TRUE(received.empty());
    // Pins the numeric values of two codes, so that inserting or moving enumerators ahead of them
    // is noticed.
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_ENTER), 164);
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_A), 124);
}

TEST_F(EngineEvents, SdlMouseBecomesDesignPointsWithYUp)
{
    std::vector<std::string> seen;
    auto* listener = EventListenerMouse::create();
    // Makes a listener callback for each kind of event, writing "kind button x,y scroll". Keeping
    // the bare kind pointer is enough since string literals live as long as the program.
    auto note = [&seen](const char* kind) {
        return [&seen, kind](EventMouse* e) {
            seen.push_back(std::string(kind) + " " + std::to_string(static_cast<int>(e->getMouseButton())) + " " +
                           std::to_string(static_cast<int>(e->getCursorX())) + "," +
                           std::to_string(static_cast<int>(e->getCursorY())) + " " +
                           std::to_string(static_cast<int>(e->getScrollY())));
        };
    };
    listener->onMouseDown = note("down");
    listener->onMouseUp = note("up");
    listener->onMouseMove = note("move");
    listener->onMouseScroll = note("scroll");
    dispatcher->addEventListenerWithFixedPriority(listener, 1);

    EventTranslatorSDL translator(dispatcher);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_RIGHT;
    event.button.x = 10;
    event.button.y = 20;
    translator.translate(event);
    // SDL_Event is a union, so it is zeroed before each new kind of event; otherwise bytes of the
    // previous one could be read as fields of the next.
    event = SDL_Event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = 30;
    event.motion.y = 320;
    translator.translate(event);
    event = SDL_Event{};
    event.type = SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_RIGHT;
    event.button.x = 30;
    event.button.y = 320;
    translator.translate(event);
    event = SDL_Event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = 1; // away from the user
    translator.translate(event);

    // With no mapper set, y is flipped in a height of 320: 320 - 20 = 300, then 320 - 320 = 0. The
    // move reports button 1 because the right button is still held, and the wheel reports -1 for
    // none. The wheel event carries no position, so the last one, 30,0, is reused, and its scroll
    // of 1 arrives as -1.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 1 10,300 0", "move 1 30,0 0", "up 1 30,0 0", "scroll -1 30,0 -1"}));

    seen.clear();
    // A mapper replaces the default conversion altogether. The raw point 100,100 becomes 100 / 2 =
    // 50 and 320 - 100 / 2 = 270.
    translator.setPointMapper([](float x, float y) { return Vec2(x / 2, 320 - y / 2); });
    event = SDL_Event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = 100;
    event.motion.y = 100;
    translator.translate(event);
    EXPECT_EQ(seen, (std::vector<std::string>{"move -1 50,270 0"}));
}

TEST_F(EngineEvents, SdlJoystickEventsKeepRawNumbers)
{
    std::vector<std::string> seen;
    auto* listener = EventListenerController::create();
    listener->onConnected = [&seen](Controller* pad, Event*) { seen.push_back("connected " + pad->getDeviceName()); };
    listener->onDisconnected = [&seen](Controller* pad, Event*) { seen.push_back("gone " + std::to_string(pad->getDeviceId())); };
    listener->onKeyDown = [&seen](Controller* pad, int button, Event*) {
        // Adds " pressed" only if the pad's stored state was already updated when the listener is
        // called, so the expected text also checks that order.
        seen.push_back("down " + std::to_string(button) + (pad->getKeyStatus(button).isPressed ? " pressed" : ""));
    };
    listener->onKeyUp = [&seen](Controller*, int button, Event*) { seen.push_back("up " + std::to_string(button)); };
    listener->onAxisEvent = [&seen](Controller* pad, int axis, Event*) {
        seen.push_back("axis " + std::to_string(axis) + " " + std::to_string(pad->getAxisRawStatus(axis)));
    };
    dispatcher->addEventListenerWithFixedPriority(listener, 1);

    // 77 is the SDL instance id by which events find the pad, while the engine numbers the pad
    // itself, here 0. Attaching directly sends no connected event, so the expected list starts
    // with the button.
    Controller* pad = Controller::attach("Xbox 360 Controller", 77);
    EXPECT_EQ(pad->getDeviceId(), 0);
    EXPECT_EQ(Controller::s_allController.size(), 1u);

    EventTranslatorSDL translator(dispatcher);
    SDL_Event event{};
    event.type = SDL_JOYBUTTONDOWN;
    event.jbutton.which = 77;
    event.jbutton.button = 6;
    translator.translate(event);
    // Pad and button number stay in the event, so changing the type is enough to release the same
    // button.
    event.type = SDL_JOYBUTTONUP;
    translator.translate(event);
    event = SDL_Event{};
    event.type = SDL_JOYAXISMOTION;
    event.jaxis.which = 77;
    event.jaxis.axis = 4;
    // Both ends of SDL's uneven range must give a full unit. Dividing by 32768 alone would print
    // 0.999969 for the upper end, and dividing by 32767 alone would print -1.000031 for the lower
    // one.
    event.jaxis.value = -32768;
    translator.translate(event);
    event.jaxis.value = 32767;
    translator.translate(event);
    event.jaxis.which = 78; // an unknown pad changes nothing
    translator.translate(event);
    event = SDL_Event{};
    event.type = SDL_JOYDEVICEREMOVED;
    event.jdevice.which = 77;
    translator.translate(event);

    // Button 6 and axis 4 come through with the numbers SDL gave them. The removal reports the
    // engine's id 0, not 77, and takes the pad out of the shared list.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 6 pressed", "up 6", "axis 4 -1.000000", "axis 4 1.000000", "gone 0"}));
    EXPECT_TRUE(Controller::s_allController.empty());
}

TEST_F(EngineEvents, PadHatsAreFourButtonsAfterThePadsOwnAndHeldPressesRepeat)
{
    std::vector<std::string> seen;
    auto* listener = EventListenerController::create();
    listener->onKeyDown = [&seen](Controller*, int button, Event*) { seen.push_back("down " + std::to_string(button)); };
    listener->onKeyUp = [&seen](Controller*, int button, Event*) { seen.push_back("up " + std::to_string(button)); };
    listener->onKeyRepeat = [&seen](Controller*, int button, Event*) { seen.push_back("repeat " + std::to_string(button)); };
    dispatcher->addEventListenerWithFixedPriority(listener, 1);
    // The 10 is the pad's own button count, and hat buttons are numbered from there: 10 + 4 * hat
    // + direction. Down on hat 1 is therefore 10 + 4 + 2 = 16.
    Controller* pad = Controller::attach("Generic pad", 90, nullptr, 10);
    EventTranslatorSDL translator(dispatcher);

    // Sends one hat position and returns only the events it caused. The pad keeps its held buttons
    // between calls, so the expectations below form one sequence and can't be reordered.
    auto hat = [&](int number, Uint8 value) {
        SDL_Event event{};
        event.type = SDL_JOYHATMOTION;
        event.jhat.which = 90;
        event.jhat.hat = static_cast<Uint8>(number);
        event.jhat.value = value;
        seen.clear();
        translator.translate(event);
        return seen;
    };
    using Seen = std::vector<std::string>;
    // Hat 0 is buttons 10 up, 11 right, 12 down, 13 left; hat 1 follows with 14-17.
    EXPECT_EQ(hat(0, SDL_HAT_UP), (Seen{"down 10"}));
    // A hat reports its whole position, so moving from up to right-up still includes up: button 10
    // is already held and repeats, and 11 is new.
    EXPECT_EQ(hat(0, SDL_HAT_RIGHTUP), (Seen{"repeat 10", "down 11"}));
    EXPECT_EQ(hat(0, SDL_HAT_RIGHT), (Seen{"up 10", "repeat 11"}));
    // The jump from right to left-down releases 11 and presses two buttons at once, reported in
    // ascending button order.
    EXPECT_EQ(hat(0, SDL_HAT_LEFTDOWN), (Seen{"up 11", "down 12", "down 13"}));
    EXPECT_EQ(hat(0, SDL_HAT_CENTERED), (Seen{"up 12", "up 13"}));
    // Centring a hat that is already centred has nothing to release and sends nothing.
    EXPECT_EQ(hat(0, SDL_HAT_CENTERED), Seen{});
    EXPECT_EQ(hat(1, SDL_HAT_DOWN), (Seen{"down 16"}));
    EXPECT_TRUE(pad->getKeyStatus(16).isPressed);
    // Button 12 is down on hat 0, released earlier; pressing down on hat 1 must not mark it as
    // held.
    EXPECT_FALSE(pad->getKeyStatus(12).isPressed);

    // A button reported down while held is a repeat.
    SDL_Event event{};
    event.type = SDL_JOYBUTTONDOWN;
    event.jbutton.which = 90;
    event.jbutton.button = 3;
    seen.clear();
    translator.translate(event);
    translator.translate(event);
    EXPECT_EQ(seen, (Seen{"down 3", "repeat 3"}));
    // The pad list is static, so the pad is detached here to keep it from showing up in later
    // tests.
    Controller::detach(pad);
}
