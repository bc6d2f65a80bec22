#include "base/CCDirector.h"

#include "2d/CCActionManager.h"
#include "2d/CCLabel.h"
#include "2d/CCScene.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCConsole.h"
#include "base/CCEventDispatcher.h"
#include "base/CCScheduler.h"
#include "base/ccMacros.h"
#include "renderer/CCTexture2D.h"

#include <algorithm>
#include <cstdio>

namespace cocos2d {

static Director* s_sharedDirector = nullptr;

Director* Director::getInstance()
{
    if (!s_sharedDirector) {
        s_sharedDirector = new Director();
    }
    return s_sharedDirector;
}

void Director::destroyInstance()
{
    if (s_sharedDirector) {
        s_sharedDirector->purgeDirector();
        s_sharedDirector->release();
        s_sharedDirector = nullptr;
    }
}

Director::Director()
{
    _scheduler = new Scheduler();
    _actionManager = new ActionManager();
    _scheduler->scheduleUpdate(_actionManager, Scheduler::PRIORITY_SYSTEM, false);
    _eventDispatcher = new EventDispatcher();
    _lastUpdate = std::chrono::steady_clock::now();
    resetMatrixStack();
}

Director::~Director()
{
    CC_SAFE_RELEASE(_scheduler);
    CC_SAFE_RELEASE(_actionManager);
    CC_SAFE_RELEASE(_eventDispatcher);
}

// --- scenes -------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene)
{
    if (!scene || !_scenesStack.empty()) {
        log("Director::runWithScene: refused (no scene, or one is already running; use replaceScene)");
        return;
    }
    pushScene(scene);
}

void Director::pushScene(Scene* scene)
{
    if (!scene) {
        return;
    }
    _sendCleanupToScene = false;
    _scenesStack.pushBack(scene);
    _nextScene = scene;
}

void Director::popScene()
{
    if (_scenesStack.empty()) {
        return;
    }
    _scenesStack.popBack();
    if (_scenesStack.empty()) {
        end();
        return;
    }
    _sendCleanupToScene = true;
    _nextScene = _scenesStack.back();
}

void Director::replaceScene(Scene* scene)
{
    if (!scene) {
        return;
    }
    if (_scenesStack.empty()) {
        runWithScene(scene);
        return;
    }
    if (scene == _nextScene) {
        return;
    }
    _sendCleanupToScene = true;
    _scenesStack.replace(_scenesStack.size() - 1, scene);
    _nextScene = scene;
}

void Director::setNextScene()
{
    Scene* leaving = _runningScene;
    if (leaving) {
        leaving->onExitTransitionDidStart();
        leaving->onExit();
        if (_sendCleanupToScene) {
            leaving->cleanup();
        }
    }
    _runningScene = _nextScene;
    _nextScene = nullptr;
    _runningScene->retain();
    CC_SAFE_RELEASE(leaving);
    _runningScene->onEnter();
    _runningScene->onEnterTransitionDidFinish();
}

void Director::end()
{
    _purgeDirectorInNextLoop = true;
}

void Director::dropScenes()
{
    if (_runningScene) {
        _runningScene->onExit();
        _runningScene->cleanup();
        _runningScene->release();
        _runningScene = nullptr;
    }
    _nextScene = nullptr;
    _scenesStack.clear();
}

void Director::reset()
{
    dropScenes();
    _eventDispatcher->removeAllEventListeners();
    _actionManager->removeAllActions();
    _scheduler->unscheduleAll();
    _scheduler->removeAllFunctionsToBePerformedInCocosThread();
    _scheduler->setTimeScale(1.0f);
    _scheduler->scheduleUpdate(_actionManager, Scheduler::PRIORITY_SYSTEM, false);
    PoolManager::getInstance()->getCurrentPool()->clear();
    _paused = false;
    _invalid = false;
    _purgeDirectorInNextLoop = false;
    _ended = false;
    _nextDeltaTimeZero = false;
    _deltaTime = 0.0f;
    _totalFrames = 0;
    CC_SAFE_RELEASE_NULL(_statsLabel);
    _statsSeconds = 0.0f;
    _statsFrames = 0;
    resetMatrixStack();
}

void Director::purgeDirector()
{
    reset();
    _ended = true;
    _invalid = true;
}

// --- loop ---------------------------------------------------------------------------------

void Director::mainLoop()
{
    const auto now = std::chrono::steady_clock::now();
    const float measured = std::max(0.0f, std::chrono::duration<float>(now - _lastUpdate).count());
    _lastUpdate = now;
    mainLoop(measured);
}

void Director::mainLoop(float dt)
{
    if (_purgeDirectorInNextLoop) {
        _purgeDirectorInNextLoop = false;
        purgeDirector();
        return;
    }
    if (_invalid) {
        return;
    }
    drawScene(nextDeltaTime(dt));
    PoolManager::getInstance()->getCurrentPool()->clear();
}

float Director::nextDeltaTime(float measured)
{
    if (_nextDeltaTimeZero) {
        _nextDeltaTimeZero = false;
        return 0.0f;
    }
    return measured;
}

void Director::drawScene(float dt)
{
    _deltaTime = dt;
    if (!_paused) {
        _scheduler->update(_deltaTime);
    }
    if (_nextScene) {
        setNextScene();
    }
    if (_renderHooks.beginFrame) {
        _renderHooks.beginFrame();
    }
    if (_runningScene) {
        _runningScene->stepPhysicsAndNavigation(_deltaTime);
    }
    if (_runningScene && _renderer) {
        pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
        _runningScene->render(_renderer, Mat4::IDENTITY);
        popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    }
    if (_displayStats && _renderer) {
        drawStats(dt);
    }
    if (_renderHooks.endFrame) {
        _renderHooks.endFrame();
    }
    ++_totalFrames;
}

void Director::drawStats(float dt)
{
    // A label of a backend that has been replaced would draw nothing: make it again.
    if (_statsLabel && _statsLabel->getTexture()->getBackend() != backend::Device::get()) {
        CC_SAFE_RELEASE_NULL(_statsLabel);
    }
    if (!_statsLabel) {
        _statsLabel = Label::createWithSystemFont("", "DejaVuSansMono", 14);
        if (!_statsLabel) {
            _displayStats = false;
            return;
        }
        _statsLabel->retain();
        _statsLabel->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        _statsLabel->setPosition(Vec2(2, 2));
        _statsSeconds = 0.0f;
        _statsFrames = 0;
    }
    ++_statsFrames;
    _statsSeconds += dt;
    // The figures change twice a second, so that they can be read.
    if (_statsSeconds >= 0.5f || _statsLabel->getString().empty()) {
        char text[64];
        const float fps = _statsSeconds > 0 ? static_cast<float>(_statsFrames) / _statsSeconds : 0.0f;
        const float milliseconds = _statsFrames > 0 ? _statsSeconds * 1000.0f / static_cast<float>(_statsFrames) : 0.0f;
        std::snprintf(text, sizeof text, "%.1f fps %.1f ms", fps, milliseconds);
        _statsLabel->setString(text);
        _statsSeconds = 0.0f;
        _statsFrames = 0;
    }
    // Over everything, in window points whatever the cameras did.
    Mat4 projection;
    Mat4::createOrthographicOffCenter(0, _winSizeInPoints.width, 0, _winSizeInPoints.height, -1024, 1024, &projection);
    pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, projection);
    _statsLabel->visit(_renderer, Mat4::IDENTITY, 0);
    if (_renderHooks.flush) {
        _renderHooks.flush();
    }
    popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
}

