// An object's collision companion: the hit step that records the object's contacts for the link
// conditions, and the wall step that resolves the object's wall areas against the tiles of its layer.
#pragma once

#include "2d/CCNode.h"
#include "animation/AnimationDirection.h"
#include "base/CCArray.h"
#include "base/CCPrefetch.h"
#include "base/CCRef.h"
#include "collision/ObjectPointerSet.h"
#include "collision/ObjectSideList.h"
#include "collision/PlaceList.h"
#include "collision/TileWall.h"
#include "collision/WallHitInfoGroup.h"
#include "data/Retained.h"
#include "math/CCGeometry.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace vexa {

namespace data {
class ObjectData;
class TileData;
} // namespace data

class Object;
class Player;
class SceneLayer;
class Slope;
struct TileCellGrid;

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
    // The same into walls, emptied first (a list kept between calls spares its allocation).
    static void collectTileWalls(SceneLayer* layer, const cocos2d::Rect& area, std::vector<TileWall>& walls);
    // The same on a layer's cells taken once for several walks.
    static void collectTileWalls(const TileCellGrid& grid, const cocos2d::Rect& area, std::vector<TileWall>& walls);
    // A tile rectangle shrunk by 0.6 on every side, so that boxes that only share an edge do not meet.
    static cocos2d::Rect shrink(const cocos2d::Rect& rect);
    // The upper-left, upper-right, lower-left and lower-right quarters of a box.
    static std::array<cocos2d::Rect, 4> quartersOf(const cocos2d::Rect& box);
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
        // Where the object's wall areas were when the last frame ended, when the step knows it: a
        // one-way side stops only an area that arrived from that side, and an area that passed a
        // tile completely returns to it. Without it, previous tells.
        const cocos2d::Rect* arrivedFrom = nullptr;
        // The slopes stop an area as they stop the object's whole slope-check rectangle: the
        // area's box is widened to that rectangle, placed so that the area keeps its place in it.
        bool slopeBoxGrown = false;
        cocos2d::Vec2 slopeBoxOffset; // the area's origin within the rectangle
        cocos2d::Size slopeBoxSize;
        cocos2d::Rect slopeBoxOf(const cocos2d::Rect& box) const
        {
            return slopeBoxGrown ? cocos2d::Rect(box.origin - slopeBoxOffset, slopeBoxSize) : box;
        }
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
    // Narrows the limits of an area by the walls of the tiles, whatever the object's tile settings
    // (a one-way side only for an area that arrived from that side, previous: where it was), then
    // holds them to the area's centre.
    static void checkWallHits(WallHitInfo& info, const cocos2d::Vec2& sceneMove, const std::vector<TileWall>& tiles,
                              const cocos2d::Rect& previous, bool playerGroup);
    // The sides of the box on which a tile touches it.
    static int probeTileWallBits(const cocos2d::Rect& box, const cocos2d::Vec2& sceneMove,
                                 const std::vector<TileWall>& tiles, const cocos2d::Rect& previous, bool playerGroup);
    // The keypad direction of a layer move: 8 up, 6 right, 2 down, 4 left and the diagonals between.
    static int directionOf(const cocos2d::Vec2& layerMove);
    // Whether an object that arrived through a portal may use the portals it touches again.
    static bool mayLeaveArrivalPortal(Object* self, cocos2d::__Array* portals);
    // The walls one tile ahead: in the four directions for a box at rest, else in the direction of
    // the move, and under it too while it stands on a floor.
    // tiles is a list to collect the tiles around the box in.
    static int aheadTileWallBits(const TileCellGrid& grid, const cocos2d::Rect& box, const cocos2d::Vec2& sceneMove,
                                 const cocos2d::Vec2& gravity, bool onFloor, const cocos2d::Rect& previous,
                                 bool playerGroup, std::vector<TileWall>& tiles);

    // The one-frame effects of tiles and slopes start each wall step cleared.
    static void resetWallEffects(Object* object);
    // The data of the tiles whose effects of the condition (0: touching a wall area, 1: overlapped)
    // act on objects, in the cells the rectangle covers.
    static std::vector<data::TileData*> collectEffectTiles(SceneLayer* layer, const cocos2d::Rect& area,
                                                           int conditionType);
    // Condition 0: tiles whose effects act on a touching wall area, 1: on an overlapping centre.
    // Both answer whether the object is to disappear (no later tile or slope is looked at then).
    static bool applyTileEffects(Object* object, const std::vector<data::TileData*>& tiles, int conditionType);
    static bool applySlopeEffects(Object* object, cocos2d::__Array* slopes);
    // The wall tiles in the cells the rectangle covers, which the object's wall area touches: sets
    // off the gimmicks the object's group sets off and applies the touch effects, cell by cell.
    // True when the object is to disappear; the tiles after the deadly one are left alone.
    bool touchTiles(SceneLayer* layer, const cocos2d::Rect& area);
    // Marks the drawn tiles of the layer in the cells the rectangle covers for their gimmicks:
    // CentreTouch the tiles of gimmick tilesets that objects of that group set off and that act
    // on an overlapping centre, Attack every wall tile with tile data, Overlap any tile of a
    // gimmick tileset that the group sets off.
    enum class GimmickMark { CentreTouch, Attack, Overlap };
    static void markGimmickTiles(SceneLayer* layer, const cocos2d::Rect& area, int objectType, GimmickMark mark);
    // The overlap effects of the tiles under the object's centre moved by correction, from every
    // layer of the object's layer's kind; true when the object is to disappear.
    bool applyCentreTileEffects(const cocos2d::Vec2& correction);
    // The tiles under the object's centre learn that an object stands on them.
    void markGimmickTilesUnderCentre();
    // The wall tiles under the object's (last) attack area learn that an attack meets them.
    void checkAttackHitWall();

    ~ObjectCollision() override;
    virtual bool init(Object* object);

    // The other objects the wall broad phase offered this frame, whose wall areas may touch, and
    // the portals touched (hit instance).
    cocos2d::__Array* getObjectList() const { return _objectList.get(); }
    void setObjectList(cocos2d::__Array* list);
    cocos2d::__Array* getPortalList() const { return _portalList.get(); }
    void setPortalList(cocos2d::__Array* list) { _portalList.reset(list); }
    const cocos2d::Vec2& getReturnedPos() const { return _returnedPos; }
    void setReturnedPos(const cocos2d::Vec2& pos) { _returnedPos = pos; }
    bool getBuriedInWallFlag() const { return _buriedInWallFlag; }
    void setBuriedInWallFlag(bool buried) { _buriedInWallFlag = buried; }
    // Empties the current wall areas, the correction and the lists of the frame.
    void reset();
    // Appends the object unless the list holds it, in constant time. Only while the wall broad
    // phase fills the list: the set that finds repeats is the step lists', shared by every object.
    void addObject(Object* object);
    // Appends the other object of a pair that the hit broad phase offers (once a pass), by its
    // place in the pass's table. A pair goes into one list only: this step meets the other for both,
    // and both count it among the pairs they take part in.
    void addPairCandidate(ObjectCollision& other);
    // The pairs of this pass that the object takes part in, on either side: the most contacts of
    // one kind that it can record with one area each.
    std::size_t getPairsMet() const { return _pairsMet; }
    // Whether this object's hit step comes before the other's in the pass (its place is earlier).
    bool stepsBefore(const ObjectCollision& other) const { return _pairIndex < other._pairIndex; }
    // The pass's candidates held (hit instance), none past the step, and the bytes their list keeps.
    std::size_t getPairCandidateCount() const { return _pairCandidates.count(); }
    std::size_t getPairCandidateBytes() const { return _pairCandidates.bytes(); }
    // The current wall areas from the object's wall quads.
    void updateWallHitInfoGroup();
    // The same for a caller that holds the object's player (null: none) at hand.
    void updateWallHitInfoGroup(const Player* player);
    // Both groups from the areas as drawn at the end of the frame: the next frame's "old" areas.
    void lateUpdateWallHitInfoGroup();
    // The hit instance's step: attack, hit and portal contacts with the objects offered this frame,
    // found in the pass's table. Reads the areas that preparePairs took.
    void update(const cocos2d::__Array* table);
    // Takes the object's hit and attack areas for this frame's pair pass, and the box of its
    // areas (withConnections: connection points too, as menu layers measure); index is the
    // object's place in the pass's table, which holds tableSize objects.
    void preparePairs(bool withConnections, std::uint32_t index, std::uint32_t tableSize);
    // Whether the object stands at its place in the pass's table: only then may it take pairs.
    bool isInPairPass(const cocos2d::__Array* table) const;
    // The box of the areas taken by preparePairs; false when the object has none.
    bool getPairRect(cocos2d::Rect& rect) const;
    // Starts loading what the contact passes read of the hit instance: its object and the lists,
    // marks and areas kept at the end of the record.
    void prefetchPairFields() const
    {
        cocos2d::prefetchBytes(&_object, sizeof _object);
        const auto* first = reinterpret_cast<const char*>(&_objectList);
        cocos2d::prefetchBytes(first, reinterpret_cast<const char*>(&_pairAreasInDirection + 1) - first);
    }
    // Whether the object's list of touched slopes may hold slopes from the last step (wall instance).
    bool mayHoldTouchedSlopes() const { return _touchedSlopesHeld; }
    // Whether preparePairs found hit or attack areas.
    bool hasPairAreas() const;
    // Whether the two objects' prepared areas can give any contact at all.
    static bool mayMeet(const ObjectCollision* a, const ObjectCollision* b);
    // Set whenever a contact goes into the object's attack, hit or portal lists: lists of an
    // object without one since the last take are empty, and the layer's pass need not load them.
    void noteContact() { _hasContacts = true; }
    bool hasContacts() const { return _hasContacts; }
    bool takeContacts() { return std::exchange(_hasContacts, false); }

    // Wall instance of the object to shove: moves it out of the pusher's box after the pusher's
    // step (move), as far as tiles and the objects behind it let it go.
    void pushObject(const cocos2d::Vec2& move, const cocos2d::Rect& pusherRect, Object* pusher);
    // Hit instance of an object whose wall area rect is to move by push: push shrinks to what the
    // object could move; the object joins visited and moves.
    void pushRect(cocos2d::Vec2& push, const cocos2d::Rect& rect, cocos2d::__Array* visited);
    // The correction to a push of amount along one axis after the wall area wall of other.
    static float checkPushRect(float amount, bool horizontal, bool pushable, const cocos2d::Rect& moved,
                               const cocos2d::Rect& wall, const cocos2d::Rect& swept, Object* other,
                               cocos2d::__Array* visited);
    // The push that clears the group of the pusher's box after its step.
    static cocos2d::Vec2 getPushVector(WallHitInfoGroup* group, cocos2d::Vec2 move, const cocos2d::Rect& pusherRect);

    // The bounds of the last quad of the list, in whole units (see getRectBounds); the largest
    // float box for none.
    static void getAreaArrayBounds(const std::vector<Vertex4>& quads, cocos2d::Vec2& center, cocos2d::Vec2& min,
                                   cocos2d::Vec2& max);
    // A box in whole units: min its lower left corner, max its upper right corner less one unit,
    // centre halfway (rounded down).
    static void getRectBounds(const cocos2d::Rect& r, cocos2d::Vec2& center, cocos2d::Vec2& min, cocos2d::Vec2& max);
    // The node's box in its parent's parent: its position plus the parent's, and its content size.
    static void getNodeBounds(const cocos2d::Node* node, cocos2d::Vec2& center, cocos2d::Vec2& min,
                              cocos2d::Vec2& max);

    // Two objects' wall areas meet only when each collides with the other's group.
    static bool isWallPair(const Object* a, const Object* b);
    // The side list of the area: other objects whose wall quads touch it, and on which sides.
    static void collectObjectWallSides(const WallHitInfo& info, Object* object, cocos2d::__Array* objects,
                                       ObjectSideList& sides);
    // Narrows the area's limits by the wall quads of the paired objects; an area that meets an
    // object pushed back by objects takes over its move in wallMove.
    static void checkObjectWallHits(Object* object, WallHitInfo& info, cocos2d::__Array* objects);
    // Moves the area out of another object's wall areas (group) after a step: horizontally, then
    // vertically; answers 1 when it moved.
    static int pushOutOfWallHitInfoGroup(WallHitInfo& info, bool* xHit, bool* yHit, WallHitInfoGroup* group,
                                         const cocos2d::Vec2& step);
    // Frees box (the area's previous place) from another object's wall areas towards its free
    // side; newBox is where the area is now. False when it cannot be freed.
    static bool pushBackFromObjectWalls(cocos2d::Vec2& step, WallHitInfoGroup* group, cocos2d::Rect& box,
                                        const cocos2d::Rect& newBox);
    // The slopes of the object's layer that the box (min to max) meets with move, into slopes,
    // emptied first; none without a layer.
    void getCollisionSlopeListOfLayer(const cocos2d::Vec2& min, const cocos2d::Vec2& max, const cocos2d::Vec2& move,
                                      std::vector<Slope*>& slopes) const;
    // The loop courses of the object's layer that the box (min to max) meets.
    cocos2d::__Array* getCollisionLoopCourseListOfLayer(const cocos2d::Vec2& min, const cocos2d::Vec2& max) const;
    // The frame's wall step: the object's wall areas against the tiles after a move of
    // sceneMove (scene coordinates); nothing without wall areas.
    WallResult updateWall(const cocos2d::Vec2& sceneMove);
    // Starts loading what the wall step writes that lies apart from this object: the object's
    // slope lists.
    void prefetchWallStep() const;
    // Empties the object's list of the slopes its areas touch (wall instance).
    void clearTouchedSlopes();
    // Starts the object's run round a loop of its layer that its wall areas enter, or sets it on
    // a loop's track that they touch; nothing while a loop is being run.
    void updateLoopCourse();
    WallHitInfoGroup* getWallHitInfoGroup() const { return &_wallHitInfoGroup; }
    // The areas where they were before the frame's move; after a wall step it holds only their union.
    WallHitInfoGroup* getOldWallHitInfoGroup() const { return &_oldWallHitInfoGroup; }
    // Lets the slopes take the object's first area: true when one corrected the move, which is
    // then the correction to add to the area.
    bool checkSlopes(bool* landed, bool* underside, const std::vector<Slope*>& slopes, cocos2d::Vec2& move, bool slip);
    // The same for one wall record (where it is now; reference: where it was) that moves by
    // move: true when a slope took it, move then being the correction to add to the record.
    bool checkSlopesForRecord(const cocos2d::Rect& record, const cocos2d::Rect& reference, bool* underside,
                              bool* landed, const std::vector<Slope*>& slopes, cocos2d::Vec2& move, bool slip);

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
        const std::vector<cocos2d::Vec2>& points() const { return _pointList; }
        // rect grows in place to reach the highest area moved by offset.
        void updateCheckRect(cocos2d::Rect& rect, const std::vector<WallHitInfo>& list, const cocos2d::Vec2& offset);

    protected:
        SlopeCheckRect() = default;

    private:
        friend class ObjectCollision; // which holds one inside itself
        cocos2d::Rect _rect;
        std::vector<cocos2d::Vec2> _pointList;
    };
    SlopeCheckRect* getSlopeCheckRect() const { return &_slopeCheckRect; }

