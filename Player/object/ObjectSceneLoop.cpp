/*
 * Keeps a second Player in step with an object's own one and draws it shifted sideways. Setup
 * builds the copy from the object's animation data and hangs this node under the object. From then
 * on update carries over motion, direction, frame and play time, while place carries over
 * position, scale and rotation. Neither does the other's work, so a matching picture needs both.
 */
#include "object/ObjectSceneLoop.h"

#include "GameManager.h"
#include "animation/AnimationMotion.h"
#include "animation/BasePlayer.h"
#include "animation/Player.h"
#include "data/ObjectActionData.h"
#include "data/ProjectData.h"
#include "object/Object.h"
#include "object/ObjectAction.h"

#include <new>

namespace vexa {

ObjectSceneLoop* ObjectSceneLoop::create(Object* object)
{
    auto* result = new (std::nothrow) ObjectSceneLoop();
    if (result && result->init(object)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

ObjectSceneLoop::~ObjectSceneLoop() = default;

Player* ObjectSceneLoop::getPlayer() const
{
    return _player.get();
}

void ObjectSceneLoop::setPlayer(Player* player)
{
    _player.reset(player);
}

bool ObjectSceneLoop::init(Object* object)
{
    if (!Node::init() || !object)
        return false;
    _object = object;
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::ObjectData* definition = object->getObjectData();
    data::AnimationData* animation =
        project && definition ? project->getAnimationData(definition->getAnimationId()) : nullptr;
    // Missing project, object or animation data is no failure: the node is still attached, and
    // update and place return early without a player.
    if (animation)
        setPlayer(Player::create(animation));
    if (getPlayer())
        addChild(getPlayer());
    object->addChild(this);
    return true;
}

void ObjectSceneLoop::update(float /*seconds*/)
{
    if (!_object) {
        setVisible(false);
        return;
    }
    Player* player = getPlayer();
    ObjectAction* action = _object->getCurrentObjectAction();
    data::ObjectActionData* actionData = action ? action->getObjectActionData() : nullptr;
    if (!player || !actionData)
        return;
    const int motionId = actionData->getAnimMotionId();
    const int directionId = _object->getAnimDirectionId(_object->getObjectData(), actionData, motionId);
    // play is called only when motion or direction differs, while frame and time are copied on
    // every update.
    if (player->getCurrentActionNo() != motionId || player->getCurrentDirectionNo() != directionId)
        player->play(motionId, directionId, false);
    BasePlayer* source = _object->getBasePlayer();
    BasePlayer* copy = player->getBasePlayer();
    if (source && copy) {
        // Copied after play, so that frame and time land on the motion just chosen and not on the
        // one it replaced.
        copy->setFrameNo(source->getFrameNo());
        AnimationMotion* from = source->getCurrentAnimationMotion();
        AnimationMotion* to = copy->getCurrentAnimationMotion();
        if (from && to)
            to->setPlayTime(from->getPlayTime());
    }
    // Zero time, because the clock is the source's: adding seconds here would run the copy ahead
    // of the time just copied.
    player->update(0.0f);
}

void ObjectSceneLoop::place(float shift)
{
    Player* player = getPlayer();
    Player* original = _object ? _object->getPlayer() : nullptr;
    if (!player || !original)
        return;
    // The copy is the object's child: it draws where the object's player is, moved by the shift.
    setPosition(cocos2d::Vec2(shift, 0.0f));
    player->setPosition(original->getPosition(), false);
    player->setScale(original->getScaleX(), original->getScaleY());
    player->setRotation(original->getRotation());
}

} // namespace vexa
