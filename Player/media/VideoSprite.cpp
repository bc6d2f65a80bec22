#include "media/VideoSprite.h"

#include "base/CCDirector.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTexture2D.h"

#include <vlc/vlc.h>

#include <new>

namespace vexa {

VideoSprite* VideoSprite::createWithFilename(const std::string& path, const cocos2d::Size& size, bool loop)
{
    auto* sprite = new (std::nothrow) VideoSprite();
    if (sprite && sprite->initWithFilename(path, size, loop)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

cocos2d::Size VideoSprite::frameSizeFor(const cocos2d::Size& size)
{
    return size.width == 0.0f && size.height == 0.0f ? cocos2d::Director::getInstance()->getWinSize() : size;
}

std::string VideoSprite::frameSizeProblem(const cocos2d::Size& requested)
{
    // No size takes the window's, which is bounded per side only.
    const cocos2d::Size size = frameSizeFor(requested);
    if (size.width == 0.0f && size.height == 0.0f)
        return {};
    const auto side = [](float length) { return length >= 1.0f && length <= cocos2d::Texture2D::MAX_SIDE; };
    const std::string named = "the size " + std::to_string(static_cast<long long>(size.width)) + " x "
        + std::to_string(static_cast<long long>(size.height));
    if (!side(size.width) || !side(size.height))
        return named + " is outside 1 to " + std::to_string(cocos2d::Texture2D::MAX_SIDE);
    if (static_cast<size_t>(size.width) * static_cast<size_t>(size.height) > kMaxFramePixels)
        return named + " makes more pixels than " + std::to_string(kMaxFramePixels);
    return {};
}

VideoSprite::~VideoSprite()
{
    if (_player) {
        libvlc_media_player_stop(_player);
        libvlc_media_player_release(_player);
    }
    if (_vlc)
        libvlc_release(_vlc);
}

bool VideoSprite::initWithFilename(const std::string& path, const cocos2d::Size& size, bool loop)
{
    if (!isFrameSizeAccepted(size))
        return false;
    _vlc = libvlc_new(0, nullptr);
    if (!_vlc)
        return false;
    // Paths keep their "/" separators: they name the file on this platform as they stand.
    libvlc_media_t* media = libvlc_media_new_path(_vlc, path.c_str());
    if (!media)
        return false;
    _player = libvlc_media_player_new_from_media(media);
    libvlc_media_release(media);
    // The sprite starts a looping movie again itself, once it has played a pass: libvlc's own
    // repeat would also repeat a file it cannot decode, for ever.
    _loop = loop;
    if (!_player)
        return false;
    libvlc_video_set_callbacks(_player, &VideoSprite::lockFrame, &VideoSprite::unlockFrame, nullptr, this);
    // libvlc opens the file only once it plays: a file it cannot decode ends with an error, which
    // ends the movie as its end would, or a movie that waits for its end would wait for ever.
    libvlc_event_manager_t* events = libvlc_media_player_event_manager(_player);
    libvlc_event_attach(events, libvlc_MediaPlayerEndReached, &VideoSprite::onEndReached, this);
    libvlc_event_attach(events, libvlc_MediaPlayerEncounteredError, &VideoSprite::onEndReached, this);
    libvlc_event_attach(events, libvlc_MediaPlayerESAdded, &VideoSprite::onTrackAdded, this);
    const cocos2d::Size frameSize = frameSizeFor(size);
    _texWidth = static_cast<unsigned int>(frameSize.width);
    _texHeight = static_cast<unsigned int>(frameSize.height);
    if (_texWidth == 0 || _texHeight == 0)
        return false;
    _frame.assign(static_cast<size_t>(_texWidth) * _texHeight * 4, 0);
    auto* texture = new (std::nothrow) cocos2d::Texture2D();
    if (!texture)
        return false;
    const bool made = texture->initWithData(_frame.data(), _frame.size(), cocos2d::Texture2D::PixelFormat::RGBA8888,
                                            static_cast<int>(_texWidth), static_cast<int>(_texHeight), frameSize) &&
                      initWithTexture(texture);
    texture->release();
    if (!made)
        return false;
    libvlc_video_set_format(_player, "RGBA", _texWidth, _texHeight, _texWidth * 4);
    setFilename(cocos2d::__String::create(path));
    _volumeTimer.reset(SteppedVolumeTimer::create(0.0f));
    return _volumeTimer.get() != nullptr;
}

const char* VideoSprite::getFilename() const
{
    return _filename.get() ? _filename.get()->getCString() : "";
}

void* VideoSprite::lockFrame(void* opaque, void** planes)
{
    auto* sprite = static_cast<VideoSprite*>(opaque);
    sprite->_frameMutex.lock();
    planes[0] = sprite->_frame.data();
    return nullptr;
}

void VideoSprite::unlockFrame(void* opaque, void* /*picture*/, void* const* /*planes*/)
{
    auto* sprite = static_cast<VideoSprite*>(opaque);
    sprite->_frameDecoded.store(true);
    sprite->_frameMutex.unlock();
}

void VideoSprite::onEndReached(const libvlc_event_t* event, void* opaque)
{
    if (!event || (event->type != libvlc_MediaPlayerEndReached && event->type != libvlc_MediaPlayerEncounteredError))
        return;
    auto* sprite = static_cast<VideoSprite*>(opaque);
    // A file that ends with neither a picture nor a sound track could not be decoded; one with
    // sound alone has played it to its end.
    if (event->type == libvlc_MediaPlayerEncounteredError
        || (!sprite->_frameDecoded.load() && !sprite->_soundTrack.load()))
        sprite->_failed.store(true);
    sprite->_endReached.store(true);
    sprite->_state.store(kStateEndReached);
}

void VideoSprite::onTrackAdded(const libvlc_event_t* event, void* opaque)
{
    if (event && event->type == libvlc_MediaPlayerESAdded
        && event->u.media_player_es_changed.i_type == libvlc_track_audio)
        static_cast<VideoSprite*>(opaque)->_soundTrack.store(true);
}

void VideoSprite::play(float volume)
{
    // Set before libvlc starts: its events may come at once from its own thread.
    _endReached.store(false);
    _failed.store(false);
    _frameDecoded.store(false);
    _soundTrack.store(false);
    _state.store(kStatePlaying);
    libvlc_media_player_play(_player);
    _volumeTimer.get()->setValue(volume, 0.0f);
    _pause = false;
}

void VideoSprite::stop()
{
    libvlc_media_player_stop(_player);
}

void VideoSprite::pause()
{
    cocos2d::Sprite::pause();
    libvlc_media_player_set_pause(_player, 1);
    _pause = true;
}

void VideoSprite::resume()
{
    cocos2d::Sprite::resume();
    libvlc_media_player_set_pause(_player, 0);
    _pause = false;
}

int VideoSprite::getVlcState() const
{
    return static_cast<int>(libvlc_media_player_get_state(_player));
}

void VideoSprite::setVolume(float volume, float seconds)
{
    _volumeTimer.get()->setValue(volume, seconds);
}

float VideoSprite::getVolume() const
{
    return _volumeTimer.get()->getValue();
}

void VideoSprite::update(float dt)
{
    // libvlc is told to start again from this thread, never from its own event thread.
    if (_loop && getState() == kStateEndReached && !hasFailed()) {
        libvlc_media_player_stop(_player);
        play(_volumeTimer.get()->getValue());
    }
    _volumeTimer.get()->update(dt);
    libvlc_audio_set_volume(_player, static_cast<int>(_volumeTimer.get()->getValue()));
}

void VideoSprite::draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags)
{
    if (flags & FLAGS_TRANSFORM_DIRTY)
        _insideBounds = renderer && renderer->checkVisibility(transform, getContentSize());
    if (!_insideBounds || !getTexture())
        return;
    {
        // The decoding thread never writes while the frame goes to the texture.
        std::lock_guard<std::mutex> lock(_frameMutex);
        getTexture()->updateWithData(_frame.data(), 0, 0, static_cast<int>(_texWidth), static_cast<int>(_texHeight));
    }
    cocos2d::Sprite::draw(renderer, transform, flags);
}

} // namespace vexa
