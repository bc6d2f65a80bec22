#include "renderer/CCTextureCache.h"

#include "2d/CCScene.h" // before CCDirector.h, whose Vector<Scene*> needs the class
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "base/ccMacros.h"
#include "platform/CCFileUtils.h"
#include "renderer/CCImage.h"
#include "renderer/CCTexture2D.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

namespace cocos2d {

namespace {

TextureCache* s_sharedTextureCache = nullptr;

// A picture that shows nothing is worth a line, once: a damaged file, or a built game's file read
// without its key. Main thread only.
void reportUndecoded(const std::string& key)
{
    static std::unordered_set<std::string> reported;
    if (reported.insert(key).second)
        log("TextureCache: the image \"%s\" does not decode", key.c_str());
}

} // namespace

// The decoding thread and what it shares with the main thread. Posted deliveries hold it weakly,
// so a cache destroyed in between makes them do nothing.
struct TextureCache::Loader {
    struct Request {
        unsigned id;
        std::string key;
        std::string contents;
    };
    struct Pending {
        std::string callbackKey;
        std::function<void(Texture2D*)> callback;
    };

    TextureCache* cache = nullptr;
    Scheduler* scheduler = nullptr; // retained and released on the main thread; the worker posts to it
    std::unordered_map<unsigned, Pending> pending; // main thread only
    unsigned nextId = 1;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Request> queue;
    bool quit = false;
    std::thread thread;
    // For a main-thread load of a file whose decode is on its way, which waits for it instead of
    // decoding the file a second time: the loads of each key queued or decoding, and what they
    // decoded (null for a file that does not decode) until the main thread takes it over.
    std::condition_variable decoded;
    std::unordered_map<std::string, int> unfinished;
    std::unordered_map<std::string, std::shared_ptr<Image>> finished;

    // Main thread: waits until no load of the key is left; false when none was on its way.
    bool waitFor(const std::string& key, std::shared_ptr<Image>& image);

    void run(const std::weak_ptr<Loader>& self);
    void stop();
    // Main thread: hands a finished load to the cache and the request's callback.
    void deliver(unsigned id, const std::string& key, Image* image);
    // decodedHere: the loader whose worker decoded the image, which keeps it for a waiting load.
    static void post(Scheduler* scheduler, const std::weak_ptr<Loader>& self, unsigned id, const std::string& key,
                     Image* image, Loader* decodedHere = nullptr);
};

void TextureCache::Loader::post(Scheduler* scheduler, const std::weak_ptr<Loader>& self, unsigned id,
                                const std::string& key, Image* image, Loader* decodedHere)
{
    // The holder lets the image go with the call when the call never runs (the scheduler was
    // reset first); a call that runs hands delivery a reference of its own.
    std::shared_ptr<Image> held(image, [](Image* dropped) { CC_SAFE_RELEASE(dropped); });
    if (decodedHere) {
        std::lock_guard<std::mutex> lock(decodedHere->mutex);
        // Only the main thread drops what is kept, so the image is released there.
        decodedHere->finished.emplace(key, held);
        auto left = decodedHere->unfinished.find(key);
        if (left != decodedHere->unfinished.end() && --left->second == 0)
            decodedHere->unfinished.erase(left);
        decodedHere->decoded.notify_all();
    }
    scheduler->performFunctionInCocosThread([self, id, key, held] {
        Image* delivered = held.get();
        CC_SAFE_RETAIN(delivered);
        if (std::shared_ptr<Loader> loader = self.lock())
            loader->deliver(id, key, delivered);
        else
            CC_SAFE_RELEASE(delivered);
    });
}

bool TextureCache::Loader::waitFor(const std::string& key, std::shared_ptr<Image>& image)
{
    std::unique_lock<std::mutex> lock(mutex);
    if (unfinished.count(key) == 0 && finished.count(key) == 0)
        return false;
    decoded.wait(lock, [&] { return quit || unfinished.count(key) == 0; });
    auto it = finished.find(key);
    if (it == finished.end())
        return false;
    image = it->second;
    finished.erase(it);
    return true;
}

void TextureCache::Loader::deliver(unsigned id, const std::string& key, Image* image)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto kept = finished.find(key);
        if (kept != finished.end() && kept->second.get() == image)
            finished.erase(kept);
    }
    if (!cache) {
        CC_SAFE_RELEASE(image);
        return;
    }
    std::function<void(Texture2D*)> callback;
    auto it = pending.find(id);
    if (it != pending.end()) {
        callback = it->second.callback;
        pending.erase(it);
    }
    cache->finishAsync(key, image, callback);
}

void TextureCache::Loader::run(const std::weak_ptr<Loader>& self)
{
    for (;;) {
        Request request;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [this] { return quit || !queue.empty(); });
            if (quit)
                return;
            request = std::move(queue.front());
            queue.pop_front();
        }
        Image* image = new Image();
        if (!image->initWithImageData(reinterpret_cast<const unsigned char*>(request.contents.data()),
                                      request.contents.size())) {
            delete image;
            image = nullptr;
        }
        post(scheduler, self, request.id, request.key, image, this);
    }
}

