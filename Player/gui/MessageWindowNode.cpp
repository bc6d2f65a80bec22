/*
 * Draws a message window's background as child nodes around its own origin. The two kinds of
 * settings share one creation template, and each init feeds its own getters into the same build
 * call, which draws a template, a picture or nothing and then sets the content size.
 * MessageWindowUi::windowSize reads that size, so it is set even where nothing was drawn.
 */
#include "gui/MessageWindowNode.h"

#include "GameManager.h"
#include "data/ImageData.h"
#include "data/ObjectCommandMessageShowData.h"
#include "data/ObjectCommandScrollMessageShowData.h"
#include "data/ProjectData.h"

#include "2d/CCDrawNode.h"
#include "2d/CCSprite.h"

#include <new>

namespace vexa {

namespace {
// The settings deliver the kind as a plain number that is compared with these values, so they
// cannot be renumbered on their own.
enum EnumBackground { kBackgroundNone = -1, kBackgroundTemplate = 0, kBackgroundImage = 1 };
} // namespace

// The type of the settings selects the init overload at compile time. Null settings or a failed
// init give null. The node is autoreleased, so the caller has to add it to a parent or retain it.
template <class Settings>
MessageWindowNode* MessageWindowNode::createWith(Settings* settings)
{
    auto* node = new (std::nothrow) MessageWindowNode();
    if (node && settings && node->init(settings)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

MessageWindowNode* MessageWindowNode::create(data::ObjectCommandMessageShowData* settings)
{
    return createWith(settings);
}

MessageWindowNode* MessageWindowNode::create(data::ObjectCommandScrollMessageShowData* settings)
{
    return createWith(settings);
}

bool MessageWindowNode::init(data::ObjectCommandMessageShowData* settings)
{
    build(settings->getWindowType(), settings->getTemplateId(), settings->getImageId(),
          settings->getWindowTransparency(), static_cast<float>(settings->getWindowWidth()),
          static_cast<float>(settings->getWindowHeight()));
    return true;
}

bool MessageWindowNode::init(data::ObjectCommandScrollMessageShowData* settings)
{
    build(settings->getBackgroundType(), settings->getTemplateId(), settings->getImageId(),
          settings->getBackgroundTransparency(), static_cast<float>(settings->getBackgroundWidth()),
          static_cast<float>(settings->getBackgroundHeight()));
    return true;
}

void MessageWindowNode::build(int type, int templateId, int imageId, int transparency, float width, float height)
{
    switch (type) {
    case kBackgroundTemplate:
        drawTemplate(templateId, width, height, transparency);
        break;
    case kBackgroundImage:
        // A negative image id draws nothing, but the window still gets its size below.
        if (imageId >= 0)
            drawImage(imageId, width, height, transparency);
        break;
    case kBackgroundNone:
        break;
    default:
        // An unknown kind of background has no size.
        setContentSize(cocos2d::Size::ZERO);
        return;
    }
    setContentSize(cocos2d::Size(width, height));
}

void MessageWindowNode::drawTemplate(int templateId, float width, float height, int transparency)
{
    // Percent of transparency is turned into opacity: 30 gives an alpha of 0.7.
    const float alpha = static_cast<float>(100 - transparency) * 0.01f;
    const bool black = templateId == kTemplateWhiteFrame || templateId == kTemplateBlack;
    const cocos2d::Color4F fill = black ? cocos2d::Color4F(0.0f, 0.0f, 0.0f, alpha) : cocos2d::Color4F(1.0f, 1.0f, 1.0f, alpha);
    // The corners lie around the origin: 200 x 100 runs from (-100, 50) to (100, -50), which puts
    // the window's centre at the node's position.
    const cocos2d::Vec2 topLeft(-width / 2.0f, height / 2.0f);
    const cocos2d::Vec2 bottomRight(width / 2.0f, -height / 2.0f);
    cocos2d::DrawNode* plate = cocos2d::DrawNode::create(2.0f);
    plate->drawSolidRect(topLeft, bottomRight, fill);
    addChild(plate);
    if (templateId == kTemplateWhiteFrame) {
        // The outline is a second node added after the plate, so it is drawn over the fill.
        cocos2d::DrawNode* frame = cocos2d::DrawNode::create(2.0f);
        frame->drawRect(topLeft, bottomRight, cocos2d::Color4F(1.0f, 1.0f, 1.0f, alpha));
        addChild(frame);
    }
}

void MessageWindowNode::drawImage(int imageId, float width, float height, int transparency)
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::ImageData* image = project ? project->getImageData(imageId) : nullptr;
    cocos2d::Sprite* sprite = image ? cocos2d::Sprite::create(image->getFilename()) : nullptr;
    // A missing picture leaves the window without a background but not without a size, which build
    // sets afterwards.
    if (!sprite)
        return;
    sprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    // The cast drops the fraction: 50 percent gives 127.5 and so 127. The percentage has to lie
    // within 0 to 100 for the result to fit the byte.
    sprite->setOpacity(static_cast<uint8_t>(static_cast<float>(100 - transparency) * 0.01f * 255.0f));
    sprite->setContentSize(cocos2d::Size(width, height));
    addChild(sprite);
}

} // namespace vexa
