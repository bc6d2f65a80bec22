// The physics parts of a scene layer: the scene's own and those objects carry, and the joints
// between their bodies.
#include "scene/SceneLayer.h"

#include "GameManager.h"
#include "animation/BasePlayer.h"
#include "animation/Player.h"
#include "data/PhysicsAxisData.h"
#include "data/PhysicsExplosionData.h"
#include "data/PhysicsForceData.h"
#include "data/PhysicsPartData.h"
#include "data/PhysicsPinData.h"
#include "data/PhysicsRopeData.h"
#include "data/PhysicsSpringData.h"
#include "data/SceneData.h"
#include "object/Object.h"
#include "physics/PhysicsAttraction.h"
#include "physics/PhysicsAxis.h"
#include "physics/PhysicsDisk.h"
#include "physics/PhysicsExprosion.h"
#include "physics/PhysicsPin.h"
#include "physics/PhysicsRectangle.h"
#include "physics/PhysicsRopeParts.h"
#include "physics/PhysicsSpring.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "scene/TileMap.h"

#include "base/CCDictionary.h"
#include "base/CCDouble.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsJointGroove.h"
#include "physics/CCPhysicsJointLimit.h"
#include "physics/CCPhysicsJointPin.h"
#include "physics/CCPhysicsJointSpring.h"
#include "physics/CCPhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace vexa {

namespace {

// Physics lengths of the data count units of 48 pixels.
constexpr float kPhysicsUnit = 48.0f;
// A pin holds with a second joint this far above its point, so the bodies do not turn about it.
constexpr float kPinSecondPoint = 50.0f;
// The groove of a spring with a fixed connect angle reaches this far past the spring's length.
constexpr float kGrooveExtra = 10.0f;

// The world is asked for at each use and may be null, which addJoint checks.
cocos2d::PhysicsWorld* physicsWorld()
{
    return GameManager::getInstance()->getPhysicsWorld();
}

// A null joint is let through, so callers can pass on what a construct call gives without a check
// of their own.
void addJoint(cocos2d::PhysicsJoint* joint)
{
    if (!joint)
        return;
    // Joined bodies may overlap at the joint. If they collided there, the contact would push
    // against the joint.
    joint->setCollisionEnable(false);
    if (cocos2d::PhysicsWorld* world = physicsWorld())
        world->addJoint(joint);
}

// Null stands both for no node and for a node without a body, so callers test for the two at once.
cocos2d::PhysicsBody* bodyOf(const cocos2d::Node* node)
{
    return node ? node->getPhysicsBody() : nullptr;
}

cocos2d::Vec2 vec(int x, int y)
{
    return cocos2d::Vec2(static_cast<float>(x), static_cast<float>(y));
}

// The object whose body node this is.
Object* objectOfBodyNode(cocos2d::Node* node)
{
    // Rope segments and static nodes are children of the layer, not of an object, so the cast
    // gives null for them.
    return node ? dynamic_cast<Object*>(node->getParent()) : nullptr;
}

// Whether the object lets connected physics move it.
bool followsConnectedPhysics(Object* object)
{
    // A missing object, definition or setting counts as not following.
    data::ObjectData* definition = object ? object->getObjectData() : nullptr;
    data::ObjectPhysicsSettingData* setting = definition ? definition->getPhysicsSetting() : nullptr;
    return setting && setting->getFollowConnectedPhysics();
}

// A null body counts as not dynamic. Callers use this to leave out joints between two bodies that
// cannot move.
bool eitherDynamic(cocos2d::PhysicsBody* a, cocos2d::PhysicsBody* b)
{
    return (a && a->isDynamic()) || (b && b->isDynamic());
}

// The rotation that lays a segment along the line from one point to the next.
float segmentRotation(const cocos2d::Vec2& from, const cocos2d::Vec2& to)
{
    // The result turns the segment's upper end, its local +y, towards the first point. From (0, 0)
    // down to (0, -10) the angle is -90, then -270, and 90 + 270 = 360 leaves the segment upright.
    // The rope code relies on this when it joins upper ends to the point before.
    float a = std::atan2(to.y - from.y, to.x - from.x) * PhysicsBase::kRadiansToDegrees;
    a = a >= 0.0f ? a + 180.0f : a - 180.0f;
    return 90.0f - a;
}

} // namespace

// Node rotation runs clockwise in degrees and rotateByAngle counterclockwise in radians, hence the
// minus. An anchor (0, 10) on a node turned by 90 becomes (10, 0). Passing the negated rotation
// turns a layer vector back into the node's own frame.
cocos2d::Vec2 SceneLayer::rotateAnchor(const cocos2d::Vec2& anchor, float degrees)
{
    return anchor.rotateByAngle(cocos2d::Vec2::ZERO, -degrees * 3.1415927f / 180.0f);
}

// With an owner, x and y are an offset from the owner's position. Without one they are a place in
// the scene, and the scene conversion does all the work.
cocos2d::Vec2 SceneLayer::partPlace(Object* owner, float x, float y) const
{
    // Data y runs down and cocos2d y runs up, so only the offset's y is negated here. An owner at
    // (100, 200) after conversion and an offset of (10, 30) give (110, 170).
    if (owner)
        return Scene::getPositionCocos2dFromScene(owner->getPosition(), _scene) + cocos2d::Vec2(x, -y);
    return Scene::getPositionCocos2dFromScene(cocos2d::Vec2(x, y), getSceneData());
}

