#pragma once

#include "platform/CCGLViewImpl.h"

union SDL_Event;

namespace cocos2d {

/**
 * The game window with Dear ImGui: while it is open, every SDL event goes to ImGui as well, and
 * `CCIMGUI` frames are drawn into it with ImGui's OpenGL 3 renderer.
 */
class IMGUIGLViewImpl : public GLViewImpl {
public:
    static IMGUIGLViewImpl* create(const std::string& viewName);
    static IMGUIGLViewImpl* createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor = 1.0f,
                                           bool resizable = false);
    static IMGUIGLViewImpl* createWithFullScreen(const std::string& viewName);

    void end() override;

private:
    IMGUIGLViewImpl() = default;
    ~IMGUIGLViewImpl() override;

    bool startImGui();
    static int onSDLEvent(void* view, SDL_Event* event);

    unsigned long _imguiThread = 0;
    bool _platformStarted = false;
    bool _rendererStarted = false;
};

} // namespace cocos2d
