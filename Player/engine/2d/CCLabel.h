#pragma once

#include "2d/CCNode.h"
#include "2d/CCTextLayout.h"
#include "base/ccTypes.h"
#include "renderer/CCTrianglesCommand.h"
#include "renderer/ccRendererTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace cocos2d {

class FontAtlas;
class Texture2D;

struct TTFConfig {
    TTFConfig(const std::string& filePath = std::string(), float size = 12) : fontFilePath(filePath), fontSize(size) {}

    std::string fontFilePath;
    float fontSize;
};

/**
 * A text drawn from a font atlas: TrueType (a game font read through FileUtils, or a system
 * font) or a character map (a picture cut into equal cells). The content size is the laid-out
 * text, or the dimensions where given. Colour and opacity tint every letter; the text draws
 * through the label's program state (setGLProgramState), so shader effects reach it.
 */
class Label : public Node {
public:
    // A system font by name; DejaVu Sans where the system has no such font.
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    // Null when the font file cannot be read or is no font.
    static Label* createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& ttfConfig, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
    // The layout names the picture's cells row by row from the top-left (a line feed ends a row
    // early). A letter not in the layout leaves an empty cell. Null when the picture cannot be
    // loaded or a cell size is not positive.
    static Label* createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                                    const std::string& letterLayout);

    // UTF-8; a text that is not valid UTF-8 shows nothing.
    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return _text; }

    void setAlignment(TextHAlignment hAlignment) { setHorizontalAlignment(hAlignment); }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    TextHAlignment getHorizontalAlignment() const { return _settings.hAlignment; }
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextVAlignment getVerticalAlignment() const { return _settings.vAlignment; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _settings.dimensions; }
    void setMaxLineWidth(float maxLineWidth);
    float getMaxLineWidth() const { return _settings.maxLineWidth; }
    int getStringNumLines() const { return _layout.getLineCount(); }

    // The atlas texture (the first page of a TrueType atlas, which sets the sampling of all).
    Texture2D* getTexture() const;

    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void setGLProgram(GLProgram* program) override;
    GLProgram* getGLProgram() const override;
    void setGLProgramState(GLProgramState* state) override;
    GLProgramState* getGLProgramState() const override { return _glProgramState; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Label();
    ~Label() override;

    bool initWithAtlas(FontAtlas* atlas, const std::string& text, const TextLayout::Settings& settings);
    void updateColor() override;

    // Lays the text out anew and rebuilds the letter quads.
    void updateContent();

private:
    struct Batch {
        int page = 0;
        std::vector<V3F_C4B_T2F> vertices;
        std::vector<unsigned short> indices;
        std::unique_ptr<TrianglesCommand> command;
    };

    template <class Init>
    static Label* createWith(Init init);
    Batch& batchFor(int page);
    void addQuad(Batch& batch, float left, float top, float width, float height, float u, float v);

    FontAtlas* _atlas = nullptr;
    GLProgramState* _glProgramState = nullptr;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    std::string _text;
    std::u32string _letters;
    TextLayout::Settings _settings;
    TextLayout _layout;
    std::vector<Batch> _batches;
    bool _premultiplied = true;
};

} // namespace cocos2d
