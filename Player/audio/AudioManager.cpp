/*
 * Keeps three channels of playing sounds as dictionaries of sound id to engine audio id to
 * AudioInfo. A play reads the project's record, starts the engine sound and files its AudioInfo;
 * the scheduled update then advances the timers and sends the engine each instance's volume times
 * the channel's master. A stop only starts a fade and sets a flag, and updateStop ends the sound
 * once its volume is 0. Effects and voices that end by themselves leave through a finish callback.
 * Until init has succeeded there are no master volumes, and they count as 0.
 */
#include "audio/AudioManager.h"

#include "FileReadReport.h"
#include "GameManager.h"

#include "audio/AudioEngine.h"
#include "base/CCDirector.h"
#include "base/CCInteger.h"
#include "base/CCScheduler.h"
#include "base/ccMacros.h"
#include "data/BgmData.h"
#include "data/ProjectData.h"
#include "data/SeData.h"
#include "data/SoundSettingData.h"
#include "data/VoiceData.h"
#include "platform/CCFileUtils.h"

#include <algorithm>

using cocos2d::experimental::AudioEngine;

namespace {
// Null before the first getInstance and again after purge. Finish callbacks test it directly,
// because getInstance would make a new manager.
AudioManager* s_sharedAudioManager = nullptr;

std::string soundKind(AudioManager::Channel channel)
{
    // Indexed by Channel, so the order follows the enum. The trailing space lets the id be
    // appended: "the BGM " and 12 give "the BGM 12".
    static const char* const kinds[] = {"the BGM ", "the sound effect ", "the voice "};
    return kinds[channel];
}

// A sound whose file the game lacks is told; one that a missing sound device cannot play is not.
void tellMissingFile(AudioManager::Channel channel, int id, const std::string& file)
{
    if (cocos2d::FileUtils::getInstance()->isFileExist(file))
        return;
    vexa::FileReadReport::report(file, soundKind(channel) + std::to_string(id)
                                           + ": the file does not exist; it is not played");
}
} // namespace

// --- AudioInfo ---------------------------------------------------------------------------------

AudioManager::AudioInfo* AudioManager::AudioInfo::create(int id, int audioId, float volume, bool loop)
{
    auto* info = new (std::nothrow) AudioInfo();
    if (info && info->init(id, audioId, volume, loop)) {
        info->autorelease();
        return info;
    }
    delete info;
    return nullptr;
}

bool AudioManager::AudioInfo::init(int id, int audioId, float volume, bool loop)
{
    setId(id);
    setAudioId(audioId);
    setVolumeTimer(vexa::VolumeTimer::create(volume));
    setLoop(loop);
    // AudioInfo::update calls the timer without a null check, so an instance without one must not
    // come into use.
    return getVolumeTimer() != nullptr;
}

void AudioManager::AudioInfo::update(float seconds)
{
    getVolumeTimer()->update(seconds);
}

// --- AudioManager ------------------------------------------------------------------------------

AudioManager* AudioManager::getInstance()
{
    if (!s_sharedAudioManager) {
        s_sharedAudioManager = new AudioManager();
        // Empty lists until init: a sound played before it plays at master volume 0.
        s_sharedAudioManager->setBgmList(cocos2d::__Dictionary::create());
        s_sharedAudioManager->setSeList(cocos2d::__Dictionary::create());
        s_sharedAudioManager->setVoiceList(cocos2d::__Dictionary::create());
        // After the game's updates of the frame.
        cocos2d::Director::getInstance()->getScheduler()->scheduleUpdate(s_sharedAudioManager, 4, false);
    }
    return s_sharedAudioManager;
}

void AudioManager::purge()
{
    if (!s_sharedAudioManager)
        return;
    // Without this the scheduler would go on calling update on a destroyed object.
    cocos2d::Director::getInstance()->getScheduler()->unscheduleAllForTarget(s_sharedAudioManager);
    AudioManager* manager = s_sharedAudioManager;
    // Cleared before the release, so a finish callback arriving during the destructor finds no
    // manager instead of one being torn down.
    s_sharedAudioManager = nullptr;
    manager->release();
}

AudioManager::~AudioManager()
{
    // The engine would play on without the manager, so each sound still listed is stopped here.
    for (Channel channel : {kBgm, kSe, kVoice})
        forEachInstance(channel, -1, [](AudioInfo* info) { AudioEngine::stop(info->getAudioId()); });
}

