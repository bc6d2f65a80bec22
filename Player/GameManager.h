#pragma once

#include "Timer.h"

#include "base/CCArray.h"
#include "data/MoveSettingData.h"
#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/document.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cocos2d {
class Layer;
class Scene;
class PhysicsWorld;
class PhysicsContact;
class PhysicsContactPreSolve;
} // namespace cocos2d

namespace vexa {
class Object;
class Scene;
class SceneLayer;
namespace data {
class PlayData;
class PlayObjectData;
class PlaySwitchData;
class PlayVariableData;
class ObjectData;
class ProjectData;
class SceneData;
class SwitchVariableAssignData;
} // namespace data
} // namespace vexa

/**
 * The runtime's central singleton: the loaded project and its play state, the running scene and
 * the state that scene changes, portals and loading share, the lists kept across scene changes,
 * and the one implementation of switch and variable addressing. Created on first use during
 * launch, freed by purge at shutdown.
 */
class GameManager : public cocos2d::Ref {
public:
    /** A player (number 1 to 4) that arrives through a portal and is not created at a start point. */
    class IgnoreCreateObjectData : public cocos2d::Ref {
    public:
        static IgnoreCreateObjectData* create(int playerNo, int objectId)
        {
            return vexa::data::createRecord<IgnoreCreateObjectData>(playerNo, objectId);
        }
        VEXA_VALUE(int, PlayerNo, 0)
        VEXA_VALUE(int, ObjectId, 0)

    protected:
        IgnoreCreateObjectData() = default;
        virtual bool init(int playerNo, int objectId)
        {
            setPlayerNo(playerNo);
            setObjectId(objectId);
            return true;
        }

    private:
        VEXA_RECORD
    };

protected:
    GameManager();
    ~GameManager() override;

public:
    /** Once per frame: play time, the pending request, resource loading and the plug-ins' update. */
    virtual void update(float seconds);

