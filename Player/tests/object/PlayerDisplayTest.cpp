// What an object's animation node draws besides its animation: the debug shapes of its areas,
// shaders through a render texture, and images laid over it that fade in and out.
#include "../scene/SceneTestSupport.h"

#include "2d/CCComponent.h"
#include "base/CCDirector.h"
#include "GameManager.h"
#include "animation/Player.h"
#include "animation/PlayerSprite.h"
#include "data/ImageData.h"
#include "data/ProjectData.h"
#include "object/Object.h"
#include "scene/PrimitiveManager.h"
#include "scene/SceneLayer.h"
#include "scene/Shader.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace scenetest;

namespace {

// Notes its tag in a shared list at each update; the first update may bring a child of its own.
class RecordingNode : public cocos2d::Node {
public:
    // The constructor hands the node to the autorelease pool, so it must be added to a parent
    // before the pool is drained. The list is held by reference and has to outlive the updates. A
    // child tag of 0 means no child.
    RecordingNode(int tag, std::vector<int>& updates, int childTag = 0) : _updates(updates), _childTag(childTag)
    {
        setTag(tag);
        autorelease();
    }
    void update(float) override
    {
        _updates.push_back(getTag());
        // The node's own tag is noted before the child is added, and the child tag is then
        // cleared, so later updates add no further child.
        if (_childTag) {
            addChild(new RecordingNode(_childTag, _updates));
            _childTag = 0;
        }
    }

private:
    std::vector<int>& _updates;
    int _childTag;
};

// Keeps the transform it was last drawn with.
class DrawnNode : public cocos2d::Node {
public:
    DrawnNode() { autorelease(); }
    void draw(cocos2d::Renderer*, const cocos2d::Mat4& transform, uint32_t) override { drawn = transform; }
    cocos2d::Mat4 drawn;
};

// Notes its tag in the same list as the nodes do, which shows where in the walk a node's
// components are updated.
class RecordingComponent : public cocos2d::Component {
public:
    RecordingComponent(int tag, std::vector<int>& updates) : _tag(tag), _updates(updates) { autorelease(); }
    void update(float) override { _updates.push_back(_tag); }

private:
    int _tag;
    std::vector<int>& _updates;
};

// One timeline with a single area that is valid from frame 0. The type uses the player's
// numbering: 0 wall, 1 hit, 2 attack, 3 connection point. The id is what the single-area
// conversions look up.
std::string area(int id, int type, int x, int y, int width, int height)
{
    return R"({"id": )" + std::to_string(id) + R"(, "name": "A", "timelineType": )" + std::to_string(type) +
           R"(, "areaList": [{"frame": 0, "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) +
           R"(, "width": )" + std::to_string(width) + R"(, "height": )" + std::to_string(height) +
           R"(, "valid": true, "interpType": 0, "backside": false}]})";
}

// Timelines are passed as JSON objects already joined by commas. The default resource 1 is the one
// the fixture's animation defines; another number gives a direction that cannot be drawn.
std::string direction(int id, const std::string& timelines, int resourceInfoId = 1)
{
    return R"({"id": )" + std::to_string(id) + R"(, "name": "D", "resourceInfoId": )" +
           std::to_string(resourceInfoId) + R"(,
        "frameList": [{"id": 0, "frameCount300": 30, "alpha": 255, "scalingX": 100, "scalingY": 100}],
        "timelineInfoList": [)" + timelines + "]}";
}

