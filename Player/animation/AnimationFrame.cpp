/*
 * Pairs a frame's data with the cell it shows of a divided still image. init stores the data,
 * works out the cell and cuts a sprite frame; it succeeds even without a picture, so such a frame
 * still takes its place in the direction's timing.
 */
#include "animation/AnimationFrame.h"

#include "GameManager.h"
#include "data/ImageData.h"
#include "data/ProjectData.h"
#include "renderer/CCTexture2D.h"

#include <new>

namespace vexa {

AnimationFrame* AnimationFrame::create(data::FrameData* frameData, data::ResourceInfoData* resourceInfo)
{
    auto* result = new (std::nothrow) AnimationFrame();
    if (result && result->init(frameData, resourceInfo)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool AnimationFrame::init(data::FrameData* frameData, data::ResourceInfoData* resourceInfo)
{
    // Set before the early returns, because AnimationMotion reads the data of frames without a
    // picture too.
    setFrameData(frameData);
    if (!frameData || !resourceInfo || !resourceInfo->getImage())
        return true;
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::ImageData* image = project ? project->getImageData(static_cast<int>(resourceInfo->getImageId())) : nullptr;
    // An image without divisions has no cells to cut.
    if (!image || resourceInfo->getHDivCount() == 0 || resourceInfo->getVDivCount() == 0)
        return true;
    // Whole-number division: a texture 256 pixels wide in 4 columns has cells of 64, and tile 2
    // starts at x = 128.
    const int cellWidth = image->getTexWidth() / static_cast<int>(resourceInfo->getHDivCount());
    const int cellHeight = image->getTexHeight() / static_cast<int>(resourceInfo->getVDivCount());
    const cocos2d::Rect rect(static_cast<float>(frameData->getImageTileX() * cellWidth),
                             static_cast<float>(frameData->getImageTileY() * cellHeight), static_cast<float>(cellWidth),
                             static_cast<float>(cellHeight));
    cocos2d::SpriteFrame* sprite = cocos2d::SpriteFrame::create(
        image->getFilename(), rect, false, cocos2d::Vec2::ZERO, cocos2d::Size(rect.size.width, rect.size.height));
    // Nearest-pixel sampling keeps neighbouring cells from bleeding in when scaled; it applies to
    // the whole texture.
    if (sprite && sprite->getTexture())
        sprite->getTexture()->setAliasTexParameters();
    setSpriteFrame(sprite);
    setRect(rect);
    return true;
}

} // namespace vexa
