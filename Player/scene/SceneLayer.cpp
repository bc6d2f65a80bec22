#include "scene/SceneLayer.h"

#include "2d/CCParticleSystem.h"
#include "GameManager.h"
#include "data/PlayData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "object/Object.h"
#include "Random.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/Scene.h"
#include "scene/Shader.h"
#include "scene/ShaderValue.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <new>
#include <vector>

namespace vexa {

namespace {

template <class Init>
SceneLayer* makeLayer(SceneLayer* layer, Init init)
{
    if (layer && init(layer)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

data::ProjectData* project()
{
    return GameManager::getInstance()->getProjectData();
}

} // namespace

// Allocation through a derived helper keeps the constructor protected.
struct SceneLayerAlloc : SceneLayer {
    using SceneLayer::init;
    using SceneLayer::initMenu;
    using SceneLayer::initSimple;
};

SceneLayer* SceneLayer::create(Scene* scene, data::SceneData* sceneData, int layerId, bool skipIgnored,
                               bool blendAdditive, int startPointGroupIndex)
{
    return makeLayer(new (std::nothrow) SceneLayerAlloc(), [&](SceneLayer* layer) {
        return layer->init(scene, sceneData, layerId, skipIgnored, blendAdditive, startPointGroupIndex);
    });
}

SceneLayer* SceneLayer::createSimple(Scene* scene, data::SceneData* sceneData, int layerId, const cocos2d::Size& size,
                                     bool blendAdditive)
{
    return makeLayer(new (std::nothrow) SceneLayerAlloc(), [&](SceneLayer* layer) {
        return layer->initSimple(scene, sceneData, layerId, size, blendAdditive);
    });
}

SceneLayer* SceneLayer::createMenu(Scene* scene, data::SceneData* sceneData, int layerId, const cocos2d::Size& size,
                                   bool blendAdditive)
{
    return makeLayer(new (std::nothrow) SceneLayerAlloc(), [&](SceneLayer* layer) {
        return layer->initMenu(scene, sceneData, layerId, size, blendAdditive);
    });
}

SceneLayer::~SceneLayer() = default;

bool SceneLayer::initLayer(Scene* scene, data::SceneData* sceneData, int type, int layerId, const cocos2d::Size& size,
                          bool blendAdditive)
{
    if (!Node::init() || !scene)
        return false;
    _scene = scene;
    setType(type);
    setSceneData(sceneData);
    setContentSize(size);
    setLayerId(layerId);
    setLayerData(sceneData ? sceneData->getLayer(layerId) : nullptr);
    setBlendAdditive(blendAdditive);
    return true;
}

void SceneLayer::createPartLists()
{
    setIsVisible(true);
    setPhysicsObjectList(cocos2d::__Array::create());
    setTileMapList(cocos2d::__Array::create());
    setPortalObjectList(cocos2d::__Array::create());
    setSlopeList(cocos2d::__Array::create());
    setLoopCourseList(cocos2d::__Array::create());
    _objectId = 0;
}

bool SceneLayer::finishLayer(data::SceneData* sceneData, int layerId, bool blendAdditive, bool hudOnTop)
{
    setSceneSpriteList(cocos2d::__Array::create());
    // Later layers draw over earlier ones; the two extra places are the background's.
    const int layerCount = sceneData && sceneData->getLayerList() ? static_cast<int>(sceneData->getLayerList()->count()) : 0;
    const int n = hudOnTop && layerId == data::SceneData::HUD_LAYER_ID ? layerCount : layerId;
    if (!createRenderTexture(blendAdditive, layerCount + 2 - n))
        return false;
    setRemoveShaderList(cocos2d::__Array::create());
    return true;
}

bool SceneLayer::init(Scene* scene, data::SceneData* sceneData, int layerId, bool skipIgnored, bool blendAdditive,
                      int startPointGroupIndex)
{
    const cocos2d::Size size(scene ? scene->getSceneSize().x : 0.0f, scene ? scene->getSceneSize().y : 0.0f);
    if (!initLayer(scene, sceneData, kTypeScene, layerId, size, blendAdditive))
        return false;
    createPartLists();
    populate(false, skipIgnored, startPointGroupIndex);
    if (!finishLayer(sceneData, layerId, blendAdditive, false))
        return false;
    _firstUpdate = true;
    return true;
}

bool SceneLayer::initSimple(Scene* scene, data::SceneData* sceneData, int layerId, const cocos2d::Size& size,
                            bool blendAdditive)
{
    if (!initLayer(scene, sceneData, kTypeScene, layerId, size, blendAdditive))
        return false;
    _objectId = 0;
    setObjectList(cocos2d::__Array::create());
    setCreateObjectList(cocos2d::__Array::create());
    setUncreateObjectList(cocos2d::__Array::create());
    setDeleteObjectList(cocos2d::__Array::create());
    setSlopeList(cocos2d::__Array::create());
    setPhysicsObjectList(cocos2d::__Array::create());
    return finishLayer(sceneData, layerId, blendAdditive, true);
}

bool SceneLayer::initMenu(Scene* scene, data::SceneData* sceneData, int layerId, const cocos2d::Size& size,
                          bool blendAdditive)
{
    if (!initLayer(scene, sceneData, kTypeMenu, layerId, size, blendAdditive))
        return false;
    createPartLists();
    populate(true, false, -1);
    return finishLayer(sceneData, layerId, blendAdditive, false);
}

bool SceneLayer::createRenderTexture(bool /*blendAdditive*/, int priority)
{
    const cocos2d::Size size = project() ? project()->getScreenSize() : getContentSize();
    auto* chain = RenderTextureCtrl::createForSceneLayer(this, size, priority);
    if (!chain)
        return false;
    setRenderTexture(chain);
    return true;
}

void SceneLayer::populate(bool menu, bool /*skipIgnored*/, int startPointGroupIndex)
{
    auto* objects = cocos2d::__Array::create();
    setObjectList(objects);
    setUncreateObjectList(cocos2d::__Array::create());
    setDeleteObjectList(cocos2d::__Array::create());
    data::SceneData* sceneData = getSceneData();
    cocos2d::__Array* parts = sceneData ? sceneData->getScenePartObjectList(getLayerId() - 1) : nullptr;
    data::ProjectData* proj = project();
    if (!parts || !proj) {
        setCreateObjectList(cocos2d::__Array::createWithArray(objects));
        return;
    }

    // Start points: each player picks one of its own candidates, the players in random order.
    std::map<ssize_t, std::pair<data::ScenePartObjectData*, std::pair<int, int>>> chosen;
    if (!menu) {
        const int players = std::max(0, proj->getPlayerCount());
        std::vector<std::vector<std::pair<ssize_t, int>>> candidates(players);
        auto* play = GameManager::getInstance()->getPlayData();
        for (ssize_t i = 0; i < parts->count(); ++i) {
            auto* part = static_cast<data::ScenePartObjectData*>(parts->getObjectAtIndex(i));
            if (!part->isStartPointObjectData())
                continue;
            for (int k = 0; k < players; ++k) {
                if (!(part->getStartPointPlayerBit() & (1 << k)) || part->getStartPointGroupIndex() != startPointGroupIndex)
                    continue;
                auto* common = play ? play->getCommonVariableData(7 + k) : nullptr;
                int objectId = common ? static_cast<int>(common->getValue()) : -1;
                if (objectId == -1 || !proj->getObjectData(objectId)) {
                    objectId = -1;
                    auto* characters = proj->getPlayerCharacterData();
                    auto* line = characters ? characters->getPlayerCharacterLine(0) : nullptr;
                    if (line && k < line->count()) {
                        if (auto* id = dynamic_cast<cocos2d::__Integer*>(line->getObjectAtIndex(k)))
                            objectId = id->getValue();
                    }
                }
                if (objectId == -1)
                    continue;
                candidates[k].push_back({i, objectId});
                if (common)
                    common->setValue(objectId);
            }
        }
        std::vector<int> order(players);
        for (int k = 0; k < players; ++k)
            order[k] = k;
        // Fisher-Yates with the one random source.
        for (int k = players - 1; k > 0; --k)
            std::swap(order[k], order[Random::randomInt(0, k)]);
        for (int k : order) {
            auto& list = candidates[k];
            list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& c) { return chosen.count(c.first) > 0; }),
                       list.end());
            if (list.empty())
                continue;
            const auto& pick = list[Random::randomInt(0, static_cast<int>(list.size()) - 1)];
            auto* part = static_cast<data::ScenePartObjectData*>(parts->getObjectAtIndex(pick.first));
            chosen[pick.first] = {part, {pick.second, k + 1}};
        }
    }

