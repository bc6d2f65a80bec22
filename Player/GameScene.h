#pragma once

#include "2d/CCLayer.h"

/**
 * The layer of the canvas that runs the game: it holds the running scene (z order and tag 1000),
 * serves the per-tick requests of the game flow and starts scene changes.
 */
class GameScene : public cocos2d::Layer {
public:
    static constexpr int kSceneTag = 1000;

    static GameScene* create(int sceneId);

    int getCurSceneId() const { return _curSceneId; }
    void setCurSceneId(int id) { _curSceneId = id; }
    /** The start point group the next scene places its players at; −1 for the default. */
    int getStartPointGroupIdx() const { return _startPointGroupIdx; }
    void setStartPointGroupIdx(int index) { _startPointGroupIdx = index; }

protected:
    GameScene() = default;
    virtual bool init(int sceneId);

private:
    int _curSceneId = -1;
    int _startPointGroupIdx = -1;
};
