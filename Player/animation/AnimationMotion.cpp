/*
 * Plays one direction of a motion at a time and sends the current frame's picture and values out
 * through callbacks and its sounds to the audio manager. start chooses the direction; update first
 * shows the state at _playTime, then moves the time with advance and picks the next frame with
 * settleFrame, so a dt shows its effect in the following update. skipOneFrame uses the same two
 * methods without output, which lets play begin part way in. Positions are kept in seconds, frame
 * borders in 1/300 s.
 */
#include "animation/AnimationMotion.h"

#include "SplineInterp.h"
#include "audio/AudioManager.h"
#include "base/CCDirector.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace vexa {

namespace {

// Keeps the low eight bits, so 256 becomes 0 and 300 becomes 44; only spline results arrive
// already limited to 0 to 255.
uint8_t lowByte(float value)
{
    return static_cast<uint8_t>(static_cast<int>(value) & 0xff);
}

// A position wrapped into a loop of that length; a loop of no length stays at its start.
float wrap(float t, float length)
{
    // 2.5 in a loop of 1 gives 0.5: however many loops a long tick spans, one position remains.
    return length > 0.0f ? std::fmod(t, length) : 0.0f;
}

struct FrameField {
    const char* name;
    float (*read)(const data::FrameData*);
};

const FrameField frameFields[] = {
    {"frameCount300", [](const data::FrameData* f) { return static_cast<float>(f->getFrameCount300()); }},
    {"interpType", [](const data::FrameData* f) { return static_cast<float>(f->getInterpType()); }},
    {"playSe", [](const data::FrameData* f) { return f->getPlaySe() ? 1.0f : 0.0f; }},
    {"playSeId", [](const data::FrameData* f) { return static_cast<float>(f->getPlaySeId()); }},
    {"playVoice", [](const data::FrameData* f) { return f->getPlayVoice() ? 1.0f : 0.0f; }},
    {"playVoiceId", [](const data::FrameData* f) { return static_cast<float>(f->getPlayVoiceId()); }},
    {"centerOrigin", [](const data::FrameData* f) { return f->getCenterOrigin() ? 1.0f : 0.0f; }},
    {"originX", [](const data::FrameData* f) { return static_cast<float>(f->getOriginX()); }},
    {"originY", [](const data::FrameData* f) { return static_cast<float>(f->getOriginY()); }},
    {"offsetX", [](const data::FrameData* f) { return static_cast<float>(f->getOffsetX()); }},
    {"offsetY", [](const data::FrameData* f) { return static_cast<float>(f->getOffsetY()); }},
    {"centerX", [](const data::FrameData* f) { return static_cast<float>(f->getCenterX()); }},
    {"centerY", [](const data::FrameData* f) { return static_cast<float>(f->getCenterY()); }},
    {"scalingX", [](const data::FrameData* f) { return static_cast<float>(f->getScalingX()); }},
    {"scalingY", [](const data::FrameData* f) { return static_cast<float>(f->getScalingY()); }},
    {"flipX", [](const data::FrameData* f) { return f->getFlipX() ? 1.0f : 0.0f; }},
    {"flipY", [](const data::FrameData* f) { return f->getFlipY() ? 1.0f : 0.0f; }},
    {"rotation", [](const data::FrameData* f) { return static_cast<float>(f->getRotation()); }},
    {"alpha", [](const data::FrameData* f) { return static_cast<float>(f->getAlpha()); }},
    {"r", [](const data::FrameData* f) { return static_cast<float>(f->getR()); }},
    {"g", [](const data::FrameData* f) { return static_cast<float>(f->getG()); }},
    {"b", [](const data::FrameData* f) { return static_cast<float>(f->getB()); }},
};

// The fields a frame applies every update, read as the table reads them, with their names.
enum FrameValue { kAlpha, kRed, kGreen, kBlue, kScalingX, kScalingY, kRotation, kOffsetX, kOffsetY, kCenterX, kCenterY,
                  kFrameValueCount };
// Indexed by FrameValue, so the order must match the enum, and each name must stand in frameFields
// or its curve would read 0.
const char* const frameValueNames[kFrameValueCount] = {"alpha",   "r",       "g",       "b",       "scalingX", "scalingY",
                                                       "rotation", "offsetX", "offsetY", "centerX", "centerY"};

void readFrameValues(const data::FrameData* f, float values[kFrameValueCount])
{
    values[kAlpha] = static_cast<float>(f->getAlpha());
    values[kRed] = static_cast<float>(f->getR());
    values[kGreen] = static_cast<float>(f->getG());
    values[kBlue] = static_cast<float>(f->getB());
    values[kScalingX] = static_cast<float>(f->getScalingX());
    values[kScalingY] = static_cast<float>(f->getScalingY());
    values[kRotation] = static_cast<float>(f->getRotation());
    values[kOffsetX] = static_cast<float>(f->getOffsetX());
    values[kOffsetY] = static_cast<float>(f->getOffsetY());
    values[kCenterX] = static_cast<float>(f->getCenterX());
    values[kCenterY] = static_cast<float>(f->getCenterY());
}

} // namespace