    for (ssize_t i = 0; i < parts->count(); ++i) {
        auto* part = static_cast<data::ScenePartObjectData*>(parts->getObjectAtIndex(i));
        auto found = chosen.find(i);
        if (found != chosen.end()) {
            auto* definition = proj->getObjectData(found->second.second.first);
            if (definition && definition->getTestplayOnly())
                continue;
            Object* object = Object::createWithSceneDataAndScenePartObjectData(this, part, found->second.second.first);
            if (!object)
                continue;
            object->setId(publishObjectId());
            object->setLayerId(getLayerId());
            object->setScenePartsId(part->getId());
            if (object->getPlayObjectData())
                object->getPlayObjectData()->setPlayerId(found->second.second.second);
            objects->addObject(object);
            addChild(object);
            continue;
        }
        if (part->isStartPointObjectData())
            continue;
        auto* definition = proj->getObjectData(part->getObjectId());
        if (!definition || definition->getTestplayOnly())
            continue;
        if (definition->getAppearCondition() != 1) {
            getUncreateObjectList()->addObject(part);
            continue;
        }
        Object* object = Object::createWithSceneDataAndScenePartObjectData(this, part, -1);
        if (!object)
            continue;
        object->setId(publishObjectId());
        object->setLayerId(getLayerId());
        object->setPhyiscBitMask(1 << ((getLayerId() - 1) % 32));
        object->setScenePartsId(part->getId());
        objects->addObject(object);
        addChild(object);
    }
    setCreateObjectList(cocos2d::__Array::createWithArray(objects));
}

