// The slope's geometry: normalisation of its data, its physics edge, its place in the layer and
// the links to slopes whose ends meet its own.
#include "collision/Slope.h"

#include "base/ccMacros.h"
#include "GameManager.h"
#include "data/OthersSlopeData.h"
#include "physics/CCPhysicsBody.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <new>

namespace vexa {

// Autoreleased on success; a caller that keeps the slope must retain it. Null means that
// allocation or init failed, the latter also for null data.
Slope* Slope::create(data::OthersSlopeData* data, int layerId, data::SceneData* sceneData)
{
    auto* result = new (std::nothrow) Slope();
    if (result && result->init(data, layerId, sceneData)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

// Builds a slope from two points alone, with neither slope data nor a physics body.
Slope* Slope::create(const cocos2d::Vec2& start, const cocos2d::Vec2& end, bool passableFromUpper,
                     bool passableFromLower)
{
    auto* result = new (std::nothrow) Slope();
    if (result && result->init(start, end, passableFromUpper, passableFromLower)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

Slope::~Slope()
{
    // Balances the retain in setSlopeData.
    CC_SAFE_RELEASE_NULL(_slopeData);
}

bool Slope::init(const cocos2d::Vec2& start, const cocos2d::Vec2& end, bool passableFromUpper, bool passableFromLower)
{
    if (!cocos2d::Node::init())
        return false;
    normalise(start, end);
    _move = false;
    _passableFromUpper = passableFromUpper;
    _passableFromLower = passableFromLower;
    return true;
}

bool Slope::init(data::OthersSlopeData* data, int layerId, data::SceneData* sceneData)
{
    if (!data || !cocos2d::Node::init())
        return false;
    // The order matters: createPhysicsEdge reads the points and offsets set by normalise, the
    // layer id and the stored slope data, so it has to come last.
    normalise(cocos2d::Vec2(static_cast<float>(data->getStartX()), static_cast<float>(data->getStartY())),
              cocos2d::Vec2(static_cast<float>(data->getEndX()), static_cast<float>(data->getEndY())));
    _layerId = layerId;
    _move = true;
    setSlopeData(data);
    _passableFromUpper = data->getPassableFromUpper();
    _passableFromLower = data->getPassableFromLower();
    createPhysicsEdge(sceneData);
    return true;
}

// Works in scene coordinates, where a smaller y is higher up. From (0, 100) to (100, 0) the
// direction is about (0.71, -0.71), a is 45 and the degree is 45, so the slope is Rising.
void Slope::normalise(const cocos2d::Vec2& s, const cocos2d::Vec2& e)
{
    _rect = cocos2d::Rect(std::min(s.x, e.x), std::min(s.y, e.y), std::fabs(e.x - s.x), std::fabs(e.y - s.y));
    cocos2d::Vec2 n = e - s;
    n.normalize();
    // The arc cosine gives only 0 to 180 degrees and loses the vertical direction, so the sign is
    // taken from n.y below.
    const float a = static_cast<float>(std::acos(static_cast<double>(n.x))) * 57.29578f;
    // Start is always the left end; the edge's ends are pulled one pixel inwards.
    if (n.x >= 0.0f) {
        _startPoint = s;
        _endPoint = e;
        _degree = n.y < 0.0f ? a : -a;
    } else {
        // The ends are swapped and the angle is mirrored to match. From (100, 0) to (0, 100), a is
        // 135 and the degree becomes 180 - 135 = 45, the same as for the opposite order.
        _startPoint = e;
        _endPoint = s;
        _degree = n.y < 0.0f ? -(180.0f - a) : 180.0f - a;
    }
    const bool upRight = (n.x >= 0.0f) == (n.y < 0.0f);
    _edgeStartOffset = upRight ? cocos2d::Vec2(1, -1) : cocos2d::Vec2(1, 1);
    _edgeEndOffset = upRight ? cocos2d::Vec2(-1, 1) : cocos2d::Vec2(-1, -1);
    // A horizontal slope has degree zero and counts as Rising.
    _type = _degree < 0.0f ? Falling : Rising;
}

void Slope::createPhysicsEdge(data::SceneData* sceneData)
{
    const cocos2d::PhysicsMaterial material(0.1f, static_cast<float>(_slopeData->getPhysicsRepulsion()),
                                            static_cast<float>(_slopeData->getPhysicsFriction()));
    // The offsets are in scene coordinates, so they must be added before the conversion.
    const cocos2d::Vec2 a = Scene::getPositionCocos2dFromScene(_startPoint + _edgeStartOffset, sceneData);
    const cocos2d::Vec2 b = Scene::getPositionCocos2dFromScene(_endPoint + _edgeEndOffset, sceneData);
    cocos2d::PhysicsBody* body = cocos2d::PhysicsBody::createEdgeSegment(a, b, material, 1.0f);
    // Without a body the slope still exists, just without a physics edge.
    if (!body)
        return;
    body->setDynamic(false);
    // Bodies that share a negative group do not collide with each other, whatever their masks say.
    body->setGroup(-3);
    body->setContactTestBitmask(0x7fffffff);
    // One bit per layer, used for both category and collision: layer 1 gets bit 0 and layer 32
    // gets bit 31. The modulo keeps the shift in range, so layer 33 shares bit 0 with layer 1.
    const int bits = static_cast<int>(1u << (static_cast<unsigned int>(_layerId - 1) % 32u));
    body->setCategoryBitmask(bits);
    body->setCollisionBitmask(bits);
    setPhysicsBody(body);
}

void Slope::setSlopeData(data::OthersSlopeData* data)
{
    if (data == _slopeData)
        return;
    // The new data is retained before the old is released, so the new object cannot be lost if
    // only the old one was keeping it alive.
    CC_SAFE_RETAIN(data);
    CC_SAFE_RELEASE(_slopeData);
    _slopeData = data;
}

void Slope::setConnectStartSlope(Slope* slope, bool canMove)
{
    _connectStartSlope = slope;
    _canMoveStartSlope = canMove;
}

void Slope::setConnectEndSlope(Slope* slope, bool canMove)
{
    _connectEndSlope = slope;
    _canMoveEndSlope = canMove;
}

// Links this slope with others from the array whose ends meet its own, and sets the link on both
// sides. It does nothing unless the slope itself is in the array. An end that is already linked is
// not searched again, so the first match in array order stays.
void Slope::checkConnect(cocos2d::__Array* slopes)
{
    if (!slopes || !slopes->containsObject(this))
        return;
    for (ssize_t i = 0; i < slopes->count(); ++i) {
        auto* other = dynamic_cast<Slope*>(slopes->getObjectAtIndex(i));
        if (!other || other == this)
            continue;
        if (!getConnectStartSlope()) {
            // Two starts or two ends that meet are linked with canMove false; a start that meets
            // an end is linked with true. A slope from (0, 0) to (10, 5) followed by one from (10,
            // 5) to (20, 10) thus gets true on both sides.
            if (_startPoint == other->_startPoint) {
                setConnectStartSlope(other, false);
                other->setConnectStartSlope(this, false);
            } else if (_startPoint == other->_endPoint) {
                setConnectStartSlope(other, true);
                other->setConnectEndSlope(this, true);
            }
        }
        if (!getConnectEndSlope()) {
            if (_endPoint == other->_startPoint) {
                setConnectEndSlope(other, true);
                other->setConnectStartSlope(this, true);
            } else if (_endPoint == other->_endPoint) {
                setConnectEndSlope(other, false);
                other->setConnectEndSlope(this, false);
            }
        }
    }
}

const Scene* Slope::getOwnScene() const
{
    // The scene of the slope's own layer (a loop's slopes sit one node further down); the running
    // scene for a slope not yet in a layer, which is looked for again next time.
    for (const cocos2d::Node* node = getParent(); node && !_ownScene; node = node->getParent()) {
        // Once a scene has been found it is cached and the loop is skipped, so later calls do not
        // climb the tree. A layer without a scene lets the search go on to the next parent.
        if (auto* layer = dynamic_cast<const SceneLayer*>(node))
            _ownScene = const_cast<SceneLayer*>(layer)->getScene();
    }
    return _ownScene ? _ownScene : GameManager::getInstance()->getCurrentScene();
}

void Slope::convertToWorldSpaceVertex4(Vertex4& out) const
{
    const cocos2d::Rect r = Scene::getRectCocos2dFromScene(getRect(), getOwnScene());
    // Only the parent's own transform is applied, so the corners are in the coordinate system that
    // contains the parent. A slope without a parent keeps its converted coordinates.
    const cocos2d::Mat4 m = getParent() ? getParent()->getNodeToParentTransform() : cocos2d::Mat4::IDENTITY;
    // The corners go clockwise from the upper left, with y up.
    out[0] = cocos2d::PointApplyTransform(cocos2d::Vec2(r.getMinX(), r.getMaxY()), m);
    out[1] = cocos2d::PointApplyTransform(cocos2d::Vec2(r.getMaxX(), r.getMaxY()), m);
    out[2] = cocos2d::PointApplyTransform(cocos2d::Vec2(r.getMaxX(), r.getMinY()), m);
    out[3] = cocos2d::PointApplyTransform(cocos2d::Vec2(r.getMinX(), r.getMinY()), m);
}

cocos2d::Rect Slope::convertToLayerSpaceRect()
{
    Vertex4 corners;
    convertToWorldSpaceVertex4(corners);
    // A turned parent tilts the four corners, so the result is the rectangle around them.
    _worldSpaceRect = corners.getRect();
    return _worldSpaceRect;
}

void Slope::updateWorldSpaceRect()
{
    // Slopes rarely move with their layer: the corners are recomputed only when they could have.
    const cocos2d::Mat4& m = getParent() ? getParent()->getNodeToParentTransform() : cocos2d::Mat4::IDENTITY;
    const Scene* scene = getOwnScene();
    // The scene height is part of the cache key because the conversion from scene coordinates uses
    // the scene; -1 stands for no scene.
    const float height = scene ? scene->getSceneSize().y : -1.0f;
    // Bitwise equal transforms give bitwise equal corners: a plain memory compare is enough.
    if (_worldFresh && height == _worldSceneHeight && std::memcmp(m.m, _worldTransform.m, sizeof(m.m)) == 0)
        return;
    _worldFresh = true;
    _worldSceneHeight = height;
    _worldTransform = m;
    const cocos2d::Rect r = convertToLayerSpaceRect();
    // The rectangle holds no direction, so the type decides which diagonal is the slope. The y
    // axis points up here: a Rising slope goes from the lower left to the upper right, a Falling
    // one from the upper left to the lower right.
    if (getType() == Rising) {
        _worldStartPoint = cocos2d::Vec2(r.getMinX(), r.getMinY());
        _worldEndPoint = cocos2d::Vec2(r.getMaxX(), r.getMaxY());
    } else {
        _worldStartPoint = cocos2d::Vec2(r.getMinX(), r.getMaxY());
        _worldEndPoint = cocos2d::Vec2(r.getMaxX(), r.getMinY());
    }
    _worldDelta = _worldEndPoint - _worldStartPoint;
    _worldDirection = _worldDelta.getNormalized();
    // Rounding in the exact tests grows with the size of the coordinates: the margin grows faster.
    const float margin = 1.0f + (std::fabs(r.getMinX()) + std::fabs(r.getMaxX()) + std::fabs(r.getMinY()) +
                                 std::fabs(r.getMaxY())) /
                                    4096.0f;
    _clearMinX = r.getMinX() - margin;
    _clearMaxX = r.getMaxX() + margin;
    _clearMinY = r.getMinY() - margin;
    _clearMaxY = r.getMaxY() + margin;
    // An upper limit for the cross product of the slope's delta with an offset of at most margin
    // on each axis. With margin 1.5 and a delta of (1024, 1024) it is 3072.
    _clearReach = margin * (std::fabs(_worldDelta.x) + std::fabs(_worldDelta.y));
}

float Slope::getSlipValue() const
{
    // Grows linearly with steepness, whichever way the slope leans: 45 degrees give 0.75 and 90
    // degrees give 1.5.
    return std::fabs(getDegree()) / 90.0f * 1.5f;
}

bool Slope::isPassableData() const
{
    // Asks the slope data, not the _passableFromUpper field, so a slope without data gives false
    // even when it was created as passable from above.
    return getSlopeData() && getSlopeData()->getPassableFromUpper();
}

} // namespace vexa
