/*
 * Creates curve courses; the reading is left to OthersCourseData::init(), whose result is passed
 * on unchanged, as this type has no fields of its own.
 */
#include "data/OthersCurveCourseData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

OthersCurveCourseData* OthersCurveCourseData::create(const rapidjson::Value& json)
{
    return createRecord<OthersCurveCourseData>(json);
}

bool OthersCurveCourseData::init(const rapidjson::Value& json)
{
    if (!OthersCourseData::init(json))
        return false;
    return true;
}

} // namespace data
} // namespace vexa
