/*
 * Converts text between script values and UTF-8 strings in both directions. Reading a value may
 * run script code and fail with an exception; writing first repairs malformed UTF-8, so bad bytes
 * do not make the engine reject the text.
 */
#include "scripting/js_manual_conversions.h"

#include <js/CharacterEncoding.h>
#include <js/Conversions.h>
#include <js/String.h>
#include <mozilla/Span.h>

#include <cstdint>

namespace cocos2d {

namespace {

// Replaces every byte that does not start or continue a well-formed UTF-8 sequence, so the
// engine (which throws on malformed input) always gets text it accepts.
std::string wellFormedUtf8(const std::string& text)
{
    static const char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        size_t length = 0;
        // Smallest code point this length may encode, which rules out overlong forms: E0 80 80
        // decodes to 0, below 0x800, and is refused.
        uint32_t lowest = 0;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            lowest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            lowest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            lowest = 0x10000;
        }
        bool valid = length > 0 && i + length <= size;
        uint32_t codePoint = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // Each continuation byte adds six bits: C3 A9 starts with 3 and gives 3 * 64 + 0x29 =
        // 0xE9.
        for (size_t k = 1; valid && k < length; ++k) {
            valid = (bytes[i + k] & 0xC0) == 0x80;
            codePoint = (codePoint << 6) | (bytes[i + k] & 0x3F);
        }
        valid = valid && codePoint >= lowest && codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
        if (valid) {
            out.append(text, i, length);
            i += length;
        } else {
            out += kReplacement;
            // Only one byte is skipped, so the bytes after it are judged afresh: E2 82 41 becomes
            // two replacement characters and "A".
            ++i;
        }
    }
    return out;
}

} // namespace

bool jsval_to_std_string(JSContext* cx, JS::HandleValue value, std::string* out)
{
    if (value.isNull()) {
        out->clear();
        return true;
    }
    // ToString may call the script's own toString, which can throw; a symbol throws as well.
    JS::RootedString string(cx, value.isString() ? value.toString() : JS::ToString(cx, value));
    if (!string)
        return false;
    // The engine may hold a joined string as a tree of pieces; the copy needs one run of
    // characters.
    JSLinearString* linear = JS_EnsureLinearString(cx, string);
    if (!linear)
        return false;
    // Measured and copied whole, so texts holding a zero character keep it.
    std::string text(JS::GetDeflatedUTF8StringLength(linear), '\0');
    JS::DeflateStringToUTF8Buffer(linear, mozilla::Span<char>(text.data(), text.size()));
    *out = std::move(text);
    return true;
}

bool std_string_to_jsval(JSContext* cx, const std::string& text, JS::MutableHandleValue out)
{
    const std::string utf8 = wellFormedUtf8(text);
    JSString* string = JS_NewStringCopyUTF8N(cx, JS::UTF8Chars(utf8.data(), utf8.size()));
    if (!string)
        return false;
    out.setString(string);
    return true;
}

} // namespace cocos2d
