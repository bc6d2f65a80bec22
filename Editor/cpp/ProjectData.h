#ifndef PROJECTDATA_H
#define PROJECTDATA_H

#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/BgmData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/GameInformationData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/MovieData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/SeData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TransitionFlowData.h"
#include "ProjectData/TransitionPortalData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectData/VariableData.h"
#include "ProjectData/VoiceData.h"
#include "tool/SwitchVariableSupport.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

class QJSEngine;
class QQmlEngine;

// The one open project: its collections, settings and the services the user interface reaches.
class ProjectData : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString projectName READ getProjectName NOTIFY projectNameChanged)
    Q_PROPERTY(bool modified READ isModified NOTIFY modifiedChanged)
    Q_PROPERTY(bool projectLoaded READ isProjectLoaded NOTIFY projectLoadedChanged)
    Q_PROPERTY(QString gameIcon READ getGameIcon WRITE setGameIcon NOTIFY gameIconChanged)
    Q_PROPERTY(QString error READ getError NOTIFY errorChanged)
    Q_PROPERTY(int playerObjectId READ getPlayerObjectId NOTIFY playerObjectIdChanged)
    Q_PROPERTY(int playerInstanceId READ getPlayerInstanceId NOTIFY playerObjectIdChanged)
    Q_PROPERTY(int screenWidth READ getScreenWidth WRITE setScreenWidth NOTIFY screenWidthChanged)
    Q_PROPERTY(int screenHeight READ getScreenHeight WRITE setScreenHeight NOTIFY screenHeightChanged)
    Q_PROPERTY(int ScreenSettingsWindow READ screenSettingsWindow CONSTANT)