void Director::stopAnimation()
{
    _invalid = true;
}

void Director::startAnimation()
{
    _invalid = false;
    _lastUpdate = std::chrono::steady_clock::now();
    _nextDeltaTimeZero = true;
}

void Director::pause()
{
    _paused = true;
}

void Director::resume()
{
    if (_paused) {
        _paused = false;
        _nextDeltaTimeZero = true;
    }
}

// --- view ---------------------------------------------------------------------------------

void Director::setViewGeometry(const Size& winSize, const Rect& visibleRect)
{
    _winSizeInPoints = winSize;
    _visibleRect = visibleRect.size.equals(Size::ZERO) ? Rect(Vec2::ZERO, winSize) : visibleRect;
    setProjection(_projection);
}

Vec2 Director::convertToGL(const Vec2& uiPoint) const
{
    return Vec2(uiPoint.x, _winSizeInPoints.height - uiPoint.y);
}

Vec2 Director::convertToUI(const Vec2& glPoint) const
{
    return Vec2(glPoint.x, _winSizeInPoints.height - glPoint.y);
}

float Director::getZEye() const
{
    // The distance at which a 60° vertical field of view spans the win height.
    return _winSizeInPoints.height / 1.154700538379252f;
}

void Director::setProjection(Projection projection)
{
    _projection = projection == Projection::DEFAULT ? Projection::_3D : projection;
    if (_runningScene) {
        _runningScene->onProjectionChanged();
    }
    for (Scene* scene : _scenesStack) {
        if (scene != _runningScene) {
            scene->onProjectionChanged();
        }
    }
}

