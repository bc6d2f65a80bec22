/*
 * Moves an offset to random points on alternating sides for the length of a shake command. start()
 * stores the command and resets the clock; each update() then lets stepState() choose new targets
 * before it advances the two axis timers and publishes their values as MoveXY. The state runs from
 * starting through shaking and stopping back to idle, one step per update at most. The fade type
 * scales the amplitudes and, when idle, also keeps stepState() from running.
 */
#include "scene/SceneShake.h"

#include "Random.h"

#include <new>

namespace vexa {

SceneShake* SceneShake::create(data::SceneData* sceneData)
{
    auto* result = new (std::nothrow) SceneShake();
    if (result && result->init(sceneData)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool SceneShake::init(data::SceneData* sceneData)
{
    setSceneData(sceneData);
    setFadeType(kFadeIdle);
    setState(kStateIdle);
    setShakeX(ShakeTimer::create(0.0f));
    setShakeY(ShakeTimer::create(0.0f));
    // Both timers must exist, as the other methods use them unchecked.
    return getShakeX() && getShakeY();
}

void SceneShake::start(data::ObjectCommandSceneShakeData* command)
{
    if (!command)
        return;
    setObjCommand(command);
    if (command->getFadeIn())
        setFadeType(command->getFadeOut() ? kFadeInOut : kFadeIn);
    else
        setFadeType(command->getFadeOut() ? kFadeOut : kFadeNone);
    setState(kStateStarting);
    // Lasts only until the next update(), which copies the timers' values again; the timers are
    // not reset here.
    setMoveXY(cocos2d::Vec2::ZERO);
    _elapsed = 0.0f;
    // Each axis draws its first side on its own, with about even odds.
    _flipX = Random::random01() * 100.0f > 50.0f;
    _flipY = Random::random01() * 100.0f > 50.0f;
}

float SceneShake::fadeFactor() const
{
    const auto* command = getObjCommand();
    // Command times are in 1/300 second: 150 means half a second. A length of zero counts as
    // already over, with p at 1.
    const float length = command ? command->getDuration300() / 300.0f : 0.0f;
    const float p = length > 0.0f ? _elapsed / length : 1.0f;
    switch (getFadeType()) {
    case kFadeIn:
        return p;
    case kFadeOut:
        return 1.0f - p;
    case kFadeInOut:
        // Rises to the middle and falls again: p of 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives
        // 0.5.
        return p < 0.5f ? 2.0f * p : 2.0f * (1.0f - p);
    default:
        return 1.0f;
    }
}

cocos2d::Vec2 SceneShake::nextAmplitude()
{
    const auto* command = getObjCommand();
    const float f = fadeFactor();
    const float r1 = Random::random01();
    const float r2 = Random::random01();
    // The dispersion is centred on the width: width 20 with dispersion 10 gives 15 to 25, and a
    // fade factor of 0.5 makes that 7.5 to 12.5.
    float ax = (command->getWidth() + r1 * command->getWidthDispersion() - command->getWidthDispersion() * 0.5f) * f;
    float ay = (command->getHeight() + r2 * command->getHeightDispersion() - command->getHeightDispersion() * 0.5f) * f;
    if (_flipX)
        ax = -ax;
    if (_flipY)
        ay = -ay;
    // Each call switches sides, so call this once per swing only.
    _flipX = !_flipX;
    _flipY = !_flipY;
    return cocos2d::Vec2(ax, ay);
}

void SceneShake::stepState()
{
    switch (getState()) {
    case kStateStarting: {
        const cocos2d::Vec2 a = nextAmplitude();
        // The first swing covers only the way from the centre to one side and gets half the time:
        // for an interval of 300, half a second, then one second per swing.
        const float half = getObjCommand()->getInterval300() / 300.0f * 0.5f;
        getShakeX()->moveTo(a.x, half);
        getShakeY()->moveTo(a.y, half);
        setState(kStateShaking);
        break;
    }
    case kStateShaking: {
        // When either axis arrives both get a new target, which keeps them in step.
        if (getShakeX()->getState() == EventTimer::kStateEnd || getShakeY()->getState() == EventTimer::kStateEnd) {
            const cocos2d::Vec2 a = nextAmplitude();
            const float interval = getObjCommand()->getInterval300() / 300.0f;
            getShakeX()->moveTo(a.x, interval);
            getShakeY()->moveTo(a.y, interval);
        }
        if (_elapsed >= getObjCommand()->getDuration300() / 300.0f)
            setState(kStateStopping);
        break;
    }
    case kStateStopping:
        setObjCommand(nullptr);
        setState(kStateIdle);
        setFadeType(kFadeIdle);
        // The move of no length brings the offset back to zero in the timer updates that follow in
        // update().
        for (ShakeTimer* timer : {getShakeX(), getShakeY()}) {
            timer->end();
            timer->moveTo(0.0f, 0.0f);
        }
        break;
    default:
        break;
    }
}

void SceneShake::update(float seconds)
{
    // The test for stopping lets stop() clean up even when no shake is running.
    if (getFadeType() != kFadeIdle || getState() == kStateStopping)
        stepState();
    // Time is added after the step, so the first swing sees zero elapsed time; with a fade-in its
    // amplitude is 0.
    _elapsed += seconds;
    getShakeX()->update(seconds);
    getShakeY()->update(seconds);
    setMoveXY(cocos2d::Vec2(getShakeX()->getValue(), getShakeY()->getValue()));
}

} // namespace vexa
