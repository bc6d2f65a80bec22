#pragma once

#include "debug/DebugDeviceController.h"
#include "debug/DebugDisplayData.h"
#include "debug/DebugExecuteLogWindow.h"
#include "debug/DebugSoundData.h"

#include "2d/CCRenderTexture.h"
#include "data/RecordMacros.h"

#include <string>
#include <vector>

class GameScene;

namespace vexa {
class RenderTextureCtrl;
namespace data {
class InputMapping;
}
}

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
    /** Full screen, or the window at the project's screen size. */
    void setFullScreen(bool fullScreen);
    /** The menu bar's height: a frame of the menu's font, which the band above the play area takes. */
    static float menuBarHeight();
    /**
     * The menu's font beside the program. A project font is a ".ttf" or ".ttc" file, so the name
     * never stands for one of the game's fonts (the built-in one included).
     */
    static constexpr const char* kMenuFontFile = "fonts/debug-menu.otf";
    /**
     * Adds the menu's font at 16 pixels with the glyphs of every Japanese text to ImGui's font
     * atlas once and makes it the default; without the file the menu keeps ImGui's own font,
     * which has Latin letters only.
     */
    static void addMenuFont();
    /** The window's frame becomes the screen size times the factor; the game keeps its design size. */
    static void resizeWindow(float magnification, const cocos2d::Size& screenSize);
    /** Resizes the window to the project's screen size times the factor (1 without magnify) when it differs. */
    void applyWindowMagnification(bool magnify, int factor);
    /** What a click on the menu bar's entry of that (untranslated) text does; false for no such entry. */
    bool chooseMenuItem(const std::string& item);
    bool getSoundWindowOpen() const { return _soundOpen; }
    /** Opens (edited volumes from the committed ones) or closes (committed volumes in force) the Sound window. */
    void setSoundWindowOpen(bool open);
    /** The Sound window's buttons: Reset to the start-up volumes, OK keeps the edited, Cancel the committed. */
    void resetSound();
    void confirmSound();
    void cancelSound();

    // The Game screen settings window: window or full screen, magnification and language; the
    // debug screen effects of its display data apply while it is open.
    bool getGameScreenWindowOpen() const { return _gameScreenOpen; }
    /** Opening copies the committed state into the edited one; closing acts as Cancel. */
    void setGameScreenWindowOpen(bool open);
    void chooseFullScreen(bool fullScreen);
    void chooseWindowMagnification(bool magnify, int magnification);
    void resetGameScreen();
    void confirmGameScreen();
    void cancelGameScreen();
    /** Sets the main language the player chose. */
    void chooseLanguage(int index);
    /**
     * Puts the edited effects of the layer (0 the background) onto its render-texture chain. A
     * disabled effect takes off only a shader this window put on, never one the game set.
     */
    void applyDebugShaders(RenderTextureCtrl* chain, int layerId);
    /** The developer test script (F4) runs only where this allows it: never in a built game. */
    /** Logs the script host's "Vexa", then evaluates "plugins/test.js" (a missing file: nothing). */
    void runTestScript();
    /** Per frame: F1 shows or hides the menu bar, Escape switches between window and full screen. */
    void updateKeys();
    // The Operation settings window's input devices: the 16 pad controllers (polled each frame),
    // and the selection (0 none, 1 keyboard and mouse, n >= 2 the (n - 1)-th connected pad).
    DebugDeviceController* getDeviceController(int controllerId) const;
    /** The connected pad controllers in id order: the device list's entries after "Keyboard/mouse". */
    std::vector<DebugDeviceController*> getConnectedDeviceControllers() const;
    int getSelectInputDevice() const { return _selectInputDevice; }
    /** Takes the entry; one that names no connected pad selects nothing. */
    void selectInputDevice(int entry);
    /** The selected pad's controller; null for none or the keyboard. */
    DebugDeviceController* getSelectedDeviceController() const;
    // The Operation settings window edits the project's input mappings in place; the copies made
    // at start-up and at opening are what Reset and Cancel go back to.
    bool getOperationSettingsWindowOpen() const { return _operationSettingsOpen; }
    /** Opens with no device selected and copies every mapping as it is now. */
    void openOperationSettings();
    void resetOperationSettings();
    void confirmOperationSettings();
    void cancelOperationSettings();
    /** The selected device's input kind (DebugInputNames::Kind); -1 with nothing selected. */
    int getSelectedDeviceKind() const;
    /** What a row's button shows: the mapping's current input on the selected device. */
    std::string getMappingInputName(const data::InputMapping* mapping) const;
    // The key settings popup reassigns one mapping (by its key in the project's list) on the
    // selected device: from the kind's templates (mode 0), from the next input pressed (mode 1)
    // or to none (mode 2). The pending code is what OK writes; -1 is no input.
    void startKeyReassign(int mappingKey);
    bool getKeySettingsOpen() const { return _keySettingsOpen; }
    int getReassignKey() const { return _reassignKey; }
    int getKeySettingsMode() const { return _keySettingsMode; }
    int getTemplateIndex() const { return _templateIndex; }
    int getPendingCode() const { return _pendingCode; }
    const std::string& getPendingName() const { return _pendingName; }
    void chooseKeySettingsMode(int mode);
    void chooseKeyTemplate(int index);
    /** Per frame while the popup listens for input: the first input pressed on the device becomes pending. */
    void captureKeySettingsInput();
    void clearPendingInput();
    void confirmKeySettings();
    void cancelKeySettings();
    /** Per frame: the keys, then the Game screen step (effects applied, the scene captured) while a capture texture exists. */
    void update(float seconds);

    /** Makes the game screen window's state and the capture texture for the running scene. */
    void createDisplayData();
    VEXA_RETAIN(DebugSoundData, SoundData)
    /** The shaders the Game screen window put onto the running scene's chains. */
    VEXA_RETAIN(cocos2d::__Array, AddedDebugShaders)
    VEXA_RETAIN(cocos2d::__Array, DeviceControllerList)
    VEXA_RETAIN(cocos2d::__Dictionary, StartupInputMappings)
    VEXA_RETAIN(cocos2d::__Dictionary, OpeningInputMappings)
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
    // One entry of an open menu, checked or not; a click chooses it.
    void drawMenuItem(const char* item, bool checked);
    /** Keeps the band of that height at the top of the view free for the menu bar. */
    void reserveMenuBarBand(float height);
    void drawGameInformation();
    void drawSound();
    void drawGameScreen();
    void drawOperationSettingsWindow();
    void drawKeySettingsPopup();
    data::InputMapping* reassignedMapping() const;
    void closeKeySettings();
    void switchFullScreen();
    void followSelectedDevice();
    /** A copy of every project mapping under its key. */
    static cocos2d::__Dictionary* copyInputMappings();
    /** Every project mapping takes the values of its copy. */
    static void restoreInputMappings(const cocos2d::__Dictionary* copies);

    data::Retained<DebugExecuteLogWindow> mDebugExecuteLogWindow;
    GameScene* _gameScene = nullptr;
    bool _attached = false;
    bool _menuBarShown = false;
    bool _gameInformationOpen = false;
    bool _soundOpen = false;
    bool _gameScreenOpen = false;
    bool _captured = false;
    bool _fullScreenChoice = false;
    bool _magnifyWindow = false;
    int _windowMagnification = 2;
    bool _executeLogOpen = false;
    int _selectInputDevice = 0;
    bool _operationSettingsOpen = false;
    bool _keySettingsOpen = false;
    bool _forcePopupClose = false;
    int _keySettingsMode = 0;
    int _templateIndex = -1;
    int _reassignKey = -1;
    int _pendingCode = -1;
    std::string _pendingName;
    int _selectedControllerId = -1;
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
