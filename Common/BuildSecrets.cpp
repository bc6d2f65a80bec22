/*
 * Hands out the two cipher settings fixed at build time, turning the hexadecimal text of the
 * vector into its 16 bytes.
 */
#include "BuildSecrets.h"

namespace tessal {
namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string BuildSecrets::passphrase() { return TESSAL_DATA_PASSPHRASE; }

std::array<uint8_t, 16> BuildSecrets::initialisationVector()
{
    static const std::string hex = TESSAL_DATA_IV;
    std::array<uint8_t, 16> iv{};
    if (hex.size() != 32)
        return iv;
    for (size_t i = 0; i < iv.size(); ++i) {
        int hi = hexDigit(hex[2 * i]), lo = hexDigit(hex[2 * i + 1]);
        // One bad digit drops the bytes already parsed as well, so a half-filled vector never
        // results.
        if (hi < 0 || lo < 0)
            return {};
        iv[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    return iv;
}

} // namespace tessal
