// Pictures shown by the show-image command: where they stand, when they close and what they stop.
#include "../scene/SceneTestSupport.h"

#include "GameManager.h"
#include "data/ObjectCommandData.h"
#include "data/PlayObjectData.h"
#include "gui/Gui.h"
#include "gui/GuiManager.h"
#include "media/Image.h"
#include "media/ImageManager.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include "2d/CCSprite.h"

#include <rapidjson/document.h>

#include <string>

using namespace scenetest;

namespace {

// Operation key number given to pressOperationKey. The closeByOk test works only while this is the
// key that closeByOk listens for.
constexpr int kOkKey = 26;

// A 64 x 32 picture (image 1) shown by object 1 placed at (100, 100) in a 640 x 480 scene; a
// second one stands at (300, 200).
class ShownImageTest : public SceneTest {
protected:
    // The picture is written first because its path is spliced into the image JSON. The game must
    // be loaded before scene 1 can be built from it, and the scene is made current before the
    // first frame runs.
    void SetUp() override
    {
        const std::string picture = writeImage("picture.bmp", 64, 32);
        GameParts game;
        game.screenWidth = 640;
        game.screenHeight = 480;
        game.images = R"([{"id": 1, "name": "Picture", "filename": ")" + picture +
                      R"(", "srcFilename": "", "horzDivCount": 1, "vertDivCount": 1}])";
        game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]") + "]";
        // Both placements use object 1, so the two instances differ only in placement number and
        // position. Their order here is the order in which they are fetched from the layer's list
        // below.
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "A", "tile": {}})", "[" + placedJson(5, 1, 100, 100) + "," + placedJson(6, 1, 300, 200) + "]") + "]";
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        GameManager::getInstance()->setCurrentScene(_scene);
        object = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
        other = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(1));
        tick(_scene, 1);
    }
    // Pictures are purged while the scene is still current and before the base class cleans up,
    // because their sprites hang in a scene layer and they refer to its objects.
    void TearDown() override
    {
        ImageManager::purge();
        GameManager::getInstance()->setCurrentScene(nullptr);
        SceneTest::TearDown();
    }
    // Runs the show-image command with the given settings over the defaults.
    void show(const std::string& members, const std::string& connect = R"("useConnect": false, "connectId": -1)")
    {
        // Both fragments are pasted between commas, so they must be non-empty and carry no leading
        // or trailing comma. An empty members string would leave a bare comma after the brace and
        // the parse would fail.
        const std::string json = R"({"id": 1, "commandType": 30, "imageShow": {)" + members +
                                 R"(, "defaultSize": true, "width": 0, "height": 0, )" + connect +
                                 R"(, "adjustX": 0, "adjustY": 0, "priority": false, "priorityMostFront": false}})";
        rapidjson::Document document;
        document.Parse(json.c_str());
        vexa::data::ObjectCommandData* command = vexa::data::ObjectCommandData::create(document);
        // A fatal assertion leaves just this helper. The calling test goes on, and its next count
        // of images then fails too.
        ASSERT_NE(command, nullptr) << json;
        // The command runs directly on the object's current action, so its effect can be checked
        // as soon as show returns, without a frame in between.
        object->getCurrentObjectAction()->execActionImageShow(command);
    }
    // Durations are in 1/300 second: 300 is one second, 60 is 0.2 s and 30 is 0.1 s. A negative
    // value also sets durationUnlimited, so -1 means the picture never runs out by time.
    static std::string timing(int duration300, bool closeByOk, bool stopGame)
    {
        return R"("duration300": )" + std::to_string(duration300) + R"(, "durationUnlimited": )" +
               (duration300 < 0 ? "true" : "false") + R"(, "closeByOk": )" + (closeByOk ? "true" : "false") +
               R"(, "stopObject": false, "stopGame": )" + (stopGame ? "true" : "false");
    }
    // The manager's live list, not a copy: its count drops as pictures close, and its last entry
    // is the newest picture.
    cocos2d::__Array* images() const { return ImageManager::getInstance()->getImageList(); }

    // The instance at (100, 100), which runs the command in these tests. The scene owns it; the
    // fixture holds a plain pointer.
    vexa::Object* object = nullptr;
    // The instance at (300, 200), used as the target of a lock.
    vexa::Object* other = nullptr;
};

} // namespace

