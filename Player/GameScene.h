#pragma once

#include "SceneLinkConditions.h"
#include "Timer.h"
#include "scene/BaseLayer.h"

#include "2d/CCLayerColor.h"
#include "2d/CCRenderTexture.h"
#include "base/CCArray.h"
#include "data/RecordFactory.h"
#include "data/RecordMacros.h"
#include "math/Quaternion.h"

#include <memory>

namespace cocos2d {
class Camera;
class Renderer;
} // namespace cocos2d

namespace vexa {
class Object;
class Scene;
class SceneLayer;
namespace data {
class BaseSceneChangeEffectData;
}
} // namespace vexa

/**
 * The layer of the canvas that runs the game: it holds the running scene (z order and tag 1000),
 * serves the per-tick requests of the game flow (quit, switches and variables, save data),
 * changes scenes along the links of the screen flow and through portals with their transition
 * effects, and fades a loaded save in.
 */
class GameScene : public vexa::BaseLayer {
public:
    static constexpr int kSceneTag = 1000;
    enum EnumMoveState { kMoveNone = 0, kMovePre = 1, kMovePost = 2, kMoveLoadData = 3 };

    /** A display copy of an object carried through a portal, sliding from the old screen to the new. */
    class SlideLinkData : public cocos2d::Ref {
    public:
        static SlideLinkData* create(cocos2d::Node* node, const cocos2d::Vec2& screenOffset,
                                     const cocos2d::Vec2& appearPosition)
        {
            return vexa::data::createRecord<SlideLinkData>(node, screenOffset, appearPosition);
        }
        VEXA_RETAIN(cocos2d::Node, Node)
        VEXA_VALUE(cocos2d::Vec2, ScreenOffset, cocos2d::Vec2::ZERO)
        VEXA_VALUE(cocos2d::Vec2, AppearPosition, cocos2d::Vec2::ZERO)
        VEXA_VALUE(cocos2d::Quaternion, StartRotation, cocos2d::Quaternion::identity())
        VEXA_VALUE(cocos2d::Vec2, MoveDelta, cocos2d::Vec2::ZERO)
        VEXA_VALUE(cocos2d::Vec2, ScaleDelta, cocos2d::Vec2::ZERO)
        VEXA_VALUE(float, Duration, 0.0f)

    protected:
        SlideLinkData() = default;
        virtual bool init(cocos2d::Node* node, const cocos2d::Vec2& screenOffset, const cocos2d::Vec2& appearPosition)
        {
            setNode(node);
            setScreenOffset(screenOffset);
            setAppearPosition(appearPosition);
            return true;
        }

    private:
        VEXA_RECORD
    };

    static GameScene* create(int sceneId);
    ~GameScene() override;

    void update(float seconds) override;
    /** The engine's end of an entering transition, under this scene's own name for it. */
    virtual void onEnterTranslationDidFinish() { cocos2d::Node::onEnterTransitionDidFinish(); }

    int getCurSceneId() const { return _curSceneId; }
    /** Makes the links leaving that scene (−1 the flow's start node) the current ones. */
    void initCurSceneLinkDataList(int sceneId);
    int getMoveState() const { return _moveState; }
    void close();

    /** Hands this scene to the debug menu, which draws its menu bar and windows over the game. */
    void debugGUI();
    /** The scene's own menu bar: its font, its draw callback, its ImGui layer; the frame rate shown. */
    void debugInit();
    /** The scene's menu bar, while the debug flag is set. */
    void debugDraw();
    /** A menu "設定" with the toggles of the collision areas and the frame rate. */
    void debugDrawMainMenuBar();

