// The audio manager on the dummy sound device: instances with their own volume timers under the
// channel's master volume, fades, stops that take effect in the frame's update, pause and resume,
// and the pan and pitch a record asks for.
#include "../WavWriter.h"
#include "../scene/SceneTestSupport.h"

#include "audio/AudioEngine.h"
#include "audio/AudioManager.h"
#include "base/CCDirector.h"
#include "base/CCInteger.h"
#include "data/ProjectData.h"
#include "data/ObjectCommandData.h"
#include "data/SoundSettingData.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "object/ObjectDamaged.h"
#include "object/ObjectInvincible.h"
#include "object/ObjectVisible.h"
#include "scene/SceneLayer.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <fstream>
#include <string>

using namespace scenetest;
using cocos2d::experimental::AudioEngine;

namespace {

// Exercises sound playback through hand-chosen time steps: a test starts, stops or pauses a sound,
// calls update() with an exact number of seconds and then reads volume timers, id lists and
// playing state. SetUp() writes the sound files, builds a project around them and hands its sound
// settings to the manager singleton, which TearDown() purges so that no instance reaches the next
// test. The files last ten seconds, far longer than the time a test lets pass, so a sound that is
// gone was stopped and did not run out. Some tests go through game objects instead, and these need
// buildScene() or startOnCanvas() first.
class AudioManagerTest : public SceneTest {
protected:
    void SetUp() override
    {
        // The last argument 0 keeps a driver that the environment has already set.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        GameParts game;
        game.bgms = soundList("bgm", 10.0f, R"("volume": 80, "pan": 50, "pitch": -50)");
        // soundList() returns an array of one record. Dropping the closing bracket here and the
        // opening one of the second list joins both into one array with music 1 and music 2.
        game.bgms.pop_back();
        game.bgms += "," + soundList("star", 10.0f, R"("id": 2)").substr(1);
        game.ses = soundList("se", 10.0f, R"("volume": 50, "loop": true)");
        game.voices = soundList("voice", 10.0f, R"("volume": 100)");
        // Object 1 plays music 2 while its switch makes it invincible, and effect 1 when hit.
        game.objects = "[" +
                       objectJson(1, "[" + actionJson(1) + "]", "[]",
                                  R"("switchList": [{"id": 1001, "name": "Star", "initialValue": false}],
                                     "invincibleSettingFlag": true, "invincibleSettingList": [{"id": 1,
                                     "duration300": 60, "objectSwitch": true, "objectSwitchId": 1001,
                                     "playBgm": true, "bgmId": 2}], "damagedSettingFlag": true,
                                     "damagedSettingList": [{"id": 1, "duration300": 60, "objectSwitchId": -1,
                                     "systemSwitchId": -1, "playSe": true, "seId": 1}])") +
                       "," + objectJson(2, "[" + actionJson(1) + "]") + "]";
        // The order of placement fixes the order in the layer's object list: index 0 is the object
        // with the switch, index 1 is object 2, which one test uses as the attacker.
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})",
                                      "[" + placedJson(5, 1, 100, 100) + "," + placedJson(6, 2, 200, 100) + "]") +
                      "]";
        loadGame(game);
        // Skipping in SetUp() leaves out the test body, but TearDown() still runs, with audio
        // still null.
        if (!AudioEngine::lazyInit())
            GTEST_SKIP() << "no audio device (set SDL_AUDIODRIVER=dummy)";
        audio = AudioManager::getInstance();
        ASSERT_TRUE(audio->init(GameManager::getInstance()->getProjectData()->getSoundSetting()));
    }
    void TearDown() override
    {
        // The manager goes before the engine, because its instances refer to sounds by the
        // engine's audio ids.
        AudioManager::purge();
        AudioEngine::end();
        SceneTest::TearDown();
    }
    // Writes a sound file and returns a JSON array with its one record. The members text must not
    // be empty, since a comma stands before it; it gets id 1 unless it brings an id of its own, as
    // music 2 does.
    std::string soundList(const std::string& name, float seconds, const std::string& members)
    {
        const std::string path = tempFolder() + "/" + name + ".wav";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // loadGame() runs. The record then names it without the first five characters of the path,
        // which ties this helper to the prefix of tempFolder().
        std::ofstream(path, std::ios::binary) << test_support::wavFile(seconds);
        return R"([{"name": ")" + name + R"(", "folder": false, "filename": ")" + path.substr(5) + R"(", )" +
               members + (members.find("\"id\"") == std::string::npos ? R"(, "id": 1)" : "") + "}]";
    }
    // The lists are nested: a sound id leads to a dictionary of that sound's running instances.
    // Gives the first of them, or null when the id has no entry or no instance is left. The
    // pointer is not retained, so it must not be used once an update may have removed the
    // instance.
    AudioManager::AudioInfo* instance(cocos2d::__Dictionary* list, int id)
    {
        auto* instances = static_cast<cocos2d::__Dictionary*>(list->objectForKey(id));
        cocos2d::DictElement* first = instances ? instances->firstElement() : nullptr;
        return first ? static_cast<AudioManager::AudioInfo*>(first->getObject()) : nullptr;
    }

    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, APlayFadesInLinearlyAndAStopFadesOutBeforeTheInstanceGoes)
{
    // The third argument is a volume in percent. With 0 the record's 80 % stays in force; the mute
    // test passes 100 and its fade aims at 1.0 instead.
    ASSERT_TRUE(audio->playBgm(1, true, 0, 0, 0, 2.0f));
    AudioManager::AudioInfo* bgm = instance(audio->getBgmList(), 1);
    ASSERT_NE(bgm, nullptr);
    EXPECT_FLOAT_EQ(bgm->getVolumeTimer()->getValue(), 0.0f) << "a fade starts silent";
    // The step of zero seconds gets the fade going, so that the whole second after it counts: 0.8
    // * 1 / 2 = 0.4.
    audio->update(0.0f);
    audio->update(1.0f);
    EXPECT_NEAR(bgm->getVolumeTimer()->getValue(), 0.4f, 1e-4f) << "half of the record's 80 % after 1 of 2 seconds";
    audio->update(1.0f);
    EXPECT_NEAR(bgm->getVolumeTimer()->getValue(), 0.8f, 1e-4f);
    EXPECT_TRUE(audio->isBgmLooping(1));

    // The fade-out starts from the 0.8 reached above and takes one second, so half a second leaves
    // 0.4 and the next half ends the instance. After that the test asks by id and no longer
    // through the pointer.
    audio->stopBgm(1, 1.0f);
    audio->update(0.0f);
    audio->update(0.5f);
    EXPECT_TRUE(audio->isPlayingBgm(1)) << "still fading out";
    EXPECT_NEAR(bgm->getVolumeTimer()->getValue(), 0.4f, 1e-4f);
    audio->update(0.5f);
    EXPECT_FALSE(audio->isPlayingBgm(1));
    EXPECT_EQ(audio->getBgmIdList()->count(), 0) << "a music whose instances have gone is not listed";
}

