// The running game scene: builds and owns the background, the scene and menu layers, the
// camera and the environment parts of one scene of the project, drives them once per tick in a
// fixed order and answers the object queries of the whole runtime.
#pragma once

#include "2d/CCLayer.h"
#include "2d/CCNode.h"
#include "base/CCArray.h"
#include "base/CCDictionary.h"
#include "data/RecordMacros.h"
#include "data/OthersCameraData.h"
#include "data/SceneData.h"
#include "scene/CameraObject.h"
#include "scene/Camera.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/SceneBackground.h"
#include "scene/SceneGameSpeed.h"
#include "scene/SceneGravity.h"
#include "scene/SceneShake.h"
#include "scene/SceneVariableTimer.h"
#include "scene/ViewportLight.h"
#include "scene/SceneWater.h"

#include <cstdint>
#include <functional>

class CollisionDetaction;
class CollisionNode;

namespace vexa {

namespace data {
class ScenePartOthersData;
} // namespace data

class BaseLayer;
class Camera;
class CameraObject;
class OthersCourse;
class Object;
class RenderTextureCtrl;
class SceneBackground;
class SceneGravity;
class SceneLayer;

class Scene : public cocos2d::Node {
public:
    enum EnumCreateType { kCreateTypeFirst = 0, kCreateTypeFlowLink = 1, kCreateTypePortal = 2, kCreateTypeLoad = 3 };
    enum EnumPhase { kPhaseCreated = 0, kPhaseStarting = 1, kPhaseRunning = 2, kPhaseStopped = 3, kPhaseEnded = 4 };

    // startPointGroupIndex -1 for the first scene; createType one of EnumCreateType.
    static Scene* create(data::SceneData* sceneData, int startPointGroupIndex, int createType);
    ~Scene() override;

    virtual bool init(data::SceneData* sceneData, int startPointGroupIndex, int createType);
    // Attaches the scene under the game scene layer and starts it.
    void start(cocos2d::Layer* layer, bool applyWindowSettings);
    void stop();
    // Ends and detaches the scene, recording the objects that carry their state over.
    void end();
    void update(float seconds) override;
    float getElapsedTime() const { return _elapsedTime; }
    // Scales every scene layer and the background, then the scene; menu layers keep their scale.
    using cocos2d::Node::setScale;
    void setScale(float scaleX, float scaleY) override;

    SceneLayer* getSceneLayer(int layerId) const;
    SceneLayer* getMenuLayer(int layerId) const;
    // The front scene layer (id 1).
    SceneLayer* getSceneLayerFront() const { return getSceneLayer(1); }
    // The largest z order of the first render texture of the scene layers' and the menu layers'
    // chains, the HUD layer's left out; -1 without any.
    int getTopPrioritySceneLayer() const;
    // Makes the menu layer of the menu scene's layer id, lists it with the menu layers, hands it to
    // the game's current layer to be shown and puts its walls in the menu wall detection; none
    // without such a layer.
    SceneLayer* addMenuLayer(int layerId);
    RenderTextureCtrl* getRenderTextureCtrl(int layerIndex) const;
    BaseLayer* getBaseLayer() const;
    cocos2d::__Dictionary* getRenderTextureCtrlList() const { return getRenderTextureCtrlListHolder(); }
    CollisionDetaction* getWallCollisionDetection() const { return _wallCollisionDetection.get(); }
    CollisionDetaction* getWallCollisionDetectionMenu() const { return _wallCollisionDetectionMenu.get(); }
    // The wall broad phase for the object at its current place: the callback receives every
    // collision node that may touch it. Nothing for an object outside the wall broad phase.
    void updateWallCollision(Object* object, const std::function<void(CollisionNode*)>& callback);
    // The mark of the object's last wall query while that query would answer as it did (see
    // CollisionDetaction::getQueryMark); 0 otherwise.
    std::uint64_t getWallQueryMark(const Object* object) const;

