#pragma once

#include "2d/CCActionInterval.h"
#include "base/CCArray.h"
#include "base/CCRef.h"

#include <map>
#include <vector>

namespace vexa {
namespace data {
class SoundSettingData;
}
} // namespace vexa

/**
 * The game's sounds by project id: background music, sound effects and their channel volumes.
 * Files come from the project's sound records and play through the engine's audio engine.
 */
class AudioManager : public cocos2d::Ref {
public:
    static AudioManager* getInstance();
    static void purge();

    /** Takes the channel volumes of the sound settings (percent); none keeps full volume. */
    bool init(vexa::data::SoundSettingData* settings);
    /** Drops the entries of music and effects that have finished. */
    void update(float seconds);

    /** Stops the music and plays the project's music of that id; false when it has none. */
    bool playBgm(int bgmId, bool loop);
    bool playSe(int seId);
    /** Plays the project's voice of that id once; false when it has none. */
    bool playVoice(int voiceId);
    /** Stops every music entry; with seconds above 0 the volume fades out first. */
    void stopAllBgm(float seconds);
    void stopAllSe(float seconds);
    /** An action that moves the music volume to the target over the seconds. */
    cocos2d::ActionInterval* fadeOutBgmVolume(float seconds, float volume);

    /** The music channel volume, 0 to 1. */
    float getBgmVolume() const { return _bgmVolume; }
    /** Sets the music channel volume, at once for seconds 0, else through a fade. */
    void setBgmVolume(float volume, float seconds);
    float getSeVolume() const { return _seVolume; }
    void setSeVolume(float volume, float seconds);
    float getVoiceVolume() const { return _voiceVolume; }
    void setVoiceVolume(float volume, float seconds);
    /** A new array of the ids of the music that has playing entries. */
    cocos2d::__Array* getBgmIdList() const;
    /** Whether the first playing entry of that music loops. */
    bool isBgmLooping(int bgmId) const;

protected:
    AudioManager();
    ~AudioManager() override;

private:
    struct Entry {
        int audioId;
        float volume; // the record's own volume, 0 to 1
        bool loop;
    };
    void applyBgmVolume();
    // Starts one play of the file at the record's volume times the channel's, kept under the id.
    static bool playOnce(const char* file, float own, float channel, int id, std::map<int, std::vector<Entry>>& entries);
    static void stopEntries(std::map<int, std::vector<Entry>>& entries);

    float _bgmVolume = 1.0f;
    float _seVolume = 1.0f;
    float _voiceVolume = 1.0f;
    std::map<int, std::vector<Entry>> _bgm;
    std::map<int, std::vector<Entry>> _se;
    std::map<int, std::vector<Entry>> _voice;
};

/** Moves the music channel volume from its value at the start to a target. */
class FadeToBgmVolume : public cocos2d::ActionInterval {
public:
    static FadeToBgmVolume* create(float duration, float volume);
    bool initWithDuration(float duration, float volume);

    FadeToBgmVolume* clone() const override;
    FadeToBgmVolume* reverse() const override;
    void startWithTarget(cocos2d::Node* target) override;
    void update(float time) override;

private:
    float _from = 1.0f;
    float _to = 0.0f;
};
