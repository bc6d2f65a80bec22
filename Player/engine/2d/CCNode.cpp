#include "2d/CCNode.h"

#include "2d/CCActionManager.h"
#include "2d/CCCamera.h"
#include "2d/CCComponent.h"
#include "2d/CCScene.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCPrefetch.h"
#include "base/CCScheduler.h"
#include "base/ccMacros.h"

#include <algorithm>
#include <cstring>

namespace cocos2d {

namespace {
// Arrival counter shared by all nodes: ties of local z go to the earlier arrival.
unsigned int s_globalOrderOfArrival = 0;

Quaternion quatFromEuler(float degreesX, float degreesY, float degreesZClockwise)
{
    Quaternion qx(Vec3::UNIT_X, CC_DEGREES_TO_RADIANS(degreesX));
    Quaternion qy(Vec3::UNIT_Y, CC_DEGREES_TO_RADIANS(degreesY));
    Quaternion qz(Vec3::UNIT_Z, -CC_DEGREES_TO_RADIANS(degreesZClockwise));
    return qz * qy * qx;
}
} // namespace

Node* Node::create()
{
    return createAutoreleased<Node>([](Node* object) { return object->init(); });
}

Node::Node()
{
    Director* director = Director::getInstance();
    _scheduler = director->getScheduler();
    _scheduler->retain();
    _actionManager = director->getActionManager();
    _actionManager->retain();
    _eventDispatcher = director->getEventDispatcher();
    _eventDispatcher->retain();
}

namespace {

void (*s_scriptObjectReleaser)(Node*) = nullptr;

} // namespace

void Node::setScriptObjectReleaser(void (*releaser)(Node* node))
{
    s_scriptObjectReleaser = releaser;
}

Node::~Node()
{
    if (_scriptObjectBound && s_scriptObjectReleaser)
        s_scriptObjectReleaser(this);
    CC_SAFE_RELEASE_NULL(_userObject);
    for (Node* child : _children) {
        child->_parent = nullptr;
    }
    removeAllComponents();
    _actionManager->removeAllActionsFromTarget(this);
    _scheduler->unscheduleAllForTarget(this);
    _eventDispatcher->removeEventListenersForTarget(this);
    _actionManager->release();
    _scheduler->release();
    _eventDispatcher->release();
}

bool Node::init()
{
    return true;
}

// --- z order ------------------------------------------------------------------------------

void Node::setLocalZOrder(int localZOrder)
{
    // The same z again keeps the node's place among its peers.
    if (localZOrder == _localZOrder) {
        return;
    }
    _localZOrder = localZOrder;
    updateOrderOfArrival();
}

void Node::updateOrderOfArrival()
{
    _orderOfArrival = ++s_globalOrderOfArrival;
    if (_parent) {
        _parent->_reorderChildDirty = true;
    }
}

void Node::reorderChild(Node* child, int localZOrder)
{
    if (!child) {
        return;
    }
    // Unlike setLocalZOrder, reordering moves the child behind its peers of the same z.
    if (child->_localZOrder == localZOrder) {
        child->updateOrderOfArrival();
    } else {
        child->setLocalZOrder(localZOrder);
    }
}

void Node::sortAllChildren()
{
    if (!_reorderChildDirty) {
        return;
    }
    std::stable_sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        return a->_localZOrder != b->_localZOrder ? a->_localZOrder < b->_localZOrder
                                                  : a->_orderOfArrival < b->_orderOfArrival;
    });
    _reorderChildDirty = false;
    markSubtreeChanged();
}

void Node::markSubtreeChanged()
{
    for (Node* node = this; node; node = node->_parent) {
        node->_subtreeChanged = true;
    }
}

// --- geometry -----------------------------------------------------------------------------

void Node::markTransformDirty()
{
    _transformUpdated = _transformDirty = _inverseDirty = true;
    ++_transformVersion;
}

void Node::setScaleX(float scaleX)
{
    _scaleX = scaleX;
    markTransformDirty();
}

