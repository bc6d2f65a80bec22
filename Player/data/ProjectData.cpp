#include "data/ProjectData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/RecordMemory.h"
#include "data/RecordTree.h"
#include "data/SharedTexts.h"

#include <cstdio>
#include <cstring>

namespace vexa {
namespace data {

ProjectData* ProjectData::create(const rapidjson::Value& json, const std::string& projectFolder)
{
    return createRecord<ProjectData>(json, projectFolder);
}

// Later steps rely on earlier ones: texts need the game information's languages.
bool ProjectData::init(const rapidjson::Value& json, const std::string& projectFolder)
{
    if (!json.IsObject())
        return false;
    SharedTexts texts;
    RecordMemory::Reading reading;
    readSettings(json);
    readResources(json, projectFolder);
    readParticleImages(json, projectFolder);
    const rapidjson::Value* flow = checked::findObject(json, "transitionFlow");
    const rapidjson::Value* portals = checked::findArray(json, "transitionPortalList");
    const rapidjson::Value* characters = checked::findArray(json, "playerCharacter");
    if (!flow || !portals || !characters)
        return false;
    setTransitionFlow(TransitionFlowData::create(*flow));
    setTransitionPortalList(readArray<TransitionPortalData>(portals));
    setPlayerCharacterData(PlayerCharacterData::create(*characters));
    setPluginList(readDictionary<PluginData>(checked::findArray(json, "pluginList"), projectFolder));
    return getTransitionFlow() && getPlayerCharacterData();
}

void ProjectData::readSettings(const rapidjson::Value& json)
{
    JsonFields in(json);
    in.field("gameIcon", mGameIcon);
    in.field("gameType", mGameType);
    in.optional("playerCount", mPlayerCount);
    in.field("tileWidth", mTileWidth);
    in.field("tileHeight", mTileHeight);
    in.field("screenWidth", mScreenWidth);
    in.field("screenHeight", mScreenHeight);
    in.field("screenSettings", mScreenSettings);
    in.optional("magnifyWindow", mMagnifyWindow);
    in.optional("windowMagnification", mWindowMagnification);
    in.field("displayMenuBar", mDisplayMenuBar);
    in.optional("displayMousePointer", mDisplayMousePointer);
    in.optional("loadingSceneId", mLoadingSceneId);
    setScreenEffectValueList(readDoubles(checked::findArray(json, "screenEffectValueList")));
    setScreenEffectFlagList(readFlags(checked::findArray(json, "screenEffectFlagList")));
    setGameInformation(GameInformationData::create(checked::settings(json, "gameInformation")));
    setSoundSetting(SoundSettingData::create(checked::settings(json, "soundSetting")));
    setActionProgramSetting(ActionProgramSettingData::create(checked::settings(json, "actionProgramSetting")));
    setInputMapping(InputMappingData::create(checked::settings(json, "inputMapping")));
}

void ProjectData::readResources(const rapidjson::Value& json, const std::string& projectFolder)
{
    setSceneList(readDictionary<SceneData>(checked::findArray(json, "sceneList"), getTileSize()));
    setTilesetList(readDictionary<TilesetData>(checked::findArray(json, "tilesetList")));
    setFontList(readDictionary<FontData>(checked::findArray(json, "fontList")));
    setImageList(readDictionary<ImageData>(checked::findArray(json, "imageList"), projectFolder));
    setMovieList(readDictionary<MovieData>(checked::findArray(json, "movieList"), projectFolder));
    setBgmList(readDictionary<BgmData>(checked::findArray(json, "bgmList"), projectFolder));
    setSeList(readDictionary<SeData>(checked::findArray(json, "seList"), projectFolder));
    setVoiceList(readDictionary<VoiceData>(checked::findArray(json, "voiceList"), projectFolder));
    setVariableList(readDictionary<VariableData>(checked::findArray(json, "variableList")));
    setSwitchList(readDictionary<SwitchData>(checked::findArray(json, "switchList")));
    cocos2d::__Array* languages = getGameInformation() ? getGameInformation()->getLanguageList() : nullptr;
    if (!languages)
        languages = cocos2d::__Array::create();
    setTextList(readDictionary<TextData>(checked::findArray(json, "textList"), languages));
    setAnimationOnlyList(readDictionary<AnimationOnlyData>(checked::findArray(json, "animationOnlyList"), projectFolder));
    setObjectList(readDictionary<ObjectData>(checked::findArray(json, "objectList")));
    setAnimationList(readDictionary<AnimationData>(checked::findArray(json, "animationList")));
    setObjectActionProgramSettings(
        ObjectActionProgramSettingsData::create(checked::settings(json, "objectActionProgramSettings")));
}

// The built-in images come first; a project image with a built-in id replaces that one.
void ProjectData::readParticleImages(const rapidjson::Value& json, const std::string& projectFolder)
{
    auto* images = cocos2d::__Dictionary::create();
    char name[32];
    for (int n = AnimParticleImageData::BUILT_IN_PARTICLE_ID_START; n <= AnimParticleImageData::BUILT_IN_PARTICLE_ID_MAX; ++n) {
        AnimParticleImageData* image = AnimParticleImageData::create(-n);
        std::snprintf(name, sizeof(name), "img/particle%02d.png", n);
        image->setFilename(cocos2d::__String::create(name));
        putEntry(images, image, -n);
    }
    if (const rapidjson::Value* list = checked::findArray(json, "animParticleImageList")) {
        for (const auto& element : list->GetArray()) {
            AnimParticleImageData* image = AnimParticleImageData::create(element);
            if (!image)
                continue;
            std::snprintf(name, sizeof(name), "img/particle%03d.png", image->getId());
            image->setFilename(cocos2d::__String::create(projectFolder + name));
            putEntry(images, image, image->getId());
        }
    }
    setAnimParticleImageList(images);
}

SceneData* ProjectData::getSceneData(int id) const { return findById<SceneData>(getSceneList(), id); }
SceneData* ProjectData::getSceneDataByName(const char* name) const { return findByName<SceneData>(getSceneList(), name); }
SceneData* ProjectData::getMenuSceneData() const { return getSceneData(SceneData::MENU_SCENE_ID); }
TilesetData* ProjectData::getTilesetData(int id) const { return findById<TilesetData>(getTilesetList(), id); }
FontData* ProjectData::getFontData(int id) const { return findById<FontData>(getFontList(), id); }
FontData* ProjectData::getFontDataByName(const char* name) const { return findByName<FontData>(getFontList(), name); }
ImageData* ProjectData::getImageData(int id) const { return findById<ImageData>(getImageList(), id); }
ImageData* ProjectData::getImageDataByName(const char* name) const { return findByName<ImageData>(getImageList(), name); }
TextData* ProjectData::getTextData(int id) const { return findById<TextData>(getTextList(), id); }
TextData* ProjectData::getTextDataByName(const char* name) const { return findByName<TextData>(getTextList(), name); }
MovieData* ProjectData::getMovieData(int id) const { return findById<MovieData>(getMovieList(), id); }
MovieData* ProjectData::getMovieDataByName(const char* name) const { return findByName<MovieData>(getMovieList(), name); }
BgmData* ProjectData::getBgmData(int id) const { return findById<BgmData>(getBgmList(), id); }
BgmData* ProjectData::getBgmDataByName(const char* name) const { return findByName<BgmData>(getBgmList(), name); }
SeData* ProjectData::getSeData(int id) const { return findById<SeData>(getSeList(), id); }
SeData* ProjectData::getSeDataByName(const char* name) const { return findByName<SeData>(getSeList(), name); }
VoiceData* ProjectData::getVoiceData(int id) const { return findById<VoiceData>(getVoiceList(), id); }
VoiceData* ProjectData::getVoiceDataByName(const char* name) const { return findByName<VoiceData>(getVoiceList(), name); }
VariableData* ProjectData::getVariableData(int id) const { return findById<VariableData>(getVariableList(), id); }
SwitchData* ProjectData::getSwitchData(int id) const { return findById<SwitchData>(getSwitchList(), id); }
AnimationData* ProjectData::getAnimationData(int id) const { return findById<AnimationData>(getAnimationList(), id); }
AnimationData* ProjectData::getAnimationDataByName(const char* name) const
{
    return findByName<AnimationData>(getAnimationList(), name);
}
AnimationOnlyData* ProjectData::getAnimationOnlyData(int id) const
{
    return findById<AnimationOnlyData>(getAnimationOnlyList(), id);
}
ObjectData* ProjectData::getObjectData(int id) const { return findById<ObjectData>(getObjectList(), id); }
ObjectData* ProjectData::getObjectDataByName(const char* name) const { return findByName<ObjectData>(getObjectList(), name); }
PluginData* ProjectData::getPluginData(int id) const { return findById<PluginData>(getPluginList(), id); }

AnimParticleImageData* ProjectData::getParticleImageData(int id) const
{
    return entryAs<AnimParticleImageData>(getAnimParticleImageList(), id);
}

TransitionPortalData* ProjectData::getTransitionPortalData(int id) const
{
    for (int i = 0; i < elementCount(getTransitionPortalList()); ++i) {
        auto* portal = elementAs<TransitionPortalData>(getTransitionPortalList(), i);
        if (portal && portal->getId() == id)
            return portal;
    }
    return nullptr;
}

TransitionPortalData* ProjectData::getTransitionPortalDataByName(const char* name) const
{
    for (int i = 0; name && i < elementCount(getTransitionPortalList()); ++i) {
        auto* portal = elementAs<TransitionPortalData>(getTransitionPortalList(), i);
        if (portal && std::strcmp(portal->getName(), name) == 0)
            return portal;
    }
    return nullptr;
}

cocos2d::__Array* ProjectData::getObjectArray() const { return leavesOf<ObjectData>(getObjectList()); }
cocos2d::__Array* ProjectData::getVariableArray() const { return leavesOf<VariableData>(getVariableList()); }
cocos2d::__Array* ProjectData::getSwitchArray() const { return leavesOf<SwitchData>(getSwitchList()); }
cocos2d::__Array* ProjectData::getPluginArray() const { return leavesOf<PluginData>(getPluginList()); }

namespace {

void appendAnimationKeys(const cocos2d::__Dictionary* animations, cocos2d::__Array* keys)
{
    forEachEntry(animations, [keys](cocos2d::Ref* entry, int) {
        if (auto* animation = dynamic_cast<AnimationData*>(entry)) {
            keys->addObject(cocos2d::__Integer::create(static_cast<int>(animation->getId())));
            appendAnimationKeys(animation->getChildren(), keys);
        }
        return true;
    });
}

} // namespace

cocos2d::__Array* ProjectData::getAnimationDataAllKeys() const
{
    auto* keys = cocos2d::__Array::create();
    appendAnimationKeys(getAnimationList(), keys);
    return keys;
}

cocos2d::Size ProjectData::getTileSize() const
{
    return cocos2d::Size(static_cast<float>(getTileWidth()), static_cast<float>(getTileHeight()));
}

cocos2d::Size ProjectData::getScreenSize() const
{
    return cocos2d::Size(static_cast<float>(getScreenWidth()), static_cast<float>(getScreenHeight()));
}

cocos2d::Size ProjectData::getSceneSize(const SceneData* scene) const
{
    if (!scene)
        return cocos2d::Size::ZERO;
    // In floating point: counts from the project may overflow an int product.
    return cocos2d::Size(static_cast<float>(getScreenWidth()) * static_cast<float>(scene->getHorzScreenCount()),
        static_cast<float>(getScreenHeight()) * static_cast<float>(scene->getVertScreenCount()));
}

bool ProjectData::getScreenEffect(int index, float* value) const
{
    auto* flag = elementAs<cocos2d::__Bool>(getScreenEffectFlagList(), index);
    auto* strength = elementAs<cocos2d::__Double>(getScreenEffectValueList(), index);
    if (!flag || !strength)
        return false;
    if (value)
        *value = static_cast<float>(strength->getValue());
    return flag->getValue();
}

int ProjectData::getScreenEffectCount() const
{
    int count = 0;
    for (int i = 0; i < elementCount(getScreenEffectFlagList()); ++i) {
        auto* flag = elementAs<cocos2d::__Bool>(getScreenEffectFlagList(), i);
        if (flag && flag->getValue())
            ++count;
    }
    return count;
}

void ProjectData::getPortalDataList(const cocos2d::__Array* portals, int sceneId, int layerNumber, cocos2d::__Array* result)
{
    for (int i = 0; result && i < elementCount(portals); ++i) {
        auto* portal = elementAs<TransitionPortalData>(portals, i);
        if (!portal)
            continue;
        if (portal->getFolder())
            getPortalDataList(portal->getChildren(), sceneId, layerNumber, result);
        else if (portal->hasAreaOn(sceneId, layerNumber - 1))
            result->addObject(portal);
    }
}

} // namespace data
} // namespace vexa
