// The areas of the object's current animation frame in their several forms: quads, nodes,
// turned rectangles and boxes, and the debug shapes that show them.
#include "object/Object.h"

#include "AreaData.h"
#include "animation/AnimationDirection.h"
#include "animation/AnimationTimeline.h"
#include "animation/Player.h"
#include "animation/SpritePlayer.h"
#include "data/TimelineInfoData.h"
#include "debug/DebugManager.h"
#include "base/ccMacros.h"
#include "object/ObjectVisible.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <cmath>
#include <utility>

namespace vexa {

namespace {

// The record of a timeline of the current direction; none without it.
data::TimelineInfoData* currentTimelineInfo(const Player* player, int timelineId)
{
    // Each step passes null on, so a negative id, a missing direction, an unknown timeline or an
    // entry of another class all end in no record.
    AnimationDirection* direction = player && timelineId >= 0 ? player->getCurrentDirection() : nullptr;
    cocos2d::__Dictionary* timelines = direction ? direction->getAnimationTimelineList() : nullptr;
    auto* timeline = timelines ? dynamic_cast<AnimationTimeline*>(timelines->objectForKey(timelineId)) : nullptr;
    return timeline ? timeline->getTimelineInfoData() : nullptr;
}

// Type 4 stands for everything but connection points, and other values must match exactly. A query
// by single timeline therefore does not count a hit area as an attack area during invincibility,
// as the list queries do.
bool areaTypeMatches(int wanted, int type)
{
    return wanted == 4 ? type != Player::kTimelineConnect : wanted == type;
}

// A plain node has its anchor at the lower left, so the box's origin can serve directly as its
// position.
cocos2d::Node* boxNode(const cocos2d::Rect& box, int tag)
{
    cocos2d::Node* node = cocos2d::Node::create();
    node->setPosition(box.origin);
    node->setContentSize(box.size);
    node->setTag(tag);
    return node;
}

// The quad as a rectangle turned clockwise about its first corner. The corners' order differs
// between area kinds: the two edges at the first corner are taken counter-clockwise.
AreaData* areaDataOfQuad(const Vertex4& quad, const cocos2d::Vec2& offset)
{
    cocos2d::Vec2 width = quad[1] - quad[0];
    cocos2d::Vec2 height = quad[3] - quad[0];
    // A negative cross product means the second edge lies clockwise of the first. With edges (0,
    // 10) and (20, 0) it is -200, so they are swapped and the result is 20 wide, 10 high and not
    // turned.
    if (width.cross(height) < 0.0f)
        std::swap(width, height);
    // atan2 measures counter-clockwise, hence the minus sign: a width edge pointing straight up
    // gives -90. An edge of no length has no direction and counts as unturned.
    const float angle = width.isZero() ? 0.0f : -CC_RADIANS_TO_DEGREES(std::atan2(width.y, width.x));
    AreaData* area =
        AreaData::create(quad[0] + offset, cocos2d::Size(width.length(), height.length()), cocos2d::Vec2::ZERO, angle);
    area->calcArea();
    return area;
}

// The corners of the timeline of whatever type it is.
bool areaOfTimeline(const Object& object, int timelineId, Vertex4& area)
{
    // The timeline's own type is passed back to getTimeline, so the type check there lets it
    // through and only the id decides.
    data::TimelineInfoData* info = object.getBasePlayer() ? currentTimelineInfo(object.getPlayer(), timelineId) : nullptr;
    return info && object.getTimeline(info->getTimelineType(), timelineId, area);
}

} // namespace

bool Object::isWallAreaAttack() const
{
    // The flag is tested first, so the visibility object is asked only while invincibilities are
    // held.
    return _holdsInvincibles && getObjectVisible()->isWallAreaAttackWhenInvincible();
}

bool Object::getTimeline(int timelineType, int timelineId, Vertex4& area) const
{
    data::TimelineInfoData* info = getBasePlayer() ? currentTimelineInfo(_player, timelineId) : nullptr;
    if (!info || !areaTypeMatches(timelineType, info->getTimelineType()))
        return false;
    // The corners come out in layer space. Callers that need scene coordinates convert them
    // afterwards, as getAreaRect does.
    return _player->convertToLayerSpaceTimelineVertex4(timelineId, area, Player::kCollidedNone, 0);
}

bool Object::existsArea(int timelineId) const
{
    data::TimelineInfoData* info = getBasePlayer() ? currentTimelineInfo(_player, timelineId) : nullptr;
    // Only the timeline's record is consulted and no corners are worked out, so this says that the
    // current direction has areas on the timeline, not where they are.
    return info && info->getAreaList() && info->getAreaList()->count() > 0;
}

cocos2d::__Array* Object::getAreaArray(const cocos2d::Vec2& offset, int timelineType) const
{
    auto* nodes = cocos2d::__Array::create();
    for (const auto& area : areasWithIds(timelineType)) {
        // The node takes an upright rectangle, so the turn of an area is not carried over;
        // getAreaDataList keeps it. Without areas the array is empty, not null.
        cocos2d::Rect box = area.second.getRect();
        box.origin += offset;
        nodes->addObject(boxNode(box, area.first));
    }
    return nodes;
}

cocos2d::__Array* Object::getAreaDataList(const cocos2d::Vec2& offset, int timelineType) const
{
    auto* list = cocos2d::__Array::create();
    // The offset moves only the first corner, about which the rectangle is turned, so size and
    // angle stay the same.
    for (const auto& area : areasWithIds(timelineType))
        list->addObject(areaDataOfQuad(area.second, offset));
    return list;
}

bool Object::getAreaTotalRect(int timelineType, cocos2d::Vec2& position, cocos2d::Size& size) const
{
    std::vector<Vertex4> areas;
    // On false the position and size keep whatever the caller had in them.
    if (!getTimelineList(timelineType, areas))
        return false;
    const cocos2d::Rect box = Vertex4::getRectMerge(areas);
    position = box.origin;
    size = box.size;
    return true;
}

cocos2d::Node* Object::getAreaNode(int timelineType) const
{
    cocos2d::Vec2 position;
    cocos2d::Size size;
    if (!getAreaTotalRect(timelineType, position, size))
        return nullptr;
    // The merged box belongs to no single timeline, so it is tagged -1 instead of with an id.
    return boxNode(cocos2d::Rect(position, size), -1);
}

cocos2d::Node* Object::getAreaNodeOfTimeline(int timelineId) const
{
    Vertex4 area;
    if (!areaOfTimeline(*this, timelineId, area))
        return nullptr;
    return boxNode(area.getRect(), timelineId);
}

// The two failures differ: without a base player the result is an empty rectangle at the object's
// scene position, while a missing timeline gives one at the origin. A found area is converted from
// layer to scene coordinates.
cocos2d::Rect Object::getAreaRect(int timelineId) const
{
    if (!getBasePlayer())
        return cocos2d::Rect(_scenePosition, cocos2d::Size::ZERO);
    Vertex4 area;
    if (!areaOfTimeline(*this, timelineId, area))
        return cocos2d::Rect::ZERO;
    return Scene::getRectSceneFromCocos2d(area.getRect(), _sceneLayer ? _sceneLayer->getScene() : nullptr);
}

AreaData* Object::getAreaData(int timelineId) const
{
    Vertex4 area;
    if (!areaOfTimeline(*this, timelineId, area))
        return nullptr;
    // Unlike getAreaRect, this keeps the area's turn and stays in layer space, and a missing area
    // gives null.
    return areaDataOfQuad(area, cocos2d::Vec2::ZERO);
}

bool Object::getAreaBackSide(int timelineId) const
{
    return _player && _player->getTimelineBackside(timelineId);
}

void Object::setupDebugDisplayArea()
{
    if (!_player)
        return;
    // A new motion starts with every shape hidden.
    const DebugManager* debug = DebugManager::getInstance();
    // Each kind follows its own debug setting, so calling this again replaces what
    // setVisibleDebugDisplayArea had set for these four.
    _player->setVisibleTimeline(Player::kTimelineWall, debug->getDisplayWallArea());
    _player->setVisibleTimeline(Player::kTimelineAttack, debug->getDisplayAttackArea());
    _player->setVisibleTimeline(Player::kTimelineHit, debug->getDisplayHitArea());
    _player->setVisibleTimeline(Player::kTimelineConnect, debug->getDisplayConnectionArea());
}

void Object::setVisibleDebugDisplayArea(int timelineType, bool visible)
{
    if (_player)
        _player->setVisibleTimeline(timelineType, visible);
}

void Object::setVisibleDebugDisplayAreaAll(bool visible)
{
    if (_player)
        _player->setVisibelTimelineAll(visible);
}

void Object::setVisibleDebugDisplayPlayer(bool visible)
{
    // The cast gives null both without a base player and for one of another class, and the call
    // then does nothing.
    if (auto* sprite = dynamic_cast<SpritePlayer*>(getBasePlayer()))
        sprite->setVisibleDebugDisplay(visible);
}

} // namespace vexa
