/*
 * Owns the device records and hands the frame step and resets on to them. Pad connections arrive
 * by device id, which picks the record to set up or reset. The methods that change state bump the
 * shared input revision.
 */
#include "input/InputDataRaw.h"

#include "base/CCController.h"

#include <new>

InputDataRaw* InputDataRaw::create()
{
    auto* result = new (std::nothrow) InputDataRaw();
    if (result && result->init()) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

InputDataRaw::~InputDataRaw()
{
    CC_SAFE_RELEASE(_mouse);
    CC_SAFE_RELEASE(_gamepadList);
    CC_SAFE_RELEASE(_keyboard);
}

// Creates all the pad records up front, connected or not. reset and update rely on this and use
// getGamepad's result without a null check.
bool InputDataRaw::init()
{
    setMouse(InputMouseData::create());
    setGamepadList(cocos2d::__Dictionary::create());
    setKeyboard(InputKeyboardData::create());
    if (!_mouse || !_gamepadList || !_keyboard)
        return false;
    for (int pad = 0; pad < MAX_GAMEPAD; ++pad) {
        InputGamepadData* gamepad = InputGamepadData::create();
        if (!gamepad)
            return false;
        _gamepadList->setObject(gamepad, pad);
    }
    return true;
}

void InputDataRaw::setMouse(InputMouseData* mouse)
{
    InputRevision::bump();
    // Retained before the old one is released, so setting the same object again cannot free it.
    CC_SAFE_RETAIN(mouse);
    CC_SAFE_RELEASE(_mouse);
    _mouse = mouse;
}

void InputDataRaw::setGamepadList(cocos2d::__Dictionary* list)
{
    InputRevision::bump();
    CC_SAFE_RETAIN(list);
    CC_SAFE_RELEASE(_gamepadList);
    _gamepadList = list;
}

void InputDataRaw::setKeyboard(InputKeyboardData* keyboard)
{
    InputRevision::bump();
    CC_SAFE_RETAIN(keyboard);
    CC_SAFE_RELEASE(_keyboard);
    _keyboard = keyboard;
}

void InputDataRaw::reset()
{
    InputRevision::bump();
    _mouse->reset();
    _keyboard->reset();
    for (int pad = 0; pad < MAX_GAMEPAD; ++pad)
        getGamepad(pad)->reset();
}

void InputDataRaw::update()
{
    InputRevision::bump();
    for (int pad = 0; pad < MAX_GAMEPAD; ++pad)
        getGamepad(pad)->update();
    _keyboard->update();
    _mouse->update();
}

InputGamepadData* InputDataRaw::getGamepad(int padNumber) const
{
    if (padNumber < 0 || padNumber >= MAX_GAMEPAD)
        return nullptr;
    return static_cast<InputGamepadData*>(_gamepadList->objectForKey(padNumber));
}

void InputDataRaw::connected(cocos2d::Controller* controller)
{
    InputRevision::bump();
    InputGamepadData* pad = controller ? getGamepad(controller->getDeviceId()) : nullptr;
    // A pad already connected is left alone, so a repeated event does not run its setup again.
    if (!pad || pad->getConnected())
        return;
    // The name and the connected flag are in place before the type is read for setup.
    pad->setNameWithChar(controller->getDeviceName().c_str());
    pad->setConnected(true);
    pad->setup(pad->getGamepadType());
}

void InputDataRaw::disconnected(cocos2d::Controller* controller)
{
    InputRevision::bump();
    InputGamepadData* pad = controller ? getGamepad(controller->getDeviceId()) : nullptr;
    if (pad && pad->getConnected())
        pad->reset();
}

// Lets a button event that comes before the connection event still find a pad that is set up.
InputGamepadData* InputDataRaw::connectedGamepad(cocos2d::Controller* controller)
{
    InputGamepadData* pad = controller ? getGamepad(controller->getDeviceId()) : nullptr;
    if (pad && !pad->getConnected())
        connected(controller);
    return pad;
}
