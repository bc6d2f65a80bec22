#include "ProjectData.h"
#include "ProjectData/TileGrid.h"

#include "ProjectData/PhysicsData.h"
#include "ProjectData/ProjectCollections.h"

// The accessors of the collections and records, and the views' one-line reads of them.

DigestTable &ProjectData::digestTable()
{
    return mCollections->digestTable;
}

SwitchVariableSupport<SwitchData> &ProjectData::switchSupport()
{
    return mCollections->switchSupport;
}

SwitchVariableSupport<VariableData> &ProjectData::variableSupport()
{
    return mCollections->variableSupport;
}

TransitionFlowData &ProjectData::transitionFlowData()
{
    return mCollections->transitionFlowData;
}

GameInformationData &ProjectData::gameInformationData()
{
    return mCollections->gameInformationData;
}

SoundSettingData &ProjectData::soundSettingData()
{
    return mCollections->soundSettingData;
}

InputMappingData &ProjectData::inputMappingData()
{
    return mCollections->inputMappingData;
}

PlayerCharacterData &ProjectData::playerCharacterData()
{
    return mCollections->playerCharacterData;
}

PlayerCharacterData *ProjectData::playerCharacterDataObject()
{
    return &mCollections->playerCharacterData;
}

ObjectActionProgramSetting &ProjectData::actionProgramSetting()
{
    return mCollections->actionProgramSetting;
}

void ProjectData::setActionProgramSettingValue(const QString &name, const QVariant &value)
{
    mCollections->actionProgramSetting.setValue(name, value);
}

QVariant ProjectData::getActionProgramSettingValue(const QString &name) const
{
    return mCollections->actionProgramSetting.getValue(name);
}

KeptJson &ProjectData::keptMembers()
{
    return mCollections->keptMembers;
}

QMap<int, QString> ProjectData::getAnimParticleImageFilenames() const
{
    return mCollections->animParticleImageList.filenames();
}

AnimParticleImageListData &ProjectData::animParticleImageList()
{
    return mCollections->animParticleImageList;
}

QList<int> ProjectData::getAnimParticleImageIdList() const
{
    return mCollections->animParticleImageList.getIdList();
}

QVariant ProjectData::addAnimParticleImage(int animationId, const QString &filename)
{
    return mCollections->animParticleImageList.addImage(animationId, filename);
}

void ProjectData::removeAnimParticleImage(int animationId, int imageId)
{
    mCollections->animParticleImageList.removeImage(animationId, imageId);
}

int ProjectData::addAnimationParticleSample(int treeItemId, const QString &name, const QString &sampleName)
{
    return AnimationData::addParticleSample(treeItemId, name, sampleName);
}

QList<int> ProjectData::getSceneIdList() const
{
    return mCollections->sceneList.getIdList();
}

QList<int> ProjectData::getTilesetIdList() const
{
    return mCollections->tilesetList.getIdList();
}

QList<int> ProjectData::getImageIdList() const
{
    return mCollections->imageList.getIdList();
}

QList<int> ProjectData::getFontIdList() const
{
    return mCollections->fontList.getIdList();
}

QList<int> ProjectData::getTextIdList() const
{
    return mCollections->textList.getIdList();
}

QList<int> ProjectData::getMovieIdList() const
{
    return mCollections->movieList.getIdList();
}

QList<int> ProjectData::getBgmIdList() const
{
    return mCollections->bgmList.getIdList();
}

QList<int> ProjectData::getSeIdList() const
{
    return mCollections->seList.getIdList();
}

QList<int> ProjectData::getVoiceIdList() const
{
    return mCollections->voiceList.getIdList();
}

QList<int> ProjectData::getVariableIdList() const
{
    return mCollections->variableList.getIdList();
}

QList<int> ProjectData::getSwitchIdList() const
{
    return mCollections->switchList.getIdList();
}

QList<int> ProjectData::getAnimOnlyIdList() const
{
    return mCollections->animOnlyList.getIdList();
}

QList<int> ProjectData::getObjectIdList() const
{
    return mCollections->objectList.getIdList();
}

QList<int> ProjectData::getAnimationIdList() const
{
    return mCollections->animationList.getIdList();
}

QString ProjectData::getVacantSceneName(const QString &base, int mode) const
{
    return mCollections->sceneList.getVacantName(base, mode);
}

