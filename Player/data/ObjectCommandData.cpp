/*
 * Chooses the record class for an action command, names the kinds for display and reads the
 * members that commands share. The static create looks only at "commandType" and hands the whole
 * JSON to the create of the matching subclass. A subclass init, such as that of
 * ObjectCommandActionExecData, calls ObjectCommandData::init before it reads its own settings, so
 * the kind is read twice, once to choose and once to store. The numbers in the enum, the switch
 * and the name table have to agree, as do those that the script-object inits set by hand.
 */
#include "data/ObjectCommandData.h"

#include "data/ObjectCommandActionExecData.h"
#include "data/ObjectCommandAttackSettingData.h"
#include "data/ObjectCommandBulletFireData.h"
#include "data/ObjectCommandCameraAreaChangeData.h"
#include "data/ObjectCommandCustomData.h"
#include "data/ObjectCommandDirectionMoveData.h"
#include "data/ObjectCommandDisableData.h"
#include "data/ObjectCommandDisableObjectEnableData.h"
#include "data/ObjectCommandDisappearData.h"
#include "data/ObjectCommandDisappearObjectRecoverData.h"
#include "data/ObjectCommandDisplayDirectionMoveData.h"
#include "data/ObjectCommandEffectRemoveData.h"
#include "data/ObjectCommandEffectShowData.h"
#include "data/ObjectCommandForthBackMoveTurnData.h"
#include "data/ObjectCommandGameSpeedChangeData.h"
#include "data/ObjectCommandImageShowData.h"
#include "data/ObjectCommandLayerDisable.h"
#include "data/ObjectCommandLayerEnable.h"
#include "data/ObjectCommandLayerHide.h"
#include "data/ObjectCommandLayerMoveData.h"
#include "data/ObjectCommandLayerShow.h"
#include "data/ObjectCommandMenuHideData.h"
#include "data/ObjectCommandMenuShowData.h"
#include "data/ObjectCommandMessageShowData.h"
#include "data/ObjectCommandMovieShowData.h"
#include "data/ObjectCommandObjectChangeData.h"
#include "data/ObjectCommandObjectCreateData.h"
#include "data/ObjectCommandObjectFilterEffectData.h"
#include "data/ObjectCommandObjectFilterEffectRemoveData.h"
#include "data/ObjectCommandObjectLockData.h"
#include "data/ObjectCommandObjectMoveData.h"
#include "data/ObjectCommandObjectPushPullData.h"
#include "data/ObjectCommandParentChildChangeData.h"
#include "data/ObjectCommandParticleRemoveData.h"
#include "data/ObjectCommandParticleShowData.h"
#include "data/ObjectCommandSceneEffectData.h"
#include "data/ObjectCommandSceneEffectRemoveData.h"
#include "data/ObjectCommandSceneGravityChangeData.h"
#include "data/ObjectCommandSceneRotateFlipData.h"
#include "data/ObjectCommandSceneShakeData.h"
#include "data/ObjectCommandSceneTerminateData.h"
#include "data/ObjectCommandScriptEvaluate.h"
#include "data/ObjectCommandScrollMessageShowData.h"
#include "data/ObjectCommandSoundPlayData.h"
#include "data/ObjectCommandSoundStopData.h"
#include "data/ObjectCommandSwitchVariableChangeData.h"
#include "data/ObjectCommandSwitchVariableResetData.h"
#include "data/ObjectCommandTemplateMoveData.h"
#include "data/ObjectCommandTimerData.h"
#include "data/ObjectCommandWaitData.h"
#include "data/JsonAccess.h"