bool AudioManager::init(vexa::data::SoundSettingData* settings)
{
    // The lists come first so that they exist even when init answers false; the masters are then
    // left as they were.
    setBgmList(cocos2d::__Dictionary::create());
    setSeList(cocos2d::__Dictionary::create());
    setVoiceList(cocos2d::__Dictionary::create());
    if (!settings || !AudioEngine::lazyInit())
        return false;
    // The order must follow Channel, as the loop indexes both arrays with it. A setting of 80
    // becomes a master volume of 0.8.
    const int percents[] = {settings->getBgmVolume(), settings->getSeVolume(), settings->getVoiceVolume()};
    for (int channel = kBgm; channel <= kVoice; ++channel)
        _masters[channel].reset(vexa::SteppedVolumeTimer::create(static_cast<float>(percents[channel]) * 0.01f));
    return true;
}

cocos2d::__Dictionary* AudioManager::listOf(Channel channel) const
{
    switch (channel) {
    case kBgm:
        return getBgmList();
    case kSe:
        return getSeList();
    default:
        return getVoiceList();
    }
}

namespace {
// Reads a sound record; none, or one without a file, answers what is missing.
template <class Data>
const char* readRecord(const Data* data, const char*& file, int& volume, int& pan, int& pitch, bool& loop)
{
    // The three record classes share these getter names, so one template serves them. The outputs
    // are written only after both checks pass, and null means success.
    if (!data)
        return "the project does not have it";
    if (!data->getFilename() || !*data->getFilename())
        return "it has no file";
    file = data->getFilename();
    volume = data->getVolume();
    pan = data->getPan();
    pitch = data->getPitch();
    loop = data->getLoop();
    return nullptr;
}
} // namespace

bool AudioManager::recordOf(Channel channel, int id, Record& r)
{
    GameManager* game = GameManager::getExistingInstance();
    vexa::data::ProjectData* project = game ? game->getProjectData() : nullptr;
    // These cases fail without a report, unlike a positive id that the project lacks.
    if (!project || id < 0)
        return false;
    const char* missing = nullptr;
    switch (channel) {
    case kBgm:
        missing = readRecord(project->getBgmData(id), r.file, r.volume, r.pan, r.pitch, r.loop);
        break;
    case kSe:
        missing = readRecord(project->getSeData(id), r.file, r.volume, r.pan, r.pitch, r.loop);
        break;
    default:
        missing = readRecord(project->getVoiceData(id), r.file, r.volume, r.pan, r.pitch, r.loop);
        break;
    }
    // Ids start at 1: a 0 is taken for none, as a negative id is.
    if (missing && id > 0)
        vexa::FileReadReport::report(game->getProjectFilePath(), soundKind(channel) + std::to_string(id)
                                                                     + " is asked for, but " + missing
                                                                     + "; it is not played");
    return !missing;
}

float AudioManager::pitchFactor(int pitch)
{
    // Two slopes meet at factor 1 for pitch 0. Pitch 50 gives (50 + 150) / 50 = 4 and pitch -50
    // gives (50 - 37.5) / 50 = 0.25, two octaves up and two down.
    const float q = static_cast<float>(pitch);
    return q >= 0.0f ? (50.0f + 3.0f * q) / 50.0f : (50.0f + 0.75f * q) / 50.0f;
}

bool AudioManager::play(Channel channel, int id, bool loop, int volume, int pan, int pitch, float fadeSeconds)
{
    Record record;
    if (!recordOf(channel, id, record))
        return false;
    // A 0 takes the record's own value: a play never goes silent by leaving the volume out.
    if (volume == 0)
        volume = record.volume;
    if (pan == 0)
        pan = record.pan;
    if (pitch == 0)
        pitch = record.pitch;
    const float target = static_cast<float>(volume) / 100.0f;
    // With a fade the sound starts silent and its timer climbs: volume 80 over 2 seconds goes from
    // 0 to 0.8. Without one it starts at the target.
    const float start = fadeSeconds > 0.0f ? 0.0f : target;
    const int audioId = AudioEngine::play2d(record.file, loop, start, pitchFactor(pitch),
                                            cocos2d::Vec3(panPosition(pan), 0.0f, 0.0f));
    // A negative audio id means the engine did not start the sound. Nothing has been filed yet, so
    // there is nothing to undo.
    if (audioId < 0) {
        tellMissingFile(channel, id, record.file);
        return false;
    }
    // Music gets no finish callback, so its entry stays in the list until a stop takes it out.
    if (channel != kBgm) {
        // Looked up when it comes: the manager may have been made again since.
        AudioEngine::setFinishCallback(audioId, [channel](int finished, const std::string&) {
            if (s_sharedAudioManager)
                s_sharedAudioManager->removeFinished(channel, finished);
        });
    }
    AudioInfo* info = AudioInfo::create(id, audioId, start, loop);
    info->getVolumeTimer()->setValue(target, fadeSeconds);
    // The entry of a sound id is made on its first play and reused later, even when its earlier
    // instances have all ended.
    auto* instances = static_cast<cocos2d::__Dictionary*>(listOf(channel)->objectForKey(id));
    if (!instances) {
        instances = cocos2d::__Dictionary::create();
        listOf(channel)->setObject(instances, id);
    }
    // Keyed by audio id, so one sound playing twice has two entries, each with its own volume and
    // stop flag.
    instances->setObject(info, audioId);
    return true;
}