void SceneLayer::update(float seconds)
{
    if (getActiveFlg() == 0)
        return;
    updateObjectPriority();
    cocos2d::__Array* objects = getObjectList();
    if (objects) {
        _firstUpdate = false;
        // Objects added during the pass are updated in the same pass; the list holds every
        // object, so one removed mid-pass stays alive until the pass is done with it.
        for (ssize_t i = 0; i < objects->count(); ++i) {
            auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
            object->retain();
            object->update(seconds);
            object->release();
        }
    }
    updateObjectDispPriority();
}

void SceneLayer::lateUpdate(float seconds)
{
    for (SceneLayer* layer = this; layer; layer = layer->getSubSceneLayer()) {
        cocos2d::__Array* objects = layer->getObjectList();
        for (ssize_t i = 0; objects && i < objects->count(); ++i) {
            auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
            object->retain();
            object->lateUpdate(seconds);
            object->release();
        }
    }
}

void SceneLayer::updateObjectPriority()
{
    cocos2d::__Array* created = getCreateObjectList();
    if (!created)
        return;
    struct SortInfo {
        ssize_t index;
        Object* object;
        int priority;
    };
    std::vector<SortInfo> infos;
    infos.reserve(static_cast<size_t>(created->count()));
    for (ssize_t i = 0; i < created->count(); ++i) {
        auto* object = static_cast<Object*>(created->getObjectAtIndex(i));
        infos.push_back({i, object, object->getObjectData() ? object->getObjectData()->getPriority() : 0});
    }
    std::sort(infos.begin(), infos.end(), [](const SortInfo& a, const SortInfo& b) {
        return a.priority != b.priority ? a.priority > b.priority : a.index < b.index;
    });
    auto* ordered = cocos2d::__Array::createWithCapacity(created->count());
    for (const SortInfo& info : infos)
        ordered->addObject(info.object);
    setObjectList(ordered);
}

void SceneLayer::updateObjectDispPriority()
{
}

