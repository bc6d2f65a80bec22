#pragma once

#include "scene/BaseLayer.h"

/**
 * The game layer of a loading canvas: it shows "Loading" and, after 100 animation intervals,
 * has the game manager build the canvas of the next scene, which the director then runs.
 */
class LoadingScene : public vexa::BaseLayer {
public:
    static LoadingScene* create();

    void update(float seconds) override;
    /** The end of the wait: the next scene's canvas is built and replaces the loading canvas. */
    void changeScene();

protected:
    LoadingScene() = default;
    bool init() override;
};
