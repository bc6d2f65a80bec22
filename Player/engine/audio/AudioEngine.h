#pragma once

#include "math/Vec3.h"

#include <functional>
#include <string>

namespace cocos2d {
namespace experimental {

// Sound playback on SDL2_mixer. Files are read through FileUtils (so encrypted games play) and
// decoded whole; any number of instances of a file play at once, each with its own volume,
// pitch (by resampling) and pan. Finish and preload callbacks are delivered on the main thread,
// through the director's scheduler, on a later frame. All functions are for the main thread.
class AudioEngine {
public:
    enum class AudioState { ERROR = -1, INITIALIZING, PLAYING, PAUSED };

    static constexpr int INVALID_AUDIO_ID = -1;
    static constexpr float MIN_PITCH = 0.25f;
    static constexpr float MAX_PITCH = 4.0f;

    // Opens the sound device; false when there is none. Every other call opens it on demand.
    // After a failure nothing tries again until end().
    static bool lazyInit();
    // Stops everything, closes the device and forgets the cache; callbacks not yet delivered
    // are dropped.
    static void end();

    // Plays a file; the instance id, or INVALID_AUDIO_ID when the device or the file cannot be
    // had. Volume 0 to 1; pitch 0.25 to 4 (2 is an octave up and twice as fast); position.x is
    // the pan, -1 left to 1 right (y and z are not heard).
    static int play2d(const std::string& filePath, bool loop = false, float volume = 1.0f, float pitch = 1.0f,
                      const Vec3& position = Vec3::ZERO);

    static void setVolume(int audioID, float volume);
    static float getVolume(int audioID);
    static void pause(int audioID);
    static void pauseAll();
    static void resume(int audioID);
    static void resumeAll();
    // Stops without calling the finish callback.
    static void stop(int audioID);
    static void stopAll();
    // ERROR for an id that is not playing (finished, stopped or never started).
    static AudioState getState(int audioID);
    static int getPlayingAudioCount();

    // Called once when the instance reaches its end (never for a looping or stopped one).
    static void setFinishCallback(int audioID, const std::function<void(int, const std::string&)>& callback);

    // Decodes a file into the cache ahead of its first play.
    static void preload(const std::string& filePath);
    // The same, then `callback(loaded)` on a later frame.
    static void preload(const std::string& filePath, const std::function<void(bool)>& callback);
    // Drops a file from the cache; instances that play it go on until they end.
    static void uncache(const std::string& filePath);
    static void uncacheAll();
};

} // namespace experimental
} // namespace cocos2d
