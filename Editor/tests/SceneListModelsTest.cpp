/*
 * Checks three lists behind editor panels: the points of a course part, the variable assignments
 * of one such point, and the objects of a player character. The course lists work on the scene's
 * data directly and are told the scene, then the part and, for assignments, the point. The player
 * character list holds a working copy that is written when apply is called. Tests change the data
 * through a model or behind it, then compare both sides, including rows whose data has gone.
 */
#include "MessageCapture.h"
#include "SceneCanvasFixture.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PlayerCharacterData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/ScenePartFactory.h"
#include "quick/Gui.h"
#include "quick/PlayerCharacterListModel.h"
#include "quick/SceneCoursePointAssignListModel.h"
#include "quick/SceneCoursePointListModel.h"

namespace {

// The course point and player character lists over the fixture project.
class SceneListModelsTest : public SceneCanvasFixture
{
protected:
    // Makes a new course part in the fixture scene and returns its id, which the models and
    // courseData take.
    int course()
    {
        return ScenePartFactory(project, true, kScene, 0).create(QPointF(10, 10), 3, Gui::OthersTypeLineCourse);
    }
    // The part is looked up on each call, and the id must be one that course() returned, as the
    // result is used without a null check.
    SceneCourseData &courseData(int id) { return scene->scenePartList.getData(id)->others.course; }
};

TEST_F(SceneListModelsTest, aNewCoursePointFollowsTheLastOneAndUndoesInOneStep)
{
    const int id = course();
    // This reference points into the point list. Appending may move the elements, so the test sets
    // its values beforehand and later finds the new point by id.
    SceneCourseData::CoursePointData &last = courseData(id).pointList.last();
    last.setField("move", 2.5);
    last.setField("offsetX", 40);
    last.setField("offsetY", -8);
    SceneCoursePointListModel points;
    points.setSceneId(kScene);
    points.setScenePartId(id);
    ASSERT_EQ(points.rowCount(), 1);
    undoRedo.beginSequence("sceneCoursePointListModel.appendNew");
    const int pointId = points.appendNew();
    undoRedo.endSequence();
    const SceneCourseData::CoursePointData *added = courseData(id).findCoursePointById(pointId);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->getValue("move").toDouble(), 2.5);
    // The new point takes over the move value and lies 16 further on both axes: 40 + 16 = 56 and
    // -8 + 16 = 8.
    EXPECT_EQ(added->intField("offsetX"), 56);
    EXPECT_EQ(added->intField("offsetY"), 8);
    EXPECT_EQ(points.rowCount(), 2);
    undoRedo.undo();
    EXPECT_EQ(courseData(id).pointList.size(), 1);

    // The first point of an empty course lies on the course itself.
    undoRedo.beginSequence("delete");
    // The undo left one point in the course, so the rows are read again before that point is
    // deleted by its id.
    points.refresh();
    points.deleteById(courseData(id).pointList.first().id());
    undoRedo.endSequence();
    ASSERT_TRUE(courseData(id).pointList.isEmpty());
    points.appendNew();
    // With no earlier point to follow there is nothing to add 16 to, so the offset is 0.
    EXPECT_EQ(courseData(id).pointList.first().intField("offsetX"), 0);
    points.updateName(courseData(id).pointList.first().id(), "Turn");
    EXPECT_EQ(courseData(id).pointList.first().textField("name"), "Turn");
}

TEST_F(SceneListModelsTest, assignmentRowsCarryTheirMapping)
{
    const int id = course();
    SceneCoursePointAssignListModel assigns;
    assigns.setSceneId(kScene);
    assigns.setScenePartId(id);
    assigns.setPointId(courseData(id).pointList.first().id());
    assigns.appendNew();
    assigns.appendNew();
    ASSERT_EQ(assigns.rowCount(), 2);
    EXPECT_EQ(assigns.roleNames().value(258), "mapping");
    const QVariantList mapping = assigns.item(1)->data(SceneCoursePointAssignListModel::RoleMappingValue).toList();
    // The inner list is wrapped in a QVariant on purpose. Without it the braces could be taken as
    // a copy of the inner list, giving three numbers where one nested list is expected.
    EXPECT_EQ(mapping, (QVariantList { QVariant(QVariantList { 0, 0, 1 }) }));
    // Both new rows have the same label, so asking for the second row's text finds row 0.
    EXPECT_EQ(assigns.getIndexByName(assigns.item(1)->text()), 0) << "the first row with the label";
    EXPECT_EQ(assigns.getIndexByName("no such label"), -1);
}

