// An object's collision companion: the record type of the contact lists that the link conditions
// read, and the wall step that resolves the object's wall areas against the tiles of its layer.
#pragma once

#include "base/CCArray.h"
#include "base/CCRef.h"
#include "collision/TileWall.h"
#include "collision/WallHitInfoGroup.h"
#include "data/Retained.h"
#include "math/CCGeometry.h"

#include <vector>

namespace vexa {

namespace data {
class TileData;
} // namespace data

class Object;
class SceneLayer;
class Slope;

class ObjectCollision : public cocos2d::Ref {
public:
    using TileWall = vexa::TileWall;
    // What the wall step hands back to the object.
    struct WallResult {
        cocos2d::Vec2 move;   // the correction, layer coordinates
        int tileWallBit = 0;  // sides on which a tile touches the areas
        int linkConditionTileWallBit = 0; // the same for the link conditions
        int aheadTileWallBit = 0; // sides with a wall one tile ahead
        int slopeBit = 0;     // 8: landed on a slope, 1: touched a slope's underside
        bool xHit = false;
        bool yHit = false;
        bool buried = false;  // the last area could not be freed from the tiles
        bool dead = false;    // a tile or slope that the object touched ends it
    };

    static ObjectCollision* create(Object* object);
    // The wall tiles of the layer's tile maps in the cells the rectangle covers, and the limit
    // walls that meet it.
    static std::vector<TileWall> collectTileWalls(SceneLayer* layer, const cocos2d::Rect& area);
    // A tile rectangle shrunk by 0.6 on every side, so that boxes that only share an edge do not meet.
    static cocos2d::Rect shrink(const cocos2d::Rect& rect);
    static bool isOverlappingAnyTile(const cocos2d::Rect& box, const std::vector<TileWall>& tiles);
    // How an area is pushed back: it may slide round a tile corner by up to dots units, by at
    // most the frame's travel (the layer answers whether a tile has neighbours); limit walls stop
    // player-group objects only; the slopes push it back as walls do.
    struct CornerSlide {
        int dots = 0;
        cocos2d::Vec2 travel;
        bool falling = false;
        SceneLayer* layer = nullptr;
        bool playerGroup = false;
        const std::vector<Slope*>* slopes = nullptr;
    };
    // Moves the area out of the tiles it ran into in this step: horizontally, then vertically.
    static void pushBackFromTiles(WallHitInfo& info, bool* xHit, bool* yHit, const std::vector<TileWall>& tiles,
                                  cocos2d::Vec2* step, const cocos2d::Rect& previous, const CornerSlide& slide);
    // Closes a gap or overlap of less than 0.6 with a floor or wall; c is what to take off the box.
    static bool snapToTileEdges(const cocos2d::Rect& box, cocos2d::Vec2& c, const std::vector<TileWall>& tiles,
                                const cocos2d::Rect& previous, bool playerGroup);
    // How far the box floats above the slopes it may land on; the last slope that answers wins.
    static bool snapToSlope(const std::vector<Slope*>& slopes, const cocos2d::Rect& box, float& distance);
    // Every slope whose line the area, widened by 0.6, meets; appended once each.
    static void addTouchedSlopes(const WallHitInfo& info, const std::vector<Slope*>& slopes, cocos2d::__Array* touched);
    // Whether the box meets a tile grown by 1 (the tile's right and top edges count).
    static bool isTouchingTile(const cocos2d::Rect& box, const std::vector<TileWall>& tiles);
    // Whether the box, moved down by lower, meets a tile shrunk by 0.6.
    static bool isOverlappingTile(const cocos2d::Rect& box, const std::vector<TileWall>& tiles, float lower);
    // Frees a box that sits inside solid tiles towards its free side; false when it cannot be freed.
    static bool escapeFromTiles(cocos2d::Rect& box, const std::vector<TileWall>& tiles);
    // The number of sub-steps of a move: enough that an area never skips a wall, at most a cap.
    static int subStepCount(const cocos2d::Rect& box, const cocos2d::Rect& previous);
    // Narrows the area's limits by a wall rectangle (origin of wall, size), shrunk by 0.6; 1 when
    // the two overlap, else 0.
    static int addWallRect(WallHitInfo& info, const cocos2d::Rect& wall, const cocos2d::Size& size);
    // Narrows the area's limits by the tiles; one-way sides count only for an area that arrived
    // from their side (previous: the area's rectangle before the move). Ends with the limits
    // enclosing the centre.
    static void checkTileWallHits(WallHitInfo& info, const cocos2d::Vec2& sceneMove, const std::vector<TileWall>& tiles,
                                  const cocos2d::Rect& previous, bool playerGroup);
    // The sides of the box on which a tile touches it.
    static int probeTileWallBits(const cocos2d::Rect& box, const cocos2d::Vec2& sceneMove,
                                 const std::vector<TileWall>& tiles, const cocos2d::Rect& previous, bool playerGroup);
    // The walls that a box placed one step ahead meets on the sides of the direction (keypad numbering).
    static int checkWallAhead(const std::vector<TileWall>& tiles, const cocos2d::Vec2& sceneMove,
                              const cocos2d::Rect& box, int direction, const cocos2d::Rect& previous, bool playerGroup);
    // The keypad direction of a layer move: 8 up, 6 right, 2 down, 4 left and the diagonals between.
    static int directionOf(const cocos2d::Vec2& layerMove);
    // The walls one tile ahead: in the four directions for a box at rest, else in the direction of
    // the move, and under it too while it stands on a floor.
    static int aheadTileWallBits(SceneLayer* layer, const cocos2d::Rect& box, const cocos2d::Vec2& sceneMove,
                                 const cocos2d::Vec2& gravity, bool onFloor, const cocos2d::Rect& previous,
                                 bool playerGroup);

