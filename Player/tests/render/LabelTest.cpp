/*
 * Checks labels made from TrueType fonts, system fonts and character maps: their sizes, the draws
 * they cause and the pixels they leave. Tests on the null fixture compare sizes with each other,
 * or read the draws the device has recorded, while the pixel tests at the end render through GL
 * and probe single points. Fonts pass through a shared atlas cache and game files through the
 * shared FileUtils instance, so both are reset between tests that alter them. Commands given to
 * the renderer run only when it renders, so whatever they use has to live until then.
 */
#include "RenderFixtures.h"

#include "../FileContents.h"

#include "2d/CCFontAtlasCache.h"
#include "2d/CCLabel.h"
#include "2d/CCLayerColor.h"
#include "2d/CCRenderTexture.h"
#include "platform/CCFileUtils.h"
#include "renderer/CCCustomCommand.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCTexture2D.h"
#include "renderer/ccShaders.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace cocos2d;
using render_test::NullRenderTest;

namespace {

const std::string kDejaVu = FontAtlasCache::FALLBACK_FONT;

// XOR with a constant undoes itself, so the same function scrambles a font for the disk and
// restores it on reading: 0x74 becomes 0x2E, and 0x2E becomes 0x74 again.
std::string scrambled(std::string bytes)
{
    for (char& c : bytes)
        c = static_cast<char>(c ^ 0x5A);
    return bytes;
}

// A game whose files are stored scrambled, as an encrypted game's are.
class ScramblingFileUtils : public FileUtils {
public:
    using FileUtils::getContents;
    // Replaces the one virtual overload; the using line above keeps the base class's other
    // overloads visible, which this declaration would hide. The file is read whole into a string
    // of its own and unscrambled there, so a failed read returns its status and leaves the
    // caller's buffer untouched.
    Status getContents(const std::string& filename, ResizableBuffer* buffer) const override
    {
        std::string bytes;
        ResizableBufferAdapter<std::string> plain(&bytes);
        // The qualified name runs the base version; without it the call would come back to this
        // method without end. The cast settles which overload is meant.
        const Status status = FileUtils::getContents(filename, static_cast<ResizableBuffer*>(&plain));
        if (status != Status::OK)
            return status;
        bytes = scrambled(bytes);
        // Resizing has to come before buffer() is asked for, because it provides the room and may
        // move the storage.
        buffer->resize(bytes.size());
        std::copy(bytes.begin(), bytes.end(), static_cast<char*>(buffer->buffer()));
        return Status::OK;
    }
};

// Gives each test a temporary folder of its own and takes down the shared font and file state
// afterwards.
class LabelTest : public NullRenderTest {
protected:
    void SetUp() override
    {
        NullRenderTest::SetUp();
        // Checked up front, because nearly every test here measures against this font: a machine
        // without it gets one clear message, and the test body does not run.
        ASSERT_TRUE(FileUtils::getInstance()->isFileExist(kDejaVu)) << "install fonts-dejavu-core";
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/label-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        // Cached atlases would carry over into the next test, so they go first, while the base
        // fixture is still up. Destroying the FileUtils instance then drops added search paths and
        // a delegate that a test has installed. The base class comes last, the reverse of SetUp.
        FontAtlasCache::purgeCachedData();
        FileUtils::destroyInstance();
        std::system(("rm -rf '" + folder + "'").c_str());
        NullRenderTest::TearDown();
    }

    // A 32 × 16 picture of 8 × 8 cells; cell i (row by row) has red = 10 × (i + 1).
    std::string writeCharMap()
    {
        std::vector<unsigned char> rgba(32 * 16 * 4);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 32; ++x) {
                unsigned char* p = &rgba[(static_cast<size_t>(y) * 32 + x) * 4];
                // Cells count along the row and then down, four to a row: the pixel (17, 9) lies
                // in cell 1 * 4 + 2 = 6 and gets red 70. Every pixel is opaque, so premultiplying
                // leaves these values alone.
                const int cell = (y / 8) * 4 + x / 8;
                p[0] = static_cast<unsigned char>(10 * (cell + 1));
                p[1] = 0;
                p[2] = 0;
                p[3] = 255;
            }
        }
        const std::string path = folder + "/map.png";
        test_support::writeFile(path, render_test::encodeImage(render_test::FileFormat::PNG, 32, 16, rgba.data()));
        return path;
    }

    std::string folder;
};

