/*
 * Keeps what the mouse reported and ages it with each update, so that moves and wheel notches read
 * as events that expire. setMove and setScrollPoint clear a seen flag; the next update only sets
 * it again, and later updates expire the value. Button records are made on first request and age
 * through their own update. Changes to the points, flags and list bump the shared revision, so
 * that answers worked out from older input are not reused.
 */
#include "input/InputMouseData.h"

#include <new>

InputMouseData* InputMouseData::create()
{
    auto* result = new (std::nothrow) InputMouseData();
    if (result && result->init()) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

InputMouseData::~InputMouseData()
{
    CC_SAFE_RELEASE(_inputList);
}

bool InputMouseData::init()
{
    setInputList(cocos2d::__Dictionary::create());
    return _inputList != nullptr;
}

void InputMouseData::setInputList(cocos2d::__Dictionary* list)
{
    InputRevision::bump();
    // Retaining before releasing keeps the list alive when the same one is set again.
    CC_SAFE_RETAIN(list);
    CC_SAFE_RELEASE(_inputList);
    _inputList = list;
}

void InputMouseData::reset()
{
    InputRevision::bump();
    _point = _oldPoint = _movePoint = _startPoint = _scrollPoint = _oldScrollPoint = cocos2d::Vec2::ZERO;
    _move = _moveSeen = _wheelTrigger = _wheelRelease = _wheelSeen = false;
    // Drops the records themselves, so an unretained pointer from getInputData must not be used
    // after a reset.
    _inputList->removeAllObjects();
}

void InputMouseData::update()
{
    InputRevision::bump();
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(_inputList, element)
    {
        static_cast<InputData*>(element->getObject())->update();
    }
    // A move lasts through one update: the first after setMove marks it seen, the second clears
    // it.
    if (_moveSeen && _move)
        _move = false;
    _moveSeen = true;
    // The first ageing after a wheel event only marks it seen.
    if (_wheelSeen) {
        // After a notch of (0, 1) the first update leaves trigger and point readable, the second
        // moves (0, 1) to the old point and zeroes the current one, the third raises the release
        // and the fourth clears it. A notch of (0, 0) raises no release.
        if (_wheelRelease) {
            _wheelRelease = false;
            _scrollPoint = _oldScrollPoint = cocos2d::Vec2::ZERO;
        } else {
            if (!_wheelTrigger && _scrollPoint == cocos2d::Vec2::ZERO && _oldScrollPoint != cocos2d::Vec2::ZERO)
                _wheelRelease = true;
            if (!_wheelRelease) {
                _oldScrollPoint = _scrollPoint;
                _scrollPoint = cocos2d::Vec2::ZERO;
            }
        }
        _wheelTrigger = false;
    }
    _wheelSeen = true;
}

InputMouseData::InputData* InputMouseData::getInputData(int button)
{
    if (auto* found = static_cast<InputData*>(_inputList->objectForKey(button)))
        return found;
    InputData* created = InputData::create(button);
    _inputList->setObject(created, button);
    return created;
}

bool InputMouseData::isPressOr() const
{
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(_inputList, element)
    {
        if (static_cast<InputData*>(element->getObject())->getPress())
            return true;
    }
    return false;
}

cocos2d::Vec2 InputMouseData::setPoint(const cocos2d::Vec2& point)
{
    InputRevision::bump();
    const cocos2d::Vec2 old = _point;
    _oldPoint = _point;
    _point = point;
    return old;
}

cocos2d::Vec2 InputMouseData::setScrollPoint(const cocos2d::Vec2& point)
{
    InputRevision::bump();
    const cocos2d::Vec2 old = _scrollPoint;
    _oldScrollPoint = _scrollPoint;
    _scrollPoint = point;
    // A notch that arrives during the release of an earlier one starts the sequence over.
    _wheelRelease = false;
    _wheelSeen = false;
    _wheelTrigger = true;
    return old;
}
