/*
 * Holds the geometry of a shape in a few shared fields whose meaning depends on the type, and
 * turns them into draw commands on request. The setters store the values and mark the node dirty;
 * redraw then draws around the node's own origin, since place has already moved the node to (x,
 * y).
 */
#include "scene/PrimitiveNode.h"

#include <new>

PrimitiveNode* PrimitiveNode::createWithType(Type type)
{
    auto* result = new (std::nothrow) PrimitiveNode();
    if (result && result->initWithType(type)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool PrimitiveNode::initWithType(Type type)
{
    if (!cocos2d::DrawNode::init())
        return false;
    _type = type;
    setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    return true;
}

void PrimitiveNode::place(float x, float y)
{
    _x = x;
    _y = y;
    setPosition(x, y);
    _dirty = true;
}

void PrimitiveNode::setCircle(float x, float y, float radius)
{
    _a = radius;
    _b = 0.0f;
    place(x, y);
}

void PrimitiveNode::setRectangle(float x, float y, float width, float height)
{
    _a = width;
    _b = height;
    place(x, y);
}

void PrimitiveNode::setEllipse(float x, float y, float radiusX, float radiusY, float fifth)
{
    _fifth = fifth;
    setRectangle(x, y, radiusX, radiusY);
}

void PrimitiveNode::getEllipse(float* x, float* y, float* radiusX, float* radiusY, float* fifth) const
{
    getRectangle(x, y, radiusX, radiusY);
    if (fifth)
        *fifth = _fifth;
}

void PrimitiveNode::getRectangle(float* x, float* y, float* width, float* height) const
{
    if (x)
        *x = _x;
    if (y)
        *y = _y;
    if (width)
        *width = _a;
    if (height)
        *height = _b;
}

void PrimitiveNode::setPolygon(float x, float y, const cocos2d::Vec2* points, unsigned count)
{
    _x = x;
    _y = y;
    if (!points)
        return;
    // The points are copied, so the caller's array need not outlive the call.
    _points.assign(points, points + count);
    place(x, y);
}

void PrimitiveNode::setRGBA(float r, float g, float b, float a)
{
    // A polygon takes colours only once it has points, so setPolygon has to come first.
    if (_type == kPolygon && _points.empty())
        return;
    _rgba = cocos2d::Color4F(r, g, b, a);
    _dirty = true;
}

void PrimitiveNode::setFillRGBA(float r, float g, float b, float a)
{
    if (_type == kPolygon && _points.empty())
        return;
    _fillRgba = cocos2d::Color4F(r, g, b, a);
    _dirty = true;
}

void PrimitiveNode::redraw()
{
    // Draw commands add up in a DrawNode, so the old shape must be cleared first.
    clear();
    const cocos2d::Vec2 origin(0.0f, 0.0f);
    switch (_type) {
    case kDisk:
        drawDot(origin, _a, _rgba);
        break;
    case kLine:
        // _a and _b hold the line's end in the parent's coordinates, so the start is subtracted:
        // (10, 20) to (40, 60) is drawn from the origin to (30, 40).
        drawLine(origin, cocos2d::Vec2(_a - _x, _b - _y), _rgba);
        break;
    case kRectangle:
        drawRect(origin, cocos2d::Vec2(_a, _b), _rgba);
        break;
    case kCircle:
        drawCircle(origin, _a, 0.0f, 360, false, 1.0f, 1.0f, _rgba);
        break;
    case kPlate:
        drawSolidRect(origin, cocos2d::Vec2(_a, _b), _rgba);
        break;
    case kEllipse:
        // A unit circle is scaled by the two radii.
        drawCircle(origin, 1.0f, 0.0f, 360, false, _a, _b, _rgba);
        break;
    case kPolygon:
        if (!_points.empty())
            drawPolygon(_points.data(), static_cast<int>(_points.size()), _fillRgba, 0.5f, _rgba);
        break;
    }
    _dirty = false;
}

PrimitiveNode::~PrimitiveNode()
{
    if (_primTimer)
        _primTimer->release();
}

void PrimitiveNode::setPrimTimer(PrimitiveTimer* timer)
{
    // Retained first, so setting the timer already held does not free it.
    if (timer)
        timer->retain();
    if (_primTimer)
        _primTimer->release();
    _primTimer = timer;
}
