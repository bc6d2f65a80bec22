// The base of every link condition record: the condition's id, type and how it joins the next
// one. Each type is a subclass; create picks the subclass from the condition's "type".
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"
#include "data/RecordMemory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionData : public cocos2d::Ref, public RecordMemory {
public:
    enum EnumObjActionLinkConditionType {
        WallTouched = 0, NoWall = 1, WallAhead = 2, NoWallAhead = 3, ObjectWallTouched = 4, AttackAreaTouched = 5,
        AttackAreaNear = 6, ObjectNear = 7, ObjectFacingEachOther = 8, ObjectFacing = 9, ObjectFound = 10,
        ObjectFacingDirection = 11, HpZero = 12, CameraOutOfRange = 13, Locked = 14, Probability = 15,
        WaitTime = 16, SwitchVariableChanged = 17, AnimationFinished = 18, JumpTop = 19, ObjectActionChanged = 20,
        SlopeTouched = 21, BuriedInWall = 22, NoObjectWallTouched = 23, Script = 24, ObjectHit = 25,
        NoConditionType = 26,
        Custom = 1000
    };
    enum EnumQualifierType { SingleInstance = -1, AllInstances = -2 };

    // The record of the type that the condition's "type" names; null for a number that names none.
    static ObjectActionLinkConditionData* create(const rapidjson::Value& json);

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_VALUE(int, Type, NoConditionType)
    VEXA_VALUE(bool, Ignored, false)
    // True joins this condition with the next one of its link by AND, false ends an AND group.
    VEXA_VALUE(bool, CondAnd, true)
    VEXA_VALUE(bool, NotFlag, false)

protected:
    ObjectActionLinkConditionData() = default;
    virtual bool init(const rapidjson::Value& json);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
