#pragma once

#include <string>

namespace vexa {

/**
 * The game's JavaScript engine from launch to shutdown: started before the first scene, its
 * errors written into the debug menu's execution log, the engine's boot scripts run when the game
 * has them; stopped when the game manager is purged.
 */
class ScriptCoreSetup {
public:
    /** False when the engine could not be started: the game then runs without scripts. */
    static bool start();
    static void stop();
    /** A script error as the execution log holds it: "file:line:message". */
    static void reportError(const std::string& file, unsigned line, const std::string& message);
};

} // namespace vexa