TEST_F(ShownImageTest, ImagesStandAtTheirObjectOrAlignedInTheScene)
{
    show(R"("imageId": -1, "positionType": 0, )" + timing(300, false, false));
    EXPECT_EQ(images()->count(), 0) << "image -1 shows nothing";
    show(R"("imageId": 1, "positionType": 1, )" + timing(300, false, false));
    EXPECT_EQ(images()->count(), 0) << "nothing locked, nothing shown";

    // Expected centres are in y-up coordinates, half a picture (32 x 16) in from the edges.
    // Alignment 2/2 is bottom right at (608, 16), 1/1 is top left at (32, 464) and 0/0 is the
    // middle of 640 x 480.
    const struct {
        int horz;
        int vert;
        cocos2d::Vec2 centre;
    } cases[] = {
        {2, 2, cocos2d::Vec2(640.0f - 32.0f, 16.0f)},
        {1, 1, cocos2d::Vec2(32.0f, 480.0f - 16.0f)},
        {0, 0, cocos2d::Vec2(320.0f, 240.0f)},
    };
    for (const auto& c : cases) {
        show(R"("imageId": 1, "positionType": 2, "horzAlign": )" + std::to_string(c.horz) + R"(, "vertAlign": )" +
             std::to_string(c.vert) + ", " + timing(-1, false, false));
        // Pictures of earlier rounds are unlimited and stay listed, so the one just shown has to
        // be taken from the end.
        auto* image = static_cast<vexa::Image*>(images()->getLastObject());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getSprite()->getPosition(), c.centre) << c.horz << "/" << c.vert;
        EXPECT_EQ(image->getSprite()->getParent(), _scene->getSceneLayer(1)) << "in the object's layer";
    }

    show(R"("imageId": 1, "positionType": 0, )" + timing(-1, false, false));
    auto* following = static_cast<vexa::Image*>(images()->getLastObject());
    const cocos2d::Vec2 start = following->getSprite()->getPosition();
    object->setPosition(object->getPosition() + cocos2d::Vec2(10.0f, 20.0f));
    ImageManager::getInstance()->update(kFrame);
    // Scene y grows downwards and sprite y upwards, so moving the object by +20 moves the sprite
    // by -20.
    EXPECT_EQ(following->getSprite()->getPosition(), start + cocos2d::Vec2(10.0f, -20.0f)) << "it follows its object";
}

// A display that stops the game stops the time of the pictures shown as well, whether the scene
// runs or waits.
TEST_F(ShownImageTest, APictureWaitsWhileADisplayStopsTheGame)
{
    // A display that stops the game for as long as it is listed.
    class Stopping : public vexa::Gui {
    public:
        bool getGameStop() override { return true; }
        // Does nothing, so the display leaves the list only where the test takes it out.
        void remove() override {}
    };
    for (const int wait300 : {0, -1}) {
        _scene->setWaitDuration300(wait300);
        // Starts with one reference and the list adds its own, so the test must both remove it
        // from the list and release it.
        auto* stopping = new Stopping();
        stopping->init();
        show(R"("imageId": 1, "positionType": 0, )" + timing(30, false, false));
        ASSERT_EQ(images()->count(), 1) << wait300;
        GuiManager::getInstance()->getGuiList()->addObject(stopping);
        // An update of zero length lets the manager notice the changed list without any time
        // passing.
        GuiManager::getInstance()->update(0.0f);
        tick(_scene, 30);
        EXPECT_EQ(images()->count(), 1) << "its tenth of a second has not passed in the game; wait " << wait300;
        GuiManager::getInstance()->getGuiList()->removeObject(stopping);
        stopping->release();
        GuiManager::getInstance()->update(0.0f);
        // Eight frames have to cover the picture's 0.1 s. The list must be empty again here, as
        // the next round expects a count of exactly one.
        tick(_scene, 8);
        EXPECT_EQ(images()->count(), 0) << "it runs out once the game goes on; wait " << wait300;
    }
}

