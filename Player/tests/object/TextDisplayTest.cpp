// Texts in project fonts, the parameter displays of objects and the windows of the text commands.
#include "../scene/SceneTestSupport.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "data/FontData.h"
#include "data/ObjectAdditionalDisplayData.h"
#include "data/PlayObjectData.h"
#include "data/PlayData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "gui/ActionCommandMessageTextUi.h"
#include "gui/ActionCommandScrollMessageTextUi.h"
#include "gui/FontManager.h"
#include "gui/GuiManager.h"
#include "gui/MessageWindowNode.h"
#include "gui/ObjectParameterGaugeUi.h"
#include "gui/ObjectParameterTextUi.h"
#include "gui/TextGui.h"
#include "gui/TextLineNode.h"
#include "gui/ValueText.h"
#include "object/Object.h"
#include "scene/SceneLayer.h"

#include "2d/CCDrawNode.h"
#include "2d/CCFontAtlasCache.h"
#include "2d/CCLabel.h"
#include "2d/CCRenderTexture.h"
#include "data/ObjectCommandMessageShowData.h"
#include "data/ObjectCommandScrollMessageShowData.h"
#include "platform/CCFileUtils.h"
#include "renderer/CCTexture2D.h"

#include <rapidjson/document.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

using namespace scenetest;

// The fraction is cut, not rounded: 2.999 gives 2.99 and -3.14159 gives -3.14. Whole numbers show
// no decimals at all.
TEST(ValueText, ParameterValuesCutTheirFractionToTwoDigits)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{12.0, "12"}, {12.5, "12.50"}, {-3.14159, "-3.14"}, {2.999, "2.99"}, {0.0, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(vexa::ValueText::parameter(c.value), c.text) << c.value;
}

