#include "input/InputManager.h"

namespace {
InputManager* s_instance = nullptr;
}

InputManager* InputManager::getInstance()
{
    if (!s_instance)
        s_instance = new InputManager();
    return s_instance;
}

void InputManager::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

template <class Test>
bool InputManager::anyController(int controllerId, Test test) const
{
    if (controllerId > 0)
        return controllerId <= _controllerCount && test(controllerId);
    for (int id = 1; id <= _controllerCount; ++id) {
        if (test(id))
            return true;
    }
    return false;
}

bool InputManager::pressedNow(int controllerId, int key) const
{
    auto found = _pressed.find(controllerId);
    return found != _pressed.end() && found->second.count(key) > 0;
}

bool InputManager::pressedBefore(int controllerId, int key) const
{
    auto found = _previous.find(controllerId);
    return found != _previous.end() && found->second.count(key) > 0;
}

bool InputManager::isPressed(int key, int controllerId) const
{
    return anyController(controllerId, [&](int id) { return pressedNow(id, key); });
}

bool InputManager::isTriggered(int key, int controllerId) const
{
    return anyController(controllerId, [&](int id) { return pressedNow(id, key) && !pressedBefore(id, key); });
}

bool InputManager::isReleased(int key, int controllerId) const
{
    return anyController(controllerId, [&](int id) { return !pressedNow(id, key); });
}

bool InputManager::isReleasing(int key, int controllerId) const
{
    return anyController(controllerId, [&](int id) { return !pressedNow(id, key) && pressedBefore(id, key); });
}

bool InputManager::isNoneInput(int controllerId) const
{
    auto empty = [&](int id) {
        auto found = _pressed.find(id);
        return found == _pressed.end() || found->second.empty();
    };
    if (controllerId > 0)
        return controllerId > _controllerCount || empty(controllerId);
    for (int id = 1; id <= _controllerCount; ++id) {
        if (!empty(id))
            return false;
    }
    return true;
}

int InputManager::getPlayControllerId(int controllerValue) const
{
    return controllerValue > 0 ? controllerValue : -1;
}

void InputManager::setControllerCount(int count)
{
    _controllerCount = count < 0 ? 0 : count;
}

void InputManager::setPressed(int controllerId, int key, bool pressed)
{
    if (pressed)
        _pressed[controllerId].insert(key);
    else
        _pressed[controllerId].erase(key);
}

void InputManager::update()
{
    _previous = _pressed;
}
