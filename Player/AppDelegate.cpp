/*
 * Takes the player from its command line to a running first scene, and ends it again after a set
 * number of frames if asked. The launch is one long sequence in which later steps rely on earlier
 * ones: file access and key come before the project data, the project data before input, sound and
 * window, and the window before the log header and the first scene. GameManager holds the loaded
 * project that these steps read their settings from. Steps the game cannot run without make the
 * launch answer false, while a missing key or script engine lets it go on.
 */
#include "AppDelegate.h"

#include "DataCipher.h"
#include "FileReadReport.h"
#include "FileUtilsRuntime.h"
#include "GameDataEnvironment.h"
#include "GameManager.h"
#include "HeadlessRun.h"
#include "LogoScene.h"
#include "Random.h"
#include "ScriptCoreSetup.h"
#include "audio/AudioManager.h"
#include "debug/DebugManager.h"
#include "testplay/TestPlayLink.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "base/base64.h"
#include "base/CCConfiguration.h"
#include "data/GameInformationData.h"
#include "data/JsonDocumentReader.h"
#include "data/ProjectData.h"
#include "input/InputManager.h"
#include "imgui/CCIMGUIGLViewImpl.h"

#include <SDL2/SDL.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace cocos2d;

AppDelegate::AppDelegate(std::vector<std::string> arguments) : _arguments(std::move(arguments)) {}

AppDelegate::~AppDelegate()
{
    // Members are destroyed only after this body has run, so the link is dropped by hand to have
    // it gone before GameManager is purged.
    _testPlayLink.reset();
    GameManager::purge();
}

std::string AppDelegate::projectFileFromArguments(const std::vector<std::string>& arguments,
                                                  const std::string& defaultFile)
{
    // The file is the third argument, after the program and the process id, so with only those two
    // the default is used.
    return arguments.size() > 2 ? arguments[2] : defaultFile;
}

bool AppDelegate::startedByEditor(const std::vector<std::string>& arguments)
{
    if (arguments.size() < 2)
        return false;
    char* end = nullptr;
    // strtol reports a number out of range through errno but does not clear it on success, so an
    // old error has to be wiped first.
    errno = 0;
    const long pid = std::strtol(arguments[1].c_str(), &end, 10);
    // The whole argument must be a positive number: "1234" passes, while "", "12x", "0" and "-5"
    // do not.
    return !arguments[1].empty() && *end == '\0' && errno == 0 && pid > 0;
}

std::string AppDelegate::playLocale(LanguageType language)
{
    return language == LanguageType::JAPANESE ? "ja_JP" : "en_US";
}

bool AppDelegate::installBuildKey(const std::string& projectFile)
{
    // "game/data/project.json" leads to "game/data/info.json"; a bare "project.json" has no folder
    // part and leads to "./info.json".
    const size_t slash = projectFile.rfind('/');
    const std::string keyFile = (slash == std::string::npos ? std::string(".") : projectFile.substr(0, slash))
        + "/info.json";
    const std::string text = FileUtils::getInstance()->getStringFromFile(keyFile);
    rapidjson::Document document;
    std::string reason;
    // The object check has to come before FindMember, which may only be called on a JSON object.
    if (!vexa::data::JsonDocumentReader::parse(text, document, reason) || !document.IsObject())
        return false;
    const auto key = document.FindMember("key");
    if (key == document.MemberEnd() || !key->value.IsString())
        return false;
    // The decoder allocates this buffer and it is released here with free, which also accepts
    // null. When decoding fails, the stored bytes stay empty.
    unsigned char* decoded = nullptr;
    const int length = base64Decode(reinterpret_cast<const unsigned char*>(key->value.GetString()),
                                    key->value.GetStringLength(), &decoded);
    std::vector<uint8_t> stored;
    if (decoded && length > 0)
        stored.assign(decoded, decoded + length);
    std::free(decoded);
    const std::string buildKey = tessal::DataCipher::decryptBuildKey(stored);
    return !buildKey.empty() && FileUtilsRuntime::setKey(buildKey);
}

