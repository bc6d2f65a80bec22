// Courses of a scene: how line, curve and circle courses are sampled, how a cursor travels,
// laps and turns on them, and objects that a course carries.
#include "../scene/FixtureGame.h"
#include "../scene/SceneTestSupport.h"

#include "GameManager.h"
#include "data/ImageData.h"
#include "data/ProjectData.h"

#include "object/Object.h"
#include "object/ObjectCourseMove.h"
#include "object/ObjectMovement.h"
#include "object/OthersCourse.h"
#include "scene/Camera.h"
#include "scene/SceneLayer.h"

#include <string>
#include <vector>

using namespace scenetest;

namespace {

// One point of a course as a test lists it. The offsets count from the course's own origin, which
// courseJson fixes at (100, 200), so offset (100, 0) lies at (200, 200). The tests show move as
// distance per frame.
struct CoursePointRow {
    int id;
    int offsetX;
    int offsetY;
    double move;
};

// A course part (othersType 1 line, 2 curve, 3 circle) on the first layer.
std::string courseJson(int id, int othersType, const std::vector<CoursePointRow>& points, const std::string& settings)
{
    // Indexed by othersType itself, with an empty slot at 0 so that 1 to 3 match the part's
    // numbers. A caller must stay within 1 to 3, since the index is not checked.
    static const char* keys[] = {"", "lineCourse", "curveCourse", "circleCourse"};
    std::string list;
    // The comma goes before each entry except the first, so an empty list gives a valid empty
    // array.
    for (const CoursePointRow& p : points)
        list += (list.empty() ? "" : ",") + std::string("{\"id\": ") + std::to_string(p.id) +
                ", \"move\": " + std::to_string(p.move) + ", \"offsetX\": " + std::to_string(p.offsetX) +
                ", \"offsetY\": " + std::to_string(p.offsetY) + ", \"switchVariableAssignList\": []}";
    // The settings text is set between two commas, so it must be a non-empty run of JSON members
    // with no comma at either end.
    return "{\"id\": " + std::to_string(id) + ", \"name\": \"Course " + std::to_string(id) +
           "\", \"folder\": false, \"partType\": 2, \"layerIndex\": 0, \"visible\": true, \"locked\": false, "
           "\"priority\": 0, \"othersType\": " + std::to_string(othersType) + ", \"" + keys[othersType] +
           "\": {\"r\": 0, \"g\": 0, \"b\": 0, \"a\": 255, \"x\": 100, \"y\": 200, " + settings +
           ", \"pointList\": [" + list + "]}}";
}

// Settings members for courseJson, used for line and curve courses alike. The closed elbow passes
// connect, the course that turns back passes reverse.
std::string lineSettings(int loops, bool unlimited, bool connect, bool reverse)
{
    // std::to_string on a bool would give 1 or 0, while the JSON here is written with the words
    // true and false.
    auto flag = [](bool value) { return value ? std::string("true") : std::string("false"); };
    return "\"loopCount\": " + std::to_string(loops) + ", \"loopUnlimited\": " + flag(unlimited) +
           ", \"connectEndAndStart\": " + flag(connect) + ", \"endReverseMove\": " + flag(reverse);
}

// A right-angled path: (100, 200) to (200, 200) to (200, 300), 200 long. At 5 a frame each leg
// takes 20 steps, so the corner falls on a whole step and positions can be compared exactly.
const std::vector<CoursePointRow> kElbow = {{1, 0, 0, 5}, {2, 100, 0, 5}, {3, 100, 100, 5}};

// Fixture that turns a list of scene parts into a loaded game and a built scene 1, held in _scene.
// A test calls build first, or loadGame and buildScene itself, before it uses object() or
// scenePoint().
class ObjectCourseMoveTest : public SceneTest {
protected:
    // The objects fall under the scene's gravity unless a course carries them.
    void build(const std::string& parts)
    {
        GameParts game;
        game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]", "[]", R"("type": 1, "gravity": 100)") + "]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[" + parts + "]",
                                      R"("gravityAccel": 0.5, "gravityDirection": 180)") +
                      "]";
        // The game has to be loaded before scene 1 can be built from it. The ASSERT that follows
        // returns from the function it stands in, which is why build returns void.
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
    }
    vexa::Object* object() const
    {
        // The layer's first object. Course parts take no place in this list: tests put the course
        // ahead of the object in the JSON and still find the object at index 0. The cast is
        // unchecked, so the scene must hold a placed object.
        return static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    }
    // The scene position (y down) of a layer point.
    cocos2d::Vec2 scenePoint(const cocos2d::Vec2& layerPoint) const
    {
        return vexa::Scene::getPositionCocos2dFromScene(layerPoint, _scene);
    }
};

