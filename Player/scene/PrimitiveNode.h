// One debug vector shape: a filled dot, a rectangle outline, a circle outline, a filled
// rectangle or a polygon with a fill and a border. It is redrawn by the primitive manager when
// its geometry or colour changed.
#pragma once

#include "2d/CCDrawNode.h"
#include "base/ccTypes.h"
#include "scene/PrimitiveTimer.h"

#include <vector>

class PrimitiveNode : public cocos2d::DrawNode {
public:
    enum Type { kDisk = 0, kLine = 1, kRectangle = 2, kCircle = 3, kPlate = 4, kEllipse = 5, kPolygon = 6 };

    static PrimitiveNode* createWithType(Type type);
    virtual bool initWithType(Type type);

    Type getType() const { return _type; }
    void setCircle(float x, float y, float radius);
    void setDisk(float x, float y, float radius) { setCircle(x, y, radius); }
    // The fifth value is kept, not drawn.
    void setEllipse(float x, float y, float radiusX, float radiusY, float fifth);
    void getCircle(float* x, float* y, float* radius) const { getRectangle(x, y, radius, nullptr); }
    void getDisk(float* x, float* y, float* radius) const { getCircle(x, y, radius); }
    void getEllipse(float* x, float* y, float* radiusX, float* radiusY, float* fifth) const;
    void setRectangle(float x, float y, float width, float height);
    void setPlate(float x, float y, float width, float height) { setRectangle(x, y, width, height); }
    // A line from (x1, y1) to (x2, y2).
    void setLine(float x1, float y1, float x2, float y2) { setRectangle(x1, y1, x2, y2); }
    // Points are offsets from (x, y); null points only move the stored position.
    void setPolygon(float x, float y, const cocos2d::Vec2* points, unsigned count);
    const std::vector<cocos2d::Vec2>& getPolygon() const { return _points; }
    void getRectangle(float* x, float* y, float* width, float* height) const;
    void setRGBA(float r, float g, float b, float a);
    void setFillRGBA(float r, float g, float b, float a);
    const cocos2d::Color4F& getRGBA() const { return _rgba; }
    bool isDirty() const { return _dirty; }
    // Draws the shape again in node coordinates and clears the dirty mark.
    void redraw();
    // The shape's lifetime; none keeps it until it is removed.
    virtual PrimitiveTimer* getPrimTimer() const { return _primTimer; }
    virtual void setPrimTimer(PrimitiveTimer* timer);
    // A new lifetime of the seconds.
    void setTimer(double seconds) { setPrimTimer(PrimitiveTimer::create(seconds)); }
    ~PrimitiveNode() override;

protected:
    PrimitiveNode() : cocos2d::DrawNode(2.0f) {}

private:
    void place(float x, float y);

    Type _type = kDisk;
    float _x = 0.0f;
    float _y = 0.0f;
    float _a = 0.0f;
    float _b = 0.0f;
    float _fifth = 0.0f;
    std::vector<cocos2d::Vec2> _points;
    cocos2d::Color4F _rgba = cocos2d::Color4F(1.0f, 1.0f, 1.0f, 1.0f);
    cocos2d::Color4F _fillRgba = cocos2d::Color4F(0.0f, 0.0f, 0.0f, 0.0f);
    bool _dirty = false;
    PrimitiveTimer* _primTimer = nullptr;
};
