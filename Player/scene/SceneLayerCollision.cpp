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
    auto* first = dynamic_cast<Object*>(a->getNode());
    auto* second = dynamic_cast<Object*>(b->getNode());
    ObjectCollision* c1 = first ? first->getObjectCollision() : nullptr;
    ObjectCollision* c2 = second ? second->getObjectCollision() : nullptr;
    cocos2d::Rect r1, r2;
    // Objects whose areas can give no contact are not handed on.
    if (!c1 || !c2 || !ObjectCollision::mayMeet(c1, c2) || !c1->getPairRect(r1) || !c2->getPairRect(r2))
        return;
    // Widened so that areas 1 unit apart still meet.
    auto widened = [](const cocos2d::Rect& r) {
        return cocos2d::Rect(r.origin.x - 0.6f, r.origin.y - 0.6f, r.size.width + 1.2f, r.size.height + 1.2f);
    };
    if (widened(r1).intersectsRect(r2))
        c1->addObject(second);
    if (widened(r2).intersectsRect(r1))
        c2->addObject(first);
}

void SceneLayer::onMenuLayerPair(CollisionNode* a, CollisionNode* b)
{
    auto* first = dynamic_cast<Object*>(a->getNode());
    auto* second = dynamic_cast<Object*>(b->getNode());
    ObjectCollision* c1 = first ? first->getObjectCollision() : nullptr;
    ObjectCollision* c2 = second ? second->getObjectCollision() : nullptr;
    cocos2d::Rect r1, r2;
    if (!c1 || !c2 || !ObjectCollision::mayMeet(c1, c2) || !c1->getPairRect(r1) || !c2->getPairRect(r2))
        return;
    if (r1.intersectsRect(r2)) {
        c1->addObject(second);
        c2->addObject(first);
    }
}

void SceneLayer::updateObjectCollisions()
{
    cocos2d::__Array* objects = getObjectList();
    bool anyAreas = false;
    // Every object's contacts of the last tick go before any object records new ones.
    for (ssize_t i = 0; objects && i < objects->count(); ++i) {
        auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
        for (cocos2d::__Array* list : {object->getCollisionAttackHitList(), object->getCollisionHitAttackList(),
                                       object->getCollisionHitHitList(), object->getCollisionPortalHitList()})
            if (list && list->count() > 0)
                list->removeAllObjects();
        if (ObjectCollision* collision = object->getObjectCollision()) {
            collision->preparePairs(getType() == kTypeMenu);
            anyAreas = anyAreas || collision->hasPairAreas();
        }
    }
    // Pairs can only come of hit and attack areas (the layer registers no portals).
    if (CollisionDetaction* detection = getCollisionDetaction(); detection && anyAreas)
        detection->update();
    for (ssize_t i = 0; objects && i < objects->count(); ++i) {
        auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
        if (ObjectCollision* collision = object->getObjectCollision())
            collision->update();
    }
}

} // namespace vexa