// Starts each test with one object whose player has just played motion 1 in direction 1. That play
// also makes the area shapes, hidden, so a test can show them or play another direction at once.
class PlayerDisplayTest : public SceneTest {
protected:
    void SetUp() override
    {
        // Direction 1: a wall, two hit areas, an attack area and a connection point; direction 2:
        // one hit area; direction 3 names a resource the animation lacks. Image 2 is a real file
        // to lay over the object.
        overlayName = "img/overlay_" + std::to_string(getpid()) + ".png";
        std::filesystem::create_directories("/tmp/img");
        writeWhitePng("/tmp/" + overlayName);
        // A fatal failure inside a helper returns from that helper alone, so it is asked for here
        // before the file is relied on.
        if (HasFatalFailure())
            return;
        GameParts game;
        game.animations = R"([{"id": 1, "name": "Hero", "type": 0, "memo": "",
          "resourceInfoList": [{"id": 1, "image": true, "imageId": 1, "hdivCount": 1, "vdivCount": 1}],
          "motionList": [{"id": 1, "name": "Stand", "infiniteLoop": true, "directionList": [)" +
                          direction(1, area(1, 0, 8, 0, 16, 32) + "," + area(2, 1, 0, 0, 8, 8) + "," +
                                           area(3, 1, 8, 8, 8, 8) + "," + area(4, 2, 0, 16, 16, 8) + "," +
                                           area(5, 3, 4, 4, 0, 0)) +
                          "," + direction(2, area(6, 1, 0, 0, 8, 8)) + "," + direction(3, area(7, 0, 0, 0, 8, 8), 9) +
                          "]}]}]";
        // Images 2 and 3 share one file but have ids of their own, so they count as two different
        // overlays.
        game.images = R"([{"id": 1, "name": "Hero", "filename": "img/hero.png", "srcFilename": "",
                           "horzDivCount": 1, "vertDivCount": 1},
                          {"id": 2, "name": "Overlay", "filename": ")" + overlayName + R"(", "srcFilename": "",
                           "horzDivCount": 1, "vertDivCount": 1},
                          {"id": 3, "name": "Overlay2", "filename": ")" + overlayName + R"(", "srcFilename": "",
                           "horzDivCount": 1, "vertDivCount": 1}])";
        game.objects = "[" + objectJson(1, R"([{"id": 1, "name": "A", "objCommandList": [], "animMotionId": 1}])",
                                        "[]", R"("animationId": 1, "type": 0)") + "]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[" + placedJson(5, 1, 100, 100) + "]") + "]";
        loadGame(game);
        // The fixture writes no file for image 1, so its size of 32 by 32 is set by hand before
        // the scene is built.
        vexa::data::ImageData* image = GameManager::getInstance()->getProjectData()->getImageData(1);
        ASSERT_NE(image, nullptr);
        image->setTexWidth(32);
        image->setTexHeight(32);
        ASSERT_NE(buildScene(1), nullptr);
        auto* object = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
        player = object->getPlayer();
        ASSERT_NE(player, nullptr);
        player->play(1, 1, false);
    }
    void TearDown() override
    {
        SceneTest::TearDown(); // the game's clean-up drops the debug shapes' manager too
        std::remove(("/tmp/" + overlayName).c_str());
    }
    // Only for the types 0 to 3: for a type outside them the player returns no list, and there
    // would be nothing to count.
    int shapeCount(int type) const { return static_cast<int>(player->getTimelineList(type)->count()); }
    bool inPrimList(PrimitiveNode* shape) const
    {
        return PrimitiveManager::getInstance()->getPrimList()->containsObject(shape);
    }
    // Updates the node alone, as the object does once a frame.
    void updatePlayer(int count, float seconds = 1.0f / 60.0f)
    {
        for (int i = 0; i < count; ++i)
            player->update(seconds);
    }

    std::string overlayName;
    vexa::Player* player = nullptr;
};

