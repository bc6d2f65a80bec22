// One drawn layer of the running scene: its tile maps, the objects living on it, its portals,
// slopes and physics parts, and the render-texture chain it is drawn through. The same class
// serves scene layers, menu layers and the additive companion of each.
#pragma once

#include "2d/CCNode.h"
#include "data/ObjectReappearData.h"
#include "base/CCArray.h"
#include "data/LayerData.h"
#include "data/ObjectTakeoverStatesData.h"
#include "data/PhysicsPartData.h"
#include "data/PhysicsRopeData.h"
#include "data/RecordMacros.h"
#include "data/SceneData.h"
#include "data/ScenePartObjectData.h"
#include "scene/RenderTextureCtrl.h"
#include "TimerFloat.h"
#include "TimerVec2.h"

#include <map>
#include <vector>

class CollisionDetaction;
class CollisionNode;

namespace cocos2d {
class Layer;
class PhysicsBody;
} // namespace cocos2d

namespace vexa {

class Object;
class PhysicsBase;
class PhysicsRopeParts;
class RenderTextureCtrl;
class Scene;
class Shader;
class Slope;
class Tile;

class SceneLayer : public cocos2d::Node {
public:
    enum EnumType { kTypeScene = 0, kTypeMenu = 1, kTypeBoth = 2 };

    static SceneLayer* create(Scene* scene, data::SceneData* sceneData, int layerId, bool skipIgnored,
                              bool blendAdditive, int startPointGroupIndex);
    static SceneLayer* createSimple(Scene* scene, data::SceneData* sceneData, int layerId, const cocos2d::Size& size,
                                    bool blendAdditive);
    static SceneLayer* createMenu(Scene* scene, data::SceneData* sceneData, int layerId, const cocos2d::Size& size,
                                  bool blendAdditive);
    ~SceneLayer() override;

    void update(float seconds) override;
    void lateUpdate(float seconds);
    // Wraps the objects of this layer and its companions in a looping scene.
    void loopVertical(bool fixed);
    void loopHorizontal(bool fixed);
    // The frame's drawing of a scene layer: objects are those of the visible layers drawn before
    // it; flag leaves its objects out (a scene change redraws).
    void updateRenderer(float seconds, const cocos2d::Mat4& viewMatrix, cocos2d::__Array* objects, bool flag);
    // The frame's drawing of a menu layer, seen by the camera.
    void updateRenderer(float seconds, const cocos2d::Mat4& viewMatrix, cocos2d::Camera* camera);
    void removeRenderTexture();
    // Removes every object (the scene's end).
    void end();
    // Objects drop their parent and children links, which would otherwise keep each other alive.
    void releaseObjectFamilies();

    void addObject(Object* object);
    void removeObject(Object* object, bool keepNothing);
    // The next per-layer object id.
    int publishObjectId() { return _objectId++; }
    int getObjectId() const { return _objectId; }
    void addCollisionDetaction(Object* object);
    void addCollisionDetaction(CollisionDetaction* first, CollisionDetaction* wallDetection, int tilesX, int tilesY);
    // The scene's physics parts on this layer, and those an object carries, with their joints.
    void createPhysicsObject(data::SceneData* sceneData);
    void createPhysicsObjectWithObject(Object* object);
    // Layer disable and enable: the parts' bodies leave and rejoin the simulation.
    void setPhysicsPartsEnabled(bool enabled);
    // Lights and viewports of an object that appears after the scene was set up (scene layers).
    void addViewportLightObject(Object* object);
    void removeViewportLightObject(Object* object);
    // Moves an object of another layer of the same scene onto this one, with its collision,
    // physics group and light. A move is no removal: nothing is recorded to bring it back.
    void takeObject(Object* object);
    // Takes an object of the previous scene into this layer at the scene position.
    Object* addOtherSceneObject(Object* other, const cocos2d::Vec2& position);
    ObjectTakeoverStatesData* getObjectTakeoverStatesAsScene(data::ScenePartObjectData* part) const;
    bool checkObjectTakeoverStatesAsScene(data::ScenePartObjectData* part) const;
    Object* createTakeoverStatesObject(ObjectTakeoverStatesData* record, data::ScenePartObjectData* part);
    // Appearing, disappearing and reappearing of placed and destroyed objects.
    bool checkObjectAppearCondition(data::ScenePartObjectData* part) const;
    bool checkObjectDisappearCondition(Object* object) const;
    // Near the camera again after having left it, or back after a scene change.
    bool checkObjectReappearCondition(data::ObjectReappearData* record);
    bool checkNotReappearObject(data::ScenePartObjectData* part) const;
    bool checkCommandReappearObject(data::ScenePartObjectData* part) const;
    Object* appearObject(data::ScenePartObjectData* part);
    // Takes the part of this layer's scene with the part and object ids off the list of parts not
    // made for their appear condition; false when it is not there.
    bool takeUncreatedPart(int sceneId, int scenePartsId, int objectId);
    Object* reappearObject(data::ObjectReappearData* record);
    // The restore and enable commands.
    void reappearObjectByAction(int objectId);
    void enableObjectByAction(int objectId);

