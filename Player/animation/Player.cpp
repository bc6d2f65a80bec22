#include "animation/Player.h"

#include "GameManager.h"
#include "animation/GifPlayer.h"
#include "animation/ImagePlayer.h"
#include "data/AnimationOnlyData.h"
#include "data/AnimationInfoData.h"
#include "data/ImageData.h"
#include "data/ProjectData.h"
#include "math/Vec3.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace vexa {

namespace {

constexpr int kDataTypeGif = 1;

int nextPowerOfTwo(int value)
{
    if (value <= 0 || (value & (value - 1)) == 0)
        return value;
    int side = 1;
    while (side < value)
        side <<= 1;
    return side;
}

bool typeMatches(int wanted, int type)
{
    if (wanted == Player::kTimelineAll)
        return true;
    if (wanted == Player::kTimelineAllButConnect)
        return type != Player::kTimelineConnect;
    return wanted == type;
}

// Every node below the root, depth first in child order.
void updateTree(cocos2d::Node* node, float dt)
{
    for (cocos2d::Node* child : node->getChildren()) {
        child->update(dt);
        updateTree(child, dt);
    }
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
    removeBasePlayer();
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
    if (!getOriginNode() || !getAutoGenerationCenterNode() || !getAutoGenerationNode() || !getCenterNode() ||
        !getVisibleCtrlNode() || !getTransformNode())
        return false;
    addChild(getOriginNode());
    getOriginNode()->addChild(getAutoGenerationCenterNode());
    getAutoGenerationCenterNode()->addChild(getAutoGenerationNode());
    getAutoGenerationNode()->addChild(getCenterNode());
    getCenterNode()->addChild(getVisibleCtrlNode());
    return true;
}

data::DirectionData* Player::directionData(int motionId, int directionId) const
{
    data::MotionData* motion = getAnimationData() ? getAnimationData()->getMotionData(motionId) : nullptr;
    cocos2d::__Dictionary* directions = motion ? motion->getDirectionList() : nullptr;
    return directions ? dynamic_cast<data::DirectionData*>(directions->objectForKey(directionId)) : nullptr;
}

AnimationDirection* Player::getCurrentDirection() const
{
    AnimationMotion* motion = _basePlayer ? _basePlayer->getCurrentAnimationMotion() : nullptr;
    return motion ? motion->getCurrentDirection() : nullptr;
}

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

bool Player::compareResourceInfo(int motionId, int directionId) const
{
    const int wanted = getResourceInfoId(motionId, directionId);
    if (!getCurrentDirection())
        return wanted != -1;
    return wanted != getCurrentResourceInfoId();
}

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
        if (imageData && info->getHDivCount() > 0 && info->getVDivCount() > 0) {
            const int width = imageData->getTexWidth() / static_cast<int>(info->getHDivCount());
            const int height = imageData->getTexHeight() / static_cast<int>(info->getVDivCount());
            maxSide = std::max(width, height);
            getVisibleCtrlNode()->setContentSize(cocos2d::Size(static_cast<float>(width), static_cast<float>(height)));
        }
    } else {
        data::AnimationOnlyData* only = project->getAnimationOnlyData(static_cast<int>(info->getImageId()));
        if (!only)
            return;
        cocos2d::__Array* infos = only->getAnimationInfoList();
        for (ssize_t i = 0; infos && i < infos->count(); ++i) {
            auto* entry = dynamic_cast<data::AnimationInfoData*>(infos->getObjectAtIndex(i));
            if (entry && std::max(entry->getImageWidth(), entry->getImageHeight()) > maxSide) {
                maxSide = std::max(entry->getImageWidth(), entry->getImageHeight());
                getVisibleCtrlNode()->setContentSize(cocos2d::Size(static_cast<float>(entry->getImageWidth()),
                                                                   static_cast<float>(entry->getImageHeight())));
            }
        }
        // SpriteStudio animations have no player of their own yet: they show nothing.
        if (only->getDataType() != kDataTypeGif)
            return;
        GifPlayer* gif = GifPlayer::createWithAnimationData(getAnimationData(), info);
        if (!gif)
            return;
        node = gif;
        setType(BasePlayer::kTypeGif);
    }
    getVisibleCtrlNode()->addChild(node);
    setNodePlayer(node);
    _basePlayer = dynamic_cast<BasePlayer*>(node);
    const int side = nextPowerOfTwo(maxSide);
    setRenderTextureSize(cocos2d::Size(static_cast<float>(side), static_cast<float>(side)));
    _basePlayer->onPositionChanged = [this](float x, float y) {
        getCenterNode()->setPosition(std::trunc(x), std::trunc(y));
    };
    _basePlayer->onScaleChanged = [this](float x, float y) { getVisibleCtrlNode()->setScale(x, y); };
    _basePlayer->onRotationChanged = [this](float r) { getVisibleCtrlNode()->setRotation(r); };
    _basePlayer->setDisplayNode(getVisibleCtrlNode());
    node->addChild(getTransformNode());
    markTimelineTransformDirty();
}

