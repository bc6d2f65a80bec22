// The action commands that play and stop sounds, show and hide effects and particles, and slide
// or fade the menu screens in and out. None of them waits: a sound or a slide still running does
// not hold the next command.
#include "object/ObjectAction.h"

#include "GameManager.h"
#include "audio/AudioManager.h"
#include "data/AnimationData.h"
#include "data/ObjectCommandEffectRemoveData.h"
#include "data/ObjectCommandEffectShowData.h"
#include "data/ObjectCommandImageShowData.h"
#include "data/ObjectCommandMenuHideData.h"
#include "data/ObjectCommandMenuShowData.h"
#include "data/ObjectCommandMovieShowData.h"
#include "data/ObjectCommandMessageShowData.h"
#include "data/ObjectCommandParticleRemoveData.h"
#include "data/ObjectCommandParticleShowData.h"
#include "data/ObjectCommandScrollMessageShowData.h"
#include "data/ObjectCommandSoundPlayData.h"
#include "data/ObjectCommandSoundStopData.h"
#include "data/ProjectData.h"
#include "data/SceneData.h"
#include "gui/GuiManager.h"
#include "media/ImageManager.h"
#include "media/MovieManager.h"
#include "object/Object.h"
#include "object/EffectManager.h"
#include "particle/ParticleGroup.h"
#include "particle/ParticleManager.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "TimerFloat.h"
#include "TimerVec2.h"

#include <functional>
#include <vector>

