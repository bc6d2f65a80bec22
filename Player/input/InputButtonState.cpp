/*
 * Turns key and button events into trigger, press and release flags, ages them by frame, and bumps
 * the shared input revision at each change.
 */
#include "input/InputButtonState.h"

#include <new>

InputButtonState* InputButtonState::create(int id)
{
    auto* result = new (std::nothrow) InputButtonState();
    if (result && result->init(id)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool InputButtonState::init(int id)
{
    _id = id;
    _trigger = _press = _release = false;
    _triggerSeen = _releaseSeen = true;
    return true;
}

void InputButtonState::down()
{
    InputRevision::bump();
    // Marked unseen so that the first update keeps the trigger and the second clears it.
    _triggerSeen = false;
    _trigger = true;
    _press = true;
}

void InputButtonState::up()
{
    InputRevision::bump();
    _press = false;
    _releaseSeen = false;
    _release = true;
}

void InputButtonState::update()
{
    InputRevision::bump();
    ageInputFlags(_trigger, _triggerSeen, _release, _releaseSeen);
}
