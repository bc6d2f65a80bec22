#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tessal {

/**
 * The Twofish block cipher (128-bit blocks) for keys of 1 to 32 bytes.
 *
 * Keys of 128 to 256 bits give the standard cipher. Shorter keys are zero-padded to a multiple of
 * 64 bits; a key of 64 bits or less derives only the whitening subkeys and the S-box words (with
 * the missing key-dependent S-box word taken as zero), and its 16 rounds run with zero round
 * subkeys. Stored game data relies on that behaviour, so it must not change.
 */
class Twofish {
public:
    static constexpr size_t BLOCK_SIZE = 16;
    static constexpr size_t MAX_KEY_BYTES = 32;

    /** False (and no key) when the length is 0 or more than MAX_KEY_BYTES. */
    bool setKey(const uint8_t* key, size_t length);

    void encryptBlock(const uint8_t in[BLOCK_SIZE], uint8_t out[BLOCK_SIZE]) const;
    void decryptBlock(const uint8_t in[BLOCK_SIZE], uint8_t out[BLOCK_SIZE]) const;

private:
    uint32_t g(uint32_t x) const;

    static constexpr int ROUNDS = 16;
    std::array<uint32_t, 8 + 2 * ROUNDS> _subkeys{};
    std::array<uint32_t, 4> _sboxWords{}; // L0..L3 of the round function's h
    int _words64 = 0;                     // k: the key length in 64-bit words
};

} // namespace tessal
