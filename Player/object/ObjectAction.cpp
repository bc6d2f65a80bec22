/*
 * Runs the commands of one action of an object and picks the action that follows it. setup fills a
 * working list from the action's commands, and each update consumes that list from the front
 * through updateOtherExecAction and execCommand, whose keep, stop and hold results decide what
 * stays for the next tick. Separately, registActionLink groups the outgoing links by priority,
 * takeLinksInOrder flattens the groups, and checkActionLinkCondition returns an action id without
 * switching to it. Until registActionLink has run there are no links to check. The target getters
 * select scene objects for commands and conditions.
 */
#include "object/ObjectAction.h"

#include "GameManager.h"
#include "Prefetch.h"
#include "data/ObjectCommandData.h"
#include "data/ObjectCommandTemplateMoveData.h"
#include "debug/DebugManager.h"
#include "gui/GuiManager.h"
#include "data/ObjectCommandWaitData.h"
#include "data/ObjectCommonActionSettingData.h"
#include "object/Object.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <algorithm>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vexa {

// Two-step creation in the cocos2d manner: the result is autoreleased, so a caller that keeps it
// must retain it. Null comes back when allocation fails or init refuses a null action or object.
ObjectAction* ObjectAction::create(data::ObjectActionData* actionData, Object* object, bool isCommon,
                                   int commonActionSettingId)
{
    auto* result = new (std::nothrow) ObjectAction();
    if (result && result->init(actionData, object, isCommon, commonActionSettingId)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool ObjectAction::init(data::ObjectActionData* actionData, Object* object, bool isCommon, int commonActionSettingId)
{
    if (!actionData || !object)
        return false;
    // A plain pointer without a reference count: the object has to outlive this action, as nearly
    // every method goes through it.
    _object = object;
    setIsCommon(isCommon);
    setCommonActionSettingId(commonActionSettingId);
    setHasHoldCommandList(false);
    setObjectData(object->getObjectData());
    setObjectActionData(actionData);
    // The list must exist before setup, which empties it without a null check. The common flag,
    // setting id and action data are also set earlier because setup reads them to find the
    // instance's overrides.
    setObjCommandList(cocos2d::__Array::create());
    setup(true);
    return true;
}

int ObjectAction::getId() const
{
    return static_cast<int>(getObjectActionData()->getId());
}

Scene* ObjectAction::getScene() const
{
    // Null while the object is on no layer, so callers have to test the result. The getters below
    // turn that case into an empty array or null.
    return getSceneLayer() ? getSceneLayer()->getScene() : nullptr;
}

SceneLayer* ObjectAction::getSceneLayer() const
{
    return _object ? _object->getSceneLayer() : nullptr;
}

int ObjectAction::ownLayerType() const
{
    // An object without a layer counts as being on the scene layer type, so a layer type of -1
    // still resolves to something usable.
    return getSceneLayer() ? getSceneLayer()->getType() : SceneLayer::kTypeScene;
}

void ObjectAction::setup(bool changed)
{
    // An unchanged action keeps its remaining commands, elapsed time and wait, so entering it
    // again does not start its commands over.
    if (!changed)
        return;
    setDuration(0.0f);
    _wait300 = 0;
    // resetCommandList only appends, so without this the commands left from the previous run would
    // come before the new ones.
    getObjCommandList()->removeAllObjects();
    resetCommandList();
}

namespace {

// Visits the action's commands in order, each replaced by the placed instance's override when the
// command allows one and the instance has it; start points take no overrides.
template <class Visit>
void forEachConfiguredCommand(cocos2d::__Dictionary* actionCommands, cocos2d::__Dictionary* instanceCommands,
                              bool startPoint, Visit&& visit)
{
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(actionCommands, element)
    {
        // The cast is unchecked: each entry must be a command. An override is passed on as a plain
        // Ref, but the command loop later casts it the same way, so the instance's dictionary must
        // hold commands too.
        auto* command = static_cast<data::ObjectCommandData*>(element->getObject());
        cocos2d::Ref* chosen = command;
        if (command->getInstanceConfigurable() && !startPoint) {
            // Overrides are matched by the command's own key. An instance entry whose key the
            // action lacks is therefore never visited, and a null instance dictionary leaves the
            // action's commands as they are.
            cocos2d::Ref* own = instanceCommands ? instanceCommands->objectForKey(element->getIntKey()) : nullptr;
            if (own)
                chosen = own;
        }
        visit(chosen, element->getIntKey());
    }
}

// A command kind's name as the log shows it. The log takes a line for every command run, and
// looking the translation up each time cost more than running most commands: each kind's is
// kept, as a copy, until the locale changes.
std::string_view loggedCommandName(int kind)
{
    static std::string locale;
    static std::unordered_map<int, std::string> names;
    const std::string& current = GameManager::getInstance()->getEditorLocale();
    // Clearing the map ends the life of views handed out earlier, so a returned name is meant to
    // be used at once and not stored.
    if (current != locale) {
        names.clear();
        locale = current;
    }
    // One lookup both finds and inserts. The returned view points into the map's node, which stays
    // in place when later kinds make the map grow.
    auto [entry, added] = names.try_emplace(kind);
    if (added) {
        // Kinds from 1000 up belong to plug-ins and share one label, though each kind still gets
        // its own entry. A built-in kind without a name is passed on as an empty text instead of a
        // null pointer.
        const char* name = kind >= 1000 ? "カスタム" : data::ObjectCommandData::getCommandTypeName(kind);
        entry->second = GameManager::tr(name ? name : "", "");
    }
    return entry->second;
}

} // namespace

// Expects the working list to be empty. It adds the command objects themselves, not copies, so
// taking one out of the list later leaves the definition's dictionary intact while a change to the
// command itself would show in both.
void ObjectAction::resetCommandList()
{
    cocos2d::__Dictionary* instance = nullptr;
    data::ScenePartObjectData* part = _object->getScenePartObjectData();
    if (part) {
        cocos2d::__Dictionary* lists = getIsCommon() ? part->getCommonActionCommandListObject()
                                                     : part->getActionCommandListObject();
        // Overrides of a common action are filed under its setting id, those of an ordinary action
        // under the action id. With no placed part, no lists or no entry, instance stays null and
        // the action's own commands are used.
        const intptr_t key = getIsCommon() ? getCommonActionSettingId() : getId();
        instance = lists ? dynamic_cast<cocos2d::__Dictionary*>(lists->objectForKey(key)) : nullptr;
    }
    // Straight into the list: this runs at every change of action.
    cocos2d::__Array* list = getObjCommandList();
    forEachConfiguredCommand(getObjectActionData()->getObjCommandList(), instance,
                             part && part->isStartPointObjectData(),
                             [list](cocos2d::Ref* command, intptr_t) { list->addObject(command); });
}

// Gives the same choice of commands as resetCommandList, but as a new autoreleased dictionary that
// keeps the action's keys. This action's own working list is not touched.
cocos2d::__Dictionary* ObjectAction::getObjCommandListByInstanceConfigurable(cocos2d::__Dictionary* actionCommands,
                                                                             cocos2d::__Dictionary* instanceCommands) const
{
    auto* result = cocos2d::__Dictionary::create();
    data::ScenePartObjectData* part = _object->getScenePartObjectData();
    forEachConfiguredCommand(actionCommands, instanceCommands, part && part->isStartPointObjectData(),
                             [result](cocos2d::Ref* command, intptr_t key) { result->setObject(command, key); });
    return result;
}

void ObjectAction::registActionLink(cocos2d::__Array* commonLinks)
{
    auto* groups = cocos2d::__Dictionary::create();
    data::ObjectData* definition = getObjectData();
    // A common action ignores commonLinks and the definition's ordinary links: its one way out is
    // the second link of its setting, which leads back to the action that was interrupted.
    if (getIsCommon()) {
        cocos2d::DictElement* element = nullptr;
        CCDICT_FOREACH(definition ? definition->getCommonActionSettingList() : nullptr, element)
        {
            auto* setting = dynamic_cast<data::ObjectCommonActionSettingData*>(element->getObject());
            if (!setting || !setting->getObjAction() || static_cast<int>(setting->getObjAction()->getId()) != getId())
                continue;
            if (data::ObjectActionLinkData* back = setting->getObjActionLink2())
                groups->setObject(cocos2d::__Array::createWithObject(back), back->getPriority());
            // The first setting whose action has this id decides, even when it has no second link.
            // The groups are then empty but not null, and the link check finds nothing to take.
            break;
        }
        setNextObjectActionLinkList(groups);
        return;
    }
    // Common links go in first and the definition's links that start at this action after them.
    // This order matters for equal priorities, because the sort below is stable.
    std::vector<data::ObjectActionLinkData*> candidates;
    for (ssize_t i = 0; commonLinks && i < commonLinks->count(); ++i)
        candidates.push_back(static_cast<data::ObjectActionLinkData*>(commonLinks->getObjectAtIndex(i)));
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(definition ? definition->getActionLinkList() : nullptr, element)
    {
        auto* link = dynamic_cast<data::ObjectActionLinkData*>(element->getObject());
        if (link && link->getPrevActionId() == getId())
            candidates.push_back(link);
    }
    // Highest priority first. With a common link of priority 5 and own links of 5 and 9, the order
    // becomes own 9, common 5, own 5.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](auto* a, auto* b) { return a->getPriority() > b->getPriority(); });
    for (data::ObjectActionLinkData* link : candidates) {
        // Groups are created in falling priority, and the dictionary is walked in insertion order,
        // so takeLinksInOrder gets the links sorted without sorting again. In the example above,
        // group 9 is made first, then group 5 with the common link ahead of the own one.
        auto* group = dynamic_cast<cocos2d::__Array*>(groups->objectForKey(link->getPriority()));
        if (!group) {
            group = cocos2d::__Array::create();
            groups->setObject(group, link->getPriority());
        }
        group->addObject(link);
    }
    setNextObjectActionLinkList(groups);
}

void ObjectAction::prefetchLinks() const
{
    // Only a hint to the memory system: no state changes, and the flattened links may still be
    // those of an earlier list, since takeLinksInOrder refreshes them at the check.
    prefetchObject(mNextObjectActionLinkList.get());
    prefetchBytes(_linksInOrder.data(), _linksInOrder.size() * sizeof(data::ObjectActionLinkData*));
}

void ObjectAction::takeLinksInOrder()
{
    const cocos2d::__Dictionary* groups = getNextObjectActionLinkList();
    // The pointer shows a replaced dictionary and the stamp a changed one. The stamp read is that
    // of the outer dictionary alone, which is why the arrays inside must stay as registActionLink
    // made them.
    if (groups == _linksFrom && (!groups || groups->getStamp() == _linksStamp))
        return;
    _linksInOrder.clear();
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(groups, element)
    {
        auto* group = static_cast<cocos2d::__Array*>(element->getObject());
        // The vector stores bare pointers; the groups keep the links alive, so it must not be used
        // once their dictionary is gone.
        for (ssize_t i = 0; i < group->count(); ++i)
            _linksInOrder.push_back(static_cast<data::ObjectActionLinkData*>(group->getObjectAtIndex(i)));
    }
    _linksFrom = groups;
    _linksStamp = groups ? groups->getStamp() : 0;
}

int ObjectAction::checkActionLinkCondition()
{
    // An ignored action, a global stop of objects and an action without registered links all
    // answer -1, meaning stay in the current action.
    if (getIgnored() || GuiManager::getInstance()->getObjectStop() || !getNextObjectActionLinkList())
        return -1;
    // By index: a condition's script may have the list taken again.
    takeLinksInOrder();
    for (size_t i = 0; i < _linksInOrder.size(); ++i) {
        data::ObjectActionLinkData* link = _linksInOrder[i];
        // Both checks run for each link reached, even for the kinds below that ignore their
        // results, so side effects of a condition script do not depend on the change kind.
        const bool input = checkInputCondition(link);
        const int cond = checkLinkCondition(link);
        bool taken = false;
        switch (link->getChangeConditionType()) {
        // Kind 0 asks for input and condition together. A link without conditions follows the
        // input alone. When the input check fails, a condition of 1 still suffices if the link
        // sets neither input flag, so input false, cond 1 and both flags off takes the link.
        case 0:
            if (cond == -1)
                taken = input;
            else if (input)
                taken = cond == 1;
            else
                taken = !link->getNoInput() && !link->getUseInput() && cond == 1;
            break;
        // Kind 1 takes either one: input false with cond 1 is enough, and so is input true with
        // cond 0.
        case 1:
            taken = cond == -1 ? input : (input || cond == 1);
            break;
        // Kind 2 waits for the end of the animation and kind 3 holds at once, so links of lower
        // priority behind a kind 3 link are not reached. An unknown kind is not taken.
        case 2:
            taken = checkLinkConditionAnimationFinished(nullptr);
            break;
        case 3:
            taken = true;
            break;
        default:
            break;
        }
        if (!taken)
            continue;
        // Keeps the link that was taken, so that it can be read after the id has been returned.
        setObjectActionLinkData(link);
        // A common action returns to the action stored as PreActionID instead of the link's
        // target. If the id is -1, as PreActionID is by default, the definition's initial action
        // is used; without a definition the answer stays -1 and no switch follows.
        int next = getIsCommon() ? getPreActionID() : link->getNextActionId();
        if (next == -1 && getObjectData())
            next = getObjectData()->getInitialActionId();
        if (auto* nextData = getObjectData() ? getObjectData()->getActionData(next) : nullptr) {
            // The jump flag is raised here, before the switch itself, when the coming action
            // allows jumping. It is not lowered for other actions.
            if (nextData->getJumpable())
                _object->setJumpActionFlag(true);
        }
        return next;
    }
    return -1;
}

void ObjectAction::update(float seconds)
{
    if (getIgnored())
        return;
    setDuration(getDuration() + seconds);
    // The wait counts in 1/300 seconds: an update of 0.1 s takes off 30, so a wait of 20 becomes 0
    // and not -10. The clamp is needed because the command loop runs only at exactly 0.
    _wait300 = std::max(0, _wait300 - static_cast<int>(seconds * 300.0f));
    updateOtherExecAction();
}

void ObjectAction::updateOtherExecAction()
{
    // The hold lasts for one pass: a wait or a result of 2 ends this tick's loop, and the next
    // update starts again with the commands that remain.
    setHasHoldCommandList(false);
    bool stop = false;
    // The loop holds its own reference: a command may replace this action's list. The list of
    // kept commands is made only when one is kept: most ticks keep none.
    data::Retained<cocos2d::__Array> kept;
    // All four tests are repeated after each command, since a command can empty or replace the
    // list, set a wait, raise the hold flag or ask for a stop.
    while (getObjCommandList()->count() > 0 && _wait300 == 0 && !getHasHoldCommandList() && !stop) {
        data::Retained<cocos2d::__Array> list;
        list.reset(getObjCommandList());
        // A second reference for the command itself, so that it survives its own removal from the
        // list while it runs and can still be logged and kept afterwards.
        data::Retained<data::ObjectCommandData> command;
        command.reset(static_cast<data::ObjectCommandData*>(list.get()->getObjectAtIndex(0)));
        // Ignored commands drop out without running and without a log line.
        if (command.get()->getIgnored()) {
            list.get()->removeObjectAtIndex(0);
            continue;
        }
        bool keep = false;
        execCommand(command.get(), keep, stop);
        logExecAction(command.get());
        if (keep) {
            // A kept command leaves the working list for now. The loop takes index 0 each time, so
            // leaving it there would run it again in the same tick and block those behind it.
            if (!kept.get())
                kept.reset(cocos2d::__Array::create());
            kept.get()->addObject(command.get());
        }
        // The command may have emptied the list (or changed it); take it out only when present.
        const ssize_t index = getObjCommandList()->getIndexOfObject(command.get());
        if (index >= 0)
            getObjCommandList()->removeObjectAtIndex(index);
    }
    // Inserting at the front from last to first restores the order. With A and B kept and C not
    // yet run, B goes in first and then A, which gives A, B, C for the next tick.
    for (ssize_t i = kept.get() ? kept.get()->count() - 1 : -1; i >= 0; --i)
        getObjCommandList()->insertObject(kept.get()->getObjectAtIndex(i), 0);
}

int ObjectAction::execCommandForScript(data::ObjectCommandData* command)
{
    bool keep = false;
    bool stop = false;
    execCommand(command, keep, stop);
    // Stop outranks keep. A result of 2 from a script or plug-in command is reported as 1, and its
    // hold shows only in this action's hold flag.
    return stop ? 3 : keep ? 1 : 0;
}

void ObjectAction::execCommand(data::ObjectCommandData* command, bool& keep, bool& stop)
{
    // The int result of script and plug-in commands steers the loop.
    auto steer = [&](int result) {
        // Result 1 keeps the command and lets the following ones run, 2 keeps it and holds the
        // rest until the next tick, 3 drops it and ends the loop. Other values, 0 included, mean
        // done.
        if (result == 1 || result == 2)
            keep = true;
        if (result == 2)
            setHasHoldCommandList(true);
        if (result == 3)
            stop = true;
    };
    // Plug-in kinds are open-ended numbers from 1000 up, so they are handled before the switch
    // over the built-in ones.
    if (command->getCommandType() >= 1000) {
        steer(execActionCustom(command));
        return;
    }
    switch (command->getCommandType()) {
    case data::ObjectCommandData::TemplateMove:
        if (auto* templateMove = dynamic_cast<data::ObjectCommandTemplateMoveData*>(command))
            _object->getObjectTemplateMove()->start(templateMove);
        break;
    case data::ObjectCommandData::ObjectLock:
        execActionObjectLock(command);
        break;
    case data::ObjectCommandData::ObjectCreate:
        execActionObjectCreate(command);
        break;
    case data::ObjectCommandData::ObjectChange:
        execActionObjectChange(command);
        break;
    case data::ObjectCommandData::LayerMove:
        execActionLayerMove(command);
        break;
    case data::ObjectCommandData::AttackSetting:
        execActionAttackSetting(command);
        break;
    case data::ObjectCommandData::BulletFire:
        execActionBulletFire(command);
        break;
    case data::ObjectCommandData::SoundPlay:
        execActionSoundPlay(command);
        break;
    case data::ObjectCommandData::SoundStop:
        execActionSoundStop(command);
        break;
    case data::ObjectCommandData::MessageShow:
        execActionMessageShow(command);
        break;
    case data::ObjectCommandData::ScrollMessageShow:
        execActionScrollMessageShow(command);
        break;
    case data::ObjectCommandData::ImageShow:
        execActionImageShow(command);
        break;
    case data::ObjectCommandData::MovieShow:
        execActionMovieShow(command);
        break;
    case data::ObjectCommandData::EffectShow:
        execActionEffectShow(command);
        break;
    case data::ObjectCommandData::EffectRemove:
        execActionEffectRemove(command);
        break;
    case data::ObjectCommandData::ParticleShow:
        execActionParticleShow(command);
        break;
    case data::ObjectCommandData::ParticleRemove:
        execActionParticleRemove(command);
        break;
    case data::ObjectCommandData::MenuShow:
        execActionMenuShow(command);
        break;
    case data::ObjectCommandData::MenuHide:
        execActionMenuHide(command);
        break;
    case data::ObjectCommandData::Disappear:
        // The object is only marked here. Neither stop nor hold is set, so commands after this one
        // still run in the same tick.
        _object->setLateRemove(true);
        break;
    case data::ObjectCommandData::DisappearObjectRecover:
        execActionDisappearObjectRecover(command);
        break;
    case data::ObjectCommandData::Disable:
        execActionDisable(command);
        break;
    case data::ObjectCommandData::DisableObjectEnable:
        execActionDisableObjectEnable(command);
        break;
    case data::ObjectCommandData::ObjectFilterEffect:
        execActionObjectFilterEffect(command);
        break;
    case data::ObjectCommandData::ObjectFilterEffectRemove:
        execActionObjectFilterEffectRemove(command);
        break;
    case data::ObjectCommandData::ObjectMove:
        execActionObjectMove(command);
        break;
    case data::ObjectCommandData::ObjectPushPull:
        // Kept without a hold: the push or pull is called again in each tick while it answers
        // true, and the commands after it go on meanwhile.
        keep = execActionObjectPushPull(command);
        break;
    case data::ObjectCommandData::DirectionMove:
        execActionDirectionMove(command);
        break;
    case data::ObjectCommandData::ForthBackMoveTurn:
        execActionForthBackMoveTurn(command);
        break;
    case data::ObjectCommandData::ActionExec:
        // True when the acting object itself has switched action; the remaining commands of this
        // action must then not run on in the same tick.
        stop = execActionActionExec(command);
        break;
    case data::ObjectCommandData::DisplayDirectionMove:
        execActionDisplayDirectionMove(command);
        break;
    case data::ObjectCommandData::SwitchVariableChange:
        execActionSwitchVariableChange(command);
        break;
    case data::ObjectCommandData::SwitchVariableReset:
        execActionSwitchVariableReset(command);
        break;
    case data::ObjectCommandData::ScriptEvaluate:
        steer(execActionScriptEvaluate(command));
        break;
    case data::ObjectCommandData::SceneEffect:
        execActionSceneEffect(command);
        break;
    case data::ObjectCommandData::SceneEffectRemove:
        execActionSceneEffectRemove(command);
        break;
    case data::ObjectCommandData::SceneGravityChange:
        execActionSceneGravityChange(command);
        break;
    case data::ObjectCommandData::SceneRotateFlip:
        execActionSceneRotateFlip(command);
        break;
    case data::ObjectCommandData::CameraAreaChange:
        execActionCameraAreaChange(command);
        break;
    case data::ObjectCommandData::GameSpeedChange:
        execActionGameSpeedChange(command);
        break;
    case data::ObjectCommandData::SceneTerminate:
        execActionSceneTerminate(command);
        break;
    case data::ObjectCommandData::Timer:
        execActionTimer(command);
        break;
    case data::ObjectCommandData::SceneShake:
        execActionSceneShake(command);
        break;
    case data::ObjectCommandData::LayerHide:
        execActionLayerHide(command);
        break;
    case data::ObjectCommandData::LayerShow:
        execActionLayerShow(command);
        break;
    case data::ObjectCommandData::LayerDisable:
        execActionLayerDisable(command);
        break;
    case data::ObjectCommandData::LayerEnable:
        execActionLayerEnable(command);
        break;
    case data::ObjectCommandData::Wait: {
        auto* wait = dynamic_cast<data::ObjectCommandWaitData*>(command);
        if (wait) {
            // A wait that stops the game is set on the scene, otherwise on the object, which also
            // takes it when there is no scene.
            if (wait->getStopGame() && getScene())
                getScene()->setWaitDuration300(wait->getDuration300());
            else
                _object->setWaitDuration300(wait->getDuration300());
        }
        // The durations above do not touch _wait300, so this flag is what ends the current loop.
        // The wait command itself is not kept, so it does not start anew in the next tick.
        setHasHoldCommandList(true);
        break;
    }
    default:
        break;
    }
}

void ObjectAction::logExecAction(data::ObjectCommandData* command)
{
    data::ScenePartObjectData* part = _object->getScenePartObjectData();
    // A placed object is logged under the name of its placement, others under the name of their
    // definition, or an empty name when there is none.
    const char* who = part ? part->getName() : (getObjectData() ? getObjectData()->getName() : "");
    // "[%s]:%s", joined without a format: a line for every command run.
    DebugManager::getInstance()->getDebugExecuteLogWindow()->appendExecutionText(
        {"[", who, "]:", loggedCommandName(command->getCommandType())});
}

cocos2d::__Array* ObjectAction::getTargetObjectByType(int objectType, int layerType) const
{
    if (layerType == -1)
        layerType = ownLayerType();
    auto* result = cocos2d::__Array::create();
    Scene* scene = getScene();
    if (!scene)
        return result;
    cocos2d::__Array* all = scene->getObjectAll(layerType);
    for (ssize_t i = 0; i < all->count(); ++i) {
        auto* object = static_cast<Object*>(all->getObjectAtIndex(i));
        // Type 0 in the request takes all objects, 1 those whose definition has type 0, and 2
        // those with type 1. An object without a definition gets -1 here and so matches only a
        // request for all. The acting object is not left out.
        const int type = object->getObjectData() ? object->getObjectData()->getType() : -1;
        if (objectType == 0 || (objectType == 1 && type == 0) || (objectType == 2 && type == 1))
            result->addObject(object);
    }
    return result;
}

cocos2d::__Array* ObjectAction::getTargetObjectById(int objectId, int layerType) const
{
    if (layerType == -1)
        layerType = ownLayerType();
    Scene* scene = getScene();
    // Without a scene the answer is an empty array instead of null, so callers can loop over it
    // directly.
    return scene ? scene->getObjectAll(objectId, layerType) : cocos2d::__Array::create();
}

cocos2d::__Array* ObjectAction::getTargetObjectLocked(int layerType) const
{
    if (layerType == -1)
        layerType = ownLayerType();
    Scene* scene = getScene();
    // The scene finds the locked objects by the acting object's instance id, so the lock belongs
    // to this one instance and not to its definition.
    return scene ? scene->getObjectAllLocked(_object->getInstanceId(), layerType) : cocos2d::__Array::create();
}

// Walks the layer type's objects and returns the first with this instance id. Unlike the array
// getters it answers null when nothing matches or there is no scene, so the result must be tested.
Object* ObjectAction::getTargetObjectInstanceId(int instanceId, int layerType) const
{
    if (layerType == -1)
        layerType = ownLayerType();
    Scene* scene = getScene();
    if (!scene)
        return nullptr;
    cocos2d::__Array* all = scene->getObjectAll(layerType);
    for (ssize_t i = 0; i < all->count(); ++i) {
        auto* object = static_cast<Object*>(all->getObjectAtIndex(i));
        if (object->getInstanceId() == instanceId)
            return object;
    }
    return nullptr;
}

} // namespace vexa