uint32_t AppDelegate::seedRandom()
{
    uint32_t seed = 0;
    const char* fixed = std::getenv("TESSAL_PLAYER_SEED");
    char* end = nullptr;
    const unsigned long long value = fixed && *fixed ? std::strtoull(fixed, &end, 10) : 0;
    // The text must be a number to its end: "12" gives seed 12, while "12a" falls back to the
    // clock. Values over 32 bits keep their low bits, so 4294967297 gives 1.
    if (fixed && *fixed && end && *end == '\0') {
        seed = static_cast<uint32_t>(value);
    } else {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        seed = static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
    }
    vexa::Random::seed(seed);
    return seed;
}

bool AppDelegate::applicationDidFinishLaunching()
{
    // The default is looked up with the engine's own file access, as the player's replacement is
    // installed only further down.
    const std::string defaultFile = FileUtils::getInstance()->fullPathForFilename("data/project.json");
    const std::string projectFile = projectFileFromArguments(_arguments, defaultFile);

    GameManager* manager = GameManager::getInstance();
#ifdef PLAYER_PRODUCT_VERSION
    manager->setAppName(PLAYER_PRODUCT_NAME);
    manager->setAppVersion(PLAYER_PRODUCT_VERSION);
#endif

    auto* files = new FileUtilsRuntime();
    files->init();
    // Search paths and key are both set up through FileUtils, so the replacement has to be in
    // place before the next two calls.
    FileUtils::setDelegate(files);
    addSearchPaths(projectFile);
    // The answer is not needed: without a key the launch simply goes on. The call stands before
    // loadJsonFile so that the key is there when the project is read.
    installBuildKey(projectFile);

    manager->setEditorLocale(playLocale(getCurrentLanguage()));
    vexa::GameDataEnvironment::install();
    // Made before the project is read: the editor's link names where its unsaved files are.
    _testPlayLink = vexa::TestPlayLink::fromStart(_arguments);
    // Input mapping, sound settings and window size are all taken from the project, so nothing
    // below can run before this has succeeded.
    if (!manager->loadJsonFile(projectFile)) {
        vexa::FileReadReport::report(projectFile, manager->getProjectLoadProblem());
        std::fprintf(stderr, "player: no project data could be read from \"%s\"\n", projectFile.c_str());
        return false;
    }
    if (!InputManager::getInstance()->init(manager->getProjectData()->getInputMapping())) {
        std::fprintf(stderr, "player: the input devices could not be set up\n");
        return false;
    }
    AudioManager::getInstance()->init(manager->getProjectData()->getSoundSetting());
    if (!openView())
        return false;

    auto* project = manager->getProjectData();
    const Size screen(static_cast<float>(project->getScreenWidth()), static_cast<float>(project->getScreenHeight()));

    Director* director = Director::getInstance();
    director->setProjection(Director::Projection::_2D);
    director->setDepthTest(false);
    // Needs the view opened above: the engine collects the driver's strings for Configuration when
    // a view is attached to the director.
    writeActionLogHeader(static_cast<int>(getCurrentLanguage()));
    director->setAnimationInterval(1.0 / 60.0);
    setAnimationInterval(1.0f / 60.0f);
    seedRandom();

    GLView* view = director->getOpenGLView();
    // SHOW_ALL scales the game's screen evenly to fit the window and leaves borders where the
    // proportions differ.
    view->setDesignResolutionSize(screen.width, screen.height, ResolutionPolicy::SHOW_ALL);
    director->setContentScaleFactor(1.0f);
    GameManager::getInstance()->setCursorVisible(project->getDisplayMousePointer());
    // Any screen setting other than 0 means full screen. The mode is switched only if the window
    // is not already in it.
    if (view->isFullScreen() != (project->getScreenSettings() != 0))
        vexa::DebugManager::getInstance()->setFullScreen(project->getScreenSettings() != 0);

    if (!vexa::ScriptCoreSetup::start())
        std::fprintf(stderr, "player: the script engine could not be started: the game's scripts do nothing\n");

    // The first scene: the logo, which then hands over to the game's canvas.
    LogoScene* logo = LogoScene::create(manager->getEditorLocale());
    if (!logo) {
        std::fprintf(stderr, "player: the logo picture \"%s\" could not be read\n",
                     LogoScene::logoFile(manager->getEditorLocale()).c_str());
        return false;
    }
    Scene* first = Scene::create();
    first->addChild(logo);
    director->runWithScene(first);
    vexa::DebugManager::getInstance();
    scheduleFrameLimit();
    if (_headlessRun)
        _headlessRun->start();
    // Does nothing without a link. If the link cannot be opened it ends the director, although the
    // launch itself still answers true.
    startTestPlayLink();
    return true;
}

