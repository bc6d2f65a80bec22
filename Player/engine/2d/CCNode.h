#pragma once

#include "base/CCRef.h"
#include "base/CCVector.h"
#include "base/ccTypes.h"
#include "math/CCGeometry.h"
#include "math/Mat4.h"
#include "math/Quaternion.h"
#include "math/Vec2.h"
#include "math/Vec3.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace cocos2d {

class Action;
class ActionManager;
class Component;
class EventDispatcher;
class GLProgram;
class GLProgramState;
class PhysicsBody;
class Renderer;
class Scene;
class Scheduler;

/**
 * The element of the scene graph.
 *
 * Coordinates: origin bottom-left, y up. The position is where the anchor point sits in the
 * parent; the anchor point is a fraction of the content size (default (0, 0) for a plain node).
 * With ignore-anchor set, the position names the bottom-left corner instead. Rotations are in
 * degrees, clockwise positive for the 2D rotation. Children draw and visit in the order of
 * their local z, then their arrival (the time of the last addChild, reorderChild or change of
 * local z).
 * Colour and opacity cascade to children when the cascade flags are set.
 *
 * Nodes are aligned to a cache line, so that the fields every frame reads take few lines (see the
 * members).
 */
class alignas(64) Node : public Ref {
public:
    Node();
    ~Node() override;

    static constexpr int INVALID_TAG = -1;

    enum {
        FLAGS_TRANSFORM_DIRTY = (1 << 0),
        FLAGS_CONTENT_SIZE_DIRTY = (1 << 1),
        FLAGS_RENDER_AS_3D = (1 << 3),
        FLAGS_DIRTY_MASK = (FLAGS_TRANSFORM_DIRTY | FLAGS_CONTENT_SIZE_DIRTY),
    };

    static Node* create();
    virtual bool init();

    // --- z order and arrival -------------------------------------------------------------
    virtual void setLocalZOrder(int localZOrder);
    virtual int getLocalZOrder() const { return _localZOrder; }
    /** Stored for the renderer; does not change the visiting order. */
    virtual void setGlobalZOrder(float globalZOrder) { _globalZOrder = globalZOrder; }
    virtual float getGlobalZOrder() const { return _globalZOrder; }
    /** Arrival counter: later addChild, reorderChild or z changes get larger numbers. */
    unsigned int getOrderOfArrival() const { return _orderOfArrival; }

    // --- geometry ------------------------------------------------------------------------
    virtual void setScaleX(float scaleX);
    virtual float getScaleX() const;
    virtual void setScaleY(float scaleY);
    virtual float getScaleY() const;
    virtual void setScaleZ(float scaleZ);
    virtual float getScaleZ() const;
    virtual void setScale(float scale);
    /** The scale when x and y agree (x otherwise). */
    virtual float getScale() const;
    virtual void setScale(float scaleX, float scaleY);

    virtual void setPosition(const Vec2& position);
    virtual void setPosition(float x, float y);
    virtual const Vec2& getPosition() const;
    virtual void getPosition(float* x, float* y) const;
    virtual void setPositionX(float x);
    virtual float getPositionX() const;
    virtual void setPositionY(float y);
    virtual float getPositionY() const;
    virtual void setPosition3D(const Vec3& position);
    virtual Vec3 getPosition3D() const;
    virtual void setPositionZ(float z);
    virtual float getPositionZ() const;

    virtual void setSkewX(float skewX);
    virtual float getSkewX() const { return _skewX; }
    virtual void setSkewY(float skewY);
    virtual float getSkewY() const { return _skewY; }

    virtual void setAnchorPoint(const Vec2& anchorPoint);
    virtual const Vec2& getAnchorPoint() const { return _anchorPoint; }
    virtual const Vec2& getAnchorPointInPoints() const { return _anchorPointInPoints; }

    virtual void setContentSize(const Size& contentSize);
    virtual const Size& getContentSize() const { return _contentSize; }

