// The running scene's view: follows a target object or point with a dead zone, stays inside the
// scene's camera limits, eases its moves and places the engine camera that draws the scene.
#pragma once

#include "2d/CCCamera.h"
#include "2d/CCLayer.h"
#include "base/CCDictionary.h"
#include "data/RecordMacros.h"
#include "data/SceneData.h"
#include "math/CCGeometry.h"
#include "TimerVec2.h"
#include "scene/CameraRotation.h"

namespace vexa {

class Object;

class Camera : public cocos2d::Ref {
public:
    static constexpr float defaultMoveDuration = 0.1f;
    enum CameraTargetType { kTargetPosition = 0, kTargetObject = 1 };

    static Camera* create(data::SceneData* sceneData);
    ~Camera() override;

    virtual void update(float seconds);
    void start();
    void end();

    void setTargetObject(Object* object, bool immediate = true);
    void resetTargetObject(Object* object);
    // Positions in scene coordinates (origin top-left, y down).
    void setTargetPosition(const cocos2d::Vec2& position, bool immediate, bool setInitialOffset);
    void setTargetPosition(const cocos2d::Vec2& position, bool setInitialOffset)
    {
        setTargetPosition(position, true, setInitialOffset);
    }
    void setTargetFixedPosition(const cocos2d::Vec2& position, bool immediate = true);

    // The centre of the view in engine coordinates of the scene; answers it before the change.
    cocos2d::Vec2 getPosition() const { return getCameraPosition()->getValue(); }
    cocos2d::Vec2 setPosition(const cocos2d::Vec2& position, float seconds = 0.0f);
    cocos2d::Vec2 addPosition(const cocos2d::Vec2& difference, float seconds = 0.0f);
    void setZoom(const cocos2d::Vec2& center, const cocos2d::Vec2& zoom, float seconds);
    cocos2d::Vec2 getZoom() const { return getCameraScale()->getValue(); }
    void setDisplaySize(float width, float height);

    // The centre of the view in scene coordinates.
    cocos2d::Vec2 getCameraCenterPos() const;
    cocos2d::Vec2 getPositionCameraFromScene(const cocos2d::Vec2& scenePosition) const;
    cocos2d::Vec2 getPositionSceneFromCamera(const cocos2d::Vec2& cameraPosition) const;
    // Whether a point or rectangle in scene coordinates lies on screen, widened by the margin.
    bool isPositionScreenWithinCamera(const cocos2d::Vec2& position) const;
    bool isPositionScreenWithinCamera(const cocos2d::Vec2& position, const cocos2d::Size& margin) const;
    bool isPositionScreenWithinCamera(const cocos2d::Rect& rect) const;
    bool isPositionScreenWithinCamera(const cocos2d::Rect& rect, const cocos2d::Size& margin) const;

    cocos2d::Vec2 getNodePosition() const { return _nodePosition; }
    cocos2d::Vec2 getTargetPosition() const { return _targetPosition; }
    Object* getTargetObject() const { return _targetObject; }
    bool isZooming() const { return _zooming; }

    VEXA_VALUE(float, MoveDuration, defaultMoveDuration)
    VEXA_VALUE(int, TargetType, kTargetPosition)
    VEXA_RETAIN(cocos2d::Camera, Camera)
    VEXA_VALUE(cocos2d::Rect, LimitAreaRect, cocos2d::Rect::ZERO)
    VEXA_VALUE(cocos2d::Size, LimitMoveArea, cocos2d::Size::ZERO)
    VEXA_VALUE(cocos2d::Rect, MoveArea, cocos2d::Rect::ZERO)
    VEXA_RETAIN(cocos2d::Layer, Layer)
    VEXA_RETAIN(cocos2d::__Dictionary, LayerList)
    VEXA_RETAIN(data::SceneData, SceneData)
    VEXA_VALUE(bool, IgnoreCorrectionPos, false)
    VEXA_VALUE(cocos2d::Vec2, HalfScreenSize, cocos2d::Vec2::ZERO)
    VEXA_VALUE(cocos2d::Size, ScreenSize, cocos2d::Size::ZERO)
    VEXA_VALUE(cocos2d::Size, SceneSize, cocos2d::Size::ZERO)
    VEXA_VALUE(cocos2d::Vec2, DisplaySizeRatio, cocos2d::Vec2::ONE)
    VEXA_RETAIN(TimerVec2, LayerPosition)
    VEXA_RETAIN(TimerVec2, CameraPosition)
    VEXA_RETAIN(TimerVec2, CameraScale)
    VEXA_RETAIN(CameraRotation, CameraRotationZ)
    VEXA_RETAIN(CameraRotation, CameraRotationX)
    VEXA_RETAIN(CameraRotation, CameraRotationY)
    VEXA_RETAIN(cocos2d::Camera, MenuCamera)
    VEXA_VALUE(cocos2d::Vec2, InitialOffsetPosition, cocos2d::Vec2::ZERO)
    VEXA_VALUE(int, UpdateCount, 0)

public:
    cocos2d::Size getDisplaySize() const { return _displaySize; }

protected:
    Camera() = default;
    virtual bool init(data::SceneData* sceneData);

private:
    float sceneHeight() const { return getSceneSize().height; }
    // The zoom times the display ratio, per axis.
    cocos2d::Vec2 effectiveScale() const;
    // The camera limit rectangle in engine coordinates.
    cocos2d::Rect limitArea() const;
    cocos2d::Size deadZoneSize() const;
    cocos2d::Rect clampMoveArea(cocos2d::Rect area) const;
    cocos2d::Rect calcMoveArea(const cocos2d::Vec2& point) const;
    cocos2d::Rect updateMoveArea(const cocos2d::Vec2& point) const;
    cocos2d::Vec2 updateCameraPoint(const cocos2d::Vec2& point, bool& moved);
    cocos2d::Vec2 updateCameraPointAutoScroll(bool& moved) const;
    void updateLayerPosition(const cocos2d::Vec2& cameraPoint, float seconds);
    // Scene coordinates to engine coordinates of the scene: y' = height - y - 1.
    cocos2d::Vec2 toEngine(const cocos2d::Vec2& scenePosition) const;
    void followPoint(const cocos2d::Vec2& enginePoint, float seconds);
    void applyParallax(const cocos2d::Vec2& layerOffset);

    Object* _targetObject = nullptr;
    cocos2d::Vec2 _targetObjectPosition;
    cocos2d::Vec2 _targetPosition;
    cocos2d::Vec2 _nodePosition;
    cocos2d::Vec2 _oldNodePosition;
    cocos2d::Size _displaySize;
    bool _zooming = false;
};

} // namespace vexa
