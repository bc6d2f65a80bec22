/*
 * Lays a text out as line nodes and draws them into a render texture, the child that the node
 * shows. Both updateText() versions build the lines where needed, make a texture, place it and
 * draw line by line. placeRenderTex() also opens the texture for drawing, so the code after it has
 * to reach end(). The line nodes are kept in a list and not added as children, which lets the
 * scrolling version draw them again without a new layout.
 */
#include "gui/TextGui.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "data/FontData.h"
#include "data/ProjectData.h"
#include "gui/FontManager.h"
#include "gui/TextLineNode.h"

#include "2d/CCLabel.h"
#include "2d/CCRenderTexture.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace vexa {

namespace {

// The lines of a text; a final line feed starts no further line.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // "a\n\nb" gives "a", "" and "b", so blank lines inside the text are kept; "a\n" gives just
    // "a", and an empty text gives no line.
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            if (start < text.size())
                lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Moves the value away from zero in the direction of the factor; a centred side, with factor 0,
// ignores the padding.
float paddedBySign(float value, float factor, float padding)
{
    if (factor < 0.0f)
        return value - padding;
    if (factor > 0.0f)
        return value + padding;
    return value;
}

} // namespace

TextGui* TextGui::create(int fontId, const cocos2d::Color3B& color, uint8_t opacity)
{
    auto* text = new (std::nothrow) TextGui();
    if (text && text->init(fontId, color, opacity)) {
        text->autorelease();
        return text;
    }
    delete text;
    return nullptr;
}

TextGui::~TextGui() = default;

bool TextGui::init(int fontId, const cocos2d::Color3B& color, uint8_t opacity)
{
    _color = color;
    _opacity = opacity;
    // Lines start at the left edge of the block until setAlign() gives both block and lines the
    // same horizontal factor.
    _lineAlignX = 0.5f;
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::FontData* font = project && fontId >= 0 ? project->getFontData(fontId) : nullptr;
    if (!font && project && fontId >= 0)
        FileReadReport::report(GameManager::getInstance()->getProjectFilePath(),
                               "a text names the font " + std::to_string(fontId)
                                   + ", which the project does not have; it is not shown");
    if (!font)
        return false;
    setFontData(font);
    setLineNodeList(cocos2d::__Array::create());
    return true;
}

// Leaves the drawn texture as it is; the new factors count from the next updateText().
void TextGui::setAlign(float x, float y)
{
    _alignX = x;
    _alignY = y;
    _lineAlignX = x;
}

void TextGui::setRenderTex(cocos2d::RenderTexture* texture)
{
    _renderTex.reset(texture);
}

float TextGui::roundUpToEven(float value)
{
    const float rest = std::fmod(value, 2.0f);
    return rest != 0.0f ? value - rest + 2.0f : value;
}

void TextGui::clearText()
{
    // The texture is held twice, as a child and in _renderTex, so both have to be emptied.
    getLineNodeList()->removeAllObjects();
    setRenderTex(nullptr);
    removeAllChildren();
}

TextGui::Extent TextGui::buildLines(const std::string& text, int letterSpace, int lineSpace)
{
    FontManager::getInstance();
    Extent extent;
    float firstHeight = 0.0f;
    const std::vector<std::string> lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLineNode* line = TextLineNode::create(lines[i], getFontData(), letterSpace);
        if (!line)
            continue;
        // With the top left corner as anchor, the position passed to drawLine() is the line's
        // upper left corner.
        line->setAnchorPoint(cocos2d::Vec2(0.0f, 1.0f));
        getLineNodeList()->addObject(line);
        extent.widest = std::max(extent.widest, line->getContentSize().width);
        extent.total += line->getContentSize().height;
        if (i == 0)
            firstHeight = extent.total;
        // Spacing stands between lines only: three lines of 20 with a spacing of 5 make 70.
        if (i + 1 < lines.size())
            extent.total += static_cast<float>(lineSpace);
    }
    // A strongly negative spacing can use up the whole height: two lines of 20 with -50 make -10,
    // and the first line's 20 is taken instead.
    if (extent.total <= 0.0f)
        extent.total = firstHeight;
    return extent;
}

cocos2d::RenderTexture* TextGui::makeRenderTex(float width, float height)
{
    cocos2d::RenderTexture* texture = cocos2d::RenderTexture::create(static_cast<int>(width), static_cast<int>(height),
                                                                     cocos2d::Texture2D::PixelFormat::RGBA8888);
    if (!texture)
        return nullptr;
    addChild(texture);
    setRenderTex(texture);
    return texture;
}

void TextGui::placeRenderTex(float width, float height, float paddingX, float paddingY)
{
    // A render texture is centred on its position. A box 100 wide with padding 8 leaves 84, and
    // alignX 0.5 puts the centre at 42 + 8 = 50, so the texture covers 8 to 92.
    getRenderTex()->setPosition(paddedBySign(_alignX * width, _alignX, paddingX),
                                paddedBySign(_alignY * height, _alignY, paddingY));
    getRenderTex()->setVisible(true);
    // One point of a line is one texel of the texture: the default projection of a render texture.
    getRenderTex()->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
}

