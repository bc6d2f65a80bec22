// One live instance of an object definition on a scene layer: its play state, its action
// program, its place in scene coordinates (origin top-left, y down) and its per-tick state.
#pragma once

#include "2d/CCDrawNode.h"
#include "2d/CCNode.h"
#include "base/CCArray.h"
#include "base/CCDictionary.h"
#include "collision/ObjectContactList.h"
#include "collision/ObjectSideList.h"
#include "data/DirectionData.h"
#include "data/MotionData.h"
#include "EventTimer.h"
#include "data/ObjectData.h"
#include "data/ObjectReappearData.h"
#include "data/PlayObjectData.h"
#include "data/RecordMacros.h"
#include "data/SceneData.h"
#include "data/ScenePartObjectData.h"
#include "object/ObjectAction.h"
#include "object/ObjectAfterImage.h"
#include "object/ObjectSilhouetteImage.h"
#include "object/ObjectCourseMove.h"
#include "object/ObjectLoopMove.h"
#include "object/ObjectSceneLoop.h"
#include "object/ObjectTemplateMove.h"
#include "object/ObjectVisible.h"
#include "physics/CCPhysicsShape.h"
#include "Vertex4.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CollisionNode;

namespace cocos2d {
class PhysicsBody;
class Renderer;
}

namespace vexa {

class AreaData;
class BasePlayer;
class Bullet;
class FilterEffectTarget;
class ObjectAction;
class ObjectCollision;
class ObjectMovement;
class Player;
class SceneLayer;

class Object : public cocos2d::Node {
public:
    // A physics part touching the object: the contact normal and the part's body.
    class HitPhysicsObjData : public cocos2d::Ref {
    public:
        static HitPhysicsObjData* create(const cocos2d::Vec2& normal, cocos2d::PhysicsBody* body);
        ~HitPhysicsObjData() override;
        const cocos2d::Vec2& getNormal() const { return _normal; }
        cocos2d::PhysicsBody* getBody() const { return _body; }

    private:
        HitPhysicsObjData() = default;
        cocos2d::Vec2 _normal;
        cocos2d::PhysicsBody* _body = nullptr;
    };

    // An object drawn directly behind (lower priority) or in front of the object that owns the
    // record, whatever its own display priority. The owner outlives nothing here: a removed
    // object is forgotten by every owner.
    class ConnectObjectDispPriority : public cocos2d::Ref {
    public:
        static ConnectObjectDispPriority* create(Object* object, bool lowerPriority);
        Object* getObject() const { return _object; }
        bool getLowerPriority() const { return _lowerPriority; }

    private:
        ConnectObjectDispPriority() = default;
        Object* _object = nullptr;
        bool _lowerPriority = false;
    };

    static constexpr unsigned int DEFAULT_SCENE_PARTS_ID = 99999998;
    // The hidings the around-character view shows through: behind tiles, behind objects.
    static constexpr int OVERLAP_EFFECT_TARGET_TILE = 1;
    static constexpr int OVERLAP_EFFECT_TARGET_OBJ = 2;
    static constexpr int START_POINT_OBJECT_ID = 99999999;

    // Object system switches and variables (ids below 1000 of every object's play data).
    enum SystemSwitch { kSwitchInvincible = 1, kSwitchFreeMove = 2, kSwitchLockTarget = 3, kSwitchPortalTouched = 4,
                        kSwitchCriticalDamaged = 5, kSwitchDisabled = 6 };
    enum SystemVariable { kVariableObjectId = 1, kVariableHp = 2, kVariableX = 9, kVariableY = 10,
                          kVariableVelocityX = 11, kVariableVelocityY = 12, kVariablePlayerId = 13,
                          kVariableFixedAnimationFrame = 18, kVariableInstanceId = 19, kVariableInstanceCount = 20,
                          kVariableSingleInstanceId = 21, kVariableControllerId = 22, kVariableInertia = 31,
                          kVariableScalingX = 32, kVariableScalingY = 33 };

    using CreateFunc = Object* (*)(SceneLayer*, int, int, cocos2d::Vec2, cocos2d::Vec2, float, int, int, int, int);
    using CreateWithPartFunc = Object* (*)(SceneLayer*, data::ScenePartObjectData*, int);

    // Creation goes through these replaceable hooks.
    static CreateFunc create;
    static CreateWithPartFunc createWithSceneDataAndScenePartObjectData;
    static void setCreate(CreateFunc func) { create = func; }
    static void setCreateWithSceneDataAndScenePartObjectData(CreateWithPartFunc func)
    {
        createWithSceneDataAndScenePartObjectData = func;
    }
    // layer, object id, action id (-1 initial), scene position, scale factor, rotation, move
    // direction id (below 1 none), course scene part id and start point id (-1 none), motion id.
    static Object* _create(SceneLayer* layer, int objectId, int actionId, cocos2d::Vec2 position, cocos2d::Vec2 scale,
                           float rotation, int moveDirectionId, int courseScenePartId, int courseStartPointId,
                           int motionId);
    static Object* _createWithSceneDataAndScenePartObjectData(SceneLayer* layer, data::ScenePartObjectData* part,
                                                              int objectId);
    static int getObjectCount() { return _objectCount; }
    // Objects alive whose definition has connect settings: with none, a switch change has no
    // connected object to make or let go anywhere.
    static int getConnectingObjectCount() { return _connectingObjectCount; }