    // The state the scenes, portals and the loading screen share, as get/set pairs. Object
    // members are retained by their setters.
    virtual vexa::data::ProjectData* getProjectData() const { return _projectData; }
    virtual void setProjectData(vexa::data::ProjectData* projectData);
    virtual vexa::data::PlayData* getPlayData() const { return _playData; }
    virtual void setPlayData(vexa::data::PlayData* playData);
    /** The running scene, which registers itself when it starts and clears the entry when it stops. */
    virtual vexa::Scene* getCurrentScene() const { return _currentScene; }
    virtual void setCurrentScene(vexa::Scene* scene);
    /** The project's loading scene, shown during scene changes that load for long. */
    virtual vexa::Scene* getLoadingScene() const { return _loadingScene; }
    virtual void setLoadingScene(vexa::Scene* scene);
    /** The layer of the canvas to which the running scene is added. */
    virtual cocos2d::Layer* getCurrentLayer() const { return _currentLayer; }
    virtual void setCurrentLayer(cocos2d::Layer* layer);
    virtual int getPrevSceneId() const { return _prevSceneId; }
    virtual int getNextSceneId() const { return _nextSceneId; }
    /** The step of the loading gate of a scene change (0 idle … 6 loading scene removed). */
    virtual int getStateLoading() const { return _stateLoading; }
    virtual void setStateLoading(int state) { _stateLoading = state; }
    virtual vexa::Timer* getLoadingTimer() const { return _loadingTimer.get(); }
    virtual void setLoadingTimer(vexa::Timer* timer) { _loadingTimer.reset(timer); }
    VEXA_VALUE(bool, NeedTerminateScene, false)
    VEXA_VALUE(bool, NeedPortalMove, false)
    VEXA_VALUE(bool, NeedSceneChange, false)
    VEXA_RETAIN(vexa::data::MoveSettingData, PortalData)
    /** Array of `vexa::PortalTouchedData`: the players a portal move carries. */
    VEXA_RETAIN(cocos2d::__Array, PortalTouchedPlayerList)
    VEXA_VALUE(bool, IsPortalMoving, false)
    VEXA_VALUE(bool, IsSceneMoving, false)
    // Object lists kept across scene changes, read and written by the scene layers.
    VEXA_RETAIN(cocos2d::__Array, SceneChangeReappearObjectList)
    VEXA_RETAIN(cocos2d::__Array, NotReappearObjectList)
    VEXA_RETAIN(cocos2d::__Array, CommandReappearObjectList)
    /** `vexa::ObjectTakeoverStatesData` collected at scene ends for the next scene's layers. */
    VEXA_RETAIN(cocos2d::__Array, SceneEndTakeoverStatesObjectList)

public:
    /** A background-music fade-out of a scene move is running. */
    virtual bool getIsBgmFadeOut() const { return _isBgmFadeOut; }
    virtual void setIsBgmFadeOut(bool fadeOut) { _isBgmFadeOut = fadeOut; }
    /** The scene of a loaded save. */
    virtual int getLoadSceneId() const { return _loadSceneId; }
    virtual void setLoadSceneId(int id) { _loadSceneId = id; }
    virtual int getPreMoveBgmId() const { return _preMoveBgmId; }
    virtual void setPreMoveBgmId(int id) { _preMoveBgmId = id; }
    virtual bool getPreMoveBgmLoopFlag() const { return _preMoveBgmLoopFlag; }
    virtual void setPreMoveBgmLoopFlag(bool loop) { _preMoveBgmLoopFlag = loop; }
    /** Whole seconds of play, from a monotonic clock. */
    virtual double getCurrentTime() const { return _currentTime; }
    virtual void setCurrentTime(double seconds) { _currentTime = seconds; }
    virtual vexa::Timer* getTimer() const { return _timer.get(); }
    virtual void setTimer(vexa::Timer* timer) { _timer.reset(timer); }
    virtual const std::string& getProjectFilePath() const { return _projectFilePath; }
    virtual void setProjectFilePath(const std::string& path) { _projectFilePath = path; }
    virtual const std::string& getAppName() const { return _appName; }
    virtual void setAppName(const std::string& name) { _appName = name; }
    virtual const std::string& getAppVersion() const { return _appVersion; }
    virtual void setAppVersion(const std::string& version) { _appVersion = version; }
    virtual const std::string& getEditorLocale() const { return _editorLocale; }
    virtual void setEditorLocale(std::string locale) { _editorLocale = std::move(locale); }
    /** `IgnoreCreateObjectData` of the players that arrive through a portal. */
    VEXA_RETAIN(cocos2d::__Array, IgnoreCreatePlayerList)

public:
    virtual int getLoadedBgmId() const { return _loadedBgmId; }
    virtual void setLoadedBgmId(int id) { _loadedBgmId = id; }
    virtual bool getLoadedBgmLoop() const { return _loadedBgmLoop; }
    virtual void setLoadedBgmLoop(bool loop) { _loadedBgmLoop = loop; }
    virtual cocos2d::PhysicsWorld* getPhysicsWorld() const { return _physicsWorld; }
    virtual float getAirResistance() const { return _airResistance; }
    virtual void setAirResistance(float value) { _airResistance = value; }
    virtual bool getAlivePhysicsObj() const { return _alivePhysicsObj; }
    virtual void setAlivePhysicsObj(bool alive) { _alivePhysicsObj = alive; }

    static GameManager* getInstance();
    /** The manager when it exists; never creates it (for late callbacks). */
    static GameManager* getExistingInstance();
    /** Tears the runtime down and frees the manager; nothing when it does not exist. */
    static void purge();

    /** The folder of a project data file: the path up to its second-to-last '/', or empty. */
    static std::string getProjectPathFromProjectFile(const std::string& path);

    /**
     * Reads the project data file through the file access (decrypted when stored encrypted).
     * When it parses into a project, the project (kept when one is loaded already) gets new
     * play data; a missing, unparsable or incomplete file changes nothing and is not told
     * (its caller tells it, with getProjectLoadProblem). True when the manager has project
     * data afterwards.
     */
    bool loadJsonFile(const std::string& path);
    /** Why the last loadJsonFile read no project from its file; empty when it read one. */
    const std::string& getProjectLoadProblem() const { return _projectLoadProblem; }
    /** The same as loadJsonFile. */
    bool loadProjectData(const std::string& path);
    /** The folder of the running program, ending in "/"; empty when it cannot be told. */
    static std::string getProgramFolder();
    /** The program folder followed by "game_data.json". */
    static std::string getFilePath();
    /** Shows or hides the mouse cursor of the director's view. */
    void setCursorVisible(bool visible);

