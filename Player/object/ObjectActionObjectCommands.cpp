// The commands of an action that lock, create, change, move, arm, destroy, restore, disable,
// enable and filter objects.
#include "object/ObjectAction.h"

#include "GameManager.h"
#include "GeometryUtils.h"
#include "Random.h"
#include "data/ObjectCommandAttackSettingData.h"
#include "data/ObjectCommandDisableObjectEnableData.h"
#include "data/ObjectCommandDisappearObjectRecoverData.h"
#include "data/ObjectCommandLayerMoveData.h"
#include "data/ObjectCommandObjectChangeData.h"
#include "data/ObjectCommandObjectCreateData.h"
#include "bullet/BulletManager.h"
#include "data/ObjectCommandBulletFireData.h"
#include "data/ObjectCommandObjectFilterEffectData.h"
#include "data/ObjectCommandObjectFilterEffectRemoveData.h"
#include "data/ObjectCommandObjectLockData.h"
#include "data/ObjectViewportLightSettingData.h"
#include "data/PlayData.h"
#include "data/PlaySwitchData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "debug/DebugManager.h"
#include "collision/PolygonShape.h"
#include "collision/TileWall.h"
#include "object/Object.h"
#include "object/ObjectFilterEffect.h"
#include "object/ValueComparison.h"
#include "scene/Camera.h"
#include "scene/PrimitiveManager.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <cmath>
#include <limits>
#include <vector>