TEST(ValueText, MessageValuesFollowTheWindowsNumberSettings)
{
    using Format = vexa::ValueText::Format;
    // The format fields are, in order, digit limit on, number of digits, zero padding, comma
    // grouping and no decimals. A limit keeps the lowest digits, so 123456 at four digits gives
    // 3456.00, and -5 padded to three gives -005.00. A limit of zero digits leaves just the two
    // decimals, without point or sign.
    const struct {
        double value;
        Format format;
        const char* text;
    } cases[] = {
        {12.5, Format{}, "12.50"},
        {2.999, Format{}, "2.99"},
        {1234567.891, Format{false, 0, false, true, false}, "1,234,567.89"},
        {-5.0, Format{true, 3, true, false, false}, "-005.00"},
        {123456.0, Format{true, 4, false, false, false}, "3456.00"},
        {42.0, Format{true, 0, false, false, false}, "00"},
        {-42.0, Format{true, 0, false, false, false}, "00"},
        {3.75, Format{false, 0, false, false, true}, "3"},
        {123.0, Format{false, 0, false, true, false}, "123.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vexa::ValueText::message(c.value, c.format), c.text) << c.value;
}

TEST(TextGui, InnerSidesRoundUpToEvenPixels)
{
    // 7.5 goes to 8 and 0.5 to 2, so a fraction is never lost, while 6 is already even and stays.
    const struct {
        float in;
        float out;
    } cases[] = {{7.0f, 8.0f}, {7.5f, 8.0f}, {6.0f, 6.0f}, {0.5f, 2.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(vexa::TextGui::roundUpToEven(c.in), c.out) << c.in;
}

TEST(TextLineNode, NonAsciiAndControlCharactersCountAsFullWidth)
{
    // Printable ASCII, the space included, is half width. Tab and 0x7f are single bytes too but
    // count as full width, and so does the three-byte UTF-8 letter. Fonts with separate widths
    // rely on this split.
    EXPECT_FALSE(vexa::TextLineNode::isZenkaku("a"));
    EXPECT_FALSE(vexa::TextLineNode::isZenkaku(" "));
    EXPECT_TRUE(vexa::TextLineNode::isZenkaku("\t"));
    EXPECT_TRUE(vexa::TextLineNode::isZenkaku("\x7f"));
    EXPECT_TRUE(vexa::TextLineNode::isZenkaku("\xe3\x81\x82"));
}

namespace {

// A parameter display of the object.
std::string displayJson(int id, bool showText, int textId, int displayType, int variableObjectId, int variableId,
                        double scaleX, double scaleY, bool hide = false)
{
    // Returns std::string rather than a character pointer so that it can be joined with + to the
    // pieces around it.
    auto flag = [](bool value) { return value ? std::string("true") : std::string("false"); };
    // In these tests display type 1 makes a gauge and 0 a text. Variable object 0 means a common
    // variable, and an object's id means a variable of that object. The fixed adjustY of -20 and
    // text font 1 are relied on by the position and string checks further down.
    return "{\"id\": " + std::to_string(id) + ", \"showText\": " + flag(showText) +
           ", \"textId\": " + std::to_string(textId) +
           ", \"textColorR\": 255, \"textColorG\": 255, \"textColorB\": 255, \"textColorA\": 255"
           ", \"paramDisplayType\": " + std::to_string(displayType) +
           ", \"variableObjectId\": " + std::to_string(variableObjectId) +
           ", \"variableId\": " + std::to_string(variableId) +
           ", \"useParentVariable\": false, \"paramTextColorR\": 255, \"paramTextColorG\": 0"
           ", \"paramTextColorB\": 0, \"paramTextColorA\": 255, \"paramTextFontId\": 1"
           ", \"paramGaugeColorR\": 0, \"paramGaugeColorG\": 255, \"paramGaugeColorB\": 0"
           ", \"paramGaugeColorA\": 255, \"paramGaugeBgColorR\": 0, \"paramGaugeBgColorG\": 0"
           ", \"paramGaugeBgColorB\": 0, \"paramGaugeBgColorA\": 255, \"adjustX\": 0, \"adjustY\": -20"
           ", \"scaleX\": " + std::to_string(scaleX) + ", \"scaleY\": " + std::to_string(scaleY) +
           ", \"rotation\": 0, \"hide\": " + flag(hide) + "}";
}

// An image font (id 1) of 16 x 16 cells: a 256 x 64 picture with 16 letters a row; a narrow
// image font (id 2) of the same picture, drawn 8 pixels a half-width letter and 12 a full-width
// one; a TrueType font (id 3) of the game's "fonts/" folder; texts 1 ("A\nB", line spacing 4)
// and 2 (50 pixels high in font 4, one 16 x 50 cell a letter).
class TextDisplayTest : public SceneTest {
protected:
    // Files come first, then the search path, then the JSON that names them, and only then the
    // load and the scene. Fonts and pictures are looked up by these names, so swapping the steps
    // would leave them unfound.
    void SetUp() override
    {
        const std::string grid = writeImage("grid.bmp", 256, 64);
        const std::string tall = writeImage("tall.bmp", 160, 50);
        // copy_file does not create missing folders, so this must come first. It also refuses to
        // overwrite, so the temporary folder has to be new for each test.
        std::filesystem::create_directories(tempFolder() + "/fonts");
        std::filesystem::copy_file(cocos2d::FontAtlasCache::FALLBACK_FONT, tempFolder() + "/fonts/Game.ttf");
        // The same font file under a second extension, to show that a font's name is also found as
        // a .ttc file.
        std::filesystem::copy_file(cocos2d::FontAtlasCache::FALLBACK_FONT, tempFolder() + "/fonts/Collection.ttc");
        // Saved before the change so that TearDown can put the shared FileUtils back as it was.
        _searchPaths = cocos2d::FileUtils::getInstance()->getSearchPaths();
        // The true puts the temporary folder in front, so its fonts/ folder is searched before the
        // other places.
        cocos2d::FileUtils::getInstance()->addSearchPath(tempFolder() + "/", true);
        GameParts game;
        game.images = R"([{"id": 1, "name": "Grid", "filename": ")" + grid +
                      R"(", "srcFilename": "", "horzDivCount": 1, "vertDivCount": 1},
                        {"id": 2, "name": "Tall", "filename": ")" + tall +
                      R"(", "srcFilename": "", "horzDivCount": 1, "vertDivCount": 1}])";
        // In a raw string \n and \t stay as backslash escapes, and the JSON parser turns them into
        // a line feed and a tab. Four rows with at most 16 letters cut the 256 x 64 picture into
        // cells of 256/16 by 64/4, or 16 x 16.
        const std::string rows = R"(ABCDEFGHIJKLMNOP\nabcdefghijklmnop\n0123456789 .,-+*\n!?()[]<>:;=/\t__)";
        // Fonts 1 to 5 can be drawn. Fonts 6 to 8 are there to fail: 6 names a font with no file,
        // 7 has no letters, and 8 puts 300 letters in one row of a 256 pixel wide picture, which
        // leaves less than a pixel for each.
        game.fonts = R"([{"id": 1, "name": "Grid", "imageFontFlag": true, "imageId": 1, "letterLayout": ")" + rows +
                     R"(", "fixedWidth": true},
            {"id": 2, "name": "Narrow", "imageFontFlag": true, "imageId": 1, "letterLayout": ")" + rows +
                     R"(", "fixedWidth": false, "hankakuWidth": 8, "zenkakuWidth": 12},
            {"id": 3, "name": "Game", "imageFontFlag": false, "fontName": "Game", "fontSize": 16},
            {"id": 4, "name": "Tall", "imageFontFlag": true, "imageId": 2, "letterLayout": "ABCDEFGHIJ",
             "fixedWidth": true},
            {"id": 5, "name": "Collection", "imageFontFlag": false, "fontName": "Collection", "fontSize": 16},
            {"id": 6, "name": "Missing", "imageFontFlag": false, "fontName": "Missing", "fontSize": 16},
            {"id": 7, "name": "Empty", "imageFontFlag": true, "imageId": 1, "letterLayout": ""},
            {"id": 8, "name": "Crowded", "imageFontFlag": true, "imageId": 1, "letterLayout": ")" + std::string(300, 'x') +
                     R"("}])";
        // Text 1 is 16 + 4 + 16 = 36 pixels high in font 1. Text 2 is a single 50 pixel cell, the
        // height the scrolling test counts with.
        game.texts = R"([{"id": 1, "name": "Two", "fontId": 1, "letterSpacing": 0, "lineSpacing": 4,
                          "text": {"en_US": "A\nB"}},
                         {"id": 2, "name": "Tall", "fontId": 4, "letterSpacing": 0, "lineSpacing": 0,
                          "text": {"en_US": "A"}}])";
        // A value of 50 and a value of 0, so the gauges are built for a filled and for an empty
        // variable.
        game.variables = R"([{"id": 1, "name": "HP", "initialValue": 50, "toBeSaved": true, "memo": ""},
                             {"id": 2, "name": "Zero", "initialValue": 0, "toBeSaved": true, "memo": ""}])";
        // A gauge of variable 1, a gauge of variable 2, the value of variable 1 as text, text 1, and a
        // hidden display.
        const std::string displays = "\"additionalDisplayList\": [" + displayJson(1, false, -1, 1, 0, 1, 200, 50) + "," +
                                     displayJson(2, false, -1, 1, 0, 2, 100, 100) + "," +
                                     displayJson(3, false, -1, 0, 0, 1, 100, 100) + "," +
                                     displayJson(4, true, 1, 0, 0, 1, 100, 100) + "," +
                                     displayJson(5, true, 1, 0, 0, 1, 100, 100, true) + "]";
        // Object 1 carries the displays and runs no command. Object 2, the talker, opens the
        // message window from its action and has no displays, which keeps the count of displays in
        // the list predictable.
        game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]", "[]", displays) + "," +
                       objectJson(2, "[" + actionJson(1, "[" + messageCommand() + "]") + "]") + "]";
        // Scene 2 places the talker twice on its first layer and once on its second, where it is
        // numbered like the first layer's first.
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "A", "tile": {}})",
                                      "[" + placedJson(5, 1, 100, 100) + "," + placedJson(6, 2, 300, 200) + "]") + "," +
                      sceneJson(2, R"("layer1": {"name": "A", "tile": {}}, "layer2": {"name": "B", "tile": {}})",
                                "[" + placedJson(7, 2, 100, 100) + "," + placedJson(8, 2, 300, 200) + "," +
                                    placedJson(9, 2, 200, 300, 1) + "]") +
                      "]";
        game.screenWidth = 640;
        game.screenHeight = 480;
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        // The scene is built and checked before it is made current. A fatal failure in SetUp keeps
        // the test body from running, so tests may use the object without checking it.
        GameManager::getInstance()->setCurrentScene(_scene);
        object = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    }
    // Without restoring the paths, the shared FileUtils would go on searching this test's
    // temporary folder in later tests.
    void TearDown() override
    {
        cocos2d::FileUtils::getInstance()->setSearchPaths(_searchPaths);
        GameManager::getInstance()->setCurrentScene(nullptr);
        SceneTest::TearDown();
    }
    // Text 1 in a 200 x 100 black window with a white frame at its object, shown for one second,
    // stopping the game.
    static std::string messageCommand(bool closeByKey = false)
    {
        // Used in two ways: as the talker's command in the game JSON, and parsed alone by tests
        // that open a window themselves. Key 5 is the one those tests press, and a duration of 300
        // is one second.
        return commandOfMembersJson(1, 26, "messageShow", R"("textFlag": true, "textId": 1, "variableObjectId": -1,
            "variableQualifierId": -1, "variableId": -1, "fontId": -1, "digitFlag": false, "digits": 0,
            "zeroPadding": false, "comma": false, "withoutDecimalPlaces": false, "colorA": 255, "colorR": 255,
            "colorG": 255, "colorB": 255, "windowType": 0, "templateId": 0, "imageId": -1, "windowTransparency": 25,
            "windowWidth": 200, "windowHeight": 100, "positionType": 0, "useConnect": false, "connectId": -1,
            "adjustX": 0, "adjustY": 0, "topBottomMargin": 10, "leftRightMargin": 10, "horzAlign": 0,
            "vertAlign": 0, "duration300": 300, "durationUnlimited": false, "actionChangeHide": false,
            "closeByKey": )" + std::string(closeByKey ? "true" : "false") + R"(, "keyId": 5, "objectStop": false,
            "gameStop": true, "priorityMostFront": false)");
    }
    vexa::data::FontData* font(int id) const { return GameManager::getInstance()->getProjectData()->getFontData(id); }
    // Returns the play-time value, not the initial one of the project. A display picks up a
    // changed value in its next update.
    vexa::data::PlayVariableData* variable(int id) const
    {
        return GameManager::getInstance()->getPlayData()->getCommonVariableData(id);
    }

    // The first object of scene 1, at (100, 100), with the parameter displays. The scene owns it;
    // the fixture keeps a plain pointer.
    vexa::Object* object = nullptr;

