// An object placed in a scene, with its own commands for instance-configurable commands and its
// physics parts; object id 99999999 marks a start point for players.
#pragma once

#include "data/RecordFactory.h"
#include "data/ScenePartData.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ScenePartObjectData : public ScenePartData {
public:
    static ScenePartObjectData* create(const rapidjson::Value& json);

    static constexpr int START_POINT_OBJECT_ID = 99999999;

    bool isStartPointObjectData() const { return getObjectId() == START_POINT_OBJECT_ID; }
    // The physics parts ordered by priority; parts of equal priority keep their JSON order.
    cocos2d::__Array* getPhysicsPartArray() const;

    VEXA_VALUE(int, ObjectId, 0)
    VEXA_VALUE(int, InitialActionId, 0)
    VEXA_VALUE(bool, InitialDisplayDirectionFlag, false)
    VEXA_VALUE(double, InitialDisplayDirection, 0.0)
    VEXA_VALUE(double, X, 0.0)
    VEXA_VALUE(double, Y, 0.0)
    VEXA_VALUE(double, ScalingX, 0.0)
    VEXA_VALUE(double, ScalingY, 0.0)
    VEXA_VALUE(double, Rotation, 0.0)
    VEXA_LIST(cocos2d::__Dictionary, ActionCommandListObject)
    VEXA_LIST(cocos2d::__Dictionary, CommonActionCommandListObject)
    VEXA_LIST(cocos2d::__Dictionary, DisappearActionCommandList)
    VEXA_RETAIN(cocos2d::__Dictionary, PhysicsPartList)
    VEXA_VALUE(int, CourseScenePartId, 0)
    VEXA_VALUE(int, CourseStartPointId, 0)
    VEXA_VALUE(int, StartPointGroupIndex, -1)
    VEXA_VALUE(int, StartPointPlayerBit, 0)

protected:
    ScenePartObjectData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    static void readCommandLists(ListField<cocos2d::__Dictionary>& list, const rapidjson::Value* lists);
};

} // namespace data
} // namespace vexa