void SceneLayer::createPhysicsObject(data::SceneData* sceneData)
{
    cocos2d::__Dictionary* parts = sceneData ? sceneData->getScenePartPhysicsList() : nullptr;
    if (!parts || parts->count() == 0)
        return;
    cocos2d::__Array* ordered = cocos2d::__Array::create();
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(parts, element)
    {
        auto* part = dynamic_cast<data::PhysicsPartData*>(element->getObject());
        // Parts count layers from 0 and layer ids start at 1, so a part with index 0 belongs to
        // layer 1.
        if (part && part->getLayerIndex() + 1 == getLayerId())
            ordered->addObject(part);
    }
    // No owner is given, so the places in these records are read as scene places and the connect
    // ids as ids of the whole scene.
    createPhysicsParts(ordered, nullptr);
}

void SceneLayer::createPhysicsObjectWithObject(Object* object)
{
    data::ObjectData* definition = object ? object->getObjectData() : nullptr;
    // The definition's flag decides alone: without it even parts placed with the object are not
    // made.
    if (!definition || !definition->getPhysicsSettingFlag())
        return;
    data::ScenePartObjectData* placed = object->getScenePartObjectData();
    cocos2d::__Array* parts = placed ? placed->getPhysicsPartArray() : nullptr;
    // Parts placed with this object in the scene go before those of its definition. An empty
    // placed list counts as none and falls back to the definition's.
    if (!parts || parts->count() == 0)
        parts = definition->getPhysicsPartArray();
    if (!parts || parts->count() == 0)
        return;
    createPhysicsParts(parts, object);
}

// Makes the parts in three rounds: disks and rectangles, then pins, then ropes, springs, axes and
// forces in list order. Joints look their ends up by id in the array of parts made so far, so
// bodies must come first, and a joint that names a rope finds it only if the rope stands earlier
// in the list. The parts array must not be null, which both callers check.
void SceneLayer::createPhysicsParts(cocos2d::__Array* parts, Object* owner)
{
    data::SceneData* sceneData = getSceneData();
    const int layerId = getLayerId();
    cocos2d::__Array* made = cocos2d::__Array::create();
    std::vector<data::PhysicsPartData*> pins, joints;
    for (ssize_t i = 0; i < parts->count(); ++i) {
        auto* part = dynamic_cast<data::PhysicsPartData*>(parts->getObjectAtIndex(i));
        if (!part)
            continue;
        PhysicsBase* body = nullptr;
        if (part->getType() == data::PhysicsPartData::Disk)
            body = PhysicsDisk::create(part, sceneData, layerId);
        else if (part->getType() == data::PhysicsPartData::Rectangle)
            body = PhysicsRectangle::create(part, sceneData, layerId);
        else if (part->getType() == data::PhysicsPartData::Pin)
            pins.push_back(part);
        else
            joints.push_back(part);
        // Nothing was made for pins and joints, which wait in their own lists until every body of
        // this set exists.
        if (!body)
            continue;
        if (owner) {
            // Rectangles are read through the disk record too, so their record must stay derived
            // from it.
            auto* record = static_cast<data::PhysicsDiskData*>(part->getPhysicsData());
            // The place is set again relative to the owner, as the record holds an offset here and
            // not a scene place.
            body->setPosition(partPlace(owner, static_cast<float>(record->getX()), static_cast<float>(record->getY())));
        }
        addChild(body, part->getPriority());
        made->addObject(body);
        fileWithOwner(owner, body, true);
    }
    // A pin with nothing below makes its body static. Pins go first so that ropes and axes, which
    // ask whether an end is dynamic, see that state.
    for (data::PhysicsPartData* pin : pins)
        createPinJoint(pin, made, owner);
    for (data::PhysicsPartData* part : joints) {
        switch (part->getType()) {
        case data::PhysicsPartData::Rope:
            createRopeJoint(part, made, owner);
            break;
        case data::PhysicsPartData::Spring:
            createSpringJoint(part, made, owner);
            break;
        case data::PhysicsPartData::Axis:
            createAxisJoint(part, made, owner);
            break;
        case data::PhysicsPartData::Explosion:
        case data::PhysicsPartData::Force:
            createForcePart(part, made, owner);
            break;
        default:
            break;
        }
    }
    // Up to here the new parts are found through the array of this call alone. From now on the
    // layer's list holds them as well, those of an owner included, so the layer updates, clears
    // and enables them.
    getPhysicsObjectList()->addObjectsFromArray(made);
}

// Ties a part to the object it was made for; without an owner nothing is done. The two flags are
// independent: one puts the part in the owner's draw lists, the other in its parts list, which is
// where a sub id is looked up later.
void SceneLayer::fileWithOwner(Object* owner, PhysicsBase* part, bool drawn, bool listed)
{
    if (!owner)
        return;
    part->setRootObject(owner);
    if (listed && owner->getPhysicsPartsList())
        owner->getPhysicsPartsList()->addObject(part);
    if (drawn)
        registDrawListForPhysicsPartsWithObjectByDrawPriority(owner, part);
}

