/*
 * Keeps a play variable ticking: start writes the first value and zeroes the elapsed time, and
 * update then moves whatever the variable holds at that moment.
 */
#include "scene/SceneVariableTimer.h"

#include <algorithm>
#include <new>

namespace vexa {

SceneVariableTimer* SceneVariableTimer::create(data::PlayVariableData* variable, int countType)
{
    auto* result = new (std::nothrow) SceneVariableTimer();
    if (result && result->init(variable, countType)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool SceneVariableTimer::init(data::PlayVariableData* variable, int countType)
{
    if (!variable)
        return false;
    setVariableData(variable);
    setCountType(countType);
    return true;
}

void SceneVariableTimer::start(double seconds)
{
    getVariableData()->setValue(seconds);
    _elapsed = 0.0f;
}

void SceneVariableTimer::update(float seconds)
{
    if (!isRunning())
        return;
    _elapsed += seconds;
    const double value = getVariableData()->getValue();
    // The value is read afresh, so a write to the variable between updates is counted on from;
    // counting down, 0.3 less 0.5 gives 0, and the timer still runs.
    getVariableData()->setValue(getCountType() == kCountUp ? value + seconds : std::max(0.0, value - seconds));
}

} // namespace vexa
