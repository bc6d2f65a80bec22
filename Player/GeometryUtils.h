#pragma once

#include "math/CCGeometry.h"
#include "math/Vec2.h"

namespace vexa {

class Line;

// Angles in degrees run clockwise from straight up (0 up, 90 right); vectors have y upwards.
// Direction numbers follow a number pad: 8 up, 6 right, 2 down, 4 left, 9, 3, 1, 7 the diagonals.

/** The direction number of the 45-degree sector holding the angle; −1 for an angle that is not a number. */
int getDirectionNoFromDegree(float degree);
/** Components −1, 0 or 1 (not normalised); (0, 0) for 5, 0 and anything else. */
cocos2d::Vec2 getDirectionVectorFromDirectionNo(int directionNo);
/** The unit vector pointing along the angle, cut to four decimals so that right angles come out exact. */
cocos2d::Vec2 getDirectionVectorFromDegree(float degree);
/** The angle of the vector, 0 to below 360; 0 for the zero vector. */
float getDegreeFromVector(const cocos2d::Vec2& vector);
/** The vector turned by radians (counter-clockwise positive), cut to four decimals and normalised. */
cocos2d::Vec2 getRotatedDirectionVector(const cocos2d::Vec2& vector, double radians);
/** The middle of the rectangle. */
inline cocos2d::Vec2 getRectCentre(const cocos2d::Rect& rect)
{
    return cocos2d::Vec2(rect.getMidX(), rect.getMidY());
}
/** The axis-aligned bounding rectangle of count points; the zero rectangle for none. */
cocos2d::Rect getBoundingRect(const cocos2d::Vec2* points, unsigned int count);
/** Where the two segments cross, ends included; Vec2::ZERO when they do not. */
cocos2d::Vec2 getSegmentIntersectPoint(const Line& a, const Line& b);

/**
 * Tests over a closed polygon of count corners (edges from corner i to corner i + 1, wrapping).
 * A point on an edge counts as inside, as long as the first edge does not decide the winding.
 */
bool polygonContainsPoint(const cocos2d::Vec2* corners, unsigned int count, const cocos2d::Vec2& point);
/** Whether any edge of the polygon crosses the segment (parallel segments never cross). */
bool polygonCrossesSegment(const cocos2d::Vec2* corners, unsigned int count, const cocos2d::Vec2& start,
                           const cocos2d::Vec2& end);
/** A corner of one inside the other, or an edge of one crossing the other. */
bool polygonsTouch(const cocos2d::Vec2* first, unsigned int firstCount, const cocos2d::Vec2* second,
                   unsigned int secondCount);

} // namespace vexa
