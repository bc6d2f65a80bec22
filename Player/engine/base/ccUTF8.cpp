/*
 * Formats strings and converts text between UTF-8, UTF-16 and UTF-32, with strict checking of the
 * input. UTF-32 is the hub: UTF-8 to UTF-16 and back run through it, and the legality check and
 * the character count are decodes whose text is thrown away. Each conversion clears its output,
 * builds into a local string and swaps that in on success, which is how a failure midway leaves
 * the output empty.
 */
#include "base/ccUTF8.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace cocos2d {
namespace StringUtils {

std::string format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures. It uses up its argument list, so it works on a copy and leaves
    // args for the second pass. The count excludes the terminator: "%d" with 42 needs 2, so the
    // buffer holds 3. An error gives a negative count and thus an empty string.
    const int needed = vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string result;
    if (needed > 0) {
        std::vector<char> buffer(static_cast<size_t>(needed) + 1);
        vsnprintf(buffer.data(), buffer.size(), fmt, args);
        result.assign(buffer.data(), static_cast<size_t>(needed));
    }
    va_end(args);
    return result;
}

namespace {

bool isSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

bool isScalar(char32_t c)
{
    return c <= 0x10FFFF && !isSurrogate(c);
}

/** Decodes one code point at text[i], advancing i; false for a malformed sequence. */
bool decodeUTF8(const std::string& text, size_t& i, char32_t& out)
{
    // The lead byte's high bits give the sequence length. A stray continuation byte (0x80 to 0xBF)
    // or a lead from 0xF8 up matches no branch and is rejected.
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        out = lead;
        ++i;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1; minimum = 0x80; out = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2; minimum = 0x800; out = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3; minimum = 0x10000; out = lead & 0x07;
    } else {
        return false;
    }
    // i + extra is the index of the last byte needed, so it must lie inside the text before the
    // loop reads that far.
    if (i + static_cast<size_t>(extra) >= text.size()) {
        return false;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            return false;
        }
        // For E2 82 AC, out goes from 2 to 0x82 to 0x20AC.
        out = (out << 6) | (next & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80. i has already moved on
    // here, so a caller must stop on false and not resume from it.
    return out >= minimum && isScalar(out);
}

// Expects a scalar value, which UTF32ToUTF8 checks first; the last branch would otherwise build
// invalid bytes for values above 0x10FFFF.
void encodeUTF8(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

void encodeUTF16(char32_t c, std::u16string& out)
{
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        // The 20 bits left after the subtraction split into two tens: U+1F600 becomes 0xF600,
        // giving 0xD83D and 0xDE00.
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

} // namespace

bool UTF8ToUTF32(const std::string& utf8, std::u32string& outUtf32)
{
    outUtf32.clear();
    std::u32string result;
    // No increment here, because decodeUTF8 advances i by the length of each sequence.
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        if (!decodeUTF8(utf8, i, c)) {
            return false;
        }
        result.push_back(c);
    }
    outUtf32.swap(result);
    return true;
}

bool UTF32ToUTF8(const std::u32string& utf32, std::string& outUtf8)
{
    outUtf8.clear();
    std::string result;
    for (char32_t c : utf32) {
        if (!isScalar(c)) {
            return false;
        }
        encodeUTF8(c, result);
    }
    outUtf8.swap(result);
    return true;
}

bool UTF16ToUTF32(const std::u16string& utf16, std::u32string& outUtf32)
{
    outUtf32.clear();
    std::u32string result;
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char32_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 >= utf16.size() || utf16[i + 1] < 0xDC00 || utf16[i + 1] > 0xDFFF) {
                return false;
            }
            // The ++i consumes the low unit, and the loop's own increment then steps past the
            // pair. 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            result.push_back(0x10000 + ((unit - 0xD800) << 10) + (utf16[++i] - 0xDC00));
        } else if (isSurrogate(unit)) {
            // High units were handled above, so this is a low unit with no high unit before it.
            return false;
        } else {
            result.push_back(unit);
        }
    }
    outUtf32.swap(result);
    return true;
}

bool UTF32ToUTF16(const std::u32string& utf32, std::u16string& outUtf16)
{
    outUtf16.clear();
    std::u16string result;
    for (char32_t c : utf32) {
        if (!isScalar(c)) {
            return false;
        }
        encodeUTF16(c, result);
    }
    outUtf16.swap(result);
    return true;
}

bool UTF8ToUTF16(const std::string& utf8, std::u16string& outUtf16)
{
    std::u32string code;
    // When the first step fails the second never runs, so the output has to be cleared here to
    // drop its old content.
    return UTF8ToUTF32(utf8, code) ? UTF32ToUTF16(code, outUtf16) : (outUtf16.clear(), false);
}

bool UTF16ToUTF8(const std::u16string& utf16, std::string& outUtf8)
{
    std::u32string code;
    return UTF16ToUTF32(utf16, code) ? UTF32ToUTF8(code, outUtf8) : (outUtf8.clear(), false);
}

bool isLegalUTF8String(const std::string& text)
{
    std::u32string ignored;
    return UTF8ToUTF32(text, ignored);
}

long getCharacterCountInUTF8String(const std::string& utf8)
{
    std::u32string code;
    // Counts code points, not visible characters: an "e" followed by a combining accent counts as
    // 2. Empty text gives 0, distinct from the -1 of a failure.
    return UTF8ToUTF32(utf8, code) ? static_cast<long>(code.size()) : -1;
}

} // namespace StringUtils
} // namespace cocos2d
