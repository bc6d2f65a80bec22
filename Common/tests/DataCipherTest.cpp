#include "BuildSecrets.h"
#include "DataCipher.h"
#include "Twofish.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using tessal::DataCipher;

namespace {

const std::string BUILD_KEY = "4827163950123";

std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<uint8_t> plainOfLength(size_t length)
{
    std::vector<uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<uint8_t>(i * 13 + 1);
    return bytes;
}

} // namespace

TEST(DataCipher, FilesCarryTheTagThePaddingAndTheWholeBlocks)
{
    struct Case { size_t plain; uint8_t padding; size_t fileSize; };
    const Case cases[] = {{0, 0, 4}, {1, 15, 20}, {16, 0, 20}, {17, 15, 36}, {256, 0, 260}, {1000, 8, 1012}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        const auto plain = plainOfLength(c.plain);
        std::vector<uint8_t> file;
        ASSERT_TRUE(DataCipher::encryptFile(BUILD_KEY, plain, true, file));
        ASSERT_EQ(file.size(), c.fileSize);
        EXPECT_EQ(std::string(file.begin(), file.begin() + 3), "enc");
        EXPECT_EQ(file[3], c.padding);
        std::vector<uint8_t> back;
        ASSERT_TRUE(DataCipher::decryptFile(BUILD_KEY, file, true, back));
        EXPECT_EQ(back, plain);
    }
}

TEST(DataCipher, CipherTextIsCbcFromTheBuiltInVector)
{
    const auto plain = plainOfLength(32);
    std::vector<uint8_t> out;
    ASSERT_TRUE(DataCipher::twofishEncrypt(DataCipher::MODE_CBC, BUILD_KEY, plain.data(), plain.size(), out));
    tessal::Twofish cipher;
    cipher.setKey(reinterpret_cast<const uint8_t*>(BUILD_KEY.data()), BUILD_KEY.size());
    auto chain = tessal::BuildSecrets::initialisationVector();
    for (size_t at = 0; at < 32; at += 16) {
        uint8_t block[16], expected[16];
        for (int i = 0; i < 16; ++i)
            block[i] = plain[at + i] ^ chain[i];
        cipher.encryptBlock(block, expected);
        EXPECT_EQ(std::vector<uint8_t>(out.begin() + at, out.begin() + at + 16), std::vector<uint8_t>(expected, expected + 16));
        std::copy(expected, expected + 16, chain.begin());
    }
}

TEST(DataCipher, FileKeyMixesThePlainLengthIntoTheFirstBytes)
{
    EXPECT_EQ(DataCipher::fileKey(BUILD_KEY, 0), BUILD_KEY);
    std::string key256 = BUILD_KEY;
    key256[1] = static_cast<char>(key256[1] ^ 1); // 256: low byte 0 leaves the first byte, then XOR 1
    EXPECT_EQ(DataCipher::fileKey(BUILD_KEY, 256), key256);
    // A length byte equal to the key byte gives 1, never a zero that would end the key early.
    std::string keyOwn = BUILD_KEY;
    keyOwn[0] = 1;
    EXPECT_EQ(DataCipher::fileKey(BUILD_KEY, static_cast<uint8_t>(BUILD_KEY[0])), keyOwn);
    // Past the end of the key text the length byte itself is used (and 1 for a zero byte).
    EXPECT_EQ(DataCipher::fileKey("ab", 0x05000000), std::string("ab\x01\x05", 4));
    // Only the first 32 bytes of the build key count.
    const std::string longKey(40, '7');
    EXPECT_EQ(DataCipher::fileKey(longKey, 0), std::string(32, '7'));
    EXPECT_NE(DataCipher::fileKey(BUILD_KEY, 100), DataCipher::fileKey(BUILD_KEY, 101));
}

TEST(DataCipher, FilesOfLength0And256ReadBackUnderTheirOwnKeys)
{
    for (size_t length : {0u, 256u}) {
        SCOPED_TRACE(length);
        const auto plain = plainOfLength(length);
        std::vector<uint8_t> file, back;
        ASSERT_TRUE(DataCipher::encryptFile(BUILD_KEY, plain, true, file));
        ASSERT_TRUE(DataCipher::decryptFile(BUILD_KEY, file, true, back));
        EXPECT_EQ(back, plain);
        // The same bytes under the unmixed build key are a different file, except for length 0.
        std::vector<uint8_t> unmixed;
        ASSERT_TRUE(DataCipher::encryptFile(BUILD_KEY, plain, false, unmixed));
        EXPECT_EQ(unmixed == file, length == 0);
    }
}

TEST(DataCipher, WrongKeyGivesWrongBytesNotAFailure)
{
    const auto plain = plainOfLength(40);
    std::vector<uint8_t> file, back;
    ASSERT_TRUE(DataCipher::encryptFile(BUILD_KEY, plain, true, file));
    ASSERT_TRUE(DataCipher::decryptFile("9999999999999", file, true, back));
    EXPECT_EQ(back.size(), plain.size());
    EXPECT_NE(back, plain);
}

