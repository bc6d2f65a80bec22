// One picture of a GIF animation as a full-canvas RGBA bitmap, drawn over the previous
// picture, with how long it shows.
#pragma once

#include "base/CCRef.h"

#include <gif_lib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cocos2d {
class Texture2D;
}

namespace vexa {

class GifFrame : public cocos2d::Ref {
public:
    class Bitmap : public cocos2d::Ref {
    public:
        static Bitmap* create(int width, int height);
        virtual bool init(int width, int height);
        virtual int getWidth() const { return _width; }
        virtual void setWidth(int width) { _width = width; }
        virtual int getHeight() const { return _height; }
        virtual void setHeight(int height) { _height = height; }
        virtual size_t getByteSize() const { return _byteSize; }
        virtual void setByteSize(size_t size) { _byteSize = size; }
        uint8_t* getPixels() { return _pixels.data(); }
        const uint8_t* getPixels() const { return _pixels.data(); }
        // An RGBA8888 texture of the picture, autoreleased; none when it cannot be made.
        cocos2d::Texture2D* createTexture() const;

    protected:
        Bitmap() = default;

    private:
        std::vector<uint8_t> _pixels;
        int _width = 0;
        int _height = 0;
        size_t _byteSize = 0;
    };

    // The canvas sides and area a GIF may ask for: its header is outside input, and every frame
    // holds a bitmap of the whole canvas.
    static constexpr int kMaxCanvasSide = 16384;
    static constexpr size_t kMaxCanvasPixels = size_t{4096} * 4096;
    // Whether a canvas of that size may be made.
    static bool canvasAllowed(int width, int height);

    // previous is null for the first frame.
    static GifFrame* create(GifFileType* decoder, int index, GifFrame* previous);
    ~GifFrame() override;

    virtual bool init(GifFileType* decoder, int index, GifFrame* previous);
    virtual bool init(GifFileType* decoder, int index) { return init(decoder, index, nullptr); }
    virtual int getDelay() const { return _delay; }
    virtual int getDuration() const { return _duration; }
    virtual void setDuration(int duration) { _duration = duration; }
    virtual int getEndTime() const { return _endTime; }
    virtual void setEndTime(int endTime) { _endTime = endTime; }
    virtual void setDelay(int delay) { _delay = delay; }
    virtual int getIndex() const { return _index; }
    virtual void setIndex(int index) { _index = index; }
    virtual Bitmap* getBitmap() const { return _bitmap; }
    virtual void setBitmap(Bitmap* bitmap);

protected:
    GifFrame() = default;

private:
    void readControl(const SavedImage& image, int* transparent);
    bool draw(GifFileType* decoder, const SavedImage& image, int transparent, GifFrame* previous);

    int _duration = 0;
    int _endTime = 0;
    int _delay = 0;
    int _index = -1;
    Bitmap* _bitmap = nullptr;
};

} // namespace vexa
