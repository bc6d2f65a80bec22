/*
 * Drives AudioEngine with sounds held in memory and checks what a caller sees: ids, states,
 * volume, callbacks, caching and behaviour without a device. The fixture installs a file delegate
 * that unscrambles sounds as they are read, then starts the engine. Finish and preload results
 * arrive through the director's main loop, so the tests step frames, often with runUntil, before
 * looking at what a callback recorded. TearDown ends the engine before the file delegate goes. The
 * pan test listens to the mixed output itself and shares two peak values with SDL_mixer's
 * callback.
 */
#include "EngineTestSupport.h"
#include "../WavWriter.h"

#include "audio/AudioEngine.h"
#include "platform/CCFileUtils.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

using cocos2d::FileUtils;
using cocos2d::ResizableBuffer;
using cocos2d::Vec3;
using cocos2d::experimental::AudioEngine;

namespace {

using test_support::wavFile;

// Files that exist only in memory, stored scrambled as an encrypted game stores them: sounds
// must come through getContents to be playable.
class ScrambledFiles : public FileUtils {
public:
    using FileUtils::getContents;

    // Keeps each byte XORed with 0x5a, so the stored bytes are no sound until getContents has
    // undone it. Adding a name again replaces its content.
    void add(const std::string& name, const std::string& content)
    {
        std::string stored = content;
        for (char& c : stored)
            c = static_cast<char>(c ^ 0x5a);
        files[name] = stored;
    }

    // XOR with 0x5a undoes itself: 'R' (0x52) is stored as 0x08 and comes out as 0x52 again. An
    // unknown name returns NotExists and leaves the buffer untouched.
    Status getContents(const std::string& filename, ResizableBuffer* buffer) const override
    {
        auto found = files.find(filename);
        if (found == files.end())
            return Status::NotExists;
        // The size is set before the pointer is taken, since resizing may move the storage.
        buffer->resize(found->second.size());
        auto* out = static_cast<char*>(buffer->buffer());
        for (size_t i = 0; i < found->second.size(); ++i)
            out[i] = static_cast<char>(found->second[i] ^ 0x5a);
        return Status::OK;
    }

    std::map<std::string, std::string> files;
};

class AudioEngineTest : public enginetest::DirectorTest {
protected:
    void SetUp() override
    {
        DirectorTest::SetUp();
        // The 0 means no overwriting: a driver already chosen in the environment stays, otherwise
        // SDL's dummy driver stands in for sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        files = new ScrambledFiles();
        files->add("se/short.wav", wavFile(0.05f));
        files->add("se/long.wav", wavFile(0.4f));
        FileUtils::setDelegate(files);
        // Skipping here keeps the test body from running, but GoogleTest still calls TearDown, so
        // that must cope with an engine that never started.
        if (!AudioEngine::lazyInit())
            GTEST_SKIP() << "no audio device (set SDL_AUDIODRIVER=dummy)";
    }

    void TearDown() override
    {
        AudioEngine::end();
        FileUtils::destroyInstance();
        DirectorTest::TearDown();
    }

    // Runs frames until `done` holds; false when it does not within a generous time.
    bool runUntil(const std::function<bool()>& done)
    {
        // The limit is real time because sounds advance by the device's clock, not by the 1/60 s
        // handed to each frame. The condition is tested before the first frame, so one that
        // already holds runs none.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            director->mainLoop(1.0f / 60.0f);
        }
        return true;
    }

    ScrambledFiles* files = nullptr;
};

} // namespace

TEST_F(AudioEngineTest, FinishCallbackComesOnTheMainLoopOnceTheSoundEnds)
{
    std::vector<std::pair<int, std::string>> finished;
    const int id = AudioEngine::play2d("se/short.wav");
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PLAYING);
    // No frame runs between play2d and this call, so a report delivered by the main loop cannot
    // slip past, however short the sound is.
    AudioEngine::setFinishCallback(id, [&](int audioId, const std::string& path) { finished.emplace_back(audioId, path); });
    ASSERT_TRUE(runUntil([&] { return !finished.empty(); }));
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].first, id);
    EXPECT_EQ(finished[0].second, "se/short.wav");
    // A finished id is forgotten, and ERROR is also the answer for an id that never existed.
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::ERROR);
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
}

