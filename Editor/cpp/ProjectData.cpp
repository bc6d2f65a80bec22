#include "ProjectData.h"

#include "EditorLog.h"
#include "ModifyProjectDataCommand.h"
#include "SystemService.h"
#include "UndoRedo.h"
#include "comm/WebSocket.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

ProjectData *ProjectData::sInstance = nullptr;
QString ProjectData::sLogFilename;
QPointer<QObject> ProjectData::sApplicationMain;

namespace {

const int kJumpLinkInterval = 10;

} // namespace

ProjectData::ProjectData(QQuickItem *parent)
    : QQuickItem(parent)
    , mProcessId(static_cast<quint32>(QCoreApplication::applicationPid()))
    , mSwitchSupport(this)
    , mVariableSupport(this)
{
    sInstance = this;
    connect(&mTimer, &QTimer::timeout, this, &ProjectData::sendPendingJumpLink);
    mTimer.start(kJumpLinkInterval);
}

ProjectData::~ProjectData()
{
    if (sInstance == this)
        sInstance = nullptr;
}

QObject *ProjectData::provider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    return sInstance ? sInstance : new ProjectData();
}

ProjectData *ProjectData::instance()
{
    return sInstance;
}

void ProjectData::setLogFilename(const QString &filename)
{
    sLogFilename = filename;
}

QString ProjectData::getLogRange(quint32 offset, quint32 count) const
{
    QFile file(sLogFilename);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return QString();
    return QString::fromUtf8(file.read(count));
}

void ProjectData::endLogging()
{
    WebSocket *webSocket = WebSocket::instance();
    if (webSocket && webSocket->connectionCount() > 0)
        webSocket->sendTextMessage("{\"system\": [{\"bye\": null}]}");
    closeLogFile();
}

void ProjectData::setApplicationMain(QObject *applicationMain)
{
    sApplicationMain = applicationMain;
}

QObject *ProjectData::getApplicationMain()
{
    return sApplicationMain;
}

QString ProjectData::getProjectPath() const
{
    if (mProjectFilename.isEmpty())
        return SystemService::getDefaultProjectBasePath();
    return QFileInfo(mProjectFilename).absolutePath();
}

QString ProjectData::getProjectBasePath() const
{
    if (mProjectFilename.isEmpty())
        return SystemService::getDefaultProjectBasePath();
    return QFileInfo(getProjectPath()).absolutePath();
}

QString ProjectData::getProjectIdName() const
{
    return "Game.tslproject";
}

void ProjectData::setProjectFilename(const QString &filename)
{
    const QString oldPath = mProjectFilename.isEmpty() ? QString() : getProjectPath();
    mProjectFilename = filename;
    const QString newPath = getProjectPath();
    if (!oldPath.isEmpty() && oldPath != newPath)
        UndoRedo::changeRemoveFilenamePath(oldPath, newPath);
    emit projectNameChanged();
}

QString ProjectData::getProjectName() const
{
    return mProjectFilename.isEmpty() ? QString() : QFileInfo(getProjectPath()).fileName();
}

void ProjectData::setModified(bool modified)
{
    if (mModified == modified)
        return;
    mModified = modified;
    emit modifiedChanged(modified);
}

void ProjectData::unloadProject()
{
    // Trees are emptied too: nodes whose records are gone would name nothing.
    forEachCollection([](auto &collection) {
        collection.clear();
        collection.root.children.clear();
    });
    mTransitionFlowData.clear();
    mGameInformationData.clear();
    mSwitchSupport.clear();
    mVariableSupport.clear();
    mDigestTable.clear();
    mAnimParticleImageFilenames.clear();
    if (mProjectLoaded) {
        mProjectLoaded = false;
        emit projectLoadedChanged();
    }
    setModified(false);
}

void ProjectData::jumpLinkJson(const QString &jumpLink)
{
    qDebug() << "cpp/ProjectData" << "ProjectData::jumpLinkJson" << __LINE__ << jumpLink;
    mPendingJumpLink = jumpLink;
}

void ProjectData::sendPendingJumpLink()
{
    if (mPendingJumpLink.isEmpty() || !sApplicationMain)
        return;
    const QString jumpLink = mPendingJumpLink;
    mPendingJumpLink.clear();
    QMetaObject::invokeMethod(sApplicationMain, "jumpLinkJson", Q_ARG(QVariant, jumpLink));
}

QVariant ProjectData::getGameInformationDataValue(const QString &property) const
{
    return mGameInformationData.getValue(property);
}

int ProjectData::getConnectionCount() const
{
    WebSocket *webSocket = WebSocket::instance();
    return webSocket ? webSocket->connectionCount() : 0;
}

void ProjectData::onConnectionCountChanged()
{
    emit connectionCountChanged();
}

bool ProjectData::copyDigest(const QString &srcPath, const QString &copyPath)
{
    auto it = mDigestTable.constFind(srcPath);
    if (it == mDigestTable.constEnd())
        return false;
    mDigestTable.insert(copyPath, it.value());
    return true;
}

void ProjectData::removeDigest(const QString &path)
{
    mDigestTable.remove(path);
}

