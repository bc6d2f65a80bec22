/*
 * Keeps a pad's names in step with its connection: init() and poll() call nameAfterPad() while the
 * pad is connected, and the device name doubles as the mark that naming is done.
 */
#include "debug/DebugDeviceController.h"

#include "input/InputManager.h"

#include <cstring>

namespace vexa {

bool DebugDeviceController::init(int controllerId)
{
    _id = controllerId;
    if (isConnected())
        nameAfterPad();
    return true;
}

void DebugDeviceController::setDeviceName(cocos2d::__String* name)
{
    mDeviceName.reset(name);
    // Inputs belong to the named device, so each name change, to null as well, starts an empty
    // list.
    setInputList(cocos2d::__Array::create());
}

void DebugDeviceController::setDisplayName(cocos2d::__String* name) { mDisplayName.reset(name); }

bool DebugDeviceController::isConnected() const
{
    InputDataRaw* raw = InputManager::getInstance()->getInputDataRaw();
    InputGamepadData* pad = raw ? raw->getGamepad(_id) : nullptr;
    return pad && pad->getConnected();
}

void DebugDeviceController::poll()
{
    if (isConnected()) {
        nameAfterPad();
    } else if (mDeviceName.get()) {
        setDeviceName(nullptr);
    }
}

void DebugDeviceController::nameAfterPad()
{
    if (mDeviceName.get())
        return;
    // Both callers test isConnected() first, so neither the raw data nor the pad is null here.
    const char* name = InputManager::getInstance()->getInputDataRaw()->getGamepad(_id)->getName();
    name = name ? name : "";
    setDeviceName(cocos2d::__String::create(name));
    if (std::strstr(name, "Xbox 360 Controller"))
        setDisplayName(cocos2d::__String::create("Controller 01"));
    else if (std::strstr(name, "Wireless Controller"))
        setDisplayName(cocos2d::__String::create("Controller 02"));
    else
        setDisplayName(cocos2d::__String::create(name));
}

} // namespace vexa
