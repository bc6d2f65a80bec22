/*
 * Checks the listed native libraries by name and digest, opens them, and keeps in _entries those
 * whose initialize accepts. A library that fails after it was opened is closed again, so _entries
 * holds only running plug-ins. Updates and unloading walk that list in load order and hand over
 * the script engine's context and global. The shared instance is made on first use; when its last
 * reference goes, the destructor unloads whatever is still loaded.
 */
#include "plugin/DllPluginManager.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "data/JsonDocumentReader.h"
#include "debug/DebugExecuteLogWindow.h"
#include "debug/DebugManager.h"

#include "platform/CCFileUtils.h"
#include "scripting/ScriptingCore.h"

#include <openssl/evp.h>

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <new>

namespace {

DllPluginManager* s_sharedDllPluginManager = nullptr;

// A plain file name: no folder part, nothing that climbs out of the plug-in folder.
bool isPlainName(const std::string& name)
{
    // The name ends up in a C string for dlopen, which would stop at an embedded zero byte.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

std::string lowered(std::string text)
{
    // The lambda takes unsigned char because tolower is undefined for the negative values that a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Gives null when the member is absent or no string. The pointer belongs to the parsed document
// and must not outlive it.
const char* member(const rapidjson::Value& entry, const char* name)
{
    const auto found = entry.FindMember(name);
    return found != entry.MemberEnd() && found->value.IsString() ? found->value.GetString() : nullptr;
}

// Runs the callback with the script engine's context and global, inside the global's realm.
template <class Call>
void withScriptGlobal(Call call)
{
    cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
    if (!core->isStarted()) {
        // The callback still runs when the engine is not started, so a plug-in's functions can
        // receive two null pointers.
        call(nullptr, nullptr);
        return;
    }
    JSContext* cx = core->getGlobalContext();
    JS::HandleObject global = core->getGlobalObject();
    JSAutoRealm realm(cx, global);
    // Passes the address of the rooted slot, not the object itself: the collector may move the
    // object and then updates the slot.
    call(cx, global.address());
}

} // namespace

DllPluginManager* DllPluginManager::getInstance()
{
    if (!s_sharedDllPluginManager)
        s_sharedDllPluginManager = new (std::nothrow) DllPluginManager();
    return s_sharedDllPluginManager;
}

void DllPluginManager::purge()
{
    if (s_sharedDllPluginManager)
        s_sharedDllPluginManager->release();
    s_sharedDllPluginManager = nullptr;
}

DllPluginManager::~DllPluginManager()
{
    unloadDllPlugins();
}

std::string DllPluginManager::gameFolder()
{
    return GameManager::getProjectPathFromProjectFile(GameManager::getInstance()->getProjectFilePath());
}

std::string DllPluginManager::listPath()
{
    const std::string folder = gameFolder();
    // No separator is added, so the folder has to end with one.
    return folder.empty() ? std::string() : folder + "data/nativePlugins.json";
}

void DllPluginManager::refuse(const std::string& filename, const std::string& reason)
{
    vexa::DebugManager::getInstance()->getDebugExecuteLogWindow()->appendExecutionLog(
        "Native plug-in %s refused: %s", filename.c_str(), reason.c_str());
    vexa::FileReadReport::report(listPath(), "the native plug-in \"" + filename + "\" is refused: " + reason);
}

std::string DllPluginManager::fileDigest(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::string();
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // EVP_MD_CTX_free accepts null, so one branch serves both a failed allocation and a failed
    // start.
    if (!context || EVP_DigestInit_ex(context, EVP_sha256(), nullptr) != 1) {
        EVP_MD_CTX_free(context);
        return std::string();
    }
    char buffer[65536];
    // The last block usually comes up short, which makes the read fail although bytes arrived;
    // gcount catches that rest. A file of 70000 bytes is digested as 65536 and then 4464.
    while (in.read(buffer, sizeof(buffer)) || in.gcount() > 0)
        EVP_DigestUpdate(context, buffer, static_cast<size_t>(in.gcount()));
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context, digest, &length);
    EVP_MD_CTX_free(context);
    static const char* const kHex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xa5 becomes "a5", and the 32 bytes of a SHA-256 digest become
        // 64 digits.
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0xf];
    }
    return text;
}