template<class T>
TreeDataTemplate<T> *ProjectData::objectCollection(int objectId, TreeDataTemplate<T> ObjectData::*list)
{
    if (ObjectData *object = mObjectList.getData(objectId))
        return &(object->*list);
    qWarning() << "cpp/ProjectData" << "ProjectData::treeData" << __LINE__ << "objectData not found" << objectId;
    return nullptr;
}

TreeDataTemplate<SceneData> *ProjectData::treeData(SceneData *, const QVariant &) { return &mSceneList; }
TreeDataTemplate<TilesetData> *ProjectData::treeData(TilesetData *, const QVariant &) { return &mTilesetList; }
TreeDataTemplate<ImageData> *ProjectData::treeData(ImageData *, const QVariant &) { return &mImageList; }
TreeDataTemplate<FontData> *ProjectData::treeData(FontData *, const QVariant &) { return &mFontList; }
TreeDataTemplate<TextData> *ProjectData::treeData(TextData *, const QVariant &) { return &mTextList; }
TreeDataTemplate<MovieData> *ProjectData::treeData(MovieData *, const QVariant &) { return &mMovieList; }
TreeDataTemplate<BgmData> *ProjectData::treeData(BgmData *, const QVariant &) { return &mBgmList; }
TreeDataTemplate<SeData> *ProjectData::treeData(SeData *, const QVariant &) { return &mSeList; }
TreeDataTemplate<VoiceData> *ProjectData::treeData(VoiceData *, const QVariant &) { return &mVoiceList; }
TreeDataTemplate<AnimOnlyData> *ProjectData::treeData(AnimOnlyData *, const QVariant &) { return &mAnimOnlyList; }
TreeDataTemplate<ObjectData> *ProjectData::treeData(ObjectData *, const QVariant &) { return &mObjectList; }
TreeDataTemplate<AnimationData> *ProjectData::treeData(AnimationData *, const QVariant &) { return &mAnimationList; }
TreeDataTemplate<TransitionPortalData> *ProjectData::treeData(TransitionPortalData *, const QVariant &) { return &mTransitionPortalList; }
TreeDataTemplate<PluginData> *ProjectData::treeData(PluginData *, const QVariant &) { return &mPluginList; }

TreeDataTemplate<VariableData> *ProjectData::treeData(VariableData *, const QVariant &key)
{
    const int objectId = key.toInt();
    return objectId == 0 ? &mVariableList : objectCollection(objectId, &ObjectData::variableList);
}

TreeDataTemplate<SwitchData> *ProjectData::treeData(SwitchData *, const QVariant &key)
{
    const int objectId = key.toInt();
    return objectId == 0 ? &mSwitchList : objectCollection(objectId, &ObjectData::switchList);
}

TreeDataTemplate<ScenePartData> *ProjectData::treeData(ScenePartData *, const QVariant &key)
{
    const QVariantList pair = key.toList();
    if (pair.count() != 2) {
        qWarning() << "cpp/ProjectData" << "ProjectData::treeData" << __LINE__ << "no owner" << key;
        return nullptr;
    }
    const int ownerId = pair[1].toInt();
    if (!pair[0].toBool())
        return objectCollection(ownerId, &ObjectData::physicsPartList);
    if (SceneData *scene = mSceneList.getData(ownerId))
        return &scene->scenePartList;
    qWarning() << "cpp/ProjectData" << "ProjectData::treeData" << __LINE__ << "sceneData not found" << ownerId;
    return nullptr;
}

namespace {

bool isScreenEffectIndex(int index)
{
    return index >= 0 && index < ProjectData::kScreenEffectCount;
}

} // namespace

const ProjectData::SettingTables &ProjectData::settingTables()
{
    static const SettingTables tables = {
        { { "gameIcon", &ProjectData::mGameIcon },
          { "gameIconSrcFilename", &ProjectData::mGameIconSrcFilename } },
        { { "gameType", &ProjectData::mGameType },
          { "playerCount", &ProjectData::mPlayerCount },
          { "tileWidth", &ProjectData::mTileWidth },
          { "tileHeight", &ProjectData::mTileHeight },
          { "screenWidth", &ProjectData::mScreenWidth },
          { "screenHeight", &ProjectData::mScreenHeight },
          { "loadingSceneId", &ProjectData::mLoadingSceneId },
          { "screenSettings", &ProjectData::mScreenSettings },
          { "windowMagnification", &ProjectData::mWindowMagnification } },
        { { "magnifyWindow", &ProjectData::mMagnifyWindow },
          { "displayMenuBar", &ProjectData::mDisplayMenuBar },
          { "displayMousePointer", &ProjectData::mDisplayMousePointer } },
    };
    return tables;
}

QVariant ProjectData::getProjectSetting(const QString &name, int index) const
{
    const SettingTables &tables = settingTables();
    if (tables.strings.contains(name))
        return this->*tables.strings.value(name);
    if (tables.ints.contains(name))
        return this->*tables.ints.value(name);
    if (tables.bools.contains(name))
        return this->*tables.bools.value(name);
    if (name == "screenEffectFlag" && isScreenEffectIndex(index))
        return mScreenEffectFlag[index];
    if (name == "screenEffectValue" && isScreenEffectIndex(index))
        return mScreenEffectValue[index];
    return QVariant();
}