    VEXA_VALUE(bool, DebugFlag, false)
    VEXA_RETAIN(cocos2d::__Array, LogList)
    VEXA_RETAIN(cocos2d::__Array, CurSceneLinkDataList)
    VEXA_RETAIN(cocos2d::RenderTexture, FadeSpriteBefore)
    VEXA_RETAIN(cocos2d::RenderTexture, FadeSpriteAfter)
    VEXA_VALUE(int, TargetSceneLinkDataIdx, -1)
    /** The start point group the next scene places its players at. */
    VEXA_VALUE(int, StartPointGroupIdx, 0)
    VEXA_RETAIN(cocos2d::LayerColor, LayerColor)
    VEXA_VALUE(cocos2d::Vec2, PreSceneCameraPos, cocos2d::Vec2::ZERO)
    VEXA_VALUE(cocos2d::Vec2, PreSceneCameraScale, cocos2d::Vec2::ZERO)
    VEXA_VALUE(cocos2d::Quaternion, PreSceneCameraRotationQuat, cocos2d::Quaternion::identity())
    /** `SlideLinkData` of the objects a portal change carries across. */
    VEXA_RETAIN(cocos2d::__Array, MoveObjectList)
    VEXA_VALUE(float, MoveObjectDuration, 0.0f)
    VEXA_RETAIN(cocos2d::Node, MoveObjectParent)
    VEXA_RETAIN(vexa::Timer, Timer)
    VEXA_VALUE(cocos2d::Vec2, LoadDataFadingCameraPos, cocos2d::Vec2::ZERO)

protected:
    /** What a phase of a scene change captured at its start, for its end. */
    struct MoveEffect;

    GameScene() = default;
    virtual bool init(int sceneId);
    void updateCurSceneLinkDataList();
    /** True when a current link holds: the next scene id and start point group are then set. */
    bool checkSceneLinkCondition();
    /** Starts the pre-move or post-move phase of a scene change. */
    void calcMoveEffect(bool preMove, bool portal, bool sceneChange);
    /** Fades the running scene out, loads the save and fades its scene in. */
    void calcLoadDataEffect();

private:
    void runMoveEffect(const std::shared_ptr<MoveEffect>& effect, cocos2d::RenderTexture* picture);
    /** One step of the loading gate; true when the change may go on. */
    bool advanceLoadingGate();
    void endPreMove(const std::shared_ptr<MoveEffect>& effect);
    void endPostMove(const std::shared_ptr<MoveEffect>& effect);
    /** Ends the scene the change leaves and starts the next one; true when one was started. */
    bool switchScenes(const std::shared_ptr<MoveEffect>& effect);
    void hidePictures();
    /** Lays the backdrop and the picture over what the canvas camera shows (its anchor, scale and place),
     *  and the parent of the sliding copies at that place. */
    void placePicturesAtCamera(cocos2d::RenderTexture* picture);
    /** Takes the save and starts its scene; false (the running scene kept) when the save cannot be taken. */
    bool loadSavedScene();
    /** Snaps the scene's camera, updates and draws the scene twice so its pictures are current;
     *  then, when cameraSeconds is above 0, updates the snapping camera once more by that time. */
    void settleScene(vexa::Scene* scene, float cameraSeconds = 0.0f);
    void stepCarriedObjects(float seconds);
    void RenderSceneToFadeSprite(cocos2d::Camera* camera, cocos2d::RenderTexture* picture, vexa::Scene* scene,
                                 cocos2d::Renderer* renderer, int kind);

    // Portal carry.
    void fillIgnoreCreatePlayers();
    void placeCarriedObjects(bool newScene, float postMoveSeconds);
    // Connect slides: copies of the carried objects slide from the old screen to the new one,
    // and the new camera lines up with the old one across the portals.
    void makeDisplayCopies();
    void setUpSlides(float seconds);
    void lineUpCamera(int kind);

    int _curSceneId = -1;
    int _moveState = kMoveNone;
    bool _showCollisionArea = true;
    bool _showFrameRate = false;
    /** Expires with the scene: a draw callback registered by debugInit outlives it harmlessly. */
    std::shared_ptr<bool> _lifetime = std::make_shared<bool>(true);
    /** The last carried object's portals, in the new scene's engine coordinates. */
    bool _portalCentersNoted = false;
    cocos2d::Vec2 _srcPortalCenter;
    cocos2d::Vec2 _dstPortalCenter;
};
