#pragma once

#include <SDL2/SDL_keycode.h>

#include <string>
#include <vector>

/**
 * What a headless run does besides counting frames, for tests of the program itself: keys held
 * over ranges of frames ("TESSAL_PLAYER_KEYS"), left mouse clicks in the window
 * ("TESSAL_PLAYER_CLICKS"), frames written as PNG files ("TESSAL_PLAYER_CAPTURE") and, at the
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
    struct Click {
        int frame;
        int x;
        int y;
    };

    /** "FROM-TO:KEY,..." with SDL key names ("Right", "Z"): held from frame FROM to frame TO. */
    static bool parseKeys(const std::string& text, std::vector<KeyHold>& holds);
    /** "FRAME:FILE,..." : the picture of that frame written to that PNG file. */
    static bool parseCaptures(const std::string& text, std::vector<Capture>& captures);
    /** "FRAME:X:Y,..." : the left button pressed at that frame (and let go at the next) with the
     *  pointer at window pixel (X, Y) from the top left. */
    static bool parseClicks(const std::string& text, std::vector<Click>& clicks);

    /** Reads the variables; false (with a message) when one is set but malformed. */
    bool readEnvironment();
    /** Whether frames are written or clicked, which needs a real (offscreen) window. */
    bool needsWindow() const { return !_captures.empty() || !_clicks.empty(); }
    /** Starts on the running director: key and mouse events each frame, captures before each swap. */
    void start();
    /** At the last frame: writes the state file when one is named. */
    void finish() const;

private:
    void pressKeys(int frame) const;
    void clickMouse(int frame) const;
    void captureFrame(int frame) const;

    std::vector<KeyHold> _holds;
    std::vector<Capture> _captures;
    std::vector<Click> _clicks;
    std::string _stateFile;
};