private:
    // Search paths as they were before SetUp added the temporary folder.
    std::vector<std::string> _searchPaths;
};

} // namespace

TEST_F(TextDisplayTest, FontsMakeLabelsOfTheirCellsOrFiles)
{
    FontManager* fonts = FontManager::getInstance();
    EXPECT_FLOAT_EQ(fonts->getImageFontWidth(font(1)), 16.0f);
    EXPECT_FLOAT_EQ(fonts->getImageFontHeight(font(1)), 16.0f);
    EXPECT_FLOAT_EQ(fonts->getImageFontHeight(font(7)), 0.0f) << "a layout without rows has no cell height";
    EXPECT_FLOAT_EQ(fonts->getImageFontWidth(font(3)), 0.0f) << "a TrueType font has no cells";
    // An image font, a .ttf and a .ttc: whatever the source, the label must have its anchor at the
    // lower left corner and an unsmoothed texture.
    for (int id : {1, 3, 5}) {
        cocos2d::Label* label = fonts->createWithFontData("A", font(id));
        ASSERT_NE(label, nullptr) << "font " << id;
        EXPECT_EQ(label->getAnchorPoint(), cocos2d::Vec2::ZERO) << "font " << id;
        ASSERT_NE(label->getTexture(), nullptr);
        EXPECT_FALSE(label->getTexture()->isAntiAliased()) << "font " << id << " samples its nearest texel";
    }
    EXPECT_EQ(fonts->createWithFontData("A", font(6)), nullptr) << "no file of the font's name";
    // Asking for a TrueType file by path falls back to the packaged font, whereas a project font
    // whose file is missing gives no label at all, as checked just above.
    cocos2d::Label* fixed = fonts->createWithTTF("A", "fonts/anything.ttf", 12);
    ASSERT_NE(fixed, nullptr) << "the packaged font stands in for a missing fonts/arial.ttf";
    EXPECT_GT(fixed->getContentSize().height, 0.0f);
}

