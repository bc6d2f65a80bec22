/*
 * Starts as a sprite without a texture and then plays by starting and updating the current motion;
 * unlike the GIF player it chooses no picture itself.
 */
#include "animation/ImagePlayer.h"

#include <new>

namespace vexa {

// Calls go through this pointer, so that setCreateWithAnimationData can put another creator in
// place; until then it is the one below.
ImagePlayer::CreateFunc ImagePlayer::createWithAnimationData = &ImagePlayer::_createWithAnimationData;

ImagePlayer* ImagePlayer::_createWithAnimationData(data::AnimationData* animation, data::ResourceInfoData* resourceInfo)
{
    auto* result = new (std::nothrow) ImagePlayer();
    if (result && result->initWithAnimationData(animation, resourceInfo)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool ImagePlayer::initWithAnimationData(data::AnimationData* animation, data::ResourceInfoData* resourceInfo)
{
    if (!initWithTexture(nullptr, cocos2d::Rect::ZERO))
        return false;
    setType(kTypeImage);
    buildMotions(animation, resourceInfo);
    return true;
}

void ImagePlayer::play(int motionId, int directionId, float seconds)
{
    AnimationMotion* motion = switchMotion(motionId, true);
    if (!motion)
        return;
    // The origin depends on the cell size of this motion and direction, so it is worked out again
    // on each play.
    if (getAnimationData())
        setOrigin(getAnimationData()->calcOriginPosition(cellSize(motionId, directionId)));
    setAnchorPoint(_anchor);
    motion->play(directionId, seconds);
}

void ImagePlayer::update(float dt)
{
    AnimationMotion* motion = getCurrentAnimationMotion();
    if (!motion)
        return;
    motion->update(dt);
    updateDebugDisplay();
}

} // namespace vexa
