// Movies of the show-movie command, played by libvlc from small uncompressed files.
#include "../scene/SceneTestSupport.h"
#include "../WavWriter.h"
#include "../Y4mWriter.h"

#include "GameManager.h"
#include "base/CCDirector.h"
#include "data/ObjectCommandData.h"
#include "media/ImageManager.h"
#include "media/Movie.h"
#include "media/MovieManager.h"
#include "media/VideoSprite.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "scene/SceneLayer.h"

#include <rapidjson/document.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

using namespace scenetest;

namespace {

// Waits until libvlc's own thread has brought the sprite to the end of a pass, for at most 20
// seconds of real time.
bool passEnded(vexa::VideoSprite* sprite)
{
    // steady_clock is not moved by changes of the system time. The limit turns a movie that never
    // ends into a failed check instead of a test that hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The state is changed by libvlc's thread, so it is polled here. The manager is not stepped
    // meanwhile, and a looping movie therefore stays at its end until the test runs the next
    // update.
    while (sprite->getState() != vexa::VideoSprite::kStateEndReached) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// Waits until the movie has ended, then steps the movies once so that the manager sees the end.
bool stepOnceEnded(vexa::Movie* movie)
{
    // The order matters: isEnd() is asked only after the pass has ended, and the manager steps
    // last, as that step may take the movie off its list and free it. Callers that look at the
    // movie afterwards retain it first.
    if (!passEnded(movie->getVideoSprite()) || !movie->isEnd())
        return false;
    MovieManager::getInstance()->update(kFrame);
    return true;
}

// Movie 1 (a third of a second, 32 x 16) shown by object 1 at (100, 100) in a 640 x 480 scene.
class MovieTest : public SceneTest {
protected:
    void SetUp() override
    {
        moviePath = tempFolder() + "/short.y4m";
        std::ofstream(moviePath, std::ios::binary) << test_support::y4mFile(32, 16, 10, 81, 90, 240);
        GameParts game;
        game.screenWidth = 640;
        game.screenHeight = 480;
        // The project's filename leaves out the first five characters of the path, while the tests
        // write to and expect the full moviePath; a change of tempFolder() has to keep the two in
        // step.
        game.movies = R"([{"id": 1, "name": "Short", "filename": ")" + moviePath.substr(5) +
                      R"(", "srcFilename": "", "volume": 80, "width": 32, "height": 16}])";
        game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]") + "]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "A", "tile": {}})", "[" + placedJson(5, 1, 100, 100) + "]") + "]";
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        GameManager::getInstance()->setCurrentScene(_scene);
        object = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
        tick(_scene, 1);
    }
    void TearDown() override
    {
        // A movie may still be playing when a test ends, so the movies go while the scene and its
        // layers still exist.
        MovieManager::purge();
        ImageManager::purge();
        GameManager::getInstance()->setCurrentScene(nullptr);
        SceneTest::TearDown();
    }
    // Runs the show-movie command through the object's current action and returns the movie it
    // added, or null when it added none. positionType 1 needs a locked object, horzAlign 2 aligns
    // right, and priority is a ready piece of JSON holding both priority keys.
    vexa::Movie* show(bool loop, bool stopGame, int positionType = 2, int horzAlign = 2,
                      const std::string& priority = R"("priority": false, "priorityMostFront": false)")
    {
        vexa::data::ObjectCommandData* command = movieCommand(loop, stopGame, positionType, horzAlign, priority);
        // Without the count, a command that shows nothing would hand back the last movie of an
        // earlier call.
        const ssize_t before = movies()->count();
        object->getCurrentObjectAction()->execActionMovieShow(command);
        return movies()->count() > before ? static_cast<vexa::Movie*>(movies()->getLastObject()) : nullptr;
    }
    static vexa::data::ObjectCommandData* movieCommand(bool loop, bool stopGame, int positionType, int horzAlign,
                                                       const std::string& priority)
    {
        const std::string json = R"({"id": 1, "commandType": 29, "movieShow": {"movieId": 1, "loop": )" +
                                 std::string(loop ? "true" : "false") + R"(, "volume": 50, "defaultSize": true,
            "width": 0, "height": 0, "positionType": )" + std::to_string(positionType) + R"(, "useConnect": false,
            "connectId": -1, "vertAlign": 0, "horzAlign": )" + std::to_string(horzAlign) + R"(, "adjustX": 5,
            "adjustY": 0, "stopObject": false, "stopGame": )" + (stopGame ? "true" : "false") +
                                 R"(, "fillBlack": false, )" + priority + "}}";
        rapidjson::Document document;
        document.Parse(json.c_str());
        vexa::data::ObjectCommandData* command = vexa::data::ObjectCommandData::create(document);
        // A fatal ASSERT cannot be used in a function that returns a value, so a refused command
        // is reported here with its JSON and null is passed on.
        EXPECT_NE(command, nullptr) << json;
        return command;
    }
    cocos2d::__Array* movies() const { return MovieManager::getInstance()->getMovieList(); }

    std::string moviePath;
    vexa::Object* object = nullptr;
};

} // namespace

