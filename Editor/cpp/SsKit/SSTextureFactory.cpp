/*
 * Keeps the latest factory and its prototype in two file-wide pointers, through which the static
 * create makes textures without a factory at hand.
 */
#include "SSTextureFactory.h"

namespace {
SSTextureFactory *currentFactory = nullptr;
ISSTexture *prototypeOfCurrent = nullptr;
} // namespace

SSTextureFactory::SSTextureFactory(ISSTexture *prototype) : _prototype(prototype)
{
    currentFactory = this;
    prototypeOfCurrent = prototype;
}

SSTextureFactory::~SSTextureFactory()
{
    // A factory that a newer one has replaced must not clear the newer one's pointers.
    if (currentFactory == this) {
        currentFactory = nullptr;
        prototypeOfCurrent = nullptr;
    }
    delete _prototype;
}

bool SSTextureFactory::isExist()
{
    return currentFactory != nullptr;
}

std::unique_ptr<ISSTexture> SSTextureFactory::create()
{
    return std::unique_ptr<ISSTexture>(prototypeOfCurrent ? prototypeOfCurrent->create() : nullptr);
}
