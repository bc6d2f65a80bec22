// A course around an ellipse, starting straight below its centre; it always joins end and start.
#pragma once

#include "object/OthersCourse.h"

namespace vexa {

namespace data {
class OthersCircleCourseData;
} // namespace data

class OthersCircleCourse : public OthersCourse {
public:
    static OthersCircleCourse* create(int id, data::OthersCircleCourseData* data, data::SceneData* sceneData);

    int getCourseType() const override { return kCourseCircle; }
    virtual bool init(int id, data::OthersCircleCourseData* data, data::SceneData* sceneData);
    virtual data::OthersCircleCourseData* getOthersCircleCourseData() const { return _data.get(); }

protected:
    OthersCircleCourse() = default;

private:
    data::Retained<data::OthersCircleCourseData> _data;
};

} // namespace vexa
