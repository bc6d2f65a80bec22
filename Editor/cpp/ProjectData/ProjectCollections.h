#ifndef PROJECTCOLLECTIONS_H
#define PROJECTCOLLECTIONS_H

#include "AnimOnlyData.h"
#include "AnimParticleImageListData.h"
#include "AnimationData.h"
#include "BgmData.h"
#include "DigestTable.h"
#include "FontData.h"
#include "GameInformationData.h"
#include "ImageData.h"
#include "InputMappingData.h"
#include "KeptJson.h"
#include "MovieData.h"
#include "ObjectActionProgramSetting.h"
#include "ObjectData.h"
#include "PlayerCharacterData.h"
#include "PluginData.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "SeData.h"
#include "SoundSettingData.h"
#include "SwitchData.h"
#include "TextData.h"
#include "TilesetData.h"
#include "TransitionFlowData.h"
#include "TransitionPortalData.h"
#include "TreeItem.h"
#include "VariableData.h"
#include "VoiceData.h"
#include "tool/SwitchVariableSupport.h"

#include <array>

// What the project owns by value, kept out of ProjectData.h so that a change to one record
// recompiles only the files using that record.
struct ProjectCollections
{
    explicit ProjectCollections(ProjectData *project)
        : switchSupport(project)
        , variableSupport(project)
    {
        standByVariableList.root.folder = true;
        standBySwitchList.root.folder = true;
        standByScenePartList.root.folder = true;
        standByPhysicsPartList.root.folder = true;
    }

    // Calls f with each project-level collection, in the order of the project data.
    template<class F> void forEachCollection(F f)
    {
        f(sceneList); f(tilesetList); f(imageList); f(fontList); f(textList); f(movieList);
        f(bgmList); f(seList); f(voiceList); f(variableList); f(switchList); f(animOnlyList);
        f(objectList); f(animationList); f(transitionPortalList); f(pluginList);
    }

    DigestTable digestTable;
    AnimParticleImageListData animParticleImageList;

    // One collection per project-level kind, in kind order.
    TreeDataTemplate<SceneData> sceneList;
    TreeDataTemplate<TilesetData> tilesetList;
    TreeDataTemplate<ImageData> imageList;
    TreeDataTemplate<FontData> fontList;
    TreeDataTemplate<TextData> textList;
    TreeDataTemplate<MovieData> movieList;
    TreeDataTemplate<BgmData> bgmList;
    TreeDataTemplate<SeData> seList;
    TreeDataTemplate<VoiceData> voiceList;
    TreeDataTemplate<VariableData> variableList;
    TreeDataTemplate<SwitchData> switchList;
    TreeDataTemplate<AnimOnlyData> animOnlyList;
    TreeDataTemplate<ObjectData> objectList;
    TreeDataTemplate<AnimationData> animationList;
    TreeDataTemplate<TransitionPortalData> transitionPortalList;
    TreeDataTemplate<PluginData> pluginList;

    // Where a creation command puts what it makes for an owner that does not exist: they belong
    // to no record and no project, so they are never listed or saved, and last as long as the editor.
    TreeDataTemplate<VariableData> standByVariableList;
    TreeDataTemplate<SwitchData> standBySwitchList;
    TreeDataTemplate<ScenePartData> standByScenePartList;
    TreeDataTemplate<ScenePartData> standByPhysicsPartList;

    SwitchVariableSupport<SwitchData> switchSupport;
    SwitchVariableSupport<VariableData> variableSupport;
    TransitionFlowData transitionFlowData;
    GameInformationData gameInformationData;
    SoundSettingData soundSettingData;
    InputMappingData inputMappingData;
    PlayerCharacterData playerCharacterData;
    ObjectActionProgramSetting actionProgramSetting;
    KeptJson keptMembers;
};

#endif // PROJECTCOLLECTIONS_H
