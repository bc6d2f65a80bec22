/*
 * Builds debug shapes and drives them frame by frame from one shared instance. Each factory fills
 * a PrimitiveNode and passes it to add, whose list then holds a reference; putting the shape on
 * screen is left to the caller or to showOnTop. update drops shapes whose timer has run out,
 * advances the remaining timers and redraws dirty visible shapes. getInstance makes the instance
 * on demand, and after purge the next call starts again with an empty list.
 */
#include "scene/PrimitiveManager.h"

#include <algorithm>
#include <limits>
#include <new>

namespace {
PrimitiveManager* s_sharedPrimitiveManager = nullptr;
}

PrimitiveManager* PrimitiveManager::getInstance()
{
    if (!s_sharedPrimitiveManager) {
        s_sharedPrimitiveManager = new (std::nothrow) PrimitiveManager();
        // A failed init resets the pointer to null, so the next call tries again instead of
        // returning a manager without a list.
        if (s_sharedPrimitiveManager && !s_sharedPrimitiveManager->init()) {
            delete s_sharedPrimitiveManager;
            s_sharedPrimitiveManager = nullptr;
        }
    }
    return s_sharedPrimitiveManager;
}

PrimitiveManager* PrimitiveManager::getExistingInstance()
{
    return s_sharedPrimitiveManager;
}

void PrimitiveManager::purge()
{
    // Gives up the reference that came from new; the destructor then releases the list. Shapes
    // that sit on a parent live on there.
    if (s_sharedPrimitiveManager)
        s_sharedPrimitiveManager->release();
    s_sharedPrimitiveManager = nullptr;
}

PrimitiveManager::~PrimitiveManager()
{
    if (_primList)
        _primList->release();
}

bool PrimitiveManager::init()
{
    cocos2d::__Array* list = cocos2d::__Array::create();
    if (!list)
        return false;
    setPrimList(list);
    return true;
}

void PrimitiveManager::setPrimList(cocos2d::__Array* list)
{
    // No list means no shapes kept: the manager goes on with an empty one.
    if (!list)
        list = cocos2d::__Array::create();
    // If even the empty list cannot be made, the previous list stays in use, so _primList never
    // becomes null after a successful init.
    if (!list)
        return;
    // Retaining before releasing keeps the list alive when the caller passes the one already held.
    list->retain();
    if (_primList)
        _primList->release();
    _primList = list;
}

PrimitiveNode* PrimitiveManager::add(PrimitiveNode* node)
{
    // The node arrives autoreleased; the list's reference keeps it alive even if the caller never
    // adds it to a parent. Null passes straight through.
    if (node)
        _primList->addObject(node);
    return node;
}

PrimitiveNode* PrimitiveManager::createPolygon(float x, float y, const cocos2d::Vec2* points, unsigned count,
                                               const cocos2d::Color4F& border, const cocos2d::Color4F& fill)
{
    PrimitiveNode* node = PrimitiveNode::createWithType(PrimitiveNode::kPolygon);
    if (!node)
        return nullptr;
    // The points must be set before the colours, because a polygon without points ignores both
    // colour setters.
    node->setPolygon(x, y, points, count);
    node->setRGBA(border.r, border.g, border.b, border.a);
    node->setFillRGBA(fill.r, fill.g, fill.b, fill.a);
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    // The first point seeds the bounds. Points (2, 3) and (5, 7) give a size of 3 by 4; bounds
    // seeded with zero would give 5 by 7. Null or no points leave the size at zero.
    for (unsigned i = 0; points && i < count; ++i) {
        minX = i == 0 ? points[i].x : std::min(minX, points[i].x);
        minY = i == 0 ? points[i].y : std::min(minY, points[i].y);
        maxX = i == 0 ? points[i].x : std::max(maxX, points[i].x);
        maxY = i == 0 ? points[i].y : std::max(maxY, points[i].y);
    }
    node->setContentSize(cocos2d::Size(maxX - minX, maxY - minY));
    node->setAnchorPoint(cocos2d::Vec2::ZERO);
    return add(node);
}

PrimitiveNode* PrimitiveManager::createLine(float x1, float y1, float x2, float y2, const cocos2d::Color4F& color)
{
    PrimitiveNode* node = PrimitiveNode::createWithType(PrimitiveNode::kLine);
    if (!node)
        return nullptr;
    node->setLine(x1, y1, x2, y2);
    node->setRGBA(color.r, color.g, color.b, color.a);
    return add(node);
}

PrimitiveNode* PrimitiveManager::createCircle(float x, float y, float radius, const cocos2d::Color4F& color)
{
    return createRound(PrimitiveNode::kCircle, x, y, radius, color);
}