namespace vexa {
namespace data {

// Each subclass named below needs a static create of its own. One without it would inherit this
// function, so its case would call back here with the same JSON and recurse without end. The
// result can be null, so callers have to test it before use.
ObjectCommandData* ObjectCommandData::create(const rapidjson::Value& json)
{
    // A missing kind reads as 0; a kind that is not an integer names no record.
    int commandType = 0;
    // Lookup and conversion are separate steps so that an absent key and a bad value part ways: an
    // absent key leaves commandType at 0 and gives a template move, while a value that convert
    // refuses gives null.
    const rapidjson::Value* stored = checked::find(json, "commandType");
    if (stored && !checked::convert(stored, commandType))
        return nullptr;
    // Tested before the switch because plug-in kinds are open-ended and cannot be listed as cases.
    // For example, 1203 becomes a custom command, from which plug-in id 2 and command index 3 are
    // later worked out, while 999 goes on to the switch and ends in null.
    if (commandType >= Custom)
        return ObjectCommandCustomData::create(json);
    // The labels equal the EnumObjCommandType values. The numbering has gaps at 14 to 16, 22, 36
    // and 37, which fall to default and give null, as do negative numbers and 55 to 999.
    switch (commandType) {
    case 0:
        return ObjectCommandTemplateMoveData::create(json);
    case 1:
        return ObjectCommandObjectLockData::create(json);
    case 2:
        return ObjectCommandObjectCreateData::create(json);
    case 3:
        return ObjectCommandObjectChangeData::create(json);
    case 4:
        return ObjectCommandObjectMoveData::create(json);
    case 5:
        return ObjectCommandObjectPushPullData::create(json);
    case 6:
        return ObjectCommandParentChildChangeData::create(json);
    case 7:
        return ObjectCommandLayerMoveData::create(json);
    case 8:
        return ObjectCommandAttackSettingData::create(json);
    case 9:
        return ObjectCommandBulletFireData::create(json);
    case 10:
        return ObjectCommandDisappearData::create(json);
    case 11:
        return ObjectCommandDisappearObjectRecoverData::create(json);
    case 12:
        return ObjectCommandDisableData::create(json);
    case 13:
        return ObjectCommandDisableObjectEnableData::create(json);
    case 17:
        return ObjectCommandObjectFilterEffectData::create(json);
    case 18:
        return ObjectCommandObjectFilterEffectRemoveData::create(json);
    case 19:
        return ObjectCommandSceneEffectData::create(json);
    case 20:
        return ObjectCommandSceneEffectRemoveData::create(json);
    case 21:
        return ObjectCommandSceneGravityChangeData::create(json);
    case 23:
        return ObjectCommandSceneRotateFlipData::create(json);
    case 24:
        return ObjectCommandCameraAreaChangeData::create(json);
    case 25:
        return ObjectCommandSoundPlayData::create(json);
    case 26:
        return ObjectCommandMessageShowData::create(json);
    case 27:
        return ObjectCommandScrollMessageShowData::create(json);
    case 28:
        return ObjectCommandEffectShowData::create(json);
    case 29:
        return ObjectCommandMovieShowData::create(json);
    case 30:
        return ObjectCommandImageShowData::create(json);
    case 31:
        return ObjectCommandSwitchVariableChangeData::create(json);
    case 32:
        return ObjectCommandSwitchVariableResetData::create(json);
    case 33:
        return ObjectCommandGameSpeedChangeData::create(json);
    case 34:
        return ObjectCommandWaitData::create(json);
    case 35:
        return ObjectCommandSceneTerminateData::create(json);
    case 38:
        return ObjectCommandDirectionMoveData::create(json);
    case 39:
        return ObjectCommandForthBackMoveTurnData::create(json);
    case 40:
        return ObjectCommandActionExecData::create(json);
    case 41:
        return ObjectCommandParticleShowData::create(json);
    case 42:
        return ObjectCommandTimerData::create(json);
    case 43:
        return ObjectCommandSceneShakeData::create(json);
    case 44:
        return ObjectCommandEffectRemoveData::create(json);
    case 45:
        return ObjectCommandParticleRemoveData::create(json);
    case 46:
        return ObjectCommandLayerHide::create(json);
    case 47:
        return ObjectCommandLayerShow::create(json);
    case 48:
        return ObjectCommandLayerDisable::create(json);
    case 49:
        return ObjectCommandLayerEnable::create(json);
    case 50:
        return ObjectCommandScriptEvaluate::create(json);
    case 51:
        return ObjectCommandSoundStopData::create(json);
    case 52:
        return ObjectCommandMenuShowData::create(json);
    case 53:
        return ObjectCommandMenuHideData::create(json);
    case 54:
        return ObjectCommandDisplayDirectionMoveData::create(json);
    default:
        return nullptr;
    }
}

// Returns pointers to string literals, which last for the whole run and must not be freed or
// written to.
const char* ObjectCommandData::getCommandTypeName(int commandType)
{
    // Indexed by kind, so an entry's position is its meaning: 55 entries for 0 to 54. Empty
    // strings hold the places of numbers without a name; removing the one at 14 would shift the
    // later labels, so that 17 showed the text of 18. A new kind 55 needs its name appended here
    // and NoCommandType raised to 56.
    static const char* const names[] = {
        "Template Move Settings",
        "Lock Object",
        "Generate Object",
        "Change Object",
        "Move Object",
        "Push/Pull Object",
        "",
        "Move Layer",
        "Attack Settings",
        "Fire Bullet",
        "Destroy Object",
        "Restore Destroyed Object",
        "Disable Object",
        "Enable Disabled Object",
        "",
        "",
        "",
        "Apply Filter Effects on Object",
        "Delete Filter Effects from Object",
        "Apply Screen Effects on Scene",
        "Delete Screen Effects from Scene",
        "Change Scene Gravity Effects",
        "",
        "Rotate/Flip Scene",
        "Change Camera Display Area",
        "Audio Playback",
        "Show Text",
        "Show Scrolling Text",
        "Show Effect",
        "Play Video",
        "Display Image",
        "Change Switch/Variable",
        "Reset Switch/Variable",
        "Change Game Speed",
        "Wait",
        "End Scene",
        "",
        "",
        "Set Move Direction and Move",
        "Back and Forth Moving and Turning",
        "Execute Object Action",
        "Show Particles",
        "Timer Function",
        "Shake Scene",
        "Hide Effects",
        "Hide Particles",
        "Disable Layer Display",
        "Enable Layer Display",
        "Disable Layer Motion",
        "Enable Layer Motion",
        "Execute Script",
        "Stop Audio Item",
        "Show Menu Screen",
        "Hide Menu Screen",
        "Move Towards Display Direction"
    };
    // Comes before the range check, which would otherwise catch these numbers too, since Custom
    // lies above NoCommandType, and return an empty text.
    if (commandType >= Custom)
        return "カスタム";
    // Keeps the index within the table: -1 and 55 give an empty text, while 54 still reaches the
    // last entry.
    if (commandType < 0 || commandType >= NoCommandType)
        return "";
    return names[commandType];
}

// Subclasses call this as the first step of their own init, so that id, kind and flags are set
// before the settings are read.
bool ObjectCommandData::init(const rapidjson::Value& json)
{
    // Stops before any setter runs, so a refused command leaves the members at their presets.
    if (!json.IsObject())
        return false;
    setId(checked::get<unsigned int>(json, "id"));
    // Keeps the number whole: ObjectCommandCustomData derives both the plug-in id and the command
    // index from it, so 1203 has to stay 1203.
    setCommandType(checked::get<int>(json, "commandType"));
    setIgnored(checked::get<bool>(json, "ignored"));
    setInstanceConfigurable(checked::get<bool>(json, "instanceConfigurable"));
    return true;
}

} // namespace data
} // namespace vexa
