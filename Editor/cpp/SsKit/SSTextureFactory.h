// The one place the kit makes textures from: the prototype given by the program that draws.
#ifndef SSTEXTUREFACTORY_H
#define SSTEXTUREFACTORY_H

#include "ISSTexture.h"

#include <memory>

class SSTextureFactory {
public:
    // Takes over the prototype; only one factory exists at a time.
    explicit SSTextureFactory(ISSTexture *prototype);
    ~SSTextureFactory();
    SSTextureFactory(const SSTextureFactory &) = delete;
    SSTextureFactory &operator=(const SSTextureFactory &) = delete;

    static bool isExist();
    // A new texture, or none while no factory exists.
    static std::unique_ptr<ISSTexture> create();

private:
    ISSTexture *_prototype;
};

#endif // SSTEXTUREFACTORY_H
