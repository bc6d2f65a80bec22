// The node through which an object shows its animation: a chain of transform nodes around the
// concrete player that fits the current direction's resource, exact (sub-pixel) positions drawn
// at whole units, and the direction's area timelines as quads in the object's layer space.
#pragma once

#include "2d/CCNode.h"
#include "animation/BasePlayer.h"
#include "base/CCArray.h"
#include "base/CCPrefetch.h"
#include "data/AnimationData.h"
#include "data/RecordMacros.h"
#include "math/Mat4.h"
#include "scene/RenderTextureCtrl.h"
#include "Vertex4.h"

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class PrimitiveNode;

namespace vexa {

class PlayerSprite;
class Shader;

class Player : public cocos2d::Node {
public:
    enum EnumCollidedBit { kCollidedNone = 0, kCollidedUp = 1, kCollidedLeft = 2, kCollidedRight = 4, kCollidedDown = 8 };
    enum EnumTimelineType { kTimelineWall = 0, kTimelineHit = 1, kTimelineAttack = 2, kTimelineConnect = 3,
                            kTimelineAll = 4, kTimelineAllButConnect = 5 };

    static Player* create(data::AnimationData* animation);
    ~Player() override;

    virtual bool init(data::AnimationData* animation);
    // A negative motion removes the concrete player; keepTime continues the position within the
    // same motion.
    virtual void play(int motionId, int directionId, bool keepTime);
    void continuePlayCurrentAnime() { _continuePlaying = true; }
    void stopAnimeContinuePlaying();
    void update(float dt) override;
    // The node's transform with the exact position in place of the node's own (whole-unit) one, so
    // that every conversion of the nodes below follows the exact position.
    const cocos2d::Mat4& getNodeToParentTransform() const override;
    // Draws at whole units: the node's own position stands in for the exact one while it draws.
    void visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) override;
    using cocos2d::Node::visit;
    // Starts loading what the areas' conversion and the update read next: the nodes from this
    // one down to the transform node and the concrete player's current motion.
    void prefetchNodeChain() const;
    // Starts loading one record of the look-up of the current direction: step 0 this player's
    // field, 1 the concrete player's, 2 the motion's. Each step reads the line the one before loaded.
    void prefetchCurrentDirectionLookup(int step) const;

    // The exact position; the node's own position holds it truncated, for drawing at whole units.
    virtual void setPosition(float x, float y, bool realOnly);
    virtual void setPosition(const cocos2d::Vec2& position, bool realOnly) { setPosition(position.x, position.y, realOnly); }
    void setPosition(const cocos2d::Vec2& position) override { setPosition(position, false); }
    void setPosition(float x, float y) override { setPosition(x, y, false); }
    const cocos2d::Vec2& getPosition() const override { return _realPosition; }
    cocos2d::Vec2 addPosition(const cocos2d::Vec2& delta);
    cocos2d::Vec2 getDispPosition() const { return cocos2d::Node::getPosition(); }
    cocos2d::Vec2 getCenterNodePosition() const;
    // The object's scale: the whole picture and its areas, about the object's position.
    void setScale(float scaleX, float scaleY) override;
    void setRotation(float rotation) override;
    float getRotation() const override;
    float addRotation(float delta);
    void setCenterRotation(float rotation);
    float getCenterRotation() const;
    float addCenterRotation(float delta);
    float getAutoGenerationRotation() const;
    bool isAutoGeneration() const;

    bool compareResourceInfo(int motionId, int directionId) const;
    int getResourceInfoId(int motionId, int directionId) const;
    int getCurrentResourceInfoId() const;
    int getCurrentActionNo() const;
    int getCurrentDirectionNo() const;
    BasePlayer* getBasePlayer() const { return _basePlayer; }
    // Called whenever the areas may have moved or changed shape (their transforms are marked for
    // converting again).
    void setOnAreasMoved(std::function<void()> callback) { _onAreasMoved = std::move(callback); }
    AnimationDirection* getCurrentDirection() const;

