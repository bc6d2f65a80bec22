// The root of the runtime's read-only model of a game: the project settings and every record
// kind of the project JSON, with the lookups the rest of the runtime finds them through.
#pragma once

#include "data/AnimParticleImageData.h"
#include "data/AnimationData.h"
#include "data/AnimationOnlyData.h"
#include "data/BgmData.h"
#include "data/FontData.h"
#include "data/GameInformationData.h"
#include "data/ImageData.h"
#include "data/InputMappingData.h"
#include "data/MovieData.h"
#include "data/ObjectActionProgramSettingsData.h"
#include "data/ActionProgramSettingData.h"
#include "data/ObjectData.h"
#include "data/PlayerCharacterData.h"
#include "data/PluginData.h"
#include "data/RecordFactory.h"
#include "data/SceneData.h"
#include "data/SeData.h"
#include "data/SoundSettingData.h"
#include "data/SwitchData.h"
#include "data/TextData.h"
#include "data/TilesetData.h"
#include "data/TransitionFlowData.h"
#include "data/TransitionPortalData.h"
#include "data/VariableData.h"
#include "data/VoiceData.h"

#include <rapidjson/fwd.h>

#include <string>

namespace vexa {
namespace data {

class ProjectData : public cocos2d::Ref {
public:
    enum EnumGameType { SideView = 0, TopView = 1 };

    // projectFolder ends in "/" and is put in front of the resource file names. Null when the
    // JSON lacks the screen flow, the portal list or the player characters.
    static ProjectData* create(const rapidjson::Value& json, const std::string& projectFolder);

    // Lookups by id and by exact name search folders depth first; null when there is none.
    SceneData* getSceneData(int id) const;
    SceneData* getSceneDataByName(const char* name) const;
    SceneData* getMenuSceneData() const;
    TilesetData* getTilesetData(int id) const;
    FontData* getFontData(int id) const;
    FontData* getFontDataByName(const char* name) const;
    ImageData* getImageData(int id) const;
    ImageData* getImageDataByName(const char* name) const;
    TextData* getTextData(int id) const;
    TextData* getTextDataByName(const char* name) const;
    MovieData* getMovieData(int id) const;
    MovieData* getMovieDataByName(const char* name) const;
    BgmData* getBgmData(int id) const;
    BgmData* getBgmDataByName(const char* name) const;
    SeData* getSeData(int id) const;
    SeData* getSeDataByName(const char* name) const;
    VoiceData* getVoiceData(int id) const;
    VoiceData* getVoiceDataByName(const char* name) const;
    VariableData* getVariableData(int id) const;
    SwitchData* getSwitchData(int id) const;
    AnimationData* getAnimationData(int id) const;
    AnimationData* getAnimationDataByName(const char* name) const;
    AnimationOnlyData* getAnimationOnlyData(int id) const;
    ObjectData* getObjectData(int id) const;
    ObjectData* getObjectDataByName(const char* name) const;
    PluginData* getPluginData(int id) const;
    AnimParticleImageData* getParticleImageData(int id) const;
    // Portals at the top level of the portal list only.
    TransitionPortalData* getTransitionPortalData(int id) const;
    TransitionPortalData* getTransitionPortalDataByName(const char* name) const;

    // New arrays of the records that are not folders, in tree order.
    cocos2d::__Array* getObjectArray() const;
    cocos2d::__Array* getVariableArray() const;
    cocos2d::__Array* getSwitchArray() const;
    cocos2d::__Array* getPluginArray() const;
    // The id of every animation entry, folders included, each before its children.
    cocos2d::__Array* getAnimationDataAllKeys() const;

    cocos2d::Size getTileSize() const;
    cocos2d::Size getScreenSize() const;
    cocos2d::Size getSceneSize(const SceneData* scene) const;

    // Whether screen effect index is on, its strength into value when given; false outside the lists.
    bool getScreenEffect(int index, float* value) const;
    int getScreenEffectCount() const;

    // Appends every portal of portals (folders walked through) with an area on that scene and on
    // layer layerNumber, which counts from 1 where an area's layer index counts from 0.
    static void getPortalDataList(const cocos2d::__Array* portals, int sceneId, int layerNumber, cocos2d::__Array* result);

    VEXA_TEXT(GameIcon)
    VEXA_VALUE(int, GameType, SideView)
    VEXA_VALUE(int, PlayerCount, 1)
    VEXA_VALUE(int, TileWidth, 0)
    VEXA_VALUE(int, TileHeight, 0)
    VEXA_VALUE(int, ScreenWidth, 0)
    VEXA_VALUE(int, ScreenHeight, 0)
    VEXA_VALUE(int, ScreenSettings, 0)
    VEXA_VALUE(bool, MagnifyWindow, false)
    VEXA_VALUE(int, WindowMagnification, 1)
    VEXA_VALUE(bool, DisplayMenuBar, false)
    VEXA_VALUE(bool, DisplayMousePointer, false)
    VEXA_VALUE(int, LoadingSceneId, -1)
    VEXA_RETAIN(GameInformationData, GameInformation)
    VEXA_RETAIN(SoundSettingData, SoundSetting)
    VEXA_RETAIN(ActionProgramSettingData, ActionProgramSetting)
    VEXA_RETAIN(cocos2d::__Array, ScreenEffectValueList)
    VEXA_RETAIN(cocos2d::__Array, ScreenEffectFlagList)
    VEXA_RETAIN(InputMappingData, InputMapping)
    VEXA_RETAIN(cocos2d::__Dictionary, SceneList)
    VEXA_RETAIN(cocos2d::__Dictionary, TilesetList)
    VEXA_RETAIN(cocos2d::__Dictionary, FontList)
    VEXA_RETAIN(cocos2d::__Dictionary, ImageList)
    VEXA_RETAIN(cocos2d::__Dictionary, MovieList)
    VEXA_RETAIN(cocos2d::__Dictionary, BgmList)
    VEXA_RETAIN(cocos2d::__Dictionary, SeList)
    VEXA_RETAIN(cocos2d::__Dictionary, VoiceList)
    VEXA_RETAIN(cocos2d::__Dictionary, VariableList)
    VEXA_RETAIN(cocos2d::__Dictionary, SwitchList)
    VEXA_RETAIN(cocos2d::__Dictionary, TextList)
    VEXA_RETAIN(cocos2d::__Dictionary, AnimationOnlyList)
    VEXA_RETAIN(cocos2d::__Dictionary, ObjectList)
    VEXA_RETAIN(cocos2d::__Dictionary, AnimationList)
    VEXA_RETAIN(ObjectActionProgramSettingsData, ObjectActionProgramSettings)
    VEXA_RETAIN(cocos2d::__Dictionary, AnimParticleImageList)
    VEXA_RETAIN(TransitionFlowData, TransitionFlow)
    VEXA_RETAIN(cocos2d::__Array, TransitionPortalList)
    VEXA_RETAIN(PlayerCharacterData, PlayerCharacterData)
    VEXA_RETAIN(cocos2d::__Dictionary, PluginList)

protected:
    ProjectData() = default;
    virtual bool init(const rapidjson::Value& json, const std::string& projectFolder);

private:
    VEXA_RECORD
    void readSettings(const rapidjson::Value& json);
    void readResources(const rapidjson::Value& json, const std::string& projectFolder);
    void readParticleImages(const rapidjson::Value& json, const std::string& projectFolder);
};

} // namespace data
} // namespace vexa
