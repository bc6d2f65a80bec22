// A course along a smooth curve through its points, sampled eight times per point interval.
#pragma once

#include "object/OthersCourse.h"

namespace vexa {

namespace data {
class OthersCurveCourseData;
} // namespace data

class OthersCurveCourse : public OthersCourse {
public:
    static OthersCurveCourse* create(int id, data::OthersCurveCourseData* data, data::SceneData* sceneData);

    int getCourseType() const override { return kCourseCurve; }
    virtual bool init(int id, data::OthersCurveCourseData* data, data::SceneData* sceneData);
    virtual data::OthersCurveCourseData* getOthersCurveCourseData() const { return _data.get(); }

protected:
    OthersCurveCourse() = default;

private:
    data::Retained<data::OthersCurveCourseData> _data;
};

} // namespace vexa
