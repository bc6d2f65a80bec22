// Where an object is, how big it is and which way it faces.
#include "object/Object.h"

#include "GameManager.h"
#include "animation/BasePlayer.h"
#include "animation/Player.h"
#include "data/AnimationData.h"
#include "data/ObjectActionData.h"
#include "data/ObjectMoveDispDirectionSettingData.h"
#include "data/PlayObjectData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "collision/ObjectCollision.h"
#include "collision/WallHitInfoGroup.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace vexa {

namespace {

// The smallest direction 1 to 9 whose bit is set; 0 when none is.
int smallestDirection(int bits)
{
    // Direction n is stored as bit n, so bits 0x50 (directions 4 and 6) give 4. Bit 0 is not
    // looked at.
    for (int n = 1; n <= 9; ++n) {
        if (bits & (1 << n))
            return n;
    }
    return 0;
}

bool coversOneDirection(int bits)
{
    // The mask keeps bits 1 to 9. Subtracting one and masking clears the lowest set bit, so
    // nothing is left when exactly one was set: 0x40 passes, while 0x50 leaves 0x40 and fails.
    const int directions = bits & 0x3fe;
    return directions != 0 && (directions & (directions - 1)) == 0;
}

// The picture's top-left corner relative to the position (engine orientation, y up) and its
// own scale: zero and one without a concrete player.
void innerOriginAndScale(const Player* player, cocos2d::Vec2& origin, cocos2d::Vec2& scale)
{
    const BasePlayer* inner = player ? player->getBasePlayer() : nullptr;
    origin = inner ? inner->getOrigin() : cocos2d::Vec2::ZERO;
    scale = inner ? inner->getInnerScale() : cocos2d::Vec2::ONE;
}

} // namespace

// The delta has y up while the scene position has y down, hence the minus: from (100, 200) a delta
// of (5, 10) leads to (105, 190).
void Object::addPosition(const cocos2d::Vec2& delta)
{
    setPosition(cocos2d::Vec2(_scenePosition.x + delta.x, _scenePosition.y - delta.y));
}

void Object::changePositionInLimitArea(data::SceneData* sceneData)
{
    data::ObjectData* definition = getObjectData();
    ObjectCollision* walls = getObjectWallCollision();
    if (!sceneData || !definition || definition->getType() != data::ObjectData::PlayerGroup || !walls)
        return;
    // The limit area is converted to engine coordinates because the wall areas it is compared with
    // are in them.
    const cocos2d::Rect area = Scene::getRectCocos2dFromScene(
        cocos2d::Rect(sceneData->getLimitAreaX(), sceneData->getLimitAreaY(), sceneData->getLimitAreaWidth(),
                      sceneData->getLimitAreaHeight()),
        _sceneLayer ? _sceneLayer->getScene() : nullptr);
    // Before the first wall step the previous wall areas are those of the placement.
    if (walls->getOldWallHitInfoGroup()->getRect().equals(cocos2d::Rect::ZERO))
        walls->lateUpdateWallHitInfoGroup();
    const cocos2d::Rect rect = walls->getOldWallHitInfoGroup()->getRect();
    // Wall areas of no size (a frame scaled to nothing) have no extent to keep inside: held against
    // a scene without limit tiles they would pull the object to the area's corner.
    if (rect.size.width <= 0.0f || rect.size.height <= 0.0f || rect.size.width > area.size.width ||
        rect.size.height > area.size.height)
        return;
    // The wall box is no larger than the area at this point, so it can stick out on one side per
    // axis at most. With an area from 0 to 800 and a box from 780 to 830, dx is 800 - 830 = -30.
    float dx = 0.0f;
    if (rect.getMinX() < area.getMinX())
        dx = area.getMinX() - rect.getMinX();
    else if (rect.getMaxX() > area.getMaxX())
        dx = area.getMaxX() - rect.getMaxX();
    // Engine coordinates: the top is the larger y.
    float dy = 0.0f;
    if (rect.getMaxY() > area.getMaxY())
        dy = area.getMaxY() - rect.getMaxY();
    else if (rect.getMinY() < area.getMinY())
        dy = area.getMinY() - rect.getMinY();
    if (dx == 0.0f && dy == 0.0f)
        return;
    addPosition(cocos2d::Vec2(dx, dy));
    // The wall step takes the distance from the old position as the object's move. Without this
    // line it would count the push back into the area as movement.
    setOldPosition(_scenePosition);
    // The stored wall areas still describe the place before the shift, so they are taken again.
    walls->lateUpdateWallHitInfoGroup();
}

const cocos2d::Size& Object::getContentSize() const
{
    return _player ? _player->getContentSize() : cocos2d::Size::ZERO;
}