    /** Clockwise rotation about z in degrees. */
    virtual void setRotation(float rotation);
    virtual float getRotation() const;
    /** Rotations about x, y and z in degrees (z clockwise like setRotation). */
    virtual void setRotation3D(const Vec3& rotation);
    virtual Vec3 getRotation3D() const;
    virtual void setRotationQuat(const Quaternion& quat);
    virtual Quaternion getRotationQuat() const { return _rotationQuat; }

    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    virtual bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    virtual void setVisible(bool visible);
    virtual bool isVisible() const { return _visible; }

    /** The content rectangle in the parent's space. */
    virtual Rect getBoundingBox() const;

    // --- children ------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);

    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    virtual Vector<Node*>& getChildren() { return _children; }
    virtual const Vector<Node*>& getChildren() const { return _children; }
    virtual ssize_t getChildrenCount() const { return static_cast<ssize_t>(_children.size()); }

    virtual void setParent(Node* parent);
    virtual Node* getParent() { return _parent; }
    virtual const Node* getParent() const { return _parent; }

    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    /** Gives the child a new local z (and a new arrival). */
    virtual void reorderChild(Node* child, int localZOrder);
    /** Sorts the children by local z, then arrival; done lazily before visiting. */
    virtual void sortAllChildren();

    // --- identity ------------------------------------------------------------------------
    virtual int getTag() const { return _tag; }
    virtual void setTag(int tag) { _tag = tag; }
    virtual const std::string& getName() const { return _name; }
    virtual void setName(const std::string& name);
    virtual void* getUserData() { return _userData; }
    virtual void setUserData(void* userData) { _userData = userData; }
    virtual Ref* getUserObject() { return _userObject; }
    /** Retained. */
    virtual void setUserObject(Ref* userObject);

    // --- life cycle ----------------------------------------------------------------------
    virtual bool isRunning() const { return _running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void onExitTransitionDidStart();
    /** Stops actions, callbacks and event listeners of this node and its children. */
    virtual void cleanup();
    void setOnEnterCallback(const std::function<void()>& callback) { _onEnterCallback = callback; }
    const std::function<void()>& getOnEnterCallback() const { return _onEnterCallback; }
    void setOnExitCallback(const std::function<void()>& callback) { _onExitCallback = callback; }
    const std::function<void()>& getOnExitCallback() const { return _onExitCallback; }

    // --- script bindings -------------------------------------------------------------------
    /** Set while a script object stands for this node; the bindings then hear when it goes. */
    void setScriptObjectBound(bool bound) { _scriptObjectBound = bound; }
    bool isScriptObjectBound() const { return _scriptObjectBound; }
    /** Told of every bound node in its destructor; set by the script bindings. */
    static void setScriptObjectReleaser(void (*releaser)(Node* node));

    // --- drawing -------------------------------------------------------------------------
    /**
     * Visits children with negative z, draws this node, then visits the others. The model
     * transform passed down is parentTransform * getNodeToParentTransform(), recomputed when
     * this node or an ancestor changed (parentFlags carries FLAGS_TRANSFORM_DIRTY).
     */
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
    /** Visits with the director's current model-view matrix. */
    virtual void visit();
    /** Queues this node's own drawing; a plain node draws nothing. */
    virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags);
    virtual void draw();

    /** The scene this node belongs to, or nullptr. */
    virtual Scene* getScene() const;

    /** Drawn only by cameras whose flag is in the mask (default CameraFlag::DEFAULT). */
    virtual void setCameraMask(unsigned short mask, bool applyChildren = true);
    virtual unsigned short getCameraMask() const { return _cameraMask; }

    /** Drawing nodes of the rendering side keep a program state; a plain node keeps none. */
    virtual void setGLProgram(GLProgram* program);
    virtual GLProgram* getGLProgram() const;
    virtual void setGLProgramState(GLProgramState* state);
    virtual GLProgramState* getGLProgramState() const;

