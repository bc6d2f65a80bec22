#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tessal {

/**
 * The fixed passphrase and initialisation vector of the data-file cipher. They come from the
 * build settings TESSAL_DATA_PASSPHRASE and TESSAL_DATA_IV, which the editor's game build and the
 * runtime share; nothing prints them.
 */
class BuildSecrets {
public:
    static std::string passphrase();
    /** Empty (all zero) only when the build setting is not 32 hexadecimal digits; the build refuses that. */
    static std::array<uint8_t, 16> initialisationVector();
};

} // namespace tessal
