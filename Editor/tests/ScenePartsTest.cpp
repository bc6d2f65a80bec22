/*
 * Checks how scene parts are read from JSON, written back, edited with undo and measured. The
 * fixture puts one scene with id 3 into a project, and later calls find its parts again through
 * scene id and part id. Edits take two paths: with owner -1 a setter assigns at once, while with
 * the scene's id and an open transaction it leaves a command on the undo stack. Tests of the file
 * text build their data with -1; tests of undo wrap the edits in transactions and then step back
 * and forth.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/ModifyScenePartDataCommand.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace {

class ScenePartsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scene = new SceneData();
        scene->setId(kSceneId);
        project.collection<SceneData>().appendData(scene);
    }

    // Appends straight to the list's items, so nothing goes on the undo stack and the parts stand
    // in the order of the calls. The list keeps the raw pointer, and the tests leave the returned
    // part undeleted.
    ScenePartData *addPart(int id, int partType, int othersType = -1)
    {
        auto *part = new ScenePartData();
        part->setId(id);
        part->name = QString("part %1").arg(id);
        part->partType = partType;
        part->layerIndex = 0;
        part->others.othersType = othersType;
        // The course has a type of its own that starts one lower than the part's kind: kind 1, the
        // line course, becomes course type 0, and kind 3, the circle, becomes 2. A part read from
        // a file gets this from the reader; one built by hand needs it set here.
        if (othersType >= Gui::OthersTypeLineCourse && othersType <= Gui::OthersTypeCircleCourse)
            part->others.course.courseType = othersType - 1;
        scene->scenePartList.items.append(part);
        return part;
    }

    // Runs one edit as a transaction of its own. Each call uses the same label, so whether two
    // edits share an undo step is decided by the commands inside, not by the text.
    void single(const std::function<void()> &edit)
    {
        undoRedo.beginSingle("edit");
        edit();
        undoRedo.endSingle();
    }

    // The caller owns the result. A null pointer means that the reader refused the text, so tests
    // assert on it before they use the part.
    static std::unique_ptr<ScenePartData> read(const QString &text)
    {
        return std::unique_ptr<ScenePartData>(ScenePartData::fromJson(JsonWrapper(text)));
    }

    // Fixed indentation and flags for every call, so that two results can be compared character by
    // character.
    static QString write(const ScenePartData &part) { return part.toJson("\t\t", QString(), false, false); }

    static constexpr int kSceneId = 3;
    UndoRedo undoRedo;
    ProjectData project;
    SceneData *scene = nullptr;
};

TEST_F(ScenePartsTest, EveryPartKindWritesTextThatReadsBackIdentically)
{
    QList<ScenePartData *> parts;
    // Kinds 0 to 5 get the ids 10 to 15 and land at the index equal to their kind. The lines below
    // rely on both, as with parts[4], the slope with id 14.
    for (int othersType = Gui::OthersTypeCamera; othersType <= Gui::OthersTypeLoop; othersType++)
        parts.append(addPart(10 + othersType, Gui::PartTypeOthers, othersType));
    parts[0]->others.camera.setValue(-1, 10, "followTargetType", 2);
    parts[0]->others.camera.setValue(-1, 10, "maxScaling", 150.25);
    for (int course = 1; course <= 3; course++) {
        SceneCourseData &data = parts[course]->others.course;
        data.setValue(-1, -1, "radiusX", 40.5);
        data.insertCoursePoint(-1, -1, 10, 20);
        data.insertCoursePoint(-1, -1, -5, 7);
        SwitchVariableAssign assign;
        assign.setValue("swtch", true);
        // The assignment goes on the second of two points, so a reader that attached it to the
        // wrong point would change the text.
        data.pointList[1].insertPointAssign(-1, -1, 0, assign);
    }
    parts[4]->others.slope.setValue(-1, 14, "moveX", -2.5);
    parts[5]->others.loop.setValue(-1, 15, "radius", 10.6);
    parts[5]->locked = true;
    parts[5]->visible = false;
    parts[5]->priority = 4;
    parts[5]->dispPriority = -1;
    // Instances and physics parts.
    const QJsonObject instance { { "id", 20 }, { "name", "i" }, { "partType", 0 }, { "layerIndex", 1 }, { "objectId", 5 },
                                 { "x", 1.5 }, { "y", 2 } };
    const QJsonObject disk { { "id", 21 }, { "name", "d" }, { "partType", 1 }, { "layerIndex", 0 }, { "type", 0 },
                             { "disk", QJsonObject { { "x", 3 }, { "width", 8 }, { "nonCollisionGroup", QJsonArray() } } } };
    // These two come from the reader and are not added to the scene. After release() the list of
    // raw pointers is all that holds them.
    for (const QJsonObject &item : { instance, disk }) {
        std::unique_ptr<ScenePartData> part(ScenePartData::fromJson(JsonWrapper(item)));
        ASSERT_TRUE(part);
        parts.append(part.release());
    }
    for (ScenePartData *part : parts) {
        const QString text = write(*part);
        std::unique_ptr<ScenePartData> again = read(text);
        ASSERT_TRUE(again) << text.toStdString();
        EXPECT_EQ(write(*again), text) << part->getId();
        // Equal text alone would not notice a member that the writer leaves out, because both
        // texts would lack it. Comparing the data does.
        EXPECT_TRUE(again->others == part->others) << part->getId();
        EXPECT_TRUE(QJsonDocument::fromJson(text.toUtf8()).isObject()) << text.toStdString();
    }
    // The folder of the tree carries its name only.
    EXPECT_EQ(parts[0]->toJson("", "\t\"folder\": true", true, false).count("layerIndex"), 0);
    // Index 6 onwards are the instance and the disk, which no scene holds. The six before them sit
    // in the scene's list and must not be deleted here.
    qDeleteAll(parts.mid(6));
}

TEST_F(ScenePartsTest, ASceneWithEveryPartKindRoundTripsByteIdentical)
{
    const QString parts = R"([
        { "id": 1, "name": "camera", "partType": 2, "othersType": 0, "camera": { "width": 320, "height": 240 } },
        { "id": 2, "name": "group", "partType": 2, "folder": true, "children": [
            { "id": 3, "name": "line", "partType": 2, "othersType": 1, "lineCourse": { "x": 4.5, "pointList": [
                { "id": 1, "name": "Point1", "offsetX": 3, "switchVariableAssignList": [ { "swtch": true } ] } ] } },
            { "id": 4, "name": "curve", "partType": 2, "othersType": 2, "curveCourse": { "pointList": [] } },
            { "id": 5, "name": "circle", "partType": 2, "othersType": 3, "circleCourse": { "pointList": [] } } ] },
        { "id": 6, "name": "slope", "partType": 2, "layerIndex": 1, "othersType": 4, "slope": { "endX": 64 } },
        { "id": 7, "name": "loop", "partType": 2, "othersType": 5, "loop": { "radius": 24.5 }, "locked": true },
        { "id": 8, "name": "instance", "partType": 0, "objectId": 5, "x": 10, "y": 20 },
        { "id": 9, "name": "start", "partType": 0, "objectId": 99999999 },
        { "id": 10, "name": "disk", "partType": 1, "type": 0, "disk": { "x": 1, "width": 8, "nonCollisionGroup": [] }, "dispPriority": 2 }
    ])";
    QJsonObject json { { "id", 4 }, { "name", "all parts" } };
    json.insert("scenePartList", QJsonDocument::fromJson(parts.toUtf8()).array());
    std::unique_ptr<SceneData> first(SceneData::fromJson(JsonWrapper(json)));
    ASSERT_TRUE(first);
    // The folder counts as an item too: nine parts and the group with id 2 make 10, with the
    // group's children in the same flat list.
    EXPECT_EQ(first->scenePartList.items.size(), 10);
    EXPECT_EQ(first->scenePartList.items.last()->getId(), 10) << "drawn last by its display priority";
    // The input leaves out many members, so it cannot serve as the expected text. The first
    // written text is the reference, and reading and writing it once more must change nothing.
    const QString text = first->toJson("\t\t", QString(), false, false, false);
    std::unique_ptr<SceneData> second(SceneData::fromJson(JsonWrapper(text)));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->toJson("\t\t", QString(), false, false, false), text);
    EXPECT_EQ(second->scenePartList.getData(3)->others.course.pointList[0].switchVariableAssignList.size(), 1);
    EXPECT_TRUE(second->scenePartList.getData(7)->locked);
}

TEST_F(ScenePartsTest, MissingMembersReadAsTheFileFormatSays)
{
    MessageCapture messages;
    std::unique_ptr<ScenePartData> bare = read(R"({ "id": 4, "name": "n", "camera": { "x": 12.5 } })");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->partType, Gui::PartTypeObject) << "no partType reads as an instance";
    // The value -1 belongs to a part that was never read. The reader replaces it, so a missing
    // partType and a fresh part stay distinct.
    EXPECT_EQ(ScenePartData().partType, -1);
    EXPECT_EQ(bare->layerIndex, 0);
    EXPECT_FALSE(bare->locked);
    EXPECT_TRUE(bare->visible);

    // No othersType is given, yet the values come from the camera record: a missing kind reads as
    // kind 0.
    std::unique_ptr<ScenePartData> camera = read(R"({ "id": 4, "partType": 2, "camera": { "x": 12.5, "y": 7 } })");
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->getValue("width").toDouble(), 0.0) << "missing reads 0, not the default";
    EXPECT_EQ(camera->getValue("x").toDouble(), 0.0) << "a fraction is no whole number";
    EXPECT_EQ(camera->getValue("y").toDouble(), 7.0);
    // Memory and file differ on purpose here: the value set stays 12.7 for the editor, and the
    // writer cuts it to 12. Rounding would have given 13.
    camera->others.camera.setValue(-1, 4, "x", 12.7);
    EXPECT_DOUBLE_EQ(camera->getValue("x").toDouble(), 12.7);
    EXPECT_TRUE(write(*camera).contains("\"x\": 12,"));

    // Slope members follow rules of their own. The two flags read as true when missing, a missing
    // friction reads 0, and 150.9 is cut to 150, where the camera's fraction above became 0.
    std::unique_ptr<ScenePartData> slope = read(R"({ "id": 5, "partType": 2, "othersType": 4,
        "slope": { "gravityEffectChange": 150.9 } })");
    ASSERT_TRUE(slope);
    EXPECT_TRUE(slope->getValue("playerFlag").toBool());
    EXPECT_TRUE(slope->getValue("enemyFlag").toBool());
    EXPECT_EQ(slope->getValue("physicsFriction").toDouble(), 0.0);
    EXPECT_EQ(slope->getValue("gravityEffectChange").toInt(), 150);
    // A number given as text is not converted, so "150" reads as 0.
    std::unique_ptr<ScenePartData> textual = read(R"({ "id": 5, "partType": 2, "othersType": 4,
        "slope": { "gravityEffectChange": "150" } })");
    ASSERT_TRUE(textual);
    EXPECT_EQ(textual->getValue("gravityEffectChange").toInt(), 0);

    EXPECT_FALSE(read(R"({ "id": 6, "partType": 2, "othersType": 4 })")) << "a slope needs its object";
    EXPECT_GE(messages.count("Failed to load SceneOthersData"), 1);
    // Unlike the slope without its record, a kind the reader does not know still loads, and its
    // number is kept.
    std::unique_ptr<ScenePartData> unknown = read(R"({ "id": 7, "partType": 2, "othersType": 9 })");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->others.othersType, 9);
    // Both course records are present, and the kind decides which one counts: 2 takes curveCourse
    // and makes the course type a curve.
    std::unique_ptr<ScenePartData> curve = read(R"({ "id": 8, "partType": 2, "othersType": 2,
        "lineCourse": {}, "curveCourse": { "pointList": [] } })");
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->getValue("courseType").toInt(), SceneCourseData::SceneCourseTypeCurve);
    std::unique_ptr<ScenePartData> portal = read(R"({ "id": 9, "partType": 3, "layerIndex": 2 })");
    ASSERT_TRUE(portal);
    EXPECT_FALSE(write(*portal).isEmpty());
    EXPECT_GE(messages.count("Unknown partType"), 2) << "on reading and on writing";
    EXPECT_EQ(SceneOthersData::getTypeName(6), QString());
}

TEST_F(ScenePartsTest, AssignmentTakesTheSourcesDataAndParent)
{
    // Declared before the target so that it is destroyed after it. A QObject deletes the children
    // it still has, which must not happen to an object on the stack.
    QObject owner;
    ScenePartData target(&owner);
    ScenePartData *source = addPart(4, Gui::PartTypeOthers, Gui::OthersTypeSlope);
    source->locked = true;
    source->others.slope.setValue(-1, 4, "endX", 40);
    // The source has no parent, so taking over its parent leaves the target with none. From here
    // on the owner no longer has a hold on it.
    target = *source;
    EXPECT_EQ(target.parent(), nullptr) << "the target kept the parent it had";
    EXPECT_EQ(target.getId(), 4);
    EXPECT_TRUE(target.locked);
    EXPECT_EQ(target.getValue("endX").toInt(), 40);
    const ScenePartData copy(*source);
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(copy.dataType, 14);
}

TEST_F(ScenePartsTest, EditsOfOneFieldMergeAndOthersAreRefused)
{
    ScenePartData *a = addPart(1, Gui::PartTypeOthers, Gui::OthersTypeLineCourse);
    ScenePartData *b = addPart(2, Gui::PartTypeOthers, Gui::OthersTypeLineCourse);
    const int steps = undoRedo.undoStack()->count();
    MessageCapture messages;
    // Three edits of x and three of the priority, each in its own transaction. Those on a merge
    // with the earlier edit of the same field, while those on b arrive under the same label but
    // for another part and are refused.
    single([&] { a->setValue(true, kSceneId, "x", 10.4); });
    single([&] { a->setValue(true, kSceneId, "x", 20.6); });
    single([&] { b->setValue(true, kSceneId, "x", 5); });
    single([&] { a->setPriority(true, kSceneId, 3); });
    single([&] { a->setPriority(true, kSceneId, 4); });
    single([&] { b->setPriority(true, kSceneId, 1); });
    EXPECT_EQ(messages.count("unmerged(2)"), 2) << "another part, for each kind of command";
    EXPECT_DOUBLE_EQ(a->getValue("x").toDouble(), 20.6) << "the command keeps the value unrounded";
    EXPECT_EQ(a->priority, 4);
    // Both fields of a end up in one step, which is why the single undo below resets x and the
    // priority together.
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1);
    undoRedo.undo();
    EXPECT_DOUBLE_EQ(a->getValue("x").toDouble(), 0.0);
    // The refused edits must leave nothing behind: b still has its initial values.
    EXPECT_DOUBLE_EQ(b->getValue("x").toDouble(), 0.0);
    EXPECT_EQ(a->priority, 0);
    EXPECT_EQ(b->priority, 0);
    undoRedo.redo();
    EXPECT_DOUBLE_EQ(a->getValue("x").toDouble(), 20.6);
    EXPECT_EQ(a->priority, 4);

    // Outside a transaction, and for owner -1, setters assign; the course rounds its origin then.
    a->setValue(true, kSceneId, "x", 7.6);
    // The same setter that kept 20.6 inside a transaction turns 7.6 into 8 outside one.
    EXPECT_DOUBLE_EQ(a->getValue("x").toDouble(), 8.0);
    const int before = undoRedo.undoStack()->count();
    // A transaction is open here, but owner -1 still bypasses the stack, so its count must not
    // move.
    single([&] { a->setLocked(true, -1, true); });
    EXPECT_TRUE(a->locked);
    EXPECT_EQ(undoRedo.undoStack()->count(), before);
}

TEST_F(ScenePartsTest, ReorderingIsOneStepThatTakesNoMergesAndRestoresTheOrder)
{
    ScenePartData *a = addPart(1, Gui::PartTypeOthers, Gui::OthersTypeCamera);
    ScenePartData *b = addPart(2, Gui::PartTypeOthers, Gui::OthersTypeSlope);
    ScenePartData *c = addPart(3, Gui::PartTypeOthers, Gui::OthersTypeLoop);
    // Both changes share one sequence, so one undo must take back two priorities and the order
    // that follows from them.
    undoRedo.beginSequence("order");
    c->setDispPriority(true, kSceneId, -1);
    a->setDispPriority(true, kSceneId, 1);
    undoRedo.endSequence();
    // Lower display priorities come first: c has -1, b keeps 0 and a has 1.
    const QList<ScenePartData *> sorted { c, b, a };
    EXPECT_EQ(scene->scenePartList.items, sorted);
    undoRedo.undo();
    const QList<ScenePartData *> original { a, b, c };
    EXPECT_EQ(scene->scenePartList.items, original);
    EXPECT_EQ(c->dispPriority, 0);
    undoRedo.redo();
    EXPECT_EQ(scene->scenePartList.items, sorted);

    // Ids that name no part add nothing, and parts they leave out are kept.
    ModifyScenePartDataCommand::reorder(true, kSceneId, { 2, 99 });
    EXPECT_EQ(scene->scenePartList.items.size(), 3);
    // The part with id 2 moves ahead of c, which was first until then; the unknown id 99 is
    // skipped.
    EXPECT_EQ(scene->scenePartList.items.first(), b);
    EXPECT_TRUE(ScenePartData::dispOrderLessThan(b, a));
}

TEST_F(ScenePartsTest, CoursePointsInsertDeleteAndFollowTheCircle)
{
    ScenePartData *part = addPart(1, Gui::PartTypeOthers, Gui::OthersTypeCircleCourse);
    ScenePartData *camera = addPart(2, Gui::PartTypeOthers, Gui::OthersTypeCamera);
    SceneCourseData &course = part->others.course;
    // Points are inserted at scene positions but stored as offsets from the course's origin. With
    // x at 100, a point inserted at 0 gets the offset -100.
    course.setValue(-1, 1, "x", 100);
    EXPECT_EQ(course.insertCoursePoint(-1, 1, 0, 0), 1);
    EXPECT_EQ(course.insertCoursePoint(-1, 1, 0, 0), 2);
    // Renumbering the second point frees id 2 while id 1 stays taken. The next insertion gets id
    // 2, but its name comes from the number of points, hence "3".
    course.pointList[1].setValue(-1, 1, "id", 5);
    EXPECT_EQ(course.insertCoursePoint(-1, 1, 0, 0), 2) << "the smallest free id";
    EXPECT_EQ(course.pointList[2].textField("name"), Gui::tr("Point") + "3");
    EXPECT_EQ(course.pointList[0].intField("offsetX"), -100);

    single([&] { part->setValue(true, kSceneId, "radiusY", 50.0); });
    // Changing a radius of a circle spreads its points evenly again. Three points lie 120 degrees
    // apart on radii 100 and 50, so y is 50 * sin(120) = 43.3, kept as 43. Both x offsets are -50
    // in exact arithmetic; the -49 comes from turning a floating-point result into a whole number.
    const int expected[][2] = { { 100, 0 }, { -50, 43 }, { -49, -43 } };
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(course.pointList[i].intField("offsetX"), expected[i][0]) << i;
        EXPECT_EQ(course.pointList[i].intField("offsetY"), expected[i][1]) << i;
    }
    undoRedo.undo();
    // Spreading the points again with the old radius would give 100 for the first one. Only the
    // stored offsets bring back -100.
    EXPECT_EQ(course.pointList[0].intField("offsetX"), -100) << "the offsets before the radius change";
    EXPECT_DOUBLE_EQ(course.doubleField("radiusY"), 100.0);

    camera->others.camera.setValue(-1, 2, "courseScenePartId", 1);
    camera->others.camera.setValue(-1, 2, "startPointId", 5);
    ScenePartData *rider = addPart(3, Gui::PartTypeObject);
    ScenePartData *elsewhere = addPart(4, Gui::PartTypeObject);
    for (ScenePartData *instance : { rider, elsewhere }) {
        // Both instances name point 5, but one of them on course 9. Point ids are unique just
        // within a course, so a release has to match the course as well.
        instance->sceneObject.setValue(-1, instance->getId(), "courseScenePartId", instance == rider ? 1 : 9);
        instance->sceneObject.setValue(-1, instance->getId(), "courseStartPointId", 5);
    }
    const SceneCourseData before = course;
    // The last argument is an index, not an id: index 1 is the point that was given id 5, the one
    // the camera and the rider refer to.
    single([&] { course.deleteCoursePoint(kSceneId, 1, 1); });
    EXPECT_EQ(course.pointList.size(), 2);
    EXPECT_EQ(camera->getValue("startPointId").toInt(), -1);
    EXPECT_EQ(rider->getValue("courseStartPointId").toInt(), -1);
    EXPECT_EQ(elsewhere->getValue("courseStartPointId").toInt(), 5) << "a point of another course";
    undoRedo.undo();
    EXPECT_TRUE(course == before) << "the identical point is back at its index";
    EXPECT_EQ(camera->getValue("startPointId").toInt(), 5) << "in the same step";
    EXPECT_EQ(rider->getValue("courseStartPointId").toInt(), 5) << "in the same step";

    // The ids in use are 1, 5 and 2, so the new point gets 3, while its name counts four points.
    single([&] { course.insertCoursePoint(kSceneId, 1, 3, 4); });
    ASSERT_EQ(course.pointList.size(), 4);
    EXPECT_EQ(course.pointList[3].id(), 3);
    undoRedo.undo();
    EXPECT_EQ(course.pointList.size(), 3);
    undoRedo.redo();
    EXPECT_EQ(course.pointList[3].textField("name"), Gui::tr("Point") + "4");
}

TEST_F(ScenePartsTest, CoursePointValuesAreReadAndWrittenByPointId)
{
    ScenePartData *part = addPart(1, Gui::PartTypeOthers, Gui::OthersTypeLineCourse);
    // With no transaction open, these insertions assign directly and leave no step, so the undo
    // further down can only meet the change of "move".
    const int first = part->others.course.insertCoursePoint(kSceneId, 1, 0, 0);
    const int second = part->others.course.insertCoursePoint(kSceneId, 1, 0, 0);
    undoRedo.beginSingle("setOthersCoursePoint move");
    project.setSceneCoursePointDataValue(kSceneId, 1, second, "move", 2.5);
    undoRedo.endSingle();
    EXPECT_DOUBLE_EQ(project.getSceneCoursePointDataValue(kSceneId, 1, second, "move").toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(project.getSceneCoursePointDataValue(kSceneId, 1, first, "move").toDouble(), 1.0);
    undoRedo.undo();
    EXPECT_DOUBLE_EQ(project.getSceneCoursePointDataValue(kSceneId, 1, second, "move").toDouble(), 1.0);

    MessageCapture messages;
    // A read that finds no part logs a message and returns 0, so the caller gets a usable value. A
    // write to an unknown point logs too.
    EXPECT_EQ(project.getSceneCoursePointDataValue(kSceneId, 9, 1, "move"), QVariant(0));
    EXPECT_EQ(messages.count("scenePartData not found"), 1);
    project.setSceneCoursePointDataValue(kSceneId, 1, 99, "move", 3.0);
    EXPECT_EQ(messages.count("pointData not found"), 1);
}

TEST_F(ScenePartsTest, PointAssignmentsAreUndoneAndListOperationsNeverMerge)
{
    ScenePartData *part = addPart(1, Gui::PartTypeOthers, Gui::OthersTypeLineCourse);
    SceneCourseData &course = part->others.course;
    course.insertCoursePoint(-1, 1, 0, 0);
    const int steps = undoRedo.undoStack()->count();
    SwitchVariableAssign assign;
    // Two insertions under the same label must stay two steps, unlike two edits of one field.
    // Merged, they could not be taken back one at a time.
    single([&] { course.pointList[0].insertPointAssign(kSceneId, 1, 0, assign); });
    single([&] { course.pointList[0].insertPointAssign(kSceneId, 1, 1, assign); });
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 2);
    single([&] { course.pointList[0].setPointAssignValue(kSceneId, 1, 1, "switchValue", 1); });
    single([&] { course.pointList[0].setPointAssignValue(kSceneId, 1, 1, "switchValue", 0); });
    single([&] { course.pointList[0].setValue(kSceneId, 1, "move", 2.5); });
    single([&] { course.pointList[0].deletePointAssign(kSceneId, 1, 0); });
    ASSERT_EQ(course.pointList[0].switchVariableAssignList.size(), 1);
    // One undo brings back just the deleted assignment. Had the deletion merged with the edits
    // before it, more would be lost here.
    undoRedo.undo();
    EXPECT_EQ(course.pointList[0].switchVariableAssignList.size(), 2);
    // Undoing moves the stack's index and leaves its count alone, so the loop has to watch the
    // index.
    while (undoRedo.undoStack()->index() > steps)
        undoRedo.undo();
    EXPECT_TRUE(course.pointList[0].switchVariableAssignList.isEmpty());
    EXPECT_DOUBLE_EQ(course.pointList[0].doubleField("move"), 1.0);
}

} // namespace

TEST_F(ScenePartsTest, TheRectangleOfEachOthersKindCoversItsShape)
{
    struct Case {
        int othersType;
        QVariantMap values;
        QList<double> rect;   // x, y, width, height
    };
    // Slopes, loops and line courses count whole pixels including the last, hence one more than
    // the difference: the slope runs from 0 to 8 and 10 to 20, giving 9 by 11. The loop's circle
    // covers 0 to 32 and its ends reach from x -4 to y 40, giving 37 by 41. The circle course is
    // plain centre and radii, and an initial player position ignores x and gives a fixed square.
    const QList<Case> cases {
        { Gui::OthersTypeCamera, { { "x", 10 }, { "y", 20 }, { "width", 320 }, { "height", 240 } }, { 10, 20, 320, 240 } },
        { Gui::OthersTypeCamera, { { "x", 10 }, { "initialPlayerPosition", true } }, { 0, 0, 160, 160 } },
        { Gui::OthersTypeCircleCourse, { { "x", 200 }, { "y", 200 }, { "radiusX", 100 }, { "radiusY", 50 } },
          { 100, 150, 200, 100 } },
        { Gui::OthersTypeSlope, { { "startX", 8 }, { "startY", 20 }, { "endX", 0 }, { "endY", 10 } }, { 0, 10, 9, 11 } },
        { Gui::OthersTypeLoop,
          { { "x", 16 }, { "y", 16 }, { "radius", 16 }, { "startX", -4 }, { "startY", 32 }, { "endX", 32 }, { "endY", 40 } },
          { -4, 0, 37, 41 } },
    };
    int id = 1;
    for (const Case &c : cases) {
        ScenePartData *part = addPart(id++, Gui::PartTypeOthers, c.othersType);
        // QVariantMap iterates in key order, not in the order written above, so a case must not
        // depend on which value is set first.
        for (auto it = c.values.cbegin(); it != c.values.cend(); ++it)
            part->setValue(true, -1, it.key(), it.value());
        // Starting from -1, which no case expects, shows that each of the four outputs is really
        // written.
        double x = -1, y = -1, width = -1, height = -1;
        part->getSceneOthersBoundingRect(&x, &y, &width, &height);
        EXPECT_EQ(QList<double>({ x, y, width, height }), c.rect) << "others type " << c.othersType;
    }

    ScenePartData *line = addPart(id++, Gui::PartTypeOthers, Gui::OthersTypeLineCourse);
    line->others.course.insertCoursePoint(-1, line->getId(), 5, 7);
    line->others.course.insertCoursePoint(-1, line->getId(), 25, 3);
    double x = 0, y = 0, width = 0, height = 0;
    line->getSceneOthersBoundingRect(&x, &y, &width, &height);
    // The points are (5, 7) and (25, 3), so the box starts at the smaller of each coordinate and
    // measures 20 + 1 by 4 + 1.
    EXPECT_EQ(QList<double>({ x, y, width, height }), QList<double>({ 5, 3, 21, 5 }));

    MessageCapture log;
    ScenePartData *unknown = addPart(id++, Gui::PartTypeOthers, 9);
    x = y = width = height = -1;
    unknown->getSceneOthersBoundingRect(&x, &y, &width, &height);
    EXPECT_EQ(QList<double>({ x, y, width, height }), QList<double>({ 0, 0, 0, 0 }));
    EXPECT_TRUE(log.hasWarning("Not implemented"));
}
