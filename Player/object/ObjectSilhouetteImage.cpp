/*
 * Maintains a hidden copy of an object's animation, coloured by a shader, and draws it on request
 * between two changes of the colour mask. update takes over the source player's look and then
 * makes sure the shader is in place. visit only queues render commands, so the mask changes take
 * effect when the renderer works through its queue. The copy's own visibility flag decides whether
 * visit draws.
 */
#include "object/ObjectSilhouetteImage.h"

#include "GameManager.h"
#include "animation/BasePlayer.h"
#include "animation/Player.h"
#include "data/ObjectData.h"
#include "data/ProjectData.h"
#include "object/Object.h"
#include "object/ObjectAfterImage.h"
#include "scene/RenderTexture.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/Shader.h"

#include "2d/CCSprite.h"
#include "renderer/CCRenderer.h"

#include <new>

namespace vexa {

namespace {

// GL blend factors.
constexpr cocos2d::GLenum kZero = 0, kOne = 1, kSourceColour = 0x0300, kOneMinusSourceAlpha = 0x0303;

} // namespace

// Allocation through a derived helper keeps the constructor protected.
struct ObjectSilhouetteImageAlloc : ObjectSilhouetteImage {};

ObjectSilhouetteImage* ObjectSilhouetteImage::create(Object* object)
{
    ObjectSilhouetteImage* result = new (std::nothrow) ObjectSilhouetteImageAlloc();
    if (result && result->init(object)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

ObjectSilhouetteImage::~ObjectSilhouetteImage() = default;

bool ObjectSilhouetteImage::init(Object* object)
{
    if (!object || !object->getObjectData())
        return false;
    _object = object;
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::AnimationData* animation =
        project ? project->getAnimationData(static_cast<int>(object->getObjectData()->getAnimationId())) : nullptr;
    // Without animation data _player stays empty and init still succeeds; update, visit and
    // setVisible then do nothing.
    if (animation)
        _player.reset(Player::create(animation));
    if (Player* player = _player.get()) {
        // The copy starts hidden, so visit draws nothing until setVisible(true) is called.
        player->setVisible(false);
        object->addChild(player);
    }
    // Gives the copy its look and shader at once, so it does not depend on an update coming before
    // the first draw.
    update(0.0f);
    return true;
}

void ObjectSilhouetteImage::update(float /*seconds*/)
{
    Player* player = _player.get();
    Player* source = _object->getPlayer();
    if (!player || !source)
        return;
    // Saved before copyLook and put back after it, so the flag chosen through setVisible holds
    // whatever the copied look brings.
    const bool shown = player->isVisible();
    ObjectAfterImage::copyLook(player, source, _object->getObjectData()->getMoveType());
    player->setVisible(shown);
    updateShader();
    player->update(0.0f);
}

void ObjectSilhouetteImage::updateShader()
{
    Player* player = _player.get();
    data::ObjectData* definition = _object->getObjectData();
    data::ObjectAroundCharacterViewSettingData* view = definition ? definition->getAroundCharacterViewSetting() : nullptr;
    // Once the player has the shader, later calls stop here. The fill colour and blend mode are
    // therefore not read again while it keeps that shader.
    if (!player || !view || player->getShader(Shader::kColorShilhouetteimage))
        return;
    Shader* shader = player->setShader(Shader::kColorShilhouetteimage, 1.0f, 0.0f);
    if (!shader)
        return;
    shader->setShaderRgbaColor(cocos2d::Color4B(view->getFillR(), view->getFillG(), view->getFillB(), view->getFillA()));
    RenderTextureCtrl* chain = player->getRenderTexture();
    RenderTexture* last = chain ? chain->getLastRenderTexture() : nullptr;
    // Multiply keeps destination times source: 0.8 under a source of 0.5 becomes 0.4. The other
    // mode adds the source as it is to the destination scaled by one minus source alpha, so an
    // alpha of 0.25 keeps 0.75 of what lies below.
    if (last && last->getSprite())
        last->getSprite()->setBlendFunc(view->getMultiplyFill() ? cocos2d::BlendFunc{kZero, kSourceColour}
                                                                : cocos2d::BlendFunc{kOne, kOneMinusSourceAlpha});
}

void ObjectSilhouetteImage::visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform)
{
    Player* player = _player.get();
    if (!player || !player->isVisible())
        return;
    // Both mask commands take the player's global Z order, since the renderer sorts by it and
    // keeps equal ones in the order added. They are members because the queue holds pointers to
    // them until it is drawn.
    _beforeDraw.init(player->getGlobalZOrder());
    _beforeDraw.func = [renderer] { renderer->setColorMask(cocos2d::backend::ColorMask{true, true, true, true}); };
    renderer->addCommand(&_beforeDraw);
    // The dirty flag makes the player recompute its matrices from the transform passed in, which
    // need not be the one it was last visited with.
    player->visit(renderer, transform, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
    _afterDraw.init(player->getGlobalZOrder());
    _afterDraw.func = [renderer] { renderer->setColorMask(cocos2d::backend::ColorMask{true, true, true, false}); };
    renderer->addCommand(&_afterDraw);
}

void ObjectSilhouetteImage::setVisible(bool visible)
{
    if (Player* player = _player.get())
        player->setVisible(visible);
}

} // namespace vexa