bool AudioManager::playBgm(int bgmId, bool loop)
{
    return playBgm(bgmId, loop, 0, 0, 0, 0.0f);
}

bool AudioManager::playBgm(int bgmId, bool loop, int volume, int pan, int pitch, float fadeSeconds)
{
    return play(kBgm, bgmId, loop, volume, pan, pitch, fadeSeconds);
}

bool AudioManager::playSe(int seId)
{
    Record record;
    // The record is read here for its loop flag and again in play for the rest. A missing one is
    // reported once, because the second call is then not reached.
    return recordOf(kSe, seId, record) && playSe(seId, record.loop, 0, 0, 0, 0.0f);
}

bool AudioManager::playSe(int seId, bool loop, int volume, int pan, int pitch, float fadeSeconds)
{
    return play(kSe, seId, loop, volume, pan, pitch, fadeSeconds);
}

bool AudioManager::playVoice(int voiceId)
{
    Record record;
    return recordOf(kVoice, voiceId, record) && playVoice(voiceId, record.loop, 0, 0, 0, 0.0f);
}

bool AudioManager::playVoice(int voiceId, bool loop, int volume, int pan, int pitch, float fadeSeconds)
{
    return play(kVoice, voiceId, loop, volume, pan, pitch, fadeSeconds);
}

// visit runs in the middle of the dictionary walk, so it must not add or remove entries;
// updateStop, which removes, does its own walk.
template <class Visit>
void AudioManager::forEachInstance(Channel channel, int id, Visit visit) const
{
    cocos2d::__Dictionary* list = listOf(channel);
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(list, element)
    {
        if (id >= 0 && element->getIntKey() != id)
            continue;
        cocos2d::DictElement* instance = nullptr;
        CCDICT_FOREACH(static_cast<cocos2d::__Dictionary*>(element->getObject()), instance)
        {
            visit(static_cast<AudioInfo*>(instance->getObject()));
        }
    }
}

void AudioManager::stop(Channel channel, int id, float fadeSeconds)
{
    forEachInstance(channel, id, [fadeSeconds](AudioInfo* info) {
        // The sound keeps playing while the timer runs down; the flag tells updateStop that this 0
        // is an end and not the start of a fade-in.
        info->getVolumeTimer()->setValue(0.0f, fadeSeconds);
        info->setStopping(true);
    });
}

void AudioManager::stopBgm(int bgmId, float fadeSeconds)
{
    // To stop() a negative id means the whole channel, so it is turned away here and in the two
    // methods below; the stopAll methods are the way to ask for that.
    if (bgmId >= 0)
        stop(kBgm, bgmId, fadeSeconds);
}

void AudioManager::stopSe(int seId, float fadeSeconds)
{
    if (seId >= 0)
        stop(kSe, seId, fadeSeconds);
}

void AudioManager::stopVoice(int voiceId, float fadeSeconds)
{
    if (voiceId >= 0)
        stop(kVoice, voiceId, fadeSeconds);
}

void AudioManager::stopAllBgm(float fadeSeconds) { stop(kBgm, -1, fadeSeconds); }

void AudioManager::stopAllSe(float fadeSeconds) { stop(kSe, -1, fadeSeconds); }

void AudioManager::stopAllVoice(float fadeSeconds) { stop(kVoice, -1, fadeSeconds); }

void AudioManager::stopAll(float fadeSeconds)
{
    stopAllBgm(fadeSeconds);
    stopAllSe(fadeSeconds);
    stopAllVoice(fadeSeconds);
}

