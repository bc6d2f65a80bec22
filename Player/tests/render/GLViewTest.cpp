/*
 * Checks how a view fits a design resolution of 480 x 320 into frames of other sizes, and how it
 * turns frame positions back into design points. A test sets the frame, the design size or the
 * full-screen state on the fixture's view, then reads back the viewport, scale and visible size,
 * in places through the director and the renderer too. Some tests set no size first and rely on
 * the fixture starting with a 480 x 320 frame at scale 1. The last test uses the GL fixture
 * instead, because it needs the strings of a real context.
 */
#include "RenderFixtures.h"

#include "base/CCConfiguration.h"

using namespace cocos2d;
using render_test::GLRenderTest;
using render_test::NullRenderTest;

namespace {

// One row: a frame size and policy go in; the viewport in frame pixels, the scale and the visible
// part of the design come out. SHOW_ALL takes the smaller of the two ratios: a 1280 x 640 frame
// gives min(2.67, 2) = 2, so the picture is 960 wide and (1280 - 960) / 2 = 160 pixels stay free
// on either side. NO_BORDER takes the larger, 2.67: the picture is 853.33 high, starts at (640 -
// 853.33) / 2 = -106.67, and only 640 / 2.67 = 240 design units of the height can be seen.
struct PolicyCase {
    const char* name;
    ResolutionPolicy policy;
    Size frame;
    Rect viewport;
    float scaleX, scaleY;
    Size visible;
};

// Design resolution 480 x 320.
const PolicyCase kPolicyCases[] = {
    {"same size", ResolutionPolicy::SHOW_ALL, Size(480, 320), Rect(0, 0, 480, 320), 1, 1, Size(480, 320)},
    {"twice", ResolutionPolicy::SHOW_ALL, Size(960, 640), Rect(0, 0, 960, 640), 2, 2, Size(480, 320)},
    {"wider: bars left and right", ResolutionPolicy::SHOW_ALL, Size(1280, 640), Rect(160, 0, 960, 640), 2, 2,
     Size(480, 320)},
    {"taller: bars above and below", ResolutionPolicy::SHOW_ALL, Size(480, 640), Rect(0, 160, 480, 320), 1, 1,
     Size(480, 320)},
    {"smaller", ResolutionPolicy::SHOW_ALL, Size(240, 240), Rect(0, 40, 240, 160), 0.5f, 0.5f, Size(480, 320)},
    {"exact fit stretches", ResolutionPolicy::EXACT_FIT, Size(960, 320), Rect(0, 0, 960, 320), 2, 1, Size(480, 320)},
    {"no border cuts off", ResolutionPolicy::NO_BORDER, Size(1280, 640), Rect(0, -106.666672f, 1280, 853.333374f),
     2.666666746f, 2.666666746f, Size(480, 240)},
};

using GLViewTest = NullRenderTest;

} // namespace

// The same view runs through the whole table, so each row also shows that nothing of the row
// before it lingers. The case name is streamed into every check, since the line number alone would
// not tell which row failed.
TEST_F(GLViewTest, PolicyMapsTheDesignResolutionIntoTheFrame)
{
    for (const PolicyCase& c : kPolicyCases) {
        view->setFrameSize(c.frame.width, c.frame.height);
        view->setDesignResolutionSize(480, 320, c.policy);
        const Rect& viewport = view->getViewPortRect();
        EXPECT_FLOAT_EQ(viewport.origin.x, c.viewport.origin.x) << c.name;
        EXPECT_FLOAT_EQ(viewport.origin.y, c.viewport.origin.y) << c.name;
        EXPECT_FLOAT_EQ(viewport.size.width, c.viewport.size.width) << c.name;
        EXPECT_FLOAT_EQ(viewport.size.height, c.viewport.size.height) << c.name;
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scaleX) << c.name;
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scaleY) << c.name;
        EXPECT_FLOAT_EQ(view->getVisibleSize().width, c.visible.width) << c.name;
        EXPECT_FLOAT_EQ(view->getVisibleSize().height, c.visible.height) << c.name;

        // The director and the renderer follow the view.
        Director* director = Director::getInstance();
        // The window size stays the full design size under every policy; only the visible size
        // shrinks, and in this table only for NO_BORDER.
        EXPECT_EQ(director->getWinSize(), Size(480, 320)) << c.name;
        EXPECT_FLOAT_EQ(director->getVisibleSize().width, c.visible.width) << c.name;
        EXPECT_EQ(renderer()->getWindowViewport(), viewport) << c.name;
    }
}