AnimationMotion* AnimationMotion::create(data::MotionData* motionData, data::ResourceInfoData* resourceInfo)
{
    auto* result = new (std::nothrow) AnimationMotion();
    if (result && result->init(motionData, resourceInfo)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool AnimationMotion::init(data::MotionData* motionData, data::ResourceInfoData* resourceInfo)
{
    if (!motionData)
        return false;
    auto* directions = cocos2d::__Dictionary::create();
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(motionData->getDirectionList(), element)
    {
        auto* directionData = dynamic_cast<data::DirectionData*>(element->getObject());
        AnimationDirection* direction = AnimationDirection::create(directionData, resourceInfo);
        // One unusable direction fails the whole motion, unlike the frames of a direction, which
        // are skipped. The check also comes before directionData, possibly null, is read.
        if (!direction)
            return false;
        directions->setObject(direction, static_cast<intptr_t>(directionData->getId()));
    }
    setAnimationDirectionList(directions);
    setMotionData(motionData);
    return true;
}

const char* AnimationMotion::getName() const
{
    return getMotionData() ? getMotionData()->getName() : "";
}

AnimationDirection* AnimationMotion::getAnimationDirection(int id) const
{
    return getAnimationDirectionList() ? dynamic_cast<AnimationDirection*>(getAnimationDirectionList()->objectForKey(id))
                                       : nullptr;
}

AnimationDirection* AnimationMotion::getAnimationDirection(const std::string& name) const
{
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(getAnimationDirectionList(), element)
    {
        auto* direction = static_cast<AnimationDirection*>(element->getObject());
        if (name == direction->getName())
            return direction;
    }
    return nullptr;
}

int AnimationMotion::getAnimationDirectionCount() const
{
    return getAnimationDirectionList() ? static_cast<int>(getAnimationDirectionList()->count()) : 0;
}

void AnimationMotion::start(int directionId)
{
    setCurrentDirection(getAnimationDirection(directionId));
    // _keepPosition lets a change of direction carry on at the same time, frame and loop. It
    // counts for one start, as it is cleared below.
    if (!_keepPosition) {
        _playTime = 0.0f;
        _loopCounter = 0;
        setFrameDataNo(0);
        // Makes the first update send the picture and play the sounds of frame 0.
        _frameChanged = true;
        _reversing = false;
        _allAnimationFinished = false;
        _reachedLastFrame = false;
        _elapsed300 = 0.0f;
    }
    _keepPosition = false;
}

void AnimationMotion::play(int directionId)
{
    start(directionId);
    update(0.0f);
}

void AnimationMotion::play(int directionId, float seconds)
{
    start(directionId);
    const float step = static_cast<float>(cocos2d::Director::getInstance()->getAnimationInterval());
    // Half a second at 1/60 s takes about 30 steps. Small steps let advance count loops and turns
    // one by one, and an interval of 0 would never end the loop, hence the second condition.
    while (seconds > 0.0f && step > 0.0f) {
        skipOneFrame(step);
        seconds -= step;
    }
    update(0.0f);
}

void AnimationMotion::stop()
{
    // The callbacks go too, so they must be set again before another play can show anything.
    setCurrentDirection(nullptr);
    frameImageCallback = nullptr;
    flipXCallback = flipYCallback = nullptr;
    alphaCallback = nullptr;
    colorCallback = nullptr;
    scaleCallback = offsetCallback = centerCallback = nullptr;
    rotationCallback = nullptr;
}

bool AnimationMotion::isAnimationFinished() const
{
    // Compares the time run, not the position: with 90 units it turns true after 0.3 s, also while
    // the motion goes on looping.
    return getCurrentDirection() && _elapsed300 >= static_cast<float>(getCurrentDirection()->getMaxFrameCount300());
}

void AnimationMotion::update(float dt)
{
    AnimationDirection* direction = getCurrentDirection();
    if (!direction || getIgnored())
        return;
    _reachedLastFrame = false;
    const float length = static_cast<float>(direction->getMaxFrameCount300()) / 300.0f;
    float t = _playTime;
    const int t300 = static_cast<int>(t * 300.0f);
    AnimationFrame* cur = direction->getAnimationFrame(static_cast<int>(getFrameDataNo()));
    // A direction without frames clears the picture, and its time stands still.
    if (!cur) {
        if ((_frameChanged || dt == 0.0f) && frameImageCallback)
            frameImageCallback(nullptr, cocos2d::Rect::ZERO);
        return;
    }
    AnimationFrame* next = direction->getAnimationFrame(static_cast<int>(getFrameDataNo()) + 1);
    // The last frame has itself as partner, so linear values hold still in it.
    if (!next)
        next = cur;
    // For a frame from 30 to 90 at 0.2 s, dur is 0.2 and into is 0.1: half way. The cap keeps into
    // from passing the end.
    const float dur = static_cast<float>(cur->getEndFrameCount() - cur->getStartFrameCount()) / 300.0f;
    const float into = std::min(dur, t - static_cast<float>(cur->getStartFrameCount()) / 300.0f);
    if (cur->getSpriteFrame() && (_frameChanged || dt == 0.0f) && frameImageCallback)
        frameImageCallback(cur->getSpriteFrame(), cur->getRect());
    const data::FrameData* frameData = cur->getFrameData();
    // A frame's sound effect and voice play once, as the frame becomes current.
    if (frameData->getPlaySe() && _frameChanged)
        AudioManager::getInstance()->playSe(frameData->getPlaySeId());
    if (frameData->getPlayVoice() && _frameChanged)
        AudioManager::getInstance()->playVoice(frameData->getPlayVoiceId());
    if (flipXCallback)
        flipXCallback(frameData->getFlipX());
    if (flipYCallback)
        flipYCallback(frameData->getFlipY());
    applyValues(cur, next, t300, dur, into);
    direction->update(t300);
    // A fixed frame holds the position; settleFrame then keeps the frame number on it.
    if (getFixedFrameNo() < 0)
        t = advance(t, dt, length, false);
    settleFrame(t, dt, cur);
}

void AnimationMotion::applyValues(AnimationFrame* cur, AnimationFrame* next, int t300, float dur, float into)
{
    // 0 holds the frame's own values, 1 blends straight to the next frame, 2 follows a curve; with
    // other numbers the callbacks stay silent.
    const int interp = cur->getFrameData()->getInterpType();
    if (interp < 0 || interp > 2)
        return;
    // Straight and linear values come from the two frames' fields; curves are worked out by name,
    // and only for the callbacks there are.
    float values[kFrameValueCount] = {};
    if (interp != 2) {
        readFrameValues(cur->getFrameData(), values);
        if (interp == 1) {
            float to[kFrameValueCount];
            readFrameValues(next->getFrameData(), to);
            for (int i = 0; i < kFrameValueCount; ++i) {
                // 100 to 200 at 0.05 of 0.2 s gives (100 × 0.15 + 200 × 0.05) / 0.2 = 125.
                const float a = values[i];
                const float b = to[i];
                // A frame of no length shows its own values.
                if (a == b || dur <= 0.0f)
                    values[i] = dur <= 0.0f ? a : b;
                else
                    values[i] = (a * (dur - into) + b * into) / dur;
            }
        }
    }
    const int index = static_cast<int>(getFrameDataNo());
    // Evaluated on demand, since each curve value builds its own spline.
    auto value = [&](FrameValue field) {
        return interp == 2 ? getSplineInterpolate(t300, index, frameValueNames[field]) : values[field];
    };
    if (alphaCallback)
        alphaCallback(lowByte(value(kAlpha)));
    if (colorCallback)
        colorCallback(lowByte(value(kRed)), lowByte(value(kGreen)), lowByte(value(kBlue)));
    // Scaling is a percentage: 150 becomes 1.5.
    if (scaleCallback)
        scaleCallback(value(kScalingX) * 0.01f, value(kScalingY) * 0.01f);
    if (rotationCallback)
        rotationCallback(value(kRotation));
    if (offsetCallback)
        offsetCallback(value(kOffsetX), value(kOffsetY));
    if (centerCallback)
        centerCallback(value(kCenterX), value(kCenterY));
}

// Answers the new position and keeps the loop state; it does not write _playTime, which
// settleFrame still needs for comparison. Forward runs wrap at the end, while reverse play runs
// back to 0 and counts one loop per round trip. skipping marks the silent steps of skipOneFrame.
float AnimationMotion::advance(float t, float dt, float length, bool skipping)
{
    const data::MotionData* motion = getMotionData();
    const bool infinite = motion->getInfiniteLoop();
    const bool reverse = motion->getReversePlay();
    const unsigned int loopCount = motion->getLoopCount();
    if (!_reversing) {
        t += dt;
        if (t <= length)
            return t;
        // The turn drops the overshoot and does not count as reaching the last frame.
        if (reverse) {
            _reversing = true;
            return length;
        }
        _reachedLastFrame = true;
        if (infinite)
            return wrap(t, length);
        // With a loop count of 3 the third end raises the counter to 3 and stops at length. Counts
        // of 0 and 1 both play once.
        if (skipping || _loopCounter < loopCount) {
            ++_loopCounter;
            t = wrap(t, length);
        }
        if (_loopCounter >= loopCount) {
            t = length;
            _allAnimationFinished = true;
        }
        return t;
    }
    t -= dt;
    if (t >= 0.0f)
        return t;
    _reachedLastFrame = true;
    if (infinite) {
        _reversing = false;
        // The overshoot is folded forward: 0.01 minus 0.03 is -0.02, so play resumes at 0.02.
        return -t;
    }
    if (skipping || _loopCounter < loopCount)
        ++_loopCounter;
    // With a loop count of 2 the first return turns forward again and the second rests at 0. The
    // cap keeps a long tick from landing past the end.
    if (_loopCounter < loopCount) {
        _reversing = false;
        return skipping ? -t : std::min(-t, length);
    }
    _allAnimationFinished = true;
    if (skipping)
        _reversing = false;
    return 0.0f;
}

// Moves time and frame like update, but sends no values, plays no sound and leaves the timelines
// alone; play's closing update shows the result.
void AnimationMotion::skipOneFrame(float dt)
{
    AnimationDirection* direction = getCurrentDirection();
    AnimationFrame* cur = direction ? direction->getAnimationFrame(static_cast<int>(getFrameDataNo())) : nullptr;
    if (!cur)
        return;
    float t = _playTime;
    if (getFixedFrameNo() < 0)
        t = advance(t, dt, static_cast<float>(direction->getMaxFrameCount300()) / 300.0f, true);
    settleFrame(t, dt, cur);
}

void AnimationMotion::settleFrame(float t, float dt, AnimationFrame* cur)
{
    AnimationDirection* direction = getCurrentDirection();
    const unsigned int old = getFrameDataNo();
    const int count = direction->getAnimationFrameCount();
    if (getFixedFrameNo() >= 0) {
        setFrameDataNo(static_cast<unsigned int>(std::min(count - 1, getFixedFrameNo())));
    } else {
        int from = -1;
        // Moving forward, the search begins behind the current frame and only once its end is
        // passed. A wrap, a backward step or a standstill searches from the start.
        if (t > _playTime) {
            if (t * 300.0f > static_cast<float>(cur->getEndFrameCount()))
                from = static_cast<int>(old) + 1;
        } else {
            from = 0;
        }
        for (int i = from; from >= 0 && i < count; ++i) {
            // The first frame ending later than t wins, so frames of no length are passed over:
            // with ends 30, 30 and 90, t = 0.15 s picks the third. If none ends later, the number
            // stays.
            if (static_cast<float>(direction->getAnimationFrame(i)->getEndFrameCount()) > t * 300.0f) {
                setFrameDataNo(static_cast<unsigned int>(i));
                break;
            }
        }
    }
    // Written only now, because the direction of travel above is read from the old value.
    _playTime = t;
    // Makes the next update send picture and sounds. A one-frame loop returns to the same number
    // and does not play its sound again.
    _frameChanged = getFrameDataNo() != old;
    _elapsed300 += dt * 300.0f;
}

float AnimationMotion::getSplineInterpolate(int time300, int index, const std::string& name) const
{
    const AnimationDirection* direction = getCurrentDirection();
    AnimationFrame* cur = direction ? direction->getAnimationFrame(index) : nullptr;
    if (index < 0 || !cur)
        return 0.0f;
    AnimationFrame* next = direction->getAnimationFrame(index + 1);
    if (!next)
        return getFrameKeyframeValue(cur->getFrameData(), name);
    const int d = next->getStartFrameCount() - cur->getStartFrameCount();
    // Frames of no length give no spacing: the frame's own value.
    if (d <= 0)
        return getFrameKeyframeValue(cur->getFrameData(), name);
    // Up to four keyframes are set at equal distances d, whatever their real spacing; the outer
    // two only shape the curve. With starts 30 and 90, d is 60, and time 45 is looked up at 75, a
    // quarter of the way from 60 to 120. With only two frames the result is a straight line.
    SplineInterp spline;
    if (AnimationFrame* before = direction->getAnimationFrame(index - 1))
        spline.AddPoint(0, getFrameKeyframeValue(before->getFrameData(), name));
    spline.AddPoint(d, getFrameKeyframeValue(cur->getFrameData(), name));
    spline.AddPoint(2 * d, getFrameKeyframeValue(next->getFrameData(), name));
    if (AnimationFrame* after = direction->getAnimationFrame(index + 2))
        spline.AddPoint(3 * d, getFrameKeyframeValue(after->getFrameData(), name));
    float result = spline.GetInterpolated(static_cast<float>(d + (time300 - cur->getStartFrameCount())));
    // A curve can swing past its keyframes. Rounding and clamping turn 254.7 or 270 into 255;
    // without them lowByte would turn 270 into 14.
    if (name == "alpha" || name == "r" || name == "g" || name == "b")
        result = static_cast<float>(std::max(0, std::min(255, static_cast<int>(result + 0.5f))));
    return result;
}

float AnimationMotion::getFrameKeyframeValue(const data::FrameData* frame, const std::string& name)
{
    for (const FrameField& field : frameFields) {
        if (name == field.name)
            return field.read(frame);
    }
    return 0.0f;
}

} // namespace vexa