TEST_F(MovieTest, AMovieEndsByItselfAndAGameStoppingOnePausesTheOthers)
{
    vexa::Movie* looping = show(true, false);
    ASSERT_NE(looping, nullptr) << "libvlc opened " << moviePath;
    // 640 less half the movie's width of 32 is 624, and adjustX 5 moves it to 629; vertically it
    // sits in the middle of 480.
    EXPECT_EQ(looping->getVideoSprite()->getPosition(), cocos2d::Vec2(640.0f - 16.0f + 5.0f, 240.0f))
        << "right aligned, moved by the adjustment";
    EXPECT_EQ(looping->getVideoSprite()->getParent(), _scene->getSceneLayer(1));
    EXPECT_EQ(looping->getVideoSprite()->getTexWidth(), 32u);
    EXPECT_EQ(looping->getVideoSprite()->getState(), vexa::VideoSprite::kStatePlaying);
    // The volume is read after an update: 80 * 50 / 100 = 40.
    MovieManager::getInstance()->update(kFrame);
    EXPECT_FLOAT_EQ(looping->getVideoSprite()->getVolume(), 40.0f) << "80 % of the movie times 50 % of the command";

    vexa::Movie* stopping = show(false, true);
    ASSERT_NE(stopping, nullptr);
    // The manager drops the movie when it ends, and the checks below still read its sprite.
    stopping->retain();
    // -1 holds the scene with no end set; the end of the movie puts it back to 0.
    EXPECT_EQ(_scene->getWaitDuration300(), -1);
    vexa::Movie* second = show(false, true, 0);
    ASSERT_NE(second, nullptr);
    // One step with all three in the list: stopping came before second, so it alone plays.
    MovieManager::getInstance()->update(kFrame);
    EXPECT_TRUE(looping->isPause()) << "the game-stopping movie pauses the others";
    EXPECT_TRUE(second->isPause()) << "only the first game-stopping movie plays";
    EXPECT_FALSE(stopping->isPause());

    ASSERT_TRUE(stepOnceEnded(stopping));
    EXPECT_FALSE(movies()->containsObject(stopping)) << "the movie ended by itself";
    EXPECT_EQ(stopping->getVideoSprite()->getState(), vexa::VideoSprite::kStateEndReached);
    EXPECT_EQ(stopping->getVideoSprite()->getParent(), nullptr);
    EXPECT_EQ(_scene->getWaitDuration300(), 0) << "the scene runs again";
    stopping->release();
    // The next movie is not expected to wake in the step that removed the ended one; another step
    // is run before second is checked, and likewise for looping below.
    MovieManager::getInstance()->update(kFrame);
    EXPECT_FALSE(second->isPause()) << "the next game-stopping movie plays now";
    ASSERT_TRUE(stepOnceEnded(second));
    EXPECT_EQ(movies()->count(), 1);
    EXPECT_TRUE(movies()->containsObject(looping)) << "a looping movie is never taken off";
    MovieManager::getInstance()->update(kFrame);
    EXPECT_FALSE(looping->isPause());

    MovieManager::getInstance()->removeMovie(object);
    EXPECT_EQ(movies()->count(), 0) << "the object's movies go with it";
}

