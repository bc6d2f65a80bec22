// A texture of the kit: made from the factory's prototype, loaded from an image file.
#ifndef ISSTEXTURE_H
#define ISSTEXTURE_H

#include <string>

class ISSTexture {
public:
    virtual ~ISSTexture() = default;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    virtual std::string getFilename() const = 0;
    virtual bool Load(const char *filename) = 0;
    virtual ISSTexture *create() = 0;
};

#endif // ISSTEXTURE_H
