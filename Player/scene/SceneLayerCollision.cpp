// The layer's object-pair broad phase: which objects of the layer may meet this tick, handed to
// each object's hit collision, which records the attack, hit and portal contacts.
#include "scene/SceneLayer.h"

#include "Vertex4.h"
#include "animation/Player.h"
#include "collision/CollisionComponent.h"
#include "collision/CollisionDetaction.h"
#include "collision/ObjectCollision.h"
#include "object/Object.h"
#include "scene/Scene.h"

#include <algorithm>
#include <new>

namespace vexa {

namespace {

constexpr int kLayerCollisionLevel = 3;

void giveCollisionComponent(Object* object, CollisionDetaction* detection, int id)
{
    if (!object || !detection)
        return;
    const std::string name = "CollisionComponent" + std::to_string(id);
    // An object that moves to another layer or scene leaves the detection it was in.
    if (auto* current = dynamic_cast<CollisionComponent*>(object->getComponent(name))) {
        if (current->getDetaction() == detection)
            return;
        object->removeComponent(current);
    }
    if (CollisionComponent* component = CollisionComponent::create(detection, id))
        object->addComponent(component);
}

// One object of a pair the broad phase offers, with its hit instance and the box of its areas.
struct PairSide {
    Object* object = nullptr;
    ObjectCollision* collision = nullptr;
    cocos2d::Rect rect;
};

// Both sides of the pair; false for objects whose areas can give no contact, or that the pass's
// table does not hold, which are not handed on.
bool takePair(CollisionNode* a, CollisionNode* b, const cocos2d::__Array* table, PairSide& first, PairSide& second)
{
    first.object = a->getObject();
    second.object = b->getObject();
    first.collision = first.object ? first.object->getObjectCollision() : nullptr;
    second.collision = second.object ? second.object->getObjectCollision() : nullptr;
    return first.collision && second.collision && ObjectCollision::mayMeet(first.collision, second.collision) &&
           first.collision->getPairRect(first.rect) && second.collision->getPairRect(second.rect) &&
           first.collision->isInPairPass(table) && second.collision->isInPairPass(table);
}

// The passes over every object's hit collision are short steps over scattered objects: the
// loads of the next ones are asked for well ahead. This is the contact pass's.
void prefetchContactsAhead(cocos2d::__Array* objects, ssize_t index)
{
    if (auto* ahead = static_cast<Object*>(objects->getObjectAtIndex(index + 16)))
        ahead->prefetchContactPassFields();
    if (auto* ahead = static_cast<Object*>(objects->getObjectAtIndex(index + 8)))
        ahead->prefetchCollision();
}

// The pair pass reads each object's current animation direction, three records down from its
// player: one record a step, each asked for once the one above it is in. Its steps are short, so
// the stages lie further apart than the contact pass's.
void prefetchPairsAhead(cocos2d::__Array* objects, ssize_t index)
{
    constexpr ssize_t kStage = 8;
    if (auto* ahead = static_cast<Object*>(objects->getObjectAtIndex(index + 4 * kStage)))
        ahead->prefetchPairPassFields();
    if (auto* ahead = static_cast<Object*>(objects->getObjectAtIndex(index + 3 * kStage))) {
        ahead->prefetchCollision();
        ahead->prefetchCurrentDirectionLookup(0);
    }
    for (int step = 1; step < 3; ++step) {
        if (auto* ahead = static_cast<Object*>(objects->getObjectAtIndex(index + (3 - step) * kStage)))
            ahead->prefetchCurrentDirectionLookup(step);
    }
}

} // namespace

void SceneLayer::createCollisionDetaction(bool menu)
{
    // The detection spans a node of its own, so that it holds nothing that holds it.
    cocos2d::Node* area = cocos2d::Node::create();
    auto* detection = new (std::nothrow) CollisionDetaction();
    if (!area || !detection)
        return;
    detection->autorelease();
    area->setContentSize(getContentSize());
    auto handler = menu ? CollisionDetaction::Callback(
                              [this](CollisionNode* a, CollisionNode* b) { onMenuLayerPair(a, b); })
                        : CollisionDetaction::Callback(
                              [this](CollisionNode* a, CollisionNode* b) { onSceneLayerPair(a, b); });
    if (detection->init(area, kLayerCollisionLevel, false, handler))
        _collisionDetaction.reset(detection);
}

void SceneLayer::addCollisionDetaction(Object* object)
{
    if (!object)
        return;
    giveCollisionComponent(object, getCollisionDetaction(), 0);
    if (Scene* scene = getScene()) {
        giveCollisionComponent(object, getType() == kTypeMenu ? scene->getWallCollisionDetectionMenu()
                                                   : scene->getWallCollisionDetection(),
                     1);
    }
    object->unscheduleUpdate();
}

void SceneLayer::addCollisionDetaction(CollisionDetaction* first, CollisionDetaction* wallDetection,
                                       int /*tilesX*/, int /*tilesY*/)
{
    // The layer joins its first population to its own detection this way; the scene passes none.
    cocos2d::__Array* objects = getObjectList();
    for (ssize_t i = 0; objects && i < objects->count(); ++i) {
        auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
        giveCollisionComponent(object, first, 0);
        giveCollisionComponent(object, wallDetection, 1);
        object->unscheduleUpdate();
    }
}

void SceneLayer::onSceneLayerPair(CollisionNode* a, CollisionNode* b)
{
    PairSide first, second;
    if (!_pairTable.get() || !takePair(a, b, _pairTable.get(), first, second))
        return;
    // Widened so that areas 1 unit apart still meet.
    auto widened = [](const cocos2d::Rect& r) {
        return cocos2d::Rect(r.origin.x - 0.6f, r.origin.y - 0.6f, r.size.width + 1.2f, r.size.height + 1.2f);
    };
    const bool firstMeets = widened(first.rect).intersectsRect(second.rect);
    const bool secondMeets = widened(second.rect).intersectsRect(first.rect);
    // A side whose areas reach the other meets it for both: the earlier step of two that do.
    if (firstMeets && (!secondMeets || first.collision->stepsBefore(*second.collision)))
        first.collision->addPairCandidate(*second.collision);
    else if (secondMeets)
        second.collision->addPairCandidate(*first.collision);
}

void SceneLayer::onMenuLayerPair(CollisionNode* a, CollisionNode* b)
{
    PairSide first, second;
    if (_pairTable.get() && takePair(a, b, _pairTable.get(), first, second) &&
        first.rect.intersectsRect(second.rect)) {
        // The earlier step of the two meets the other for both.
        if (first.collision->stepsBefore(*second.collision))
            first.collision->addPairCandidate(*second.collision);
        else
            second.collision->addPairCandidate(*first.collision);
    }
}

void SceneLayer::updateObjectCollisions()
{
    cocos2d::__Array* objects = getObjectList();
    // The objects of the pass, held until it ends: the pairs name them by their places here.
    _pairTable.reset(objects ? cocos2d::__Array::createWithArray(objects) : nullptr);
    cocos2d::__Array* table = _pairTable.get();
    bool anyAreas = false;
    // Every object's contacts of the last tick go before any object records new ones.
    // Only objects with a hit collision get contacts, and only those that noted one have lists to clear.
    for (ssize_t i = 0; table && i < table->count(); ++i) {
        prefetchPairsAhead(table, i);
        auto* object = static_cast<Object*>(table->getObjectAtIndex(i));
        if (ObjectCollision* collision = object->getObjectCollision()) {
            if (collision->takeContacts()) {
                for (ObjectContactList* list : {object->getCollisionAttackHitList(), object->getCollisionHitAttackList(),
                                                object->getCollisionHitHitList()})
                    list->clear();
                if (cocos2d::__Array* portals = object->getCollisionPortalHitList(); portals && portals->count() > 0)
                    portals->removeAllObjects();
            }
            collision->preparePairs(getType() == kTypeMenu, static_cast<std::uint32_t>(i),
                                    static_cast<std::uint32_t>(table->count()));
            anyAreas = anyAreas || collision->hasPairAreas();
        }
    }
    // Pairs can only come of hit and attack areas; portals are offered to each object directly.
    if (CollisionDetaction* detection = getCollisionDetaction(); detection && anyAreas)
        detection->update();
    // A portal contact comes only of the object's own step: the objects that noted none after it
    // have nothing to hand to portals, and the last pass need not load them.
    // The steps go in the table's order: each pair is in the list of the earlier of its two.
    _contactedObjects.clear();
    for (ssize_t i = 0; table && i < table->count(); ++i) {
        prefetchContactsAhead(table, i);
        auto* object = static_cast<Object*>(table->getObjectAtIndex(i));
        offerPortals(object);
        if (ObjectCollision* collision = object->getObjectCollision()) {
            collision->update(table);
            if (collision->hasContacts())
                _contactedObjects.push_back(object);
        }
    }
    // The walk goes over the live list, not the noted pointers: an activation may take objects away.
    std::sort(_contactedObjects.begin(), _contactedObjects.end());
    for (ssize_t i = 0; objects && !_contactedObjects.empty() && i < objects->count(); ++i) {
        auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
        if (std::binary_search(_contactedObjects.begin(), _contactedObjects.end(), object))
            object->updatePortalActivation();
    }
    _pairTable.reset(nullptr);
}

} // namespace vexa