// A sound picture cut into cells of no size is the layout's fault, not the picture's.
TEST_F(TextDisplayTest, AnImageFontWhoseLayoutLeavesNoCellsIsToldByItsLayout)
{
    const struct {
        int font;
        const char* problem;
    } cases[] = {{7, "the font 7 has an empty letter layout"},
                 {8, "the font 8 has a letter layout of 300 x 1 letters, more than its 256 x 64 picture has pixels"}};
    for (const auto& c : cases) {
        // Called before the capture starts, so anything it writes itself does not end up in the
        // text being checked.
        vexa::FileReadReport::beginLoad();
        // GoogleTest allows one capture of stderr at a time. The check that follows is an EXPECT,
        // which does not return, so the capture is ended in every round before the next begins.
        testing::internal::CaptureStderr();
        EXPECT_EQ(FontManager::getInstance()->createWithFontData("A", font(c.font)), nullptr) << "font " << c.font;
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find(c.problem), std::string::npos) << told;
        // The picture itself is readable, so a message blaming it would send the game's maker to
        // the wrong file.
        EXPECT_EQ(told.find("picture cannot be decoded"), std::string::npos) << told;
    }
}

TEST_F(TextDisplayTest, LinesStackWithTheirSpacingAndATrailingLineFeedAddsNoLine)
{
    // With 16 pixel cells, the spacing counts between lines only: two lines give 16 + 4 + 16 = 36
    // and three give 3 * 16 + 2 * 4 = 56. An empty line in the middle keeps its full height, while
    // a line feed at the very end adds neither a line nor spacing.
    const struct {
        const char* text;
        int lineSpace;
        int lines;
        int realHeight;
    } cases[] = {{"A\nB", 4, 2, 36}, {"A\n", 4, 1, 16}, {"A\n\nB", 4, 3, 56}, {"AB", 0, 1, 16}};
    for (const auto& c : cases) {
        vexa::TextGui* text = vexa::TextGui::create(1, cocos2d::Color3B::WHITE, 255);
        ASSERT_NE(text, nullptr);
        // The two -1 values stand for no fixed box, so the height comes from the text itself and
        // must equal the real height.
        text->updateText(c.text, 0, c.lineSpace, -1.0f, -1.0f, 0.0f, 0.0f);
        EXPECT_EQ(text->getLineNodeList()->count(), c.lines) << c.text;
        EXPECT_EQ(text->getRealHeight(), c.realHeight) << c.text;
        EXPECT_FLOAT_EQ(text->getHeight(), static_cast<float>(c.realHeight)) << c.text;
        EXPECT_NE(text->getRenderTex(), nullptr) << c.text;
    }
    EXPECT_EQ(vexa::TextGui::create(99, cocos2d::Color3B::WHITE, 255), nullptr) << "an unknown font makes no text";
}

