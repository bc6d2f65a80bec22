/*
 * Checks the cipher on single blocks, with no chaining, against fixed vectors, against Nettle's
 * implementation and against its own output for related keys. The encrypt and decrypt helpers set
 * up a fresh cipher on each call, so no key state carries over between checks. Inputs come from
 * hex text or from a fixed formula, so a failure repeats on the next run.
 */
#include "Twofish.h"

#include <gtest/gtest.h>
#include <nettle/twofish.h>

#include <string>
#include <vector>

using tessal::Twofish;

namespace {

std::vector<uint8_t> fromHex(const std::string& hex)
{
    std::vector<uint8_t> bytes;
    // Two digits make one byte, so "9F58" gives 0x9F and 0x58; a lone last digit is dropped.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::vector<uint8_t> encrypt(const std::vector<uint8_t>& key, const std::vector<uint8_t>& block)
{
    Twofish cipher;
    // A googletest ASSERT needs a function returning void, so a refused key is recorded here and
    // the encryption still runs.
    EXPECT_TRUE(cipher.setKey(key.data(), key.size()));
    std::vector<uint8_t> out(16);
    cipher.encryptBlock(block.data(), out.data());
    return out;
}

std::vector<uint8_t> decrypt(const std::vector<uint8_t>& key, const std::vector<uint8_t>& block)
{
    Twofish cipher;
    EXPECT_TRUE(cipher.setKey(key.data(), key.size()));
    std::vector<uint8_t> out(16);
    cipher.decryptBlock(block.data(), out.data());
    return out;
}

std::vector<uint8_t> pattern(size_t length, unsigned seed)
{
    std::vector<uint8_t> bytes(length);
    // The shifted term makes two seeds differ by more than a constant offset. With seed 1, byte 0
    // is 101, byte 1 is 138 and byte 8 is 398 & 0xFF = 142.
    for (size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<uint8_t>((i * 37 + seed * 101 + (i >> 3) * seed) & 0xFF);
    return bytes;
}

} // namespace

// The known-answer vectors published with the algorithm (128, 192 and 256-bit keys).
TEST(Twofish, MatchesThePublishedKnownAnswerVectors)
{
    struct Case { const char* key; const char* plain; const char* cipher; };
    // The first three rows form a chain: each result is the next row's plain text, and the third
    // row's key is the first row's result.
    const Case cases[] = {
        {"00000000000000000000000000000000", "00000000000000000000000000000000", "9F589F5CF6122C32B6BFEC2F2AE8C35A"},
        {"00000000000000000000000000000000", "9F589F5CF6122C32B6BFEC2F2AE8C35A", "D491DB16E7B1C39E86CB086B789F5419"},
        {"9F589F5CF6122C32B6BFEC2F2AE8C35A", "D491DB16E7B1C39E86CB086B789F5419", "019F9809DE1711858FAAC3A3BA20FBC3"},
        {"0123456789ABCDEFFEDCBA98765432100011223344556677", "00000000000000000000000000000000",
         "CFD1D2E5A9BE9CDF501F13B892BD2248"},
        {"0123456789ABCDEFFEDCBA987654321000112233445566778899AABBCCDDEEFF", "00000000000000000000000000000000",
         "37527BE0052334B89F0CFCCAE87CFA20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(encrypt(fromHex(c.key), fromHex(c.plain)), fromHex(c.cipher));
        EXPECT_EQ(decrypt(fromHex(c.key), fromHex(c.cipher)), fromHex(c.plain));
    }
}

TEST(Twofish, AgreesWithThePackagedImplementationFor128And256BitKeys)
{
    for (size_t keyLength : {16u, 32u}) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << keyLength << " byte key, seed " << seed);
            const auto key = pattern(keyLength, seed);
            // A different seed keeps a 16-byte key from equalling its block: key seed 1 goes with
            // block seed 10.
            const auto block = pattern(16, seed * 7 + 3);
            twofish_ctx reference;
            twofish_set_key(&reference, key.size(), key.data());
            std::vector<uint8_t> expected(16);
            // Nettle takes the destination before the source, the reverse of encryptBlock.
            twofish_encrypt(&reference, 16, expected.data(), block.data());
            EXPECT_EQ(encrypt(key, block), expected);
            // Decrypting Nettle's output, not our own, keeps an error shared by both directions
            // from cancelling out.
            EXPECT_EQ(decrypt(key, expected), block);
        }
    }
}

TEST(Twofish, KeysBetween65And127BitsArePaddedWithZerosTo128)
{
    // 12 bytes are 96 bits, which round up to two 64-bit words, so four zero bytes complete the
    // key.
    const auto key = pattern(12, 5);
    auto padded = key;
    padded.resize(16, 0);
    const auto block = pattern(16, 9);
    EXPECT_EQ(encrypt(key, block), encrypt(padded, block));
}

// Keys of 64 bits or less keep the whitening subkeys and the key-dependent S-boxes but run
// their 16 rounds with zero round subkeys: that is how the stored build keys were written.
TEST(Twofish, ShortKeysRunWithZeroRoundSubkeys)
{
    const std::vector<uint8_t> passphrase = {'w', 'v', 'k'};
    const std::vector<uint8_t> zeroBlock(16, 0);
    const auto cipherText = encrypt(passphrase, zeroBlock);

    EXPECT_EQ(decrypt(passphrase, cipherText), zeroBlock);
    // Zero padding up to 64 bits changes nothing.
    EXPECT_EQ(encrypt({'w', 'v', 'k', 0, 0, 0, 0, 0}, zeroBlock), cipherText);
    // The key still matters (through the whitening and the S-boxes)...
    EXPECT_NE(encrypt({'w', 'v', 'l'}, zeroBlock), cipherText);
    // ...but it is not the standard cipher of the zero-padded 128-bit key.
    std::vector<uint8_t> standardKey = passphrase;
    // At 16 bytes the key counts as two words and gets real round subkeys, unlike the 8-byte form
    // above.
    standardKey.resize(16, 0);
    EXPECT_NE(encrypt(standardKey, zeroBlock), cipherText);
    // Pinned: a change here would make every built game's key unreadable.
    EXPECT_EQ(cipherText, fromHex("143EB728CA2AA3D9FFBC84EB371FC6BB"));
}

TEST(Twofish, RefusesEmptyAndOverlongKeys)
{
    Twofish cipher;
    const auto key = pattern(33, 1);
    EXPECT_FALSE(cipher.setKey(key.data(), 0));
    // The length is valid here, so the null pointer alone must cause the refusal.
    EXPECT_FALSE(cipher.setKey(nullptr, 8));
    EXPECT_FALSE(cipher.setKey(key.data(), 33));
    // The same object takes a key after three refusals, and then a shorter one over it.
    EXPECT_TRUE(cipher.setKey(key.data(), 32));
    EXPECT_TRUE(cipher.setKey(key.data(), 1));
}
