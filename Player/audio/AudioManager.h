#pragma once

#include "2d/CCActionInterval.h"
#include "audio/SteppedVolumeTimer.h"
#include "audio/VolumeTimer.h"
#include "base/CCArray.h"
#include "base/CCDictionary.h"
#include "base/CCRef.h"
#include "data/RecordMacros.h"

namespace vexa {
namespace data {
class SoundSettingData;
} // namespace data
} // namespace vexa

/**
 * The game's sounds by project id: background music (BGM), sound effects (SE) and voices. Every
 * playing instance keeps its own volume timer; a master volume per channel and the mute switch
 * apply once per frame. Stopping fades an instance to 0 and marks it; the frame's update takes
 * stopped and finished instances out. Files come from the project's sound records and play
 * through the engine's audio engine.
 */
class AudioManager : public cocos2d::Ref {
public:
    // One playing instance of a sound.
    class AudioInfo : public cocos2d::Ref {
    public:
        static AudioInfo* create(int id, int audioId, float volume, bool loop);
        virtual void update(float seconds);
        virtual bool init(int id, int audioId, float volume, bool loop);
        VEXA_VALUE(int, Id, -1)
        VEXA_VALUE(int, AudioId, -1)
        VEXA_RETAIN(vexa::VolumeTimer, VolumeTimer)
        VEXA_VALUE(bool, Loop, false)
        VEXA_VALUE(bool, Stopping, false)

    protected:
        AudioInfo() = default;
    };

    enum Channel { kBgm = 0, kSe = 1, kVoice = 2 };

    static AudioManager* getInstance();
    static void purge();

    /** Takes the channel volumes of the sound settings (percent); false without them or a device. */
    bool init(vexa::data::SoundSettingData* settings);
    /** Applies the volumes and takes stopped and finished instances out. */
    virtual void update(float seconds);

    VEXA_VALUE(bool, Mute, false)
    // Sound id to a dictionary of the engine's audio id to the AudioInfo playing it.
    VEXA_RETAIN(cocos2d::__Dictionary, BgmList)
    VEXA_RETAIN(cocos2d::__Dictionary, SeList)
    VEXA_RETAIN(cocos2d::__Dictionary, VoiceList)

public:
    /** Plays with the record's volume, pan and pitch; false when nothing plays. */
    bool playBgm(int bgmId, bool loop);
    /**
     * Volume in percent, pan -50 (left) to 50 (right), pitch -50 to 50; a 0 takes the record's
     * value. The instance fades in over fadeSeconds.
     */
    bool playBgm(int bgmId, bool loop, int volume, int pan, int pitch, float fadeSeconds);
    /** Plays with the record's loop flag, volume, pan and pitch. */
    bool playSe(int seId);
    bool playSe(int seId, bool loop, int volume, int pan, int pitch, float fadeSeconds);
    bool playVoice(int voiceId);
    bool playVoice(int voiceId, bool loop, int volume, int pan, int pitch, float fadeSeconds);
    /** Fades every instance of the id to 0 over the seconds, then stops it. */
    void stopBgm(int bgmId, float fadeSeconds);
    void stopSe(int seId, float fadeSeconds);
    void stopVoice(int voiceId, float fadeSeconds);
    void stopAllBgm(float fadeSeconds);
    void stopAllSe(float fadeSeconds);
    void stopAllVoice(float fadeSeconds);
    void stopAll(float fadeSeconds);
    void pauseBgm(int bgmId);
    void resumeBgm(int bgmId);
    void pauseSe(int seId);
    void resumeSe(int seId);
    void pauseVoice(int voiceId);
    void resumeVoice(int voiceId);
    void pauseAll();
    void resumeAll();
    bool isPlayingBgm(int bgmId) const;
    bool isPlayingSe(int seId) const;
    bool isPlayingVoice(int voiceId) const;
    /** Whether the first instance of that music loops. */
    bool isBgmLooping(int bgmId) const;
    /** A new array of the ids of the music that has instances. */
    cocos2d::__Array* getBgmIdList() const;
    /** Every id ever played on the channel, also those whose instances have ended. */
    cocos2d::__Array* getSeIdList() const;
    cocos2d::__Array* getVoiceIdList() const;
    /** Loads the effect's file ahead; result, when given, becomes 1 (loaded) or 0 on completion. */
    void preloadSe(int seId, int* result);
    /** An action that moves the music master volume from its value now to the target. */
    cocos2d::ActionInterval* fadeOutBgmVolume(float seconds, float volume);

    /** The master volumes, 0 to 1; 0 while muted. */
    float getBgmVolume() const { return masterVolume(kBgm); }
    float getSeVolume() const { return masterVolume(kSe); }
    float getVoiceVolume() const { return masterVolume(kVoice); }
    /** Sets a master volume, at once for seconds 0, else linearly over the seconds. */
    void setBgmVolume(float volume, float seconds) { setMasterVolume(kBgm, volume, seconds); }
    void setSeVolume(float volume, float seconds) { setMasterVolume(kSe, volume, seconds); }
    void setVoiceVolume(float volume, float seconds) { setMasterVolume(kVoice, volume, seconds); }
    void setVolume(float volume, float seconds);

    /** The pan position of a record's pan (-50 to 50) and the pitch factor of its pitch (-50 to 50). */
    static float panPosition(int pan) { return static_cast<float>(pan) / 50.0f; }
    static float pitchFactor(int pitch);

protected:
    AudioManager() = default;
    ~AudioManager() override;

private:
    // What a play takes from a sound record of the project.
    struct Record {
        const char* file = nullptr;
        int volume = 100;
        int pan = 0;
        int pitch = 0;
        bool loop = false;
    };

    cocos2d::__Dictionary* listOf(Channel channel) const;
    // False when the channel has no record of that id or the record names no file.
    static bool recordOf(Channel channel, int id, Record& record);
    bool play(Channel channel, int id, bool loop, int volume, int pan, int pitch, float fadeSeconds);
    // Calls visit for every instance of the id, or of every id for id < 0.
    template <class Visit>
    void forEachInstance(Channel channel, int id, Visit visit) const;
    void stop(Channel channel, int id, float fadeSeconds);
    void pause(Channel channel, int id, bool paused);
    bool isPlaying(Channel channel, int id) const;
    // Takes the first stopped instance of the channel out, as long as there is one.
    void updateStop(Channel channel);
    void removeFinished(Channel channel, int audioId);
    float masterVolume(Channel channel) const;
    void setMasterVolume(Channel channel, float volume, float seconds);

    vexa::data::Retained<vexa::SteppedVolumeTimer> _masters[3];
};

/** Moves the music master volume from a start to a target. */
class FadeToBgmVolume : public cocos2d::ActionInterval {
public:
    static FadeToBgmVolume* create(float duration, float startVolume, float targetVolume);
    bool initWithDurationVolume(float duration, float startVolume, float targetVolume);

    FadeToBgmVolume* clone() const override;
    FadeToBgmVolume* reverse() const override;
    void update(float time) override;

private:
    float _targetVolume = 0.0f;
    float _startVolume = 1.0f;
};
