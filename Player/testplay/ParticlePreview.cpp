#include "testplay/ParticlePreview.h"

#include "GameManager.h"
#include "data/AnimeParticleData.h"
#include "data/SceneData.h"
#include "particle/Particle.h"
#include "particle/ParticleGroup.h"
#include "particle/ParticleManager.h"
#include "scene/Camera.h"
#include "scene/Scene.h"

#include "2d/CCDrawNode.h"
#include "base/CCInteger.h"
#include "base/base64.h"
#include "base/ccMacros.h"
#include "renderer/CCImage.h"
#include "renderer/CCTextureCache.h"

#include <cstdlib>
#include <string>

namespace vexa {

namespace {

// Above everything else the layer holds.
constexpr int kBoxesZOrder = 0x7ffffff0;
const cocos2d::Color4F kBoxColour(1.0f, 0.0f, 0.0f, 1.0f);

// The layer id a member name gives; false for a name that is not a whole decimal number.
bool layerIdOf(const rapidjson::Value& name, int& layerId)
{
    const char* text = name.GetString();
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!*text || *end != '\0' || value < 0 || value > 0x7fffffff)
        return false;
    layerId = static_cast<int>(value);
    return true;
}

// The emitter setting of the parameters; the picture travels apart, as Base64 text.
data::AnimeParticleData* settingOf(int layerId, const rapidjson::Value& parameters)
{
    rapidjson::Document setting;
    setting.CopyFrom(parameters, setting.GetAllocator());
    setting.RemoveMember("templateId");
    setting.RemoveMember("id");
    setting.AddMember("id", layerId, setting.GetAllocator());
    setting.AddMember("templateId", -1, setting.GetAllocator());
    data::AnimeParticleData* record = data::AnimeParticleData::create(setting);
    // A group makes no emitter of a negative volume, which would part emitters from their layers.
    return record && record->getEmitVolume() >= 0.0 ? record : nullptr;
}

// The picture of the Base64 text as a texture of its own; null when it does not decode.
cocos2d::Texture2D* textureOf(int layerId, const rapidjson::Value& parameters)
{
    const auto member = parameters.FindMember("templateId");
    if (member == parameters.MemberEnd() || !member->value.IsString() || member->value.GetStringLength() == 0)
        return nullptr;
    unsigned char* bytes = nullptr;
    const int length = cocos2d::base64Decode(reinterpret_cast<const unsigned char*>(member->value.GetString()),
                                             member->value.GetStringLength(), &bytes);
    cocos2d::Texture2D* texture = nullptr;
    auto* image = new (std::nothrow) cocos2d::Image();
    if (image && bytes && length > 0 && image->initWithImageData(bytes, static_cast<size_t>(length))) {
        // A key per layer: the picture replaces the one an earlier edit sent.
        const std::string key = "particlePreview/" + std::to_string(layerId);
        cocos2d::TextureCache::getInstance()->removeTextureForKey(key);
        texture = cocos2d::TextureCache::getInstance()->addImage(image, key);
    }
    CC_SAFE_RELEASE(image);
    std::free(bytes);
    return texture;
}

// The top-left corner of what the camera shows, in scene coordinates: the emitters' positions are
// measured from the screen, wherever the camera stands in a scene larger than one screen. A scene
// nothing views yet (no engine camera) shows from its own corner.
cocos2d::Vec2 screenOrigin(const Scene* scene)
{
    const Camera* camera = scene->getCamera();
    if (!camera || !camera->getCamera())
        return cocos2d::Vec2::ZERO;
    const cocos2d::Vec2 half = camera->getHalfScreenSize();
    return camera->getPositionSceneFromCamera(cocos2d::Vec2(-half.x, half.y));
}

} // namespace

ParticlePreview::~ParticlePreview()
{
    // At the program's end: the scene and the manager go their own way.
    CC_SAFE_RELEASE(_group);
}

cocos2d::DrawNode* ParticlePreview::getBoxes() const
{
    cocos2d::__Array* boxes = ParticleManager::getInstance()->getBoundingBoxList();
    return boxes->count() > 0 ? static_cast<cocos2d::DrawNode*>(boxes->getObjectAtIndex(0)) : nullptr;
}

void ParticlePreview::setLayerIndex(int layerIndex)
{
    ParticleManager::getInstance()->setLayerIndex(layerIndex);
    changed();
}

void ParticlePreview::setLayers(const rapidjson::Value& layerIds)
{
    if (!layerIds.IsArray())
        return;
    auto* running = cocos2d::__Array::create();
    for (const rapidjson::Value& id : layerIds.GetArray()) {
        if (id.IsInt())
            running->addObject(cocos2d::__Integer::create(id.GetInt()));
    }
    ParticleManager::getInstance()->setLayerList(running);
    changed();
}

void ParticlePreview::setParameters(const rapidjson::Value& parameters)
{
    if (!parameters.IsObject())
        return;
    for (const auto& layer : parameters.GetObject()) {
        int layerId = -1;
        if (!layerIdOf(layer.name, layerId) || !layer.value.IsObject())
            continue;
        rapidjson::Document& stored = _parameters[layerId];
        if (!stored.IsObject())
            stored.SetObject();
        for (const auto& value : layer.value.GetObject()) {
            rapidjson::Value copy(value.value, stored.GetAllocator());
            const auto existing = stored.FindMember(value.name);
            if (existing != stored.MemberEnd())
                existing->value = std::move(copy);
            else
                stored.AddMember(rapidjson::Value(value.name, stored.GetAllocator()), std::move(copy),
                                 stored.GetAllocator());
        }
    }
    changed();
}