    // The running scene and its canvas.
    /** Whether objects of the type stay out of play: types the project lacks, and those for test plays only. */
    bool isTestplayOnlyObject(int objectId) const;
    /** The object that the file names; none, with a line in the log saying who named it and what
     *  follows ("the save", "it is not restored"), when the project does not have it. */
    vexa::data::ObjectData* objectNamedBy(int objectId, const std::string& file, const std::string& namer,
                                          const std::string& outcome) const;
    /** The object a command or plug-in asks to make; none, with a line in the log, when the project does not have it. */
    vexa::data::ObjectData* objectToMake(int objectId) const;
    /** Steps the physics world and slows bodies by air drag; the running scene calls it once per full tick. */
    void updatePhysics(float seconds);
    int getPhysicsIterations() const;
    void setPhysicsIterations(int iterations);
    /** Gravity in metres per second² along the angle (clockwise from up). */
    void setGravity(float gravity, float degree);
    // The contact listener of the canvas's world: which shapes collide, and the physics parts
    // that touch objects.
    bool onContactBeginCallback(cocos2d::PhysicsContact& contact);
    bool onContactPreSolveCallback(cocos2d::PhysicsContact& contact, cocos2d::PhysicsContactPreSolve& solve);
    void onContactSeparateCallback(cocos2d::PhysicsContact& contact);
    /** A one-way tile edge from a to b stops a body only when the body lies on its left. */
    static bool checkPassTile(const cocos2d::Vec2& a, const cocos2d::Vec2& b, const cocos2d::Vec2& position);
    /**
     * Whether a slope from start to end (its left and right ends, in engine coordinates) stops a
     * body at the position: not from the side it may be passed from.
     */
    static bool checkPassSlope(const cocos2d::Vec2& start, const cocos2d::Vec2& end, bool passableFromUpper,
                               bool passableFromLower, const cocos2d::Vec2& position);

    // Resources of the next scene, loaded ahead.
    /** Starts loading the images the scene draws into the texture cache; ignored while a load runs. */
    void loadResources(vexa::data::SceneData* sceneData);
    void loadResources(int sceneId);
    /** Once per frame: loading (1) becomes loaded (2) when every image is in, loaded becomes idle (0). */
    void updateLoadResources();
    /** 0 idle, 1 loading, 2 every requested image loaded (for one frame). */
    int getLoadResourcesState() const { return _loadResourcesState; }
    /** The requested image paths, with 1 for those loaded. */
    const std::map<std::string, int>& getLoadResourcesList() const { return _loadResourcesList; }
    /** Preloads the sound effects that the scene's tiles, animations and commands play. */
    void preloadSceneData(vexa::data::SceneData* sceneData);
    void clearLoadResources(vexa::data::SceneData* sceneData);
    void clearLoadResources(int sceneId);
    void clearAllLoadResources();

    // Background music on scene moves.
    /**
     * Change type 1 stops (or with fade, fades out over the seconds), 2 plays the music id (−1:
     * the current scene's music; with remember set that is only remembered) after the fade or a
     * short delay; other types change nothing.
     */
    void calcMoveBgmEffect(float seconds, int changeType, bool fadeOut, int bgmId, bool loop, bool remember);

    // The project's loading scene, shown during scene changes that load for long.
    void createLoadingScene();
    void removeLoadingScene();

    // Scene changes.
    bool isSceneChanging() const { return getIsPortalMoving() || getIsSceneMoving(); }
    /** F5, or SELECT and START of a first pad that is an Xbox 360 pad: only between scene moves. */
    bool isRestartKeyTriggered() const;
    /** prev := the former next, next := id; answers the new prev. */
    int setNextSceneId(int id);
    /** Drops the scene-end take-over records of that scene and layer. */
    void removeTakeoverStatesObject(int sceneId, int layerId);

    // Switches and variables, addressed by object id (0 the common ones), qualifier (an instance
    // id, −1 the single instance, −2 all instances) and id.
    /** Appends the `PlaySwitchData` or `PlayVariableData` named; nothing when none exists. */
    void getSwitchVariableDataList(int qualifier, int objectId, int id, bool isSwitch, cocos2d::__Array* out) const;
    /** Switch condition 0 on, 1 off, 2 turned on, 3 turned off; state as `PlaySwitchData::isState`. */
    static bool checkSwitchCondition(int condition, bool value, int state);
    /**
     * Compares value with a constant (type 0), another variable (1) or no value (2) by operator
     * 0 <, 1 <=, 2 ==, 3 >=, 4 >, 5 !=. No value is NaN: <=, == and >= hold when both sides
     * have none, != when exactly one has none.
     */
    bool checkVariableCondition(int compareValueType, double value, int compareOperator, double compareValue,
                                int qualifier, int objectId, int variableId) const;
    /** Applies an array of `SwitchVariableAssignData` in order. */
    void calcSwichVariableChange(cocos2d::__Array* assignments);
    /** 0 on, 1 off, 2 toggle. */
    static void assignSwitchData(int assign, vexa::data::PlaySwitchData* target);
    /** 0 set, 1 add, 2 subtract, 3 multiply, 4 divide, 5 remainder (of the integer parts). */
    static void assignVariableData(int assignOperator, vexa::data::PlayVariableData* target, double operand);
    /** Makes the objects that an array of `ObjectActionExcecData` names run their action. */
    void calcObjectActionProgram(cocos2d::__Array* programs);
    /** A new array of the running scene's objects of that definition, in scene order. */
    cocos2d::__Array* getTargetObjectListByObjectId(int objectId) const;
    vexa::Object* getTargetObjectByInstanceId(int instanceId) const;
    /** Once per tick: the "Init" switch resets the play state; "Disabled" objects are hidden. */
    void checkRequestVariableAndSwitch();

