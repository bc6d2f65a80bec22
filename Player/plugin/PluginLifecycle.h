// The order in which the game's plug-ins come and go. Start (the game scene's set-up, project
// start and restart): "plugins/prepare.js", Vexa, "plugins/init.js", the native plug-ins, the
// JavaScript plug-ins. Stop (before a restart, a project stop and at shutdown): the JavaScript
// plug-ins, the native plug-ins, then Vexa is deleted.
#pragma once

namespace vexa {

class PluginLifecycle {
public:
    static void start();
    static void stop();
    // Every tick, at the end of the game manager's update: native plug-ins first.
    static void update(float dt);

private:
    // "plugins/prepare.js", Vexa and "plugins/init.js": only with the script engine running.
    static void runStartScripts();
};

} // namespace vexa
