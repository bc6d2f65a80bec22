/*
 * Turns one condition of the project JSON into the record subclass that its type number selects,
 * and reads the values common to all of them. The static create only looks at "type" and passes
 * the same JSON on to the subclass's own create. The subclass's init is then expected to call the
 * base init here before it reads its own settings, as that is where id, type and the joining flags
 * are stored. The type is therefore read twice, once to choose the class and once to fill the
 * record.
 */
#include "data/ObjectActionLinkConditionData.h"

#include "data/JsonAccess.h"
#include "data/ObjectActionLinkConditionAnimationFinishedData.h"
#include "data/ObjectActionLinkConditionAttackAreaNearData.h"
#include "data/ObjectActionLinkConditionAttackAreaTouchedData.h"
#include "data/ObjectActionLinkConditionBuriedInWallData.h"
#include "data/ObjectActionLinkConditionCameraOutOfRangeData.h"
#include "data/ObjectActionLinkConditionCustomData.h"
#include "data/ObjectActionLinkConditionHpZeroData.h"
#include "data/ObjectActionLinkConditionJumpTopData.h"
#include "data/ObjectActionLinkConditionLockedData.h"
#include "data/ObjectActionLinkConditionNoObjectWallTouchedData.h"
#include "data/ObjectActionLinkConditionNoWallAheadData.h"
#include "data/ObjectActionLinkConditionNoWallData.h"
#include "data/ObjectActionLinkConditionObjectActionChangedData.h"
#include "data/ObjectActionLinkConditionObjectFacingData.h"
#include "data/ObjectActionLinkConditionObjectFacingDirectionData.h"
#include "data/ObjectActionLinkConditionObjectFacingEachOtherData.h"
#include "data/ObjectActionLinkConditionObjectFoundData.h"
#include "data/ObjectActionLinkConditionObjectHitData.h"
#include "data/ObjectActionLinkConditionObjectNearData.h"
#include "data/ObjectActionLinkConditionObjectWallTouchedData.h"
#include "data/ObjectActionLinkConditionProbabilityData.h"
#include "data/ObjectActionLinkConditionScriptData.h"
#include "data/ObjectActionLinkConditionSlopeTouchedData.h"
#include "data/ObjectActionLinkConditionSwitchVariableChangedData.h"
#include "data/ObjectActionLinkConditionWaitTimeData.h"
#include "data/ObjectActionLinkConditionWallAheadData.h"
#include "data/ObjectActionLinkConditionWallTouchedData.h"

namespace vexa {
namespace data {

ObjectActionLinkConditionData* ObjectActionLinkConditionData::create(const rapidjson::Value& json)
{
    // A missing kind reads as 0; a kind that is not an integer names no record.
    int type = 0;
    // Absent and unreadable are told apart here: with no "type" the number stays 0 and a
    // WallTouched record is made, while a present value that fails to convert gives null.
    const rapidjson::Value* stored = checked::find(json, "type");
    if (stored && !checked::convert(stored, type))
        return nullptr;
    // Plug-in types are an open range, not single values, so they are tested before the switch.
    // For example 1000 and 1203 both become a Custom record, which works out plug-in and index
    // from its stored type.
    if (type >= Custom)
        return ObjectActionLinkConditionCustomData::create(json);
    // A new condition type needs its enum value, its include and a case here; without the case its
    // conditions load as null.
    switch (type) {
    case WallTouched:
        return ObjectActionLinkConditionWallTouchedData::create(json);
    case NoWall:
        return ObjectActionLinkConditionNoWallData::create(json);
    case WallAhead:
        return ObjectActionLinkConditionWallAheadData::create(json);
    case NoWallAhead:
        return ObjectActionLinkConditionNoWallAheadData::create(json);
    case ObjectWallTouched:
        return ObjectActionLinkConditionObjectWallTouchedData::create(json);
    case AttackAreaTouched:
        return ObjectActionLinkConditionAttackAreaTouchedData::create(json);
    case AttackAreaNear:
        return ObjectActionLinkConditionAttackAreaNearData::create(json);
    case ObjectNear:
        return ObjectActionLinkConditionObjectNearData::create(json);
    case ObjectFacingEachOther:
        return ObjectActionLinkConditionObjectFacingEachOtherData::create(json);
    case ObjectFacing:
        return ObjectActionLinkConditionObjectFacingData::create(json);
    case ObjectFound:
        return ObjectActionLinkConditionObjectFoundData::create(json);
    case ObjectFacingDirection:
        return ObjectActionLinkConditionObjectFacingDirectionData::create(json);
    case HpZero:
        return ObjectActionLinkConditionHpZeroData::create(json);
    case CameraOutOfRange:
        return ObjectActionLinkConditionCameraOutOfRangeData::create(json);
    case Locked:
        return ObjectActionLinkConditionLockedData::create(json);
    case Probability:
        return ObjectActionLinkConditionProbabilityData::create(json);
    case WaitTime:
        return ObjectActionLinkConditionWaitTimeData::create(json);
    case SwitchVariableChanged:
        return ObjectActionLinkConditionSwitchVariableChangedData::create(json);
    case AnimationFinished:
        return ObjectActionLinkConditionAnimationFinishedData::create(json);
    case JumpTop:
        return ObjectActionLinkConditionJumpTopData::create(json);
    case ObjectActionChanged:
        return ObjectActionLinkConditionObjectActionChangedData::create(json);
    case SlopeTouched:
        return ObjectActionLinkConditionSlopeTouchedData::create(json);
    case BuriedInWall:
        return ObjectActionLinkConditionBuriedInWallData::create(json);
    case NoObjectWallTouched:
        return ObjectActionLinkConditionNoObjectWallTouchedData::create(json);
    case Script:
        return ObjectActionLinkConditionScriptData::create(json);
    case ObjectHit:
        return ObjectActionLinkConditionObjectHitData::create(json);
    // Negative numbers, NoConditionType (26) and everything from 27 to 999 end here, so callers
    // must be ready for null.
    default:
        return nullptr;
    }
}

bool ObjectActionLinkConditionData::init(const rapidjson::Value& json)
{
    // Checked before any member is read, since RapidJSON allows member lookup only on objects.
    // False tells the subclass init to stop as well.
    if (!json.IsObject())
        return false;
    setId(checked::get<unsigned int>(json, "id"));
    // Replaces the NoConditionType preset. Records built from a script object do not pass through
    // this method, so their own init has to set the type.
    setType(checked::get<int>(json, "type"));
    setIgnored(checked::get<bool>(json, "ignored"));
    setCondAnd(checked::get<bool>(json, "condAnd"));
    // The only value here with an explicit fallback: a condition without "notFlag" is not negated.
    setNotFlag(checked::get<bool>(json, "notFlag", false));
    return true;
}

} // namespace data
} // namespace vexa
