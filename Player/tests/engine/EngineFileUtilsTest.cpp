/*
 * Exercises FileUtils against real files in a new temporary folder for each test. The fixture
 * installs a CountingFileUtils as the shared instance, so calls through getInstance and through
 * the files pointer reach the same object and its record of reads. The folder joins the search
 * paths only where a test adds it, which lets tests check lookups before and after. Some tests
 * also change the environment or the working folder, which belong to the whole process, and put
 * them back before they end.
 */
#include "CountingFileUtils.h"

#include "base/CCString.h"
#include "platform/CCFileUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace cocos2d;

namespace {

class EngineFileUtils : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so the pattern must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/engine-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        files = new enginetest::CountingFileUtils();
        // Installing a new instance for each test means search paths added by one test don't carry
        // over to the next. TearDown ends it through destroyInstance and does not delete files
        // itself.
        FileUtils::setDelegate(files);
    }
    void TearDown() override
    {
        FileUtils::destroyInstance();
        std::system(("rm -rf '" + folder + "'").c_str());
    }
    // Writes with plain stdio, so test data doesn't depend on the FileUtils code being tested.
    // Binary mode and the explicit size keep the bytes exactly as given.
    void writeRaw(const std::string& name, const std::string& content)
    {
        FILE* file = std::fopen((folder + "/" + name).c_str(), "wb");
        std::fwrite(content.data(), 1, content.size(), file);
        std::fclose(file);
    }

    std::string folder;
    enginetest::CountingFileUtils* files = nullptr;
};

} // namespace

TEST_F(EngineFileUtils, EveryWholeFileReadGoesThroughGetContents)
{
    writeRaw("data.json", "{\"a\":1}");
    files->addSearchPath(folder);

    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile("data.json"), "{\"a\":1}");
    EXPECT_EQ(FileUtils::getInstance()->getDataFromFile("data.json").getSize(), 7);
    ssize_t size = 0;
    unsigned char* bytes = FileUtils::getInstance()->getFileData("data.json", "rb", &size);
    EXPECT_EQ(size, 7);
    // getFileData hands over a malloc'ed buffer that the caller has to free.
    free(bytes);
    EXPECT_STREQ(__String::createWithContentsOfFile("data.json")->getCString(), "{\"a\":1}");
    std::vector<char> chars;
    EXPECT_EQ(FileUtils::getInstance()->getContents("data.json", &chars), FileUtils::Status::OK);

    Data reused;
    // Fills the buffer with 29 bytes first, so a read that kept the old, larger size would report
    // 29 and not 7.
    reused.copy(reinterpret_cast<const unsigned char*>("a much longer earlier content"), 29);
    EXPECT_EQ(FileUtils::getInstance()->getContents("data.json", &reused), FileUtils::Status::OK);
    EXPECT_EQ(reused.getSize(), 7) << "a reused buffer takes the file's size";

    // Four convenience reads and two direct getContents calls make six. The count is checked
    // before the missing file is asked for, so that request can't affect it.
    EXPECT_EQ(files->names.size(), 6u);
    EXPECT_EQ(FileUtils::getInstance()->getContents("missing.json", &chars), FileUtils::Status::NotExists);
}

TEST_F(EngineFileUtils, SearchPathsAndQueries)
{
    writeRaw("a.txt", "x");
    EXPECT_EQ(files->fullPathForFilename("a.txt"), "") << "not in any search path or the working folder";
    files->addSearchPath(folder);
    EXPECT_EQ(files->fullPathForFilename("a.txt"), folder + "/a.txt");
    EXPECT_TRUE(files->isFileExist("a.txt"));
    EXPECT_FALSE(files->isDirectoryExist("a.txt"));
    EXPECT_EQ(files->getFileSize("a.txt"), 1);

    const std::string nested = folder + "/save/slot/1";
    // None of save, slot and 1 exists yet, so one call has to create all three levels.
    EXPECT_TRUE(files->createDirectory(nested));
    EXPECT_TRUE(files->isDirectoryExist(nested));
    EXPECT_TRUE(files->createDirectory(nested)) << "an existing folder is fine";
    EXPECT_TRUE(files->removeFile(folder + "/a.txt"));
    EXPECT_FALSE(files->isFileExist(folder + "/a.txt"));
}

