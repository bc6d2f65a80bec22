#pragma once

#include "base/CCRef.h"
#include "math/CCGeometry.h"
#include "math/Vec2.h"

#include <memory>
#include <string>

namespace cocos2d {

class Renderer;

enum class ResolutionPolicy {
    // The design size stretched over the frame, each axis on its own.
    EXACT_FIT,
    // The design size scaled to cover the frame; the overflow is cut off.
    NO_BORDER,
    // The design size scaled to fit inside the frame, centred, with bars where the shapes differ.
    SHOW_ALL,
    UNKNOWN,
};

// What the game is shown on: a frame (window) in pixels, and a design resolution in points that
// the policy maps into it. Attached to the director, a view gives it a renderer, the frame
// hooks (clear, render, present) and the win size and visible rectangle.
class GLView : public Ref {
public:
    ~GLView() override;

    virtual void end() = 0;
    virtual bool isOpenGLReady() = 0;
    virtual void swapBuffers() = 0;
    virtual void pollEvents() {}
    virtual bool windowShouldClose() { return false; }

    virtual void setFrameSize(float width, float height);
    // A band at the top of the frame that the game does not draw in (a menu bar's); the design
    // fits in the frame below it.
    void setTopInset(float inset);
    float getTopInset() const { return _topInset; }
    virtual Size getFrameSize() const { return _frameSize; }
    // The window now has this size (the window manager's say or the user's drag, which may undo a
    // size the game asked for): it becomes the frame, the band staying at the top.
    virtual void onWindowSizeChanged(float width, float height) { GLView::setFrameSize(width, height); }
    virtual float getFrameZoomFactor() const { return 1.0f; }
    virtual void setFullScreen(bool fullScreen) { _fullScreen = fullScreen; }
    // Full screen, or back to a window whose frame is width × height (kept when not above 0).
    virtual void setFullScreen(bool fullScreen, int width, int height);
    virtual bool isFullScreen() const { return _fullScreen; }
    virtual void setCursorVisible(bool visible) { _cursorVisible = visible; }
    bool isCursorVisible() const { return _cursorVisible; }
    // Puts the window above the other windows of the desktop and gives it the input focus.
    virtual void raiseWindow() {}

    // Ignored while the size has no area or the policy is UNKNOWN.
    virtual void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _designResolutionSize; }
    ResolutionPolicy getResolutionPolicy() const { return _resolutionPolicy; }
    // The part of the design space that shows, in design points.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getVisibleRect() const;
    // Where the design space lands in the frame, in pixels with y up.
    const Rect& getViewPortRect() const { return _viewPortRect; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // A frame position (pixels, origin top-left, y down - as mouse events give it) in design
    // points with y up.
    Vec2 convertFrameToDesign(const Vec2& framePoint) const;

    virtual void setViewName(const std::string& viewName) { _viewName = viewName; }
    const std::string& getViewName() const { return _viewName; }

    // Makes this the director's view: a renderer of its own when the director has none, the
    // frame hooks and the view geometry. Undone when the view goes.
    void attachToDirector();

protected:
    GLView();
    void updateDesignResolutionSize();
    void detachFromDirector();

    std::string _viewName;
    Size _frameSize;
    Size _designResolutionSize;
    ResolutionPolicy _resolutionPolicy = ResolutionPolicy::UNKNOWN;
    Rect _viewPortRect;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _topInset = 0.0f;
    bool _fullScreen = false;
    bool _cursorVisible = true;
    std::unique_ptr<Renderer> _renderer;
};

} // namespace cocos2d