TEST_F(ShownImageTest, AnImageAtALockedObjectStandsAtItsCentreWhateverTheConnectionPoint)
{
    // The lock is recorded on the locked object, under the instance id of the object that locked
    // it.
    other->getPlayObjectData()->addLocking(object->getInstanceId());
    const std::string connect = R"("useConnect": true, "connectId": 0)";
    show(R"("imageId": 1, "positionType": 0, )" + timing(-1, false, false), connect);
    EXPECT_EQ(images()->count(), 0) << "the object has no connection point 0";
    show(R"("imageId": 1, "positionType": 1, )" + timing(-1, false, false), connect);
    ASSERT_EQ(images()->count(), 1) << "one image, at the locked object";
    auto* image = static_cast<vexa::Image*>(images()->getLastObject());
    EXPECT_EQ(image->getObject(), other);
    EXPECT_EQ(image->getSprite()->getPosition(), vexa::Scene::getPositionCocos2dFromScene(other->getCenterPosition()));
}

TEST_F(ShownImageTest, ImagesCloseByTimeOrByAFreshOkPress)
{
    show(R"("imageId": 1, "positionType": 0, )" + timing(0, false, false));
    ImageManager::getInstance()->update(kFrame);
    EXPECT_EQ(images()->count(), 0) << "no time: gone in the first update";

    show(R"("imageId": 1, "positionType": 0, )" + timing(300, false, false));
    ImageManager::getInstance()->update(0.5f);
    EXPECT_EQ(images()->count(), 1);
    // The two halves add up to exactly one second. The extra frame takes the picture past that
    // limit, so the test does not depend on what happens at equality.
    ImageManager::getInstance()->update(0.5f);
    ImageManager::getInstance()->update(kFrame);
    EXPECT_EQ(images()->count(), 0) << "gone after a second";

    // The key is down and has been through a frame before the picture opens, as when the same
    // press triggered the command. Unlimited time leaves the key as the sole way to close it.
    pressOperationKey(kOkKey, true);
    tick(_scene, 1);
    show(R"("imageId": 1, "positionType": 0, )" + timing(-1, true, false));
    tick(_scene, 1);
    EXPECT_EQ(images()->count(), 1) << "the press that opened it does not close it";
    pressOperationKey(kOkKey, false);
    tick(_scene, 1);
    pressOperationKey(kOkKey, true);
    tick(_scene, 1);
    EXPECT_EQ(images()->count(), 0) << "the next press closes it";
    pressOperationKey(kOkKey, false);
}

TEST_F(ShownImageTest, AnImageThatStopsTheGameHoldsTheSceneUntilItEnds)
{
    show(R"("imageId": 1, "positionType": 0, )" + timing(-1, false, false));
    auto* free = static_cast<vexa::Image*>(images()->getLastObject());
    // Shown second, so the earlier picture is the one that should freeze while this one runs for
    // 60/300 = 0.2 s.
    show(R"("imageId": 1, "positionType": 0, )" + timing(60, false, true));
    EXPECT_EQ(_scene->getWaitDuration300(), -1);
    const cocos2d::Vec2 start = free->getSprite()->getPosition();
    object->setPosition(object->getPosition() + cocos2d::Vec2(10.0f, 0.0f));
    ImageManager::getInstance()->update(0.1f);
    EXPECT_EQ(free->getSprite()->getPosition(), start) << "only the holding image advances";
    // 0.1 + 0.15 = 0.25 s, past the 0.2 s of the holding picture.
    ImageManager::getInstance()->update(0.15f);
    ImageManager::getInstance()->update(kFrame);
    EXPECT_EQ(images()->count(), 1) << "the holding image ended after its 0.2 s";
    EXPECT_EQ(_scene->getWaitDuration300(), 0) << "the scene runs again";
    // The freed picture catches up with its moved object in an update after the hold has ended.
    ImageManager::getInstance()->update(kFrame);
    EXPECT_NE(free->getSprite()->getPosition(), start);
}