TEST_F(PlayerDisplayTest, EachPlayMakesTheAreaShapesOfItsDirectionHidden)
{
    // The fixture's play: one wall, two hit, one attack area and one connection point.
    const int made[] = {1, 2, 1, 1};
    // The timeline constants run without a gap from 0, so the type serves as the index into the
    // expected counts as well.
    for (int type = vexa::Player::kTimelineWall; type <= vexa::Player::kTimelineConnect; ++type) {
        ASSERT_EQ(shapeCount(type), made[type]) << "type " << type;
        for (int i = 0; i < made[type]; ++i)
            EXPECT_FALSE(player->getTimelinePrimitiveNode(type, i)->isVisible()) << "type " << type;
    }
    EXPECT_EQ(player->getTimelineList(4), nullptr);

    player->setVisibleTimeline(vexa::Player::kTimelineWall, true);
    PrimitiveNode* wall = player->getTimelinePrimitiveNode(vexa::Player::kTimelineWall, 0);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->getParent(), player);
    EXPECT_TRUE(wall->isVisible());
    EXPECT_FALSE(player->getTimelinePrimitiveNode(vexa::Player::kTimelineHit, 0)->isVisible())
        << "the other types stay hidden";
    // An index past the two hit areas gives null instead of reading beyond the list.
    EXPECT_EQ(player->getTimelinePrimitiveNode(vexa::Player::kTimelineHit, 5), nullptr);

    // The wall outline is the area's size in the node's own space.
    const std::vector<cocos2d::Vec2>& corners = wall->getPolygon();
    ASSERT_EQ(corners.size(), 4u);
    // Corners 0 to 1 run along the width and 1 to 2 up the height, which gives the wall's 16 by
    // 32.
    EXPECT_FLOAT_EQ(corners[1].x - corners[0].x, 16.0f);
    EXPECT_FLOAT_EQ(corners[2].y - corners[1].y, 32.0f);

    player->setVisibelTimelineAll(true);
    // No scene frame runs in this test, so the manager is updated by hand to make it redraw the
    // shapes that are marked dirty.
    PrimitiveManager::getInstance()->update(0.0f);
    EXPECT_FALSE(wall->isDirty()) << "a visible shape is redrawn by the manager";

    PrimitiveNode* hit = player->getTimelinePrimitiveNode(vexa::Player::kTimelineHit, 0);
    EXPECT_EQ(hit->getRGBA().b, 1.0f) << "hit areas are blue";
    player->setWallAreaAttackFlag(true);
    // The colour is read after an update of the node, with the flag already set.
    updatePlayer(1);
    EXPECT_EQ(hit->getRGBA().r, 1.0f) << "and red while the wall area attacks";
    EXPECT_EQ(hit->getRGBA().b, 0.0f);

    // Both pointers are fetched before the next play, because direction 2 has one hit area and no
    // attack area and the lists no longer hold these shapes afterwards.
    PrimitiveNode* secondHit = player->getTimelinePrimitiveNode(vexa::Player::kTimelineHit, 1);
    PrimitiveNode* attack = player->getTimelinePrimitiveNode(vexa::Player::kTimelineAttack, 0);
    // Going from two hit areas to one must keep the first shape and drop the second, while the
    // wall and attack lists become empty.
    player->play(1, 2, false);
    EXPECT_FALSE(hit->isVisible()) << "a new play hides them again";
    EXPECT_EQ(shapeCount(vexa::Player::kTimelineHit), 1) << "and fits them to its direction at once";
    EXPECT_EQ(player->getTimelinePrimitiveNode(vexa::Player::kTimelineHit, 0), hit) << "shapes are reused";
    EXPECT_EQ(shapeCount(vexa::Player::kTimelineAttack), 0);
    EXPECT_EQ(shapeCount(vexa::Player::kTimelineWall), 0);
    EXPECT_EQ(secondHit->getParent(), nullptr) << "surplus shapes leave the node";
    EXPECT_FALSE(inPrimList(secondHit)) << "and the manager";
    EXPECT_FALSE(inPrimList(attack));
    player->setVisibleTimeline(vexa::Player::kTimelineHit, true);
    EXPECT_TRUE(hit->isVisible());

    // Direction 3 names resource 9, which the animation does not define, so no inner player can be
    // made. It does have a wall area, yet the hit shape of direction 2 must not stay on show.
    player->play(1, 3, false);
    EXPECT_EQ(player->getNodePlayer(), nullptr) << "nothing to show the direction with";
    EXPECT_FALSE(hit->isVisible()) << "the last direction's areas are not shown for it";

    player->removeDisplayTimelineAll();
    EXPECT_EQ(hit->getParent(), nullptr);
    EXPECT_FALSE(inPrimList(hit));
}