// Frame positions count y downwards from the top, design points count it upwards from the bottom,
// so the conversion removes the bar, divides by the scale and flips y. For the frame point (1120,
// 0): x = (1120 - 160) / 2 = 480 and y = (640 - 0) / 2 = 320. Points on a bar are not clamped: x =
// 0 becomes (0 - 160) / 2 = -80.
TEST_F(GLViewTest, FramePositionsBecomeDesignPoints)
{
    view->setFrameSize(1280, 640); // SHOW_ALL at scale 2, bars of 160 pixels left and right
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::SHOW_ALL);
    struct Case {
        Vec2 frame;
        Vec2 design;
    };
    const Case cases[] = {
        {Vec2(160, 640), Vec2(0, 0)},     // bottom-left corner of the picture
        {Vec2(1120, 0), Vec2(480, 320)},  // top-right corner
        {Vec2(640, 320), Vec2(240, 160)}, // centre
        {Vec2(0, 320), Vec2(-80, 160)},   // on the left bar: outside the design space
    };
    for (const Case& c : cases) {
        const Vec2 design = view->convertFrameToDesign(c.frame);
        EXPECT_FLOAT_EQ(design.x, c.design.x) << c.frame.x << ", " << c.frame.y;
        EXPECT_FLOAT_EQ(design.y, c.design.y) << c.frame.x << ", " << c.frame.y;
    }
}

TEST_F(GLViewTest, AMenuBarsBandAtTheTopIsLeftOutOfThePlayArea)
{
    // The window grown by a 20-pixel bar: the picture fills the frame below it, unscaled.
    view->setFrameSize(480, 340);
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::SHOW_ALL);
    view->setTopInset(20);
    // The inset takes 20 of the 340 rows, which leaves exactly 320 for the picture, hence scale 1.
    // The viewport's y counts from the bottom, so it stays 0 although the band is at the top.
    EXPECT_EQ(view->getViewPortRect(), Rect(0, 0, 480, 320));
    EXPECT_FLOAT_EQ(view->getScaleY(), 1.0f);
    const Vec2 topLeft = view->convertFrameToDesign(Vec2(0, 20));
    EXPECT_FLOAT_EQ(topLeft.y, 320.0f) << "the first row of the play area is right under the bar";
    EXPECT_GT(view->convertFrameToDesign(Vec2(0, 10)).y, 320.0f) << "the bar lies above the play area";

    // Leaving the full screen keeps the band.
    view->setFullScreen(true);
    // The size passed here is that of the play area: the inset of 20 is added to it, which gives
    // the frame of 480 x 340 checked next.
    view->setFullScreen(false, 480, 320);
    EXPECT_EQ(view->getFrameSize(), Size(480, 340));
    view->setTopInset(0);
    EXPECT_EQ(view->getViewPortRect(), Rect(0, 10, 480, 320)) << "without the band the picture is centred again";
}

// A width of zero and the UNKNOWN policy are both refused without touching the size and scale
// already in force, so no later division meets a zero design size.
TEST_F(GLViewTest, DesignSizesWithoutAreaAreIgnored)
{
    view->setDesignResolutionSize(0, 320, ResolutionPolicy::SHOW_ALL);
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::UNKNOWN);
    EXPECT_EQ(view->getDesignResolutionSize(), Size(480, 320));
    EXPECT_FLOAT_EQ(view->getScaleX(), 1.0f);
}

TEST_F(GLViewTest, AttachedViewDrivesTheDirectorsFrame)
{
    Scene* scene = Scene::create();
    Director* director = Director::getInstance();
    director->runWithScene(scene);
    director->mainLoop(0.0f);
    director->mainLoop(0.0f);
    // One swap for each pass of the main loop, and none from the setup.
    EXPECT_EQ(view->getSwapCount(), 2u);
    ASSERT_FALSE(device->getClears().empty());
    // The last clear is that of the latest frame. It has to cover colour, depth and stencil
    // together, or leftovers of the previous frame would take part in the next one's tests.
    const backend::ClearRequest& clear = device->getClears().back().request;
    EXPECT_EQ(clear.flags, backend::ClearColor | backend::ClearDepth | backend::ClearStencil);
}

TEST_F(GLViewTest, FullScreenOffReturnsToAWindowOfTheGivenSize)
{
    view->setFullScreen(true, 640, 480);
    EXPECT_TRUE(view->isFullScreen());
    EXPECT_EQ(view->getFrameSize(), Size(480, 320)) << "full screen keeps the frame the screen gives";
    view->setFullScreen(false, 640, 480);
    EXPECT_FALSE(view->isFullScreen());
    EXPECT_EQ(view->getFrameSize(), Size(640, 480));
    // The view is already a window here, so this call can only change the size; a width of 0
    // leaves the 640 x 480 in place.
    view->setFullScreen(false, 0, 480);
    EXPECT_EQ(view->getFrameSize(), Size(640, 480)) << "a size without area is not taken";
}

TEST_F(GLRenderTest, WindowRecordsTheGLContextInTheConfiguration)
{
    Configuration* configuration = Configuration::getInstance();
    for (const char* key : {"gl.vendor", "gl.renderer", "gl.version"}) {
        EXPECT_FALSE(configuration->getValue(key).empty()) << key;
        EXPECT_NE(configuration->getInfo().find(std::string(key) + ": "), std::string::npos) << key;
    }
}