QString ProjectData::getVacantTilesetName(const QString &base, int mode) const
{
    return mCollections->tilesetList.getVacantName(base, mode);
}

QString ProjectData::getVacantImageName(const QString &base, int mode) const
{
    return mCollections->imageList.getVacantName(base, mode);
}

QString ProjectData::getVacantFontName(const QString &base, int mode) const
{
    return mCollections->fontList.getVacantName(base, mode);
}

QString ProjectData::getVacantTextName(const QString &base, int mode) const
{
    return mCollections->textList.getVacantName(base, mode);
}

QString ProjectData::getVacantMovieName(const QString &base, int mode) const
{
    return mCollections->movieList.getVacantName(base, mode);
}

QString ProjectData::getVacantBgmName(const QString &base, int mode) const
{
    return mCollections->bgmList.getVacantName(base, mode);
}

QString ProjectData::getVacantSeName(const QString &base, int mode) const
{
    return mCollections->seList.getVacantName(base, mode);
}

QString ProjectData::getVacantVoiceName(const QString &base, int mode) const
{
    return mCollections->voiceList.getVacantName(base, mode);
}

QString ProjectData::getVacantAnimOnlyName(const QString &base, int mode) const
{
    return mCollections->animOnlyList.getVacantName(base, mode);
}

QString ProjectData::getVacantObjectName(const QString &base, int mode) const
{
    return mCollections->objectList.getVacantName(base, mode);
}

QString ProjectData::getVacantAnimationName(const QString &base, int mode) const
{
    return mCollections->animationList.getVacantName(base, mode);
}

QString ProjectData::getVacantTransitionPortalName(const QString &base, int mode) const
{
    return mCollections->transitionPortalList.getVacantName(base, mode);
}

QString ProjectData::getVacantPluginName(const QString &base, int mode) const
{
    return mCollections->pluginList.getVacantName(base, mode);
}

QString ProjectData::getValidSceneName(const QString &name) const
{
    return mCollections->sceneList.getValidName(name);
}

QString ProjectData::getValidTilesetName(const QString &name) const
{
    return mCollections->tilesetList.getValidName(name);
}

QString ProjectData::getValidImageName(const QString &name) const
{
    return mCollections->imageList.getValidName(name);
}

QString ProjectData::getValidFontName(const QString &name) const
{
    return mCollections->fontList.getValidName(name);
}

QString ProjectData::getValidTextName(const QString &name) const
{
    return mCollections->textList.getValidName(name);
}

QString ProjectData::getValidMovieName(const QString &name) const
{
    return mCollections->movieList.getValidName(name);
}

QString ProjectData::getValidBgmName(const QString &name) const
{
    return mCollections->bgmList.getValidName(name);
}

QString ProjectData::getValidSeName(const QString &name) const
{
    return mCollections->seList.getValidName(name);
}

QString ProjectData::getValidVoiceName(const QString &name) const
{
    return mCollections->voiceList.getValidName(name);
}

QString ProjectData::getValidAnimOnlyName(const QString &name) const
{
    return mCollections->animOnlyList.getValidName(name);
}

QString ProjectData::getValidObjectName(const QString &name) const
{
    return mCollections->objectList.getValidName(name);
}

QString ProjectData::getValidAnimationName(const QString &name) const
{
    return mCollections->animationList.getValidName(name);
}

QString ProjectData::getValidTransitionPortalName(const QString &name) const
{
    return mCollections->transitionPortalList.getValidName(name);
}

QString ProjectData::getValidPluginName(const QString &name) const
{
    return mCollections->pluginList.getValidName(name);
}

QString ProjectData::getTilesetTreeJson() const
{
    return mCollections->tilesetList.toCompactJson();
}

QString ProjectData::getFontTreeJson() const
{
    return mCollections->fontList.toCompactJson();
}

QString ProjectData::getTextTreeJson() const
{
    return mCollections->textList.toCompactJson();
}

QString ProjectData::getMovieTreeJson() const
{
    return mCollections->movieList.toCompactJson();
}

QString ProjectData::getBgmTreeJson() const
{
    return mCollections->bgmList.toCompactJson();
}

QString ProjectData::getSeTreeJson() const
{
    return mCollections->seList.toCompactJson();
}

