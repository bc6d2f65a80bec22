// A course of curved segments placed in a scene.
#pragma once

#include "data/OthersCourseData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class OthersCurveCourseData : public OthersCourseData {
public:
    static OthersCurveCourseData* create(const rapidjson::Value& json);

protected:
    OthersCurveCourseData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
