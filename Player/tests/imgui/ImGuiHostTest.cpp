/*
 * Runs frames of the ImGui host and checks the named callbacks, the draw data they lead to,
 * popups, font loading and the layer that runs the frame while it is drawn. The host is a
 * singleton that keeps its callbacks between frames, so a test that creates it also destroys it,
 * or its callbacks would reach the next test. Most tests work without a window; the last one opens
 * one through SDL and reads the pixels back.
 */
#include "../engine/CountingFileUtils.h"
#include "../render/RenderFixtures.h"

#include "imgui/CCIMGUI.h"
#include "imgui/CCIMGUIGLViewImpl.h"
#include "imgui/CCImGuiLayer.h"
#include "imgui/ImGuiGlyphRanges.h"
#include "imgui/imgui_extensions.h"
#include <imgui_internal.h>
#include "platform/CCFileUtils.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace cocos2d;

namespace {

// The ImGui frames of these tests run on the CPU: no GL view, no back end.
class ImGuiHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host is fetched before GetIO, which needs a current ImGui context.
        host = CCIMGUI::getInstance();
        ImGuiIO& io = ImGui::GetIO();
        // No window supplies the size and frame time here, and ImGui needs both before a frame
        // starts.
        io.DisplaySize = ImVec2(640, 480);
        io.DeltaTime = 1.0f / 60.0f;
    }
    void TearDown() override { CCIMGUI::destroyInstance(); }

    CCIMGUI* host = nullptr;
};

using ImGuiLayerTest = render_test::NullRenderTest;

// Comes from a system package, so the test that reads it skips where the file is absent.
const char kSystemFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

} // namespace

TEST_F(ImGuiHostTest, CallbacksRunByNameInTheOrderAdded)
{
    // The callbacks hold this local by reference, so frames may run only while the test body does.
    std::string calls;
    host->addImGUI([&] { calls += "a"; }, "first");
    host->addImGUI([&] { calls += "b"; }, "second");
    host->addImGUI([&] { calls += "c"; }, "third");
    host->runFrame();
    EXPECT_EQ(calls, "abc");

    // Adding under a present name replaces the callback where it stands.
    calls.clear();
    // The capital letter tells the new callback from the old one: "aBc" proves both the
    // replacement and the kept position, where removing and adding again would give "acB".
    host->addImGUI([&] { calls += "B"; }, "second");
    host->runFrame();
    EXPECT_EQ(calls, "aBc");

    calls.clear();
    host->removeImGUI("first");
    // Removing a name that was never added must leave the others alone.
    host->removeImGUI("unknown");
    EXPECT_FALSE(host->hasImGUI("first"));
    EXPECT_TRUE(host->hasImGUI("second"));
    host->runFrame();
    EXPECT_EQ(calls, "Bc");
}

TEST_F(ImGuiHostTest, CallbacksMayChangeTheListWhileTheFrameRuns)
{
    std::string calls;
    // The callback removes its own entry and then goes on using its captures, so the host has to
    // keep the callable alive until the call returns.
    host->addImGUI(
        [&] {
            calls += "a";
            host->removeImGUI("once");  // itself
            host->removeImGUI("later"); // one not yet run this frame
            host->addImGUI([&] { calls += "n"; }, "new");
        },
        "once");
    host->addImGUI([&] { calls += "l"; }, "later");
    host->runFrame();
    EXPECT_EQ(calls, "a") << "removed callbacks do not run; added ones wait for the next frame";
    calls.clear();
    // "new" is now the only entry, since the first callback removed both itself and "later".
    host->runFrame();
    EXPECT_EQ(calls, "n");
}

TEST_F(ImGuiHostTest, FrameDrawsWhatTheCallbacksBuild)
{
    bool menuChecked = true;
    host->addImGUI(
        [&] {
            if (ImGui::BeginMainMenuBar()) {
                if (ImGui::BeginMenu("設定")) {
                    // Submitted only while the menu is open. No click opens it in this test, so
                    // the bar shows just the menu's title.
                    ImGui::MenuItem("フレームレート表示", nullptr, &menuChecked);
                    ImGui::EndMenu();
                }
                ImGui::EndMainMenuBar();
            }
            ImGui::Begin("Sound");
            ImGui::Text("BGM volume:");
            // ImGui wants End after every Begin, whatever Begin returned, whereas EndMenu and
            // EndMainMenuBar belong only to a begin call that returned true.
            ImGui::End();
        },
        "DebugWindowId");
    host->runFrame(); // a new window shows from its second frame, once its size is known
    ImDrawData* data = host->runFrame();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->Valid);
    EXPECT_GE(data->CmdListsCount, 2) << "the menu bar and the window";
    EXPECT_GT(data->TotalVtxCount, 0);
    EXPECT_NE(ImGui::FindWindowByName("Sound"), nullptr);
}

