/*
 * Plays a scripted run taken from environment variables: it presses keys, picks debug menu entries
 * and saves pictures at given frame numbers, and can write a physics report at the end. The
 * environment has to be read before the run is started, because starting installs its callbacks
 * only for lists that already have entries. From then on the director's total frame count decides
 * what happens in each frame. A bad variable is refused while reading; failures during the run are
 * only reported on stderr.
 */
#include "HeadlessRun.h"

#include "FramePixels.h"
#include "GameManager.h"
#include "debug/DebugManager.h"
#include "testplay/PhysicsFeedback.h"

#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "renderer/CCImage.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

// A whole non-negative number, all of the text.
bool frameNumber(const std::string& text, int& value)
{
    // Nine digits at most keep the value within a 32-bit int (999999999), as atoi has no defined
    // result on overflow. Signs and spaces are refused too.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9)
        return false;
    value = std::atoi(text.c_str());
    return true;
}

// Calls item for each comma-separated "HEAD:TAIL" entry; false at the first that does not parse.
bool eachEntry(const std::string& text, const std::function<bool(const std::string&, const std::string&)>& item)
{
    // An empty text yields no entry and returns false. A trailing comma is harmless, since getline
    // finds nothing after it, but an empty entry between two commas has no colon and fails.
    std::istringstream entries(text);
    std::string entry;
    bool any = false;
    while (std::getline(entries, entry, ',')) {
        // Only the first colon splits, so the tail may contain more of them, as a file path can. A
        // comma can never be part of a tail.
        const size_t colon = entry.find(':');
        if (colon == std::string::npos || !item(entry.substr(0, colon), entry.substr(colon + 1)))
            return false;
        any = true;
    }
    return any;
}

void pushKey(Uint32 type, SDL_Keycode key)
{
    // Zeroed first, so that fields not set below, such as the repeat flag, hold zero. SDL copies
    // the event into its queue, so a local one is enough.
    SDL_Event event {};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
}

// Uses a control of the open Game screen settings window by its untranslated label, as a click
// would; "x2" to "x4" tick "Magnify" with that magnification. False when the window is closed
// or has no such control.
bool chooseGameScreenControl(const std::string& label)
{
    vexa::DebugManager* debug = vexa::DebugManager::getInstance();
    if (!debug->getGameScreenWindowOpen())
        return false;
    if (label == "Window" || label == "Full screen")
        debug->chooseFullScreen(label == "Full screen");
    else if (label.size() == 2 && label[0] == 'x' && label[1] >= '2' && label[1] <= '4')
        debug->chooseWindowMagnification(true, label[1] - '0');
    else if (label == "Reset")
        debug->resetGameScreen();
    else if (label == "OK")
        debug->confirmGameScreen();
    else if (label == "Cancel")
        debug->cancelGameScreen();
    else
        return false;
    return true;
}

} // namespace

// Each entry reads FROM-TO:KEY with both frames included: "10-20:Space" holds the space bar from
// frame 10 through 20, and "5-5:A" is a single frame. The key goes by its SDL name. Entries before
// a bad one stay in the list even though the result is false.
bool HeadlessRun::parseKeys(const std::string& text, std::vector<KeyHold>& holds)
{
    return eachEntry(text, [&holds](const std::string& frames, const std::string& name) {
        const size_t dash = frames.find('-');
        KeyHold hold {};
        if (dash == std::string::npos || !frameNumber(frames.substr(0, dash), hold.from) ||
            !frameNumber(frames.substr(dash + 1), hold.to) || hold.to < hold.from)
            return false;
        hold.key = SDL_GetKeyFromName(name.c_str());
        if (hold.key == SDLK_UNKNOWN)
            return false;
        holds.push_back(hold);
        return true;
    });
}

bool HeadlessRun::parseCaptures(const std::string& text, std::vector<Capture>& captures)
{
    // The frame is checked before anything is stored, so an entry is added whole or not at all.
    return eachEntry(text, [&captures](const std::string& frame, const std::string& file) {
        Capture capture {};
        if (!frameNumber(frame, capture.frame) || file.empty())
            return false;
        capture.file = file;
        captures.push_back(capture);
        return true;
    });
}

bool HeadlessRun::parseMenuChoices(const std::string& text, std::vector<MenuChoice>& choices)
{
    return eachEntry(text, [&choices](const std::string& frame, const std::string& item) {
        MenuChoice choice {};
        if (!frameNumber(frame, choice.frame) || item.empty())
            return false;
        choice.item = item;
        choices.push_back(choice);
        return true;
    });
}