    // Puts the project's screen effects and the scene's filter effects for this layer on the
    // chain, whose further textures go into the engine layer.
    void createShader(cocos2d::Layer* layer);
    // On this layer and its companion: the shader of the kind moves to the value, or is added.
    Shader* setShader(int kind, float value, float seconds);
    // The layer's own shaders: those after the screen effects.
    Shader* getShader(int kind) const;
    // On this layer and its companion: the shader fades out and then leaves the chain.
    void removeShader(int kind, float seconds);
    // Takes the shaders whose fade-out ended off the chain (the darkness mask stays).
    void updateShader();
    // An image over the whole of this at the engine position, fading in to the opacity (0..255).
    void createSceneSprite(int imageId, int opacity, const cocos2d::Vec2& position, float seconds);
    // Every image fades out and is dropped when it has.
    void removeSceneSprite(float seconds);

    // Additive particles go to the companion; menu layers draw through the menu camera.
    using cocos2d::Node::addChild;
    void addChild(cocos2d::Node* child, int localZOrder, int tag) override;
    void addChild(cocos2d::Node* child, int localZOrder, const std::string& name) override;
    void removeChild(cocos2d::Node* child, bool cleanup = true) override;
    void removeChildByTag(int tag, bool cleanup = true) override;
    void removeChildByName(const std::string& name, bool cleanup = true) override;

    // The wall tiles of every tile map (loop copies included) in the cells that the rectangle
    // from p0 to p1 (engine coordinates) swept while it moved by move, each map's followed by
    // its limit tiles that the swept rectangle meets.
    std::vector<Tile*> getCollisionTileList(const cocos2d::Vec2& p0, const cocos2d::Vec2& p1,
                                           const cocos2d::Vec2& move) const;
    // The tile records that act on touching objects (every tile map, each by its own offset)
    // whose cells overlap the rectangle from p0 to p1 (engine coordinates).
    std::vector<data::Tile*> getCollisionTile2List(const cocos2d::Vec2& p0, const cocos2d::Vec2& p1) const;
    // One slope per slope part of the layer, linked where their ends meet.
    void createSlopes();
    // One loop per loop part of the layer.
    void createLoopCourses();
    // The loops whose rectangles meet the rectangle from p0 to p1 (engine coordinates); a new array.
    cocos2d::__Array* getCollisionLoopCourseList(const cocos2d::Vec2& p0, const cocos2d::Vec2& p1) const;
    // The slopes whose rectangles meet the rectangle from p0 to p1 (engine coordinates) swept
    // while it moved by move; a new array.
    cocos2d::__Array* getCollisionSlopeList(const cocos2d::Vec2& p0, const cocos2d::Vec2& p1,
                                            const cocos2d::Vec2& move);
    // The same into a list the caller keeps (no array is made).
    void collectCollisionSlopes(const cocos2d::Vec2& p0, const cocos2d::Vec2& p1, const cocos2d::Vec2& move,
                                std::vector<Slope*>& found);

