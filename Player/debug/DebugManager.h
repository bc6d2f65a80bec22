#pragma once

#include "debug/DebugDisplayData.h"
#include "debug/DebugExecuteLogWindow.h"

#include "2d/CCRenderTexture.h"
#include "data/RecordMacros.h"

class GameScene;

namespace vexa {

/**
 * The in-game debug and settings menu (drawn with Dear ImGui over the game), its execution log
 * and the debug options that objects and scenes ask about. A singleton made on first use.
 */
class DebugManager : public cocos2d::Ref {
public:
    static DebugManager* getInstance();
    static void purge();
    /** The manager when it exists, without making one. */
    static DebugManager* getExistingInstance();

    /** Hooks the menu into the ImGui host for the game scene (drawing, per-frame update). */
    void attach(GameScene* gameScene);
    void detach();
    bool isAttached() const { return _attached; }
    GameScene* getAttachedGameScene() const { return _gameScene; }
    /** Draws the menu bar and its windows; nothing while the menu bar is hidden. */
    void draw();
    bool getMenuBarShown() const { return _menuBarShown; }
    void setMenuBarShown(bool shown) { _menuBarShown = shown; }

    /** The log that script errors and plug-in messages are written into. */
    DebugExecuteLogWindow* getDebugExecuteLogWindow() const { return mDebugExecuteLogWindow.get(); }

    // Debug options asked by objects: walls do not stop player objects (whose move keys are then
    // remapped), player objects take no damage, created objects are outlined, and the areas of
    // animations (wall, attack, hit, connection) are drawn.
    bool getWallPass() const { return _wallPass; }
    void setWallPass(bool value) { _wallPass = value; }
    bool getNoDamage() const { return _noDamage; }
    void setNoDamage(bool value) { _noDamage = value; }
    bool getDisplayCreatedObject() const { return _displayCreatedObject; }
    void setDisplayCreatedObject(bool value) { _displayCreatedObject = value; }
    bool getDisplayWallArea() const { return _displayWallArea; }
    void setDisplayWallArea(bool value) { _displayWallArea = value; }
    bool getDisplayAttackArea() const { return _displayAttackArea; }
    void setDisplayAttackArea(bool value) { _displayAttackArea = value; }
    bool getDisplayHitArea() const { return _displayHitArea; }
    void setDisplayHitArea(bool value) { _displayHitArea = value; }
    bool getDisplayConnectionArea() const { return _displayConnectionArea; }
    void setDisplayConnectionArea(bool value) { _displayConnectionArea = value; }

    /** The running scene's position in the project's scene list, told at each scene start. */
    int getSelectSceneIndex() const { return _selectSceneIndex; }
    void setSelectSceneIndex(int index) { _selectSceneIndex = index; }
    /** Makes the game screen window's state and the capture texture for the running scene. */
    void createDisplayData();
    VEXA_RETAIN(DebugDisplayData, DisplayData)
    VEXA_RETAIN(cocos2d::RenderTexture, CaptureTexture)

public:
    /** At a scene's end: the object windows are dropped and the menu's windows and choices reset. */
    void resetSceneState();

protected:
    DebugManager() = default;
    ~DebugManager() override = default;
    virtual bool init();

private:
    void drawMainMenuBar();
    void drawGameInformation();

    data::Retained<DebugExecuteLogWindow> mDebugExecuteLogWindow;
    GameScene* _gameScene = nullptr;
    bool _attached = false;
    bool _menuBarShown = false;
    bool _gameInformationOpen = false;
    bool _executeLogOpen = false;
    int _selectSceneIndex = -1;
    bool _wallPass = false;
    bool _noDamage = false;
    bool _displayCreatedObject = false;
    bool _displayWallArea = false;
    bool _displayAttackArea = false;
    bool _displayHitArea = false;
    bool _displayConnectionArea = false;
};

} // namespace vexa
