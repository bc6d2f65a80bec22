// A course of straight segments through its points; a closed one ends on its first point again.
#pragma once

#include "object/OthersCourse.h"

namespace vexa {

namespace data {
class OthersLineCourseData;
} // namespace data

class OthersLineCourse : public OthersCourse {
public:
    static OthersLineCourse* create(int id, data::OthersLineCourseData* data, data::SceneData* sceneData);

    int getCourseType() const override { return kCourseLine; }
    virtual bool init(int id, data::OthersLineCourseData* data, data::SceneData* sceneData);
    virtual data::OthersLineCourseData* getOthersLineCourseData() const { return _data.get(); }

protected:
    OthersLineCourse() = default;

private:
    data::Retained<data::OthersLineCourseData> _data;
};

} // namespace vexa