TEST_F(EngineFileUtils, WritesReplaceFilesWholeAndLeaveNoTemporaryFile)
{
    const std::string path = folder + "/play_1.json";
    ASSERT_TRUE(files->writeStringToFile("first", path));
    ASSERT_TRUE(files->writeStringToFile("second", path));
    EXPECT_EQ(files->getStringFromFile(path), "second");
    EXPECT_FALSE(files->writeStringToFile("x", folder + "/no/such/folder/file")) << "a missing folder fails";
    std::string listing;
    // The -A option also lists names starting with a dot, so a hidden temporary file left by a
    // write, even the failed one, would show up.
    FILE* ls = popen(("ls -A '" + folder + "'").c_str(), "r");
    char line[256];
    while (fgets(line, sizeof(line), ls)) {
        listing += line;
    }
    pclose(ls);
    EXPECT_EQ(listing, "play_1.json\n");
}

TEST_F(EngineFileUtils, WritablePathIsTheXdgDataFolder)
{
    const char* previous = std::getenv("XDG_DATA_HOME");
    // The value is copied because setenv may invalidate the pointer from getenv. After this,
    // previous serves only to tell whether the variable was set at all.
    const std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    const std::string path = files->getWritablePath();
    // rfind with position 0 can match only at the start, so a result of 0 means that the path
    // begins with this prefix.
    EXPECT_EQ(path.rfind("/data/home/", 0), 0u);
    EXPECT_EQ(path.back(), '/');
    EXPECT_GT(path.size(), std::string("/data/home/").size()) << "followed by the program's name";
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_NE(files->getWritablePath().rfind("relative", 0), 0u) << "a relative XDG path is not used";
    // An unset variable and an empty one are different states, so the variable is removed if it
    // was not there before.
    if (previous) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

TEST_F(EngineFileUtils, MemoryStreamReadsLikeAFile)
{
    char bytes[] = {'G', 'I', 'F', '8', '9', 'a'};
    FILE* stream = FileUtils::memFopen(bytes, sizeof(bytes), "rb");
    ASSERT_NE(stream, nullptr);
    // The fourth byte stays zero and ends the string for EXPECT_STREQ. Six bytes read three at a
    // time give 3, 3 and then 0 at the end of the stream.
    char header[4] = {};
    EXPECT_EQ(std::fread(header, 1, 3, stream), 3u);
    EXPECT_STREQ(header, "GIF");
    EXPECT_EQ(std::fread(header, 1, 3, stream), 3u);
    EXPECT_EQ(std::fread(header, 1, 3, stream), 0u);
    EXPECT_EQ(FileUtils::memFclose(stream), 0);
    EXPECT_EQ(FileUtils::memFopen(nullptr, 0, "rb"), nullptr);
}

TEST_F(EngineFileUtils, DefaultResourceRootIsTheWorkingFolder)
{
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    const std::string root = FileUtils::getInstance()->getDefaultResourceRootPath();
    // The root path ends in exactly one slash, so none is added when the working folder is "/"
    // itself.
    EXPECT_EQ(root, std::string(here) == "/" ? "/" : std::string(here) + "/");
    writeRaw("beside.txt", "x");
    ASSERT_EQ(chdir(folder.c_str()), 0);
    // A new object is made after the change of folder, so its root is worked out from there and
    // not from anything the shared instance found earlier.
    FileUtils fresh;
    EXPECT_EQ(fresh.getDefaultResourceRootPath(), folder + "/");
    EXPECT_TRUE(fresh.isFileExist(fresh.getDefaultResourceRootPath() + "beside.txt"));
    // Goes back to the starting folder before TearDown deletes the temporary one, which would
    // otherwise still be the working folder of the process.
    ASSERT_EQ(chdir(here), 0);
}