TEST_F(ObjectCourseMoveTest, CoursesAreSampledIntoPolylines)
{
    const std::vector<CoursePointRow> two = {{1, 0, 0, 1}, {2, 50, 0, 1}};
    const std::vector<CoursePointRow> four = {{1, 0, 0, 1}, {2, 50, 0, 1}, {3, 50, 50, 1}, {4, 0, 50, 1}};
    build(courseJson(10, 1, kElbow, lineSettings(1, false, false, false)) + "," +
          courseJson(11, 1, kElbow, lineSettings(1, false, true, false)) + "," +
          courseJson(12, 2, four, lineSettings(1, false, false, false)) + "," +
          courseJson(13, 2, four, lineSettings(1, false, true, false)) + "," +
          courseJson(14, 3, two, "\"radiusX\": 40, \"radiusY\": 20, \"loopCount\": 1, \"loopUnlimited\": false, "
                                 "\"endReverseMove\": false"));
    // Expected point counts after sampling. The closed elbow repeats its start as a fourth point
    // and gains the diagonal: 200 + 141.42 = 341.42. The curves fit 8 steps a segment plus one
    // point: 3 * 8 + 1 = 25 open, 4 * 8 + 1 = 33 closed. A length of -1 means it is not compared.
    const struct {
        int id;
        ssize_t points;
        float length;
    } cases[] = {{10, 3, 200.0f}, {11, 4, 341.42f}, {12, 25, -1.0f}, {13, 33, -1.0f}, {14, 18, -1.0f}};
    for (const auto& c : cases) {
        vexa::OthersCourse* course = _scene->getOthersCourse(c.id);
        ASSERT_NE(course, nullptr) << c.id;
        EXPECT_EQ(course->getCoursePointList()->count(), c.points) << c.id;
        if (c.length >= 0.0f)
            EXPECT_NEAR(course->getLength(), c.length, 0.01f) << c.id;
    }
    auto* circle = _scene->getOthersCourse(14)->getCoursePointList();
    auto point = [circle](ssize_t i) { return static_cast<vexa::OthersCourse::CoursePoint*>(circle->getObjectAtIndex(i)); };
    EXPECT_TRUE(point(0)->position.fuzzyEquals(point(17)->position, 1e-3f)) << "the circle ends on its start";
    // The centre is the course origin (100, 200) and radiusY is 20, so the lowest point has y 220
    // with y counted downwards.
    EXPECT_TRUE(point(0)->position.fuzzyEquals(scenePoint(cocos2d::Vec2(100.0f, 220.0f)), 1e-3f))
        << "it starts straight below the centre";
    EXPECT_EQ(_scene->getOthersCourse(99), nullptr);
}

TEST_F(ObjectCourseMoveTest, ACourseCarriesItsObjectFromTheStartPointToTheEnd)
{
    // The part is placed at (0, 0), away from the course, so finding it at (100, 200) after one
    // tick shows that the course sets the position.
    build(courseJson(10, 1, kElbow, lineSettings(1, false, false, false)) + "," +
          placedJson(5, 1, 0, 0, 0, R"("courseScenePartId": 10, "courseStartPointId": 1)"));
    tick(_scene, 1);
    EXPECT_EQ(object()->getPosition(), cocos2d::Vec2(100.0f, 200.0f)) << "placed on the start point";
    std::vector<cocos2d::Vec2> path;
    // The first tick went into taking the start point, so path[i] is i + 1 steps of 5 along. The
    // end is reached at path[39], and the last five ticks show that the object rests there.
    for (int i = 0; i < 45; ++i) {
        tick(_scene, 1);
        path.push_back(object()->getPosition());
    }
    EXPECT_EQ(path[0], cocos2d::Vec2(105.0f, 200.0f));
    EXPECT_EQ(path[19], cocos2d::Vec2(200.0f, 200.0f)) << "the corner";
    EXPECT_EQ(path[20], cocos2d::Vec2(200.0f, 205.0f)) << "then down";
    EXPECT_EQ(path.back(), cocos2d::Vec2(200.0f, 300.0f)) << "its single lap done, it stays at the end";
    EXPECT_EQ(object()->getObjectMovement()->getVertVelocity(), cocos2d::Vec2::ZERO) << "gravity gathers nothing";
    // isMoving tells that a course has hold of the object, not that it is travelling: it stays
    // true at rest on the end, and so gravity stays off.
    EXPECT_TRUE(object()->getObjectCourseMove()->isMoving());
}

