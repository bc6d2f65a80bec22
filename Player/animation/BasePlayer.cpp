#include "animation/BasePlayer.h"

#include "RetainInto.h"
#include "base/ccMacros.h"

namespace vexa {

const char* const BasePlayer::DebugDisplayName = "DebugDisplay";

BasePlayer::~BasePlayer()
{
    _displayNode = nullptr;
    CC_SAFE_RELEASE(_animationData);
    CC_SAFE_RELEASE(_currentAnimationMotion);
    CC_SAFE_RELEASE(_animationMotionList);
}

void BasePlayer::setAnimationData(data::AnimationData* data) { retainInto(_animationData, data); }
void BasePlayer::setCurrentAnimationMotion(AnimationMotion* motion) { retainInto(_currentAnimationMotion, motion); }
void BasePlayer::setAnimationMotionList(cocos2d::__Dictionary* list) { retainInto(_animationMotionList, list); }

void BasePlayer::buildMotions(data::AnimationData* animation, data::ResourceInfoData* resourceInfo)
{
    auto* motions = cocos2d::__Dictionary::create();
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(animation ? animation->getMotionList() : nullptr, element)
    {
        auto* motionData = dynamic_cast<data::MotionData*>(element->getObject());
        if (AnimationMotion* motion = motionData ? AnimationMotion::create(motionData, resourceInfo) : nullptr)
            motions->setObject(motion, static_cast<intptr_t>(motionData->getId()));
    }
    setAnimationData(animation);
    setAnimationMotionList(motions);
}

void BasePlayer::setOffset(float x, float y)
{
    if (_offset == cocos2d::Vec2(x, y))
        return;
    _offset.set(x, y);
    updateRealPosition();
}

void BasePlayer::setOrigin(float x, float y)
{
    if (_origin == cocos2d::Vec2(x, y))
        return;
    _origin.set(x, y);
    updateRealPosition();
}

void BasePlayer::setCenter(float x, float y)
{
    if (_center == cocos2d::Vec2(x, y))
        return;
    _center.set(x, y);
    updateRealPosition();
}

void BasePlayer::setInnerScale(float x, float y)
{
    _innerScale.set(x, y);
    updateRealScale();
}

void BasePlayer::setInnerRotation(float rotation)
{
    _innerRotation = rotation;
    updateRealRotation();
}

cocos2d::Vec2 BasePlayer::getRealPosition() const
{
    // Offset and centre are measured downwards, the node's position upwards.
    return cocos2d::Vec2(_nodePosition.x + _origin.x + _offset.x + _center.x,
                         _nodePosition.y + _origin.y - _offset.y - _center.y);
}

cocos2d::Vec2 BasePlayer::getRealScale() const
{
    return cocos2d::Vec2(_innerScale.x * _nodeScale.x, _innerScale.y * _nodeScale.y);
}

void BasePlayer::updateRealPosition()
{
    if (onPositionChanged) {
        const cocos2d::Vec2 real = getRealPosition();
        onPositionChanged(real.x, real.y);
    }
}

void BasePlayer::updateRealScale()
{
    if (onScaleChanged) {
        const cocos2d::Vec2 real = getRealScale();
        onScaleChanged(real.x, real.y);
    }
}

void BasePlayer::updateRealRotation()
{
    if (onRotationChanged)
        onRotationChanged(getRealRotation());
}

void BasePlayer::setFixedFrameNo(int frameNo)
{
    AnimationMotion* motion = _currentAnimationMotion;
    if (!motion)
        return;
    int old = motion->getFixedFrameNo();
    motion->setFixedFrameNo(frameNo);
    if (frameNo >= 0)
        return;
    AnimationDirection* direction = motion->getCurrentDirection();
    if (!direction)
        return;
    if (old >= direction->getAnimationFrameCount())
        old = direction->getAnimationFrameCount() - 1;
    if (old < 0)
        return;
    // Resume from the end of the frame that was held.
    const int end = direction->getAnimationFrame(old)->getEndFrameCount();
    motion->setKeepPosition(true);
    motion->setElapsed300(static_cast<float>(end));
    motion->setPlayTime(static_cast<float>(end) / 300.0f);
}

int BasePlayer::getFixedFrameNo() const
{
    return _currentAnimationMotion ? _currentAnimationMotion->getFixedFrameNo() + 1 : -1;
}

bool BasePlayer::isNowPlaying(int motionId, int directionId) const
{
    const AnimationMotion* motion = _currentAnimationMotion;
    if (!motion || !motion->getMotionData() || !motion->getCurrentDirection())
        return false;
    const data::DirectionData* direction = motion->getCurrentDirection()->getDirectionData();
    return static_cast<int>(motion->getMotionData()->getId()) == motionId && direction &&
           static_cast<int>(direction->getId()) == directionId;
}

} // namespace vexa