void SceneLayer::registDrawListForPhysicsPartsWithObjectByDrawPriority(Object* object, PhysicsBase* part)
{
    data::ObjectData* definition = object->getObjectData();
    // Only a lower priority goes behind the object. An equal one, or an object without a
    // definition, puts the part in front.
    const bool behind = definition && part->getPriority() < definition->getPriorityInPhysics();
    cocos2d::__Array* list = behind ? object->getDrawBackPhysicsPartsList() : object->getDrawFrontPhysicsPartsList();
    // Without a list the part keeps its visibility, since the object has nothing to draw it from.
    if (!list)
        return;
    ssize_t at = 0;
    // Keeps the list in rising priority, with equal ones in the order they came: a part of
    // priority 3 put into 1, 3, 3, 5 goes to index 3, just before the 5.
    while (at < list->count() &&
           static_cast<PhysicsBase*>(list->getObjectAtIndex(at))->getPriority() <= part->getPriority())
        ++at;
    list->insertObject(part, at);
    // The object draws its lists: the part is shown only then.
    part->setVisible(false);
}

// Gives the first match. All segments of a rope share one id, so for a rope this is only some
// segment of it, and checkConnectToRope then picks the right one.
PhysicsBase* SceneLayer::getConnectedPhysicsPartsFromList(cocos2d::__Array* parts, int scenePartsId)
{
    for (ssize_t i = 0; parts && i < parts->count(); ++i) {
        auto* part = dynamic_cast<PhysicsBase*>(parts->getObjectAtIndex(i));
        if (part && part->getScenePartsId() == scenePartsId)
            return part;
    }
    return nullptr;
}

// Finds the node an end is connected to, or null. For an owner's parts the ids are local to that
// owner: its own body node or a part of the same set. For scene parts, objects are tried before
// parts. The flag is set only when the node is an object's body node, since its anchor and its
// following are then handled differently.
cocos2d::Node* SceneLayer::getConnectedTarget(int id, int subId, cocos2d::__Array* made, Object* owner,
                                              bool& isObject) const
{
    isObject = false;
    if (owner) {
        // The default id stands for the owner itself among its own parts.
        if (id == static_cast<int>(Object::DEFAULT_SCENE_PARTS_ID)) {
            isObject = owner->getphysicsNode() != nullptr;
            return owner->getphysicsNode();
        }
        return getConnectedPhysicsPartsFromList(made, id);
    }
    cocos2d::__Array* objects = getObjectList();
    for (ssize_t i = 0; objects && i < objects->count(); ++i) {
        auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
        if (static_cast<int>(object->getScenePartsId()) != id)
            continue;
        // A sub id names a part carried by the object. The search ends here even if that part is
        // not found.
        if (subId != data::PhysicsBaseData::NO_CONNECT_SUB_ID)
            return getConnectedPhysicsPartsFromList(object->getPhysicsPartsList(), subId);
        // An object with this id but no body is passed over, and a physics part with the same id
        // may still match below.
        if (bodyOf(object->getphysicsNode())) {
            isObject = true;
            return object->getphysicsNode();
        }
    }
    // Sub ids make sense only within an object, so no part of the scene is tried for them.
    if (subId != data::PhysicsBaseData::NO_CONNECT_SUB_ID)
        return nullptr;
    // The parts of this call are not in the layer's list yet, so they need a search of their own.
    // The list below adds those of earlier calls.
    if (PhysicsBase* part = getConnectedPhysicsPartsFromList(made, id))
        return part;
    return getConnectedPhysicsPartsFromList(getPhysicsObjectList(), id);
}

// Resolves an end to its node and two anchors: one in the node's own frame, for joints that take
// body anchors, and one turned into the layer's axes, so that position plus anchor is the end's
// place in the layer. If no node is found the result has a null node, which callers must test for.
SceneLayer::ConnectTarget SceneLayer::resolveConnectTarget(int id, int subId, int x, int y,
                                                           cocos2d::__Array* made, Object* owner) const
{
    ConnectTarget target;
    // The record's y runs down, so it is negated for cocos2d.
    target.anchor = vec(x, -y);
    bool isObject = false;
    cocos2d::Node* node = getConnectedTarget(id, subId, made, owner, isObject);
    if (!node)
        return target;
    target.isObject = isObject;
    target.position = node->getPosition();
    if (isObject) {
        Object* object = objectOfBodyNode(node);
        // The anchor of an object is shifted by its base player's origin, if it has one.
        // checkIgnoreRopeCollision shifts the object's box by the same amount.
        if (object && object->getPlayer() && object->getPlayer()->getBasePlayer())
            target.anchor += object->getPlayer()->getBasePlayer()->getOrigin();
    } else if (auto* segment = dynamic_cast<PhysicsRopeParts*>(node)) {
        // An end on a rope names the rope's point in its x.
        node = checkConnectToRope(segment, x, made, target.anchor, target.position);
    }
    target.node = node;
    // The local anchor is kept after the origin or rope point has been worked in and before the
    // turn. The rotation is that of the final node, which may be another segment than the one
    // first found.
    target.localAnchor = target.anchor;
    target.anchor = rotateAnchor(target.localAnchor, node->getRotation());
    return target;
}

