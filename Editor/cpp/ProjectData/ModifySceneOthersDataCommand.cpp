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

QString targetText(const PropertyHash &target)
{
    QStringList entries;
    for (const QString &key : target.getKeys())
        entries.append(QString("%1:%2").arg(key, target.value(key).toString()));
    return entries.join(',');
}

} // namespace

ModifySceneOthersDataCommand::ModifySceneOthersDataCommand(int sceneId, int scenePartId, const PropertyHash &target,
                                                           const QVariant &value, const QString &jumpLink)
    : UndoMergeableCommand(value)
    , mSceneId(sceneId)
    , mScenePartId(scenePartId)
    , mTarget(target)
    , mJumpLink(jumpLink)
{
    setText(QString("ModifySceneOthersDataCommand(%1, %2: %3, %4)")
                    .arg(sceneId)
                    .arg(scenePartId)
                    .arg(targetText(target), value.toString()));
}

void ModifySceneOthersDataCommand::Register(int sceneId, int scenePartId, const PropertyHash &target,
                                            const QVariant &value, const QString &jumpLink)
{
    if (UndoRedo *undoRedo = UndoRedo::instance())
        undoRedo->addCommand(new ModifySceneOthersDataCommand(sceneId, scenePartId, target, value, jumpLink));
}

bool ModifySceneOthersDataCommand::push(int sceneId, int scenePartId, const PropertyHash &target, const QVariant &value)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    if (sceneId < 0 || !undoRedo || !undoRedo->inTransaction())
        return false;
    Register(sceneId, scenePartId, target, value, SceneOthersData::getLinkJson(sceneId, scenePartId));
    return true;
}

ModifySceneOthersDataCommand::Edit ModifySceneOthersDataCommand::edit(int sceneId, int scenePartId,
                                                                      const QVariant &current,
                                                                      const PropertyHash &target, const QVariant &value)
{
    if (current == value)
        return Unchanged;
    return push(sceneId, scenePartId, target, value) ? Pushed : Assign;
}

void ModifySceneOthersDataCommand::applyPriority(int sceneId)
{
    if (ProjectData *project = ProjectData::instance(); project && sceneId >= 0)
        project->applyScenePartPriority(true, sceneId);
}

void ModifySceneOthersDataCommand::redoCommand()
{
    apply(mValue, true, nullptr);
    showRedoJumpLink(mJumpLink);
}

void ModifySceneOthersDataCommand::undoCommand()
{
    apply(mOldValue, false, nullptr);
    UndoRedo::showJumpLink(mJumpLink);
}

bool ModifySceneOthersDataCommand::mergeWith(const UndoMergeableCommand *command)
{
    const auto *other = dynamic_cast<const ModifySceneOthersDataCommand *>(command);
    if (!other)
        return false;
    if (other->mSceneId != mSceneId || other->mScenePartId != mScenePartId) {
        qDebug() << kSource << "ModifySceneOthersDataCommand::mergeWith" << "unmerged(2)" << mSceneId
                 << other->mSceneId << mScenePartId << other->mScenePartId;
        return false;
    }
    return other->mTarget == mTarget && apply(other->mValue, false, other);
}

bool ModifySceneOthersDataCommand::apply(const QVariant &value, bool redo, const UndoMergeableCommand *source)
{
    ProjectData *project = ProjectData::instance();
    SceneData *scene = project ? project->collection<SceneData>().getData(mSceneId) : nullptr;
    ScenePartData *part = scene ? scene->scenePartList.getData(mScenePartId) : nullptr;
    if (!part || part->partType != Gui::PartTypeOthers) {
        qWarning() << kSource << "ModifySceneOthersDataCommand::apply" << "scenePartData not found" << text();
        return false;
    }
    SceneOthersData &others = part->others;
    const QString target = mTarget.getString("target", QString());
    const Step step { value, redo, source, mTarget.getInt("index", -1) };
    if (target == "othersType") {
        return field([&] { return QVariant(others.othersType); },
                     [&](const QVariant &v) { others.othersType = v.toInt(); }, step);
    }
    switch (others.othersType) {
    case Gui::OthersTypeCamera: return recordField(others.camera, target, step);
    case Gui::OthersTypeLineCourse:
    case Gui::OthersTypeCurveCourse:
    case Gui::OthersTypeCircleCourse: return course(others.course, target, step);
    case Gui::OthersTypeSlope: return recordField(others.slope, target, step);
    case Gui::OthersTypeLoop: return recordField(others.loop, target, step);
    default: return false;
    }
}

