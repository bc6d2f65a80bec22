/*
 * Shows a string as textured quads taken from a shared font atlas. The create functions get the
 * atlas from the cache and pass it to initWithAtlas, which sets up blending and shader and then
 * the text. Changes of text, alignment or size limits end in updateContent, which prepares the
 * letters in the atlas, lays them out and rebuilds the vertex batches. Colour is written into the
 * vertices separately by updateColor, so changing it needs no new layout. draw only hands the
 * finished batches to the renderer.
 */
#include "2d/CCLabel.h"

#include "2d/CCFontAtlas.h"
#include "2d/CCFontAtlasCache.h"
#include "base/CCConsole.h"
#include "base/ccMacros.h"
#include "base/ccUTF8.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTexture2D.h"

#include <algorithm>
#include <new>

namespace cocos2d {

namespace {

// 16-bit indices: a batch holds this many letters at most.
constexpr size_t kMaxBatchLetters = 16000;

TextLayout::Settings settingsOf(const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment,
                                float maxLineWidth = 0)
{
    TextLayout::Settings settings;
    settings.dimensions = dimensions;
    settings.hAlignment = hAlignment;
    settings.vAlignment = vAlignment;
    settings.maxLineWidth = maxLineWidth;
    return settings;
}

} // namespace

template <class Init>
Label* Label::createWith(Init init)
{
    auto* label = new (std::nothrow) Label();
    // A null atlas makes init fail, so a font that cannot be read ends here as a deleted label and
    // a null result.
    if (label && init(label)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    return createWith([&](Label* label) {
        return label->initWithAtlas(FontAtlasCache::getFontAtlasSystem(font, fontSize), text,
                                    settingsOf(dimensions, hAlignment, vAlignment));
    });
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    return createWith([&](Label* label) {
        return label->initWithAtlas(FontAtlasCache::getFontAtlasTTF(fontFilePath, fontSize), text,
                                    settingsOf(dimensions, hAlignment, vAlignment));
    });
}

Label* Label::createWithTTF(const TTFConfig& ttfConfig, const std::string& text, TextHAlignment hAlignment,
                            int maxLineWidth)
{
    return createWith([&](Label* label) {
        return label->initWithAtlas(FontAtlasCache::getFontAtlasTTF(ttfConfig.fontFilePath, ttfConfig.fontSize),
                                    text,
                                    settingsOf(Size::ZERO, hAlignment, TextVAlignment::TOP,
                                               static_cast<float>(std::max(maxLineWidth, 0))));
    });
}

Label* Label::createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                                const std::string& letterLayout)
{
    std::u32string layout;
    if (!StringUtils::UTF8ToUTF32(letterLayout, layout)) {
        log("Label: the letter layout of \"%s\" is not UTF-8", charMapFile.c_str());
        return nullptr;
    }
    return createWith([&](Label* label) {
        return label->initWithAtlas(FontAtlasCache::getFontAtlasCharMap(charMapFile, itemWidth, itemHeight, layout),
                                    std::string(), settingsOf(Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP));
    });
}

Label::Label()
{
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

Label::~Label()
{
    CC_SAFE_RELEASE(_atlas);
    CC_SAFE_RELEASE(_glProgramState);
}

bool Label::initWithAtlas(FontAtlas* atlas, const std::string& text, const TextLayout::Settings& settings)
{
    if (!atlas || !Node::init())
        return false;
    // The steps up to setString prepare what it needs: updateContent reads the atlas and the line
    // height, and updateColor reads _premultiplied. Setting the text earlier would build the quads
    // from unset values.
    _atlas = atlas;
    _atlas->retain();
    // The first page speaks for the others: a TrueType atlas makes all its pages premultiplied,
    // and a character map has one page, whose picture decides.
    _premultiplied = getTexture() && getTexture()->hasPremultipliedAlpha();
    _blendFunc = _premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    setGLProgramState(
        GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    _settings = settings;
    _settings.lineHeight = atlas->getLineHeight();
    setString(text);
    return true;
}

void Label::setString(const std::string& text)
{
    std::u32string letters;
    if (!StringUtils::UTF8ToUTF32(text, letters)) {
        log("Label: the text is not UTF-8; showing nothing");
        letters.clear();
    }
    // The given bytes are kept even when they could not be decoded. Layout works on _letters,
    // where each element is one code point, so that letter.index can address it directly.
    _text = text;
    _letters = std::move(letters);
    updateContent();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    _settings.hAlignment = hAlignment;
    _settings.vAlignment = vAlignment;
    updateContent();
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment)
{
    setAlignment(hAlignment, _settings.vAlignment);
}

void Label::setVerticalAlignment(TextVAlignment vAlignment)
{
    setAlignment(_settings.hAlignment, vAlignment);
}

void Label::setDimensions(float width, float height)
{
    _settings.dimensions = Size(std::max(width, 0.0f), std::max(height, 0.0f));
    updateContent();
}

void Label::setMaxLineWidth(float maxLineWidth)
{
    _settings.maxLineWidth = std::max(maxLineWidth, 0.0f);
    updateContent();
}

Texture2D* Label::getTexture() const
{
    return _atlas ? _atlas->getTexture(0) : nullptr;
}

void Label::updateContent()
{
    if (!_atlas)
        return;
    // Rendering comes first, since the layout asks for the letters' advances and a lookup would
    // not create them.
    _atlas->prepareLetters(_letters);
    const FontAtlas* atlas = _atlas;
    _layout = TextLayout::compute(_letters, _settings, [atlas](char32_t letter) {
        const FontLetterDefinition* definition = atlas->getLetterDefinition(letter);
        // Only a character map can lack a definition after prepareLetters; such a letter leaves a
        // gap one cell wide.
        return definition ? definition->advance : atlas->getDefaultAdvance();
    });
    // Batches are emptied, not removed, so their commands and memory serve the next text; draw
    // skips those that stay empty.
    for (Batch& batch : _batches) {
        batch.vertices.clear();
        batch.indices.clear();
    }
    for (const TextLayout::Letter& letter : _layout.getLetters()) {
        const FontLetterDefinition* definition = _atlas->getLetterDefinition(_letters[letter.index]);
        if (!definition || definition->width <= 0 || definition->height <= 0)
            continue;
        // y grows upwards. With lineTop 48 and ascender 19 the baseline is at 29; a glyph with
        // offsetY 14 and height 14 then spans 43 down to 29 and stands on the baseline.
        const float baseline = letter.lineTop - _atlas->getAscender();
        addQuad(batchFor(definition->page), letter.x + definition->offsetX, baseline + definition->offsetY,
                definition->width, definition->height, definition->u, definition->v);
    }
    Node::setContentSize(_layout.getContentSize());
    // addQuad does not set the colour of its vertices, so this has to follow the rebuild.
    updateColor();
}

Label::Batch& Label::batchFor(int page)
{
    for (Batch& batch : _batches) {
        // With four vertices per letter a batch is full at 64000, so its highest index is 63999
        // and fits an unsigned short. Full batches are passed over, and a further one is opened
        // for the same page.
        if (batch.page == page && batch.vertices.size() < kMaxBatchLetters * 4)
            return batch;
    }
    _batches.emplace_back();
    _batches.back().page = page;
    _batches.back().command = std::make_unique<TrianglesCommand>();
    return _batches.back();
}

void Label::addQuad(Batch& batch, float left, float top, float width, float height, float u, float v)
{
    const Texture2D* texture = _atlas->getTexture(batch.page);
    const float pageWidth = static_cast<float>(texture->getPixelsWide());
    const float pageHeight = static_cast<float>(texture->getPixelsHigh());
    // Pixels become fractions of the page: u = 1 and width = 20 on a 512-pixel page give 1/512 to
    // 21/512. v grows downwards while y grows upwards, so the top edge takes v0.
    const float u0 = u / pageWidth, u1 = (u + width) / pageWidth;
    const float v0 = v / pageHeight, v1 = (v + height) / pageHeight;
    const auto first = static_cast<unsigned short>(batch.vertices.size());
    // Top-left, bottom-left, top-right, bottom-right.
    const float corners[4][4] = {{left, top, u0, v0},
                                 {left, top - height, u0, v1},
                                 {left + width, top, u1, v0},
                                 {left + width, top - height, u1, v1}};
    for (const auto& corner : corners) {
        V3F_C4B_T2F vertex;
        vertex.vertices.set(corner[0], corner[1], 0);
        vertex.texCoords.u = corner[2];
        vertex.texCoords.v = corner[3];
        batch.vertices.push_back(vertex);
    }
    // Two triangles wound the same way, sharing the edge from bottom-left to top-right. For the
    // second letter of a batch, first is 4 and the indices are 4, 5, 6, 7, 6, 5.
    for (unsigned short index : {0, 1, 2, 3, 2, 1})
        batch.indices.push_back(static_cast<unsigned short>(first + index));
}

void Label::updateColor()
{
    Color4B color(_displayedColor.r, _displayedColor.g, _displayedColor.b, _displayedOpacity);
    // Premultiplied letters need premultiplied vertex colours.
    if (_premultiplied) {
        // At opacity 128 a red of 200 becomes 200 * 128 / 255 = 100. The calculation starts from
        // _displayedColor, not from the vertices, so repeated calls do not darken them further.
        color.r = static_cast<GLubyte>(color.r * _displayedOpacity / 255);
        color.g = static_cast<GLubyte>(color.g * _displayedOpacity / 255);
        color.b = static_cast<GLubyte>(color.b * _displayedOpacity / 255);
    }
    for (Batch& batch : _batches) {
        for (V3F_C4B_T2F& vertex : batch.vertices)
            vertex.colors = color;
    }
}

void Label::setGLProgram(GLProgram* program)
{
    // Null removes the state, and draw then adds nothing.
    setGLProgramState(program ? GLProgramState::getOrCreateWithGLProgram(program) : nullptr);
}

GLProgram* Label::getGLProgram() const
{
    return _glProgramState ? _glProgramState->getGLProgram() : nullptr;
}

void Label::setGLProgramState(GLProgramState* state)
{
    if (state == _glProgramState)
        return;
    // Retain comes before release, because the old state could hold the last reference to the new
    // one.
    CC_SAFE_RETAIN(state);
    CC_SAFE_RELEASE(_glProgramState);
    _glProgramState = state;
}

void Label::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (!renderer || !_glProgramState || !renderer->checkVisibility(transform, _contentSize))
        return;
    for (Batch& batch : _batches) {
        if (batch.indices.empty())
            continue;
        // The command receives bare pointers into the batch's vectors, and the renderer a bare
        // pointer to the command. The batch has to stay alive and unchanged until the renderer is
        // done with them.
        TrianglesCommand::Triangles triangles;
        triangles.verts = batch.vertices.data();
        triangles.indices = batch.indices.data();
        triangles.vertCount = static_cast<int>(batch.vertices.size());
        triangles.indexCount = static_cast<int>(batch.indices.size());
        batch.command->init(_globalZOrder, _atlas->getTexture(batch.page), _glProgramState, _blendFunc, triangles,
                            transform, flags);
        renderer->addCommand(batch.command.get());
    }
}

} // namespace cocos2d