TEST_F(AudioEngineTest, PauseResumeAndStopMoveThroughTheStates)
{
    const int looped = AudioEngine::play2d("se/short.wav", true, 0.5f);
    const int other = AudioEngine::play2d("se/long.wav", true);
    ASSERT_NE(looped, AudioEngine::INVALID_AUDIO_ID);
    ASSERT_NE(other, looped);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(looped), 0.5f);
    // Volume is limited to 1, so 3.0 reads back as 1.0.
    AudioEngine::setVolume(looped, 3.0f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(looped), 1.0f);

    AudioEngine::pause(looped);
    EXPECT_EQ(AudioEngine::getState(looped), AudioEngine::AudioState::PAUSED);
    EXPECT_EQ(AudioEngine::getState(other), AudioEngine::AudioState::PLAYING);
    AudioEngine::pauseAll();
    EXPECT_EQ(AudioEngine::getState(other), AudioEngine::AudioState::PAUSED);
    AudioEngine::resume(looped);
    EXPECT_EQ(AudioEngine::getState(looped), AudioEngine::AudioState::PLAYING);
    AudioEngine::resumeAll();
    EXPECT_EQ(AudioEngine::getState(other), AudioEngine::AudioState::PLAYING);

    bool stoppedCalledBack = false;
    // The flag is judged only after later frames have run, because a report for the stopped sound
    // would surface there and not inside stop.
    AudioEngine::setFinishCallback(looped, [&](int, const std::string&) { stoppedCalledBack = true; });
    AudioEngine::stop(looped);
    EXPECT_EQ(AudioEngine::getState(looped), AudioEngine::AudioState::ERROR);
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 1);
    AudioEngine::stopAll();
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);

    // A later sound's end arrives after the stopped ones' reports: none of them called back,
    // and their channels are free again for new sounds.
    bool laterFinished = false;
    const int later = AudioEngine::play2d("se/short.wav");
    AudioEngine::setFinishCallback(later, [&](int, const std::string&) { laterFinished = true; });
    ASSERT_TRUE(runUntil([&] { return laterFinished; }));
    EXPECT_FALSE(stoppedCalledBack);

    // Unknown ids are harmless.
    AudioEngine::pause(12345);
    AudioEngine::stop(-1);
    EXPECT_EQ(AudioEngine::getState(12345), AudioEngine::AudioState::ERROR);
}

TEST_F(AudioEngineTest, HigherPitchEndsSooner)
{
    std::vector<int> order;
    // Pitch acts as playback speed: at 0.25 the sound lasts four times as long, at 4.0 a quarter,
    // so slow outlasts fast sixteenfold. As slow starts first, the starting order cannot explain
    // the result.
    const int slow = AudioEngine::play2d("se/long.wav", false, 1.0f, 0.25f, Vec3(-1, 0, 0));
    const int fast = AudioEngine::play2d("se/long.wav", false, 1.0f, 4.0f, Vec3(1, 0, 0));
    ASSERT_NE(slow, AudioEngine::INVALID_AUDIO_ID);
    ASSERT_NE(fast, AudioEngine::INVALID_AUDIO_ID);
    for (int id : {slow, fast})
        AudioEngine::setFinishCallback(id, [&](int audioId, const std::string&) { order.push_back(audioId); });
    ASSERT_TRUE(runUntil([&] { return !order.empty(); }));
    EXPECT_EQ(order.front(), fast);
    EXPECT_EQ(AudioEngine::getState(slow), AudioEngine::AudioState::PLAYING);
}

TEST_F(AudioEngineTest, PreloadReportsOnALaterFrameAndBadFilesFail)
{
    // -1 means no callback yet, which keeps silence apart from a reported failure (0).
    int loaded = -1;
    int missing = -1;
    // Stored like the other sounds, so reading it succeeds and only decoding can fail; se/none.wav
    // already fails at the read.
    files->add("se/garbage.wav", "not a sound at all");
    int garbage = -1;
    AudioEngine::preload("se/short.wav", [&](bool ok) { loaded = ok ? 1 : 0; });
    AudioEngine::preload("se/none.wav", [&](bool ok) { missing = ok ? 1 : 0; });
    AudioEngine::preload("se/garbage.wav", [&](bool ok) { garbage = ok ? 1 : 0; });
    EXPECT_EQ(loaded, -1) << "delivered on the main loop, not inside preload";
    director->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(garbage, 0);
    EXPECT_EQ(AudioEngine::play2d("se/none.wav"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::play2d("se/garbage.wav"), AudioEngine::INVALID_AUDIO_ID);

    // A cached file plays after its stored form is gone; uncaching forgets it.
    files->files.erase("se/short.wav");
    // Only the copy kept by preload can serve this call.
    EXPECT_NE(AudioEngine::play2d("se/short.wav"), AudioEngine::INVALID_AUDIO_ID);
    AudioEngine::uncache("se/short.wav");
    // With the cached copy dropped, the engine has to read the file again and finds no entry.
    EXPECT_EQ(AudioEngine::play2d("se/short.wav"), AudioEngine::INVALID_AUDIO_ID);
}

TEST_F(AudioEngineTest, ManyInstancesAtOnceAndEndForgetsThem)
{
    std::vector<int> ids;
    // Looping keeps the instances from ending during the test, so the count can be exactly 80.
    // That is well above the eight channels SDL_mixer has by default.
    for (int i = 0; i < 80; ++i)
        ids.push_back(AudioEngine::play2d("se/long.wav", true, 0.1f));
    for (int id : ids)
        ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 80);
    AudioEngine::end();
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
    EXPECT_EQ(AudioEngine::getState(ids[0]), AudioEngine::AudioState::ERROR);
    director->mainLoop(1.0f / 60.0f); // reports of the old device change nothing
    ASSERT_TRUE(AudioEngine::lazyInit());
    EXPECT_NE(AudioEngine::play2d("se/short.wav"), AudioEngine::INVALID_AUDIO_ID);
}