    // The one-frame effects of tiles and slopes start each wall step cleared.
    static void resetWallEffects(Object* object);
    // The data of the tiles whose effects act on objects, in the cells the rectangle covers.
    static std::vector<data::TileData*> collectEffectTiles(SceneLayer* layer, const cocos2d::Rect& area);
    // Condition 0: tiles whose effects act on a touching wall area, 1: on an overlapping centre.
    // Both answer whether the object is to disappear (no later tile or slope is looked at then).
    static bool applyTileEffects(Object* object, const std::vector<data::TileData*>& tiles, int conditionType);
    static bool applySlopeEffects(Object* object, cocos2d::__Array* slopes);

    ~ObjectCollision() override;
    virtual bool init(Object* object);
    // The frame's wall step: the object's wall areas against the tiles after a move of
    // sceneMove (scene coordinates); nothing without wall areas.
    WallResult updateWall(const cocos2d::Vec2& sceneMove);
    // Starts the object's run round a loop of its layer that its wall areas enter, or sets it on
    // a loop's track that they touch; nothing while a loop is being run.
    void updateLoopCourse();
    WallHitInfoGroup* getWallHitInfoGroup() const { return _wallHitInfoGroup; }
    WallHitInfoGroup* getOldWallHitInfoGroup() const { return _oldWallHitInfoGroup; }
    // Lets the slopes take the object's first area: true when one corrected the move, which is
    // then the correction to add to the area.
    bool checkSlopes(bool* landed, bool* underside, const std::vector<Slope*>& slopes, cocos2d::Vec2& move, bool slip);

    // The rectangle the slope checks use: the area grown up to the highest area of the object,
    // and each area's place within it.
    class SlopeCheckRect : public cocos2d::Ref {
    public:
        static SlopeCheckRect* create();

        virtual bool init();
        virtual const cocos2d::Rect& getRect() const { return _rect; }
        virtual void setRect(const cocos2d::Rect& rect) { _rect = rect; }
        virtual std::vector<cocos2d::Vec2> getPointList() const { return _pointList; }
        virtual void setPointList(const std::vector<cocos2d::Vec2>& points) { _pointList = points; }
        // rect grows in place to reach the highest area moved by offset.
        void updateCheckRect(cocos2d::Rect& rect, const std::vector<WallHitInfo>& list, const cocos2d::Vec2& offset);

    protected:
        SlopeCheckRect() = default;

    private:
        cocos2d::Rect _rect;
        std::vector<cocos2d::Vec2> _pointList;
    };
    SlopeCheckRect* getSlopeCheckRect() const { return _slopeCheckRect; }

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
    WallHitInfoGroup* _oldWallHitInfoGroup = nullptr;
    SlopeCheckRect* _slopeCheckRect = nullptr;
};

} // namespace vexa
