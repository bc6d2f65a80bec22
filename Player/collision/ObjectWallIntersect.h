// One side on which two areas meet: the side of the touched area (0 up, 1 left, 2 right, 3 down)
// and the point of the touch; and the search for the sides on which two areas meet.
#pragma once

#include "Vertex4.h"
#include "base/CCArray.h"
#include "base/CCRef.h"
#include "math/CCGeometry.h"
#include "math/Vec2.h"

namespace vexa {

class AreaData;

class ObjectWallIntersect : public cocos2d::Ref {
public:
    enum EnumWallType { kWallTypeUp = 0, kWallTypeLeft = 1, kWallTypeRight = 2, kWallTypeDown = 3, kWallTypeNone = 4 };

    static ObjectWallIntersect* create(int wallType, const cocos2d::Vec2& point);
    // The OR of the side bits of every record of the list.
    static int getWallBit(const cocos2d::__Array* intersections);
    // Appends to listA the sides of a that run into b, and to listB those of b that run into a
    // (a null list skips its pass). Corners run top left, top right, bottom right, bottom left.
    static bool getWallIntersect(const Vertex4& a, const Vertex4& b, cocos2d::__Array* listA, cocos2d::__Array* listB);
    // The side bits that getWallIntersect would record for each quad, ORed into bitsA and bitsB
    // (a null one is skipped), without making the records. touching: Vertex4::intersectsVertex4 of
    // the two, which the caller has asked already.
    static void getWallBits(const Vertex4& a, const Vertex4& b, int* bitsA, int* bitsB, bool touching);
    static bool getWallIntersect(const AreaData* a, const AreaData* b, cocos2d::__Array* listA,
                                 cocos2d::__Array* listB);
    // False, with nothing appended, for rectangles that do not overlap (touching edges overlap).
    static bool getWallIntersect(const cocos2d::Rect& a, const cocos2d::Rect& b, cocos2d::__Array* listA,
                                 cocos2d::__Array* listB);

    virtual bool init(int wallType, const cocos2d::Vec2& point);
    virtual int getWallType() const { return _wallType; }
    virtual const cocos2d::Vec2& getPoint() const { return _point; }
    // 1 up, 2 left, 4 right, 8 down; 16 for no side.
    int getWallBit() const { return _wallType >= 0 && _wallType <= kWallTypeNone ? 1 << _wallType : 0; }

protected:
    ObjectWallIntersect() = default;

private:
    int _wallType = kWallTypeNone;
    cocos2d::Vec2 _point;
};

} // namespace vexa
