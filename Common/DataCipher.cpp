/*
 * Encrypts and decrypts byte buffers and wraps them in the small header of a data file.
 * encryptFile derives the key through fileKey, has twofishEncrypt chain the blocks and puts the
 * tag and padding count in front. decryptFile runs the steps backwards, and must work out the
 * plain length first because the key may depend on it. The build key takes a shorter path, with
 * the passphrase as its key and no length mixed in. No state is kept between calls: the cipher
 * object is set up afresh each time.
 */
#include "DataCipher.h"

#include "BuildSecrets.h"
#include "Twofish.h"

#include <cstring>

namespace tessal {
namespace {

constexpr size_t BLOCK = Twofish::BLOCK_SIZE;
constexpr size_t KEY_BUFFER = DataCipher::MAX_KEY_LENGTH + 1;

std::string keyText(const std::string& key)
{
    return key.substr(0, std::min(key.size(), std::strlen(key.c_str())));
}

bool setUp(int mode, const std::string& key, Twofish& cipher)
{
    const std::string text = keyText(key);
    if (mode != DataCipher::MODE_CBC || text.empty() || text.size() > DataCipher::MAX_KEY_LENGTH)
        return false;
    return cipher.setKey(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

} // namespace

bool DataCipher::twofishEncrypt(int mode, const std::string& key, const uint8_t* data, size_t length,
                                std::vector<uint8_t>& out)
{
    // Out is emptied before data is read, so data must not point into it.
    out.clear();
    Twofish cipher;
    if (!setUp(mode, key, cipher) || (length && !data))
        return false;
    // Rounds up to whole blocks: 20 bytes become 32, 16 stay 16 and none stay none. The buffer
    // starts as zeros, so the copy leaves the padding in place.
    out.assign((length + BLOCK - 1) / BLOCK * BLOCK, 0);
    if (length)
        std::memcpy(out.data(), data, length);
    auto chain = BuildSecrets::initialisationVector();
    for (size_t at = 0; at < out.size(); at += BLOCK) {
        for (size_t i = 0; i < BLOCK; ++i)
            out[at + i] ^= chain[i];
        cipher.encryptBlock(&out[at], &out[at]);
        // The next block is mixed with this cipher block, so the blocks must be encrypted in
        // order.
        std::memcpy(chain.data(), &out[at], BLOCK);
    }
    return true;
}

bool DataCipher::twofishDecrypt(int mode, const std::string& key, const uint8_t* data, size_t length,
                                std::vector<uint8_t>& out)
{
    out.clear();
    Twofish cipher;
    if (length % BLOCK != 0 || (length && !data) || !setUp(mode, key, cipher))
        return false;
    out.resize(length);
    auto chain = BuildSecrets::initialisationVector();
    for (size_t at = 0; at < length; at += BLOCK) {
        cipher.decryptBlock(data + at, &out[at]);
        for (size_t i = 0; i < BLOCK; ++i)
            out[at + i] ^= chain[i];
        // Taken from the input, as out now holds plain bytes.
        std::memcpy(chain.data(), data + at, BLOCK);
    }
    return true;
}

std::string DataCipher::fileKey(const std::string& buildKey, uint64_t plainLength)
{
    char buffer[KEY_BUFFER] = {};
    const std::string text = keyText(buildKey);
    std::memcpy(buffer, text.data(), std::min(text.size(), KEY_BUFFER - 1));
    // Mixes in the length's base-256 digits, lowest first. A length of 300 is 0x12C, so the key
    // abc has 0x61 mixed with 0x2C and 0x62 with 0x01, giving Mcc. A mixed byte of zero becomes 1,
    // since a zero would end the key text there.
    for (size_t i = 0; plainLength > 0 && i < KEY_BUFFER - 1; ++i, plainLength /= 256) {
        uint8_t mixed = static_cast<uint8_t>(buffer[i]) ^ static_cast<uint8_t>(plainLength % 256);
        buffer[i] = static_cast<char>(mixed ? mixed : 1);
    }
    return std::string(buffer);
}

bool DataCipher::encryptFile(const std::string& key, const std::vector<uint8_t>& plain, bool mixLength,
                             std::vector<uint8_t>& file)
{
    std::vector<uint8_t> cipherText;
    const std::string used = fileKey(key, mixLength ? plain.size() : 0);
    if (!twofishEncrypt(MODE_CBC, used, plain.data(), plain.size(), cipherText)) {
        file.clear();
        return false;
    }
    file = {'e', 'n', 'c', static_cast<uint8_t>(cipherText.size() - plain.size())};
    file.insert(file.end(), cipherText.begin(), cipherText.end());
    return true;
}

bool DataCipher::hasTag(const std::vector<uint8_t>& bytes)
{
    return bytes.size() >= HEADER_SIZE && std::memcmp(bytes.data(), "enc", TAG_SIZE) == 0;
}

bool DataCipher::decryptFile(const std::string& key, const std::vector<uint8_t>& file, bool mixLength,
                             std::vector<uint8_t>& plain)
{
    if (!hasTag(file))
        return false;
    const size_t padding = file[TAG_SIZE];
    const size_t cipherLength = file.size() - HEADER_SIZE;
    if (padding >= BLOCK || cipherLength % BLOCK != 0 || cipherLength < padding)
        return false;
    // A file of 36 bytes with a P of 12 holds 32 bytes of cipher text and 20 of plain data.
    const size_t plainLength = cipherLength - padding;
    const std::string used = fileKey(key, mixLength ? plainLength : 0);
    std::vector<uint8_t> decrypted;
    if (!twofishDecrypt(MODE_CBC, used, file.data() + HEADER_SIZE, cipherLength, decrypted))
        return false;
    decrypted.resize(plainLength);
    plain = std::move(decrypted);
    return true;
}

std::string DataCipher::decryptBuildKey(const std::vector<uint8_t>& stored)
{
    std::vector<uint8_t> plain;
    const std::string passphrase = BuildSecrets::passphrase();
    // The stored key is bare cipher text: its first bytes may read "enc" by chance.
    if (!twofishDecrypt(MODE_CBC, passphrase, stored.data(), stored.size(), plain))
        return {};
    std::string key(plain.begin(), plain.end());
    // Cuts off the zero padding, whose count is not kept with bare cipher text.
    return key.substr(0, std::strlen(key.c_str()));
}

bool DataCipher::encryptBuildKey(const std::string& buildKey, std::vector<uint8_t>& stored)
{
    const std::string text = keyText(buildKey);
    return encryptFile(BuildSecrets::passphrase(), std::vector<uint8_t>(text.begin(), text.end()), false, stored);
}

} // namespace tessal
