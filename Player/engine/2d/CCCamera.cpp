/*
 * Builds a projection matrix from the director's settings or from explicit values, and derives the
 * view matrix from the node's transform on request. Entering a scene gives the camera a fresh
 * order number and registers it; leaving unregisters it. _scene is set only between the two, and
 * setDepth uses it to tell the scene that its camera order has changed.
 */
#include "2d/CCCamera.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "base/ccMacros.h"


namespace cocos2d {

const Camera* Camera::s_visitingCamera = nullptr;

namespace {
// Shared by the cameras of all scenes. The first camera to enter gets 1, and one that leaves and
// enters again gets a new, higher number.
unsigned int s_renderOrder = 0;
} // namespace

Camera* Camera::create()
{
    return createAutoreleased<Camera>([](Camera* camera) { return camera->initDefault(); });
}

Camera* Camera::createPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane)
{
    return createAutoreleased<Camera>(
        [=](Camera* camera) { return camera->initPerspective(fieldOfView, aspectRatio, nearPlane, farPlane); });
}

Camera* Camera::createOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane)
{
    return createAutoreleased<Camera>(
        [=](Camera* camera) { return camera->initOrthographic(zoomX, zoomY, nearPlane, farPlane); });
}

Camera* Camera::getDefaultCamera()
{
    Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? scene->getDefaultCamera() : nullptr;
}

Camera::Camera() = default;
Camera::~Camera() = default;

bool Camera::initDefault()
{
    Director* director = Director::getInstance();
    const Size size = director->getWinSize();
    if (director->getProjection() == Director::Projection::_3D) {
        // Looking down -z at the middle of the win size, from where it exactly fills a 60° view.
        const float zeye = director->getZEye();
        // A height of 0 would divide by zero, so the aspect falls back to 1. The plane z = 0 is
        // zeye away, which puts the far plane at z = -height / 2: with a height of 640, content is
        // visible back to z = -320.
        initPerspective(60.0f, size.height > 0 ? size.width / size.height : 1.0f, 10.0f, zeye + size.height / 2.0f);
        setPosition3D(Vec3(size.width / 2.0f, size.height / 2.0f, zeye));
        lookAt(Vec3(size.width / 2.0f, size.height / 2.0f, 0.0f));
    } else {
        initOrthographic(size.width, size.height, -1024.0f, 1024.0f);
        // Clears any pose left by an earlier 3D setup, since the view comes from the node's
        // transform.
        setPosition3D(Vec3::ZERO);
        setRotation3D(Vec3::ZERO);
    }
    return true;
}

bool Camera::initPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane)
{
    _type = Type::PERSPECTIVE;
    Mat4::createPerspective(fieldOfView, aspectRatio, nearPlane, farPlane, &_projection);
    return true;
}

bool Camera::initOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane)
{
    _type = Type::ORTHOGRAPHIC;
    // With zoomX = 960, x = 0 lands on the left edge, 480 in the middle and 960 on the right edge.
    Mat4::createOrthographicOffCenter(0.0f, zoomX, 0.0f, zoomY, nearPlane, farPlane, &_projection);
    return true;
}

void Camera::setDepth(int8_t depth)
{
    if (_depth != depth) {
        _depth = depth;
        if (_scene) {
            _scene->_cameraOrderDirty = true;
        }
    }
}

void Camera::lookAt(const Vec3& target, const Vec3& up)
{
    // The camera looks down its local -z; the rotation turns -z towards the target. Looking at its
    // own place (a window of no size) gives no direction: the rotation stays as it is.
    if ((target - getPosition3D()).isZero())
        return;
    Mat4 view;
    Mat4::createLookAt(getPosition3D(), target, up, &view);
    // Transposing also moves the view's translation into m[3], m[7] and m[11]. It is cleared
    // there, because the quaternion must come from a pure rotation.
    Mat4 rotation = view.getTransposed(); // the inverse of the rotation part
    rotation.m[3] = rotation.m[7] = rotation.m[11] = 0.0f;
    rotation.m[12] = rotation.m[13] = rotation.m[14] = 0.0f;
    Quaternion quat;
    Quaternion::createFromRotationMatrix(rotation, &quat);
    setRotationQuat(quat);
}

Mat4 Camera::getViewMatrix() const
{
    return getNodeToWorldTransform().getInversed();
}

Mat4 Camera::getViewProjectionMatrix() const
{
    // The view applies first: world to camera space, then to clip space.
    return _projection * getViewMatrix();
}

void Camera::onEnter()
{
    _scene = getScene();
    if (_scene) {
        // Set before addCamera, so the scene already sees the new number when it takes the camera
        // in.
        _renderOrder = ++s_renderOrder;
        _scene->addCamera(this);
    }
    Node::onEnter();
}

void Camera::onExit()
{
    if (_scene) {
        _scene->removeCamera(this);
        _scene = nullptr;
    }
    Node::onExit();
}

} // namespace cocos2d
