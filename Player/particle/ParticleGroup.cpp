/*
 * Creates the emitters of one particle effect and drives them as a unit. init() resolves the
 * position and layer, then creates, adds and starts one emitter per setting. From then on update()
 * moves the emitters to the followed position, steps them and marks those that have ended. The
 * emitters are children of the scene layer, not of this node, so visibility and removal must be
 * passed on through LayerList, which also keeps them alive.
 */
#include "particle/ParticleGroup.h"

#include "GameManager.h"
#include "Random.h"
#include "data/AnimeParticleData.h"
#include "data/SceneData.h"
#include "object/Object.h"
#include "particle/Particle.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "scene/Shader.h"

namespace vexa {

// The group comes back autoreleased, so a caller that keeps it must retain it.
ParticleGroup* ParticleGroup::create(cocos2d::Node* followTarget, int sceneId, int sceneLayerId, int id,
                                     const cocos2d::Vec2& adjustPosition, int connectionId, float duration300,
                                     bool durationUnlimited, cocos2d::__Dictionary* particleList)
{
    auto* group = new (std::nothrow) ParticleGroup();
    if (group && group->init(followTarget, sceneId, sceneLayerId, id, adjustPosition, connectionId, duration300,
                             durationUnlimited, particleList)) {
        group->autorelease();
        return group;
    }
    delete group;
    return nullptr;
}

// The scene id only chooses between menu and ordinary layers; either way the layer is taken from
// the current scene.
SceneLayer* ParticleGroup::targetLayer() const
{
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    if (!scene)
        return nullptr;
    return getSceneId() == static_cast<int>(data::SceneData::MENU_SCENE_ID) ? scene->getMenuLayer(getSceneLayerId())
                                                                             : scene->getSceneLayer(getSceneLayerId());
}

// Without a target the adjustment is itself the scene position; with one it is added to the
// target's position. A connection point replaces both, and if it cannot be found the bare
// adjustment is used. The position is written even when the result is false.
bool ParticleGroup::followedPosition(cocos2d::Vec2& position) const
{
    bool found = true;
    cocos2d::Vec2 scenePosition = getFollowAdjustPos();
    if (cocos2d::Node* target = getFollowTarget()) {
        scenePosition = target->getPosition() + getFollowAdjustPos();
        auto* object = dynamic_cast<Object*>(target);
        if (getConnectionId() > 0) {
            cocos2d::Vec2 point;
            found = object && object->getBasePlayer() && object->getConnectionPoint(getConnectionId(), point);
            // found also guards object, which may be null when the target is not an Object.
            scenePosition = found ? Scene::getPositionCocos2dFromScene(point, object->getSceneLayer()->getScene())
                                  : getFollowAdjustPos();
        }
    }
    position = Scene::getPositionCocos2dFromScene(scenePosition, GameManager::getInstance()->getCurrentScene());
    return found;
}

bool ParticleGroup::init(cocos2d::Node* followTarget, int sceneId, int sceneLayerId, int id,
                         const cocos2d::Vec2& adjustPosition, int connectionId, float duration300,
                         bool durationUnlimited, cocos2d::__Dictionary* particleList)
{
    if (!Node::init())
        return false;
    setId(id);
    setDuration300(duration300);
    setIsDurationUnlimited(durationUnlimited);
    setFollowAdjustPos(adjustPosition);
    setConnectionId(connectionId);
    setSceneId(sceneId);
    setSceneLayerId(sceneLayerId);
    setFollowTarget(followTarget);
    setLayerList(cocos2d::__Array::create());
    cocos2d::Vec2 position;
    // The result is ignored: the emitters are still created, and update() holds back emission
    // while the point is missing.
    followedPosition(position);
    SceneLayer* layer = targetLayer();
    int index = 0;
    cocos2d::DictElement* element = nullptr;
    // Without a layer the loop gets no dictionary, so init() succeeds with an empty group, which
    // isStopped() reports as stopped.
    CCDICT_FOREACH(layer ? particleList : nullptr, element)
    {
        auto* setting = dynamic_cast<data::AnimeParticleData*>(element->getObject());
        Particle* particle = setting ? Particle::create(static_cast<uint32_t>(Random::randomInt(0, 0x7fffffff)), setting)
                                     : nullptr;
        if (!particle)
            continue;
        // Ids count only the emitters actually made, so a skipped setting leaves no gap.
        particle->setId(index++);
        particle->setSceneLayerId(sceneLayerId);
        particle->setPosition(position);
        if (followTarget)
            particle->setLocalZOrder(followTarget->getLocalZOrder());
        // A new emitter is not yet marked as stopped, and play() starts only stopped ones; this
        // makes the play() below run a full reset.
        particle->stop(true);
        getLayerList()->addObject(particle);
        layer->addChild(particle, particle->getLocalZOrder());
        particle->play();
    }
    return true;
}

// The remaining time counts down even while the emitters are paused. Once it is used up, emission
// ends but the particles already alive keep being stepped.
void ParticleGroup::update(float seconds)
{
    cocos2d::Vec2 position;
    const bool emitting = followedPosition(position);
    if (!getIsDurationUnlimited())
        setDuration300(std::max(0.0f, getDuration300() - seconds * 300.0f));
    const bool runOut = !getIsDurationUnlimited() && getDuration300() <= 0.0f;
    cocos2d::__Array* emitters = getLayerList();
    for (ssize_t i = 0; i < emitters->count(); ++i) {
        auto* particle = static_cast<Particle*>(emitters->getObjectAtIndex(i));
        if (runOut)
            particle->stop(false);
        // Only new particles are held back while the connection point is missing; live ones keep
        // moving.
        if (emitting)
            particle->resumeEmissions();
        else
            particle->pauseEmissions();
        // Set before the step so that particles emitted in it start from the new position.
        particle->setPosition(position);
        particle->update(seconds);
        // Marks emitters at the end of the group's time, or when one has gone inactive and
        // finished by itself. The flag does not block later steps, so remaining particles still
        // fade out.
        if (runOut || (!particle->isActive() && !particle->getStopped() && particle->isFinish()))
            particle->setStopped(true);
    }
}

// The flag matters only for stopping, where it asks to clear live particles; unknown kinds do
// nothing.
void ParticleGroup::changeProccess(int kind, bool flag)
{
    cocos2d::__Array* emitters = getLayerList();
    for (ssize_t i = 0; i < emitters->count(); ++i) {
        auto* particle = static_cast<Particle*>(emitters->getObjectAtIndex(i));
        switch (kind) {
        case kProcPlay:
            particle->play();
            break;
        case kProcStop:
            particle->stop(flag);
            break;
        case kProcPause:
            particle->pause();
            break;
        case kProcReset:
            particle->reset();
            break;
        default:
            break;
        }
    }
}

bool ParticleGroup::isStopped() const
{
    cocos2d::__Array* emitters = getLayerList();
    for (ssize_t i = 0; i < emitters->count(); ++i)
        if (!static_cast<Particle*>(emitters->getObjectAtIndex(i))->getStopped())
            return false;
    return true;
}

// True only when the group has no time limit and at least one of its emitters loops.
bool ParticleGroup::isUnlimited() const
{
    cocos2d::__Array* emitters = getLayerList();
    for (ssize_t i = 0; getIsDurationUnlimited() && i < emitters->count(); ++i)
        if (static_cast<Particle*>(emitters->getObjectAtIndex(i))->getLoop())
            return true;
    return false;
}

// The list's references keep the emitters valid while they leave their parent, so it is emptied
// last.
void ParticleGroup::remove()
{
    cocos2d::__Array* emitters = getLayerList();
    for (ssize_t i = 0; i < emitters->count(); ++i)
        static_cast<Particle*>(emitters->getObjectAtIndex(i))->removeFromParentAndCleanup(true);
    emitters->removeAllObjects();
}

// The emitters stay in the list and in the layer; the engine drops the expired particles in its
// next step.
void ParticleGroup::deleteParticle()
{
    cocos2d::__Array* emitters = getLayerList();
    if (emitters->count() == 0)
        return;
    // Dropping the state makes the next setShaderAfterimage() create a new one.
    setShaderStateAfterimage(nullptr);
    for (ssize_t i = 0; i < emitters->count(); ++i) {
        auto* particle = static_cast<Particle*>(emitters->getObjectAtIndex(i));
        particle->setVisible(false);
        cocos2d::ParticleData& data = particle->getParticleData();
        for (int p = 0; p < particle->getParticleCount(); ++p)
            data.timeToLive[static_cast<size_t>(p)] = 0.0f;
    }
}

void ParticleGroup::setShaderAfterimage()
{
    cocos2d::__Array* emitters = getLayerList();
    if (!emitters || emitters->count() == 0)
        return;
    if (!getShaderStateAfterimage())
        setShaderStateAfterimage(Shader::createShaderParticleAfterimage());
    cocos2d::GLProgramState* state = getShaderStateAfterimage();
    // If no state could be created, the emitters keep their current program.
    for (ssize_t i = 0; state && i < emitters->count(); ++i)
        static_cast<Particle*>(emitters->getObjectAtIndex(i))->setGLProgram(state->getGLProgram());
}

void ParticleGroup::setAfterimageColor(const cocos2d::Color4B& color)
{
    // Bytes are scaled to the range 0 to 1, so 255 becomes 1.
    if (cocos2d::GLProgramState* state = getShaderStateAfterimage())
        state->setUniformVec4("RgbaColor", cocos2d::Vec4(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f,
                                                         color.a / 255.0f));
}

void ParticleGroup::setAfterimageAlpha(float alpha)
{
    if (cocos2d::GLProgramState* state = getShaderStateAfterimage())
        state->setUniformFloat("Alpha", alpha);
}

void ParticleGroup::setVisible(bool visible)
{
    Node::setVisible(visible);
    cocos2d::__Array* emitters = getLayerList();
    // The list exists only after init() has made it, hence the null test.
    for (ssize_t i = 0; emitters && i < emitters->count(); ++i)
        static_cast<Particle*>(emitters->getObjectAtIndex(i))->setVisible(visible);
}

} // namespace vexa