TEST_F(TextDisplayTest, LettersTakeTheirWidthsAndSpacing)
{
    // Spacing is added between letters, not after the last: 16 + 2 + 16 = 34. In font 2 a tab is
    // full width, so "a\t" is 8 + 12 = 20. With a spacing of -40 the sum would be 16 - 40 + 16 =
    // -8, and the line falls back to 16.
    const struct {
        int font;
        const char* line;
        int letterSpace;
        float width;
    } cases[] = {
        {1, "AB", 2, 34.0f},  {2, "a", 0, 8.0f},   {2, "a\t", 0, 20.0f},
        {2, "\xe3\x81\x82", 0, 12.0f} /* a letter missing from the layout still takes its width */,
        {1, "AB", -40, 16.0f} /* the first letter's width when spacing swallows the line */,
    };
    for (const auto& c : cases) {
        vexa::TextLineNode* line = vexa::TextLineNode::create(c.line, font(c.font), c.letterSpace);
        ASSERT_NE(line, nullptr);
        EXPECT_FLOAT_EQ(line->getContentSize().width, c.width) << c.line << " in font " << c.font;
    }
}

TEST_F(TextDisplayTest, BoxesRoundToEvenSizesAndScrollingKeepsItsTexture)
{
    vexa::TextGui* text = vexa::TextGui::create(1, cocos2d::Color3B::WHITE, 255);
    text->updateText("A", 0, 0, 27.0f, 20.0f, 10.0f, 0.0f);
    EXPECT_FLOAT_EQ(text->getWidth(), 8.0f) << "27 less twice 10 is 7, rounded up to 8";
    // Sets up the box and texture that the next two updates are compared with.
    text->updateText("A", 0, 0, 40.0f, 40.0f, 0.0f, 0.0f);
    cocos2d::RenderTexture* texture = text->getRenderTex();
    // The last argument, the scroll offset, is all that differs from the call before. Scrolling
    // changes it frame by frame, so it must not cost a new texture each time.
    text->updateText("A", 0, 0, 40.0f, 40.0f, 0.0f, 0.0f, 5.0f);
    EXPECT_EQ(text->getRenderTex(), texture) << "the same text in the same box keeps its texture";
    text->updateText("A", 0, 0, 50.0f, 40.0f, 0.0f, 0.0f, 5.0f);
    EXPECT_NE(text->getRenderTex(), texture) << "another box makes a new texture";
    // 10 less twice 6 is -2, so no inner width is left. The old texture has to go as well, or the
    // previous text would stay visible.
    text->updateText("A", 0, 0, 10.0f, 40.0f, 6.0f, 0.0f);
    EXPECT_EQ(text->getRenderTex(), nullptr) << "a box narrower than its padding draws nothing";
}

