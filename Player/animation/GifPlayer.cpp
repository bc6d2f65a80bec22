/*
 * Plays a GIF as a sprite whose texture is replaced when another picture is due. Initialisation
 * decodes the file, starts with a transparent texture of the canvas size and builds the motions.
 * play puts the motion and the GIF at the same time, and update moves both on, so that the
 * motion's effects and the GIF's pictures run side by side. play and update use the GIF without a
 * null check, so it has to be set before them.
 */
#include "animation/GifPlayer.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "base/ccMacros.h"
#include "data/AnimationOnlyData.h"
#include "data/ProjectData.h"
#include "renderer/CCTexture2D.h"

#include <new>
#include <vector>

namespace vexa {

GifPlayer* GifPlayer::createWithAnimationData(data::AnimationData* animation, data::ResourceInfoData* resourceInfo)
{
    auto* result = new (std::nothrow) GifPlayer();
    if (result && result->initWithAnimationData(animation, resourceInfo)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

GifPlayer::~GifPlayer()
{
    CC_SAFE_RELEASE(_gifAnimation);
}

void GifPlayer::setGifAnimation(GifAnimation* gif)
{
    CC_SAFE_RETAIN(gif);
    CC_SAFE_RELEASE(_gifAnimation);
    _gifAnimation = gif;
}

bool GifPlayer::initWithFilename(const std::string& path)
{
    std::string problem;
    GifAnimation* gif = GifAnimation::create(path, &problem);
    if (!gif) {
        FileReadReport::report(path, "the GIF animation: " + problem);
        return false;
    }
    // create returns an autoreleased object, so it is retained here before the pool can drop it.
    setGifAnimation(gif);
    // Transparent until the first picture shows.
    const std::vector<uint8_t> clear(static_cast<size_t>(gif->getWidth()) * gif->getHeight() * 4, 0);
    auto* texture = new (std::nothrow) cocos2d::Texture2D();
    if (!texture)
        return false;
    const bool made = texture->initWithData(clear.data(), clear.size(), cocos2d::Texture2D::PixelFormat::RGBA8888,
                                            gif->getWidth(), gif->getHeight(),
                                            cocos2d::Size(static_cast<float>(gif->getWidth()),
                                                          static_cast<float>(gif->getHeight())));
    const bool ok = made && initWithTexture(texture);
    // The reference from new is given up whether or not the sprite could be initialised.
    texture->release();
    return ok;
}

bool GifPlayer::initWithAnimationData(data::AnimationData* animation, data::ResourceInfoData* resourceInfo)
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::AnimationOnlyData* file =
        project && resourceInfo ? project->getAnimationOnlyData(static_cast<int>(resourceInfo->getImageId())) : nullptr;
    if (!file || !initWithFilename(file->getFilename()))
        return false;
    setType(kTypeGif);
    buildMotions(animation, resourceInfo);
    return true;
}

void GifPlayer::play(int motionId, int directionId, float seconds)
{
    AnimationMotion* motion = switchMotion(motionId, false);
    if (!motion)
        return;
    const cocos2d::Size size = getContentSize();
    if (getAnimationData())
        setOrigin(getAnimationData()->calcOriginPosition(
            cocos2d::Size(static_cast<float>(static_cast<int>(size.width)), static_cast<float>(static_cast<int>(size.height)))));
    setAnchorPoint(_anchor);
    motion->play(directionId, seconds);
    // The play time is in seconds and the GIF's positions in 1/300 s: counting display frames
    // instead would start five times too early at 60 frames a second.
    _gifAnimation->seekSeconds(seconds);
    showBitmap(_gifAnimation->getCurrentBitmap());
}

void GifPlayer::update(float dt)
{
    AnimationMotion* motion = getCurrentAnimationMotion();
    // Without a current motion the GIF stands still as well.
    if (!motion)
        return;
    motion->update(dt);
    // showBitmap makes a new texture on each call, so it is called just when the frame index
    // changed; several display frames usually fall within one picture.
    if (_gifAnimation->advance(dt))
        showBitmap(_gifAnimation->getCurrentBitmap());
    updateDebugDisplay();
}

void GifPlayer::showBitmap(const GifFrame::Bitmap* bitmap)
{
    // With no bitmap, or when no texture can be made from it, the last picture stays.
    if (!bitmap)
        return;
    if (cocos2d::Texture2D* texture = bitmap->createTexture())
        setTexture(texture);
}

} // namespace vexa