    ~Object() override;

    virtual bool init(SceneLayer* layer, int objectId, int actionId, cocos2d::Vec2 position, cocos2d::Vec2 scale,
                      float rotation, int moveDirectionId, int courseScenePartId, int courseStartPointId, int motionId);
    virtual bool initWithSceneDataAndScenePartObjectData(SceneLayer* layer, data::ScenePartObjectData* part,
                                                         int objectId);
    // Registers a new object with its scene and layer (ids, instance id and count, collision).
    // A replacement takes the place of an instance: it gets an instance id but adds no count.
    void initialize(SceneLayer* layer, bool countInstance = true);

    // Per tick: wait, input, links and commands, movement, write-back of the system variables.
    void update(float seconds) override;
    // The bullet this object was fired as, if any: asked every tick, where a cast would cost more.
    virtual Bullet* asBullet() { return nullptr; }
    virtual const Bullet* asBullet() const { return nullptr; }
    // Start loading what update reads first (see Prefetch.h), in stages one object apart: the
    // object itself is asked for first, then its parts, then the current action's command list.
    // Each stage reads only pointers an earlier stage loaded.
    void prefetchUpdateParts() const;
    // The lines of the object itself that update reads: the node's first line and the fields
    // kept together at the start of the object's data.
    void prefetchUpdateFields() const;
    // The current action's command list and the play data's entries a tick reads.
    void prefetchUpdateCommands() const;
    // The player's keys set the move direction; the direction number read, -1 for none.
    int updateInputPlayer();
    int updateInputPlayerMoveNormal();
    // Tanks and cars: forward and backward drive, the turn keys turn (the movement's input direction).
    int updateInputPlayerMoveTankCar();
    // The display direction keys of a player character turn an auto-generated picture in the
    // actions their setting lists.
    void updateInputPlayerDirection();
    void lateUpdate(float seconds);
    // In a looping scene a position past an edge wraps to the other side, keeping the tick's move.
    void loopHorizontal(bool showCopy);
    void loopVertical(bool flag);
    // The copy drawn one scene width away while the object straddles the scene's left or right edge.
    ObjectSceneLoop* getObjectSceneLoop() const { return _objectSceneLoop.get(); }
    void setObjectSceneLoop(ObjectSceneLoop* copy) { _objectSceneLoop.reset(copy); }
    // A player object sticking out of the scene's limit area is moved back inside it (the limit
    // area in scene coordinates; an object wider or taller than the area stays).
    void changePositionInLimitArea(data::SceneData* sceneData);
    // Moves the object so that a corner of its wall (or hit) box lies on a tile corner.
    void absorbToTileCorners();
    // The around-character view: which hidings show the mask (bits OVERLAP_EFFECT_TARGET_TILE and
    // OVERLAP_EFFECT_TARGET_OBJ) and the mask itself, made at the end of init.
    void setUpArroundCharacterView();
    int getAroundViewMask() const { return _aroundViewMask; }
    cocos2d::DrawNode* getTransparentMaskNode() const { return _transparentMaskNode.get(); }
    // Draws the mask over the object when flags share a bit with the view mask; the layer's
    // render chain calls it for the passes behind tiles and behind objects.
    void drawTransparentMaskNode(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags);
    // The silhouette of view type 0, drawn for the same passes as the mask.
    ObjectSilhouetteImage* getSilhouetteNode() const { return _silhouetteNode.get(); }
    void drawSilhouette(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags);
    // The animation shows an auto-generated direction now.
    bool isAutoGeneration() const;
    // The current action's motion, or, when the action names none, the one the player shows;
    // -1 for neither.
    int getShownMotionId() const;
    // Tells each portal touched this tick that the object touches it.
    void updatePortalActivation();

    // Switches to the action; -1 ids keep the current action or move direction.
    ObjectAction* setup(int actionId, int moveDirectionId, int directionId, bool forceInertia);
    ObjectAction* playAction(int actionId, int moveDirectionId, int directionId, bool forceInertia);
    ObjectAction* getObjectAction(int actionId) const;
    void setupInertia(bool force);

