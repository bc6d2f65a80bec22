/*
 * Carries out edits of a scene part's camera, course, slope or loop record and takes them back for
 * undo. A setter calls edit, which drops unchanged values and lets push decide between registering
 * a command and leaving the write to the caller. When the command runs, apply looks the part up
 * again by its two ids and picks the record by the part's current othersType. Course edits go on
 * to course, and those naming a course point go from there to point. List operations keep what
 * they remove or overwrite in mSavedPoints and mSavedAssigns, so redo has to run before undo.
 */
#include "ModifySceneOthersDataCommand.h"

#include "ProjectData.h"
#include "SceneData.h"
#include "SceneOthersData.h"
#include "ScenePartData.h"
#include "UndoRedo.h"
#include "quick/Gui.h"

#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/ModifySceneOthersDataCommand";

} // namespace

ModifySceneOthersDataCommand::ModifySceneOthersDataCommand(int sceneId, int scenePartId, const PropertyHash &target,
                                                           const QVariant &value, const QString &jumpLink)
    : RecordEditCommand(target, value, jumpLink)
    , mSceneId(sceneId)
    , mScenePartId(scenePartId)
{
    // The numbers are filled in first, and the two strings together in one arg call, so a "%4"
    // inside the target text is not taken for a placeholder.
    setText(QString("ModifySceneOthersDataCommand(%1, %2: %3, %4)")
                    .arg(sceneId)
                    .arg(scenePartId)
                    .arg(targetText(target), value.toString()));
}

void ModifySceneOthersDataCommand::Register(int sceneId, int scenePartId, const PropertyHash &target,
                                            const QVariant &value, const QString &jumpLink)
{
    // Without an UndoRedo instance no command is created and the record stays as it is.
    if (UndoRedo *undoRedo = UndoRedo::instance())
        undoRedo->addCommand(new ModifySceneOthersDataCommand(sceneId, scenePartId, target, value, jumpLink));
}

bool ModifySceneOthersDataCommand::push(int sceneId, int scenePartId, const PropertyHash &target, const QVariant &value)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    // A negative scene id, a missing UndoRedo or no open transaction all refuse the edit before
    // the link is built.
    if (sceneId < 0 || !undoRedo || !undoRedo->inTransaction())
        return false;
    Register(sceneId, scenePartId, target, value, SceneOthersData::getLinkJson(sceneId, scenePartId));
    return true;
}

ModifySceneOthersDataCommand::Edit ModifySceneOthersDataCommand::edit(int sceneId, int scenePartId,
                                                                      const QVariant &current,
                                                                      const PropertyHash &target, const QVariant &value)
{
    // An equal value must not leave an undo step that changes nothing.
    if (current == value)
        return Unchanged;
    // Assign tells the caller to write the value itself. With scene id -1, a changed value gives
    // Assign and an equal one Unchanged.
    return push(sceneId, scenePartId, target, value) ? Pushed : Assign;
}

void ModifySceneOthersDataCommand::applyPriority(int sceneId)
{
    if (ProjectData *project = ProjectData::instance(); project && sceneId >= 0)
        project->applyScenePartPriority(true, sceneId);
}

bool ModifySceneOthersDataCommand::mergeWith(const UndoMergeableCommand *command)
{
    const auto *other = dynamic_cast<const ModifySceneOthersDataCommand *>(command);
    // The cast also gives null for a null command, so that case ends here too.
    if (!other)
        return false;
    // Both ids must match before the targets are compared, or a change to one part would be
    // absorbed by the command of another.
    if (other->mSceneId != mSceneId || other->mScenePartId != mScenePartId) {
        qDebug() << kSource << "ModifySceneOthersDataCommand::mergeWith" << "unmerged(2)" << mSceneId
                 << other->mSceneId << mScenePartId << other->mScenePartId;
        return false;
    }
    return mergeSameTarget(*other);
}

