/*
 * Tests how the texture cache loads picture files, on the calling thread and through its decoding
 * thread, and when it reuses a texture or goes back to the file. Pictures are written to the
 * temporary folder and the null backend takes the textures, so no window is needed. Asynchronous
 * results arrive only while the main loop runs, so these tests step frames until a callback or a
 * cache entry shows up. Two tests put in file utilities that count reads or look-ups, and remove
 * them again at the end.
 */
#include "RenderFixtures.h"
#include "../engine/CountingFileUtils.h"

#include "platform/CCFileUtils.h"
#include "renderer/CCTexture2D.h"

#include <chrono>
#include <functional>
#include <cstdio>
#include <fstream>
#include <thread>
#include <unistd.h>

using namespace cocos2d;
using render_test::NullRenderTest;

namespace {

// Gives each test a small PNG of its own at path. Its sides differ, 5 x 3, so a mix-up of width
// and height would show.
class TextureCacheTest : public NullRenderTest {
protected:
    void SetUp() override
    {
        NullRenderTest::SetUp();
        const std::vector<unsigned char> pixels(5 * 3 * 4, 200);
        // ctest runs each case in its own process at the same time: one file per case.
        const std::string testName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        path = ::testing::TempDir() + "texture_cache_" + testName + ".png";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a test loads it.
        std::ofstream(path, std::ios::binary) << render_test::encodeImage(render_test::FileFormat::PNG, 5, 3, pixels.data());
    }

    void TearDown() override
    {
        // The base TearDown destroys the texture cache, so the file is deleted only after the
        // cache is done with it.
        NullRenderTest::TearDown();
        std::remove(path.c_str());
    }

    // Runs frames until `done` holds; the decoding thread needs a moment.
    static bool runFramesUntil(const std::function<bool()>& done)
    {
        // At most 2000 rounds of a millisecond or more, so a load that never arrives fails after a
        // few seconds instead of hanging. The condition is tested again after the loop, so it must
        // be free of side effects.
        for (int i = 0; i < 2000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Director::getInstance()->mainLoop(0.0f);
        }
        return done();
    }

    std::string path;
};

} // namespace

TEST_F(TextureCacheTest, LoadsAFileOnceAndRefusesMissingOnes)
{
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* texture = cache->addImage(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 5);
    EXPECT_EQ(texture->getPixelsHigh(), 3);
    EXPECT_EQ(cache->addImage(path), texture);
    EXPECT_EQ(cache->addImage(::testing::TempDir() + "no_such_picture.png"), nullptr);

    // Textures are kept under the full path of the file, so the key is resolved the same way
    // before asking for it.
    const std::string key = FileUtils::getInstance()->fullPathForFilename(path);
    EXPECT_EQ(cache->getTextureForKey(key), texture);
    // Nothing but the cache holds the texture, so it is dropped here and the pointer must not be
    // used afterwards.
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey(key), nullptr);
}

TEST_F(TextureCacheTest, AsyncLoadsDeliverOnTheMainLoopNeverInsideTheCall)
{
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* delivered = nullptr;
    int calls = 0;
    const std::thread::id mainThread = std::this_thread::get_id();
    // The callback writes to locals by reference, so the test has to wait for it before it
    // returns.
    cache->addImageAsync(path, [&](Texture2D* texture) {
        delivered = texture;
        ++calls;
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
    });
    // No frame has run since the request, so even a finished decode can't have been delivered yet.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(runFramesUntil([&] { return calls > 0; }));
    ASSERT_NE(delivered, nullptr);
    EXPECT_EQ(delivered->getPixelsWide(), 5);
    EXPECT_EQ(cache->addImage(path), delivered) << "the loaded texture is cached";

    // Already cached: still delivered later, not inside the call.
    cache->addImageAsync(path, [&](Texture2D*) { ++calls; });
    // The count still stands at 1 right after the call. Callers can thus rely on one order of
    // events, whether the picture was cached or not.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(runFramesUntil([&] { return calls == 2; }));
}

TEST_F(TextureCacheTest, UnboundAndFailedAsyncLoads)
{
    TextureCache* cache = TextureCache::getInstance();
    bool unboundCalled = false;
    bool missingDelivered = false;
    // A marker that is never dereferenced: it tells a callback that delivered null from one that
    // delivered nothing.
    Texture2D* missing = reinterpret_cast<Texture2D*>(1);
    cache->addImageAsync(path, [&](Texture2D*) { unboundCalled = true; }, "level");
    cache->addImageAsync(::testing::TempDir() + "no_such_picture.png", [&](Texture2D* texture) {
        missing = texture;
        missingDelivered = true;
    });
    // Called before any frame has run, so the callback can't have been delivered by then. The key
    // is the one given with the request.
    cache->unbindImageAsync("level");
    ASSERT_TRUE(runFramesUntil([&] { return missingDelivered; }));
    EXPECT_EQ(missing, nullptr);
    const std::string key = FileUtils::getInstance()->fullPathForFilename(path);
    // Unbinding drops the callback, not the load: the texture still ends up in the cache. Waiting
    // for it makes the last check meaningful, as the callback would have had its chance.
    ASSERT_TRUE(runFramesUntil([&] { return cache->getTextureForKey(key) != nullptr; }));
    EXPECT_FALSE(unboundCalled);
}