void TextGui::drawLine(cocos2d::Node* line, const cocos2d::Vec2& position)
{
    line->setPosition(position);
    // Colour and opacity go to each letter, because a node passes its own on to its children only
    // when cascading is switched on.
    for (cocos2d::Node* letter : line->getChildren()) {
        letter->setColor(_color);
        letter->setOpacity(_opacity);
    }
    // The line is not in the scene, so it is visited by hand while the texture is open.
    line->visit();
}

void TextGui::updateText(const std::string& text, int letterSpace, int lineSpace, float boxWidth, float boxHeight,
                         float paddingX, float paddingY)
{
    _letterSpace = letterSpace;
    _lineSpace = lineSpace;
    // Stays 0 when the call ends early, while getString() already returns the new text.
    _height = 0.0f;
    _string = text;
    clearText();
    if (text.empty())
        return;
    const Extent extent = buildLines(text, letterSpace, lineSpace);
    if (extent.widest <= 0.0f || extent.total <= 0.0f)
        return;
    _realHeight = static_cast<int>(extent.total);
    float innerWidth = (boxWidth > 0.0f ? boxWidth : extent.widest) - 2.0f * paddingX;
    float innerHeight = (boxHeight > 0.0f ? boxHeight : extent.total) - 2.0f * paddingY;
    if (innerWidth <= 0.0f || innerHeight <= 0.0f)
        return;
    // An even side keeps a centred texture on whole coordinates: 85 would reach from -42.5 to
    // 42.5, 86 reaches from -43 to 43. It also leaves no fraction for makeRenderTex() to cut off.
    innerWidth = roundUpToEven(innerWidth);
    innerHeight = roundUpToEven(innerHeight);
    if (!makeRenderTex(innerWidth, innerHeight))
        return;
    _height = innerHeight;
    _width = innerWidth;
    _blockSize = cocos2d::Size(innerWidth, innerHeight);
    placeRenderTex(innerWidth, innerHeight, paddingX, paddingY);
    // The top of the first line. For a block of 40 in a texture of 100, alignY 0.5 gives 40 (block
    // at the bottom), 0 gives 70 (centred) and -0.5 gives 100 (block at the top).
    float y = std::round(static_cast<float>(_realHeight) * (0.5f + _alignY) + (0.5f - _alignY) * innerHeight);
    cocos2d::__Array* lines = getLineNodeList();
    for (ssize_t i = 0; i < lines->count(); ++i) {
        auto* line = static_cast<cocos2d::Node*>(lines->getObjectAtIndex(i));
        // The line's share of the spare width: none at 0.5, half at 0, all of it at -0.5. Rounding
        // keeps the letters on whole texels.
        const float x = std::round((innerWidth - line->getContentSize().width) * (0.5f - _lineAlignX));
        drawLine(line, cocos2d::Vec2(x, y));
        y -= line->getContentSize().height;
        if (i + 1 < lines->count())
            y -= static_cast<float>(lineSpace);
    }
    getRenderTex()->end();
}

void TextGui::updateText(const std::string& text, int letterSpace, int lineSpace, float boxWidth, float boxHeight,
                         float paddingX, float paddingY, float scrollOffset)
{
    _letterSpace = letterSpace;
    _lineSpace = lineSpace;
    if ((boxWidth != _width || boxHeight != _height) && getRenderTex()) {
        removeChild(getRenderTex(), true);
        setRenderTex(nullptr);
    }
    // For an unchanged text the extent comes from _blockSize, which the version without scroll
    // offset sets; a size of zero ends the call before drawing.
    Extent extent{_blockSize.width, _blockSize.height};
    if (text != _string) {
        _string = text;
        clearText();
        extent = text.empty() ? Extent{} : buildLines(text, letterSpace, lineSpace);
    }
    const float innerWidth = boxWidth - 2.0f * paddingX;
    const float innerHeight = boxHeight - 2.0f * paddingY;
    if (extent.widest <= 0.0f || extent.total <= 0.0f || innerWidth <= 0.0f || innerHeight <= 0.0f)
        return;
    if (!getRenderTex() && !makeRenderTex(innerWidth, innerHeight))
        return;
    _height = innerHeight;
    _width = innerWidth;
    placeRenderTex(innerWidth, extent.total, paddingX, paddingY);
    // A positive offset moves the lines up. With a block of 60 in a height of 100 the first line's
    // top is at 20 + 60 = 80, and an offset of 10 makes it 90; what leaves the texture is cut off.
    const float baseY = (innerHeight - _blockSize.height) * 0.5f + scrollOffset;
    float running = extent.total;
    cocos2d::__Array* lines = getLineNodeList();
    for (ssize_t i = 0; i < lines->count(); ++i) {
        auto* line = static_cast<cocos2d::Node*>(lines->getObjectAtIndex(i));
        const float x = (innerWidth - _blockSize.width) * (0.5f - _alignX) +
                        (extent.widest - line->getContentSize().width) * (0.5f - _lineAlignX);
        drawLine(line, cocos2d::Vec2(x, baseY + running));
        running -= line->getContentSize().height;
        if (i + 1 < lines->count())
            running -= static_cast<float>(lineSpace);
    }
    getRenderTex()->end();
}

} // namespace vexa
