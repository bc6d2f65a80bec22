// The commands that change the running scene: screen effects, gravity, camera turns and zoom,
// game speed, variable timers, shake, and the visibility and motion of whole layers.
#include "object/ObjectAction.h"

#include "GameManager.h"
#include "collision/ObjectCollision.h"
#include "data/FilterEffect.h"
#include "data/ObjectCommandCameraAreaChangeData.h"
#include "data/ObjectCommandGameSpeedChangeData.h"
#include "data/ObjectCommandLayerControlData.h"
#include "data/ObjectCommandSceneEffectData.h"
#include "data/ObjectCommandSceneEffectRemoveData.h"
#include "data/ObjectCommandSceneGravityChangeData.h"
#include "data/ObjectCommandSceneRotateFlipData.h"
#include "data/ObjectCommandSceneShakeData.h"
#include "data/ObjectCommandTimerData.h"
#include "data/PlayData.h"
#include "data/PlayObjectData.h"
#include "data/PlayVariableData.h"
#include "base/CCInteger.h"
#include "object/EffectManager.h"
#include "object/Object.h"
#include "particle/ParticleManager.h"
#include "scene/Camera.h"
#include "scene/CameraRotation.h"
#include "scene/Scene.h"
#include "scene/SceneBackground.h"
#include "scene/SceneLayer.h"
#include "scene/Shader.h"

#include <vector>