TEST_F(TextDisplayTest, ObjectsShowTheirParameterDisplays)
{
    cocos2d::__Array* list = GuiManager::getInstance()->getGuiList();
    ASSERT_EQ(list->count(), 4) << "every display but the hidden one";
    // The list follows the order of additionalDisplayList: two gauges, the value, then the text.
    // The casts check that each setting made the right kind of display.
    auto* gauge = dynamic_cast<vexa::ObjectParameterGaugeUi*>(list->getObjectAtIndex(0));
    ASSERT_NE(gauge, nullptr);
    // The scales are percentages: 200 by 50 gives 48 x 6, which matches a gauge of 24 x 12 at 100
    // percent.
    EXPECT_FLOAT_EQ(gauge->getGaugeWidth(), 48.0f);
    EXPECT_FLOAT_EQ(gauge->getGaugeHeight(), 6.0f);
    ASSERT_NE(dynamic_cast<vexa::ObjectParameterGaugeUi*>(list->getObjectAtIndex(1)), nullptr);
    auto* value = dynamic_cast<vexa::ObjectParameterTextUi*>(list->getObjectAtIndex(2));
    auto* text = dynamic_cast<vexa::ObjectParameterTextUi*>(list->getObjectAtIndex(3));
    ASSERT_NE(value, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getTextGui()->getString(), "A\nB");
    EXPECT_EQ(gauge->getParent(), object) << "a display follows its object as its child";

    // The value text and the positions are checked after an update, since that is when a display
    // reads its variable and follows its object.
    GuiManager::getInstance()->update(kFrame);
    EXPECT_EQ(value->getTextGui()->getString(), "50");
    // The object stands at y 100 and adjustY is -20, so the display is at 80 from the top, which
    // is 480 - 80 = 400 from the bottom.
    EXPECT_EQ(value->getTextGui()->getPosition(), cocos2d::Vec2(100.0f, 480.0f - 80.0f))
        << "the object's place moved by the adjustment, y up";
    EXPECT_EQ(gauge->getDrawNode()->getPosition(), value->getTextGui()->getPosition());
    EXPECT_GT(gauge->getDrawNode()->getVertexCount(), 0u) << "background and bar";
    // Nothing is rebuilt: the next update alone has to bring the new value in, with the two
    // decimals that ValueText gives a fraction.
    variable(1)->setValue(12.5);
    GuiManager::getInstance()->update(kFrame);
    EXPECT_EQ(value->getTextGui()->getString(), "12.50");
    variable(1)->setValue(std::numeric_limits<double>::quiet_NaN());
    GuiManager::getInstance()->update(kFrame);
    EXPECT_EQ(value->getTextGui()->getString(), "") << "a value that is no number shows nothing";

    // One call with the object takes out all four of its displays, the gauges as well as the
    // texts.
    GuiManager::getInstance()->removeGui(object);
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(gauge->getParent(), nullptr) << "removed displays leave their object";
}

TEST_F(TextDisplayTest, ADisplayOfAnObjectTypesVariableReadsItsSingleInstance)
{
    rapidjson::Document document;
    // Variable object 1 is the object type, not an instance. The display must first learn which
    // instance is meant from the type's single instance variable, and then read that instance's
    // HP.
    document.Parse(displayJson(9, false, -1, 0, 1, vexa::data::PlayObjectData::HPId, 100, 100).c_str());
    auto* settings = vexa::data::ObjectAdditionalDisplayData::create(document);
    ASSERT_NE(settings, nullptr);
    // Held by the test until the end, because the display is updated and removed while these
    // settings are still in use.
    settings->retain();
    auto* display = vexa::ObjectParameterTextUi::create(object, settings);
    ASSERT_NE(display, nullptr);
    object->getPlayObjectData()->setHp(7.0);
    // This variable belongs to object type 1 and holds the instance id as a double, like other
    // variable values.
    vexa::data::PlayVariableData* single = GameManager::getInstance()->getPlayData()->getVariableData(
        1, vexa::data::PlayObjectData::SingleInstanceIDId);
    ASSERT_NE(single, nullptr);
    // The last three values cannot be turned into an integer id. In C++ such a conversion is
    // undefined, so they have to be caught beforehand and treated as no instance, which shows an
    // empty text.
    const struct {
        double single;
        const char* text;
    } cases[] = {{static_cast<double>(object->getInstanceId()), "7"},
                 {std::numeric_limits<double>::quiet_NaN(), ""},
                 {std::numeric_limits<double>::infinity(), ""},
                 {1e300, ""}};
    for (const auto& c : cases) {
        single->setValue(c.single);
        display->update(kFrame);
        EXPECT_EQ(display->getTextGui()->getString(), c.text) << "single instance id " << c.single;
    }
    // The display goes before its settings are released.
    display->remove();
    settings->release();
}

