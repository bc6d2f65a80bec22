#pragma once

#include "SceneLinkConditions.h"
#include "scene/BaseLayer.h"

#include "base/CCArray.h"
#include "data/RecordMacros.h"

namespace vexa {
class Scene;
}

/**
 * The layer of the canvas that runs the game: it holds the running scene (z order and tag 1000),
 * serves the per-tick requests of the game flow (quit, switches and variables, save data) and
 * changes scenes along the links of the screen flow.
 */
class GameScene : public vexa::BaseLayer {
public:
    static constexpr int kSceneTag = 1000;

    static GameScene* create(int sceneId);
    ~GameScene() override;

    void update(float seconds) override;

    int getCurSceneId() const { return _curSceneId; }
    /** Makes the links leaving that scene (−1 the flow's start node) the current ones. */
    void initCurSceneLinkDataList(int sceneId);
    /** The start point group the next scene places its players at. */
    int getStartPointGroupIdx() const { return _startPointGroupIdx; }
    void setStartPointGroupIdx(int index) { _startPointGroupIdx = index; }
    int getMoveState() const { return _moveState; }
    void close();

    VEXA_RETAIN(cocos2d::__Array, CurSceneLinkDataList)
    VEXA_VALUE(int, TargetSceneLinkDataIdx, -1)

protected:
    GameScene() = default;
    virtual bool init(int sceneId);
    void updateCurSceneLinkDataList();
    /** True when a current link holds: the next scene id and start point group are then set. */
    bool checkSceneLinkCondition();
    /** Leaves the running scene and starts the next one. */
    void changeScene(int createType);
    /** Ends the running scene and builds the one a loaded save names, restored from the save. */
    void loadSavedScene();

private:
    int _curSceneId = -1;
    int _startPointGroupIdx = 0;
    int _moveState = 0;
};