bool ModifySceneOthersDataCommand::course(SceneCourseData &course, const QString &target, const Step &step)
{
    QList<SceneCourseData::CoursePointData> &points = course.pointList;
    if (target == "insertCoursePoint") {
        return structural(step, [&] {
            std::unique_ptr<SceneCourseData::CoursePointData> point(
                    SceneCourseData::CoursePointData::fromJson(JsonWrapper(step.value.toString())));
            if (point)
                points.insert(qBound(0, step.index, points.size()), *point);
        }, [&] {
            if (step.index >= 0 && step.index < points.size())
                points.removeAt(step.index);
        });
    }
    if (target == "deleteCoursePoint") {
        return structural(step, [&] {
            mSavedPoints.clear();
            if (step.index >= 0 && step.index < points.size())
                mSavedPoints.append(points.takeAt(step.index));
        }, [&] {
            if (!mSavedPoints.isEmpty())
                points.insert(qBound(0, step.index, points.size()), mSavedPoints.takeFirst());
        });
    }
    if (target == "updateCirclePointCoods") {
        return structural(step, [&] {
            mSavedPoints = points;
            course.placeCirclePoints();
        }, [&] { points = mSavedPoints; });
    }
    const int pointId = mTarget.getInt("coursePointId", -1);
    if (pointId >= 0) {
        SceneCourseData::CoursePointData *found = course.findCoursePointById(pointId);
        return found && point(*found, target, step);
    }
    if (target == "courseType") {
        return field([&] { return QVariant(course.courseType); },
                     [&](const QVariant &v) { course.courseType = v.toInt(); }, step);
    }
    return recordField(course, target, step);
}

bool ModifySceneOthersDataCommand::point(SceneCourseData::CoursePointData &point, const QString &target,
                                         const Step &step)
{
    QList<SwitchVariableAssign> &assigns = point.switchVariableAssignList;
    const int assignIndex = mTarget.getInt("assignIndex", -1);
    if (assignIndex >= 0)
        return assignIndex < assigns.size() && recordField(assigns[assignIndex], target, step);
    if (target == "insertPointAssign") {
        return structural(step, [&] {
            std::unique_ptr<SwitchVariableAssign> assign(SwitchVariableAssign::fromJson(step.value.toString()));
            if (assign)
                assigns.insert(qBound(0, step.index, assigns.size()), *assign);
        }, [&] {
            if (step.index >= 0 && step.index < assigns.size())
                assigns.removeAt(step.index);
        });
    }
    if (target == "deletePointAssign") {
        return structural(step, [&] {
            mSavedAssigns.clear();
            if (step.index >= 0 && step.index < assigns.size())
                mSavedAssigns.append(assigns.takeAt(step.index));
        }, [&] {
            if (!mSavedAssigns.isEmpty())
                assigns.insert(qBound(0, step.index, assigns.size()), mSavedAssigns.takeFirst());
        });
    }
    // A point keeps its id: the id names it in every command.
    return target != "id" && recordField(point, target, step);
}

template<class Get, class Set>
bool ModifySceneOthersDataCommand::field(Get get, Set set, const Step &step)
{
    const QVariant current = get();
    if (!current.isValid())
        return false;
    if (step.redo)
        mOldValue = current;
    set(step.value);
    if (!step.source)
        return false;
    mValue = step.value;
    return true;
}

template<class R>
bool ModifySceneOthersDataCommand::recordField(R &record, const QString &key, const Step &step)
{
    if (!record.hasField(key))
        return false;
    return field([&] { return record.field(key); }, [&](const QVariant &v) { record.setField(key, v); }, step);
}

template<class Forward, class Backward>
bool ModifySceneOthersDataCommand::structural(const Step &step, Forward forward, Backward backward)
{
    if (step.source)
        return false;
    mAcceptsMerge = false;
    if (step.redo)
        forward();
    else
        backward();
    return false;
}