TEST_F(ObjectCourseMoveTest, AnUnknownCourseLeavesTheObjectToItself)
{
    // No part has id 77. The object still gets its course cursor, but the cursor reports no
    // movement, so the placed x of 40 stays and gravity raises y above 50.
    build(placedJson(5, 1, 40, 50, 0, R"("courseScenePartId": 77, "courseStartPointId": 1)"));
    tick(_scene, 3);
    ASSERT_NE(object()->getObjectCourseMove(), nullptr);
    EXPECT_FALSE(object()->getObjectCourseMove()->isMoving());
    EXPECT_EQ(object()->getPosition().x, 40.0f);
    EXPECT_GT(object()->getPosition().y, 50.0f) << "it falls on its own";
}

TEST_F(ObjectCourseMoveTest, LapsReverseAndRestart)
{
    // Two points 10 apart at speed 4: an open course run twice; a closed one; one that turns back.
    const std::vector<CoursePointRow> two = {{1, 0, 0, 4}, {2, 10, 0, 4}};
    // A third course whose middle point has speed 0.
    const std::vector<CoursePointRow> halt = {{1, 0, 0, 4}, {2, 10, 0, 0}, {3, 20, 0, 4}};
    build(courseJson(10, 1, two, lineSettings(2, false, false, false)) + "," +
          courseJson(11, 1, two, lineSettings(1, false, false, true)) + "," +
          courseJson(12, 1, halt, lineSettings(1, false, false, false)));
    // Drives a fresh cursor by hand and records x alone, as these courses are horizontal. The
    // first moveCourse returns the start point without travelling. Endings are appended, so a
    // caller hands in an empty vector.
    auto run = [this](int courseId, int frames, std::vector<bool>* endings, int startPointId = 1) {
        // The cast gives the null a type, which selects the form of create that takes a camera
        // object. No camera or object is needed to sample the course.
        vexa::ObjectCourseMove* cursor = vexa::ObjectCourseMove::create(static_cast<vexa::CameraObject*>(nullptr),
                                                                        courseId, startPointId, _scene);
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i) {
            bool ended = false;
            xs.push_back(cursor->getCourse()->moveCourse(cursor, 1.0f, ended).x);
            if (endings)
                endings->push_back(ended);
        }
        return xs;
    };
    std::vector<bool> endings;
    // From 108 a step of 4 passes the end at 110 by 2. With a lap left, those 2 are carried into
    // the next one, giving 102 and one ended flag. The second lap lands on 110 and stays there
    // without raising the flag again. The parentheses keep the commas of the braced list from
    // splitting the macro's arguments.
    EXPECT_EQ(run(10, 8, &endings), (std::vector<float>{100, 104, 108, 102, 106, 110, 110, 110}));
    EXPECT_EQ(endings, (std::vector<bool>{false, false, false, true, false, false, false, false}))
        << "the first lap ends once and starts over; the second stays at the end";
    // From 108 the step uses 2 to reach 110 and 2 to come back, so 108 shows twice. The single lap
    // then finishes at the start, x 100.
    EXPECT_EQ(run(11, 7, nullptr), (std::vector<float>{100, 104, 108, 108, 104, 100, 100}))
        << "the rest of the step runs back";
    // The step that crosses a point is completed at the speed it began with: 108 + 4 = 112, past
    // the middle point at 110. The speed 0 of that point counts from the next step on.
    EXPECT_EQ(run(12, 6, nullptr), (std::vector<float>{100, 104, 108, 112, 112, 112}))
        << "a point of speed 0 stops the object on its segment";
    EXPECT_EQ(run(10, 3, nullptr, 99), (std::vector<float>{100, 104, 108}))
        << "a start point that is not on the course starts at the course's start";

    vexa::ObjectCourseMove* camera =
        vexa::ObjectCourseMove::create(static_cast<vexa::CameraObject*>(nullptr), 10, 1, _scene);
    camera->update(1.0f / 60.0f);
    camera->update(1.0f / 60.0f);
    EXPECT_EQ(camera->getCurrentPos().x, 104.0f) << "a camera's cursor advances at time scale 1";
    // Without the reset the third update would give 108. With it, the cursor takes the start point
    // again before it travels.
    camera->reset();
    camera->update(1.0f / 60.0f);
    EXPECT_EQ(camera->getCurrentPos().x, 100.0f) << "after a reset the next advance is a first one again";
}

} // namespace