    // Scene position (origin top-left, y down).
    const cocos2d::Vec2& getPosition() const override { return _scenePosition; }
    void setPosition(const cocos2d::Vec2& position) override;
    void setPosition(float x, float y) override { setPosition(cocos2d::Vec2(x, y)); }
    // Moves by a distance in engine orientation (y up).
    void addPosition(const cocos2d::Vec2& delta);
    // Where the object is drawn, at whole engine units, in scene coordinates; the position
    // without an animation player.
    cocos2d::Vec2 getDispPosition() const;
    // The size of the animation's picture: zero without an animation player.
    const cocos2d::Size& getContentSize() const override;
    // The scaled box of the animation around the position (a point without an animation player).
    cocos2d::Rect getRect() const;
    cocos2d::Vec2 getCenterPosition() const;
    // The centre lowered by half the unscaled height.
    cocos2d::Vec2 getFootPosition() const;
    // The position moved by the animation origin, unscaled.
    cocos2d::Vec2 getLeftDownPosition() const;
    using cocos2d::Node::setScale;
    // Stores the scale and applies it to the animation player.
    void setScale(const cocos2d::Vec2& scale);
    float getScaleX() const override { return _scale.x; }
    float getScaleY() const override { return _scale.y; }
    void setRotation(float rotation) override;
    float getRotation() const override { return _rotation; }
    void setVisible(bool visible) override;
    bool isVisible() const override { return cocos2d::Node::isVisible(); }