namespace vexa {

namespace {

// These numbers are compared directly with what getSoundType() returns in the play and stop
// commands, so they must not be renumbered.
enum SoundType { kSoundSe = 0, kSoundVoice = 1, kSoundBgm = 2 };

// Where a menu slides in from (or out to) by slide type: 0 up, 1 down, 2 left, 3 right (y up).
cocos2d::Vec2 slideOffset(int effectType, const cocos2d::Size& menu, bool in)
{
    // The slide type gives the direction of travel, for showing and hiding alike. For type 0 and a
    // menu 600 high, showing starts at -600 below and moves up to its place, while hiding ends at
    // +600 above. Only the sign differs between the two.
    const float sign = in ? -1.0f : 1.0f;
    switch (effectType) {
    case 0:
        return cocos2d::Vec2(0.0f, sign * menu.height);
    case 1:
        return cocos2d::Vec2(0.0f, -sign * menu.height);
    case 2:
        return cocos2d::Vec2(-sign * menu.width, 0.0f);
    case 3:
        return cocos2d::Vec2(sign * menu.width, 0.0f);
    default:
        return cocos2d::Vec2::ZERO;
    }
}

// A menu may span several screens, and a slide has to cover all of it to leave no part in view. An
// 800 x 600 screen with 2 horizontal and 1 vertical count gives 1600 x 600.
cocos2d::Size menuSize(const data::ProjectData* project, const data::SceneData* menuScene)
{
    const cocos2d::Size screen = project->getScreenSize();
    return cocos2d::Size(screen.width * static_cast<float>(menuScene->getHorzScreenCount()),
                         screen.height * static_cast<float>(menuScene->getVertScreenCount()));
}

} // namespace

void ObjectAction::execActionSoundPlay(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandSoundPlayData*>(command);
    if (!c)
        return;
    // Durations count in 300ths of a second, so 150 becomes 0.5 seconds. Without the fade flag the
    // duration is disregarded and 0 is passed.
    const float seconds = c->getFadein() ? static_cast<float>(c->getDuration300()) / 300.0f : 0.0f;
    AudioManager* audio = AudioManager::getInstance();
    // Each kind takes its id from its own getter, and an unknown sound type plays nothing.
    switch (c->getSoundType()) {
    case kSoundSe:
        audio->playSe(c->getSeId(), c->getLoop(), c->getVolume(), c->getPan(), c->getPitch(), seconds);
        break;
    case kSoundVoice:
        audio->playVoice(c->getVoiceId(), c->getLoop(), c->getVolume(), c->getPan(), c->getPitch(), seconds);
        break;
    case kSoundBgm:
        audio->playBgm(c->getBgmId(), c->getLoop(), c->getVolume(), c->getPan(), c->getPitch(), seconds);
        break;
    default:
        break;
    }
}

void ObjectAction::execActionSoundStop(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandSoundStopData*>(command);
    if (!c)
        return;
    const float seconds = c->getFadeout() ? static_cast<float>(c->getDuration300()) / 300.0f : 0.0f;
    AudioManager* audio = AudioManager::getInstance();
    // The stop works on a whole kind of sound at once; no id is read from the command.
    switch (c->getSoundType()) {
    case kSoundSe:
        audio->stopAllSe(seconds);
        break;
    case kSoundVoice:
        audio->stopAllVoice(seconds);
        break;
    case kSoundBgm:
        audio->stopAllBgm(seconds);
        break;
    default:
        break;
    }
}

namespace {

constexpr int kPositionLockedObjects = 1;

// One window of the command for the acting object, or one for each object it locks.
template <class Settings, class Open>
void showWindows(data::ObjectCommandData* command, const std::function<cocos2d::__Array*()>& locked, Open open)
{
    // Settings is the data class the command must have. A null command or one of another class
    // gives null in the cast, and no window opens.
    auto* settings = dynamic_cast<Settings*>(command);
    if (!settings)
        return;
    // Every position type other than locked objects opens exactly one window, with a null target.
    // The callback must therefore accept null.
    if (settings->getPositionType() != kPositionLockedObjects) {
        open(settings, nullptr);
        return;
    }
    // The target search is passed as a function so that it runs only on this path. With no locked
    // object the loop is empty and no window appears.
    cocos2d::__Array* targets = locked();
    for (ssize_t i = 0; i < targets->count(); ++i)
        open(settings, static_cast<Object*>(targets->getObjectAtIndex(i)));
}

} // namespace

void ObjectAction::execActionMessageShow(data::ObjectCommandData* command)
{
    // Both lambdas run before showWindows returns, so capturing this does not outlive the call.
    // The acting object is handed over along with the target, since the target may be null.
    showWindows<data::ObjectCommandMessageShowData>(
        command, [this] { return getTargetObjectLocked(-1); },
        [this](data::ObjectCommandMessageShowData* settings, Object* target) {
            GuiManager::getInstance()->addActionCommandMessageGui(_object, target, settings);
        });
}

void ObjectAction::execActionScrollMessageShow(data::ObjectCommandData* command)
{
    showWindows<data::ObjectCommandScrollMessageShowData>(
        command, [this] { return getTargetObjectLocked(-1); },
        [this](data::ObjectCommandScrollMessageShowData* settings, Object* target) {
            GuiManager::getInstance()->addActionCommandScrollMessageGui(_object, target, settings);
        });
}

// There is no loop over locked objects as for the message windows: the manager is called once with
// the acting object and the settings, whatever the position type.
void ObjectAction::execActionImageShow(data::ObjectCommandData* command)
{
    if (auto* c = dynamic_cast<data::ObjectCommandImageShowData*>(command))
        ImageManager::getInstance()->addImage(_object, c);
}

void ObjectAction::execActionMovieShow(data::ObjectCommandData* command)
{
    if (auto* c = dynamic_cast<data::ObjectCommandMovieShowData*>(command))
        MovieManager::getInstance()->addMovie(_object, c);
}

void ObjectAction::execActionEffectShow(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandEffectShowData*>(command);
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    if (!c || c->getEffectId() < 0 || !project)
        return;
    data::AnimationData* animation = project->getAnimationData(c->getEffectId());
    // Only animations of the Effect type are accepted; the particle command below makes no such
    // type check.
    if (!animation || animation->getType() != data::AnimationData::Effect)
        return;
    // The effect manager receives the raw count in 300ths of a second, unlike the audio calls,
    // which take seconds. The value -1 stands for no time limit.
    const int duration300 = c->getDurationUnlimited() ? -1 : c->getDuration300();
    const cocos2d::Vec2 offset(static_cast<float>(c->getAdjustX()), static_cast<float>(c->getAdjustY()));
    EffectManager* effects = EffectManager::getInstance();
    // A connection id is passed only when the effect belongs to the acting object; effects on
    // locked objects get -1. Position types other than 0 and 1 show nothing.
    if (c->getPositionType() == 0) {
        effects->addEffectAnimation(_object, offset, c->getUseConnect() ? c->getConnectId() : -1, duration300, animation);
    } else if (c->getPositionType() == 1) {
        cocos2d::__Array* locked = getTargetObjectLocked(-1);
        for (ssize_t i = 0; i < locked->count(); ++i)
            effects->addEffectAnimation(static_cast<Object*>(locked->getObjectAtIndex(i)), offset, -1, duration300,
                                        animation);
    }
}

void ObjectAction::execActionEffectRemove(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandEffectRemoveData*>(command);
    // The id -1 means no effect is chosen, while -2 below means all effects of each target. The -1
    // has to be refused first, or it would go to removeEffect as an ordinary id.
    if (!c || c->getEffectId() == -1)
        return;
    EffectManager* effects = EffectManager::getInstance();
    for (Object* target : removalTargets(c->getTargettingType(), c->getTargetObjectType(), c->getTargetObjectId())) {
        if (c->getEffectId() == -2)
            effects->removeEffectAll(target, true);
        else
            effects->removeEffect(target, c->getEffectId(), true);
    }
}

void ObjectAction::execActionParticleShow(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandParticleShowData*>(command);
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    if (!c || c->getParticleId() < 0 || !project)
        return;
    data::AnimationData* animation = project->getAnimationData(c->getParticleId());
    if (!animation)
        return;
    // The objects are collected first so that the acting object and the locked ones share one
    // placement loop. Another position type leaves the list empty and nothing is emitted.
    std::vector<Object*> bases;
    if (c->getPositionType() == 0) {
        bases.push_back(_object);
    } else if (c->getPositionType() == 1) {
        cocos2d::__Array* locked = getTargetObjectLocked(-1);
        for (ssize_t i = 0; i < locked->count(); ++i)
            bases.push_back(static_cast<Object*>(locked->getObjectAtIndex(i)));
    }
    const cocos2d::Vec2 adjust(static_cast<float>(c->getAdjustX()), static_cast<float>(c->getAdjustY()));
    for (Object* base : bases) {
        // The centre of the object is the starting point unless a connection point is both enabled
        // and chosen.
        cocos2d::Vec2 point = base->getCenterPosition();
        if (c->getUseConnect() && c->getConnectId() >= 0) {
            cocos2d::Vec2 connection;
            // An object that cannot supply the connection point is left out, without falling back
            // to its centre; the remaining objects still get their particles.
            if (!base->getConnectionPoint(c->getConnectId(), connection))
                continue;
            // The connection point comes in cocos2d coordinates and has to be converted to scene
            // coordinates before it is combined with the object's position below.
            point = Scene::getPositionSceneFromCocos2d(connection, base->getSceneLayer()->getScene());
        }
        // The offset is measured from the object's position, not from its centre. With the
        // position at x = 100, the point at 110 and an adjustment of 5, it is 15.
        const cocos2d::Vec2 offset = point + adjust - base->getPosition();
        ParticleGroup* group = ParticleManager::getInstance()->addParticle(
            base, base->getSceneIdOfFirstCreated(), base->getLayerId(), c->getParticleId(), offset,
            c->getUseConnect() ? c->getConnectId() : -1, static_cast<float>(c->getDuration300()),
            c->getDurationUnlimited(), animation->getParticleList());
        // The group is given the adjustment alone, 5 in the example above, not the full offset
        // that was passed when it was created. No group may have been returned, hence the check.
        if (group)
            group->setPositionOffset(adjust);
    }
}

void ObjectAction::execActionParticleRemove(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandParticleRemoveData*>(command);
    // Only -1 is singled out here. Any other id goes to the particle manager unchanged, without
    // the separate "all" branch that the effect command has.
    if (!c || c->getParticleId() == -1)
        return;
    for (Object* target : removalTargets(c->getTargettingType(), c->getTargetObjectType(), c->getTargetObjectId()))
        ParticleManager::getInstance()->stopEmitteParticlesOfFollowed(target, c->getParticleId(), true);
}

// Gathers the objects that the effect and particle removals act on, from the layers of the
// action's own type. Targeting type 0 selects by object type, 1 by id and 5 takes every object;
// other types, or an action without a scene, give an empty list. The pointers are not retained, so
// the result is meant for use at once.
std::vector<Object*> ObjectAction::removalTargets(int targettingType, int objectType, int objectId) const
{
    std::vector<Object*> targets;
    Scene* scene = getScene();
    cocos2d::__Array* candidates = scene ? scene->getObjectAll(ownLayerType()) : nullptr;
    for (ssize_t i = 0; candidates && i < candidates->count(); ++i) {
        auto* object = static_cast<Object*>(candidates->getObjectAtIndex(i));
        // An object without data gets the type -1, so it is taken by object type 0, which accepts
        // all, but not by 1 or 2.
        const int type = object->getObjectData() ? object->getObjectData()->getType() : -1;
        bool take = false;
        // The requested type is one higher than the object's own, because 0 is used for "all": 1
        // matches objects of type 0, and 2 matches those of type 1.
        if (targettingType == 0)
            take = objectType == 0 || (objectType == 1 && type == 0) || (objectType == 2 && type == 1);
        else if (targettingType == 1)
            take = (objectId == -2 && object == _object) || (objectId == -3 && object != _object) ||
                   (objectId > 0 && object->getObjectData() &&
                    static_cast<int>(object->getObjectData()->getId()) == objectId);
        else if (targettingType == 5)
            take = true;
        if (take)
            targets.push_back(object);
    }
    return targets;
}

void ObjectAction::execActionMenuShow(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandMenuShowData*>(command);
    Scene* scene = getScene();
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::SceneData* menuScene = project ? project->getMenuSceneData() : nullptr;
    // The layer id is checked against the menu scene before anything is changed, so an unknown id
    // leaves the menus on screen as they are.
    if (!c || c->getLayerId() < 0 || !scene || !menuScene || !menuScene->getLayer(c->getLayerId()))
        return;
    const float seconds = static_cast<float>(c->getDuration300()) / 300.0f;
    // Hiding a menu does not remove its layer, so a menu shown before is usually found here and
    // reused. It may still be displaced or transparent, which is why its position and alpha are
    // reset.
    SceneLayer* layer = scene->getMenuLayer(c->getLayerId());
    if (layer) {
        // A layer slid or faded out comes back in place at once.
        layer->getPositionValue()->setValue(cocos2d::Vec2::ZERO, 0.0f);
        layer->getPositionValue()->update(0.0f);
        layer->setFade(255.0f, 0.0f, false);
    } else {
        layer = scene->addMenuLayer(c->getLayerId());
        if (!layer)
            return;
    }
    if (c->getUseEffect()) {
        TimerVec2* position = layer->getPositionValue();
        // The order matters: the layer is first put at the start offset in zero time, and only
        // then given the timed move to its place. For type 3, a menu 800 wide and a duration of
        // 150, it starts at x = -800 and reaches 0 after half a second.
        position->setValue(slideOffset(c->getEffectType(), menuSize(project, menuScene), true), 0.0f);
        position->update(0.0f);
        position->setValue(cocos2d::Vec2::ZERO, seconds);
    }
    if (c->getFadein()) {
        // The same two steps as for the slide: transparent at once, then up to the full 255 over
        // the duration. Slide and fade can run together.
        layer->setFade(0.0f, 0.0f, false);
        layer->setFade(255.0f, seconds, false);
    }
    // A layer update with no time elapsed follows a slide or fade, so the starting values are
    // handled here and not first at the next regular update.
    if (c->getUseEffect() || c->getFadein())
        layer->update(0.0f);
}

void ObjectAction::execActionMenuHide(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandMenuHideData*>(command);
    Scene* scene = getScene();
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::SceneData* menuScene = project ? project->getMenuSceneData() : nullptr;
    if (!c || !scene || !menuScene)
        return;
    const float seconds = static_cast<float>(c->getDuration300()) / 300.0f;
    // The layers are chosen first and changed afterwards, so the choice is made on positions and
    // alpha values that this command has not yet touched.
    std::vector<SceneLayer*> hiding;
    cocos2d::DictElement* element = nullptr;
    if (c->getHideExceptInitial()) {
        // Without scene data the initial id is -1, a value the show command refuses as a layer id,
        // so no menu is spared on its account.
        const int initial = scene->getSceneData() ? scene->getSceneData()->getInitialMenuLayerId() : -1;
        CCDICT_FOREACH(scene->getMenuLayerList(), element)
        {
            const int id = static_cast<int>(element->getIntKey());
            // The HUD layer is kept along with the initial menu. Layers that are already hidden
            // are not filtered out here.
            if (id != initial && id != data::SceneData::HUD_LAYER_ID)
                hiding.push_back(static_cast<SceneLayer*>(element->getObject()));
        }
    } else {
        // The menu shown last: the last one that is opaque and in place.
        SceneLayer* last = nullptr;
        CCDICT_FOREACH(scene->getMenuLayerList(), element)
        {
            auto* layer = static_cast<SceneLayer*>(element->getObject());
            // Since hidden layers stay in the list, they have to be recognised by state: alpha 0
            // means faded out, and a position other than zero means slid out or still moving. Each
            // later match replaces the earlier one, so the order of the dictionary decides.
            if (layer->getAlphaValue()->getValue() != 0.0f && layer->getPositionValue()->getValue() == cocos2d::Vec2::ZERO)
                last = layer;
        }
        // With no menu in view nothing is collected, and the command ends without effect.
        if (last)
            hiding.push_back(last);
    }
    const cocos2d::Size size = menuSize(project, menuScene);
    for (SceneLayer* layer : hiding) {
        // The slide starts from the layer's current position and ends one full menu size away in
        // the direction of travel.
        if (c->getUseEffect())
            layer->getPositionValue()->setValue(slideOffset(c->getEffectType(), size, false), seconds);
        if (c->getFadeout())
            layer->setFade(0.0f, seconds, false);
        // With neither slide nor fade chosen the layer turns transparent at once and the duration
        // plays no part. It stays in the scene's menu list, where the show command finds it again.
        if (!c->getUseEffect() && !c->getFadeout())
            layer->setFade(0.0f, 0.0f, false);
    }
}

} // namespace vexa
