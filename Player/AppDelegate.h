#pragma once

#include "platform/CCApplication.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class HeadlessRun;
namespace vexa {
class TestPlayLink;
namespace data {
class ProjectData;
}
}

/**
 * The player's application: reads the command line, installs the decrypting file access with
 * the game's build key, loads the project data and opens the game's view.
 */
class AppDelegate : public cocos2d::Application {
public:
    /** Arguments: the program, the editor's process id, the project data file, a locale (ignored). */
    explicit AppDelegate(std::vector<std::string> arguments);
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

    /** Ends the director after that many frames (0: runs until the window closes). */
    void setFrameLimit(int frames) { _frameLimit = frames; }
    /** The keys and captures of a headless run, started with the first scene (not owned). */
    void setHeadlessRun(HeadlessRun* run) { _headlessRun = run; }

    /** The project data file the arguments name, else the default. */
    static std::string projectFileFromArguments(const std::vector<std::string>& arguments,
                                                const std::string& defaultFile);
    /** Whether the arguments carry an editor's process id (a test play), not a built game's start. */
    static bool startedByEditor(const std::vector<std::string>& arguments);
    /** "ja_JP" for a Japanese user interface, else "en_US". */
    static std::string playLocale(cocos2d::LanguageType language);
    /**
     * Gives the file access the build key stored in "info.json" beside the project data file.
     * Any problem (no file, not JSON, no "key", undecryptable) leaves files read as stored.
     */
    static bool installBuildKey(const std::string& projectFile);
    /**
     * Seeds the game's random numbers: from "TESSAL_PLAYER_SEED" when it holds a number (a run to
     * replay, as tests do), else from the low 32 bits of the time in microseconds. Returns the seed.
     */
    static uint32_t seedRandom();
    /** The game window's title: the game's title, empty when the game has none. */
    static std::string windowTitle(const vexa::data::ProjectData* project);
    /** Starts the action log anew with the header: graphics driver, windowing, engine, language. */
    static void writeActionLogHeader(int language);

private:
    // Test play: a player the editor started links back to it (AppDelegateTestPlayLink.cpp).
    void startTestPlayLink();
    std::unique_ptr<vexa::TestPlayLink> _testPlayLink;

    bool openView();
    static void addSearchPaths(const std::string& projectFile);
    void scheduleFrameLimit();

    std::vector<std::string> _arguments;
    int _frameLimit = 0;
    HeadlessRun* _headlessRun = nullptr;
};
