// The runtime's side of the game's JavaScript plug-ins: the global object Vexa through which they
// reach the game, their loading, and the calls that drive them (update, locale, saved state).
// The registry Vexa.plugins itself comes from the game's "plugins/prepare.js" and "plugins/init.js".
#pragma once

#include <jsapi.h>

#include <string>

namespace vexa {

class JsPluginHost {
public:
    // Makes Vexa (or takes the one the preparation script made) with its version, log and the
    // sub-objects of the game's state.
    static bool registerVexaObject();
    // Hands every enabled plug-in of the project to Vexa.plugins.reload; one that fails is logged
    // and the next is loaded. False, with nothing loaded, while the script engine is not running.
    static bool loadJsPlugins();
    static void unloadJsPlugins();
    static void updateJsPlugins(float dt);
    static void setLocaleJsPlugins(const std::string& locale);
    // The plug-ins' state as JSON text for the save; "{}" when there is none to be had.
    static std::string getJsPluginInternals();
    static void setJsPluginInternals(const std::string& internals);
    static bool isLoaded() { return s_loaded; }

    // The file a plug-in record names: a CoffeeScript plug-in runs from the ".js" the editor
    // compiled beside it.
    static std::string scriptFileName(const std::string& filename);
    // Vexa.log: its arguments joined by ", ", floating values with six decimals.
    static bool logNative(JSContext* cx, unsigned argc, JS::Value* vp);

private:
    // Vexa.plugins[member](args) when all of those exist.
    static bool callPlugins(const char* member, const JS::HandleValueArray& args, JS::MutableHandleValue result);
    static void callPluginsWithText(const char* member, const std::string& text);

    static bool s_loaded;
};

} // namespace vexa