// Turns a point number into a segment and one of its ends. A rope with 3 listed points has
// segments 0 to 3: numbers 0 to 3 mean the upper end of that segment, and 4 means the lower end of
// segment 3. If no segment matches, the named one is returned and the anchor and position stay as
// they were passed in.
cocos2d::Node* SceneLayer::checkConnectToRope(PhysicsRopeParts* named, int pointIndex, cocos2d::__Array* made,
                                              cocos2d::Vec2& anchor, cocos2d::Vec2& position)
{
    data::PhysicsRopeData* rope = named->getPhysicsData();
    const int points = rope && rope->getPointList() ? static_cast<int>(rope->getPointList()->count()) : 0;
    const bool lastEnd = pointIndex == points + 1;
    const int wanted = lastEnd ? points : pointIndex;
    for (ssize_t i = 0; made && i < made->count(); ++i) {
        auto* segment = dynamic_cast<PhysicsRopeParts*>(made->getObjectAtIndex(i));
        if (!segment || segment->getScenePartsId() != named->getScenePartsId() || segment->getIdx() != wanted)
            continue;
        const float h = segment->getContentSize().height;
        // The upper end faces the point where the segment starts, so only the rope's last point
        // needs a lower end.
        anchor = cocos2d::Vec2(0.0f, lastEnd ? -h * 0.5f : h * 0.5f);
        position = segment->getPosition();
        return segment;
    }
    return named;
}

// Makes an invisible holding point for a joint, which needs a body on each side. The position is
// either a scene place to convert or one already in the layer's coordinates.
cocos2d::Node* SceneLayer::createStaticPhysicNode(const cocos2d::Vec2& position, bool convert)
{
    auto* node = cocos2d::Node::create();
    node->setPosition(convert ? Scene::getPositionCocos2dFromScene(position, getSceneData()) : position);
    cocos2d::PhysicsBody* body = cocos2d::PhysicsBody::createBox(node->getContentSize());
    body->setDynamic(false);
    body->setGroup(-1);
    // With all masks at zero the body neither collides nor reports contacts; it only holds joints.
    body->setContactTestBitmask(0);
    body->setCategoryBitmask(0);
    body->setCollisionBitmask(0);
    node->setPhysicsBody(body);
    node->unscheduleUpdate();
    addChild(node);
    return node;
}

// Unlike resolveConnectTarget, this gives a node with a body in every case, so callers use the
// node without a null check. A negative id skips the lookup.
SceneLayer::ConnectTarget SceneLayer::resolveOrFix(int id, int subId, int x, int y, cocos2d::__Array* made,
                                                   Object* owner)
{
    ConnectTarget target;
    if (id >= 0)
        target = resolveConnectTarget(id, subId, x, y, made, owner);
    // A node that was found but has no body cannot take a joint, so it is replaced by a static
    // node as well.
    if (target.node && bodyOf(target.node))
        return target;
    // An end connected to nothing is held by a static node at its point.
    target = ConnectTarget();
    // Here x and y are read as a place, or an offset from the owner, and no longer as an anchor on
    // a node. The anchors stay at zero, so the joint sits on the static node itself.
    target.node = createStaticPhysicNode(partPlace(owner, x, y), false);
    target.position = target.node->getPosition();
    return target;
}

// Chooses the object the part follows and the rope body that goes with it. In both choices the
// lower end wins, and the upper is used only if the lower gave nothing.
void SceneLayer::followEnds(PhysicsBase* part, const ConnectTarget& lower, const ConnectTarget& upper, Object* owner)
{
    if (lower.isObject)
        part->setFollowObject(objectOfBodyNode(lower.node));
    // Among an owner's own parts, an upper object that lets connected physics move it is not
    // followed. For scene parts that setting is not asked.
    if (upper.isObject && !part->getFollowObject() &&
        (!owner || !followsConnectedPhysics(objectOfBodyNode(upper.node))))
        part->setFollowObject(objectOfBodyNode(upper.node));
    // A rope's segment is the body dragged along with the object.
    if (auto* segment = dynamic_cast<PhysicsRopeParts*>(lower.node))
        part->setFollowerPhysicsBody(segment->getPhysicsBody());
    // Used only when the lower end is no rope segment, so that the body set from there is kept.
    if (auto* segment = dynamic_cast<PhysicsRopeParts*>(upper.node)) {
        if (!part->getFollowerPhysicsBody())
            part->setFollowerPhysicsBody(segment->getPhysicsBody());
    }
}