    // The quad of one timeline in the object's layer space; false without such a timeline.
    bool convertToLayerSpaceTimelineVertex4(int timelineId, Vertex4& quad, int bits, int margin);
    void convertToLayerSpaceTimelineVertex4List(int type, std::vector<Vertex4>& out, int bits = kCollidedNone,
                                                int margin = 0);
    // The same quads, each with the id of its timeline.
    void convertToLayerSpaceTimelineVertex4List(int type, std::vector<std::pair<int, Vertex4>>& out);
    // The number of the wall quads kept from the last conversion, while they still hold (nothing
    // moved or changed since); 0 when the next conversion would convert them again.
    std::uint64_t getWallQuadsVersion() const { return _wallQuadsHeld && wallTransformsHold() ? _wallQuadsVersion : 0; }
    // Starts loading what getWallQuadsVersion reads, for a pass that asks many players in turn.
    void prefetchWallQuadsVersion() const
    {
        cocos2d::prefetchBytes(&_timelineTransformDirty, sizeof _timelineTransformDirty);
        cocos2d::prefetchBytes(&_wallQuadsVersion, sizeof _wallQuadsVersion);
    }
    // Bounding rectangles of the quads; the zero rectangle when the area is off.
    void convertToLayerSpaceTimelineRect(int timelineId, cocos2d::Rect& rect);
    void convertToLayerSpaceTimelineRectList(int type, std::vector<cocos2d::Rect>& out);
    bool getTimelineBackside(int timelineId) const;
    int getTimelineCountMax(int type) const;

    // Debug shapes of the current direction's areas, drawn over the object when asked.
    void createDisplayTimeline();
    void updateDisplayTimeline();
    void removeDisplayTimeline(int type);
    void removeDisplayTimelineAll();
    void setVisibleTimeline(int type, bool visible);
    void setVisibelTimelineAll(bool visible);
    PrimitiveNode* getTimelinePrimitiveNode(int type, int index) const;
    cocos2d::__Array* getTimelineList(int type) const;

    // Draws the animation through a render texture carrying the shader, which fades to the value.
    Shader* setShader(int kind, float value, float seconds);
    Shader* getShader(int kind) const;
    // Fades the shader out and removes it at the update after the fade ended.
    void removeShader(int kind, float seconds);
    // Whether the shader of the kind is fading out to be removed.
    bool isShaderRemoving(int kind) const;
    void removeAllShader();

    // An image laid over the object that fades in to the opacity; one per image id.
    void setExecActionSprite(int imageId, int opacity, float seconds);
    // The overlay of the image; none without it.
    PlayerSprite* getExecActionSprite(int imageId) const;
    void removeExecActionSprite(float seconds);

