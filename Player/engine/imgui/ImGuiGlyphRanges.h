#pragma once

#include <imgui.h>

namespace cocos2d {

/**
 * Glyph ranges for Japanese menus: printable ASCII, every character of JIS X 0208 and the
 * half-width katakana (7,037 characters in 4,124 ranges), zero-terminated. Generated data.
 */
const ImWchar* getGlyphRangesJisX0208();

} // namespace cocos2d
