#pragma once

#include "scene/BaseLayer.h"

/**
 * The game layer of a loading canvas: it shows "Loading" and, after 100 animation intervals,
 * has the game manager build the canvas of the next scene.
 */
class LoadingScene : public vexa::BaseLayer {
public:
    static LoadingScene* create();

    void update(float seconds) override;
    /** The end of the wait: the next scene's canvas is built. */
    void changeScene();

protected:
    LoadingScene() = default;
    bool init() override;
};
