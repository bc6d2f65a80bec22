// The playback of one motion: the current direction and play position, advanced every frame
// with loops, reverse play and fixed frames; the values of the current frame go to the concrete
// player through callbacks.
#pragma once

#include "animation/AnimationDirection.h"
#include "base/CCDictionary.h"
#include "base/CCPrefetch.h"
#include "data/MotionData.h"

#include <functional>
#include <string>

namespace vexa {

class AnimationMotion : public cocos2d::Ref {
public:
    std::function<void(cocos2d::SpriteFrame*, const cocos2d::Rect&)> frameImageCallback;
    std::function<void(bool)> flipXCallback;
    std::function<void(bool)> flipYCallback;
    std::function<void(uint8_t)> alphaCallback;
    std::function<void(uint8_t, uint8_t, uint8_t)> colorCallback;
    std::function<void(float, float)> scaleCallback;
    std::function<void(float)> rotationCallback;
    std::function<void(float, float)> offsetCallback;
    std::function<void(float, float)> centerCallback;

    static AnimationMotion* create(data::MotionData* motionData, data::ResourceInfoData* resourceInfo);

    virtual bool init(data::MotionData* motionData, data::ResourceInfoData* resourceInfo);
    const char* getName() const;
    AnimationDirection* getAnimationDirection(int id) const;
    AnimationDirection* getAnimationDirection(const std::string& name) const;
    int getAnimationDirectionCount() const;
    void play(int directionId);
    // Starts the direction fast-forwarded by whole engine frames covering the seconds.
    void play(int directionId, float seconds);
    void stop();
    void update(float dt);
    bool isRunning() const { return getCurrentDirection() != nullptr; }
    bool isAnimationFinished() const;
    bool isAllAnimationFinished() const { return _allAnimationFinished; }
    virtual bool getReachedLastFrame() const { return _reachedLastFrame; }
    float getPlayTime() const { return _playTime; }
    void setPlayTime(float seconds) { _playTime = seconds; }
    float getElapsed300() const { return _elapsed300; }
    void setElapsed300(float value) { _elapsed300 = value; }
    void setKeepPosition(bool keep) { _keepPosition = keep; }
    // Starts loading what getCurrentDirection reads: the table pointer and the field.
    void prefetchCurrentDirectionField() const
    {
        cocos2d::prefetchBytes(this, 1);
        cocos2d::prefetchBytes(&mCurrentDirection, sizeof mCurrentDirection);
    }

    VEXA_RETAIN(cocos2d::__Dictionary, AnimationDirectionList)
    VEXA_RETAIN(data::MotionData, MotionData)
    VEXA_RETAIN(AnimationDirection, CurrentDirection)
    VEXA_VALUE(unsigned int, FrameDataNo, 0)
    VEXA_VALUE(bool, Ignored, false)
    VEXA_VALUE(int, FixedFrameNo, -2)

protected:
    AnimationMotion() = default;

private:
    void start(int directionId);
    // The position after dt; skipping differs in three small ways (see skipOneFrame).
    float advance(float t, float dt, float length, bool skipping);
    void skipOneFrame(float dt);
    void settleFrame(float t, float dt, AnimationFrame* cur);
    void applyValues(AnimationFrame* cur, AnimationFrame* next, int t300, float dur, float into);
    float getSplineInterpolate(int time300, int index, const std::string& name) const;
    static float getFrameKeyframeValue(const data::FrameData* frame, const std::string& name);

    bool _allAnimationFinished = false;
    bool _reachedLastFrame = false;
    float _playTime = 0.0f;
    unsigned int _loopCounter = 0;
    bool _frameChanged = false;
    bool _reversing = false;
    float _elapsed300 = 0.0f;
    bool _keepPosition = false;
};

} // namespace vexa
