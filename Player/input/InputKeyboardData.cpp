/*
 * Keeps the press state of the keyboard in a dictionary from runtime key code to record.
 * runtimeKeyCode() first folds an engine code onto the code the records use, getInputData() finds
 * or makes the record, and update() ages the flags of the records made so far. The dictionary owns
 * the records.
 */
#include "input/InputKeyboardData.h"

#include <new>

InputKeyboardData* InputKeyboardData::create()
{
    auto* result = new (std::nothrow) InputKeyboardData();
    if (result && result->init()) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

InputKeyboardData::~InputKeyboardData()
{
    CC_SAFE_RELEASE(_inputList);
}

bool InputKeyboardData::init()
{
    setInputList(cocos2d::__Dictionary::create());
    return _inputList != nullptr;
}

void InputKeyboardData::setInputList(cocos2d::__Dictionary* list)
{
    InputRevision::bump();
    CC_SAFE_RETAIN(list);
    CC_SAFE_RELEASE(_inputList);
    _inputList = list;
}

void InputKeyboardData::reset()
{
    InputRevision::bump();
    // Drops the records themselves instead of clearing their flags, so a pointer taken from
    // getInputData() must not be kept across a reset.
    _inputList->removeAllObjects();
    _ignored = false;
}

void InputKeyboardData::update()
{
    InputRevision::bump();
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(_inputList, element)
    {
        static_cast<InputData*>(element->getObject())->update();
    }
}

// Even a plain question about a key stores a record for it, which update() then visits until the
// next reset().
InputKeyboardData::InputData* InputKeyboardData::getInputData(int keyCode)
{
    if (auto* found = static_cast<InputData*>(_inputList->objectForKey(keyCode)))
        return found;
    InputData* created = InputData::create(keyCode);
    _inputList->setObject(created, keyCode);
    return created;
}

int InputKeyboardData::runtimeKeyCode(int engineKeyCode)
{
    // The engine's numbering with the duplicates (right-hand modifiers, keypad keys, small
    // letters, Enter) folded onto one key, and keys the game has no use for dropped.
    constexpr int kFirstSmallLetter = 124, kLastSmallLetter = 149, kFirstCapital = 93;
    if (engineKeyCode <= 0 || engineKeyCode > 165)
        return -1;
    // Code 126 becomes 93 + 126 - 124 = 95, and the last one, 149, becomes 118.
    if (engineKeyCode >= kFirstSmallLetter && engineKeyCode <= kLastSmallLetter)
        return kFirstCapital + engineKeyCode - kFirstSmallLetter;
    if (engineKeyCode >= 159 && engineKeyCode <= 163)
        return -1;
    // No result of this table is itself remapped, so a code that has already been converted passes
    // through unchanged.
    switch (engineKeyCode) {
    case 13: return 12;
    case 15: return 14;
    case 17: return 16;
    case 31: return 71;
    case 32: return 73;
    case 33: return 70;
    case 34: return 75;
    case 36: return 21;
    case 37: return 28;
    case 38: return 22;
    case 39: return 26;
    case 40: return 81;
    case 41: return 27;
    case 42: return 24;
    case 43: return 29;
    case 44: return 25;
    case 45: return 20;
    case 46: return 23;
    case 154:
    case 155: return -1;
    case 164: return 10;
    default: return engineKeyCode;
    }
}
