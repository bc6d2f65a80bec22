// The pictures of viewport lights, computed once per light: their size, shape and soft rim.
#include "data/ObjectViewportLightSettingData.h"
#include "scene/ViewportLightSprite.h"

#include "base/CCAutoreleasePool.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cmath>
#include <string>

namespace {

// `members` is pasted in right before the closing brace, so it must hold complete "name": value
// pairs without a trailing comma. The fixed part sets "r" to 255 and "a" to 200, which is why
// fully lit pixels are expected to have alpha 200.
vexa::data::ObjectViewportLightSettingData* lightSetting(const std::string& members)
{
    const std::string json = R"({"id": 1, "name": "Light", "viewport": false, "objectSwitch": true,
        "objectSwitchId": -1, "systemSwitchId": -1, "positionType": 0, "connectionId": 0, "adjustX": 0,
        "adjustY": 0, "r": 255, "g": 200, "b": 100, "a": 200, )" + members + "}";
    rapidjson::Document document;
    document.Parse(json.c_str());
    return vexa::data::ObjectViewportLightSettingData::create(document);
}

struct Picture {
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    // Four bytes a pixel, row after row, with alpha last: in a picture 120 wide, pixel (60, 60)
    // starts at (60 * 120 + 60) * 4 = 29040 and its alpha is byte 29043. The coordinates must lie
    // inside the picture.
    int alpha(int x, int y) const { return pixels[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

Picture pictureOf(const std::string& members)
{
    Picture picture;
    vexa::data::ObjectViewportLightSettingData* setting = lightSetting(members);
    EXPECT_NE(setting, nullptr) << members;
    // A setting that could not be created fails the test with its members as the message and
    // leaves the picture empty, 0 by 0.
    if (setting)
        picture.pixels = vexa::ViewportLightSprite::createPixels(setting, picture.width, picture.height);
    return picture;
}

class ViewportLightPicture : public ::testing::Test {
protected:
    // The pool would otherwise hold the autoreleased objects of one test into the next, as no
    // frame loop runs here to empty it.
    void TearDown() override { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }
};

} // namespace

TEST_F(ViewportLightPicture, ASoftRimFallsFromFullAlphaToNothing)
{
    const Picture picture = pictureOf(R"("angleRange": 360, "radius": 50, "scaleX": 100, "scaleY": 100,
        "rotation": 0, "coloring": true, "defocusCircumferenceFlag": true, "defocusCircumference": 20)");
    // A rim of 20 adds 10 on each side of the radius: 2 * (50 + 10) = 120.
    ASSERT_EQ(picture.width, 120);
    ASSERT_EQ(picture.height, 120);
    // Along the row through the centre, at distances from it.
    const struct {
        int distance;
        int low, high;
    } profile[] = {{0, 200, 200}, {30, 200, 200}, {50, 200, 200}, {59, 1, 150}};
    // The centre is at 60, so distance 59 is column 119, the last one. Its wide range of 1 to 150
    // asks for a weakened light without fixing the curve of the fall.
    for (const auto& item : profile) {
        const int alpha = picture.alpha(60 + item.distance, 60);
        EXPECT_GE(alpha, item.low) << "at " << item.distance;
        EXPECT_LE(alpha, item.high) << "at " << item.distance;
    }
    EXPECT_GT(picture.alpha(115, 60), picture.alpha(119, 60)) << "the rim fades toward the outside";
    // 102 is 42 from the centre both ways, and 42 * 1.414 = 59.4; 104 is 44 both ways, which gives
    // 62.2.
    EXPECT_GT(picture.alpha(102, 102), 0) << "at 59.4 from the centre, still lit";
    EXPECT_EQ(picture.alpha(104, 104), 0) << "beyond 60 nothing is lit";
    // Red stays 255 although alpha is 200, so the colour is not multiplied by alpha; that would
    // give 200 here.
    EXPECT_EQ(picture.pixels[(60 * 120 + 60) * 4], 255) << "the colour stays";
}

TEST_F(ViewportLightPicture, FormsAndColouringDecideWhatIsLit)
{
    const Picture ellipse = pictureOf(R"("angleRange": 360, "radius": 50, "scaleX": 100, "scaleY": 50,
        "rotation": 0, "coloring": true, "defocusCircumferenceFlag": false, "defocusCircumference": 0)");
    ASSERT_EQ(ellipse.width, 100);
    ASSERT_EQ(ellipse.height, 50);
    EXPECT_EQ(ellipse.alpha(95, 25), 200) << "the ellipse reaches 50 across";
    EXPECT_EQ(ellipse.alpha(50, 2), 200) << "and 25 up and down";
    // This point is 45 across and 20 up: (45/50)² + (20/25)² = 0.81 + 0.64, which is more than 1
    // and so outside the ellipse.
    EXPECT_EQ(ellipse.alpha(95, 5), 0) << "but not the corners";

    const Picture dark = pictureOf(R"("angleRange": 360, "radius": 20, "scaleX": 100, "scaleY": 100,
        "rotation": 0, "coloring": false, "defocusCircumferenceFlag": false, "defocusCircumference": 0)");
    ASSERT_EQ(dark.width, 40);
    // Starting at 3 in steps of 4 visits the alpha byte of each pixel.
    for (size_t i = 3; i < dark.pixels.size(); i += 4)
        ASSERT_EQ(dark.pixels[i], 0) << "without colouring nothing is lit";

    const Picture unblurred = pictureOf(R"("angleRange": 360, "radius": 20, "scaleX": 100, "scaleY": 100,
        "rotation": 0, "coloring": true, "defocusCircumferenceFlag": true, "defocusCircumference": 0)");
    EXPECT_EQ(unblurred.width, 40) << "a rim of 0 is no rim";

    // A narrow light turned up: its rows run downward, so it is lit at the bottom of the picture.
    const Picture narrow = pictureOf(R"("angleRange": 40, "radius": 50, "scaleX": 100, "scaleY": 100,
        "rotation": 0, "coloring": true, "defocusCircumferenceFlag": false, "defocusCircumference": 0)");
    // Both points lie on the light's middle line, 40 below and 40 above the centre, so the pair
    // tells a flipped picture from a right one.
    EXPECT_EQ(narrow.alpha(50, 90), 200);
    EXPECT_EQ(narrow.alpha(50, 10), 0);
    const Picture none = pictureOf(R"("angleRange": 0, "radius": 50, "scaleX": 100, "scaleY": 100,
        "rotation": 0, "coloring": true, "defocusCircumferenceFlag": false, "defocusCircumference": 0)");
    // Column 55 is 5 beside the line; the line itself is left open.
    EXPECT_EQ(none.alpha(55, 90), 0) << "an angle of 0 lights nothing around its line";

    // The side would be 200000 pixels, or 160 GB at four bytes a pixel, so the refusal has to come
    // before the pixels are allocated.
    const Picture huge = pictureOf(R"("angleRange": 360, "radius": 100000, "scaleX": 100, "scaleY": 100,
        "rotation": 0, "coloring": true, "defocusCircumferenceFlag": false, "defocusCircumference": 0)");
    EXPECT_TRUE(huge.pixels.empty()) << "no picture larger than a texture can be";
}
