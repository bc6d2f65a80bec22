// A closed polygon area: its corner points, a reference position, the points' bounding
// rectangle and the angle it was built with. Circles and ellipses are rings of points,
// rectangles and triangles are stored turned, and a fan is its centre followed by points along
// its arc. Coordinates are the caller's; positive angles turn counter-clockwise with y up.
#pragma once

#include "base/CCRef.h"
#include "math/CCGeometry.h"
#include "math/Vec2.h"

#include <vector>

namespace vexa {

class PolygonShape : public cocos2d::Ref {
public:
    static PolygonShape* create(const cocos2d::Vec2& position, const cocos2d::Vec2* points, unsigned int count);
    static PolygonShape* createCircle(const cocos2d::Vec2& centre, float radius, unsigned int divisions);
    // The ellipse's angle is in radians.
    static PolygonShape* createEllipse(const cocos2d::Vec2& centre, float radiusX, float radiusY, float angle,
                                       unsigned int divisions);
    // A rectangle of the rect's size around its centre, turned by the angle (degrees).
    static PolygonShape* createRectangle(const cocos2d::Rect& rect, float angle);
    static PolygonShape* createRectangle(const cocos2d::Vec2& centre, const cocos2d::Size& size, float angle);
    // The four corners turned about their average.
    static PolygonShape* createRectangle(const cocos2d::Vec2& a, const cocos2d::Vec2& b, const cocos2d::Vec2& c,
                                         const cocos2d::Vec2& d, float angle);
    // A rectangle whose origin is position - centrePoint, turned about the position.
    static PolygonShape* createRectangleCenterPoint(const cocos2d::Vec2& position, const cocos2d::Size& size,
                                                    const cocos2d::Vec2& centrePoint, float angle);
    // A sector around the direction angle opening by arc (degrees), with divisions (at least 2)
    // points along its arc after the centre, stretched by the scales.
    static PolygonShape* createFan(const cocos2d::Vec2& centre, float radius, float angle, float arc,
                                   unsigned int divisions);
    static PolygonShape* createFan(const cocos2d::Vec2& centre, float radius, float angle, float arc, float scaleX,
                                   float scaleY, unsigned int divisions);
    // The corners turned about the first.
    static PolygonShape* createTriangle(const cocos2d::Vec2& a, const cocos2d::Vec2& b, const cocos2d::Vec2& c,
                                        float angle);

    virtual bool initCircle(const cocos2d::Vec2& centre, float radius, unsigned int divisions);
    virtual bool initEllipse(const cocos2d::Vec2& centre, float radiusX, float radiusY, float angle,
                             unsigned int divisions);
    virtual bool initRectangle(const cocos2d::Vec2& a, const cocos2d::Vec2& b, const cocos2d::Vec2& c,
                               const cocos2d::Vec2& d, float angle);
    virtual bool initRectangle(const cocos2d::Vec2& centre, const cocos2d::Size& size, float angle);
    virtual bool initRectangleCenterPoint(const cocos2d::Vec2& position, const cocos2d::Size& size,
                                          const cocos2d::Vec2& centrePoint, float angle);
    virtual bool initFan(const cocos2d::Vec2& centre, float radius, float angle, float arc, float scaleX, float scaleY,
                         unsigned int divisions);
    virtual bool initTriangle(const cocos2d::Vec2& a, const cocos2d::Vec2& b, const cocos2d::Vec2& c, float angle);

    void set(const cocos2d::Vec2& position, const cocos2d::Vec2* points, unsigned int count);
    void reset();
    // Moves every point with the position.
    void setPosition(const cocos2d::Vec2& position);
    // Stores the angle; the points stay as they are.
    void setAngle(float angle) { _angle = angle; }

    const cocos2d::Vec2& getPosition() const { return _position; }
    const std::vector<cocos2d::Vec2>& getPoints() const { return _points; }
    unsigned int getCount() const { return static_cast<unsigned int>(_points.size()); }
    const cocos2d::Rect& getRect() const { return _rect; }
    float getAngle() const { return _angle; }

    // Inside or on the border of a convex shape; a shape without points contains every point.
    static bool intersectsPoint(const PolygonShape* shape, const cocos2d::Vec2& point);
    // Some edge of the shape crosses the segment.
    static bool intersectsLine(const PolygonShape* shape, const cocos2d::Vec2& a, const cocos2d::Vec2& b);
    static bool intersectsRect(const PolygonShape* shape, const cocos2d::Rect& rect);
    static bool intersectsTriangle(const PolygonShape* shape, const cocos2d::Vec2& a, const cocos2d::Vec2& b,
                                   const cocos2d::Vec2& c);
    // Two convex shapes overlap.
    static bool intersectsPolygonShape(const PolygonShape* first, const PolygonShape* second);
    // A fan (not always convex) overlaps a convex shape.
    static bool intersectsFunPolygonShape(const PolygonShape* fan, const PolygonShape* shape);
    // The point lies in one of the fan's triangles (counter-clockwise fans).
    static bool intersectsFanPoint(const PolygonShape* fan, const cocos2d::Vec2& point);

    // Degrees to radians, as rectangles and triangles turn them.
    static constexpr float kDegreesToRadians = 0.017453292f;

protected:
    PolygonShape() = default;

private:
    void setTurned(const std::vector<cocos2d::Vec2>& corners, const cocos2d::Vec2& pivot, float radians,
                   const cocos2d::Vec2& position, float angle);
    void updateRect();

    cocos2d::Vec2 _position;
    std::vector<cocos2d::Vec2> _points;
    cocos2d::Rect _rect;
    float _angle = 0.0f;
};

} // namespace vexa
