/*
 * Finds the sides on which two areas meet by crossing their edges as segments, then completing
 * sides that lie inside the other area from its corners. Each public form wraps its shape as an
 * Area, and findBoth runs findSides once in each direction. The callable passed along decides how
 * a hit is kept, as a record in an array or as a bit. An array can list one side several times;
 * the static getWallBit folds it into one mask.
 */
#include "collision/ObjectWallIntersect.h"

#include "AreaData.h"
#include "GeometryUtils.h"
#include "Line.h"

#include <functional>
#include <new>
#include <tuple>

namespace vexa {

namespace {

// These index Area::corners, so whoever builds an Area must fill it in this order. Quads are taken
// as they stand, their points 0 to 3 already being in it.
enum Corner { kTopLeft = 0, kTopRight = 1, kBottomRight = 2, kBottomLeft = 3 };

// A shape reduced to its corners and a point test. The test may refer to the caller's shape
// instead of copying it, so an Area must not outlive the call it was built for.
struct Area {
    cocos2d::Vec2 corners[4];
    std::function<bool(const cocos2d::Vec2&)> contains;

    Line up() const { return Line(corners[kTopLeft], corners[kTopRight]); }
    Line right() const { return Line(corners[kTopRight], corners[kBottomRight]); }
    Line down() const { return Line(corners[kBottomRight], corners[kBottomLeft]); }
    Line left() const { return Line(corners[kBottomLeft], corners[kTopLeft]); }
};

// The sides of p that run into q, each given to record with its point. withContainment: the quad
// and area forms, which complete a vertical span only after an upper crossing and record a
// contained area. oncePerSide: a side already found is not tested again (its bit is all that is
// kept).
template <class Record>
void findSides(const Area& p, const Area& q, Record&& record, bool withContainment, bool overlapping,
               bool oncePerSide)
{
    // Indexed by wall type, which is why the types up to kWallTypeDown must stay 0 to 3.
    bool sides[4] = {false, false, false, false};
    // Holds the result of the latest test made, hit or miss, and is reused as the point of sides
    // completed from corners; such a point can therefore be zero.
    cocos2d::Vec2 last;
    const struct {
        Line mine;
        Line theirs;
        // Each side is tested against the two sides of the other area that lie across it, never
        // against its counterpart or the opposite one.
        int type;
    } tests[] = {
        {p.up(), q.left(), ObjectWallIntersect::kWallTypeUp},
        {p.up(), q.right(), ObjectWallIntersect::kWallTypeUp},
        {p.left(), q.up(), ObjectWallIntersect::kWallTypeLeft},
        {p.left(), q.down(), ObjectWallIntersect::kWallTypeLeft},
        {p.right(), q.up(), ObjectWallIntersect::kWallTypeRight},
        {p.right(), q.down(), ObjectWallIntersect::kWallTypeRight},
        {p.down(), q.left(), ObjectWallIntersect::kWallTypeDown},
        {p.down(), q.right(), ObjectWallIntersect::kWallTypeDown},
    };
    for (const auto& test : tests) {
        // Skipping a test also changes what last holds, which does not matter to a caller that
        // keeps only bits.
        if (oncePerSide && sides[test.type])
            continue;
        last = getSegmentIntersectPoint(test.mine, test.theirs);
        // A crossing exactly at the origin reads as none.
        if (last == cocos2d::Vec2::ZERO)
            continue;
        record(test.type, last);
        sides[test.type] = true;
    }
    // Taken from crossings alone: a side recorded by the blocks below does not set off the later
    // ones.
    const bool up = sides[ObjectWallIntersect::kWallTypeUp], left = sides[ObjectWallIntersect::kWallTypeLeft];
    const bool right = sides[ObjectWallIntersect::kWallTypeRight], down = sides[ObjectWallIntersect::kWallTypeDown];
    // With p from 0 to 10 both ways and q from x -5 to 15 and y 5 to 20, p's left and right cross
    // q's lower edge at y 5, while its upper edge lies inside q and crosses nothing. Both top
    // corners are in q, so up is added and the bits come to 1, 2 and 4, or 7.
    if (left && right) {
        if (q.contains(p.corners[kTopLeft]) && q.contains(p.corners[kTopRight]))
            record(ObjectWallIntersect::kWallTypeUp, last);
        if (q.contains(p.corners[kBottomLeft]) && q.contains(p.corners[kBottomRight]))
            record(ObjectWallIntersect::kWallTypeDown, last);
    }
    if ((withContainment ? up : up && down)) {
        if (q.contains(p.corners[kTopLeft]) && q.contains(p.corners[kBottomLeft]))
            record(ObjectWallIntersect::kWallTypeLeft, last);
        if (q.contains(p.corners[kTopRight]) && q.contains(p.corners[kBottomRight]))
            record(ObjectWallIntersect::kWallTypeRight, last);
    }
    // Overlap without a crossing means that one area lies inside the other. The flag serves both
    // passes, so the outer area gets all four sides as well as the inner one.
    if (withContainment && !up && !left && !right && !down && overlapping) {
        for (int type : {ObjectWallIntersect::kWallTypeUp, ObjectWallIntersect::kWallTypeDown,
                         ObjectWallIntersect::kWallTypeLeft, ObjectWallIntersect::kWallTypeRight})
            record(type, cocos2d::Vec2::ZERO);
    }
}

// The sides of a that run into b go to intoA, those of b that run into a to intoB, each through
// record(into, type, point); a null one skips its pass.
template <class Into, class Record>
void findBoth(const Area& a, const Area& b, Into* intoA, Into* intoB, Record&& record, bool withContainment,
              bool overlapping, bool oncePerSide = false)
{
    // The tuples hold pointers so that the areas, each with a std::function, are not copied.
    for (auto [p, q, into] : {std::make_tuple(&a, &b, intoA), std::make_tuple(&b, &a, intoB)}) {
        if (into)
            findSides(
                *p, *q, [into, &record](int type, const cocos2d::Vec2& at) { record(into, type, at); },
                withContainment, overlapping, oncePerSide);
    }
}

// The two ways of keeping a side found: a record of it in a list, or its bit.
const auto appendRecord = [](cocos2d::__Array* list, int type, const cocos2d::Vec2& at) {
    // The record comes autoreleased; the array's own reference is what keeps it once the pool
    // drains.
    list->addObject(ObjectWallIntersect::create(type, at));
};
// ORs into what is there, so a caller can gather several pairs in one int but must set it to zero
// first.
const auto addBit = [](int* bits, int type, const cocos2d::Vec2&) { *bits |= 1 << type; };

Area areaOf(const Vertex4& quad)
{
    // The quad is captured by reference. Both callers pass the result straight to findBoth, whose
    // call the quads outlast.
    return {{quad[0], quad[1], quad[2], quad[3]}, [&quad](const cocos2d::Vec2& p) { return Vertex4::intersectsPoint(quad, p); }};
}

} // namespace

// Returns true even when no side was found; the lists tell whether there was one.
bool ObjectWallIntersect::getWallIntersect(const Vertex4& a, const Vertex4& b, cocos2d::__Array* listA,
                                           cocos2d::__Array* listB)
{
    findBoth(areaOf(a), areaOf(b), listA, listB, appendRecord, true, Vertex4::intersectsVertex4(a, b));
    return true;
}

// Uses the same containment rules as the quad form above. touching decides the result only where
// no edges cross: true then gives each requested int all four bits, 15.
void ObjectWallIntersect::getWallBits(const Vertex4& a, const Vertex4& b, int* bitsA, int* bitsB, bool touching)
{
    findBoth(areaOf(a), areaOf(b), bitsA, bitsB, addBit, true, touching, true);
}

bool ObjectWallIntersect::getWallIntersect(const AreaData* a, const AreaData* b, cocos2d::__Array* listA,
                                           cocos2d::__Array* listB)
{
    // A missing area appends nothing and still gives true.
    if (!a || !b)
        return true;
    // Vertices 1 to 4 are bottom left, top left, top right, bottom right.
    auto area = [](const AreaData* d) {
        return Area {{d->getVertice2(), d->getVertice3(), d->getVertice4(), d->getVertice1()},
                     [d](const cocos2d::Vec2& p) { return AreaData::intersectsPoint(d, p); }};
    };
    findBoth(area(a), area(b), listA, listB, appendRecord, true, AreaData::intersectsArea(a, b));
    return true;
}

bool ObjectWallIntersect::getWallIntersect(const cocos2d::Rect& a, const cocos2d::Rect& b, cocos2d::__Array* listA,
                                           cocos2d::__Array* listB)
{
    // Disjoint rectangles end here. One lying strictly inside the other goes on and gives true
    // with nothing appended, as this form records no containment.
    if (!a.intersectsRect(b))
        return false;
    auto area = [](const cocos2d::Rect& r) {
        // The y axis points up, so the top corners take getMaxY.
        return Area {{cocos2d::Vec2(r.getMinX(), r.getMaxY()), cocos2d::Vec2(r.getMaxX(), r.getMaxY()),
                      cocos2d::Vec2(r.getMaxX(), r.getMinY()), cocos2d::Vec2(r.getMinX(), r.getMinY())},
                     [r](const cocos2d::Vec2& p) { return r.containsPoint(p); }};
    };
    findBoth(area(a), area(b), listA, listB, appendRecord, false, false);
    return true;
}

ObjectWallIntersect* ObjectWallIntersect::create(int wallType, const cocos2d::Vec2& point)
{
    auto* result = new (std::nothrow) ObjectWallIntersect();
    if (result && result->init(wallType, point)) {
        result->autorelease();
        return result;
    }
    // Reached with an object only if init failed; it is not in the autorelease pool yet, so it is
    // deleted directly.
    delete result;
    return nullptr;
}

bool ObjectWallIntersect::init(int wallType, const cocos2d::Vec2& point)
{
    // Stored unchecked; the member getWallBit gives 0 for a type outside 0 to 4.
    _wallType = wallType;
    _point = point;
    return true;
}

int ObjectWallIntersect::getWallBit(const cocos2d::__Array* intersections)
{
    int bits = 0;
    // A null array gives 0, and entries of another class are passed over. Records of up, up and
    // right give 1 | 1 | 4, or 5.
    for (ssize_t i = 0; intersections && i < intersections->count(); ++i) {
        if (auto* entry = dynamic_cast<ObjectWallIntersect*>(intersections->getObjectAtIndex(i)))
            bits |= entry->getWallBit();
    }
    return bits;
}

} // namespace vexa