void Player::removeBasePlayer()
{
    if (getTransformNode())
        getTransformNode()->removeFromParent();
    if (getNodePlayer())
        getNodePlayer()->removeFromParent();
    setNodePlayer(nullptr);
    _basePlayer = nullptr;
    setType(BasePlayer::kTypeNone);
}

void Player::play(int motionId, int directionId, bool keepTime)
{
    if (motionId < 0) {
        removeBasePlayer();
        return;
    }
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
    if (!_basePlayer)
        return;
    _pendingMotionId = _pendingDirectionId = -1;
    AnimationMotion* current = _basePlayer->getCurrentAnimationMotion();
    const bool sameMotion = current && current->getMotionData() &&
                            static_cast<int>(current->getMotionData()->getId()) == motionId;
    _basePlayer->play(motionId, directionId, keepTime && sameMotion ? current->getPlayTime() : 0.0f);
    setContentSize(getNodePlayer()->getContentSize());
    update(0.0f);
}

void Player::stopAnimeContinuePlaying()
{
    _continuePlaying = false;
    if (_pendingMotionId >= 0 && _pendingDirectionId >= 0)
        play(_pendingMotionId, _pendingDirectionId, false);
}

void Player::update(float dt)
{
    updateTree(this, dt);
    if (getNodePlayer())
        setContentSize(getNodePlayer()->getContentSize());
    markTimelineTransformDirty();
}

void Player::setPosition(float x, float y, bool realOnly)
{
    const cocos2d::Vec2 real(x, y);
    const bool changed = real != _realPosition;
    _realPosition = real;
    if (!realOnly)
        cocos2d::Node::setPosition(std::trunc(x), std::trunc(y));
    if (changed)
        markTimelineTransformDirty();
}

cocos2d::Vec2 Player::addPosition(const cocos2d::Vec2& delta)
{
    const cocos2d::Vec2 before = _realPosition;
    setPosition(_realPosition + delta, false);
    return before;
}

cocos2d::Vec2 Player::getCenterNodePosition() const
{
    return _realPosition + getCenterNode()->getPosition();
}

