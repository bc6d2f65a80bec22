// The object's body in the physics world, built from its wall areas.
#include "object/Object.h"

#include "animation/Player.h"
#include "data/ObjectPhysicsSettingData.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsShapeBox.h"
#include "physics/PhysicsBase.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <vector>

namespace vexa {

namespace {

constexpr int kBodyGroup = 1;
constexpr int kFollowingGroup = -1;

data::ObjectPhysicsSettingData* physicsSettingOf(data::ObjectData* definition)
{
    return definition && definition->getPhysicsSettingFlag() ? definition->getPhysicsSetting() : nullptr;
}

// The bits of the groups the body never collides with, kept as the body's tag.
int nonCollisionBits(data::ObjectPhysicsSettingData* setting)
{
    int bits = 0;
    cocos2d::__Array* groups = setting->getNonCollisionGroup();
    for (ssize_t i = 0; groups && i < groups->count(); ++i) {
        if (auto* group = dynamic_cast<cocos2d::__Integer*>(groups->getObjectAtIndex(i))) {
            if (group->getValue() >= 0 && group->getValue() < 31)
                bits |= 1 << group->getValue();
        }
    }
    return bits;
}

} // namespace

void Object::addWallAreaShapes(cocos2d::PhysicsBody* body, const cocos2d::PhysicsMaterial& material) const
{
    std::vector<Vertex4> areas;
    getTimelineList(0, areas);
    const cocos2d::Vec2 origin = _player->getPosition();
    for (const Vertex4& area : areas) {
        const cocos2d::Rect rect = area.getRect();
        if (rect.size.width <= 0.0f || rect.size.height <= 0.0f)
            continue;
        const cocos2d::Vec2 centre(rect.getMidX(), rect.getMidY());
        body->addShape(cocos2d::PhysicsShapeBox::create(rect.size, material, centre - origin));
    }
}

void Object::setupPhysicsBody(bool create)
{
    data::ObjectPhysicsSettingData* setting = physicsSettingOf(getObjectData());
    if (!setting || !_player)
        return;
    const bool affected = setting->getPhysicsAffected();
    const bool affects = setting->getAffectPhysics();
    const bool follows = setting->getFollowConnectedPhysics();
    if (create) {
        if (_physicsNode)
            return;
        cocos2d::PhysicsMaterial material(0.1f, 0.5f, 0.5f);
        float mass = cocos2d::PHYSICS_INFINITY;
        if (affected) {
            material = cocos2d::PhysicsMaterial(static_cast<float>(setting->getDensity()),
                                                static_cast<float>(setting->getRepulsion()),
                                                static_cast<float>(setting->getFriction()));
            mass = static_cast<float>(setting->getMass());
        } else {
            material = cocos2d::PhysicsMaterial(affects ? 1000.0f : cocos2d::PHYSICS_INFINITY, 0.5f, 1.0f);
            mass = affects ? 2147483648.0f : cocos2d::PHYSICS_INFINITY;
        }
        _physicsMaterial = material;
        auto* body = cocos2d::PhysicsBody::create();
        if (!body)
            return;
        if (follows) {
            body->addShape(cocos2d::PhysicsShapeBox::create(cocos2d::Size(1.0f, 1.0f), material, cocos2d::Vec2::ZERO));
            mass = 0.01f;
        } else {
            addWallAreaShapes(body, material);
        }
        body->setMass(mass);
        body->setDynamic(true);
        body->setGravityEnable(follows);
        body->setRotationEnable(follows);
        body->setGroup(follows ? kFollowingGroup : kBodyGroup);
        body->setCategoryBitmask(0);
        body->setCollisionBitmask(0);
        body->setTag(nonCollisionBits(setting));
        auto* node = cocos2d::Node::create();
        node->setPhysicsBody(body);
        node->unscheduleUpdate();
        node->setPosition(_player->getPosition());
        node->setContentSize(_player->getContentSize());
        addChild(node);
        node->retain();
        _physicsNode = node;
        setScenePartsId(DEFAULT_SCENE_PARTS_ID);
        setPhyiscBitMask(getPhyiscBitMask());
        return;
    }
    cocos2d::PhysicsBody* body = _physicsNode ? _physicsNode->getPhysicsBody() : nullptr;
    if (!body || follows)
        return;
    if (affected) {
        // The collision's push-back moves the body, and the object goes where the body is: its
        // own position too, or its next move and wall step would start from where it was.
        _physicsNode->setPosition(_physicsNode->getPosition() + getCollisionPushBackVec());
        setCollisionPushBackVec(cocos2d::Vec2::ZERO);
        placeAtPhysicsNode();
    } else {
        _physicsNode->setPosition(_player->getPosition());
        _physicsNode->setRotation(_player->getRotation());
    }
    // The wall areas change with the animation: the shapes follow them.
    body->removeAllShapes();
    addWallAreaShapes(body, _physicsMaterial);
    body->setGroup(kBodyGroup);
    body->setContactTestBitmask(0x7fffffff);
    if (!affected)
        body->resetForces();
}

void Object::placeAtPhysicsNode()
{
    if (!_physicsNode || !_player)
        return;
    const Scene* scene = _sceneLayer ? _sceneLayer->getScene() : nullptr;
    setPosition(Scene::getPositionSceneFromCocos2d(_physicsNode->getPosition(), scene));
    _player->setPosition(_physicsNode->getPosition());
    data::ObjectData* definition = getObjectData();
    if (definition->getType() == 0 && definition->getMoveDispDirectionSettingFlag())
        return;
    // An affected body turns only with its object, which shows that turn already: the picture
    // takes what the body turned beyond it, or it would turn twice.
    data::ObjectPhysicsSettingData* setting = physicsSettingOf(definition);
    const bool carriedByItsParts = setting && setting->getFollowConnectedPhysics();
    _player->setCenterRotation(_physicsNode->getRotation() - (carriedByItsParts ? 0.0f : _player->getRotation()));
}

bool Object::carriedByPhysics() const
{
    const data::ObjectPhysicsSettingData* setting = physicsSettingOf(getObjectData());
    return setting && (setting->getPhysicsAffected() || setting->getFollowConnectedPhysics());
}

void Object::moveBodyBy(const cocos2d::Vec2& move)
{
    // Physics moves the body: the frame's move becomes its velocity (48 a second for a unit a frame).
    if (cocos2d::PhysicsBody* body = _physicsNode ? _physicsNode->getPhysicsBody() : nullptr)
        body->setVelocity(move * 48.0f);
}

void Object::removeAllPhysicsParts()
{
    cocos2d::__Array* layerParts = _sceneLayer ? _sceneLayer->getPhysicsObjectList() : nullptr;
    // A pin that follows nothing is drawn with the object without being one of its parts: it goes too.
    const cocos2d::__Array* lists[] = {getPhysicsPartsList(), getDrawBackPhysicsPartsList(),
                                       getDrawFrontPhysicsPartsList()};
    for (const cocos2d::__Array* parts : lists) {
        for (ssize_t i = 0; parts && i < parts->count(); ++i) {
            auto* part = static_cast<cocos2d::Node*>(parts->getObjectAtIndex(i));
            if (auto* physicsPart = dynamic_cast<PhysicsBase*>(part))
                physicsPart->clear();
            part->removeFromParentAndCleanup(true);
            if (layerParts)
                layerParts->removeObject(part);
        }
    }
    for (cocos2d::__Array* list : {getPhysicsPartsList(), getDrawBackPhysicsPartsList(), getDrawFrontPhysicsPartsList()}) {
        if (list)
            list->removeAllObjects();
    }
    if (!_physicsNode)
        return;
    _physicsNode->removeFromParentAndCleanup(true);
    _physicsNode->release();
    _physicsNode = nullptr;
}

} // namespace vexa