    // The companion first, then this layer.
    using cocos2d::Node::setScale;
    void setScale(float scaleX, float scaleY) override;
    using cocos2d::Node::setPosition;
    // A slide of the layer to the offset over the seconds; only menu layers show it.
    virtual void setPosition(const cocos2d::Vec2& position, float seconds);
    // Fades the layer to alpha (0..255) over the seconds; only menu layers show it. With
    // removeSelf the menu layer leaves the scene once its alpha is exactly 0.
    void setFade(float alpha, float seconds, bool removeSelf);
    bool isFadeout() const { return getAlphaValue() && getAlphaValue()->getValue() == 0.0f; }
    bool isSlideout() const { return getPositionValue() && getPositionValue()->getValue() != cocos2d::Vec2::ZERO; }
    // The objects by their engine local z order, smallest first, keeping the order of equals.
    static void sortObjectByLocalZOrder(cocos2d::__Array* objects);

    // The objects of one kind (object id) living here, in the order of the object list when they
    // were last gathered; valid until an object is added or removed.
    const std::vector<Object*>& getObjectsOfKind(int objectId) const;
    // Whether some tile map has tiles or some object lives here.
    bool isExist() const;
    bool getIsVisible() const { return _isVisible; }
    void setIsVisible(bool visible);
    // The owning running scene (the engine's own getScene answers the engine scene).
    Scene* getScene() { return _scene; }
    SceneLayer* getSubSceneLayer() const { return _subSceneLayer.get(); }
    void setSubSceneLayer(SceneLayer* layer) { _subSceneLayer.reset(layer); }
    CollisionDetaction* getCollisionDetaction() const { return _collisionDetaction.get(); }

    VEXA_RETAIN(cocos2d::__Array, TileMapList)
    VEXA_RETAIN(data::LayerData, LayerData)
    VEXA_RETAIN(cocos2d::__Array, ObjectList)
    VEXA_RETAIN(cocos2d::__Array, CreateObjectList)
    VEXA_RETAIN(cocos2d::__Array, UncreateObjectList)
    VEXA_RETAIN(cocos2d::__Array, DeleteObjectList)
    VEXA_RETAIN(cocos2d::__Array, PortalObjectList)
    VEXA_RETAIN(cocos2d::__Array, PhysicsObjectList)
    VEXA_RETAIN(cocos2d::__Array, SlopeList)
    VEXA_RETAIN(cocos2d::__Array, LoopCourseList)
    VEXA_VALUE(int, LayerId, 0)
    VEXA_RETAIN(data::SceneData, SceneData)
    VEXA_RETAIN(cocos2d::__Array, SceneSpriteList)
    VEXA_VALUE(bool, BlendAdditive, false)
    VEXA_RETAIN(RenderTextureCtrl, RenderTexture)
    VEXA_RETAIN(cocos2d::__Array, RemoveShaderList)
    VEXA_VALUE(int, ActiveFlg, 1)
    VEXA_VALUE(int, Type, kTypeScene)
    VEXA_RETAIN(TimerFloat, AlphaValue)
    VEXA_RETAIN(TimerVec2, PositionValue)
    VEXA_VALUE(bool, RemoveSelfFlag, false)

protected:
    SceneLayer() = default;
    virtual bool init(Scene* scene, data::SceneData* sceneData, int layerId, bool skipIgnored, bool blendAdditive,
                      int startPointGroupIndex);
    virtual bool initSimple(Scene* scene, data::SceneData* sceneData, int layerId, const cocos2d::Size& size,
                            bool blendAdditive);
    virtual bool initMenu(Scene* scene, data::SceneData* sceneData, int layerId, const cocos2d::Size& size,
                          bool blendAdditive);

private:
    // One end of a joint: the node whose body it acts on, the point relative to the node's
    // position (turned with the node; unturned, in the body's own frame, for the joints and for a
    // part that turns it each frame itself) and the node's position.
    struct ConnectTarget {
        cocos2d::Node* node = nullptr;
        cocos2d::Vec2 anchor;
        cocos2d::Vec2 localAnchor;
        cocos2d::Vec2 position;
        bool isObject = false;
    };
    void createPhysicsParts(cocos2d::__Array* parts, Object* owner);
    // A part of an object records it as its root and joins its parts list and, drawn, its draw lists.
    void fileWithOwner(Object* owner, PhysicsBase* part, bool drawn, bool listed = true);
    void registDrawListForPhysicsPartsWithObjectByDrawPriority(Object* object, PhysicsBase* part);
    // Where a part's offset lies: from the owning object's position, else the scene point.
    cocos2d::Vec2 partPlace(Object* owner, float x, float y) const;
    static cocos2d::Vec2 rotateAnchor(const cocos2d::Vec2& anchor, float degrees);
    static PhysicsBase* getConnectedPhysicsPartsFromList(cocos2d::__Array* parts, int scenePartsId);
    cocos2d::Node* getConnectedTarget(int id, int subId, cocos2d::__Array* made, Object* owner, bool& isObject) const;
    // The end at offset (x, y) of what the id names; on a rope, x is the point the end holds.
    ConnectTarget resolveConnectTarget(int id, int subId, int x, int y, cocos2d::__Array* made, Object* owner) const;
    // An end that names a rope holds on to the segment at the point index.
    static cocos2d::Node* checkConnectToRope(PhysicsRopeParts* named, int pointIndex, cocos2d::__Array* made,
                                             cocos2d::Vec2& anchor, cocos2d::Vec2& position);
    // The end, or a new static node at its point when it is connected to nothing.
    ConnectTarget resolveOrFix(int id, int subId, int x, int y, cocos2d::__Array* made, Object* owner);
    cocos2d::Node* createStaticPhysicNode(const cocos2d::Vec2& position, bool convert);
    void followEnds(PhysicsBase* part, const ConnectTarget& lower, const ConnectTarget& upper, Object* owner);
    void jointTwoConnectTarget(const ConnectTarget& a, const ConnectTarget& b);
    // A rope's listed points, and one of its ends (a static node where it is connected to nothing).
    std::vector<cocos2d::Vec2> ropePoints(data::PhysicsRopeData* record, Object* owner) const;
    ConnectTarget ropeEnd(int id, int subId, int x, int y, cocos2d::__Array* made, Object* owner);
    // The end of a segment that lies along its length from its centre.
    static ConnectTarget segmentEnd(PhysicsRopeParts* segment, float along);
    void createPinJoint(data::PhysicsPartData* part, cocos2d::__Array* made, Object* owner);
    void createRopeJoint(data::PhysicsPartData* part, cocos2d::__Array* made, Object* owner);
    void createSpringJoint(data::PhysicsPartData* part, cocos2d::__Array* made, Object* owner);
    void createAxisJoint(data::PhysicsPartData* part, cocos2d::__Array* made, Object* owner);
    // Explosions and forces.
    void createForcePart(data::PhysicsPartData* part, cocos2d::__Array* made, Object* owner);
    // A segment that starts out overlapping an end's body or a tile ignores that body.
    void checkIgnoreRopeCollision(const std::vector<PhysicsRopeParts*>& segments, const std::vector<cocos2d::Node*>& ends);
    cocos2d::PhysicsBody* overlappedTileBody(const cocos2d::Rect& box) const;
    void updatePhysicsParts(float seconds);
    void clearPhysicsParts();

