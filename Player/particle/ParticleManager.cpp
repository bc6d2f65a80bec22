/*
 * Holds the live particle groups in one array owned by a lazily built singleton. addParticle
 * appends to the array, update walks it, and a group leaves it either on request or once it
 * reports itself stopped. The remove methods and update pass a group through finish before the
 * array lets go of it, whereas stopEmitteParticlesOfFollowed only changes the group's state and
 * leaves the dropping to a later update. Two off-screen pictures hang on the same instance, and
 * purge gives up everything together.
 */
#include "particle/ParticleManager.h"

#include "GameManager.h"
#include "base/CCInteger.h"
#include "particle/Particle.h"
#include "particle/ParticleGroup.h"
#include "scene/Scene.h"
#include "scene/SceneGameSpeed.h"

#include "2d/CCRenderTexture.h"
#include "2d/CCScene.h" // before CCDirector.h, whose Vector<Scene*> needs the class
#include "base/CCDirector.h"

namespace vexa {

namespace {
ParticleManager* s_instance = nullptr;

// A null list names no layer, so nothing stands still. Entries are cast without a check, so the
// list may hold only __Integer objects.
bool listsLayer(cocos2d::__Array* ids, int layerId)
{
    for (ssize_t i = 0; ids && i < ids->count(); ++i)
        if (static_cast<cocos2d::__Integer*>(ids->getObjectAtIndex(i))->getValue() == layerId)
            return true;
    return false;
}

// Stops every emitter at once, clears the group and takes its emitters off the layer.
void finish(ParticleGroup* group)
{
    group->changeProccess(ParticleGroup::kProcStop, true);
    group->deleteParticle();
    group->remove();
}
} // namespace

ParticleManager* ParticleManager::getInstance()
{
    if (!s_instance) {
        s_instance = new ParticleManager();
        s_instance->init();
    }
    return s_instance;
}

void ParticleManager::purge()
{
    if (s_instance)
        s_instance->release();
    // With the pointer cleared, the next getInstance builds a new manager with empty lists.
    s_instance = nullptr;
}

ParticleRenderTexture* ParticleManager::getRenderTexture()
{
    const cocos2d::Size size = cocos2d::Director::getInstance()->getWinSize();
    // A window side under 1 counts as no size yet; nothing is stored, so a later call tries again.
    // Once made, the picture is handed back as it is, without comparing the window's size again.
    if (!_renderTexture.get() && size.width >= 1.0f && size.height >= 1.0f)
        _renderTexture.reset(ParticleRenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height)));
    return _renderTexture.get();
}

cocos2d::RenderTexture* ParticleManager::getSceneLayerRenderTexture()
{
    const cocos2d::Size size = cocos2d::Director::getInstance()->getWinSize();
    if (!_sceneLayerRenderTexture.get() && size.width >= 1.0f && size.height >= 1.0f)
        _sceneLayerRenderTexture.reset(
            cocos2d::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height)));
    return _sceneLayerRenderTexture.get();
}

void ParticleManager::setCapture(int offset, int size)
{
    setCaptureOffset(offset);
    setCaptureSize(size);
}

bool ParticleManager::init()
{
    setParticleGroupList(cocos2d::__Array::create());
    setDisabledLayerIdList(cocos2d::__Array::create());
    setLayerList(cocos2d::__Array::create());
    setBoundingBoxList(cocos2d::__Array::create());
    return true;
}

ParticleGroup* ParticleManager::addParticle(cocos2d::Node* followTarget, int sceneId, int sceneLayerId, int id,
                                            const cocos2d::Vec2& adjustPosition, int connectionId, float duration300,
                                            bool durationUnlimited, cocos2d::__Dictionary* particleList)
{
    ParticleGroup* group = ParticleGroup::create(followTarget, sceneId, sceneLayerId, id, adjustPosition, connectionId,
                                                 duration300, durationUnlimited, particleList);
    // A group that could not be made is not listed, and the caller gets null.
    if (group)
        getParticleGroupList()->addObject(group);
    return group;
}

void ParticleManager::removeParticle(ParticleGroup* group)
{
    if (!group || !getParticleGroupList()->containsObject(group))
        return;
    // finish has to come first: the array's reference may be the last one that keeps the group
    // alive.
    finish(group);
    getParticleGroupList()->removeObject(group);
}

void ParticleManager::removeParticlesOfFollowed(cocos2d::Node* node, int id)
{
    cocos2d::__Array* groups = getParticleGroupList();
    // Walks backwards because a removal shifts the later entries down: dropping index 1 of 3 moves
    // the old index 2 to 1, which was already handled, and the loop goes on at 0. A null node
    // matches nothing, not even groups without a target.
    for (ssize_t i = groups->count() - 1; node && i >= 0; --i) {
        auto* group = static_cast<ParticleGroup*>(groups->getObjectAtIndex(i));
        if (group->getFollowTarget() != node || (id != -2 && group->getId() != id))
            continue;
        finish(group);
        groups->removeObjectAtIndex(i);
    }
}

void ParticleManager::stopEmitteParticlesOfFollowed(cocos2d::Node* node, int id, bool clear)
{
    cocos2d::__Array* groups = getParticleGroupList();
    for (ssize_t i = 0; node && i < groups->count(); ++i) {
        auto* group = static_cast<ParticleGroup*>(groups->getObjectAtIndex(i));
        if (group->getFollowTarget() == node && (id == -2 || group->getId() == id))
            group->changeProccess(ParticleGroup::kProcStop, clear);
    }
}

void ParticleManager::removeAllParticles()
{
    cocos2d::__Array* groups = getParticleGroupList();
    for (ssize_t i = 0; i < groups->count(); ++i)
        finish(static_cast<ParticleGroup*>(groups->getObjectAtIndex(i)));
    groups->removeAllObjects();
}

void ParticleManager::setVisible(int sceneLayerId, bool visible)
{
    cocos2d::__Array* groups = getParticleGroupList();
    for (ssize_t i = 0; i < groups->count(); ++i) {
        auto* group = static_cast<ParticleGroup*>(groups->getObjectAtIndex(i));
        if (group->getSceneLayerId() == sceneLayerId)
            group->setVisible(visible);
    }
}

void ParticleManager::update(float seconds)
{
    cocos2d::__Array* groups = getParticleGroupList();
    if (groups->count() == 0)
        return;
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    // A scale of 0.5 turns a step of 0.02 into 0.01; without a scene or its game speed the step
    // stays as passed.
    if (scene && scene->getGameSpeed())
        seconds *= scene->getGameSpeed()->getEffectTimeScale();
    for (ssize_t i = groups->count() - 1; i >= 0; --i) {
        // The calls below leave this class, so the index is checked again in case the list has
        // become shorter meanwhile.
        if (i >= groups->count())
            continue;
        auto* group = static_cast<ParticleGroup*>(groups->getObjectAtIndex(i));
        // Tested before the disabled layers, so a stopped group is dropped even while its layer
        // stands still.
        if (group->isStopped()) {
            finish(group);
            groups->removeObjectAtIndex(i);
        } else if (!listsLayer(getDisabledLayerIdList(), group->getSceneLayerId())) {
            group->update(seconds);
        }
    }
}

} // namespace vexa
