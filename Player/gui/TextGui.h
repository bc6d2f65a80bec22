// A multi-line text in a project font, drawn once into an off-screen texture that the node shows.
// The line feed is the only special character. Every text display of the game draws through it.
#pragma once

#include "2d/CCNode.h"
#include "base/CCArray.h"
#include "base/ccTypes.h"
#include "data/Retained.h"

#include <string>

#include "2d/CCRenderTexture.h"
#include "data/FontData.h"

namespace vexa {

class TextGui : public cocos2d::Node {
public:
    // Null when the project has no font of that id.
    static TextGui* create(int fontId, const cocos2d::Color3B& color, uint8_t opacity);

    // Alignment factors are -0.5, 0 and 0.5: alignX 0.5 puts the block's left edge at the node's
    // origin, -0.5 its right edge; alignY 0.5 its bottom edge, -0.5 its top edge.
    void setAlign(float x, float y);
    float getAlignX() const { return _alignX; }
    float getAlignY() const { return _alignY; }
    float getLineAlignX() const { return _lineAlignX; }

    // Lays the text out anew and draws it into a texture of the box (a box side of 0 or less
    // takes the text's own size) less the padding on both sides.
    void updateText(const std::string& text, int letterSpace, int lineSpace, float boxWidth, float boxHeight,
                    float paddingX, float paddingY);
    // Draws the text again into a box of the given size, its lines moved by the scroll offset;
    // the lines are laid out again only when the text changed.
    void updateText(const std::string& text, int letterSpace, int lineSpace, float boxWidth, float boxHeight,
                    float paddingX, float paddingY, float scrollOffset);

    virtual const std::string& getString() const { return _string; }
    virtual data::FontData* getFontData() const { return _fontData.get(); }
    virtual void setFontData(data::FontData* fontData) { _fontData.reset(fontData); }
    virtual cocos2d::__Array* getLineNodeList() const { return _lineNodeList.get(); }
    virtual void setLineNodeList(cocos2d::__Array* list) { _lineNodeList.reset(list); }
    virtual cocos2d::RenderTexture* getRenderTex() const { return _renderTex.get(); }
    virtual void setRenderTex(cocos2d::RenderTexture* texture);
    virtual float getWidth() const { return _width; }
    virtual void setWidth(float width) { _width = width; }
    virtual float getHeight() const { return _height; }
    virtual void setHeight(float height) { _height = height; }
    virtual int getLetterSpace() const { return _letterSpace; }
    virtual void setLetterSpace(int space) { _letterSpace = space; }
    virtual int getLineSpace() const { return _lineSpace; }
    virtual void setLineSpace(int space) { _lineSpace = space; }
    virtual int getRealHeight() const { return _realHeight; }
    virtual void setRealHeight(int height) { _realHeight = height; }
    const cocos2d::Size& getBlockSize() const { return _blockSize; }

    // Rounds a side up to an even number of pixels: 7 and 7.5 become 8, 6 stays 6.
    static float roundUpToEven(float value);

protected:
    TextGui() = default;
    ~TextGui() override;
    bool init(int fontId, const cocos2d::Color3B& color, uint8_t opacity);

private:
    struct Extent {
        float widest = 0.0f;
        float total = 0.0f;
    };

    // Empties the lines and the texture.
    void clearText();
    // Builds one line node per line of the text and measures the block.
    Extent buildLines(const std::string& text, int letterSpace, int lineSpace);
    cocos2d::RenderTexture* makeRenderTex(float width, float height);
    // The texture's place: the alignment share of the given size, moved out by the padding.
    void placeRenderTex(float width, float height, float paddingX, float paddingY);
    void drawLine(cocos2d::Node* line, const cocos2d::Vec2& position);

    cocos2d::Color3B _color = cocos2d::Color3B::WHITE;
    uint8_t _opacity = 0;
    float _alignX = 0.0f;
    float _alignY = 0.0f;
    float _lineAlignX = 0.0f;
    cocos2d::Size _blockSize;
    std::string _string;
    data::Retained<data::FontData> _fontData;
    data::Retained<cocos2d::__Array> _lineNodeList;
    data::Retained<cocos2d::RenderTexture> _renderTex;
    float _width = 0.0f;
    float _height = 0.0f;
    int _letterSpace = 0;
    int _lineSpace = 0;
    int _realHeight = 0;
};

} // namespace vexa