void TextureCache::Loader::stop()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        quit = true;
        queue.clear();
    }
    wake.notify_all();
    if (thread.joinable())
        thread.join();
    unfinished.clear();
    finished.clear();
    pending.clear();
    cache = nullptr;
    CC_SAFE_RELEASE_NULL(scheduler);
}

TextureCache* TextureCache::getInstance()
{
    if (!s_sharedTextureCache)
        s_sharedTextureCache = new TextureCache();
    return s_sharedTextureCache;
}

void TextureCache::destroyInstance()
{
    CC_SAFE_RELEASE_NULL(s_sharedTextureCache);
}

TextureCache::TextureCache() = default;

TextureCache::~TextureCache()
{
    waitForQuit();
    removeAllTextures();
}

void TextureCache::waitForQuit()
{
    if (_loader) {
        _loader->stop();
        _loader.reset();
    }
}

Texture2D* TextureCache::getTextureForKey(const std::string& key)
{
    auto it = _textures.find(key);
    if (it == _textures.end())
        return nullptr;
    // A texture of a backend that has been replaced shows nothing any more: load it anew.
    if (it->second->getBackend() != backend::Device::get()) {
        it->second->release();
        _textures.erase(it);
        return nullptr;
    }
    return it->second;
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    // A name asked for again finds its held picture without looking for the file (every frame
    // of every object's animation asks), while the search paths stand as they were.
    const unsigned int changes = FileUtils::getSearchPathChanges();
    const auto known = _resolvedNames.find(path);
    if (known != _resolvedNames.end() && known->second.searchPathChanges == changes)
        if (Texture2D* texture = getTextureForKey(known->second.key))
            return texture;
    const std::string key = FileUtils::getInstance()->fullPathForFilename(path);
    if (key.empty())
        return nullptr;
    _resolvedNames[path] = {key, changes};
    if (Texture2D* texture = getTextureForKey(key))
        return texture;
    // A picture as large as the decoder takes is held once at a time, not decoded again here.
    std::shared_ptr<Image> decoded;
    Texture2D* texture = nullptr;
    if (_loader && _loader->waitFor(key, decoded)) {
        texture = addImage(decoded.get(), key);
    } else {
        Image* image = new Image();
        texture = image->initWithImageFile(key) ? addImage(image, key) : nullptr;
        image->release();
    }
    if (!texture)
        reportUndecoded(key);
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key)
{
    if (Texture2D* texture = getTextureForKey(key))
        return texture;
    if (!image)
        return nullptr;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    _textures[key] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, const std::function<void(Texture2D*)>& callback)
{
    addImageAsync(path, callback, path);
}

void TextureCache::addImageAsync(const std::string& path, const std::function<void(Texture2D*)>& callback,
                                 const std::string& callbackKey)
{
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (!scheduler)
        return;
    if (!_loader) {
        _loader = std::make_shared<Loader>();
        _loader->cache = this;
        _loader->scheduler = scheduler;
        scheduler->retain();
        _loader->thread = std::thread(&Loader::run, _loader.get(), std::weak_ptr<Loader>(_loader));
    }
    const std::string key = FileUtils::getInstance()->fullPathForFilename(path);
    std::string contents;
    ResizableBufferAdapter<std::string> buffer(&contents);
    // The file is read here, on the caller's thread: file access is not shared with the worker.
    if (!key.empty() && !getTextureForKey(key))
        FileUtils::getInstance()->getContents(key, static_cast<ResizableBuffer*>(&buffer));

    const unsigned id = _loader->nextId++;
    _loader->pending[id] = Loader::Pending{callbackKey, callback};
    if (contents.empty()) {
        // Cached already, or nothing to decode: deliver on the next update all the same.
        Loader::post(_loader->scheduler, _loader, id, key, nullptr);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(_loader->mutex);
        ++_loader->unfinished[key];
        _loader->queue.push_back(Loader::Request{id, key, std::move(contents)});
    }
    _loader->wake.notify_one();
}

void TextureCache::finishAsync(const std::string& key, Image* image, const std::function<void(Texture2D*)>& callback)
{
    Texture2D* texture = key.empty() ? nullptr : getTextureForKey(key);
    if (!texture && image)
        texture = addImage(image, key);
    if (!texture && !key.empty())
        reportUndecoded(key);
    CC_SAFE_RELEASE(image);
    if (callback)
        callback(texture);
}

void TextureCache::unbindImageAsync(const std::string& callbackKey)
{
    if (!_loader)
        return;
    for (auto& entry : _loader->pending) {
        if (entry.second.callbackKey == callbackKey)
            entry.second.callback = nullptr;
    }
}

void TextureCache::unbindAllImageAsync()
{
    if (!_loader)
        return;
    for (auto& entry : _loader->pending)
        entry.second.callback = nullptr;
}

void TextureCache::removeTexture(Texture2D* texture)
{
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second == texture) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    auto it = _textures.find(key);
    if (it != _textures.end()) {
        it->second->release();
        _textures.erase(it);
    }
}

void TextureCache::removeAllTextures()
{
    for (auto& entry : _textures)
        entry.second->release();
    _textures.clear();
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace cocos2d