void SceneLayer::createPinJoint(data::PhysicsPartData* part, cocos2d::__Array* made, Object* owner)
{
    auto* record = dynamic_cast<data::PhysicsPinData*>(part->getPhysicsData());
    // A pin with neither end connected is not made. One negative id alone is accepted.
    if (!record || (record->getLowerId() < 0 && record->getUpperId() < 0))
        return;
    PhysicsPin* pin = PhysicsPin::create(part, getSceneData(), getLayerId());
    if (!pin)
        return;
    ConnectTarget lower;
    // An id of 0 or less means nothing below, and the lower target keeps its null node for the
    // choice further down.
    if (record->getLowerId() > 0)
        lower = resolveConnectTarget(record->getLowerId(), record->getLowerSubId(), record->getLowerX(),
                                     record->getLowerY(), made, owner);
    const ConnectTarget upper = resolveConnectTarget(record->getUpperId(), record->getUpperSubId(), record->getUpperX(),
                                                     record->getUpperY(), made, owner);
    followEnds(pin, lower, upper, owner);
    // The pin sits at the upper end's point, and that one point serves both bodies; the lower
    // record's anchor does not move it.
    const cocos2d::Vec2 point = upper.position + upper.anchor;
    pin->setPosition(point);
    if (lower.node && bodyOf(lower.node) && bodyOf(upper.node)) {
        // These joints take a single point for both bodies, not an anchor in each body's frame as
        // in jointTwoConnectTarget.
        addJoint(cocos2d::PhysicsJointPin::construct(bodyOf(upper.node), bodyOf(lower.node), point));
        addJoint(cocos2d::PhysicsJointPin::construct(bodyOf(upper.node), bodyOf(lower.node),
                                                     point + cocos2d::Vec2(0.0f, kPinSecondPoint)));
    } else if (!lower.node && bodyOf(upper.node)) {
        // Nothing below: the pin holds its body where it is.
        bodyOf(upper.node)->setDynamic(false);
    }
    addChild(pin, part->getPriority());
    // Only a pin that follows something has work to do each frame, and only such a pin is one of
    // its owner's parts.
    const bool follows = pin->getFollowObject() != nullptr;
    // followEnds must have run by now, since it sets the followed object.
    if (follows)
        made->addObject(pin);
    fileWithOwner(owner, pin, true, follows);
}

// Joins two ends at their local anchors, each in its own body's frame; the turned anchors would be
// wrong here. If either end has no body, no joint is made.
void SceneLayer::jointTwoConnectTarget(const ConnectTarget& a, const ConnectTarget& b)
{
    cocos2d::PhysicsBody* bodyA = bodyOf(a.node);
    cocos2d::PhysicsBody* bodyB = bodyOf(b.node);
    if (!bodyA || !bodyB)
        return;
    addJoint(cocos2d::PhysicsJointPin::construct(bodyA, bodyB, a.localAnchor, b.localAnchor));
    // A range of 0 to 0 allows no gap between the two anchors.
    addJoint(cocos2d::PhysicsJointLimit::construct(bodyA, bodyB, a.localAnchor, b.localAnchor, 0.0f, 0.0f));
}

// Reads the points between the rope's ends, each an array of two doubles, and converts them to
// layer places.
std::vector<cocos2d::Vec2> SceneLayer::ropePoints(data::PhysicsRopeData* record, Object* owner) const
{
    std::vector<cocos2d::Vec2> points;
    cocos2d::__Array* list = record->getPointList();
    for (ssize_t i = 0; list && i < list->count(); ++i) {
        auto* xy = dynamic_cast<cocos2d::__Array*>(list->getObjectAtIndex(i));
        auto* x = xy ? dynamic_cast<cocos2d::__Double*>(xy->getObjectAtIndex(0)) : nullptr;
        auto* y = xy ? dynamic_cast<cocos2d::__Double*>(xy->getObjectAtIndex(1)) : nullptr;
        // An entry that does not hold two numbers is dropped, so the result may be shorter than
        // the list.
        if (x && y)
            points.push_back(partPlace(owner, static_cast<float>(x->getValue()), static_cast<float>(y->getValue())));
    }
    return points;
}

// The distance runs from the segment's middle along its own y: plus half the height is the upper
// end, minus half the lower. Position and rotation are read here, so both must be set on the
// segment first.
SceneLayer::ConnectTarget SceneLayer::segmentEnd(PhysicsRopeParts* segment, float along)
{
    ConnectTarget end;
    end.node = segment;
    end.position = segment->getPosition();
    end.localAnchor = cocos2d::Vec2(0.0f, along);
    end.anchor = rotateAnchor(end.localAnchor, segment->getRotation());
    return end;
}

SceneLayer::ConnectTarget SceneLayer::ropeEnd(int id, int subId, int x, int y, cocos2d::__Array* made, Object* owner)
{
    // For a rope an id of 0 also means unconnected. It is turned into -1, as resolveOrFix would
    // look 0 up.
    return resolveOrFix(id >= 1 ? id : -1, subId, x, y, made, owner);
}

