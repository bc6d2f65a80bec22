#include "audio/AudioManager.h"

#include "GameManager.h"

#include "2d/CCActionInstant.h"
#include "2d/CCLayer.h"
#include "audio/AudioEngine.h"
#include "base/ccMacros.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "data/BgmData.h"
#include "data/ProjectData.h"
#include "data/SeData.h"
#include "data/SoundSettingData.h"
#include "data/VoiceData.h"

#include <algorithm>

using cocos2d::experimental::AudioEngine;

namespace {
AudioManager* s_sharedAudioManager = nullptr;
constexpr int kFadeTag = 0x5a0d;

float percent(int value) { return std::clamp(value, 0, 100) / 100.0f; }

template <class Record>
const char* fileOf(Record* record)
{
    return record && record->getFilename() && *record->getFilename() ? record->getFilename() : nullptr;
}
} // namespace

AudioManager* AudioManager::getInstance()
{
    if (!s_sharedAudioManager) {
        s_sharedAudioManager = new AudioManager();
        // After the game's updates of the frame.
        cocos2d::Director::getInstance()->getScheduler()->scheduleUpdate(s_sharedAudioManager, 4, false);
    }
    return s_sharedAudioManager;
}

void AudioManager::purge()
{
    if (!s_sharedAudioManager)
        return;
    cocos2d::Director::getInstance()->getScheduler()->unscheduleAllForTarget(s_sharedAudioManager);
    s_sharedAudioManager->release();
    s_sharedAudioManager = nullptr;
}

AudioManager::AudioManager() = default;

AudioManager::~AudioManager()
{
    stopEntries(_bgm);
    stopEntries(_se);
    stopEntries(_voice);
}

bool AudioManager::init(vexa::data::SoundSettingData* settings)
{
    if (settings) {
        _bgmVolume = percent(settings->getBgmVolume());
        _seVolume = percent(settings->getSeVolume());
        _voiceVolume = percent(settings->getVoiceVolume());
    }
    applyBgmVolume();
    return true;
}

void AudioManager::update(float /*seconds*/)
{
    for (auto* entries : {&_bgm, &_se, &_voice}) {
        for (auto it = entries->begin(); it != entries->end();) {
            auto& list = it->second;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [](const Entry& entry) {
                                          return AudioEngine::getState(entry.audioId) == AudioEngine::AudioState::ERROR;
                                      }),
                       list.end());
            it = list.empty() ? entries->erase(it) : std::next(it);
        }
    }
}

bool AudioManager::playBgm(int bgmId, bool loop)
{
    auto* project = GameManager::getInstance()->getProjectData();
    vexa::data::BgmData* record = project && bgmId >= 0 ? project->getBgmData(bgmId) : nullptr;
    const char* file = fileOf(record);
    if (!file)
        return false;
    stopEntries(_bgm);
    const float own = record->getVolumeNormalize();
    const int audioId = AudioEngine::play2d(file, loop, own * _bgmVolume);
    if (audioId == AudioEngine::INVALID_AUDIO_ID)
        return false;
    _bgm[bgmId].push_back({audioId, own, loop});
    return true;
}

bool AudioManager::playOnce(const char* file, float own, float channel, int id,
                            std::map<int, std::vector<Entry>>& entries)
{
    if (!file)
        return false;
    const int audioId = AudioEngine::play2d(file, false, own * channel);
    if (audioId == AudioEngine::INVALID_AUDIO_ID)
        return false;
    entries[id].push_back({audioId, own, false});
    return true;
}

bool AudioManager::playSe(int seId)
{
    auto* project = GameManager::getInstance()->getProjectData();
    vexa::data::SeData* record = project && seId >= 0 ? project->getSeData(seId) : nullptr;
    return playOnce(fileOf(record), record ? record->getVolumeNormalize() : 0.0f, _seVolume, seId, _se);
}

bool AudioManager::playVoice(int voiceId)
{
    auto* project = GameManager::getInstance()->getProjectData();
    vexa::data::VoiceData* record = project && voiceId >= 0 ? project->getVoiceData(voiceId) : nullptr;
    return playOnce(fileOf(record), record ? record->getVolumeNormalize() : 0.0f, _voiceVolume, voiceId, _voice);
}