TEST_F(TextDisplayTest, TheTextCommandOpensAWindowThatStopsTheGameAndClosesByTime)
{
    vexa::Scene* scene = _scene;
    // The talker's action runs its message command in this frame.
    tick(scene, 1);
    cocos2d::__Array* list = GuiManager::getInstance()->getGuiList();
    vexa::ActionCommandMessageTextUi* window = nullptr;
    // The list also holds the parameter displays of the first object, so the window is found by
    // its type and not by its index.
    for (ssize_t i = 0; i < list->count(); ++i)
        if (auto* found = dynamic_cast<vexa::ActionCommandMessageTextUi*>(list->getObjectAtIndex(i)))
            window = found;
    ASSERT_NE(window, nullptr) << "the command opened its window";
    // Keeps the window alive after it closes and leaves the list, so that its parent can still be
    // checked at the end.
    window->retain();
    EXPECT_EQ(window->getMessageWindowNode()->getContentSize(), cocos2d::Size(200.0f, 100.0f));
    EXPECT_EQ(window->getMessageWindowNode()->getChildrenCount(), 2u) << "a black plate and a white frame";
    EXPECT_EQ(window->getTextGui()->getString(), "A\nB");
    EXPECT_FLOAT_EQ(window->getTextGui()->getAlignX(), 0.5f) << "left aligned";
    EXPECT_FLOAT_EQ(window->getTextGui()->getAlignY(), -0.5f) << "top aligned";
    // One more frame passes before the stop is read from the manager, since the window was opened
    // during the previous one.
    tick(scene, 1);
    EXPECT_TRUE(GuiManager::getInstance()->getGameStop());
    // By now 41 frames have passed since the frame that opened the window, which must still be
    // within its second. The 30 after that make 71 and must be past it.
    tick(scene, 40);
    EXPECT_TRUE(GuiManager::getInstance()->getGameStop()) << "shown for one second";
    tick(scene, 30);
    EXPECT_FALSE(GuiManager::getInstance()->getGameStop()) << "closed after a second of updates";
    EXPECT_EQ(window->getParent(), nullptr);
    window->release();
}

// Each layer numbers its objects from 0: a window locked to an object goes with that object,
// not with one of the same number on another layer.
TEST_F(TextDisplayTest, AWindowGoesWithItsLockedObjectNotWithItsNamesakeOnAnotherLayer)
{
    // Builds the scene with two layers in place of scene 1, so the objects are fetched anew here
    // and the fixture's object is not used.
    ASSERT_NE(buildScene(2), nullptr);
    GameManager::getInstance()->setCurrentScene(_scene);
    cocos2d::__Array* first = _scene->getSceneLayer(1)->getObjectList();
    ASSERT_EQ(first->count(), 2);
    ASSERT_EQ(_scene->getSceneLayer(2)->getObjectList()->count(), 1);
    auto* locked = static_cast<vexa::Object*>(first->getObjectAtIndex(0));
    auto* talker = static_cast<vexa::Object*>(first->getObjectAtIndex(1));
    auto* namesake = static_cast<vexa::Object*>(_scene->getSceneLayer(2)->getObjectList()->getObjectAtIndex(0));
    // The premise of the test: if the two numbers differed, a comparison by number alone would
    // pass unnoticed.
    ASSERT_EQ(namesake->getId(), locked->getId());
    rapidjson::Document document;
    document.Parse(messageCommand().c_str());
    auto* settings = vexa::data::ObjectCommandMessageShowData::create(document);
    ASSERT_NE(settings, nullptr);
    GuiManager* guis = GuiManager::getInstance();
    // Counted relative to what is already listed, so the check does not depend on the displays
    // made before.
    const ssize_t before = guis->getGuiList()->count();
    // The talker runs the command and the window stands at the locked object, so it is the locked
    // object's removal that must take the window along.
    guis->addActionCommandMessageGui(talker, locked, settings);
    ASSERT_EQ(guis->getGuiList()->count(), before + 1) << "the window opened";
    auto* window = dynamic_cast<vexa::ActionCommandMessageTextUi*>(guis->getGuiList()->getLastObject());
    ASSERT_NE(window, nullptr);
    // Leaving the list may drop the last other reference, and the window is still examined after
    // that.
    window->retain();
    // The namesake goes first: a match by number alone would already close the window at this
    // point.
    guis->removeGui(namesake);
    EXPECT_TRUE(guis->getGuiList()->containsObject(window)) << "the namesake leaves the window";
    guis->removeGui(locked);
    EXPECT_FALSE(guis->getGuiList()->containsObject(window)) << "the locked object takes it";
    EXPECT_EQ(window->getParent(), nullptr);
    window->release();
}

namespace {

// A scrolling window of text 2 (50 pixels high) in a 100 x 100 plate with margins of 10.
vexa::data::ObjectCommandScrollMessageShowData* scrollSettings(bool up, bool speedUpByKey)
{
    // With a speed of 1.0 the text moves one pixel per update. Key 5 matters just when
    // speedUpByKey is set. The window stops its object but not the game, the reverse of the
    // message command above.
    const std::string json = std::string(R"({"id": 1, "commandType": 27, "scrollMessageShow": {"textId": 2,
        "colorA": 255, "colorR": 255, "colorG": 255, "colorB": 255, "backgroundType": 0, "templateId": 1,
        "imageId": -1, "backgroundTransparency": 0, "backgroundWidth": 100, "backgroundHeight": 100,
        "positionType": 0, "useConnect": false, "connectId": -1, "adjustX": 0, "adjustY": 0, "horzAlign": 1,
        "topBottomMargin": 10, "leftRightMargin": 10, "scrollSpeed": 1.0, "scrollUp": )") +
                             (up ? "true" : "false") + R"(, "actionChangeHide": false, "speedUpByKey": )" +
                             (speedUpByKey ? "true" : "false") +
                             R"(, "keyId": 5, "objectStop": true, "gameStop": false, "priorityMostFront": false}})";
    // The document ends with this function, so the returned settings must not depend on it.
    rapidjson::Document document;
    document.Parse(json.c_str());
    return vexa::data::ObjectCommandScrollMessageShowData::create(document);
}

} // namespace

