// A sprite that shows a movie file: libvlc decodes the video into an RGBA buffer of the sprite's
// size on its own thread, and the sprite uploads the latest frame each time it is drawn.
#pragma once

#include "2d/CCSprite.h"
#include "base/CCString.h"
#include "data/Retained.h"
#include "audio/SteppedVolumeTimer.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

struct libvlc_instance_t;
struct libvlc_media_player_t;
struct libvlc_event_t;

namespace vexa {

class VideoSprite : public cocos2d::Sprite {
public:
    enum EnumState { kStateNotStarted = 0, kStatePlaying = 1, kStateEndReached = 2 };

    // A size of (0, 0) takes the window's size; null when the file cannot be opened or the size
    // is not accepted.
    static VideoSprite* createWithFilename(const std::string& path, const cocos2d::Size& size, bool loop);
    // The most pixels a frame has (8K UHD fits): the frame buffer and a texture as large are
    // allocated from a size the project gives.
    static constexpr size_t kMaxFramePixels = size_t{1} << 25;
    // (0, 0), or each side from 1 to the texture limit and no more than kMaxFramePixels in all.
    static bool isFrameSizeAccepted(const cocos2d::Size& size) { return frameSizeProblem(size).empty(); }
    // The size of the frames for a requested size: no size (0 x 0) stands for the window's.
    static cocos2d::Size frameSizeFor(const cocos2d::Size& size);
    // Why a frame for that requested size is not accepted; empty when it is.
    static std::string frameSizeProblem(const cocos2d::Size& size);

    virtual const char* getFilename() const;
    virtual bool initWithFilename(const std::string& path, const cocos2d::Size& size, bool loop);
    virtual void setFilename(cocos2d::__String* filename) { _filename.reset(filename); }
    virtual EnumState getState() const { return _state.load(); }
    virtual void setState(EnumState state) { _state.store(state); }
    virtual unsigned int getTexWidth() const { return _texWidth; }
    virtual void setTexWidth(unsigned int width) { _texWidth = width; }
    virtual unsigned int getTexHeight() const { return _texHeight; }
    virtual void setTexHeight(unsigned int height) { _texHeight = height; }

    // Plays from the start at the volume (0 to 100).
    void play(float volume);
    void stop();
    void pause() override;
    void resume() override;
    bool isPause() const { return _pause; }
    bool isEndReached() const { return _endReached.load(); }
    // Whether libvlc gave up on the file (it cannot be opened, or has neither pictures nor sound
    // it can play); the movie has then ended.
    bool hasFailed() const { return _failed.load(); }
    // libvlc's own state of the player.
    int getVlcState() const;
    void setVolume(float volume, float seconds);
    float getVolume() const;

    void update(float dt) override;
    void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;

protected:
    VideoSprite() = default;
    ~VideoSprite() override;

private:
    // libvlc's decoding thread writes into the buffer between lock and unlock.
    static void* lockFrame(void* opaque, void** planes);
    static void unlockFrame(void* opaque, void* picture, void* const* planes);
    // libvlc's event thread: the end of the movie or an error.
    static void onEndReached(const libvlc_event_t* event, void* opaque);
    // libvlc's event thread: a track of the file starts; a sound track makes a file without
    // pictures playable.
    static void onTrackAdded(const libvlc_event_t* event, void* opaque);

    data::Retained<cocos2d::__String> _filename;
    std::atomic<EnumState> _state{kStateNotStarted};
    data::Retained<SteppedVolumeTimer> _volumeTimer;
    libvlc_instance_t* _vlc = nullptr;
    libvlc_media_player_t* _player = nullptr;
    std::mutex _frameMutex;
    std::vector<unsigned char> _frame;
    unsigned int _texWidth = 0;
    unsigned int _texHeight = 0;
    std::atomic<bool> _endReached{false};
    std::atomic<bool> _failed{false};
    std::atomic<bool> _frameDecoded{false};
    std::atomic<bool> _soundTrack{false};
    bool _loop = false;
    bool _pause = false;
    bool _insideBounds = true;
};

} // namespace vexa