TEST_F(AudioManagerTest, AStopWithoutFadeTakesEffectInTheNextUpdateAndEffectIdsStayListed)
{
    ASSERT_TRUE(audio->playSe(1));
    AudioManager::AudioInfo* se = instance(audio->getSeList(), 1);
    ASSERT_NE(se, nullptr);
    EXPECT_TRUE(se->getLoop()) << "a sound effect plays with its record's loop flag";
    EXPECT_FLOAT_EQ(se->getVolumeTimer()->getValue(), 0.5f);
    // This only requests the stop. The instance stays in the list until update() takes it out,
    // which is why the sound still counts as playing on the next line.
    audio->stopAllSe(0.0f);
    EXPECT_TRUE(audio->isPlayingSe(1));
    audio->update(1.0f / 60.0f);
    EXPECT_FALSE(audio->isPlayingSe(1));
    ASSERT_EQ(audio->getSeIdList()->count(), 1) << "the effect's id stays in the list";
    EXPECT_EQ(static_cast<cocos2d::__Integer*>(audio->getSeIdList()->getObjectAtIndex(0))->getValue(), 1);
}

TEST_F(AudioManagerTest, ARestartOfTheGameSilencesEveryChannel)
{
    ASSERT_TRUE(startOnCanvas(1));
    // One sound for each channel. The music loops by its argument and the effect by its record, so
    // neither would end without the restart.
    ASSERT_TRUE(audio->playBgm(1, true));
    ASSERT_TRUE(audio->playSe(1));
    ASSERT_TRUE(audio->playVoice(1));
    GameManager::getInstance()->restartProjectData();
    audio->update(1.0f / 60.0f);
    EXPECT_FALSE(audio->isPlayingBgm(1));
    EXPECT_FALSE(audio->isPlayingSe(1));
    EXPECT_FALSE(audio->isPlayingVoice(1)) << "a voice of the old run spoke on";
}

