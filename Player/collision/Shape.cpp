/*
 * Allocates the concrete shapes and returns them through the abstract base type. Nothing is put in
 * the autorelease pool, so the caller must release each result.
 */
#include "collision/Shape.h"

#include "collision/Circle.h"
#include "collision/Ellipse.h"
#include "collision/Rectangle.h"

#include <new>

namespace vexa {

Shape* Shape::createWithRectangle(float x, float y, float width, float height, float angle)
{
    return new (std::nothrow) Rectangle(x, y, width, height, angle);
}

Shape* Shape::createWithCircle(float x, float y, float radius)
{
    return new (std::nothrow) Circle(x, y, radius);
}

Shape* Shape::createWithEllipse(float x, float y, float radiusX, float radiusY, float angle)
{
    return new (std::nothrow) Ellipse(x, y, radiusX, radiusY, angle);
}

} // namespace vexa