void SceneLayer::updateRenderer(float seconds, const cocos2d::Mat4& viewMatrix, cocos2d::__Array* /*objects*/,
                                bool /*flag*/)
{
    if (getRenderTexture())
        getRenderTexture()->update(seconds, viewMatrix, nullptr);
    if (getSubSceneLayer() && getSubSceneLayer()->getRenderTexture())
        getSubSceneLayer()->getRenderTexture()->update(seconds, viewMatrix, nullptr);
}

void SceneLayer::removeRenderTexture()
{
    for (SceneLayer* layer = this; layer; layer = layer->getSubSceneLayer()) {
        if (RenderTextureCtrl* chain = layer->getRenderTexture()) {
            chain->removeFromParentAndCleanup(true);
            layer->setRenderTexture(nullptr);
        }
    }
}

void SceneLayer::end()
{
    while (getObjectList() && getObjectList()->count() > 0)
        removeObject(static_cast<Object*>(getObjectList()->getObjectAtIndex(0)), false);
}

void SceneLayer::addObject(Object* object)
{
    if (!object)
        return;
    addChild(object, object->getLocalZOrder(), object->getName());
    getObjectList()->addObject(object);
    getCreateObjectList()->addObject(object);
}

void SceneLayer::removeObject(Object* object, bool /*keepNothing*/)
{
    if (!object)
        return;
    object->retain();
    if (getObjectList())
        getObjectList()->removeObject(object);
    if (getCreateObjectList())
        getCreateObjectList()->removeObject(object);
    removeChild(object, true);
    object->release();
}

void SceneLayer::addCollisionDetaction(Object* object)
{
    if (object)
        object->unscheduleUpdate();
}

void SceneLayer::addCollisionDetaction(CollisionDetaction* /*first*/, CollisionDetaction* /*wallDetection*/,
                                       int /*tilesX*/, int /*tilesY*/)
{
    cocos2d::__Array* objects = getObjectList();
    for (ssize_t i = 0; objects && i < objects->count(); ++i)
        static_cast<Object*>(objects->getObjectAtIndex(i))->unscheduleUpdate();
}

void SceneLayer::createPhysicsObjectWithObject(Object* /*object*/)
{
}

Object* SceneLayer::addOtherSceneObject(Object* other, const cocos2d::Vec2& position)
{
    if (!other || !other->getObjectData() || other->getObjectData()->getTestplayOnly())
        return nullptr;
    Object* object = Object::create(this, static_cast<int>(other->getObjectData()->getId()), -1, position,
                                    cocos2d::Vec2(other->getScaleX(), other->getScaleY()), other->getRotation(),
                                    other->getMoveDirection(), -1, -1, -1);
    if (!object)
        return nullptr;
    object->setId(publishObjectId());
    object->setLayerId(getLayerId());
    object->setPhyiscBitMask(1 << ((getLayerId() - 1) % 32));
    object->setSceneIdOfFirstCreated(other->getSceneIdOfFirstCreated());
    object->setScenePartsId(other->getScenePartsId());
    object->setScenePartObjectData(other->getScenePartObjectData());
    object->setDisabled(other->getDisabled());
    object->setIsPortalWarped(other->getIsPortalWarped());
    object->setJumpActionFlag(other->getJumpActionFlag());
    if (object->getPlayObjectData() && other->getPlayObjectData()) {
        object->getPlayObjectData()->takeOverVariableList(other->getPlayObjectData()->getVariableList());
        object->getPlayObjectData()->takeOverSwitchList(other->getPlayObjectData()->getSwitchList());
    }
    addObject(object);
    addCollisionDetaction(object);
    return object;
}

ObjectTakeoverStatesData* SceneLayer::getObjectTakeoverStatesAsScene(data::ScenePartObjectData* /*part*/) const
{
    return nullptr;
}

bool SceneLayer::checkObjectTakeoverStatesAsScene(data::ScenePartObjectData* part) const
{
    return getObjectTakeoverStatesAsScene(part) != nullptr;
}