// Lays a chain of segments from the first end through the listed points to the second. The first
// end is always held, by a static node if need be. The second is held only if it names a target;
// otherwise the rope ends freely at its point.
void SceneLayer::createRopeJoint(data::PhysicsPartData* part, cocos2d::__Array* made, Object* owner)
{
    auto* record = dynamic_cast<data::PhysicsRopeData*>(part->getPhysicsData());
    if (!record)
        return;
    const ConnectTarget first =
        ropeEnd(record->getConnectId1(), record->getConnectSubId1(), record->getConnectX1(), record->getConnectY1(),
                made, owner);
    const bool hasSecond = record->getConnectId2() >= 1;
    ConnectTarget second;
    if (hasSecond)
        second = ropeEnd(record->getConnectId2(), record->getConnectSubId2(), record->getConnectX2(),
                         record->getConnectY2(), made, owner);
    // The rope runs from its first end through its listed points to its second end.
    std::vector<cocos2d::Vec2> points = ropePoints(record, owner);
    // Counted before the two ends are added below, as the length limit is worked out from the
    // listed points alone.
    const int listed = static_cast<int>(points.size());
    points.insert(points.begin(), first.position + first.anchor);
    points.push_back(hasSecond ? second.position + second.anchor
                               : partPlace(owner, record->getConnectX2(), record->getConnectY2()));
    const float length = static_cast<float>(record->getLength()) * kPhysicsUnit;
    // The longest a segment may be. A length of 6 is 288 pixels, so 3 listed points give 96; with
    // none listed the one segment may take all 288. The division is also kept from a zero count
    // this way.
    const float longest = listed > 0 ? length / static_cast<float>(listed) : length;
    std::vector<cocos2d::Node*> ends {first.node};
    std::vector<PhysicsRopeParts*> segments;
    ConnectTarget previous = first;
    // One segment for each gap between points. Its index is the number of the point it starts
    // from, which checkConnectToRope relies on.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        PhysicsRopeParts* segment = PhysicsRopeParts::create(part, getSceneData(), getLayerId(), static_cast<int>(i));
        if (!segment)
            return;
        addChild(segment, part->getPriority());
        made->addObject(segment);
        const cocos2d::Vec2 from = points[i];
        const cocos2d::Vec2 to = points[i + 1];
        // Points further apart than the limit still get a segment of at most that length, set at
        // the middle between them.
        segment->addContentSizeH(std::min(from.distance(to), longest));
        const cocos2d::Vec2 middle = (from + to) * 0.5f;
        segment->setPosition(middle);
        segment->setOldPos(middle);
        segment->setRotation(segmentRotation(from, to));
        // Read back after the length was added and not taken from the distance, so the anchors lie
        // on the segment's real ends.
        const float h = segment->getContentSize().height;
        // The upper end is joined to the lower end of the segment before, or to the rope's first
        // end. The segment's place and rotation must be set by now.
        jointTwoConnectTarget(segmentEnd(segment, h * 0.5f), previous);
        previous = segmentEnd(segment, -h * 0.5f);
        segments.push_back(segment);
        fileWithOwner(owner, segment, true);
    }
    if (segments.empty())
        return;
    if (hasSecond) {
        ends.push_back(second.node);
        jointTwoConnectTarget(second, previous);
        cocos2d::PhysicsBody* a = bodyOf(first.node);
        cocos2d::PhysicsBody* b = bodyOf(second.node);
        // A further limit between the two held ends keeps them from pulling the chain apart. With
        // a length of 288 and a last segment 96 high, they may be 288 + 48 = 336 apart.
        if (a && b && eitherDynamic(a, b))
            addJoint(cocos2d::PhysicsJointLimit::construct(
                a, b, first.localAnchor, second.localAnchor, 0.0f,
                segments.back()->getContentSize().height * 0.5f + length));
    } else {
        for (PhysicsRopeParts* segment : segments)
            segment->reArangeMass();
    }
    // Runs last because it compares boxes, so all segments must have their size, place and
    // rotation.
    checkIgnoreRopeCollision(segments, ends);
}

// Lets segments ignore the bodies they already overlap where they are laid, namely the rope's ends
// and the tiles. Otherwise those contacts would push the rope off its points from the start.
void SceneLayer::checkIgnoreRopeCollision(const std::vector<PhysicsRopeParts*>& segments,
                                          const std::vector<cocos2d::Node*>& ends)
{
    for (PhysicsRopeParts* segment : segments) {
        const cocos2d::Rect box = segment->getBoundingBox();
        for (cocos2d::Node* end : ends) {
            cocos2d::Rect endBox = end ? end->getBoundingBox() : cocos2d::Rect::ZERO;
            if (Object* object = objectOfBodyNode(end)) {
                if (object->getPlayer() && object->getPlayer()->getBasePlayer())
                    endBox.origin += object->getPlayer()->getBasePlayer()->getOrigin();
            }
            // An end that a segment does not touch now stays solid for it, so a rope can still hit
            // the body it hangs from further along.
            if (bodyOf(end) && endBox.intersectsRect(box))
                segment->setIgnoreBody(bodyOf(end));
        }
        if (cocos2d::PhysicsBody* tile = overlappedTileBody(box))
            segment->setIgnoreBody(tile);
    }
}