void AudioManager::pause(Channel channel, int id, bool paused)
{
    forEachInstance(channel, id, [paused](AudioInfo* info) {
        // The fade is held together with its sound, or it would run on while nothing is heard.
        if (paused) {
            info->getVolumeTimer()->pause();
            AudioEngine::pause(info->getAudioId());
        } else {
            info->getVolumeTimer()->resume();
            AudioEngine::resume(info->getAudioId());
        }
    });
}

void AudioManager::pauseBgm(int bgmId) { pause(kBgm, bgmId, true); }
void AudioManager::resumeBgm(int bgmId) { pause(kBgm, bgmId, false); }
void AudioManager::pauseSe(int seId) { pause(kSe, seId, true); }
void AudioManager::resumeSe(int seId) { pause(kSe, seId, false); }
void AudioManager::pauseVoice(int voiceId) { pause(kVoice, voiceId, true); }
void AudioManager::resumeVoice(int voiceId) { pause(kVoice, voiceId, false); }

void AudioManager::pauseAll()
{
    // The engine pauses all its sounds in one call but knows nothing of the volume timers, so
    // those are held one by one.
    AudioEngine::pauseAll();
    for (Channel channel : {kBgm, kSe, kVoice})
        forEachInstance(channel, -1, [](AudioInfo* info) { info->getVolumeTimer()->pause(); });
}

void AudioManager::resumeAll()
{
    // This also resumes instances that were paused singly before pauseAll.
    AudioEngine::resumeAll();
    for (Channel channel : {kBgm, kSe, kVoice})
        forEachInstance(channel, -1, [](AudioInfo* info) { info->getVolumeTimer()->resume(); });
}

bool AudioManager::isPlaying(Channel channel, int id) const
{
    // The entry of a sound id outlives its instances, so the count decides. Paused instances and
    // ones still fading out count as playing.
    cocos2d::__Dictionary* list = listOf(channel);
    auto* instances = list ? static_cast<cocos2d::__Dictionary*>(list->objectForKey(id)) : nullptr;
    return instances && instances->count() > 0;
}

bool AudioManager::isPlayingBgm(int bgmId) const { return isPlaying(kBgm, bgmId); }
bool AudioManager::isPlayingSe(int seId) const { return isPlaying(kSe, seId); }
bool AudioManager::isPlayingVoice(int voiceId) const { return isPlaying(kVoice, voiceId); }

bool AudioManager::isBgmLooping(int bgmId) const
{
    cocos2d::__Dictionary* list = getBgmList();
    auto* instances = list ? static_cast<cocos2d::__Dictionary*>(list->objectForKey(bgmId)) : nullptr;
    // Instances of one id can differ in their loop flag, since each play is given its own. Without
    // an instance the answer is false.
    cocos2d::DictElement* first = instances ? instances->firstElement() : nullptr;
    return first && static_cast<AudioInfo*>(first->getObject())->getLoop();
}

cocos2d::__Array* AudioManager::getBgmIdList() const
{
    auto* ids = cocos2d::__Array::create();
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(getBgmList(), element)
    {
        // An id whose instances are all gone still has an entry, which is left out here but kept
        // by idsOf.
        if (static_cast<cocos2d::__Dictionary*>(element->getObject())->count() > 0)
            ids->addObject(cocos2d::__Integer::create(static_cast<int>(element->getIntKey())));
    }
    return ids;
}

namespace {
cocos2d::__Array* idsOf(cocos2d::__Dictionary* list)
{
    auto* ids = cocos2d::__Array::create();
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(list, element)
    {
        ids->addObject(cocos2d::__Integer::create(static_cast<int>(element->getIntKey())));
    }
    return ids;
}
} // namespace

cocos2d::__Array* AudioManager::getSeIdList() const { return idsOf(getSeList()); }
cocos2d::__Array* AudioManager::getVoiceIdList() const { return idsOf(getVoiceList()); }

void AudioManager::preloadSe(int seId, int* result)
{
    Record record;
    // Without a record the call ends here and *result keeps what the caller put there.
    if (!recordOf(kSe, seId, record))
        return;
    if (!result) {
        AudioEngine::preload(record.file);
        return;
    }
    // The callback may write after this method has returned, so the int must stay alive until
    // then.
    AudioEngine::preload(record.file, [result](bool loaded) { *result = loaded ? 1 : 0; });
}

cocos2d::ActionInterval* AudioManager::fadeOutBgmVolume(float seconds, float volume)
{
    // The start volume is read when the action is made, not when it runs, and is 0 while muted.
    return FadeToBgmVolume::create(seconds, getBgmVolume(), volume);
}

