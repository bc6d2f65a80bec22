// An object's collision companion: the record type of the contact lists that the link conditions
// read, and the wall step that resolves the object's wall areas against the tiles of its layer.
#pragma once

#include "base/CCArray.h"
#include "base/CCRef.h"
#include "collision/WallHitInfoGroup.h"
#include "data/Retained.h"
#include "math/CCGeometry.h"

#include <vector>

namespace vexa {

class Object;
class SceneLayer;

class ObjectCollision : public cocos2d::Ref {
public:
    // A wall tile in layer space with its wall bits (1 up, 2 left, 4 right, 8 down).
    struct TileWall {
        cocos2d::Rect rect;
        int wallBits = 0;
    };
    // What the wall step hands back to the object.
    struct WallResult {
        cocos2d::Vec2 move;   // the correction, layer coordinates
        int tileWallBit = 0;  // sides on which a tile touches the areas
        bool xHit = false;
        bool yHit = false;
        bool buried = false;  // the last area could not be freed from the tiles
    };

    static ObjectCollision* create(Object* object);
    // The wall tiles of the layer's tile maps in the cells the rectangle covers.
    static std::vector<TileWall> collectTileWalls(SceneLayer* layer, const cocos2d::Rect& area);
    // A tile rectangle shrunk by 0.6 on every side, so that boxes that only share an edge do not meet.
    static cocos2d::Rect shrink(const cocos2d::Rect& rect);
    static bool isOverlappingAnyTile(const cocos2d::Rect& box, const std::vector<TileWall>& tiles);
    // How the area may slide round a tile corner: up to dots units, by at most the frame's
    // travel; the layer answers whether a tile has neighbours.
    struct CornerSlide {
        int dots = 0;
        cocos2d::Vec2 travel;
        bool falling = false;
        SceneLayer* layer = nullptr;
    };
    // Moves the area out of the tiles it ran into in this step: horizontally, then vertically.
    static void pushBackFromTiles(WallHitInfo& info, bool* xHit, bool* yHit, const std::vector<TileWall>& tiles,
                                  cocos2d::Vec2* step, const cocos2d::Rect& previous, const CornerSlide& slide);
    // Whether the box meets a tile grown by 1 (the tile's right and top edges count).
    static bool isTouchingTile(const cocos2d::Rect& box, const std::vector<TileWall>& tiles);
    // Whether the box, moved down by lower, meets a tile shrunk by 0.6.
    static bool isOverlappingTile(const cocos2d::Rect& box, const std::vector<TileWall>& tiles, float lower);
    // Frees a box that sits inside solid tiles towards its free side; false when it cannot be freed.
    static bool escapeFromTiles(cocos2d::Rect& box, const std::vector<TileWall>& tiles);
    // The number of sub-steps of a move: enough that an area never skips a wall, at most a cap.
    static int subStepCount(const cocos2d::Rect& box, const cocos2d::Rect& previous);
    // The sides of the box that touch walls of the tiles.
    static int touchingWallBits(const cocos2d::Rect& box, const std::vector<TileWall>& tiles);

    ~ObjectCollision() override;
    virtual bool init(Object* object);
    // The frame's wall step: the object's wall areas against the tiles after a move of
    // sceneMove (scene coordinates); nothing without wall areas.
    WallResult updateWall(const cocos2d::Vec2& sceneMove);
    WallHitInfoGroup* getWallHitInfoGroup() const { return _wallHitInfoGroup; }

    // A contact with another object: that object and the sides on which their areas meet
    // (an array of ObjectWallIntersect).
    class ObjectWallIntersectTemp : public cocos2d::Ref {
    public:
        static ObjectWallIntersectTemp* create(Object* object, cocos2d::__Array* intersections);
        ~ObjectWallIntersectTemp() override;

        virtual bool init(Object* object, cocos2d::__Array* intersections);
        virtual Object* getObject() const { return _object.get(); }
        virtual cocos2d::__Array* getIntersectList() const { return _intersectList.get(); }
        virtual void setIntersectList(cocos2d::__Array* list) { _intersectList.reset(list); }

    protected:
        ObjectWallIntersectTemp() = default;

    private:
        data::Retained<Object> _object;
        data::Retained<cocos2d::__Array> _intersectList;
    };

protected:
    ObjectCollision() = default;

private:
    Object* _object = nullptr;
    WallHitInfoGroup* _wallHitInfoGroup = nullptr;
};

} // namespace vexa
