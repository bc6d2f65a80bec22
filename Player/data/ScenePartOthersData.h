// A camera, course, slope or loop placed in a scene.
#pragma once

#include "data/OthersData.h"
#include "data/RecordFactory.h"
#include "data/ScenePartData.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Wraps a detail record in the members all scene parts share. OthersType tells which class Part
// has; Part is null when the type is none of the listed ones.
class ScenePartOthersData : public ScenePartData {
public:
    static ScenePartOthersData* create(const rapidjson::Value& json);

    // These numbers are the JSON's othersType values, so renumbering them would make existing
    // projects read the wrong details.
    enum OthersType { Camera = 0, LineCourse = 1, CurveCourse = 2, CircleCourse = 3, Slope = 4, Loop = 5 };

    VEXA_VALUE(int, OthersType, 0)
    VEXA_RETAIN(OthersData, Part)

protected:
    ScenePartOthersData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    static OthersData* createPart(int othersType, const rapidjson::Value& json);
};

} // namespace data
} // namespace vexa
