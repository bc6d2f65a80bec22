#include "scene/Tileset.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "data/ProjectData.h"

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
    GifAnimation* gif = GifAnimation::create(file, &problem);
    if (!gif)
        return false;
    gif->seek(0);
    GifFrame::Bitmap* bitmap = gif->getCurrentBitmap();
    cocos2d::Texture2D* texture = bitmap ? bitmap->createTexture() : nullptr;
    if (!texture || !initWithTexture(texture, DEFAULT_CAPACITY))
        return false;
    setGifAnimation(gif);
    return true;
}

} // namespace vexa
