/*
 * Runs the debug menu: its bar, the sound, operation, game screen and information windows, and the
 * execution log. attach() registers draw() with the ImGui host and schedules update() for each
 * frame. draw() builds the windows and turns clicks into calls of the choose, reset, confirm and
 * cancel methods, which change the state; update() reads keys, polls pads, captures a pressed
 * input and applies the edited effects. Sound and screen settings are edited beside their
 * committed values, while key mappings are changed in place and restored from copies.
 */
#include "debug/DebugManager.h"

#include "GameManager.h"
#include "plugin/JsPluginHost.h"
#include "GameScene.h"
#include "audio/AudioManager.h"
#include "scene/Scene.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/SceneBackground.h"
#include "scene/Shader.h"
#include "scene/ShaderValue.h"
#include "debug/DebugInputNames.h"
#include "debug/DebugShaderData.h"
#include "data/OperationKey.h"
#include "data/GameInformationData.h"
#include "data/RecordLists.h"
#include "2d/CCCamera.h"
#include "base/CCString.h"

#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "renderer/CCTexture2D.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "platform/CCGLView.h"
#include "data/InputMapping.h"
#include "data/InputMappingData.h"
#include "data/ProjectData.h"
#include "imgui/CCIMGUI.h"
#include "imgui/CCImGuiLayer.h"
#include "imgui/ImGuiGlyphRanges.h"
#include "imgui/imgui_extensions.h"
#include "base/CCEventKeyboard.h"
#include "input/InputManager.h"
#include "platform/CCFileUtils.h"
#include "scripting/ScriptingCore.h"
#include <imgui.h>

#include <algorithm>
#include <cstring>


