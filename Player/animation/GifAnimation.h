// An animated GIF decoded into full-canvas RGBA pictures with their durations, and a looping
// play position over them (times in 1/300 s).
#pragma once

#include "animation/GifFrame.h"
#include "base/CCArray.h"
#include "base/CCRef.h"
#include "base/CCString.h"

#include <string>

namespace vexa {

class GifAnimation : public cocos2d::Ref {
public:
    // All frames of one animation together: each holds a bitmap of the whole canvas.
    static constexpr size_t kMaxDecodedBytes = size_t{1} << 30;

    // Null when the file cannot be played; problem (when given) then says why.
    static GifAnimation* create(const std::string& path, std::string* problem = nullptr);
    // The same with the file's first frame alone: a still picture of the GIF, however many frames follow.
    static GifAnimation* createFirstFrame(const std::string& path, std::string* problem = nullptr);
    ~GifAnimation() override;

    virtual cocos2d::__String* getFilename() const { return _filename; }
    virtual bool init(const std::string& path, std::string* problem = nullptr);
    virtual void setFilename(cocos2d::__String* filename);
    virtual int getWidth() const { return _width; }
    virtual void setWidth(int width) { _width = width; }
    virtual int getHeight() const { return _height; }
    virtual void setHeight(int height) { _height = height; }
    virtual cocos2d::__Array* getFrameList() const { return _frameList; }
    virtual void setFrameList(cocos2d::__Array* list);
    virtual int getCurrentIndex() const { return _currentIndex; }
    virtual void setCurrentIndex(int index) { _currentIndex = index; }
    virtual int getCurrentTime() const { return _currentTime; }
    virtual void setCurrentTime(int time300) { _currentTime = time300; }
    virtual int getTotalTime() const { return _totalTime; }
    virtual void setTotalTime(int time300) { _totalTime = time300; }

    // Null outside the list.
    GifFrame* getFrame(int index) const;
    GifFrame::Bitmap* getCurrentBitmap() const;
    void seek(int time300);
    // The same for a play time in seconds (1/300 s units, truncated).
    void seekSeconds(float seconds);
    // Whether the shown picture changed.
    bool advance(float seconds);

protected:
    GifAnimation() = default;

private:
    // Empty when decoded, else why not.
    std::string decode(const unsigned char* bytes, size_t size);
    // Reads the images (up to the frame limit) into the decoder's saved images, each image's
    // pixels bounded before they are allocated, with the canvases they will be drawn on; empty
    // when read, else why not.
    std::string readImages(GifFileType* decoder) const;

    cocos2d::__String* _filename = nullptr;
    int _width = 0;
    int _height = 0;
    cocos2d::__Array* _frameList = nullptr;
    int _currentIndex = -1;
    int _currentTime = 0;
    int _totalTime = 0;
    GifFileType* _decoder = nullptr;
    bool _finished = false;
    int _frameLimit = 0; // the most frames read; 0 for all
};

} // namespace vexa
