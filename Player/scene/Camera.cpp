#include "scene/Camera.h"

#include "GameManager.h"
#include "data/ProjectData.h"
#include "object/Object.h"

#include <new>

namespace vexa {

Camera* Camera::create(data::SceneData* sceneData)
{
    auto* result = new (std::nothrow) Camera();
    if (result && result->init(sceneData)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

Camera::~Camera()
{
    if (_targetObject)
        _targetObject->release();
    if (_cameraRotationX)
        _cameraRotationX->release();
    if (_cameraRotationY)
        _cameraRotationY->release();
    if (_cameraRotationZ)
        _cameraRotationZ->release();
}

bool Camera::init(data::SceneData* sceneData)
{
    if (!sceneData)
        return false;
    setSceneData(sceneData);
    cocos2d::Size screen(640.0f, 480.0f);
    if (auto* project = GameManager::getInstance()->getProjectData())
        screen = project->getScreenSize();
    setScreenSize(screen);
    setHalfScreenSize(cocos2d::Vec2(screen.width * 0.5f, screen.height * 0.5f));
    setSceneSize(cocos2d::Size(screen.width * sceneData->getHorzScreenCount(),
                               screen.height * sceneData->getVertScreenCount()));
    setLimitAreaRect(sceneData->getLimitCameraRect());
    _displaySize = screen;
    _cameraPosition = getHalfScreenSize();
    _cameraRotationX = CameraRotation::create(0.0f);
    _cameraRotationY = CameraRotation::create(0.0f);
    _cameraRotationZ = CameraRotation::create(0.0f);
    if (!_cameraRotationX || !_cameraRotationY || !_cameraRotationZ)
        return false;
    _cameraRotationX->retain();
    _cameraRotationY->retain();
    _cameraRotationZ->retain();
    auto* menuCamera = cocos2d::Camera::create();
    if (menuCamera) {
        menuCamera->setCameraFlag(cocos2d::CameraFlag::USER1);
        setMenuCamera(menuCamera);
    }
    return true;
}

void Camera::start()
{
    setUpdateCount(0);
    update(defaultMoveDuration);
}

void Camera::end()
{
    if (getLayer())
        getLayer()->setPosition(cocos2d::Vec2::ZERO);
    setUpdateCount(0);
}

void Camera::setTargetObject(Object* object, bool /*immediate*/)
{
    if (object)
        object->retain();
    if (_targetObject)
        _targetObject->release();
    _targetObject = object;
    setTargetType(kTargetObject);
}

void Camera::resetTargetObject(Object* object)
{
    if (!object || object != _targetObject)
        return;
    _targetObject->release();
    _targetObject = nullptr;
}

void Camera::setTargetPosition(const cocos2d::Vec2& position, bool /*immediate*/, bool setInitialOffset)
{
    _targetPosition = position;
    setTargetType(kTargetPosition);
    if (setInitialOffset)
        setInitialOffsetPosition(position);
}

void Camera::setTargetFixedPosition(const cocos2d::Vec2& position, bool immediate)
{
    setTargetPosition(position, immediate, false);
}

cocos2d::Vec2 Camera::setPosition(const cocos2d::Vec2& position, float /*seconds*/)
{
    const cocos2d::Vec2 before = _cameraPosition;
    _cameraPosition = position;
    return before;
}

cocos2d::Vec2 Camera::addPosition(const cocos2d::Vec2& difference, float seconds)
{
    return setPosition(_cameraPosition + difference, seconds);
}

void Camera::setZoom(const cocos2d::Vec2& /*center*/, const cocos2d::Vec2& zoom, float /*seconds*/)
{
    _cameraScale = zoom;
}

void Camera::setDisplaySize(float width, float height)
{
    _displaySize = cocos2d::Size(width, height);
    const cocos2d::Size screen = getScreenSize();
    setDisplaySizeRatio(cocos2d::Vec2(screen.width > 0 ? width / screen.width : 1.0f,
                                      screen.height > 0 ? height / screen.height : 1.0f));
}

cocos2d::Vec2 Camera::getCameraCenterPos() const
{
    return cocos2d::Vec2(_cameraPosition.x, sceneHeight() - _cameraPosition.y);
}

cocos2d::Vec2 Camera::getPositionCameraFromScene(const cocos2d::Vec2& scenePosition) const
{
    const cocos2d::Vec2 corner = getCameraCenterPos() - getHalfScreenSize();
    return scenePosition - corner;
}

cocos2d::Vec2 Camera::getPositionSceneFromCamera(const cocos2d::Vec2& cameraPosition) const
{
    const cocos2d::Vec2 corner = getCameraCenterPos() - getHalfScreenSize();
    return cameraPosition + corner;
}

bool Camera::isPositionScreenWithinCamera(const cocos2d::Vec2& position) const
{
    return isPositionScreenWithinCamera(cocos2d::Rect(position.x, position.y, 0.0f, 0.0f), cocos2d::Size::ZERO);
}

bool Camera::isPositionScreenWithinCamera(const cocos2d::Vec2& position, const cocos2d::Size& margin) const
{
    return isPositionScreenWithinCamera(cocos2d::Rect(position.x, position.y, 0.0f, 0.0f), margin);
}

bool Camera::isPositionScreenWithinCamera(const cocos2d::Rect& rect) const
{
    return isPositionScreenWithinCamera(rect, cocos2d::Size::ZERO);
}

bool Camera::isPositionScreenWithinCamera(const cocos2d::Rect& rect, const cocos2d::Size& margin) const
{
    // The view in scene coordinates, widened by the margin on every side; touching edges count.
    const cocos2d::Vec2 center = getCameraCenterPos();
    const float halfW = _displaySize.width * _cameraScale.x * 0.5f + margin.width;
    const float halfH = _displaySize.height * _cameraScale.y * 0.5f + margin.height;
    const float left = center.x - halfW, right = center.x + halfW;
    const float top = center.y - halfH, bottom = center.y + halfH;
    return rect.getMaxX() >= left && rect.getMinX() <= right && rect.getMaxY() >= top && rect.getMinY() <= bottom;
}

void Camera::update(float seconds)
{
    _cameraRotationX->update(seconds);
    _cameraRotationY->update(seconds);
    _cameraRotationZ->update(seconds);
    setUpdateCount(getUpdateCount() + 1);
}

} // namespace vexa