void AudioManager::stopEntries(std::map<int, std::vector<Entry>>& entries)
{
    for (const auto& [id, list] : entries)
        for (const Entry& entry : list)
            AudioEngine::stop(entry.audioId);
    entries.clear();
}

void AudioManager::stopAllBgm(float seconds)
{
    if (seconds <= 0.0f || _bgm.empty()) {
        stopEntries(_bgm);
        return;
    }
    // Fade the entries that play now, then stop them and put the channel volume back.
    auto* scheduler = cocos2d::Director::getInstance()->getScheduler();
    auto fading = std::make_shared<std::map<int, std::vector<Entry>>>();
    fading->swap(_bgm);
    auto elapsed = std::make_shared<float>(0.0f);
    scheduler->schedule(
        [fading, elapsed, seconds, this](float dt) {
            *elapsed += dt;
            const float left = std::max(0.0f, 1.0f - *elapsed / seconds);
            for (const auto& [id, list] : *fading)
                for (const Entry& entry : list)
                    AudioEngine::setVolume(entry.audioId, entry.volume * _bgmVolume * left);
            if (left <= 0.0f) {
                stopEntries(*fading);
                cocos2d::Director::getInstance()->getScheduler()->unschedule("stopAllBgm", this);
            }
        },
        this, 0.0f, false, "stopAllBgm");
}

void AudioManager::stopAllSe(float /*seconds*/) { stopEntries(_se); }

cocos2d::ActionInterval* AudioManager::fadeOutBgmVolume(float seconds, float volume)
{
    return FadeToBgmVolume::create(seconds, volume);
}

void AudioManager::setBgmVolume(float volume, float seconds)
{
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (seconds > 0.0f) {
        if (cocos2d::Node* layer = GameManager::getInstance()->getCurrentLayer()) {
            layer->stopActionByTag(kFadeTag);
            cocos2d::Action* fade = FadeToBgmVolume::create(seconds, volume);
            fade->setTag(kFadeTag);
            layer->runAction(fade);
            return;
        }
    }
    _bgmVolume = volume;
    applyBgmVolume();
}

void AudioManager::setSeVolume(float volume, float /*seconds*/) { _seVolume = std::clamp(volume, 0.0f, 1.0f); }

void AudioManager::setVoiceVolume(float volume, float /*seconds*/) { _voiceVolume = std::clamp(volume, 0.0f, 1.0f); }

void AudioManager::applyBgmVolume()
{
    for (const auto& [id, list] : _bgm)
        for (const Entry& entry : list)
            AudioEngine::setVolume(entry.audioId, entry.volume * _bgmVolume);
}

cocos2d::__Array* AudioManager::getBgmIdList() const
{
    auto* ids = cocos2d::__Array::create();
    for (const auto& [id, list] : _bgm)
        if (!list.empty())
            ids->addObject(cocos2d::__Integer::create(id));
    return ids;
}

bool AudioManager::isBgmLooping(int bgmId) const
{
    auto found = _bgm.find(bgmId);
    return found != _bgm.end() && !found->second.empty() && found->second.front().loop;
}

// --- FadeToBgmVolume -------------------------------------------------------------------------

FadeToBgmVolume* FadeToBgmVolume::create(float duration, float volume)
{
    return cocos2d::createAutoreleased<FadeToBgmVolume>(
        [&](FadeToBgmVolume* action) { return action->initWithDuration(duration, volume); });
}

bool FadeToBgmVolume::initWithDuration(float duration, float volume)
{
    _to = std::clamp(volume, 0.0f, 1.0f);
    return cocos2d::ActionInterval::initWithDuration(duration);
}

FadeToBgmVolume* FadeToBgmVolume::clone() const { return create(_duration, _to); }

FadeToBgmVolume* FadeToBgmVolume::reverse() const { return create(_duration, _from); }

void FadeToBgmVolume::startWithTarget(cocos2d::Node* target)
{
    cocos2d::ActionInterval::startWithTarget(target);
    _from = AudioManager::getInstance()->getBgmVolume();
}

void FadeToBgmVolume::update(float time)
{
    AudioManager::getInstance()->setBgmVolume(_from + (_to - _from) * time, 0.0f);
}
