/*
 * Connects the engine's input events to the raw device records. registerInputListener installs one
 * listener each for pads, mouse and keyboard, and their callbacks write straight into the records
 * of the InputManager's current InputDataRaw. The callbacks only record what happened; ageing the
 * flags is left to the frame step of the records.
 */
#include "input/InputEventListener.h"

#include "base/CCController.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventListenerController.h"
#include "base/CCEventListenerKeyboard.h"
#include "base/CCEventListenerMouse.h"
#include "input/InputDataRaw.h"
#include "input/InputManager.h"

namespace {

// Asked anew at every event instead of being captured, so the listeners follow a replaced data
// object. It may be null, and the callbacks then drop the event.
InputDataRaw* raw()
{
    return InputManager::getInstance()->getInputDataRaw();
}

// The records are keyed by the runtime's key codes, not the engine's, so the code is converted
// first. A negative result means the key has no record.
InputKeyboardData::InputData* keyRecord(cocos2d::EventKeyboard::KeyCode key)
{
    InputDataRaw* data = raw();
    const int code = InputKeyboardData::runtimeKeyCode(static_cast<int>(key));
    if (!data || code < 0)
        return nullptr;
    return data->getKeyboard()->getInputData(code);
}

// Goes through connectedGamepad, so a first button press also connects the pad.
InputGamepadData::InputData* padButton(cocos2d::Controller* controller, int button)
{
    InputDataRaw* data = raw();
    InputGamepadData* pad = data ? data->connectedGamepad(controller) : nullptr;
    return pad ? pad->getInput(button) : nullptr;
}

} // namespace

void InputEventListener::registerInputListener(cocos2d::EventDispatcher* dispatcher, cocos2d::Node* node)
{
    registerGamepadListener(dispatcher, node);
    registerMouseListener(dispatcher, node);
    registerKeyboardListener(dispatcher, node);
    // Started last, so the connection listener is already in place when discovery reports a pad.
    cocos2d::Controller::startDiscoveryController();
}

void InputEventListener::registerGamepadListener(cocos2d::EventDispatcher* dispatcher, cocos2d::Node* node)
{
    auto* listener = cocos2d::EventListenerController::create();
    listener->onConnected = [](cocos2d::Controller* controller, cocos2d::Event*) {
        if (InputDataRaw* data = raw())
            data->connected(controller);
    };
    listener->onDisconnected = [](cocos2d::Controller* controller, cocos2d::Event*) {
        if (InputDataRaw* data = raw())
            data->disconnected(controller);
    };
    listener->onKeyDown = [](cocos2d::Controller* controller, int button, cocos2d::Event*) {
        if (auto* input = padButton(controller, button))
            input->down();
    };
    listener->onKeyUp = [](cocos2d::Controller* controller, int button, cocos2d::Event*) {
        if (auto* input = padButton(controller, button))
            input->up();
    };
    listener->onKeyRepeat = [](cocos2d::Controller* controller, int button, cocos2d::Event*) {
        // A repeat only keeps the button held. Calling down here would trigger it again on every
        // repeat.
        if (auto* input = padButton(controller, button))
            input->setPress(true);
    };
    listener->onAxisEvent = [](cocos2d::Controller* controller, int axis, cocos2d::Event*) {
        InputDataRaw* data = raw();
        InputGamepadData* pad = data && controller ? data->getGamepad(controller->getDeviceId()) : nullptr;
        // Unlike a button, an axis event does not connect a pad; its values are dropped until the
        // pad is connected.
        if (pad && pad->getConnected())
            pad->applyAxis(axis, controller->getAxisRawStatus(axis));
    };
    // Scene graph priority ties the listener to the node, so it is removed along with the node.
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
}

void InputEventListener::registerMouseListener(cocos2d::EventDispatcher* dispatcher, cocos2d::Node* node)
{
    auto* listener = cocos2d::EventListenerMouse::create();
    listener->onMouseDown = [](cocos2d::EventMouse* event) {
        InputDataRaw* data = raw();
        if (!data)
            return;
        InputMouseData* mouse = data->getMouse();
        mouse->getInputData(static_cast<int>(event->getMouseButton()))->down();
        // A press puts both the start and the move point at the pointer, so a drag begins with no
        // distance between them.
        mouse->setMovePoint(event->getLocation());
        mouse->setStartPoint(event->getLocation());
    };
    listener->onMouseUp = [](cocos2d::EventMouse* event) {
        InputDataRaw* data = raw();
        if (!data)
            return;
        InputMouseData* mouse = data->getMouse();
        mouse->getInputData(static_cast<int>(event->getMouseButton()))->up();
        mouse->setMovePoint(event->getLocation());
    };
    listener->onMouseMove = [](cocos2d::EventMouse* event) {
        InputDataRaw* data = raw();
        if (!data)
            return;
        InputMouseData* mouse = data->getMouse();
        mouse->setPoint(event->getLocation());
        mouse->setMove(true);
        // The point follows every movement, but the move point only while a button is held, so it
        // keeps the last drag position after the release.
        if (mouse->isPressOr())
            mouse->setMovePoint(event->getLocation());
    };
    listener->onMouseScroll = [](cocos2d::EventMouse* event) {
        if (InputDataRaw* data = raw())
            data->getMouse()->setScrollPoint(cocos2d::Vec2(event->getScrollX(), event->getScrollY()));
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
}

// Keys without a runtime code yield no record and are skipped in both callbacks.
void InputEventListener::registerKeyboardListener(cocos2d::EventDispatcher* dispatcher, cocos2d::Node* node)
{
    auto* listener = cocos2d::EventListenerKeyboard::create();
    listener->onKeyPressed = [](cocos2d::EventKeyboard::KeyCode key, cocos2d::Event*) {
        if (auto* record = keyRecord(key))
            record->down();
    };
    listener->onKeyReleased = [](cocos2d::EventKeyboard::KeyCode key, cocos2d::Event*) {
        if (auto* record = keyRecord(key))
            record->up();
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
}
