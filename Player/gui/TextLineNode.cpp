/*
 * Turns one line of UTF-8 text into a row of labels, one per code point, and measures it. init()
 * moves x to the right by each letter's scaled width and the letter spacing, and the end position
 * becomes the content width that the text layout relies on. A line that is empty or cannot be
 * decoded still gives a node, one without letters.
 */
#include "gui/TextLineNode.h"

#include "GameManager.h"
#include "data/FontData.h"
#include "data/ImageData.h"
#include "data/ProjectData.h"
#include "gui/FontManager.h"

#include "2d/CCLabel.h"
#include "base/ccUTF8.h"

#include <algorithm>
#include <new>

namespace vexa {

TextLineNode* TextLineNode::create(const std::string& line, data::FontData* fontData, int letterSpace)
{
    auto* node = new (std::nothrow) TextLineNode();
    if (node && node->init(line, fontData, letterSpace)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool TextLineNode::isZenkaku(const std::string& character)
{
    if (character.empty())
        return false;
    // The first byte decides. As a signed char, the bytes of non-ASCII UTF-8 are negative, so one
    // comparison catches them along with the control characters: "é" starts with 0xC3, which is
    // -61.
    const auto first = static_cast<signed char>(character[0]);
    return first < 32 || first == 127;
}

float TextLineNode::letterScale(data::FontData* fontData, const std::string& character)
{
    if (!fontData->getImageFontFlag() || fontData->getFixedWidth())
        return 1.0f;
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::ImageData* image = project ? project->getImageData(fontData->getImageId()) : nullptr;
    const int count = fontData->getHorzDivCount();
    // Without an image or columns the cell width is 0, and the letter gets scale 0 and takes up no
    // width.
    const int cellWidth = image && count != 0 ? image->getTexWidth() / count : 0;
    if (cellWidth == 0)
        return 0.0f;
    const int target = isZenkaku(character) ? fontData->getZenkakuWidth() : fontData->getHankakuWidth();
    // A texture 320 wide with 16 columns has cells of 20; a half width of 10 gives a scale of 0.5.
    return static_cast<float>(target) / static_cast<float>(cellWidth);
}

bool TextLineNode::init(const std::string& line, data::FontData* fontData, int letterSpace)
{
    setNodeList(cocos2d::__Array::create());
    FontManager* fonts = FontManager::getInstance();
    std::u32string letters;
    if (line.empty() || !fontData || !cocos2d::StringUtils::UTF8ToUTF32(line, letters)) {
        // A blank line in an image font keeps the font's height, so it still takes up room between
        // its neighbours.
        const bool cellHigh = line.empty() && fontData && fontData->getImageFontFlag();
        setContentSize(cocos2d::Size(0.0f, cellHigh ? fonts->getImageFontHeight(fontData) : 0.0f));
        return true;
    }
    float x = 0.0f;
    float firstWidth = 0.0f;
    float height = 0.0f;
    for (size_t i = 0; i < letters.size(); ++i) {
        std::string character;
        cocos2d::StringUtils::UTF32ToUTF8(letters.substr(i, 1), character);
        cocos2d::Label* label = fonts->createWithFontData(character, fontData);
        // A letter without a label adds neither width nor spacing.
        if (!label)
            continue;
        addChild(label);
        // Anchored at its left edge, a label stays at x when it is scaled.
        label->setAnchorPoint(cocos2d::Vec2::ZERO);
        label->setAlignment(cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::CENTER);
        label->setPositionX(x);
        const float scale = letterScale(fontData, character);
        if (scale != 1.0f)
            label->setScaleX(scale);
        // The content size does not include the node's scale, so the scale is multiplied in here.
        x += label->getContentSize().width * scale;
        if (getNodeList()->count() == 0)
            firstWidth = x;
        if (i + 1 < letters.size())
            x += static_cast<float>(letterSpace);
        height = std::max(height, label->getContentSize().height);
        getNodeList()->addObject(label);
    }
    // Negative spacing can pull x to 0 or below: two letters of 10 with -30 end at -10, and the
    // first letter's width of 10 is used.
    setContentSize(cocos2d::Size(x > 0.0f ? x : firstWidth, height));
    return true;
}

} // namespace vexa