// Unset and empty variables both mean "not wanted" and are skipped. Reading stops at the first
// malformed one with a message, leaving the later ones unread.
bool HeadlessRun::readEnvironment()
{
    const char* keys = std::getenv("TESSAL_PLAYER_KEYS");
    if (keys && *keys && !parseKeys(keys, _holds)) {
        std::fprintf(stderr, "player: TESSAL_PLAYER_KEYS is not \"FROM-TO:KEY,...\": %s\n", keys);
        return false;
    }
    const char* captures = std::getenv("TESSAL_PLAYER_CAPTURE");
    if (captures && *captures && !parseCaptures(captures, _captures)) {
        std::fprintf(stderr, "player: TESSAL_PLAYER_CAPTURE is not \"FRAME:FILE,...\": %s\n", captures);
        return false;
    }
    const char* menu = std::getenv("TESSAL_PLAYER_MENU");
    if (menu && *menu && !parseMenuChoices(menu, _menuChoices)) {
        std::fprintf(stderr, "player: TESSAL_PLAYER_MENU is not \"FRAME:ITEM,...\": %s\n", menu);
        return false;
    }
    const char* state = std::getenv("TESSAL_PLAYER_STATE_OUT");
    // getenv returns null for an unset variable, which a std::string must not be assigned from; an
    // empty name switches the report off in finish().
    _stateFile = state ? state : "";
    return true;
}

void HeadlessRun::finish() const
{
    if (_stateFile.empty())
        return;
    // Describes the scene that is current at the moment of this call.
    const std::string text = vexa::PhysicsFeedback::reportAll(GameManager::getInstance()->getCurrentScene());
    // Written beside the file first, so that a reader never sees half of it.
    const std::string temporary = _stateFile + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the check, because buffered text may only fail to reach the disk here; the
    // rename then happens only for a completely written file.
    out.close();
    if (!out || std::rename(temporary.c_str(), _stateFile.c_str()) != 0)
        std::fprintf(stderr, "player: the state could not be written to \"%s\"\n", _stateFile.c_str());
}

// Both callbacks hold this object by pointer, so it has to stay alive for as long as the director
// may call them.
void HeadlessRun::start()
{
    cocos2d::Director* director = cocos2d::Director::getInstance();
    if (!_holds.empty() || !_menuChoices.empty()) {
        // An interval of 0 makes the scheduler call this in every frame, with keys pushed before
        // menu entries are chosen.
        director->getScheduler()->schedule(
            [this, director](float) {
                pressKeys(static_cast<int>(director->getTotalFrames()));
                chooseMenuItems(static_cast<int>(director->getTotalFrames()));
            },
            this, 0.0f, false, "headlessKeys");
    }
    if (!_captures.empty()) {
        // Works on a copy of the present hooks and replaces only endFrame, so the others stay as
        // they were. The earlier endFrame is kept and run after the capture, because the pixels
        // have to be read before the buffers are swapped.
        cocos2d::Director::RenderHooks hooks = director->getRenderHooks();
        const std::function<void()> swap = hooks.endFrame;
        hooks.endFrame = [this, director, swap] {
            captureFrame(static_cast<int>(director->getTotalFrames()));
            if (swap)
                swap();
        };
        director->setRenderHooks(hooks);
    }
}

// Compares for equality, so it has to be called once for each frame number: a skipped frame would
// lose a press or release, a repeated one would push it twice.
void HeadlessRun::pressKeys(int frame) const
{
    for (const KeyHold& hold : _holds) {
        if (frame == hold.from)
            pushKey(SDL_KEYDOWN, hold.key);
        else if (frame == hold.to + 1)
            pushKey(SDL_KEYUP, hold.key);
    }
}

void HeadlessRun::chooseMenuItems(int frame) const
{
    for (const MenuChoice& choice : _menuChoices) {
        // The menu bar is asked first and the settings window only if it has no such entry. The
        // message appears when both refuse, and the run goes on.
        if (choice.frame == frame && !vexa::DebugManager::getInstance()->chooseMenuItem(choice.item) &&
            !chooseGameScreenControl(choice.item))
            std::fprintf(stderr, "player: the debug menu bar has no entry \"%s\"\n", choice.item.c_str());
    }
}

void HeadlessRun::captureFrame(int frame) const
{
    for (const Capture& capture : _captures) {
        if (capture.frame != frame)
            continue;
        // Read anew for each matching entry, so one frame can be saved under several names.
        FramePixels picture;
        cocos2d::Image image;
        // The steps run in order and stop at the first failure, so nothing is saved from pixels
        // that could not be read. The 8 is the number of bits per colour component.
        if (!picture.read() || !image.initWithRawData(picture.pixels().data(), picture.pixels().size(),
                                                      picture.width(), picture.height(), 8) ||
            !image.saveToFile(capture.file))
            std::fprintf(stderr, "player: frame %d could not be written to \"%s\"\n", capture.frame, capture.file.c_str());
    }
}