TEST_F(AudioManagerTest, MuteSilencesTheMastersAndPauseHoldsAFade)
{
    // A master volume takes its new value at the next update, without a fade even when given one.
    audio->setBgmVolume(0.5f, 2.0f);
    EXPECT_FLOAT_EQ(audio->getBgmVolume(), 1.0f);
    audio->update(0.0f);
    EXPECT_FLOAT_EQ(audio->getBgmVolume(), 0.5f);
    // Unlike a new volume, muting shows at once, without an update. The 0.5 is kept meanwhile and
    // comes back when the mute ends.
    audio->setMute(true);
    EXPECT_FLOAT_EQ(audio->getBgmVolume(), 0.0f);
    audio->setMute(false);
    EXPECT_FLOAT_EQ(audio->getBgmVolume(), 0.5f);

    ASSERT_TRUE(audio->playBgm(1, true, 100, 0, 0, 1.0f));
    AudioManager::AudioInfo* bgm = instance(audio->getBgmList(), 1);
    audio->update(0.0f);
    audio->pauseBgm(1);
    // This half second passes while the instance is paused and must not count toward the fade.
    audio->update(0.5f);
    EXPECT_FLOAT_EQ(bgm->getVolumeTimer()->getValue(), 0.0f) << "a paused instance's fade waits";
    audio->resumeBgm(1);
    audio->update(0.5f);
    EXPECT_FLOAT_EQ(bgm->getVolumeTimer()->getValue(), 0.0f) << "a resumed fade goes on from the next update";
    // Only this half second counts, since the update before it merely set the resumed timer going:
    // 0.5 of 1 second toward 100 % gives 0.5.
    audio->update(0.5f);
    EXPECT_NEAR(bgm->getVolumeTimer()->getValue(), 0.5f, 1e-4f);
}

TEST_F(AudioManagerTest, ANewSoundStartsAtItsOwnVolumeAndTheMasterComesWithTheUpdate)
{
    audio->setBgmVolume(0.5f, 0.0f);
    // Puts the master of 0.5 in force before the music starts. Otherwise the 0.8 read below could
    // just mean that the master had not changed yet.
    audio->update(0.0f);
    ASSERT_TRUE(audio->playBgm(1, true));
    AudioManager::AudioInfo* bgm = instance(audio->getBgmList(), 1);
    ASSERT_NE(bgm, nullptr);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(bgm->getAudioId()), 0.8f) << "the record's 80 %, the master left out";
    // The update multiplies the instance's volume by the master and passes the product to the
    // engine: 0.8 * 0.5 = 0.4.
    audio->update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(bgm->getAudioId()), 0.4f);
}

TEST_F(AudioManagerTest, InvincibilityPlaysItsOwnMusicAndThenTheStageMusicGoesOn)
{
    ASSERT_NE(buildScene(1), nullptr);
    auto* star = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    auto* invincible =
        static_cast<vexa::ObjectInvincible*>(star->getObjectVisible()->getObjectInvincibleList()->getObjectAtIndex(0));
    ASSERT_TRUE(audio->playBgm(1, true));
    AudioManager::AudioInfo* stage = instance(audio->getBgmList(), 1);
    // Calling start() directly leaves the switch out of the test. It starts music 2 from the
    // invincibility setting and pauses the music already playing.
    invincible->start();
    EXPECT_TRUE(audio->isPlayingBgm(2));
    EXPECT_TRUE(instance(audio->getBgmList(), 2)->getLoop());
    EXPECT_TRUE(stage->getVolumeTimer()->isPaused()) << "the stage music waits";
    invincible->end();
    // The stop of music 2 is carried out here, so the checks have to wait for this update.
    audio->update(1.0f / 60.0f);
    EXPECT_FALSE(audio->isPlayingBgm(2));
    EXPECT_TRUE(audio->isPlayingBgm(1));
    EXPECT_FALSE(stage->getVolumeTimer()->isPaused());
}

TEST_F(AudioManagerTest, AStopEndsMusicThatInvincibilityPaused)
{
    // A scene change while an object is invincible stops the paused stage music: it must not stay
    // listed, or the save data would record it as the music playing.
    ASSERT_NE(buildScene(1), nullptr);
    auto* star = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    auto* invincible =
        static_cast<vexa::ObjectInvincible*>(star->getObjectVisible()->getObjectInvincibleList()->getObjectAtIndex(0));
    ASSERT_TRUE(audio->playBgm(1, true));
    invincible->start();
    ASSERT_TRUE(instance(audio->getBgmList(), 1)->getVolumeTimer()->isPaused());
    // end() has not been called, so music 1 is still paused and music 2 still plays when the stop
    // arrives; it has to reach both.
    audio->stopAllBgm(0.0f);
    audio->update(1.0f / 60.0f);
    EXPECT_FALSE(audio->isPlayingBgm(1)) << "the paused stage music stayed";
    EXPECT_FALSE(audio->isPlayingBgm(2));
    EXPECT_EQ(audio->getBgmIdList()->count(), 0);
}