TEST_F(MovieTest, MoviesNeedAResourceAndLockedObjects)
{
    EXPECT_EQ(show(false, false, 1), nullptr) << "nothing locked, nothing shown";
    std::ofstream(moviePath, std::ios::trunc);
    vexa::VideoSprite* sprite = vexa::VideoSprite::createWithFilename(moviePath, cocos2d::Size(8.0f, 4.0f), false);
    ASSERT_NE(sprite, nullptr) << "libvlc opens files lazily";
    // The 3.0f passed with the volume does not spread the change: one step of kFrame brings the
    // full 50.
    sprite->setVolume(50.0f, 3.0f);
    sprite->update(kFrame);
    EXPECT_FLOAT_EQ(sprite->getVolume(), 50.0f) << "the volume jumps at the next update";
}

// Movie files are outside input: one libvlc cannot open or decode ends at once, even a looping one
// that stops the game, and says which file it was; a movie with no layer to show it stops nothing.
TEST_F(MovieTest, AMovieThatCannotPlayEndsAndNeverHoldsTheGame)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    // None of these holds a picture: no bytes, plain text, and a header that claims 65535 x 65535
    // followed by a frame without data.
    const Case cases[] = {
        {"empty", ""},
        {"text", "these are no frames at all\n"},
        {"cut header", "YUV4MPEG2 W65535 H65535 F30:1 C420jpeg\nFRAME\n"},
    };
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        std::ofstream(moviePath, std::ios::binary | std::ios::trunc) << c.bytes;
        // Looping and game-stopping together is the hardest case: were a failed pass started
        // again, the scene would stay at -1 for ever.
        vexa::Movie* movie = show(true, true);
        ASSERT_NE(movie, nullptr) << c.name << ": libvlc opens files lazily";
        movie->retain();
        EXPECT_EQ(_scene->getWaitDuration300(), -1) << c.name;
        EXPECT_TRUE(stepOnceEnded(movie)) << c.name << ": the movie never ended";
        // A failed movie reaches the same end state as a finished one; hasFailed() tells them
        // apart, as the sound test below shows with false.
        EXPECT_TRUE(movie->getVideoSprite()->hasFailed()) << c.name;
        EXPECT_FALSE(movies()->containsObject(movie)) << c.name;
        EXPECT_EQ(_scene->getWaitDuration300(), 0) << c.name << ": the game runs again";
        movie->release();
    }
    // Told once for the file, however often it fails.
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("Could not read \"" + moviePath + "\": the movie 1: libvlc cannot"), std::string::npos) << told;

    // The front layer is layer 1: a scene without it has no place for a "most front" movie.
    std::ofstream(moviePath, std::ios::binary | std::ios::trunc) << test_support::y4mFile(32, 16, 10, 81, 90, 240);
    _scene->getSceneLayerList()->removeObjectForKey(1);
    _scene->setWaitDuration300(0);
    EXPECT_EQ(show(false, true, 2, 2, R"("priority": true, "priorityMostFront": true)"), nullptr);
    EXPECT_EQ(_scene->getWaitDuration300(), 0) << "a movie not shown stops nothing";
    // Nor does it sound: the manager never lists it, so nothing would stop it.
    auto* settings = dynamic_cast<vexa::data::ObjectCommandMovieShowData*>(
        movieCommand(false, true, 2, 2, R"("priority": true, "priorityMostFront": true)"));
    ASSERT_NE(settings, nullptr);
    // Created directly, since show() returns null and leaves nothing to look at. Layer -1 means
    // none was found, and the sprite must then not have been started.
    vexa::Movie* unshown = vexa::Movie::create(object, settings);
    ASSERT_NE(unshown, nullptr);
    EXPECT_EQ(unshown->getLayerId(), -1);
    EXPECT_EQ(unshown->getVideoSprite()->getState(), vexa::VideoSprite::kStateNotStarted) << "it started playing";
    tick(_scene, 2);
}