public:
    enum DataType {
        DataTypeScene, DataTypeTileset, DataTypeImage, DataTypeFont, DataTypeText, DataTypeMovie,
        DataTypeBgm, DataTypeSe, DataTypeVoice, DataTypeVariable, DataTypeSwitch, DataTypeAnimOnly,
        DataTypeObject, DataTypeAnimation, DataTypeScenePart, DataTypeTransitionPortal, DataTypePlugin,
        DataTypeMax
    };
    Q_ENUM(DataType)

    // Command kinds and link condition types that hold switch and variable references.
    static const int ActionCommandObjectLock = 1;
    static const int ActionCommandSwitchVariableChange = 31;
    static const int ActionCommandSwitchVariableReset = 32;
    static const int LinkConditionSwitchVariableChanged = 17;

    static const int kScreenEffectCount = 3;

    explicit ProjectData(QQuickItem *parent = nullptr);
    ~ProjectData() override;

    static QObject *provider(QQmlEngine *engine, QJSEngine *scriptEngine);
    static ProjectData *instance();

    quint32 getProcessId() const { return mProcessId; }

    // The log
    static void setLogFilename(const QString &filename);
    Q_INVOKABLE QString getLogRange(quint32 offset, quint32 count) const;
    Q_INVOKABLE void endLogging();

    // The application window, through which program code calls the shell's QML functions.
    Q_INVOKABLE void setApplicationMain(QObject *applicationMain);
    static QObject *getApplicationMain();

    // The project folder
    QString getProjectPath() const;
    Q_INVOKABLE QString getProjectBasePath() const;
    Q_INVOKABLE QString getProjectIdName() const;
    Q_INVOKABLE void setProjectFilename(const QString &filename);
    QString getProjectFilename() const { return mProjectFilename; }
    QString getProjectName() const;

    bool isModified() const { return mModified; }
    void setModified(bool modified);
    bool isProjectLoaded() const { return mProjectLoaded; }
    Q_INVOKABLE void unloadProject();
    QString getError() const { return mError; }

    // Jump links: the place an undo or redo changed, handed to the shell on the next tick.
    void jumpLinkJson(const QString &jumpLink);
    QString getPendingJumpLink() const { return mPendingJumpLink; }

    Q_INVOKABLE QVariant getGameInformationDataValue(const QString &property) const;
    Q_INVOKABLE int getConnectionCount() const;
    int getPlayerObjectId() const { return mPlayerObjectId; }
    int getPlayerInstanceId() const { return mPlayerInstanceId; }
    int screenSettingsWindow() const { return 0; }

    // Digests of resource files, keyed by path.
    bool copyDigest(const QString &srcPath, const QString &copyPath);
    void removeDigest(const QString &path);

    // Collections by kind; the tree key selects an owner's collection. An owner that
    // does not exist gives null (with a warning): nothing may be stored where it is never saved.
    TreeDataTemplate<SceneData> *treeData(SceneData *, const QVariant &key);
    TreeDataTemplate<TilesetData> *treeData(TilesetData *, const QVariant &key);
    TreeDataTemplate<ImageData> *treeData(ImageData *, const QVariant &key);
    TreeDataTemplate<FontData> *treeData(FontData *, const QVariant &key);
    TreeDataTemplate<TextData> *treeData(TextData *, const QVariant &key);
    TreeDataTemplate<MovieData> *treeData(MovieData *, const QVariant &key);
    TreeDataTemplate<BgmData> *treeData(BgmData *, const QVariant &key);
    TreeDataTemplate<SeData> *treeData(SeData *, const QVariant &key);
    TreeDataTemplate<VoiceData> *treeData(VoiceData *, const QVariant &key);
    TreeDataTemplate<VariableData> *treeData(VariableData *, const QVariant &key);
    TreeDataTemplate<SwitchData> *treeData(SwitchData *, const QVariant &key);
    TreeDataTemplate<AnimOnlyData> *treeData(AnimOnlyData *, const QVariant &key);
    TreeDataTemplate<ObjectData> *treeData(ObjectData *, const QVariant &key);
    TreeDataTemplate<AnimationData> *treeData(AnimationData *, const QVariant &key);
    TreeDataTemplate<ScenePartData> *treeData(ScenePartData *, const QVariant &key);
    TreeDataTemplate<TransitionPortalData> *treeData(TransitionPortalData *, const QVariant &key);
    TreeDataTemplate<PluginData> *treeData(PluginData *, const QVariant &key);

    // The collection a tree command works on, from its kind and tree-key parameters.
    template<class T> TreeDataTemplate<T> *treeData(int dataType, const QVariantMap &params)
    {
        return treeData(static_cast<T *>(nullptr), treeKeyParams(dataType, params));
    }

    // Calls f with a null pointer of the record class of a kind; false for a code that names no kind.
    template<class F> static bool forDataType(int dataType, F &&f);

    SwitchVariableSupport<SwitchData> &switchSupport() { return mSwitchSupport; }
    SwitchVariableSupport<VariableData> &variableSupport() { return mVariableSupport; }
    TransitionFlowData &transitionFlowData() { return mTransitionFlowData; }
    GameInformationData &gameInformationData() { return mGameInformationData; }

    // Particle images of the animations: file name by particle image id.
    QMap<int, QString> getAnimParticleImageFilenames() const { return mAnimParticleImageFilenames; }

    // Project-level entry points of the resource trees.
    Q_INVOKABLE QList<int> getSceneIdList() const { return mSceneList.getIdList(); }
    Q_INVOKABLE QList<int> getTilesetIdList() const { return mTilesetList.getIdList(); }
    Q_INVOKABLE QList<int> getImageIdList() const { return mImageList.getIdList(); }
    Q_INVOKABLE QList<int> getFontIdList() const { return mFontList.getIdList(); }
    Q_INVOKABLE QList<int> getTextIdList() const { return mTextList.getIdList(); }
    Q_INVOKABLE QList<int> getMovieIdList() const { return mMovieList.getIdList(); }
    Q_INVOKABLE QList<int> getBgmIdList() const { return mBgmList.getIdList(); }
    Q_INVOKABLE QList<int> getSeIdList() const { return mSeList.getIdList(); }
    Q_INVOKABLE QList<int> getVoiceIdList() const { return mVoiceList.getIdList(); }
    Q_INVOKABLE QList<int> getVariableIdList() const { return mVariableList.getIdList(); }
    Q_INVOKABLE QList<int> getSwitchIdList() const { return mSwitchList.getIdList(); }
    Q_INVOKABLE QList<int> getAnimOnlyIdList() const { return mAnimOnlyList.getIdList(); }
    Q_INVOKABLE QList<int> getObjectIdList() const { return mObjectList.getIdList(); }

    Q_INVOKABLE QString getVacantSceneName(const QString &base, int mode) const { return mSceneList.getVacantName(base, mode); }
    Q_INVOKABLE QString getVacantTilesetName(const QString &base, int mode) const { return mTilesetList.getVacantName(base, mode); }
    Q_INVOKABLE QString getVacantImageName(const QString &base, int mode) const { return mImageList.getVacantName(base, mode); }
    Q_INVOKABLE QString getVacantFontName(const QString &base, int mode) const { return mFontList.getVacantName(base, mode); }
    Q_INVOKABLE QString getVacantTextName(const QString &base, int mode) const { return mTextList.getVacantName(base, mode); }
    Q_INVOKABLE QString getVacantMovieName(const QString &base, int mode) const { return mMovieList.getVacantName(base, mode); }
    Q_INVOKABLE QString getVacantBgmName(const QString &base, int mode) const { return mBgmList.getVacantName(base, mode); }
    Q_INVOKABLE QString getVacantSeName(const QString &base, int mode) const { return mSeList.getVacantName(base, mode); }
    Q_INVOKABLE QString getVacantVoiceName(const QString &base, int mode) const { return mVoiceList.getVacantName(base, mode); }
    Q_INVOKABLE QString getVacantAnimOnlyName(const QString &base, int mode) const { return mAnimOnlyList.getVacantName(base, mode); }
    Q_INVOKABLE QString getVacantObjectName(const QString &base, int mode) const { return mObjectList.getVacantName(base, mode); }
    Q_INVOKABLE QString getVacantAnimationName(const QString &base, int mode) const { return mAnimationList.getVacantName(base, mode); }
    Q_INVOKABLE QString getVacantTransitionPortalName(const QString &base, int mode) const { return mTransitionPortalList.getVacantName(base, mode); }
    Q_INVOKABLE QString getVacantPluginName(const QString &base, int mode) const { return mPluginList.getVacantName(base, mode); }

    Q_INVOKABLE QString getValidSceneName(const QString &name) const { return mSceneList.getValidName(name); }
    Q_INVOKABLE QString getValidTilesetName(const QString &name) const { return mTilesetList.getValidName(name); }
    Q_INVOKABLE QString getValidImageName(const QString &name) const { return mImageList.getValidName(name); }
    Q_INVOKABLE QString getValidFontName(const QString &name) const { return mFontList.getValidName(name); }
    Q_INVOKABLE QString getValidTextName(const QString &name) const { return mTextList.getValidName(name); }
    Q_INVOKABLE QString getValidMovieName(const QString &name) const { return mMovieList.getValidName(name); }
    Q_INVOKABLE QString getValidBgmName(const QString &name) const { return mBgmList.getValidName(name); }
    Q_INVOKABLE QString getValidSeName(const QString &name) const { return mSeList.getValidName(name); }
    Q_INVOKABLE QString getValidVoiceName(const QString &name) const { return mVoiceList.getValidName(name); }
    Q_INVOKABLE QString getValidAnimOnlyName(const QString &name) const { return mAnimOnlyList.getValidName(name); }
    Q_INVOKABLE QString getValidObjectName(const QString &name) const { return mObjectList.getValidName(name); }
    Q_INVOKABLE QString getValidAnimationName(const QString &name) const { return mAnimationList.getValidName(name); }
    Q_INVOKABLE QString getValidTransitionPortalName(const QString &name) const { return mTransitionPortalList.getValidName(name); }
    Q_INVOKABLE QString getValidPluginName(const QString &name) const { return mPluginList.getValidName(name); }

    Q_INVOKABLE QString getTilesetTreeJson() const { return mTilesetList.toCompactJson(); }
    Q_INVOKABLE QString getFontTreeJson() const { return mFontList.toCompactJson(); }
    Q_INVOKABLE QString getTextTreeJson() const { return mTextList.toCompactJson(); }
    Q_INVOKABLE QString getMovieTreeJson() const { return mMovieList.toCompactJson(); }
    Q_INVOKABLE QString getBgmTreeJson() const { return mBgmList.toCompactJson(); }
    Q_INVOKABLE QString getSeTreeJson() const { return mSeList.toCompactJson(); }
    Q_INVOKABLE QString getVoiceTreeJson() const { return mVoiceList.toCompactJson(); }
    Q_INVOKABLE QString getAnimOnlyTreeJson() const { return mAnimOnlyList.toCompactJson(); }
    Q_INVOKABLE QString getObjectTreeJson() const { return mObjectList.toCompactJson(); }
    Q_INVOKABLE QString getPortalTreeJson() const { return mTransitionPortalList.toCompactJson(); }

    // Project settings
    QString getGameIcon() const { return mGameIcon; }
    void setGameIcon(const QString &gameIcon);
    Q_INVOKABLE QString getGameIconSrcFilename() const { return mGameIconSrcFilename; }
    Q_INVOKABLE void setGameIconSrcFilename(const QString &filename);
    Q_INVOKABLE void updateGameIcon(const QString &srcFilename);
    int getGameType() const { return mGameType; }
    Q_INVOKABLE void setGameType(int gameType);
    int getPlayerCount() const { return mPlayerCount; }
    Q_INVOKABLE void setPlayerCount(int playerCount);
    int getTileWidth() const { return mTileWidth; }
    Q_INVOKABLE void setTileWidth(int tileWidth);
    int getTileHeight() const { return mTileHeight; }
    Q_INVOKABLE void setTileHeight(int tileHeight);
    int getScreenWidth() const { return mScreenWidth; }
    Q_INVOKABLE void setScreenWidth(int screenWidth);
    int getScreenHeight() const { return mScreenHeight; }
    Q_INVOKABLE void setScreenHeight(int screenHeight);
    Q_INVOKABLE void setScreenSize(int screenWidth, int screenHeight);
    int getLoadingSceneId() const { return mLoadingSceneId; }
    Q_INVOKABLE void setLoadingSceneId(int sceneId);
    int getScreenSettings() const { return mScreenSettings; }
    Q_INVOKABLE void setScreenSettings(int screenSettings);
    int getWindowMagnification() const { return mWindowMagnification; }
    Q_INVOKABLE void setWindowMagnification(int magnification);
    bool getMagnifyWindow() const { return mMagnifyWindow; }
    Q_INVOKABLE void setMagnifyWindow(bool magnify);
    bool getDisplayMenuBar() const { return mDisplayMenuBar; }
    Q_INVOKABLE void setDisplayMenuBar(bool display);
    bool getDisplayMousePointer() const { return mDisplayMousePointer; }
    Q_INVOKABLE void setDisplayMousePointer(bool display);
    Q_INVOKABLE bool getScreenEffectFlag(int index) const;
    Q_INVOKABLE void setScreenEffectFlag(int index, bool flag);
    Q_INVOKABLE double getScreenEffectValue(int index) const;
    Q_INVOKABLE void setScreenEffectValue(int index, double value);
    Q_INVOKABLE void setAnalogTvValue(double value) { setScreenEffectValue(0, value); }
    Q_INVOKABLE void setDefocusValue(double value) { setScreenEffectValue(1, value); }
    Q_INVOKABLE void setRetroGameMachineValue(double value) { setScreenEffectValue(2, value); }

    // Direct access for the project settings command, which must not notify.
    QVariant getProjectSetting(const QString &name, int index = -1) const;
    bool setProjectSetting(const QString &name, const QVariant &value, int index = -1);