// The elbow's first leg runs at y 200, through the middle of the column, so an object that tiles
// could stop would never reach the corner at x 200.
TEST_F(ObjectCourseMoveTest, ACourseCarriesAnObjectWithWallAreasThroughTilesOnItsExactPath)
{
    // A solid column across the course's first leg (x 160 to 192, y 160 to 256).
    const std::string tiles = tileJson(5, 5) + "," + tileJson(5, 6) + "," + tileJson(5, 7);
    loadGame(runnerGame("[" + courseJson(10, 1, kElbow, lineSettings(1, false, false, false)) + "," +
                            placedJson(5, 1, 0, 0, 0, R"("courseScenePartId": 10, "courseStartPointId": 1)") + "]",
                        tiles, R"("collideWithTile": true)"));
    // The image belongs to the project data that loadGame fills, so its size is set after loading,
    // and before buildScene so that the scene is built with it.
    vexa::data::ImageData* image = GameManager::getInstance()->getProjectData()->getImageData(1);
    ASSERT_NE(image, nullptr);
    image->setTexWidth(32);
    image->setTexHeight(32);
    ASSERT_NE(buildScene(1), nullptr);
    tick(_scene, 1);
    ASSERT_EQ(object()->getPosition(), cocos2d::Vec2(100.0f, 200.0f));
    std::vector<cocos2d::Vec2> path;
    for (int i = 0; i < 45; ++i) {
        tick(_scene, 1);
        path.push_back(object()->getPosition());
    }
    // Ten steps of 5 from 100 give 150. The equality is exact, so even a slight push out of the
    // tiles would fail it.
    EXPECT_EQ(path[9], cocos2d::Vec2(150.0f, 200.0f)) << "the wall areas in the tiles";
    EXPECT_EQ(path[19], cocos2d::Vec2(200.0f, 200.0f)) << "through them to the corner";
    EXPECT_EQ(path.back(), cocos2d::Vec2(200.0f, 300.0f));
}

namespace {

// A camera part following course 10 from start point pointId (-1: none), at the scene's corner.
std::string courseCameraJson(int courseId, int pointId)
{
    return "{\"id\": 2, \"name\": \"Camera\", \"partType\": 2, \"layerIndex\": 0, \"othersType\": 0, "
           "\"camera\": {\"x\": 0, \"y\": 0, \"width\": 640, \"height\": 360, \"followTargetType\": 2, "
           "\"courseScenePartId\": " + std::to_string(courseId) + ", \"startPointId\": " + std::to_string(pointId) +
           ", \"switchObjectId\": -1, \"switchId\": 0}}";
}

} // namespace

TEST_F(ObjectCourseMoveTest, ACameraPartFollowsItsCourse)
{
    // Half the 640 by 360 size of the camera part, whose corner courseCameraJson puts at (0, 0).
    const cocos2d::Vec2 partCentre(320.0f, 180.0f);
    // One target for each updateCamera call. The first call on a course yields the start point
    // itself and later ones add 5. Point 2 is the elbow's corner, so from there y grows instead of
    // x.
    const struct {
        const char* name;
        int courseId;
        int pointId;
        std::vector<cocos2d::Vec2> targets;
    } cases[] = {
        {"along the course from its start point", 10, 1, {{100, 200}, {105, 200}, {110, 200}}},
        {"from the corner point", 10, 2, {{200, 200}, {200, 205}, {200, 210}}},
        {"without a course: the part's centre", -1, 1, {partCentre, partCentre}},
        {"without a start point: the part's centre", 10, -1, {partCentre, partCentre}},
        {"a course the scene lacks: the part's centre", 77, 1, {partCentre, partCentre}},
    };
    for (const auto& c : cases) {
        build(courseJson(10, 1, kElbow, lineSettings(1, false, false, false)) + "," +
              courseCameraJson(c.courseId, c.pointId));
        for (size_t i = 0; i < c.targets.size(); ++i) {
            _scene->updateCamera(1.0f / 60.0f);
            EXPECT_EQ(_scene->getCamera()->getTargetPosition(), c.targets[i]) << c.name << ", update " << i;
        }
        // GoogleTest calls TearDown once, after the test body, so each case clears up here before
        // the next build. The last case is thus torn down twice, and TearDown has to bear a
        // repeated call.
        TearDown();
    }
}

