/*
 * Runs a Dear ImGui context as a shared object and turns a list of named callbacks into one frame
 * of draw data. render() has the back end, or the director in its absence, fill in display size
 * and time, then runFrame() opens the frame, calls the callbacks and closes it, and the back end
 * draws the result. ImGui works on a global current context, so the entry points that touch it
 * select their own first. Fonts go into the context's atlas, and a flag tells the renderer to
 * upload it again.
 */
#include "imgui/CCIMGUI.h"

#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "platform/CCFileUtils.h"
#include "platform/CCGLView.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace cocos2d {

namespace {

CCIMGUI* s_sharedIMGUI = nullptr;

// The tags a TrueType or OpenType file (or a collection of them) starts with.
bool looksLikeFont(const unsigned char* bytes, size_t size)
{
    static const unsigned char kTags[][4] = {
        {0x00, 0x01, 0x00, 0x00}, {'t', 'r', 'u', 'e'}, {'O', 'T', 'T', 'O'}, {'t', 't', 'c', 'f'}, {'1', 0, 0, 0},
    };
    // Checked before the bytes are touched, so an empty or very short read never reaches the
    // comparison.
    if (size < 12)
        return false;
    return std::any_of(std::begin(kTags), std::end(kTags),
                       [bytes](const unsigned char* tag) { return std::memcmp(bytes, tag, 4) == 0; });
}

// A draw callback that left a window or a style push open would stop ImGui at the end of the
// frame; the frame is closed for it and the slip logged.
void logRecovery(void*, const char* format, ...)
{
    // Longer messages are cut to fit, as vsnprintf stays within the buffer and terminates it.
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    cocos2d::log("ImGui: %s", line);
}

} // namespace

CCIMGUI* CCIMGUI::getInstance()
{
    if (!s_sharedIMGUI)
        s_sharedIMGUI = new CCIMGUI();
    return s_sharedIMGUI;
}

void CCIMGUI::destroyInstance()
{
    // Pointers from getInstance() dangle after this. The next getInstance() builds a new object
    // without the earlier callbacks, fonts or back end.
    delete s_sharedIMGUI;
    s_sharedIMGUI = nullptr;
}

CCIMGUI::CCIMGUI()
{
    _context = ImGui::CreateContext();
    // CreateContext does not replace a context that is already current, so this makes sure the
    // settings below land in the new one.
    ImGui::SetCurrentContext(_context);
    // Nothing of the menu is stored on disk.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().LogFilename = nullptr;
}

CCIMGUI::~CCIMGUI()
{
    // The context owns its font atlas, so ImFont pointers handed out by addFontFromFile() end here
    // too.
    ImGui::DestroyContext(_context);
}

void CCIMGUI::addImGUI(std::function<void()> callback, const std::string& name)
{
    // Replacing in place keeps the drawing order. The callback must hold a target, since
    // runFrame() calls it without testing.
    auto it = std::find_if(_callbacks.begin(), _callbacks.end(), [&](const auto& entry) { return entry.first == name; });
    if (it != _callbacks.end())
        it->second = std::move(callback);
    else
        _callbacks.emplace_back(name, std::move(callback));
}

void CCIMGUI::removeImGUI(const std::string& name)
{
    _callbacks.erase(std::remove_if(_callbacks.begin(), _callbacks.end(),
                                    [&](const auto& entry) { return entry.first == name; }),
                     _callbacks.end());
}

bool CCIMGUI::hasImGUI(const std::string& name) const
{
    return std::any_of(_callbacks.begin(), _callbacks.end(), [&](const auto& entry) { return entry.first == name; });
}