TEST_F(PlayerDisplayTest, ShowingTheShapesAfterHiddenPlaysShowsTheCurrentDirection)
{
    // The shapes are shown once so that the next play has something to hide; the plays after it
    // then run with hidden shapes.
    player->setVisibelTimelineAll(true);
    // Plays while the shapes are hidden fit them to their directions all the same.
    player->play(1, 2, false);
    EXPECT_EQ(shapeCount(vexa::Player::kTimelineHit), 1);
    player->play(1, 1, false);
    EXPECT_EQ(shapeCount(vexa::Player::kTimelineHit), 2);
    player->play(1, 2, false);
    EXPECT_EQ(shapeCount(vexa::Player::kTimelineHit), 1);

    // The last play was direction 2, so showing everything must bring up its single hit area and
    // nothing kept from direction 1.
    player->setVisibelTimelineAll(true);
    EXPECT_EQ(shapeCount(vexa::Player::kTimelineWall), 0);
    EXPECT_EQ(shapeCount(vexa::Player::kTimelineHit), 1);
    // The turn is made while direction 2 is current, and the shapes of direction 1 are fitted
    // after it, so they have to pick up a turn that was there before them.
    player->setRotation(90.0f);
    player->play(1, 1, false);
    player->setVisibleTimeline(vexa::Player::kTimelineHit, true);
    ASSERT_EQ(shapeCount(vexa::Player::kTimelineHit), 2);
    PrimitiveNode* hit = player->getTimelinePrimitiveNode(vexa::Player::kTimelineHit, 0);
    EXPECT_TRUE(hit->isVisible());
    const std::vector<cocos2d::Vec2>& corners = hit->getPolygon();
    ASSERT_EQ(corners.size(), 4u);
    // Unturned, this edge is (8, 0). After a quarter turn its length lies along y; the absolute
    // value leaves open which way it points.
    const cocos2d::Vec2 side = corners[1] - corners[0];
    EXPECT_NEAR(side.x, 0.0f, 1e-3f) << "the turn below the node when it is shown";
    EXPECT_NEAR(std::fabs(side.y), 8.0f, 1e-3f);
}

TEST_F(PlayerDisplayTest, ShapesTakeTheTurnBelowTheNodeButNotTheNodesOwnPlaceScaleOrTurn)
{
    // The lambda returns the polygon by value, so the corners kept in the first call are a copy
    // that later plays cannot change.
    auto firstHit = [this] {
        player->setVisibleTimeline(vexa::Player::kTimelineHit, true);
        return player->getTimelinePrimitiveNode(vexa::Player::kTimelineHit, 0)->getPolygon();
    };
    const std::vector<cocos2d::Vec2> still = firstHit();
    ASSERT_EQ(still.size(), 4u);
    EXPECT_NEAR(still[1].x - still[0].x, 8.0f, 1e-4f);
    EXPECT_NEAR(still[1].y - still[0].y, 0.0f, 1e-4f);

    struct Case {
        const char* change;
        std::function<void()> apply;
        bool turned;
    };
    // The cases add up, as nothing is undone between them. The qualified call to the base class
    // turns the node itself, while the player's own setRotation turns the nodes below it. In the
    // last case the node is still scaled by 2, yet the edge must stay 8 long.
    const Case cases[] = {
        {"the node moved", [this] { player->setPosition(cocos2d::Vec2(300.0f, 40.0f)); }, false},
        {"the node scaled", [this] { player->setScaleX(2.0f); }, false},
        {"the node turned", [this] { player->cocos2d::Node::setRotation(30.0f); }, false},
        {"the nodes below turned", [this] { player->setRotation(90.0f); }, true},
    };
    for (const Case& c : cases) {
        // Each change is followed by a new play and a new showing, so the shape is fitted with the
        // change in place.
        c.apply();
        player->play(1, 1, false);
        const std::vector<cocos2d::Vec2> corners = firstHit();
        ASSERT_EQ(corners.size(), 4u) << c.change;
        const cocos2d::Vec2 side = corners[1] - corners[0];
        if (c.turned) {
            EXPECT_NEAR(std::fabs(side.x), 0.0f, 1e-3f) << c.change;
            EXPECT_NEAR(std::fabs(side.y), 8.0f, 1e-3f) << c.change;
            continue;
        }
        // Comparing every corner, not just an edge, also catches a shape that was shifted without
        // being turned or scaled.
        for (size_t i = 0; i < corners.size(); ++i) {
            EXPECT_NEAR(corners[i].x, still[i].x, 1e-3f) << c.change << ", corner " << i;
            EXPECT_NEAR(corners[i].y, still[i].y, 1e-3f) << c.change << ", corner " << i;
        }
    }
}

