/*
 * Converts percent volumes to the audio manager's fractions, so a slider at 50 is handed over as
 * 0.5.
 */
#include "debug/DebugSoundData.h"

#include "audio/AudioManager.h"

namespace vexa {

void DebugSoundData::apply(float bgm, float se, float voice)
{
    AudioManager* audio = AudioManager::getInstance();
    audio->setBgmVolume(bgm / 100.0f, 0.0f);
    audio->setSeVolume(se / 100.0f, 0.0f);
    audio->setVoiceVolume(voice / 100.0f, 0.0f);
}

} // namespace vexa