TEST_F(TextDisplayTest, AScrollingTextRunsThroughItsWindowUntilItHasPassed)
{
    // The way is 150 pixels in both directions: the plate's 100 plus the text's 50. Scrolling up
    // runs from -90 to 60 and scrolling down runs the same stretch backwards.
    const struct {
        bool up;
        float start;
        float end;
    } cases[] = {{true, -90.0f, 60.0f}, {false, 60.0f, -90.0f}};
    for (const auto& c : cases) {
        auto* window = vexa::ActionCommandScrollMessageTextUi::create(object, nullptr, scrollSettings(c.up, false));
        ASSERT_NE(window, nullptr);
        window->retain();
        EXPECT_FLOAT_EQ(window->getScrollOffset(), c.start);
        EXPECT_FLOAT_EQ(window->getScrollEnd(), c.end);
        EXPECT_TRUE(window->getObjectStop());
        // 149 updates of half a second each and one short frame make exactly 150 steps. If the
        // distance depended on time, the window would be done long before the last one.
        for (int frame = 0; frame < 149; ++frame)
            window->update(0.5f); // one pixel a frame, whatever the frame's time
        EXPECT_FALSE(window->isDelete()) << "one pixel short of the end";
        window->update(kFrame);
        EXPECT_TRUE(window->isDelete()) << "the text has passed";
        // Being marked for deletion does not take the window away; that is done here before the
        // test gives up its reference.
        window->remove();
        window->release();
    }
}

TEST_F(TextDisplayTest, TheSpeedUpKeyCountsOnlyOnceLetGoAfterTheWindowOpened)
{
    // The frame after the press makes the input register the key as held before the window exists.
    pressOperationKey(5, true);
    tick(_scene, 1);
    // Made directly rather than through the manager, so the scene's frames advance the keys while
    // the offset moves just with the explicit updates below.
    auto* window = vexa::ActionCommandScrollMessageTextUi::create(object, nullptr, scrollSettings(true, true));
    ASSERT_NE(window, nullptr);
    window->retain();
    window->update(kFrame);
    EXPECT_FLOAT_EQ(window->getScrollOffset(), -89.0f) << "held since before: normal speed";
    // The window has to see the key up once before it accepts it. Its update in this frame still
    // moves one pixel, from -89 to -88.
    pressOperationKey(5, false);
    tick(_scene, 1);
    window->update(kFrame);
    EXPECT_FLOAT_EQ(window->getScrollOffset(), -88.0f) << "the release frame still counts once";
    pressOperationKey(5, true);
    tick(_scene, 1);
    // Now the key counts, so the step is two pixels: from -88 to -86.
    window->update(kFrame);
    EXPECT_FLOAT_EQ(window->getScrollOffset(), -86.0f) << "held again: twice as fast";
    pressOperationKey(5, false);
    window->remove();
    window->release();
}

TEST_F(TextDisplayTest, TheKeyThatOpensAWindowDoesNotCloseItInItsFirstUpdate)
{
    // The key is freshly triggered when the window is made, as when the same press started the
    // command that opens it.
    pressOperationKey(5, true);
    tick(_scene, 1);
    rapidjson::Document document;
    document.Parse(messageCommand(true).c_str());
    auto* settings = vexa::data::ObjectCommandMessageShowData::create(document);
    ASSERT_NE(settings, nullptr);
    auto* window = vexa::ActionCommandMessageTextUi::create(object, nullptr, settings);
    ASSERT_NE(window, nullptr);
    window->retain();
    window->update(kFrame);
    EXPECT_FALSE(window->isDelete()) << "the key is triggered, but this is the window's first update";
    // A release and a new press, with a frame after each, so that the key is triggered again
    // rather than just held.
    pressOperationKey(5, false);
    tick(_scene, 1);
    pressOperationKey(5, true);
    tick(_scene, 1);
    // This is the window's second update, two frames into a duration of one second, so it is the
    // key that closes it and not the time.
    window->update(kFrame);
    EXPECT_TRUE(window->isDelete()) << "a fresh press closes it";
    pressOperationKey(5, false);
    window->remove();
    window->release();
}
