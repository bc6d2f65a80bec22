#include "scene/Tileset.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "data/ProjectData.h"
#include "platform/CCFileUtils.h"
#include "renderer/CCImage.h"
#include "renderer/CCTextureCache.h"

#include <new>
#include <string>

namespace vexa {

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
    cocos2d::Texture2D* texture = gifTexture(file, problem);
    return texture && initWithTexture(texture, DEFAULT_CAPACITY);
}

cocos2d::Texture2D* Tileset::gifTexture(const std::string& file, std::string& problem)
{
    // Every tile map of every layer cuts its tiles from the same picture: it is decoded once.
    cocos2d::TextureCache* cache = cocos2d::TextureCache::getInstance();
    const std::string key = cocos2d::FileUtils::getInstance()->fullPathForFilename(file);
    if (cocos2d::Texture2D* cached = key.empty() ? nullptr : cache->getTextureForKey(key))
        return cached;
    GifAnimation* gif = GifAnimation::createFirstFrame(file, &problem);
    GifFrame* first = gif ? gif->getFrame(0) : nullptr;
    const GifFrame::Bitmap* bitmap = first ? first->getBitmap() : nullptr;
    cocos2d::Image picture;
    if (key.empty() || !bitmap
        || !picture.initWithRawData(bitmap->getPixels(), bitmap->getByteSize(), bitmap->getWidth(),
                                    bitmap->getHeight(), 8))
        return nullptr;
    return cache->addImage(&picture, key);
}

} // namespace vexa
