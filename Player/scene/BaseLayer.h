// The game scene layer that hosts the running scene: the base of the game and loading scenes.
#pragma once

#include "2d/CCLayer.h"
#include "input/InputEventListener.h"

namespace vexa {

class Scene;

class BaseLayer : public cocos2d::Layer, public InputEventListener {
public:
    static BaseLayer* create();

    // Advances the layer's own timed values by the seconds.
    void update(float seconds) override;
    // Clears the layer's scene state.
    virtual void reset();
    // Takes the scene off the layer.
    virtual void detachScene(Scene* scene);

protected:
    BaseLayer() = default;
    bool init() override;
};

} // namespace vexa