void ParticlePreview::setShowBox(bool show)
{
    ParticleManager::getInstance()->setShowBox(show);
    drawBoxes();
}

void ParticlePreview::start()
{
    if (_group && _paused && !_changedWhilePaused) {
        _group->changeProccess(ParticleGroup::kProcPlay, false);
        _paused = false;
        return;
    }
    play();
}

void ParticlePreview::pause()
{
    if (!_group || _paused)
        return;
    _group->changeProccess(ParticleGroup::kProcPause, false);
    _paused = true;
    _changedWhilePaused = false;
}

void ParticlePreview::stop()
{
    removeGroup();
    _playing = false;
    drawBoxes();
}

bool ParticlePreview::update()
{
    if (!_playing)
        return false;
    // The manager drops a group whose emitters have all stopped, and every group at a scene's end.
    if (!_group || !ParticleManager::getInstance()->getParticleGroupList()->containsObject(_group)) {
        removeGroup();
        _playing = false;
        drawBoxes();
        return true;
    }
    drawBoxes();
    return false;
}

void ParticlePreview::changed()
{
    if (!_playing)
        return;
    if (_paused)
        _changedWhilePaused = true;
    else
        play();
}

void ParticlePreview::play()
{
    removeGroup();
    _playing = true;
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    if (!scene || !scene->getSceneData())
        return;
    // The group makes one emitter per setting, in this order.
    ParticleManager* manager = ParticleManager::getInstance();
    auto* settings = cocos2d::__Dictionary::create();
    std::vector<int> running;
    cocos2d::__Array* layerIds = manager->getLayerList();
    for (ssize_t i = 0; i < layerIds->count(); ++i) {
        const int layerId = static_cast<cocos2d::__Integer*>(layerIds->getObjectAtIndex(i))->getValue();
        const auto parameters = _parameters.find(layerId);
        data::AnimeParticleData* setting =
            parameters != _parameters.end() && !settings->objectForKey(static_cast<intptr_t>(layerId))
                ? settingOf(layerId, parameters->second)
                : nullptr;
        if (!setting)
            continue;
        settings->setObject(setting, static_cast<intptr_t>(layerId));
        running.push_back(layerId);
    }
    const int sceneId = static_cast<int>(scene->getSceneData()->getId());
    _group = manager->addParticle(nullptr, sceneId, manager->getLayerIndex() + 1, -1, screenOrigin(scene), -1, 0.0f,
                                  true, settings);
    CC_SAFE_RETAIN(_group);
    applyTextures(running);
}

void ParticlePreview::removeGroup()
{
    if (_group)
        ParticleManager::getInstance()->removeParticle(_group);
    CC_SAFE_RELEASE_NULL(_group);
    _paused = false;
    _changedWhilePaused = false;
}

void ParticlePreview::applyTextures(const std::vector<int>& layerIds)
{
    cocos2d::__Array* emitters = _group ? _group->getLayerList() : nullptr;
    for (ssize_t i = 0; emitters && i < emitters->count() && static_cast<size_t>(i) < layerIds.size(); ++i) {
        const int layerId = layerIds[static_cast<size_t>(i)];
        if (cocos2d::Texture2D* texture = textureOf(layerId, _parameters[layerId]))
            static_cast<Particle*>(emitters->getObjectAtIndex(i))->setTexture(texture);
    }
}

void ParticlePreview::drawBoxes()
{
    ParticleManager* manager = ParticleManager::getInstance();
    cocos2d::DrawNode* boxes = getBoxes();
    if (!boxes) {
        if (!manager->getShowBox())
            return;
        boxes = cocos2d::DrawNode::create(1.0f);
        manager->getBoundingBoxList()->addObject(boxes);
    }
    boxes->clear();
    cocos2d::__Array* emitters = _group ? _group->getLayerList() : nullptr;
    cocos2d::Node* layer = emitters && emitters->count() > 0
                               ? static_cast<cocos2d::Node*>(emitters->getObjectAtIndex(0))->getParent()
                               : nullptr;
    if (!manager->getShowBox() || !layer) {
        boxes->removeFromParent();
        return;
    }
    if (boxes->getParent() != layer) {
        boxes->removeFromParent();
        layer->addChild(boxes, kBoxesZOrder);
    }
    // Each particle's box of its size around where it stands, as the wall checks see it.
    for (ssize_t i = 0; i < emitters->count(); ++i) {
        auto* emitter = static_cast<Particle*>(emitters->getObjectAtIndex(i));
        cocos2d::ParticleData& particles = emitter->getParticleData();
        for (int p = 0; p < emitter->getParticleCount(); ++p) {
            const auto index = static_cast<size_t>(p);
            const cocos2d::Vec2 centre(particles.startPosX[index] + particles.posx[index],
                                       particles.startPosY[index] + particles.posy[index]);
            const float half = particles.size[index] * 0.5f;
            boxes->drawRect(centre - cocos2d::Vec2(half, half), centre + cocos2d::Vec2(half, half), kBoxColour);
        }
    }
}

} // namespace vexa
