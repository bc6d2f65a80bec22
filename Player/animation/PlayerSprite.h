// A project image laid over an object by its filter effects: it fades to an opacity when set,
// fades out when the effects are removed, and its Player takes it away once it is invisible.
#pragma once

#include "2d/CCSprite.h"
#include "EventTimer.h"

namespace vexa {

class PlayerSprite : public cocos2d::Sprite {
public:
    // Moves an integer opacity from its start value to its target over the timer's run.
    class OpacityTimer : public EventTimer {
    public:
        static OpacityTimer* create();
        virtual bool init(int value);

        int getValue() const { return _value; }
        int getTargetValue() const { return _targetValue; }
        void setTargetValue(int value) { _targetValue = value; }
        int getStartValue() const { return _startValue; }
        void setStartValue(int value) { _startValue = value; }
        int getPreviousValue() const { return _previousValue; }
        // Starts a move from the current value to the target; it snaps to the target at the end.
        void fadeTo(int target, float seconds);

    protected:
        OpacityTimer() = default;

    private:
        void interpolate();
        void snapToTarget();

        int _value = 0;
        int _targetValue = 0;
        int _startValue = 0;
        int _previousValue = 0;
    };

    static PlayerSprite* create(int imageId, int opacity, float seconds);
    ~PlayerSprite() override;

    virtual bool init(int imageId, int opacity, float seconds);
    virtual int getImageId() const { return _imageId; }
    virtual void setImageId(int imageId) { _imageId = imageId; }
    virtual OpacityTimer* getOpacityTimer() const { return _opacityTimer; }
    virtual void setOpacityTimer(OpacityTimer* timer);
    void update(float dt) override;
    // Invisible for good: its fade ended (or never ran) at opacity 0.
    bool isFadedOut() const;

protected:
    PlayerSprite() = default;

private:
    int _imageId = -1;
    OpacityTimer* _opacityTimer = nullptr;
};

} // namespace vexa