TEST_F(ObjectCourseMoveTest, ACameraPartSwitchedToAgainStartsItsCourseOver)
{
    build(courseJson(10, 1, kElbow, lineSettings(1, false, false, false)) + "," + courseCameraJson(10, 1));
    // The first update takes the start point and the other three travel 5 each: 100 + 15 = 115.
    for (int i = 0; i < 4; ++i)
        _scene->updateCamera(1.0f / 60.0f);
    EXPECT_EQ(_scene->getCamera()->getTargetPosition(), cocos2d::Vec2(115.0f, 200.0f));
    // Switching to the camera that is already current still rewinds its course: the next target is
    // the start at x 100, where going on would give 120.
    _scene->changeCamera(_scene->getCurrentCameraObject());
    _scene->updateCamera(1.0f / 60.0f);
    EXPECT_EQ(_scene->getCamera()->getTargetPosition(), cocos2d::Vec2(100.0f, 200.0f));
}

TEST_F(ObjectCourseMoveTest, AnObjectACourseCarriesThroughTilesIsShovedOnAlongARowNotThrownOutOfThem)
{
    // Two runners that objects push back; the course carries the first into the solid column
    // (x 160 to 192 in the layer).
    const std::string tiles = tileJson(5, 5) + "," + tileJson(5, 6) + "," + tileJson(5, 7);
    loadGame(runnerGame("[" + courseJson(10, 1, kElbow, lineSettings(1, false, false, false)) + "," +
                            placedJson(5, 1, 0, 0, 0, R"("courseScenePartId": 10, "courseStartPointId": 1)") + "," +
                            placedJson(6, 1, 0, 0) + "]",
                        tiles, R"("collideWithTile": true, "collideWithPlayerGroup": true, "pushedbackByObject": true)"));
    vexa::data::ImageData* image = GameManager::getInstance()->getProjectData()->getImageData(1);
    ASSERT_NE(image, nullptr);
    image->setTexWidth(32);
    image->setTexHeight(32);
    ASSERT_NE(buildScene(1), nullptr);
    _scene->onEnter();
    // Merges an object's quads into one bounding rectangle, so the checks below compare wall edges
    // and do not depend on where the object's position lies within its image.
    auto wall = [](vexa::Object* o) {
        std::vector<vexa::Vertex4> quads;
        o->getTimelineList(0, quads);
        return vexa::Vertex4::getRectMerge(quads);
    };
    cocos2d::__Array* objects = _scene->getSceneLayer(1)->getObjectList();
    auto* carried = static_cast<vexa::Object*>(objects->getObjectAtIndex(0));
    auto* row = static_cast<vexa::Object*>(objects->getObjectAtIndex(1));
    // One tick to take the start point and nine steps of 5 bring the carried object to x 145,
    // still on the first leg and short of the corner.
    tick(_scene, 10);
    ASSERT_TRUE(carried->isMovingOnCourse());
    const cocos2d::Rect carriedBefore = wall(carried);
    // Guards the last check: unless the carried object is already inside the column, its moving
    // along would say nothing about tiles.
    ASSERT_GT(carriedBefore.getMaxX(), 160.0f + 1.0f) << "its wall areas are in the column";
    // The other stands just behind it; a pusher shoves it 3 to the right.
    row->setPosition(carried->getPosition() - cocos2d::Vec2(16, 0));
    // Measured after the row object has been moved into place, so that the difference taken later
    // holds the shove alone.
    const cocos2d::Rect rowBefore = wall(row);
    // The pusher starts 13 left of the row's edge and is 16 wide, so it overlaps the row by 3, the
    // same distance as the push.
    const cocos2d::Rect pusher(rowBefore.getMinX() - 13.0f, rowBefore.getMinY(), 16, 32);
    row->getObjectWallCollision()->pushObject({3, 0}, pusher, nullptr);
    // No tick runs between the measurements, so the course adds no step of its own and any shift
    // comes from pushObject.
    EXPECT_NEAR(wall(row).getMinX() - rowBefore.getMinX(), 3.0f, 0.01f) << "the shove goes the whole way";
    // If the column held the carried object back, it would move less than 3. If it were thrown out
    // of the tiles to the left, the difference would be negative.
    EXPECT_GE(wall(carried).getMinX() - carriedBefore.getMinX(), 3.0f) << "the carried one goes along, in the column";
}