    // Object queries over the scene layers (0), menu layers (1) or both (2); new arrays.
    cocos2d::__Array* getObjectAll(int layerType) const;
    cocos2d::__Array* getObjectAll(int objectId, int layerType) const;
    // Visits the objects getObjectAll (layer type) gives, in its order, without gathering them;
    // the visit must not add or remove objects.
    void forEachObject(int layerType, const std::function<void(Object*)>& visit) const;
    // Visits the objects getObjectAll (object id, layer type) gives, layer by layer, reading each
    // layer's index of its objects by kind; the visit must not add or remove objects.
    void forEachObjectOfKind(int objectId, int layerType, const std::function<void(Object*)>& visit) const;
    // How many getObjectAll would give, without gathering them.
    int getObjectCount(int objectId, int layerType) const;
    // Once for every wall area of an object whose bounding box meets the rectangle (layer space).
    cocos2d::__Array* getObjectAll(const cocos2d::Rect& rect, int layerType) const;
    cocos2d::__Array* getObjectAllObjType(int objectType, bool operatableOnly, int layerType) const;
    // The objects locked by the object with that instance id.
    cocos2d::__Array* getObjectAllLocked(int instanceId, int layerType) const;
    // Players and/or enemies with an attack or hit contact this tick.
    cocos2d::__Array* getObjectAllTouched(bool players, bool enemies, int layerType) const;
    // The following look at the scene layers only; a negative object id matches any kind.
    Object* getObjectInstance(int objectId, int instanceId) const;
    // Placed objects by their part's name first, then objects made at run time by their kind's
    // name, layer by layer.
    Object* getObjectInstanceByName(int objectId, const std::string& name) const;
    Object* getObjectLocked(int instanceId) const;
    Object* getObjectPlayer() const;

    // The line, curve or circle course with that part id; null when the scene has none.
    OthersCourse* getOthersCourse(int id) const;

    // Camera choice: the part in use and what the camera follows.
    CameraObject* getInitialCameraObject() const;
    void changeCamera(CameraObject* cameraObject);
    bool checkChangeCamera();
    void updateCamera(float seconds);

    // Instance ids and counts of object kinds.
    int getObjectInstanceId(int objectId);
    void forceUpdateObjectInstanceId(int id);
    int getObjectInstanceCount(int objectId) const;
    int setObjectInstanceCount(int objectId, int count);
    int incrementObjectInstanceCount(int objectId);
    int decrementObjectInstanceCount(int objectId);

    // Layer id 0 is the background.
    void setShader(int layerId, int kind, float value, float seconds);
    void removeShader(int layerId, int kind, float seconds);
    // Pause or resume the shaders of the background's and every scene layer's chain.
    void pauseShader();
    void resumeShader();

    // Variable timers: a variable counting seconds up or down. A second start with the same
    // count type restarts it at the seconds; with the other type the value runs on from where it is.
    void startVariableTimer(data::PlayVariableData* variable, bool countUp, double seconds);
    void endVariableTimer(data::PlayVariableData* variable);
    void removeObjectVariableTimer(Object* object);
    void updateVariableTimer(float seconds);
    void updateSceneRenderTextureList(float seconds, bool flag);
    // Wraps the objects of a looping scene.
    void procLoop();

    // Scene coordinates (origin top-left, y down) and engine coordinates (y up) map by
    // (x, height - y) both ways; with no scene given, the current scene's height.
    static cocos2d::Vec2 getPositionCocos2dFromScene(const cocos2d::Vec2& position, const Scene* scene = nullptr);
    static cocos2d::Vec2 getPositionSceneFromCocos2d(const cocos2d::Vec2& position, const Scene* scene = nullptr);
    static cocos2d::Vec2 getPositionCocos2dFromScene(const cocos2d::Vec2& position, const data::SceneData* sceneData);
    static cocos2d::Vec2 getPositionSceneFromCocos2d(const cocos2d::Vec2& position, const data::SceneData* sceneData);
    static cocos2d::Rect getRectCocos2dFromScene(const cocos2d::Rect& rect, const Scene* scene = nullptr);
    static cocos2d::Rect getRectSceneFromCocos2d(const cocos2d::Rect& rect, const Scene* scene = nullptr);
    static float getAngleCocos2dFromScene(float angle) { return 90.0f - angle; }
    // The same mapping back: an engine angle is 90 minus the scene angle both ways.
    static float getAngleSceneFromCocos2d(float angle) { return 90.0f - angle; }

