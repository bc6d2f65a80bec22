#include "object/ObjectAfterImage.h"

#include "GameManager.h"
#include "animation/BasePlayer.h"
#include "animation/Player.h"
#include "data/ObjectData.h"
#include "data/ProjectData.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "scene/Shader.h"

#include "base/CCDirector.h"

#include <algorithm>
#include <new>

namespace vexa {

namespace {

template <class T>
T* made(T* result, bool ok)
{
    if (result && ok) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

} // namespace

// Allocation through derived helpers keeps the constructors private.
struct AfterImageAlloc : ObjectAfterImage::AfterImage {};
struct ObjectAfterImageAlloc : ObjectAfterImage {};

ObjectAfterImage::AfterImage* ObjectAfterImage::AfterImage::create(Object* object)
{
    AfterImage* result = new (std::nothrow) AfterImageAlloc();
    return made(result, result && result->init(object));
}

// The player stays the object's child and goes with it.
ObjectAfterImage::AfterImage::~AfterImage() = default;

bool ObjectAfterImage::AfterImage::init(Object* object)
{
    if (!object || !object->getObjectData())
        return false;
    _object = object;
    data::ObjectData* definition = object->getObjectData();
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    const int animationId = definition->getUseAnimationAfterimage() ? definition->getAfterimageAnimationId()
                                                                     : static_cast<int>(definition->getAnimationId());
    data::AnimationData* animation = project ? project->getAnimationData(animationId) : nullptr;
    if (animation)
        _player.reset(Player::create(animation));
    if (Player* player = _player.get()) {
        player->setVisible(false);
        object->addChild(player);
    }
    return true;
}

void ObjectAfterImage::copyLook(Player* player, Player* from, int moveType)
{
    player->setRotation(from->getRotation());
    // Tanks and cars turn their drawing about its centre.
    if (moveType == 1 || moveType == 2)
        player->setCenterRotation(from->getCenterRotation());
    player->setPosition(from->getPosition());
    player->setScale(from->getScaleX(), from->getScaleY());
    // The object's motion and direction, at its frame, held there.
    player->play(from->getCurrentActionNo(), from->getCurrentDirectionNo(), false);
    if (BasePlayer* source = from->getBasePlayer()) {
        if (BasePlayer* copy = player->getBasePlayer())
            copy->setFrameNo(source->getFrameNo());
    }
    player->update(0.0f);
}

void ObjectAfterImage::AfterImage::start()
{
    data::ObjectData* definition = _object->getObjectData();
    setActive(true);
    _remaining = definition->getAfterimageDuration300();
    Player* player = _player.get();
    if (!player || !_object->getPlayer())
        return;
    copyLook(player, _object->getPlayer(), definition->getMoveType());
    // Shown only by the layer's drawing, behind the object.
    player->setVisible(false);
    _shown = true;
    if (definition->getFillAfterimage()) {
        if (Shader* fill = player->setShader(Shader::kParticleAfterimage, 1.0f, 0.0f))
            fill->setShaderRgbaColor(cocos2d::Color4B(definition->getFillAfterimageR(), definition->getFillAfterimageG(),
                                                      definition->getFillAfterimageB(), definition->getFillAfterimageA()));
    }
    if (definition->getFadeoutAfterimage()) {
        Shader* shader = player->getShader(Shader::kParticleAfterimage);
        if (!shader)
            shader = player->setShader(Shader::kParticleAfterimage, 1.0f, 0.0f);
        if (shader)
            shader->setShaderAlpha(1.0f);
    }
}

void ObjectAfterImage::AfterImage::fade()
{
    data::ObjectData* definition = _object->getObjectData();
    float alpha = 1.0f;
    if (!definition->getFadeoutAfterimage() || !_shown ||
        !fadeAlpha(definition->getAfterimageDuration300(), definition->getFadeoutAfterimageStart300(),
                   definition->getAfterimageDuration300() - _remaining, alpha))
        return;
    Player* player = _player.get();
    Shader* shader = player->getShader(Shader::kParticleAfterimage);
    if (!shader)
        shader = player->setShader(Shader::kParticleAfterimage, 1.0f, 0.0f);
    if (shader)
        shader->setShaderAlpha(alpha);
}

void ObjectAfterImage::AfterImage::update(float seconds)
{
    if (!getActive() || _remaining < 1)
        return;
    fade();
    if (_shown)
        _player.get()->update(_object->getObjectData()->getUseAnimationAfterimage() ? seconds : 0.0f);
    _remaining = static_cast<int>(static_cast<float>(_remaining) - seconds * 300.0f);
    if (_remaining < 1)
        end();
}

void ObjectAfterImage::AfterImage::end()
{
    setActive(false);
    _remaining = 0;
    _shown = false;
    if (Player* player = _player.get())
        player->setVisible(false);
}

ObjectAfterImage* ObjectAfterImage::create(Object* object)
{
    ObjectAfterImage* result = new (std::nothrow) ObjectAfterImageAlloc();
    return made(result, result && result->init(object));
}

ObjectAfterImage::~ObjectAfterImage() = default;

bool ObjectAfterImage::init(Object* object)
{
    if (!object || !object->getObjectData())
        return false;
    _object = object;
    setAfterImageList(cocos2d::__Array::create());
    data::ObjectData* definition = object->getObjectData();
    if (!definition->getAfterimage() || definition->getAfterimageCount() <= 0)
        return true;
    _interval = static_cast<int>(definition->getAfterimageInterval() * 300.0);
    _counter = _interval;
    for (int i = 0; i < definition->getAfterimageCount(); ++i) {
        if (AfterImage* entry = AfterImage::create(object))
            getAfterImageList()->addObject(entry);
    }
    return true;
}

bool ObjectAfterImage::fadeAlpha(int duration300, double start300, int elapsed300, float& alpha)
{
    const int span = static_cast<int>(duration300 - start300);
    if (elapsed300 < start300 || span < 1)
        return false;
    alpha = std::max(0.0f, 1.0f - static_cast<float>((elapsed300 - start300) / span));
    return true;
}

void ObjectAfterImage::update(float seconds)
{
    cocos2d::__Array* list = getAfterImageList();
    for (ssize_t i = 0; i < list->count(); ++i)
        static_cast<AfterImage*>(list->getObjectAtIndex(i))->update(seconds);
    if (_counter > 0 && list->count() > 0) {
        _counter = static_cast<int>(static_cast<float>(_counter) - seconds * 300.0f);
        if (_counter <= 0) {
            // The first idle snapshot, or the oldest when all show, is taken again and goes last.
            AfterImage* next = static_cast<AfterImage*>(list->getObjectAtIndex(0));
            for (ssize_t i = 0; i < list->count(); ++i) {
                auto* entry = static_cast<AfterImage*>(list->getObjectAtIndex(i));
                if (!entry->getActive()) {
                    next = entry;
                    break;
                }
            }
            next->retain();
            next->end();
            next->start();
            list->removeObject(next);
            list->addObject(next);
            next->release();
            _counter = _interval;
        }
    }
    // Later snapshots lie further back.
    for (ssize_t i = 0; i < list->count(); ++i) {
        if (Player* player = static_cast<AfterImage*>(list->getObjectAtIndex(i))->getPlayer())
            player->setLocalZOrder(-static_cast<int>(i + 1));
    }
}

void ObjectAfterImage::drawAfterimage(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform)
{
    cocos2d::__Array* list = getAfterImageList();
    for (ssize_t i = 0; i < list->count(); ++i) {
        auto* entry = static_cast<AfterImage*>(list->getObjectAtIndex(i));
        Player* player = entry->getPlayer();
        if (!entry->getActive() || !player)
            continue;
        const cocos2d::Mat4 parent = player->getParent() ? transform * player->getParent()->getNodeToParentTransform()
                                                         : transform;
        player->setVisible(true);
        player->visit(renderer, parent, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
        player->setVisible(false);
    }
}

} // namespace vexa