    // The game's flow: the canvas (an engine scene with physics holding the game layer), the
    // start scene, and requests served at the next frame.
    /** The engine scene of a new canvas for the scene id; it becomes the current layer's parent. */
    cocos2d::Scene* createCanvas(int sceneId, bool withLoadingScene);
    /** The scene the game starts with: the flow's start link, else the first scene of the project; −1 none. */
    int chooseStartScene(int sceneId) const;
    /** The scene to run for sceneId; none, with a line in the log saying who named it (namer: "the
     *  screen flow's link 2"), when the project has no such scene or it is a folder. */
    vexa::data::SceneData* sceneNamedBy(int sceneId, const std::string& namer) const;
    /** Starts the scene (the chosen start scene for a negative id) on the current layer. */
    void startProjectData(int sceneId);
    /** Ends the running scene and starts the game's start scene again with reset play data. */
    void restartProjectData();
    void stopProjectData();
    /** Stops the project, loads the project data file and starts it at the scene. */
    void loadAndStartProjectData(const std::string& path, int sceneId);
    /** The director's first scene becomes a new canvas. */
    void startCanvas(bool withLoadingScene);
    /** A new canvas replaces the running one. */
    void restartCanvas(bool withLoadingScene);
    /** A new canvas for the scene replaces the running one, and the raw input starts afresh. */
    void changeCanvas(int sceneId, bool withLoadingScene);
    /** The same for the next scene, without a loading scene. */
    void changeCanvas();
    // Requests served at the next frame; a later one replaces an unserved one.
    void loadAndStartScene(const std::string& path, int sceneId);
    void startScene(int sceneId);
    void restartScene();
    void stopScene();

    // Save data in numbered slots: the slot is common variable 12 ("File slot"; 13 the copy
    // destination), truncated; a slot that is not a number or lies outside the int range is ignored.
    /** The save folder, ending in "save/": in the XDG data folder, under the game's folder name. */
    const std::string& getSaveFolderPath();
    void setSaveFolderPath(const std::string& path) { _saveFolderPath = path; }
    std::string getSaveFilePath(int slot);
    /** Writes the running state into the slot; a failure reaches the execution log. */
    void saveData();
    /**
     * Takes the slot's save into the play data and the load scene id. A missing or broken save,
     * or one of a scene the project lacks, changes nothing (false).
     */
    bool loadData();
    bool isExistsSaveData();
    void copyData();
    void deleteData();
    void checkRequestSave();
    void checkRequestDelete();
    void checkRequestCopy();
    /** True when a load was requested and the slot holds a readable save. */
    bool checkRequestLoad();
    /** Bends the scene just built for a loaded save towards the saved one: gravity, camera, objects. */
    void attachLoadData();
    /** The save document that the last loadData took, for restoring the scene from it; null when none,
     *  and once attachLoadData has restored the scene from it. */
    const rapidjson::Document* getLoadedSaveDocument() const { return _loadedSave.get(); }

    // The plain log "action_log.txt" in the program's data folder (beside the save folder).
    std::string getActionLogPath();
    /** The file afterwards holds this one line. */
    void writeActionLog(std::string message, bool timeStamp);
    /** Appends one line; a line that cannot be written is lost without stopping the game. */
    void addActionLog(std::string message, bool timeStamp);

    /** The play data of the running scene's instances, in every layer, that (object id, qualifier)
     *  names: -2 every instance, -1 the single instance, 1 or more that instance id. */
    std::vector<vexa::data::PlayObjectData*> addressedObjects(int objectId, int qualifier) const;

