/*
 * Holds the node chain of one animated object, puts an image, GIF or SpriteStudio player at its
 * end, and converts the timeline areas of the current direction into layer-space quads. play
 * replaces the base player when the resource differs, starts the motion and finishes with an
 * update of zero seconds. Each update runs the nodes below, then the shaders, overlay sprites,
 * render texture and debug shapes. The moving, turning and scaling setters only mark the kept
 * transforms dirty; the next area conversion rebuilds them.
 */
#include "animation/Player.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "PowerOfTwo.h"
#include "Prefetch.h"
#include "animation/GifPlayer.h"
#include "animation/ImagePlayer.h"
#include "animation/PlayerSprite.h"
#include "animation/SSPlayer.h"
#include "base/ccMacros.h"
#include "data/AnimationOnlyData.h"
#include "data/AnimationInfoData.h"
#include "data/ImageData.h"
#include "data/ProjectData.h"
#include "math/Vec3.h"
#include "scene/PrimitiveManager.h"
#include "scene/PrimitiveNode.h"
#include "scene/Shader.h"
#include "scene/ShaderValue.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <type_traits>
#include <typeinfo>

namespace vexa {

namespace {

constexpr int kDataTypeGif = 1;

// The two wildcard values are tested first; any other wanted value has to equal the type exactly.
bool typeMatches(int wanted, int type)
{
    if (wanted == Player::kTimelineAll)
        return true;
    if (wanted == Player::kTimelineAllButConnect)
        return type != Player::kTimelineConnect;
    return wanted == type;
}

// removeAllShader tries the kinds from 0 to one below this, so a kind numbered 18 or higher would
// stay.
constexpr int kShaderKindCount = 18;
// A connect area is a single point, so its debug shape is a circle of this fixed radius.
constexpr float kConnectRadius = 3.0f;

// A failing dynamic_cast walks the node's whole class chain, and the tree is walked for every
// object every frame; render textures are a final class, so comparing the exact type suffices.
// Most of the tree is plain holder nodes: their type is told by address, sparing a name compare.
bool isRenderTexture(cocos2d::Node* node)
{
    const std::type_info& type = typeid(*node);
    return &type != &typeid(cocos2d::Node) && type == typeid(RenderTextureCtrl);
}

// Every node below the root, depth first in child order; render textures draw on their own.
void updateTree(cocos2d::Node* node, float dt)
{
    for (cocos2d::Node* child : node->getChildren()) {
        if (isRenderTexture(child))
            continue;
        child->update(dt);
        updateTree(child, dt);
    }
}

// The walk above from just after the node: the node's own children, then the siblings that
// follow it and those of each ancestor up to the root. Stops where the node has left the tree.
void updateTreeAfter(cocos2d::Node* root, cocos2d::Node* node, float dt)
{
    updateTree(node, dt);
    // For a root with the children A and B, where A holds A1 and A2, a start at A1 visits A1's
    // children, then A2 with its subtree, then B with its subtree. A itself was updated before A1
    // and is not visited again.
    for (; node != root; node = node->getParent()) {
        cocos2d::Node* parent = node->getParent();
        if (!parent)
            return;
        const auto& siblings = parent->getChildren();
        // The position is looked up afresh, because the update that led here may have added or
        // removed siblings.
        auto it = std::find(siblings.begin(), siblings.end(), node);
        if (it == siblings.end())
            return;
        for (++it; it != siblings.end(); ++it) {
            if (isRenderTexture(*it))
                continue;
            (*it)->update(dt);
            updateTree(*it, dt);
        }
    }
}

// Area shapes never override the update; plain nodes are most of the tree.
static_assert(std::is_same<decltype(&PrimitiveNode::update), void (cocos2d::Node::*)(float)>::value,
              "an area shape's update would be left out");

bool updatesNothing(cocos2d::Node* node)
{
    // A plain node's update still runs its components, so a node that has some may not be left
    // out.
    if (node->hasComponents())
        return false;
    const std::type_info& type = typeid(*node);
    // Exact types: a subclass of either may bring an update of its own and therefore counts as one
    // that does something.
    return type == typeid(cocos2d::Node) || type == typeid(PrimitiveNode);
}

// The nodes the walk above updates, without those whose update does nothing.
void collectUpdatedNodes(cocos2d::Node* node, std::vector<cocos2d::Node*>& out)
{
    for (cocos2d::Node* child : node->getChildren()) {
        if (isRenderTexture(child))
            continue;
        // Only the node itself is left out; its children are still looked at, and the order stays
        // that of updateTree.
        if (!updatesNothing(child))
            out.push_back(child);
        collectUpdatedNodes(child, out);
    }
}

// Equal to the bit, so that a zero keeps its sign.
bool sameFloat(float a, float b)
{
    // 0.0 and -0.0 compare equal, so the sign bit is tested as well. NaN is unequal even to
    // itself, so a setter guarded by this goes through with it each time.
    return a == b && std::signbit(a) == std::signbit(b);
}

// Connect areas take the default colour. For hit areas this is just the first colour:
// updateDisplayTimeline sets it again while the shapes show.
cocos2d::Color4F displayColor(int type)
{
    switch (type) {
    case Player::kTimelineWall:
        return cocos2d::Color4F(0.0f, 1.0f, 0.0f, 1.0f);
    case Player::kTimelineHit:
        return cocos2d::Color4F(0.0f, 0.0f, 1.0f, 1.0f);
    case Player::kTimelineAttack:
        return cocos2d::Color4F(1.0f, 0.0f, 0.0f, 1.0f);
    default:
        return cocos2d::Color4F(1.0f, 1.0f, 0.0f, 1.0f);
    }
}

// A missing timeline, info or area list counts the same as an empty list.
bool hasKeyframes(AnimationTimeline* timeline)
{
    data::TimelineInfoData* info = timeline ? timeline->getTimelineInfoData() : nullptr;
    return info && info->getAreaList() && info->getAreaList()->count() > 0;
}

} // namespace

Player* Player::create(data::AnimationData* animation)
{
    auto* result = new (std::nothrow) Player();
    if (result && result->init(animation)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

Player::~Player()
{
    if (getTimelineWallList())
        removeDisplayTimelineAll();
    removeBasePlayer();
    CC_SAFE_RELEASE(_fadingShaderList);
}

bool Player::init(data::AnimationData* animation)
{
    if (!cocos2d::Node::init())
        return false;
    setAnimationData(animation);
    setOriginNode(cocos2d::Node::create());
    setAutoGenerationCenterNode(cocos2d::Node::create());
    setAutoGenerationNode(cocos2d::Node::create());
    setCenterNode(cocos2d::Node::create());
    setVisibleCtrlNode(cocos2d::Node::create());
    setTransformNode(cocos2d::Node::create());
    setRemoveShaderList(cocos2d::__Array::create());
    setExecActionSpriteList(cocos2d::__Array::create());
    setTimelineWallList(cocos2d::__Array::create());
    setTimelineHitList(cocos2d::__Array::create());
    setTimelineAttackList(cocos2d::__Array::create());
    setTimelineConnectList(cocos2d::__Array::create());
    _fadingShaderList = cocos2d::__Array::create();
    if (!getOriginNode() || !getAutoGenerationCenterNode() || !getAutoGenerationNode() || !getCenterNode() ||
        !getVisibleCtrlNode() || !getTransformNode() || !getRemoveShaderList() || !getExecActionSpriteList() ||
        !getTimelineWallList() || !getTimelineHitList() || !getTimelineAttackList() || !getTimelineConnectList() ||
        !_fadingShaderList)
        return false;
    _fadingShaderList->retain();
    // The chain runs from this node through origin, auto-generation centre, auto-generation,
    // centre and visible-control node. Each link takes its own part: setRotation turns the origin
    // node, setCenterRotation the auto-generation node, and the frame's offset, scale and rotation
    // go to the last two. The transform node is not linked here; createBasePlayer hangs it below
    // the base player.
    addChild(getOriginNode());
    getOriginNode()->addChild(getAutoGenerationCenterNode());
    getAutoGenerationCenterNode()->addChild(getAutoGenerationNode());
    getAutoGenerationNode()->addChild(getCenterNode());
    getCenterNode()->addChild(getVisibleCtrlNode());
    return true;
}

// Null as soon as one step of the lookup is missing: the animation, the motion, its direction list
// or the direction.
data::DirectionData* Player::directionData(int motionId, int directionId) const
{
    data::MotionData* motion = getAnimationData() ? getAnimationData()->getMotionData(motionId) : nullptr;
    cocos2d::__Dictionary* directions = motion ? motion->getDirectionList() : nullptr;
    return directions ? dynamic_cast<data::DirectionData*>(directions->objectForKey(directionId)) : nullptr;
}

// Null until a base player has a current motion; the area and debug shape methods then find
// nothing to work on.
AnimationDirection* Player::getCurrentDirection() const
{
    AnimationMotion* motion = _basePlayer ? _basePlayer->getCurrentAnimationMotion() : nullptr;
    return motion ? motion->getCurrentDirection() : nullptr;
}

// Reads the stored data, so it also answers for a direction that is not playing;
// getCurrentResourceInfoId answers for the playing one. Both give -1 when there is none.
int Player::getResourceInfoId(int motionId, int directionId) const
{
    data::DirectionData* direction = directionData(motionId, directionId);
    return direction ? direction->getResourceInfoId() : -1;
}

int Player::getCurrentResourceInfoId() const
{
    AnimationDirection* direction = getCurrentDirection();
    return direction && direction->getDirectionData() ? direction->getDirectionData()->getResourceInfoId() : -1;
}

int Player::getCurrentActionNo() const
{
    AnimationMotion* motion = _basePlayer ? _basePlayer->getCurrentAnimationMotion() : nullptr;
    return motion && motion->getMotionData() ? static_cast<int>(motion->getMotionData()->getId()) : -1;
}

int Player::getCurrentDirectionNo() const
{
    AnimationDirection* direction = getCurrentDirection();
    return direction && direction->getDirectionData() ? static_cast<int>(direction->getDirectionData()->getId()) : -1;
}

// True when the resources differ and the base player has to be replaced, not when they are the
// same. With resource 4 playing, a direction that uses 4 gives false and one that uses 7 gives
// true. With nothing playing it is true as soon as the direction has a resource at all.
bool Player::compareResourceInfo(int motionId, int directionId) const
{
    const int wanted = getResourceInfoId(motionId, directionId);
    if (!getCurrentDirection())
        return wanted != -1;
    return wanted != getCurrentResourceInfoId();
}

// Expects the former base player to be gone already, as play sees to. On an early return the
// player is left without a base player, and play then skips starting a motion.
void Player::createBasePlayer(data::ResourceInfoData* info)
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    if (!info || !project)
        return;
    cocos2d::Node* node = nullptr;
    int maxSide = 0;
    if (info->getImage()) {
        ImagePlayer* image = ImagePlayer::createWithAnimationData(getAnimationData(), info);
        if (!image)
            return;
        node = image;
        setType(BasePlayer::kTypeImage);
        data::ImageData* imageData = project->getImageData(static_cast<int>(info->getImageId()));
        // The divisions below need nonzero counts. A texture of 512 x 256 in 4 columns and 2 rows
        // has cells of 128 x 128, so maxSide is 128; without usable counts it stays 0.
        if (imageData && info->getHDivCount() > 0 && info->getVDivCount() > 0) {
            const int width = imageData->getTexWidth() / static_cast<int>(info->getHDivCount());
            const int height = imageData->getTexHeight() / static_cast<int>(info->getVDivCount());
            maxSide = std::max(width, height);
            getVisibleCtrlNode()->setContentSize(cocos2d::Size(static_cast<float>(width), static_cast<float>(height)));
        }
    } else {
        // For a resource that is not a still image the same id is looked up among the animation
        // files instead.
        data::AnimationOnlyData* only = project->getAnimationOnlyData(static_cast<int>(info->getImageId()));
        if (!only) {
            SSPlayer::tellMissingFile(getAnimationData(), info);
            return;
        }
        cocos2d::__Array* infos = only->getAnimationInfoList();
        for (ssize_t i = 0; infos && i < infos->count(); ++i) {
            auto* entry = dynamic_cast<data::AnimationInfoData*>(infos->getObjectAtIndex(i));
            // The entry with the longest side decides the content size, and on a tie the first one
            // stays. With 200 x 100 and 150 x 180, maxSide is 200 and the content size 200 x 100.
            if (entry && SSPlayer::isSizeAccepted(only, entry) && std::max(entry->getImageWidth(), entry->getImageHeight()) > maxSide) {
                maxSide = std::max(entry->getImageWidth(), entry->getImageHeight());
                getVisibleCtrlNode()->setContentSize(cocos2d::Size(static_cast<float>(entry->getImageWidth()),
                                                                   static_cast<float>(entry->getImageHeight())));
            }
        }
        if (only->getDataType() == data::AnimationOnlyData::SpriteStudio) {
            SSPlayer* studio = SSPlayer::createWithAnimationData(getAnimationData(), info);
            if (!studio)
                return;
            node = studio;
            setType(BasePlayer::kTypeSpriteStudio);
        } else if (only->getDataType() == kDataTypeGif) {
            GifPlayer* gif = GifPlayer::createWithAnimationData(getAnimationData(), info);
            if (!gif)
                return;
            node = gif;
            setType(BasePlayer::kTypeGif);
        } else {
            return;
        }
    }
    getVisibleCtrlNode()->addChild(node);
    // setShader does nothing without a node player and creates the render texture with the size
    // set below, so both have to be in place before the mask is set.
    setNodePlayer(node);
    _basePlayer = dynamic_cast<BasePlayer*>(node);
    // The render texture is square, so the longer side alone decides its size.
    const int side = nextPowerOfTwo(maxSide);
    setRenderTextureSize(cocos2d::Size(static_cast<float>(side), static_cast<float>(side)));
    // A SpriteStudio animation draws through the render texture, clipped to its box by the mask.
    if (auto* studio = dynamic_cast<SSPlayer*>(node)) {
        Shader* mask = setShader(Shader::kAlphaMask, 1.0f, 0.0f);
        if (mask && studio->createMaskTexture(side, side))
            mask->setMaskTexture(studio->getMaskTexture());
    }
    // The callbacks hold a bare pointer to this player, so the base player must not call them once
    // this player is gone. Offsets are cut toward zero to whole units: 3.7 becomes 3 and -3.7
    // becomes -3.
    _basePlayer->onPositionChanged = [this](float x, float y) {
        getCenterNode()->setPosition(std::trunc(x), std::trunc(y));
    };
    // The frame's scale is passed on every update; an unchanged one keeps the node's transform.
    _basePlayer->onScaleChanged = [this](float x, float y) {
        cocos2d::Node* node = getVisibleCtrlNode();
        if (!sameFloat(node->getScaleX(), x) || !sameFloat(node->getScaleY(), y))
            node->setScale(x, y);
    };
    _basePlayer->onRotationChanged = [this](float r) { getVisibleCtrlNode()->setRotation(r); };
    _basePlayer->setDisplayNode(getVisibleCtrlNode());
    // A node can have just one parent: removeBasePlayer must have taken the transform node off the
    // former base player before it is added here.
    node->addChild(getTransformNode());
    // A new node may take the address of the one it replaces: the kept inner part goes.
    _innerLinkCount = 0;
    markTimelineTransformDirty();
}

// Takes away what was built for the current resource. Overlay sprites and the nodes made in init
// stay, so that createBasePlayer can build on the same chain. Missing parts are skipped, and a
// second call does no harm.
void Player::removeBasePlayer()
{
    if (getRenderTexture())
        getRenderTexture()->removeFromParent();
    setRenderTexture(nullptr);
    if (getRemoveShaderList())
        getRemoveShaderList()->removeAllObjects();
    // The shaders went with the render texture. _shadersFading may still be true; the next
    // updateShaders finds the list empty and clears it.
    if (_fadingShaderList)
        _fadingShaderList->removeAllObjects();
    // Taken off first, because the same transform node is hung below the next base player.
    if (getTransformNode())
        getTransformNode()->removeFromParent();
    if (getNodePlayer())
        getNodePlayer()->removeFromParent();
    setNodePlayer(nullptr);
    _basePlayer = nullptr;
    // The kept wall quads came from the timelines of the player that goes away.
    _wallQuadsHeld = false;
    setType(BasePlayer::kTypeNone);
}

void Player::play(int motionId, int directionId, bool keepTime)
{
    // Tested before the waiting case below, so a negative motion takes effect at once even while
    // _continuePlaying is set.
    if (motionId < 0) {
        removeBasePlayer();
        return;
    }
    // The request is only remembered, and a later one overwrites it; stopAnimeContinuePlaying
    // starts the last one.
    if (_continuePlaying) {
        _pendingMotionId = motionId;
        _pendingDirectionId = directionId;
        return;
    }
    if (compareResourceInfo(motionId, directionId)) {
        removeBasePlayer();
        if (getAnimationData())
            createBasePlayer(getAnimationData()->getResourceInfoData(getResourceInfoId(motionId, directionId)));
    }
    if (_basePlayer) {
        _pendingMotionId = _pendingDirectionId = -1;
        AnimationMotion* current = _basePlayer->getCurrentAnimationMotion();
        const bool sameMotion = current && current->getMotionData() &&
                                static_cast<int>(current->getMotionData()->getId()) == motionId;
        // The time carries over only within the same motion: changing direction 0.4 s into it goes
        // on at 0.4 s, while another motion starts at 0.
        _basePlayer->play(motionId, directionId, keepTime && sameMotion ? current->getPlayTime() : 0.0f);
        // Has to come before the debug shapes are made, as displayCorners measures the areas down
        // from this height.
        setContentSize(getNodePlayer()->getContentSize());
    }
    // The debug shapes of the new direction, hidden until they are asked for.
    createDisplayTimeline();
    setVisibelTimelineAll(false);
    // A step of zero seconds brings nodes, shaders and render texture in line with the new motion
    // without moving time on.
    if (_basePlayer)
        update(0.0f);
}

void Player::stopAnimeContinuePlaying()
{
    // Cleared first, otherwise play would merely store the request again.
    _continuePlaying = false;
    if (_pendingMotionId >= 0 && _pendingDirectionId >= 0)
        play(_pendingMotionId, _pendingDirectionId, false);
}

void Player::updateNodesBelow(float dt)
{
    // The flat list holds bare pointers in tree order and is valid only while the tree stays as it
    // was, so it is collected again after a change.
    if (_subtreeChanged) {
        _updatedNodes.clear();
        collectUpdatedNodes(this, _updatedNodes);
        _subtreeChanged = false;
    }
    for (size_t i = 0; i < _updatedNodes.size(); ++i) {
        cocos2d::Node* node = _updatedNodes[i];
        node->update(dt);
        // Tested after each single update and before the next entry is touched, since that entry
        // may no longer exist. The flag stays set, so the next call collects the list anew.
        if (_subtreeChanged) {
            // The update changed the tree: the rest of the walk goes through the tree itself.
            updateTreeAfter(this, node, dt);
            return;
        }
    }
}

// The order matters: the nodes move to the new frame first, then the content size is taken from
// the player node, and the render texture and debug shapes use both.
void Player::update(float dt)
{
    updateNodesBelow(dt);
    updateShaders();
    if (getNodePlayer())
        setContentSize(getNodePlayer()->getContentSize());
    updateExecActionSprites(dt);
    if (getRenderTexture() && getNodePlayer()) {
        const cocos2d::Size content = getNodePlayer()->getContentSize();
        const cocos2d::Size texture = getRenderTextureSize();
        const cocos2d::Vec2 anchor = _basePlayer ? _basePlayer->getAnchor() : cocos2d::Vec2::ZERO;
        cocos2d::Mat4 m;
        // A SpriteStudio player draws about the animation's origin: its canvas box lands in the
        // texture's first rows and columns, where its mask lies; the others' boxes at the centre.
        if (auto* studio = dynamic_cast<SSPlayer*>(getNodePlayer())) {
            const cocos2d::Rect& r = studio->getRect();
            cocos2d::Mat4::createTranslation(r.size.width - r.origin.x, 2 * r.size.height - r.origin.y, 0.0f, &m);
        } else {
            // Puts the anchor where it falls when the content box is centred in the texture. A
            // texture of 128 with a content of 100 x 60 and the anchor (0.5, 0.5) gives x = 14 +
            // 50 = 64 and y = 34 + 30 = 64.
            cocos2d::Mat4::createTranslation((texture.width - content.width) * 0.5f + anchor.x * content.width,
                                             (texture.height - content.height) * 0.5f + anchor.y * content.height,
                                             0.0f, &m);
        }
        // The tree walk leaves render textures out, so this one is updated here, after the nodes
        // it draws.
        getRenderTexture()->update(dt, m, nullptr);
    }
    updateDisplayTimeline();
    // The nodes below may have taken new offsets, scales or rotations for this frame without going
    // through this player's setters.
    markTimelineTransformDirty();
}

void Player::updateShaders()
{
    // The remove list fills only below and is empty again at the end: without fading shaders
    // there is nothing to do, and the two lists are not looked at.
    if (!_shadersFading)
        return;
    // Shaders whose fade-out ended leave the render texture.
    for (ssize_t i = _fadingShaderList->count() - 1; i >= 0; --i) {
        auto* shader = static_cast<Shader*>(_fadingShaderList->getObjectAtIndex(i));
        if (!shader->getValue()->isRunning()) {
            // Added to the second list before it leaves the first, so that one of them holds the
            // shader throughout.
            getRemoveShaderList()->addObject(shader);
            _fadingShaderList->removeObjectAtIndex(i);
        }
    }
    RenderTextureCtrl* texture = getRenderTexture();
    for (ssize_t i = 0; i < getRemoveShaderList()->count(); ++i) {
        auto* shader = static_cast<Shader*>(getRemoveShaderList()->getObjectAtIndex(i));
        // Compared by object and not by kind alone: another shader of the same kind may be in the
        // texture by now and must stay.
        if (texture && texture->getShader(shader->getKind()) == shader)
            texture->removeShader(shader);
    }
    getRemoveShaderList()->removeAllObjects();
    _shadersFading = _fadingShaderList->count() > 0;
}

// Creates the render texture with the first shader that is asked for. Null without a base player,
// or when the texture or the shader cannot be made.
Shader* Player::setShader(int kind, float value, float seconds)
{
    if (!getNodePlayer())
        return nullptr;
    if (!getRenderTexture()) {
        // A SpriteStudio animation's masks need a stencil of their own.
        const bool masks = dynamic_cast<SSPlayer*>(getNodePlayer()) != nullptr;
        RenderTextureCtrl* texture = RenderTextureCtrl::create(getNodePlayer(), getRenderTextureSize(), 0, masks);
        if (!texture)
            return nullptr;
        setRenderTexture(texture);
        addChild(texture);
    }
    Shader* shader = getRenderTexture()->getShader(kind);
    if (!shader)
        shader = getRenderTexture()->addShader(kind, value, 0.0f);
    if (!shader)
        return nullptr;
    // A shader set again while it fades out stays.
    _fadingShaderList->removeObject(shader);
    getRemoveShaderList()->removeObject(shader);
    shader->getValue()->setValue(value, seconds);
    if (shader->getValue()->getIgnored()) {
        shader->getValue()->setIgnored(false);
        shader->updateIntensity(0.0f);
    }
    return shader;
}

Shader* Player::getShader(int kind) const
{
    return getRenderTexture() ? getRenderTexture()->getShader(kind) : nullptr;
}

// The shader is not taken out here: its value runs to 0 over the given time, and updateShaders
// removes it once the value has stopped running. Until then getShader still returns it and
// isShaderRemoving is true.
void Player::removeShader(int kind, float seconds)
{
    Shader* shader = getShader(kind);
    if (!shader)
        return;
    shader->getValue()->setValue(0.0f, seconds);
    // Listed once at most, so a second call during the fade changes the fade and not the list.
    if (!_fadingShaderList->containsObject(shader))
        _fadingShaderList->addObject(shader);
    _shadersFading = true;
}

bool Player::isShaderRemoving(int kind) const
{
    Shader* shader = getShader(kind);
    return shader && _fadingShaderList->containsObject(shader);
}

void Player::removeAllShader()
{
    for (int kind = 0; kind < kShaderKindCount; ++kind)
        removeShader(kind, 0.0f);
}

PlayerSprite* Player::getExecActionSprite(int imageId) const
{
    for (ssize_t i = 0; i < getExecActionSpriteList()->count(); ++i) {
        auto* sprite = static_cast<PlayerSprite*>(getExecActionSpriteList()->getObjectAtIndex(i));
        if (sprite->getImageId() == imageId)
            return sprite;
    }
    return nullptr;
}

void Player::setExecActionSprite(int imageId, int opacity, float seconds)
{
    // One overlay per image id: while it is there, even fading out, a further call is ignored
    // together with its opacity and time.
    if (getExecActionSprite(imageId))
        return;
    PlayerSprite* sprite = PlayerSprite::create(imageId, opacity, seconds);
    if (!sprite)
        return;
    getExecActionSpriteList()->addObject(sprite);
    // Below the origin node the overlay turns with setRotation, but does not take the frame's
    // offset, scale or rotation, which are applied further down the chain.
    getOriginNode()->addChild(sprite);
    _hasExecActionSprites = true;
}

// Fades out every overlay, not a single one; updateExecActionSprites takes them away when they
// have faded.
void Player::removeExecActionSprite(float seconds)
{
    for (ssize_t i = 0; i < getExecActionSpriteList()->count(); ++i) {
        auto* sprite = static_cast<PlayerSprite*>(getExecActionSpriteList()->getObjectAtIndex(i));
        if (sprite->getOpacityTimer())
            sprite->getOpacityTimer()->fadeTo(0, seconds);
    }
}

void Player::updateExecActionSprites(float dt)
{
    // Overlays come only through setExecActionSprite: without one the list is not looked at.
    if (!_hasExecActionSprites)
        return;
    cocos2d::__Array* list = getExecActionSpriteList();
    for (ssize_t i = 0; i < list->count(); ++i)
        static_cast<PlayerSprite*>(list->getObjectAtIndex(i))->update(dt);
    // At most one sprite leaves per update.
    for (ssize_t i = 0; i < list->count(); ++i) {
        auto* sprite = static_cast<PlayerSprite*>(list->getObjectAtIndex(i));
        if (sprite->isFadedOut()) {
            // The list still holds the sprite at this point, so it has to leave its parent before
            // it leaves the list.
            sprite->removeFromParent();
            list->removeObjectAtIndex(i);
            _hasExecActionSprites = list->count() > 0;
            return;
        }
    }
}

void Player::prefetchNodeChain() const
{
    prefetchWalkedFields();
    // The fields, not the virtual getters: the getters would be seven calls on every move.
    for (const cocos2d::Node* node : {mOriginNode.get(), mAutoGenerationCenterNode.get(), mAutoGenerationNode.get(),
                                      mCenterNode.get(), mVisibleCtrlNode.get(), mNodePlayer.get(), mTransformNode.get()}) {
        if (node)
            node->prefetchWalkedFields();
    }
    if (_basePlayer) {
        prefetchObject(_basePlayer);
        prefetchObject(_basePlayer->getCurrentAnimationMotion());
    }
}

// Each step loads the field that the next one reads: the base player, then its current motion,
// then that motion's direction. They are meant to be called in the order 0, 1, 2, with time in
// between for the loads.
void Player::prefetchCurrentDirectionLookup(int step) const
{
    if (step == 0) {
        prefetchBytes(&_basePlayer, sizeof _basePlayer);
    } else if (_basePlayer && step == 1) {
        _basePlayer->prefetchCurrentMotionField();
    } else if (_basePlayer && step == 2) {
        if (const AnimationMotion* motion = _basePlayer->getCurrentAnimationMotion())
            motion->prefetchCurrentDirectionField();
    }
}

const cocos2d::Mat4& Player::getNodeToParentTransform() const
{
    // Built from the exact position, although the node itself stores whole units: after
    // setPosition(10.7, 5) the node position is 10 while the transform moves by 10.7. The flag set
    // here tells convertTimeline that the transform has been rebuilt.
    if (_transformDirty) {
        refreshTransform(_realPosition);
        _nodeTransformRebuilt = true;
    }
    return _transform;
}

// Draws at whole units while the areas keep the fraction. A real position of 10.7 is 10 during the
// visit and 10.7 again after it.
void Player::visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags)
{
    const cocos2d::Vec2 exact = _realPosition;
    const cocos2d::Vec2 drawn(std::trunc(exact.x), std::trunc(exact.y));
    const bool whole = exact == drawn;
    // Only the cached transform is rebuilt, before and after, for the whole units the real
    // position lies at.
    if (!whole) {
        // Assigned directly, because setPosition would also mark the timeline transforms dirty on
        // every drawn frame.
        _realPosition = drawn;
        _transformDirty = true;
    }
    cocos2d::Node::visit(renderer, parentTransform, parentFlags);
    if (!whole) {
        _realPosition = exact;
        // The cached transform was built for the whole units just drawn, so it has to be rebuilt
        // from the exact position before anything else reads it.
        _transformDirty = true;
    }
}

void Player::setPosition(float x, float y, bool realOnly)
{
    const cocos2d::Vec2 real(x, y);
    // Compared before the assignment; setting the same position again leaves the kept transforms
    // valid.
    const bool changed = real != _realPosition;
    _realPosition = real;
    // With realOnly the node's own position stays behind, while the transform and the areas follow
    // the new one.
    if (!realOnly)
        cocos2d::Node::setPosition(std::trunc(x), std::trunc(y));
    if (changed) {
        // The node transform holds the exact position.
        _transformDirty = true;
        // A move is followed by the areas' conversion, which walks the chain up from the
        // transform node: its scattered nodes load side by side instead of one after another.
        prefetchNodeChain();
        markTimelineTransformDirty();
    }
}

cocos2d::Vec2 Player::addPosition(const cocos2d::Vec2& delta)
{
    const cocos2d::Vec2 before = _realPosition;
    // Adds to the exact position, so small steps add up: three steps of 0.4 from 0 give 1.2, where
    // whole units would stay at 0. The position from before the step is returned.
    setPosition(_realPosition + delta, false);
    return before;
}

cocos2d::Vec2 Player::getCenterNodePosition() const
{
    // A plain sum: neither the scale nor the rotation of the nodes in between is applied to the
    // centre node's offset.
    return _realPosition + getCenterNode()->getPosition();
}

void Player::setScale(float scaleX, float scaleY)
{
    // An unchanged scale leaves the kept timeline transforms valid.
    if (sameFloat(getScaleX(), scaleX) && sameFloat(getScaleY(), scaleY))
        return;
    cocos2d::Node::setScale(scaleX, scaleY);
    markTimelineTransformDirty();
}

void Player::setRotation(float rotation)
{
    if (sameFloat(getRotation(), rotation))
        return;
    // Turns the origin node and not this one, so children added directly to this player, such as
    // the debug shapes, do not inherit the rotation. They get it through transformNodeToThis
    // instead.
    getOriginNode()->setRotation(rotation);
    markTimelineTransformDirty();
}

float Player::getRotation() const
{
    return getOriginNode()->getRotation();
}

float Player::addRotation(float delta)
{
    const float before = getRotation();
    setRotation(before + delta);
    return before;
}

bool Player::isAutoGeneration() const
{
    AnimationDirection* direction = getCurrentDirection();
    return direction && direction->getDirectionData() && direction->getDirectionData()->getAutoGeneration();
}

float Player::centerRotationBase() const
{
    if (!isAutoGeneration())
        return 0.0f;
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    return project && project->getGameType() != data::ProjectData::SideView ? -180.0f : -90.0f;
}

void Player::setCenterRotation(float rotation)
{
    // In a side view, 30 gives -90 + 30 = -60 and then 300; 120 gives 30 directly. One turn is
    // added at most, so a rotation far below zero can stay negative.
    float angle = centerRotationBase() + rotation;
    if (angle < 0.0f)
        angle += 360.0f;
    getAutoGenerationNode()->setRotation(angle);
    markTimelineTransformDirty();
}

// Read back from the node the setter turns, without the direction's base, so that adding to
// it turns by exactly the difference.
float Player::getCenterRotation() const
{
    // The setter's example backwards: a node at 300 gives 300 + 90 = 390 and then 30, and a node
    // at 30 gives 120.
    const float rotation = getAutoGenerationNode()->getRotation() - centerRotationBase();
    return rotation >= 360.0f ? rotation - 360.0f : rotation;
}

float Player::addCenterRotation(float delta)
{
    const float before = getCenterRotation();
    setCenterRotation(before + delta);
    return before;
}

float Player::getAutoGenerationRotation() const
{
    // The node's angle with the base included: 300 where getCenterRotation gives 30.
    return getAutoGenerationNode()->getRotation();
}

// Uses the matrices that convertTimeline keeps, so it may be called only after they have been
// brought up to date there. Only the layer's position is taken off; a rotation or scale of the
// layer is not undone.
cocos2d::Vec2 Player::toLayer(const cocos2d::Vec2& point) const
{
    cocos2d::Vec3 world;
    _transformNodeToWorld.transformPoint(cocos2d::Vec3(point.x, point.y, 0.0f), &world);
    cocos2d::Vec3 layer;
    _layerTranslation.transformPoint(world, &layer);
    return cocos2d::Vec2(layer.x, layer.y);
}

// The kept inner matrix is valid while the same nodes, each with an unchanged transform version,
// still lead from the transform node to this player. No stored links means that nothing is kept.
bool Player::innerChainHolds() const
{
    const cocos2d::Node* node = getTransformNode();
    for (int i = 0; i < _innerLinkCount; ++i) {
        if (node != _innerLinks[i].node || node->getTransformVersion() != _innerLinks[i].version)
            return false;
        node = node->getParent();
    }
    return _innerLinkCount > 0 && node == this;
}

// Keeps the product of the transforms between the transform node and this player, since a mere
// move of the player changes just the part from this node upwards.
cocos2d::Mat4 Player::transformNodeToWorld()
{
    const cocos2d::Node* transformNode = getTransformNode();
    if (!innerChainHolds()) {
        _innerLinkCount = 0;
        int count = 0;
        const cocos2d::Node* node = transformNode;
        // Counted in a local: if the chain has more links than fit, or never reaches this node,
        // the member stays 0 and nothing is taken as kept.
        for (; node && node != this && count < kInnerLinks; node = node->getParent())
            _innerLinks[count++] = {node, node->getTransformVersion()};
        // A transform node elsewhere than below this player is walked whole each time.
        if (node != this)
            return transformNode->getNodeToWorldTransform();
        _transformNodeToThisNode = transformNode->getNodeToParentTransform(this);
        _innerLinkCount = count;
    }
    // The walk goes on from this node as it would have without the kept part.
    cocos2d::Mat4 transform = _transformNodeToThisNode;
    applyTransformsUpTo(transform, nullptr);
    return transform;
}

// Writes the quad and returns true, or returns false and leaves it alone. Without areas nothing is
// converted, nor for a rectangle of zero width and height, except for connect areas, which are
// points anyway.
bool Player::convertTimeline(AnimationTimeline* timeline, Vertex4& quad, int bits, int margin)
{
    data::TimelineInfoData* info = timeline->getTimelineInfoData();
    const int type = info ? info->getTimelineType() : -1;
    const cocos2d::Rect r = timeline->getRect();
    if (!info || !info->getAreaList() || info->getAreaList()->count() == 0)
        return false;
    if (r.size.width == 0.0f && r.size.height == 0.0f && type != kTimelineConnect)
        return false;
    const float m = static_cast<float>(margin);
    // The margin pushes out the sides named by the bits: left with a margin of 4 moves both left
    // corners by -4. Walls add it in layer units after scaling, while hit and attack areas add it
    // before the transform, so there it is scaled and turned with the area.
    const cocos2d::Vec2 up(0.0f, (bits & kCollidedUp) ? m : 0.0f);
    const cocos2d::Vec2 down(0.0f, (bits & kCollidedDown) ? -m : 0.0f);
    const cocos2d::Vec2 left((bits & kCollidedLeft) ? -m : 0.0f, 0.0f);
    const cocos2d::Vec2 right((bits & kCollidedRight) ? m : 0.0f, 0.0f);
    const cocos2d::Vec2 uL = up + left, uR = up + right, lR = down + right, lL = down + left;
    // Walls follow the exact position: once the node transform was not rebuilt from it since the
    // last change, it is rebuilt before the transforms are taken again.
    if (type == kTimelineWall && !_timelineTransformDirty && !_nodeTransformRebuilt)
        forgetTimelineTransform();
    if (_timelineTransformDirty) {
        if (type == kTimelineWall)
            _transformDirty = true;
        // Taken once after a change and then shared by all timelines converted until the next one.
        _transformNodeToWorld = transformNodeToWorld();
        _layerTranslation = cocos2d::Mat4::IDENTITY;
        // The object's layer: the parent of the object that holds this node.
        cocos2d::Node* object = getParent();
        // Without a layer the translation stays the identity and the quads are in world
        // coordinates.
        cocos2d::Node* layer = object ? object->getParent() : nullptr;
        if (layer) {
            const cocos2d::Vec3 at = layer->getPosition3D();
            cocos2d::Mat4::createTranslation(-at.x, -at.y, -at.z, &_layerTranslation);
        }
        _timelineTransformDirty = false;
    }
    const float H = getContentSize().height;
    const cocos2d::Vec2 o = _basePlayer ? _basePlayer->getOriginOffset() : cocos2d::Vec2::ZERO;
    // Area rectangles measure y downwards from the top, nodes upwards from the bottom. With H =
    // 100, no offset and an area at (10, 20) of 30 x 40, p is (10, 80), the lower edge lies at 40
    // and the centre at (25, 60).
    const cocos2d::Vec2 p(o.x + r.origin.x, H - (o.y + r.origin.y));
    const float w = r.size.width;
    const float h = r.size.height;
    switch (type) {
    case kTimelineWall: {
        // Wall boxes stay axis-aligned: scaled, never rotated.
        const cocos2d::Vec2 c = toLayer(cocos2d::Vec2(p.x + w / 2.0f, p.y - h / 2.0f));
        // The scale along x and y: the lengths of the first two axes.
        const float* m = _transformNodeToWorld.m;
        // A length is never negative, so a flipped player with an x scale of -2 turns a width of
        // 30 into 60 and the corners keep their order.
        const float W = cocos2d::Vec3(m[0], m[1], m[2]).length() * w;
        const float Hh = cocos2d::Vec3(m[4], m[5], m[6]).length() * h;
        // Wall corners run lower left, lower right, upper right, upper left.
        quad[0] = c + lL + cocos2d::Vec2(-W / 2.0f, -Hh / 2.0f);
        quad[1] = c + lR + cocos2d::Vec2(W / 2.0f, -Hh / 2.0f);
        quad[2] = c + uR + cocos2d::Vec2(W / 2.0f, Hh / 2.0f);
        quad[3] = c + uL + cocos2d::Vec2(-W / 2.0f, Hh / 2.0f);
        return true;
    }
    case kTimelineHit:
    case kTimelineAttack:
        // Unlike the wall's, these corners start at the upper left of the unturned area, then go
        // upper right, lower right, lower left.
        quad[0] = toLayer(p + uL);
        quad[1] = toLayer(p + uR + cocos2d::Vec2(w, 0.0f));
        quad[2] = toLayer(p + lR + cocos2d::Vec2(w, -h));
        quad[3] = toLayer(p + lL + cocos2d::Vec2(0.0f, -h));
        return true;
    case kTimelineConnect: {
        // The point is repeated in all four corners, and the margin is not applied.
        const cocos2d::Vec2 point = toLayer(p);
        for (int i = 0; i < 4; ++i)
            quad[i] = point;
        return true;
    }
    default:
        return false;
    }
}

// True means that the timeline exists and has areas. An area of zero size also gives true, but the
// quad then stays as the caller passed it.
bool Player::convertToLayerSpaceTimelineVertex4(int timelineId, Vertex4& quad, int bits, int margin)
{
    AnimationDirection* direction = getCurrentDirection();
    auto* timeline = direction && direction->getAnimationTimelineList()
                         ? dynamic_cast<AnimationTimeline*>(direction->getAnimationTimelineList()->objectForKey(timelineId))
                         : nullptr;
    if (!timeline || !timeline->getTimelineInfoData() || !timeline->getTimelineInfoData()->getAreaList() ||
        timeline->getTimelineInfoData()->getAreaList()->count() == 0)
        return false;
    Vertex4 converted = quad;
    if (convertTimeline(timeline, converted, bits, margin))
        quad = converted;
    return true;
}

// Calls found with the id and quad of each matching timeline that can be converted, in the
// dictionary's order. Without a current direction the loop macro gets null and runs no step.
template <typename Found>
void Player::forEachTimelineQuad(int type, int bits, int margin, Found found)
{
    AnimationDirection* direction = getCurrentDirection();
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(direction ? direction->getAnimationTimelineList() : nullptr, element)
    {
        auto* timeline = static_cast<AnimationTimeline*>(element->getObject());
        data::TimelineInfoData* info = timeline->getTimelineInfoData();
        if (!info || !typeMatches(type, info->getTimelineType()))
            continue;
        Vertex4 quad;
        if (convertTimeline(timeline, quad, bits, margin))
            found(static_cast<int>(info->getId()), quad);
    }
}

void Player::convertToLayerSpaceTimelineVertex4List(int type, std::vector<Vertex4>& out, int bits, int margin)
{
    // Only walls without bits and margin are kept between calls; any other request is converted
    // each time.
    if (type != kTimelineWall || bits != kCollidedNone || margin != 0) {
        forEachTimelineQuad(type, bits, margin, [&out](int, const Vertex4& quad) { out.push_back(quad); });
        return;
    }
    if (!_wallQuadsHeld || !wallTransformsHold()) {
        _wallQuads.clear();
        forEachTimelineQuad(type, bits, margin, [this](int, const Vertex4& quad) { _wallQuads.push_back(quad); });
        // Asked again after the conversion, which itself refreshes the transforms that the quads
        // depend on.
        _wallQuadsHeld = wallTransformsHold();
        // Numbered across every player, so that no reader takes another player's for its own.
        static std::uint64_t conversions = 0;
        _wallQuadsVersion = ++conversions;
    }
    // Appended to what the caller already has; out is not cleared.
    out.insert(out.end(), _wallQuads.begin(), _wallQuads.end());
}

void Player::convertToLayerSpaceTimelineVertex4List(int type, std::vector<std::pair<int, Vertex4>>& out)
{
    forEachTimelineQuad(type, kCollidedNone, 0, [&out](int id, const Vertex4& quad) { out.emplace_back(id, quad); });
}

bool Player::getTimelineBackside(int timelineId) const
{
    AnimationDirection* direction = getCurrentDirection();
    if (timelineId < 0 || !direction || !direction->getAnimationTimelineList())
        return false;
    // An id without a timeline counts as not being a back side.
    auto* timeline = dynamic_cast<AnimationTimeline*>(direction->getAnimationTimelineList()->objectForKey(timelineId));
    return timeline && timeline->getBackSide();
}

int Player::getTimelineCountMax(int type) const
{
    AnimationDirection* direction = getCurrentDirection();
    int count = 0;
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(direction ? direction->getAnimationTimelineList() : nullptr, element)
    {
        data::TimelineInfoData* info = static_cast<AnimationTimeline*>(element->getObject())->getTimelineInfoData();
        // The type is compared exactly here, so the wildcards of typeMatches do not select several
        // types, and timelines without areas are not counted.
        if (info && info->getTimelineType() == type && info->getAreaList() && info->getAreaList()->count() > 0)
            ++count;
    }
    return count;
}

void Player::convertToLayerSpaceTimelineRect(int timelineId, cocos2d::Rect& rect)
{
    Vertex4 quad;
    convertToLayerSpaceTimelineVertex4(timelineId, quad, kCollidedNone, 0);
    rect = quad.getRect();
}

void Player::convertToLayerSpaceTimelineRectList(int type, std::vector<cocos2d::Rect>& out)
{
    std::vector<Vertex4> quads;
    convertToLayerSpaceTimelineVertex4List(type, quads, kCollidedNone, 0);
    for (const Vertex4& quad : quads)
        out.push_back(quad.getRect());
}

// The wildcard types have no list of their own and give null, which the callers have to expect.
cocos2d::__Array* Player::getTimelineList(int type) const
{
    switch (type) {
    case kTimelineWall:
        return getTimelineWallList();
    case kTimelineHit:
        return getTimelineHitList();
    case kTimelineAttack:
        return getTimelineAttackList();
    case kTimelineConnect:
        return getTimelineConnectList();
    default:
        return nullptr;
    }
}

PrimitiveNode* Player::getTimelinePrimitiveNode(int type, int index) const
{
    cocos2d::__Array* list = getTimelineList(type);
    if (!list || index < 0 || index >= list->count())
        return nullptr;
    return static_cast<PrimitiveNode*>(list->getObjectAtIndex(index));
}

cocos2d::Mat4 Player::transformNodeToThis() const
{
    // The chain of nodes in between: no walk up to the world and back through an inverse.
    return getTransformNode()->getNodeToParentTransform(this);
}

// Corners in this player's own space, where the debug shapes live as its children; convertTimeline
// gives the layer-space counterpart. The corner order is the same as there for each type.
bool Player::displayCorners(AnimationTimeline* timeline, const cocos2d::Mat4& toNode, cocos2d::Vec2 corners[4]) const
{
    if (!hasKeyframes(timeline) || !_basePlayer)
        return false;
    auto D = [&toNode](float x, float y) {
        cocos2d::Vec3 out;
        toNode.transformPoint(cocos2d::Vec3(x, y, 0.0f), &out);
        return cocos2d::Vec2(out.x, out.y);
    };
    const cocos2d::Rect r = timeline->getRect();
    const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    const float H = getContentSize().height;
    // The origin offset moves the shapes as it moves the areas they show: y measured downwards.
    const cocos2d::Vec2 o = _basePlayer->getOriginOffset();
    switch (timeline->getTimelineInfoData()->getTimelineType()) {
    case kTimelineWall: {
        const cocos2d::Vec2 c = D(x + w / 2.0f + o.x, H - y - h / 2.0f - o.y);
        // Only the inner scale is applied, because the shape already inherits the scale of this
        // player and its parents. The box stays unrotated within this player.
        const float W = _basePlayer->getInnerScale().x * w;
        const float Hh = _basePlayer->getInnerScale().y * h;
        corners[0] = c + cocos2d::Vec2(-W / 2.0f, -Hh / 2.0f);
        corners[1] = c + cocos2d::Vec2(W / 2.0f, -Hh / 2.0f);
        corners[2] = c + cocos2d::Vec2(W / 2.0f, Hh / 2.0f);
        corners[3] = c + cocos2d::Vec2(-W / 2.0f, Hh / 2.0f);
        return true;
    }
    case kTimelineHit:
    case kTimelineAttack: {
        // by is the lower edge: with H = 100, y = 20, h = 40 and no offset it is 40, and the upper
        // edge is 80.
        const float bx = x + o.x, by = H - y - h - o.y;
        corners[0] = D(bx, by + h);
        corners[1] = D(bx + w, by + h);
        corners[2] = D(bx + w, by);
        corners[3] = D(bx, by);
        return true;
    }
    case kTimelineConnect:
        corners[0] = corners[1] = corners[2] = corners[3] = D(x + o.x, H - y - o.y);
        return true;
    default:
        return false;
    }
}

void Player::createDisplayTimeline()
{
    AnimationDirection* direction = getCurrentDirection();
    if (!_basePlayer || !direction)
        return;
    PrimitiveManager* manager = PrimitiveManager::getInstance();
    const cocos2d::Mat4 toNode = transformNodeToThis();
    // The timelines of each type that show an area: one shape each.
    int used[kTimelineConnect + 1] = {0, 0, 0, 0};
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(direction->getAnimationTimelineList(), element)
    {
        auto* timeline = static_cast<AnimationTimeline*>(element->getObject());
        cocos2d::Vec2 corners[4];
        if (!displayCorners(timeline, toNode, corners))
            continue;
        const int type = timeline->getTimelineInfoData()->getTimelineType();
        cocos2d::__Array* list = getTimelineList(type);
        const int index = used[type]++;
        // The n-th area of a type reuses the n-th shape in its list and keeps that shape's
        // visibility and colour; a new shape is made only when the list is too short.
        if (index < list->count()) {
            auto* shape = static_cast<PrimitiveNode*>(list->getObjectAtIndex(index));
            if (type == kTimelineConnect)
                shape->setCircle(corners[0].x, corners[0].y, kConnectRadius);
            else
                shape->setPolygon(0.0f, 0.0f, corners, 4);
            continue;
        }
        PrimitiveNode* shape = type == kTimelineConnect
                                   ? manager->createCircle(corners[0].x, corners[0].y, kConnectRadius, displayColor(type))
                                   : manager->createPolygon(0.0f, 0.0f, corners, 4, displayColor(type),
                                                            cocos2d::Color4F(0.0f, 0.0f, 0.0f, 0.0f));
        if (!shape)
            continue;
        list->addObject(shape);
        addChild(shape);
        _shapesMayShow = true; // a new shape is visible until hidden
    }
    for (int type = kTimelineWall; type <= kTimelineConnect; ++type) {
        cocos2d::__Array* list = getTimelineList(type);
        // Surplus shapes go from the end: with three hit shapes from before and one hit area now,
        // the last two are removed.
        while (list->count() > used[type]) {
            cocos2d::Ref* last = list->getObjectAtIndex(list->count() - 1);
            // Removed from the manager while the list still holds the shape, so that the pointer
            // is valid.
            manager->removeFromParent(static_cast<cocos2d::Node*>(last));
            list->removeObjectAtIndex(list->count() - 1);
        }
    }
}

void Player::updateDisplayTimeline()
{
    // Hidden shapes are brought up to date when they are shown, not every frame.
    if (!_basePlayer || !isAnyTimelineShapeVisible())
        return;
    AnimationDirection* direction = getCurrentDirection();
    if (!direction)
        return;
    const cocos2d::Mat4 toNode = transformNodeToThis();
    int used[kTimelineConnect + 1] = {0, 0, 0, 0};
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(direction->getAnimationTimelineList(), element)
    {
        auto* timeline = static_cast<AnimationTimeline*>(element->getObject());
        cocos2d::Vec2 corners[4];
        if (!displayCorners(timeline, toNode, corners))
            continue;
        const int type = timeline->getTimelineInfoData()->getTimelineType();
        // The timelines are walked as in createDisplayTimeline, so equal counts pair each area
        // with its own shape. An area without a shape is skipped until shapes are made for it.
        PrimitiveNode* shape = getTimelinePrimitiveNode(type, used[type]++);
        if (!shape)
            continue;
        if (type == kTimelineConnect) {
            shape->setCircle(corners[0].x, corners[0].y, kConnectRadius);
            continue;
        }
        shape->setPolygon(0.0f, 0.0f, corners, 4);
        // Set on every update, because the flag may change while the shapes show: hit areas are
        // red with it and blue without.
        if (type == kTimelineHit) {
            if (getWallAreaAttackFlag())
                shape->setRGBA(1.0f, 0.0f, 0.0f, 1.0f);
            else
                shape->setRGBA(0.0f, 0.0f, 1.0f, 1.0f);
        }
    }
}

void Player::removeDisplayTimeline(int type)
{
    cocos2d::__Array* list = type <= kTimelineConnect ? getTimelineList(type) : nullptr;
    if (!list)
        return;
    // Also at the game's clean-up, after the manager is gone: no new one is made for that.
    PrimitiveManager* manager = PrimitiveManager::getExistingInstance();
    for (ssize_t i = 0; i < list->count(); ++i) {
        auto* shape = static_cast<cocos2d::Node*>(list->getObjectAtIndex(i));
        if (manager)
            manager->remove(shape);
        // Leaves the parent even without a manager. The list keeps the shapes alive through the
        // loop and lets go of them only afterwards.
        shape->removeFromParent();
    }
    list->removeAllObjects();
}

void Player::removeDisplayTimelineAll()
{
    // Relies on the four types being consecutive numbers from wall to connect, as the other loops
    // over the types do.
    for (int type = kTimelineWall; type <= kTimelineConnect; ++type)
        removeDisplayTimeline(type);
}

void Player::setVisibleTimeline(int type, bool visible)
{
    cocos2d::__Array* list = getTimelineList(type);
    for (ssize_t i = 0; list && i < list->count(); ++i)
        static_cast<cocos2d::Node*>(list->getObjectAtIndex(i))->setVisible(visible);
    if (visible) {
        _shapesMayShow = true;
        // Hidden shapes are not kept up to date, so they get their present corners in the same
        // call that shows them.
        updateDisplayTimeline();
    }
}

bool Player::isAnyTimelineShapeVisible() const
{
    // Asked every update: the four lists and their shapes are looked at only after a shape was shown.
    if (!_shapesMayShow)
        return false;
    for (const cocos2d::__Array* list :
         {getTimelineWallList(), getTimelineHitList(), getTimelineAttackList(), getTimelineConnectList()}) {
        for (cocos2d::Ref* shape : *list) {
            if (static_cast<cocos2d::Node*>(shape)->isVisible())
                return true;
        }
    }
    // Remembers that nothing shows, so later updates return at the first test. A shape made
    // visible without going through setVisibleTimeline would therefore not be noticed.
    _shapesMayShow = false;
    return false;
}

void Player::setVisibelTimelineAll(bool visible)
{
    for (int type = kTimelineWall; type <= kTimelineConnect; ++type)
        setVisibleTimeline(type, visible);
}

} // namespace vexa
