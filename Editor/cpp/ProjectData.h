#ifndef PROJECTDATA_H
#define PROJECTDATA_H

#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QSet>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <memory>

class QJSEngine;
class QJSValue;
class QQmlEngine;
class AnimOnlyData;
class AnimParticleImageListData;
class AnimationData;
class BgmData;
class DigestTable;
class FontData;
class GameInformationData;
class ImageData;
class InputMappingData;
class KeptJson;
class MovieData;
class ObjectActionProgramSetting;
class ObjectData;
class PlayerCharacterData;
class PluginData;
class PluginScriptEngine;
class SceneCourseData;
class SceneData;
class ScenePartData;
class SeData;
class SoundSettingData;
class SwitchData;
class TextData;
class TilesetData;
class TransitionFlowData;
class TransitionPortalData;
class VariableData;
class VoiceData;
struct ProjectCollections;
template<class T> class SwitchVariableSupport;
template<class T> class TreeDataTemplate;

// The key that selects a kind's collection for a tree command or view (TreeItem.h).
QVariant treeKeyParams(int dataType, const QVariantMap &params);

// The one open project: its collections, settings and the services the user interface reaches.
class ProjectData : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString projectName READ getProjectName NOTIFY projectNameChanged)
    Q_PROPERTY(bool modified READ isModified NOTIFY modifiedChanged)
    // The settings dialog rewrites the player lists through the record itself.
    Q_PROPERTY(PlayerCharacterData *playerCharacterData READ playerCharacterDataObject CONSTANT)
    Q_PROPERTY(bool projectLoaded READ isProjectLoaded NOTIFY projectLoadedChanged)
    // The open project's enabled plug-ins wait for the user's word: none of them runs.
    Q_PROPERTY(bool pluginsIdle READ pluginsIdle NOTIFY pluginsIdleChanged)
    Q_PROPERTY(QString gameIcon READ getGameIcon WRITE setGameIcon NOTIFY gameIconChanged)
    Q_PROPERTY(int gameType READ getGameType WRITE setGameType NOTIFY gameTypeChanged)
    Q_PROPERTY(int tileWidth READ getTileWidth WRITE setTileWidth NOTIFY tileWidthChanged)
    Q_PROPERTY(int tileHeight READ getTileHeight WRITE setTileHeight NOTIFY tileHeightChanged)
    Q_PROPERTY(int screenWidth READ getScreenWidth WRITE setScreenWidth NOTIFY screenWidthChanged)
    Q_PROPERTY(int screenHeight READ getScreenHeight WRITE setScreenHeight NOTIFY screenHeightChanged)
    Q_PROPERTY(int flipScreenWidth READ getScreenWidth NOTIFY flipScreenWidthChanged)
    Q_PROPERTY(int flipScreenHeight READ getScreenHeight NOTIFY flipScreenHeightChanged)
    Q_PROPERTY(int screenSettings READ getScreenSettings WRITE setScreenSettings NOTIFY screenSettingsChanged)
    Q_PROPERTY(int displayMenuBar READ getDisplayMenuBar WRITE setDisplayMenuBar NOTIFY displayMenuBarChanged)
    Q_PROPERTY(int displayMousePointer READ getDisplayMousePointer WRITE setDisplayMousePointer NOTIFY displayMousePointerChanged)
    Q_PROPERTY(double screenEffectAnalogTv READ getScreenEffectAnalogTv WRITE setScreenEffectAnalogTv NOTIFY screenEffectAnalogTvChanged)
    Q_PROPERTY(double screenEffectDefocus READ getScreenEffectDefocus WRITE setScreenEffectDefocus NOTIFY screenEffectDefocusChanged)
    Q_PROPERTY(double screenEffectRetroGameMachine READ getScreenEffectRetroGameMachine WRITE setScreenEffectRetroGameMachine NOTIFY screenEffectRetroGameMachineChanged)
    Q_PROPERTY(int keyboardModifiers READ getKeyboardModifiers NOTIFY keyboardModifiersChanged)
    Q_PROPERTY(QString mimeType READ getMimeType NOTIFY mimeTypeChanged)
    Q_PROPERTY(double progress READ getProgress NOTIFY progressChanged)
    Q_PROPERTY(QString error READ getError NOTIFY errorChanged)
    Q_PROPERTY(int playerObjectId READ getPlayerObjectId NOTIFY playerObjectIdChanged)
    Q_PROPERTY(int playerInstanceId READ getPlayerInstanceId NOTIFY playerInstanceIdChanged)
    Q_PROPERTY(int playerActionId READ getPlayerActionId NOTIFY playerActionIdChanged)
    Q_PROPERTY(int playerLinkId READ getPlayerLinkId NOTIFY playerLinkIdChanged)
    Q_PROPERTY(int ScreenSettingsWindow READ screenSettingsWindow CONSTANT)
    Q_PROPERTY(int ScreenSettingsFullScreen READ screenSettingsFullScreen CONSTANT)

