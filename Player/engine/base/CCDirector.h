#pragma once

#include "base/CCRef.h"
#include "base/CCVector.h"
#include "math/CCGeometry.h"
#include "math/Mat4.h"

#include <chrono>
#include <functional>
#include <vector>

namespace cocos2d {

class ActionManager;
class Camera;
class EventDispatcher;
class GLView;
class Label;
class Renderer;
class Scene;
class Scheduler;

enum class MATRIX_STACK_TYPE { MATRIX_STACK_MODELVIEW, MATRIX_STACK_PROJECTION, MATRIX_STACK_TEXTURE };

/**
 * Runs the scene stack and the main loop.
 *
 * One frame (mainLoop): the frame time is measured (or given by a test), the scheduler runs
 * (actions first, then per-frame updates by priority, then keyed callbacks, then functions posted
 * with performFunctionInCocosThread), a scene change requested during the frame takes effect,
 * the running scene steps its physics, the scene is drawn through the render hooks, and the
 * autorelease pool is drained.
 *
 * The rendering side plugs in through setRenderer, setOpenGLView, setRenderHooks and
 * setViewGeometry. Without a renderer the scene is not visited for drawing; everything else
 * (callbacks, actions, scene changes, physics) steps exactly the same, headless.
 */
class Director : public Ref {
public:
    enum class Projection { _2D, _3D, CUSTOM, DEFAULT = _3D };

    /**
     * Drawing entry points of the rendering side, all optional:
     * beginFrame before the scene is drawn (clear the frame buffer), beginCamera before each
     * camera's visit (viewport, clearing), flush after each camera's visit (draw the queued
     * commands: Renderer::render), endFrame after drawing (present: swap buffers).
     */
    struct RenderHooks {
        std::function<void()> beginFrame;
        std::function<void(Camera*)> beginCamera;
        std::function<void()> flush;
        std::function<void()> endFrame;
    };

    static Director* getInstance();
    /** Ends and deletes the director; the next getInstance() makes a fresh one. */
    static void destroyInstance();

    // --- scenes --------------------------------------------------------------------------
    /** Starts with the scene; it enters at the next frame. */
    void runWithScene(Scene* scene);
    void pushScene(Scene* scene);
    /** Leaves the top scene; popping the last one ends the director. */
    void popScene();
    /** Replaces the top scene (starts with it when there is none); the change happens next frame. */
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }
    bool isSendCleanupToScene() const { return _sendCleanupToScene; }
    /** Asks the loop to stop: the next mainLoop purges the scenes and marks the director ended. */
    void end();
    bool isEnded() const { return _ended; }
    /** Drops every scene, callback, action and listener and drains the pool; the director stays usable. */
    void reset();

    // --- loop ----------------------------------------------------------------------------
    /** One frame with the measured time since the previous frame. */
    void mainLoop();
    /** One frame with a given frame time (tests and fixed-step hosts). */
    void mainLoop(float dt);
    double getAnimationInterval() const { return _animationInterval; }
    void setAnimationInterval(double interval) { _animationInterval = interval; }
    /** While stopped, mainLoop draws nothing and runs no callbacks. */
    void stopAnimation();
    void startAnimation();
    bool isAnimationStopped() const { return _invalid; }
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    /** The time of the current frame in seconds, before the scheduler's time scale. */
    float getDeltaTime() const { return _deltaTime; }
    /** The next frame gets a frame time of zero. */
    void setNextDeltaTimeZero(bool zero) { _nextDeltaTimeZero = zero; }
    unsigned int getTotalFrames() const { return _totalFrames; }

    // --- view ----------------------------------------------------------------------------
    GLView* getOpenGLView() const { return _openGLView; }
    void setOpenGLView(GLView* view) { _openGLView = view; }
    Renderer* getRenderer() const { return _renderer; }
    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    void setRenderHooks(const RenderHooks& hooks) { _renderHooks = hooks; }
    const RenderHooks& getRenderHooks() const { return _renderHooks; }
    /**
     * Sizes in design-resolution points, set by the view whenever its design resolution or
     * frame changes: the win size, and the part of it that is visible (an empty rect: all of it).
     */
    void setViewGeometry(const Size& winSize, const Rect& visibleRect = Rect::ZERO);
    const Size& getWinSize() const { return _winSizeInPoints; }
    Size getWinSizeInPixels() const { return _winSizeInPoints * _contentScaleFactor; }
    Size getVisibleSize() const { return _visibleRect.size; }
    Vec2 getVisibleOrigin() const { return _visibleRect.origin; }
    /** A point with the origin top-left (y down) to the y-up design space, and back. */
    Vec2 convertToGL(const Vec2& uiPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;
    float getContentScaleFactor() const { return _contentScaleFactor; }
    void setContentScaleFactor(float factor) { _contentScaleFactor = factor; }
    void setProjection(Projection projection);
    Projection getProjection() const { return _projection; }
    /** Eye distance of the default 3D projection. */
    float getZEye() const;
    void setDepthTest(bool on) { _depthTest = on; }
    bool isDepthTest() const { return _depthTest; }
    /** Draws the frame rate and frame time in the bottom-left corner, over the scene. */
    void setDisplayStats(bool displayStats) { _displayStats = displayStats; }
    bool isDisplayStats() const { return _displayStats; }

    // --- matrix stacks -------------------------------------------------------------------
    void pushMatrix(MATRIX_STACK_TYPE type);
    void popMatrix(MATRIX_STACK_TYPE type);
    void loadIdentityMatrix(MATRIX_STACK_TYPE type);
    void loadMatrix(MATRIX_STACK_TYPE type, const Mat4& mat);
    void multiplyMatrix(MATRIX_STACK_TYPE type, const Mat4& mat);
    const Mat4& getMatrix(MATRIX_STACK_TYPE type) const;
    void resetMatrixStack();

    // --- services ------------------------------------------------------------------------
    Scheduler* getScheduler() const { return _scheduler; }
    void setScheduler(Scheduler* scheduler);
    ActionManager* getActionManager() const { return _actionManager; }
    void setActionManager(ActionManager* actionManager);
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
    void setEventDispatcher(EventDispatcher* dispatcher);

private:
    Director();
    ~Director() override;

    void drawScene(float dt);
    void drawStats(float dt);
    float nextDeltaTime(float measured);
    void setNextScene();
    void purgeDirector();
    void dropScenes();
    std::vector<Mat4>& stackOf(MATRIX_STACK_TYPE type);

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    Renderer* _renderer = nullptr;
    GLView* _openGLView = nullptr;
    RenderHooks _renderHooks;

    Vector<Scene*> _scenesStack;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    bool _sendCleanupToScene = false;

    double _animationInterval = 1.0 / 60.0;
    float _deltaTime = 0.0f;
    bool _nextDeltaTimeZero = false;
    std::chrono::steady_clock::time_point _lastUpdate;
    unsigned int _totalFrames = 0;
    bool _paused = false;
    bool _invalid = false;
    bool _purgeDirectorInNextLoop = false;
    bool _ended = false;

    Size _winSizeInPoints;
    Rect _visibleRect;
    float _contentScaleFactor = 1.0f;
    Projection _projection = Projection::DEFAULT;
    bool _depthTest = false;
    bool _displayStats = false;
    Label* _statsLabel = nullptr;
    float _statsSeconds = 0.0f;
    unsigned int _statsFrames = 0;

    std::vector<Mat4> _modelViewStack;
    std::vector<Mat4> _projectionStack;
    std::vector<Mat4> _textureStack;
};

} // namespace cocos2d
