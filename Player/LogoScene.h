#pragma once

#include "2d/CCLayer.h"
#include "input/InputEventListener.h"

#include <string>

/**
 * The first thing the player shows: the logo picture of the play locale for a second, then a
 * fade into the game's canvas. Any input shortens it.
 */
class LogoScene : public cocos2d::Layer, public InputEventListener {
public:
    /** Null when the logo picture cannot be found or read. */
    static LogoScene* create(const std::string& locale);
    /** "img/logo_ja_JP.png" for "ja_JP", "img/logo_en_US.png" for any other locale. */
    static std::string logoFile(const std::string& locale);
    /** The scale that fits a picture into the visible area (1 when it fits already). */
    static float fitScale(const cocos2d::Size& picture, const cocos2d::Size& visible);

    void onEnter() override;
    void update(float seconds) override;
    /** Replaces the running scene with the game's canvas; runs once. */
    void startGame();

protected:
    LogoScene() = default;
    virtual bool init(const std::string& locale);

private:
    bool _skipped = false;
    bool _started = false;
};
