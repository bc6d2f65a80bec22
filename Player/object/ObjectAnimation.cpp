// The object's animation node: made from the definition's animation, playing the current
// action's motion, following the position and giving the areas of the moment.
#include "object/Object.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "animation/Player.h"
#include "data/ObjectActionData.h"
#include "GeometryUtils.h"
#include "base/ccMacros.h"
#include "data/AnimationData.h"
#include "data/ObjectPhysicsSettingData.h"
#include "data/ProjectData.h"
#include "debug/DebugManager.h"
#include "object/ObjectMovement.h"
#include "collision/CollisionNode.h"
#include "object/ObjectAction.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

namespace vexa {

bool Object::initAnimation(data::ObjectData* definition)
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::AnimationData* animation = project ? project->getAnimationData(definition->getAnimationId()) : nullptr;
    if (!animation) {
        if (project && definition->getAnimationId() > 0)
            FileReadReport::report(GameManager::getInstance()->getProjectFilePath(),
                                   "the object " + std::to_string(definition->getId()) + " shows the animation "
                                       + std::to_string(definition->getAnimationId())
                                       + ", which the project does not have; it is drawn without one");
        return true;
    }
    _player = Player::create(animation);
    if (!_player)
        return false;
    _player->retain();
    // Moved or changed areas are filed again in the wall broad phase before its next query.
    _player->setOnAreasMoved([this] {
        if (_wallCollisionNode)
            _wallCollisionNode->markStale();
    });
    _player->setScale(_scale.x, _scale.y);
    _player->setRotation(_rotation);
    addChild(_player, 0, "player");
    return true;
}

void Object::playActionAnimation(ObjectAction* action, int directionId, bool keepFrame, int motionId)
{
    data::ObjectActionData* actionData = action ? action->getObjectActionData() : nullptr;
    // Without an action there is no motion to show.
    if (!actionData) {
        removePlayer();
        return;
    }
    if (motionId < 0)
        motionId = actionData->getAnimMotionId();
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::ObjectData* definition = getObjectData();
    data::AnimationData* animation =
        project && definition ? project->getAnimationData(definition->getAnimationId()) : nullptr;
    if (!animation || !animation->getMotionData(motionId)) {
        removePlayer();
        return;
    }
    // An action with a motion again after one without: the player comes back where the object is.
    if (!_player && !initAnimation(definition))
        return;
    if (!_player)
        return;
    if (directionId < 0)
        directionId = getAnimDirectionId(getObjectData(), actionData, motionId);
    if (directionId < 0)
        return;
    _player->play(motionId, directionId, keepFrame);
    syncPlayerPosition();
}

void Object::removePlayer()
{
    if (!_player)
        return;
    _player->setVisible(false);
    removeChild(_player);
    CC_SAFE_RELEASE_NULL(_player);
    if (_objectMovement)
        _objectMovement->reset();
}

void Object::setInitialMoveDirection(int moveDirectionId)
{
    // A shape drawn in one generated direction starts out heading where it is shown facing.
    const bool generated = isAutoGeneration();
    const int directionId = generated && moveDirectionId < 0 ? _dispDirection : moveDirectionId;
    const cocos2d::Vec2 direction = getDirectionVectorFromDirectionNo(directionId);
    _objectMovement->setDirection(direction);
    // The picture generated from one image is turned to that heading, whatever the move type;
    // without a heading it stays as drawn.
    if (generated && direction != cocos2d::Vec2::ZERO)
        _player->setCenterRotation(getDegreeFromVector(direction));
}

bool Object::isAutoGeneration() const
{
    return _player && _player->isAutoGeneration();
}

int Object::getShownMotionId() const
{
    ObjectAction* action = getCurrentObjectAction();
    const int motionId = action && action->getObjectActionData() ? action->getObjectActionData()->getAnimMotionId() : -1;
    if (motionId < 0 && _player)
        return _player->getCurrentActionNo();
    return motionId;
}

void Object::updateCenterRotation()
{
    data::ObjectData* definition = getObjectData();
    const data::ObjectPhysicsSettingData* physics =
        definition && definition->getPhysicsSettingFlag() ? definition->getPhysicsSetting() : nullptr;
    if (!_player || !definition || definition->getMoveType() == ObjectMovement::kMoveNormal ||
        (physics && (physics->getFollowConnectedPhysics() || physics->getPhysicsAffected())))
        return;
    // A vehicle drawn in one generated direction turns with its heading; one drawn per direction
    // shows the heading by its direction alone.
    _player->setCenterRotation(isAutoGeneration() ? getDegreeFromVector(_objectMovement->getDirection()) : 0.0f);
}

void Object::syncPlayerPosition()
{
    if (!_player)
        return;
    const Scene* scene = _sceneLayer ? _sceneLayer->getScene() : nullptr;
    _player->setPosition(Scene::getPositionCocos2dFromScene(_scenePosition, scene), false);
}

BasePlayer* Object::getBasePlayer() const
{
    return _player ? _player->getBasePlayer() : nullptr;
}

bool Object::isAnimationFinished() const
{
    BasePlayer* base = getBasePlayer();
    AnimationMotion* motion = base ? base->getCurrentAnimationMotion() : nullptr;
    return !motion || motion->isAllAnimationFinished();
}

int Object::getAnimationDirectionId() const
{
    return _player ? _player->getCurrentDirectionNo() : -1;
}

data::DirectionData* Object::getCurrentDirectionData() const
{
    AnimationDirection* direction = _player ? _player->getCurrentDirection() : nullptr;
    return direction ? direction->getDirectionData() : nullptr;
}

bool Object::getConnectionPoint(int connectionId, cocos2d::Vec2& point) const
{
    Vertex4 quad;
    if (!getTimeline(Player::kTimelineConnect, connectionId, quad))
        return false;
    point = quad[0];
    return true;
}

namespace {

// The areas an object's query of a type covers: type 4 leaves connection points out, and attack
// areas include the hit areas while an invincibility makes them attack.
template <class List, class Asks>
void appendQueriedAreas(Player* player, int timelineType, const Asks& wallAreaAttack, List& out)
{
    const int type = timelineType == 4 ? Player::kTimelineAllButConnect : timelineType;
    player->convertToLayerSpaceTimelineVertex4List(type, out);
    if (type == Player::kTimelineAttack && wallAreaAttack())
        player->convertToLayerSpaceTimelineVertex4List(Player::kTimelineHit, out);
}

} // namespace

bool Object::getTimelineList(int timelineType, std::vector<Vertex4>& areas) const
{
    if (!getBasePlayer())
        return false;
    const size_t before = areas.size();
    appendQueriedAreas(_player, timelineType, [this] { return isWallAreaAttack(); }, areas);
    return areas.size() > before;
}

std::vector<std::pair<int, Vertex4>> Object::areasWithIds(int timelineType) const
{
    std::vector<std::pair<int, Vertex4>> areas;
    if (getBasePlayer())
        appendQueriedAreas(_player, timelineType, [this] { return isWallAreaAttack(); }, areas);
    return areas;
}

} // namespace vexa
