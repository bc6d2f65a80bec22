#pragma once

#include <string>

namespace cocos2d {
namespace StringUtils {

/** printf-style formatting into a std::string. */
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));

/**
 * Conversions between UTF-8, UTF-16 and UTF-32. Each returns false, leaving the output empty,
 * for malformed input (overlong or truncated sequences, unpaired surrogates, code points above
 * U+10FFFF).
 */
bool UTF8ToUTF16(const std::string& utf8, std::u16string& outUtf16);
bool UTF16ToUTF8(const std::u16string& utf16, std::string& outUtf8);
bool UTF8ToUTF32(const std::string& utf8, std::u32string& outUtf32);
bool UTF32ToUTF8(const std::u32string& utf32, std::string& outUtf8);
bool UTF16ToUTF32(const std::u16string& utf16, std::u32string& outUtf32);
bool UTF32ToUTF16(const std::u32string& utf32, std::u16string& outUtf16);

bool isLegalUTF8String(const std::string& text);
/** Number of code points, or -1 for malformed text. */
long getCharacterCountInUTF8String(const std::string& utf8);

} // namespace StringUtils
} // namespace cocos2d
