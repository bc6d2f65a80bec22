/*
 * Creates line courses; all fields come from OthersCourseData::init(), and its result is the
 * result of this init() too.
 */
#include "data/OthersLineCourseData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

OthersLineCourseData* OthersLineCourseData::create(const rapidjson::Value& json)
{
    return createRecord<OthersLineCourseData>(json);
}

bool OthersLineCourseData::init(const rapidjson::Value& json)
{
    if (!OthersCourseData::init(json))
        return false;
    return true;
}

} // namespace data
} // namespace vexa
