#include "data/Utf8.h"

namespace vexa {
namespace data {
namespace utf8 {
namespace {

// The length of the sequence that lead starts, or 0 for a byte that cannot start one.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xc2 && lead <= 0xdf)
        return 2;
    if (lead >= 0xe0 && lead <= 0xef)
        return 3;
    if (lead >= 0xf0 && lead <= 0xf4)
        return 4;
    return 0;
}

unsigned decode(const std::string& text, size_t at, int length)
{
    static const unsigned leadMask[] = { 0, 0x7f, 0x1f, 0x0f, 0x07 };
    unsigned codePoint = static_cast<unsigned char>(text[at]) & leadMask[length];
    for (int i = 1; i < length; ++i)
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3f);
    return codePoint;
}

bool continuationBytes(const std::string& text, size_t at, int length)
{
    for (int i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xc0) != 0x80)
            return false;
    }
    return true;
}

} // namespace

int codePointCount(const std::string& text)
{
    static const unsigned smallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
    int count = 0;
    for (size_t at = 0; at < text.size(); ++count) {
        int length = sequenceLength(static_cast<unsigned char>(text[at]));
        if (length == 0 || at + length > text.size() || !continuationBytes(text, at, length))
            return 0;
        unsigned codePoint = decode(text, at, length);
        // Overlong forms, surrogates and values past U+10FFFF are not valid UTF-8.
        if (codePoint < smallest[length] || (codePoint >= 0xd800 && codePoint <= 0xdfff) || codePoint > 0x10ffff)
            return 0;
        at += length;
    }
    return count;
}

} // namespace utf8
} // namespace data
} // namespace vexa
