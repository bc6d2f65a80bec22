// The running scene's view: follows a target object or point with a dead zone, stays inside the
// scene's camera limits, eases its moves and places the engine camera that draws the scene.
#pragma once

#include "2d/CCCamera.h"
#include "2d/CCLayer.h"
#include "base/CCDictionary.h"
#include "data/RecordMacros.h"
#include "data/SceneData.h"
#include "math/CCGeometry.h"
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
    cocos2d::Vec2 getPosition() const { return _cameraPosition; }
    cocos2d::Vec2 setPosition(const cocos2d::Vec2& position, float seconds = 0.0f);
    cocos2d::Vec2 addPosition(const cocos2d::Vec2& difference, float seconds = 0.0f);
    void setZoom(const cocos2d::Vec2& center, const cocos2d::Vec2& zoom, float seconds);
    cocos2d::Vec2 getZoom() const { return _cameraScale; }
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
    CameraRotation* getCameraRotationX() const { return _cameraRotationX; }
    CameraRotation* getCameraRotationY() const { return _cameraRotationY; }
    CameraRotation* getCameraRotationZ() const { return _cameraRotationZ; }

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

    Object* _targetObject = nullptr;
    cocos2d::Vec2 _targetObjectPosition;
    cocos2d::Vec2 _targetPosition;
    cocos2d::Vec2 _cameraPosition;
    cocos2d::Vec2 _cameraScale = cocos2d::Vec2::ONE;
    cocos2d::Vec2 _nodePosition;
    cocos2d::Vec2 _oldNodePosition;
    cocos2d::Size _displaySize;
    CameraRotation* _cameraRotationX = nullptr;
    CameraRotation* _cameraRotationY = nullptr;
    CameraRotation* _cameraRotationZ = nullptr;
};

} // namespace vexa
