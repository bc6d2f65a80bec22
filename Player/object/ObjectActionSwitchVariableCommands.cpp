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
#include "scene/SceneLayer.h"

#include <cmath>
#include <limits>
#include <vector>

namespace vexa {

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

} // namespace

std::vector<data::PlayObjectData*> ObjectAction::getTargetPlayData(int owner, int qualifier) const
{
    std::vector<data::PlayObjectData*> result;
    auto add = [&](cocos2d::__Array* objects) {
        for (ssize_t i = 0; i < objects->count(); ++i) {
            if (auto* play = static_cast<Object*>(objects->getObjectAtIndex(i))->getPlayObjectData())
                result.push_back(play);
        }
    };
    if (owner == -2) {
        result.push_back(_object->getPlayObjectData());
    } else if (owner == -5) {
        add(getTargetObjectLocked(SceneLayer::kTypeBoth));
    } else if (owner >= 1) {
        if (qualifier == -2) {
            add(getTargetObjectById(owner, SceneLayer::kTypeBoth));
        } else if (qualifier == -1) {
            data::PlayData* play = GameManager::getInstance()->getPlayData();
            auto* single = play ? play->getVariableData(owner, Object::kVariableSingleInstanceId) : nullptr;
            Object* object = single ? getTargetObjectInstanceId(static_cast<int>(single->getValue()), SceneLayer::kTypeBoth)
                                    : nullptr;
            if (object && object->getPlayObjectData())
                result.push_back(object->getPlayObjectData());
        } else if (qualifier >= 0) {
            cocos2d::__Array* objects = getTargetObjectById(owner, -1);
            for (ssize_t i = 0; i < objects->count(); ++i) {
                auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
                if (object->getInstanceId() == qualifier && object->getPlayObjectData())
                    result.push_back(object->getPlayObjectData());
            }
        }
    }
    return result;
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
            return;
        }
        // A target without the switch ends the command; those changed before stay changed.
        for (data::PlayObjectData* target : getTargetPlayData(owner, c->getSwitchQualifierId())) {
            data::PlaySwitchData* entry = target->getSwitchData(c->getSwitchId());
            if (!entry)
                return;
            GameManager::assignSwitchData(c->getSwitchValue(), entry);
        }
        return;
    }
    std::vector<data::PlayVariableData*> targets;
    if (c->getVariableObjectId() == 0) {
        if (auto* variable = play->getCommonVariableData(c->getVariableId()))
            targets.push_back(variable);
    } else {
        for (data::PlayObjectData* target : getTargetPlayData(c->getVariableObjectId(), c->getVariableQualifierId())) {
            if (auto* variable = target->getVariableData(c->getVariableId()))
                targets.push_back(variable);
        }
    }
    for (data::PlayVariableData* variable : targets) {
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
                cocos2d::__Array* locked = getTargetObjectLocked(SceneLayer::kTypeBoth);
                if (locked->count() > 0)
                    source = static_cast<Object*>(locked->getObjectAtIndex(0))->getPlayObjectData()->getVariableData(
                        c->getAssignVariableId());
            } else if (owner == -2 || (owner >= 1 && c->getAssignVariableQualifierId() >= -1)) {
                auto found = getTargetPlayData(owner, c->getAssignVariableQualifierId());
                if (!found.empty())
                    source = found.front()->getVariableData(c->getAssignVariableId());
            }
            if (source)
                GameManager::assignVariableData(c->getVariableAssignOperator(), variable, source->getValue());
            break;
        }
        case 2:
            GameManager::assignVariableData(c->getVariableAssignOperator(), variable,
                                            Random::randomInt(c->getRandomMin(), c->getRandomMax()));
            break;
        case 3: {
            const std::string script = c->getAssignScript();
            if (script.empty())
                break;
            const int objectId = static_cast<int>(getObjectData()->getId());
            const int instanceId = _object->getInstanceId();
            const int commandId = static_cast<int>(command->getId());
            ScriptRunner::Result result = ScriptRunner::evaluateValue(script, objectId, instanceId, getId(), commandId);
            if (!result.ran) {
                ScriptRunner::logError("Runtime error in switchVariableChange(objectId: " + std::to_string(objectId) +
                                       ", instanceId: " + std::to_string(instanceId) + ", actionId: " +
                                       std::to_string(getId()) + ", commandId: " + std::to_string(commandId) +
                                       ", script: " + script + ").");
                variable->initValue(kNoValue);
                break;
            }
            // A number becomes the value as it is; the operator does not apply.
            variable->setValue(result.isNumber ? result.number : kNoValue);
            break;
        }
        default:
            break;
        }
    }
}

void ObjectAction::execActionSwitchVariableReset(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandSwitchVariableResetData*>(command);
    data::PlayData* play = GameManager::getInstance()->getPlayData();
    if (!c || !play || !c->getSwitchVariableResetList())
        return;
    cocos2d::__Array* entries = c->getSwitchVariableResetList();
    for (ssize_t i = 0; i < entries->count(); ++i) {
        auto* entry = dynamic_cast<data::SwitchVariableResetEntry*>(entries->getObjectAtIndex(i));
        if (!entry)
            break;
        const int owner = entry->getObjectId();
        std::vector<data::PlayObjectData*> targets;
        if (owner == -2 || owner >= 1)
            targets = getTargetPlayData(owner, -2);
        if (entry->getSwtch()) {
            if (owner == 0) {
                if (auto* common = play->getCommonSwitchData(entry->getItemId()))
                    common->reset();
            }
            for (data::PlayObjectData* target : targets) {
                if (auto* own = target->getSwitchData(entry->getItemId()))
                    own->reset();
            }
        } else {
            if (owner == 0) {
                if (auto* common = play->getCommonVariableData(entry->getItemId()))
                    common->reset();
            }
            for (data::PlayObjectData* target : targets) {
                if (auto* own = target->getVariableData(entry->getItemId()))
                    own->reset();
            }
        }
    }
}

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

int ObjectAction::execActionCustom(data::ObjectCommandData* command)
{
    auto* c = dynamic_cast<data::ObjectCommandCustomData*>(command);
    if (!c)
        return 0;
    const int kind = command->getCommandType() - 1000;
    ScriptRunner::Result result =
        ScriptRunner::callPluginCommand(kind / 100, kind % 100, c->getValueJson(), static_cast<int>(getObjectData()->getId()),
                                        _object->getInstanceId(), getId(), static_cast<int>(command->getId()));
    return result.ran && result.isInt ? result.intValue : 0;
}

} // namespace vexa
