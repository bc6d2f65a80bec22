#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

namespace vexa {

/**
 * The volumes of the Sound window in percent: committed (in force), reset (read at start-up) and
 * edited (what the sliders show), each for music, sound effects and voices.
 */
class DebugSoundData : public cocos2d::Ref {
public:
    static DebugSoundData* create(float bgm, float se, float voice)
    {
        return data::createRecord<DebugSoundData>(bgm, se, voice);
    }

    /** Hands the volumes of one group to the audio manager, at once. */
    static void apply(float bgm, float se, float voice);
    void applyCommitted() const { apply(getBgmVolume(), getSeVolume(), getVoiceVolume()); }
    void applyEdited() const { apply(getEditBgmVolume(), getEditSeVolume(), getEditVoiceVolume()); }

    VEXA_VALUE(float, BgmVolume, 100.0f)
    VEXA_VALUE(float, SeVolume, 100.0f)
    VEXA_VALUE(float, VoiceVolume, 100.0f)
    VEXA_VALUE(float, ResetBgmVolume, 100.0f)
    VEXA_VALUE(float, ResetSeVolume, 100.0f)
    VEXA_VALUE(float, ResetVoiceVolume, 100.0f)
    VEXA_VALUE(float, EditBgmVolume, 100.0f)
    VEXA_VALUE(float, EditSeVolume, 100.0f)
    VEXA_VALUE(float, EditVoiceVolume, 100.0f)

protected:
    DebugSoundData() = default;
    virtual bool init(float bgm, float se, float voice)
    {
        for (auto set : {&DebugSoundData::setBgmVolume, &DebugSoundData::setResetBgmVolume, &DebugSoundData::setEditBgmVolume})
            (this->*set)(bgm);
        for (auto set : {&DebugSoundData::setSeVolume, &DebugSoundData::setResetSeVolume, &DebugSoundData::setEditSeVolume})
            (this->*set)(se);
        for (auto set : {&DebugSoundData::setVoiceVolume, &DebugSoundData::setResetVoiceVolume,
                         &DebugSoundData::setEditVoiceVolume})
            (this->*set)(voice);
        return true;
    }

private:
    VEXA_RECORD
};

} // namespace vexa
