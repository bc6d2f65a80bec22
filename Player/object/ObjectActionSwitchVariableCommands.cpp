// The commands that change switches and variables and run scripts and plug-in commands.
#include "object/ObjectAction.h"

#include "GameManager.h"
#include "Random.h"
#include "data/ObjectCommandCustomData.h"
#include "data/ObjectCommandScriptEvaluate.h"
#include "data/ObjectCommandSwitchVariableChangeData.h"
#include "data/ObjectCommandSwitchVariableResetData.h"
#include "data/PlayData.h"
#include "data/PlaySwitchData.h"
#include "data/PlayVariableData.h"
#include "data/SwitchVariableResetEntry.h"
#include "object/Object.h"
#include "object/ScriptRunner.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <cmath>

namespace vexa {

// Calls visit with the play data of the objects the owner names: -2 the acting object, -5 the
// locked targets, 1 and up the objects with that id. For an id the qualifier narrows the choice:
// -2 takes all instances, -1 the single one, 0 and up the one with that instance id. Any other
// owner, 0 included, visits nothing, so callers handle common data themselves.
template <class Visit>
void ObjectAction::visitTargetPlayData(int owner, int qualifier, Visit&& visit) const
{
    // The arrays looked up are the scene's objects as they were asked for.
    auto visitAll = [&](cocos2d::__Array* objects, auto&& chosen) {
        for (ssize_t i = 0; i < objects->count(); ++i) {
            auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
            // An object without play data is passed over and does not end the walk; a visit that
            // returns false does.
            data::PlayObjectData* play = chosen(object) ? object->getPlayObjectData() : nullptr;
            if (play && !visit(play))
                return;
        }
    };
    auto any = [](Object*) { return true; };
    if (owner == -2) {
        if (data::PlayObjectData* own = _object->getPlayObjectData())
            visit(own);
    } else if (owner == -5) {
        visitAll(getTargetObjectLocked(SceneLayer::kTypeBoth), any);
    } else if (owner >= 1) {
        if (qualifier == -2) {
            visitAll(getTargetObjectById(owner, SceneLayer::kTypeBoth), any);
        } else if (qualifier == -1) {
            data::PlayData* play = GameManager::getInstance()->getPlayData();
            // The optional is empty without play data or without a single instance, and then no
            // object is looked up.
            const std::optional<int> single = play ? play->singleInstanceId(owner) : std::nullopt;
            Object* object = single ? getTargetObjectInstanceId(*single, SceneLayer::kTypeBoth) : nullptr;
            if (object && object->getPlayObjectData())
                visit(object->getPlayObjectData());
        } else if (qualifier >= 0) {
            visitAll(getTargetObjectById(owner, -1), [qualifier](Object* object) { return object->getInstanceId() == qualifier; });
        }
    }
}

void ObjectAction::execActionSwitchVariableChange(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandSwitchVariableChangeData*>(command);
    data::PlayData* play = GameManager::getInstance()->getPlayData();
    if (!c || !play)
        return;
    if (c->getSwtch()) {
        const int owner = c->getSwitchObjectId();
        if (owner == 0) {
            data::PlaySwitchData* entry = play->getCommonSwitchData(c->getSwitchId());
            if (!entry)
                return;
            GameManager::assignSwitchData(c->getSwitchValue(), entry);
            recheckConnectObjects();
            return;
        }
        // A target without the switch ends the command; those changed before stay changed.
        bool complete = owner != -1;
        // With three targets of which the second lacks the switch, the first is changed, the third
        // is not reached and complete turns false, so the recheck is skipped. With no target at
        // all, complete keeps its starting value: false for owner -1, true otherwise.
        visitTargetPlayData(owner, c->getSwitchQualifierId(), [c, &complete](data::PlayObjectData* target) {
            data::PlaySwitchData* entry = target->getSwitchData(c->getSwitchId());
            if (entry)
                GameManager::assignSwitchData(c->getSwitchValue(), entry);
            complete = complete && entry != nullptr;
            return entry != nullptr;
        });
        if (complete)
            recheckConnectObjects();
        return;
    }
    if (c->getVariableObjectId() == 0) {
        if (auto* variable = play->getCommonVariableData(c->getVariableId()))
            assignVariable(c, variable);
    } else {
        // Unlike the switch walk, this one goes on past a target without the variable.
        // assignVariable runs anew for each target, so a random value is drawn, or a script run,
        // once per target and the results may differ.
        visitTargetPlayData(c->getVariableObjectId(), c->getVariableQualifierId(), [this, c](data::PlayObjectData* target) {
            if (auto* variable = target->getVariableData(c->getVariableId()))
                assignVariable(c, variable);
            return true;
        });
    }
    recheckConnectObjects();
}

void ObjectAction::recheckConnectObjects() const
{
    // Connected objects on any object may hang on the changed switches and variables.
    Scene* scene = getScene();
    // The count spares the walk over all objects when nothing is connected.
    if (!scene || Object::getConnectingObjectCount() == 0)
        return;
    for (int type : {SceneLayer::kTypeScene, SceneLayer::kTypeMenu}) {
        cocos2d::__Array* objects = scene->getObjectAll(type);
        for (ssize_t i = 0; i < objects->count(); ++i)
            static_cast<Object*>(objects->getObjectAtIndex(i))->checkCreateConnectObject();
    }
}

// Changes one variable by the command's value type: 0 a fixed number, 1 another variable, 2 a
// random number, 3 a script. The first three are combined through the operator. The play data is
// used here without a null test, so callers must have checked it, as
// execActionSwitchVariableChange does.
void ObjectAction::assignVariable(data::ObjectCommandSwitchVariableChangeData* c, data::PlayVariableData* variable)
{
    data::PlayData* play = GameManager::getInstance()->getPlayData();
    switch (c->getVariableAssignValueType()) {
    case 0:
        GameManager::assignVariableData(c->getVariableAssignOperator(), variable, c->getAssignValue());
        break;
    case 1: {
        const int owner = c->getAssignVariableObjectId();
        data::PlayVariableData* source = nullptr;
        if (owner == 0) {
            source = play->getCommonVariableData(c->getAssignVariableId());
        } else if (owner == -5) {
            // Just the first locked object counts: if it has no play data there is no source, and
            // later ones are not tried.
            cocos2d::__Array* locked = getTargetObjectLocked(SceneLayer::kTypeBoth);
            data::PlayObjectData* first = locked->count() > 0
                                              ? static_cast<Object*>(locked->getObjectAtIndex(0))->getPlayObjectData()
                                              : nullptr;
            if (first)
                source = first->getVariableData(c->getAssignVariableId());
        } else if (owner == -2 || (owner >= 1 && c->getAssignVariableQualifierId() >= -1)) {
            // Returning false stops at the first target with play data, so one value is read even
            // if several objects match. For an object id, qualifier -2 (all instances) does not
            // get this far and leaves the source null.
            visitTargetPlayData(owner, c->getAssignVariableQualifierId(), [&](data::PlayObjectData* first) {
                source = first->getVariableData(c->getAssignVariableId());
                return false;
            });
        }
        // Without a source the variable keeps its value; it is not set to zero or NO_VALUE.
        if (source)
            GameManager::assignVariableData(c->getVariableAssignOperator(), variable, source->getValue());
        break;
    }
    case 2:
        GameManager::assignVariableData(c->getVariableAssignOperator(), variable,
                                        Random::randomInt(c->getRandomMin(), c->getRandomMax()));
        break;
    case 3: {
        // An empty script leaves the variable untouched, whereas one that fails or yields no
        // number sets it to NO_VALUE.
        const std::string script = c->getAssignScript();
        if (script.empty())
            break;
        // These ids tell the runner which object, instance and command the script runs for, and
        // they reappear in the error text.
        const int objectId = static_cast<int>(getObjectData()->getId());
        const int instanceId = _object->getInstanceId();
        const int commandId = static_cast<int>(c->getId());
        ScriptRunner::Result result = ScriptRunner::evaluateValue(script, objectId, instanceId, getId(), commandId);
        if (!result.ran) {
            ScriptRunner::logError("Runtime error in switchVariableChange(objectId: " + std::to_string(objectId) +
                                   ", instanceId: " + std::to_string(instanceId) + ", actionId: " +
                                   std::to_string(getId()) + ", commandId: " + std::to_string(commandId) +
                                   ", script: " + script + ").");
            variable->initValue(data::PlayVariableData::NO_VALUE);
            break;
        }
        // A number becomes the value as it is; the operator does not apply.
        variable->setValue(result.isNumber ? result.number : data::PlayVariableData::NO_VALUE);
        break;
    }
    default:
        break;
    }
}

// Resets the listed entries in order. An object id reaches all its instances, because qualifier -2
// is passed, and a target without the entry is skipped without ending the walk.
void ObjectAction::execActionSwitchVariableReset(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandSwitchVariableResetData*>(command);
    data::PlayData* play = GameManager::getInstance()->getPlayData();
    if (!c || !play || !c->getSwitchVariableResetList())
        return;
    cocos2d::__Array* entries = c->getSwitchVariableResetList();
    for (ssize_t i = 0; i < entries->count(); ++i) {
        auto* entry = dynamic_cast<data::SwitchVariableResetEntry*>(entries->getObjectAtIndex(i));
        // An entry of another type ends the loop, not the method: entries before it stay reset and
        // the recheck still runs.
        if (!entry)
            break;
        const int owner = entry->getObjectId();
        const int id = entry->getItemId();
        // Objects' own entries of the common owner id (0) or of an object id.
        const int targets = owner == -2 || owner >= 1 ? owner : 0;
        if (entry->getSwtch()) {
            // Common switches have a reset of their own that keeps the external flag; the objects'
            // switches and all variables use the plain one.
            if (owner == 0) {
                if (auto* common = play->getCommonSwitchData(id))
                    common->resetKeepingExternalFlag();
            }
            visitTargetPlayData(targets, -2, [id](data::PlayObjectData* target) {
                if (auto* own = target->getSwitchData(id))
                    own->reset();
                return true;
            });
        } else {
            if (owner == 0) {
                if (auto* common = play->getCommonVariableData(id))
                    common->reset();
            }
            visitTargetPlayData(targets, -2, [id](data::PlayObjectData* target) {
                if (auto* own = target->getVariableData(id))
                    own->reset();
                return true;
            });
        }
    }
    // Runs once after the whole list, so that connected objects are judged by the final state and
    // not by one half reset.
    recheckConnectObjects();
}

// Returns the script's integer result. A command of another type, an empty script, a failed run
// and a result that is not an integer all give 0, so the caller cannot tell these from a script
// that returned 0.
int ObjectAction::execActionScriptEvaluate(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandScriptEvaluate*>(command);
    if (!c || !*c->getScript())
        return 0;
    const int objectId = static_cast<int>(getObjectData()->getId());
    const int instanceId = _object->getInstanceId();
    const int commandId = static_cast<int>(command->getId());
    ScriptRunner::Result result = ScriptRunner::runCommand(c->getScript(), objectId, instanceId, getId(), commandId);
    if (!result.ran) {
        ScriptRunner::logError("Runtime error in scriptEvaluate(objectId: " + std::to_string(objectId) +
                               ", instanceId: " + std::to_string(instanceId) + ", actionId: " + std::to_string(getId()) +
                               ", commandId: " + std::to_string(commandId) + ", script: " + c->getScript() + ").");
        return 0;
    }
    return result.isInt ? result.intValue : 0;
}

// Runs a plug-in command and returns its integer result, or 0 as execActionScriptEvaluate does. A
// failed run is not logged here.
int ObjectAction::execActionCustom(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandCustomData*>(command);
    if (!c)
        return 0;
    // Command types from 1000 up pack two numbers: 1203 leaves 203, which splits into 2 and 3. The
    // second number cannot exceed 99, or it would run into the first.
    const int kind = command->getCommandType() - 1000;
    ScriptRunner::Result result =
        ScriptRunner::callPluginCommand(kind / 100, kind % 100, c->getValueJson(), static_cast<int>(getObjectData()->getId()),
                                        _object->getInstanceId(), getId(), static_cast<int>(command->getId()));
    return result.ran && result.isInt ? result.intValue : 0;
}

} // namespace vexa