float AudioManager::masterVolume(Channel channel) const
{
    // Mute changes only the answer; the stored masters keep their values for when it is lifted.
    const vexa::SteppedVolumeTimer* master = _masters[channel].get();
    return getMute() || !master ? 0.0f : master->getValue();
}

void AudioManager::setMasterVolume(Channel channel, float volume, float seconds)
{
    // A master volume steps to its new value at the next update; fades of it come from
    // FadeToBgmVolume, which sets it each frame.
    if (vexa::SteppedVolumeTimer* master = _masters[channel].get())
        master->setValue(std::clamp(volume, 0.0f, 1.0f), seconds);
}

void AudioManager::setVolume(float volume, float seconds)
{
    for (Channel channel : {kBgm, kSe, kVoice})
        setMasterVolume(channel, volume, seconds);
}

void AudioManager::update(float seconds)
{
    // The masters go first, so that their new values already scale the instances in this frame.
    for (auto& master : _masters)
        if (master.get())
            master.get()->update(seconds);
    for (Channel channel : {kBgm, kSe, kVoice}) {
        const float master = masterVolume(channel);
        forEachInstance(channel, -1, [seconds, master](AudioInfo* info) {
            info->update(seconds);
            // An instance at 0.8 under a master of 0.5 is sent as 0.4. The timer keeps the
            // unscaled 0.8, so a muted channel does not look like a finished fade to updateStop.
            AudioEngine::setVolume(info->getAudioId(), info->getVolumeTimer()->getValue() * master);
        });
        updateStop(channel);
    }
}

void AudioManager::updateStop(Channel channel)
{
    // A removal breaks the running iteration, so both loops are left after each one and the walk
    // starts over until a pass finds nothing. Three stopped instances take four passes.
    for (bool found = true; found;) {
        found = false;
        cocos2d::DictElement* element = nullptr;
        CCDICT_FOREACH(listOf(channel), element)
        {
            auto* instances = static_cast<cocos2d::__Dictionary*>(element->getObject());
            cocos2d::DictElement* instance = nullptr;
            CCDICT_FOREACH(instances, instance)
            {
                auto* info = static_cast<AudioInfo*>(instance->getObject());
                if (info->getStopping() && info->getVolumeTimer()->getValue() == 0.0f) {
                    AudioEngine::stop(info->getAudioId());
                    // The dictionary may hold the last reference, so info must not be used after
                    // this.
                    instances->removeObjectForKey(info->getAudioId());
                    found = true;
                    break;
                }
            }
            if (found)
                break;
        }
    }
}

void AudioManager::removeFinished(Channel channel, int audioId)
{
    // The callback brings the audio id but not the sound id, so the key is tried in each sound's
    // dictionary; where it is absent nothing happens. The outer dictionary is not changed, so its
    // iteration stays valid.
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(listOf(channel), element)
    {
        static_cast<cocos2d::__Dictionary*>(element->getObject())->removeObjectForKey(audioId);
    }
}

// --- FadeToBgmVolume ---------------------------------------------------------------------------

FadeToBgmVolume* FadeToBgmVolume::create(float duration, float startVolume, float targetVolume)
{
    return cocos2d::createAutoreleased<FadeToBgmVolume>(
        [&](FadeToBgmVolume* action) { return action->initWithDurationVolume(duration, startVolume, targetVolume); });
}

bool FadeToBgmVolume::initWithDurationVolume(float duration, float startVolume, float targetVolume)
{
    // Clamped on entry, so clone and reverse pass on values already in range.
    _startVolume = std::clamp(startVolume, 0.0f, 1.0f);
    _targetVolume = std::clamp(targetVolume, 0.0f, 1.0f);
    return cocos2d::ActionInterval::initWithDuration(duration);
}

// The copy keeps the stored start, so running it again jumps back there instead of going on from
// the volume of the moment.
FadeToBgmVolume* FadeToBgmVolume::clone() const { return create(_duration, _startVolume, _targetVolume); }

FadeToBgmVolume* FadeToBgmVolume::reverse() const { return create(_duration, _targetVolume, _startVolume); }

void FadeToBgmVolume::update(float time)
{
    // time goes from 0 to 1 over the duration: a fade from 0.8 to 0.2 gives 0.5 halfway. The
    // action itself supplies the steps, so the master is asked for no fade of its own.
    AudioManager::getInstance()->setBgmVolume(_startVolume + (_targetVolume - _startVolume) * time, 0.0f);
}