// The result is in scene coordinates with y down, so the picture's upward offset is subtracted.
// Object scale and the player's own scale multiply: at position y 200, an offset of 30 and a
// combined scale of 2 put the top at 140.
cocos2d::Rect Object::getRect() const
{
    cocos2d::Vec2 origin, inner;
    innerOriginAndScale(_player, origin, inner);
    const float sx = _scale.x * inner.x, sy = _scale.y * inner.y;
    const cocos2d::Size& size = getContentSize();
    return cocos2d::Rect(_scenePosition.x + origin.x * sx, _scenePosition.y - origin.y * sy, size.width * sx,
                         size.height * sy);
}

cocos2d::Vec2 Object::getCenterPosition() const
{
    const cocos2d::Rect rect = getRect();
    return cocos2d::Vec2(rect.origin.x + rect.size.width * 0.5f, rect.origin.y + rect.size.height * 0.5f);
}

cocos2d::Vec2 Object::getFootPosition() const
{
    const cocos2d::Vec2 centre = getCenterPosition();
    return cocos2d::Vec2(centre.x, centre.y + getContentSize().height * 0.5f);
}

cocos2d::Vec2 Object::getLeftDownPosition() const
{
    cocos2d::Vec2 origin, inner;
    innerOriginAndScale(_player, origin, inner);
    return cocos2d::Vec2(_scenePosition.x + origin.x, _scenePosition.y - origin.y);
}

void Object::setMoveDirection(int direction)
{
    // Leaving early on an unchanged direction keeps the old value meaningful: after 4, 6, 6 it is
    // still 4, the last different direction.
    if (direction == _moveDirection)
        return;
    _moveDirectionOld = _moveDirection;
    _moveDirection = direction;
}

void Object::setDispDirection(int direction)
{
    if (direction == _dispDirection)
        return;
    _dispDirectionOld = _dispDirection;
    _dispDirection = direction;
    // Straight up (8) and down (2) match neither branch, so the object keeps the side it last
    // faced.
    if (getObjectData() && getObjectData()->getMoveType() == 0) {
        if (direction == 3 || direction == 6 || direction == 9)
            _facingLeft = false;
        else if (direction == 1 || direction == 4 || direction == 7)
            _facingLeft = true;
    }
}

int Object::getCurrentDirectionBit() const
{
    data::DirectionData* current = getCurrentDirectionData();
    return current ? current->getDirectionBit() : 0;
}

int Object::calcDispDirection(data::DirectionData* direction) const
{
    if (!direction)
        direction = getCurrentDirectionData();
    if (!direction)
        return 0;
    int bits = direction->getDirectionBit();
    if (direction->getAutoGeneration()) {
        const int gameType = currentProjectData() ? currentProjectData()->getGameType() : data::ProjectData::SideView;
        if (gameType == data::ProjectData::SideView)
            bits = directionBit(6);
        else if (gameType == data::ProjectData::TopView)
            bits = directionBit(2);
    }
    return smallestDirection(bits);
}

data::DirectionData* Object::getDirectionData(int bits, int fallbackBits, data::MotionData* motion,
                                              data::DirectionData* current) const
{
    if (!motion)
        return nullptr;
    // Knowing the current direction changes the order of choice: first an entry that covers just
    // one direction and matches the bits, then the current entry if it fits, and last the motion's
    // own lookup with the fallback bits.
    if (current) {
        data::DirectionData* single = nullptr;
        bool currentInMotion = false;
        cocos2d::DictElement* element = nullptr;
        CCDICT_FOREACH(motion->getDirectionList(), element)
        {
            auto* direction = data::refAs<data::DirectionData>(element->getObject());
            if (!direction)
                continue;
            if (!single && coversOneDirection(direction->getDirectionBit()) && (direction->getDirectionBit() & bits))
                single = direction;
            // The current direction may belong to another motion, so it can be kept only if this
            // motion's list contains the same object.
            if (direction == current)
                currentInMotion = true;
        }
        if (single)
            return single;
        if (currentInMotion && (current->getDirectionBit() & bits))
            return current;
    }
    return motion->getDirectionDataByDirectionBit(bits, fallbackBits);
}

