// The screen shake: an offset that swings from side to side for the time of a shake command and
// that the camera adds to its layer position.
#pragma once

#include "scene/LinearTimer.h"
#include "base/CCRef.h"
#include "data/ObjectCommandSceneShakeData.h"
#include "data/RecordMacros.h"
#include "data/SceneData.h"
#include "math/Vec2.h"

namespace vexa {

class SceneShake : public cocos2d::Ref {
public:
    enum EnumFadeType { kFadeIdle = 0, kFadeNone = 1, kFadeIn = 2, kFadeOut = 3, kFadeInOut = 4 };
    enum EnumState { kStateIdle = 0, kStateStarting = 1, kStateShaking = 2, kStateStopping = 3 };

    using ShakeTimer = LinearTimer<float>;

    static SceneShake* create(data::SceneData* sceneData);

    virtual void update(float seconds);
    // A new start while shaking begins again from the first swing, from where the offset is.
    void start(data::ObjectCommandSceneShakeData* command);
    void stop() { setState(kStateStopping); }
    // The fade factor of the command at the elapsed time (1 at full amplitude).
    float fadeFactor() const;

    VEXA_RETAIN(data::SceneData, SceneData)
    VEXA_VALUE(int, FadeType, kFadeIdle)
    VEXA_VALUE(int, State, kStateIdle)
    VEXA_RETAIN(data::ObjectCommandSceneShakeData, ObjCommand)
    VEXA_VALUE(cocos2d::Vec2, MoveXY, cocos2d::Vec2::ZERO)
    VEXA_RETAIN(ShakeTimer, ShakeX)
    VEXA_RETAIN(ShakeTimer, ShakeY)

protected:
    SceneShake() = default;
    virtual bool init(data::SceneData* sceneData);

private:
    // The next swing's amplitudes; each swing goes to the other side.
    cocos2d::Vec2 nextAmplitude();
    void stepState();

    bool _flipX = false;
    bool _flipY = false;
    float _elapsed = 0.0f;
};

} // namespace vexa