bool DllPluginManager::loadDllPlugins()
{
    const std::string listFile = listPath();
    // A game without a list has no native plug-ins, which counts as success.
    if (listFile.empty() || !cocos2d::FileUtils::getInstance()->isFileExist(listFile))
        return true;
    rapidjson::Document list;
    std::string reason;
    if (!vexa::data::JsonDocumentReader::parse(cocos2d::FileUtils::getInstance()->getStringFromFile(listFile), list,
                                               reason) ||
        !list.IsObject() || !list.HasMember("nativePluginList") || !list["nativePluginList"].IsArray()) {
        refuse(listFile, "the list does not read");
        return false;
    }
    bool all = true;
    for (const rapidjson::Value& entry : list["nativePluginList"].GetArray()) {
        const char* filename = entry.IsObject() ? member(entry, "filename") : nullptr;
        const char* sha256 = entry.IsObject() ? member(entry, "sha256") : nullptr;
        // The call stands to the left of the &&, so it runs even after an earlier library failed;
        // the other way round, the first failure would skip the rest. A missing name or digest
        // goes in as empty text and is refused there.
        all = loadDllPlugin(gameFolder() + "plugins/linux/", filename ? filename : "", sha256 ? sha256 : "") && all;
    }
    return all;
}

bool DllPluginManager::loadDllPlugin(const std::string& folder, const std::string& filename, const std::string& sha256)
{
    if (!isPlainName(filename)) {
        refuse(filename, "not a plain file name of the plug-in folder");
        return false;
    }
    const std::string path = folder + filename;
    // The digest is taken before dlopen because opening a library already runs its initialisers.
    const std::string digest = fileDigest(path);
    // fileDigest gives small letters, so the listed digest is lowered to let capital hex digits
    // match.
    if (digest.empty() || digest != lowered(sha256)) {
        refuse(filename, digest.empty() ? "the file cannot be read" : "its SHA-256 digest is not the listed one");
        return false;
    }
    DllPluginEntry entry;
    // RTLD_NOW resolves every function at once, so a missing one fails here and not in a later
    // call. RTLD_LOCAL keeps the library's names out of the lookup of libraries opened later,
    // which export the same function names.
    entry.module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // Past the list's own checks a library that does not come up is skipped without a word.
    if (!entry.module)
        return false;
    entry.initialize = reinterpret_cast<InitializeFunc>(dlsym(entry.module, "initialize"));
    entry.update = reinterpret_cast<UpdateFunc>(dlsym(entry.module, "update"));
    entry.finalize = reinterpret_cast<FinalizeFunc>(dlsym(entry.module, "finalize"));
    // update may be missing; updateDllPlugins tests for it.
    if (!entry.initialize || !entry.finalize) {
        dlclose(entry.module);
        return false;
    }
    GameManager* game = GameManager::getInstance();
    const std::string version = game->getAppName() + " " + game->getAppVersion();
    bool accepted = false;
    withScriptGlobal([&](JSContext* cx, JSObject* const* global) { accepted = entry.initialize(version.c_str(), cx, global); });
    // A plug-in that declines is closed without a call to its finalize.
    if (!accepted) {
        dlclose(entry.module);
        return false;
    }
    _entries.push_back(entry);
    return true;
}

void DllPluginManager::updateDllPlugins(float dt)
{
    if (_entries.empty())
        return;
    withScriptGlobal([&](JSContext* cx, JSObject* const* global) {
        for (const DllPluginEntry& entry : _entries) {
            if (entry.update)
                entry.update(dt, cx, global);
        }
    });
}

void DllPluginManager::unloadDllPlugins()
{
    if (_entries.empty())
        return;
    withScriptGlobal([&](JSContext* cx, JSObject* const* global) {
        for (const DllPluginEntry& entry : _entries) {
            // finalize has to come first: its code lives in the module that dlclose may unmap.
            entry.finalize(cx, global);
            dlclose(entry.module);
        }
    });
    // The stored pointers are of no use after dlclose. Emptying the list also makes a second
    // unload, such as the destructor's, do nothing.
    _entries.clear();
}