    bool createRenderTexture(bool blendAdditive, int priority);
    // The additive companion's picture keeps adding to what is below it.
    void setBlendAdditiveRenderTextureSprite();
    // The set-up every kind of layer shares; false without a scene.
    bool initLayer(Scene* scene, data::SceneData* sceneData, int type, int layerId, const cocos2d::Size& size,
                   bool blendAdditive);
    // The empty lists of the parts a scene or menu layer holds.
    void createPartLists();
    // The sprite list, the render texture at the layer's drawing place (the HUD layer on top
    // when asked) and the shader removal list.
    bool finishLayer(data::SceneData* sceneData, int layerId, bool blendAdditive, bool hudOnTop);
    void updateObjectPriority();
    void updateObjectDispPriority();
    // Appends the object to the drawing order with the objects drawn behind it before and those
    // in front after it; those join the connected ones.
    void appendWithConnected(Object* object);
    struct StartPointChoice {
        int objectId = -1;
        int playerId = 0;
    };
    void populate(bool menu, bool skipIgnored, int startPointGroupIndex);
    // The layer's tile map, with copies around it for a looping scene when asked.
    void createTileMaps(bool loopCopies);
    // The start point each player takes, by the index of its part.
    std::map<ssize_t, StartPointChoice> chooseStartPoints(cocos2d::__Array* parts, bool skipIgnored,
                                                          int startPointGroupIndex);
    bool arrivesThroughPortal(data::ScenePartObjectData* part) const;
    // Reappear records of the scene change whose placed object did not come back by itself.
    void collectSceneChangeReappears(cocos2d::__Array* created);
    // Gives an object the layer made its object id, layer id, physics bit mask and scene part.
    void registerObject(Object* object, unsigned int scenePartsId);
    // Collision, engine update and the layer's lists for an object made during the run.
    void placeObject(Object* object);
    void setInstanceOfReappeared(Object* object);
    // The record that brings a removed object back, by its definition's reappear rule.
    void keepReappearRecord(Object* object);
    void appearAndReappear();
    // Every object of this layer and of the companion chain, by index; the count is read anew.
    template <class Visit>
    void forEachObjectOfChain(Visit visit);
    // Menu layers: the slide and fade at the menu time scale, and leaving when faded out.
    void updateMenuFadeAndSlide(float seconds);
    void removeDisappeared();
    int sceneId() const;
    // One portal for each end of a transition portal on this layer.
    void createPortals();
    void updatePortals(float seconds);
    // The portals whose areas hold the object's position join its portal list.
    void offerPortals(Object* object);
    // The layer's object-pair broad phase with the pair handler of its kind.
    void createCollisionDetaction(bool menu);
    void onSceneLayerPair(CollisionNode* a, CollisionNode* b);
    void onMenuLayerPair(CollisionNode* a, CollisionNode* b);
    // The pair pass, then every object's hit, attack and portal contacts of this tick.
    void updateObjectCollisions();

