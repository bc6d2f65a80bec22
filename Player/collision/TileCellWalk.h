// The tile cells of a layer's tile maps that an area of the layer covers. Rows count from the
// top of the scene, layer y from its bottom.
#pragma once

#include "GameManager.h"
#include "data/ProjectData.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "scene/TileMap.h"

#include <algorithm>
#include <cmath>

namespace vexa {

// What a walk over a layer's cells needs: its tile maps, the tile size and the scene's height.
// Taken once, it serves every walk of a step.
struct TileCellGrid {
    cocos2d::__Array* maps = nullptr; // none: there are no cells to walk
    float tileWidth = 0.0f;
    float tileHeight = 0.0f;
    float sceneHeight = 0.0f;

    explicit TileCellGrid(SceneLayer* layer)
    {
        data::ProjectData* project = GameManager::getInstance()->getProjectData();
        cocos2d::__Array* list = layer ? layer->getTileMapList() : nullptr;
        if (!list || !project || project->getTileWidth() <= 0 || project->getTileHeight() <= 0)
            return;
        maps = list;
        tileWidth = static_cast<float>(project->getTileWidth());
        tileHeight = static_cast<float>(project->getTileHeight());
        sceneHeight = layer->getScene() ? layer->getScene()->getSceneSize().y : layer->getContentSize().height;
    }
};

// Calls visitCell(map, column, row, cellRect) for the cells of one map that an area in the map's
// own frame covers; cellRect is placed at origin.
template <class VisitCell>
void walkMapCells(const TileCellGrid& grid, TileMap* map, const cocos2d::Rect& area, const cocos2d::Vec2& origin,
                  VisitCell& visitCell)
{
    const float tw = grid.tileWidth;
    const float th = grid.tileHeight;
    const float height = grid.sceneHeight;
    const int x0 = static_cast<int>(std::floor(area.getMinX() / tw));
    const int x1 = static_cast<int>(std::floor(area.getMaxX() / tw));
    const int y0 = static_cast<int>(std::floor((height - area.getMaxY()) / th));
    const int y1 = static_cast<int>(std::floor((height - area.getMinY()) / th));
    for (int row = std::max(0, y0); row <= y1 && row < map->getTileMapHeiht(); ++row) {
        for (int column = std::max(0, x0); column <= x1 && column < map->getTileMapWidth(); ++column)
            visitCell(map, column, row, cocos2d::Rect(origin.x + column * tw, origin.y + height - (row + 1) * th, tw, th));
    }
}

/**
 * Calls visitCell(map, column, row, cellRect) for every covered cell of each map, then
 * afterMap(map). Every map answers for the same cells, its loop copies included, so a wall
 * cell comes once per map. Nothing is visited without maps or with a tile size of zero.
 */
template <class VisitCell, class AfterMap>
void walkTileCells(const TileCellGrid& grid, const cocos2d::Rect& area, VisitCell visitCell, AfterMap afterMap)
{
    if (!grid.maps)
        return;
    for (cocos2d::Ref* entry : *grid.maps) {
        auto* map = static_cast<TileMap*>(entry);
        walkMapCells(grid, map, area, cocos2d::Vec2::ZERO, visitCell);
        afterMap(map);
    }
}

/**
 * Calls visitCell(map, column, row, cellRect) for the cells that the area covers where each map
 * stands: a loop copy answers only for the part of the area that lies over it, so a tile acts
 * once wherever the area is.
 */
template <class VisitCell>
void walkPlacedTileCells(SceneLayer* layer, const cocos2d::Rect& area, VisitCell visitCell)
{
    const TileCellGrid grid(layer);
    if (!grid.maps)
        return;
    for (cocos2d::Ref* entry : *grid.maps) {
        auto* map = static_cast<TileMap*>(entry);
        const cocos2d::Vec2 origin = map->getPosition();
        walkMapCells(grid, map, cocos2d::Rect(area.origin - origin, area.size), origin, visitCell);
    }
}

template <class VisitCell, class AfterMap>
void walkTileCells(SceneLayer* layer, const cocos2d::Rect& area, VisitCell visitCell, AfterMap afterMap)
{
    walkTileCells(TileCellGrid(layer), area, visitCell, afterMap);
}

} // namespace vexa
