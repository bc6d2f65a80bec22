#pragma once

#include "2d/CCNode.h"

#include <vector>

namespace cocos2d {

class Camera;
class PhysicsWorld;
class Renderer;

/**
 * The root of a node tree run by the director. Its content size is the director's win size,
 * its anchor (0.5, 0.5) is ignored for position, and it owns a default camera.
 *
 * Physics: the physics side installs PhysicsHooks once (Scene::setPhysicsHooks). A scene made
 * with createWithPhysics/initWithPhysics asks createWorld for its world and keeps it in
 * _physicsWorld (getPhysicsWorld); destroyWorld is called from the scene's destructor. The
 * director calls stepPhysicsAndNavigation(dt) on the running scene every frame, after the
 * scheduler, which hands the world to stepWorld. Without hooks, initWithPhysics fails.
 */
class Scene : public Node {
public:
    Scene();
    ~Scene() override;

    struct PhysicsHooks {
        PhysicsWorld* (*createWorld)(Scene* scene) = nullptr;
        void (*destroyWorld)(PhysicsWorld* world) = nullptr;
        void (*stepWorld)(PhysicsWorld* world, float delta) = nullptr;
    };
    static void setPhysicsHooks(const PhysicsHooks& hooks);
    static const PhysicsHooks& getPhysicsHooks();

    static Scene* create();
    static Scene* createWithSize(const Size& size);
    static Scene* createWithPhysics();

    bool init() override;
    virtual bool initWithSize(const Size& size);
    virtual bool initWithPhysics();

    PhysicsWorld* getPhysicsWorld() const { return _physicsWorld; }
    /** The per-frame physics step (see the class comment). */
    virtual void stepPhysicsAndNavigation(float delta);

    /** The first camera, made by init. */
    Camera* getDefaultCamera() const { return _defaultCamera; }
    /** Cameras of this scene ordered by depth, then by the order they entered. */
    const std::vector<Camera*>& getCameras();

    /**
     * Draws the scene once per visible camera: the camera's view-projection goes on the
     * director's projection stack, the director's render hooks prepare the camera, the tree is
     * visited (nodes outside the camera's mask skip their draw) and the hooks flush.
     */
    virtual void render(Renderer* renderer, const Mat4& eyeTransform);

    /** Re-initialises the default camera after the director's projection or size changed. */
    void onProjectionChanged();

    Scene* getScene() const override { return const_cast<Scene*>(this); }

protected:
    friend class Camera;
    void addCamera(Camera* camera);
    void removeCamera(Camera* camera);

    Camera* _defaultCamera = nullptr;
    std::vector<Camera*> _cameras;
    bool _cameraOrderDirty = true;
    PhysicsWorld* _physicsWorld = nullptr;
};

} // namespace cocos2d