    // --- transforms ----------------------------------------------------------------------
    /** A subclass may override it (to report another position, say): every world and node-space
     * conversion of the node and its descendants then goes through the override. */
    virtual const Mat4& getNodeToParentTransform() const
    {
        if (_transformDirty) {
            refreshTransform(_position);
        }
        return _transform;
    }
    virtual const Mat4& getParentToNodeTransform() const;
    virtual Mat4 getNodeToWorldTransform() const;
    /** Up to the ancestor's own space; an ancestor not above the node, or nullptr, gives the world. */
    Mat4 getNodeToParentTransform(const Node* ancestor) const;
    /** transform becomes this node's and its ancestors' (up to the ancestor, left out) times it. */
    void applyTransformsUpTo(Mat4& transform, const Node* ancestor) const;
    /** Counts the changes of this node's own transform, so that a product kept of several
     * nodes' transforms can tell whether it still holds. */
    unsigned int getTransformVersion() const { return _transformVersion; }
    virtual Mat4 getWorldToNodeTransform() const;
    /** Applied in the node's own space before its own transform; nullptr removes it. */
    virtual void setAdditionalTransform(const Mat4* additionalTransform);
    virtual void setAdditionalTransform(const Mat4& additionalTransform);

    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /** As convertToNodeSpace, relative to the anchor point. */
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    /** Starts loading what a frame's walk up the tree reads of this node: its first lines (the
     *  links, the transform and what it is computed from). */
    void prefetchWalkedFields() const;

    // --- actions -------------------------------------------------------------------------
    virtual void setActionManager(ActionManager* actionManager);
    virtual ActionManager* getActionManager() { return _actionManager; }
    virtual Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag);
    ssize_t getNumberOfRunningActions() const;

    // --- scheduling ----------------------------------------------------------------------
    virtual void setScheduler(Scheduler* scheduler);
    virtual Scheduler* getScheduler() { return _scheduler; }
    bool isScheduled(SEL_SCHEDULE selector) const;
    bool isScheduled(const std::string& key) const;
    /** Calls update(dt) every frame at priority 0. */
    void scheduleUpdate();
    /** Calls update(dt) every frame; lower priorities run first. */
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(SEL_SCHEDULE selector);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    /** Resumes callbacks, actions and event listeners. */
    virtual void resume();
    /** Pauses callbacks, actions and event listeners. */
    virtual void pause();
    /** The per-frame step; the base updates the enabled components. */
    virtual void update(float delta);
    bool hasComponents() const { return _hasComponents; }

    // --- events --------------------------------------------------------------------------
    virtual void setEventDispatcher(EventDispatcher* dispatcher);
    virtual EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

    // --- colour and opacity --------------------------------------------------------------
    virtual GLubyte getOpacity() const { return _realOpacity; }
    virtual GLubyte getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setOpacity(GLubyte opacity);
    /** Displayed = own opacity × parentOpacity / 255, passed on to children when cascading. */
    virtual void updateDisplayedOpacity(GLubyte parentOpacity);
    virtual bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    virtual const Color3B& getColor() const { return _realColor; }
    virtual const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void setColor(const Color3B& color);
    /** Displayed = own colour × parentColor / 255 per channel, passed on when cascading. */
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    virtual void setCascadeColorEnabled(bool enabled);
    virtual void setOpacityModifyRGB(bool) {}
    virtual bool isOpacityModifyRGB() const { return false; }

    // --- components ----------------------------------------------------------------------
    /** False when the component is null or another component already has its name. */
    virtual bool addComponent(Component* component);
    virtual Component* getComponent(const std::string& name) const;
    virtual bool removeComponent(const std::string& name);
    virtual bool removeComponent(Component* component);
    virtual void removeAllComponents();

    // --- physics -------------------------------------------------------------------------
    /**
     * Attaches a body of the physics side. A PhysicsBody is a Component (its onEnter/onExit add it
     * to and remove it from the scene's world); the template converts at the caller, where the
     * physics header is visible. A null body detaches the current one.
     */
    template <class Body = PhysicsBody>
    void setPhysicsBody(Body* body)
    {
        attachPhysicsBody(body, body);
    }
    void setPhysicsBody(std::nullptr_t) { attachPhysicsBody(nullptr, nullptr); }
    PhysicsBody* getPhysicsBody() const { return _physicsBody; }

