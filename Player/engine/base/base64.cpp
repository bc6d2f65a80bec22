/*
 * Converts between raw bytes and base64 text by regrouping bits, six per character and eight per
 * byte. Decoding feeds characters one at a time into a bit accumulator, while encoding takes three
 * bytes at a time. Both collect the result in a std::string and copy it to a malloc'd block at the
 * end, so a rejected text leaves nothing to free.
 */
#include "base/base64.h"

#include <cstdlib>
#include <string>

namespace cocos2d {

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(unsigned char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}
} // namespace

int base64Decode(const unsigned char* in, unsigned int inLength, unsigned char** out)
{
    *out = nullptr;
    std::string bytes;
    unsigned int bits = 0;
    int bitCount = 0;
    bool padding = false;
    for (unsigned int i = 0; i < inLength; ++i) {
        const unsigned char c = in[i];
        if (isSpace(c)) {
            continue;
        }
        if (c == '=') {
            padding = true;
            continue;
        }
        const int value = sextet(c);
        if (value < 0 || padding) {
            return 0; // a foreign character, or data after the padding
        }
        // Older bits may fall off the top, since just the lowest bitCount bits are still pending.
        // For "TQ", 19 and 16 give 12 bits: the top 8 form 77 ('M') and 4 are left over.
        bits = (bits << 6) | static_cast<unsigned int>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<char>((bits >> bitCount) & 0xFF));
        }
    }
    // bitCount runs 6, 4, 2, 0 over each group of four characters, so 6 means the last group holds
    // one character.
    if (bitCount >= 6 || bytes.empty()) {
        return 0; // a lone trailing character cannot carry a byte
    }
    *out = static_cast<unsigned char*>(malloc(bytes.size()));
    if (!*out) {
        return 0;
    }
    bytes.copy(reinterpret_cast<char*>(*out), bytes.size());
    return static_cast<int>(bytes.size());
}

int base64Encode(const unsigned char* in, unsigned int inLength, char** out)
{
    std::string text;
    for (unsigned int i = 0; i < inLength; i += 3) {
        const unsigned int remaining = inLength - i;
        // Missing bytes count as zero bits: the single byte 0x4D gives 0x4D0000, whose first
        // sextets 19 and 16 yield "TQ==".
        unsigned int chunk = static_cast<unsigned int>(in[i]) << 16;
        if (remaining > 1) chunk |= static_cast<unsigned int>(in[i + 1]) << 8;
        if (remaining > 2) chunk |= in[i + 2];
        text.push_back(kAlphabet[(chunk >> 18) & 63]);
        text.push_back(kAlphabet[(chunk >> 12) & 63]);
        text.push_back(remaining > 1 ? kAlphabet[(chunk >> 6) & 63] : '=');
        text.push_back(remaining > 2 ? kAlphabet[chunk & 63] : '=');
    }
    *out = static_cast<char*>(malloc(text.size() + 1));
    // Empty input returns 0 as well, but with *out set to an empty string that the caller must
    // free; here *out is null.
    if (!*out) {
        return 0;
    }
    text.copy(*out, text.size());
    (*out)[text.size()] = '\0';
    return static_cast<int>(text.size());
}

} // namespace cocos2d
