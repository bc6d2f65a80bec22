// The link conditions that relate an object to other objects: touching walls and attack areas,
// nearness, facing, locks, hits and the camera range.
#include "object/ObjectAction.h"

#include "GeometryUtils.h"
#include "collision/ObjectCollision.h"
#include "data/ObjectActionLinkConditionAttackAreaNearData.h"
#include "data/ObjectActionLinkConditionAttackAreaTouchedData.h"
#include "data/ObjectActionLinkConditionCameraOutOfRangeData.h"
#include "data/ObjectActionLinkConditionLockedData.h"
#include "data/ObjectActionLinkConditionObjectFacingDirectionData.h"
#include "data/ObjectActionLinkConditionObjectFoundData.h"
#include "data/ObjectActionLinkConditionObjectNearData.h"
#include "data/ObjectActionLinkConditionObjectTargetData.h"
#include "data/ObjectActionLinkConditionObjectWallData.h"
#include "object/Object.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "scene/ViewportLight.h"
#include "scene/ViewportLightObject.h"
#include "scene/ViewportLightSceneLayer.h"
#include "scene/ViewportLightSprite.h"

#include <algorithm>
#include <vector>

namespace vexa {

namespace {

using Condition = data::ObjectActionLinkConditionData;

// Both contact checks AND their wall bits with this mask, so only the four low bits can count as a
// touched side.
constexpr int kAllSides = 15;
// 990 is the sum of 1 << d for d = 1 to 4 and 6 to 9, that is every number-pad direction except
// the middle 5.
constexpr int kAnyDirection = 990;

// An object without object data yields -1, which is also the id that means "none" in a condition,
// so callers have to deal with -1 before they compare ids.
int objectIdOf(const Object* object)
{
    return object->getObjectData() ? static_cast<int>(object->getObjectData()->getId()) : -1;
}

// Group 0 any object, 1 the player group, 2 the enemy group.
bool inGroup(const Object* object, int group)
{
    // A missing object data gives type -1, so such an object belongs to group 0 only. A group
    // outside 0 to 2 matches nothing.
    const int type = object->getObjectData() ? object->getObjectData()->getType() : -1;
    return group == 0 || (group == 1 && type == 0) || (group == 2 && type == 1);
}

// The other object of a contact list entry: selection 0 by group, 1 by id (-2 the object itself,
// -3 any other object, -1 none), 2 any object.
bool selects(const Object* self, const Object* other, int objectType, int group, int objectId)
{
    switch (objectType) {
    case 0:
        return inGroup(other, group);
    case 1:
        // This test has to come before the comparison at the end: objectIdOf returns -1 for an
        // object without data, and such an object would otherwise match a condition that names
        // none.
        if (objectId == -1)
            return false;
        if (objectId == -2)
            return other == self;
        if (objectId == -3)
            return other != self;
        return objectIdOf(other) == objectId;
    case 2:
        return true;
    default:
        return false;
    }
}

// The candidates of the near kinds among the objects of the layer type; selfById is what -2
// selects (the object itself or none). The objects are read where they are, not gathered first.
std::vector<Object*> nearCandidates(Object* self, const Scene* scene, int layerType, int objectType, int group,
                                    int objectId, bool selfById)
{
    std::vector<Object*> result;
    if (!scene)
        return result;
    // A real id is looked up by kind, and everything the scene hands over is kept without a test
    // against self. The special negative ids and the groups need the full walk below.
    if (objectType == 1 && objectId >= 0) {
        scene->forEachObjectOfKind(objectId, layerType, [&result](Object* other) { result.push_back(other); });
        return result;
    }
    // Object type 2 and id -1 meet none of the branches, so they give an empty list and the
    // calling condition finds no candidate. The list holds plain pointers and owns nothing.
    scene->forEachObject(layerType, [&](Object* other) {
        bool take = false;
        if (objectType == 0)
            take = other != self && group >= 0 && group <= 2 && inGroup(other, group);
        else if (objectType == 1 && objectId == -2)
            take = selfById && other == self;
        else if (objectType == 1 && objectId == -3)
            take = other != self;
        if (take)
            result.push_back(other);
    });
    return result;
}

cocos2d::Vec2 enginePosition(const cocos2d::Vec2& scenePosition, const Scene* scene)
{
    return Scene::getPositionCocos2dFromScene(scenePosition, scene);
}

// The direction number (number-pad layout) from a to b, both in scene coordinates.
int directionBetween(const cocos2d::Vec2& a, const cocos2d::Vec2& b, const Scene* scene)
{
    // Both ends are converted before the subtraction, so the angle is taken in engine coordinates
    // and not in scene coordinates.
    cocos2d::Vec2 delta = enginePosition(b, scene) - enginePosition(a, scene);
    // Two objects at the same spot have no direction to normalize. The zero vector is passed on as
    // it is, and the result is whatever number the helpers give for it.
    if (delta != cocos2d::Vec2::ZERO)
        delta.normalize();
    return getDirectionNoFromDegree(getDegreeFromVector(delta));
}

// The direction test of the near and facing-direction kinds for a direction d.
bool directionPasses(int d, int ownDirection, bool objectDirection, bool otherDirections, int directionBits)
{
    // The object's own direction takes precedence: when this flag is set, the direction bits are
    // not read at all.
    if (objectDirection)
        return otherDirections ? d != ownDirection : d == ownDirection;
    // With every direction chosen the answer does not depend on d, so a d of 5, which has no bit
    // in the mask, passes too. Inverting the full set leaves nothing that passes.
    if (directionBits == kAnyDirection)
        return !otherDirections;
    // Bit d stands for direction d: for d = 6 the mask is 64, so bits of 80 (directions 4 and 6)
    // pass and bits of 16 do not. The sign test comes first because shifting by a negative count
    // is undefined; a negative d counts as not set.
    const bool set = d >= 0 && (directionBits & (1 << d)) != 0;
    return otherDirections ? !set : set;
}

// Both limits are inclusive: with a limit of 100, a distance of exactly 100 passes type 1 (at
// least) as well as type 2 (at most). An unknown type never passes.
bool distancePasses(float distance, int distanceType, int limit)
{
    switch (distanceType) {
    case 0:
        return true;
    case 1:
        return distance >= static_cast<float>(limit);
    case 2:
        return distance <= static_cast<float>(limit);
    default:
        return false;
    }
}

// The attack attribute test: 0 any, 1 a preset, 2 a value equal (or not) to the given one.
bool attributePasses(const Object* other, int attributeType, int presetId, int value, bool equal)
{
    // An object without play data counts as having attribute 0, so it can still pass a test for 0
    // or a "not equal" test.
    const int attribute = other->getPlayObjectData() ? other->getPlayObjectData()->getAttackAttribute() : 0;
    switch (attributeType) {
    case 0:
        return true;
    case 1:
        return attribute == presetId;
    case 2:
        return equal ? attribute == value : attribute != value;
    default:
        return false;
    }
}

// Whether the other object's attack can hit the object's group.
bool attackHitsGroupOf(const Object* other, const Object* self)
{
    const data::PlayObjectData* play = other->getPlayObjectData();
    // Types other than 0 and 1, and an object without object data, belong to neither group here,
    // so no attack is taken to hit them.
    const int type = self->getObjectData() ? self->getObjectData()->getType() : -1;
    if (!play)
        return false;
    return (type == 0 && play->getHitPlayerGroup()) || (type == 1 && play->getHitEnemyGroup());
}

// The quads of one timeline type, returned as a separate vector. The conditions below use type 1
// for an object's hit areas and type 2 for its attack areas; an empty result means the object has
// none at the moment.
std::vector<Vertex4> areasOf(const Object* object, int timelineType)
{
    std::vector<Vertex4> areas;
    object->getTimelineList(timelineType, areas);
    return areas;
}

float distanceToSegment(const cocos2d::Vec2& point, const cocos2d::Vec2& start, const cocos2d::Vec2& end)
{
    const cocos2d::Vec2 edge = end - start;
    const float lengthSquared = edge.lengthSquared();
    // A quad may have two equal corners. That edge has no length, and the division below would be
    // by zero, so the distance to its single point is used.
    if (lengthSquared <= 0.0f)
        return point.distance(start);
    float t = (point - start).dot(edge) / lengthSquared;
    // Clamping keeps the foot of the perpendicular on the segment. For the edge (0,0) to (10,0)
    // and the point (13,4), t is 1.3 and becomes 1, so the distance is 5 to the end point and not
    // 4 to the endless line.
    t = std::max(0.0f, std::min(1.0f, t));
    return point.distance(start + edge * t);
}

// The object's screen rectangle: its position with its size.
cocos2d::Rect screenRect(const Object* object)
{
    const cocos2d::Size& size = object->getContentSize();
    return cocos2d::Rect(object->getPosition().x, object->getPosition().y, size.width, size.height);
}

} // namespace

// Gives 0 for touching quads, otherwise the shortest gap between their borders. The overlap
// pointer may be null; when given, it is written on each call, so a caller can reuse one variable
// in a loop.
float ObjectAction::getAreaDistance(const Vertex4& a, const Vertex4& b, bool* overlap)
{
    const bool touching = Vertex4::intersectsVertex4(a, b);
    if (overlap)
        *overlap = touching;
    // The border search below cannot replace this test: a 2 by 2 square centred in a 10 by 10 one
    // overlaps it, yet its corners are 4 away from the nearest edge.
    if (touching)
        return 0.0f;
    // Every corner against every edge of the other quad, the edges taken as segments: the nearest
    // points of two apart convex areas lie on their borders.
    float best = -1.0f;
    // Both passes are needed, since the nearest corner may belong to either quad. Together they
    // measure 2 x 4 x 4 = 32 corner and edge pairs.
    for (int pass = 0; pass < 2; ++pass) {
        const Vertex4& corners = pass == 0 ? a : b;
        const Vertex4& edges = pass == 0 ? b : a;
        for (int i = 0; i < 4; ++i) {
            for (int e = 0; e < 4; ++e) {
                // The remainder closes the outline: edge 3 runs from corner 3 back to corner 0.
                const float d = distanceToSegment(corners[i], edges[e], edges[(e + 1) % 4]);
                // A distance is never negative, so the starting value of -1 marks that nothing has
                // been measured yet.
                if (best < 0.0f || d < best)
                    best = d;
            }
        }
    }
    return best;
}

// Picks the check by the condition's type; each check then casts the condition to its own data
// class and fails if the cast does. ObjectHit shares the data class of the two wall conditions. A
// type not listed here counts as not met.
bool ObjectAction::checkRelationCondition(Condition* condition)
{
    switch (condition->getType()) {
    case Condition::ObjectWallTouched:
        return checkLinkConditionObjectWallTouched(condition);
    case Condition::AttackAreaTouched:
        return checkLinkConditionAttackAreaTouched(condition);
    case Condition::AttackAreaNear:
        return checkLinkConditionAttackAreaNear(condition);
    case Condition::ObjectNear:
        return checkLinkConditionObjectNear(condition);
    case Condition::ObjectFacingEachOther:
        return checkLinkConditionObjectFacingEachOther(condition);
    case Condition::ObjectFacing:
        return checkLinkConditionObjectFacing(condition);
    case Condition::ObjectFound:
        return checkLinkConditionObjectFound(condition);
    case Condition::ObjectFacingDirection:
        return checkLinkConditionObjectFacingDirection(condition);
    case Condition::CameraOutOfRange:
        return checkLinkConditionCameraOutOfRange(condition);
    case Condition::Locked:
        return checkLinkConditionLocked(condition);
    case Condition::NoObjectWallTouched:
        return checkLinkConditionNoObjectWallTouched(condition);
    case Condition::ObjectHit:
        return checkLinkConditionObjectHit(condition);
    default:
        return false;
    }
}

// Met as soon as one wall contact shares a side with the condition and its object is selected.
// Object type 2 never meets this condition, although selects would accept it.
bool ObjectAction::checkLinkConditionObjectWallTouched(Condition* condition)
{
    auto* c = dynamic_cast<data::ObjectActionLinkConditionObjectWallData*>(condition);
    if (!c)
        return false;
    const ObjectSideList& sides = _object->getWallObjectSides();
    for (const ObjectSideList::Entry& entry : sides) {
        // The sides are bits, so one common bit is enough: sides of 5 against a wall bit of 4
        // leave 4 and count as a touch.
        if ((entry.sides & c->getWallBit()) && c->getObjectType() != 2 &&
            selects(_object, entry.object, c->getObjectType(), c->getObjectTypeByType(), c->getObjectId()))
            return true;
    }
    return false;
}

// Not a plain negation of the touched check: a failed cast gives false in both, and object type 2
// is honoured here, so a touch by any object on a chosen side fails the condition.
bool ObjectAction::checkLinkConditionNoObjectWallTouched(Condition* condition)
{
    auto* c = dynamic_cast<data::ObjectActionLinkConditionObjectWallData*>(condition);
    if (!c)
        return false;
    // Here -2 names nothing on the other side of a wall.
    const bool self = c->getObjectType() == 1 && c->getObjectId() == -2;
    const ObjectSideList& sides = _object->getWallObjectSides();
    for (const ObjectSideList::Entry& entry : sides) {
        if ((entry.sides & c->getWallBit()) && !self &&
            selects(_object, entry.object, c->getObjectType(), c->getObjectTypeByType(), c->getObjectId()))
            return false;
    }
    // Reached when no contact matched, which includes an empty contact list and the case of id -2.
    return true;
}

// Looks for one contact that passes every filter in turn: the attack can hit this object's group,
// the attacker is selected, its attribute fits and a chosen side was touched. The contact list is
// dereferenced without a test, so it must exist.
bool ObjectAction::checkLinkConditionAttackAreaTouched(Condition* condition)
{
    auto* c = dynamic_cast<data::ObjectActionLinkConditionAttackAreaTouchedData*>(condition);
    if (!c)
        return false;
    for (const ObjectContactList::Contact& entry : *_object->getCollisionHitAttackList()) {
        Object* other = entry.object;
        if (!attackHitsGroupOf(other, _object))
            continue;
        if (c->getObjectType() == 2 ||
            !selects(_object, other, c->getObjectType(), c->getObjectTypeByType(), c->getObjectId()))
            continue;
        if (!attributePasses(other, c->getAttributeType(), c->getAttributePresetId(), c->getAttributeValue(),
                             c->getAttributeEqual()))
            continue;
        // The condition, the contact and the mask must share a bit: 3 & 2 & 15 leaves 2 and
        // passes, 1 & 2 & 15 leaves 0 and does not.
        if (c->getWallBit() & entry.wallBit & kAllSides)
            return true;
    }
    return false;
}

bool ObjectAction::checkLinkConditionObjectNear(Condition* condition)
{
    auto* c = dynamic_cast<data::ObjectActionLinkConditionObjectNearData*>(condition);
    if (!c)
        return false;
    const cocos2d::Vec2 centre = _object->getCenterPosition();
    // Passing false for selfById makes id -2 select nobody, so an object is not reported as near
    // itself through that id.
    for (Object* other : nearCandidates(_object, getScene(), ownLayerType(), c->getObjectType(),
                                        c->getObjectTypeByType(), c->getObjectId(), false)) {
        const cocos2d::Vec2 otherCentre = other->getCenterPosition();
        if (!directionPasses(directionBetween(centre, otherCentre, getScene()), _object->getDispDirection(),
                             c->getObjectDirection(), c->getOtherDirections(), c->getDirectionBit()))
            continue;
        // The distance is measured between the two centres as they are, without the conversion
        // used for the direction. One candidate that passes both tests is enough.
        if (distancePasses(centre.distance(otherCentre), c->getDistanceType(), c->getDistance()))
            return true;
    }
    return false;
}

bool ObjectAction::checkLinkConditionAttackAreaNear(Condition* condition)
{
    auto* c = dynamic_cast<data::ObjectActionLinkConditionAttackAreaNearData*>(condition);
    if (!c)
        return false;
    // This object's hit areas stay the same for the whole search, so they are read once; each
    // candidate's attack areas are read inside the loop.
    const std::vector<Vertex4> hitAreas = areasOf(_object, 1);
    const cocos2d::Vec2 centre = _object->getCenterPosition();
    for (Object* other : nearCandidates(_object, getScene(), ownLayerType(), c->getObjectType(),
                                        c->getObjectTypeByType(), c->getObjectId(), true)) {
        if (!directionPasses(directionBetween(centre, other->getCenterPosition(), getScene()),
                             _object->getDispDirection(), c->getObjectDirection(), c->getOtherDirections(),
                             c->getDirectionBit()))
            continue;
        const std::vector<Vertex4> attackAreas = areasOf(other, 2);
        // Without this skip nearest would stay at -1, and a candidate with no area to measure
        // would pass an "at most" limit: -1 <= 0 holds.
        if (hitAreas.empty() || attackAreas.empty())
            continue;
        float nearest = -1.0f;
        bool overlap = false;
        for (const Vertex4& hit : hitAreas) {
            for (const Vertex4& attack : attackAreas) {
                const float d = getAreaDistance(hit, attack, &overlap);
                if (nearest < 0.0f || d < nearest)
                    nearest = d;
                // An overlap means distance 0, which no other pair can beat, so both loops end
                // here and at the matching test outside.
                if (overlap)
                    break;
            }
            if (overlap)
                break;
        }
        // The smallest gap over the area pairs is what counts, not the distance of the centres.
        // Overlapping areas give 0 and so pass an "at most" limit of 0 or more.
        if (!distancePasses(nearest, c->getDistanceType(), c->getDistance()))
            continue;
        if (attributePasses(other, c->getAttributeType(), c->getAttributePresetId(), c->getAttributeValue(),
                            c->getAttributeEqual() != 0))
            return true;
    }
    return false;
}

// Runs the given test on each selected object and fails at the first that does not pass. If the
// settings are valid but nothing is selected, the loop refuses nothing and the result is true; for
// example an id of 7 with no such object in the list.
template <class Passes>
bool ObjectAction::everySelectedObject(Condition* condition, Passes passes) const
{
    auto* c = dynamic_cast<data::ObjectActionLinkConditionObjectTargetData*>(condition);
    if (!c)
        return false;
    cocos2d::__Array* all = getTargetObjectByType(0, -1);
    if (c->getObjectType() == 0) {
        // With a group selection, an object that is alone in the list has nobody to face, so the
        // condition fails here and does not fall through to the true at the end.
        if (all->count() == 1 && all->getObjectAtIndex(0) == _object)
            return false;
        if (c->getObjectTypeByType() < 0 || c->getObjectTypeByType() > 2)
            return false;
    } else if (c->getObjectType() != 1 || c->getObjectId() == -1) {
        return false;
    }
    for (ssize_t i = 0; i < all->count(); ++i) {
        // The array stores untyped cocos2d references, and the static cast relies on its holding
        // nothing but Object instances.
        auto* other = static_cast<Object*>(all->getObjectAtIndex(i));
        bool selected = false;
        if (c->getObjectType() == 0)
            selected = other != _object && inGroup(other, c->getObjectTypeByType());
        else if (c->getObjectId() == -3)
            selected = other != _object;
        else
            selected = objectIdOf(other) == c->getObjectId();
        // The test runs only on selected objects; the others cannot make the condition fail.
        if (selected && !passes(other))
            return false;
    }
    return true;
}

bool ObjectAction::checkLinkConditionObjectFacingEachOther(Condition* condition)
{
    Scene* scene = getScene();
    return everySelectedObject(condition, [this, scene](Object* other) {
        // Both directions are worked out from the objects' positions, while the one-sided facing
        // check below uses their centres.
        const int towardsSelf = directionBetween(other->getPosition(), _object->getPosition(), scene);
        const int towardsOther = directionBetween(_object->getPosition(), other->getPosition(), scene);
        // Opposite number-pad directions add up to 10: an object looking right (6) at one looking
        // left (4) gives 10, and so do 8 with 2 and 7 with 3. Each must also look along the line
        // to the other, not merely the opposite way.
        return other->getDispDirection() == towardsSelf && _object->getDispDirection() == towardsOther &&
               other->getDispDirection() + _object->getDispDirection() == 10;
    });
}

bool ObjectAction::checkLinkConditionObjectFacing(Condition* condition)
{
    Scene* scene = getScene();
    return everySelectedObject(condition, [this, scene](Object* other) {
        // Only this object's own direction matters here. With several selected objects, all of
        // them must lie in that one direction.
        return directionBetween(_object->getCenterPosition(), other->getCenterPosition(), scene) ==
               _object->getDispDirection();
    });
}

bool ObjectAction::checkLinkConditionObjectFacingDirection(Condition* condition)
{
    auto* c = dynamic_cast<data::ObjectActionLinkConditionObjectFacingDirectionData*>(condition);
    if (!c)
        return false;
    for (Object* other : nearCandidates(_object, getScene(), ownLayerType(), c->getObjectType(),
                                        c->getObjectTypeByType(), c->getObjectId(), true)) {
        // The candidate's own display direction is tested, so where it stands plays no part. With
        // the object-direction flag it is compared with this object's direction, otherwise with
        // the chosen bits.
        if (directionPasses(other->getDispDirection(), _object->getDispDirection(), c->getObjectDirection(),
                            c->getOtherDirections(), c->getDirectionBit()))
            return true;
    }
    return false;
}

bool ObjectAction::checkLinkConditionObjectFound(Condition* condition)
{
    auto* c = dynamic_cast<data::ObjectActionLinkConditionObjectFoundData*>(condition);
    Scene* scene = getScene();
    // The cast and the scene are tested before they are used in the same expression, so the order
    // of these tests matters.
    if (!c || !scene || c->getViewportId() < 0 || !scene->getViewportLight())
        return false;
    ViewportLightSceneLayer* layer = scene->getViewportLight()->getViewportLightSceneLayer(_object->getLayerId());
    // Each step of this lookup may find nothing, and the null is carried on to the single test
    // below.
    ViewportLightObject* views = layer ? layer->getViewportLightObject(_object) : nullptr;
    ViewportLightSprite* view = views ? views->getViewportLightSprite(c->getViewportId()) : nullptr;
    if (!view || !view->getObjectViewportLightSettingData()->getViewport())
        return false;
    cocos2d::__Array* all = getTargetObjectByType(0, -1);
    for (ssize_t i = 0; i < all->count(); ++i) {
        auto* other = static_cast<Object*>(all->getObjectAtIndex(i));
        bool take = false;
        if (c->getObjectType() == 0) {
            // Only "any object" leaves the object itself out.
            const int group = c->getObjectTypeByType();
            // Groups 1 and 2 may therefore select this object as well, and a group outside 0 to 2
            // selects nobody.
            take = group == 0 ? other != _object : (group == 1 || group == 2) && inGroup(other, group);
        } else if (c->getObjectType() == 1) {
            const int id = c->getObjectId();
            // Read from left to right: -3 takes the others, -2 the object itself, 0 and above an
            // exact id. What remains, such as -1, takes nothing, which also keeps objects without
            // data from matching by their -1.
            take = id == -3 ? other != _object : id == -2 ? other == _object : id >= 0 && objectIdOf(other) == id;
        }
        if (take && view->intersects(other))
            return true;
    }
    return false;
}

bool ObjectAction::checkLinkConditionCameraOutOfRange(Condition* condition)
{
    auto* c = dynamic_cast<data::ObjectActionLinkConditionCameraOutOfRangeData*>(condition);
    Scene* scene = getScene();
    Camera* camera = scene ? scene->getCamera() : nullptr;
    if (!c || !camera)
        return false;
    // The distance applies only while its flag is set; otherwise the camera range is tested with a
    // margin of 0.
    const float margin = c->getDistanceFlag() ? static_cast<float>(c->getDistance()) : 0.0f;
    auto within = [camera, margin](const Object* object) {
        return camera->isPositionScreenWithinCamera(screenRect(object), cocos2d::Size(margin, margin));
    };
    const int objectId = c->getObjectId();
    if (objectId == -1)
        return false;
    // The object itself is settled here, because the loop below leaves it out.
    if (objectId == -2)
        return !within(_object);
    cocos2d::__Array* candidates = objectId == -3 ? getTargetObjectByType(0, -1) : getTargetObjectById(objectId, -1);
    bool any = false;
    for (ssize_t i = 0; i < candidates->count(); ++i) {
        auto* other = static_cast<Object*>(candidates->getObjectAtIndex(i));
        // This object is skipped even if the id asked for is its own kind, so the result speaks of
        // other objects only.
        if (other == _object)
            continue;
        any = true;
        if (within(other))
            return false;
    }
    // Met only if at least one other object was tested and none was within range. Two objects
    // outside give true, one of two inside gives false, and no other object at all gives false.
    return any;
}

// Two selections work together: the locking id says who holds the lock, the locked type and id say
// whose lock state is examined. One matching pair is enough.
bool ObjectAction::checkLinkConditionLocked(Condition* condition)
{
    auto* c = dynamic_cast<data::ObjectActionLinkConditionLockedData*>(condition);
    if (!c || c->getLockingObjectId() == -1)
        return false;
    Scene* scene = getScene();
    const int ownInstance = _object->getInstanceId();
    std::vector<int> lockers;
    // Locks are compared by instance id, so a locking id of 0 or more is first turned into the
    // instances of that kind. The list stays empty for -2 and -3, which work with this object's
    // own instance, and an empty list can match nothing in the default case below.
    if (c->getLockingObjectId() >= 0 && scene) {
        cocos2d::__Array* owners = scene->getObjectAll(c->getLockingObjectId(), ownLayerType());
        for (ssize_t i = 0; i < owners->count(); ++i)
            lockers.push_back(static_cast<Object*>(owners->getObjectAtIndex(i))->getInstanceId());
    }
    cocos2d::__Array* all = getTargetObjectByType(0, -1);
    for (ssize_t i = 0; i < all->count(); ++i) {
        auto* other = static_cast<Object*>(all->getObjectAtIndex(i));
        data::PlayObjectData* play = other->getPlayObjectData();
        // The lock state is kept in the play data, so an object without it cannot count as locked.
        if (!play)
            continue;
        bool filtered = false;
        if (c->getLockedObjectType() == 0)
            filtered = inGroup(other, c->getLockedObjectTypeByType());
        else if (c->getLockedObjectType() == 1 && c->getLockedObjectId() == -2)
            filtered = other == _object;
        else if (c->getLockedObjectType() == 1 && c->getLockedObjectId() == -3)
            filtered = other != _object;
        else if (c->getLockedObjectType() == 1 && c->getLockedObjectId() >= 0)
            filtered = objectIdOf(other) == c->getLockedObjectId();
        // A locked type or id that no branch above covers leaves filtered false, so every object
        // is passed over and the condition fails.
        if (!filtered)
            continue;
        switch (c->getLockingObjectId()) {
        case -2:
            if (play->isLocked(ownInstance))
                return true;
            break;
        case -3:
            // For -3 the examined object must have its lock flag set while this object's instance
            // is not among those locking it.
            if (play->getLock() && !play->isLocked(ownInstance))
                return true;
            break;
        default:
            for (int locker : lockers) {
                if (play->isLocked(locker))
                    return true;
            }
            break;
        }
    }
    return false;
}

bool ObjectAction::checkLinkConditionObjectHit(Condition* condition)
{
    auto* c = dynamic_cast<data::ObjectActionLinkConditionObjectWallData*>(condition);
    // The current attack areas are required as well as a contact: with none at present the
    // condition fails, whatever the contact list holds.
    if (!c || areasOf(_object, 2).empty())
        return false;
    // The targets are gathered once and then compared with the contacts by pointer. Object type 2
    // yields no targets, so the condition fails for it.
    const std::vector<Object*> targets = nearCandidates(_object, getScene(), ownLayerType(), c->getObjectType(),
                                                        c->getObjectTypeByType(), c->getObjectId(), true);
    if (targets.empty())
        return false;
    for (const ObjectContactList::Contact& entry : *_object->getCollisionAttackHitList()) {
        // Both parts must hold for the same contact: a hit on a target on another side, or on the
        // right side of an object that is no target, does not count.
        if (std::find(targets.begin(), targets.end(), entry.object) != targets.end() &&
            (c->getWallBit() & entry.wallBit & kAllSides))
            return true;
    }
    return false;
}

} // namespace vexa
