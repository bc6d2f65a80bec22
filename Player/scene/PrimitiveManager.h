// Keeps every debug shape it made and redraws those whose geometry or colour changed. Whoever
// wants a shape on screen adds it to a node; the manager's list holds it as well.
#pragma once

#include "base/CCArray.h"
#include "base/CCRef.h"
#include "base/ccTypes.h"
#include "scene/PrimitiveNode.h"

class PrimitiveManager : public cocos2d::Ref {
public:
    static PrimitiveManager* getInstance();
    static void purge();
    /** The manager when it exists, without making one. */
    static PrimitiveManager* getExistingInstance();

    // Drops the shapes whose lifetime has run out, then advances the lifetimes and redraws the
    // visible shapes that changed; hidden ones keep their dirty mark.
    virtual void update(float dt);
    // The seconds the updates have counted since the manager was made.
    virtual void setTimer(double seconds) { _timer = seconds; }
    virtual cocos2d::__Array* getPrimList() const { return _primList; }
    // The list is retained; the one it replaces is released. None gives an empty list.
    virtual void setPrimList(cocos2d::__Array* list);
    virtual double getTimer() const { return _timer; }

    // A polygon whose points are offsets from (x, y), anchored at (0, 0).
    PrimitiveNode* createPolygon(float x, float y, const cocos2d::Vec2* points, unsigned count,
                                 const cocos2d::Color4F& border, const cocos2d::Color4F& fill);
    // A line from (x1, y1) to (x2, y2).
    PrimitiveNode* createLine(float x1, float y1, float x2, float y2, const cocos2d::Color4F& color);
    // A filled dot centred on (x, y).
    PrimitiveNode* createDisk(float x, float y, float radius, const cocos2d::Color4F& color);
    // An ellipse outline centred on (x, y); the fifth value is kept, not drawn.
    PrimitiveNode* createEllipse(float x, float y, float radiusX, float radiusY, float fifth,
                                 const cocos2d::Color4F& color);
    // A circle outline centred on (x, y).
    PrimitiveNode* createCircle(float x, float y, float radius, const cocos2d::Color4F& color);
    // A rectangle outline centred on (x, y).
    PrimitiveNode* createRectangle(float x, float y, float width, float height, const cocos2d::Color4F& color);
    // A filled rectangle centred on (x, y).
    PrimitiveNode* createPlate(float x, float y, float width, float height, const cocos2d::Color4F& color);

    // Takes the node out of the list; its parent keeps it.
    void remove(cocos2d::Node* node);
    // Takes the node out of the list and from its parent.
    void removeFromParent(cocos2d::Node* node);
    void removeAll();
    // Gives the node a lifetime of the seconds: the update after it has run out drops it.
    void setTimer(PrimitiveNode* node, double seconds);
    // Puts the node over everything else on the parent for the seconds (debug shapes that show
    // what just happened).
    void showOnTop(cocos2d::Node* parent, PrimitiveNode* node, double seconds);

protected:
    PrimitiveManager() = default;
    ~PrimitiveManager() override;
    bool init();

private:
    PrimitiveNode* add(PrimitiveNode* node);
    // A disk or circle: content (radius, radius), anchored at (0, 0).
    PrimitiveNode* createRound(PrimitiveNode::Type type, float x, float y, float radius, const cocos2d::Color4F& color);

    cocos2d::__Array* _primList = nullptr;
    double _timer = 0.0;
};
