// One placed tile of a layer drawn from its tileset's texture, with the static physics body of
// its walls. A tile made of four quarters (auto-tile) draws them as Subtile children.
#pragma once

#include "2d/CCSprite.h"
#include "data/RecordMacros.h"
#include "data/Tile.h"
#include "data/TileData.h"
#include "physics/CCPhysicsShape.h"
#include "Vertex4.h"

#include <vector>

namespace vexa {

class Scene;
class SceneLayer;

class Tile : public cocos2d::Sprite {
public:
    enum EnumType { kTypeTile = 0, kTypeLimitTile = 1 };

    // visibleTiles: the part of the tile inside the scene, in tiles (tiles at the right and bottom
    // edges are cut).
    static Tile* create(data::Tile* record, cocos2d::Texture2D* texture, SceneLayer* layer,
                        const cocos2d::Size& visibleTiles);

    // 1 up, 2 left, 4 right, 8 down: the tileset's wall setting of the tile's cell.
    int getWallBit() const;
    // The wall bits of a tileset cell; none outside the tileset's wall list.
    static int wallBitAt(int tilesetId, int x, int y);
    // The tileset's settings of a cell; none outside the tileset.
    static data::TileData* tileDataAt(int tilesetId, int x, int y);
    // One edge per wall side and, for a tile walled on all sides, a solid box; static.
    void setupPhysicsBody(int wallBit);
    // Steps the tile animation of the tile data, then its gimmick: when the gimmick's condition
    // holds, its actions run and the tile may change or disappear.
    void update(float seconds) override;
    // A tile whose data gives it nothing to do over time is not updated.
    bool isNoUpdate() const;
    // The tile's centre in layer coordinates.
    cocos2d::Vec2 getAnchoredPosition() const;
    // The corners of the tile from its position and size, top left first and clockwise; the tile
    // map's own position is not added, so both spaces give the same corners.
    void convertToWorldSpaceVertex4(Vertex4& out) const;
    void convertToLayerSpaceVertex4(Vertex4& out) const;
    // The rectangle of those corners.
    cocos2d::Rect convertToWorldSpaceRect() const;
    cocos2d::Rect convertToLayerSpaceRect() const;
    // The material of wall bodies: the tile data's repulsion and friction, or 1.0 and 0.5.
    static cocos2d::PhysicsMaterial wallMaterial(data::TileData* tileData);
    // Makes the body a static wall of the tile's layer and attaches it.
    void attachStaticBody(cocos2d::PhysicsBody* body);

    VEXA_VALUE(int, SceneId, 0)
    VEXA_VALUE(int, LayerId, 0)
    VEXA_VALUE(int, TilesetId, -1)
    VEXA_VALUE(int, X, 0)
    VEXA_VALUE(int, Y, 0)
    VEXA_VALUE(int, TileX, 0)
    VEXA_VALUE(int, TileY, 0)
    VEXA_RETAIN(data::TileData, TileData)
    VEXA_VALUE(cocos2d::Size, TileSize, cocos2d::Size::ZERO)
    VEXA_VALUE(int, Type, kTypeTile)
    VEXA_VALUE(int, PhysicsMargedTileX, -1)
    VEXA_VALUE(int, PhysicsMargedTileY, -1)
    VEXA_VALUE(float, Delta, 0.0f)
    // The record the tile was made from (the tile map keeps the records).
    VEXA_VALUE(data::Tile*, Record, nullptr)

public:
    // Gimmick bookkeeping: an object touches the tile while touch holds; touchRelease holds in
    // the update in which the touch ended. The collision marks touchTrigger in every frame an
    // object touches the tile, touchAttackBox when an attack area meets it, and objectOverlapped
    // when an object's centre lies on it.
    bool getTouch() const { return _touch; }
    bool getTouchRelease() const { return _touchRelease; }
    VEXA_VALUE(bool, TouchTrigger, false)
    VEXA_VALUE(bool, TouchAttackBox, false)
    VEXA_VALUE(bool, ObjectOverlapped, false)
    // Whether the gimmick fired in this update.
    VEXA_VALUE(bool, ChangeState, false)
public:
    // Whether objects of that group (0 player, 1 enemy) set off the gimmick of a gimmick tileset's tile.
    bool isGimmickTriggeredBy(int objectType) const;
    // Every condition of the list (of TileSwitchVariableConditionData) holds; an empty list holds.
    bool checkSwitchVariableCondition(cocos2d::__Array* conditions) const;
    // Applies the assignments (TileSwitchVariableAssignData) in list order.
    void changeSwitchVariableAssign(cocos2d::__Array* assignments);

protected:
    Tile() = default;
    virtual bool init(data::Tile* record, cocos2d::Texture2D* texture, SceneLayer* layer,
                      const cocos2d::Size& visibleTiles);

private:
    void addQuarters(data::Tile* record, cocos2d::Texture2D* texture, float scale);
    void applyTint(cocos2d::Sprite* sprite) const;
    void showAnimationFrame();
    // The gimmick step of update.
    void updateGimmick(data::TileData* d);
    void runGimmickActions(data::TileData* d);
    // The gimmick's effect animation and particles, at the tile's centre.
    void showGimmickEffects(data::TileData* d, Scene* scene);
    // The tile becomes the tileset's cell (x, y), or leaves its map; the layer's grids follow.
    void changeToCell(int x, int y);
    void disappear();
    // A gimmick that goes off in every update of its tile, touched or not.
    static bool goesOffWithoutContact(data::TileData* d);
    // This tile and, for a gimmick that needs no contact, its loop copies' tiles.
    std::vector<Tile*> tilesChangingWith(data::TileData* d);
    // Whether the tile's map is one of the layer's loop copies.
    bool isInLoopCopy() const;
    // The objects of the tile layer's type that overlap the tile.
    cocos2d::__Array* overlappingObjects() const;

    SceneLayer* _sceneLayer = nullptr;
    bool _touch = false;
    bool _touchRelease = false;
};

} // namespace vexa