TEST_F(PlayerDisplayTest, AShaderGoesThroughARenderTextureAndLeavesAfterItsFadeOut)
{
    EXPECT_EQ(player->getShader(3), nullptr);
    vexa::Shader* shader = player->setShader(3, 1.0f, 0.0f);
    ASSERT_NE(shader, nullptr);
    ASSERT_NE(player->getRenderTexture(), nullptr);
    EXPECT_EQ(player->getRenderTexture()->getParent(), player);
    EXPECT_EQ(player->getShader(3), shader);
    // Setting the same kind again must hand back the shader already there, even with another
    // value.
    EXPECT_EQ(player->setShader(3, 0.5f, 0.0f), shader) << "one shader per kind";

    // A fade of 0.5 s takes 30 updates at 60 a second: after 20 the shader is still there, after
    // 40 it must be gone.
    player->removeShader(3, 0.5f);
    updatePlayer(20);
    EXPECT_EQ(player->getShader(3), shader) << "still fading out";
    updatePlayer(20);
    EXPECT_EQ(player->getShader(3), nullptr);

    // Two kinds are set together to check that removing all does not stop at the first. The
    // shaders leave during the updates that follow.
    player->setShader(1, 1.0f, 0.0f);
    player->setShader(2, 1.0f, 0.0f);
    player->removeAllShader();
    updatePlayer(2);
    EXPECT_EQ(player->getShader(1), nullptr);
    EXPECT_EQ(player->getShader(2), nullptr);

    // Motion -1 leaves the player without a motion, so the render texture goes and a new shader
    // has nothing to work on.
    player->play(-1, 0, false);
    EXPECT_EQ(player->getRenderTexture(), nullptr);
    EXPECT_EQ(player->setShader(3, 1.0f, 0.0f), nullptr) << "nothing to draw through a shader";
}

TEST_F(PlayerDisplayTest, OverlaidImagesFadeInOnceAndLeaveOneAtATimeAfterFadingOut)
{
    // The list is fetched once and read throughout, so its count follows what the calls below add
    // and remove.
    cocos2d::__Array* sprites = player->getExecActionSpriteList();
    player->setExecActionSprite(99, 200, 1.0f);
    EXPECT_EQ(sprites->count(), 0) << "an image the project lacks adds nothing";

    // Image 2 is to reach opacity 200 within one second, and starts from 0.
    player->setExecActionSprite(2, 200, 1.0f);
    ASSERT_EQ(sprites->count(), 1);
    auto* first = static_cast<vexa::PlayerSprite*>(sprites->getObjectAtIndex(0));
    EXPECT_EQ(first->getParent(), player->getOriginNode());
    EXPECT_EQ(first->getOpacity(), 0);
    // Each node update advances the fade twice: a quarter second reaches half the opacity.
    updatePlayer(15);
    EXPECT_NEAR(first->getOpacity(), 100, 2);
    // Laying the same image again, with another opacity and no fade, must neither add a sprite nor
    // disturb the fade under way: its target stays 200.
    player->setExecActionSprite(2, 50, 0.0f);
    EXPECT_EQ(sprites->count(), 1) << "the same image is laid once";
    EXPECT_EQ(first->getOpacityTimer()->getTargetValue(), 200);

    // With the 15 before, this makes 35 updates, or about 1.17 s of fading, so the opacity has
    // reached its target and must stay there.
    updatePlayer(20);
    EXPECT_EQ(first->getOpacity(), 200);

    player->setExecActionSprite(3, 255, 0.0f);
    ASSERT_EQ(sprites->count(), 2);
    updatePlayer(1);
    // A fade of no length lets both sprites be ready to go at once, so what spreads their leaving
    // over two updates is the rule of one per update. The one laid first goes first.
    player->removeExecActionSprite(0.0f);
    updatePlayer(1);
    EXPECT_EQ(sprites->count(), 1) << "one sprite leaves per update";
    EXPECT_EQ(first->getParent(), nullptr);
    updatePlayer(1);
    EXPECT_EQ(sprites->count(), 0);
}

} // namespace