// Width of the text in the given font, or -1 if no label could be made. No real width is negative,
// so a comparison for equality with a measured width fails instead of the test crashing on a null
// pointer.
float widthOf(const std::string& text, const std::string& font = kDejaVu, float size = 20)
{
    Label* label = Label::createWithTTF(TTFConfig(font, size), text);
    return label ? label->getContentSize().width : -1;
}

} // namespace

TEST_F(LabelTest, TrueTypeMetricsSizeTheContent)
{
    Label* one = Label::createWithTTF(TTFConfig(kDejaVu, 20), "Hello");
    ASSERT_NE(one, nullptr);
    const Size size = one->getContentSize();
    EXPECT_GT(size.width, 30);
    EXPECT_GE(size.height, 20) << "a line is at least the pixel size high";
    EXPECT_LT(size.height, 30);

    Label* two = Label::createWithTTF(TTFConfig(kDejaVu, 20), "Hello\nHello");
    // The widest line decides the width, and each line adds the same height.
    EXPECT_FLOAT_EQ(two->getContentSize().width, size.width);
    EXPECT_FLOAT_EQ(two->getContentSize().height, 2 * size.height);
    EXPECT_EQ(two->getStringNumLines(), 2);

    EXPECT_LT(widthOf("iiii"), widthOf("WWWW"));
    EXPECT_NEAR(widthOf("Hello", kDejaVu, 40), 2 * size.width, 3) << "advances scale with the size";
    // The width is the plain sum of the letters' advances; a space counts like any letter, even
    // when it stands alone.
    EXPECT_FLOAT_EQ(widthOf("Hello World"), widthOf("Hello") + widthOf(" ") + widthOf("World"));

    one->setString("");
    EXPECT_EQ(one->getContentSize().width, 0);
    // The bytes FF and FE occur nowhere in valid UTF-8. The label then lays out no letters, yet it
    // hands back the string exactly as it was set.
    one->setString("\xff\xfe not UTF-8");
    EXPECT_EQ(one->getContentSize().width, 0) << "shows nothing";
    EXPECT_EQ(one->getString(), "\xff\xfe not UTF-8");
}

// Each of these returns null and not an empty label: a missing file, a file that is no font, an
// empty name, and sizes of zero or less. Callers have to test the pointer before they use it.
TEST_F(LabelTest, FontsThatCannotBeReadGiveNoLabel)
{
    test_support::writeFile(folder + "/notes.ttf", "this is no font");
    EXPECT_EQ(Label::createWithTTF(TTFConfig(folder + "/missing.ttf", 20), "a"), nullptr);
    EXPECT_EQ(Label::createWithTTF(TTFConfig(folder + "/notes.ttf", 20), "a"), nullptr);
    EXPECT_EQ(Label::createWithTTF(TTFConfig("", 20), "a"), nullptr);
    EXPECT_EQ(Label::createWithTTF(TTFConfig(kDejaVu, 0), "a"), nullptr);
    EXPECT_EQ(Label::createWithTTF("a", kDejaVu, -4), nullptr);
}

TEST_F(LabelTest, GameFontsAreReadThroughTheFileDelegate)
{
    test_support::writeFile(folder + "/secret.ttf", scrambled(test_support::readFile(kDejaVu)));
    FileUtils::getInstance()->addSearchPath(folder);
    // The file is found through the search path but read as it is, so the refusal is due to its
    // content and not to its name.
    EXPECT_EQ(Label::createWithTTF(TTFConfig("secret.ttf", 20), "Hello"), nullptr) << "scrambled bytes are no font";

    FileUtils::setDelegate(new ScramblingFileUtils());
    // The search path was added to the previous instance; the new delegate starts without it.
    FileUtils::getInstance()->addSearchPath(folder);
    // Clears whatever the failed attempt may have left in the cache, so that the font is really
    // read again, this time through the delegate.
    FontAtlasCache::purgeCachedData();
    Label* label = Label::createWithTTF(TTFConfig("secret.ttf", 20), "Hello");
    ASSERT_NE(label, nullptr);
    // The full path names the same scrambled file, so it has to pass through the delegate as well.
    // Had it not, widthOf would return -1.
    EXPECT_FLOAT_EQ(label->getContentSize().width, widthOf("Hello", folder + "/secret.ttf"));
    // System fonts are no game files: the delegate does not see them.
    EXPECT_NE(Label::createWithSystemFont("Hello", "No Such Family Anywhere", 20), nullptr);
}

