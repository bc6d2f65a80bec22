#include "audio/AudioEngine.h"

#include "base/CCConsole.h"
#include "base/CCData.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "platform/CCFileUtils.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace cocos2d {
namespace experimental {

namespace {

// The device format is fixed, so that resampling has one sample layout to handle.
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kFirstMixChannels = 32;

// A decoded file in the device format.
struct Clip {
    explicit Clip(Mix_Chunk* decoded) : chunk(decoded) {}
    ~Clip() { Mix_FreeChunk(chunk); }
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    Mix_Chunk* chunk;
};

struct Instance {
    std::string path;
    std::shared_ptr<Clip> clip;
    // Samples played in place of the clip's when the pitch is not 1.
    std::vector<Sint16> pitched;
    Mix_Chunk pitchedChunk{};
    int channel = -1;
    float volume = 1.0f;
    AudioEngine::AudioState state = AudioEngine::AudioState::PLAYING;
    std::function<void(int, const std::string&)> finishCallback;
};

struct State {
    std::map<std::string, std::shared_ptr<Clip>> cache;
    std::map<int, std::unique_ptr<Instance>> instances;
    // Per mixer channel: the id that played on it until its end has been delivered here, or
    // INVALID_AUDIO_ID when free. A channel is not reused before then, so a late end report
    // can never be taken for a newer instance's.
    std::vector<int> channelOwner;
    int nextId = 0;
};

State* g_state = nullptr;
// Set when opening the device failed: plays do not try again (and log again) until end().
bool g_unavailable = false;

// Channels whose sound ended, from the mixer thread to the main thread. The lock is never held
// while calling the mixer (which calls back under its own lock).
std::mutex g_endedMutex;
std::vector<int> g_endedChannels;

void deliverEndedChannels();

// Mixer thread (or inside Mix_HaltChannel): only hands the channel to the main thread. Each
// report also posts a delivery; one that is dropped (a director reset) is made up by the next.
void onChannelFinished(int channel)
{
    {
        std::lock_guard<std::mutex> lock(g_endedMutex);
        g_endedChannels.push_back(channel);
    }
    Director::getInstance()->getScheduler()->performFunctionInCocosThread(deliverEndedChannels);
}

void deliverChannelEnd(int channel)
{
    if (!g_state || channel < 0 || channel >= static_cast<int>(g_state->channelOwner.size()))
        return;
    const int id = g_state->channelOwner[static_cast<size_t>(channel)];
    g_state->channelOwner[static_cast<size_t>(channel)] = AudioEngine::INVALID_AUDIO_ID;
    auto found = g_state->instances.find(id);
    if (found == g_state->instances.end() || found->second->channel != channel)
        return; // stopped: already gone, without callback
    std::unique_ptr<Instance> instance = std::move(found->second);
    g_state->instances.erase(found);
    if (instance->finishCallback)
        instance->finishCallback(id, instance->path);
}

void deliverEndedChannels()
{
    std::vector<int> ended;
    {
        std::lock_guard<std::mutex> lock(g_endedMutex);
        ended.swap(g_endedChannels);
    }
    for (int channel : ended)
        deliverChannelEnd(channel);
}

std::shared_ptr<Clip> loadClip(const std::string& path)
{
    auto cached = g_state->cache.find(path);
    if (cached != g_state->cache.end())
        return cached->second;
    const Data data = FileUtils::getInstance()->getDataFromFile(path);
    if (data.isNull()) {
        CCLOG("AudioEngine: cannot read %s", path.c_str());
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(data.getBytes(), static_cast<int>(data.getSize()));
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) {
        CCLOG("AudioEngine: cannot decode %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    auto clip = std::make_shared<Clip>(chunk);
    g_state->cache[path] = clip;
    return clip;
}

// Linear resampling of interleaved 16-bit stereo: `pitch` times as fast.
std::vector<Sint16> resample(const Mix_Chunk& chunk, float pitch)
{
    const auto* in = reinterpret_cast<const Sint16*>(chunk.abuf);
    const size_t inFrames = chunk.alen / (sizeof(Sint16) * kChannels);
    const auto outFrames = static_cast<size_t>(static_cast<double>(inFrames) / pitch);
    std::vector<Sint16> out(outFrames * kChannels);
    for (size_t frame = 0; frame < outFrames; ++frame) {
        const double position = static_cast<double>(frame) * pitch;
        const auto first = std::min(static_cast<size_t>(position), inFrames - 1);
        const size_t second = std::min(first + 1, inFrames - 1);
        const double weight = position - static_cast<double>(first);
        for (int c = 0; c < kChannels; ++c) {
            const double a = in[first * kChannels + c];
            const double b = in[second * kChannels + c];
            out[frame * kChannels + c] = static_cast<Sint16>(std::lround(a + (b - a) * weight));
        }
    }
    return out;
}

int mixVolume(float volume)
{
    return static_cast<int>(std::lround(std::min(1.0f, std::max(0.0f, volume)) * MIX_MAX_VOLUME));
}

// Left and right gains of a pan: the far side fades out, the near side stays full.
void applyPan(int channel, float pan)
{
    pan = std::min(1.0f, std::max(-1.0f, pan));
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
}

int freeChannel()
{
    std::vector<int>& owners = g_state->channelOwner;
    for (size_t c = 0; c < owners.size(); ++c) {
        if (owners[c] == AudioEngine::INVALID_AUDIO_ID)
            return static_cast<int>(c);
    }
    const size_t count = owners.size();
    if (Mix_AllocateChannels(static_cast<int>(count * 2)) != static_cast<int>(count * 2))
        return -1;
    owners.resize(count * 2, AudioEngine::INVALID_AUDIO_ID);
    return static_cast<int>(count);
}

Instance* findInstance(int id)
{
    if (!g_state)
        return nullptr;
    auto found = g_state->instances.find(id);
    return found == g_state->instances.end() ? nullptr : found->second.get();
}

void postToMainThread(std::function<void()> function)
{
    Director::getInstance()->getScheduler()->performFunctionInCocosThread(std::move(function));
}

} // namespace

bool AudioEngine::lazyInit()
{
    if (g_state)
        return true;
    if (g_unavailable)
        return false;
    g_unavailable = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        CCLOG("AudioEngine: no audio: %s", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kChannels, 1024, nullptr, 0) != 0) {
        CCLOG("AudioEngine: cannot open the sound device: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kFirstMixChannels);
    g_unavailable = false;
    g_state = new State();
    g_state->channelOwner.assign(kFirstMixChannels, INVALID_AUDIO_ID);
    Mix_ChannelFinished(onChannelFinished);
    return true;
}

void AudioEngine::end()
{
    g_unavailable = false;
    if (!g_state)
        return;
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    {
        std::lock_guard<std::mutex> lock(g_endedMutex);
        g_endedChannels.clear();
    }
    delete g_state;
    g_state = nullptr;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioEngine::play2d(const std::string& filePath, bool loop, float volume, float pitch, const Vec3& position)
{
    if (!lazyInit())
        return INVALID_AUDIO_ID;
    std::shared_ptr<Clip> clip = loadClip(filePath);
    if (!clip)
        return INVALID_AUDIO_ID;
    const int channel = freeChannel();
    if (channel < 0)
        return INVALID_AUDIO_ID;

    auto instance = std::make_unique<Instance>();
    instance->path = filePath;
    instance->clip = clip;
    instance->channel = channel;
    instance->volume = std::min(1.0f, std::max(0.0f, volume));
    Mix_Chunk* chunk = clip->chunk;
    pitch = std::min(MAX_PITCH, std::max(MIN_PITCH, std::isfinite(pitch) ? pitch : 1.0f));
    if (pitch != 1.0f) {
        instance->pitched = resample(*chunk, pitch);
        instance->pitchedChunk.allocated = 0;
        instance->pitchedChunk.abuf = reinterpret_cast<Uint8*>(instance->pitched.data());
        instance->pitchedChunk.alen = static_cast<Uint32>(instance->pitched.size() * sizeof(Sint16));
        instance->pitchedChunk.volume = MIX_MAX_VOLUME;
        chunk = &instance->pitchedChunk;
    }
    if (chunk->alen == 0)
        return INVALID_AUDIO_ID;

    Mix_Volume(channel, mixVolume(instance->volume));
    applyPan(channel, position.x);
    const int id = g_state->nextId++;
    // Owned before it starts: a very short sound may end before Mix_PlayChannel returns.
    g_state->channelOwner[static_cast<size_t>(channel)] = id;
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) {
        CCLOG("AudioEngine: cannot play %s: %s", filePath.c_str(), Mix_GetError());
        g_state->channelOwner[static_cast<size_t>(channel)] = INVALID_AUDIO_ID;
        return INVALID_AUDIO_ID;
    }
    g_state->instances[id] = std::move(instance);
    return id;
}

void AudioEngine::setVolume(int audioID, float volume)
{
    if (Instance* instance = findInstance(audioID)) {
        instance->volume = std::min(1.0f, std::max(0.0f, volume));
        Mix_Volume(instance->channel, mixVolume(instance->volume));
    }
}

float AudioEngine::getVolume(int audioID)
{
    const Instance* instance = findInstance(audioID);
    return instance ? instance->volume : 0.0f;
}

void AudioEngine::pause(int audioID)
{
    Instance* instance = findInstance(audioID);
    if (instance && instance->state == AudioState::PLAYING) {
        Mix_Pause(instance->channel);
        instance->state = AudioState::PAUSED;
    }
}

void AudioEngine::pauseAll()
{
    if (!g_state)
        return;
    for (auto& entry : g_state->instances)
        pause(entry.first);
}

void AudioEngine::resume(int audioID)
{
    Instance* instance = findInstance(audioID);
    if (instance && instance->state == AudioState::PAUSED) {
        Mix_Resume(instance->channel);
        instance->state = AudioState::PLAYING;
    }
}

void AudioEngine::resumeAll()
{
    if (!g_state)
        return;
    for (auto& entry : g_state->instances)
        resume(entry.first);
}

void AudioEngine::stop(int audioID)
{
    if (!g_state)
        return;
    auto found = g_state->instances.find(audioID);
    if (found == g_state->instances.end())
        return;
    // Forget the instance first: the halt reports the channel's end, which then finds no one
    // to call back. The channel stays owned until that report arrives.
    std::unique_ptr<Instance> instance = std::move(found->second);
    g_state->instances.erase(found);
    Mix_HaltChannel(instance->channel);
}

void AudioEngine::stopAll()
{
    if (!g_state)
        return;
    while (!g_state->instances.empty())
        stop(g_state->instances.begin()->first);
}

AudioEngine::AudioState AudioEngine::getState(int audioID)
{
    const Instance* instance = findInstance(audioID);
    return instance ? instance->state : AudioState::ERROR;
}

int AudioEngine::getPlayingAudioCount()
{
    return g_state ? static_cast<int>(g_state->instances.size()) : 0;
}

void AudioEngine::setFinishCallback(int audioID, const std::function<void(int, const std::string&)>& callback)
{
    if (Instance* instance = findInstance(audioID))
        instance->finishCallback = callback;
}

void AudioEngine::preload(const std::string& filePath)
{
    preload(filePath, nullptr);
}

void AudioEngine::preload(const std::string& filePath, const std::function<void(bool)>& callback)
{
    const bool loaded = lazyInit() && loadClip(filePath) != nullptr;
    if (callback)
        postToMainThread([callback, loaded] { callback(loaded); });
}

void AudioEngine::uncache(const std::string& filePath)
{
    if (g_state)
        g_state->cache.erase(filePath);
}

void AudioEngine::uncacheAll()
{
    if (g_state)
        g_state->cache.clear();
}

} // namespace experimental
} // namespace cocos2d