// Picks the direction entry for a motion and may turn the object on the way: setDispDirection is
// called when the move direction decides the display. A motion id of -1 means the action's own
// motion, and the result is -1 when no motion or entry is found.
int Object::getAnimDirectionId(data::ObjectData* definition, data::ObjectActionData* action, int motionId)
{
    if (motionId == -1 && action)
        motionId = action->getAnimMotionId();
    data::AnimationData* animation =
        definition && currentProjectData() ? currentProjectData()->getAnimationData(definition->getAnimationId())
                                           : nullptr;
    data::MotionData* motion = animation ? animation->getMotionData(motionId) : nullptr;
    if (!motion)
        return -1;
    data::DirectionData* current = getCurrentDirectionData();
    // Both bits are read before the display direction can change below, so dispBit keeps
    // describing the display as it was on entry.
    const int moveBit = getMoveDirectionBit();
    const int dispBit = getDispDirectionBit();
    data::DirectionData* result = getDirectionData(moveBit, dispBit, motion, current);
    // The display direction is independent of movement in two cases: the action is listed in the
    // move and display direction setting, or the object has a parent and its definition takes over
    // the display direction. The entry is then chosen by display alone and the object is not
    // turned.
    const bool keepDisplay =
        (definition->getMoveDispDirectionSettingFlag() && definition->getMoveDispDirectionSetting() && action &&
         definition->getMoveDispDirectionSetting()->checkExistsActionInfo(static_cast<int>(action->getId()))) ||
        (getOwnParentObject() && definition->getTakeoverDispDirection());
    if (keepDisplay) {
        result = getDirectionData(dispBit, dispBit, motion, current);
    } else if (result) {
        const bool covers = _moveDirection >= 0 && (result->getDirectionBit() & moveBit);
        if (covers || (result->getAutoGeneration() && _moveDirection > 0)) {
            setDispDirection(_moveDirection);
        } else if (current && !(result->getDirectionBit() & dispBit)) {
            // The entry found covers neither the move nor the display direction. For example, with
            // move 6, display 4 and an entry for 2 only, the display turns to 2. The lookup is
            // then repeated without the outdated display bit as fallback.
            setDispDirection(smallestDirection(result->getDirectionBit()));
            result = getDirectionData(moveBit, moveBit, motion, current);
        }
    }
    return result ? static_cast<int>(result->getId()) : -1;
}

} // namespace vexa

namespace vexa {

namespace {

// The move along one axis that puts a coordinate on the nearest multiple of the tile size.
// Fractions count too: an object that moved by part of a pixel still lands on the corner.
float cornerCorrection(float coordinate, int tile)
{
    const float size = static_cast<float>(tile);
    // The remainder keeps the coordinate's sign, so both sides of zero work. With 32-pixel tiles,
    // 70 leaves 6 and moves by -6 to 64; 90 leaves 26 and moves by 6 to 96; -20 moves by -12 to
    // -32. An exact half goes away from zero.
    const float rest = std::fmod(coordinate, size);
    float correction = -rest;
    if (std::abs(rest) * 2.0f >= size)
        correction += rest > 0.0f ? size : -size;
    return correction;
}

} // namespace

void Object::absorbToTileCorners()
{
    data::ProjectData* proj = currentProjectData();
    Scene* scene = _sceneLayer ? _sceneLayer->getScene() : nullptr;
    // Tile sizes must be positive, because cornerCorrection divides by them.
    if (!proj || !scene || proj->getTileWidth() <= 0 || proj->getTileHeight() <= 0)
        return;
    // The wall areas give the box; without any (or only empty ones), the hit areas.
    auto areaBox = [this](int type, cocos2d::Rect& box) {
        return getAreaTotalRect(type, box.origin, box.size) && (box.size.width > 0.0f || box.size.height > 0.0f);
    };
    cocos2d::Rect box;
    if (!areaBox(Player::kTimelineWall, box) && !areaBox(Player::kTimelineHit, box))
        return;
    // Tiles are laid from the scene's top left: corners are snapped in scene coordinates.
    const cocos2d::Vec2 corners[3] = {{box.getMinX(), box.getMinY()}, {box.getMaxX(), box.getMinY()},
                                      {box.getMaxX(), box.getMaxY()}};
    cocos2d::Vec2 best;
    bool found = false;
    for (const cocos2d::Vec2& corner : corners) {
        const cocos2d::Vec2 scenePoint = Scene::getPositionCocos2dFromScene(corner, scene);
        const cocos2d::Vec2 correction(cornerCorrection(scenePoint.x, proj->getTileWidth()),
                                       cornerCorrection(scenePoint.y, proj->getTileHeight()));
        // The corner with the shortest move wins, and the earlier one on a tie. The found flag is
        // needed because best starts as a zero move, which no correction could beat.
        if (!found || correction.lengthSquared() < best.lengthSquared()) {
            best = correction;
            found = true;
        }
    }
    // The correction is already in scene coordinates, so it is added directly; addPosition would
    // flip its y.
    setPosition(_scenePosition + best);
    // As with the limit area, the jump to the corner must not reach the next wall step as
    // movement.
    setOldPosition(_scenePosition);
    data::PlayObjectData* play = getPlayObjectData();
    for (int id : {kVariableX, kVariableY}) {
        data::PlayVariableData* variable = play ? play->getVariableData(id) : nullptr;
        // The position variables are given the snapped coordinates, except those that already hold
        // an external value.
        if (variable && !variable->isExternalValue())
            variable->setExternalValue(id == kVariableX ? _scenePosition.x : _scenePosition.y);
    }
}

} // namespace vexa
