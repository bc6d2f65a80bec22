#pragma once

#include <SDL2/SDL_keycode.h>

#include <string>
#include <vector>

/**
 * What a headless run does besides counting frames, for tests of the program itself: keys held
 * over ranges of frames ("TESSAL_PLAYER_KEYS"), entries of the debug menu bar chosen
 * ("TESSAL_PLAYER_MENU"), frames written as PNG files ("TESSAL_PLAYER_CAPTURE") and, at the
 * end, the running scene's objects and physics parts written as JSON to the file
 * "TESSAL_PLAYER_STATE_OUT" names. Frames count from 0, the first frame the director draws.
 */
class HeadlessRun {
public:
    struct KeyHold {
        int from;
        int to;
        SDL_Keycode key;
    };
    struct Capture {
        int frame;
        std::string file;
    };
    struct MenuChoice {
        int frame;
        std::string item;
    };

    /** "FROM-TO:KEY,..." with SDL key names ("Right", "Z"): held from frame FROM to frame TO. */
    static bool parseKeys(const std::string& text, std::vector<KeyHold>& holds);
    /** "FRAME:FILE,..." : the picture of that frame written to that PNG file. */
    static bool parseCaptures(const std::string& text, std::vector<Capture>& captures);
    /** "FRAME:ITEM,..." : at that frame the debug menu bar's entry ITEM (its untranslated text,
     *  "Sound") is chosen as a click on it would; while the Game screen settings
     *  window is open, ITEM may also be one of its controls ("Full screen", "x3", "Cancel"). */
    static bool parseMenuChoices(const std::string& text, std::vector<MenuChoice>& choices);

    /** Reads the variables; false (with a message) when one is set but malformed. */
    bool readEnvironment();
    /** Whether frames are written or the menu bar is used, which needs a real (offscreen) window. */
    bool needsWindow() const { return !_captures.empty() || !_menuChoices.empty(); }
    /** Starts on the running director: keys and menu choices each frame, captures before each swap. */
    void start();
    /** At the last frame: writes the state file when one is named. */
    void finish() const;

private:
    void pressKeys(int frame) const;
    void chooseMenuItems(int frame) const;
    void captureFrame(int frame) const;

    std::vector<KeyHold> _holds;
    std::vector<Capture> _captures;
    std::vector<MenuChoice> _menuChoices;
    std::string _stateFile;
};