TEST_F(LabelTest, SystemFontsFallBackToThePackagedFont)
{
    Label* unknown = Label::createWithSystemFont("Hello", "No Such Family Anywhere", 20);
    ASSERT_NE(unknown, nullptr);
    EXPECT_FLOAT_EQ(unknown->getContentSize().width, widthOf("Hello"));
    EXPECT_EQ(unknown->getHorizontalAlignment(), TextHAlignment::LEFT);
    EXPECT_EQ(unknown->getVerticalAlignment(), TextVAlignment::TOP);

    // A family the system has, by its file name: the monospaced face gives equal widths.
    Label* thin = Label::createWithSystemFont("iiii", "DejaVuSansMono", 20);
    // The two names differ in case only, so the lookup must ignore it. Equal widths also show that
    // the family was really found: in the proportional fallback font "iiii" is narrower than
    // "WWWW".
    Label* wide = Label::createWithSystemFont("WWWW", "dejavusansmono", 20);
    ASSERT_NE(thin, nullptr);
    ASSERT_NE(wide, nullptr);
    EXPECT_FLOAT_EQ(thin->getContentSize().width, wide->getContentSize().width);

    Label* boxed = Label::createWithSystemFont("a", "Arial", 16, Size(100, 50), TextHAlignment::RIGHT,
                                               TextVAlignment::CENTER);
    // Given dimensions fix the content size, whatever room the text itself would take.
    EXPECT_EQ(boxed->getContentSize(), Size(100, 50));
}

TEST_F(LabelTest, CharacterMapsTakeTheirLettersFromTheCellsOfTheLayout)
{
    const std::string map = writeCharMap();
    // Both layouts describe the same picture. The line break only marks where a row of cells ends
    // and takes no cell itself, so "H" is the eighth cell either way.
    for (const char* layout : {"ABCDEFGH", "ABCD\nEFGH"}) {
        Label* label = Label::createWithCharMap(map, 8, 8, layout);
        ASSERT_NE(label, nullptr) << layout;
        label->setString("AH?B");
        // Four characters of 8 units each make 32, the unknown "?" included.
        EXPECT_EQ(label->getContentSize(), Size(32, 8)) << "a letter not in the layout keeps its cell";
        EXPECT_EQ(label->getTexture()->getPixelsWide(), 32);

        // Drops the records of the round before, so that the counts below belong to this label
        // alone.
        device->forgetRecords();
        drawNode(label);
        ASSERT_EQ(device->getDraws().size(), 1u);
        // Each letter is a quad of 4 vertices, and 3 * 4 = 12.
        EXPECT_EQ(device->getDraws()[0].vertexCount, 12u) << "three letters drawn, the unknown one not";
        EXPECT_EQ(device->getDraws()[0].textures[0], label->getTexture()->getName());
    }
    // A cell without width or height could not divide the picture, so such sizes are refused just
    // like a missing file.
    EXPECT_EQ(Label::createWithCharMap(map, 0, 8, "AB"), nullptr);
    EXPECT_EQ(Label::createWithCharMap(map, 8, -1, "AB"), nullptr);
    EXPECT_EQ(Label::createWithCharMap(folder + "/missing.png", 8, 8, "AB"), nullptr);
}

TEST_F(LabelTest, LabelsDrawThroughTheirProgramStateAndSampling)
{
    Label* label = Label::createWithTTF(TTFConfig(kDejaVu, 20), "Hi");
    // Switches to nearest sampling. The setting belongs to the texture and so holds for whoever
    // else draws with it.
    label->getTexture()->setAliasTexParameters();
    EXPECT_FALSE(device->findTexture(label->getTexture()->getName())->desc.linear);

    GLProgram* program = GLProgram::createWithByteArrays(ccPositionTextureColor_noMVP_vert,
                                                         "varying lowp vec4 v_fragmentColor;\n"
                                                         "uniform float Strength;\n"
                                                         "void main() { gl_FragColor = v_fragmentColor * Strength; }\n");
    // A new state, not one shared by all users of the program, so the uniform set here stays with
    // this label.
    GLProgramState* state = GLProgramState::create(program);
    state->setUniformFloat("Strength", 0.25f);
    label->setGLProgramState(state);
    drawNode(label);
    ASSERT_EQ(device->getDraws().size(), 1u);
    const auto& draw = device->getDraws()[0];
    EXPECT_EQ(draw.program, program->getProgram());
    EXPECT_EQ(draw.uniforms.at("Strength"), std::vector<float>{0.25f});
    // Two letters of 4 vertices each, in a single draw.
    EXPECT_EQ(draw.vertexCount, 8u);
    // A source factor of 1 adds the colour as it is, because it has already been multiplied by its
    // alpha; the source alpha as factor would darken the letters a second time.
    EXPECT_EQ(draw.blend.src, 1u) << "premultiplied letters";
}