TEST_F(AudioEngineTest, WithoutADeviceNothingPlaysAndNothingBreaks)
{
    // The fixture has already opened a device; it must be closed before another driver can be
    // tried.
    AudioEngine::end();
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    // Copied because the pointer from getenv may not survive the setenv below.
    const std::string driver = saved ? saved : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_FALSE(AudioEngine::lazyInit());
    EXPECT_EQ(AudioEngine::play2d("se/short.wav"), AudioEngine::INVALID_AUDIO_ID);
    int loaded = -1;
    AudioEngine::preload("se/short.wav", [&](bool ok) { loaded = ok ? 1 : 0; });
    director->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(loaded, 0);
    AudioEngine::pauseAll();
    AudioEngine::stopAll();
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
    // The environment is restored before lazyInit is called again. That call still fails, which
    // shows that a failed attempt is remembered until end().
    if (saved)
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(AudioEngine::lazyInit()) << "no new attempt before end()";
    AudioEngine::end();
    EXPECT_TRUE(AudioEngine::lazyInit());
}

namespace {

// The loudest sample of each side of the device's output since the last reset.
std::atomic<int> g_loudestLeft{0};
// Both peaks are atomic because SDL_mixer calls measureOutput on the audio thread while the test
// reads and resets them.
std::atomic<int> g_loudestRight{0};

// Reads the stream as interleaved signed 16-bit samples, left then right, so the device has to run
// in that format. The length counts bytes: 8 bytes are 4 samples, and i takes the values 0 and 2.
void measureOutput(void*, Uint8* stream, int length)
{
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    for (int i = 0; i + 1 < length / 2; i += 2) {
        // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
        g_loudestLeft = std::max(g_loudestLeft.load(), std::abs(static_cast<int>(samples[i])));
        g_loudestRight = std::max(g_loudestRight.load(), std::abs(static_cast<int>(samples[i + 1])));
    }
}

} // namespace

TEST_F(AudioEngineTest, PanSilencesTheFarSide)
{
    Mix_SetPostMix(measureOutput, nullptr);
    for (const float pan : {-1.0f, 1.0f}) {
        const int id = AudioEngine::play2d("se/long.wav", true, 1.0f, 1.0f, Vec3(pan, 0, 0));
        ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
        g_loudestLeft = 0;
        g_loudestRight = 0;
        // At pan -1 the left side is near and the right side far; at 1 they swap.
        std::atomic<int>& near = pan < 0 ? g_loudestLeft : g_loudestRight;
        std::atomic<int>& far = pan < 0 ? g_loudestRight : g_loudestLeft;
        // The first measured block may still hold the reset's predecessor; wait for sound.
        ASSERT_TRUE(runUntil([&] { return near.load() > 0; })) << "pan " << pan;
        far = 0;
        const int before = near.load();
        // Clearing near makes the next wait last until another block has been measured. Otherwise
        // the old peak would end it at once and far would be judged on nothing.
        near = 0;
        ASSERT_TRUE(runUntil([&] { return near.load() > 0; })) << "pan " << pan;
        EXPECT_EQ(far.load(), 0) << "pan " << pan;
        EXPECT_GT(before, 0);
        // Left looping, this sound would be heard on the side that must be silent in the next
        // round.
        AudioEngine::stop(id);
    }
    Mix_SetPostMix(nullptr, nullptr);
}
