#pragma once

#include <imgui.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cocos2d {

/**
 * The Dear ImGui host: one ImGui context, and the draw callbacks that make up each ImGui frame,
 * kept by name. The frame runs where an `ImGuiLayer` is drawn; a GL view with ImGui
 * (`IMGUIGLViewImpl`) installs the back ends that feed input and draw the result. Without them
 * the frame still runs on the CPU (display size and time from the director), so menu logic
 * works headless.
 */
class CCIMGUI {
public:
    // What a GL view with ImGui provides: start a frame (display size, time, input), draw it.
    struct Backend {
        std::function<void()> newFrame;
        std::function<void(ImDrawData*)> renderDrawData;
    };

    static CCIMGUI* getInstance();
    static void destroyInstance();

    /** Adds a draw callback, or replaces the one of that name where it stands. */
    void addImGUI(std::function<void()> callback, const std::string& name);
    void removeImGUI(const std::string& name);
    bool hasImGUI(const std::string& name) const;

    /**
     * Adds a TTF font read through FileUtils (so the fonts of an encrypted game load) and
     * rebuilds the atlas; null when the file cannot be read or is no font.
     */
    ImFont* addFontFromFile(const std::string& path, float sizePixels, const ImFontConfig* config = nullptr,
                            const ImWchar* glyphRanges = nullptr);
    /** True once after the font atlas changed: the renderer then uploads it again. */
    bool takeFontsChanged();

    void setBackend(Backend backend) { _backend = std::move(backend); }
    void clearBackend() { _backend = Backend(); }

    /** One ImGui frame: every callback in the order added, then drawn through the back end. */
    void render();
    /** The frame's logic with the display size and time already in ImGui's io; its draw data. */
    ImDrawData* runFrame();

    ImGuiContext* getContext() const { return _context; }

private:
    CCIMGUI();
    ~CCIMGUI();

    ImGuiContext* _context = nullptr;
    std::vector<std::pair<std::string, std::function<void()>>> _callbacks;
    Backend _backend;
    bool _fontsChanged = false;
};

} // namespace cocos2d