// A file with sound and no pictures is a movie too: it plays its sound to the end, or again and
// again when it loops, and is not told as undecodable.
TEST_F(MovieTest, AMovieOfSoundAlonePlaysToItsEndAndLoops)
{
    // WAV bytes go under a name that still ends in .y4m, so the file's kind has to come from its
    // content.
    std::ofstream(moviePath, std::ios::binary | std::ios::trunc) << test_support::wavFile(0.2f);
    testing::internal::CaptureStderr();
    vexa::Movie* once = show(false, true);
    ASSERT_NE(once, nullptr);
    once->retain();
    EXPECT_TRUE(stepOnceEnded(once)) << "the sound never ended";
    EXPECT_FALSE(once->getVideoSprite()->hasFailed());
    EXPECT_FALSE(movies()->containsObject(once)) << "it ended by itself";
    EXPECT_EQ(_scene->getWaitDuration300(), 0);
    once->release();

    vexa::Movie* looping = show(true, false);
    ASSERT_NE(looping, nullptr);
    // Two passes, because the first restart alone would not show that the next end is noticed and
    // started again too.
    for (int pass = 1; pass <= 2; ++pass) {
        ASSERT_TRUE(passEnded(looping->getVideoSprite())) << "pass " << pass << " never ended";
        // The end of a pass leaves the sprite in its end state; after this step it has to be
        // playing again.
        MovieManager::getInstance()->update(kFrame);
        EXPECT_FALSE(looping->isEnd()) << "pass " << pass;
        EXPECT_TRUE(movies()->containsObject(looping)) << "a looping sound stopped after pass " << pass;
        EXPECT_EQ(looping->getVideoSprite()->getState(), vexa::VideoSprite::kStatePlaying) << "pass " << pass;
    }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told.find("cannot open or decode"), std::string::npos) << told;
}

// A movie without a size of its own takes the window's, whose sides are bounded one by one: its
// frame is held to the same total of pixels as any other.
TEST(MovieFrameSize, AMovieWithoutASizeIsBoundedByTheWindowsTotal)
{
    cocos2d::Director* director = cocos2d::Director::getInstance();
    // The director is shared by the whole test program, so the window size is kept and put back at
    // the end.
    const cocos2d::Size window = director->getWinSize();
    director->setViewGeometry(cocos2d::Size(640, 360), cocos2d::Rect::ZERO);
    EXPECT_EQ(vexa::VideoSprite::frameSizeProblem(cocos2d::Size::ZERO), "");
    EXPECT_EQ(vexa::VideoSprite::frameSizeFor(cocos2d::Size::ZERO), cocos2d::Size(640, 360));
    // 16384 * 16384 = 268435456 pixels, eight times the limit of 33554432. The same window has no
    // say over 320 x 240, which is a size of the movie's own.
    director->setViewGeometry(cocos2d::Size(16384, 16384), cocos2d::Rect::ZERO);
    EXPECT_EQ(vexa::VideoSprite::frameSizeProblem(cocos2d::Size::ZERO),
              "the size 16384 x 16384 makes more pixels than 33554432");
    EXPECT_EQ(vexa::VideoSprite::frameSizeProblem(cocos2d::Size(320, 240)), "") << "a size of its own stands";
    director->setViewGeometry(window, cocos2d::Rect::ZERO);
}