namespace {

// The edge from one corner to another as a vector. For an unturned area, 0 to 1 runs along the
// width, so a hit area gives (8, 0).
cocos2d::Vec2 side(const vexa::Vertex4& quad, int from, int to) { return quad[to] - quad[from]; }

TEST_F(PlayerDisplayTest, AreasFollowTheNodesTurnAndScaleAndGrowByTheirMargins)
{
    std::vector<vexa::Vertex4> quads;
    player->convertToLayerSpaceTimelineVertex4List(vexa::Player::kTimelineAllButConnect, quads, 0, 0);
    EXPECT_EQ(quads.size(), 4u) << "wall, two hits and the attack";
    // Emptied by hand so that the next count covers the second call alone.
    quads.clear();
    player->convertToLayerSpaceTimelineVertex4List(vexa::Player::kTimelineAll, quads, 0, 0);
    ASSERT_EQ(quads.size(), 5u);
    vexa::Vertex4 point;
    // This conversion takes the id of a timeline, while the list versions take a type. The numbers
    // differ: 1 is the wall's id here, but as a type it means hit areas.
    ASSERT_TRUE(player->convertToLayerSpaceTimelineVertex4(5, point, 0, 0));
    EXPECT_EQ(point[0], point[2]) << "a connection of no size is still its point";

    vexa::Vertex4 wall, hit;
    ASSERT_TRUE(player->convertToLayerSpaceTimelineVertex4(1, wall, 0, 0));
    ASSERT_TRUE(player->convertToLayerSpaceTimelineVertex4(2, hit, 0, 0));
    EXPECT_NEAR(side(hit, 0, 1).x, 8.0f, 1e-4f);
    EXPECT_NEAR(side(hit, 0, 1).y, 0.0f, 1e-4f);

    vexa::Vertex4 grown;
    // The margin of 3 goes only to the sides named by the flags. Left makes the width 19 instead
    // of 16; up raises the top by 3 and leaves the bottom where it was.
    ASSERT_TRUE(player->convertToLayerSpaceTimelineVertex4(1, grown, vexa::Player::kCollidedUp | vexa::Player::kCollidedLeft, 3));
    EXPECT_FLOAT_EQ(grown.getRect().size.width, wall.getRect().size.width + 3.0f);
    EXPECT_FLOAT_EQ(grown.getRect().getMaxY(), wall.getRect().getMaxY() + 3.0f);
    EXPECT_FLOAT_EQ(grown.getRect().getMinY(), wall.getRect().getMinY()) << "the lower side stays";

    player->setRotation(90.0f);
    // An update of no length passes on the turn without moving the animation forward.
    player->update(0.0f);
    vexa::Vertex4 turnedWall, turnedHit;
    ASSERT_TRUE(player->convertToLayerSpaceTimelineVertex4(1, turnedWall, 0, 0));
    ASSERT_TRUE(player->convertToLayerSpaceTimelineVertex4(2, turnedHit, 0, 0));
    // The two kinds of area part ways here: the hit area's edge goes from (8, 0) to lie along y,
    // while the wall keeps its 16 by 32 rather than becoming 32 by 16.
    EXPECT_NEAR(side(turnedHit, 0, 1).x, 0.0f, 1e-3f) << "the hit area turns with the node";
    EXPECT_NEAR(std::fabs(side(turnedHit, 0, 1).y), 8.0f, 1e-3f);
    EXPECT_NEAR(turnedWall.getRect().size.width, 16.0f, 1e-3f) << "the wall area stays upright";
    EXPECT_NEAR(turnedWall.getRect().size.height, 32.0f, 1e-3f);

    // The turn is taken back first, so the scale shows directly in the widths: 16 becomes 32 for
    // the wall and 8 becomes 16 for the hit area.
    player->setRotation(0.0f);
    player->setScaleX(2.0f);
    player->update(0.0f);
    ASSERT_TRUE(player->convertToLayerSpaceTimelineVertex4(1, wall, 0, 0));
    ASSERT_TRUE(player->convertToLayerSpaceTimelineVertex4(2, hit, 0, 0));
    EXPECT_NEAR(wall.getRect().size.width, 32.0f, 1e-3f);
    EXPECT_NEAR(hit.getRect().size.width, 16.0f, 1e-3f);
    // A move alone leaves the nodes inside the player as they were; a change inside after it shows.
    const cocos2d::Rect scaled = wall.getRect();
    // There is no update between the move and the reading, so the area has to follow the new
    // position by itself and still keep the doubled width.
    player->addPosition(cocos2d::Vec2(5.0f, 0.0f));
    ASSERT_TRUE(player->convertToLayerSpaceTimelineVertex4(1, wall, 0, 0));
    EXPECT_NEAR(wall.getRect().getMinX(), scaled.getMinX() + 5.0f, 1e-3f);
    EXPECT_NEAR(wall.getRect().size.width, 32.0f, 1e-3f);
    player->setRotation(90.0f);
    player->update(0.0f);
    ASSERT_TRUE(player->convertToLayerSpaceTimelineVertex4(2, hit, 0, 0));
    EXPECT_NEAR(side(hit, 0, 1).x, 0.0f, 1e-3f) << "the turn inside is taken again";

    std::vector<cocos2d::Rect> rects;
    player->convertToLayerSpaceTimelineRectList(vexa::Player::kTimelineHit, rects);
    EXPECT_EQ(rects.size(), 2u);
    // Starts as something other than zero, so the check proves that the call really wrote the
    // result.
    cocos2d::Rect none(1, 1, 1, 1);
    player->convertToLayerSpaceTimelineRect(99, none);
    EXPECT_EQ(none, cocos2d::Rect::ZERO) << "no such timeline: the zero rectangle";
}

// A player that places its drawing by an origin offset (the SpriteStudio player does) moves each
// area's debug shape as far and the same way as the area the collision uses.
TEST_F(PlayerDisplayTest, AnOriginOffsetMovesTheShapesWithTheirAreas)
{
    // The offset belongs to the inner player that draws the animation, not to the node around it,
    // hence the cast.
    auto* base = dynamic_cast<vexa::BasePlayer*>(player->getNodePlayer());
    ASSERT_NE(base, nullptr);
    const struct {
        const char* what;
        // Both numbers are needed, because debug shapes are looked up by type and collision areas
        // by timeline id.
        int type, id;
    } areas[] = { { "the wall area", vexa::Player::kTimelineWall, 1 }, { "the attack area", vexa::Player::kTimelineAttack, 4 } };
    // Showing the type again before reading makes the shape take up the offset now in force. The
    // polygon is copied out, so the shape before the offset can be compared with the one after it.
    const auto shapeAndQuad = [&](int type, int id, std::vector<cocos2d::Vec2>& shape, vexa::Vertex4& quad) {
        player->setVisibleTimeline(type, true);
        shape = player->getTimelinePrimitiveNode(type, 0)->getPolygon();
        return player->convertToLayerSpaceTimelineVertex4(id, quad, 0, 0);
    };
    for (const auto& c : areas) {
        SCOPED_TRACE(c.what);
        // The area before left its offset behind, so each starts again from none.
        base->setOriginOffset(cocos2d::Vec2::ZERO);
        std::vector<cocos2d::Vec2> shape, shifted;
        vexa::Vertex4 quad, shiftedQuad;
        ASSERT_TRUE(shapeAndQuad(c.type, c.id, shape, quad));
        base->setOriginOffset(cocos2d::Vec2(-50.0f, 10.0f));
        ASSERT_TRUE(shapeAndQuad(c.type, c.id, shifted, shiftedQuad));
        ASSERT_EQ(shape.size(), 4u);
        ASSERT_EQ(shifted.size(), 4u);
        // The first corner is enough to measure the area's move; all four corners of the shape are
        // then held against it.
        const cocos2d::Vec2 areaMoved = shiftedQuad[0] - quad[0];
        EXPECT_NEAR(areaMoved.x, -50.0f, 1e-3f);
        EXPECT_NEAR(areaMoved.y, -10.0f, 1e-3f) << "the offset's y is measured downwards";
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(shifted[i].x - shape[i].x, areaMoved.x, 1e-3f) << "corner " << i;
            EXPECT_NEAR(shifted[i].y - shape[i].y, areaMoved.y, 1e-3f) << "corner " << i;
        }
    }
}

