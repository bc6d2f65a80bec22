// The game's native plug-ins: shared libraries in the game's "plugins/linux/" folder that get the
// script engine's context and global object, are called every tick and clean up before they are
// unloaded. Only the libraries that the game's "data/nativePlugins.json" lists by plain file name
// with their SHA-256 digest are loaded:
//   {"nativePluginList": [{"filename": "name.so", "sha256": "<64 hex digits>"}]}
// A library exports, with C linkage:
//   bool initialize(const char* version, JSContext* cx, JSObject* const* global);  // false: refused
//   void update(float dt, JSContext* cx, JSObject* const* global);                  // optional
//   void finalize(JSContext* cx, JSObject* const* global);
// The engine's ABI is that of mozjs 102.
#pragma once

#include "base/CCRef.h"

#include <jsapi.h>

#include <string>
#include <vector>

class DllPluginManager : public cocos2d::Ref {
public:
    static DllPluginManager* getInstance();
    static void purge();

    // Loads the listed libraries, again when called again without an unload; false when one was
    // refused or did not come up.
    bool loadDllPlugins();
    void unloadDllPlugins();
    void updateDllPlugins(float dt);

    // Loads one library of the folder when its digest is the listed one. A refusal by name or
    // digest is told in the logs; a library that then does not load, lacks a function or whose
    // initialize declines is skipped silently.
    bool loadDllPlugin(const std::string& folder, const std::string& filename, const std::string& sha256);
    size_t getLoadedCount() const { return _entries.size(); }

    // The SHA-256 digest of a file in small hex digits; empty when it cannot be read.
    static std::string fileDigest(const std::string& path);

private:
    using InitializeFunc = bool (*)(const char*, JSContext*, JSObject* const*);
    using UpdateFunc = void (*)(float, JSContext*, JSObject* const*);
    using FinalizeFunc = void (*)(JSContext*, JSObject* const*);

    struct DllPluginEntry {
        void* module = nullptr;
        InitializeFunc initialize = nullptr;
        UpdateFunc update = nullptr;
        FinalizeFunc finalize = nullptr;
    };

    DllPluginManager() = default;
    ~DllPluginManager() override;
    static std::string gameFolder();
    /** The game's list of native plug-ins; empty without a game. */
    static std::string listPath();
    /** Tells in the execution log and the action log why a listed library is refused. */
    static void refuse(const std::string& filename, const std::string& reason);

    std::vector<DllPluginEntry> _entries;
};
