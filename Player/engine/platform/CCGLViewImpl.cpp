/*
 * Shows the game in an SDL window with an OpenGL context. initWithRect acquires the video
 * subsystem, window, context and backend in that order, and end() releases whatever was reached,
 * which lets it serve failed starts and the destructor alike. The frame size is read back from the
 * window after each change, so it follows what the desktop granted and not what was asked for.
 */
#include "platform/CCGLViewImpl.h"

#include "base/CCConfiguration.h"
#include "base/CCConsole.h"
#include "renderer/backend/CCGLBackend.h"
#include "renderer/backend/CCNullBackend.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <new>

namespace cocos2d {

namespace {

// The context's own description, for the configuration's information text and the logs.
void recordGLFacts()
{
    // Needs a current context. glGetString gives null on failure, which is stored as an empty
    // text.
    const struct {
        const char* key;
        GLenum name;
    } facts[] = {{"gl.vendor", GL_VENDOR}, {"gl.renderer", GL_RENDERER}, {"gl.version", GL_VERSION}};
    for (const auto& fact : facts) {
        const auto* text = reinterpret_cast<const char*>(glGetString(fact.name));
        Configuration::getInstance()->setValue(fact.key, text ? text : "");
    }
}

} // namespace

GLViewImpl* GLViewImpl::create(const std::string& viewName)
{
    return createWithRect(viewName, Rect(0, 0, 960, 640));
}

GLViewImpl* GLViewImpl::createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor,
                                       bool resizable)
{
    return autoreleasedIfInit(new (std::nothrow) GLViewImpl(), [&](GLViewImpl* view) {
        return view->initWithRect(viewName, rect, frameZoomFactor, resizable);
    });
}

GLViewImpl* GLViewImpl::createWithFullScreen(const std::string& viewName)
{
    return autoreleasedIfInit(new (std::nothrow) GLViewImpl(),
                      [&](GLViewImpl* view) { return view->initWithFullScreen(viewName); });
}

GLViewImpl::~GLViewImpl()
{
    // The base destructor detaches once more, finds that this is no longer the director's view and
    // returns.
    end();
}

bool GLViewImpl::initWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor, bool resizable)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        CCLOGERROR("GLViewImpl: %s", SDL_GetError());
        return false;
    }
    // Set only after success, so that end() gives back exactly the one start made here; SDL counts
    // the starts of a subsystem.
    _videoStarted = true;
    setViewName(viewName);
    _frameZoomFactor = frameZoomFactor > 0 ? frameZoomFactor : 1.0f;
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    // Only the size of the rectangle is used, as the window is centred: 960×640 at a zoom of 1.5
    // opens 1440×960.
    const int width = static_cast<int>(rect.size.width * _frameZoomFactor);
    const int height = static_cast<int>(rect.size.height * _frameZoomFactor);
    _window = SDL_CreateWindow(viewName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    std::unique_ptr<backend::GLBackend> backend;
    if (_context && SDL_GL_MakeCurrent(_window, _context) == 0)
        backend = backend::GLBackend::create();
    // One exit for a missing window, context or backend. The error is logged before end(), whose
    // own SDL calls could replace the message.
    if (!backend) {
        CCLOGERROR("GLViewImpl: no OpenGL context: %s", SDL_GetError());
        end();
        return false;
    }
    backend::Device::install(std::move(backend));
    recordGLFacts();
    updateFrameFromWindow();
    return true;
}

bool GLViewImpl::initWithFullScreen(const std::string& viewName)
{
    if (!initWithRect(viewName, Rect(0, 0, 960, 640), 1.0f, false))
        return false;
    // Comes after the window exists, since without one only the flag would change.
    setFullScreen(true);
    return true;
}

// May be called repeatedly: each handle is cleared once released, so a second call finds nothing
// to free. The context goes before its window, and the video subsystem last.
void GLViewImpl::end()
{
    if (_context) {
        // Objects still holding GL handles must not reach a context that is gone.
        backend::Device::install(std::unique_ptr<backend::RenderBackend>(new backend::NullBackend()));
        SDL_GL_DeleteContext(_context);
        _context = nullptr;
    }
    if (_window) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    if (_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        _videoStarted = false;
    }
    detachFromDirector();
}

void GLViewImpl::swapBuffers()
{
    if (_window)
        SDL_GL_SwapWindow(_window);
}

void GLViewImpl::pollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A request to close only raises the flag; the remaining events are still read.
        if (event.type == SDL_QUIT)
            _shouldClose = true;
        if (event.type == SDL_WINDOWEVENT) {
            // SDL sends this event for changes made by the program as well as by the user.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                updateFrameFromWindow();
            else if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                _shouldClose = true;
        }
        // Called after the view's own handling, so the handler already sees the new frame size.
        if (_eventHandler)
            _eventHandler(event);
    }
}

void GLViewImpl::setFrameSize(float width, float height)
{
    // In full screen, or without a window, only the stored frame changes.
    if (_window && !_fullScreen) {
        SDL_SetWindowSize(_window, static_cast<int>(width), static_cast<int>(height));
        updateFrameFromWindow();
    } else {
        GLView::setFrameSize(width, height);
    }
}

void GLViewImpl::updateFrameFromWindow()
{
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    // The base version is named explicitly: the override above would resize the window and call
    // back here without end.
    GLView::setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

void GLViewImpl::setFullScreen(bool fullScreen)
{
    // The flag is set first because setFrameSize reads it: on the way back to a window, a size set
    // afterwards must reach SDL.
    GLView::setFullScreen(fullScreen);
    if (!_window)
        return;
    // This mode keeps the desktop's resolution, so the frame takes the desktop's size and has to
    // be read again.
    SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    updateFrameFromWindow();
}

void GLViewImpl::setViewName(const std::string& viewName)
{
    // During initWithRect there is no window yet; the name is only stored, and SDL_CreateWindow
    // receives it as the title.
    GLView::setViewName(viewName);
    if (_window)
        SDL_SetWindowTitle(_window, viewName.c_str());
}

void GLViewImpl::raiseWindow()
{
    if (_window)
        SDL_RaiseWindow(_window);
}

void GLViewImpl::setCursorVisible(bool visible)
{
    GLView::setCursorVisible(visible);
    if (_window)
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace cocos2d