// The node's transform holds its exact position: the nodes below convert by it and its areas follow
// it, while it draws at whole units.
TEST_F(PlayerDisplayTest, TheNodesBelowFollowTheExactPositionWhileItDrawsAtWholeUnits)
{
    // Placed at the origin of the node it is added to, so its world position and the transform it
    // is drawn with both show directly what the player passes down.
    auto* below = new DrawnNode();
    player->getOriginNode()->addChild(below);
    vexa::Vertex4 wall;
    ASSERT_TRUE(player->convertToLayerSpaceTimelineVertex4(1, wall, 0, 0));
    const cocos2d::Rect placed = wall.getRect();
    const cocos2d::Vec2 start = below->convertToWorldSpace(cocos2d::Vec2::ZERO);
    const cocos2d::Vec2 at = player->getPosition();
    // The drawing checks below take the start from a truncated position, which gives the drawn
    // shift only if the start has no fraction itself.
    ASSERT_EQ(at, cocos2d::Vec2(std::trunc(at.x), std::trunc(at.y))) << "placed at whole units";

    // Quarters are exact in binary floating point, so the sums can be compared without a wide
    // tolerance.
    player->setPosition(at.x + 10.75f, at.y - 3.25f, false);
    // Checks the exact position in three ways: from node to world, back from world to node, and by
    // the wall area. It runs before and after drawing, so a truncated transform left behind by the
    // drawing would show.
    const auto expectMoved = [&](const char* when) {
        const cocos2d::Vec2 moved = below->convertToWorldSpace(cocos2d::Vec2::ZERO) - start;
        EXPECT_FLOAT_EQ(moved.x, 10.75f) << when;
        EXPECT_FLOAT_EQ(moved.y, -3.25f) << when;
        EXPECT_FLOAT_EQ(below->convertToNodeSpace(start + cocos2d::Vec2(10.75f, -3.25f)).x, 0.0f) << when;
        ASSERT_TRUE(player->convertToLayerSpaceTimelineVertex4(1, wall, 0, 0));
        EXPECT_FLOAT_EQ(wall.getRect().getMinX(), placed.getMinX() + 10.75f) << when;
        EXPECT_FLOAT_EQ(wall.getRect().getMinY(), placed.getMinY() - 3.25f) << when;
    };
    expectMoved("after the move");

    // Drawn where the position truncated towards zero is.
    const cocos2d::Mat4 parent = player->getParent()->getNodeToWorldTransform();
    // The node is visited by hand with its parent's world transform. The dirty flag makes the new
    // transform reach the node below, whose draw then records it.
    player->visit(cocos2d::Director::getInstance()->getRenderer(), parent, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
    // Elements 12 and 13 of the column-major matrix are the x and y shift. From a start of (100,
    // 50), 110.75 is drawn at 110, a shift of 10, and 46.75 at 46, a shift of -4 and not -3.
    EXPECT_FLOAT_EQ(below->drawn.m[12] - start.x, std::trunc(at.x + 10.75f) - at.x);
    EXPECT_FLOAT_EQ(below->drawn.m[13] - start.y, std::trunc(at.y - 3.25f) - at.y);
    expectMoved("after drawing");

    // A move of the real position alone is drawn where that position is, truncated.
    player->setPosition(at.x + 20.5f, at.y - 7.75f, true);
    player->visit(cocos2d::Director::getInstance()->getRenderer(), parent, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
    // From the same start, 120.5 is drawn at 120 and 42.25 at 42, so the shifts are 20 and -8.
    EXPECT_FLOAT_EQ(below->drawn.m[12] - start.x, std::trunc(at.x + 20.5f) - at.x);
    EXPECT_FLOAT_EQ(below->drawn.m[13] - start.y, std::trunc(at.y - 7.75f) - at.y);
}

TEST_F(PlayerDisplayTest, TheNodesBelowAreUpdatedInTreeOrderAsTheTreeChanges)
{
    std::vector<int> updates;
    // The nodes are added in the order 1, 2, 3 but must be updated as 2, 1, 3, so the order can
    // only come from the tree.
    auto* underOrigin = new RecordingNode(1, updates);
    player->getOriginNode()->addChild(underOrigin);
    player->getTransformNode()->addChild(new RecordingNode(2, updates));
    player->addChild(new RecordingNode(3, updates));
    updatePlayer(1);
    EXPECT_EQ(updates, (std::vector<int>{2, 1, 3})) << "depth first, each node's children in order";

    struct Step {
        const char* change;
        std::function<void()> apply;
        std::vector<int> expected;
    };
    // Each step works on the tree the last one left. Component 4 comes before the nodes below its
    // own node; node 5 takes the place of the removed 1; 6 follows directly as the child of 5. The
    // step without a change shows that the order holds and that 5 adds no second child.
    const Step steps[] = {
        {"a component on a plain node", [&] { player->getCenterNode()->addComponent(new RecordingComponent(4, updates)); },
         {4, 2, 1, 3}},
        {"a node removed", [&] { underOrigin->removeFromParent(); }, {4, 2, 3}},
        {"a node whose update adds a child: the child follows in the same walk",
         [&] { player->getOriginNode()->addChild(new RecordingNode(5, updates, 6)); }, {4, 2, 5, 6, 3}},
        {"nothing changed", [] {}, {4, 2, 5, 6, 3}},
        {"the component removed", [&] { player->getCenterNode()->removeComponent(""); }, {2, 5, 6, 3}},
    };
    for (const Step& step : steps) {
        step.apply();
        // Cleared after the change and before the single update, so the list holds exactly one
        // walk.
        updates.clear();
        updatePlayer(1);
        EXPECT_EQ(updates, step.expected) << step.change;
    }
}

} // namespace