public:
    enum DataType {
        DataTypeScene, DataTypeTileset, DataTypeImage, DataTypeFont, DataTypeText, DataTypeMovie,
        DataTypeBgm, DataTypeSe, DataTypeVoice, DataTypeVariable, DataTypeSwitch, DataTypeAnimOnly,
        DataTypeObject, DataTypeAnimation, DataTypeScenePart, DataTypeTransitionPortal, DataTypePlugin,
        DataTypeMax
    };
    Q_ENUM(DataType)
    enum TileKind { NormalTile, GimmickTile, AutoTile };
    Q_ENUM(TileKind)
    enum TilesetWall { TilesetWallTop, TilesetWallLeft, TilesetWallRight, TilesetWallBottom };
    Q_ENUM(TilesetWall)
    enum ScreenEffect { ScreenEffectAnalogTv, ScreenEffectDefocus, ScreenEffectRetroGameMachine };
    Q_ENUM(ScreenEffect)
    enum Language { LanguageMax = 12 };
    Q_ENUM(Language)
    enum SoundKind { SoundBgm, SoundSe, SoundVoice };
    Q_ENUM(SoundKind)
    enum AnimationKind { AnimationMotion, AnimationEffect, AnimationParticle };
    Q_ENUM(AnimationKind)
    enum TimelineKind { TimelineWall, TimelineHit, TimelineAttack, TimelineConnect };
    Q_ENUM(TimelineKind)
    enum Controller { ControllerXbox360, ControllerPs4, ControllerDirectInput, ControllerPc };
    Q_ENUM(Controller)
    enum Input { InputKeyCodeOffset = 32 };
    Q_ENUM(Input)
    enum ObjectKind { ObjectPlayer, ObjectEnemy };
    Q_ENUM(ObjectKind)
    enum ObjectGraphItem { ObjectGraphItemAction, ObjectGraphItemLink, ObjectGraphItemGroup };
    Q_ENUM(ObjectGraphItem)
    enum TransitionFlowItem { TransitionFlowItemScreen, TransitionFlowItemLink, TransitionFlowItemGroup };
    Q_ENUM(TransitionFlowItem)
    // The numbers are shared with the stored project data and the runtime.
    enum LinkCondition {
        LinkConditionWallTouched, LinkConditionNoWall, LinkConditionWallAhead, LinkConditionNoWallAhead,
        LinkConditionObjectWallTouched, LinkConditionAttackAreaTouched, LinkConditionAttackAreaNear,
        LinkConditionObjectNear, LinkConditionObjectFacingEachOther, LinkConditionObjectFacing,
        LinkConditionObjectFound, LinkConditionObjectFacingDirection, LinkConditionHpZero,
        LinkConditionCameraOutOfRange, LinkConditionLocked, LinkConditionProbability, LinkConditionWaitTime,
        LinkConditionSwitchVariableChanged, LinkConditionAnimationFinished, LinkConditionJumpTop,
        LinkConditionObjectActionChanged, LinkConditionSlopeTouched, LinkConditionBuriedInWall,
        LinkConditionNoObjectWallTouched, LinkConditionScript, LinkConditionObjectHit,
        LinkConditionCustomHead = 1000, LinkConditionPluginCustomMax = 100
    };
    Q_ENUM(LinkCondition)
    enum ActionCommand {
        ActionCommandTemplateMove = 0, ActionCommandObjectLock = 1, ActionCommandObjectCreate = 2,
        ActionCommandObjectChange = 3, ActionCommandObjectMove = 4, ActionCommandObjectPushPull = 5,
        ActionCommandLayerMove = 7, ActionCommandAttackSetting = 8, ActionCommandBulletFire = 9,
        ActionCommandDisappear = 10, ActionCommandDisappearObjectRecover = 11, ActionCommandDisable = 12,
        ActionCommandDisableObjectEnable = 13, ActionCommandObjectFilterEffect = 17,
        ActionCommandObjectFilterEffectRemove = 18, ActionCommandSceneEffect = 19, ActionCommandSceneEffectRemove = 20,
        ActionCommandSceneGravityChange = 21, ActionCommandSceneRotateFlip = 23, ActionCommandCameraAreaChange = 24,
        ActionCommandSoundPlay = 25, ActionCommandMessageShow = 26, ActionCommandScrollMessageShow = 27,
        ActionCommandEffectShow = 28, ActionCommandMovieShow = 29, ActionCommandImageShow = 30,
        ActionCommandSwitchVariableChange = 31, ActionCommandSwitchVariableReset = 32,
        ActionCommandGameSpeedChange = 33, ActionCommandWait = 34, ActionCommandSceneTerminate = 35,
        ActionCommandDirectionMove = 38, ActionCommandForthBackMoveTurn = 39, ActionCommandActionExec = 40,
        ActionCommandParticleShow = 41, ActionCommandTimer = 42, ActionCommandSceneShake = 43,
        ActionCommandEffectRemove = 44, ActionCommandParticleRemove = 45, ActionCommandLayerHide = 46,
        ActionCommandLayerShow = 47, ActionCommandLayerDisable = 48, ActionCommandLayerEnable = 49,
        ActionCommandScriptEvaluate = 50, ActionCommandSoundStop = 51, ActionCommandMenuShow = 52,
        ActionCommandMenuHide = 53, ActionCommandDisplayDirectionMove = 54,
        ActionCommandCustomHead = 1000, ActionCommandPluginCustomMax = 100
    };
    Q_ENUM(ActionCommand)
    enum VariableReference {
        VariableReferenceAssignBase, VariableReferenceConditionBase, VariableReferenceAssignSecond,
        VariableReferenceConditionSecond
    };
    Q_ENUM(VariableReference)
    enum PluginKind { PluginActionCommand, PluginLinkCondition, PluginAutoTile };
    Q_ENUM(PluginKind)
    enum GameType { GameTypeSideView, GameTypeTopView };
    Q_ENUM(GameType)

    static constexpr int kScreenEffectCount = 3;
    static constexpr int kDefaultTileSize = 16;
    static constexpr int kDefaultScreenWidth = 1280;
    static constexpr int kDefaultScreenHeight = 720;
    // The project file of every project folder, and what it holds.
    static const char *const kProjectFileName;
    static const char *const kApplicationName;
    static const char *const kFormatVersion;

    // Writes one file whole; replaced only to inject failures.
    using FileWriter = std::function<bool(const QString &path, const QByteArray &bytes)>;

    explicit ProjectData(QQuickItem *parent = nullptr);
    ~ProjectData() override;

    static QObject *provider(QQmlEngine *engine, QJSEngine *scriptEngine);
    static ProjectData *instance();

    quint32 getProcessId() const { return mProcessId; }

    // The log
    Q_INVOKABLE QString getLogRange(quint32 offset, quint32 count) const;
    Q_INVOKABLE void endLogging();

    // The application window, through which program code calls the shell's QML functions.
    Q_INVOKABLE void setApplicationMain(QObject *applicationMain);
    static QObject *getApplicationMain();

    // The project folder
    Q_INVOKABLE QString getProjectPath() const;
    Q_INVOKABLE QString getProjectBasePath() const;
    Q_INVOKABLE QString getProjectIdName() const;
    Q_INVOKABLE void setProjectFilename(const QString &filename);
    QString getProjectFilename() const { return mProjectFilename; }
    QString getProjectName() const;
    // A file name of the project data as an absolute path: relative names lie in the project folder.
    QString projectFilePath(const QString &filename) const;
    // The part behind the project folder for a file inside it; other paths unchanged.
    QString projectRelativePath(const QString &path) const;

    bool isModified() const { return mModified; }
    void setModified(bool modified);
    bool isProjectLoaded() const { return mProjectLoaded; }
    void setProjectLoaded(bool loaded);
    QString getError() const { return mError; }
    void setError(const QString &error);
    QString getMimeType() const { return mMimeType; }
    void setMimeType(const QString &mimeType);
    int getKeyboardModifiers() const { return mKeyboardModifiers; }
    // The input events keep it current.
    void setKeyboardModifiers(int modifiers);
    Q_INVOKABLE int getMouseButtons() const;

    // Progress of a long job; 0 before any job has set a maximum.
    void setProcessFileMax(int maximum);
    void setProcessFileCount(int count);
    void addProcessFileCount() { setProcessFileCount(mProcessFileCount + 1); }
    double getProgress() const;

    // Loading, saving and closing the project
    Q_INVOKABLE bool loadProject(const QString &filename);
    Q_INVOKABLE void loadProjectAsync(const QString &filename);
    Q_INVOKABLE void unloadProject();
    Q_INVOKABLE bool saveProject();
    Q_INVOKABLE void saveProjectAsync();
    bool saveProjectWithProjectJsonFilePath(const QString &path, const QVariantMap &options);
    // A clean absolute path inside the project folder or the undo service's temporary folder.
    bool isDataWriterTarget(const QString &path) const;
    // The resource files the last save could not find, relative to the project folder where
    // inside it. Their records are saved as they are; the save succeeds and alerts the user
    // (invokeAlertRequested), and a save job may pass this list on.
    Q_INVOKABLE QStringList getMissingResourceFiles() const;
    void addMissingResourceFile(const QString &path);
    void saveProjectWithProjectJsonFilePathAsync(const QString &path, const QVariantMap &options);
    // Removes the folder with all it holds; true when nothing is left at path.
    Q_INVOKABLE bool removeDir(const QString &path);
    void setFileWriter(FileWriter writer);

    // Jump links: the place an undo or redo changed, handed to the shell on the next tick.
    static QString getLinkJson(int dataType, int id, const QVariantMap &options);
    // The link without the members that name the items: where they were, once they are gone.
    static QString linkWithoutItems(const QString &jumpLink, int dataType, const QList<int> &ids);
    static QString getLinkJson(const QVariantHash &members);
    void jumpLinkJson(const QString &jumpLink);
    // The link an undo or redo shows at the next tick; empty once it was shown.
    Q_INVOKABLE QString getPendingJumpLink() const { return mPendingJumpLink; }
    // May be called from any thread; the timer hands the requests to the shell in order.
    void captureIcon(int animationId, int motionId, int directionId, int frameId, int frame);

    Q_INVOKABLE QVariant getGameInformationDataValue(const QString &property) const;
    Q_INVOKABLE void setGameInformationDataValue(const QString &property, const QVariant &value);
    Q_INVOKABLE QVariant getSoundSettingDataValue(const QString &property) const;
    Q_INVOKABLE void setSoundSettingDataValue(const QString &property, const QVariant &value);
    Q_INVOKABLE QVariant getPlayerCharacterDataValue(int player, const QString &key) const;
    Q_INVOKABLE void setPlayerCharacterDataValue(int player, const QString &key, const QVariant &value);
    Q_INVOKABLE int getConnectionCount() const;
    int getPlayerObjectId() const { return mPlayerObjectId; }
    int getPlayerInstanceId() const { return mPlayerInstanceId; }

    // Test play (ProjectDataPlayerLink.cpp): the runtime started on test data, the messages of
    // the link and what the runtime last reported.
    Q_INVOKABLE void startPlayer(const QVariantMap &options);
    Q_INVOKABLE void startPlayerForSampleGame(const QString &sampleGameProjectFilename);
    // Starts the runtime detached; false (with playerStartFailed) when it cannot be started.
    Q_INVOKABLE bool execPlayer();
    // The runtime program to start: the one beside the editor, else the user's setting, never
    // one inside the project folder (that would run a file a project brought); empty for none.
    static QString playerProgram(const QString &beside, const QString &setting, const QString &projectFolder);
    // The environment of a runtime the editor starts: the link's port and token, and the folder
    // of the files not saved into the project yet.
    static QProcessEnvironment playerEnvironment(quint16 port, const QString &token);
    Q_INVOKABLE void sendMessageToPlayer(const QString &message);
    Q_INVOKABLE void requestParticleCapture();
    // Send the changed records the editor still holds and forget the set; the ids sent, which
    // are all the runtime will echo (a record deleted since its change is not sent).
    Q_INVOKABLE QVariantList sendObjectDirtyDataToPlayer();
    Q_INVOKABLE QVariantList sendSceneDirtyDataToPlayer();
    Q_INVOKABLE bool getPlayerObjectDataDirty() const { return !mPlayerObjectDirtySet.isEmpty(); }
    Q_INVOKABLE bool getPlayerSceneDataDirty() const { return !mPlayerSceneDirtySet.isEmpty(); }
    Q_INVOKABLE QVariantList getPlayerObjectDirtyList() const;
    Q_INVOKABLE QVariantList getPlayerSceneDirtyList() const;
    Q_INVOKABLE int getPlayerSceneId() const { return mPlayerSceneId; }
    Q_INVOKABLE QString getPlayerPreviewMode() const { return mPlayerPreviewMode; }
    Q_INVOKABLE QString getPlayerProjectFilename() const { return mPlayerProjectFilename; }
    Q_INVOKABLE void setPlayerProjectFilename(const QString &projectFilename);
    // Whether the runtime reports the data of the last start as its project; a runtime starts
    // on the empty project, whose report does not count.
    Q_INVOKABLE bool isPlayerProjectLoaded() const;
    // Whether a linked runtime was asked to load that data and has not reported it yet.
    Q_INVOKABLE bool isPlayerProjectLoading() const;
    int getPlayerActionId() const { return mPlayerActionId; }
    int getPlayerLinkId() const { return mPlayerLinkId; }
    void setPlayerSceneId(int sceneId);
    void setPlayerPreviewMode(const QString &previewMode);
    void setPlayerObjectId(int objectId);
    void setPlayerInstanceId(int instanceId);
    void setPlayerActionId(int actionId);
    void setPlayerLinkId(int linkId);
    // The files of the last start: the test data and, for a preview start, the empty project.
    QString playerDataFilename() const { return mPlayerDataFilename; }
    QString playerEmptyDataFilename() const { return mPlayerEmptyDataFilename; }
    // What a new runtime is told before anything else: the frame memory's name.
    QString sharedMemoryMessage() const;
    void onTextMessageReceived(const QString &message);
    void onBinaryMessageReceived(const QByteArray &bytes);
    int screenSettingsWindow() const { return 0; }
    int screenSettingsFullScreen() const { return 1; }

    // Digests of resource files, keyed by the path inside the project folder.
    QByteArray getDigest(const QString &path);
    bool updateDigest(const QString &path, const QByteArray &bytes);
    bool removeDigest(const QString &path);
    bool copyDigest(const QString &srcPath, const QString &copyPath);
    bool saveDigest();
    DigestTable &digestTable();

    // Collections by kind; the tree key selects an owner's collection: for variables and
    // switches an object id (0 or below: the project's own), for scene parts [isScene, id].
    // An owner that does not exist gives the stand-by collection of its kind and branch: it
    // belongs to no record, so what is put there is listed nowhere and never saved. Only a
    // scene-part key that is no such pair gives null.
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
    // Re-sorts the parts of a scene or of an object's physics layout by dispPriority, keeping
    // their order otherwise; undoable inside a transaction.
    void applyScenePartPriority(bool isScene, int ownerId);
    // The course record of a course part of a scene; none, with a warning, when a link is missing.
    SceneCourseData *sceneCourse(int sceneId, int scenePartId, const char *caller);
    TreeDataTemplate<TransitionPortalData> *treeData(TransitionPortalData *, const QVariant &key);
    TreeDataTemplate<PluginData> *treeData(PluginData *, const QVariant &key);

    // The collection of an owner that exists; null where treeData would give a stand-by
    // collection. Writes and edits go here: one made for a missing owner is refused, not
    // reported done and lost; so do the callers that must tell a missing owner from an empty one.
    TreeDataTemplate<VariableData> *ownerTreeData(VariableData *, const QVariant &key);
    TreeDataTemplate<SwitchData> *ownerTreeData(SwitchData *, const QVariant &key);
    TreeDataTemplate<ScenePartData> *ownerTreeData(ScenePartData *, const QVariant &key);
    template<class T> TreeDataTemplate<T> *ownerTreeData(T *kind, const QVariant &key) { return treeData(kind, key); }
    // The same without a word: for views, where an owner that is gone just shows nothing.
    TreeDataTemplate<VariableData> *existingTreeData(VariableData *, const QVariant &key);
    TreeDataTemplate<SwitchData> *existingTreeData(SwitchData *, const QVariant &key);
    TreeDataTemplate<ScenePartData> *existingTreeData(ScenePartData *, const QVariant &key);
    template<class T> TreeDataTemplate<T> *existingTreeData(T *kind, const QVariant &key) { return treeData(kind, key); }

    // The project's own collection of a kind.
    template<class T> TreeDataTemplate<T> &collection() { return *treeData(static_cast<T *>(nullptr), 0); }
    template<class T> const TreeDataTemplate<T> &collection() const
    {
        return *const_cast<ProjectData *>(this)->treeData(static_cast<T *>(nullptr), 0);
    }

    // The collection a tree command works on, from its kind and tree-key parameters; a missing
    // owner has none.
    template<class T> TreeDataTemplate<T> *ownerTreeData(int dataType, const QVariantMap &params)
    {
        return ownerTreeData(static_cast<T *>(nullptr), treeKeyParams(dataType, params));
    }
    // The collection a folder or item creation adds to and its undo takes from: treeData's,
    // but for switches and variables a missing owner key gives the stand-by collection too.
    // A scene part without any owner key has no collection.
    template<class T> TreeDataTemplate<T> *creationTreeData(int dataType, const QVariantMap &params)
    {
        return creationCollection(static_cast<T *>(nullptr), treeKeyParams(dataType, params));
    }

    // Whether several selected items share one value: types must match, lists compare element by
    // element, other values as QVariant compares them (doubles fuzzily).
    static bool isVariantEqual(const QVariant &a, const QVariant &b);
    // The same with doubles equal only to the last digit: whether a new value changes nothing.
    static bool isVariantIdentical(const QVariant &a, const QVariant &b);

    // Calls f with a null pointer of the record class of a kind; false for a code that names no kind.
    template<class F> static bool forDataType(int dataType, F &&f);

    SwitchVariableSupport<SwitchData> &switchSupport();
    SwitchVariableSupport<VariableData> &variableSupport();
    TransitionFlowData &transitionFlowData();
    GameInformationData &gameInformationData();
    SoundSettingData &soundSettingData();
    InputMappingData &inputMappingData();
    PlayerCharacterData &playerCharacterData();
    PlayerCharacterData *playerCharacterDataObject();

    // The object editor's view settings of its action program graph, set at once (no undo).
    ObjectActionProgramSetting &actionProgramSetting();
    Q_INVOKABLE void setActionProgramSettingValue(const QString &name, const QVariant &value);
    Q_INVOKABLE QVariant getActionProgramSettingValue(const QString &name) const;
    // Members of the project data that no part of the editor knows, written back unchanged.
    KeptJson &keptMembers();

    // Particle images of the animations: file name by particle image id.
    QMap<int, QString> getAnimParticleImageFilenames() const;
    AnimParticleImageListData &animParticleImageList();
    // The built-in image of a negative id, or the project's image of the id; "" for none.
    Q_INVOKABLE QString getAnimParticleImageFilename(int id) const;
    Q_INVOKABLE QList<int> getAnimParticleImageIdList() const;
    // Imports an image file as a project particle image: its id, or a message.
    Q_INVOKABLE QVariant addAnimParticleImage(int animationId, const QString &filename);
    Q_INVOKABLE void removeAnimParticleImage(int animationId, int imageId);
    // A particle animation from a built-in sample, placed by the tree item; its id, or -1.
    Q_INVOKABLE int addAnimationParticleSample(int treeItemId, const QString &name, const QString &sampleName);

    // Project-level entry points of the resource trees.
    Q_INVOKABLE QList<int> getSceneIdList() const;
    Q_INVOKABLE QList<int> getTilesetIdList() const;
    Q_INVOKABLE QList<int> getImageIdList() const;
    Q_INVOKABLE QList<int> getFontIdList() const;
    Q_INVOKABLE QList<int> getTextIdList() const;
    Q_INVOKABLE QList<int> getMovieIdList() const;
    Q_INVOKABLE QList<int> getBgmIdList() const;
    Q_INVOKABLE QList<int> getSeIdList() const;
    Q_INVOKABLE QList<int> getVoiceIdList() const;
    Q_INVOKABLE QList<int> getVariableIdList() const;
    Q_INVOKABLE QList<int> getSwitchIdList() const;
    Q_INVOKABLE QList<int> getAnimOnlyIdList() const;
    Q_INVOKABLE QList<int> getObjectIdList() const;
    Q_INVOKABLE QList<int> getAnimationIdList() const;

    Q_INVOKABLE QString getVacantSceneName(const QString &base, int mode) const;
    Q_INVOKABLE QString getVacantTilesetName(const QString &base, int mode) const;
    Q_INVOKABLE QString getVacantImageName(const QString &base, int mode) const;
    Q_INVOKABLE QString getVacantFontName(const QString &base, int mode) const;
    Q_INVOKABLE QString getVacantTextName(const QString &base, int mode) const;
    Q_INVOKABLE QString getVacantMovieName(const QString &base, int mode) const;
    Q_INVOKABLE QString getVacantBgmName(const QString &base, int mode) const;
    Q_INVOKABLE QString getVacantSeName(const QString &base, int mode) const;
    Q_INVOKABLE QString getVacantVoiceName(const QString &base, int mode) const;
    Q_INVOKABLE QString getVacantAnimOnlyName(const QString &base, int mode) const;
    Q_INVOKABLE QString getVacantObjectName(const QString &base, int mode) const;
    Q_INVOKABLE QString getVacantAnimationName(const QString &base, int mode) const;
    Q_INVOKABLE QString getVacantTransitionPortalName(const QString &base, int mode) const;
    Q_INVOKABLE QString getVacantPluginName(const QString &base, int mode) const;

    Q_INVOKABLE QString getValidSceneName(const QString &name) const;
    Q_INVOKABLE QString getValidTilesetName(const QString &name) const;
    Q_INVOKABLE QString getValidImageName(const QString &name) const;
    Q_INVOKABLE QString getValidFontName(const QString &name) const;
    Q_INVOKABLE QString getValidTextName(const QString &name) const;
    Q_INVOKABLE QString getValidMovieName(const QString &name) const;
    Q_INVOKABLE QString getValidBgmName(const QString &name) const;
    Q_INVOKABLE QString getValidSeName(const QString &name) const;
    Q_INVOKABLE QString getValidVoiceName(const QString &name) const;
    Q_INVOKABLE QString getValidAnimOnlyName(const QString &name) const;
    Q_INVOKABLE QString getValidObjectName(const QString &name) const;
    Q_INVOKABLE QString getValidAnimationName(const QString &name) const;
    Q_INVOKABLE QString getValidTransitionPortalName(const QString &name) const;
    // The valid name among the parts of a scene (isScene) or of an object's physics layout; empty
    // when the owner does not exist.
    Q_INVOKABLE QString getValidScenePartName(bool isScene, int ownerId, const QString &name);
    Q_INVOKABLE QString getValidPluginName(const QString &name) const;

    Q_INVOKABLE QString getTilesetTreeJson() const;
    Q_INVOKABLE QString getFontTreeJson() const;
    Q_INVOKABLE QString getTextTreeJson() const;
    Q_INVOKABLE QString getMovieTreeJson() const;
    Q_INVOKABLE QString getBgmTreeJson() const;
    Q_INVOKABLE QString getSeTreeJson() const;
    Q_INVOKABLE QString getVoiceTreeJson() const;
    Q_INVOKABLE QString getAnimOnlyTreeJson() const;
    Q_INVOKABLE QString getObjectTreeJson() const;
    Q_INVOKABLE QString getPortalTreeJson() const;
    // The image tree in full form, optionally headed by a "Default" entry of id -1.
    Q_INVOKABLE QString getImageTreeJson(bool includeDefault) const;

    // The editor's own clipboard: one kind with its JSON text, never the system's clipboard.
    // The views offer Paste while mimeType names the kind they accept.
    void setMimeData(const QString &kind, const QByteArray &bytes);
    // The text stored under the kind; empty when the clipboard holds another kind or nothing.
    QByteArray getMimeData(const QString &kind) const;
    Q_INVOKABLE void clearMimeData();
    // Where the canvases paste next: [pasteX, pasteY, pasteOffset].
    Q_INVOKABLE void setTilePasteInfo(int pasteX, int pasteY, int pasteOffset);
    Q_INVOKABLE QList<int> getTilePasteInfo() const { return mTilePasteInfo; }
    Q_INVOKABLE void setScenePartPasteInfo(int pasteX, int pasteY, int pasteOffset);
    Q_INVOKABLE QList<int> getScenePartPasteInfo() const { return mScenePartPasteInfo; }
    // Pastes the copied scene parts into the scene (or the object's physics layout) itemId at the
    // paste position, on layerIndex (-1: their own layers), after or into targetId (-1: the root).
    Q_INVOKABLE QList<int> pasteScenePartList(bool isScene, int itemId, int layerIndex, int pasteX, int pasteY,
                                              int pasteOffset, int targetId = -1);
    // Copies the parts of the scene (or the object's physics layout) itemId; [minX, minY] of them.
    Q_INVOKABLE QList<int> copyScenePartList(bool isScene, int itemId, const QList<int> &idList);

    // Copies of resource-tree items with their subtrees; an id without a node copies nothing.
    Q_INVOKABLE void copySceneList(const QList<int> &idList);
    Q_INVOKABLE void copyTilesetList(const QList<int> &idList);
    Q_INVOKABLE void copyObjectList(const QList<int> &idList);
    Q_INVOKABLE void copyAnimationList(const QList<int> &idList);
    Q_INVOKABLE void copyPortalList(const QList<int> &idList);
    // Pastes under the node targetId (-1: the root) inside the caller's transaction; the new
    // ids of the top-level items, in clipboard order.
    Q_INVOKABLE QList<int> pasteSceneList(int targetId = -1);
    Q_INVOKABLE QList<int> pasteTilesetList(int targetId = -1);
    Q_INVOKABLE QList<int> pasteObjectList(int targetId = -1);
    Q_INVOKABLE QList<int> pasteAnimationList(int targetId = -1);
    Q_INVOKABLE QList<int> pastePortalList(int targetId = -1);
    // Parts of animations. A missing record ends the copy with a warning and the clipboard
    // unchanged. The pastes add at the end of their list inside the caller's transaction (the
    // target is kept for the views and places nothing) and answer the new ids.
    Q_INVOKABLE void copyAnimationMotionList(int animationId, const QList<int> &idList);
    Q_INVOKABLE void copyAnimationDirectionList(int animationId, int motionId, const QList<int> &idList);
    Q_INVOKABLE void copyAnimationFrameList(int animationId, int motionId, int directionId, const QList<int> &idList);
    Q_INVOKABLE void copyParticleLayer(int animationId, int layerId);
    Q_INVOKABLE void copyTimelineTrackList(int animationId, int motionId, int directionId, const QList<int> &idList);
    // The keyframes at the selected cells of one track ({"trackId": [cells]}); areas keep their
    // place relative to the first one found.
    Q_INVOKABLE void copyTimelineKeyframeList(int animationId, int motionId, int directionId,
                                              const QString &multiSelectionJson);
    Q_INVOKABLE QList<int> pasteAnimationMotionList(int animationId, int targetId = -1);
    Q_INVOKABLE QList<int> pasteAnimationDirectionList(int animationId, int motionId, int targetId = -1);
    Q_INVOKABLE QList<int> pasteAnimationFrameList(int animationId, int motionId, int directionId, int targetId = -1);
    Q_INVOKABLE int pasteParticleLayer(int animationId, int targetId = -1);
    Q_INVOKABLE QList<int> pasteTimelineTrackList(int animationId, int motionId, int directionId, int targetId = -1);
    // Pastes keyframes at the first selected cell of one track; the cells of the pasted ones.
    Q_INVOKABLE QList<int> pasteTimelineKeyframeList(int animationId, int motionId, int directionId, int timelineId,
                                                     const QString &multiSelectionJson);

    // Parts of an object's action program (ProjectDataObjectClipboard.cpp). Copy: one action
    // box or link (type TypeAction or TypeActionLink), commands of one command list, common
    // actions; nothing found leaves the clipboard as it was. Paste inside the caller's
    // transaction: an action box (type TypeAction: id the receiving group or -1, param1 and
    // param2 its place) or a link (type TypeActionLink: from action id, shortcut param2, to
    // action param1, shortcut param3), answering the new id or -1; commands and common actions
    // at the end of their list (targetId places nothing), answering the new ids.
    Q_INVOKABLE void copyObjectAction(int objectId, int type, int id);
    Q_INVOKABLE void copyObjectActionCommand(int objectId, int containerType, int actionId,
                                             const QList<int> &commandIdList);
    Q_INVOKABLE void copyObjectCommonAction(int objectId, const QList<int> &commonActionIdList);
    Q_INVOKABLE int pasteObjectAction(int objectId, int type, int id, int param1, int param2, int param3);
    Q_INVOKABLE QList<int> pasteObjectActionCommand(int objectId, int containerType, int actionId, int targetId = -1);
    Q_INVOKABLE QList<int> pasteObjectCommonAction(int objectId, int targetId = -1);

    // Values below the animation record, along animation, motion, direction, frame or track.
    // Absent records answer defaults (see the definitions) and change nothing; the setters
    // are the records' undoable edits. The Multi getters answer 0, 1 or 2 for a flag (2: the
    // values differ), else [0 or 2, the first value...].
    Q_INVOKABLE QVariant getAnimationMotionDataValue(int animationId, int motionId, const QString &propertyName);
    Q_INVOKABLE QVariant getAnimMotionValue(int animId, int motionId, const QString &propertyName);
    Q_INVOKABLE QVariant getAnimationDirectionDataValue(int animationId, int motionId, int directionId,
                                                        const QString &propertyName);
    Q_INVOKABLE QVariant getAnimationFrameDataValue(int animationId, int motionId, int directionId, int frameId,
                                                    const QString &propertyName);
    Q_INVOKABLE int getAnimationResourceInfoCount(int id);
    Q_INVOKABLE QVariant getAnimationResourceInfoDataValue(int id, int index, const QString &propertyName);
    Q_INVOKABLE QVariant getAnimParticleValue(int animationId, const QString &propertyName);
    Q_INVOKABLE QVariant getAnimParticleLayerValue(int animationId, int layerId, const QString &propertyName);
    Q_INVOKABLE QVariant getAnimationMotionDataValueMulti(int animationId, const QList<int> &motionIdList,
                                                          const QString &propertyName);
    Q_INVOKABLE QVariant getAnimationDirectionDataValueMulti(int animationId, int motionId,
                                                             const QList<int> &directionIdList,
                                                             const QString &propertyName);
    Q_INVOKABLE QVariant getAnimationFrameDataValueMulti(int animationId, int motionId, int directionId,
                                                         const QList<int> &frameIdList, const QString &propertyName);
    // The animations of a kind in collection order; all of them for a negative kind.
    Q_INVOKABLE QList<int> getAnimationIdList(int type) const;
    Q_INVOKABLE QVariant getAnimationMotionIdList(int animationId);
    Q_INVOKABLE QVariant getAnimationMotionNameList(int animationId);
    Q_INVOKABLE QVariant getAnimationDirectionIdList(int animationId, int motionId);
    Q_INVOKABLE QVariant getAnimationDirectionNameList(int animationId, int motionId);
    Q_INVOKABLE QVariant getAnimationDirectionConnectionIdList(int animationId, int motionId, int directionId);
    Q_INVOKABLE QVariant getAnimationDirectionResourceInfo(int animationId, int motionId, int directionId);
    Q_INVOKABLE bool isAnimationDirectionAnimOnly(int animationId, int motionId, int directionId);
    Q_INVOKABLE QString getAnimationFirstAnimationNameByResourceInfoId(int animationId, int resourceInfoId);
    // The frame starting in a cell (1/60 s) of the frame list, -1 for none.
    Q_INVOKABLE int getAnimationFrameId(int animationId, int motionId, int directionId, int frame);
    Q_INVOKABLE bool isAnimationFrameKeyframe(int animationId, int motionId, int directionId, int frame);
    Q_INVOKABLE QVariant getAnimationFrameInterpolatedValue(int animationId, int motionId, int directionId, int cellIndex,
                                                            const QString &propertyName);
    Q_INVOKABLE void setAnimationMotionDataValue(int animationId, int motionId, const QString &propertyName,
                                                 const QVariant &value);
    Q_INVOKABLE void setAnimationMotionDataValueMulti(int animationId, const QList<int> &motionIdList,
                                                      const QString &propertyName, const QVariant &value);
    Q_INVOKABLE void setAnimationDirectionDataValue(int animationId, int motionId, int directionId,
                                                    const QString &propertyName, const QVariant &value);
    Q_INVOKABLE void setAnimationDirectionDataValueMulti(int animationId, int motionId, const QList<int> &directionIdList,
                                                         const QString &propertyName, const QVariant &value);
    Q_INVOKABLE void setAnimationFrameDataValue(int animationId, int motionId, int directionId, int frameId,
                                                const QString &propertyName, const QVariant &value);
    // "animIndex" sets the cell of the image sheet, row by row.
    Q_INVOKABLE void setAnimationFrameDataValueMulti(int animationId, int motionId, int directionId,
                                                     const QList<int> &frameIdList, const QString &propertyName,
                                                     const QVariant &value);
    // A connection track's name goes to every direction; 99999998 names the direction itself.
    Q_INVOKABLE void setTimelineInfoValue(int animationId, int motionId, int directionId, int id,
                                          const QString &propertyName, const QVariant &value);
    // A value of the keyframe at a cell, made there first from the values shown when missing.
    Q_INVOKABLE void setTimelineAreaValue(int animationId, int motionId, int directionId, int timelineId, int frame,
                                          const QString &propertyName, const QVariant &value);
    Q_INVOKABLE void setTimelineAreaValueMulti(int animationId, int motionId, int directionId, int timelineId,
                                               const QList<int> &frameList, const QString &propertyName,
                                               const QVariant &value);
    Q_INVOKABLE void setAnimParticleLayerValue(int animationId, int layerId, const QString &propertyName,
                                               const QVariant &value);
    // Moves the selected keyframes ({"trackId": [cells]}) by frameOffset cells; the selection after.
    Q_INVOKABLE QString moveKeyframes(int animationId, int motionId, int directionId, const QString &multiSelection,
                                      int frameOffset);
    Q_INVOKABLE void remakeAnimationFrameList(int animationId, int motionId, int directionId);
    Q_INVOKABLE void removeAnimParticleLayer(int animationId, int layerId);
    // A new emitter at the end, inside the caller's transaction; its id, -1 for no particle animation.
    Q_INVOKABLE int addAnimParticleLayer(int animationId);

    // Values of records by id and property name. "folder" answers from the tree (true for an
    // id without a node); an absent id reads a default record's values.
    Q_INVOKABLE QVariant getImageDataValue(int id, const QString &propertyName) const;
    Q_INVOKABLE QVariant getFontDataValue(int id, const QString &propertyName) const;
    Q_INVOKABLE QVariant getTextDataValue(int id, const QString &propertyName) const;
    Q_INVOKABLE QVariant getTextDataValue2(int id, const QString &propertyName, const QString &subName) const;
    Q_INVOKABLE QVariant getMovieDataValue(int id, const QString &propertyName) const;
    Q_INVOKABLE QVariant getBgmDataValue(int id, const QString &propertyName) const;
    Q_INVOKABLE QVariant getSeDataValue(int id, const QString &propertyName) const;
    Q_INVOKABLE QVariant getVoiceDataValue(int id, const QString &propertyName) const;
    Q_INVOKABLE QVariant getAnimOnlyDataValue(int id, const QString &propertyName) const;
    Q_INVOKABLE QVariant getAnimationDataValue(int id, const QString &propertyName) const;
    // An absent animation changes nothing; inside a transaction the change is an undoable edit.
    Q_INVOKABLE void setAnimationDataValue(int id, const QString &propertyName, const QVariant &value);
    // Stores a captured picture of a frame (or of a direction or motion, with negative ids
    // below them) as the icons of the items it is the first of; false for a null picture or an
    // item that does not exist (ProjectDataAnimationIcons.cpp).
    Q_INVOKABLE bool saveAnimImage(int animationId, int motionId, int directionId, int frameId, const QVariant &image,
                                   double imageWidth, double imageHeight);
    // An icon's size: the picture fitted into 64 × 64 by integer division, the aspect not kept.
    static QSize animationIconSize(const QSize &picture);
    Q_INVOKABLE QVariant getSceneDataValue(int id, const QString &propertyName) const;
    // The most screens a scene may have across (or down) while it has otherScreenCount the
    // other way, so that its layers fit in memory and their grids cover it.
    Q_INVOKABLE int getMaxSceneScreenCount(bool horizontal, int otherScreenCount) const;
    Q_INVOKABLE QVariant getTilesetDataValue(int id, const QString &propertyName) const;
    // Tileset and scene edits; an id that names no record logs "tilesetData not found" or
    // "SceneData not found" and changes nothing. Selections are lists of [x0, y0, x1, y1].
    Q_INVOKABLE void setTilesetDataValue(int id, const QString &propertyName, const QVariant &value);
    Q_INVOKABLE QVariant getTilesetTileValueMulti(int id, const QVariant &selection, const QString &propertyName) const;
    Q_INVOKABLE void setTilesetTileValueMulti(int id, const QVariant &selection, const QString &propertyName, const QVariant &value);
    Q_INVOKABLE void updateTilesetPluginSetting(int tilesetId, const QString &previousParam);
    // Flat corner lists, four numbers per rectangle.
    Q_INVOKABLE void copyTilesetTileList(int id, const QList<int> &rectangles);
    Q_INVOKABLE QList<int> pasteTilesetTileList(int id, const QList<int> &origin);
    // The number of tile entries cleared; 0 for an unknown tileset.
    Q_INVOKABLE int clearTilesetSelectionArea(int id, const QList<int> &rectangles, int detailTabIndex);
    Q_INVOKABLE QVariantList getTilesetTileDeleteableInfo(int id, const QList<int> &rectangles) const;
    Q_INVOKABLE void setSceneDataValue(int id, const QString &propertyName, const QVariant &value);
    // The scene part views' read and write path: the part's own fields, else its kind's.
    // "initialCamera" tells whether the part is the scene's only camera.
    // The material templates that physics bodies take their values from.
    Q_INVOKABLE QVariantList getPhysicsMaterialList() const;
    Q_INVOKABLE QVariant getScenePartDataValue(bool isScene, int id, int scenePartId, const QString &name);
    Q_INVOKABLE void setScenePartDataValue(bool isScene, int id, int scenePartId, const QString &name,
                                           const QVariant &value);
    // The points of a course part of a scene, by point id.
    Q_INVOKABLE QVariant getSceneCoursePointDataValue(int sceneId, int scenePartId, int pointId, const QString &name);
    Q_INVOKABLE void setSceneCoursePointDataValue(int sceneId, int scenePartId, int pointId, const QString &name,
                                                  const QVariant &value);
    Q_INVOKABLE void addSceneLayer(int sceneId);
    // The layer at a position of the scene's list: its name (system layers below 0 by their
    // own names) and its id; an empty text and -1 when there is none.
    Q_INVOKABLE QString getSceneLayerName(int sceneId, int layerIndex) const;
    // The names of the scene's layers in order; none for an unknown scene.
    Q_INVOKABLE QStringList getSceneLayerNameList(int sceneId) const;
    Q_INVOKABLE int getSceneLayerId(int sceneId, int layerIndex) const;
    Q_INVOKABLE bool isTilesetFolder(int tilesetId) const;
    Q_INVOKABLE void removeSceneLayer(int sceneId, int layerId);
    // Whether any tileset or scene depends on the tile size.
    Q_INVOKABLE bool isTileSizeRefer() const;
    Q_INVOKABLE QVariant getPluginDataValue(int pluginId, const QString &propertyName) const;
    Q_INVOKABLE QVariant getTransitionPortalValue(int portalId, const QString &propertyName) const;
    Q_INVOKABLE void setTransitionPortalValue(int portalId, const QString &name, const QVariant &value);
    Q_INVOKABLE QVariant getTransitionPortalAreaValue(int portalId, int index, const QString &name) const;
    Q_INVOKABLE void setTransitionPortalAreaValue(int portalId, int index, const QString &name, const QVariant &value);
    Q_INVOKABLE QVariant getTransitionPortalMoveValue(int portalId, int index, const QString &name) const;
    Q_INVOKABLE void setTransitionPortalMoveValue(int portalId, int index, const QString &name, const QVariant &value);

    // The screen flow. Edits outside the page's transaction are one undo step each.
    Q_INVOKABLE QVariant getTransitionFlowScreenValue(int screenId, const QString &name) const;
    Q_INVOKABLE void setTransitionFlowScreenValue(int screenId, const QString &name, const QVariant &value);
    Q_INVOKABLE QVariant getTransitionFlowLinkValue(int linkId, const QString &name) const;
    Q_INVOKABLE void setTransitionFlowLinkValue(int linkId, const QString &name, const QVariant &value);
    Q_INVOKABLE QVariant getTransitionFlowGroupValue(int groupId, const QString &name) const;
    Q_INVOKABLE void setTransitionFlowGroupValue(int groupId, const QString &name, const QVariant &value);
    Q_INVOKABLE QStringList getTransitionMoveEffectNameList(bool withConnect) const;
    Q_INVOKABLE int appendNewTransitionFlowScreen(bool scene, int sceneMenuId, int x, int y);
    Q_INVOKABLE int appendNewTransitionFlowGroup(int x, int y);
    Q_INVOKABLE void removeTransitionFlowScreen(int screenId);
    Q_INVOKABLE void removeTransitionFlowLink(int linkId);
    Q_INVOKABLE void removeTransitionFlowGroup(int groupId);
    Q_INVOKABLE void setTransitionFlowGroupCollapsed(int groupId, bool collapsed);
    Q_INVOKABLE void setTransitionFlowGroupScreenIdList(int groupId, const QVariantList &screenIds);
    Q_INVOKABLE int makeAndGetTransitionFlowScreenIdBySceneId(int sceneId);
    Q_INVOKABLE bool isPlacedOnTransitionFlow(bool scene, int sceneMenuId) const;
    Q_INVOKABLE int getTransitionScreenIdByScreenMenuId(bool scene, int sceneMenuId) const;
    Q_INVOKABLE QList<int> getTransitionScreenIdList() const;
    Q_INVOKABLE void copyTransitionFlowLink(int linkId);
    // The copied link between the two screens: the new link id, or -1.
    Q_INVOKABLE int pasteTransitionFlowLink(int screenId1, int screenId2);
    // Names of the pseudo objects (0 the project, -2 to -6) besides the objects' own values.
    Q_INVOKABLE QVariant getObjectDataValue(int id, const QString &propertyName) const;
    // An object's actions and common actions in list order (ProjectDataObjectActions.cpp).
    Q_INVOKABLE QList<int> getObjectActionIdList(int objectId) const;
    Q_INVOKABLE QList<int> getObjectCommonActionIdList(int objectId) const;
    Q_INVOKABLE QVariant getObjectActionValue(int objectId, int actionId, const QString &propertyName) const;
    // The actions showing the motion of the object's own animation, in list order, without
    // those inside collapsed groups; empty for another animation.
    Q_INVOKABLE QList<int> getActionIdListByMotionInfo(int objectId, int animationId, int motionId,
                                                       bool visibleOnly) const;
    Q_INVOKABLE QVariant getObjectDisappearValue(int objectId, const QString &propertyName) const;
    // The objects of the animation whose initial action shows the motion.
    Q_INVOKABLE QList<int> getObjectIdListByMotionInfo(int animationId, int motionId) const;
    // An absent object changes nothing; inside a transaction the change is an undoable edit.
    Q_INVOKABLE void setObjectDataValue(int objectId, const QString &propertyName, const QVariant &value);
    // One field of an object's settings record (ProjectDataObjectActions.cpp); an absent object
    // is reported and changes nothing.
    Q_INVOKABLE void setObjectCommonActionValue(int objectId, int settingId, const QString &name, const QVariant &value);
    Q_INVOKABLE void setObjectConnectValue(int objectId, int settingId, const QString &name, const QVariant &value);
    Q_INVOKABLE void setObjectDamagedValue(int objectId, int settingId, const QString &name, const QVariant &value);
    Q_INVOKABLE void setObjectEffectValue(int objectId, int settingId, const QString &name, const QVariant &value);
    Q_INVOKABLE void setObjectFireBulletValue(int objectId, int settingId, const QString &name, const QVariant &value);
    Q_INVOKABLE void setObjectInvincibleValue(int objectId, int settingId, const QString &name, const QVariant &value);
    Q_INVOKABLE void setObjectViewportLightValue(int objectId, int settingId, const QString &name, const QVariant &value);
    Q_INVOKABLE void setObjectAroundCharacterViewValue(int objectId, const QString &name, const QVariant &value);
    Q_INVOKABLE void setObjectDisappearValue(int objectId, const QString &name, const QVariant &value);
    Q_INVOKABLE void setObjectMoveDispDirectionValue(int objectId, const QString &name, const QVariant &value);
    Q_INVOKABLE void setObjectPhysicsValue(int objectId, const QString &name, const QVariant &value);
    // Remove the settings record at the index of the object's list, with the references to it,
    // in one step; an absent object is reported, an index outside the list changes nothing.
    Q_INVOKABLE void deleteObjectCommonAction(int objectId, int index);
    Q_INVOKABLE void deleteObjectConnect(int objectId, int index);
    Q_INVOKABLE void deleteObjectDamaged(int objectId, int index);
    Q_INVOKABLE void deleteObjectEffect(int objectId, int index);
    Q_INVOKABLE void deleteObjectFireBullet(int objectId, int index);
    Q_INVOKABLE void deleteObjectInvincible(int objectId, int index);
    Q_INVOKABLE void deleteObjectViewportLight(int objectId, int index);
    Q_INVOKABLE void deleteObjectAdditionalDisplay(int objectId, int index);
    // One key-input or link condition of a link of the object.
    Q_INVOKABLE void setObjectActionLinkItemArrayItemValue(int objectId, int linkId, const QString &listName, int index,
                                                           const QString &propertyName, const QVariant &value);
    // The object editor's action graph (ProjectDataActionGraph.cpp). An absent object changes
    // nothing; inside a transaction every change is an undoable edit of the object.
    Q_INVOKABLE int appendNewObjAction(int objectId, int x, int y, int groupId);
    Q_INVOKABLE int appendNewObjGroup(int objectId, int x, int y);
    Q_INVOKABLE int appendNewObjLink(int objectId, int actionId1, int actionId2);
    Q_INVOKABLE void setObjActionLastColor(int a, int r, int g, int b);
    Q_INVOKABLE void setObjGroupLastColor(int a, int r, int g, int b);
    Q_INVOKABLE void setObjLinkLastColor(int a, int r, int g, int b);
    // One value of an action of the object; unknown names and unchanged values change nothing.
    Q_INVOKABLE void setObjectActionValue(int objectId, int actionId, const QString &propertyName,
                                          const QVariant &value);
    // A bunch link passes the value on to the links it stands for first. Besides the link's own
    // values: "coordList" ([[x, y], ...] for its points), "endPointFactor" ([first, second]),
    // "appendInputConditionList" (that many new input conditions) and "appendLinkConditionList"
    // (one new link condition of that kind).
    Q_INVOKABLE void setObjectActionLinkValue(int objectId, int linkId, const QString &propertyName,
                                              const QVariant &value);
    Q_INVOKABLE void setObjectActionGroupCollapsed(int objectId, int groupId, bool collapsed);
    // One value of a group box (99999999: the common actions' group); absent ones change nothing.
    Q_INVOKABLE void setObjectActionGroupValue(int objectId, int groupId, const QString &propertyName,
                                               const QVariant &value);
    // One value of a common action's first link (index 0), action (1) or second link (2).
    Q_INVOKABLE void setObjectCommonActionValue2(int objectId, int id, int index, const QString &propertyName,
                                                 const QVariant &value);
    Q_INVOKABLE void moveObjActionToGroup(int objectId, int actionId, int groupId);
    // A shortcut index of 0 or more removes only that shortcut box.
    Q_INVOKABLE void removeObjAction(int objectId, int actionId, int shortcutIndex);
    // The id of the common action setting whose action this is, or -1.
    Q_INVOKABLE int getCommonActionIdByActionId(int objectId, int actionId) const;
    Q_INVOKABLE void removeObjGroup(int objectId, int groupId);
    Q_INVOKABLE void removeObjLink(int objectId, int linkId);
    Q_INVOKABLE void reverseObjLink(int objectId, int linkId);
    Q_INVOKABLE QString getImageFilename(int id) const;
    Q_INVOKABLE QString getAnimOnlyFilename(int id) const;
    // The names of the animations inside an animation-only resource; empty for an absent id.
    Q_INVOKABLE QStringList getAnimOnlyAnimationNameList(int id) const;
    // An absent id changes nothing; inside a transaction the record records an undoable edit.
    Q_INVOKABLE void setImageDataValue(int id, const QString &propertyName, const QVariant &value);
    Q_INVOKABLE void setFontDataValue(int id, const QString &propertyName, const QVariant &value);
    Q_INVOKABLE void setTextDataValue(int id, const QString &propertyName, const QVariant &value);
    Q_INVOKABLE void setTextDataValue2(int id, const QString &propertyName, const QString &subName, const QVariant &value);
    Q_INVOKABLE void setMovieDataValue(int id, const QString &propertyName, const QVariant &value);
    Q_INVOKABLE void setBgmDataValue(int id, const QString &propertyName, const QVariant &value);
    Q_INVOKABLE void setSeDataValue(int id, const QString &propertyName, const QVariant &value);
    Q_INVOKABLE void setVoiceDataValue(int id, const QString &propertyName, const QVariant &value);
    Q_INVOKABLE void setAnimOnlyDataValue(int id, const QString &propertyName, const QVariant &value);

    // The operation keys of the input mappings, in list order.
    // A plain list, so that scripts can map over it.
    Q_INVOKABLE QVariantList getOperationKeyIdList() const;
    // "id" or "name" of an operation key; an absent key reads id -1 and an empty name.
    Q_INVOKABLE QVariant getOperationKeyValue(int id, const QString &propertyName) const;
    Q_INVOKABLE QVariantList getInputMappingIdList() const;
    // [operation key name, mapping id] of each input mapping in list order; an empty name for a lost key.
    Q_INVOKABLE QVariantList getInputMappingNameIdList() const;
    Q_INVOKABLE QVariant getInputMappingDataValue(int mappingId, const QString &propertyName) const;
    Q_INVOKABLE void setInputMappingDataValue(int mappingId, const QString &propertyName, const QVariant &value);
    Q_INVOKABLE static QString getInputMappingInputName(int controller, int inputId);
    Q_INVOKABLE static int getInputMappingInputIdByName(int controller, const QString &name);
    Q_INVOKABLE static QStringList getInputMappingTemplateNameList();
    Q_INVOKABLE static QStringList getInputMappingControllerTemplateNameList(int controller);
    Q_INVOKABLE static QVariantList getInputMappingControllerTemplateInputIdList(int controller);
    Q_INVOKABLE static int getMappedPcKeyCode(int inputId);
    // The resource drawn by an animation frame: [isImage, resource id, file name, horizontal
    // and vertical division counts, cell index, animation name].
    Q_INVOKABLE QVariantList getResourceInfo(int animationId, int motionId, int directionId, int frame) const;
    Q_INVOKABLE QVariantList getResourceInfoById(int animationId, int motionId, int directionId, int frameId) const;

    // New items and replaced files (ItemAddOperations). The results are the new id, true, or
    // a message for the user, after which the caller undoes its transaction.
    Q_INVOKABLE QVariant addImage(const QString &filename);
    Q_INVOKABLE QVariant addAnimOnly(const QString &filename);
    Q_INVOKABLE QVariant addFont();
    Q_INVOKABLE QVariant addText();
    Q_INVOKABLE QVariant addSwitch(int containerId, const QString &name = QString());
    Q_INVOKABLE QVariant addVariable(int containerId);
    Q_INVOKABLE QVariant changeImage(int imageId, const QString &filename);
    Q_INVOKABLE QVariant checkImage(const QString &filename) const;
    Q_INVOKABLE QVariantMap checkPlugin(int pluginId, const QString &srcFilename, const QString &script);
    Q_INVOKABLE QVariant updateAnimOnly(int itemId, const QString &filename);
    Q_INVOKABLE QVariant updateMovie(int itemId, const QString &filename);
    Q_INVOKABLE QVariant updateSound(int soundType, int itemId, const QString &filename);
    // Probes of a file on a thread of their own (ProjectDataMediaRequests.cpp); every request is
    // answered once with its number, a failure with no format or a size of 0 × 0. A movie id of
    // 0 or more has the movie record take the size, on this thread, before the answer.
    Q_INVOKABLE void requestAudioInfo(int soundId, const QString &filename);
    Q_INVOKABLE void requestMovieSize(int movieId, const QString &filename, int movieRecordId = -1);

    // Switches and variables of an owner (SwitchVariableAccess): 0 the project, else an object.
    static QVariantList getSystemSwitchList();
    static QVariantList getSystemVariableList();
    static QString getSystemSwitchMemo(int id);
    static QString getSystemVariableMemo(int id);
    Q_INVOKABLE bool isSwitchNameBatting(int objectId, int id, const QString &name) const;
    Q_INVOKABLE bool isVariableNameBatting(int objectId, int id, const QString &name) const;
    Q_INVOKABLE int setSwitchName(int objectId, int id, const QString &name);
    Q_INVOKABLE int setVariableName(int objectId, int id, const QString &name);
    Q_INVOKABLE void setSwitchDataValue(int objectId, int id, const QString &propertyName, const QVariant &value);
    Q_INVOKABLE void setVariableDataValue(int objectId, int id, const QString &propertyName, const QVariant &value);
    Q_INVOKABLE int getFirstSwitchId(int objectId) const;
    Q_INVOKABLE int getFirstVariableId(int objectId) const;
    Q_INVOKABLE QVariant getSwitchDataValue(int objectId, int id, const QString &propertyName) const;
    Q_INVOKABLE QVariant getVariableDataValue(int objectId, int id, const QString &propertyName) const;
    Q_INVOKABLE QString getSwitchName(int sceneId, int switchObjectId, int switchQualifierId, int switchId) const;
    Q_INVOKABLE QString getVariableName(int sceneId, int variableObjectId, int variableQualifierId, int variableId) const;
    // "object(qualifier)/action"; empty when the object does not exist.
    Q_INVOKABLE QString getActionName(int objectId, int qualifierId, int actionId) const;
    Q_INVOKABLE QVariantList getSwitchObjectList() const;
    Q_INVOKABLE QVariantList getVariableObjectList() const;
    Q_INVOKABLE QVariantList getSwitchListByObjectId(int id) const;
    Q_INVOKABLE QVariantList getVariableListByObjectId(int id) const;
    Q_INVOKABLE int getSwitchParentId(int id) const;
    Q_INVOKABLE int getVariableParentId(int id) const;
    Q_INVOKABLE QString getVacantSwitchName(int objectId, const QString &base, int minNumWidth) const;
    Q_INVOKABLE QString getVacantVariableName(int objectId, const QString &base, int minNumWidth) const;
    Q_INVOKABLE QString getValidSwitchName(int objectId, const QString &candidate) const;
    Q_INVOKABLE QString getValidVariableName(int objectId, const QString &candidate) const;

    // Resource trees for the popup menus (ResourceTreeJson).
    Q_INVOKABLE QString getSceneTreeJson() const;
    Q_INVOKABLE QString getObjectTreeJsonDisablingPlayerCharacters(int playerBit, const QVariant &objectIdListList) const;
    Q_INVOKABLE QString getSwitchTreeJson(int objectId, bool includeUserDefined) const;
    Q_INVOKABLE QString getVariableTreeJson(int objectId, bool includeUserDefined) const;
    Q_INVOKABLE QString getSwitchObjectTreeJson(bool withNone) const;
    Q_INVOKABLE QString getVariableObjectTreeJson(bool withNone) const;
    Q_INVOKABLE QString getObjectSwitchTreeJson() const;
    Q_INVOKABLE QString getObjectVariableTreeJson() const;
    Q_INVOKABLE QString getSwitchQualifierTreeJson(int sceneId, int switchObjectId, int referenceType) const;
    Q_INVOKABLE QString getVariableQualifierTreeJson(int sceneId, int variableObjectId, int referenceType) const;
    // The parts of one part type of a scene or object, of the kinds whose bit is set in kindMask.
    Q_INVOKABLE QString getScenePartTreeJson(bool isScene, int id, int partType, int kindMask) const;

    // Fixed texts and lists of the pages.
    Q_INVOKABLE QVariant getProjectSettingValue(const QString &propertyName) const;
    Q_INVOKABLE static QString getSystemLayerName(int layerIndex);
    Q_INVOKABLE static QStringList getVariableAssignOperatorStringList();
    Q_INVOKABLE static QStringList getVariableCompareOperatorStringList();
    Q_INVOKABLE static QStringList getObjectCompareOperatorNameList();
    Q_INVOKABLE static QStringList getObjectSwitchConditionNameList();
    Q_INVOKABLE static QStringList getObjectMessageShowTemplateNameList();
    Q_INVOKABLE static QStringList getObjectActionLinkConditionParameterObjectTypeByTypeNameList();
    // The kind names of commands and link conditions.
    Q_INVOKABLE static QString getObjectActionCommandLabel(int commandType);
    Q_INVOKABLE static QString getObjectActionLinkConditionLabel(int type);
    static QString getReferrerSeparator();

    // Copies the scene's whole-scene image cache to a file the user chose.
    Q_INVOKABLE bool saveSceneImageCacheToFile(int sceneId, const QString &filename) const;
    // Scenes whose data a running test play is to be sent again: every applied scene edit
    // marks its scene; the sender takes the set and empties it.
    Q_INVOKABLE void setPlayerSceneDataDirty(int sceneId);
    QSet<int> takePlayerSceneDirtySet();
    // The same for objects: every applied object edit marks its object.
    Q_INVOKABLE void setPlayerObjectDataDirty(int objectId);
    QSet<int> takePlayerObjectDirtySet();
    // A part's owner: its scene, or the object whose physics layout holds it.
    void setPlayerPartOwnerDirty(bool isScene, int ownerId);

    // Choice lists and conversions for the user interface
    Q_INVOKABLE static QString getLangCodeByLanguage(int language);
    Q_INVOKABLE static int getLanguageByLangCode(const QString &langCode);
    Q_INVOKABLE static QString getGameTypeName(int gameType);
    Q_INVOKABLE static QVariant getDamageAttributeList();
    Q_INVOKABLE static QStringList getDirectionInputTypeNameList();
    Q_INVOKABLE static QString getCandidateName(const QString &projectBasePath);
    Q_INVOKABLE QString getGlobalObjectName() const;
    // The one-line label of a filter effect given as JSON text; empty for empty or unreadable text.
    Q_INVOKABLE static QString getFilterEffectLabel(const QString &filterEffectJson);

    // Value getters of objects' sub-settings, scene layers and parts, timelines; a missing object
    // logs "object not found" where the setting has no list of its own, and every getter
    // answers a default record's value or an empty list.
    Q_INVOKABLE QVariant getObjectActionGroupValue(int objectId, int groupId, const QString &propertyName) const;
    Q_INVOKABLE QVariant getObjectActionLinkValue(int objectId, int linkId, const QString &propertyName) const;
    Q_INVOKABLE QList<int> getObjectBulletIdList(int objectId) const;
    Q_INVOKABLE QList<int> getObjectViewportLightIdList(int objectId) const;
    Q_INVOKABLE QVariant getObjectAroundCharacterViewValue(int objectId, const QString &propertyName) const;
    Q_INVOKABLE QVariant getObjectMoveDispDirectionValue(int objectId, const QString &propertyName) const;
    Q_INVOKABLE QVariant getObjectPhysicsValue(int objectId, const QString &propertyName) const;
    Q_INVOKABLE QVariant getObjectFireBulletValue(int objectId, int bulletId, const QString &propertyName) const;
    Q_INVOKABLE QVariant getObjectEffectValue(int objectId, int effectId, const QString &propertyName) const;
    Q_INVOKABLE QVariant getObjectConnectValue(int objectId, int connectId, const QString &propertyName) const;
    Q_INVOKABLE QVariant getObjectViewportLightValue(int objectId, int id, const QString &propertyName) const;
    Q_INVOKABLE QVariant getObjectInvincibleValue(int objectId, int id, const QString &propertyName) const;
    Q_INVOKABLE QVariant getObjectDamagedValue(int objectId, int id, const QString &propertyName) const;
    Q_INVOKABLE QVariant getObjectCommonActionValue(int objectId, int id, const QString &propertyName) const;
    // Index 0 the first embedded link, 1 the embedded action, 2 the second link.
    Q_INVOKABLE QVariant getObjectCommonActionValue2(int objectId, int id, int index, const QString &propertyName) const;
    Q_INVOKABLE QList<int> getSceneLayerIdList(int sceneId) const;
    // Part type negative: every part.
    Q_INVOKABLE QList<int> getScenePartIdList(bool isScene, int itemId, int partType) const;
    Q_INVOKABLE QList<int> getScenePartIdListByMotionInfo(int sceneId, int animationId, int motionId,
                                                          bool visibleOnly) const;
    Q_INVOKABLE QList<int> getTimelineKeyframeList(int animationId, int motionId, int directionId, int id);
    // The cells (1/60 s) of the frame row; 0 without a resource or a record.
    Q_INVOKABLE int getTimelineTotalFrameCount(int animationId, int motionId, int directionId);
    // [true, valid] where a keyframe starts at the cell (valid: not an empty keyframe), [false]
    // elsewhere; an empty list for an effect's area tracks; false without the animation, its
    // direction or the track.
    Q_INVOKABLE QVariant getTimelineKeyframeInfo(int animationId, int motionId, int directionId, int timelineId,
                                                 int cell);
    // A track's "name", "timelineType", "locked" and "previewVisible"; 99999998 reads the
    // direction's "frameLocked" and "framePreviewVisible".
    Q_INVOKABLE QVariant getTimelineInfoValue(int animationId, int motionId, int directionId, int id,
                                              const QString &propertyName);
    // A timeline's "name" and "timelineType", else its area value at the frame, held or interpolated.
    Q_INVOKABLE QVariant getTimelineAreaValue(int animationId, int motionId, int directionId, int timelineId, int frame,
                                              const QString &propertyName);
    // The value at each frame ("isKey": an area starts there), combined as the other Multi getters.
    Q_INVOKABLE QVariant getTimelineAreaValueMulti(int animationId, int motionId, int directionId, int timelineId,
                                                   const QList<int> &frameList, const QString &propertyName);
    // "Frame" for the frame row (99999998), else the word of the track's type.
    static QString getTimelineTypeName(int timelineId, int timelineType);
    // The name, or "stem(n)" after the highest such name, among the animation's motions or
    // the motion's directions; unchanged when the animation or motion is missing.
    Q_INVOKABLE QString getValidMotionName(int animationId, const QString &candidate);
    Q_INVOKABLE QString getValidDirectionName(int animationId, int motionId, const QString &candidate);
    // Animations of one type (all for a negative type), effects, particles; plug-ins (type 2: the
    // auto-tile plug-ins only).
    Q_INVOKABLE QString getAnimationTreeJson(int animType) const;
    Q_INVOKABLE QString getEffectTreeJson() const;
    Q_INVOKABLE QString getParticleTreeJson() const;
    Q_INVOKABLE QString getPluginTreeJson(int pluginType) const;

    // Add operations: a copy of a frame at the end of its list (no undo), the new frame's id or
    // -1; a new viewport light of an object (undoable in a transaction), its id or -1.
    Q_INVOKABLE int appendAnimationFrameWithCopy(int animationId, int motionId, int directionId, int frameId);
    Q_INVOKABLE int addObjectViewportLight(int objectId);
    // After a load: the animations that draw from the animation-only resource rebuild their
    // frames from it, and drop what lies beyond its end.
    void adjustAnimOnlyReference(int animOnlyId);

    // Project creation: an empty project from its settings (a JSON object text), written into
    // projectBasePath/projectName; the caller opens it.
    Q_INVOKABLE bool createProject(const QString &projectName, const QString &projectBasePath,
                                   const QString &settings);
    // A project from the template of a game type, or from a template archive, with the title;
    // errors go to error, steps to progress. The Async forms run the same on the caller's thread
    // and emit finished() when they succeed.
    Q_INVOKABLE bool createProjectByGameType(const QString &projectName, const QString &projectBasePath, int gameType,
                                             const QString &gameTitle);
    Q_INVOKABLE void createProjectByGameTypeAsync(const QString &projectName, const QString &projectBasePath,
                                                  int gameType, const QString &gameTitle);
    // Passes created on, telling whoever listens (the tutorial player) of a new project.
    bool reportCreated(bool created);
    Q_INVOKABLE bool createProjectByZipFilename(const QString &projectName, const QString &projectBasePath,
                                                const QString &zipFilename, const QString &gameTitle);
    Q_INVOKABLE void createProjectByZipFilenameAsync(const QString &projectName, const QString &projectBasePath,
                                                     const QString &zipFilename, const QString &gameTitle);
    // The open project copied into the empty destination and saved there, which it then is: true,
    // false when the save failed, or the copy's error text.
    Q_INVOKABLE QVariant copyAndSaveProject(const QString &srcProjectPath, const QString &dstProjectPath);
    Q_INVOKABLE void copyAndSaveProjectAsync(const QString &srcProjectPath, const QString &dstProjectPath);
    // Removes the folder with what it holds and makes it again, empty.
    bool createAndClearDir(const QString &path);
    // A save's copy of a resource file to its record's regular name; a file that several
    // records share is copied once per save.
    bool copyResourceFile(const QString &srcPath, const QString &dstPath);

    // Project settings
    QString getGameIcon() const { return mGameIcon; }
    void setGameIcon(const QString &gameIcon);
    Q_INVOKABLE QString getGameIconSrcFilename() const { return mGameIconSrcFilename; }
    Q_INVOKABLE void setGameIconSrcFilename(const QString &gameIconSrcFilename);
    // True, or the text that says why the icon stayed as it was.
    Q_INVOKABLE QVariant updateGameIcon(const QString &gameIconFilename);
    int getGameType() const { return mGameType; }
    void setGameType(int gameType);
    Q_INVOKABLE int getPlayerCount() const { return mPlayerCount; }
    Q_INVOKABLE void setPlayerCount(int playerCount);
    int getTileWidth() const { return mTileWidth; }
    void setTileWidth(int tileWidth);
    int getTileHeight() const { return mTileHeight; }
    void setTileHeight(int tileHeight);
    int getScreenWidth() const { return mScreenWidth; }
    void setScreenWidth(int screenWidth);
    int getScreenHeight() const { return mScreenHeight; }
    void setScreenHeight(int screenHeight);
    // Both sizes in one edit; the flip signals follow once both are set.
    Q_INVOKABLE void setScreenWidthHeight(int screenWidth, int screenHeight);
    Q_INVOKABLE int getLoadingSceneId() const { return mLoadingSceneId; }
    Q_INVOKABLE void setLoadingSceneId(int sceneId);
    int getScreenSettings() const { return mScreenSettings; }
    void setScreenSettings(int screenSettings);
    Q_INVOKABLE int getWindowMagnification() const { return mWindowMagnification; }
    Q_INVOKABLE void setWindowMagnification(int value);
    Q_INVOKABLE bool getMagnifyWindow() const { return mMagnifyWindow; }
    Q_INVOKABLE void setMagnifyWindow(bool value);
    bool getDisplayMenuBar() const { return mDisplayMenuBar; }
    void setDisplayMenuBar(bool display);
    bool getDisplayMousePointer() const { return mDisplayMousePointer; }
    void setDisplayMousePointer(bool display);
    Q_INVOKABLE bool getScreenEffectFlag(int index) const;
    Q_INVOKABLE void setScreenEffectFlag(int index, bool flag);
    Q_INVOKABLE double getScreenEffectValue(int index) const;
    void setScreenEffectValue(int index, double value);
    double getScreenEffectAnalogTv() const { return getScreenEffectValue(ScreenEffectAnalogTv); }
    void setScreenEffectAnalogTv(double value) { setScreenEffectValue(ScreenEffectAnalogTv, value); }
    double getScreenEffectDefocus() const { return getScreenEffectValue(ScreenEffectDefocus); }
    void setScreenEffectDefocus(double value) { setScreenEffectValue(ScreenEffectDefocus, value); }
    double getScreenEffectRetroGameMachine() const { return getScreenEffectValue(ScreenEffectRetroGameMachine); }
    void setScreenEffectRetroGameMachine(double value) { setScreenEffectValue(ScreenEffectRetroGameMachine, value); }
    QString initialLocale() const { return mInitialLocale; }
    void setInitialLocale(const QString &locale) { mInitialLocale = locale; }

    // Direct access for the project settings command, which must not notify.
    QVariant getProjectSetting(const QString &name, int index = -1) const;
    bool setProjectSetting(const QString &name, const QVariant &value, int index = -1);
    // What a setter does after it changed a setting: its signals and, with follow, what follows
    // the setting (scenes and tilesets the tile and screen sizes). Undo and redo of a setting
    // emit the signals only: what followed was recorded in the same step and is undone with it.
    void projectSettingApplied(const QString &name, int index = -1, bool follow = true);

    // Plug-in scripts
    QJSEngine *lockAndGetScriptEngine();
    void unlockScriptEngine();
    // Made and set up on first use, so that a project without plug-ins never starts it.
    PluginScriptEngine &pluginScriptEngine();
    // Opens the window's script error dialog for an error of the plug-in's script.
    void reportPluginScriptError(int pluginId, const QJSValue &error);
    Q_INVOKABLE void initScript();
    Q_INVOKABLE QVariantMap isValidPlugin(const QString &script, int pluginId);
    Q_INVOKABLE QVariantMap loadPlugin(const QString &script, int pluginId);
    Q_INVOKABLE void unloadPlugin(int pluginId);
    // Every object's plug-in commands and conditions follow their custom ids (-1: every plug-in).
    Q_INVOKABLE void adjustPluginReference(int pluginId);
    // What the loaded plug-ins declare: "actionCommandNameByIndex", "linkConditionNameByIndex",
    // "actionCommandNameById" (a name, or the text of a lost entry) and "actionCommandAvailable"
    // come from the declarations; other keys are asked of the plug-in scripts.
    Q_INVOKABLE QVariant getPluginData(int pluginId, const QString &propertyName, const QVariant &extra);
    Q_INVOKABLE void updatePluginInternalJson();
    Q_INVOKABLE void updatePluginSetting(int pluginId);
    // Validates and loads every enabled plug-in; those that fail are disabled and their names returned.
    QStringList checkPlugins();
    // Runs the enabled plug-ins of a freshly opened project when the user trusts them as they
    // are; otherwise they stay idle with their records unchanged and the window is asked
    // (pluginTrustRequested). Shift held switches them all off. Gives the report for the
    // user: that Shift switched them off, or the names of those that failed (empty: none).
    QString startPlugins();
    static QString disabledPluginsReport(const QStringList &names);
    // The user's "Run plug-ins": trusts the project's plug-ins as they are now and runs them.
    Q_INVOKABLE void runPlugins();
    // Runs the plug-in from the picked script (JavaScript text; compiled for a CoffeeScript
    // source): true, or the error text. Undoable inside a transaction.
    Q_INVOKABLE QVariant updatePlugin(int pluginId, const QString &srcFilename, const QString &script);
    Q_INVOKABLE void setPluginDataValue(int pluginId, const QString &propertyName, const QVariant &value);
    // The loaded plug-in's texts and parameter descriptors, type-checked
    // (PluginScriptEngine::infoText, PluginScriptEngine::parameterDescriptors).
    Q_INVOKABLE QString getPluginText(int pluginId, const QString &category);
    Q_INVOKABLE QVariantList getPluginParameters(int pluginId, const QString &category);
    // The loaded plug-in's declared action commands or link conditions, each checked and null
    // where an element is no declaration (PluginScriptEngine::declarations).
    Q_INVOKABLE QVariantList getPluginDeclarations(int pluginId, const QString &category);
    Q_INVOKABLE bool isPluginLoaded(int pluginId);
    // The loaded plug-ins' ids in the order they were loaded (that of Vexa.plugins).
    Q_INVOKABLE QList<int> getLoadedPluginIds();
    // Whether the loaded plug-in answers the category with a list (an empty one too).
    Q_INVOKABLE bool pluginAnswersList(int pluginId, const QString &category);
    // The scene canvas after drawing tiles: the auto-tile plug-in of each tileset drawn into the
    // area (in tiles) of the layer lays out the quarters of its tiles, inside the open transaction.
    Q_INVOKABLE void updateAutoTileArea(int sceneId, int layerIndex, int x, int y, int width, int height);
    bool pluginsIdle() const { return mPluginsIdle; }

