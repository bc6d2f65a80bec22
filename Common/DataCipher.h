#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tessal {

/**
 * The data files of a built game: Twofish in CBC mode from a fixed initialisation vector, under a
 * key derived per file from the build key and the plain length. An encrypted file is the tag
 * "enc", one byte P (the zero bytes padded to the plain data, 0 to 15), then the cipher text of
 * the plain data and its padding. The editor's game build writes these files, the runtime reads
 * them. No key ever reaches a log.
 */
class DataCipher {
public:
    static constexpr int MODE_CBC = -1;
    static constexpr size_t TAG_SIZE = 3;
    static constexpr size_t HEADER_SIZE = 4;
    /** Longest key text the cipher takes (256 bits); a build key counts only this many bytes. */
    static constexpr size_t MAX_KEY_LENGTH = 32;

    /**
     * Pads a copy of the data with zero bytes to a multiple of 16 and encrypts it under the key
     * text (up to its first zero byte) from the built-in initialisation vector. False with an
     * empty out for another mode, an empty key or one longer than MAX_KEY_LENGTH.
     */
    static bool twofishEncrypt(int mode, const std::string& key, const uint8_t* data, size_t length,
                               std::vector<uint8_t>& out);
    /** The inverse; the length must be a multiple of 16. Out keeps the padding. */
    static bool twofishDecrypt(int mode, const std::string& key, const uint8_t* data, size_t length,
                               std::vector<uint8_t>& out);

    /** The key of a file with that plain length: the build key's first 32 bytes, its first bytes mixed with the length. */
    static std::string fileKey(const std::string& buildKey, uint64_t plainLength);

    /**
     * The encrypted file for the plain data; with mixLength false, under the key text itself. Only
     * the key's first 32 bytes count.
     */
    static bool encryptFile(const std::string& key, const std::vector<uint8_t>& plain, bool mixLength,
                            std::vector<uint8_t>& file);
    /**
     * The plain data of an encrypted file. False, leaving plain untouched, when the bytes carry no
     * tag, are no valid encrypted file (cipher text not a multiple of 16, or shorter than P, or
     * P above 15) or cannot be decrypted under the key.
     */
    static bool decryptFile(const std::string& key, const std::vector<uint8_t>& file, bool mixLength,
                            std::vector<uint8_t>& plain);

    /**
     * The build key from its stored form: the cipher text under the built-in passphrase, without
     * the header of an encrypted file. Empty when that fails.
     */
    static std::string decryptBuildKey(const std::vector<uint8_t>& stored);
    /** The build key as an encrypted file under the passphrase; the game build stores its cipher text. */
    static bool encryptBuildKey(const std::string& buildKey, std::vector<uint8_t>& stored);

    static bool hasTag(const std::vector<uint8_t>& bytes);
};

} // namespace tessal
