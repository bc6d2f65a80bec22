// The hit instance's step: the object's attack areas against the other objects' hit areas and
// the reverse, hit areas against hit areas, and the portals it touched.
#include "collision/ObjectCollision.h"

#include "GameManager.h"
#include "Vertex4.h"
#include "animation/AnimationDirection.h"
#include "animation/Player.h"
#include "collision/ObjectWallIntersect.h"
#include "data/ObjectData.h"
#include "data/PlayObjectData.h"
#include "object/Object.h"
#include "object/ObjectDamageInvincible.h"
#include "object/ObjectMovement.h"
#include "object/ObjectVisible.h"
#include "object/Portal.h"

#include <vector>

namespace vexa {

namespace {

// Each corner 0.6 further out: areas that only touch along an edge still meet.
Vertex4 grown(Vertex4 quad)
{
    const float d = 0.6f;
    quad[0] += cocos2d::Vec2(-d, d);
    quad[1] += cocos2d::Vec2(d, d);
    quad[2] += cocos2d::Vec2(d, -d);
    quad[3] += cocos2d::Vec2(-d, -d);
    return quad;
}

struct Areas {
    const std::vector<Vertex4>& hit;
    const std::vector<Vertex4>& attack;
};

// Whether the attacker's play data lets it hit the target's group, and the target is not the
// attacker's parent that the attacker may not attack.
bool mayAttack(Object* attacker, Object* target)
{
    const data::PlayObjectData* play = attacker->getPlayObjectData();
    const data::ObjectData* targetDefinition = target->getObjectData();
    if (!play || !targetDefinition)
        return false;
    const int type = targetDefinition->getType();
    return ((type == 0 && play->getHitPlayerGroup()) || (type == 1 && play->getHitEnemyGroup())) &&
           attacker->checkAttackableObject(target);
}

bool hasWallAreas(Object* object)
{
    std::vector<Vertex4> walls;
    return object->getTimelineList(0, walls);
}

void append(Object* owner, ObjectContactList* list, Object* other, int wallBit)
{
    ObjectCollision* collision = owner->getObjectCollision();
    // The pass's lists start empty: the first contact makes room for one of each pair of the owner.
    if (collision && list->empty())
        list->reserve(collision->getPairsMet());
    list->add(other, wallBit);
    if (collision)
        collision->noteContact();
}

// The attacker's attack areas against the target's hit areas; true when a contact counted.
bool attack(Object* attacker, const Areas& attackerAreas, Object* target, const Areas& targetAreas)
{
    // Most pairs have no attack area against a hit area: the play data is not read for them.
    if (attackerAreas.attack.empty() || targetAreas.hit.empty() || !mayAttack(attacker, target))
        return false;
    bool touched = false;
    for (const Vertex4& area : attackerAreas.attack) {
        const Vertex4 reach = grown(area);
        for (const Vertex4& hit : targetAreas.hit) {
            if (!Vertex4::intersectsVertex4(reach, hit))
                continue;
            int attackerSides = 0, targetSides = 0;
            ObjectWallIntersect::getWallBits(reach, hit, &attackerSides, &targetSides, true);
            if (attackerSides == 0 || target->isInvincible())
                continue;
            touched = true;
            ObjectVisible* visible = target->getObjectVisible();
            ObjectDamageInvincible* invincible = visible ? visible->getObjectDamageInvincible() : nullptr;
            if (invincible && !invincible->start())
                continue;
            append(target, target->getCollisionHitAttackList(), attacker, targetSides);
            target->damaged(attacker);
            append(attacker, attacker->getCollisionAttackHitList(), target, attackerSides);
        }
    }
    return touched;
}

bool hitEachOther(Object* a, const Areas& aAreas, Object* b, const Areas& bAreas)
{
    bool touched = false;
    for (const Vertex4& area : aAreas.hit) {
        const Vertex4 reach = grown(area);
        for (const Vertex4& hit : bAreas.hit) {
            if (!Vertex4::intersectsVertex4(reach, hit))
                continue;
            int sides = 0;
            ObjectWallIntersect::getWallBits(reach, hit, &sides, nullptr, true);
            if (sides == 0)
                continue;
            touched = true;
            append(a, a->getCollisionHitHitList(), b, sides);
            append(b, b->getCollisionHitHitList(), a, sides);
        }
    }
    return touched;
}

} // namespace

void ObjectCollision::preparePairs(bool withConnections, std::uint32_t index, std::uint32_t tableSize)
{
    _hitAreas.clear();
    _attackAreas.clear();
    _hasPairRect = false;
    _pairIndex = index;
    _pairTableSize = tableSize;
    _pairsMet = 0;
    reservePairCandidates();
    // A direction's timelines are fixed: it has hit or attack areas in some frames or in none.
    Player* player = _object->getPlayer();
    AnimationDirection* direction = player ? player->getCurrentDirection() : nullptr;
    if (direction != _pairAreasDirection.get()) {
        _pairAreasDirection.reset(direction);
        _pairAreasInDirection = direction && (player->getTimelineCountMax(Player::kTimelineHit) > 0 ||
                                              player->getTimelineCountMax(Player::kTimelineAttack) > 0);
    }
    if (!_pairAreasInDirection)
        return;
    _object->getTimelineList(1, _hitAreas);
    _object->getTimelineList(2, _attackAreas);
    // Without hit or attack areas the object meets no one: its box is not needed.
    if (_hitAreas.empty() && _attackAreas.empty())
        return;
    std::vector<Vertex4> all(_hitAreas);
    all.insert(all.end(), _attackAreas.begin(), _attackAreas.end());
    _object->getTimelineList(0, all);
    if (withConnections)
        _object->getTimelineList(3, all);
    _hasPairRect = !all.empty();
    _pairRect = _hasPairRect ? Vertex4::getRectMerge(all) : cocos2d::Rect::ZERO;
}

bool ObjectCollision::getPairRect(cocos2d::Rect& rect) const
{
    if (_hasPairRect)
        rect = _pairRect;
    return _hasPairRect;
}

bool ObjectCollision::hasPairAreas() const
{
    return !_hitAreas.empty() || !_attackAreas.empty();
}

bool ObjectCollision::mayMeet(const ObjectCollision* a, const ObjectCollision* b)
{
    const bool aHit = !a->_hitAreas.empty(), bHit = !b->_hitAreas.empty();
    return (aHit && bHit) || (aHit && !b->_attackAreas.empty()) || (bHit && !a->_attackAreas.empty());
}

bool ObjectCollision::mayLeaveArrivalPortal(Object* self, cocos2d::__Array* portals)
{
    const std::string& arrival = self->getPortalWarpedName();
    if (arrival.empty())
        return false;
    for (ssize_t i = 0; i < portals->count(); ++i) {
        auto* portal = static_cast<Portal*>(portals->getObjectAtIndex(i));
        // Standing on another portal: that one may be used.
        if (portal->getName() != arrival)
            return true;
        if (self->getInputDirectionId() <= 0)
            continue;
        // Moving in one of the arrival portal's re-entry directions sends the object back.
        data::ObjectData* definition = self->getObjectData();
        const int bit = definition && definition->getMoveType() == 0 ? self->getDispDirectionBit()
                        : self->getObjectMovement() ? 1 << directionOf(self->getObjectMovement()->getDirection())
                                                    : 0;
        if (bit & portal->getRePortalDirectionBit())
            return true;
    }
    return false;
}

void ObjectCollision::update(const cocos2d::__Array* table)
{
    Object* self = _object;
    bool touched = false;
    // Walked in place: only the pair pass before this one adds to it, and nothing takes from it
    // until the end.
    const Areas own{_hitAreas, _attackAreas};
    for (const PlaceList<1>::Entry candidate : _pairCandidates) {
        auto* other = static_cast<Object*>(table->getObjectAtIndex(candidate.place));
        ObjectCollision* theirCollision = other->getObjectCollision();
        if (other->getLayerId() != self->getLayerId() || !theirCollision)
            continue;
        const Areas theirs{theirCollision->_hitAreas, theirCollision->_attackAreas};
        touched = attack(self, own, other, theirs) || touched;
        touched = attack(other, theirs, self, own) || touched;
        touched = hitEachOther(self, own, other, theirs) || touched;
    }
    cocos2d::__Array* portals = _portalList.get();
    if (self->getIsPortalWarped()) {
        if (portals->count() == 0 || mayLeaveArrivalPortal(self, portals))
            self->setIsPortalWarped(false);
    } else if (portals->count() > 0 && hasWallAreas(self) && !GameManager::getInstance()->getIsPortalMoving()) {
        if (self->getCollisionPortalHitList()) {
            self->getCollisionPortalHitList()->addObject(portals->getObjectAtIndex(0));
            noteContact();
        }
        touched = true;
        self->setPortalWarpedName(std::string());
    }
    if (portals->count() > 0)
        portals->removeAllObjects();
    // The pair pass offers the candidates afresh every tick; none is kept.
    releasePairCandidates();
    self->setAttackedFlag(touched);
}

} // namespace vexa
