/*
 * Turns the raw reports of one pad into 32 records with trigger, press and release flags. Axis
 * reports enter through applyAxis(), which writes the axis records; update() then ages the flags
 * and, for the two known pad kinds, derives the stick directions from those axis records. The pad
 * kind is not stored but read from the device name each time, so a new name changes how axes are
 * routed. Changes bump InputRevision, which InputManager compares to tell whether its kept answers
 * still hold.
 */
#include "input/InputGamepadData.h"

#include "input/InputButtonState.h"

#include <cmath>
#include <cstring>
#include <new>

InputGamepadData::InputData* InputGamepadData::InputData::create(int type)
{
    auto* result = new (std::nothrow) InputData();
    if (result && result->init(type)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool InputGamepadData::InputData::init(int type)
{
    _type = type;
    reset();
    return true;
}

void InputGamepadData::InputData::reset()
{
    InputRevision::bump();
    _trigger = _press = _release = false;
    _oldValue = _value = 0.0f;
    // No press or release is waiting to be aged, so both count as seen.
    _triggerSeen = _releaseSeen = true;
    _valueSet = false;
}

void InputGamepadData::InputData::down()
{
    InputRevision::bump();
    _triggerSeen = false;
    _trigger = true;
    _press = true;
}

void InputGamepadData::InputData::up()
{
    InputRevision::bump();
    _press = false;
    _releaseSeen = false;
    _release = true;
}

void InputGamepadData::InputData::update()
{
    InputRevision::bump();
    ageInputFlags(_trigger, _triggerSeen, _release, _releaseSeen);
}

void InputGamepadData::InputData::applyValue(float value, bool triggerAxis)
{
    InputRevision::bump();
    // The first value after a reset is only a baseline: old and new are equal, so neither down()
    // nor up() runs. A trigger axis that first reports -1 therefore raises no release.
    if (!_valueSet) {
        _oldValue = value;
        _valueSet = true;
    } else {
        _oldValue = _value;
    }
    _value = value;
    if (value == _oldValue)
        return;
    // A trigger axis is measured from its rest at -1: -0.6 gives 0.4 and goes to up(), -0.4 gives
    // 0.6 and goes to down(). A stick at -0.6 gives 0.6 and goes to down().
    const float magnitude = triggerAxis ? std::fabs(value + 1.0f) : std::fabs(value);
    if (magnitude > 0.5f)
        down();
    else
        up();
}

InputGamepadData* InputGamepadData::create()
{
    auto* result = new (std::nothrow) InputGamepadData();
    if (result && result->init()) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

InputGamepadData::EnumGamepadType InputGamepadData::gamepadTypeOf(const char* name)
{
    if (name && std::strstr(name, "Xbox 360 Controller"))
        return kXbox360;
    if (name && std::strstr(name, "Wireless Controller"))
        return kWirelessController;
    return kOther;
}

InputGamepadData::~InputGamepadData()
{
    CC_SAFE_RELEASE(_name);
    CC_SAFE_RELEASE(_inputList);
}

bool InputGamepadData::init()
{
    setInputList(cocos2d::__Dictionary::create());
    if (!_inputList)
        return false;
    for (int id = 0; id < INPUT_COUNT; ++id) {
        InputData* input = InputData::create(InputData::kButton);
        if (!input)
            return false;
        _inputList->setObject(input, id);
    }
    setup(kXbox360);
    return true;
}

void InputGamepadData::setName(cocos2d::__String* name)
{
    InputRevision::bump();
    // Retaining before releasing keeps the string alive when the one already held is set again.
    CC_SAFE_RETAIN(name);
    CC_SAFE_RELEASE(_name);
    _name = name;
}

void InputGamepadData::setInputList(cocos2d::__Dictionary* list)
{
    InputRevision::bump();
    CC_SAFE_RETAIN(list);
    CC_SAFE_RELEASE(_inputList);
    _inputList = list;
}

void InputGamepadData::setup(int gamepadType)
{
    InputRevision::bump();
    if (gamepadType < kXbox360 || gamepadType > kOther)
        return;
    for (int id = 0; id < INPUT_COUNT; ++id) {
        int type = InputData::kButton;
        // On a kOther pad ids 18 to 31 are 14 half axes, two for each of 7 axes. A known pad has
        // whole axes in 18 to 23.
        if (id >= FIRST_AXIS)
            type = gamepadType == kOther || id >= 24 ? InputData::kHalfAxis : InputData::kAxis;
        getInput(id)->setType(type);
    }
}

void InputGamepadData::reset()
{
    InputRevision::bump();
    for (int id = 0; id < INPUT_COUNT; ++id)
        getInput(id)->reset();
    // Without a name getGamepadType() answers kOther, while the record types stay as setup() last
    // left them.
    setName(nullptr);
    _connected = false;
    _ignored = false;
}

void InputGamepadData::setNameWithChar(const char* name)
{
    setName(name ? cocos2d::__String::create(name) : nullptr);
}

InputGamepadData::InputData* InputGamepadData::getInput(int id) const
{
    if (id < 0 || id >= INPUT_COUNT)
        return nullptr;
    return static_cast<InputData*>(_inputList->objectForKey(id));
}

void InputGamepadData::update()
{
    InputRevision::bump();
    for (int id = 0; id < 24; ++id)
        getInput(id)->update();
    const EnumGamepadType type = getGamepadType();
    // Directions are written before their own records age below, so a new direction press is aged
    // once in this call, like a press that came from the device between two updates.
    if (type == kXbox360 || type == kWirelessController)
        deriveStickDirections(type);
    for (int id = 24; id < INPUT_COUNT; ++id)
        getInput(id)->update();
}

void InputGamepadData::deriveStickDirections(EnumGamepadType type)
{
    // Per stick: the axis record and the records of its positive and negative side.
    struct Stick {
        int axis;
        int positive;
        int negative;
    };
    const bool wireless = type == kWirelessController;
    // The Wireless Controller reports up as negative, and its right stick's vertical axis is 5.
    const Stick sticks[] = {
        {18, 25, 27},
        {19, wireless ? 26 : 24, wireless ? 24 : 26},
        {20, 29, 31},
        {wireless ? 23 : 21, wireless ? 30 : 28, wireless ? 28 : 30},
    };
    for (const Stick& stick : sticks) {
        const float value = getInput(stick.axis)->getValue();
        // Zero goes to both sides and so releases a held direction. The dead zone in applyAxis()
        // is what turns a stick resting near the centre into an exact zero.
        if (value >= 0.0f)
            getInput(stick.positive)->applyValue(value, false);
        if (value <= 0.0f)
            getInput(stick.negative)->applyValue(value, false);
    }
}

void InputGamepadData::applyAxis(int axis, float value)
{
    InputRevision::bump();
    constexpr float kDeadZone = 0.05f;
    if (axis < 0)
        return;
    if (std::fabs(value) <= kDeadZone)
        value = 0.0f;
    const EnumGamepadType type = getGamepadType();
    if (type == kOther) {
        // Axis 2 at -0.7 goes to record 18 + 4 = 22, at 0.7 to record 23, and zero to both. Axis 7
        // would need record 32, for which getInput() gives null, so its value is dropped.
        if (value <= 0.0f)
            if (InputData* input = getInput(FIRST_AXIS + 2 * axis))
                input->applyValue(value, false);
        if (value >= 0.0f)
            if (InputData* input = getInput(FIRST_AXIS + 1 + 2 * axis))
                input->applyValue(value, false);
        return;
    }
    const bool triggerAxis = type == kXbox360 ? (axis == 4 || axis == 5) : (axis == 3 || axis == 4);
    if (FIRST_AXIS + axis < INPUT_COUNT)
        getInput(FIRST_AXIS + axis)->applyValue(value, triggerAxis);
}
