#pragma once

#include "2d/CCNode.h"

namespace cocos2d {

class Scene;

/** Bits of Node::setCameraMask: a node is drawn by the cameras whose flag is in its mask. */
enum class CameraFlag {
    DEFAULT = 1,
    USER1 = 1 << 1,
    USER2 = 1 << 2,
    USER3 = 1 << 3,
    USER4 = 1 << 4,
    USER5 = 1 << 5,
    USER6 = 1 << 6,
    USER7 = 1 << 7,
    USER8 = 1 << 8,
};

/**
 * A camera is a node in the scene: its view matrix is the inverse of its node-to-world
 * transform, so moving, scaling or rotating the camera node moves the view. A camera registers
 * with its scene when it enters and draws every node whose mask holds its flag.
 *
 * The default 2D camera sits at (0, 0) with an orthographic projection over the win size, so a
 * point at (x, y) in the scene appears at (x, y) of the design resolution.
 */
class Camera : public Node {
public:
    Camera();
    ~Camera() override;

    enum class Type { PERSPECTIVE = 1, ORTHOGRAPHIC = 2 };

    /** A camera following the director's projection (2D or 3D) over the win size. */
    static Camera* create();
    /** Field of view in degrees. */
    static Camera* createPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane);
    /** Orthographic over (0, 0)-(zoomX, zoomY). */
    static Camera* createOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane);

    /** The camera of the running scene that is drawing now, or nullptr outside Scene::render. */
    static const Camera* getVisitingCamera() { return s_visitingCamera; }
    /** The default camera of the director's running scene, or nullptr. */
    static Camera* getDefaultCamera();

    bool initDefault();
    bool initPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane);
    bool initOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane);

    Type getType() const { return _type; }
    CameraFlag getCameraFlag() const { return _cameraFlag; }
    void setCameraFlag(CameraFlag flag) { _cameraFlag = flag; }
    /** Cameras draw in ascending depth. */
    void setDepth(int8_t depth);
    int8_t getDepth() const { return _depth; }
    /** Orders the camera by the order it entered the scene among equal depths. */
    unsigned int getRenderOrder() const { return _renderOrder; }

    /** Turns the camera towards a point (3D). */
    void lookAt(const Vec3& target, const Vec3& up = Vec3::UNIT_Y);

    const Mat4& getProjectionMatrix() const { return _projection; }
    Mat4 getViewMatrix() const;
    Mat4 getViewProjectionMatrix() const;

    void onEnter() override;
    void onExit() override;

protected:
    friend class Scene;
    static const Camera* s_visitingCamera;

    Mat4 _projection;
    Type _type = Type::ORTHOGRAPHIC;
    CameraFlag _cameraFlag = CameraFlag::DEFAULT;
    int8_t _depth = -1;
    unsigned int _renderOrder = 0;
    Scene* _scene = nullptr;
};

} // namespace cocos2d
