/*
 * Reads a placed camera, course, slope or loop. The shared part members come first, then the type
 * number, which selects both the JSON member to read and the class that reads it; the resulting
 * detail record is kept as Part.
 */
#include "data/ScenePartOthersData.h"

#include "data/FieldReaders.h"
#include "data/OthersCameraData.h"
#include "data/OthersCircleCourseData.h"
#include "data/OthersCurveCourseData.h"
#include "data/OthersLineCourseData.h"
#include "data/OthersLoopData.h"
#include "data/OthersSlopeData.h"

namespace vexa {
namespace data {

template <class Fields>
void ScenePartOthersData::readFields(Fields& in)
{
    in.field("othersType", mOthersType);
}

ScenePartOthersData* ScenePartOthersData::create(const rapidjson::Value& json)
{
    return createRecord<ScenePartOthersData>(json);
}

bool ScenePartOthersData::init(const rapidjson::Value& json)
{
    if (!ScenePartData::init(json))
        return false;
    JsonFields in(json);
    readFields(in);
    // Must follow readFields, since the type read there makes the choice. An unknown type gives
    // null, which does not by itself fail the record, so users of getPart must allow for null.
    setPart(createPart(getOthersType(), json));
    // Slopes and loops take their drawing priority from the part.
    int dispPriority = 0;
    // The value stands beside the detail settings, not in them, so it is handed on after the part
    // exists. Without a convertible value the slope or loop is left as created; other kinds ignore
    // it.
    if (checked::convert(checked::find(json, "dispPriority"), dispPriority)) {
        if (auto* slope = dynamic_cast<OthersSlopeData*>(getPart()))
            slope->setDispPriority(dispPriority);
        else if (auto* loop = dynamic_cast<OthersLoopData*>(getPart()))
            loop->setDispPriority(dispPriority);
    }
    return in.complete();
}

OthersData* ScenePartOthersData::createPart(int othersType, const rapidjson::Value& json)
{
    // For example, type 4 reads the member "slope" and yields an OthersSlopeData.
    switch (othersType) {
    case Camera:
        return OthersCameraData::create(checked::settings(json, "camera"));
    case LineCourse:
        return OthersLineCourseData::create(checked::settings(json, "lineCourse"));
    case CurveCourse:
        return OthersCurveCourseData::create(checked::settings(json, "curveCourse"));
    case CircleCourse:
        return OthersCircleCourseData::create(checked::settings(json, "circleCourse"));
    case Slope:
        return OthersSlopeData::create(checked::settings(json, "slope"));
    case Loop:
        return OthersLoopData::create(checked::settings(json, "loop"));
    default:
        return nullptr;
    }
}

} // namespace data
} // namespace vexa