void AppDelegate::writeActionLogHeader(int language)
{
    GameManager* manager = GameManager::getInstance();
    const std::string rule(92, '#');
    Configuration* configuration = Configuration::getInstance();
    // The window library's section keeps its heading; SDL, which makes the window, gives the version.
    SDL_version linked;
    // Asks the SDL library in use at run time, which can differ from the headers the player was
    // built with.
    SDL_GetVersion(&linked);
    const std::string windowing = "SDL " + std::to_string(linked.major) + "." + std::to_string(linked.minor) + "."
        + std::to_string(linked.patch);
    manager->writeActionLog(rule, false);
    for (const std::string& line :
         {std::string("# Action log "), rule, std::string("# OpenGL"), "Vender :" + configuration->getValue("gl.vendor"),
          "GPU    :" + configuration->getValue("gl.renderer"), "OpenGL ver." + configuration->getValue("gl.version"),
          rule, std::string("# GLFW"), windowing, rule, std::string("# cocos2d Configuration"), configuration->getInfo(),
          rule, std::string("# Language"), std::to_string(language), rule})
        manager->addActionLog(line, false);
    // What could not be read while the project loaded was told before the log began.
    vexa::FileReadReport::repeatToActionLog();
}

void AppDelegate::addSearchPaths(const std::string& projectFile)
{
    // Names like "img/…" and "plugins/…" are the game's first, then the program's own files.
    FileUtils* files = FileUtils::getInstance();
    const std::string game = GameManager::getProjectPathFromProjectFile(projectFile);
    if (!game.empty())
        files->addSearchPath(game);
    const std::string folder = GameManager::getProgramFolder();
    // A game lying in the program's own folder would otherwise have that folder searched twice for
    // each missing name.
    if (!folder.empty() && folder != game)
        files->addSearchPath(folder);
}

std::string AppDelegate::windowTitle(const vexa::data::ProjectData* project)
{
    const auto* information = project ? project->getGameInformation() : nullptr;
    return information ? information->getTitle() : "";
}

bool AppDelegate::openView()
{
    Director* director = Director::getInstance();
    // A view that is already attached is kept as it is, with no size, title or band applied.
    if (director->getOpenGLView())
        return true;
    auto* project = GameManager::getInstance()->getProjectData();
    const std::string title = windowTitle(project);
    const float width = static_cast<float>(project->getScreenWidth());
    const float height = static_cast<float>(project->getScreenHeight());
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "player: the project has no screen size\n");
        return false;
    }
    // Made at its final size, the menu bar's band included: a resize right after the window
    // appears races the window manager's first configure of it, which may win.
    const float magnification = project->getScreenSettings() == 0 && project->getMagnifyWindow()
        ? std::max(1.0f, static_cast<float>(project->getWindowMagnification()))
        : 1.0f;
    // The band is added after magnifying and is not scaled itself: an 816 x 624 game at
    // magnification 2 with a band of 20 gets a 1632 x 1268 window. Magnification counts only in
    // windowed mode, and values below 1 are raised to 1.
    const float band = project->getDisplayMenuBar() ? vexa::DebugManager::menuBarHeight() : 0.0f;
    GLView* view = IMGUIGLViewImpl::createWithRect(
        title, Rect(0, 0, width * magnification, height * magnification + band), 1.0f, true);
    if (!view)
        return false; // the engine then runs on the null view
    view->retain();
    view->setTopInset(band);
    view->attachToDirector();
    _defaultView = view;
    return true;
}

void AppDelegate::scheduleFrameLimit()
{
    if (_frameLimit <= 0)
        return;
    Director::getInstance()->getScheduler()->schedule(
        [this](float) {
            // Called once a frame, as the interval is 0. A limit of 3 counts 2, 1, 0 and ends on
            // the third call; should further calls come, the count is negative and the end is not
            // repeated.
            if (--_frameLimit != 0)
                return;
            // The headless run is finished first, while the director has not yet been told to end.
            if (_headlessRun)
                _headlessRun->finish();
            Director::getInstance()->end();
        },
        this, 0.0f, false, "frameLimit");
}

void AppDelegate::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }

void AppDelegate::initGLContextAttrs()
{
    // SDL applies these attributes when it creates a window, so they must be set before openView.
    // The engine calls this method ahead of applicationDidFinishLaunching.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}
