// A course of straight segments placed in a scene.
#pragma once

#include "data/OthersCourseData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class OthersLineCourseData : public OthersCourseData {
public:
    static OthersLineCourseData* create(const rapidjson::Value& json);

protected:
    OthersLineCourseData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