namespace vexa {

namespace {

// A null array counts as empty. Duplicates are kept, so callers that need each object once have to
// check with contains first.
void appendAll(std::vector<Object*>& list, cocos2d::__Array* objects)
{
    for (ssize_t i = 0; objects && i < objects->count(); ++i)
        list.push_back(static_cast<Object*>(objects->getObjectAtIndex(i)));
}

// Compares pointers, one by one, so the cost grows with the list.
bool contains(const std::vector<Object*>& list, const Object* object)
{
    return std::find(list.begin(), list.end(), object) != list.end();
}

// An object without definition data gives -1, which matches neither type 0 nor type 1 and so drops
// out of both type filters of the lock command.
int typeOf(const Object* object)
{
    return object->getObjectData() ? object->getObjectData()->getType() : -1;
}

int definitionIdOf(const Object* object)
{
    return object->getObjectData() ? static_cast<int>(object->getObjectData()->getId()) : -1;
}

// A percentage roll in [0, 100): the command runs unless it exceeds the probability.
bool rollPasses(double probability)
{
    // With a probability of 25 a random value of 0.2 gives 20 and passes, while 0.3 gives 30 and
    // fails. At 100 the command runs every time.
    return Random::random01() * 100.0 <= probability;
}

// The points along the arc of a lock's fan.
constexpr unsigned int kFanPoints = 32;

// The object's box in engine coordinates, turned by its rotation about its position.
PolygonShape* engineBox(Object* object, const Scene* scene)
{
    const cocos2d::Rect rect = object->getRect();
    const cocos2d::Vec2 bottomLeft =
        Scene::getPositionCocos2dFromScene(cocos2d::Vec2(rect.getMinX(), rect.getMaxY()), scene);
    const cocos2d::Vec2 pivot = Scene::getPositionCocos2dFromScene(object->getPosition(), scene);
    // The third argument is where the pivot lies inside the box, measured from its bottom-left
    // corner. The rotation is negated because turning the y axis over also reverses the sense of a
    // turn.
    return PolygonShape::createRectangleCenterPoint(pivot, rect.size, pivot - bottomLeft, -object->getRotation());
}

} // namespace

// Collects objects from the chosen sources, narrows the list by type or id and then by a switch or
// variable, and marks what is left as locked. Marking comes last, so the early returns leave no
// object half marked. Locks from earlier commands are not cleared here.
void ObjectAction::execActionObjectLock(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandObjectLockData*>(command);
    Scene* scene = getScene();
    if (!c || !scene)
        return;
    // The candidates come from the acting object's layer type and may include the object itself.
    // The touched objects below are taken from the contact list instead, without a check against
    // these candidates.
    cocos2d::__Array* candidates = scene->getObjectAll(ownLayerType());
    std::vector<Object*> locked;
    if (c->getLockTouchedObject()) {
        // Side by side, up, left, right and down: an object touching on two sides is there twice.
        const ObjectSideList& sides = _object->getWallObjectSides();
        for (int side : {kWallUp, kWallLeft, kWallRight, kWallDown}) {
            for (const ObjectSideList::Entry& entry : sides)
                if (entry.sides & side)
                    locked.push_back(entry.object);
        }
    }
    // The sources add up: an object needs to be found by just one of them. The lights and the
    // screen test both skip objects already in the list.
    if (c->getLockViewportLightObject())
        appendLitObjects(locked, candidates);
    if (c->getLockObjectOnScreen() && scene->getCamera()) {
        for (ssize_t i = 0; i < candidates->count(); ++i) {
            auto* other = static_cast<Object*>(candidates->getObjectAtIndex(i));
            const cocos2d::Rect rect(other->getPosition(), other->getContentSize());
            if (!contains(locked, other) && scene->getCamera()->isPositionScreenWithinCamera(rect, cocos2d::Size::ZERO))
                locked.push_back(other);
        }
    }
    // With no source selected, the candidates as a whole are the starting list.
    if (!c->getLockTouchedObject() && !c->getLockViewportLightObject() && !c->getLockObjectOnScreen())
        appendAll(locked, candidates);

    // Locking by id without an id selects nothing. Returning here also keeps objects without
    // definition data, whose id reads as -1, from matching.
    if (c->getObjectType() == 1 && c->getObjectId() == -1)
        return;
    // Removes the entries for which drop is true and keeps the order of the rest.
    auto removeIf = [&locked](auto drop) { locked.erase(std::remove_if(locked.begin(), locked.end(), drop), locked.end()); };
    if (c->getObjectType() == 0) {
        switch (c->getObjectTypeByType()) {
        case 0:
            // The acting object is taken out here; other type choices can leave it in the list if
            // its type fits.
            removeIf([this](Object* o) { return o == _object; });
            break;
        case 1:
            removeIf([](Object* o) { return typeOf(o) != 0; });
            break;
        case 2:
            removeIf([](Object* o) { return typeOf(o) != 1; });
            break;
        default:
            break;
        }
    } else if (c->getObjectType() == 1) {
        const int id = c->getObjectId();
        removeIf([id](Object* o) { return definitionIdOf(o) != id; });
    }

    // Use type 0 filters by a switch and 1 by a variable of the candidate itself. With an id of -1
    // the filter is left out and the list stays as it is.
    if (c->getUseType() == 0 && c->getSwitchId() != -1) {
        const int id = c->getSwitchId();
        const int condition = c->getSwitchCondition();
        removeIf([id, condition](Object* o) {
            data::PlaySwitchData* entry = o->getPlayObjectData() ? o->getPlayObjectData()->getSwitchData(id) : nullptr;
            // A candidate without play data or without this switch passes null on, so switchPasses
            // decides about it.
            return !ValueComparison::switchPasses(entry, condition);
        });
    } else if (c->getUseType() == 1 && c->getVariableId() != -1) {
        bool missing = false;
        // The compared value does not depend on the candidate, so it is read once. If the object
        // that should supply it does not exist, the command ends and nothing is locked.
        const double compared = lockComparedValue(c, missing);
        if (missing)
            return;
        const int id = c->getVariableId();
        const int op = c->getCompareVariableOperator();
        removeIf([id, op, compared](Object* o) {
            data::PlayVariableData* entry = o->getPlayObjectData() ? o->getPlayObjectData()->getVariableData(id) : nullptr;
            // Unlike the switch filter, a candidate that lacks the variable is dropped at once.
            return !entry || !ValueComparison::compare(entry->getValue(), compared, op);
        });
    }

    const int lockerId = _object->getInstanceId();
    // The lock is stored on the locked object: its lock switch goes on and the instance id of the
    // locking object is added. Objects without play data cannot hold this and are passed over.
    for (Object* other : locked) {
        data::PlayObjectData* play = other->getPlayObjectData();
        if (!play)
            continue;
        play->setObjectId(static_cast<unsigned int>(definitionIdOf(other)));
        if (data::PlaySwitchData* lockedSwitch = play->getSwitchData(Object::kSwitchLockTarget))
            lockedSwitch->setValue(true);
        play->addLocking(lockerId);
    }
}

// Supplies the right-hand side of the variable filter. missing is set just when the named kind has
// no single instance to be found; a variable that does not exist counts as 0 instead, and the
// filter still runs.
double ObjectAction::lockComparedValue(data::ObjectCommandObjectLockData* c, bool& missing) const
{
    missing = false;
    switch (c->getCompareValueType()) {
    case 0:
        return c->getCompareValue();
    case 1: {
        // The owner picks where the variable lives: -2 is the acting object, 0 the common
        // variables, and a positive number the single instance of that kind. Other negative values
        // leave the pointer null and so give 0.
        const int owner = c->getCompareVariableObjectId();
        const int id = c->getCompareVariableId();
        data::PlayVariableData* variable = nullptr;
        auto* play = GameManager::getInstance()->getPlayData();
        if (owner == -2) {
            variable = _object->getPlayObjectData()->getVariableData(id);
        } else if (owner == 0) {
            variable = play ? play->getCommonVariableData(id) : nullptr;
        } else if (owner > 0) {
            const std::optional<int> single = play ? play->singleInstanceId(owner) : std::nullopt;
            // The single instance is known by id and still has to be found as an object, so either
            // step can fail.
            Object* instance = single ? getTargetObjectInstanceId(*single, -1) : nullptr;
            if (!instance) {
                missing = true;
                return 0.0;
            }
            variable = instance->getPlayObjectData()->getVariableData(id);
        }
        return variable ? variable->getValue() : 0.0;
    }
    case 2:
        // NaN is unequal to every number, itself included, so it cannot be mistaken for a real
        // variable value.
        return std::numeric_limits<double>::quiet_NaN();
    default:
        return 0.0;
    }
}

// Adds the candidates whose boxes overlap a lit fan of one of the object's lights. The caller has
// already made sure that there is a scene.
void ObjectAction::appendLitObjects(std::vector<Object*>& locked, cocos2d::__Array* candidates) const
{
    data::ObjectData* definition = getObjectData();
    data::PlayData* play = GameManager::getInstance()->getPlayData();
    const Scene* scene = getScene();
    cocos2d::DictElement* element = nullptr;
    // The loop macro accepts a null dictionary and then does nothing, which covers an object
    // without a definition.
    CCDICT_FOREACH(definition ? definition->getViewportLightSettingList() : nullptr, element)
    {
        auto* light = dynamic_cast<data::ObjectViewportLightSettingData*>(element->getObject());
        if (!light)
            continue;
        // A light is on while its switch is; a light without a switch always is.
        const int switchId = light->getObjectSwitch() ? light->getObjectSwitchId() : light->getSystemSwitchId();
        if (switchId >= 0) {
            data::PlaySwitchData* entry = light->getObjectSwitch()
                                              ? _object->getPlayObjectData()->getSwitchData(switchId)
                                              : (play ? play->getCommonSwitchData(switchId) : nullptr);
            // A switch that is set but has no entry counts as off, so the light is skipped.
            if (!entry || !entry->getValue())
                continue;
        }
        // The origin is in scene coordinates until the fan is made. An unknown position type
        // leaves it at zero, and the adjustment then becomes the position itself.
        cocos2d::Vec2 origin;
        switch (light->getPositionType()) {
        case 0:
            origin = _object->getCenterPosition();
            break;
        case 1:
            origin = _object->getFootPosition();
            break;
        case 2:
            origin = _object->getAreaRect(light->getConnectionId()).origin;
            break;
        default:
            break;
        }
        origin += cocos2d::Vec2(static_cast<float>(light->getAdjustX()), static_cast<float>(light->getAdjustY()));
        const bool facingLeft = getDirectionVectorFromDirectionNo(_object->getDispDirection()).x < 0.0f;
        // Scales are percentages, and a negative x scale mirrors the fan. A setting of 100 gives 1
        // when facing right and -1 when facing left.
        const cocos2d::Vec2 scale(light->getScaleX() * 0.01f * (facingLeft ? -1.0f : 1.0f), light->getScaleY() * 0.01f);
        PolygonShape* fan = PolygonShape::createFan(
            Scene::getPositionCocos2dFromScene(origin, scene), static_cast<float>(light->getRadius()),
            90.0f - static_cast<float>(light->getRotation()), static_cast<float>(light->getAngleRange()), scale.x,
            scale.y, kFanPoints);
        for (ssize_t i = 0; i < candidates->count(); ++i) {
            auto* other = static_cast<Object*>(candidates->getObjectAtIndex(i));
            // The object does not lock itself by its own light, and the check against the list
            // keeps an object lit by two lights from being added twice.
            if (other->isSameObject(_object) || contains(locked, other))
                continue;
            if (PolygonShape::intersectsFunPolygonShape(fan, engineBox(other, scene)))
                locked.push_back(other);
        }
    }
}

// Draws the object's box for two seconds with a half transparent fill. The scene is taken from the
// object's own layer, because a created object may be on a different layer from the action.
void ObjectAction::showCreatedObjectFrame(Object* object, const cocos2d::Color4F& colour)
{
    SceneLayer* layer = object->getSceneLayer();
    Scene* scene = layer ? layer->getScene() : nullptr;
    if (!scene)
        return;
    const cocos2d::Rect rect = object->getRect();
    // The bottom-left corner is the polygon's position, so the corners that follow are offsets
    // from it. The scene's largest y is the lower edge.
    const cocos2d::Vec2 bottomLeft =
        Scene::getPositionCocos2dFromScene(cocos2d::Vec2(rect.getMinX(), rect.getMaxY()), scene);
    const cocos2d::Vec2 corners[4] = {cocos2d::Vec2::ZERO, cocos2d::Vec2(rect.size.width, 0.0f),
                                      cocos2d::Vec2(rect.size.width, rect.size.height),
                                      cocos2d::Vec2(0.0f, rect.size.height)};
    const cocos2d::Color4F fill(colour.r, colour.g, colour.b, 0.5f);
    PrimitiveManager* manager = PrimitiveManager::getInstance();
    manager->showOnTop(layer, manager->createPolygon(bottomLeft.x, bottomLeft.y, corners, 4, colour, fill), 2.0);
}

// Places the new object on the layer of the acting object. It returns null when the object could
// not be made, which callers must check.
Object* ObjectAction::createObjectAt(int objectId, const cocos2d::Vec2& position, int moveDirection,
                                     bool countInstance)
{
    return createObjectOnLayer(getSceneLayer(), objectId, position, moveDirection, countInstance);
}

// Uses the current scene instead of the action's own. A missing scene or layer is passed on as
// null and refused by createObjectOnLayer, so a script sees each failure as -1.
int ObjectAction::execActionObjectCreateForScript(int objectId, float x, float y, int layerId)
{
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    Object* created = createObjectOnLayer(scene ? scene->getSceneLayer(layerId) : nullptr, objectId,
                                          cocos2d::Vec2(x, y), -1, true);
    if (!created)
        return -1;
    if (DebugManager::getInstance()->getDisplayCreatedObject())
        showCreatedObjectFrame(created, cocos2d::Color4F::WHITE);
    return created->getInstanceId();
}

// Other creation paths here end in this method. It refuses a missing layer, an object id that is
// not to be made and objects meant for test play, and returns null for them without changing the
// layer.
Object* ObjectAction::createObjectOnLayer(SceneLayer* layer, int objectId, const cocos2d::Vec2& position,
                                          int moveDirection, bool countInstance)
{
    if (!layer || !GameManager::getInstance()->objectToMake(objectId) ||
        GameManager::getInstance()->isTestplayOnlyObject(objectId))
        return nullptr;
    Object* created = Object::create(layer, objectId, -1, position, cocos2d::Vec2::ONE, 0.0f, moveDirection, -1, -1, -1);
    if (!created)
        return nullptr;
    // The object is initialised before the layer receives it, so the light list, the object list
    // and the physics set-up work with a complete object. countInstance decides whether it adds to
    // the count of its kind.
    created->initialize(layer, countInstance);
    layer->addViewportLightObject(created);
    layer->addObject(created);
    layer->createPhysicsObjectWithObject(created);
    return created;
}

// Gives the point, in scene coordinates, from which the adjustment is measured. A connection point
// is used just for the acting object; other bases use their centre. On false, position is left
// unchanged and nothing should be created.
bool ObjectAction::creationPosition(Object* base, bool useConnect, int createPosition, int connectId,
                                    cocos2d::Vec2& position) const
{
    if (useConnect && createPosition == 0 && connectId >= 0) {
        // A connection point lives in the animation's frames: without an animation player there is none.
        cocos2d::Vec2 point;
        if (!base->getConnectionPoint(connectId, point))
            return false;
        // Connection points come in engine coordinates, as the push and pull command uses them, so
        // the point is converted before it is returned as a creation position.
        position = Scene::getPositionCocos2dFromScene(point, getScene());
        return true;
    }
    position = base->getCenterPosition();
    return true;
}

// Creates one object for each base: the acting object, or each object it has locked. The
// probability is rolled once for the command, so either all bases get their turn or none does.
void ObjectAction::execActionObjectCreate(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandObjectCreateData*>(command);
    if (!c || !rollPasses(c->getProbability()) || c->getObjectId() < 0)
        return;
    // The bases are copied into a list of their own before anything is created. A creation
    // position other than 0 or 1 leaves it empty, and nothing is made.
    std::vector<Object*> bases;
    if (c->getCreatePosition() == 0)
        bases.push_back(_object);
    else if (c->getCreatePosition() == 1)
        appendAll(bases, getTargetObjectLocked(-1));
    const int moveDirection = c->getUseRotation() ? _object->getDispDirection() : -1;
    for (Object* base : bases) {
        cocos2d::Vec2 position;
        // A base without the wanted connection point is skipped, and the remaining ones still get
        // their object.
        if (!creationPosition(base, c->getUseConnect(), c->getCreatePosition(), c->getConnectId(), position))
            continue;
        const cocos2d::Vec2 adjust(static_cast<float>(c->getAdjustX()), static_cast<float>(c->getAdjustY()));
        position += adjust;
        Object* created = createObjectAt(c->getObjectId(), position, moveDirection);
        if (!created)
            continue;
        if (c->getChildObject()) {
            if (c->getCreatePosition() == 0)
                _object->addChildObject(created, c->getUseConnect() ? adjust : cocos2d::Vec2::ZERO,
                                        c->getUseConnect() ? c->getConnectId() : -1);
            else
                _object->addChildObject(created, position - _object->getPosition(), -1);
        }
        if (c->getLowerPriority())
            _object->addConnectObjectDispPriority(created, true);
        if (c->getGridMagnet())
            created->setNeedAbsorbToTileCorners(true);
    }
}

// Replaces the acting object: the new one is created first, takes over the chosen state, and then
// the old one is removed. If creation fails the old object stays as it was.
void ObjectAction::execActionObjectChange(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandObjectChangeData*>(command);
    if (!c)
        return;
    // Changing into no object means removal. This comes before the roll, so the probability has no
    // say in it, and the removal is deferred because the object is still running this command.
    if (c->getObjectId() == -1) {
        _object->setLateRemove(true);
        return;
    }
    if (!rollPasses(c->getProbability()))
        return;
    Object* base = nullptr;
    if (c->getCreatePosition() == 0) {
        base = _object;
    } else if (c->getCreatePosition() == 1) {
        cocos2d::__Array* locked = getTargetObjectLocked(-1);
        // Just the first locked object serves as the base, and without one the acting object does.
        // This differs from the create command, which makes nothing when nothing is locked.
        base = locked->count() > 0 ? static_cast<Object*>(locked->getObjectAtIndex(0)) : _object;
    }
    cocos2d::Vec2 position;
    if (base && !creationPosition(base, c->getUseConnect(), c->getCreatePosition(), c->getConnectId(), position))
        return;
    // With an unknown creation position there is no base, so position is still zero and the
    // adjustment alone is the place.
    position += cocos2d::Vec2(static_cast<float>(c->getAdjustX()), static_cast<float>(c->getAdjustY()));
    // The replacement stands in for the replaced instance: the kind's count stays.
    Object* created = createObjectAt(c->getObjectId(), position, -1, false);
    if (!created)
        return;
    data::PlayObjectData* own = _object->getPlayObjectData();
    if (c->getTakeOverVariables() && own) {
        created->getPlayObjectData()->takeOverVariableList(own->getVariableList());
        // The variables taken over include the old object's coordinates. X and Y are therefore set
        // again to the new position; done before the take-over, this would be overwritten.
        for (int id : {Object::kVariableX, Object::kVariableY}) {
            if (data::PlayVariableData* variable = created->getPlayObjectData()->getVariableData(id))
                variable->setExternalValue(id == Object::kVariableX ? position.x : position.y);
        }
    }
    if (c->getTakeOverSwitches() && own)
        created->getPlayObjectData()->takeOverSwitchList(own->getSwitchList());
    // The old object's remaining commands are dropped, since it is about to go. The command being
    // run may be one of them, so settings must be read from c before this point.
    getObjCommandList()->removeAllObjects();
    if (DebugManager::getInstance()->getDisplayCreatedObject()) {
        showCreatedObjectFrame(created, cocos2d::Color4F::WHITE);
        showCreatedObjectFrame(_object, cocos2d::Color4F::RED);
    }
    // Removal comes last because the debug frame and the state taken over still need the old
    // object.
    _object->removeSelf(false, true);
}

void ObjectAction::execActionLayerMove(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandLayerMoveData*>(command);
    Scene* scene = getScene();
    SceneLayer* source = getSceneLayer();
    if (!c || !scene || !source || c->getLayerIndex() == -1)
        return;
    // Layer ids start at 1 while the setting starts at 0: index 2 means layer id 3, and an index
    // of -1 was ruled out above.
    const int targetId = c->getLayerIndex() + 1;
    // The target is looked up first: a move to a missing layer leaves the object where it is.
    SceneLayer* target = scene->getSceneLayer(targetId);
    if (!target || targetId == _object->getLayerId())
        return;
    target->takeObject(_object);
    // After the move the object gets an instance id newly asked of the scene for its kind, so an
    // id remembered from before the move may no longer find it.
    if (_object->getObjectData())
        _object->getPlayObjectData()->setInstanceId(
            scene->getObjectInstanceId(static_cast<int>(_object->getObjectData()->getId())));
}

// Writes the attack values into the play data, leaving the definition as it is.
void ObjectAction::execActionAttackSetting(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandAttackSettingData*>(command);
    data::PlayObjectData* play = _object->getPlayObjectData();
    data::ObjectData* definition = _object->getObjectData();
    if (!c || !play || !definition)
        return;
    // The percentage applies to the definition's value, not to the current one, so repeating the
    // command does not add up. A minimum of 20 with a change of 150 gives 30 each time.
    play->setSystemVariableData(data::PlayObjectData::MinimumAttackId, definition->getMinAttack() * c->getAttackChange() / 100.0);
    play->setSystemVariableData(data::PlayObjectData::MaximumAttackId, definition->getMaxAttack() * c->getAttackChange() / 100.0);
    play->setHitPlayerGroup(c->getPlayerAttackArea());
    play->setHitEnemyGroup(c->getEnemyAttackArea());
    play->setHitTileGroup(c->getTileAttackArea());
    // Type 1 takes the attribute from a preset, 0 keeps the current one, and other types use the
    // value given directly.
    if (c->getAttributeType() == 1)
        play->setAttackAttribute(c->getAttributePresetId());
    else if (c->getAttributeType() != 0)
        play->setAttackAttribute(c->getAttributeValue());
}

void ObjectAction::execActionDisappearObjectRecover(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandDisappearObjectRecoverData*>(command);
    // The id names a kind that may have instances on several layers, so the request goes to each
    // layer of the scene. An id of -1 selects nothing.
    if (c && c->getObjectId() != -1)
        forEachSceneLayer([c](SceneLayer* layer) { layer->reappearObjectByAction(c->getObjectId()); });
}

void ObjectAction::execActionDisableObjectEnable(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandDisableObjectEnableData*>(command);
    if (c && c->getObjectId() != -1)
        forEachSceneLayer([c](SceneLayer* layer) { layer->enableObjectByAction(c->getObjectId()); });
}

// Being disabled and being visible are separate states, so both are set. The object is not
// removed, and the command's data is not needed.
void ObjectAction::execActionDisable(data::ObjectCommandData* /*command*/)
{
    _object->setDisabled(true);
    _object->setVisible(false);
    _object->removeParticles(-2);
}

void ObjectAction::execActionBulletFire(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandBulletFireData*>(command);
    // Bullet ids start at 0, so negative ones fire nothing. The connection id is passed on
    // unchecked.
    if (c && c->getBulletId() >= 0)
        BulletManager::getInstance()->createBullet(_object, c->getBulletId(), c->getConnectId());
}

void ObjectAction::execActionObjectFilterEffect(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandObjectFilterEffectData*>(command);
    data::FilterEffect* effect = c ? c->getFilterEffect() : nullptr;
    if (effect)
        ObjectFilterEffect::apply(_object->getFilterEffectTarget(), effect,
                                  static_cast<float>(effect->getDuration300()) / 300.0f);
}

void ObjectAction::execActionObjectFilterEffectRemove(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandObjectFilterEffectRemoveData*>(command);
    if (c)
        ObjectFilterEffect::remove(_object->getFilterEffectTarget(), c->getRemoveBit(),
                                   static_cast<float>(c->getDuration300()) / 300.0f);
}

// The template's body is in this source file, so it can be used with new visitors just here.
// Without a scene the dictionary is null and the loop visits nothing.
template <class Visit>
void ObjectAction::forEachSceneLayer(Visit visit) const
{
    Scene* scene = getScene();
    cocos2d::__Dictionary* layers = scene ? scene->getSceneLayerList() : nullptr;
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(layers, element)
    {
        visit(static_cast<SceneLayer*>(element->getObject()));
    }
}

} // namespace vexa