TEST_F(AudioManagerTest, APausedInstanceThatIsStoppedFadesOutAndGoes)
{
    ASSERT_TRUE(audio->playBgm(1, true));
    AudioManager::AudioInfo* bgm = instance(audio->getBgmList(), 1);
    audio->update(0.0f);
    audio->pauseBgm(1);
    // The stop must lift the pause itself, because a paused timer does not advance and the
    // fade-out would never reach its end. The check below comes before any update, so the pause is
    // lifted within this call.
    audio->stopBgm(1, 1.0f);
    EXPECT_FALSE(bgm->getVolumeTimer()->isPaused()) << "a stop takes the sound out of its pause";
    audio->update(0.0f);
    audio->update(0.5f);
    EXPECT_NEAR(bgm->getVolumeTimer()->getValue(), 0.4f, 1e-4f) << "half way from the record's 80 %";
    EXPECT_TRUE(audio->isPlayingBgm(1));
    audio->update(0.5f);
    EXPECT_FALSE(audio->isPlayingBgm(1));
}

TEST_F(AudioManagerTest, AHitObjectPlaysItsDamageSound)
{
    ASSERT_NE(buildScene(1), nullptr);
    cocos2d::__Array* objects = _scene->getSceneLayer(1)->getObjectList();
    auto* hit = static_cast<vexa::Object*>(objects->getObjectAtIndex(0));
    auto* attacker = static_cast<vexa::Object*>(objects->getObjectAtIndex(1));
    auto* reaction = static_cast<vexa::ObjectDamaged*>(hit->getDamagedList()->getObjectAtIndex(0));
    ASSERT_FALSE(audio->isPlayingSe(1));
    // The effect starts within this call, with no update in between; it is stops that wait for
    // one.
    reaction->start(attacker);
    EXPECT_TRUE(audio->isPlayingSe(1));
}

TEST_F(AudioManagerTest, TheSoundCommandsPlayAtOnceWithoutFadeAndStopEverySoundOfTheirType)
{
    ASSERT_NE(buildScene(1), nullptr);
    auto* actor = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    vexa::ObjectAction* action = actor->getCurrentObjectAction();
    ASSERT_NE(action, nullptr);
    // The parsed document is gone when the lambda returns, while the command made from it is used
    // afterwards.
    auto command = [](const std::string& json) {
        rapidjson::Document document;
        document.Parse(json.c_str());
        return vexa::data::ObjectCommandData::create(document);
    };
    // With fadein false the duration of 600 units, two seconds, has no effect; a fade would show 0
    // here. The command's volume of 60 replaces the record's 80.
    action->execActionSoundPlay(command(R"({"id": 1, "commandType": 25, "soundPlay": {"soundType": 2, "bgmId": 1,
        "loop": true, "fadein": false, "duration300": 600, "volume": 60, "pan": 0, "pitch": 0}})"));
    AudioManager::AudioInfo* bgm = instance(audio->getBgmList(), 1);
    ASSERT_NE(bgm, nullptr);
    EXPECT_FLOAT_EQ(bgm->getVolumeTimer()->getValue(), 0.6f) << "no fade-in: full volume at once";
    action->execActionSoundPlay(command(R"({"id": 2, "commandType": 25, "soundPlay": {"soundType": 0, "seId": 1,
        "volume": 100}})"));
    ASSERT_TRUE(audio->isPlayingSe(1));
    // The command carries a sound type but no sound id, so it applies to the whole channel: type 0
    // is the effects, type 2 above was the music.
    action->execActionSoundStop(command(R"({"id": 3, "commandType": 51, "soundStop": {"soundType": 0,
        "fadeout": false}})"));
    audio->update(1.0f / 60.0f);
    EXPECT_FALSE(audio->isPlayingSe(1)) << "every sound effect stops";
    EXPECT_TRUE(audio->isPlayingBgm(1)) << "the music plays on";
}

TEST_F(AudioManagerTest, PanAndPitchMapToThePositionAndThePlaybackFactor)
{
    EXPECT_FLOAT_EQ(AudioManager::panPosition(50), 1.0f);
    EXPECT_FLOAT_EQ(AudioManager::panPosition(-50), -1.0f);
    // The pitch scale works by ratio, not by difference: 50 plays four times as fast and -50 at a
    // quarter, so opposite values cancel out around the neutral 1.0.
    EXPECT_FLOAT_EQ(AudioManager::pitchFactor(50), 4.0f);
    EXPECT_FLOAT_EQ(AudioManager::pitchFactor(0), 1.0f);
    EXPECT_FLOAT_EQ(AudioManager::pitchFactor(-50), 0.25f);
}

TEST_F(AudioManagerTest, APreloadReportsItsResultOnALaterFrame)
{
    // -1 means that no result has come yet. The manager writes through this pointer in a later
    // frame, so the variable has to outlive the preload.
    int result = -1;
    audio->preloadSe(1, &result);
    // The main loop has to run for the result to be delivered. The limit of 100 frames turns a
    // result that never comes into a failed check instead of an endless loop.
    for (int frame = 0; frame < 100 && result < 0; ++frame)
        cocos2d::Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(result, 1);
}

} // namespace