public slots:
    void onConnectionCountChanged();

signals:
    void logSizeChanged(quint32 size);
    void projectNameChanged();
    void modifiedChanged(bool modified);
    void projectLoadedChanged();
    void errorChanged();
    void playerObjectIdChanged();
    void connectionCountChanged();
    void cancelOperationRequested();
    void sceneLayerRefreshRequested(int sceneId, int layerId);
    void setLayoutDrawModeRequested(int drawMode);
    void gameIconChanged();
    void gameIconSrcFilenameChanged();
    void gameTypeChanged();
    void playerCountChanged();
    void tileWidthChanged();
    void tileHeightChanged();
    void screenWidthChanged();
    void screenHeightChanged();
    void loadingSceneIdChanged();
    void screenSettingsChanged();
    void windowMagnificationChanged();
    void magnifyWindowChanged();
    void displayMenuBarChanged();
    void displayMousePointerChanged();
    void screenEffectFlagChanged(int index);
    void screenEffectValueChanged(int index);

private:
    void sendPendingJumpLink();
    template<class T> TreeDataTemplate<T> *objectCollection(int objectId, TreeDataTemplate<T> ObjectData::*list);
    template<class F> void forEachCollection(F f)
    {
        f(mSceneList); f(mTilesetList); f(mImageList); f(mFontList); f(mTextList); f(mMovieList);
        f(mBgmList); f(mSeList); f(mVoiceList); f(mVariableList); f(mSwitchList); f(mAnimOnlyList);
        f(mObjectList); f(mAnimationList); f(mTransitionPortalList); f(mPluginList);
    }
    // Assigns a setting, or records the change as an undoable command inside a transaction.
    bool changeProjectSetting(const QString &name, const QVariant &value, int index = -1);
    static QString settingsJumpLink();

    struct SettingTables {
        QHash<QString, QString ProjectData::*> strings;
        QHash<QString, int ProjectData::*> ints;
        QHash<QString, bool ProjectData::*> bools;
    };
    static const SettingTables &settingTables();

    static ProjectData *sInstance;
    static QString sLogFilename;
    static QPointer<QObject> sApplicationMain;

    quint32 mProcessId;
    QString mProjectFilename;
    bool mModified = false;
    bool mProjectLoaded = false;
    QString mError;
    QString mPendingJumpLink;
    QTimer mTimer;
    int mPlayerObjectId = -1;
    int mPlayerInstanceId = -1;
    QHash<QString, QByteArray> mDigestTable;
    QMap<int, QString> mAnimParticleImageFilenames;

    // One collection per project-level kind, in kind order.
    TreeDataTemplate<SceneData> mSceneList;
    TreeDataTemplate<TilesetData> mTilesetList;
    TreeDataTemplate<ImageData> mImageList;
    TreeDataTemplate<FontData> mFontList;
    TreeDataTemplate<TextData> mTextList;
    TreeDataTemplate<MovieData> mMovieList;
    TreeDataTemplate<BgmData> mBgmList;
    TreeDataTemplate<SeData> mSeList;
    TreeDataTemplate<VoiceData> mVoiceList;
    TreeDataTemplate<VariableData> mVariableList;
    TreeDataTemplate<SwitchData> mSwitchList;
    TreeDataTemplate<AnimOnlyData> mAnimOnlyList;
    TreeDataTemplate<ObjectData> mObjectList;
    TreeDataTemplate<AnimationData> mAnimationList;
    TreeDataTemplate<TransitionPortalData> mTransitionPortalList;
    TreeDataTemplate<PluginData> mPluginList;

    SwitchVariableSupport<SwitchData> mSwitchSupport;
    SwitchVariableSupport<VariableData> mVariableSupport;
    TransitionFlowData mTransitionFlowData;
    GameInformationData mGameInformationData;

    QString mGameIcon;
    QString mGameIconSrcFilename;
    int mGameType = 0;
    int mPlayerCount = 1;
    int mTileWidth = 32;
    int mTileHeight = 32;
    int mScreenWidth = 1280;
    int mScreenHeight = 720;
    int mLoadingSceneId = -1;
    int mScreenSettings = 0;
    int mWindowMagnification = 1;
    bool mMagnifyWindow = false;
    bool mDisplayMenuBar = false;
    bool mDisplayMousePointer = true;
    bool mScreenEffectFlag[kScreenEffectCount] = {};
    double mScreenEffectValue[kScreenEffectCount] = {};
};

