// A camera placed in a scene.
#pragma once

#include "data/OthersData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Keeps a camera's size, what it follows, how it behaves to show all players, and the ids of a
// switch. The fields are plain numbers and flags, filled by init() through readFields(). Objects,
// course parts and start points are named by int ids, so the record holds no pointer to them.
class OthersCameraData : public OthersData {
public:
    static OthersCameraData* create(const rapidjson::Value& json);

    // FollowTargetType holds these numbers as they are in the data, so renumbering them would
    // change the meaning of existing records. The field starts at 0, which is OperatablePlayers.
    enum EnumFollowTargetType { OperatablePlayers = 0, FollowObject = 1, FollowCourse = 2, FollowNothing = 3 };

    VEXA_VALUE(bool, InitialPlayerPosition, false)
    VEXA_VALUE(int, X, 0)
    VEXA_VALUE(int, Y, 0)
    VEXA_VALUE(int, Width, 0)
    VEXA_VALUE(int, Height, 0)
    VEXA_VALUE(int, FollowTargetType, 0)
    VEXA_VALUE(int, ObjectId, 0)
    VEXA_VALUE(int, CourseScenePartId, 0)
    VEXA_VALUE(int, StartPointId, 0)
    VEXA_VALUE(bool, ScrollToShowAllPlayers, false)
    VEXA_VALUE(bool, ScaleToShowAllPlayers, false)
    VEXA_VALUE(double, MaxScaling, 0.0)
    VEXA_VALUE(int, SwitchObjectId, 0)
    VEXA_VALUE(int, SwitchQualifierId, 0)
    VEXA_VALUE(int, SwitchId, 0)

protected:
    OthersCameraData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