TEST_F(ImGuiHostTest, UnclosedWindowsAndPopupsDoNotStopTheGame)
{
    // The missing End is deliberate: runFrame must still return draw data.
    host->addImGUI([] { ImGui::Begin("left open"); }, "careless");
    ASSERT_NE(host->runFrame(), nullptr);
    host->removeImGUI("careless");

    // A forced close, asked for from a draw callback as the menu does, ends an open modal popup.
    bool open = true;
    bool forceClose = false;
    // The order inside matters. The forced close comes first, and with open false nothing opens
    // the popup again in the same frame, so BeginPopupModal returns false and EndPopup is rightly
    // skipped.
    host->addImGUI(
        [&] {
            if (forceClose)
                ImGui::ForcedClosePopup();
            if (open)
                ImGui::OpenPopup("Game information");
            if (ImGui::BeginPopupModal("Game information")) {
                ImGui::Text("Title: %s", "x");
                ImGui::EndPopup();
            }
        },
        "popup");
    host->runFrame();
    EXPECT_EQ(ImGui::GetCurrentContext()->OpenPopupStack.Size, 1);
    open = false;
    forceClose = true;
    host->runFrame();
    EXPECT_EQ(ImGui::GetCurrentContext()->OpenPopupStack.Size, 0);
    // forceClose is still true, so this frame asks for the close again with an empty popup stack.
    host->runFrame(); // nothing open: no effect
    EXPECT_EQ(ImGui::GetCurrentContext()->OpenPopupStack.Size, 0);
}

TEST_F(ImGuiHostTest, FontsAreReadThroughFileUtils)
{
    if (access(kSystemFont, R_OK) != 0)
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    // In cocos2d-x the delegate becomes the shared instance, which destroyInstance deletes, so
    // this pointer must not be used after the test's last line.
    auto* files = new enginetest::CountingFileUtils();
    FileUtils::setDelegate(files);

    ImFontConfig config;
    // One sample per pixel keeps the atlas small, which counts with the several thousand glyphs of
    // this range.
    config.OversampleH = config.OversampleV = 1;
    config.PixelSnapH = true;
    ImFont* font = host->addFontFromFile(kSystemFont, 16.0f, &config, getGlyphRangesJisX0208());
    ASSERT_NE(font, nullptr);
    // The exact list shows that the font was asked for once and under the unchanged path.
    EXPECT_EQ(files->names, std::vector<std::string>{kSystemFont});
    EXPECT_TRUE(ImGui::GetIO().Fonts->IsBuilt());
    EXPECT_FLOAT_EQ(font->FontSize, 16.0f);
    // The variant without fallback returns null for an absent glyph; FindGlyph could hand back the
    // fallback glyph and hide the loss.
    EXPECT_NE(font->FindGlyphNoFallback(U'A'), nullptr);
    // Taking the flag also clears it, so the second call answers false although the font is still
    // there.
    EXPECT_TRUE(host->takeFontsChanged());
    EXPECT_FALSE(host->takeFontsChanged()) << "reported once";

    // Missing files and files that are no fonts add nothing and leave the atlas usable.
    char pattern[] = "/tmp/imgui-font-XXXXXX";
    // mkdtemp writes the final name over the X's, so the pattern has to be a writable array and
    // names the directory from here on.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string notAFont = std::string(pattern) + "/broken.ttf";
    FILE* out = std::fopen(notAFont.c_str(), "wb");
    std::fputs("this is not a font file at all", out);
    std::fclose(out);
    // Counted after the good font was added, so the two failed loads must leave exactly this
    // number.
    const int fonts = ImGui::GetIO().Fonts->Fonts.Size;
    EXPECT_EQ(host->addFontFromFile(notAFont, 16.0f), nullptr);
    EXPECT_EQ(host->addFontFromFile(std::string(pattern) + "/missing.ttf", 16.0f), nullptr);
    EXPECT_EQ(ImGui::GetIO().Fonts->Fonts.Size, fonts);
    EXPECT_NE(host->runFrame(), nullptr);

    std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
    FileUtils::destroyInstance();
}

TEST(ImGuiGlyphRanges, CoverAsciiJisX0208AndHalfWidthKatakana)
{
    const ImWchar* ranges = getGlyphRangesJisX0208();
    int count = 0;
    int characters = 0;
    std::vector<bool> covered(0x10000, false);
    ImWchar previousEnd = 0;
    // The list is made of pairs, first and last character, both inclusive, and ends at a zero.
    for (const ImWchar* range = ranges; range[0]; range += 2) {
        ASSERT_LE(range[0], range[1]);
        // Each pair must start past the end of the one before, so no character is counted twice.
        ASSERT_GT(range[0], previousEnd) << "ascending and apart";
        previousEnd = range[1];
        ++count;
        // Both ends count: 0x20 to 0x7E would add 95.
        characters += range[1] - range[0] + 1;
        // The counter is wider than a 16-bit ImWchar, which would wrap at a range ending in 0xFFFF
        // and never leave the loop.
        for (unsigned c = range[0]; c <= range[1]; ++c)
            covered[c] = true;
    }
    EXPECT_EQ(count, 4124);
    EXPECT_EQ(characters, 7037);
    for (unsigned c = 0x20; c <= 0x7E; ++c)
        EXPECT_TRUE(covered[c]) << std::hex << c;
    for (unsigned c = 0xFF61; c <= 0xFF9F; ++c)
        EXPECT_TRUE(covered[c]) << std::hex << c;
    // Kana, the first and last kanji of level 1 and the last of level 2, the menu's own words.
    for (char32_t c : {U'あ', U'ン', U'亜', U'腕', U'熙', U'設', U'定', U'判', U'表', U'示', U'閉', U'〜', U'＼'})
        EXPECT_TRUE(covered[c]) << std::hex << static_cast<unsigned>(c);
    // The codes just outside the two blocks tested above, and one ideograph that the ranges leave
    // out.
    for (unsigned c : {0x1Fu, 0x7Fu, 0xFF60u, 0xFFA0u, 0x4E02u})
        EXPECT_FALSE(covered[c]) << std::hex << c;
}

