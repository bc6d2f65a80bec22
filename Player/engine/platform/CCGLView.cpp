/*
 * Works out where the design resolution lands in the frame and passes the result to the director
 * and its renderer. The setters for frame, inset and design size all end in
 * updateDesignResolutionSize, which does nothing until both sizes are usable, so they may be
 * called in either order. Only the view attached to the director publishes its geometry.
 */
#include "platform/CCGLView.h"

#include "2d/CCCamera.h"
#include "2d/CCScene.h" // before CCDirector.h, whose Vector<Scene*> needs the class
#include "base/CCDirector.h"
#include "renderer/CCRenderer.h"

#include <algorithm>

namespace cocos2d {

GLView::GLView() = default;

GLView::~GLView()
{
    detachFromDirector();
}

void GLView::setFrameSize(float width, float height)
{
    _frameSize = Size(width, height);
    updateDesignResolutionSize();
}

void GLView::setFullScreen(bool fullScreen, int width, int height)
{
    setFullScreen(fullScreen);
    // Here the height is that of the area below the band: 640×480 with an inset of 20 asks for a
    // frame of 640×500.
    if (!fullScreen && width > 0 && height > 0)
        setFrameSize(static_cast<float>(width), static_cast<float>(height) + _topInset);
}

void GLView::setTopInset(float inset)
{
    inset = std::max(0.0f, inset);
    if (inset == _topInset)
        return;
    _topInset = inset;
    updateDesignResolutionSize();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    if (width <= 0 || height <= 0 || policy == ResolutionPolicy::UNKNOWN)
        return;
    _designResolutionSize = Size(width, height);
    _resolutionPolicy = policy;
    updateDesignResolutionSize();
}

void GLView::updateDesignResolutionSize()
{
    const float available = _frameSize.height - _topInset;
    if (_frameSize.width <= 0 || available <= 0 || _designResolutionSize.width <= 0
        || _designResolutionSize.height <= 0 || _resolutionPolicy == ResolutionPolicy::UNKNOWN)
        return;
    // For a 1000×620 frame, an inset of 20 and an 800×600 design, the scales are 1.25 and 1.
    // SHOW_ALL takes 1 for both and centres 800×600 at x = 100; NO_BORDER takes 1.25, giving
    // 1000×750 at y = -75; EXACT_FIT keeps the two.
    _scaleX = _frameSize.width / _designResolutionSize.width;
    _scaleY = available / _designResolutionSize.height;
    if (_resolutionPolicy == ResolutionPolicy::SHOW_ALL)
        _scaleX = _scaleY = std::min(_scaleX, _scaleY);
    else if (_resolutionPolicy == ResolutionPolicy::NO_BORDER)
        _scaleX = _scaleY = std::max(_scaleX, _scaleY);
    const float width = _designResolutionSize.width * _scaleX;
    const float height = _designResolutionSize.height * _scaleY;
    // Frame coordinates have y up: the band at the top stays above the viewport.
    _viewPortRect = Rect((_frameSize.width - width) / 2, (available - height) / 2, width, height);

    Director* director = Director::getInstance();
    // An unattached view keeps its scales and viewport to itself, so it cannot disturb the one
    // being shown.
    if (director->getOpenGLView() != this)
        return;
    director->setViewGeometry(_designResolutionSize, getVisibleRect());
    // Outside a scene's camera pass, drawing (render textures, explicit renders) uses the
    // projection at the bottom of the director's stack: make it the default camera's.
    if (Camera* camera = Camera::create())
        director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, camera->getViewProjectionMatrix());
    if (Renderer* renderer = director->getRenderer())
        renderer->setWindowViewport(_viewPortRect);
}

Size GLView::getVisibleSize() const
{
    if (_resolutionPolicy != ResolutionPolicy::NO_BORDER)
        return _designResolutionSize;
    // Only NO_BORDER cuts the design: a 1000×600 area at scale 1.25 shows 800×480 points, and of
    // an 800×600 design the origin is then (0, 60).
    return Size(_frameSize.width / _scaleX, (_frameSize.height - _topInset) / _scaleY);
}

Vec2 GLView::getVisibleOrigin() const
{
    const Size visible = getVisibleSize();
    return Vec2((_designResolutionSize.width - visible.width) / 2, (_designResolutionSize.height - visible.height) / 2);
}

Rect GLView::getVisibleRect() const
{
    return Rect(getVisibleOrigin(), getVisibleSize());
}

Vec2 GLView::convertFrameToDesign(const Vec2& framePoint) const
{
    // y is flipped first because the viewport is kept with y up. Points in the bars or the band
    // give results outside the design size.
    const float yUp = _frameSize.height - framePoint.y;
    return Vec2((framePoint.x - _viewPortRect.origin.x) / _scaleX, (yUp - _viewPortRect.origin.y) / _scaleY);
}

void GLView::attachToDirector()
{
    Director* director = Director::getInstance();
    director->setOpenGLView(this);
    if (!director->getRenderer()) {
        _renderer.reset(new Renderer());
        director->setRenderer(_renderer.get());
    }
    Renderer* renderer = director->getRenderer();
    Director::RenderHooks hooks;
    // The hooks hold plain pointers to the renderer and this view, so they must be withdrawn
    // before either is destroyed.
    hooks.beginFrame = [renderer] { renderer->clear(); };
    hooks.flush = [renderer] { renderer->render(); };
    hooks.endFrame = [this] { swapBuffers(); };
    director->setRenderHooks(hooks);
    updateDesignResolutionSize();
    // Needed as well, since the update above returns early while no design size is set.
    renderer->setWindowViewport(_viewPortRect);
}

void GLView::detachFromDirector()
{
    Director* director = Director::getInstance();
    // Another view may have taken over since; its hooks must stay.
    if (director->getOpenGLView() != this)
        return;
    director->setOpenGLView(nullptr);
    director->setRenderHooks(Director::RenderHooks());
    // Only a renderer made by this view is withdrawn; one the director already had remains.
    if (_renderer && director->getRenderer() == _renderer.get())
        director->setRenderer(nullptr);
}

} // namespace cocos2d