    /** The interface text in the player's language; the text itself without a translation. */
    static const char* tr(const char* text, const char* context);

private:
    /** The canvas (when there is one) replaces the director's running scene. */
    void runCanvas(cocos2d::Scene* canvas);
    /** The play data of the running scene's instances of that object, in scene order. */
    std::vector<vexa::data::PlayObjectData*> scenePlayObjects(int objectId) const;
    void applyAirDrag();
    cocos2d::__Array* sceneObjects() const;
    void updateSceneState();
    /** Builds and starts the scene on the current layer; false when it cannot be built. */
    bool runScene(int sceneId, int createType, bool applyWindowSettings);
    std::optional<int> slotOf(int variableId) const;
    /** Turns the common switch off when it is on; answers whether it was on. */
    bool takeRequest(int switchId);
    rapidjson::Value saveSceneData(rapidjson::Document::AllocatorType& allocator) const;
    rapidjson::Value savePlayers(rapidjson::Document::AllocatorType& allocator) const;
    rapidjson::Value saveCreatedObjects(rapidjson::Document::AllocatorType& allocator) const;
    void restoreTakeoverStates(const rapidjson::Value& entries);
    /** Sets the saved shaders of a layer (0 the background) from the owner's list of that name. */
    void restoreShaders(int layerId, const rapidjson::Value& owner, const char* listName);
    void restoreCreatedObjects(const rapidjson::Value& entries);
    /** Gives an object the scene built its saved state and place. */
    void restoreBuiltObject(vexa::Object* object, const rapidjson::Value& entry);
    void restorePlayers(const rapidjson::Value& players);
    /** Whether the scene and layer a saved take-over record names exist; when not, a line in the log says so. */
    bool takeoverPlaceExists(int objectId, int sceneId, int layerId) const;
    /** Puts a restored object where the entry saved it, with its position variables and scale. */
    void placeRestoredObject(vexa::Object* object, const rapidjson::Value& entry);
    /** Makes a saved object anew on the layer; null when it cannot be made there. */
    vexa::Object* createRestoredObject(vexa::SceneLayer* layer, int objectId, const rapidjson::Value& entry);
    vexa::data::ObjectData* savedObjectDefinition(int objectId) const;
    /** The current scene's layer a saved entry names; none, and told, when the scene lacks it. */
    vexa::SceneLayer* savedLayer(const rapidjson::Value& entry, int objectId) const;
    /** Takes the never-to-reappear record of the scene part and object off its list; false when none. */
    bool takeNotReappearRecord(int sceneId, int scenePartsId, int objectId);
    rapidjson::Value saveTakeoverStates(rapidjson::Document::AllocatorType& allocator) const;
    double assignOperand(const vexa::data::SwitchVariableAssignData& record) const;
    static double evaluateAssignScript(const char* script);

    vexa::data::ProjectData* _projectData = nullptr;
    vexa::data::PlayData* _playData = nullptr;
    vexa::Scene* _currentScene = nullptr;
    cocos2d::Layer* _currentLayer = nullptr;
    cocos2d::PhysicsWorld* _physicsWorld = nullptr;
    float _airDensity = 1.225f;
    float _dragCoefficient = 0.05f;
    float _airResistance = 0.0f;
    bool _alivePhysicsObj = false;
    int _prevSceneId = -1;
    int _nextSceneId = -1;
    std::string _projectFilePath;
    std::string _projectLoadProblem;
    std::string _appName;
    std::string _appVersion;
    std::string _editorLocale = "en_US";
    std::string _saveFolderPath;
    std::unique_ptr<rapidjson::Document> _loadedSave;
    std::string _loadedSavePath;
    int _loadSceneId = -1;
    int _sceneStateRequest = 0;
    int _requestSceneId = -1;
    std::string _requestProjectFilePath;
    double _currentTime = 0.0;
    double _lastUpdateTime = 0.0;
    int _loadedBgmId = -1;
    bool _loadedBgmLoop = false;
    vexa::data::Retained<vexa::Timer> _timer;
    vexa::data::Retained<vexa::Timer> _loadingTimer;
    int _loadResourcesState = 0;
    std::map<std::string, int> _loadResourcesList;
    bool _isBgmFadeOut = false;
    int _preMoveBgmId = -1;
    bool _preMoveBgmLoopFlag = false;
    vexa::Scene* _loadingScene = nullptr;
    int _stateLoading = 0;
};

namespace vexa {

/** The loaded project of the manager, for code that reads it often. */
inline data::ProjectData* currentProjectData()
{
    return GameManager::getInstance()->getProjectData();
}

} // namespace vexa