TEST(DataCipher, InvalidTaggedFilesAreRefused)
{
    const std::vector<std::vector<uint8_t>> invalid = {
        bytesOf("enc"),                                  // too short to carry P
        bytesOf("enc is just the start of this sentence"), // cipher text not whole blocks
        [] { auto f = bytesOf("enc"); f.push_back(16); f.resize(20, 0); return f; }(), // P above 15
        [] { auto f = bytesOf("enc"); f.push_back(15); return f; }(),                 // P longer than the cipher text
        bytesOf("plain text file"),                      // no tag at all
    };
    for (const auto& file : invalid) {
        SCOPED_TRACE(std::string(file.begin(), file.end()));
        std::vector<uint8_t> plain = bytesOf("untouched");
        EXPECT_FALSE(DataCipher::decryptFile(BUILD_KEY, file, true, plain));
        EXPECT_EQ(plain, bytesOf("untouched"));
    }
}

TEST(DataCipher, RefusesKeysOfMoreThan32BytesAndOtherModes)
{
    const auto plain = plainOfLength(16);
    std::vector<uint8_t> out = {1};
    EXPECT_FALSE(DataCipher::twofishEncrypt(DataCipher::MODE_CBC, std::string(33, '1'), plain.data(), 16, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(DataCipher::twofishEncrypt(DataCipher::MODE_CBC, "", plain.data(), 16, out));
    EXPECT_FALSE(DataCipher::twofishEncrypt(0, BUILD_KEY, plain.data(), 16, out));
    EXPECT_FALSE(DataCipher::twofishDecrypt(DataCipher::MODE_CBC, BUILD_KEY, plain.data(), 15, out));
    EXPECT_TRUE(DataCipher::twofishEncrypt(DataCipher::MODE_CBC, std::string(32, '1'), plain.data(), 16, out));
}

// A build key counts only its first 32 bytes: a longer one writes the file its first 32 bytes
// write, mixed with the length or not, and the file reads back under either.
TEST(DataCipher, ALongerBuildKeyEncryptsLikeItsFirst32Bytes)
{
    const auto plain = plainOfLength(40);
    const std::string first32 = "12345678901234567890123456789012";
    const std::string longer = first32 + "3456789";
    for (bool mixLength : {true, false}) {
        SCOPED_TRACE(mixLength);
        std::vector<uint8_t> fromLonger, fromFirst32, back;
        ASSERT_TRUE(DataCipher::encryptFile(longer, plain, mixLength, fromLonger));
        ASSERT_TRUE(DataCipher::encryptFile(first32, plain, mixLength, fromFirst32));
        EXPECT_EQ(fromLonger, fromFirst32);
        ASSERT_TRUE(DataCipher::decryptFile(first32, fromLonger, mixLength, back));
        EXPECT_EQ(back, plain);
    }
}

// The game build stores the key's cipher text without the file header.
TEST(DataCipher, BuildKeyRoundTripsUnderThePassphrase)
{
    std::vector<uint8_t> file;
    ASSERT_TRUE(DataCipher::encryptBuildKey(BUILD_KEY, file));
    const std::vector<uint8_t> stored(file.begin() + DataCipher::HEADER_SIZE, file.end());
    EXPECT_EQ(DataCipher::decryptBuildKey(stored), BUILD_KEY);
    EXPECT_EQ(DataCipher::decryptBuildKey(bytesOf("not a key")), "");
    EXPECT_EQ(DataCipher::decryptBuildKey({}), "");
}

// A key whose cipher text happens to begin with the tag of an encrypted file is still a key.
TEST(DataCipher, AStoredKeyWhoseCipherTextBeginsWithTheTagIsRead)
{
    const std::string passphrase = tessal::BuildSecrets::passphrase();
    std::vector<uint8_t> firstBlock = bytesOf("enc0000000000000");
    std::vector<uint8_t> keyBlock;
    // The block that encrypts to these bytes is the key; it must hold no zero byte.
    for (uint8_t choice = 1; keyBlock.empty() || std::find(keyBlock.begin(), keyBlock.end(), 0) != keyBlock.end();
         ++choice) {
        firstBlock[3] = choice;
        ASSERT_TRUE(DataCipher::twofishDecrypt(DataCipher::MODE_CBC, passphrase, firstBlock.data(), 16, keyBlock));
    }
    const std::string key(keyBlock.begin(), keyBlock.end());
    std::vector<uint8_t> file;
    ASSERT_TRUE(DataCipher::encryptBuildKey(key, file));
    const std::vector<uint8_t> stored(file.begin() + DataCipher::HEADER_SIZE, file.end());
    ASSERT_TRUE(DataCipher::hasTag(stored));
    EXPECT_EQ(DataCipher::decryptBuildKey(stored), key);
}