    int getInstanceId() const;
    int getControllerId() const;
    // The value of one of the object's own variables; 0 when it has none of that id.
    double getVariableValue(int id) const;
    bool getDisabled() const
    {
        takeWallSwitches();
        return _disabledRead;
    }
    // Writes switch 6 as a command does; answers the previous value.
    bool setDisabled(bool disabled);
    int getDispDirection() const { return _dispDirection; }
    // With normal movement, a direction to the right or left also turns the facing.
    void setDispDirection(int direction);
    int getDispDirectionBit() const { return directionBit(_dispDirection); }
    bool getFacingLeft() const { return _facingLeft; }
    int getMoveDirection() const { return _moveDirection; }
    void setMoveDirection(int direction);
    int getMoveDirectionBit() const { return directionBit(_moveDirection); }
    // The directions the animation shows now; 0 without an animation player.
    int getCurrentDirectionBit() const;
    // The smallest direction a direction record covers (auto-generated records count as facing
    // right in side view and down in top view); 0 without a record.
    int calcDispDirection(data::DirectionData* direction) const;
    // The direction record of the motion for the wanted bits; a current record that covers them
    // stays unless a single-direction record fits.
    data::DirectionData* getDirectionData(int bits, int fallbackBits, data::MotionData* motion,
                                          data::DirectionData* current) const;
    // The id of the direction record the action's motion shows for the move and display
    // directions, turning the display direction with the move; -1 without the motion.
    int getAnimDirectionId(data::ObjectData* definition, data::ObjectActionData* action, int motionId);
    int getInputDirectionId() const { return _inputDirectionId; }
    int getInputDirectionIdOld() const { return _inputDirectionIdOld; }
    void setInputDirectionId(int direction)
    {
        _inputDirectionIdOld = _inputDirectionId;
        _inputDirectionId = direction;
    }
    bool getJumpTop() const { return _jumpTop; }
    void setJumpTop(bool jumpTop) { _jumpTop = jumpTop; }
    // Whether the current motion has played all its loops (never for an endless one); true without
    // an animation player.
    bool isAnimationFinished() const;
    // The id of the direction record the animation shows; -1 without animation.
    int getAnimationDirectionId() const;
    // The current direction record of the animation player; none without one.
    data::DirectionData* getCurrentDirectionData() const;
    // Parent and children: a child follows its parent at the offset (or the parent's connection
    // point). Every child is listed once.
    void addChildObject(Object* child, const cocos2d::Vec2& offset, int connectionId);
    void removeChildObject(Object* child);
    void changeParentObject(Object* parent, const cocos2d::Vec2& offset, int connectionId);
    // Draws the object directly behind this one (lower priority) or directly in front of it.
    void addConnectObjectDispPriority(Object* object, bool lowerPriority);
    // Drops the first record of the object.
    void removeConnectObjectDispPriority(Object* object);
    const cocos2d::Vec2& getParentOffset() const { return _parentOffset; }
    void setParentOffset(const cocos2d::Vec2& offset) { _parentOffset = offset; }
    int getParentConnectionId() const { return _parentConnectionId; }
    // Parent and children hold each other: a leaving object drops both links so neither keeps
    // the other alive.
    void leaveFamily();
    // False only for a child whose definition may not attack its parent, asked about the parent.
    bool checkAttackableObject(Object* other) const;
    // Whether the other is this very object: every layer numbers its objects from 0, so the
    // number alone names one object only together with its layer.
    bool isSameObject(const Object* other) const;
    // Whether a loop part carries the object along on its own.
    bool isMovingAutoOnLoop() const { return _loopMoveActive && getObjectLoopMove()->getMovingAuto(); }
    // Whether a course carries the object this frame: walls neither stop nor snap it then.
    bool isMovingOnCourse() const { return _courseMoveActive && getObjectCourseMove()->isMoving(); }
    // Whether the object passes through tiles, or through other objects' wall areas: its switch
    // "Free move" is on, or the running template move lets it.
    bool isIgnoringTileWalls() const
    {
        return (_templateMoveActive && getObjectTemplateMove()->isIgnoredTileWall()) || isFreeMoveOn();
    }
    bool isIgnoringObjectWalls() const
    {
        return (_templateMoveActive && getObjectTemplateMove()->isIgnoredObjectWall()) || isFreeMoveOn();
    }
    bool isFreeMoveOn() const
    {
        takeWallSwitches();
        return _freeMoveRead;
    }
    // The node of the scene's wall broad phase that files this object; told when the areas move.
    void setWallCollisionNode(CollisionNode* node) { _wallCollisionNode = node; }
    CollisionNode* getWallCollisionNode() const { return _wallCollisionNode; }
    // Whether the object's own switch of the id is on (false when it has no such switch).
    bool isSwitchOn(int switchId) const;
    // Whether the template move holds a pattern and the loop move runs a loop. Each keeps its own
    // flag as it starts and ends, so an idle one is not asked anything in the tick.
    bool isTemplateMoveActive() const { return _templateMoveActive; }
    void setTemplateMoveActive(bool active) { _templateMoveActive = active; }
    bool isLoopMoveActive() const { return _loopMoveActive; }
    void setLoopMoveActive(bool active) { _loopMoveActive = active; }
    // Whether the course move has a course to follow; without one it never moves the object.
    bool isCourseMoveActive() const { return _courseMoveActive; }
    void setCourseMoveActive(bool active) { _courseMoveActive = active; }
    // Whether a touched slope runs down to the left (type 0) or right (type 1).
    bool hasTouchedSlopeOfType(int type) const;
    SceneLayer* getSceneLayer() const { return _sceneLayer; }
    void setSceneLayer(SceneLayer* layer) { _sceneLayer = layer; }
    // The layer bit; a body that takes part in physics collides within its layer only.
    void setPhyiscBitMask(int mask);
    // With the physics setting: create builds the body from the wall areas; otherwise the body
    // follows the object (or the object the body, when physics moves it) and takes the current areas.
    void setupPhysicsBody(bool create);
    // Applies the wall step's correction (layer coordinates): to the position, or to the body
    // that physics moves.
    void applyWallCorrection(const cocos2d::Vec2& layerMove);
    void removeAllPhysicsParts();
    int getPhyiscBitMask() const { return _physicsBitMask; }
    // The areas of one timeline type (0 wall, 1 hit, 2 attack, 3 connection, 4 all but connection)
    // in layer space. Attack areas include the hit areas while an invincibility makes them attack.
    bool getTimelineList(int timelineType, std::vector<Vertex4>& areas) const;
    // The first point of a connection point of the current frame, in engine coordinates; false
    // without an animation player or without that point.
    bool getConnectionPoint(int connectionId, cocos2d::Vec2& point) const;
    // The corners of one timeline of the type in layer space; false without it.
    bool getTimeline(int timelineType, int timelineId, Vertex4& area) const;
    // Whether the current frame has the timeline with at least one area.
    bool existsArea(int timelineId) const;
    // The areas of a type as nodes in layer space, each tagged with its timeline id and covering
    // the area's bounding box, moved by the offset.
    cocos2d::__Array* getAreaArray(int timelineType) const { return getAreaArray(cocos2d::Vec2::ZERO, timelineType); }
    cocos2d::__Array* getAreaArray(const cocos2d::Vec2& offset, int timelineType) const;
    // The areas of a type as turned rectangles (AreaData, computed), moved by the offset.
    cocos2d::__Array* getAreaDataList(int timelineType) const
    {
        return getAreaDataList(cocos2d::Vec2::ZERO, timelineType);
    }
    cocos2d::__Array* getAreaDataList(const cocos2d::Vec2& offset, int timelineType) const;
    // One node covering all areas of the type; none without any.
    cocos2d::Node* getAreaNode(int timelineType) const;
    // The node of one timeline; none without it.
    cocos2d::Node* getAreaNodeOfTimeline(int timelineId) const;
    // The box around all areas of the type in layer space; false without any.
    bool getAreaTotalRect(int timelineType, cocos2d::Vec2& position, cocos2d::Size& size) const;
    // The bounding box of one timeline in scene coordinates: the zero rectangle without it, a
    // point at the position without an animation player.
    cocos2d::Rect getAreaRect(int timelineId) const;
    AreaData* getAreaData(int timelineId) const;
    // Whether the timeline lies behind the animation; false without it.
    bool getAreaBackSide(int timelineId) const;
    // Shows the area shapes the debug menu asks for; or one type, or all of them; or the
    // animation's own outline.
    void setupDebugDisplayArea();
    void setVisibleDebugDisplayArea(int timelineType, bool visible);
    void setVisibleDebugDisplayAreaAll(bool visible);
    void setVisibleDebugDisplayPlayer(bool visible);
    // -2 removes all of the object's particles.
    void removeParticles(int particleId);
    // The current action (or the animation motion) stops for the seconds; when the time is up,
    // the one current then goes on.
    void pauseAction(float seconds);
    void pauseAnimation(float seconds);
    // Takes damage from an attacker's attack.
    void damaged(Object* attacker);
    // Steps the damage reactions and invincibilities and shows the node when all of them agree.
    void updateVisible(float seconds);
    // The object's own visibility (ObjectVisible::start) from now on, without showing or hiding
    // the node at once. Start it through here, so that the next tick asks it again.
    void startVisible(bool visible, float seconds);
    // A damage reaction or the damage invincibility has started: the next tick steps them again.
    void wakeVisibility() { _visibilityAtRest = false; }
    bool isInvincible() const { return getObjectVisible() && getObjectVisible()->isInvincible(); }
    // A destroyed object with a disappear setting first runs its disappear commands; otherwise it
    // leaves its layer (keepNothing: no record to bring it back) and every other object's lists.
    void removeSelf(bool destroyed, bool keepNothing);
    // Detaches the object from the other objects of its layers and from its parent node.
    void finalize();
    // The contacts of the last hit step: other objects that this one's attack areas hit, that hit
    // this one's hit areas with theirs, and whose hit areas meet this one's.
    ObjectContactList* getCollisionAttackHitList() { return &_collisionAttackHitList; }
    const ObjectContactList* getCollisionAttackHitList() const { return &_collisionAttackHitList; }
    ObjectContactList* getCollisionHitAttackList() { return &_collisionHitAttackList; }
    const ObjectContactList* getCollisionHitAttackList() const { return &_collisionHitAttackList; }
    ObjectContactList* getCollisionHitHitList() { return &_collisionHitHitList; }
    const ObjectContactList* getCollisionHitHitList() const { return &_collisionHitHitList; }
    // Other objects whose wall areas touched this one's in the last wall step, with the sides.
    // The object's place in the object table, by which the contact and side lists name it.
    std::uint32_t getListSlot() const { return _listSlot; }
    ObjectSideList& getWallObjectSides() { return _wallObjectSides; }
    const ObjectSideList& getWallObjectSides() const { return _wallObjectSides; }
    // Remove the first contact record naming the object.
    void removeCollisionHitAttack(Object* object);
    void removeCollisionAttackHit(Object* object);
    void removeCollisionHitHit(Object* object);
    // Empties every list that holds other objects: the contacts, the portal hits and the walls.
    void clearContacts();