Object* SceneLayer::createTakeoverStatesObject(ObjectTakeoverStatesData* record, data::ScenePartObjectData* part)
{
    if (!record || !part)
        return nullptr;
    Object* object = Object::create(this, record->getObjectId(), record->getActionNo(), record->getPosition(),
                                    cocos2d::Vec2(static_cast<float>(part->getScalingX() * 0.01),
                                                  static_cast<float>(part->getScalingY() * 0.01)),
                                    static_cast<float>(part->getRotation()), record->getDispDirection(), -1, -1, -1);
    if (!object)
        return nullptr;
    object->setId(publishObjectId());
    object->setLayerId(getLayerId());
    object->setPhyiscBitMask(1 << ((getLayerId() - 1) % 32));
    object->setScenePartsId(record->getScenePartsId());
    if (record->getPlayObjectData())
        object->setPlayObjectData(record->getPlayObjectData());
    object->setScenePartObjectData(part);
    return object;
}

Shader* SceneLayer::setShader(int kind, float value, float seconds)
{
    if (Shader* shader = getShader(kind)) {
        shader->getValue()->setIgnored(false);
        shader->getValue()->setValue(value, seconds);
        return shader;
    }
    return getRenderTexture() ? getRenderTexture()->addShader(kind, value, seconds) : nullptr;
}

Shader* SceneLayer::getShader(int kind) const
{
    return getRenderTexture() ? getRenderTexture()->getShader(kind) : nullptr;
}

void SceneLayer::removeShader(int kind, float seconds)
{
    if (Shader* shader = getShader(kind)) {
        shader->getValue()->setIgnored(true);
        shader->getValue()->setValue(0.0f, seconds);
    }
}

void SceneLayer::addChild(cocos2d::Node* child, int localZOrder, int tag)
{
    if (!child)
        return;
    auto* particles = dynamic_cast<cocos2d::ParticleSystem*>(child);
    if (particles && particles->isBlendAdditive() && getSubSceneLayer()) {
        getSubSceneLayer()->addChild(child, localZOrder, tag);
        return;
    }
    if (getType() == kTypeMenu)
        child->setCameraMask(static_cast<unsigned short>(cocos2d::CameraFlag::USER1), true);
    Node::addChild(child, localZOrder, tag);
}

void SceneLayer::addChild(cocos2d::Node* child, int localZOrder, const std::string& name)
{
    if (!child)
        return;
    auto* particles = dynamic_cast<cocos2d::ParticleSystem*>(child);
    if (particles && particles->isBlendAdditive() && getSubSceneLayer()) {
        getSubSceneLayer()->addChild(child, localZOrder, name);
        return;
    }
    if (getType() == kTypeMenu)
        child->setCameraMask(static_cast<unsigned short>(cocos2d::CameraFlag::USER1), true);
    Node::addChild(child, localZOrder, name);
}

void SceneLayer::removeChild(cocos2d::Node* child, bool cleanup)
{
    Node::removeChild(child, cleanup);
    if (getSubSceneLayer())
        getSubSceneLayer()->removeChild(child, cleanup);
}

void SceneLayer::removeChildByTag(int tag, bool cleanup)
{
    Node::removeChildByTag(tag, cleanup);
    if (getSubSceneLayer())
        getSubSceneLayer()->removeChildByTag(tag, cleanup);
}

void SceneLayer::removeChildByName(const std::string& name, bool cleanup)
{
    Node::removeChildByName(name, cleanup);
    if (getSubSceneLayer())
        getSubSceneLayer()->removeChildByName(name, cleanup);
}

bool SceneLayer::isExist() const
{
    cocos2d::__Array* maps = getTileMapList();
    for (ssize_t i = 0; maps && i < maps->count(); ++i) {
        if (static_cast<cocos2d::Node*>(maps->getObjectAtIndex(i))->getChildrenCount() > 0)
            return true;
    }
    return getObjectList() && getObjectList()->count() > 0;
}

void SceneLayer::setIsVisible(bool visible)
{
    _isVisible = visible;
    if (getSubSceneLayer())
        getSubSceneLayer()->setIsVisible(visible);
}

} // namespace vexa
