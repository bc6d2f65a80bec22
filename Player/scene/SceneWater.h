// The scene's water resistance in percent, which a command may change for a time.
#pragma once

#include "base/CCRef.h"
#include "data/RecordMacros.h"
#include "data/SceneData.h"

namespace vexa {

class SceneWater : public cocos2d::Ref {
public:
    static SceneWater* create(data::SceneData* sceneData);

    // A limited change runs out after duration300 (1/300 s) and the water is gone again.
    virtual void update(float seconds);
    void set(float water, int duration300, bool unlimited);

    VEXA_RETAIN(data::SceneData, SecenData)
    VEXA_VALUE(float, Water, 0.0f)
    VEXA_VALUE(int, Duration300, -1)

protected:
    SceneWater() = default;
    virtual bool init(data::SceneData* sceneData);

private:
    int _elapsed300 = 0;
};

} // namespace vexa