protected:

    /** Marks the transform (and its inverse) for recomputation. */
    void markTransformDirty();
    /** Sets _subtreeChanged here and in every ancestor. */
    void markSubtreeChanged();
    /** A new arrival number: the node goes behind its peers of the same z. */
    void updateOrderOfArrival();
    /** Computes the model transform for visit when something changed; returns the child flags. */
    uint32_t processParentFlags(const Mat4& parentTransform, uint32_t parentFlags);
    bool isVisitableByVisitingCamera() const;
    void updateCascadeOpacity();
    void disableCascadeOpacity();
    void updateCascadeColor();
    void disableCascadeColor();
    virtual void updateColor() {}
    void attachPhysicsBody(Component* asComponent, PhysicsBody* body);
    // Recomputes the cached transform with position in place of the node's own, for an override
    // of getNodeToParentTransform, and notes whether it is the identity or a move alone.
    void refreshTransform(const Vec2& position) const;

    // Nodes start on a cache line (see the class's alignment), and what every frame reads of
    // every node takes the first three lines. The first: the links that the tree walk and the
    // parent chain of world transforms follow, and the flags both read (a parent's cascade flags
    // included); the first flags fill the end of Ref. The second: the transform.
    mutable bool _transformDirty = true;
    mutable bool _transformIsIdentity = false; // of _transform, set when it is recomputed
    mutable bool _transformIsTranslation = false; // likewise: a move alone, no turn, scale or skew
    bool _hasComponents = false; // _components is not empty
    Node* _parent = nullptr;
    mutable bool _inverseDirty = true;
    bool _transformUpdated = true;
    bool _visible = true;
    bool _ignoreAnchorPointForPosition = false;
    bool _useAdditionalTransform = false;
    bool _contentSizeDirty = true;
    bool _cascadeColorEnabled = false;
    bool _cascadeOpacityEnabled = false;
    unsigned int _transformVersion = 0;
    Vector<Node*> _children;
    Vec2 _position;
    mutable Mat4 _transform;

    // The third: the size, what a transform is computed from and what the setters that run
    // every frame compare with before they change anything.
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _scaleZ = 1.0f;
    float _rotationZ = 0.0f;
    Vec2 _anchorPoint;
    Vec2 _anchorPointInPoints;
    float _positionZ = 0.0f;
    float _skewX = 0.0f;
    float _skewY = 0.0f;
    GLubyte _displayedOpacity = 255;
    GLubyte _realOpacity = 255;
    Color3B _displayedColor = Color3B::WHITE;
    Color3B _realColor = Color3B::WHITE;
    // Set when children or components were added, removed or reordered here or anywhere below;
    // a node that keeps a list of what lies below it clears it when it rebuilds the list.
    bool _subtreeChanged = true;
    // Set once a child with a name was added or a child was named: a search of the children by
    // name has nothing to find before.
    bool _hasNamedChild = false;

    Quaternion _rotationQuat;
    float _rotationX = 0.0f;
    float _rotationY = 0.0f;
    std::vector<Component*> _components;

    int _localZOrder = 0;
    unsigned int _orderOfArrival = 0;
    float _globalZOrder = 0.0f;

    int _tag = INVALID_TAG;
    std::string _name;
    void* _userData = nullptr;
    Ref* _userObject = nullptr;

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;

    bool _running = false;
    bool _reorderChildDirty = false;
    bool _isTransitionFinished = false;
    bool _scriptObjectBound = false;

    unsigned short _cameraMask = 1;

    PhysicsBody* _physicsBody = nullptr;
    Component* _physicsComponent = nullptr;

    std::function<void()> _onEnterCallback;
    std::function<void()> _onExitCallback;

    // Seldom read: drawing and inverse conversions.
    Mat4 _modelViewTransform;
    mutable Mat4 _inverse;
    Mat4 _additionalTransform;

private:
    void addChildHelper(Node* child, int localZOrder, int tag, const std::string& name, bool setTag);
    void detachChild(Node* child, bool cleanup);
    void updateRotationQuat();
    void updateRotation3D();
    Mat4 computeNodeToParentTransform(const Vec2& position) const;
};

} // namespace cocos2d
