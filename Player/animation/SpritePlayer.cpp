/*
 * Joins a sprite to the motion that animates it: switchMotion installs the callbacks through which
 * the motion hands over image, flip, opacity, colour and transform. Position, scale and rotation
 * set from outside are stored in their own fields, apart from the motion's inner values, and each
 * change is followed by its updateReal call. The rest works out a cell's size from project data
 * and keeps an optional debug rectangle as large as the content.
 */
#include "animation/SpritePlayer.h"

#include "GameManager.h"
#include "data/ImageData.h"
#include "data/ProjectData.h"
#include "scene/PrimitiveNode.h"

#include <string>

namespace vexa {

void SpritePlayer::setPosition(float x, float y)
{
    _nodePosition.set(x, y);
    updateRealPosition();
}

void SpritePlayer::getPosition(float* x, float* y) const
{
    // Either pointer may be null when the caller wants one coordinate.
    if (x)
        *x = _nodePosition.x;
    if (y)
        *y = _nodePosition.y;
}

void SpritePlayer::setScale(float x, float y)
{
    _nodeScale.set(x, y);
    updateRealScale();
}

void SpritePlayer::setRotation(float rotation)
{
    _nodeRotation = rotation;
    updateRealRotation();
}

// Makes the motion current and returns it, or returns null for an unknown id and leaves the
// current motion selected. SSPlayer passes withImage as false because it draws its own quads, and
// it replaces the flip callbacks afterwards, so those must be set after this call.
AnimationMotion* SpritePlayer::switchMotion(int motionId, bool withImage)
{
    bool ignored = false;
    if (AnimationMotion* current = getCurrentAnimationMotion()) {
        // Read before it is cleared, so the flag passes to the new motion and survives switching
        // to the same one.
        ignored = current->getIgnored();
        current->setIgnored(false);
    }
    auto* motion = getAnimationMotionList()
                       ? dynamic_cast<AnimationMotion*>(getAnimationMotionList()->objectForKey(motionId))
                       : nullptr;
    if (!motion)
        return nullptr;
    if (withImage) {
        motion->frameImageCallback = [this](cocos2d::SpriteFrame* frame, const cocos2d::Rect& rect) {
            if (frame)
                setSpriteFrame(frame);
            // Must follow setSpriteFrame, which applies the frame's own rectangle. With a null
            // frame the texture stays and the rectangle alone changes.
            setTextureRect(rect);
        };
    }
    motion->flipXCallback = [this](bool flip) { setFlippedX(flip); };
    motion->flipYCallback = [this](bool flip) { setFlippedY(flip); };
    // The motion passes its frame's values on every update. The shown opacity and colour follow
    // the parent's through the cascade, so setting the sprite's own again to the same changes nothing.
    motion->alphaCallback = [this](uint8_t alpha) {
        if (alpha != getOpacity())
            setOpacity(alpha);
    };
    motion->colorCallback = [this](uint8_t r, uint8_t g, uint8_t b) {
        const cocos2d::Color3B color(r, g, b);
        if (color != getColor())
            setColor(color);
    };
    motion->scaleCallback = [this](float x, float y) { setInnerScale(x, y); };
    motion->rotationCallback = [this](float rotation) { setInnerRotation(rotation); };
    motion->offsetCallback = [this](float x, float y) { setOffset(x, y); };
    motion->centerCallback = [this](float x, float y) {
        const cocos2d::Size size = getContentSize();
        // The centre in pixels becomes a fraction of the content size with y negated: (50, -25) in
        // 200 x 100 gives (0.25, 0.25). An empty size skips this division, but setCenter still
        // gets the values.
        if (getDisplayNode() && size.width > 0.0f && size.height > 0.0f)
            getDisplayNode()->setAnchorPoint(cocos2d::Vec2(x / size.width, -(y / size.height)));
        setCenter(x, y);
    };
    motion->setIgnored(ignored);
    setCurrentAnimationMotion(motion);
    return motion;
}

cocos2d::Size SpritePlayer::cellSize(int motionId, int directionId) const
{
    data::AnimationData* animation = getAnimationData();
    data::MotionData* motion = animation ? animation->getMotionData(motionId) : nullptr;
    auto* direction = motion && motion->getDirectionList()
                          ? dynamic_cast<data::DirectionData*>(motion->getDirectionList()->objectForKey(directionId))
                          : nullptr;
    // A direction is found only through the animation, so animation is not null here.
    data::ResourceInfoData* resource = direction ? animation->getResourceInfoData(direction->getResourceInfoId()) : nullptr;
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::ImageData* image =
        resource && project ? project->getImageData(static_cast<int>(resource->getImageId())) : nullptr;
    // Division counts from data may be 0: no cells then.
    if (!image || resource->getHDivCount() == 0 || resource->getVDivCount() == 0)
        return cocos2d::Size::ZERO;
    // Whole-number division drops the remainder: a 100 pixel wide texture in 3 columns gives cells
    // 33 wide.
    return cocos2d::Size(static_cast<float>(image->getTexWidth() / static_cast<int>(resource->getHDivCount())),
                         static_cast<float>(image->getTexHeight() / static_cast<int>(resource->getVDivCount())));
}

PrimitiveNode* SpritePlayer::getDebugNode() const
{
    // Asked every update: the name is made into a string once, so most children differ by length.
    static const std::string name(DebugDisplayName);
    // Spares the walk through the children when none is named.
    if (!_hasNamedChild)
        return nullptr;
    for (cocos2d::Node* child : getChildren()) {
        if (child->getName() == name)
            return dynamic_cast<PrimitiveNode*>(child);
    }
    return nullptr;
}

void SpritePlayer::setVisibleDebugDisplay(bool visible)
{
    if (PrimitiveNode* node = getDebugNode())
        node->setVisible(visible);
}

void SpritePlayer::updateDebugDisplay()
{
    // Repeated on update because play can change the content size.
    if (PrimitiveNode* node = getDebugNode())
        node->setRectangle(0.0f, 0.0f, getContentSize().width, getContentSize().height);
}

} // namespace vexa
