// The game runtime: player [editor-pid] [project-data-file] [locale]
//
// TESSAL_PLAYER_FRAMES=N runs without a window for N frames and then exits (for tests); unless
// the editor started it, each frame is a fixed step with no wait between frames. There
// TESSAL_PLAYER_KEYS presses keys, TESSAL_PLAYER_MENU chooses debug menu entries and
// TESSAL_PLAYER_CAPTURE writes frames (HeadlessRun). Runs that write frames or use the menu, or
// that the editor started (it asks for captures), draw into a window in place of the null view
// (SDL_VIDEODRIVER=offscreen keeps it off the screen).
#include "AppDelegate.h"
#include "HeadlessRun.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

int frameLimitFromEnvironment()
{
    const char* text = std::getenv("TESSAL_PLAYER_FRAMES");
    if (!text || !*text)
        return 0;
    char* end = nullptr;
    const long frames = std::strtol(text, &end, 10);
    return *end == '\0' && frames > 0 && frames <= 1000000 ? static_cast<int>(frames) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv, argv + argc);
    AppDelegate app(arguments);
    HeadlessRun headless;
    if (const int frames = frameLimitFromEnvironment()) {
        if (!headless.readEnvironment())
            return 1;
        // Written frames need real pixels, the menu bar a window, and the editor's captures pixels
        // too: an offscreen window then stands in for the null view.
        const bool startedByEditor = AppDelegate::startedByEditor(arguments);
        app.setHeadless(!headless.needsWindow() && !startedByEditor);
        // A test run the editor did not start is watched by no one: its frames need not wait.
        app.setFixedStep(!startedByEditor);
        app.setFrameLimit(frames);
        app.setHeadlessRun(&headless);
    }
    return app.run();
}