bool ModifySceneOthersDataCommand::apply(const QVariant &value, bool redo, const UndoMergeableCommand *source)
{
    ProjectData *project = ProjectData::instance();
    SceneData *scene = project ? project->collection<SceneData>().getData(mSceneId) : nullptr;
    ScenePartData *part = scene ? scene->scenePartList.getData(mScenePartId) : nullptr;
    // The others record is used only when the part is of this type, so a part that is gone or of
    // another type is left untouched.
    if (!part || part->partType != Gui::PartTypeOthers) {
        qWarning() << kSource << "ModifySceneOthersDataCommand::apply" << "scenePartData not found" << text();
        return false;
    }
    // A running test play is sent the scene again, whatever the edit, its undo or its merge.
    if (ProjectData *project = ProjectData::instance(); project && mSceneId >= 0)
        project->setPlayerSceneDataDirty(mSceneId);
    SceneOthersData &others = part->others;
    const QString target = mTarget.getString("target", QString());
    const Step step = makeStep(value, redo, source);
    // This field belongs to the part itself and selects the record below, so it is handled before
    // the switch.
    if (target == "othersType") {
        return editField([&] { return QVariant(others.othersType); },
                     [&](const QVariant &v) { others.othersType = v.toInt(); }, step);
    }
    // The target holds a field name but not its record, so the same name reaches a different
    // record once othersType has changed. Line, curve and circle courses share one record.
    switch (others.othersType) {
    case Gui::OthersTypeCamera: return recordField(&others.camera, target, step);
    case Gui::OthersTypeLineCourse:
    case Gui::OthersTypeCurveCourse:
    case Gui::OthersTypeCircleCourse: return course(others.course, target, step);
    case Gui::OthersTypeSlope: return recordField(&others.slope, target, step);
    case Gui::OthersTypeLoop: return recordField(&others.loop, target, step);
    default: return false;
    }
}

bool ModifySceneOthersDataCommand::course(SceneCourseData &course, const QString &target, const Step &step)
{
    QList<SceneCourseData::CoursePointData> &points = course.pointList;
    const int index = step.id("index");
    if (target == "insertCoursePoint") {
        return structural(step, [&] {
            // The list receives a copy, and the unique_ptr frees the parsed point when the lambda
            // ends.
            std::unique_ptr<SceneCourseData::CoursePointData> point(
                    SceneCourseData::CoursePointData::fromJson(JsonWrapper(step.value.toString())));
            if (point)
                points.insert(qBound(0, index, points.size()), *point);
        }, [&] {
            if (index >= 0 && index < points.size())
                points.removeAt(index);
        });
    }
    if (target == "deleteCoursePoint") {
        return takeAtStep(step, points, index, mSavedPoints);
    }
    if (target == "updateCirclePointCoods") {
        return structural(step, [&] {
            // Placing the points changes the list in place, so the whole list is copied first and
            // undo puts it back as one.
            mSavedPoints = points;
            course.placeCirclePoints();
        }, [&] { points = mSavedPoints; });
    }
    const int pointId = mTarget.getInt("coursePointId", -1);
    // The default of -1 means the target names no point and the edit is for the course itself. A
    // point id that is not found ends in false instead of falling through to the course's fields.
    if (pointId >= 0) {
        SceneCourseData::CoursePointData *found = course.findCoursePointById(pointId);
        return found && point(*found, target, step);
    }
    if (target == "courseType") {
        return editField([&] { return QVariant(course.courseType); },
                     [&](const QVariant &v) { course.courseType = v.toInt(); }, step);
    }
    return recordField(&course, target, step);
}

bool ModifySceneOthersDataCommand::point(SceneCourseData::CoursePointData &point, const QString &target,
                                         const Step &step)
{
    QList<SwitchVariableAssign> &assigns = point.switchVariableAssignList;
    const int index = step.id("index");
    const int assignIndex = mTarget.getInt("assignIndex", -1);
    // An assignment is addressed by position, not by id. With two assignments, index 2 is refused
    // by the size test before the list is read.
    if (assignIndex >= 0)
        return assignIndex < assigns.size() && recordField(&assigns[assignIndex], target, step);
    if (target == "insertPointAssign") {
        return structural(step, [&] {
            std::unique_ptr<SwitchVariableAssign> assign(SwitchVariableAssign::fromJson(step.value.toString()));
            if (assign)
                assigns.insert(qBound(0, index, assigns.size()), *assign);
        }, [&] {
            if (index >= 0 && index < assigns.size())
                assigns.removeAt(index);
        });
    }
    if (target == "deletePointAssign") {
        return structural(step, [&] {
            // Clearing first means an index outside the list leaves nothing saved, and the undo
            // then inserts nothing.
            mSavedAssigns.clear();
            if (index >= 0 && index < assigns.size())
                mSavedAssigns.append(assigns.takeAt(index));
        }, [&] {
            // takeFirst empties the saved list, so one removal is put back only once. Removing
            // index 1 of a, b, c saves b, and undo inserts it at 1 again.
            if (!mSavedAssigns.isEmpty())
                assigns.insert(qBound(0, index, assigns.size()), mSavedAssigns.takeFirst());
        });
    }
    // A point keeps its id: the id names it in every command.
    return target != "id" && recordField(&point, target, step);
}
