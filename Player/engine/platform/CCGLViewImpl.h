#pragma once

#include "platform/CCGLView.h"

#include <functional>

struct SDL_Window;
union SDL_Event;

namespace cocos2d {

// A window with an OpenGL context through SDL2 (any video driver, "offscreen" included). Making
// it installs the OpenGL backend; end() puts the null backend back and closes the window.
class GLViewImpl : public GLView {
public:
    static GLViewImpl* create(const std::string& viewName);
    static GLViewImpl* createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor = 1.0f,
                                      bool resizable = false);
    static GLViewImpl* createWithFullScreen(const std::string& viewName);

    void end() override;
    bool isOpenGLReady() override { return _context != nullptr; }
    void swapBuffers() override;
    // Handles window events (resize, close) and hands every event to the event handler.
    void pollEvents() override;
    bool windowShouldClose() override { return _shouldClose; }

    // Resizes the window (when not full screen).
    void setFrameSize(float width, float height) override;
    // Reads the window's size again: the event may be older than the window's last change.
    void onWindowSizeChanged(float, float) override { updateFrameFromWindow(); }
    float getFrameZoomFactor() const override { return _frameZoomFactor; }
    using GLView::setFullScreen;
    void setFullScreen(bool fullScreen) override;
    void setCursorVisible(bool visible) override;
    void raiseWindow() override;
    // The name is the window's title.
    void setViewName(const std::string& viewName) override;

    void setEventHandler(const std::function<void(const SDL_Event&)>& handler) { _eventHandler = handler; }
    SDL_Window* getWindow() const { return _window; }
    void* getGLContext() const { return _context; }

protected:
    GLViewImpl() = default;
    ~GLViewImpl() override;

    bool initWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor, bool resizable);
    bool initWithFullScreen(const std::string& viewName);
    void updateFrameFromWindow();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    float _frameZoomFactor = 1.0f;
    bool _shouldClose = false;
    bool _videoStarted = false;
    std::function<void(const SDL_Event&)> _eventHandler;
};

} // namespace cocos2d