bool ProjectData::setProjectSetting(const QString &name, const QVariant &value, int index)
{
    const SettingTables &tables = settingTables();
    if (tables.strings.contains(name))
        this->*tables.strings.value(name) = value.toString();
    else if (tables.ints.contains(name))
        this->*tables.ints.value(name) = value.toInt();
    else if (tables.bools.contains(name))
        this->*tables.bools.value(name) = value.toBool();
    else if (name == "screenEffectFlag" && isScreenEffectIndex(index))
        mScreenEffectFlag[index] = value.toBool();
    else if (name == "screenEffectValue" && isScreenEffectIndex(index))
        mScreenEffectValue[index] = value.toDouble();
    else
        return false;
    return true;
}

bool ProjectData::changeProjectSetting(const QString &name, const QVariant &value, int index)
{
    const QVariant current = getProjectSetting(name, index);
    if (!current.isValid() || current == value)
        return false;
    UndoRedo *undoRedo = UndoRedo::instance();
    if (undoRedo && undoRedo->inTransaction()) {
        PropertyHash target("target", name);
        if (index >= 0)
            target.insert("index", index);
        ModifyProjectDataCommand::Register(target, value, settingsJumpLink());
    } else {
        setProjectSetting(name, value, index);
    }
    return true;
}

QString ProjectData::settingsJumpLink()
{
    return "{\"region\": 0, \"refresh\": true}";
}

void ProjectData::setGameIcon(const QString &gameIcon)
{
    if (changeProjectSetting("gameIcon", gameIcon))
        emit gameIconChanged();
}

void ProjectData::setGameIconSrcFilename(const QString &filename)
{
    if (changeProjectSetting("gameIconSrcFilename", filename))
        emit gameIconSrcFilenameChanged();
}

void ProjectData::updateGameIcon(const QString &srcFilename)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    if (undoRedo && undoRedo->inTransaction()) {
        ModifyProjectDataCommand::RegisterChangeGameIconImage(srcFilename, settingsJumpLink());
        emit gameIconChanged();
        return;
    }
    const QString iconFilename = getProjectPath() + "/img/gameIcon." + QFileInfo(srcFilename).suffix();
    if (DataSupport::copyFile(srcFilename, iconFilename))
        setGameIcon(iconFilename);
}

void ProjectData::setGameType(int gameType)
{
    if (changeProjectSetting("gameType", gameType))
        emit gameTypeChanged();
}

void ProjectData::setPlayerCount(int playerCount)
{
    if (changeProjectSetting("playerCount", playerCount))
        emit playerCountChanged();
}

void ProjectData::setTileWidth(int tileWidth)
{
    if (changeProjectSetting("tileWidth", tileWidth))
        emit tileWidthChanged();
}

void ProjectData::setTileHeight(int tileHeight)
{
    if (changeProjectSetting("tileHeight", tileHeight))
        emit tileHeightChanged();
}

void ProjectData::setScreenWidth(int screenWidth)
{
    if (changeProjectSetting("screenWidth", screenWidth))
        emit screenWidthChanged();
}

void ProjectData::setScreenHeight(int screenHeight)
{
    if (changeProjectSetting("screenHeight", screenHeight))
        emit screenHeightChanged();
}

void ProjectData::setScreenSize(int screenWidth, int screenHeight)
{
    setScreenWidth(screenWidth);
    setScreenHeight(screenHeight);
}

void ProjectData::setLoadingSceneId(int sceneId)
{
    if (changeProjectSetting("loadingSceneId", sceneId))
        emit loadingSceneIdChanged();
}

void ProjectData::setScreenSettings(int screenSettings)
{
    if (changeProjectSetting("screenSettings", screenSettings))
        emit screenSettingsChanged();
}

void ProjectData::setWindowMagnification(int magnification)
{
    if (changeProjectSetting("windowMagnification", magnification))
        emit windowMagnificationChanged();
}

void ProjectData::setMagnifyWindow(bool magnify)
{
    if (changeProjectSetting("magnifyWindow", magnify))
        emit magnifyWindowChanged();
}

void ProjectData::setDisplayMenuBar(bool display)
{
    if (changeProjectSetting("displayMenuBar", display))
        emit displayMenuBarChanged();
}

void ProjectData::setDisplayMousePointer(bool display)
{
    if (changeProjectSetting("displayMousePointer", display))
        emit displayMousePointerChanged();
}

bool ProjectData::getScreenEffectFlag(int index) const
{
    return getProjectSetting("screenEffectFlag", index).toBool();
}

void ProjectData::setScreenEffectFlag(int index, bool flag)
{
    if (changeProjectSetting("screenEffectFlag", flag, index))
        emit screenEffectFlagChanged(index);
}

double ProjectData::getScreenEffectValue(int index) const
{
    return getProjectSetting("screenEffectValue", index).toDouble();
}

void ProjectData::setScreenEffectValue(int index, double value)
{
    if (changeProjectSetting("screenEffectValue", value, index))
        emit screenEffectValueChanged(index);
}