// Headless (null view and backend), the layer still runs the frame at the view's size.
TEST_F(ImGuiLayerTest, RunsTheFrameWhereItIsDrawn)
{
    int frames = 0;
    ImVec2 displaySize;
    CCIMGUI::getInstance()->addImGUI(
        [&] {
            // The size is recorded inside the callback, because what counts is the value ImGui
            // holds while the frame runs.
            ++frames;
            displaySize = ImGui::GetIO().DisplaySize;
        },
        "count");
    ImGuiLayer* layer = ImGuiLayer::create();
    drawNode(layer);
    EXPECT_EQ(frames, 1);
    EXPECT_FLOAT_EQ(displaySize.x, 480);
    EXPECT_FLOAT_EQ(displaySize.y, 320);

    layer->setVisible(false);
    drawNode(layer);
    EXPECT_EQ(frames, 1) << "a hidden layer runs no frame";
    // The host was created by this test and not by the fixture, so the test removes it.
    CCIMGUI::destroyInstance();
}

// With a window (SDL's offscreen driver), SDL events reach ImGui and the layer's frame draws.
TEST(ImGuiGLView, FeedsSdlEventsAndDrawsTheLayer)
{
    IMGUIGLViewImpl* view = IMGUIGLViewImpl::createWithRect("imgui test", Rect(0, 0, 64, 64));
    // Skipping returns from the test here, before there is a host or a retained view to give back.
    if (!view)
        GTEST_SKIP() << "no OpenGL context through SDL (set SDL_VIDEODRIVER=offscreen and install Mesa's EGL)";
    // Balanced by the release at the end; the view has to outlive the pixel checks.
    view->retain();
    view->attachToDirector();
    view->setDesignResolutionSize(64, 64, ResolutionPolicy::SHOW_ALL);

    CCIMGUI* host = CCIMGUI::getInstance();
    std::string typed;
    int frames = 0;
    host->addImGUI(
        [&] {
            ++frames;
            // Typed characters are read inside the frame because ImGui empties this queue when the
            // frame ends.
            for (ImWchar c : ImGui::GetIO().InputQueueCharacters)
                typed += static_cast<char>(c < 0x80 ? c : '?');
            ImGui::GetForegroundDrawList()->AddRectFilled(ImVec2(0, 0), ImVec2(32, 64), IM_COL32(255, 255, 255, 255));
        },
        "probe");

    SDL_Event event = {};
    event.type = SDL_TEXTINPUT;
    std::snprintf(event.text.text, sizeof(event.text.text), "no");
    // The join matters twice: the thread reads event by reference, and the text is overwritten on
    // the next line.
    std::thread([&] { SDL_PushEvent(&event); }).join(); // another thread's push: not ImGui's
    std::snprintf(event.text.text, sizeof(event.text.text), "ok");
    SDL_PushEvent(&event);
    SDL_PumpEvents();
    // The queue is emptied before the frame runs, so "ok" arrives only if it was taken in by then
    // and not polled during the frame.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    view->setCursorVisible(false); // as a project without a mouse pointer asks
    ImGuiLayer* layer = ImGuiLayer::create();
    layer->visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    Director::getInstance()->getRenderer()->clear();
    Director::getInstance()->getRenderer()->render();
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(typed, "ok");
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "ImGui leaves the game's cursor hidden";

    // ImGui's coordinates are the window's, y down; the left half is white, the right half not.
    std::vector<unsigned char> pixels(64 * 64 * 4);
    backend::Device::get()->bindRenderTarget(0);
    backend::Device::get()->readPixels(0, 0, 64, 64, pixels.data());
    // Returns the first of a pixel's four bytes, enough to tell white from the rest. The bar spans
    // the full height, so the row order of the read does not matter.
    const auto pixel = [&](int x, int y) { return pixels[(y * 64 + x) * 4]; };
    EXPECT_EQ(pixel(8, 8), 255);
    EXPECT_EQ(pixel(8, 56), 255);
    EXPECT_LT(pixel(56, 32), 255);

    // Runs while the view still exists, since render objects need its GL context to be freed.
    render_test::releaseRenderState();
    view->end();
    view->release();
    CCIMGUI::destroyInstance();
}