    Scene* _scene = nullptr;
    // The layer transform and scene height for which every slope's corners were last brought up
    // to date (slopes that are the layer's own children follow only those two).
    cocos2d::Mat4 _slopesTransform;
    float _slopesSceneHeight = -1.0f;
    const cocos2d::__Array* _slopesChecked = nullptr;
    ssize_t _slopesCheckedCount = -1;
    // Each slope's rectangle in the layer, widened by half a unit on every side, in the order of
    // the list: the query of the slopes near an area reads these few lines, not every slope.
    struct SlopeReach {
        float minX, maxX, minY, maxY;
    };
    std::vector<SlopeReach> _slopeReach;
    // The objects by kind as gathered from the object list, the list, its count and the changes
    // counted when they were gathered; the count of objects added and removed.
    mutable std::map<int, std::vector<Object*>> _objectsByKind;
    mutable const cocos2d::__Array* _objectsByKindList = nullptr;
    mutable ssize_t _objectsByKindCount = -1;
    mutable unsigned int _objectsByKindChanges = 0;
    unsigned int _objectChanges = 0;
    // Brings the slopes' corners and reach up to date, at once when nothing they follow has changed.
    void refreshSlopeCorners(cocos2d::__Array* slopes);
    data::Retained<SceneLayer> _subSceneLayer;
    data::Retained<CollisionDetaction> _collisionDetaction;
    // Shaders fading out on their way to the remove list.
    data::Retained<cocos2d::__Array> _fadingShaders;
    bool _renderTextureBlendAdditive = false;
    int _objectId = 0;
    bool _isVisible = true;
    bool _firstUpdate = false;
    // The objects of this tick's collision pass, in the order of the object list when it began.
    data::Retained<cocos2d::__Array> _pairTable;
    // The objects that noted contacts in this tick's collision pass, by address (kept to allocate nothing).
    std::vector<Object*> _contactedObjects;
    // The created objects' priorities as read this tick and as last sorted, and the indices of
    // that sorted order (kept to allocate nothing).
    std::vector<int> _priorities;
    std::vector<int> _sortedPriorities;
    std::vector<ssize_t> _priorityOrder;
    // The drawing order pass's working lists (kept to allocate nothing): each object's group by
    // display priority, whether it was made during the run and key; each display priority with
    // the rank of its first occurrence; the order; the connected objects placed, by address.
    struct DispEntry {
        int group;
        int made;
        double key;
        Object* object;
    };
    std::vector<DispEntry> _dispEntries;
    std::vector<std::pair<int, int>> _dispGroups;
    std::vector<Object*> _dispOrder;
    std::vector<Object*> _dispConnected;
};

} // namespace vexa