    VEXA_VALUE(int, WaitDuration300, 0)
    VEXA_RETAIN(cocos2d::Layer, Layer)
    VEXA_RETAIN(data::SceneData, SceneData)
    VEXA_RETAIN(SceneBackground, SceneBackground)
    VEXA_RETAIN(cocos2d::__Dictionary, SceneLayerList)
    VEXA_RETAIN(cocos2d::__Dictionary, MenuLayerList)
    VEXA_RETAIN(Camera, Camera)
    VEXA_RETAIN(ViewportLight, ViewportLight)
    VEXA_RETAIN(SceneGravity, Gravity)
    VEXA_RETAIN(SceneWater, Water)
    VEXA_RETAIN(SceneGameSpeed, GameSpeed)
    VEXA_RETAIN(SceneShake, Shake)
    VEXA_VALUE(cocos2d::Vec2, SceneSize, cocos2d::Vec2::ZERO)
    VEXA_RETAIN(cocos2d::__Array, VariableTimerList)
    VEXA_RETAIN(cocos2d::__Array, CameraObjectList)
    VEXA_RETAIN(cocos2d::__Dictionary, OthersCourseList)
    VEXA_RETAIN(CameraObject, CurrentCameraObject)
    VEXA_VALUE(int, CreateType, kCreateTypeFirst)
    VEXA_VALUE(int, ScenePhase, kPhaseCreated)

public:
    bool getWallCollisionInit() const { return _wallCollisionInit; }
    int getInstanceIdCounter() const { return _instanceIdCounter; }

protected:
    Scene() = default;

private:
    cocos2d::__Dictionary* getRenderTextureCtrlListHolder() const { return _renderTextureCtrlList.get(); }
    // The wall broad phase of the object's kind of layer (menu or scene layers).
    CollisionDetaction* wallCollisionDetectionOf(const Object* object) const;
    SceneLayer* createSceneLayer(data::SceneData* sceneData, int layerId, int startPointGroupIndex);
    SceneLayer* createMenuLayer(data::SceneData* sceneData, int layerId, const cocos2d::Size& size);
    void fullUpdate(float seconds, float rawSeconds);
    void frozenUpdate(float seconds, float rawSeconds);
    void setupInstanceCounts();
    // The project's full-screen state, or a window of the screen size times the magnification.
    void applyWindowSettingsOfProject();
    void selectInDebugManager();
    void createCameraObjects();
    void createOthersCourses();
    // Every other-kind part of the scene's layers, layer by layer in list order.
    void forEachOthersPart(const std::function<void(data::ScenePartOthersData*)>& visit) const;
    bool readCameraSwitch(CameraObject* cameraObject) const;
    void showAllPlayers(data::OthersCameraData* cameraData, bool changed);
    static bool hasCameraCourse(data::OthersCameraData* cameraData);
    void followCameraCourse(CameraObject* cameraObject, float seconds, bool changed);
    // The player of the first selected controller (ids 1 up to the player count) that has one.
    Object* leadPlayer(cocos2d::__Array* players) const;
    // Records the placed objects that keep their state into the game flow's take-over list.
    void recordTakeoverStates();
    SceneVariableTimer* findVariableTimer(data::PlayVariableData* variable) const;
    template <class Test>
    cocos2d::__Array* collectObjects(int layerType, Test test) const;
    template <class Visit>
    void forEachLayer(int layerType, Visit visit) const;
    // The same over a copy of the layer lists, for passes that may change them.
    template <class Visit>
    void forEachLayerCopy(int layerType, Visit visit) const;

    // The wall broad phases of the scene layers and of the menu layers; every layer registers
    // its objects with the one of its kind.
    void createWallCollisionDetections();
    void callbackDetectionWallCollision(CollisionNode* a, CollisionNode* b);
    // Breaks the detections' hold on their reference nodes.
    void clearWallCollisionDetections();

    data::Retained<cocos2d::__Dictionary> _renderTextureCtrlList;
    data::Retained<CollisionDetaction> _wallCollisionDetection;
    data::Retained<CollisionDetaction> _wallCollisionDetectionMenu;
    Object* _wallCollisionObject = nullptr;
    const std::function<void(CollisionNode*)>* _detectWallCollisionFunc = nullptr;
    bool _wallCollisionInit = false;
    int _instanceIdCounter = 0;
    float _elapsedTime = 0.0f;
};

} // namespace vexa