float Node::getScaleX() const
{
    return _scaleX;
}

void Node::setScaleY(float scaleY)
{
    _scaleY = scaleY;
    markTransformDirty();
}

float Node::getScaleY() const
{
    return _scaleY;
}

void Node::setScaleZ(float scaleZ)
{
    _scaleZ = scaleZ;
    markTransformDirty();
}

float Node::getScaleZ() const
{
    return _scaleZ;
}

void Node::setScale(float scale)
{
    _scaleX = _scaleY = _scaleZ = scale;
    markTransformDirty();
}

float Node::getScale() const
{
    return _scaleX;
}

void Node::setScale(float scaleX, float scaleY)
{
    _scaleX = scaleX;
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setPosition(const Vec2& position)
{
    setPosition(position.x, position.y);
}

void Node::setPosition(float x, float y)
{
    if (_position.x == x && _position.y == y) {
        return;
    }
    _position.set(x, y);
    markTransformDirty();
}

const Vec2& Node::getPosition() const
{
    return _position;
}

void Node::getPosition(float* x, float* y) const
{
    *x = _position.x;
    *y = _position.y;
}

void Node::setPositionX(float x)
{
    setPosition(x, _position.y);
}

float Node::getPositionX() const
{
    return _position.x;
}

void Node::setPositionY(float y)
{
    setPosition(_position.x, y);
}

float Node::getPositionY() const
{
    return _position.y;
}

void Node::setPosition3D(const Vec3& position)
{
    setPositionZ(position.z);
    setPosition(position.x, position.y);
}

Vec3 Node::getPosition3D() const
{
    return Vec3(_position.x, _position.y, _positionZ);
}

void Node::setPositionZ(float z)
{
    if (_positionZ == z) {
        return;
    }
    _positionZ = z;
    markTransformDirty();
}

float Node::getPositionZ() const
{
    return _positionZ;
}

void Node::setSkewX(float skewX)
{
    _skewX = skewX;
    markTransformDirty();
}

void Node::setSkewY(float skewY)
{
    _skewY = skewY;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchorPoint)
{
    if (anchorPoint == _anchorPoint) {
        return;
    }
    _anchorPoint = anchorPoint;
    _anchorPointInPoints.set(_contentSize.width * anchorPoint.x, _contentSize.height * anchorPoint.y);
    markTransformDirty();
}

void Node::setContentSize(const Size& contentSize)
{
    if (contentSize == _contentSize) {
        return;
    }
    _contentSize = contentSize;
    _anchorPointInPoints.set(_contentSize.width * _anchorPoint.x, _contentSize.height * _anchorPoint.y);
    markTransformDirty();
    _contentSizeDirty = true;
}

void Node::setRotation(float rotation)
{
    if (_rotationZ == rotation) {
        return;
    }
    _rotationZ = rotation;
    updateRotationQuat();
    markTransformDirty();
}

float Node::getRotation() const
{
    return _rotationZ;
}

void Node::setRotation3D(const Vec3& rotation)
{
    _rotationX = rotation.x;
    _rotationY = rotation.y;
    _rotationZ = rotation.z;
    updateRotationQuat();
    markTransformDirty();
}

Vec3 Node::getRotation3D() const
{
    return Vec3(_rotationX, _rotationY, _rotationZ);
}

void Node::setRotationQuat(const Quaternion& quat)
{
    _rotationQuat = quat;
    updateRotation3D();
    markTransformDirty();
}

void Node::updateRotationQuat()
{
    _rotationQuat = quatFromEuler(_rotationX, _rotationY, _rotationZ);
}

void Node::updateRotation3D()
{
    // Inverse of quatFromEuler (z·y·x order); z is reported clockwise like setRotation.
    const Quaternion& q = _rotationQuat;
    const float sinX = 2.0f * (q.w * q.x + q.y * q.z);
    const float cosX = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float sinY = std::clamp(2.0f * (q.w * q.y - q.z * q.x), -1.0f, 1.0f);
    const float sinZ = 2.0f * (q.w * q.z + q.x * q.y);
    const float cosZ = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    _rotationX = CC_RADIANS_TO_DEGREES(std::atan2(sinX, cosX));
    _rotationY = CC_RADIANS_TO_DEGREES(std::asin(sinY));
    _rotationZ = -CC_RADIANS_TO_DEGREES(std::atan2(sinZ, cosZ));
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (ignore == _ignoreAnchorPointForPosition) {
        return;
    }
    _ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setVisible(bool visible)
{
    if (visible == _visible) {
        return;
    }
    _visible = visible;
    if (_visible) {
        markTransformDirty();
    }
}

Rect Node::getBoundingBox() const
{
    return RectApplyTransform(Rect(0, 0, _contentSize.width, _contentSize.height), getNodeToParentTransform());
}

// --- transforms ---------------------------------------------------------------------------

Mat4 Node::computeNodeToParentTransform(const Vec2& position) const
{
    // parent <- translate(position [+ anchor when it is ignored]) · rotate · scale · skew
    //        · translate(-anchor) <- additional <- node
    // Members, not the virtual getters: subclasses that report another position keep this one.
    Vec3 translation(position.x, position.y, _positionZ);
    if (_ignoreAnchorPointForPosition) {
        translation.x += _anchorPointInPoints.x;
        translation.y += _anchorPointInPoints.y;
    }
    Mat4 transform;
    Mat4::createTranslation(translation, &transform);
    // Most nodes neither turn nor scale: their products are skipped. A product turns -0 into +0
    // and nothing else, so an unmultiplied translation does the same.
    const bool turned = _rotationQuat.x != 0.0f || _rotationQuat.y != 0.0f || _rotationQuat.z != 0.0f ||
                        _rotationQuat.w != 1.0f;
    const bool scaled = _scaleX != 1.0f || _scaleY != 1.0f || _scaleZ != 1.0f;
    if (turned) {
        transform.rotate(_rotationQuat);
    }
    if (scaled) {
        transform.scale(_scaleX, _scaleY, _scaleZ);
    }
    if (!turned && !scaled) {
        transform.m[12] += 0.0f;
        transform.m[13] += 0.0f;
        transform.m[14] += 0.0f;
    }
    if (_skewX != 0.0f || _skewY != 0.0f) {
        const Mat4 skew(1, std::tan(CC_DEGREES_TO_RADIANS(_skewX)), 0, 0,
                        std::tan(CC_DEGREES_TO_RADIANS(_skewY)), 1, 0, 0,
                        0, 0, 1, 0,
                        0, 0, 0, 1);
        transform.multiply(skew);
    }
    if (!_anchorPointInPoints.isZero()) {
        transform.translate(-_anchorPointInPoints.x, -_anchorPointInPoints.y, 0.0f);
    }
    if (_useAdditionalTransform) {
        transform.multiply(_additionalTransform);
    }
    return transform;
}

void Node::refreshTransform(const Vec2& position) const
{
    _transform = computeNodeToParentTransform(position);
    _transformIsIdentity = std::memcmp(_transform.m, Mat4::IDENTITY.m, sizeof(_transform.m)) == 0;
    _transformIsTranslation = std::memcmp(_transform.m, Mat4::IDENTITY.m, 12 * sizeof(float)) == 0 &&
                              std::memcmp(&_transform.m[15], &Mat4::IDENTITY.m[15], sizeof(float)) == 0;
    _transformDirty = false;
}

const Mat4& Node::getParentToNodeTransform() const
{
    if (_inverseDirty || _transformDirty) {
        _inverse = getNodeToParentTransform().getInversed();
        _inverseDirty = false;
    }
    return _inverse;
}

namespace {

// transform = translation · transform, for a translation matrix, to the bit as the full product
// gives it for finite values: the product's zero terms only turn a -0 into +0, as adding to +0 does.
void translateFromLeft(const Mat4& translation, Mat4& transform)
{
    float* m = transform.m;
    for (int column = 0; column < 4; ++column) {
        float* c = m + column * 4;
        const float w = c[3];
        for (int row = 0; row < 3; ++row) {
            c[row] = (0.0f + c[row]) + translation.m[12 + row] * w;
        }
        c[3] = 0.0f + w;
    }
}

} // namespace

Mat4 Node::getNodeToWorldTransform() const
{
    return getNodeToParentTransform(nullptr);
}

Mat4 Node::getNodeToParentTransform(const Node* ancestor) const
{
    Mat4 transform = getNodeToParentTransform();
    if (_parent) {
        _parent->applyTransformsUpTo(transform, ancestor);
    }
    return transform;
}

void Node::applyTransformsUpTo(Mat4& transform, const Node* ancestor) const
{
    for (const Node* p = this; p && p != ancestor; p = p->_parent) {
        const Mat4& parent = p->getNodeToParentTransform();
        // What is known of the node's own cached transform holds for an override that answers it.
        const bool cached = &parent == &p->_transform;
        // Most holder nodes do not move their children: their product is skipped.
        if (cached && p->_transformIsIdentity) {
            continue;
        }
        if (cached && p->_transformIsTranslation) {
            translateFromLeft(parent, transform);
        } else {
            transform = parent * transform;
        }
    }
}

void Node::prefetchWalkedFields() const
{
    const auto* first = reinterpret_cast<const char*>(this);
    prefetchBytes(first, reinterpret_cast<const char*>(&_realColor + 1) - first);
}

Mat4 Node::getWorldToNodeTransform() const
{
    return getNodeToWorldTransform().getInversed();
}

void Node::setAdditionalTransform(const Mat4* additionalTransform)
{
    _useAdditionalTransform = additionalTransform != nullptr;
    if (additionalTransform) {
        _additionalTransform = *additionalTransform;
    }
    markTransformDirty();
}

void Node::setAdditionalTransform(const Mat4& additionalTransform)
{
    setAdditionalTransform(&additionalTransform);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return PointApplyTransform(worldPoint, getWorldToNodeTransform());
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return PointApplyTransform(nodePoint, getNodeToWorldTransform());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

// --- children -----------------------------------------------------------------------------

void Node::addChild(Node* child)
{
    if (child) {
        addChild(child, child->getLocalZOrder(), child->getName());
    }
}

void Node::addChild(Node* child, int localZOrder)
{
    if (child) {
        addChild(child, localZOrder, child->getName());
    }
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    addChildHelper(child, localZOrder, tag, std::string(), true);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    addChildHelper(child, localZOrder, INVALID_TAG, name, false);
}

void Node::addChildHelper(Node* child, int localZOrder, int tag, const std::string& name, bool setTag)
{
    if (!child || child->_parent || child == this) {
        log("Node::addChild: refused a child that is null, itself or already has a parent");
        return;
    }
    _children.pushBack(child);
    _reorderChildDirty = true;
    markSubtreeChanged();
    child->_localZOrder = localZOrder;
    child->updateOrderOfArrival();
    if (setTag) {
        child->setTag(tag);
    } else {
        child->setName(name);
    }
    child->setParent(this);
    if (!child->_name.empty()) {
        _hasNamedChild = true;
    }
    if (_cascadeOpacityEnabled) {
        child->updateDisplayedOpacity(_displayedOpacity);
    }
    if (_cascadeColorEnabled) {
        child->updateDisplayedColor(_displayedColor);
    }
    if (_running) {
        child->onEnter();
        if (_isTransitionFinished) {
            child->onEnterTransitionDidFinish();
        }
    }
}

Node* Node::getChildByTag(int tag) const
{
    for (Node* child : _children) {
        if (child->_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

void Node::setName(const std::string& name)
{
    _name = name;
    if (_parent && !name.empty()) {
        _parent->_hasNamedChild = true;
    }
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : _children) {
        if (child->_name == name) {
            return child;
        }
    }
    return nullptr;
}

void Node::setParent(Node* parent)
{
    _parent = parent;
    markTransformDirty();
}

void Node::setUserObject(Ref* userObject)
{
    CC_SAFE_RETAIN(userObject);
    CC_SAFE_RELEASE(_userObject);
    _userObject = userObject;
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (_parent) {
        _parent->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (child && _children.contains(child)) {
        detachChild(child, cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    while (!_children.empty()) {
        detachChild(_children.back(), cleanup);
    }
}

void Node::detachChild(Node* child, bool cleanup)
{
    // Keep the child alive through its exit callbacks even if they drop other references.
    child->retain();
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    child->setParent(nullptr);
    _children.eraseObject(child);
    markSubtreeChanged();
    child->release();
}

// --- life cycle ---------------------------------------------------------------------------

void Node::onEnter()
{
    if (_onEnterCallback) {
        _onEnterCallback();
    }
    _isTransitionFinished = false;
    _running = true;
    resume();
    for (Component* component : std::vector<Component*>(_components)) {
        component->onEnter();
    }
    const Vector<Node*> children(_children);
    for (Node* child : children) {
        child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish()
{
    _isTransitionFinished = true;
    const Vector<Node*> children(_children);
    for (Node* child : children) {
        child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart()
{
    const Vector<Node*> children(_children);
    for (Node* child : children) {
        child->onExitTransitionDidStart();
    }
}

void Node::onExit()
{
    if (_onExitCallback) {
        _onExitCallback();
    }
    for (Component* component : std::vector<Component*>(_components)) {
        component->onExit();
    }
    pause();
    _running = false;
    const Vector<Node*> children(_children);
    for (Node* child : children) {
        child->onExit();
    }
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAllCallbacks();
    _eventDispatcher->removeEventListenersForTarget(this);
    const Vector<Node*> children(_children);
    for (Node* child : children) {
        child->cleanup();
    }
}

Scene* Node::getScene() const
{
    const Node* root = this;
    while (root->_parent) {
        root = root->_parent;
    }
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// --- drawing ------------------------------------------------------------------------------

uint32_t Node::processParentFlags(const Mat4& parentTransform, uint32_t parentFlags)
{
    uint32_t flags = parentFlags;
    flags |= _transformUpdated ? FLAGS_TRANSFORM_DIRTY : 0;
    flags |= _contentSizeDirty ? FLAGS_CONTENT_SIZE_DIRTY : 0;
    if (flags & FLAGS_DIRTY_MASK) {
        _modelViewTransform = parentTransform * getNodeToParentTransform();
    }
    _transformUpdated = false;
    _contentSizeDirty = false;
    return flags;
}

bool Node::isVisitableByVisitingCamera() const
{
    const Camera* camera = Camera::getVisitingCamera();
    return !camera || (static_cast<unsigned short>(camera->getCameraFlag()) & _cameraMask) != 0;
}

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    if (!_visible) {
        return;
    }
    const uint32_t flags = processParentFlags(parentTransform, parentFlags);
    Director* director = Director::getInstance();
    director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, _modelViewTransform);

    sortAllChildren();
    const bool drawSelf = isVisitableByVisitingCamera();
    size_t i = 0;
    for (; i < _children.size() && _children.at(i)->getLocalZOrder() < 0; ++i) {
        _children.at(i)->visit(renderer, _modelViewTransform, flags);
    }
    if (drawSelf) {
        draw(renderer, _modelViewTransform, flags);
    }
    for (; i < _children.size(); ++i) {
        _children.at(i)->visit(renderer, _modelViewTransform, flags);
    }

    director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

void Node::visit()
{
    Director* director = Director::getInstance();
    visit(director->getRenderer(), director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW), 0);
}

void Node::draw(Renderer*, const Mat4&, uint32_t) {}

void Node::draw()
{
    Director* director = Director::getInstance();
    draw(director->getRenderer(), _modelViewTransform, 0);
}

void Node::setCameraMask(unsigned short mask, bool applyChildren)
{
    _cameraMask = mask;
    if (applyChildren) {
        for (Node* child : _children) {
            child->setCameraMask(mask, applyChildren);
        }
    }
}

void Node::setGLProgram(GLProgram*) {}

GLProgram* Node::getGLProgram() const
{
    return nullptr;
}

void Node::setGLProgramState(GLProgramState*) {}

GLProgramState* Node::getGLProgramState() const
{
    return nullptr;
}

// --- actions ------------------------------------------------------------------------------

void Node::setActionManager(ActionManager* actionManager)
{
    if (actionManager == _actionManager) {
        return;
    }
    stopAllActions();
    CC_SAFE_RETAIN(actionManager);
    CC_SAFE_RELEASE(_actionManager);
    _actionManager = actionManager;
}

Action* Node::runAction(Action* action)
{
    if (action) {
        _actionManager->addAction(action, this, !_running);
    }
    return action;
}

void Node::stopAllActions()
{
    _actionManager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    _actionManager->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    _actionManager->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag)
{
    _actionManager->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag)
{
    return _actionManager->getActionByTag(tag, this);
}

ssize_t Node::getNumberOfRunningActions() const
{
    return _actionManager->getNumberOfRunningActionsInTarget(this);
}

// --- scheduling ---------------------------------------------------------------------------

void Node::setScheduler(Scheduler* scheduler)
{
    if (scheduler == _scheduler) {
        return;
    }
    unscheduleAllCallbacks();
    CC_SAFE_RETAIN(scheduler);
    CC_SAFE_RELEASE(_scheduler);
    _scheduler = scheduler;
}

bool Node::isScheduled(SEL_SCHEDULE selector) const
{
    return _scheduler->isScheduled(selector, this);
}

bool Node::isScheduled(const std::string& key) const
{
    return _scheduler->isScheduled(key, this);
}

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority)
{
    _scheduler->scheduleUpdate(this, priority, !_running);
}

void Node::unscheduleUpdate()
{
    _scheduler->unscheduleUpdate(this);
}

void Node::schedule(SEL_SCHEDULE selector)
{
    schedule(selector, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval)
{
    schedule(selector, interval, Scheduler::REPEAT_FOREVER, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay)
{
    _scheduler->schedule(selector, this, interval, repeat, delay, !_running);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay)
{
    schedule(selector, 0.0f, 0, delay);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key)
{
    schedule(callback, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key)
{
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key)
{
    _scheduler->schedule(callback, this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key)
{
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(SEL_SCHEDULE selector)
{
    _scheduler->unschedule(selector, this);
}

void Node::unschedule(const std::string& key)
{
    _scheduler->unschedule(key, this);
}

void Node::unscheduleAllCallbacks()
{
    _scheduler->unscheduleAllForTarget(this);
}

void Node::resume()
{
    _scheduler->resumeTarget(this);
    _actionManager->resumeTarget(this);
    _eventDispatcher->resumeEventListenersForTarget(this);
}

void Node::pause()
{
    _scheduler->pauseTarget(this);
    _actionManager->pauseTarget(this);
    _eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::update(float delta)
{
    if (!_hasComponents) {
        return;
    }
    // Over a copy: a component may add or remove components.
    for (Component* component : std::vector<Component*>(_components)) {
        if (component->isEnabled()) {
            component->update(delta);
        }
    }
}

void Node::setEventDispatcher(EventDispatcher* dispatcher)
{
    if (dispatcher == _eventDispatcher) {
        return;
    }
    _eventDispatcher->removeEventListenersForTarget(this);
    CC_SAFE_RETAIN(dispatcher);
    CC_SAFE_RELEASE(_eventDispatcher);
    _eventDispatcher = dispatcher;
}

// --- colour and opacity -------------------------------------------------------------------

void Node::setOpacity(GLubyte opacity)
{
    _displayedOpacity = _realOpacity = opacity;
    updateCascadeOpacity();
}

void Node::updateDisplayedOpacity(GLubyte parentOpacity)
{
    _displayedOpacity = static_cast<GLubyte>(_realOpacity * parentOpacity / 255);
    updateColor();
    if (_cascadeOpacityEnabled) {
        for (Node* child : _children) {
            child->updateDisplayedOpacity(_displayedOpacity);
        }
    }
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    if (_cascadeOpacityEnabled == enabled) {
        return;
    }
    _cascadeOpacityEnabled = enabled;
    if (enabled) {
        updateCascadeOpacity();
    } else {
        disableCascadeOpacity();
    }
}

void Node::updateCascadeOpacity()
{
    const bool parentCascades = _parent && _parent->isCascadeOpacityEnabled();
    updateDisplayedOpacity(parentCascades ? _parent->getDisplayedOpacity() : 255);
}

void Node::disableCascadeOpacity()
{
    _displayedOpacity = _realOpacity;
    for (Node* child : _children) {
        child->updateDisplayedOpacity(255);
    }
}

void Node::setColor(const Color3B& color)
{
    _displayedColor = _realColor = color;
    updateCascadeColor();
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    _displayedColor.r = static_cast<GLubyte>(_realColor.r * parentColor.r / 255);
    _displayedColor.g = static_cast<GLubyte>(_realColor.g * parentColor.g / 255);
    _displayedColor.b = static_cast<GLubyte>(_realColor.b * parentColor.b / 255);
    updateColor();
    if (_cascadeColorEnabled) {
        for (Node* child : _children) {
            child->updateDisplayedColor(_displayedColor);
        }
    }
}

void Node::setCascadeColorEnabled(bool enabled)
{
    if (_cascadeColorEnabled == enabled) {
        return;
    }
    _cascadeColorEnabled = enabled;
    if (enabled) {
        updateCascadeColor();
    } else {
        disableCascadeColor();
    }
}

void Node::updateCascadeColor()
{
    const bool parentCascades = _parent && _parent->isCascadeColorEnabled();
    updateDisplayedColor(parentCascades ? _parent->getDisplayedColor() : Color3B::WHITE);
}

void Node::disableCascadeColor()
{
    for (Node* child : _children) {
        child->updateDisplayedColor(Color3B::WHITE);
    }
}

// --- components ---------------------------------------------------------------------------

bool Node::addComponent(Component* component)
{
    if (!component || component->getOwner() || getComponent(component->getName())) {
        return false;
    }
    component->retain();
    _components.push_back(component);
    _hasComponents = true;
    markSubtreeChanged();
    component->setOwner(this);
    component->onAdd();
    if (_running) {
        component->onEnter();
    }
    return true;
}

Component* Node::getComponent(const std::string& name) const
{
    auto it = std::find_if(_components.begin(), _components.end(),
                           [&name](const Component* c) { return c->getName() == name; });
    return it == _components.end() ? nullptr : *it;
}

bool Node::removeComponent(const std::string& name)
{
    return removeComponent(getComponent(name));
}

bool Node::removeComponent(Component* component)
{
    auto it = std::find(_components.begin(), _components.end(), component);
    if (!component || it == _components.end()) {
        return false;
    }
    _components.erase(it);
    _hasComponents = !_components.empty();
    markSubtreeChanged();
    if (_running) {
        component->onExit();
    }
    component->onRemove();
    component->setOwner(nullptr);
    if (component == _physicsComponent) {
        _physicsComponent = nullptr;
        _physicsBody = nullptr;
    }
    component->release();
    return true;
}

void Node::removeAllComponents()
{
    while (!_components.empty()) {
        removeComponent(_components.back());
    }
}

void Node::attachPhysicsBody(Component* asComponent, PhysicsBody* body)
{
    if (asComponent == _physicsComponent) {
        return;
    }
    if (_physicsComponent) {
        removeComponent(_physicsComponent);
    }
    if (asComponent && addComponent(asComponent)) {
        _physicsComponent = asComponent;
        _physicsBody = body;
    }
}

} // namespace cocos2d
