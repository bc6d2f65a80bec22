#include "particle/ParticleRenderTexture.h"

#include "2d/CCScene.h" // before CCDirector.h, whose Vector<Scene*> needs the class
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "renderer/CCImage.h"
#include "renderer/CCRenderer.h"

#include <new>

namespace vexa {

ParticleRenderTexture* ParticleRenderTexture::create(int width, int height)
{
    auto* texture = new (std::nothrow) ParticleRenderTexture();
    return cocos2d::autoreleasedIfInit(texture, [width, height](ParticleRenderTexture* made) {
        if (!made->initWithWidthAndHeight(width, height, cocos2d::Texture2D::PixelFormat::RGBA8888, 0))
            return false;
        made->setWidth(width);
        made->setHeight(height);
        return true;
    });
}

void ParticleRenderTexture::capture(const CaptureCallback& callback)
{
    cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
    if (!renderer) {
        readInto(callback);
        return;
    }
    // The texture stays until its command has run; it lets go on a later frame, never from
    // inside the command's own function.
    retain();
    _captureCommand.init(getGlobalZOrder());
    _captureCommand.func = [this, callback]() {
        readInto(callback);
        cocos2d::Director::getInstance()->getScheduler()->performFunctionInCocosThread([this]() { release(); });
    };
    renderer->addCommand(&_captureCommand);
}

void ParticleRenderTexture::readInto(const CaptureCallback& callback)
{
    cocos2d::Image* image = newImage(true);
    if (callback)
        callback(image, getNode());
    image->release();
}

} // namespace vexa
