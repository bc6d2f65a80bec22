/*
 * Checks that files encrypted with a key read back as plain contents through the file utilities,
 * and that other files read exactly as stored. The fixture installs a FileUtilsRuntime as the
 * shared instance and writes its test files with stdio into a temporary folder, so that writing
 * does not pass through the code under test. The key is state of the class and not of an instance,
 * so it is set again around each test.
 */
#include "DataCipher.h"
#include "FileUtilsRuntime.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

using namespace cocos2d;

namespace {

const std::string FILE_ACCESS_BUILD_KEY = "5120394857162";

class FileUtilsRuntimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/runtime-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        FileUtilsRuntime::setKey("");
        files = new FileUtilsRuntime();
        files->init();
        // From here on this object is the shared FileUtils instance. TearDown ends it through
        // destroyInstance, so the test does not delete it and must not use the pointer afterwards.
        FileUtils::setDelegate(files);
    }
    void TearDown() override
    {
        FileUtilsRuntime::setKey("");
        FileUtils::destroyInstance();
        std::system(("rm -rf '" + folder + "'").c_str());
    }
    std::string write(const std::string& name, const std::string& content)
    {
        const std::string path = folder + "/" + name;
        FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(content.data(), 1, content.size(), file);
        std::fclose(file);
        return path;
    }
    std::string writeEncrypted(const std::string& name, const std::string& plain)
    {
        std::vector<uint8_t> file;
        // Encrypts in memory and writes the result as it is. A failure is only recorded and the
        // test goes on, since a function that returns a value cannot use ASSERT.
        EXPECT_TRUE(tessal::DataCipher::encryptFile(FILE_ACCESS_BUILD_KEY, {plain.begin(), plain.end()}, true, file));
        return write(name, std::string(file.begin(), file.end()));
    }
    std::string readAll(const std::string& path) const
    {
        std::string content;
        EXPECT_EQ(files->getContents(path, &content), FileUtils::Status::OK);
        return content;
    }

    std::string folder;
    FileUtilsRuntime* files = nullptr;
};

} // namespace

TEST_F(FileUtilsRuntimeTest, WithoutAKeyFilesReadAsStored)
{
    const std::string path = writeEncrypted("project.json", "{\"a\":1}");
    std::string stored;
    // Reads the stored bytes with stdio, so the expected value does not come from the reader being
    // tested.
    FILE* file = std::fopen(path.c_str(), "rb");
    char buffer[64];
    stored.assign(buffer, std::fread(buffer, 1, sizeof buffer, file));
    std::fclose(file);
    EXPECT_FALSE(FileUtilsRuntime::hasKey());
    EXPECT_EQ(readAll(path), stored);
}

TEST_F(FileUtilsRuntimeTest, EncryptedFilesReadAsPlainThroughEveryReader)
{
    ASSERT_TRUE(FileUtilsRuntime::setKey(FILE_ACCESS_BUILD_KEY));
    // Covers an empty file, ordinary text, a longer round length and 48 zero bytes. The zero bytes
    // would be lost in a reader that treats contents as a C string, and so the Data result below
    // is also rebuilt from its pointer and size.
    const std::vector<std::string> plains = {"", "{\"sceneList\":[]}", std::string(256, 'x'), std::string(48, '\0')};
    for (size_t i = 0; i < plains.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string path = writeEncrypted("file" + std::to_string(i), plains[i]);
        EXPECT_EQ(readAll(path), plains[i]);
        EXPECT_EQ(files->getStringFromFile(path), plains[i]);
        Data data = files->getDataFromFile(path);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(data.getBytes()), data.getSize()), plains[i]);
    }
}

TEST_F(FileUtilsRuntimeTest, PlainAndInvalidTaggedFilesReadAsStoredWithAKey)
{
    ASSERT_TRUE(FileUtilsRuntime::setKey(FILE_ACCESS_BUILD_KEY));
    // Several entries begin with "enc" without being valid encrypted files, down to the bare three
    // letters. They must come back unchanged instead of failing or losing their beginning.
    const std::vector<std::string> stored = {
        "plain text", "enc", "enclosed notes that are not cipher text", std::string("enc\x10", 4) + std::string(16, 'a'), ""};
    for (size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(stored[i]);
        EXPECT_EQ(readAll(write("plain" + std::to_string(i), stored[i])), stored[i]);
    }
}

TEST_F(FileUtilsRuntimeTest, MissingFileKeepsTheFailureStatus)
{
    ASSERT_TRUE(FileUtilsRuntime::setKey(FILE_ACCESS_BUILD_KEY));
    // Starts with old text, so that the check below proves the failed read empties the string and
    // does not merely leave it alone.
    std::string content = "old";
    EXPECT_NE(files->getContents(folder + "/missing.json", &content), FileUtils::Status::OK);
    EXPECT_TRUE(content.empty());
}

TEST_F(FileUtilsRuntimeTest, OnlyAKeysFirst32BytesCount)
{
    // The key has 40 characters. The file is encrypted with all of them, and must open both with
    // the same 40 and with just the first 32.
    const std::string longKey = std::string(32, '7') + "12345678";
    std::vector<uint8_t> file;
    ASSERT_TRUE(tessal::DataCipher::encryptFile(longKey, {'{', '}'}, true, file));
    const std::string path = write("long.json", std::string(file.begin(), file.end()));
    for (const std::string& key : {longKey, longKey.substr(0, 32)}) {
        SCOPED_TRACE(key.size());
        ASSERT_TRUE(FileUtilsRuntime::setKey(key));
        EXPECT_TRUE(FileUtilsRuntime::hasKey());
        EXPECT_EQ(readAll(path), "{}");
    }
}
