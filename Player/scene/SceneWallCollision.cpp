// The scene's wall broad phases: one for the objects of every scene layer, one for those of the
// menu layers. An object's wall step asks for the nodes near it, one object at a time.
#include "scene/Scene.h"

#include "GameManager.h"
#include "collision/CollisionDetaction.h"
#include "data/ProjectData.h"
#include "object/Object.h"
#include "scene/SceneLayer.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace vexa {

namespace {

constexpr int kWallCollisionLevel = 3;
// A larger scene is divided further, until its cells are no larger than this: a wall query reads
// every object of its cell, so the cells keep about as many objects as in a scene of a few screens.
constexpr float kWallCellLength = 400.0f;

int wallCollisionLevel(const cocos2d::Size& size)
{
    int level = kWallCollisionLevel;
    while (level < CollisionDetaction::kMaxLevel &&
           std::max(size.width, size.height) / static_cast<float>(1 << level) > kWallCellLength)
        ++level;
    return level;
}

// A detection over an area of the given size. Its reference node is its own, so that the
// detection holds no node that holds the detection.
CollisionDetaction* createDetection(const cocos2d::Size& size, const CollisionDetaction::Callback& callback)
{
    cocos2d::Node* area = cocos2d::Node::create();
    auto* detection = new (std::nothrow) CollisionDetaction();
    if (!area || !detection)
        return nullptr;
    detection->autorelease();
    area->setContentSize(size);
    if (!detection->init(area, wallCollisionLevel(size), false, callback))
        return nullptr;
    return detection;
}

int cellCount(float length, int tile)
{
    return tile > 0 ? static_cast<int>(std::ceil(length / static_cast<float>(tile))) : 0;
}

} // namespace

void Scene::createWallCollisionDetections()
{
    auto callback = [this](CollisionNode* a, CollisionNode* b) { callbackDetectionWallCollision(a, b); };
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    const cocos2d::Size size(getSceneSize().x, getSceneSize().y);
    _wallCollisionDetection.reset(createDetection(size, callback));
    const int tw = project ? project->getTileWidth() : 0;
    const int th = project ? project->getTileHeight() : 0;
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(getSceneLayerList(), element)
    {
        static_cast<SceneLayer*>(element->getObject())
            ->addCollisionDetaction(nullptr, getWallCollisionDetection(), cellCount(size.width, tw),
                                    cellCount(size.height, th));
    }
    data::SceneData* menuScene = project ? project->getMenuSceneData() : nullptr;
    const cocos2d::Size menuSize = menuScene ? project->getSceneSize(menuScene) : cocos2d::Size::ZERO;
    _wallCollisionDetectionMenu.reset(createDetection(menuSize, callback));
    CCDICT_FOREACH(getMenuLayerList(), element)
    {
        static_cast<SceneLayer*>(element->getObject())
            ->addCollisionDetaction(nullptr, getWallCollisionDetectionMenu(), cellCount(menuSize.width, tw),
                                    cellCount(menuSize.height, th));
    }
}

void Scene::clearWallCollisionDetections()
{
    for (CollisionDetaction* detection : {getWallCollisionDetection(), getWallCollisionDetectionMenu()})
        if (detection)
            detection->clear();
}

CollisionDetaction* Scene::wallCollisionDetectionOf(const Object* object) const
{
    const SceneLayer* layer = object->getSceneLayer();
    return layer && layer->getType() == SceneLayer::kTypeMenu ? getWallCollisionDetectionMenu()
                                                               : getWallCollisionDetection();
}

void Scene::updateWallCollision(Object* object, const std::function<void(CollisionNode*)>& callback)
{
    CollisionNode* node = object ? object->getWallCollisionNode() : nullptr;
    if (!node)
        return;
    CollisionDetaction* detection = wallCollisionDetectionOf(object);
    if (!detection)
        return;
    _wallCollisionObject = object;
    _detectWallCollisionFunc = &callback;
    detection->checkNode(node);
    _wallCollisionObject = nullptr;
    _detectWallCollisionFunc = nullptr;
}

std::uint64_t Scene::getWallQueryMark(const Object* object) const
{
    const CollisionNode* node = object ? object->getWallCollisionNode() : nullptr;
    const CollisionDetaction* detection = node ? wallCollisionDetectionOf(object) : nullptr;
    return detection ? detection->getQueryMark(node) : 0;
}

void Scene::callbackDetectionWallCollision(CollisionNode* a, CollisionNode* b)
{
    if (!_wallCollisionObject || !_detectWallCollisionFunc)
        return;
    if (a->getNode() == _wallCollisionObject)
        (*_detectWallCollisionFunc)(b);
    else if (b->getNode() == _wallCollisionObject)
        (*_detectWallCollisionFunc)(a);
}

} // namespace vexa
