// The project root: reading the fixture project, lookups through folders and required members.
#include "DataTestSupport.h"

#include "data/ProjectData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexa::data;

namespace {

// Collects the ids in list order, so one comparison checks both which records a list holds and how
// they are ordered. The cast to T is unchecked: T must be the class the list really holds, or
// getId() reads the wrong object.
template <class T>
std::vector<int> idsOf(cocos2d::__Array* records)
{
    std::vector<int> ids;
    for (int i = 0; i < static_cast<int>(records->count()); ++i)
        ids.push_back(static_cast<int>(static_cast<T*>(records->getObjectAtIndex(i))->getId()));
    return ids;
}

TEST(ProjectData, ReadsTheSettings)
{
    ProjectData* project = datatest::fixtureProject();
    ASSERT_NE(project, nullptr);
    EXPECT_STREQ(project->getGameIcon(), "icon/game.ico");
    EXPECT_EQ(project->getPlayerCount(), 1);
    EXPECT_EQ(project->getWindowMagnification(), 1);
    EXPECT_EQ(project->getLoadingSceneId(), -1);
    EXPECT_FALSE(project->getMagnifyWindow());
    EXPECT_TRUE(project->getDisplayMenuBar());
    EXPECT_FLOAT_EQ(project->getTileSize().height, 16.0f);
    EXPECT_FLOAT_EQ(project->getScreenSize().width, 640.0f);
    EXPECT_EQ(project->getSoundSetting()->getVoiceVolume(), 60);
    EXPECT_STREQ(project->getActionProgramSetting()->getMemo(), "canvas");
    EXPECT_STREQ(project->getObjectActionProgramSettings()->getMemo(), "objects");
    EXPECT_EQ(project->getInputMapping()->getOperationKeyCount(), 23);
    EXPECT_EQ(project->getPlayerCharacterData()->getPlayer1CharacterList()->count(), 2);
}

TEST(ProjectData, ScreenEffectsAndSizes)
{
    ProjectData* project = datatest::fixtureProject();
    float value = -1;
    EXPECT_TRUE(project->getScreenEffect(0, &value));
    EXPECT_FLOAT_EQ(value, 50.0f);
    // An effect that answers false can still write its value: index 1 replaces the 50 left by the
    // first call with 20.5. Callers must go by the return value, not by whether the float changed.
    EXPECT_FALSE(project->getScreenEffect(1, &value));
    EXPECT_FLOAT_EQ(value, 20.5f);
    EXPECT_FALSE(project->getScreenEffect(3, &value));
    // The value pointer may be null when only the true or false answer is wanted.
    EXPECT_TRUE(project->getScreenEffect(2, nullptr));
    // Index 2 has just answered true although the count is 2, so the count is no upper bound for
    // the indexes: a loop from 0 to count - 1 would never ask for index 2.
    EXPECT_EQ(project->getScreenEffectCount(), 2);
    cocos2d::Size size = project->getSceneSize(project->getSceneData(1));
    EXPECT_FLOAT_EQ(size.width, 1920.0f);
    EXPECT_FLOAT_EQ(size.height, 720.0f);
}

TEST(ProjectData, LookupsSearchFoldersDepthFirst)
{
    ProjectData* project = datatest::fixtureProject();
    EXPECT_NE(project->getSceneData(1), nullptr);
    EXPECT_EQ(project->getSceneDataByName("Field"), project->getSceneData(1)); // inside a folder, found first
    EXPECT_TRUE(project->getSceneData(100)->getFolder());                       // a folder's own id counts too
    EXPECT_EQ(project->getSceneData(7), nullptr);
    // A null name is allowed and simply finds nothing.
    EXPECT_EQ(project->getSceneDataByName(nullptr), nullptr);
    EXPECT_NE(project->getTilesetData(1), nullptr);
    EXPECT_STREQ(project->getImageData(2)->getName(), "Missing");
    EXPECT_EQ(project->getImageDataByName("Tiny")->getTexWidth(), 3);
    EXPECT_EQ(project->getFontDataByName("Pixel")->getHorzDivCount(), 3);
    // The file name comes back with the project folder already in front, so callers must not add
    // it again.
    EXPECT_STREQ(project->getMovieData(1)->getFilename(), (datatest::fixtureFolder() + "movies/intro.mp4").c_str());
    EXPECT_NE(project->getBgmDataByName("Theme"), nullptr);
    EXPECT_NE(project->getSeDataByName("Jump"), nullptr);
    EXPECT_NE(project->getVoiceDataByName("Hello"), nullptr);
    EXPECT_DOUBLE_EQ(project->getVariableData(4)->getInitialValue(), 7.0);
    EXPECT_TRUE(project->getSwitchData(2)->getInitialValue());
    EXPECT_STREQ(project->getTextDataByName("Greeting")->getText("ja_JP"), "\xe3\x81\x93\xe3\x82\x93\xe3\x81\xab\xe3\x81\xa1\xe3\x81\xaf");
    EXPECT_EQ(project->getTextData(1)->getTextList()->count(), 2u);
    EXPECT_EQ(project->getAnimationDataByName("Dust")->getType(), AnimationData::Particle);
    EXPECT_EQ(project->getAnimationOnlyData(1)->getDataType(), AnimationOnlyData::Gif);
    EXPECT_NE(project->getAnimationOnlyData(12), nullptr);
    EXPECT_EQ(project->getObjectDataByName("Slime")->getDispPriority(), 4);
    EXPECT_TRUE(project->getPluginData(1)->getEnabled());
}

TEST(ProjectData, FlatArraysInTreeOrder)
{
    ProjectData* project = datatest::fixtureProject();
    EXPECT_EQ(idsOf<VariableData>(project->getVariableArray()), (std::vector<int>{ 1, 3, 4, 5 }));
    EXPECT_EQ(idsOf<SwitchData>(project->getSwitchArray()), (std::vector<int>{ 2, 10 }));
    EXPECT_EQ(idsOf<ObjectData>(project->getObjectArray()), (std::vector<int>{ 1, 2 }));
    EXPECT_EQ(idsOf<PluginData>(project->getPluginArray()), (std::vector<int>{ 1 }));
    std::vector<int> keys;
    // These keys are __Integer objects and not records, so idsOf cannot read them and the loop
    // unpacks them itself.
    cocos2d::__Array* allKeys = project->getAnimationDataAllKeys();
    for (int i = 0; i < static_cast<int>(allKeys->count()); ++i)
        keys.push_back(static_cast<cocos2d::__Integer*>(allKeys->getObjectAtIndex(i))->getValue());
    // Key 70 stands before 3, which shows that the keys keep the order of the tree and are not
    // sorted by number.
    EXPECT_EQ(keys, (std::vector<int>{ 1, 2, 70, 3 }));
}

TEST(ProjectData, ParticleImages)
{
    ProjectData* project = datatest::fixtureProject();
    // A negative id names a built-in image: its number without the sign, padded to two digits,
    // under a path without the project folder. So -31 gives particle31.png and -2 gives
    // particle02.png. The positive ids below give three digits and a path inside the project
    // folder.
    EXPECT_STREQ(project->getParticleImageData(-31)->getFilename(), "img/particle31.png");
    EXPECT_STREQ(project->getParticleImageData(-2)->getFilename(), "img/particle02.png");
    EXPECT_EQ(project->getParticleImageData(7)->getFilename(), datatest::fixtureFolder() + "img/particle007.png");
    EXPECT_EQ(project->getParticleImageData(5)->getFilename(), datatest::fixtureFolder() + "img/particle005.png");
    // A project image with a built-in id replaces the built-in one.
    EXPECT_EQ(std::string(project->getParticleImageData(-1)->getFilename()), datatest::fixtureFolder() + "img/particle-01.png");
    EXPECT_EQ(project->getAnimParticleImageList()->count(), 33u);
}

TEST(ProjectData, PortalsByIdOnlyAtTheTopButListedFromFolders)
{
    ProjectData* project = datatest::fixtureProject();
    // Portal 1 lies at the top of the list and portal 2 inside a folder. Unlike the scene and
    // image lookups, the portal lookups by id and by name do not go down into folders, so portal 2
    // and "Cave" are not found.
    EXPECT_NE(project->getTransitionPortalData(1), nullptr);
    EXPECT_EQ(project->getTransitionPortalData(2), nullptr);
    EXPECT_NE(project->getTransitionPortalDataByName("Door"), nullptr);
    EXPECT_EQ(project->getTransitionPortalDataByName("Cave"), nullptr);
    // A portal is listed for more than one place: portal 1 for scene 1 layer 1 and for scene 2
    // layer 2, portal 2 for layers 1 and 2 of scene 1. Scene and layer must both match, so scene 2
    // layer 1 gives nothing. Portal 2 turns up here although the lookup by id misses it, because
    // this search does enter folders.
    const struct {
        int scene;
        int layerNumber;
        std::vector<int> ids;
    } cases[] = {
        { 1, 1, { 1, 2 } }, { 1, 2, { 2 } }, { 2, 2, { 1 } }, { 2, 1, {} }, { 3, 1, {} },
    };
    for (const auto& c : cases) {
        // The search puts its results into the array it is handed, so each case starts with a new,
        // empty one.
        auto* found = cocos2d::__Array::create();
        ProjectData::getPortalDataList(project->getTransitionPortalList(), c.scene, c.layerNumber, found);
        EXPECT_EQ(idsOf<TransitionPortalData>(found), c.ids) << c.scene << "/" << c.layerNumber;
    }
}

TEST(ProjectData, TheFlowPortalsAndPlayersAreRequired)
{
    const char* const required[] = { "transitionFlow", "transitionPortalList", "playerCharacter" };
    for (const char* missing : required) {
        rapidjson::Document json;
        // A deep copy, so that taking members out does not change the fixture JSON for the next
        // round or for other tests.
        json.CopyFrom(datatest::fixtureJson(), json.GetAllocator());
        json.RemoveMember(missing);
        EXPECT_EQ(ProjectData::create(json, datatest::fixtureFolder()), nullptr) << missing;
        // Each member is tried twice, first absent and then present with a string in place of its
        // object or array. It has to be removed before it is added, since AddMember does not look
        // for an existing member of that name. StringRef keeps only the pointer, which is enough
        // here because the names are literals that outlive the document.
        json.AddMember(rapidjson::StringRef(missing), rapidjson::Value("wrong"), json.GetAllocator());
        EXPECT_EQ(ProjectData::create(json, datatest::fixtureFolder()), nullptr) << missing;
    }
}

TEST(ProjectData, ALaterRecordWithTheSameIdReplacesTheEarlier)
{
    // The three required members are present but empty, which is enough for a project to be made.
    // The image list then holds id 1 twice, with id 2 between the two.
    ProjectData* project = ProjectData::create(datatest::parse(R"({"transitionFlow": {}, "transitionPortalList": [],
        "playerCharacter": [], "imageList": [{"id": 1, "name": "first"}, {"id": 2, "name": "other"},
        {"id": 1, "name": "second"}]})"), "");
    ASSERT_NE(project, nullptr);
    EXPECT_STREQ(project->getImageData(1)->getName(), "second");
    cocos2d::__Array* keys = project->getImageList()->allKeys();
    ASSERT_EQ(keys->count(), 2);
    // The second record with id 1 does not take over the place of the first. The old entry goes
    // and the new one is added at the end, so the keys read 2, 1 and not 1, 2.
    EXPECT_EQ(static_cast<cocos2d::__Integer*>(keys->getObjectAtIndex(0))->getValue(), 2);
    EXPECT_EQ(static_cast<cocos2d::__Integer*>(keys->getObjectAtIndex(1))->getValue(), 1);
}

} // namespace