TEST_F(SceneListModelsTest, assignmentRowsAreReadAndWrittenThroughTheirMapping)
{
    const int id = course();
    SceneCoursePointAssignListModel assigns;
    assigns.setSceneId(kScene);
    assigns.setScenePartId(id);
    // Starts at -1, a count no model can have, so a signal that was not sent differs from one sent
    // while the list was empty.
    int rowsWhenTold = -1;
    QObject::connect(&assigns, &SceneCoursePointAssignListModel::pointIdChanged,
                     [&] { rowsWhenTold = assigns.rowCount(); });
    SceneCourseData::CoursePointData &point = courseData(id).pointList.first();
    // The values are put into the data before the point is chosen, because choosing it is what
    // builds the rows.
    for (double value : { 1.5, 2.5, 3.5 }) {
        SwitchVariableAssign assign;
        assign.setValue("assignValue", value);
        point.switchVariableAssignList.append(assign);
    }
    assigns.setPointId(point.id());
    EXPECT_EQ(rowsWhenTold, 3) << "the rows are rebuilt before the change is told";
    EXPECT_EQ(assigns.getAssignValue("assignValue", 1).type(), QVariant::Double);

    // Row ids follow position. After the middle one of 1.5, 2.5 and 3.5 is deleted, the row that
    // held 3.5 has id 1.
    assigns.deleteById(1);
    ASSERT_EQ(assigns.rowCount(), 2);
    EXPECT_EQ(assigns.item(1)->data(SceneCoursePointAssignListModel::RoleIdValue).toInt(), 1);
    EXPECT_EQ(assigns.getAssignValue("assignValue", 1).toDouble(), 3.5);
    assigns.deleteById(5);
    EXPECT_EQ(point.switchVariableAssignList.size(), 2) << "no row, no deletion";

    MessageCapture log;
    EXPECT_FALSE(assigns.getAssignValue("assignValue", 5).isValid());
    EXPECT_TRUE(log.hasWarning("bad id"));
    EXPECT_FALSE(assigns.getAssignValue("noSuchField", 0).isValid());
    EXPECT_TRUE(log.hasWarning("invalid propertyName"));
    // Empties the data while the model still has its two rows. The point reference above refers
    // into this list and must not be used from here on.
    courseData(id).pointList.clear();
    EXPECT_EQ(assigns.getAssignValue("assignValue", 0), QVariant(-1)) << "a row whose point is gone";
    assigns.setAssignValue("assignValue", 0, 9.0);
    // An unsupported type makes the lookup of assignments fail. The refresh, the append and the
    // deletion below each look them up once, which gives the three warnings.
    scene->scenePartList.getData(id)->others.othersType = 7;
    assigns.refresh();
    assigns.appendNew();
    assigns.deleteById(0);
    EXPECT_EQ(log.count("getAssignList Bad othersType 7"), 3) << "every look-up warns under the finder's name";
    EXPECT_EQ(log.count("refresh Bad othersType"), 0);
}

TEST_F(SceneListModelsTest, playerCharacterRowsAreAWorkingCopyThatDropsDeletedObjects)
{
    for (int id : { 5, 7 }) {
        auto *object = new ObjectData();
        object->setId(id);
        object->name = QString("Object %1").arg(id);
        project.collection<ObjectData>().appendData(object);
    }
    PlayerCharacterData &record = project.playerCharacterData();
    // Id 9 has no object in the project, and 5 is entered twice because duplicates are allowed.
    for (int id : { 5, 7, 5, 9 })
        record.addObjectId(0, id);
    PlayerCharacterListModel list;
    list.setIndex(0);
    EXPECT_EQ(list.getObjectIdList(), (QVariantList { 5, 7, 5 })) << "a deleted object is left out";
    // Deleting by id removes the first match and keeps the second 5, so 5, 7, 5 becomes 7, 5.
    list.deleteById(5);
    EXPECT_EQ(list.getObjectIdList(), (QVariantList { 7, 5 }));
    EXPECT_EQ(record.objectIdList(0), (QList<int> { 5, 7, 5, 9 })) << "nothing is written before apply";
    // No object has id 8, so it is refused with -1. Id 7 is accepted although it is already
    // listed, and its id is returned.
    EXPECT_EQ(list.appendNew(8), -1);
    EXPECT_EQ(list.appendNew(7), 7);
    list.apply();
    EXPECT_EQ(record.objectIdList(0), (QList<int> { 7, 5, 7 })) << "apply drops the deleted object";
    // The rows move up after each removal, so row 0 is removed until none is left. Applying the
    // empty list then clears the record.
    while (list.rowCount() > 0)
        list.removeAt(0);
    list.apply();
    EXPECT_TRUE(record.objectIdList(0).isEmpty());
    EXPECT_EQ(list.roleNames().value(list.roleId()), "id");

    // A player outside the four: an empty list, and applying it is refused with a warning.
    PlayerCharacterListModel outside;
    // Player indexes run from 0 to 3, so 4 is the first one outside.
    outside.setIndex(4);
    EXPECT_EQ(outside.rowCount(), 0);
    MessageCapture messages;
    outside.apply();
    EXPECT_TRUE(messages.hasWarning("Out of range")) << messages.warningText().toStdString();
}

} // namespace