// A picture whose load is on its way on the decoding thread is waited for by a load on the main
// thread, not read and decoded a second time at once: the file is read once, both get the one
// texture, and a file that does not decode gives none to either.
TEST_F(TextureCacheTest, ALoadWaitsForTheDecodeOnItsWayInsteadOfDecodingAgain)
{
    const std::string broken = ::testing::TempDir() + "texture_cache_broken_" + std::to_string(getpid()) + ".png";
    // The eight bytes are the PNG signature. The file is thus recognised as a PNG, but what
    // follows can't be decoded. The explicit length states how many bytes belong to it.
    std::ofstream(broken, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8) << "truncated";
    auto* files = new enginetest::CountingFileUtils();
    // Installed before any load, so that every read of the two files is counted.
    FileUtils::setDelegate(files);
    TextureCache* cache = TextureCache::getInstance();
    for (const std::string& file : {path, broken}) {
        const bool decodes = file == path;
        // The list is emptied for each file, so the expected size of 1 refers to this file alone.
        files->names.clear();
        Texture2D* delivered = nullptr;
        bool called = false;
        cache->addImageAsync(file, [&](Texture2D* texture) {
            delivered = texture;
            called = true;
        });
        // Asked for with no frame in between, while the asynchronous request is still open. This
        // call returns the result itself, and the callback gets the same one later from the main
        // loop.
        Texture2D* texture = cache->addImage(file);
        EXPECT_EQ(files->names.size(), 1u) << file << ": read once";
        EXPECT_EQ(texture != nullptr, decodes) << file;
        ASSERT_TRUE(runFramesUntil([&] { return called; })) << file;
        EXPECT_EQ(delivered, texture) << file;
        // Counted again after delivery, since a second read could also have come from the decoding
        // thread.
        EXPECT_EQ(files->names.size(), 1u) << file;
    }
    std::remove(broken.c_str());
    // The cache goes first because its loads use the file utilities. Destroying those removes the
    // counting object, so later code doesn't find it.
    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
}

// A name asked for again finds its picture without looking for the file; once the search paths
// change, the name is looked for again and may be another folder's picture.
TEST_F(TextureCacheTest, ANameAskedForAgainIsLookedForOnlyAfterTheSearchPathsChange)
{
    struct LookUps : FileUtils {
        std::string fullPathForFilename(const std::string& filename) const override
        {
            // Counts and then does the normal look-up, so results don't change. The method is
            // const, hence the mutable counter.
            ++count;
            return FileUtils::fullPathForFilename(filename);
        }
        mutable int count = 0;
    };
    const std::string name = "texture_cache_named.png";
    const std::vector<unsigned char> small(2 * 2 * 4, 100);
    std::vector<std::string> folders;
    for (const char* folder : {"first", "second"}) {
        folders.push_back(::testing::TempDir() + "texture_cache_" + folder + "_" + std::to_string(getpid()) + "/");
        FileUtils::getInstance()->createDirectory(folders.back());
    }
    // Both folders get the same picture under the same name, so only the texture pointers can tell
    // which file was used.
    std::ofstream(folders[0] + name, std::ios::binary) << render_test::encodeImage(render_test::FileFormat::PNG, 2, 2,
                                                                                   small.data());
    std::ofstream(folders[1] + name, std::ios::binary) << render_test::encodeImage(render_test::FileFormat::PNG, 2, 2,
                                                                                   small.data());
    auto* files = new LookUps();
    FileUtils::setDelegate(files);
    files->addSearchPath(folders[0]);
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* first = cache->addImage(name);
    ASSERT_NE(first, nullptr);
    // Loading may look a name up more than once, so later counts are compared with this one and
    // not with a fixed number.
    const int loaded = files->count;
    EXPECT_GT(loaded, 0);
    EXPECT_EQ(cache->addImage(name), first);
    EXPECT_EQ(files->count, loaded) << "found without a look-up";

    // Replaces the whole list, so the first folder is no longer searched and the name now leads to
    // the second.
    files->setSearchPaths({folders[1]});
    Texture2D* second = cache->addImage(name);
    EXPECT_GT(files->count, loaded) << "looked for again";
    ASSERT_NE(second, nullptr);
    // The first texture was never removed from the cache, so a different pointer means another
    // texture and not a reused address.
    EXPECT_NE(second, first) << "the other folder's picture";
    for (const std::string& folder : folders) {
        // The picture goes first, as rmdir removes only empty folders.
        std::remove((folder + name).c_str());
        ::rmdir(folder.c_str());
    }
    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
}