namespace vexa {
namespace {
// The menu's keys, as the input manager's keyboard codes.
constexpr int kKeyEscape = static_cast<int>(cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE);
constexpr int kKeyF1 = static_cast<int>(cocos2d::EventKeyboard::KeyCode::KEY_F1);
constexpr int kKeyF4 = static_cast<int>(cocos2d::EventKeyboard::KeyCode::KEY_F4);
DebugManager* s_sharedDebugManager = nullptr;
} // namespace

DebugManager* DebugManager::getInstance()
{
    if (!s_sharedDebugManager) {
        // Stored before init() runs, so code reached from init() that asks for the instance gets
        // this one instead of making a second.
        s_sharedDebugManager = new DebugManager();
        s_sharedDebugManager->init();
    }
    return s_sharedDebugManager;
}

// For callers that must not create the manager: null before the first getInstance() and again
// after purge().
DebugManager* DebugManager::getExistingInstance() { return s_sharedDebugManager; }

void DebugManager::purge()
{
    DebugDisplayData::forgetEffectNames();
    DebugInputNames::forget();
    if (!s_sharedDebugManager)
        return;
    // Detaching first takes back the ImGui callback and the scheduled jobs, which hold this
    // object's bare pointer and would call into it after the release.
    s_sharedDebugManager->detach();
    s_sharedDebugManager->release();
    s_sharedDebugManager = nullptr;
}

bool DebugManager::init()
{
    addMenuFont();
    mDebugExecuteLogWindow.reset(DebugExecuteLogWindow::create());
    if (auto* project = GameManager::getInstance()->getProjectData()) {
        _menuBarShown = project->getDisplayMenuBar();
        _magnifyWindow = project->getMagnifyWindow();
        _windowMagnification = project->getWindowMagnification();
    }
    AudioManager* audio = AudioManager::getInstance();
    setAddedDebugShaders(cocos2d::__Array::create());
    setDeviceControllerList(cocos2d::__Array::create());
    // Each controller is added at the index equal to its id, which getDeviceController() relies on
    // to find it.
    for (int id = 0; id < InputDataRaw::MAX_GAMEPAD; ++id)
        getDeviceControllerList()->addObject(DebugDeviceController::create(id));
    setStartupInputMappings(cocos2d::__Dictionary::create());
    setOpeningInputMappings(cocos2d::__Dictionary::create());
    // The sound window works in percent, so an audio volume of 0.8 is held as 80.0.
    setSoundData(DebugSoundData::create(audio->getBgmVolume() * 100.0f, audio->getSeVolume() * 100.0f,
                                        audio->getVoiceVolume() * 100.0f));
    return mDebugExecuteLogWindow.get() != nullptr && getSoundData();
}

void DebugManager::setFullScreen(bool fullScreen)
{
    cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
    auto* project = GameManager::getInstance()->getProjectData();
    if (view && project)
        view->setFullScreen(fullScreen, project->getScreenWidth(), project->getScreenHeight());
}

void DebugManager::resizeWindow(float magnification, const cocos2d::Size& screenSize)
{
    cocos2d::Director* director = cocos2d::Director::getInstance();
    cocos2d::GLView* view = director->getOpenGLView();
    if (!view)
        return;
    // The menu bar's band is added after scaling, as it does not grow with the game: 640 x 480 at
    // factor 2 with a band of 22 gives a frame of 1280 x 982.
    view->setFrameSize(screenSize.width * magnification, screenSize.height * magnification + view->getTopInset());
    // The design size stays the unscaled screen, so game coordinates are the same at every
    // magnification; SHOW_ALL keeps the aspect ratio.
    view->setDesignResolutionSize(screenSize.width, screenSize.height, cocos2d::ResolutionPolicy::SHOW_ALL);
    director->setContentScaleFactor(1.0f);
}

// May be called repeatedly: the font is first looked for in the atlas by its config name, and a
// match ends the call.
void DebugManager::addMenuFont()
{
    cocos2d::CCIMGUI* host = cocos2d::CCIMGUI::getInstance();
    ImGui::SetCurrentContext(host->getContext());
    const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    for (const ImFontConfig& added : atlas->ConfigData) {
        if (std::strcmp(added.Name, kMenuFontFile) == 0)
            return;
    }
    ImFontConfig config;
    // One sample per pixel keeps the atlas texture small, which matters with the thousands of
    // glyphs in JIS X 0208.
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    // This name is what the loop above compares. One byte fewer than the array is copied, so the
    // zero already in the last place ends the string.
    std::strncpy(config.Name, kMenuFontFile, sizeof(config.Name) - 1);
    if (ImFont* font = host->addFontFromFile(kMenuFontFile, 16.0f, &config, cocos2d::getGlyphRangesJisX0208()))
        ImGui::GetIO().FontDefault = font;
}

// Works out the bar's height without a drawn frame: font size plus the padding above and below, so
// 16 with a padding of 3 gives 22.
float DebugManager::menuBarHeight()
{
    addMenuFont();
    ImGui::SetCurrentContext(cocos2d::CCIMGUI::getInstance()->getContext());
    ImFontAtlas* fonts = ImGui::GetIO().Fonts;
    // Built without a font of the game's, the atlas holds ImGui's own.
    if (!fonts->IsBuilt())
        fonts->Build();
    // FontDefault is null when the menu font could not be loaded; the atlas's first font then
    // stands in.
    const ImFont* font = ImGui::GetIO().FontDefault ? ImGui::GetIO().FontDefault : fonts->Fonts[0];
    return font->FontSize + ImGui::GetStyle().FramePadding.y * 2.0f;
}

// The factor counts only with magnify set: 640 x 480 at factor 3 becomes 1920 x 1440 plus the
// band, while magnify off gives 640 x 480 plus the band.
void DebugManager::applyWindowMagnification(bool magnify, int factor)
{
    cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
    auto* project = GameManager::getInstance()->getProjectData();
    if (!view || !project)
        return;
    const cocos2d::Size screen(static_cast<float>(project->getScreenWidth()), static_cast<float>(project->getScreenHeight()));
    const float magnification = magnify ? static_cast<float>(factor) : 1.0f;
    const cocos2d::Size frame(screen.width * magnification, screen.height * magnification + view->getTopInset());
    // The window is touched only when a size really differs, so calling this with unchanged
    // settings costs no resize.
    if (!view->getDesignResolutionSize().equals(screen) || !view->getFrameSize().equals(frame))
        resizeWindow(magnification, screen);
}

// Acts only on a change of state. Opening copies the committed volumes into the edited ones;
// closing this way counts as Cancel and puts the committed volumes back in force.
void DebugManager::setSoundWindowOpen(bool open)
{
    DebugSoundData* sound = getSoundData();
    if (open && !_soundOpen) {
        sound->setEditBgmVolume(sound->getBgmVolume());
        sound->setEditSeVolume(sound->getSeVolume());
        sound->setEditVoiceVolume(sound->getVoiceVolume());
    } else if (!open && _soundOpen) {
        sound->applyCommitted();
    }
    _soundOpen = open;
}

// Changes the edited volumes only, and applies them at once; the committed ones stay, so Cancel
// can still undo a reset.
void DebugManager::resetSound()
{
    DebugSoundData* sound = getSoundData();
    sound->setEditBgmVolume(sound->getResetBgmVolume());
    sound->setEditSeVolume(sound->getResetSeVolume());
    sound->setEditVoiceVolume(sound->getResetVoiceVolume());
    sound->applyEdited();
}

void DebugManager::confirmSound()
{
    DebugSoundData* sound = getSoundData();
    sound->setBgmVolume(sound->getEditBgmVolume());
    sound->setSeVolume(sound->getEditSeVolume());
    sound->setVoiceVolume(sound->getEditVoiceVolume());
    sound->applyCommitted();
    _soundOpen = false;
}

void DebugManager::cancelSound()
{
    getSoundData()->applyCommitted();
    _soundOpen = false;
}

void DebugManager::drawSound()
{
    if (!_soundOpen)
        return;
    DebugSoundData* sound = getSoundData();
    ImGui::SetNextWindowSize(ImVec2(400, 250), ImGuiCond_Appearing);
    bool open = true;
    if (ImGui::Begin(GameManager::tr("Sound", ""), &open)) {
        // Takes the accessors as member pointers so the three sliders share one body; a volume is
        // set and applied only in a frame where its slider moves.
        const auto slider = [&](const char* title, const char* label, float (DebugSoundData::*get)() const,
                                void (DebugSoundData::*set)(float)) {
            ImGui::Text("%s", GameManager::tr(title, ""));
            float value = (sound->*get)();
            if (ImGui::SliderFloat(label, &value, 0.0f, 100.0f, "%.1f%%")) {
                (sound->*set)(value);
                sound->applyEdited();
            }
        };
        slider("BGM volume:", "##bgm", &DebugSoundData::getEditBgmVolume, &DebugSoundData::setEditBgmVolume);
        slider("SE volume:", "##se", &DebugSoundData::getEditSeVolume, &DebugSoundData::setEditSeVolume);
        slider("Voice volume", "##voice", &DebugSoundData::getEditVoiceVolume, &DebugSoundData::setEditVoiceVolume);
        ImGui::Separator();
        if (ImGui::Button(GameManager::tr("Reset", "")))
            resetSound();
        ImGui::SameLine(280);
        if (ImGui::Button(GameManager::tr("OK", "")))
            confirmSound();
        ImGui::SameLine();
        if (ImGui::Button(GameManager::tr("Cancel", "")))
            cancelSound();
    }
    // ImGui wants End() for each Begin(), even when Begin() returned false.
    ImGui::End();
    if (!open)
        setSoundWindowOpen(false);
}

void DebugManager::attach(GameScene* gameScene)
{
    // Ends an earlier attachment first, so the callback and the jobs are never registered twice.
    if (_attached)
        detach();
    cocos2d::CCIMGUI::getInstance()->addImGUI([this]() { draw(); }, "DebugWindowId");
    // The ImGui layer joins the game scene's engine scene once that runs: a new canvas replaces
    // the running scene (the logo's, or the canvas before a restart) only after this frame.
    cocos2d::Director::getInstance()->getScheduler()->schedule(
        [this](float) {
            cocos2d::Director* director = cocos2d::Director::getInstance();
            cocos2d::Scene* running = director->getRunningScene();
            // Tried again each frame until the attached scene is the running one; _gameScene is
            // set after this job is scheduled, and is read when the job runs.
            if (!running || !_gameScene || _gameScene->getScene() != running)
                return;
            // The name guards against a second layer in the same scene, and detach() finds the
            // layer by it.
            if (!running->getChildByName("ImGUILayer")) {
                cocos2d::Layer* layer = cocos2d::ImGuiLayer::create();
                layer->setName("ImGUILayer");
                running->addChild(layer, 2147483647);
            }
            director->getScheduler()->unschedule("checkImGUI", this);
        },
        this, 0.0f, false, "checkImGUI");
    // Makes the scheduler call update() each frame, after targets with a priority below 3.
    cocos2d::Director::getInstance()->getScheduler()->scheduleUpdate(this, 3, false);
    _gameScene = gameScene;
    _captured = false;
    _attached = true;
}

void DebugManager::detach()
{
    if (!_attached)
        return;
    cocos2d::Director* director = cocos2d::Director::getInstance();
    if (cocos2d::Scene* running = director->getRunningScene()) {
        if (cocos2d::Node* layer = running->getChildByName("ImGUILayer"))
            layer->removeFromParentAndCleanup(false);
    }
    // The job may still be waiting when its scene never came to run.
    director->getScheduler()->unschedule("checkImGUI", this);
    director->getScheduler()->unscheduleUpdate(this);
    cocos2d::CCIMGUI::getInstance()->removeImGUI("DebugWindowId");
    _gameScene = nullptr;
    _attached = false;
}

void DebugManager::draw()
{
    if (_forcePopupClose) {
        ImGui::ForcedClosePopup();
        _forcePopupClose = false;
    }
    if (InputManager::getInstance()->isTriggeredKeyboard(kKeyF4))
        runTestScript();
    if (!_menuBarShown) {
        // A hidden bar gives its band back to the game and hides the windows with it; their open
        // flags stay, so they return with the bar.
        reserveMenuBarBand(0.0f);
        return;
    }
    drawMainMenuBar();
    drawSound();
    drawOperationSettingsWindow();
    drawGameScreen();
    drawGameInformation();
    if (_executeLogOpen)
        getDebugExecuteLogWindow()->draw();
}

void DebugManager::reserveMenuBarBand(float height)
{
    cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
    // draw() reaches this every frame; an unchanged band ends here without touching the window.
    if (!view || view->getTopInset() == height)
        return;
    // A window grows by the band, so the game keeps its size; a full screen gives it up.
    if (!view->isFullScreen()) {
        const cocos2d::Size frame = view->getFrameSize();
        // The old band is taken off before the new one is added: a height of 502 with a band of 22
        // returns to 480 when the new band is 0.
        view->setFrameSize(frame.width, frame.height - view->getTopInset() + height);
    }
    view->setTopInset(height);
}

void DebugManager::drawMainMenuBar()
{
    if (!ImGui::BeginMainMenuBar())
        return;
    // The play area starts below the bar.
    reserveMenuBarBand(ImGui::GetWindowHeight());
    if (ImGui::BeginMenu(GameManager::tr("Settings", ""))) {
        drawMenuItem("Sound", _soundOpen);
        // Carries no tick: choosing it opens the window anew and never toggles it.
        drawMenuItem("Operation settings", false);
        drawMenuItem("Game screen", _gameScreenOpen);
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu(GameManager::tr("Game information", ""))) {
        drawMenuItem("Game information", _gameInformationOpen);
        ImGui::EndMenu();
    }
    ImGui::EndMainMenuBar();
}

// The English item is both the translation key and the command passed on, so the choice does not
// depend on the display language.
void DebugManager::drawMenuItem(const char* item, bool checked)
{
    if (ImGui::MenuItem(GameManager::tr(item, ""), nullptr, checked))
        chooseMenuItem(item);
}

// Returns false for a text that is no menu item; the strings must match those in drawMainMenuBar()
// letter for letter.
bool DebugManager::chooseMenuItem(const std::string& item)
{
    if (item == "Sound")
        setSoundWindowOpen(!_soundOpen);
    else if (item == "Operation settings")
        openOperationSettings();
    else if (item == "Game screen")
        setGameScreenWindowOpen(!_gameScreenOpen);
    else if (item == "Game information")
        _gameInformationOpen = !_gameInformationOpen;
    else
        return false;
    return true;
}

void DebugManager::drawGameInformation()
{
    if (!_gameInformationOpen)
        return;
    const char* title = GameManager::tr("Game information", "");
    ImGui::OpenPopup(title);
    ImGui::SetNextWindowSize(ImVec2(300, 200), ImGuiCond_Appearing);
    if (ImGui::BeginPopupModal(title, &_gameInformationOpen)) {
        auto* project = GameManager::getInstance()->getProjectData();
        if (auto* information = project ? project->getGameInformation() : nullptr) {
            // Project texts are arguments, never formats.
            ImGui::Text(GameManager::tr("Title: %s", ""), information->getTitle());
            ImGui::Text(GameManager::tr("Author: %s", ""), information->getAuthor());
            ImGui::Text(GameManager::tr("Genre: %s", ""), information->getGenre());
            ImGui::TextWrapped(GameManager::tr("Description: %s", ""), information->getDescription());
        }
        ImGui::EndPopup();
    }
}

namespace {

// The code must not be null; one without an entry, such as sv_SE, is shown as it stands.
const char* languageName(const char* code)
{
    static const std::pair<const char*, const char*> names[] = {
        {"en_US", "English"}, {"fr_FR", "French"}, {"de_DE", "German"}, {"es_ES", "Spanish"},
        {"it_IT", "Italian"}, {"ko_KR", "Korean"}, {"zh_TW", "TraditionalChinese"}, {"zh_CN", "SimplifiedChinese"},
        {"pt_BR", "Portuguese"}, {"nl_NL", "Dutch"}, {"ru_RU", "Russian"}, {"ja_JP", "Japanese"}};
    for (const auto& [known, name] : names)
        if (std::strcmp(code, known) == 0)
            return name;
    return code;
}

} // namespace

void DebugManager::setGameScreenWindowOpen(bool open)
{
    DebugDisplayData* display = getDisplayData();
    // Edits start from the committed state each time the window opens; without display data the
    // window still opens, with nothing to copy.
    if (open && !_gameScreenOpen && display) {
        display->setEditFullScreen(display->getFullScreen());
        DebugDisplayData::copyShaderTable(display->getEditShaderTable(), display->getShaderTable());
    } else if (!open && _gameScreenOpen) {
        cancelGameScreen();
    }
    _gameScreenOpen = open;
}

// The choice takes effect at once. _fullScreenChoice drives the radio buttons, while the edited
// flag is what OK commits.
void DebugManager::chooseFullScreen(bool fullScreen)
{
    _fullScreenChoice = fullScreen;
    setFullScreen(fullScreen);
    if (DebugDisplayData* display = getDisplayData())
        display->setEditFullScreen(fullScreen);
}

// Resizes at once but leaves the pair in the display data alone, which Reset and Cancel go back
// to.
void DebugManager::chooseWindowMagnification(bool magnify, int magnification)
{
    _magnifyWindow = magnify;
    _windowMagnification = magnification;
    applyWindowMagnification(magnify, magnification);
}

void DebugManager::resetGameScreen()
{
    DebugDisplayData* display = getDisplayData();
    if (!display)
        return;
    // Only the edited state goes back to the defaults; the committed one is untouched until OK.
    display->setEditFullScreen(display->getDefaultFullScreen());
    DebugDisplayData::copyShaderTable(display->getEditShaderTable(), display->getDefaultShaderTable());
    applyWindowMagnification(display->getMagnifyWindow(), display->getWindowMagnification());
    setFullScreen(display->getEditFullScreen());
}

void DebugManager::confirmGameScreen()
{
    if (DebugDisplayData* display = getDisplayData()) {
        display->setFullScreen(display->getEditFullScreen());
        DebugDisplayData::copyShaderTable(display->getShaderTable(), display->getEditShaderTable());
    }
    _gameScreenOpen = false;
}

void DebugManager::cancelGameScreen()
{
    if (DebugDisplayData* display = getDisplayData()) {
        applyWindowMagnification(display->getMagnifyWindow(), display->getWindowMagnification());
        setFullScreen(display->getFullScreen());
        DebugDisplayData::copyShaderTable(display->getEditShaderTable(), display->getShaderTable());
    }
    _gameScreenOpen = false;
}

// An index outside the project's languages changes nothing. A valid one applies at once, to the
// project and then the plug-ins, and Cancel does not take it back.
void DebugManager::chooseLanguage(int index)
{
    auto* project = GameManager::getInstance()->getProjectData();
    auto* information = project ? project->getGameInformation() : nullptr;
    const char* code = information && index >= 0 && index < information->getLanguageCount()
        ? information->getLanguage(index) : nullptr;
    if (!code)
        return;
    information->setMainLanguage(cocos2d::__String::create(code));
    JsPluginHost::setLocaleJsPlugins(code);
}

void DebugManager::drawGameScreen()
{
    GameManager* game = GameManager::getInstance();
    if (!_gameScreenOpen || !game->getCurrentScene())
        return;
    ImGui::SetNextWindowSize(ImVec2(320, 200), ImGuiCond_Appearing);
    bool open = true;
    if (ImGui::Begin(GameManager::tr("Game screen settings", ""), &open)) {
        int mode = _fullScreenChoice ? 1 : 0;
        // The click is kept rather than tested in the condition below, so that both buttons are
        // drawn every frame.
        const bool window = ImGui::RadioButton(GameManager::tr("Window", ""), &mode, 0);
        ImGui::SameLine();
        if (ImGui::RadioButton(GameManager::tr("Full screen", ""), &mode, 1) || window)
            chooseFullScreen(mode == 1);
        bool magnify = _magnifyWindow;
        // Factors 2 to 4 map to entries 0 to 2: factor 3 selects x3 at entry 1, and a factor of 0
        // is shown as x2.
        int entry = std::clamp(_windowMagnification - 2, 0, 2);
        bool changed = ImGui::Checkbox(GameManager::tr("Magnify", ""), &magnify);
        ImGui::SameLine();
        ImGui::BeginChild("MagnifyWindow", ImVec2(200, 28));
        // With |= the combo is drawn even when the checkbox has just changed. Its items are
        // separated by zero bytes.
        changed |= ImGui::Combo(" ", &entry, "x2\0x3\0x4\0");
        ImGui::EndChild();
        if (changed)
            chooseWindowMagnification(magnify, entry + 2);
        ImGui::Separator();
        ImGui::Separator();
        auto* information = game->getProjectData() ? game->getProjectData()->getGameInformation() : nullptr;
        ImGui::BeginGroup();
        ImGui::Text("%s", GameManager::tr("Language settings", ""));
        ImGui::Text("%s", GameManager::tr("Language:", ""));
        ImGui::SameLine();
        int language = information ? information->getMainLanguageId() : -1;
        const int count = information ? information->getLanguageCount() : 0;
        // An id outside the list shows an empty preview instead of reading past the languages.
        if (ImGui::BeginCombo("  ", language >= 0 && language < count ? languageName(information->getLanguage(language)) : "")) {
            for (int i = 0; i < count; ++i) {
                if (ImGui::Selectable(languageName(information->getLanguage(i)), i == language))
                    chooseLanguage(i);
            }
            ImGui::EndCombo();
        }
        ImGui::EndGroup();
        ImGui::Separator();
        if (ImGui::Button(GameManager::tr("Reset", "")))
            resetGameScreen();
        ImGui::SameLine(190);
        if (ImGui::Button(GameManager::tr("OK", "")))
            confirmGameScreen();
        ImGui::SameLine();
        if (ImGui::Button(GameManager::tr("Cancel", "")))
            cancelGameScreen();
    }
    ImGui::End();
    if (!open)
        setGameScreenWindowOpen(false);
}

// Brings one render chain in line with the edited table of its layer. Shaders added here are noted
// in the added list, so that switching an effect off removes only those and never one the chain
// already had.
void DebugManager::applyDebugShaders(RenderTextureCtrl* chain, int layerId)
{
    DebugDisplayData* display = getDisplayData();
    auto* entries = display && chain
        ? dynamic_cast<cocos2d::__Dictionary*>(display->getEditShaderTable()->objectForKey(layerId)) : nullptr;
    data::forEachEntry(entries, [this, chain](cocos2d::Ref* ref, int) {
        auto* entry = dynamic_cast<DebugShaderData*>(ref);
        if (!entry)
            return true;
        Shader* shader = chain->getShader(entry->getKind());
        cocos2d::__Array* added = getAddedDebugShaders();
        if (entry->getEnabled()) {
            if (!shader) {
                shader = chain->addShader(entry->getKind(), entry->getValue(), 0.0f);
                if (shader)
                    added->addObject(shader);
            }
            // Runs for a shader the chain already had as well, so its value follows the entry
            // while the effect is on.
            if (shader)
                shader->getValue()->setValue(entry->getValue(), 0.0f);
        } else if (shader && added->containsObject(shader)) {
            added->removeObject(shader);
            chain->removeShader(shader);
        }
        return true;
    });
}

void DebugManager::runTestScript()
{
    cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
    core->evalString("console.log('Vexa2?: ' + Vexa)");
    const std::string text = cocos2d::FileUtils::getInstance()->getStringFromFile("plugins/test.js");
    // A missing or empty file gives an empty text, and nothing is run.
    if (!text.empty())
        core->evalString(text.c_str());
}

// Called from update(), so F1 can bring the bar back while draw() is skipping the menu.
void DebugManager::updateKeys()
{
    InputManager* input = InputManager::getInstance();
    if (input->isTriggeredKeyboard(kKeyF1))
        _menuBarShown = !_menuBarShown;
    if (input->isTriggeredKeyboard(kKeyEscape))
        switchFullScreen();
}

void DebugManager::switchFullScreen()
{
    cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
    auto* project = GameManager::getInstance()->getProjectData();
    if (!view || !project)
        return;
    setFullScreen(!view->isFullScreen());
    // The view is asked again after the switch: only a return to a window needs its size, which
    // comes from the project and not from the settings window.
    if (!view->isFullScreen())
        applyWindowMagnification(project->getMagnifyWindow(), project->getWindowMagnification());
}

// The id is also the list index; an id out of range gives null. The cast relies on init() filling
// the list with this one type.
DebugDeviceController* DebugManager::getDeviceController(int controllerId) const
{
    cocos2d::__Array* list = getDeviceControllerList();
    if (!list || controllerId < 0 || controllerId >= static_cast<int>(list->count()))
        return nullptr;
    return static_cast<DebugDeviceController*>(list->getObjectAtIndex(controllerId));
}

// Ordered by id. A pad's position here plus 2 is its entry in the device combo, which
// selectInputDevice() and followSelectedDevice() count on.
std::vector<DebugDeviceController*> DebugManager::getConnectedDeviceControllers() const
{
    std::vector<DebugDeviceController*> connected;
    for (int id = 0; id < InputDataRaw::MAX_GAMEPAD; ++id) {
        DebugDeviceController* controller = getDeviceController(id);
        if (controller && controller->isConnected())
            connected.push_back(controller);
    }
    return connected;
}

void DebugManager::selectInputDevice(int entry)
{
    const std::vector<DebugDeviceController*> connected = getConnectedDeviceControllers();
    const size_t index = static_cast<size_t>(entry - 2);
    // Entries 0 and 1 are no device and the keyboard; pads follow. With pads 0 and 2 connected,
    // entry 3 gives index 1 and so controller 2. The entry is tested first, as the index wraps for
    // entries below 2.
    _selectedControllerId = entry >= 2 && index < connected.size() ? connected[index]->getId() : -1;
    // A pad entry without a pad falls back to 0, nothing selected.
    _selectInputDevice = entry == 1 || _selectedControllerId >= 0 ? entry : 0;
}

DebugDeviceController* DebugManager::getSelectedDeviceController() const
{
    DebugDeviceController* controller = _selectInputDevice >= 2 ? getDeviceController(_selectedControllerId) : nullptr;
    return controller && controller->isConnected() ? controller : nullptr;
}

void DebugManager::followSelectedDevice()
{
    if (_selectInputDevice < 2)
        return;
    // The entry follows its pad when others come or go; the pad itself gone leaves nothing selected.
    const std::vector<DebugDeviceController*> connected = getConnectedDeviceControllers();
    const auto found = std::find_if(connected.begin(), connected.end(),
                                    [this](DebugDeviceController* c) { return c->getId() == _selectedControllerId; });
    // If pads 0 and 2 were connected and pad 2 was chosen as entry 3, the loss of pad 0 turns the
    // entry into 2.
    _selectInputDevice = found == connected.end() ? 0 : static_cast<int>(found - connected.begin()) + 2;
}

// The copies are separate objects under the original keys, so later edits of the project's
// mappings do not reach them; without mappings the result is empty, not null.
cocos2d::__Dictionary* DebugManager::copyInputMappings()
{
    auto* copies = cocos2d::__Dictionary::create();
    auto* project = GameManager::getInstance()->getProjectData();
    data::InputMappingData* mappings = project ? project->getInputMapping() : nullptr;
    if (!mappings)
        return copies;
    data::forEachEntry(mappings->getInputMappingList(), [copies](cocos2d::Ref* entry, int key) {
        if (auto* copy = data::InputMapping::create(dynamic_cast<data::InputMapping*>(entry)))
            data::putEntry(copies, copy, key);
        return true;
    });
    return copies;
}

// Writes the values back into the project's own mapping objects rather than swapping them, so
// other holders see the change. A mapping without a copy under its key stays as it is.
void DebugManager::restoreInputMappings(const cocos2d::__Dictionary* copies)
{
    auto* project = GameManager::getInstance()->getProjectData();
    data::InputMappingData* mappings = project ? project->getInputMapping() : nullptr;
    if (!mappings || !copies)
        return;
    data::forEachEntry(mappings->getInputMappingList(), [copies](cocos2d::Ref* entry, int key) {
        auto* mapping = dynamic_cast<data::InputMapping*>(entry);
        auto* copy = dynamic_cast<data::InputMapping*>(data::entryAt(copies, key));
        if (mapping && copy)
            mapping->copy(copy);
        return true;
    });
}

void DebugManager::openOperationSettings()
{
    _operationSettingsOpen = true;
    selectInputDevice(0);
    // The state Cancel returns to, taken at each opening; the start-up state for Reset is taken
    // below, while it is still empty.
    setOpeningInputMappings(copyInputMappings());
    // Only this window changes the mappings, so they are as at start-up until it first opens.
    if (data::entryCount(getStartupInputMappings()) == 0)
        setStartupInputMappings(copyInputMappings());
}

// The window stays open and the opening copies are kept, so Cancel can still undo a reset.
void DebugManager::resetOperationSettings() { restoreInputMappings(getStartupInputMappings()); }

// Reassignments are written straight into the project's mappings, so OK has nothing left to store.
void DebugManager::confirmOperationSettings() { _operationSettingsOpen = false; }

void DebugManager::cancelOperationSettings()
{
    restoreInputMappings(getOpeningInputMappings());
    _operationSettingsOpen = false;
}

// Gives -1 when nothing is selected or the pad is gone; callers test for a negative kind or pass
// it to getList(), which answers with an empty list.
int DebugManager::getSelectedDeviceKind() const
{
    if (_selectInputDevice == 1)
        return DebugInputNames::kPc;
    DebugDeviceController* controller = getSelectedDeviceController();
    return controller ? DebugInputNames::kindOfPad(controller->getName()) : -1;
}

namespace {

/** A mapping's input on devices of the kind; -1 for no kind. */
int inputOf(const data::InputMapping* mapping, int kind)
{
    switch (kind) {
    case DebugInputNames::kCustom1: return mapping->getCustom1Input();
    case DebugInputNames::kCustom2: return mapping->getCustom2Input();
    case DebugInputNames::kDirectInput: return mapping->getDiInput();
    case DebugInputNames::kPc: return mapping->getPcInput();
    default: return -1;
    }
}

// Must cover the same kinds as inputOf(), or a stored input could not be read back; no kind
// changes nothing.
void setInputOf(data::InputMapping* mapping, int kind, int code)
{
    switch (kind) {
    case DebugInputNames::kCustom1: mapping->setCustom1Input(code); break;
    case DebugInputNames::kCustom2: mapping->setCustom2Input(code); break;
    case DebugInputNames::kDirectInput: mapping->setDiInput(code); break;
    case DebugInputNames::kPc: mapping->setPcInput(code); break;
    default: break;
    }
}

} // namespace

std::string DebugManager::getMappingInputName(const data::InputMapping* mapping) const
{
    const int kind = getSelectedDeviceKind();
    if (!mapping || kind < 0)
        return std::string();
    const int input = inputOf(mapping, kind);
    // Stored PC codes are named by InputController, not by the kPc table, which serves as the
    // template list.
    return kind == DebugInputNames::kPc ? InputController::getKeyCodeNamePc(input) : DebugInputNames::getName(kind, input);
}

// Looks the mapping up by key on each call instead of keeping a pointer; null when no key is being
// reassigned.
data::InputMapping* DebugManager::reassignedMapping() const
{
    auto* project = GameManager::getInstance()->getProjectData();
    data::InputMappingData* mappings = project ? project->getInputMapping() : nullptr;
    if (!mappings || _reassignKey < 0)
        return nullptr;
    return dynamic_cast<data::InputMapping*>(data::entryAt(mappings->getInputMappingList(), _reassignKey));
}

void DebugManager::startKeyReassign(int mappingKey)
{
    const int kind = getSelectedDeviceKind();
    // Set before the lookup, because reassignedMapping() reads it; it goes back to -1 when there
    // is no device or no mapping.
    _reassignKey = mappingKey;
    data::InputMapping* mapping = reassignedMapping();
    if (kind < 0 || !mapping) {
        _reassignKey = -1;
        return;
    }
    _keySettingsOpen = true;
    _keySettingsMode = 1;
    const int index = DebugInputNames::indexOf(kind, inputOf(mapping, kind));
    // The template combo opens on the current input: code 14 on Custom2 is Up, at index 13. If the
    // input has no entry, the PC list starts at 0 and a pad keeps the former index.
    if (index >= 0)
        _templateIndex = index;
    else if (kind == DebugInputNames::kPc)
        _templateIndex = 0;
}

// Modes are 0 for a template, 1 for listening to the device and 2 for no input. The pending input
// is dropped at each change, so mode 2 leaves -1, which OK then stores.
void DebugManager::chooseKeySettingsMode(int mode)
{
    _keySettingsMode = mode;
    clearPendingInput();
    if (mode != 0)
        return;
    const std::vector<DebugInputNames::Entry>& list = DebugInputNames::getList(getSelectedDeviceKind());
    // The pending code is the entry's id, not its position in the list.
    if (_templateIndex >= 0 && static_cast<size_t>(_templateIndex) < list.size())
        _pendingCode = list[static_cast<size_t>(_templateIndex)].id;
}

void DebugManager::chooseKeyTemplate(int index)
{
    const std::vector<DebugInputNames::Entry>& list = DebugInputNames::getList(getSelectedDeviceKind());
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return;
    _templateIndex = index;
    if (_keySettingsMode == 0)
        _pendingCode = list[static_cast<size_t>(index)].id;
}

// Takes the input now pressed as the pending one, from the keyboard data or from the selected
// pad's raw data; when nothing is pressed the former pending input stays.
void DebugManager::captureKeySettingsInput()
{
    const int kind = getSelectedDeviceKind();
    InputManager* input = InputManager::getInstance();
    if (kind == DebugInputNames::kPc) {
        InputController* controller = input->getController(0);
        cocos2d::__Dictionary* keys =
            controller && controller->getInputKeyboardData() ? controller->getInputKeyboardData()->getInputList() : nullptr;
        // The lowest key code pressed, so that two keys in one frame give the same answer every run.
        int found = -1;
        cocos2d::DictElement* element = nullptr;
        CCDICT_FOREACH(keys, element)
        {
            auto* key = static_cast<InputKeyboardData::InputData*>(element->getObject());
            if ((key->getTrigger() || key->getPress()) && (found < 0 || key->getId() < found))
                found = key->getId();
        }
        if (found >= 0) {
            // PC codes are the key id plus 32, so id 40 is kept as 72; the name lookup takes the
            // shifted code, as it does for a stored mapping.
            _pendingCode = found + 32;
            _pendingName = InputController::getKeyCodeNamePc(_pendingCode);
        }
        return;
    }
    DebugDeviceController* controller = getSelectedDeviceController();
    InputDataRaw* raw = input->getInputDataRaw();
    InputGamepadData* pad = controller && raw ? raw->getGamepad(controller->getId()) : nullptr;
    if (!pad)
        return;
    // The lowest pressed code wins. Raw axes are passed over, so a stick can be taken by a
    // direction code such as 24, Left stick(Up), further on.
    for (int code = 0; code < InputGamepadData::INPUT_COUNT; ++code) {
        InputGamepadData::InputData* data = pad->getInput(code);
        if (!data || !(data->getTrigger() || data->getPress()) || DebugInputNames::isRawAxis(kind, code))
            continue;
        // A code the kind's names lack is not taken.
        if (DebugInputNames::indexOf(kind, code) < 0) {
            _pendingCode = -1;
            _pendingName.clear();
        } else {
            _pendingCode = code;
            _pendingName = DebugInputNames::getName(kind, code);
        }
        return;
    }
}

// Code and name belong together; -1 stands for no input.
void DebugManager::clearPendingInput()
{
    _pendingCode = -1;
    _pendingName.clear();
}

void DebugManager::confirmKeySettings()
{
    if (data::InputMapping* mapping = reassignedMapping())
        setInputOf(mapping, getSelectedDeviceKind(), _pendingCode);
    // Comes last, as it resets the key and the code used above.
    closeKeySettings();
}

void DebugManager::cancelKeySettings() { closeKeySettings(); }

void DebugManager::closeKeySettings()
{
    clearPendingInput();
    _keySettingsOpen = false;
    // This is what stops drawOperationSettingsWindow() from drawing the popup again.
    _reassignKey = -1;
}

void DebugManager::drawOperationSettingsWindow()
{
    if (!_operationSettingsOpen)
        return;
    ImGui::SetNextWindowSize(ImVec2(450, 310), ImGuiCond_Appearing);
    bool open = true;
    if (ImGui::Begin(GameManager::tr("Operation settings", ""), &open)) {
        ImGui::Text("%s", GameManager::tr("Operation input settings", ""));
        // Same order as in selectInputDevice(): 0 none, 1 keyboard and mouse, then the connected
        // pads.
        std::vector<std::string> devices = {GameManager::tr("Select input device", ""),
                                            GameManager::tr("Keyboard/mouse", "")};
        for (DebugDeviceController* controller : getConnectedDeviceControllers())
            devices.emplace_back(controller->getDisplayName());
        // Pads may have gone since the last update(), which would leave the entry past the end.
        const int selected = std::clamp(_selectInputDevice, 0, static_cast<int>(devices.size()) - 1);
        if (ImGui::BeginCombo("##inputdevice", devices[static_cast<size_t>(selected)].c_str())) {
            for (size_t i = 0; i < devices.size(); ++i) {
                // Two pads may share a display name; the hidden suffix after ## keeps their ImGui
                // ids apart.
                if (ImGui::Selectable((devices[i] + "##device" + std::to_string(i)).c_str(), static_cast<int>(i) == selected))
                    selectInputDevice(static_cast<int>(i));
            }
            ImGui::EndCombo();
        }
        ImGui::Separator();
        auto* project = GameManager::getInstance()->getProjectData();
        data::InputMappingData* mappings = project ? project->getInputMapping() : nullptr;
        if (_selectInputDevice == 0 || !mappings) {
            ImGui::BeginChild("##empty", ImVec2(0, 160));
            ImGui::EndChild();
        } else {
            ImGui::BeginChild("##scrollingregion", ImVec2(0, 160));
            const int count = data::entryCount(mappings->getInputMappingList());
            data::forEachEntry(mappings->getInputMappingList(), [this, mappings, count](cocos2d::Ref* ref, int key) {
                auto* mapping = dynamic_cast<data::InputMapping*>(ref);
                if (!mapping)
                    return true;
                data::OperationKey* operation = mappings->getOperationKey(mapping->getKeyId());
                // Each row needs two child ids: with 12 mappings, key 3 uses 3 for the name and 15
                // for the button. They stay distinct while the keys run below the count.
                ImGui::BeginChild(static_cast<ImGuiID>(key), ImVec2(120, 20));
                ImGui::Text("%s", operation ? operation->getName() : "");
                ImGui::EndChild();
                ImGui::SameLine();
                ImGui::BeginChild(static_cast<ImGuiID>(key + count), ImVec2(200, 22));
                const std::string label = getMappingInputName(mapping) + "##input" + std::to_string(key);
                if (ImGui::Button(label.c_str(), ImVec2(200, 20)))
                    startKeyReassign(key);
                ImGui::EndChild();
                return true;
            });
            ImGui::EndChild();
        }
        // Drawn outside the scrolling child, and after it, so a click on a button shows the popup
        // in the same frame.
        if (_reassignKey >= 0)
            drawKeySettingsPopup();
        ImGui::Separator();
        if (ImGui::Button(GameManager::tr("Reset", "")))
            resetOperationSettings();
        ImGui::SameLine(320);
        if (ImGui::Button(GameManager::tr("OK", "")))
            confirmOperationSettings();
        ImGui::SameLine();
        if (ImGui::Button(GameManager::tr("Cancel", "")))
            cancelOperationSettings();
    }
    ImGui::End();
    // The close box behaves like OK: changes made to the mappings stay.
    if (!open)
        _operationSettingsOpen = false;
}

void DebugManager::drawKeySettingsPopup()
{
    if (!_keySettingsOpen) {
        _reassignKey = -1;
        return;
    }
    const int kind = getSelectedDeviceKind();
    const bool pad = kind != DebugInputNames::kPc;
    const char* title = GameManager::tr(DebugInputNames::popupName(kind), "");
    ImGui::OpenPopup(title);
    bool open = true;
    if (ImGui::BeginPopupModal(title, &open, ImGuiWindowFlags_AlwaysAutoResize)) {
        ImGui::Text("%s", GameManager::tr("Key settings", ""));
        int mode = _keySettingsMode;
        if (ImGui::RadioButton(GameManager::tr("Select a template", ""), &mode, 0))
            chooseKeySettingsMode(0);
        ImGui::SameLine();
        const std::vector<DebugInputNames::Entry>& list = DebugInputNames::getList(kind);
        // A pad lost while the popup is open leaves an empty list, so the index is tested before
        // use.
        const bool valid = _templateIndex >= 0 && static_cast<size_t>(_templateIndex) < list.size();
        if (ImGui::BeginCombo("##template", valid ? list[static_cast<size_t>(_templateIndex)].name.c_str() : "")) {
            for (size_t i = 0; i < list.size(); ++i) {
                if (ImGui::Selectable((list[i].name + "##template" + std::to_string(i)).c_str(),
                                      static_cast<int>(i) == _templateIndex))
                    chooseKeyTemplate(static_cast<int>(i));
            }
            ImGui::EndCombo();
        }
        const bool controllerInput = kind == DebugInputNames::kCustom1 || kind == DebugInputNames::kCustom2;
        if (ImGui::RadioButton(GameManager::tr(controllerInput ? "Controller input" : "Key input", ""), &mode, 1))
            chooseKeySettingsMode(1);
        ImGui::SameLine();
        // Once an input is caught it is shown as a button, and clicking that drops it so that
        // another can be pressed.
        if (_pendingCode >= 0 && _keySettingsMode != 0) {
            if (ImGui::Button((_pendingName + "##pending").c_str(), ImVec2(200, 18)))
                clearPendingInput();
        } else {
            ImGui::Button(GameManager::tr(controllerInput ? "Press a controller button..." : "Press a key...", ""));
        }
        if (ImGui::RadioButton(GameManager::tr("None", ""), &mode, 2))
            chooseKeySettingsMode(2);
        ImGui::TextColored(ImVec4(1.0f, 0.0f, 0.0f, 1.0f), "%s",
                           GameManager::tr(pad ? "Click to reassign" : "Press a key to reassign", ""));
        ImGui::Separator();
        bool close = false;
        if (ImGui::Button(GameManager::tr("OK", ""))) {
            confirmKeySettings();
            close = true;
        }
        ImGui::SameLine();
        if (ImGui::Button(GameManager::tr("Cancel", ""))) {
            cancelKeySettings();
            close = true;
        }
        // CloseCurrentPopup() has to be called before EndPopup(), inside the popup it closes.
        if (close)
            ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
    }
    if (!open)
        closeKeySettings();
}

void DebugManager::update(float /*seconds*/)
{
    updateKeys();
    // Polling comes first: getSelectedDeviceKind() goes by the device name that poll() sets or
    // clears, and the capture below needs that kind.
    for (int id = 0; id < InputDataRaw::MAX_GAMEPAD; ++id) {
        if (DebugDeviceController* controller = getDeviceController(id))
            controller->poll();
    }
    followSelectedDevice();
    // Only "Controller input"/"Key input" listens: a press must not undo a template or "None".
    if (_keySettingsOpen && _keySettingsMode == 1)
        captureKeySettingsInput();
    GameManager* game = GameManager::getInstance();
    vexa::Scene* scene = game->getCurrentScene();
    cocos2d::RenderTexture* capture = getCaptureTexture();
    // Keys and pads are handled above even without a scene; the rest needs the texture from
    // createDisplayData().
    if (!capture || !scene)
        return;
    cocos2d::Node* gameLayer = game->getCurrentLayer();
    cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
    if (_gameScreenOpen) {
        data::forEachEntry(scene->getRenderTextureCtrlList(), [this](cocos2d::Ref* ref, int layerId) {
            applyDebugShaders(dynamic_cast<RenderTextureCtrl*>(ref), layerId);
            return true;
        });
        if (SceneBackground* background = scene->getSceneBackground())
            applyDebugShaders(background->getRenderTexture(), 0);
        cocos2d::Scene* running = cocos2d::Director::getInstance()->getRunningScene();
        cocos2d::Camera* camera = running ? running->getDefaultCamera() : nullptr;
        if (gameLayer && renderer) {
            // Cleared to transparent first, so nothing of the frame before shows through.
            capture->beginWithClear(0, 0, 0, 0);
            gameLayer->visit(renderer, camera ? camera->getViewMatrix() : cocos2d::Mat4::IDENTITY, 0);
            capture->end();
        }
        // Remembered so that the first frame after the window closes visits the layer once more,
        // below, and later frames do not.
        _captured = true;
    } else if (_captured) {
        if (gameLayer && renderer)
            gameLayer->visit(renderer, gameLayer->getNodeToParentTransform(), 0);
        _captured = false;
    }
}

// Needs a project and a current scene; without either, the former display data and texture stay.
void DebugManager::createDisplayData()
{
    GameManager* game = GameManager::getInstance();
    vexa::data::ProjectData* project = game->getProjectData();
    vexa::Scene* scene = game->getCurrentScene();
    if (!project || !scene)
        return;
    setDisplayData(DebugDisplayData::create(scene->getSceneData(), project->getScreenSettings() != 0,
                                            project->getMagnifyWindow(), project->getWindowMagnification()));
    const cocos2d::Size screen(static_cast<float>(project->getScreenWidth()), static_cast<float>(project->getScreenHeight()));
    cocos2d::RenderTexture* capture = cocos2d::RenderTexture::create(
        static_cast<int>(screen.width), static_cast<int>(screen.height), cocos2d::Texture2D::PixelFormat::RGBA8888);
    // A failed texture is passed on as null, and update() then stops short of the drawing part.
    if (capture) {
        capture->setContentSize(screen);
        capture->getSprite()->getTexture()->setAliasTexParameters();
    }
    setCaptureTexture(capture);
    getAddedDebugShaders()->removeAllObjects(); // those of the scene before
}

void DebugManager::resetSceneState()
{
    // The menu's windows close with the scene; the menu bar stays as it is. An open modal popup
    // would keep ImGui's input: the next draw closes it by force.
    _forcePopupClose = _keySettingsOpen || _gameInformationOpen;
    _soundOpen = false;
    // Cleared after _forcePopupClose was worked out from it; closeKeySettings() below follows the
    // same order.
    _gameInformationOpen = false;
    _gameScreenOpen = false;
    _fullScreenChoice = false;
    _magnifyWindow = false;
    _windowMagnification = 0;
    _selectInputDevice = 0;
    _operationSettingsOpen = false;
    closeKeySettings();
    _keySettingsMode = 0;
    _templateIndex = -1;
}

} // namespace vexa
