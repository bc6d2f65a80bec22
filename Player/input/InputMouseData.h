// The mouse's raw state: cursor points (design resolution, origin bottom-left), button records
// (0 left, 1 right, 2 middle) and the wheel, whose notch reads over three frames.
#pragma once

#include "base/CCDictionary.h"
#include "base/CCRef.h"
#include "base/ccMacros.h"
#include "input/InputButtonState.h"
#include "input/InputRevision.h"
#include "math/CCGeometry.h"
#include "math/Vec2.h"

// Objects come from create, because update, reset and the button queries use the list made by init
// without testing it for null. Each setter bumps InputRevision; a new one must do so too, or kept
// answers would outlive the change.
class InputMouseData : public cocos2d::Ref {
public:
    using InputData = InputButtonState;

    // The result is autoreleased, so the caller retains it to keep it. Null when allocation or
    // init fails.
    static InputMouseData* create();
    // A bottom-left position as one measured from the top left of an area of that size.
    static cocos2d::Vec2 CalcTransLeftUp(const cocos2d::Vec2& point, const cocos2d::Size& size)
    {
        // With a height of 720, y 700 becomes 20; a second call with the same size gives the first
        // point back.
        return cocos2d::Vec2(point.x, size.height - point.y);
    }
    ~InputMouseData() override;

    virtual bool init();
    virtual const cocos2d::Vec2& getMovePoint() const { return _movePoint; }
    virtual void setMovePoint(const cocos2d::Vec2& point)
    {
        _movePoint = point;
        InputRevision::bump();
    }
    virtual const cocos2d::Vec2& getStartPoint() const { return _startPoint; }
    virtual void setStartPoint(const cocos2d::Vec2& point)
    {
        _startPoint = point;
        InputRevision::bump();
    }
    virtual cocos2d::__Dictionary* getInputList() const { return _inputList; }
    // Retains the list. Its objects must be InputData, since they are cast unchecked.
    virtual void setInputList(cocos2d::__Dictionary* list);
    virtual bool getWheelTrigger() const { return _wheelTrigger; }
    // Sets the flag alone; setScrollPoint is what starts a whole notch.
    virtual void setWheelTrigger(bool value)
    {
        _wheelTrigger = value;
        InputRevision::bump();
    }
    virtual bool getWheelRelease() const { return _wheelRelease; }
    virtual void setWheelRelease(bool value)
    {
        _wheelRelease = value;
        InputRevision::bump();
    }

    void reset();
    // Meant to run once a frame, as each call takes the move and wheel states one step further.
    void update();
    InputData* getInputData(int button);
    bool isPressOr() const;
    // Returns the point it replaces.
    cocos2d::Vec2 setPoint(const cocos2d::Vec2& point);
    // Returns the scroll point it replaces, which also becomes the old scroll point.
    cocos2d::Vec2 setScrollPoint(const cocos2d::Vec2& point);
    // Clearing the seen mark gives a repeated move another full frame.
    void setMove(bool move)
    {
        _move = move;
        _moveSeen = false;
        InputRevision::bump();
    }
    bool getMove() const { return _move; }
    const cocos2d::Vec2& getPoint() const { return _point; }
    const cocos2d::Vec2& getScrollPoint() const { return _scrollPoint; }
    const cocos2d::Vec2& getOldScrollPoint() const { return _oldScrollPoint; }

protected:
    InputMouseData() = default;

private:
    // _oldScrollPoint lets update tell a notch that has just ended from a wheel at rest, as
    // _scrollPoint is zero in both.
    cocos2d::Vec2 _point, _oldPoint, _movePoint, _startPoint, _scrollPoint, _oldScrollPoint;
    cocos2d::__Dictionary* _inputList = nullptr;
    bool _move = false;
    // True once an update has run since the last setMove or reset; a move expires only then.
    bool _moveSeen = false;
    bool _wheelTrigger = false;
    bool _wheelRelease = false;
    // The same mark for setScrollPoint: while it is false, update leaves the wheel state alone.
    bool _wheelSeen = false;
};