ImFont* CCIMGUI::addFontFromFile(const std::string& path, float sizePixels, const ImFontConfig* config,
                                 const ImWchar* glyphRanges)
{
    // Must run outside a frame, so not from a draw callback: ImGui locks the atlas from NewFrame
    // until the frame ends.
    ImGui::SetCurrentContext(_context);
    const Data data = FileUtils::getInstance()->getDataFromFile(path);
    if (!looksLikeFont(data.getBytes(), static_cast<size_t>(data.getSize()))) {
        cocos2d::log("ImGui: no font in \"%s\"", path.c_str());
        return nullptr;
    }
    // The atlas keeps the bytes and frees them with ImGui's allocator.
    void* bytes = IM_ALLOC(data.getSize());
    std::memcpy(bytes, data.getBytes(), data.getSize());
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    ImFont* font = atlas->AddFontFromMemoryTTF(bytes, static_cast<int>(data.getSize()), sizePixels, config, glyphRanges);
    // Build covers the whole atlas, so one unreadable font would fail the others with it. The last
    // font and its config entry are taken out, and the atlas is built again from the rest.
    if (font && !atlas->Build()) {
        cocos2d::log("ImGui: the font \"%s\" cannot be read", path.c_str());
        IM_DELETE(atlas->Fonts.back());
        atlas->Fonts.pop_back();
        ImFontConfig& added = atlas->ConfigData.back();
        if (added.FontDataOwnedByAtlas)
            IM_FREE(added.FontData);
        atlas->ConfigData.pop_back();
        atlas->Build();
        font = nullptr;
    }
    // Set even after the removal above, because the atlas was rebuilt then as well.
    _fontsChanged = true;
    return font;
}

bool CCIMGUI::takeFontsChanged()
{
    // Reading clears the flag, so a single consumer should call this; a second one would miss the
    // change.
    return std::exchange(_fontsChanged, false);
}

void CCIMGUI::render()
{
    ImGui::SetCurrentContext(_context);
    if (_backend.newFrame) {
        _backend.newFrame();
    } else {
        Director* director = Director::getInstance();
        const GLView* view = director->getOpenGLView();
        const Size size = view ? view->getFrameSize() : director->getWinSize();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(size.width, size.height);
        io.DeltaTime = director->getDeltaTime();
    }
    ImDrawData* drawData = runFrame();
    if (_backend.renderDrawData)
        _backend.renderDrawData(drawData);
}

ImDrawData* CCIMGUI::runFrame()
{
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    // Written as a negation so that NaN is caught along with zero and negative times. ImGui
    // asserts a positive step after its first frame, and a paused or headless run may not supply
    // one.
    if (!(io.DeltaTime > 0.0f))
        io.DeltaTime = 1.0f / 60.0f;
    io.DisplaySize.x = std::max(io.DisplaySize.x, 0.0f);
    io.DisplaySize.y = std::max(io.DisplaySize.y, 0.0f);
    // NewFrame needs a built atlas, and without a renderer nothing else may have built it.
    if (!io.Fonts->IsBuilt())
        io.Fonts->Build();
    ImGui::NewFrame();
    // By name, so a callback may add or remove callbacks (itself included) while the frame runs.
    std::vector<std::string> names;
    for (const auto& entry : _callbacks)
        names.push_back(entry.first);
    for (const std::string& name : names) {
        // Looked up again for each name: a callback removed earlier in this frame is skipped, and
        // one added under a new name waits for the next frame.
        auto it = std::find_if(_callbacks.begin(), _callbacks.end(), [&](const auto& entry) { return entry.first == name; });
        if (it != _callbacks.end()) {
            // Called through a copy, because a callback that removes or replaces itself would
            // destroy the function object while it runs, and an addition may move the vector's
            // entries.
            const std::function<void()> callback = it->second;
            callback();
        }
    }
    // Has to come before Render, which ends the frame and would meet the unclosed windows.
    ImGui::ErrorCheckEndFrameRecover(logRecovery);
    ImGui::Render();
    // The draw data belongs to ImGui and holds until the next NewFrame, so it must be drawn before
    // then.
    return ImGui::GetDrawData();
}

} // namespace cocos2d