template<class F>
bool ProjectData::forDataType(int dataType, F &&f)
{
    switch (dataType) {
    case DataTypeScene: f(static_cast<SceneData *>(nullptr)); return true;
    case DataTypeTileset: f(static_cast<TilesetData *>(nullptr)); return true;
    case DataTypeImage: f(static_cast<ImageData *>(nullptr)); return true;
    case DataTypeFont: f(static_cast<FontData *>(nullptr)); return true;
    case DataTypeText: f(static_cast<TextData *>(nullptr)); return true;
    case DataTypeMovie: f(static_cast<MovieData *>(nullptr)); return true;
    case DataTypeBgm: f(static_cast<BgmData *>(nullptr)); return true;
    case DataTypeSe: f(static_cast<SeData *>(nullptr)); return true;
    case DataTypeVoice: f(static_cast<VoiceData *>(nullptr)); return true;
    case DataTypeVariable: f(static_cast<VariableData *>(nullptr)); return true;
    case DataTypeSwitch: f(static_cast<SwitchData *>(nullptr)); return true;
    case DataTypeAnimOnly: f(static_cast<AnimOnlyData *>(nullptr)); return true;
    case DataTypeObject: f(static_cast<ObjectData *>(nullptr)); return true;
    case DataTypeAnimation: f(static_cast<AnimationData *>(nullptr)); return true;
    case DataTypeScenePart: f(static_cast<ScenePartData *>(nullptr)); return true;
    case DataTypeTransitionPortal: f(static_cast<TransitionPortalData *>(nullptr)); return true;
    case DataTypePlugin: f(static_cast<PluginData *>(nullptr)); return true;
    default: return false;
    }
}

#endif // PROJECTDATA_H
