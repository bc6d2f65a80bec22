#include "scene/Tileset.h"

#include "GameManager.h"
#include "data/ProjectData.h"

#include <new>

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
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::ImageData* image = project && tilesetData ? project->getImageData(tilesetData->getImageId()) : nullptr;
    const char* file = image ? image->getFilename() : nullptr;
    if (!file || !*file || !initWithFile(file, DEFAULT_CAPACITY))
        return false;
    _sceneLayer = layer;
    setTilesetData(tilesetData);
    return true;
}

} // namespace vexa