TEST_F(LabelTest, TheFrameRateOverlayDrawsOverTheScene)
{
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    // The first pass lets the scene take effect. An empty scene then draws nothing, so the one
    // draw found after switching the display on can only be the overlay.
    director->mainLoop(1.0f / 60);
    device->forgetRecords();
    director->mainLoop(1.0f / 60);
    EXPECT_TRUE(device->getDraws().empty());

    director->setDisplayStats(true);
    director->mainLoop(1.0f / 60);
    ASSERT_EQ(device->getDraws().size(), 1u);
    // More than five quads, without tying the test to the exact text shown.
    EXPECT_GT(device->getDraws()[0].vertexCount, 4u * 5) << "a few letters";
    // The director is a shared instance, so the setting is put back.
    director->setDisplayStats(false);
}

TEST_F(LabelTest, ColourMaskCommandsHoldForTheirTarget)
{
    Renderer* r = renderer();
    backend::ColorMask noAlpha;
    noAlpha.a = false;
    CustomCommand maskOff;
    // Order 0 is also the label's, so the two keep the order in which they were added: the mask
    // changes before the letters are drawn.
    maskOff.init(0);
    // The lambda runs inside render() and not here. The command is passed by address and must
    // outlive that call.
    maskOff.func = [r, noAlpha] { r->setColorMask(noAlpha); };

    Label* label = Label::createWithTTF(TTFConfig(kDejaVu, 20), "x");
    r->addCommand(&maskOff);
    label->visit(r, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    r->render();
    ASSERT_EQ(device->getDraws().size(), 1u);
    EXPECT_EQ(device->getDraws()[0].colorMask, noAlpha) << "draws after the command keep the alpha";

    // A new frame writes every channel again.
    r->clear();
    device->forgetRecords();
    drawNode(label);
    // Nothing in this frame sets a mask, so the full one can only come from the renderer's own
    // reset.
    EXPECT_EQ(device->getDraws()[0].colorMask, backend::ColorMask());
}

namespace {

// For tests that look at rendered pixels. The cached atlases own textures, so they are purged
// before the base class takes down what those textures live on.
class LabelPixelTest : public render_test::GLRenderTest {
protected:
    void TearDown() override
    {
        FontAtlasCache::purgeCachedData();
        GLRenderTest::TearDown();
    }
};

} // namespace

TEST_F(LabelPixelTest, LettersShowInTheLabelsColourAndOpacity)
{
    Scene* scene = startScene();
    // U+2588 fills its whole cell: a solid block to probe.
    Label* block = Label::createWithTTF(TTFConfig(kDejaVu, 32), "\u2588");
    ASSERT_NE(block, nullptr);
    // With the anchor at the bottom left, the position is the block's corner, and the probe points
    // follow from it by adding half the content size.
    block->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    block->setPosition(Vec2(4, 4));
    block->setColor(Color3B(255, 0, 0));
    scene->addChild(block);
    const float width = block->getContentSize().width;
    const int midX = static_cast<int>(4 + width / 2);
    const int midY = static_cast<int>(4 + block->getContentSize().height / 2);

    std::vector<unsigned char> pixels = renderScene(scene);
    render_test::expectColor(render_test::pixelAt(pixels, kSize, midX, midY), {255, 0, 0, 255});
    // Four pixels past the right edge: the background must be untouched, so the block is no wider
    // than its content size says.
    render_test::expectColor(render_test::pixelAt(pixels, kSize, static_cast<int>(4 + width + 4), midY), {0, 0, 0, 255});

    block->setOpacity(128);
    pixels = renderScene(scene);
    // Half opacity over opaque black: 255 * 128 / 255 = 128 red, while the picture's own alpha
    // stays at 255. The tolerance of 3 allows for rounding.
    render_test::expectColor(render_test::pixelAt(pixels, kSize, midX, midY), {128, 0, 0, 255}, 3);
}

TEST_F(LabelPixelTest, CharacterMapLettersShowTheirCellsSharply)
{
    Scene* scene = startScene();
    char pattern[] = "/tmp/label-map-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    test_support::writeFile(folder + "/cells.png", render_test::greenBlueCellsPng());
    Label* label = Label::createWithCharMap(folder + "/cells.png", 8, 8, "gb");
    // The picture is in the label's texture by now, so the folder can go at once. Doing this
    // before the assertion leaves nothing behind if the label is null.
    std::system(("rm -rf '" + folder + "'").c_str());
    ASSERT_NE(label, nullptr);
    // The reverse of the layout order, so the result shows that letters pick their cells by name
    // and not by their position in the text.
    label->setString("bg");
    label->getTexture()->setAliasTexParameters();
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    label->setScale(2);
    scene->addChild(label);

    const std::vector<unsigned char> pixels = renderScene(scene);
    // Scaled twice: "b" covers x 0-15, "g" 16-31; nearest sampling keeps the edge hard.
    render_test::expectColor(render_test::pixelAt(pixels, kSize, 15, 8), {0, 0, 255, 255});
    // The two neighbours 15 and 16 are pure blue and pure green; linear sampling would mix the
    // colours at this edge. Pixel 33 lies past the end at 2 * 8 * 2 = 32.
    render_test::expectColor(render_test::pixelAt(pixels, kSize, 16, 8), {0, 255, 0, 255});
    render_test::expectColor(render_test::pixelAt(pixels, kSize, 33, 8), {0, 0, 0, 255});
}

TEST_F(LabelPixelTest, LayerColorFillsItsRectangleWithItsColourAndOpacity)
{
    Scene* scene = startScene();
    LayerColor* backdrop = LayerColor::create(Color4B(255, 255, 255, 255), 20, 10);
    // The position is the lower left corner: a size of 20 x 10 at (10, 10) covers x 10 to 29 and y
    // 10 to 19. The probes take the last covered pixel (29, 19) and points just past the right and
    // the upper edge.
    backdrop->setPosition(Vec2(10, 10));
    scene->addChild(backdrop);
    LayerColor* veil = LayerColor::create(Color4B(0, 0, 255, 128), 20, 20);
    veil->setPosition(Vec2(40, 40));
    scene->addChild(veil);

    const std::vector<unsigned char> pixels = renderScene(scene);
    render_test::expectColor(render_test::pixelAt(pixels, kSize, 12, 12), {255, 255, 255, 255});
    render_test::expectColor(render_test::pixelAt(pixels, kSize, 29, 19), {255, 255, 255, 255});
    render_test::expectColor(render_test::pixelAt(pixels, kSize, 31, 12), {0, 0, 0, 255});
    render_test::expectColor(render_test::pixelAt(pixels, kSize, 12, 21), {0, 0, 0, 255});
    // Blue at alpha 128 over black gives 255 * 128 / 255 = 128.
    render_test::expectColor(render_test::pixelAt(pixels, kSize, 50, 50), {0, 0, 128, 255}, 3);
}

TEST_F(LabelPixelTest, AColourMaskKeepsTheTargetsAlpha)
{
    startScene();
    Renderer* r = renderer();
    RenderTexture* target = RenderTexture::create(kSize, kSize);
    ASSERT_NE(target, nullptr);
    LayerColor* red = LayerColor::create(Color4B(255, 0, 0, 255), kSize, kSize);
    backend::ColorMask noAlpha;
    noAlpha.a = false;
    CustomCommand maskOff;
    maskOff.init(0);
    maskOff.func = [r, noAlpha] { r->setColorMask(noAlpha); };

    target->beginWithClear(0, 0, 0, 0);
    // Added after the clear and before the layer, all at the same order. The clear thus still
    // writes alpha 0, and the mask then keeps the layer from raising it.
    r->addCommand(&maskOff);
    red->visit(r, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    target->end();
    r->render();

    std::vector<unsigned char> pixels(kSize * kSize * 4);
    // Pixels are read from whichever target is bound, and after end() that is no longer this one.
    backend::Device::get()->bindRenderTarget(target->getRenderTarget());
    ASSERT_TRUE(backend::Device::get()->readPixels(0, 0, kSize, kSize, pixels.data()));
    // Red has arrived in full while alpha kept the cleared 0; without the mask it would be 255.
    render_test::expectColor(render_test::pixelAt(pixels, kSize, 32, 32), {255, 0, 0, 0});
}