protected:
    ObjectCollision() = default;

private:
    // One tile of applyTileEffects.
    static bool applyTileEffect(Object* object, const data::TileData* data, int conditionType);
    // collectEffectTiles without emptying found first.
    static void appendEffectTiles(SceneLayer* layer, const cocos2d::Rect& area, int conditionType,
                                  std::vector<data::TileData*>& found);
    // The wall broad phase at the object's current place, into objectList.
    void collectWallCandidates();
    // Whether objectList holds what the wall broad phase would answer now at the object's place.
    bool wallCandidatesHold() const;
    // Empties the list of other objects.
    void clearObjects();
    // The same once the step is done with the list: a crowd's block is given back.
    void releaseObjects();
    // Makes room in the list for as many objects as it held when it was last given back.
    void reserveObjects();
    // The same two for the list of the pass's candidates.
    void releasePairCandidates();
    void reservePairCandidates();
    // Objects standing on the area (previous: where it was) move with it by travel.
    void carryRiders(const cocos2d::Rect& previous, cocos2d::Vec2 travel);
    // What the wall step asks of each object of its list, taken once when the list is made (none
    // of it changes while the step runs): the objects' records lie side by side then, not apart.
    struct WallCandidate {
        Object* object;
        ObjectCollision* collision; // its hit instance
        const Player* player;       // its animation player, null when none
        bool pushedBack; // it is pushed back by objects
        bool rides;      // it may ride on this object's areas
    };
    // What the wall step knows of the frame and the object, the same for each of its areas.
    struct WallStep {
        cocos2d::Vec2 sceneMove;
        cocos2d::Vec2 layerMove;
        SceneLayer* layer = nullptr;
        const TileCellGrid* grid = nullptr;
        const std::vector<TileWall>* tiles = nullptr; // around the sweep of the frame
        const std::vector<Slope*>* slopes = nullptr;  // around the areas
        std::vector<Slope*>* walls = nullptr;         // the slopes that push the areas back like walls
        cocos2d::__Array* passable = nullptr;         // the object's slopes it may pass through
        const data::ObjectData* definition = nullptr;
        bool playerGroup = false;
        bool meetsObjects = false;
        bool meetsTiles = false;
        bool snaps = false;
        bool stopsAtTiles = false;
        bool slopeTaken = false; // a slope took the first area
        cocos2d::Rect formerFrame;
        const std::vector<WallHitInfo>* formerAreas = nullptr;
    };
    // Resolves the wall area at index, moved by the corrections of the areas before it
    // (result.move): pushes it out of walls, then measures the walls around it into result.
    // Answers the correction of this area.
    cocos2d::Vec2 newUpdateWallHitInfo(WallHitInfo& record, int index, WallStep& wall, WallResult& result);
    // The list's candidates into the step lists' table, with the object list as it is now.
    void takeWallCandidates();
    // One sub-step of the area against the other objects' wall areas; true when one stopped it or
    // it shoved one out of its way.
    // target is where the area is going this frame; an axis another object stops ends there.
    bool resolveObjectWalls(WallHitInfo& record, const cocos2d::Rect& previous, cocos2d::Vec2& target,
                            const cocos2d::Vec2& to, cocos2d::Vec2& step);
    // The side lists of the resolved area, found at the object's corrected place.
    void collectSidesAt(const WallHitInfo& record, const cocos2d::Vec2& correction);
    // The object's own side lists become this frame's.
    void handOverSideLists();
    // The push cut by the slopes and tiles around rect (the object's wall area before the push):
    // a slope it runs onto lifts or stops it, a tile stops it.
    void limitPush(cocos2d::Vec2& push, const cocos2d::Rect& rect);
    // The slopes around bounds (the union of records) moved by the push, met by each record.
    void limitPushBySlopes(cocos2d::Vec2& push, const cocos2d::Rect& bounds, const std::vector<cocos2d::Rect>& records);
    // Limits push by the tiles around rect; previous is the wall rectangle one-way tiles judge by.
    void limitPushByTiles(cocos2d::Vec2& push, const cocos2d::Rect& rect, const cocos2d::Rect& previous);
    // The slopes around rect moved by the push; those not passable also go into walls when given.
    std::vector<Slope*> pushSlopes(const cocos2d::Vec2& push, const cocos2d::Rect& rect, std::vector<Slope*>* walls);
    // Passes the push on to the objects behind rect; visited objects are not pushed again. The
    // first pusher's chain (restarts) visits from itself and its pusher anew for each object.
    void pushChain(cocos2d::Vec2& push, const cocos2d::Rect& rect, cocos2d::__Array* visited, Object* pusher,
                   bool restarts);
    // Where the object's wall areas were at the last late update; rect before there is one.
    cocos2d::Rect previousWallRect(const cocos2d::Rect& rect) const;
    // Moves the object by a layer push; the push is no move of its own this frame.
    void moveBy(const cocos2d::Vec2& push);
    // A slope went into the object's list of slopes it may pass through.
    void notePassableSlopesHeld();
    // The wall step's working lists. Nothing reads them once a step is over, so one set serves
    // every object, allocates nothing after the first steps and stays in the cache from one
    // object to the next.
    struct StepLists {
        std::vector<WallHitInfo> records; // the current areas' records while a step runs
        std::vector<Vertex4> quads;
        std::vector<Vertex4> otherQuads; // another object's areas, read and done with at once
        std::vector<WallCandidate> wallCandidates; // of the object list, for one area's step
        // What the object list holds while the wall broad phase fills it: repeats are kept out
        // there only, so no object keeps a set as large as its list.
        ObjectPointerSet candidateSet;
        std::vector<TileWall> sweepTiles;
        std::vector<TileWall> probeTiles; // around one resolved area, for its touch probes
        std::vector<TileWall> aheadTiles;
        std::vector<Slope*> nearSlopes;
        std::vector<Slope*> wallSlopes;
        std::vector<Slope*> orderedSlopes;
        std::vector<data::TileData*> effectTiles;
    };
    static StepLists& stepLists();
    // The object's wall areas, in the step lists' block for another object's areas: good until
    // the next call.
    static const std::vector<Vertex4>& wallAreasOf(const Object* object);

    Object* _object = nullptr;
    // The wall step's records sit inside the object, so that loading it loads them too (the
    // getters hand them out as pointers all the same).
    mutable WallHitInfoGroup _wallHitInfoGroup;
    // The player's wall quads the group was last made of (see Player::getWallQuadsVersion); 0
    // once the group was changed otherwise.
    std::uint64_t _wallHitInfoGroupVersion = 0;
    mutable WallHitInfoGroup _oldWallHitInfoGroup;
    mutable SlopeCheckRect _slopeCheckRect;
    data::Retained<cocos2d::__Array> _objectList;
    // The mark of the wall query that _objectList holds the answer of (Scene::getWallQueryMark);
    // 0 once the list was changed otherwise.
    std::uint64_t _candidatesMark = 0;
    ssize_t _candidatesHint = 0; // how many objects the list held when it was last given back
    // The other objects of this pass's pairs (hit instance), each by its place in the pass's
    // table. A crowd on one spot gives each object thousands a tick, held all at once: up the
    // table, as a pile's come, they take a bit each.
    PlaceList<1> _pairCandidates;
    std::size_t _pairCandidatesHint = 0; // how many the list held when it was last given back
    std::uint32_t _pairIndex = 0; // the object's place in the pass's table
    std::uint32_t _pairTableSize = 0;
    std::size_t _pairsMet = 0;
    data::Retained<cocos2d::__Array> _portalList;
    // Other objects whose wall areas touch this object's this frame, until they are handed over.
    ObjectSideList _wallSides;
    cocos2d::Vec2 _returnedPos;
    bool _buriedInWallFlag = false;
    // The object's side lists hold what the last hand-over gave them.
    bool _sidesHeld = true;
    // The side list above may hold objects: set where it is filled, cleared by reset.
    bool _sidesFilled = true;
    // The object list may hold objects: set where objects go in, cleared by reset.
    bool _objectsHeld = true;
    // The object's lists of touched and passable slopes may hold slopes (wall instance): set
    // where slopes go in, cleared where the lists are emptied.
    bool _touchedSlopesHeld = true;
    bool _passableSlopesHeld = true;
    bool _hasPairRect = false;
    bool _hasContacts = false;
    // This frame's areas for the pair pass (hit instance).
    std::vector<Vertex4> _hitAreas;
    std::vector<Vertex4> _attackAreas;
    cocos2d::Rect _pairRect;
    // The animation direction whose timelines were last looked at for hit and attack areas (held,
    // so that its address is not taken by another), and whether it has any: most objects have
    // none, and the pair pass need then not convert their areas every tick.
    data::Retained<AnimationDirection> _pairAreasDirection;
    bool _pairAreasInDirection = false;
};

} // namespace vexa