namespace vexa {

namespace {

// Shader kinds of the screen effect types 0 to 6, by type.
constexpr int kEffectShaderKinds[] = {2, 3, 4, 5, 6, 1, 10};
// Used by effect type 9 and remove bit 9. Its strength is fixed at 1; the look comes from the
// colour set on the shader afterwards.
constexpr int kShaderRgba = 12;

// The background has its own darkness kind. Setting and removing both ask this function, so a
// removal names the kind that was set.
int darknessKind(int layerId)
{
    return layerId == 0 ? 8 : 9;
}

// Layer ids an index names: -1 the background and every scene layer (order by the caller),
// -2 the background, any other index the layer with id index + 1.
std::vector<int> sceneLayerIds(Scene* scene)
{
    // The background is not added here: the effect commands add id 0 themselves, and the layer
    // show, hide, enable and disable commands go without it.
    std::vector<int> ids;
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(scene->getSceneLayerList(), element)
    {
        ids.push_back(static_cast<SceneLayer*>(element->getObject())->getLayerId());
    }
    return ids;
}

// Whether a layer id names a layer the scene has (0 is the background).
bool hasLayer(Scene* scene, int layerId)
{
    return layerId == 0 ? scene->getSceneBackground() != nullptr : scene->getSceneLayer(layerId) != nullptr;
}

} // namespace

// Works out a list of layer ids, then applies the one effect to those the scene has. Types 0 to 7
// and 9 go through shaders, type 8 through a scene sprite; any other type does nothing.
void ObjectAction::execActionSceneEffect(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandSceneEffectData*>(command);
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    // A command of another type gives a null effect, so the test of effect also covers the later
    // uses of c.
    data::FilterEffect* effect = c ? c->getFilterEffect() : nullptr;
    if (!scene || !effect)
        return;
    std::vector<int> layers;
    if (c->getLayerIndex() == -1) {
        layers.push_back(0);
        for (int id : sceneLayerIds(scene))
            layers.push_back(id);
    } else {
        layers.push_back(c->getLayerIndex() == -2 ? 0 : c->getLayerIndex() + 1);
    }
    // Durations are stored in 300ths of a second: 450 gives 1.5 seconds.
    const float seconds = effect->getDuration300() / 300.0f;
    // The order must follow the effect types, since type indexes both this array and
    // kEffectShaderKinds. Type 2 with a monochrome of 50 sets shader kind 4 at strength 0.5.
    const int values[] = {effect->getNoise(),           effect->getMosaic(), effect->getMonochrome(),
                          effect->getSepia(),           effect->getNegaPosiReverse(), effect->getDefocus(),
                          effect->getChromaticAberration()};
    for (int layerId : layers) {
        // The calls below use the layer without a null test, so an id the scene lacks has to be
        // passed over here.
        if (!hasLayer(scene, layerId))
            continue;
        const int type = effect->getEffectType();
        if (type >= 0 && type <= 6) {
            scene->setShader(layerId, kEffectShaderKinds[type], values[type] / 100.0f, seconds);
        } else if (type == 7) {
            scene->setShader(layerId, darknessKind(layerId), effect->getDarkness() / 100.0f, seconds);
        } else if (type == 8) {
            if (effect->getImageId() < 0)
                continue;
            // Transparency in percent becomes opacity from 0 to 255: 0 gives 255, 50 gives 127 by
            // integer division, 100 gives 0.
            const int opacity = (100 - effect->getImageTransparency()) * 255 / 100;
            const cocos2d::Vec2 at = Scene::getPositionCocos2dFromScene(_object->getCenterPosition(), scene);
            if (layerId == 0)
                scene->getSceneBackground()->createSceneSprite(effect->getImageId(), opacity, at, seconds);
            else
                scene->getSceneLayer(layerId)->createSceneSprite(effect->getImageId(), opacity, at, seconds);
        } else if (type == 9) {
            // The shader is set first and looked up afterwards, because setShader takes no colour.
            // A lookup that finds none is skipped below.
            scene->setShader(layerId, kShaderRgba, 1.0f, seconds);
            const cocos2d::Color4B colour(effect->getFillR(), effect->getFillG(), effect->getFillB(), effect->getFillA());
            std::vector<Shader*> shaders;
            if (layerId == 0) {
                shaders.push_back(scene->getSceneBackground()->getShader(kShaderRgba));
            } else {
                SceneLayer* layer = scene->getSceneLayer(layerId);
                shaders.push_back(layer->getShader(kShaderRgba));
                if (layer->getSubSceneLayer())
                    shaders.push_back(layer->getSubSceneLayer()->getShader(kShaderRgba));
            }
            for (Shader* shader : shaders) {
                if (shader)
                    shader->setShaderRgbaColor(colour);
            }
        }
    }
}

// Counterpart of execActionSceneEffect: bit n of the mask stands for effect type n. A mask of 517
// (512 + 4 + 1) removes types 9, 2 and 0 from the chosen layers, with one duration for all.
void ObjectAction::execActionSceneEffectRemove(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandSceneEffectRemoveData*>(command);
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    if (!c || !scene)
        return;
    std::vector<int> layers;
    if (c->getLayerIndex() == -1) {
        layers = sceneLayerIds(scene);
        layers.push_back(0);
    } else {
        layers.push_back(c->getLayerIndex() == -2 ? 0 : c->getLayerIndex() + 1);
    }
    const float seconds = c->getDuration300() / 300.0f;
    for (int layerId : layers) {
        if (!hasLayer(scene, layerId))
            continue;
        for (int bit = 0; bit < 10; ++bit) {
            if (!(c->getRemoveBit() & (1 << bit)))
                continue;
            if (bit <= 6)
                scene->removeShader(layerId, kEffectShaderKinds[bit], seconds);
            else if (bit == 7)
                scene->removeShader(layerId, darknessKind(layerId), seconds);
            else if (bit == 8 && layerId == 0)
                scene->getSceneBackground()->removeSceneSprite(seconds);
            else if (bit == 8)
                scene->getSceneLayer(layerId)->removeSceneSprite(seconds);
            else if (bit == 9)
                scene->removeShader(layerId, kShaderRgba, seconds);
        }
    }
}

// Gravity takes the duration in 300ths of a second, not converted to seconds as it is for the
// camera and the shaders.
void ObjectAction::execActionSceneGravityChange(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandSceneGravityChangeData*>(command);
    Scene* scene = getScene();
    if (c && scene && scene->getGravity())
        scene->getGravity()->set(c->getGravity(), c->getDirection(), c->getDuration300(), c->getDurationUnlimited(), true);
}

// Type 0 brings all three camera rotations back to zero. Any other type starts the rotation and
// flips asked for, but an axis still in motion drops the request and does not queue it.
void ObjectAction::execActionSceneRotateFlip(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandSceneRotateFlipData*>(command);
    Scene* scene = getScene();
    Camera* camera = scene ? scene->getCamera() : nullptr;
    if (!c || !camera)
        return;
    // A zero-length update gives the scene camera the chance to set up its inner camera before the
    // turn. The lambda below still tests for null, so the rotations start even without one.
    if (!camera->getCamera())
        camera->update(0.0f);
    const float seconds = c->getDuration300() / 300.0f;
    // Puts the anchor at the middle before a turn, so that the view pivots there and not about an
    // earlier anchor.
    auto centre = [camera] {
        if (camera->getCamera())
            camera->getCamera()->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    };
    auto idle = [](CameraRotation* rotation) { return rotation->getState() == EventTimer::kStateIdle; };
    // The reset does not ask for idle axes: a rotation in motion is also sent to zero if its value
    // is not zero at this moment.
    if (c->getType() == 0) {
        for (CameraRotation* rotation :
             {camera->getCameraRotationZ(), camera->getCameraRotationY(), camera->getCameraRotationX()}) {
            centre();
            if (rotation->getValue() != 0.0f)
                rotation->setValue(0.0f, seconds);
        }
        return;
    }
    if (c->getRotationFlag() && idle(camera->getCameraRotationZ())) {
        centre();
        // The stored angle has the opposite sign to the camera's. With the camera at -90, a stored
        // 90 leads to -90 when absolute and to -180 when relative.
        const float angle = -static_cast<float>(c->getRotation());
        if (c->getAbsoluteRotation())
            camera->getCameraRotationZ()->setValue(angle, seconds);
        else
            camera->getCameraRotationZ()->addValue(angle, seconds);
    }
    // A flip in x turns the view half round the vertical axis (rotation y), one in y round the
    // horizontal axis (rotation x).
    for (auto [flip, rotation] : {std::pair<bool, CameraRotation*>(c->getFlipX(), camera->getCameraRotationY()),
                                  std::pair<bool, CameraRotation*>(c->getFlipY(), camera->getCameraRotationX())}) {
        if (!flip || !idle(rotation))
            continue;
        centre();
        // A flip toggles: from 0 it goes to 180, from any other value back to 0, so a second flip
        // undoes the first.
        rotation->setValue(rotation->getValue() == 0.0f ? 180.0f : 0.0f, seconds);
    }
}

void ObjectAction::execActionCameraAreaChange(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandCameraAreaChangeData*>(command);
    Scene* scene = getScene();
    Camera* camera = scene ? scene->getCamera() : nullptr;
    if (!c || !camera)
        return;
    const cocos2d::Vec2 zoom(static_cast<float>(c->getXRate()), static_cast<float>(c->getYRate()));
    // A zoom equal to the present one starts nothing, whatever its duration. The target position
    // is kept either way.
    if (zoom != camera->getZoom())
        camera->setZoom(camera->getTargetPosition(), zoom, c->getDuration300() / 300.0f);
}

// Objects, effects, tiles and the menu get the command's percentage where their flag is set and
// 100 elsewhere. With 50 and the effect and tile flags, set receives 100, 50, 50 and 100.
void ObjectAction::execActionGameSpeedChange(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandGameSpeedChangeData*>(command);
    Scene* scene = getScene();
    SceneGameSpeed* speed = scene ? scene->getGameSpeed() : nullptr;
    if (!c || !speed)
        return;
    const auto percent = static_cast<float>(c->getGameSpeed());
    float objectPercent = 100.0f;
    if (c->getTargetObject()) {
        // The speed object's own list is changed in place, and cleared first so that targets of an
        // earlier command do not stay. With the object flag off it is left as it was.
        cocos2d::__Array* targets = speed->getTargetObjectList();
        targets->removeAllObjects();
        // Type 2 picks the objects in contact with the acting one, and the exclude flags matter in
        // this case alone.
        if (c->getTargettingType() == 2)
            appendObjectsTouching(targets, c->getExcludePlayerObject(), c->getExcludeEnemyObject());
        else
            targets->addObjectsFromArray(getTargetObjectByTargetting(c->getTargettingType(), c->getTargetObjectType(),
                                                                     c->getTargetObjectId(), c->getTargetQualifierId(),
                                                                     false, false, SceneLayer::kTypeScene));
        objectPercent = percent;
    }
    speed->setObjectTarget(c->getTargetObject(), c->getTargettingType(), c->getTargetObjectType(),
                           c->getTargetObjectId());
    speed->set(objectPercent, c->getTargetEffect() ? percent : 100.0f, c->getTargetTile() ? percent : 100.0f,
               c->getTargetMenu() ? percent : 100.0f, c->getDuration300(), c->getDurationUnlimited());
}

// Adds the scene objects whose hit records name the acting object, which is itself left out. The
// list is not cleared here; the caller does that.
void ObjectAction::appendObjectsTouching(cocos2d::__Array* targets, bool excludePlayers, bool excludeEnemies) const
{
    Scene* scene = getScene();
    cocos2d::__Array* objects = scene ? scene->getObjectAll(SceneLayer::kTypeScene) : nullptr;
    for (ssize_t i = 0; objects && i < objects->count(); ++i) {
        auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
        // An object without data gets type -1, which matches neither exclusion, so it can still be
        // a target.
        const int type = object->getObjectData() ? object->getObjectData()->getType() : -1;
        if (object->isSameObject(_object) || (excludePlayers && type == 0) || (excludeEnemies && type == 1))
            continue;
        // Once for each hit record that names the acting object.
        for (const ObjectContactList::Contact& hit : *object->getCollisionHitHitList()) {
            if (hit.object == _object)
                targets->addObject(object);
        }
    }
}

void ObjectAction::execActionSceneTerminate(data::ObjectCommandData* /*command*/)
{
    GameManager::getInstance()->setNeedTerminateScene(true);
}

// Finds a variable by owner: 0 is the common set, -2 the acting object, 1 and up the single
// instance of that object id; other values give null. missingInstance turns true when that
// instance or its play data cannot be found, so a caller can tell this from an instance that lacks
// the variable.
data::PlayVariableData* ObjectAction::ownedVariable(int owner, int variableId, bool& missingInstance) const
{
    missingInstance = false;
    data::PlayData* play = GameManager::getInstance()->getPlayData();
    if (!play)
        return nullptr;
    if (owner == 0)
        return play->getCommonVariableData(variableId);
    if (owner == -2)
        return _object->getPlayObjectData() ? _object->getPlayObjectData()->getVariableData(variableId) : nullptr;
    if (owner < 1)
        return nullptr;
    const std::optional<int> single = play->singleInstanceId(owner);
    Object* instance = single ? getTargetObjectInstanceId(*single, -1) : nullptr;
    if (!instance || !instance->getPlayObjectData()) {
        missingInstance = true;
        return nullptr;
    }
    return instance->getPlayObjectData()->getVariableData(variableId);
}

// Starts or ends a timer tied to a variable. The scene is given the variable to identify the
// timer, so an end command has to name the one used at the start.
void ObjectAction::execActionTimer(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandTimerData*>(command);
    Scene* scene = getScene();
    if (!c || !scene)
        return;
    bool missing = false;
    data::PlayVariableData* variable = ownedVariable(c->getTimerVariableObjectId(), c->getTimerVariableId(), missing);
    if (!variable)
        return;
    if (!c->getStart()) {
        scene->endVariableTimer(variable);
        return;
    }
    // Stays 0 for a second type other than 0 and 1. A stored 750 gives 2.5 seconds.
    double seconds = 0.0;
    if (c->getSecondType() == 0) {
        seconds = c->getSecond300() / 300.0;
    } else if (c->getSecondType() == 1) {
        data::PlayVariableData* source = ownedVariable(c->getSecondVariableObjectId(), c->getSecondVariableId(), missing);
        // The flag now speaks for the source, not the target. A missing source instance cancels
        // the start, whereas a source without the variable counts as 0 seconds.
        if (missing)
            return;
        seconds = source ? source->getValue() : 0.0;
    }
    scene->startVariableTimer(variable, c->getCountUp(), seconds);
}

void ObjectAction::execActionSceneShake(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandSceneShakeData*>(command);
    Scene* scene = getScene();
    if (c && scene && scene->getShake())
        scene->getShake()->start(c);
}

// Without exceptFlag the layer with id layerIndex + 1 changes; with it, all the others do. For
// layers 1, 2 and 3 and index 1, that is layer 2, or layers 1 and 3. An index that matches no
// layer changes none without the flag and all with it.
void ObjectAction::setLayerVisible(int layerIndex, bool exceptFlag, bool visible)
{
    Scene* scene = getScene();
    if (!scene)
        return;
    for (int id : sceneLayerIds(scene)) {
        if (exceptFlag != (id == layerIndex + 1))
            scene->getSceneLayer(id)->setIsVisible(visible);
    }
}

// Picks layers as setLayerVisible does, and switches the active flag and the physics parts
// together so that the two do not drift apart.
void ObjectAction::setLayerActive(int layerIndex, bool exceptFlag, bool active)
{
    Scene* scene = getScene();
    if (!scene)
        return;
    for (int id : sceneLayerIds(scene)) {
        if (exceptFlag != (id == layerIndex + 1)) {
            scene->getSceneLayer(id)->setActiveFlg(active ? 1 : 0);
            scene->getSceneLayer(id)->setPhysicsPartsEnabled(active);
        }
    }
    // Effects and particles of the layers at rest stand still with them.
    cocos2d::__Array* effects = EffectManager::getInstance()->getDisabledLayerIdList();
    cocos2d::__Array* particles = ParticleManager::getInstance()->getDisabledLayerIdList();
    // Both lists are rebuilt from the active flags of all layers, not just those changed now. If
    // layer 2 was disabled earlier and layer 3 is now, both lists get 2 and 3. This has to follow
    // the loop above, which sets the flags.
    effects->removeAllObjects();
    particles->removeAllObjects();
    for (int id : sceneLayerIds(scene)) {
        if (scene->getSceneLayer(id)->getActiveFlg() == 0) {
            effects->addObject(cocos2d::__Integer::create(id));
            particles->addObject(cocos2d::__Integer::create(id));
        }
    }
}

// The four layer commands read the same data type and differ in the helper they call and the value
// they pass.
void ObjectAction::execActionLayerHide(data::ObjectCommandData* command)
{
    if (auto* c = dynamic_cast<data::ObjectCommandLayerControlData*>(command))
        setLayerVisible(c->getLayerIndex(), c->getExceptFlag(), false);
}

void ObjectAction::execActionLayerShow(data::ObjectCommandData* command)
{
    if (auto* c = dynamic_cast<data::ObjectCommandLayerControlData*>(command))
        setLayerVisible(c->getLayerIndex(), c->getExceptFlag(), true);
}

void ObjectAction::execActionLayerDisable(data::ObjectCommandData* command)
{
    if (auto* c = dynamic_cast<data::ObjectCommandLayerControlData*>(command))
        setLayerActive(c->getLayerIndex(), c->getExceptFlag(), false);
}

void ObjectAction::execActionLayerEnable(data::ObjectCommandData* command)
{
    if (auto* c = dynamic_cast<data::ObjectCommandLayerControlData*>(command))
        setLayerActive(c->getLayerIndex(), c->getExceptFlag(), true);
}

} // namespace vexa
