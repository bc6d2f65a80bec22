/*
 * Turns a layer's tile records into sprites, static bodies and limit walls, then files the tiles
 * in flat per-cell grids for collision lookups. Creation makes the sprites and bodies at once, but
 * the grids stay empty until initTileMap sizes them and files the sprites already made. Later
 * changes to a tile edit single cells through the remove, add and forget methods. All grids share
 * one size and one index and hold plain pointers, so a cell has to be cleared before what it
 * points to goes away.
 */
#include "scene/TileMap.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "data/ProjectData.h"
#include "data/SceneData.h"
#include "data/TilesetData.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsShapeBox.h"
#include "renderer/CCTexture2D.h"
#include "scene/LimitTile.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "scene/Tile.h"
#include "scene/TileBodyMerger.h"
#include "scene/Tileset.h"

#include <algorithm>
#include <map>
#include <string>

#include <new>

namespace vexa {

namespace {

// Tile data that acts on an object touching the tile: a condition or the move type of 3, and
// at least one effect.
bool hasEffects(const data::TileData* d)
{
    return d->getGravityEffectChanged() || d->getAreaAttributeFlag() || d->getPlayerMoveType() == 3 ||
           d->getMoveSpeedChanged() || d->getJumpChanged() || d->getMoveXFlag() || d->getMoveYFlag() ||
           d->getSlipChanged() || d->getGetDead() || d->getHpChanged();
}

bool actsOnObjects(const data::TileData* d)
{
    // Move type 3 passes both this test and hasEffects by itself, so condition type 0 with move
    // type 3 acts even when no other effect is set. Condition type 0 with another move type is
    // refused whatever its effects are.
    if (!d || (d->getConditionType() == 0 && d->getPlayerMoveType() != 3))
        return false;
    return hasEffects(d);
}

// Tiles whose effects come through the wall areas that touch them. Every such tile that acts on
// an object type has an effect: it gives its friction to an object that physics moves.
data::TileData* touchEffects(data::TileData* d)
{
    // A tile of condition type 0 and move type 3 with one of these flags also passes
    // actsOnObjects, so the touch data and the effect grid can both hold it.
    return d && d->getConditionType() == 0 && (d->getPlayerFlag() || d->getEnemyFlag()) ? d : nullptr;
}

} // namespace

// Shared by all maps and changed only through the two setters, which let each map add at most one
// to each count.
int TileMap::s_mapsWithGimmickTiles = 0;
int TileMap::s_mapsWithEffectTiles = 0;

// Takes this map out of both counts; otherwise the static queries would still answer yes after the
// last such map is gone.
TileMap::~TileMap()
{
    setHasGimmickTiles(false);
    setHasEffectTiles(false);
}

void TileMap::setHasGimmickTiles(bool has)
{
    // Only a change of the flag moves the count: two maps with five gimmick tiles each give 2, not
    // 10, though the setter runs for every such tile.
    if (has != _hasGimmickTiles)
        s_mapsWithGimmickTiles += has ? 1 : -1;
    _hasGimmickTiles = has;
}

void TileMap::setHasEffectTiles(bool has)
{
    if (has != _hasEffectTiles)
        s_mapsWithEffectTiles += has ? 1 : -1;
    _hasEffectTiles = has;
}

// The result is autoreleased, so the caller has to retain it or add it to a parent. Null means
// that the allocation or init failed.
TileMap* TileMap::create(data::TileList* tiles, SceneLayer* layer)
{
    auto* result = new (std::nothrow) TileMap();
    if (result && result->init(tiles, layer)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool TileMap::init(data::TileList* tiles, SceneLayer* layer)
{
    if (!Node::init())
        return false;
    // Set before the sprites are made, because createTileSprites reads the scene data through it.
    _sceneLayer = layer;
    _tiles.reset(tiles ? tiles : data::TileList::create());
    createTileSprites(_tiles.get());
    return true;
}

// Walks the records once, finding or making the tileset, then cutting and placing the sprite.
// Tiles fit for merging are only collected, since boxes can be formed only when all of them are
// known. Without a project, scene data or a positive tile size there are neither tiles nor limit
// walls.
void TileMap::createTileSprites(data::TileList* tiles)
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::SceneData* sceneData = _sceneLayer ? _sceneLayer->getSceneData() : nullptr;
    if (!project || !sceneData || project->getTileWidth() <= 0 || project->getTileHeight() <= 0)
        return;
    const float tw = static_cast<float>(project->getTileWidth());
    const float th = static_cast<float>(project->getTileHeight());
    const cocos2d::Size scene(project->getScreenSize().width * sceneData->getHorzScreenCount(),
                              project->getScreenSize().height * sceneData->getVertScreenCount());
    std::vector<Tile*> mergeCandidates;
    int tag = 0;
    for (data::Tile& tileRecord : *tiles) {
        data::Tile* record = &tileRecord;
        // The child's name works as a cache key: the first record of a tileset adds the node under
        // it and later records find that node.
        const std::string name = "tileset" + std::to_string(record->getTilesetId());
        auto* tileset = dynamic_cast<Tileset*>(getChildByName(name));
        if (!tileset) {
            data::TilesetData* tilesetData = project->getTilesetData(record->getTilesetId());
            if (!tilesetData)
                FileReadReport::report(GameManager::getInstance()->getProjectFilePath(),
                                       "the scene " + std::to_string(sceneData->getId()) + " has tiles of the tileset "
                                           + std::to_string(record->getTilesetId()) + ", which the project does not have");
            tileset = tilesetData ? Tileset::create(tilesetData, _sceneLayer) : nullptr;
            if (!tileset)
                continue;
            // Nearest-texel sampling keeps a tile's edge from blending with the neighbouring cells
            // of the picture when scaled.
            tileset->getTexture()->setAliasTexParameters();
            addChild(tileset, 0, name);
        }
        // Tiles sticking out of the scene on the right or at the bottom are cut at its edge.
        const float x = record->getPosition().x * tw;
        // Rows count down from the top while y grows upwards. In a scene 470 high with tiles of
        // 32, row 14 gives 470 - 32 - 448 = -10, so 22 / 32 = 0.6875 of the tile shows and it is
        // placed at 0.
        float y = scene.height - th - record->getPosition().y * th;
        // In a scene 100 wide with tiles of 32, column 3 starts at 96 and shows 4 / 32 = 0.125 of
        // its width. A tile wholly past the edge gets 0.
        const float visibleWidth = std::clamp((scene.width - x) / tw, 0.0f, 1.0f);
        float visibleHeight = 1.0f;
        if (y < 0.0f) {
            visibleHeight = std::clamp((th + y) / th, 0.0f, 1.0f);
            y = 0.0f;
        }
        Tile* tile = Tile::create(record, tileset->getTexture(), _sceneLayer, cocos2d::Size(visibleWidth, visibleHeight));
        if (!tile)
            continue;
        tile->setPosition(cocos2d::Vec2(x, y));
        const int wallBit = tile->getWallBit();
        data::TileData* tileData = tile->getTileData();
        // 15 is all four wall bits, 1 + 2 + 4 + 8. Such a tile may share a body only if it never
        // changes, because one tile's part of a merged box cannot be altered alone. Missing tile
        // data counts as unchanging.
        if (wallBit == 15 && (!tileData || tileData->getChangeTileType() == 1))
            mergeCandidates.push_back(tile);
        else if (wallBit != 0)
            tile->setupPhysicsBody(wallBit);
        addChild(tile, 0, tag++);
        // This list does not retain the tile, the parent does, so a tile removed on its own has to
        // be taken out with forgetTileSprite.
        _sprites.push_back(tile);
        data::TilesetData* tilesetData = project->getTilesetData(record->getTilesetId());
        if (tilesetData && tilesetData->getTilesetType() == 1)
            setHasGimmickTiles(true);
    }
    createLimitTiles(scene, tw, th);
    if (!mergeCandidates.empty())
        mergeTilePhysicsBoxes(mergeCandidates, static_cast<int>(scene.height / th));
}

namespace {

// The position in this table is the side number used for the walls and their rectangles, so the
// order must match the walls array.
const char* const kLimitTileNames[] = {"limitTileLeft", "limitTileRight", "limitTileUp", "limitTileDown"};

} // namespace

// Needs a layer with scene data, which createTileSprites has checked before calling.
void TileMap::createLimitTiles(const cocos2d::Size& scene, float tw, float th)
{
    data::SceneData* sceneData = _sceneLayer->getSceneData();
    const float x = sceneData->getLimitAreaX();
    const float y = sceneData->getLimitAreaY();
    const float w = sceneData->getLimitAreaWidth();
    const float h = sceneData->getLimitAreaHeight();
    // Bottom-left corners in scene coordinates: the walls enclose the area from outside.
    const struct {
        // Here y is the wall's lower edge measured down from the top. For an area at 0, 0 of 640 x
        // 480 in a scene 480 high with tiles of 32, the upper wall has y 0 and is placed at 480,
        // the lower one has 512 and is placed at -32.
        cocos2d::Vec2 corner;
        cocos2d::Size size;
    } walls[] = {
        {{x - tw, y + h}, {tw, h}},
        {{x + w, y + h}, {tw, h}},
        {{x, y}, {w, th}},
        {{x, y + h + th}, {w, th}},
    };
    for (size_t i = 0; i < 4; ++i) {
        LimitTile* wall = LimitTile::create(_sceneLayer->getLayerId(), walls[i].size);
        // A wall that could not be made still takes its place as null, so the index stays the
        // side.
        _limitTiles.push_back(wall);
        if (!wall)
            continue;
        wall->setPosition(cocos2d::Vec2(walls[i].corner.x, scene.height - walls[i].corner.y));
        addChild(wall, 0, kLimitTileNames[i]);
        // The reference holds only until the next emplace_back, so it is not kept beyond this
        // pass.
        const LimitRect& limit = _limitRects.emplace_back(LimitRect{wall->convertToLayerSpaceRect(), static_cast<int>(i)});
        // The bounds start inverted, at plus or minus FLT_MAX, so the first wall sets all four and
        // later ones only widen them.
        _limitBounds[0] = std::min(_limitBounds[0], limit.rect.getMinX());
        _limitBounds[1] = std::max(_limitBounds[1], limit.rect.getMaxX());
        _limitBounds[2] = std::max(_limitBounds[2], limit.rect.getMaxY());
        _limitBounds[3] = std::min(_limitBounds[3], limit.rect.getMinY());
    }
    // The interior is known only with all four walls. Then no rectangle was skipped, and the
    // indices below are the sides left, right, up and down.
    if (_limitRects.size() != 4)
        return;
    _limitInterior[0] = _limitRects[0].rect.getMaxX();
    _limitInterior[1] = _limitRects[1].rect.getMinX();
    _limitInterior[2] = _limitRects[2].rect.getMinY();
    _limitInterior[3] = _limitRects[3].rect.getMaxY();
    _hasLimitInterior = true;
}

// Absent walls are left out, so an index in this array need not be the side, unlike in
// getLimitTiles.
cocos2d::__Array* TileMap::getLimitTileList() const
{
    auto* list = cocos2d::__Array::create();
    for (const char* name : kLimitTileNames) {
        if (cocos2d::Node* wall = getChildByName(name))
            list->addObject(wall);
    }
    return list;
}

// Cells are filled in the order of the candidates, so the first index of a merged box also picks
// its tile from candidates. A box that was not grouped is a single tile and gets an ordinary body.
void TileMap::mergeTilePhysicsBoxes(const std::vector<Tile*>& candidates, int sceneRows)
{
    std::vector<TileBodyMerger::Candidate> cells;
    std::map<std::pair<int, int>, Tile*> byCell;
    for (Tile* tile : candidates) {
        TileBodyMerger::Candidate cell;
        cell.column = tile->getTileX();
        cell.row = tile->getTileY();
        if (data::TileData* tileData = tile->getTileData()) {
            cell.friction = tileData->getPhysicsFriction();
            cell.repulsion = tileData->getPhysicsRepulsion();
        }
        cells.push_back(cell);
        // When two candidates stand on one cell, the later one replaces the earlier here.
        byCell[{cell.column, cell.row}] = tile;
    }
    for (const TileBodyMerger::Box& box : TileBodyMerger::merge(cells, sceneRows)) {
        Tile* first = candidates[static_cast<size_t>(box.first)];
        if (!box.grouped) {
            first->setupPhysicsBody(15);
            continue;
        }
        const cocos2d::Size tile = first->getContentSize();
        const cocos2d::Vec2 centre(tile.width / 2.0f, tile.height / 2.0f);
        // The shape is placed relative to the first tile, at the box's top left. For 3 x 2 tiles
        // of 32 the offset is (32, -16) and the centre (48, 0), so the 96 x 64 box spans x 0 to 96
        // and y -32 to 32.
        const cocos2d::Vec2 offset((box.columns - 1) * tile.width / 2.0f, -(box.rows - 1) * tile.height / 2.0f);
        auto* body = cocos2d::PhysicsBody::create();
        if (!body)
            continue;
        // The material takes density, restitution and friction in that order, so the repulsion
        // comes before the friction.
        body->addShape(cocos2d::PhysicsShapeBox::create(
            cocos2d::Size(box.columns * tile.width, box.rows * tile.height),
            cocos2d::PhysicsMaterial(0.1f, static_cast<float>(box.repulsion), static_cast<float>(box.friction)),
            centre + offset));
        first->attachStaticBody(body);
        for (int i = 0; i < box.columns; ++i) {
            for (int j = 0; j < box.rows; ++j) {
                auto found = byCell.find({box.column + i, box.row + j});
                if (found == byCell.end())
                    continue;
                // Every tile under the box remembers the box's starting cell, since only the first
                // tile carries the body.
                found->second->setPhysicsMargedTileX(box.column);
                found->second->setPhysicsMargedTileY(box.row);
            }
        }
    }
}

void TileMap::update(float seconds)
{
    // Tile time runs at the scene's own tile scale: at 0.5, a frame of 0.02 seconds steps the
    // tiles by 0.01.
    if (Scene* scene = GameManager::getInstance()->getCurrentScene()) {
        if (scene->getGameSpeed())
            seconds *= scene->getGameSpeed()->getTileTimeScale();
    }
    // Tiles may leave the map while it is walked: the walk goes over a copy.
    const cocos2d::Vector<cocos2d::Node*> children = getChildren();
    // The copy retains the children, so one removed during the walk stays valid until the end.
    // Limit walls are tiles too and take the first branch.
    for (cocos2d::Node* child : children) {
        if (auto* tile = dynamic_cast<Tile*>(child)) {
            if (!tile->isNoUpdate())
                tile->update(seconds);
        } else if (dynamic_cast<Tileset*>(child)) {
            child->update(seconds);
        }
    }
}

// Before the grid exists this searches the sprites in creation order; afterwards it is a single
// lookup.
Tile* TileMap::getTileSprite(int column, int row) const
{
    if (!_spriteGrid.empty()) {
        const int index = cellIndex(column, row);
        return index < 0 ? nullptr : _spriteGrid[static_cast<size_t>(index)];
    }
    for (Tile* tile : _sprites) {
        if (tile->getTileX() == column && tile->getTileY() == row)
            return tile;
    }
    return nullptr;
}

void TileMap::initTileMap(int width, int height)
{
    // Cleared first, because filing the tiles below turns it on again if one of them has effects.
    setHasEffectTiles(false);
    if (!allocateGrids(std::max(0, width), std::max(0, height))) {
        dropTilesForLackOfMemory(width, height);
        return;
    }
    // Only the tiles that were made are filed: a tile whose tileset gave no picture has no walls either.
    for (Tile* tile : _sprites) {
        const int index = cellIndex(tile->getTileX(), tile->getTileY());
        if (index < 0)
            continue;
        const auto cell = static_cast<size_t>(index);
        // With several tiles on one cell the last one made is the sprite found here, but a later
        // tile without walls or effects leaves the earlier tile's entries in those grids.
        _spriteGrid[cell] = tile;
        // A tile without walls is no wall tile: only its effects are filed.
        if (tile->getWallBit() != 0)
            fileWalls(tile, cell);
        fileEffects(tile, cell);
    }
}

// The size is stored only after all six grids have been filled, so cellIndex never admits a cell
// that one of them lacks.
bool TileMap::allocateGrids(int width, int height)
{
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    try {
        _wallGrid.assign(cells, nullptr);
        _wallBits.assign(cells, 0);
        _effectGrid.assign(cells, nullptr);
        _effectData.assign(cells, nullptr);
        _touchData.assign(cells, nullptr);
        _spriteGrid.assign(cells, nullptr);
    } catch (const std::bad_alloc&) {
        // A size of zero makes cellIndex answer -1 for every cell, so each lookup returns its
        // empty value instead of reading a freed grid.
        _width = _height = 0;
        releaseGrids();
        return false;
    }
    _width = width;
    _height = height;
    return true;
}

void TileMap::releaseGrids()
{
    // Swapping with an empty temporary gives the memory back; clear would keep the capacity.
    std::vector<data::Tile*>().swap(_wallGrid);
    std::vector<int>().swap(_wallBits);
    std::vector<data::Tile*>().swap(_effectGrid);
    std::vector<data::TileData*>().swap(_effectData);
    std::vector<data::TileData*>().swap(_touchData);
    std::vector<Tile*>().swap(_spriteGrid);
}

// Takes the requested size as arguments because _width and _height are already zero by now.
void TileMap::dropTilesForLackOfMemory(int width, int height)
{
    data::SceneData* sceneData = _sceneLayer ? _sceneLayer->getSceneData() : nullptr;
    if (sceneData)
        FileReadReport::report(GameManager::getInstance()->getProjectFilePath(),
                               "the scene " + std::to_string(sceneData->getId()) + ": the tile grid of its layer "
                                   + std::to_string(_sceneLayer->getLayerId()) + " (" + std::to_string(width) + " x "
                                   + std::to_string(height)
                                   + " cells) does not fit in the memory the game may use; the layer is played "
                                     "without its tiles");
    dropTiles();
}

void TileMap::initWithoutTiles()
{
    setHasEffectTiles(false);
    allocateGrids(0, 0);
    dropTiles();
}

// Both callers empty the grids first, as _spriteGrid would otherwise keep pointers to removed
// tiles. Tilesets and limit walls stay children of the map.
void TileMap::dropTiles()
{
    for (Tile* tile : _sprites)
        removeChild(tile, true);
    _sprites.clear();
    setHasGimmickTiles(false);
}

void TileMap::addTileReference(Tile* tile)
{
    const int index = tile ? cellIndex(tile->getTileX(), tile->getTileY()) : -1;
    if (index < 0)
        return;
    // A changed tile joins the wall grid whatever its walls are now.
    fileWalls(tile, static_cast<size_t>(index));
    fileEffects(tile, static_cast<size_t>(index));
}

void TileMap::fileWalls(Tile* tile, size_t cell)
{
    const int wallBit = tile->getWallBit();
    // The record is filed even when the wall bits are 0, so a record from getTile does not prove a
    // wall; getWallBit tells that.
    _wallGrid[cell] = tile->getRecord();
    _wallBits[cell] = wallBit;
    _touchData[cell] = wallBit != 0 ? touchEffects(tile->getTileData()) : nullptr;
    if (_touchData[cell])
        setHasEffectTiles(true);
}

void TileMap::fileEffects(Tile* tile, size_t cell)
{
    // Nothing is written for a tile that does not act, so an older entry stays in the cell until
    // removeTile2Reference clears it.
    if (actsOnObjects(tile->getTileData())) {
        _effectGrid[cell] = tile->getRecord();
        _effectData[cell] = tile->getTileData();
        setHasEffectTiles(true);
    }
}

// Clears the wall record, bits and touch data together, as they describe one tile. The effect cell
// and the sprite stay, and hasEffectTiles is not turned off.
void TileMap::removeTileReference(int column, int row)
{
    const int index = cellIndex(column, row);
    if (index < 0)
        return;
    _wallGrid[static_cast<size_t>(index)] = nullptr;
    _wallBits[static_cast<size_t>(index)] = 0;
    _touchData[static_cast<size_t>(index)] = nullptr;
}

void TileMap::removeTile2Reference(int column, int row)
{
    const int index = cellIndex(column, row);
    if (index < 0)
        return;
    _effectGrid[static_cast<size_t>(index)] = nullptr;
    _effectData[static_cast<size_t>(index)] = nullptr;
}

// Compares pointers only and never reads the tile, so its position does not matter. The price is a
// walk over the whole grid.
void TileMap::forgetTileSprite(Tile* tile)
{
    _sprites.erase(std::remove(_sprites.begin(), _sprites.end(), tile), _sprites.end());
    for (Tile*& cell : _spriteGrid) {
        if (cell == tile)
            cell = nullptr;
    }
}

data::Tile* TileMap::getTile(int column, int row) const
{
    // Cells lie row by row: with a width of 20, column 3 of row 2 is index 3 + 2 * 20 = 43.
    const int index = cellIndex(column, row);
    return index < 0 ? nullptr : _wallGrid[static_cast<size_t>(index)];
}

data::Tile* TileMap::getTile2(int column, int row) const
{
    const int index = cellIndex(column, row);
    return index < 0 ? nullptr : _effectGrid[static_cast<size_t>(index)];
}

data::TileData* TileMap::getTileData2(int column, int row) const
{
    const int index = cellIndex(column, row);
    return index < 0 ? nullptr : _effectData[static_cast<size_t>(index)];
}

data::TileData* TileMap::getTouchTileData(int column, int row) const
{
    const int index = cellIndex(column, row);
    return index < 0 ? nullptr : _touchData[static_cast<size_t>(index)];
}

} // namespace vexa