PrimitiveNode* PrimitiveManager::createRound(PrimitiveNode::Type type, float x, float y, float radius,
                                             const cocos2d::Color4F& color)
{
    PrimitiveNode* node = PrimitiveNode::createWithType(type);
    if (!node)
        return nullptr;
    node->setCircle(x, y, radius);
    node->setRGBA(color.r, color.g, color.b, color.a);
    node->setContentSize(cocos2d::Size(radius, radius));
    node->setAnchorPoint(cocos2d::Vec2::ZERO);
    return add(node);
}

PrimitiveNode* PrimitiveManager::createDisk(float x, float y, float radius, const cocos2d::Color4F& color)
{
    return createRound(PrimitiveNode::kDisk, x, y, radius, color);
}

PrimitiveNode* PrimitiveManager::createEllipse(float x, float y, float radiusX, float radiusY, float fifth,
                                               const cocos2d::Color4F& color)
{
    PrimitiveNode* node = PrimitiveNode::createWithType(PrimitiveNode::kEllipse);
    if (!node)
        return nullptr;
    node->setEllipse(x, y, radiusX, radiusY, fifth);
    node->setRGBA(color.r, color.g, color.b, color.a);
    node->setContentSize(cocos2d::Size(2.0f * radiusX, 2.0f * radiusY));
    // The outline is drawn around the node's origin, so the zero anchor puts its centre on (x, y)
    // despite the content size.
    node->setAnchorPoint(cocos2d::Vec2::ZERO);
    return add(node);
}

PrimitiveNode* PrimitiveManager::createRectangle(float x, float y, float width, float height,
                                                 const cocos2d::Color4F& color)
{
    PrimitiveNode* node = PrimitiveNode::createWithType(PrimitiveNode::kRectangle);
    if (!node)
        return nullptr;
    node->setRectangle(x, y, width, height);
    node->setRGBA(color.r, color.g, color.b, color.a);
    // The anchor stays at the middle set by initWithType, so this size is what centres the shape:
    // 40 by 20 at (100, 50) covers x 80 to 120 and y 40 to 60.
    node->setContentSize(cocos2d::Size(width, height));
    return add(node);
}

PrimitiveNode* PrimitiveManager::createPlate(float x, float y, float width, float height,
                                             const cocos2d::Color4F& color)
{
    PrimitiveNode* node = PrimitiveNode::createWithType(PrimitiveNode::kPlate);
    if (!node)
        return nullptr;
    node->setPlate(x, y, width, height);
    node->setRGBA(color.r, color.g, color.b, color.a);
    node->setContentSize(cocos2d::Size(width, height));
    return add(node);
}

void PrimitiveManager::remove(cocos2d::Node* node)
{
    if (node && _primList->containsObject(node))
        _primList->removeObject(node);
}

void PrimitiveManager::removeFromParent(cocos2d::Node* node)
{
    if (!node)
        return;
    // The list and the parent may hold the last references. Without this one the node could be
    // freed by remove before it is detached.
    node->retain();
    remove(node);
    node->removeFromParent();
    node->release();
}

void PrimitiveManager::removeAll()
{
    // Shapes on a parent stay there, but update no longer advances their timers or redraws them.
    _primList->removeAllObjects();
}

void PrimitiveManager::setTimer(PrimitiveNode* node, double seconds)
{
    if (node)
        node->setTimer(seconds);
}

void PrimitiveManager::showOnTop(cocos2d::Node* parent, PrimitiveNode* node, double seconds)
{
    if (!parent || !node)
        return;
    // The node must not have a parent yet, as addChild requires.
    parent->addChild(node, std::numeric_limits<int>::max());
    setTimer(node, seconds);
}

void PrimitiveManager::update(float dt)
{
    _timer += dt;
    // A lifetime is checked before it advances, so a shape lives through its whole duration.
    for (ssize_t i = _primList->count() - 1; i >= 0; --i) {
        // The walk goes backwards, so a removal shifts just the entries already visited.
        auto* node = static_cast<PrimitiveNode*>(_primList->getObjectAtIndex(i));
        // With a duration of 1.0 and steps of 0.5, the third update still finds 1.0 elapsed and
        // keeps the shape; the fourth finds 1.5 and drops it.
        if (node->getPrimTimer() && !node->getPrimTimer()->isDuration())
            removeFromParent(node);
    }
    for (ssize_t i = 0; i < _primList->count(); ++i) {
        auto* node = static_cast<PrimitiveNode*>(_primList->getObjectAtIndex(i));
        if (node->getPrimTimer())
            node->getPrimTimer()->update(dt);
        if (node->isDirty() && node->isVisible())
            node->redraw();
    }
}