    VEXA_RETAIN(data::AnimationData, AnimationData)
    VEXA_RETAIN(cocos2d::Node, CenterNode)
    VEXA_RETAIN(cocos2d::Node, OriginNode)
    VEXA_RETAIN(cocos2d::Node, AutoGenerationNode)
    VEXA_RETAIN(cocos2d::Node, AutoGenerationCenterNode)
    VEXA_RETAIN(cocos2d::Node, VisibleCtrlNode)
    VEXA_RETAIN(cocos2d::Node, NodePlayer)
    VEXA_VALUE(int, Type, BasePlayer::kTypeNone)
    VEXA_RETAIN(RenderTextureCtrl, RenderTexture)
    VEXA_RETAIN(cocos2d::__Array, RemoveShaderList)
    VEXA_RETAIN(cocos2d::__Array, ExecActionSpriteList)
    VEXA_RETAIN(cocos2d::Node, TransformNode)
    VEXA_RETAIN(cocos2d::__Array, TimelineWallList)
    VEXA_RETAIN(cocos2d::__Array, TimelineHitList)
    VEXA_RETAIN(cocos2d::__Array, TimelineAttackList)
    VEXA_RETAIN(cocos2d::__Array, TimelineConnectList)
    VEXA_VALUE(bool, WallAreaAttackFlag, false)
    VEXA_VALUE(cocos2d::Size, RenderTextureSize, cocos2d::Size::ZERO)

protected:
    Player() = default;

private:
    void createBasePlayer(data::ResourceInfoData* info);
    void removeBasePlayer();
    data::DirectionData* directionData(int motionId, int directionId) const;
    // The turn an auto-generated direction adds to the centre rotation (its pictures face a side).
    float centerRotationBase() const;
    // The areas moved or changed: their transforms are converted again, and the listener hears.
    void markTimelineTransformDirty()
    {
        forgetTimelineTransform();
        if (_onAreasMoved)
            _onAreasMoved();
    }
    void forgetTimelineTransform()
    {
        _timelineTransformDirty = true;
        _nodeTransformRebuilt = false;
        _wallQuadsHeld = false;
    }
    // Whether a wall conversion now would reuse the kept transforms: it then gives what it gave
    // the last time.
    bool wallTransformsHold() const { return !_timelineTransformDirty && _nodeTransformRebuilt; }
    bool convertTimeline(AnimationTimeline* timeline, Vertex4& quad, int bits, int margin);
    // The transform node's world transform. The part of the walk inside this player changes with
    // the frame's values only, the rest with every move: the inner part is kept while it holds.
    cocos2d::Mat4 transformNodeToWorld();
    bool innerChainHolds() const;
    // Calls found (timeline id, quad) for every current timeline of the type that shows an area.
    template <typename Found>
    void forEachTimelineQuad(int type, int bits, int margin, Found found);
    cocos2d::Vec2 toLayer(const cocos2d::Vec2& point) const;
    // From the transform node's space to this node's, for the debug shapes.
    cocos2d::Mat4 transformNodeToThis() const;
    // The corners of a timeline's debug shape in this node's space; false when it has no keyframes.
    bool displayCorners(AnimationTimeline* timeline, const cocos2d::Mat4& toNode, cocos2d::Vec2 corners[4]) const;
    void updateShaders();
    bool isAnyTimelineShapeVisible() const;
    void updateExecActionSprites(float dt);
    // Updates the nodes below in depth-first child order, leaving out those whose update does nothing.
    void updateNodesBelow(float dt);

    // Shaders fading out; each moves to the remove-shader list when its fade has ended.
    cocos2d::__Array* _fadingShaderList = nullptr;
    bool _shadersFading = false; // set when a shader starts fading, cleared once the list is empty
    bool _hasExecActionSprites = false; // the overlay list is not empty
    BasePlayer* _basePlayer = nullptr;
    cocos2d::Vec2 _realPosition;
    bool _continuePlaying = false;
    int _pendingMotionId = -1;
    int _pendingDirectionId = -1;
    cocos2d::Mat4 _transformNodeToWorld;
    // The nodes from the transform node up to this one with their transform counts when
    // _transformNodeToThisNode was taken; none kept while _innerLinkCount is 0.
    struct InnerLink {
        const cocos2d::Node* node;
        unsigned int version;
    };
    static constexpr int kInnerLinks = 8;
    std::array<InnerLink, kInnerLinks> _innerLinks {};
    int _innerLinkCount = 0;
    cocos2d::Mat4 _transformNodeToThisNode;
    std::function<void()> _onAreasMoved;
    cocos2d::Mat4 _layerTranslation;
    bool _timelineTransformDirty = true;
    // The node transform was rebuilt (from the exact position, outside drawing) since the areas'
    // transforms were last marked for recomputing.
    mutable bool _nodeTransformRebuilt = false;
    // The wall quads as last converted: other objects' wall steps read them many times a frame,
    // between two of this player's moves or changes.
    std::vector<Vertex4> _wallQuads;
    bool _wallQuadsHeld = false;
    std::uint64_t _wallQuadsVersion = 0;
    // False once no debug shape was visible and none has been shown or made since.
    mutable bool _shapesMayShow = true;
    // The nodes below whose update does something, in the order of the depth-first walk; rebuilt
    // after the tree below changed.
    std::vector<cocos2d::Node*> _updatedNodes;
};

} // namespace vexa
