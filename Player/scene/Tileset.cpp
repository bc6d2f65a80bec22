/*
 * Builds a sprite batch node from a tileset's image and reports why when that fails. A GIF goes
 * through a table keyed by full path, so tilesets that cut from the same picture share one texture
 * and one animation. The entry counts its users: a successful load adds one, the destructor takes
 * it back, and the last one out erases the entry. During updates one tileset, the driver, steps
 * the shared animation and writes new frames into the shared texture.
 */
#include "scene/Tileset.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "data/ProjectData.h"
#include "data/Retained.h"
#include "platform/CCFileUtils.h"
#include "renderer/CCImage.h"
#include "renderer/CCTexture2D.h"

#include <new>
#include <string>
#include <unordered_map>

namespace vexa {

namespace {

// One GIF picture that tilesets cut their tiles from: its texture, and its animation from time 0
// when it has frames to play.
struct GifPlay {
    data::Retained<cocos2d::Texture2D> texture;
    // Empty for a picture with a single frame, or when just the first frame could be read; update
    // then leaves the texture alone.
    data::Retained<GifAnimation> animation;
    // Compared by address and not retained, so the destructor has to clear it.
    const Tileset* driver = nullptr;
    int users = 0;
};

std::unordered_map<std::string, GifPlay>& gifPlays()
{
    static std::unordered_map<std::string, GifPlay> plays;
    return plays;
}

bool startPlay(GifPlay& play, const std::string& file, std::string& problem)
{
    GifAnimation* whole = GifAnimation::create(file, &problem);
    GifAnimation* gif = whole ? whole : GifAnimation::createFirstFrame(file, &problem);
    if (gif)
        gif->seek(0);
    const GifFrame::Bitmap* bitmap = gif ? gif->getCurrentBitmap() : nullptr;
    cocos2d::Image picture;
    if (!bitmap
        || !picture.initWithRawData(bitmap->getPixels(), bitmap->getByteSize(), bitmap->getWidth(),
                                    bitmap->getHeight(), 8))
        return false;
    // A failed read of the whole animation may have left its reason here although the first frame
    // loaded. Clearing it lets init fall back to pictureProblem if a later step fails.
    problem.clear();
    auto* texture = new (std::nothrow) cocos2d::Texture2D();
    if (!texture)
        return false;
    if (!texture->initWithImage(&picture)) {
        texture->release();
        return false;
    }
    play.texture.reset(texture);
    texture->release();
    if (whole && whole->getFrameList() && whole->getFrameList()->count() > 1)
        play.animation.reset(whole);
    return true;
}

} // namespace

Tileset* Tileset::create(data::TilesetData* tilesetData, SceneLayer* layer)
{
    auto* result = new (std::nothrow) Tileset();
    if (result && result->init(tilesetData, layer)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool Tileset::init(data::TilesetData* tilesetData, SceneLayer* layer)
{
    GameManager* manager = GameManager::getInstance();
    data::ProjectData* project = manager->getProjectData();
    if (!project || !tilesetData)
        return false;
    data::ImageData* image = project->getImageData(tilesetData->getImageId());
    if (!image) {
        const std::string tileset = "the tileset " + std::to_string(tilesetData->getId());
        FileReadReport::report(manager->getProjectFilePath(),
                               tilesetData->getImageId() < 0
                                   ? tileset + " has no image"
                                   : tileset + " shows the image " + std::to_string(tilesetData->getImageId())
                                         + ", which the project does not have");
        return false;
    }
    const std::string file = image->getFilename() ? image->getFilename() : "";
    const bool gif = file.find(".gif") != std::string::npos || file.find(".GIF") != std::string::npos;
    // Stays empty for other formats and for a GIF whose path does not resolve; the report then
    // asks pictureProblem for the reason.
    std::string problem;
    if (file.empty() || !(gif ? initWithGifFile(file, problem) : initWithFile(file, DEFAULT_CAPACITY))) {
        FileReadReport::report(file, "the picture of the tileset " + std::to_string(tilesetData->getId()) + ": "
                                         + (problem.empty() ? FileReadReport::pictureProblem(file) : problem));
        return false;
    }
    _sceneLayer = layer;
    setTilesetData(tilesetData);
    return true;
}

bool Tileset::initWithGifFile(const std::string& file, std::string& problem)
{
    const std::string key = cocos2d::FileUtils::getInstance()->fullPathForFilename(file);
    if (key.empty())
        return false;
    // The lookup adds an empty entry for a new path; the failure branch below erases it again
    // unless other tilesets still use it.
    GifPlay& play = gifPlays()[key];
    const bool started = play.texture.get() || startPlay(play, file, problem);
    if (!started || !initWithTexture(play.texture.get(), DEFAULT_CAPACITY)) {
        if (play.users == 0)
            gifPlays().erase(key);
        return false;
    }
    ++play.users;
    // Set after the count went up: the destructor of a tileset that failed to load finds an empty
    // key and takes nothing off.
    _gifKey = key;
    return true;
}

Tileset::~Tileset()
{
    const auto play = _gifKey.empty() ? gifPlays().end() : gifPlays().find(_gifKey);
    if (play == gifPlays().end())
        return;
    // With the driver cleared, the next sharing tileset to update takes over.
    if (play->second.driver == this)
        play->second.driver = nullptr;
    if (--play->second.users == 0)
        gifPlays().erase(play);
}

void Tileset::update(float seconds)
{
    const auto found = _gifKey.empty() ? gifPlays().end() : gifPlays().find(_gifKey);
    GifPlay* play = found == gifPlays().end() ? nullptr : &found->second;
    // One of the tilesets that share the play steps it, once a tick.
    if (play && play->animation.get() && !play->driver)
        play->driver = this;
    // If three sharing tilesets each advanced the play, a tick of 0.02 seconds would move it by
    // 0.06. A driver is chosen only when there is an animation, so the pointer is not null here.
    if (play && play->driver == this && play->animation.get()->advance(seconds)) {
        const GifFrame::Bitmap* bitmap = play->animation.get()->getCurrentBitmap();
        if (bitmap)
            play->texture.get()->updateWithData(bitmap->getPixels(), 0, 0, bitmap->getWidth(), bitmap->getHeight());
    }
    SpriteBatchNode::update(seconds);
}

} // namespace vexa
