/*
 * Holds a water value that set puts in place and update counts down in 1/300 s units until it
 * expires.
 */
#include "scene/SceneWater.h"

#include <new>

namespace vexa {

SceneWater* SceneWater::create(data::SceneData* sceneData)
{
    auto* result = new (std::nothrow) SceneWater();
    if (result && result->init(sceneData)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool SceneWater::init(data::SceneData* sceneData)
{
    setSecenData(sceneData);
    setWater(0.0f);
    setDuration300(-1);
    _elapsed300 = 0;
    return true;
}

void SceneWater::set(float water, int duration300, bool unlimited)
{
    setWater(water);
    setDuration300(unlimited ? -1 : duration300);
    _elapsed300 = 0;
}

void SceneWater::update(float seconds)
{
    // A negative duration means no limit, so no time is counted.
    if (getDuration300() < 0)
        return;
    _elapsed300 += static_cast<int>(seconds * 300.0f);
    // Expiry reuses init: the water returns to 0 and the duration to -1, which stops later updates
    // above.
    if (_elapsed300 >= getDuration300())
        init(getSecenData());
}

} // namespace vexa
