/*
 * Redirects drawing into an off-screen texture and shows that texture through a sprite. begin
 * pushes the director's matrices, opens a command group and queues the switch to the target; what
 * is queued until end lands in that group, and end queues the switch back. Drawing and clearing
 * therefore happen only when the renderer runs its queue, whereas newImage reads the target at
 * once and sees only what has already run. Each begin needs its end to keep the matrix and group
 * stacks balanced.
 */
#include "2d/CCRenderTexture.h"

#include "2d/CCScene.h" // before CCDirector.h, whose Vector<Scene*> needs the class
#include "2d/CCSprite.h"
#include "base/CCDirector.h"
#include "base/ccMacros.h"
#include "renderer/CCImage.h"
#include "renderer/CCRenderer.h"

#include <algorithm>
#include <new>
#include <vector>

namespace cocos2d {

namespace {

constexpr MATRIX_STACK_TYPE kProjection = MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION;
constexpr MATRIX_STACK_TYPE kModelView = MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW;

} // namespace

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format,
                                     unsigned int depthStencilFormat)
{
    auto* texture = new (std::nothrow) RenderTexture();
    if (texture && texture->initWithWidthAndHeight(width, height, format, depthStencilFormat)) {
        texture->autorelease();
        return texture;
    }
    delete texture;
    return nullptr;
}

// The target goes first, since the backend is reached through the texture. An object whose init
// failed early has neither, because _texture is set only after the target was created.
RenderTexture::~RenderTexture()
{
    if (_target)
        _texture->getBackend()->deleteRenderTarget(_target);
    CC_SAFE_RELEASE(_sprite);
    CC_SAFE_RELEASE(_texture);
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format,
                                           unsigned int depthStencilFormat)
{
    if (!Node::init())
        return false;
    auto* texture = new Texture2D();
    const Size size(static_cast<float>(width), static_cast<float>(height));
    if (!texture->initWithData(nullptr, 0, format, width, height, size)) {
        texture->release();
        return false;
    }
    backend::RenderBackend* device = texture->getBackend();
    // Any non-zero format selects the same combined depth and stencil buffer; the value itself is
    // not used further.
    const backend::DepthStencil depthStencil =
        depthStencilFormat ? backend::DepthStencil::Depth24Stencil8 : backend::DepthStencil::None;
    _target = device->createRenderTarget(texture->getName(), width, height, depthStencil);
    if (!_target) {
        texture->release();
        return false;
    }
    // Start transparent rather than with whatever the memory held.
    device->bindRenderTarget(_target);
    device->clear(backend::ClearRequest());
    device->bindRenderTarget(0);

    // Drawing with premultiplied blending into a transparent target leaves premultiplied pixels.
    texture->setPremultipliedAlpha(true);
    // The reference from new passes to _texture here. A later failure needs no release of its own,
    // as the destructor frees both texture and target.
    _texture = texture;
    _width = width;
    _height = height;
    Sprite* sprite = Sprite::createWithTexture(texture);
    if (!sprite)
        return false;
    // Render targets hold their bottom row first.
    sprite->setFlippedY(true);
    setSprite(sprite);
    return true;
}

// The sprite is held twice, by its own reference and as a child, so replacing it must undo both.
// Null just removes the present sprite, after which visit draws nothing.
void RenderTexture::setSprite(Sprite* sprite)
{
    if (sprite == _sprite)
        return;
    if (_sprite) {
        removeChild(_sprite, true);
        _sprite->release();
    }
    _sprite = sprite;
    if (_sprite) {
        _sprite->retain();
        addChild(_sprite);
    }
}

Mat4 RenderTexture::textureProjection() const
{
    Director* director = Director::getInstance();
    const Size& win = director->getWinSize();
    // Without a window size there is no projection to adapt, so one unit maps to one texture pixel
    // with the origin at the bottom left.
    if (win.width <= 0 || win.height <= 0) {
        Mat4 ortho;
        Mat4::createOrthographicOffCenter(0, static_cast<float>(_width), 0, static_cast<float>(_height), -1024, 1024,
                                          &ortho);
        return ortho;
    }
    Mat4 scale;
    // Stretches the texture's area to the window's before the director's projection applies. With
    // a 960 × 640 window and a 480 × 320 texture the factor is 2, so the point (480, 320) lands in
    // the target's far corner.
    Mat4::createScale(win.width / static_cast<float>(_width), win.height / static_cast<float>(_height), 1, &scale);
    return director->getMatrix(kProjection) * scale;
}

void RenderTexture::begin()
{
    beginWithFlags(_clearFlags, _clearColor, _clearDepth, _clearStencil);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    // Only colour is requested; the stored depth and stencil values merely fill the parameters.
    beginWithFlags(backend::ClearColor, Color4F(r, g, b, a), _clearDepth, _clearStencil);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue)
{
    beginWithFlags(backend::ClearColor | backend::ClearDepth, Color4F(r, g, b, a), depthValue, _clearStencil);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue)
{
    beginWithFlags(backend::ClearColor | backend::ClearDepth | backend::ClearStencil, Color4F(r, g, b, a),
                   depthValue, stencilValue);
}

