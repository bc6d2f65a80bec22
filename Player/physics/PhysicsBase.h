// A physics part placed in a scene or carried by an object (disk, rectangle, rope segment, pin,
// spring, axis, explosion, force): what every kind shares. The scene layer creates the parts,
// joins their bodies and calls update once a frame; whoever discards a part calls clear first.
#pragma once

#include "2d/CCNode.h"
#include "data/PhysicsPartData.h"
#include "data/RecordMacros.h"
#include "data/Retained.h"

#include <functional>
#include <typeinfo>
#include <vector>

namespace cocos2d {
class DrawNode;
class PhysicsBody;
class PhysicsShape;
struct Color4F;
} // namespace cocos2d

namespace vexa {

class Object;

namespace data {
class PhysicsBaseData;
class SceneData;
} // namespace data

class PhysicsBase : public cocos2d::Node {
public:
    // Shape groups of the bodies in the physics world; rays and contact rules tell bodies apart by them.
    static constexpr int kObjectGroup = 1;
    static constexpr int kPartGroup = 2;
    static constexpr int kRopeGroup = 3;
    static constexpr int kTileGroup = -2;
    static constexpr int kSlopeGroup = -3;
    // Degrees to radians and back, as the parts turn them.
    static constexpr float kDegreesToRadians = 0.017453292f;
    static constexpr float kRadiansToDegrees = 57.29578f;

    static PhysicsBase* create(data::SceneData* sceneData = nullptr);
    ~PhysicsBase() override;

    using cocos2d::Node::init;
    virtual bool init(data::SceneData* sceneData);
    // Drops every reference, so that a part being discarded holds nothing.
    virtual void clear();
    virtual void showDebugVisible(bool /*visible*/) {}

    // The scene part the part was made from; the segments of one rope share it.
    VEXA_VALUE(int, ScenePartsId, 0)
    // Set when a rope segment touches a body that is not a rope segment.
    VEXA_VALUE(bool, IsContacting, false)
    // The scene layer whose world layer the part's body is on.
    VEXA_VALUE(int, LayerId, 0)
    VEXA_VALUE(int, Priority, 0)

public:
    // The object whose physics setup made the part (its own switches are read through it).
    Object* getRootObject() const { return _rootObject.get(); }
    void setRootObject(Object* object);
    // The object whose movement the follower body copies (pins and axes).
    Object* getFollowObject() const { return _followObject.get(); }
    void setFollowObject(Object* object);
    cocos2d::PhysicsBody* getFollowerPhysicsBody() const { return _followerPhysicsBody.get(); }
    void setFollowerPhysicsBody(cocos2d::PhysicsBody* body);

    // The part's image clipped to the stencil's shape, baked into a render texture; null
    // without an image. A negative image id takes the game's built-in picture defaultFile.
    cocos2d::Node* createImageNode(int imageId, cocos2d::Node* stencil, int placement, float scaling,
                                   const cocos2d::Vec2& offset, const char* defaultFile);
    // Turns the node so that its y axis runs along the line through the two points.
    void setRotationFromTwoVec(const cocos2d::Vec2& from, const cocos2d::Vec2& to);
    // Moves the follower body, and every body joined to it, by the followed object's velocity.
    void forceFollowPhysics();

    // A force area of a circle or fan as the polygons its debug drawing fills: points of the arc one
    // degree apart around the direction (degrees counter-clockwise from +x), the centre closing a
    // fan; a fan wider than 180 degrees comes in two pieces.
    static std::vector<std::vector<cocos2d::Vec2>> forceAreaPolygons(int direction, int angle, int radius);
    // Debug drawings of a force area into the node: a circle or fan, or a band along the unit direction.
    static void drawDebugCircleOrFan(int direction, int angle, int radius, const cocos2d::Color4F& colour,
                                     cocos2d::DrawNode* node);
    static void drawDebugRectangle(const cocos2d::Vec2& direction, float halfWidth, float length,
                                   const cocos2d::Color4F& colour, cocos2d::DrawNode* node);

    // An anchor in the node's space turned with the node (by -rotation about the node's origin).
    static cocos2d::Vec2 turnedWithNode(const cocos2d::Vec2& anchor, const cocos2d::Node* node);
    // The switches a part's switch setting names: the root object's own switch for object id -2
    // on an object's part, else those of the game's lists; a new array.
    cocos2d::__Array* switchList(int switchId, int objectId, int qualifierId) const;
    // The layer of the object or part whose body the shape is, 0 for others; owner is the shape's
    // node (an object's body node, a part).
    static int layerOfShape(const cocos2d::PhysicsShape* shape, cocos2d::Node*& owner);
    // The category and collision mask of a body on the layer: 1 << ((layer id - 1) mod 32).
    static int layerMask(int layerId);
    // The tag bits of the non-collision groups (an array of integers): bodies sharing one never collide.
    static int nonCollisionTag(cocos2d::__Array* groups);
    // The file of a part's image: the image record's, or defaultFile for a negative id; empty when none.
    static std::string imageFile(int imageId, const char* defaultFile);
    // The grid of tiles that covers a part of the size with tiles of the image size (columns, rows).
    static std::pair<int, int> tileGrid(const cocos2d::Size& part, const cocos2d::Size& tile);

protected:
    PhysicsBase() = default;
    // The part's kind record when it is exactly of that class, else null.
    template <class Record>
    static Record* recordOf(data::PhysicsPartData* part);
    // The start of every kind's init: name, ids, priority and anchor.
    void initPart(data::PhysicsPartData* part, const std::string& name, int layerId);
    // The part's visual: its shape in colour, or white as the stencil of its image.
    void drawVisual(data::PhysicsBaseData* record, const std::function<void(cocos2d::DrawNode*, const cocos2d::Color4F&)>& shape,
                    const cocos2d::Vec2& drawAt, const char* defaultFile);
    // The drawing of a filled rectangle of the size from the node's corner (most kinds' shape).
    static std::function<void(cocos2d::DrawNode*, const cocos2d::Color4F&)> filledRectangle(const cocos2d::Size& size);
    // A disk's or rectangle's body: its mass, its moment per unit of mass, no damping, the
    // filter of group 2 and the record's rotation.
    void attachSolidBody(cocos2d::PhysicsBody* body, float mass, float momentPerMass, data::PhysicsBaseData* record,
                         float rotation);
    // The group, masks and tag of a body the part owns; attaches it to the node.
    void attachBody(cocos2d::PhysicsBody* body, int group, data::PhysicsBaseData* record);

private:
    data::Retained<Object> _rootObject;
    data::Retained<Object> _followObject;
    data::Retained<cocos2d::PhysicsBody> _followerPhysicsBody;
};

template <class Record>
Record* PhysicsBase::recordOf(data::PhysicsPartData* part)
{
    cocos2d::Ref* record = part ? part->getPhysicsData() : nullptr;
    return record && typeid(*record) == typeid(Record) ? static_cast<Record*>(record) : nullptr;
}

} // namespace vexa