void Player::setRotation(float rotation)
{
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

void Player::setCenterRotation(float rotation)
{
    float base = 0.0f;
    if (isAutoGeneration()) {
        data::ProjectData* project = GameManager::getInstance()->getProjectData();
        base = project && project->getGameType() != data::ProjectData::SideView ? -180.0f : -90.0f;
    }
    float angle = base + rotation;
    if (angle < 0.0f)
        angle += 360.0f;
    getAutoGenerationNode()->setRotation(angle);
    markTimelineTransformDirty();
}

float Player::getCenterRotation() const
{
    return getAutoGenerationCenterNode()->getRotation();
}

float Player::addCenterRotation(float delta)
{
    const float before = getCenterRotation();
    setCenterRotation(before + delta);
    return before;
}

float Player::getAutoGenerationRotation() const
{
    return getAutoGenerationNode()->getRotation();
}

cocos2d::Vec2 Player::toLayer(const cocos2d::Vec2& point) const
{
    cocos2d::Vec3 world;
    _transformNodeToWorld.transformPoint(cocos2d::Vec3(point.x, point.y, 0.0f), &world);
    cocos2d::Vec3 layer;
    _layerTranslation.transformPoint(world, &layer);
    // The node draws at whole units; areas follow the exact position.
    const cocos2d::Vec2 fraction = _realPosition - getDispPosition();
    return cocos2d::Vec2(layer.x, layer.y) + fraction;
}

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
    const cocos2d::Vec2 up(0.0f, (bits & kCollidedUp) ? m : 0.0f);
    const cocos2d::Vec2 down(0.0f, (bits & kCollidedDown) ? -m : 0.0f);
    const cocos2d::Vec2 left((bits & kCollidedLeft) ? -m : 0.0f, 0.0f);
    const cocos2d::Vec2 right((bits & kCollidedRight) ? m : 0.0f, 0.0f);
    const cocos2d::Vec2 uL = up + left, uR = up + right, lR = down + right, lL = down + left;
    if (_timelineTransformDirty) {
        _transformNodeToWorld = getTransformNode()->getNodeToWorldTransform();
        _layerTranslation = cocos2d::Mat4::IDENTITY;
        // The object's layer: the parent of the object that holds this node.
        cocos2d::Node* object = getParent();
        cocos2d::Node* layer = object ? object->getParent() : nullptr;
        if (layer) {
            const cocos2d::Vec3 at = layer->getPosition3D();
            cocos2d::Mat4::createTranslation(-at.x, -at.y, -at.z, &_layerTranslation);
        }
        _timelineTransformDirty = false;
    }
    const float H = getContentSize().height;
    const cocos2d::Vec2 o = _basePlayer ? _basePlayer->getOriginOffset() : cocos2d::Vec2::ZERO;
    const cocos2d::Vec2 p(o.x + r.origin.x, H - (o.y + r.origin.y));
    const float w = r.size.width;
    const float h = r.size.height;
    switch (type) {
    case kTimelineWall: {
        // Wall boxes stay axis-aligned: scaled, never rotated.
        const cocos2d::Vec2 c = toLayer(cocos2d::Vec2(p.x + w / 2.0f, p.y - h / 2.0f));
        cocos2d::Vec3 scale;
        _transformNodeToWorld.getScale(&scale);
        const float W = scale.x * w;
        const float Hh = scale.y * h;
        quad[0] = c + lL + cocos2d::Vec2(-W / 2.0f, -Hh / 2.0f);
        quad[1] = c + lR + cocos2d::Vec2(W / 2.0f, -Hh / 2.0f);
        quad[2] = c + uR + cocos2d::Vec2(W / 2.0f, Hh / 2.0f);
        quad[3] = c + uL + cocos2d::Vec2(-W / 2.0f, Hh / 2.0f);
        return true;
    }
    case kTimelineHit:
    case kTimelineAttack:
        quad[0] = toLayer(p + uL);
        quad[1] = toLayer(p + uR + cocos2d::Vec2(w, 0.0f));
        quad[2] = toLayer(p + lR + cocos2d::Vec2(w, -h));
        quad[3] = toLayer(p + lL + cocos2d::Vec2(0.0f, -h));
        return true;
    case kTimelineConnect: {
        const cocos2d::Vec2 point = toLayer(p);
        for (int i = 0; i < 4; ++i)
            quad[i] = point;
        return true;
    }
    default:
        return false;
    }
}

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

void Player::convertToLayerSpaceTimelineVertex4List(int type, std::vector<Vertex4>& out, int bits, int margin)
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
            out.push_back(quad);
    }
}

bool Player::getTimelineBackside(int timelineId) const
{
    AnimationDirection* direction = getCurrentDirection();
    if (timelineId < 0 || !direction || !direction->getAnimationTimelineList())
        return false;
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
        if (info && info->getTimelineType() == type && info->getAreaList() && info->getAreaList()->count() > 0)
            ++count;
    }
    return count;
}

} // namespace vexa
