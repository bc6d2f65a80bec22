/*
 * Keeps the list of connected game pads and the last known state of their buttons and axes.
 * startDiscoveryController() opens the joysticks SDL reports, registers each with attach() and
 * announces it through the director's event dispatcher; stopDiscoveryController() does the
 * reverse. The state is not read from SDL here: it is whatever setKeyStatus() and
 * setAxisRawStatus() stored last.
 */
#include "base/CCController.h"

#include "base/CCDirector.h"
#include "base/CCEventController.h"
#include "base/CCEventDispatcher.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace cocos2d {

std::vector<Controller*> Controller::s_allController;

namespace {
void dispatchConnection(Controller* controller, bool connected)
{
    // The event lives on the stack, so listeners must not keep a pointer to it.
    EventController event(EventController::ControllerEventType::CONNECTION, controller, connected);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}
} // namespace

void Controller::startDiscoveryController()
{
    if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        return; // no joystick support here: simply no pads
    }
    SDL_JoystickEventState(SDL_ENABLE);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        if (!joystick) {
            continue;
        }
        const int instanceId = SDL_JoystickInstanceID(joystick);
        if (getControllerByInstanceId(instanceId)) {
            // SDL counts how often a joystick is opened. For a pad that is already registered,
            // this close balances the open above and leaves the pad's own handle open.
            SDL_JoystickClose(joystick);
            continue;
        }
        const char* name = SDL_JoystickName(joystick);
        dispatchConnection(attach(name ? name : "", instanceId, joystick), true);
    }
}

void Controller::stopDiscoveryController()
{
    while (!s_allController.empty()) {
        Controller* controller = s_allController.back();
        // Announced before detach(), which deletes the pad, so that listeners still get a live
        // object.
        dispatchConnection(controller, false);
        detach(controller);
    }
}

// Sends no event and does not check whether instanceId is already registered; both are up to the
// caller. With a real joystick the buttonCount passed in is replaced by SDL's number, and SDL's
// negative error answer becomes 0.
Controller* Controller::attach(const std::string& deviceName, int instanceId, void* joystick, int buttonCount)
{
    if (joystick)
        buttonCount = std::max(0, SDL_JoystickNumButtons(static_cast<SDL_Joystick*>(joystick)));
    // Takes the lowest free number: with pads 0, 1 and 2, after pad 1 leaves, the next arrival
    // becomes 1 again.
    int slot = 0;
    while (getControllerByDeviceId(slot)) {
        ++slot;
    }
    auto* controller = new Controller(deviceName, slot, instanceId, joystick, buttonCount);
    s_allController.push_back(controller);
    return controller;
}

// A pointer that is not in the list is ignored without being followed.
void Controller::detach(Controller* controller)
{
    auto it = std::find(s_allController.begin(), s_allController.end(), controller);
    if (it != s_allController.end()) {
        s_allController.erase(it);
        delete controller;
    }
}

Controller* Controller::getControllerByDeviceId(int deviceId)
{
    auto it = std::find_if(s_allController.begin(), s_allController.end(),
                           [deviceId](const Controller* c) { return c->_deviceId == deviceId; });
    return it == s_allController.end() ? nullptr : *it;
}

Controller* Controller::getControllerByInstanceId(int instanceId)
{
    auto it = std::find_if(s_allController.begin(), s_allController.end(),
                           [instanceId](const Controller* c) { return c->_instanceId == instanceId; });
    return it == s_allController.end() ? nullptr : *it;
}

Controller::Controller(const std::string& deviceName, int deviceId, int instanceId, void* joystick, int buttonCount)
    : _deviceName(deviceName), _deviceId(deviceId), _instanceId(instanceId), _joystick(joystick),
      _buttonCount(buttonCount)
{
}

Controller::~Controller()
{
    // The pad owns its joystick handle; a pad attached without one has nothing to close.
    if (_joystick) {
        SDL_JoystickClose(static_cast<SDL_Joystick*>(_joystick));
    }
}

Controller::KeyStatus Controller::getKeyStatus(int keyCode) const
{
    KeyStatus status;
    // Uses find() rather than [], so asking for an unknown button adds no entry.
    auto it = _buttons.find(keyCode);
    status.isPressed = it != _buttons.end() && it->second;
    status.value = status.isPressed ? 1.0f : 0.0f;
    return status;
}

float Controller::getAxisRawStatus(int axisCode) const
{
    auto it = _axes.find(axisCode);
    return it == _axes.end() ? 0.0f : it->second;
}

void Controller::setKeyStatus(int keyCode, bool pressed)
{
    _buttons[keyCode] = pressed;
}

void Controller::setAxisRawStatus(int axisCode, float value)
{
    // A value outside the range is cut to its nearer end: 1.2 is stored as 1.
    _axes[axisCode] = std::clamp(value, -1.0f, 1.0f);
}

} // namespace cocos2d
