#include "imgui/CCIMGUIGLViewImpl.h"

#include "base/CCConsole.h"
#include "imgui/CCIMGUI.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <new>

namespace cocos2d {

IMGUIGLViewImpl* IMGUIGLViewImpl::create(const std::string& viewName)
{
    return createWithRect(viewName, Rect(0, 0, 960, 640));
}

IMGUIGLViewImpl* IMGUIGLViewImpl::createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor,
                                                 bool resizable)
{
    return autoreleasedIfInit(new (std::nothrow) IMGUIGLViewImpl(), [&](IMGUIGLViewImpl* view) {
        return view->initWithRect(viewName, rect, frameZoomFactor, resizable) && view->startImGui();
    });
}

IMGUIGLViewImpl* IMGUIGLViewImpl::createWithFullScreen(const std::string& viewName)
{
    return autoreleasedIfInit(new (std::nothrow) IMGUIGLViewImpl(),
                [&](IMGUIGLViewImpl* view) { return view->initWithFullScreen(viewName) && view->startImGui(); });
}

IMGUIGLViewImpl::~IMGUIGLViewImpl()
{
    end();
}

bool IMGUIGLViewImpl::startImGui()
{
    CCIMGUI* host = CCIMGUI::getInstance();
    ImGui::SetCurrentContext(host->getContext());
    // The game shows or hides the mouse cursor (a project setting); ImGui leaves it alone.
    ImGui::GetIO().ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    _platformStarted = ImGui_ImplSDL2_InitForOpenGL(_window, _context);
    if (!_platformStarted)
        return false;
    _imguiThread = SDL_ThreadID();
    SDL_AddEventWatch(&IMGUIGLViewImpl::onSDLEvent, this);
    // ImGui's renderer needs GLSL 1.30 (OpenGL 3); on an older context the menu runs undrawn.
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    _rendererStarted = major >= 3 && ImGui_ImplOpenGL3_Init("#version 130");
    if (!_rendererStarted)
        CCLOG("IMGUIGLViewImpl: OpenGL %d has no renderer for ImGui; the menu is not drawn", major);
    host->setBackend({[rendered = _rendererStarted, host] {
                          if (rendered) {
                              ImGui_ImplOpenGL3_NewFrame();
                              // Fonts added after the first upload need a new texture.
                              if (host->takeFontsChanged()) {
                                  ImGui_ImplOpenGL3_DestroyFontsTexture();
                                  ImGui_ImplOpenGL3_CreateFontsTexture();
                              }
                          }
                          ImGui_ImplSDL2_NewFrame();
                      },
                      [rendered = _rendererStarted](ImDrawData* drawData) {
                          if (rendered)
                              ImGui_ImplOpenGL3_RenderDrawData(drawData);
                      }});
    return true;
}

int IMGUIGLViewImpl::onSDLEvent(void* view, SDL_Event* event)
{
    // Input and window events are pumped on the thread of the frames; events that other threads
    // push (wake-ups, user events) are none of ImGui's business.
    if (SDL_ThreadID() != static_cast<IMGUIGLViewImpl*>(view)->_imguiThread)
        return 0;
    ImGui::SetCurrentContext(CCIMGUI::getInstance()->getContext());
    if (ImGui::GetIO().BackendPlatformUserData)
        ImGui_ImplSDL2_ProcessEvent(event);
    return 0;
}

void IMGUIGLViewImpl::end()
{
    if (_platformStarted || _rendererStarted) {
        CCIMGUI* host = CCIMGUI::getInstance();
        ImGui::SetCurrentContext(host->getContext());
        host->clearBackend();
        SDL_DelEventWatch(&IMGUIGLViewImpl::onSDLEvent, this);
        if (_rendererStarted)
            ImGui_ImplOpenGL3_Shutdown();
        if (_platformStarted)
            ImGui_ImplSDL2_Shutdown();
        _platformStarted = _rendererStarted = false;
    }
    GLViewImpl::end();
}

} // namespace cocos2d
