#pragma once

#include "base/CCRef.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace cocos2d {

class Image;
class Texture2D;

// Textures by file path (or by a key of the caller's choosing). addImageAsync reads the file at
// once, decodes it on a worker thread and makes the texture on the main loop's thread, where
// the callback runs (Scheduler::performFunctionInCocosThread) - never inside the call itself.
class TextureCache : public Ref {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // Null when the file cannot be read or decoded.
    Texture2D* addImage(const std::string& path);
    Texture2D* addImage(Image* image, const std::string& key);
    // The callback gets null when the file cannot be read or decoded.
    void addImageAsync(const std::string& path, const std::function<void(Texture2D*)>& callback);
    void addImageAsync(const std::string& path, const std::function<void(Texture2D*)>& callback,
                       const std::string& callbackKey);
    // Pending loads with that key (the path when none was given) finish without their callback.
    void unbindImageAsync(const std::string& callbackKey);
    void unbindAllImageAsync();

    Texture2D* getTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Drops textures nobody but the cache holds.
    void removeUnusedTextures();

    // Stops the worker; loads still pending deliver nothing.
    void waitForQuit();

private:
    struct Loader;

    TextureCache();
    ~TextureCache() override;
    void finishAsync(const std::string& key, Image* image, const std::function<void(Texture2D*)>& callback);

    std::unordered_map<std::string, Texture2D*> _textures;
    // The key each name given to addImage resolved to, and the search paths' state it did so in.
    struct ResolvedName {
        std::string key;
        unsigned int searchPathChanges;
    };
    std::unordered_map<std::string, ResolvedName> _resolvedNames;
    std::shared_ptr<Loader> _loader;
};

} // namespace cocos2d