    Player* getPlayer() const { return _player; }
    // The concrete player of the animation node; null while nothing is shown.
    BasePlayer* getBasePlayer() const;
    ObjectCollision* getObjectCollision() const { return _objectCollision; }
    // The companion that resolves the object's wall areas.
    ObjectCollision* getObjectWallCollision() const { return _objectWallCollision; }
    // Resolves the wall areas after all the object moved since its tick began, and keeps the walls
    // found.
    void wallCollisionCorrection();
    ObjectMovement* getObjectMovement() const { return _objectMovement; }
    cocos2d::Node* getphysicsNode() const { return _physicsNode; }
    // Where filter effects go: the animation player; none without one.
    FilterEffectTarget* getFilterEffectTarget() const { return _filterEffectTarget; }
    void setFilterEffectTarget(FilterEffectTarget* target) { _filterEffectTarget = target; }

    virtual data::PlayObjectData* getPlayObjectData() const { return mPlayObjectData.get(); }
    // The state's instance count then follows the count of the object's kind.
    virtual void setPlayObjectData(data::PlayObjectData* play);

    // What every tick reads (update and the steps it calls) comes first, a few cache lines together;
    // the rarely used fields follow.
private:
    std::function<void()> _lateInit;
    data::Retained<data::PlayObjectData> mPlayObjectData;
    VEXA_RETAIN(data::ObjectData, ObjectData)
    // The drawing order pass reads these every tick, with the definition: the placed part's
    // priority is the key of a placed object.
    int _placedPriority = 0;
    bool _placed = false;
    VEXA_RETAIN(cocos2d::__Array, ConnectObjectDispPriorityList)
    VEXA_RETAIN(ObjectAction, CurrentObjectAction)
private:
    SceneLayer* _sceneLayer = nullptr;
    ObjectMovement* _objectMovement = nullptr;
    Player* _player = nullptr;
    CollisionNode* _wallCollisionNode = nullptr; // owned by the object's wall collision component
    ObjectCollision* _objectWallCollision = nullptr;
    ObjectCollision* _objectCollision = nullptr;
    // "Disabled" and "Free move" as last read, and the switch change count then: the wall step
    // asks them of every object it meets, and they seldom change.
    void takeWallSwitches() const
    {
        if (_wallSwitchesReadAt != data::PlaySwitchData::getChangeCount())
            readWallSwitches();
    }
    void readWallSwitches() const;
    mutable uint64_t _wallSwitchesReadAt = ~uint64_t{0};
    mutable bool _disabledRead = false;
    mutable bool _freeMoveRead = false;
    VEXA_RETAIN(Object, OwnParentObject)
public:
    virtual ObjectVisible* getObjectVisible() const { return mObjectVisible.get(); }
    // Notes whether the visibility holds invincibilities: without any, the wall areas never attack.
    virtual void setObjectVisible(ObjectVisible* visible);

private:
    data::Retained<ObjectVisible> mObjectVisible;
    // The object's damage reactions (ObjectDamaged), in the order of its settings.
    VEXA_RETAIN(cocos2d::__Array, DamagedList)
    // The switch-driven effects and particles of its effect settings (ObjectEffect).
    VEXA_RETAIN(cocos2d::__Array, ObjectEffectList)
    // The built-in move pattern of the template-move command.
    VEXA_RETAIN(ObjectTemplateMove, ObjectTemplateMove)
    // The run round a loop; idle until the loop check starts it.
    VEXA_RETAIN(ObjectLoopMove, ObjectLoopMove)
    // The course the object follows, made in its first update (when the scene's courses exist).
    VEXA_RETAIN(ObjectCourseMove, ObjectCourseMove)
    VEXA_RETAIN(EventTimer, TimerPauseAction)
    VEXA_RETAIN(EventTimer, TimerPauseAnimation)
private:
    cocos2d::Vec2 _scenePosition;
    VEXA_VALUE(cocos2d::Vec2, OldPosition, cocos2d::Vec2::ZERO)
    VEXA_VALUE(double, Duration, 0.0)
    VEXA_VALUE(float, TimeScale, 1.0f)
    VEXA_VALUE(int, WaitDuration300, 0)
private:
    int _moveDirection = -1;
    int _moveDirectionOld = -1;
    int _dispDirection = 0;
    int _dispDirectionOld = -1;
    int _inputDirectionId = -1;
    int _inputDirectionIdOld = -1;
    cocos2d::Vec2 _scale = cocos2d::Vec2::ONE;
    float _rotation = 0.0f;
    VEXA_VALUE(int, TileWallBit, 0)
    VEXA_VALUE(int, LinkConditionTileWallBit, 0)
    VEXA_VALUE(int, AheadTileWallBit, 0)
    VEXA_VALUE(int, ObjectWallBit, 0)
    VEXA_VALUE(int, ObjectSameLayerWallBit, 0)
    // The last correction of the wall collision.
    VEXA_VALUE(cocos2d::Vec2, ReturnedPos, cocos2d::Vec2::ZERO)
    VEXA_VALUE(int, SlopeBit, 0)
    VEXA_VALUE(int, AheadSlopeBit, 0)
    // Motion flags: written by the movement each frame, read by the collision and the links.
    VEXA_VALUE(bool, Jumping, false)
    VEXA_VALUE(bool, Falling, false)
    VEXA_VALUE(bool, OnFloor, false)
    // An attack, hit or portal contact of the object was recorded this frame.
    VEXA_VALUE(bool, AttackedFlag, false)
    VEXA_VALUE(bool, BuriedInWallFlag, false)
    VEXA_VALUE(bool, DisappearFlag, false)
    VEXA_VALUE(bool, JumpActionFlag, false)
private:
    bool _facingLeft = false;
    bool _jumpTop = false;
    bool _skipActionTimeOnce = false;
    // The first tick with an action corrects the position against walls before anything moves.
    bool _needInitialWallCorrection = true;
    bool _fixJumpDirectionPending = false;
    bool _removed = false;
    bool _placedOnStartPoint = false;
    bool _holdsInvincibles = false;
    // No damage reaction, damage invincibility or invincibility runs and the node shows what the
    // visibility last answered: a tick would change nothing by asking them. Whatever starts one
    // of them clears it; the tick that finds them all idle sets it.
    bool _visibilityAtRest = false;
    bool _templateMoveActive = false;
    bool _loopMoveActive = false;
    bool _courseMoveActive = false;
    // A pause timer runs: set as one starts, cleared by the tick that finds both idle.
    bool _pauseTimerRunning = false;
    // The definition has connect settings or after-images: the others' ticks never look for them.
    bool _connectsObjects = false;
    bool _leavesAfterimages = false;
    std::uint32_t _listSlot;
    ObjectSideList _wallObjectSides;
    VEXA_RETAIN(cocos2d::__Array, SlopeTouchedList)
    // Slopes the object is passing through this frame, and the frames it has stood on slopes.
    VEXA_RETAIN(cocos2d::__Array, PassableSlopeTouchedList)
    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_VALUE(unsigned int, ScenePartsId, 0)
    VEXA_RETAIN(data::SceneData, SceneData)
public:
    // The placed part the object came from; whether it is a start point is kept with the hot fields.
    virtual data::ScenePartObjectData* getScenePartObjectData() const { return mScenePartObjectData.get(); }
    virtual void setScenePartObjectData(data::ScenePartObjectData* part);
    int getPlacedPriority() const { return _placedPriority; }
    bool isPlaced() const { return _placed; }
    // The drawing order pass asks for an object's lines it reads some objects ahead, and for
    // its connected records once those lines are in.
    void prefetchDrawOrderFields() const;
    void prefetchDrawOrderRecords() const;
    // The disappear check after the object pass: the vtable and the definition's pointer.
    void prefetchDisappearFields() const;
    // The same for the contact passes: the hit collision's and the player's pointers (the pair
    // pass) or the hit collision's pointer and the portal mark (the contact pass), then the hit
    // collision, and one record at a time of the look-up of the current animation direction.
    void prefetchPairPassFields() const;
    void prefetchContactPassFields() const;
    void prefetchCollision() const;
    void prefetchCurrentDirectionLookup(int step) const;
    // The same for the wall step's pass over the objects it meets, which reads each one's
    // "Disabled" and "Free move" as last read, with the object's pointers; then its movement's
    // lift setting.
    void prefetchWallCandidateFields() const;
    void prefetchWallLiftRiding() const;

private:
    data::Retained<data::ScenePartObjectData> mScenePartObjectData;
    VEXA_RETAIN(data::ObjectReappearData, ObjectReappearData)
    VEXA_RETAIN(cocos2d::__Dictionary, ObjectActionList)
    VEXA_VALUE(int, PrevObjectActionId, -1)
    VEXA_VALUE(int, LayerId, -1)
    VEXA_VALUE(float, SlopeTouchedFrame, 0.0f)
    VEXA_RETAIN(cocos2d::__Array, CollisionPortalHitList)
    ObjectContactList _collisionAttackHitList;
    ObjectContactList _collisionHitAttackList;
    ObjectContactList _collisionHitHitList;
    VEXA_RETAIN(cocos2d::__Array, ChildrenObjectList)
    VEXA_VALUE(cocos2d::Vec2, OldScale, cocos2d::Vec2::ZERO)
    VEXA_VALUE(bool, LateRemove, false)
    // Snap to tile corners in the next late update.
    VEXA_VALUE(bool, NeedAbsorbToTileCorners, false)
    VEXA_VALUE(bool, IsPortalWarped, false)
    // The name of the portal the object arrived at; empty until that portal is seen.
    VEXA_VALUE(std::string, PortalWarpedName, std::string())
    VEXA_VALUE(int, SceneIdOfFirstCreated, -1)
    // How far the collision pushes a body that physics moves, applied at the next body update.
    VEXA_VALUE(cocos2d::Vec2, CollisionPushBackVec, cocos2d::Vec2::ZERO)
    VEXA_RETAIN(cocos2d::__Array, HitPhysicsObjList)
    VEXA_RETAIN(cocos2d::__Array, PhysicsPartsList)
    VEXA_RETAIN(cocos2d::__Array, DrawBackPhysicsPartsList)
    VEXA_RETAIN(cocos2d::__Array, DrawFrontPhysicsPartsList)
    // The connected objects made from the connect settings (ConnectObject), in making order.
    VEXA_RETAIN(cocos2d::__Array, ConnectObjectList)

public:
    // Makes the connected object of every connect setting whose switch is on and that has none,
    // and lets go of the first one of every setting whose switch is off.
    void checkCreateConnectObject();
    void unconnectAllConnectObject();
    // The after-images (made on the first tick when the definition asks for them), drawn by the
    // layer behind the object.
    ObjectAfterImage* getObjectAfterImage() const { return _objectAfterImage.get(); }
    void drawAfterimage(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform);
    // Leaving the layer: the particles its after-images left stop emitting.
    void removeAfterimage();
    // A setting's switch: the object's own one or a common one; id -1 is always on, and a switch
    // that does not exist reads as off.
    bool isSettingSwitchOn(bool objectSwitch, int objectSwitchId, int systemSwitchId) const;

protected:
    Object();

private:
    void showSceneLoopCopy(float width);
    // The current areas of a type with their timeline ids (attack areas under the rule above).
    std::vector<std::pair<int, Vertex4>> areasWithIds(int timelineType) const;
    bool isWallAreaAttack() const;
    // Drops the animation player when the action's motion is missing; the object draws nothing then.
    void removePlayer();
    // A tank or car with an auto-generated direction turns its drawing with its heading.
    void updateCenterRotation();
    data::Retained<ObjectSceneLoop> _objectSceneLoop;
    data::Retained<ObjectAfterImage> _objectAfterImage;
    data::Retained<ObjectSilhouetteImage> _silhouetteNode;
    // Whether the object shows where it is hidden now: it has a player, is seen and is drawn for the pass.
    bool showsAroundView(uint32_t flags) const;
    void updateAfterImage(float seconds);
    void updateSilhouette(float seconds);
    int _aroundViewMask = 0;
    data::Retained<cocos2d::DrawNode> _transparentMaskNode;
    bool initObjectActionList(data::ObjectData* definition);
    bool initStateComponents(data::ObjectData* definition);
    // Position, velocity and controller variables after the tick; startPosition is where the
    // object was shown when the tick began.
    void writeBackSystemVariables(const cocos2d::Vec2& startPosition);
    void addWallAreaShapes(cocos2d::PhysicsBody* body, const cocos2d::PhysicsMaterial& material) const;
    // An object fixed in the camera keeps its place on the screen (scene layers only).
    bool isFixedInCamera() const;
    // The camera's position in scene coordinates; zero without a camera.
    cocos2d::Vec2 cameraScenePosition() const;
    // First tick: the offset from the camera that the object keeps.
    void fixInCamera();
    // The scene's game speed for this object: the menu scale on a menu layer.
    float gameSpeedFactor() const;
    void startDisappearing();
    // The movement's frame, applied to the position; then the animation advances. An object that
    // follows its connected physics parts goes where its body is instead.
    void updateMovement(float seconds);
    // The object and its animation where its physics body is, turned as the body is.
    void placeAtPhysicsNode();
    // Physics decides where the object is: its body carries it, or its connected parts do.
    bool carriedByPhysics() const;
    // The velocity of the body of a physics-affected object from its move of the frame.
    void moveBodyBy(const cocos2d::Vec2& move);
    // Holds the inner player on the frame variable 18 names, or lets it go.
    void applyFixedAnimationFrame();
    // Tanks and cars show and move in the direction of their heading.
    void updateVehicleDirections();
    // The animation node of the definition's animation, if it has one.
    bool initAnimation(data::ObjectData* definition);
    // Shows the current action's motion (or the motion given, when 0 or more) in the direction
    // record given, or (below 0) the one that fits the object; keepFrame goes on from the frame
    // shown when the motion stays the same.
    void playActionAnimation(ObjectAction* action, int directionId, bool keepFrame, int motionId = -1);
    // The movement's first heading: the given move direction, or the shown one for a generated shape.
    void setInitialMoveDirection(int moveDirectionId);
    // The movement's speed targets from the current action's settings, reached over the seconds.
    void setActionSpeeds(float seconds);
    // The animation node follows the position, in layer coordinates.
    void syncPlayerPosition();
    // The direction number that four keys give (diagonals first), -1 for none.
    int readDirectionKeys(int up, int down, int left, int right);
    // The damage reactions take the hit when one of them applies to the attacker.
    bool applyDamageReactions(Object* attacker);
    // The other objects of the layers of this object's layer type.
    cocos2d::__Array* objectsOfLayerType() const;
    void forget(Object* other);
    void forgetViewportLights();
    // A child's part of the tick: before the action, the parent's direction; after the move, the
    // parent's scale, angle and effects, and the follow.
    void updateAsChildBefore(float seconds);
    void updateAsChild(float seconds);
    void takeOverShaderIntensity(Player* parentPlayer);
    void takeOverExecActionSprites(Player* parentPlayer);
    void takeOverRgbaColor(Player* parentPlayer);
    void followParent(Object* parent, float seconds);
    // A forced move towards the point (engine coordinates) covering a tenth of the way a frame.
    void startFollowMove(const cocos2d::Vec2& engineTarget);
    // Steps the pause timers; the tick that finds both idle stops asking them.
    void updatePauseTimers(float seconds);
    float _followTimer300 = 0.0f;
    cocos2d::Vec2 _followTarget;

    static int _objectCount;
    static int _connectingObjectCount;
    static int directionBit(int direction) { return direction < 0 ? 0 : 1 << direction; }

    cocos2d::Node* _physicsNode = nullptr;
    cocos2d::PhysicsMaterial _physicsMaterial;
    FilterEffectTarget* _filterEffectTarget = nullptr;
    int _physicsBitMask = 0;
    int _initialActionId = -1;
    int _initialMoveDirectionId = -1;
    int _courseScenePartId = -1;
    int _courseStartPointId = -1;
    cocos2d::Vec2 _cameraOffset;
    cocos2d::Vec2 _cameraBasePosition;
    cocos2d::Vec2 _cameraFollowPosition;
    cocos2d::Vec2 _parentOffset;
    int _parentConnectionId = -1;
};

} // namespace vexa
