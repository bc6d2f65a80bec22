/*
 * Sizes a scene, gives it its default camera and draws the node tree once for each visible camera.
 * The create functions differ only in which init they run; initWithPhysics builds on init, which
 * builds on initWithSize. The physics hooks are one shared set for all scenes, so they must be
 * installed before a physics scene is made.
 */
#include "2d/CCScene.h"

#include "2d/CCCamera.h"
#include "base/CCDirector.h"
#include "base/ccMacros.h"

#include <algorithm>

namespace cocos2d {

namespace {
Scene::PhysicsHooks s_physicsHooks;
} // namespace

void Scene::setPhysicsHooks(const PhysicsHooks& hooks)
{
    s_physicsHooks = hooks;
}

const Scene::PhysicsHooks& Scene::getPhysicsHooks()
{
    return s_physicsHooks;
}

Scene* Scene::create()
{
    return createAutoreleased<Scene>([](Scene* scene) { return scene->init(); });
}

Scene* Scene::createWithSize(const Size& size)
{
    return createAutoreleased<Scene>([&size](Scene* scene) { return scene->initWithSize(size); });
}

Scene* Scene::createWithPhysics()
{
    return createAutoreleased<Scene>([](Scene* scene) { return scene->initWithPhysics(); });
}

Scene::Scene()
{
    _ignoreAnchorPointForPosition = true;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

Scene::~Scene()
{
    if (_physicsWorld && s_physicsHooks.destroyWorld) {
        s_physicsHooks.destroyWorld(_physicsWorld);
    }
}

bool Scene::init()
{
    return initWithSize(Director::getInstance()->getWinSize());
}

bool Scene::initWithSize(const Size& size)
{
    setContentSize(size);
    _defaultCamera = Camera::create();
    if (!_defaultCamera) {
        return false;
    }
    addChild(_defaultCamera);
    return true;
}

// The hook is checked first, so without it the scene is not even sized. createWorld runs after
// init and therefore receives a scene that already has its size and default camera.
bool Scene::initWithPhysics()
{
    if (!s_physicsHooks.createWorld || !init()) {
        return false;
    }
    _physicsWorld = s_physicsHooks.createWorld(this);
    return _physicsWorld != nullptr;
}

void Scene::stepPhysicsAndNavigation(float delta)
{
    if (_physicsWorld && s_physicsHooks.stepWorld) {
        s_physicsHooks.stepWorld(_physicsWorld, delta);
    }
}

const std::vector<Camera*>& Scene::getCameras()
{
    if (_cameraOrderDirty) {
        // The sort must be stable: cameras equal in both depth and render order keep the order in
        // which addCamera appended them.
        std::stable_sort(_cameras.begin(), _cameras.end(), [](const Camera* a, const Camera* b) {
            return a->getDepth() != b->getDepth() ? a->getDepth() < b->getDepth()
                                                  : a->getRenderOrder() < b->getRenderOrder();
        });
        _cameraOrderDirty = false;
    }
    return _cameras;
}

void Scene::addCamera(Camera* camera)
{
    if (std::find(_cameras.begin(), _cameras.end(), camera) == _cameras.end()) {
        _cameras.push_back(camera);
        _cameraOrderDirty = true;
    }
}

void Scene::removeCamera(Camera* camera)
{
    // Erasing keeps the remaining cameras in order, so the dirty flag need not be set.
    _cameras.erase(std::remove(_cameras.begin(), _cameras.end(), camera), _cameras.end());
}

void Scene::render(Renderer* renderer, const Mat4& eyeTransform)
{
    Director* director = Director::getInstance();
    const Director::RenderHooks& hooks = director->getRenderHooks();
    // A copy, because visiting nodes may add or remove cameras, which would invalidate iterators
    // into _cameras.
    const std::vector<Camera*> cameras = getCameras();
    for (Camera* camera : cameras) {
        if (!camera->isVisible()) {
            continue;
        }
        Camera::s_visitingCamera = camera;
        director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
        director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, camera->getViewProjectionMatrix());
        if (hooks.beginCamera) {
            hooks.beginCamera(camera);
        }
        visit(renderer, eyeTransform, 0);
        // Flush while this camera's projection is still on the stack and before the next camera's
        // visit begins.
        if (hooks.flush) {
            hooks.flush();
        }
        director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    }
    Camera::s_visitingCamera = nullptr;
}

void Scene::onProjectionChanged()
{
    setContentSize(Director::getInstance()->getWinSize());
    if (_defaultCamera) {
        _defaultCamera->initDefault();
    }
}

} // namespace cocos2d