// --- matrix stacks ------------------------------------------------------------------------

std::vector<Mat4>& Director::stackOf(MATRIX_STACK_TYPE type)
{
    switch (type) {
    case MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION: return _projectionStack;
    case MATRIX_STACK_TYPE::MATRIX_STACK_TEXTURE: return _textureStack;
    case MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW: break;
    }
    return _modelViewStack;
}

void Director::pushMatrix(MATRIX_STACK_TYPE type)
{
    auto& stack = stackOf(type);
    stack.push_back(stack.back());
}

void Director::popMatrix(MATRIX_STACK_TYPE type)
{
    auto& stack = stackOf(type);
    // The bottom entry stays: an unbalanced pop must not leave the stack empty.
    if (stack.size() > 1) {
        stack.pop_back();
    }
}

void Director::loadIdentityMatrix(MATRIX_STACK_TYPE type)
{
    stackOf(type).back().setIdentity();
}

void Director::loadMatrix(MATRIX_STACK_TYPE type, const Mat4& mat)
{
    stackOf(type).back() = mat;
}

void Director::multiplyMatrix(MATRIX_STACK_TYPE type, const Mat4& mat)
{
    stackOf(type).back().multiply(mat);
}

const Mat4& Director::getMatrix(MATRIX_STACK_TYPE type) const
{
    return const_cast<Director*>(this)->stackOf(type).back();
}

void Director::resetMatrixStack()
{
    _modelViewStack.assign(1, Mat4::IDENTITY);
    _projectionStack.assign(1, Mat4::IDENTITY);
    _textureStack.assign(1, Mat4::IDENTITY);
}

// --- services -----------------------------------------------------------------------------

void Director::setScheduler(Scheduler* scheduler)
{
    if (scheduler != _scheduler) {
        CC_SAFE_RETAIN(scheduler);
        CC_SAFE_RELEASE(_scheduler);
        _scheduler = scheduler;
    }
}

void Director::setActionManager(ActionManager* actionManager)
{
    if (actionManager != _actionManager) {
        CC_SAFE_RETAIN(actionManager);
        CC_SAFE_RELEASE(_actionManager);
        _actionManager = actionManager;
    }
}

void Director::setEventDispatcher(EventDispatcher* dispatcher)
{
    if (dispatcher != _eventDispatcher) {
        CC_SAFE_RETAIN(dispatcher);
        CC_SAFE_RELEASE(_eventDispatcher);
        _eventDispatcher = dispatcher;
    }
}

} // namespace cocos2d
