// Turns a text and a project font (a TrueType file of the game or a picture cut into a grid of
// cells) into one label. The text displays make one label per letter through it.
#pragma once

#include "base/CCRef.h"

#include <string>

namespace cocos2d {
class Label;
}

namespace vexa {
namespace data {
class FontData;
}
} // namespace vexa

class FontManager : public cocos2d::Ref {
public:
    static FontManager* getInstance();
    static void purge();

    // The label of the text in the project font; null when the font cannot be made.
    cocos2d::Label* createWithFontData(const std::string& text, vexa::data::FontData* fontData);
    // A label in the system font "Arial" (the packaged DejaVu font where the system has none).
    cocos2d::Label* createWithArialFont(const std::string& text, int size);
    // A label in the game's "fonts/arial.ttf", or in the system font of createWithArialFont where
    // the game has no such file; the font-file argument names no other file.
    cocos2d::Label* createWithTTF(const std::string& text, const std::string& fontFile, int size);

    // The cell size of an image font (0 for a TrueType font or a grid count of 0).
    float getImageFontWidth(vexa::data::FontData* fontData);
    float getImageFontHeight(vexa::data::FontData* fontData);

private:
    FontManager() = default;
    // Anchor at the bottom-left corner, left and top aligned, nearest sampling.
    static cocos2d::Label* finish(cocos2d::Label* label);
};