// Gives the body of the last overlapping tile that has one, over all tile maps of the layer, or
// null if there is none.
cocos2d::PhysicsBody* SceneLayer::overlappedTileBody(const cocos2d::Rect& box) const
{
    cocos2d::PhysicsBody* found = nullptr;
    cocos2d::__Array* maps = getTileMapList();
    for (ssize_t m = 0; maps && m < maps->count(); ++m) {
        auto* map = static_cast<TileMap*>(maps->getObjectAtIndex(m));
        for (auto& child : map->getChildren()) {
            auto* tile = dynamic_cast<Tile*>(child);
            if (!tile || !tile->getBoundingBox().intersectsRect(box))
                continue;
            // A tile without a body may be merged into another whose body stands for it. If that
            // one has none either, the body found before is kept.
            if (cocos2d::PhysicsBody* body = tile->getPhysicsBody())
                found = body;
            else if (Tile* merged = map->getTileSprite(tile->getPhysicsMargedTileX(), tile->getPhysicsMargedTileY()))
                found = merged->getPhysicsBody() ? merged->getPhysicsBody() : found;
        }
    }
    return found;
}

// Joins two ends with a spring and adds the part that shows it. At least one end must have an id
// of 0 or more; the other may then be held by a static node.
void SceneLayer::createSpringJoint(data::PhysicsPartData* part, cocos2d::__Array* made, Object* owner)
{
    auto* record = dynamic_cast<data::PhysicsSpringData*>(part->getPhysicsData());
    if (!record || (record->getConnectId1() < 0 && record->getConnectId2() < 0))
        return;
    const ConnectTarget a = resolveOrFix(record->getConnectId1(), record->getConnectSubId1(), record->getConnectX1(),
                                         record->getConnectY1(), made, owner);
    const ConnectTarget b = resolveOrFix(record->getConnectId2(), record->getConnectSubId2(), record->getConnectX2(),
                                         record->getConnectY2(), made, owner);
    // The constant is scaled from units to pixels: 4.8 becomes 4.8 * 1000 / 48 = 100. The anchors
    // are the local ones, as the joint reads each in its own body's frame.
    cocos2d::PhysicsJointSpring* joint = cocos2d::PhysicsJointSpring::construct(
        bodyOf(a.node), bodyOf(b.node), a.localAnchor, b.localAnchor,
        static_cast<float>(record->getSpringConstant() * 1000.0 / kPhysicsUnit),
        static_cast<float>(record->getDampingCoefficient()));
    if (!joint)
        return;
    // The natural length is in units as well: 2 gives a rest length of 96 pixels.
    joint->setRestLength(static_cast<float>(record->getNaturalLength()) * kPhysicsUnit);
    addJoint(joint);
    const cocos2d::Vec2 pA = a.position + a.anchor;
    const cocos2d::Vec2 pB = b.position + b.anchor;
    PhysicsSpring* spring = PhysicsSpring::create(part, getSceneData(), getLayerId(), joint);
    if (!spring)
        return;
    // The part is sized by the present distance between the ends, which may differ from the rest
    // length if the spring starts stretched or pressed.
    spring->setUp(pA.distance(pB));
    spring->setPosition((pA + pB) * 0.5f);
    spring->setRotation(segmentRotation(pA, pB));
    addChild(spring, part->getPriority());
    made->addObject(spring);
    // A fixed connect angle keeps the other end on the line between the two, a groove laid in the
    // holding body's own frame.
    const cocos2d::Vec2 along = (pB - pA).getNormalized() * (pA.distance(pB) + kGrooveExtra);
    // The groove starts at the first body's anchor and runs towards the second. The direction is
    // in layer axes, so it is turned by the negated rotation into the body's frame. Ends 100 apart
    // get a groove of 110.
    if (record->getFixConnectAngle1())
        addJoint(cocos2d::PhysicsJointGroove::construct(
            bodyOf(a.node), bodyOf(b.node), a.localAnchor,
            a.localAnchor + rotateAnchor(along, -a.node->getRotation()), b.localAnchor));
    // The same seen from the second body, whose direction is the opposite, hence the subtraction.
    // Both angles may be fixed at once.
    if (record->getFixConnectAngle2())
        addJoint(cocos2d::PhysicsJointGroove::construct(
            bodyOf(b.node), bodyOf(a.node), b.localAnchor,
            b.localAnchor - rotateAnchor(along, -b.node->getRotation()), a.localAnchor));
    fileWithOwner(owner, spring, true);
}

