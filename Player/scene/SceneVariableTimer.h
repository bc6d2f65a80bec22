// A variable of the play data that counts seconds up or down while the scene runs.
#pragma once

#include "base/CCRef.h"
#include "data/PlayVariableData.h"
#include "data/RecordMacros.h"

namespace vexa {

class SceneVariableTimer : public cocos2d::Ref {
public:
    enum EnumCountType { kCountUp = 0, kCountDown = 1 };

    static SceneVariableTimer* create(data::PlayVariableData* variable, int countType);

    // Sets the variable to the seconds and runs from there.
    void start(double seconds);
    void end() { _elapsed = -1.0f; }
    // Counts up, or down to no less than 0; nothing while not running.
    void update(float seconds);
    bool isRunning() const { return _elapsed >= 0.0f; }
    float getElapsed() const { return _elapsed; }

    VEXA_VALUE(int, CountType, kCountUp)
    VEXA_RETAIN(data::PlayVariableData, VariableData)

protected:
    SceneVariableTimer() = default;
    virtual bool init(data::PlayVariableData* variable, int countType);

private:
    float _elapsed = -1.0f;
};

} // namespace vexa