public slots:
    void onConnectionCountChanged();
    void onPluginCheckRequested(QObject *requester);
    void onInvokeAlertRequested(const QString &message);
    // The end of a load: an empty undo stack, nothing modified, the project open.
    void markProjectLoaded();
    // Every scene's new icon reaches the views as sceneIconChanged.
    void onSceneIconChanged(int sceneId);

signals:
    void logSizeChanged(quint32 size);
    void projectNameChanged();
    void modifiedChanged();
    void projectLoadedChanged();
    void projectSaved();
    // A new project folder was made, directly or by a background job.
    void projectCreated();
    void errorChanged();
    void progressChanged();
    void finished();
    // The progress dialog listens to these of every job it shows; no project job sends them.
    void scriptRequested();
    void messageChanged(const QString &message);
    void mimeTypeChanged();
    // The first picture of the motion may have changed: the views showing it fetch it again.
    void motionIconChanged(int animationId, int motionId);
    void frameIconChanged(int animationId, int motionId, int directionId, int frameId);
    void directionImageChanged(int animationId, int motionId, int directionId);
    void directionIconChanged(int animationId, int motionId, int directionId);
    void animationDirectionUpdated(int animationId, int motionId, int directionId);
    void sceneIconChanged(int sceneId);
    // A new whole-scene picture is in the scene's image cache.
    void sceneImageCacheUpdated(int sceneId);
    void keyboardModifiersChanged();
    void playerObjectIdChanged();
    void playerInstanceIdChanged();
    // Every report of the previewed instance, also one that changes nothing: a connect that
    // found no place for the object answers with the ids it had, -1.
    void playerInstanceReported();
    void connectionCountChanged();
    void playerActionIdChanged();
    void playerLinkIdChanged();
    void playerSceneIdChanged();
    void playerPreviewModeChanged();
    void playerProjectFilenameChanged();
    void playerObjectSetJsonChanged(int objectId);
    void particleFeedbackCaptureReceived();
    void particleFinished();
    // The runtime could not be started; the text says why.
    void playerStartFailed(const QString &reason);
    void cancelOperationRequested();
    void sceneLayerRefreshRequested(int sceneId, int layerIndex);
    // A cell of a layer was first written by its edit command, or by a plug-in: the canvas redraws it.
    void sceneLayerTileChanged(int sceneId, int layerIndex, int screenTileX, int screenTileY);
    void setLayoutDrawModeRequested(int drawMode);
    void tilesetDataDeleted(int id);
    void gameIconChanged(const QString &gameIcon);
    void gameTypeChanged();
    void tileWidthChanged();
    void tileHeightChanged();
    void screenWidthChanged();
    void screenHeightChanged();
    void flipScreenWidthChanged();
    void flipScreenHeightChanged();
    void screenSettingsChanged();
    void displayMenuBarChanged();
    void displayMousePointerChanged();
    void screenEffectFlagChanged(int type);
    void screenEffectAnalogTvChanged();
    void screenEffectDefocusChanged();
    void screenEffectRetroGameMachineChanged();
    void invokeAlertRequested(const QString &message);
    void pluginCheckRequested(QObject *requester);
    void pluginsIdleChanged();
    // Asks the user whether the named plug-ins may run; the answer is runPlugins or nothing.
    void pluginTrustRequested(const QStringList &pluginNames);
    void audioInfoObtained(int soundId, const QString &mediaType, const QString &audioFormat, int audioRate,
                           int audioChannels);
    void movieSizeObtained(int movieId, int width, int height);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // updateDigest's work, giving the digest recorded (empty when the file cannot be read).
    QByteArray recordDigest(const QString &path, const QByteArray &bytes);
    // Test play (ProjectDataPlayerLink.cpp)
    void resetPlayerState();
    // Hands the data of the last start to the linked runtime, or starts one on it.
    void sendPlayerData();
    // Asks the linked runtime to load the data of the last start; its report ends the wait.
    void askPlayerToLoad();
    // The running game goes with the project; a later start begins afresh.
    void endPlayerLink();
    // "data/empty.json": the project's sizes and default records, no content.
    QByteArray emptyProjectJson() const;
    void showPlayerFrame(const uchar *pixels, int width, int height);
    void failPlayerStart(const QString &reason);
    // "data/nativePlugins.json" for the game of the test play: the native plug-ins while the user's
    // word covers them as they are now, else no list, so that the runtime loads none.
    bool writeNativePluginList();
    // To every linked runtime, without a log line.
    void broadcastToPlayer(const QString &message);

    void onTimerTimeout();
    void onMovieSizeProbed(int requestId, int movieRecordId, int width, int height);
    // The scenes and tilesets follow a new tile size or screen size.
    void followTileSize(bool width);
    void followScreenSize(bool width);
    void deliverCaptureRequests();
    template<class T> TreeDataTemplate<T> *objectCollection(int objectId, TreeDataTemplate<T> ObjectData::*list);
    // The scene's parts or the object's physics layout; none when the owner is gone.
    TreeDataTemplate<ScenePartData> *ownedParts(bool isScene, int ownerId);
    template<class T> TreeDataTemplate<T> *creationCollection(T *kind, const QVariant &key) { return treeData(kind, key); }
    TreeDataTemplate<VariableData> *creationCollection(VariableData *kind, const QVariant &key);
    TreeDataTemplate<SwitchData> *creationCollection(SwitchData *kind, const QVariant &key);
    // Assigns a setting, or records the change as an undoable command inside a transaction.
    bool changeProjectSetting(const QString &name, const QVariant &value, int index = -1);
    void emitScreenEffectValueChanged(int index);
    template<class T> void copyTreeList(const TreeDataTemplate<T> &list, const QList<int> &idList,
                                        const QString &kind, const char *function);
    template<class T> QList<int> pasteTreeList(TreeDataTemplate<T> &list, const QString &kind, int targetId);
    bool saveResourceFiles();
    // Temporary files of killed saves; the folder is ours while the project is open.
    void removeStaleTemporaries();
    // The resource folders of the project folder, made where missing.
    bool makeProjectFolders() const;
    bool saveGameIcon();
    bool writeProjectFile();
    bool writeFile(const QString &path, const QByteArray &bytes);
    static QString settingsJumpLink();
    // "Vexa.version" of the plug-in scripts.
    static QString scriptVersion();
    // Calls a function of the shell's window with three arguments, missing ones empty.
    static void callApplicationMain(const char *function, const QVariantList &arguments);

    struct SettingTables {
        QHash<QString, QString ProjectData::*> strings;
        QHash<QString, int ProjectData::*> ints;
        QHash<QString, bool ProjectData::*> bools;
    };
    static const SettingTables &settingTables();

    struct CaptureRequest {
        int animationId;
        int motionId;
        int directionId;
        int frameId;
        int frame;
    };

    static ProjectData *sInstance;
    static QPointer<QObject> sApplicationMain;

    quint32 mProcessId;
    QString mProjectFilename;
    bool mModified = false;
    bool mProjectLoaded = false;
    QString mError;
    QString mMimeType;
    QString mMimeKind;
    QByteArray mMimeBytes;
    QList<int> mTilePasteInfo = { 0, 0, 0 };
    QList<int> mScenePartPasteInfo = { 0, 0, 0 };
    QSet<int> mPlayerSceneDirtySet;
    QSet<int> mPlayerObjectDirtySet;
    int mKeyboardModifiers = 0;
    int mProcessFileMax = 0;
    int mProcessFileCount = 0;
    QString mPendingJumpLink;
    QMutex mCaptureMutex;
    QList<CaptureRequest> mCaptureRequests;
    QTimer mTimer;
    int mPlayerObjectId = -1;
    int mPlayerInstanceId = -1;
    int mPlayerActionId = -1;
    int mPlayerLinkId = -1;
    int mPlayerSceneId = -1;
    QString mPlayerPreviewMode;
    QString mPlayerProjectFilename;
    bool mStartScene = true;
    QString mPlayerDataFilename;
    // The runtime was asked to load mPlayerDataFilename and has not reported it since.
    bool mPlayerDataAsked = false;
    QString mPlayerEmptyDataFilename;
    QMutex mDigestFileMutex;
    FileWriter mFileWriter;
    mutable QMutex mMissingFilesMutex;
    QStringList mMissingResourceFiles;

    // The object for a value getter; null, with the warning "object not found", when missing.
    const ObjectData *objectForValue(int objectId, const char *function, const QString &propertyName) const;

    // The save's copies so far: source file to the first regular name it was copied to.
    QHash<QString, QString> mSavedResourceCopies;
    std::unique_ptr<PluginScriptEngine> mScriptEngine;
    bool mPluginsIdle = false;
    // Vexa.ui, Vexa.scenes, Vexa.tilesets, Vexa.images and Vexa.settings, made anew on every set-up.
    void installScriptObjects();
    QList<QObject *> mScriptObjects;
    void setPluginsIdle(bool idle);
    QStringList enabledPluginScripts() const;
    // What the user's word to run the project's plug-ins covers: the enabled plug-ins' scripts
    // and the native plug-ins' libraries.
    QStringList pluginFilesToTrust() const;

    // The collections and records, owned by value out of this header.
    std::unique_ptr<ProjectCollections> mCollections;

    QString mGameIcon;
    QString mGameIconSrcFilename;
    int mGameType = -1;
    int mPlayerCount = 1;
    int mTileWidth = kDefaultTileSize;
    int mTileHeight = kDefaultTileSize;
    int mScreenWidth = kDefaultScreenWidth;
    int mScreenHeight = kDefaultScreenHeight;
    int mLoadingSceneId = -1;
    int mScreenSettings = 1;
    int mWindowMagnification = 2;
    bool mMagnifyWindow = false;
    bool mDisplayMenuBar = true;
    bool mDisplayMousePointer = true;
    bool mScreenEffectFlag[kScreenEffectCount] = {};
    double mScreenEffectValue[kScreenEffectCount] = {};
    QString mInitialLocale;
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