// Makes a part that turns one body about a point of another, or about a fixed point. The upper end
// decides where the axis is drawn and where its joint sits.
void SceneLayer::createAxisJoint(data::PhysicsPartData* part, cocos2d::__Array* made, Object* owner)
{
    auto* record = dynamic_cast<data::PhysicsAxisData*>(part->getPhysicsData());
    if (!record || (record->getUpperId() < 0 && record->getLowerId() < 0))
        return;
    PhysicsAxis* axis = PhysicsAxis::create(part, getSceneData(), getLayerId());
    // Checked before the ends are resolved, so a failure here leaves no static nodes behind in the
    // layer.
    if (!axis)
        return;
    const ConnectTarget upper = resolveOrFix(record->getUpperId(), record->getUpperSubId(), record->getUpperX(),
                                             record->getUpperY(), made, owner);
    const ConnectTarget lower = resolveOrFix(record->getLowerId(), record->getLowerSubId(), record->getLowerX(),
                                             record->getLowerY(), made, owner);
    followEnds(axis, lower, upper, owner);
    made->addObject(axis);
    // The axis is drawn on the body it turns, at its point there.
    cocos2d::Vec2 at = upper.anchor.rotateByAngle(cocos2d::Vec2::ZERO, upper.node->getRotation() * 3.1415927f / 180.0f);
    // A child is placed from the corner of its parent's content box, while the anchor counts from
    // the middle. On a part of 40 by 20, an anchor of (5, 0) becomes (25, 10).
    if (!upper.isObject)
        at += cocos2d::Vec2(upper.node->getContentSize().width * 0.5f, upper.node->getContentSize().height * 0.5f);
    axis->setPosition(at);
    // The axis is a child of the body's node and not of the layer, so it moves and turns along
    // with that node.
    upper.node->addChild(axis);
    cocos2d::PhysicsBody* a = bodyOf(upper.node);
    cocos2d::PhysicsBody* b = bodyOf(lower.node);
    axis->setAxisUpperTarget(a);
    axis->setAxisLowerTarget(b);
    // A record value of 60 gives a limit of 6. The limit is set on both bodies, whichever of them
    // turns.
    const float limit = static_cast<float>(record->getRpm() / 10.0);
    for (cocos2d::PhysicsBody* body : {a, b}) {
        if (body)
            body->setAngularVelocityLimit(limit);
    }
    // Two static bodies cannot turn about each other, so they get no joint. The point is in the
    // layer's coordinates and shared by both bodies.
    if (a && b && eitherDynamic(a, b))
        addJoint(cocos2d::PhysicsJointPin::construct(a, b, upper.position + upper.anchor));
    // Drawn with its owner, but not one of the owner's physics parts.
    fileWithOwner(owner, axis, true, false);
}

// The class of the record picks the kind of force; a record of neither class makes nothing.
void SceneLayer::createForcePart(data::PhysicsPartData* part, cocos2d::__Array* made, Object* owner)
{
    PhysicsForceBase* force = nullptr;
    if (auto* explosion = dynamic_cast<data::PhysicsExplosionData*>(part->getPhysicsData()))
        force = PhysicsExprosion::create(explosion, getSceneData(), getLayerId());
    else if (auto* attraction = dynamic_cast<data::PhysicsForceData*>(part->getPhysicsData()))
        force = PhysicsAttraction::create(attraction, getSceneData(), getLayerId());
    if (!force)
        return;
    auto* record = static_cast<data::PhysicsForceBaseData*>(part->getPhysicsData());
    // An id below 1 means a force with a fixed place, read as a scene place or as an offset from
    // the owner.
    if (record->getConnectId() < 1) {
        force->setPosition(partPlace(owner, record->getConnectX(), record->getConnectY()));
    } else {
        const ConnectTarget target = resolveConnectTarget(record->getConnectId(), record->getConnectSubId(),
                                                          record->getConnectX(), record->getConnectY(), made,
                                                          owner);
        // A target that is not found gets no static node, unlike the end of a spring or axis,
        // because a force needs no joint. It then keeps the place it was created with.
        if (target.node) {
            force->setPosition(target.position + target.anchor);
            // The part turns its anchor with the target itself, each frame.
            force->setConnectedAnchor(target.localAnchor);
            force->setConnectedTarget(target.node);
            // The target's rotation at this moment is noted beside the local anchor, as the anchor
            // carries none of the turn itself.
            force->setConnectedInitAngle(target.node->getRotation());
        }
    }
    addChild(force);
    made->addObject(force);
    // A force is not put in the owner's draw lists, so its visibility is left alone.
    fileWithOwner(owner, force, false);
}

void SceneLayer::updatePhysicsParts(float seconds)
{
    cocos2d::__Array* parts = getPhysicsObjectList();
    for (ssize_t i = 0; parts && i < parts->count(); ++i) {
        auto* part = static_cast<PhysicsBase*>(parts->getObjectAtIndex(i));
        // An update may drop the part from the lists that hold it, so it is held until its own
        // call has returned.
        part->retain();
        part->update(seconds);
        part->release();
    }
}

void SceneLayer::clearPhysicsParts()
{
    // An object's parts hold the object that holds them.
    const auto clearAll = [](cocos2d::__Array* parts) {
        for (ssize_t i = 0; parts && i < parts->count(); ++i) {
            if (auto* part = dynamic_cast<PhysicsBase*>(parts->getObjectAtIndex(i)))
                part->clear();
        }
    };
    // A part made for an object can be both in this list and in the object's own, so clearing it a
    // second time must do no harm.
    clearAll(getPhysicsObjectList());
    cocos2d::__Array* objects = getObjectList();
    for (ssize_t i = 0; objects && i < objects->count(); ++i)
        clearAll(static_cast<Object*>(objects->getObjectAtIndex(i))->getPhysicsPartsList());
}

// Switches the bodies of all parts in the layer's list, including those made for objects. Parts
// without a body are skipped, and the objects' own bodies and the static nodes are not touched.
void SceneLayer::setPhysicsPartsEnabled(bool enabled)
{
    cocos2d::__Array* parts = getPhysicsObjectList();
    for (ssize_t i = 0; parts && i < parts->count(); ++i) {
        if (cocos2d::PhysicsBody* body = static_cast<PhysicsBase*>(parts->getObjectAtIndex(i))->getPhysicsBody())
            body->setEnabled(enabled);
    }
}

} // namespace vexa
