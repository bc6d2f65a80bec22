// One action of an object's action program: its movement values, the motion it shows and the
// commands it runs.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/RecordMacros.h"
#include "data/RecordMemory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionData : public cocos2d::Ref, public RecordMemory {
public:
    static ObjectActionData* create(const rapidjson::Value& json);

    ObjectCommandData* getObjectCommandData(int id) const;

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(int, A, 255)
    VEXA_VALUE(int, R, 255)
    VEXA_VALUE(int, G, 255)
    VEXA_VALUE(int, B, 255)
    VEXA_VALUE(int, AnimMotionId, 0)
    VEXA_VALUE(bool, TakeOverMotion, false)
    VEXA_VALUE(bool, Jumpable, false)
    VEXA_VALUE(bool, EnableCustomizedJump, false)
    VEXA_VALUE(bool, IgnoreMoveInput, false)
    VEXA_VALUE(bool, KeepDirection, false)
    VEXA_VALUE(bool, IgnoreGravity, false)
    VEXA_VALUE(double, Gravity, 0.0)
    VEXA_VALUE(double, MoveSpeed, 0.0)
    VEXA_VALUE(double, UpDownMoveSpeed, 0.0)
    VEXA_VALUE(double, JumpSpeed, 0.0)
    // Older project files have no turn speed: the editor reads those as full speed, and so does the game.
    VEXA_VALUE(double, TurnSpeed, 100.0)
    VEXA_RETAIN(cocos2d::__Dictionary, ObjCommandList)
    VEXA_TEXT(Memo)
    VEXA_VALUE(float, X, 0.0f)
    VEXA_VALUE(float, Y, 0.0f)
    VEXA_VALUE(float, Width, 0.0f)
    VEXA_VALUE(float, Height, 0.0f)

protected:
    ObjectActionData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