void RenderTexture::beginWithFlags(unsigned int flags, const Color4F& color, float depth, int stencil)
{
    // A second begin before end is ignored together with its clear values.
    if (_begun)
        return;
    _begun = true;
    Director* director = Director::getInstance();
    director->pushMatrix(kProjection);
    director->pushMatrix(kModelView);
    if (!_keepMatrix)
        director->loadMatrix(kProjection, textureProjection());

    Renderer* renderer = director->getRenderer();
    // Leaving here is still balanced: _begun is set, so end pops the two matrices and skips the
    // group too.
    if (!renderer)
        return;
    _groupCommand.init(_globalZOrder);
    // The group command must enter the outer queue before pushGroup; from then on commands go to
    // the group's own queue.
    renderer->addCommand(&_groupCommand);
    renderer->pushGroup(_groupCommand.getRenderQueueID());

    // The commands keep copies of what they need: this object may be gone when they run.
    const Mat4 projection = director->getMatrix(kProjection);
    const backend::Handle target = _target;
    const int width = _width;
    const int height = _height;
    _beginCommand.init(_globalZOrder);
    // Runs later, when end has already popped the director's matrices, so the projection is pushed
    // again from the captured copy.
    _beginCommand.func = [renderer, target, width, height, projection] {
        Director* director = Director::getInstance();
        director->pushMatrix(kProjection);
        director->loadMatrix(kProjection, projection);
        renderer->pushRenderTarget(target, width, height);
    };
    renderer->addCommand(&_beginCommand);

    // Without flags the earlier contents stay and new drawing goes on top. The clear is queued
    // after the begin command so that it hits this target.
    if (flags) {
        backend::ClearRequest request;
        request.flags = flags;
        request.r = color.r;
        request.g = color.g;
        request.b = color.b;
        request.a = color.a;
        request.depth = depth;
        request.stencil = stencil;
        _clearCommand.init(_globalZOrder);
        _clearCommand.func = [request] { backend::Device::get()->clear(request); };
        renderer->addCommand(&_clearCommand);
    }
}

void RenderTexture::end()
{
    if (!_begun)
        return;
    _begun = false;
    Director* director = Director::getInstance();
    if (Renderer* renderer = director->getRenderer()) {
        _endCommand.init(_globalZOrder);
        // Undoes the begin command's two steps in reverse order at the time the queue runs.
        _endCommand.func = [renderer] {
            renderer->popRenderTarget();
            Director::getInstance()->popMatrix(kProjection);
        };
        renderer->addCommand(&_endCommand);
        // The group closes only after the end command was added; otherwise the target would be
        // restored from the outer queue.
        renderer->popGroup();
    }
    director->popMatrix(kProjection);
    director->popMatrix(kModelView);
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::clearDepth(float depthValue)
{
    // Opens and closes a pass that holds nothing but the clear. Only the depth bit is set, so the
    // colour passed along leaves the pixels as they are.
    beginWithFlags(backend::ClearDepth, _clearColor, depthValue, _clearStencil);
    end();
}

void RenderTexture::clearStencil(int stencilValue)
{
    beginWithFlags(backend::ClearStencil, _clearColor, _clearDepth, stencilValue);
    end();
}

// Returns a new image whose reference belongs to the caller, who must release it.
Image* RenderTexture::newImage(bool flipImage)
{
    const size_t rowBytes = static_cast<size_t>(_width) * 4;
    std::vector<unsigned char> pixels(rowBytes * static_cast<size_t>(_height), 0);
    backend::RenderBackend* device = _texture->getBackend();
    device->bindRenderTarget(_target);
    // A failed read yields a fully transparent image rather than a partly filled one.
    if (!device->readPixels(0, 0, _width, _height, pixels.data()))
        std::fill(pixels.begin(), pixels.end(), 0);
    device->bindRenderTarget(0);
    if (flipImage) {
        // Rows arrive bottom first, so flipping puts the top row first. With height 5, rows 0 and
        // 4 and rows 1 and 3 are swapped, and row 2 stays.
        for (int top = 0, bottom = _height - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(pixels.begin() + static_cast<ptrdiff_t>(top * rowBytes),
                             pixels.begin() + static_cast<ptrdiff_t>((top + 1) * rowBytes),
                             pixels.begin() + static_cast<ptrdiff_t>(bottom * rowBytes));
    }
    auto* image = new Image();
    image->initWithRawData(pixels.data(), pixels.size(), _width, _height, 8, true);
    return image;
}

void RenderTexture::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    if (!_visible || !_sprite)
        return;
    // Must come before the sprite's visit, as it brings _modelViewTransform up to date. Only the
    // sprite is visited, so other children of this node are not drawn from here.
    const uint32_t flags = processParentFlags(parentTransform, parentFlags);
    _sprite->visit(renderer, _modelViewTransform, flags);
}

} // namespace cocos2d