QString ProjectData::getVoiceTreeJson() const
{
    return mCollections->voiceList.toCompactJson();
}

QString ProjectData::getAnimOnlyTreeJson() const
{
    return mCollections->animOnlyList.toCompactJson();
}

QString ProjectData::getObjectTreeJson() const
{
    return mCollections->objectList.toCompactJson();
}

QString ProjectData::getPortalTreeJson() const
{
    return mCollections->transitionPortalList.toCompactJson();
}

QVariant ProjectData::getImageDataValue(int id, const QString &propertyName) const
{
    return mCollections->imageList.getFolderOrDataValue(id, propertyName);
}

QVariant ProjectData::getFontDataValue(int id, const QString &propertyName) const
{
    return mCollections->fontList.getFolderOrDataValue(id, propertyName);
}

QVariant ProjectData::getTextDataValue(int id, const QString &propertyName) const
{
    return mCollections->textList.getFolderOrDataValue(id, propertyName);
}

QVariant ProjectData::getMovieDataValue(int id, const QString &propertyName) const
{
    return mCollections->movieList.getFolderOrDataValue(id, propertyName);
}

QVariant ProjectData::getBgmDataValue(int id, const QString &propertyName) const
{
    return mCollections->bgmList.getFolderOrDataValue(id, propertyName);
}

QVariant ProjectData::getSeDataValue(int id, const QString &propertyName) const
{
    return mCollections->seList.getFolderOrDataValue(id, propertyName);
}

QVariant ProjectData::getVoiceDataValue(int id, const QString &propertyName) const
{
    return mCollections->voiceList.getFolderOrDataValue(id, propertyName);
}

QVariant ProjectData::getAnimOnlyDataValue(int id, const QString &propertyName) const
{
    return mCollections->animOnlyList.getFolderOrDataValue(id, propertyName);
}

QVariant ProjectData::getAnimationDataValue(int id, const QString &propertyName) const
{
    return mCollections->animationList.getFolderOrDataValue(id, propertyName);
}

QVariant ProjectData::getSceneDataValue(int id, const QString &propertyName) const
{
    return mCollections->sceneList.getFolderOrDataValue(id, propertyName);
}

int ProjectData::getMaxSceneScreenCount(bool horizontal, int otherScreenCount) const
{
    const int otherCells = TileGrid::cellCount(otherScreenCount, horizontal ? mScreenHeight : mScreenWidth,
                                               horizontal ? mTileHeight : mTileWidth);
    return TileGrid::maxScreenCount(otherCells, horizontal ? mScreenWidth : mScreenHeight,
                                    horizontal ? mTileWidth : mTileHeight);
}

QVariant ProjectData::getTilesetDataValue(int id, const QString &propertyName) const
{
    return mCollections->tilesetList.getFolderOrDataValue(id, propertyName);
}

QVariantList ProjectData::getPhysicsMaterialList() const
{
    return PhysicsData::getMaterialList();
}

QVariant ProjectData::getPluginDataValue(int pluginId, const QString &propertyName) const
{
    return mCollections->pluginList.getFolderOrDataValue(pluginId, propertyName);
}

QVariant ProjectData::getTransitionFlowScreenValue(int screenId, const QString &name) const
{
    return mCollections->transitionFlowData.getScreenValue(screenId, name);
}

QVariant ProjectData::getTransitionFlowLinkValue(int linkId, const QString &name) const
{
    return mCollections->transitionFlowData.getLinkValue(linkId, name);
}

QVariant ProjectData::getTransitionFlowGroupValue(int groupId, const QString &name) const
{
    return mCollections->transitionFlowData.getGroupValue(groupId, name);
}

QStringList ProjectData::getTransitionMoveEffectNameList(bool withConnect) const
{
    return TransitionFlowData::getMoveEffectNameList(withConnect);
}

bool ProjectData::isPlacedOnTransitionFlow(bool scene, int sceneMenuId) const
{
    return mCollections->transitionFlowData.isPlaced(scene, sceneMenuId);
}

int ProjectData::getTransitionScreenIdByScreenMenuId(bool scene, int sceneMenuId) const
{
    return mCollections->transitionFlowData.getScreenIdBySceneMenuId(scene, sceneMenuId);
}

QList<int> ProjectData::getTransitionScreenIdList() const
{
    return mCollections->transitionFlowData.getScreenIdList();
}
