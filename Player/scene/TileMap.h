// The tiles of one scene layer on a grid of cells (column, row; row 0 at the top of the scene),
// so that collision code finds the wall tile of a cell and its wall bits in constant time. The
// map draws each tile as a sprite of its tileset and gives wall tiles their static bodies.
#pragma once

#include "2d/CCNode.h"
#include "base/CCArray.h"
#include "data/RecordMacros.h"
#include "data/Retained.h"
#include "data/Tile.h"
#include "data/TileData.h"
#include "data/TileList.h"

#include <cfloat>
#include <vector>

namespace vexa {

class SceneLayer;
class Tile;

class TileMap : public cocos2d::Node {
public:
    // The layer's tile records.
    static TileMap* create(data::TileList* tiles, SceneLayer* layer);

    // Steps the tilesets and every tile that has something to do over time.
    void update(float seconds) override;
    // The most cells the grids of one scene have together, every map of every layer (about
    // 740 MB of them): a scene's size and its layers come from the project.
    static constexpr long long kMaxCells = 1LL << 24;

    // Builds the grid of width x height cells and files every tile inside it in its cell. When the
    // memory for it cannot be had, the map keeps no grid and no tiles, and says so.
    void initTileMap(int width, int height);
    // Keeps no grid and takes the tiles away: a layer whose grid was refused plays without them,
    // rather than showing walls that nothing meets.
    void initWithoutTiles();
    int getTileMapWidth() const { return _width; }
    int getTileMapHeiht() const { return _height; }
    // The wall tile at a cell; none outside the grid or on an empty cell.
    data::Tile* getTile(int column, int row) const;
    // The tile at a cell whose tile data acts on objects that touch it; none outside the grid.
    data::Tile* getTile2(int column, int row) const;
    // The tile data of the effect tile at a cell; none outside the grid or without one.
    data::TileData* getTileData2(int column, int row) const;
    // The tile data of the wall tile at a cell when it acts on objects whose wall areas touch it;
    // none outside the grid or without one.
    data::TileData* getTouchTileData(int column, int row) const;
    // The wall bits (1 up, 2 left, 4 right, 8 down) of the tile at a cell; 0 without one.
    // Inline: the wall step asks for every cell around every object each frame.
    int getWallBit(int column, int row) const
    {
        const int index = cellIndex(column, row);
        return index < 0 ? 0 : _wallBits[static_cast<size_t>(index)];
    }
    // Files a tile (after its gimmick changed it) in the cell it stands on: its walls and its
    // effects as its tileset cell now gives them. Nothing outside the grid.
    void addTileReference(Tile* tile);
    // Empties the wall cell, or the effect cell, at a cell.
    void removeTileReference(int column, int row);
    void removeTile2Reference(int column, int row);
    // A tile that leaves the map is no longer found at its cell.
    void forgetTileSprite(Tile* tile);
    // Whether a tile of a gimmick tileset is drawn here: only then do objects mark tiles they touch.
    bool hasGimmickTiles() const { return _hasGimmickTiles; }
    // Whether a cell ever held a tile whose effects act on objects: without one the wall step
    // need not look for effect tiles.
    bool hasEffectTiles() const { return _hasEffectTiles; }
    // Whether any tile map there is answers yes: without, objects need not look for those tiles.
    static bool anyHasGimmickTiles() { return s_mapsWithGimmickTiles > 0; }
    static bool anyHasEffectTiles() { return s_mapsWithEffectTiles > 0; }
    ssize_t getTileCount() const { return _tiles.get() ? _tiles.get()->count() : 0; }
    // The walls around the scene's limit area: left, right, up, down (a new array).
    cocos2d::__Array* getLimitTileList() const;
    // The limit walls in the order left, right, up, down (children of the map; none when absent).
    const std::vector<Tile*>& getLimitTiles() const { return _limitTiles; }
    // The rectangles of the limit walls in the map's space, taken when they were placed (they
    // never move), with each wall's place in the order above.
    struct LimitRect {
        cocos2d::Rect rect;
        int side = 0;
    };
    const std::vector<LimitRect>& getLimitRects() const { return _limitRects; }
    // Whether a rectangle of the map's space surely meets none of the limit walls: it lies
    // strictly between the four of them, or strictly outside the box around them all.
    bool isClearOfLimits(const cocos2d::Rect& rect) const
    {
        const float minX = rect.getMinX(), maxX = rect.getMaxX(), minY = rect.getMinY(), maxY = rect.getMaxY();
        return (_hasLimitInterior && minX > _limitInterior[0] && maxX < _limitInterior[1] &&
                maxY < _limitInterior[2] && minY > _limitInterior[3]) ||
               maxX < _limitBounds[0] || minX > _limitBounds[1] || minY > _limitBounds[2] || maxY < _limitBounds[3];
    }
    // The drawn tile at a cell; none where no tile could be drawn.
    Tile* getTileSprite(int column, int row) const;
    // A loop copy repeats the layer's map past the scene's edges: its tiles meet the objects there,
    // but a gimmick that needs no contact goes off in the layer's own map only.
    VEXA_VALUE(bool, LoopCopy, false)

protected:
    TileMap() = default;
    ~TileMap() override;
    virtual bool init(data::TileList* tiles, SceneLayer* layer);

private:
    int cellIndex(int column, int row) const
    {
        if (column < 0 || row < 0 || column >= _width || row >= _height)
            return -1;
        return column + row * _width;
    }
    // A sprite per tile record whose tileset texture loads; fully walled tiles that never change
    // are merged into boxes, other wall tiles get bodies of their own.
    void createTileSprites(data::TileList* tiles);
    void mergeTilePhysicsBoxes(const std::vector<Tile*>& candidates, int sceneRows);
    void createLimitTiles(const cocos2d::Size& scene, float tw, float th);
    // Makes the grids of width x height empty cells; false, with no grid at all, when the memory
    // for them cannot be had.
    bool allocateGrids(int width, int height);
    // Put a tile into the wall grid (with its walls and touch effects) or the effect grid at a cell.
    void fileWalls(Tile* tile, size_t cell);
    void fileEffects(Tile* tile, size_t cell);
    void releaseGrids();
    // Tells that the layer's grid did not fit and takes its tiles away.
    void dropTilesForLackOfMemory(int width, int height);
    // Tiles with neither walls nor effects would only mislead: the layer shows none.
    void dropTiles();
    // The two flags below, kept in the counts of the maps that have them set.
    void setHasGimmickTiles(bool has);
    void setHasEffectTiles(bool has);

    data::Retained<data::TileList> _tiles;
    SceneLayer* _sceneLayer = nullptr;
    int _width = 0;
    int _height = 0;
    std::vector<data::Tile*> _wallGrid;
    std::vector<data::Tile*> _effectGrid;
    std::vector<data::TileData*> _effectData; // the tile data of the effect grid's tiles
    std::vector<data::TileData*> _touchData;  // the touch effects of the wall grid's tiles
    std::vector<int> _wallBits;
    std::vector<Tile*> _sprites; // children, in creation order
    std::vector<Tile*> _spriteGrid; // the drawn tile of each cell
    bool _hasGimmickTiles = false;
    bool _hasEffectTiles = false;
    static int s_mapsWithGimmickTiles;
    static int s_mapsWithEffectTiles;
    std::vector<Tile*> _limitTiles;
    std::vector<LimitRect> _limitRects;
    // The inner edges of the limit walls, and the edges of the box around them: left, right, up, down.
    float _limitInterior[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    bool _hasLimitInterior = false;
    float _limitBounds[4] = {FLT_MAX, -FLT_MAX, -FLT_MAX, FLT_MAX};
};

} // namespace vexa
