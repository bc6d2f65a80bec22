// The game runtime: player [editor-pid] [project-data-file] [locale]
//
// TESSAL_PLAYER_FRAMES=N runs without a window for N frames and then exits (for tests).
#include "AppDelegate.h"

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
    AppDelegate app(std::vector<std::string>(argv, argv + argc));
    if (const int frames = frameLimitFromEnvironment()) {
        app.setHeadless(true);
        app.setFrameLimit(frames);
    }
    return app.run();
}
