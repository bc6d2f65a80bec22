// What the text and window displays put on the screen, drawn through OpenGL offscreen.
#include "RenderFixtures.h"

#include "../FileContents.h"

#include "GameManager.h"
#include "data/ObjectCommandMessageShowData.h"
#include "data/ProjectData.h"
#include "gui/FontManager.h"
#include "gui/MessageWindowNode.h"
#include "gui/TextGui.h"

#include "2d/CCFontAtlasCache.h"
#include "2d/CCLayerColor.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

using render_test::expectColor;
using render_test::pixelAt;

namespace {

// A project whose image font 1 has two 8 x 8 cells, "g" green and "b" blue.
class TextDisplayPixelTest : public render_test::GLRenderTest {
protected:
    void SetUp() override
    {
        GLRenderTest::SetUp();
        // GTEST_SKIP in the base SetUp returns from that function only. Without this check the
        // set-up would go on with no view.
        if (IsSkipped())
            return;
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal. The member is set only after it succeeds.
        char pattern[] = "/tmp/text-pixels-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        test_support::writeFile(folder + "/cells.png", render_test::greenBlueCellsPng());
        // The sample game's project with the font and its picture in place of its own lists.
        rapidjson::Document document;
        // The sample supplies everything else a project needs; only the two lists are exchanged,
        // so the test doesn't have to spell out a whole project.
        document.Parse(test_support::readFile(std::string(PLAYER_SAMPLES_DIR) + "/Starter/data/project.json").c_str());
        ASSERT_TRUE(document.IsObject());
        rapidjson::Document lists;
        // The font's imageId refers to the image with id 1, and its letterLayout "gb" gives the
        // left, green cell to "g" and the right, blue one to "b".
        lists.Parse(R"({"imageList": [{"id": 1, "name": "Cells", "filename": "cells.png", "srcFilename": "",
            "horzDivCount": 1, "vertDivCount": 1}], "fontList": [{"id": 1, "name": "Cells", "imageFontFlag": true,
            "imageId": 1, "letterLayout": "gb", "fixedWidth": true}]})");
        // CopyFrom makes a deep copy with the target document's allocator, so nothing in it points
        // into the other document. Indexing by name needs the member to exist already, as it does
        // in the sample project.
        for (const char* name : {"imageList", "fontList"})
            document[name].CopyFrom(lists[name], document.GetAllocator());
        vexa::data::ProjectData* project = vexa::data::ProjectData::create(document, folder + "/");
        ASSERT_NE(project, nullptr);
        GameManager::getInstance()->setProjectData(project);
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown after a skipped or failed SetUp too. The game's objects and the
        // font atlases go first, while the GL context still exists; the base TearDown ends the
        // view.
        GameManager::purge();
        cocos2d::FontAtlasCache::purgeCachedData();
        // The name is empty when SetUp was skipped or the folder couldn't be made, and then there
        // is nothing to delete.
        if (!folder.empty())
            std::system(("rm -rf '" + folder + "'").c_str());
        GLRenderTest::TearDown();
    }

    std::string folder;
};

} // namespace

TEST_F(TextDisplayPixelTest, ATextIsDrawnOnceIntoItsTextureLetterByLetter)
{
    cocos2d::Scene* scene = startScene();
    // White at full opacity leaves the colours of the font's cells unchanged, so the pixels can be
    // compared with pure green and blue.
    vexa::TextGui* text = vexa::TextGui::create(1, cocos2d::Color3B::WHITE, 255);
    ASSERT_NE(text, nullptr);
    text->setAlign(0.5f, 0.5f);
    // The letters come in the opposite order to the font's layout. Blue before green on the screen
    // therefore shows that cells are found by letter, not by position.
    text->updateText("bg", 0, 0, -1.0f, -1.0f, 0.0f, 0.0f);
    ASSERT_NE(text->getRenderTex(), nullptr);
    text->setPosition(cocos2d::Vec2(8, 8));
    scene->addChild(text);
    renderScene(scene); // the letters go into the texture in the first frame
    const std::vector<unsigned char> pixels = renderScene(scene);
    // The block's bottom-left corner at (8, 8): "b" covers x 8-15, "g" x 16-23, y 8-15.
    expectColor(pixelAt(pixels, kSize, 10, 12), {0, 0, 255, 255});
    expectColor(pixelAt(pixels, kSize, 20, 12), {0, 255, 0, 255});
    // The text ends at x 24 and y 16, so this point lies just to its right and the next one just
    // above it. Both must still show the black background.
    expectColor(pixelAt(pixels, kSize, 26, 12), {0, 0, 0, 255});
    expectColor(pixelAt(pixels, kSize, 10, 18), {0, 0, 0, 255});
}

TEST_F(TextDisplayPixelTest, AWindowTemplateIsABlackPlateWithAWhiteFrame)
{
    cocos2d::Scene* scene = startScene();
    // A red background over the whole window makes the plate's transparency measurable and marks
    // what the window leaves uncovered.
    scene->addChild(cocos2d::LayerColor::create(cocos2d::Color4B(255, 0, 0, 255), kSize, kSize));
    rapidjson::Document settingsJson;
    // The values that count here are the size of 40 x 40 and the transparency of 25: the black
    // plate lets 25 % of the red through, 255 * 0.25 or about 64.
    settingsJson.Parse(R"({"id": 1, "commandType": 26, "messageShow": {"textFlag": true, "textId": -1,
        "variableObjectId": -1, "variableQualifierId": -1, "variableId": -1, "fontId": -1, "digitFlag": false,
        "digits": 0, "zeroPadding": false, "comma": false, "withoutDecimalPlaces": false, "colorA": 255,
        "colorR": 255, "colorG": 255, "colorB": 255, "windowType": 0, "templateId": 0, "imageId": -1,
        "windowTransparency": 25, "windowWidth": 40, "windowHeight": 40, "positionType": 0, "useConnect": false,
        "connectId": -1, "adjustX": 0, "adjustY": 0, "topBottomMargin": 0, "leftRightMargin": 0, "horzAlign": 0,
        "vertAlign": 0, "duration300": 300, "durationUnlimited": false, "actionChangeHide": false,
        "closeByKey": false, "keyId": -1, "objectStop": false, "gameStop": false, "priorityMostFront": false}})");
    auto* settings = vexa::data::ObjectCommandMessageShowData::create(settingsJson);
    ASSERT_NE(settings, nullptr);
    vexa::MessageWindowNode* window = vexa::MessageWindowNode::create(settings);
    ASSERT_NE(window, nullptr);
    window->setPosition(cocos2d::Vec2(32, 32));
    scene->addChild(window);
    const std::vector<unsigned char> pixels = renderScene(scene);
    // Inside, the red shows through a quarter of the plate; outside the window it is untouched.
    expectColor(pixelAt(pixels, kSize, 32, 32), {64, 0, 0, 255}, 3);
    expectColor(pixelAt(pixels, kSize, 5, 32), {255, 0, 0, 255});
    // The window is centred on x 32 and 40 wide, so its left edge is at 32 - 20 = 12. Green is the
    // channel to look at, as neither the red background nor the black plate has any.
    const render_test::Rgba frame = pixelAt(pixels, kSize, 12, 32);
    EXPECT_GT(frame.g, 150) << "the frame on the window's left edge is white";
}
