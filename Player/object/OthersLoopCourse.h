// A loop of a scene layer, as on a loop-the-loop track: a curve from its start point down to the
// bottom of a circle, round the circle and on to its end point, with twelve slopes along it
// (the upper four passable from above) that objects walk on.
#pragma once

#include "object/OthersCourse.h"

namespace vexa {

namespace data {
class OthersLoopData;
} // namespace data

class Object;
class ObjectLoopMove;
class Slope;

class OthersLoopCourse : public OthersCourse {
public:
    static constexpr int kSlopeCount = 12;

    static OthersLoopCourse* create(int id, data::OthersLoopData* data, data::SceneData* sceneData);

    int getCourseType() const override { return kCourseLoop; }
    virtual bool init(int id, data::OthersLoopData* data, data::SceneData* sceneData);
    virtual data::OthersLoopData* getLoopData() const { return _data.get(); }
    // The bounding rectangle of the loop in scene coordinates (y down).
    virtual const cocos2d::Rect& getRect() const { return _rect; }
    virtual bool getMoveToRightEnter() const { return _moveToRightEnter; }
    virtual bool getMoveToRightExit() const { return _moveToRightExit; }
    virtual cocos2d::__Array* getSlopeList() const { return _slopeList.get(); }
    virtual void setSlopeList(cocos2d::__Array* list) { _slopeList.reset(list); }

    using OthersCourse::moveCourse;
    // Advances the run by speed × factor; angle: the travel direction's turn (degrees, clockwise).
    cocos2d::Vec2 moveCourse(ObjectLoopMove* cursor, float factor, float speed, float& angle, bool& ended);
    // Whether the object's wall box (layer coordinates) enters through the entrance / the exit.
    bool checkHitEnter(Object* object, const cocos2d::Vec2& min, const cocos2d::Vec2& max) const;
    bool checkHitExit(Object* object, const cocos2d::Vec2& min, const cocos2d::Vec2& max) const;
    // Whether the box touches the loop's track; position: where the object stands now (layer
    // coordinates), onTop: it is above the slope it touches.
    bool checkHit(Object* object, cocos2d::Vec2& position, const cocos2d::Vec2& min, const cocos2d::Vec2& max,
                  bool& onTop);
    // The same one frame ahead: the box moved on by this frame's move, the box now as the one before.
    bool checkHitAhead(Object* object, cocos2d::Vec2& position, const cocos2d::Vec2& min, const cocos2d::Vec2& max,
                       bool& onTop);

protected:
    OthersLoopCourse() = default;

private:
    // The object's move this frame in layer coordinates.
    static cocos2d::Vec2 frameMove(Object* object);
    bool checkHitOpening(Object* object, const cocos2d::Vec2& min, const cocos2d::Vec2& max,
                         const cocos2d::Vec2& direction, const cocos2d::Rect& area) const;
    cocos2d::Rect slopeRects(int first, int last);
    // The slope of the track that the box (or else the box before) meets, searched from the side
    // the run comes from; null when none.
    Slope* hitTrack(Object* object, const cocos2d::Rect& box, const cocos2d::Rect& previous);
    // The first of the slopes first..last that the box meets; null when none.
    Slope* hitSlope(int first, int last, const cocos2d::Rect& box);
    cocos2d::Vec2 segmentAngleSource(int index) const;

    data::Retained<data::OthersLoopData> _data;
    cocos2d::Rect _rect;
    bool _moveToRightEnter = false;
    bool _moveToRightExit = false;
    data::Retained<cocos2d::__Array> _slopeList;
};

} // namespace vexa
