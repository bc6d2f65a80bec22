// A course of the scene sampled into a polyline of course points (layer coordinates, y up) with
// the distances between them. Objects and cameras travel along it through their course cursor.
#pragma once

#include "2d/CCNode.h"
#include "base/CCArray.h"
#include "data/Retained.h"
#include "math/Vec2.h"

#include <vector>

namespace vexa {

namespace data {
class OthersData;
class SceneData;
} // namespace data

class ObjectCourseMove;

class OthersCourse : public cocos2d::Node {
public:
    // One vertex of the polyline.
    class CoursePoint : public cocos2d::Ref {
    public:
        static CoursePoint* create(int pointId, int nextPointId, const cocos2d::Vec2& position);
        int pointId = -1;     // the data point whose segment it lies on
        int nextPointId = -1; // the data point after it
        float nextLength = 0.0f;
        float prevLength = 0.0f;
        cocos2d::Vec2 position;

    protected:
        CoursePoint() = default;
    };

    enum EnumCourseType { kCourseBase = 0, kCourseLine = 1, kCourseCurve = 2, kCourseCircle = 3, kCourseLoop = 4 };

    // A line, curve or circle course for a course part of the scene; null for other parts.
    static OthersCourse* createForPart(int id, data::OthersData* part, data::SceneData* sceneData);

    // The switch and variable assignments of the data points with that id.
    virtual void changeSwitchVariable(int pointId);
    // The distance per frame from the data point with that id; 0 for an unknown id.
    virtual float getMoveSpeed(int pointId);
    virtual int getCourseType() const { return kCourseBase; }
    virtual int getId() const { return _id; }
    virtual cocos2d::__Array* getCoursePointList() const { return _coursePointList.get(); }
    virtual void setCoursePointList(cocos2d::__Array* list) { _coursePointList.reset(list); }
    virtual float getLength() const { return _length; }
    virtual bool getLoopUnlimited() const { return _loopUnlimited; }
    virtual int getLoopCount() const { return _loopCount; }
    virtual bool getReverseMove() const { return _reverseMove; }
    virtual bool getConnectEndStart() const { return _connectEndStart; }

    // Advances the cursor by the current point's speed × factor and answers the point reached;
    // ended: the course reached its end and starts over (the caller places rather than moves).
    cocos2d::Vec2 moveCourse(ObjectCourseMove* cursor, float factor, bool& ended);

protected:
    // A data point of the course part: its id and its offset from the course's position.
    struct DataPoint {
        int id = 0;
        cocos2d::Vec2 offset;
    };

    OthersCourse() = default;
    // The data points (OthersPointData) in data order; other entries are skipped.
    static std::vector<DataPoint> readDataPoints(cocos2d::__Array* list);
    // The course's settings and its data points (OthersPointData) in data order.
    void setUp(int id, cocos2d::__Array* dataPoints, int loopCount, bool loopUnlimited, bool reverseMove,
               bool connectEndStart);
    // Appends a course point at a scene position (y down).
    void addCoursePoint(int pointId, int nextPointId, const cocos2d::Vec2& scenePosition, data::SceneData* sceneData);
    // The distances between neighbours and the total length.
    void calcLength();
    cocos2d::__Array* getDataPoints() const { return _dataPoints.get(); }
    CoursePoint* pointAt(ssize_t index) const;
    // The place at distance g walking forward: the point reached, its segment's point id and index.
    cocos2d::Vec2 locateForward(float g, int& pointId, int& index) const;
    cocos2d::Vec2 locateBackward(float g, int& pointId, int& index) const;

private:
    int _id = 0;
    data::Retained<cocos2d::__Array> _coursePointList;
    data::Retained<cocos2d::__Array> _dataPoints;
    float _length = 0.0f;
    bool _loopUnlimited = false;
    int _loopCount = 0;
    bool _reverseMove = false;
    bool _connectEndStart = false;
};

} // namespace vexa
