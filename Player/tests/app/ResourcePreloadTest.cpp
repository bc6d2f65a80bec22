/*
 * Follows one preload of a scene's images through the manager's states: 0 at rest, 1 while
 * loading, 2 when done, then 0 again a frame later. The test starts the load, runs director frames
 * until it finishes, and looks in the texture cache for the result. The textures outlast the
 * request list and go when the scene's resources are cleared.
 */
#include "GameManager.h"

#include "../data/DataTestSupport.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "data/ProjectData.h"
#include "data/SceneData.h"
#include "renderer/CCTextureCache.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

class ResourcePreload : public ::testing::Test {
protected:
    void SetUp() override
    {
        project = vexa::data::ProjectData::create(datatest::fixtureJson(), datatest::fixtureFolder());
        ASSERT_NE(project, nullptr);
        manager = GameManager::getInstance();
        manager->setProjectData(project);
    }
    void TearDown() override
    {
        GameManager::purge();
        // The texture cache is shared, so an image left in it would look already loaded to a later
        // test.
        cocos2d::TextureCache::getInstance()->removeAllTextures();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    /** Runs frames until the loader is in the state; false when it is not within ten seconds. */
    bool framesUntilState(int state)
    {
        // The limit is in real time because these frames run without waiting, and a frame count
        // would pass at a speed that depends on the machine.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (manager->getLoadResourcesState() != state) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            // One frame for each look at the state, so that state 2, which lasts a single frame,
            // is not stepped over.
            cocos2d::Director::getInstance()->mainLoop(1.0f / 60.0f);
        }
        return true;
    }

    vexa::data::ProjectData* project = nullptr;
    GameManager* manager = nullptr;
};

} // namespace

TEST_F(ResourcePreload, TheSceneImagesLoadOnceIntoTheTextureCache)
{
    manager->loadResources(1);
    ASSERT_EQ(manager->getLoadResourcesState(), 1);
    const auto& requested = manager->getLoadResourcesList();
    ASSERT_FALSE(requested.empty());
    const std::string tiles = datatest::fixtureFolder() + "img/tiny.png";
    ASSERT_EQ(requested.count(tiles), 1u) << "the tiles' image";
    for (const auto& [path, loaded] : requested)
        EXPECT_EQ(path.find("missing"), std::string::npos) << "a file that does not exist is not requested";
    const size_t count = requested.size();
    manager->loadResources(2);
    EXPECT_EQ(requested.size(), count) << "a load that runs ignores the next request";

    ASSERT_TRUE(framesUntilState(2));
    EXPECT_NE(cocos2d::TextureCache::getInstance()->getTextureForKey(tiles), nullptr);
    cocos2d::Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(manager->getLoadResourcesState(), 0);
    EXPECT_TRUE(manager->getLoadResourcesList().empty());

    // Takes the same scene id as the load.
    manager->clearLoadResources(1);
    EXPECT_EQ(cocos2d::TextureCache::getInstance()->getTextureForKey(tiles), nullptr);
}
