#include "scene/TileMap.h"

#include "GameManager.h"
#include "data/ProjectData.h"
#include "data/TilesetData.h"

#include <new>

namespace vexa {

namespace {

// The tileset's wall setting of the tile's cell in the tileset image; no walls outside it.
int wallBitOf(const data::Tile* tile)
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::TilesetData* tileset = project ? project->getTilesetData(tile->getTilesetId()) : nullptr;
    if (!tileset || tile->getX() < 0 || tile->getY() < 0 || tile->getX() >= tileset->getHorzTileCount())
        return 0;
    return tileset->getWallSetting(tile->getY() * tileset->getHorzTileCount() + tile->getX());
}

} // namespace

TileMap* TileMap::create(cocos2d::__Array* tiles, SceneLayer* layer)
{
    auto* result = new (std::nothrow) TileMap();
    if (result && result->init(tiles, layer)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool TileMap::init(cocos2d::__Array* tiles, SceneLayer* layer)
{
    if (!Node::init())
        return false;
    _sceneLayer = layer;
    _tiles.reset(tiles ? tiles : cocos2d::__Array::create());
    return true;
}

void TileMap::initTileMap(int width, int height)
{
    _width = std::max(0, width);
    _height = std::max(0, height);
    const size_t cells = static_cast<size_t>(_width) * static_cast<size_t>(_height);
    _wallGrid.assign(cells, nullptr);
    _wallBits.assign(cells, 0);
    cocos2d::__Array* tiles = _tiles.get();
    for (ssize_t i = 0; i < tiles->count(); ++i) {
        auto* tile = dynamic_cast<data::Tile*>(tiles->getObjectAtIndex(i));
        if (!tile)
            continue;
        const int index = cellIndex(static_cast<int>(tile->getPosition().x), static_cast<int>(tile->getPosition().y));
        if (index < 0)
            continue;
        _wallGrid[static_cast<size_t>(index)] = tile;
        _wallBits[static_cast<size_t>(index)] = wallBitOf(tile);
    }
}

int TileMap::cellIndex(int column, int row) const
{
    if (column < 0 || row < 0 || column >= _width || row >= _height)
        return -1;
    return column + row * _width;
}

data::Tile* TileMap::getTile(int column, int row) const
{
    const int index = cellIndex(column, row);
    return index < 0 ? nullptr : _wallGrid[static_cast<size_t>(index)];
}

int TileMap::getWallBit(int column, int row) const
{
    const int index = cellIndex(column, row);
    return index < 0 ? 0 : _wallBits[static_cast<size_t>(index)];
}

} // namespace vexa
