#include "ModifyPhysicsDataCommand.h"

#include "ProjectData.h"
#include "ScenePartData.h"
#include "TreeItem.h"
#include "UndoRedo.h"
#include "quick/Gui.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/ProjectData/ModifyPhysicsDataCommand";

} // namespace

ModifyPhysicsDataCommand::ModifyPhysicsDataCommand(bool isScene, int id, int scenePartId, const PropertyHash &target,
                                                   const QVariant &value, const QString &jumpLink)
    : RecordEditCommand(target, value, jumpLink)
    , mIsScene(isScene)
    , mId(id)
    , mScenePartId(scenePartId)
{
    setText(QString("ModifyPhysicsDataCommand(%1, %2, %3: %4, %5)")
                    .arg(isScene ? 1 : 0)
                    .arg(id)
                    .arg(scenePartId)
                    .arg(targetText(target), value.toString()));
}

void ModifyPhysicsDataCommand::Register(bool isScene, int id, int scenePartId, const PropertyHash &target,
                                        const QVariant &value, const QString &jumpLink)
{
    if (UndoRedo *undoRedo = UndoRedo::instance())
        undoRedo->addCommand(new ModifyPhysicsDataCommand(isScene, id, scenePartId, target, value, jumpLink));
}

ScenePartData *ModifyPhysicsDataCommand::part() const
{
    ProjectData *project = ProjectData::instance();
    TreeDataTemplate<ScenePartData> *parts =
            project ? project->ownerTreeData(static_cast<ScenePartData *>(nullptr), QVariantList { mIsScene, mId })
                    : nullptr;
    return parts ? parts->getData(mScenePartId) : nullptr;
}

bool ModifyPhysicsDataCommand::mergeWith(const UndoMergeableCommand *command)
{
    const auto *other = dynamic_cast<const ModifyPhysicsDataCommand *>(command);
    if (!other)
        return false;
    if (other->mIsScene != mIsScene || other->mId != mId || other->mScenePartId != mScenePartId) {
        qDebug() << kSource << "ModifyPhysicsDataCommand::mergeWith" << __LINE__ << "unmerged(2)" << mIsScene << mId
                 << mScenePartId << other->mIsScene << other->mId << other->mScenePartId;
        return false;
    }
    return mergeSameTarget(*other);
}

bool ModifyPhysicsDataCommand::apply(const QVariant &value, bool redo, const UndoMergeableCommand *source)
{
    ScenePartData *found = part();
    if (!found || found->partType != Gui::PartTypePhysics) {
        qWarning() << kSource << "ModifyPhysicsDataCommand::apply" << __LINE__ << "scenePartData not found" << text();
        return false;
    }
    // A running test play is sent the scene (or the object) again, whatever the edit, its undo
    // or its merge.
    if (ProjectData *project = ProjectData::instance())
        project->setPlayerPartOwnerDirty(mIsScene, mId);
    PhysicsData &physics = found->physics;
    const Step step = makeStep(value, redo, source);
    if (step.target == "type") {
        return editField([&] { return QVariant(physics.type); }, [&](const QVariant &v) { physics.type = v.toInt(); },
                         step);
    }
    if (step.target == "nonCollisionGroup") {
        QList<int> *groups = physics.groupList();
        return groups && structural(step, [&] {
            mSavedGroups = *groups;
            *groups = PhysicsKindRecord::intList(step.value);
        }, [&] { *groups = mSavedGroups; });
    }
    if (PhysicsRopeData *live = physics.liveRope(); live && !live->hasField(step.target))
        return rope(*live, step);
    return editField([&] { return physics.fieldValue(step.target); },
                     [&](const QVariant &v) { return physics.assignField(step.target, v); }, step);
}

bool ModifyPhysicsDataCommand::rope(PhysicsRopeData &rope, const Step &step)
{
    QList<QPointF> &points = rope.pointList;
    const int index = mTarget.getInt("index", -1);
    const auto restore = [&] { points = mSavedPoints; };
    if (step.target == "divisionCount") {
        return structural(step, [&] {
            mSavedPoints = points;
            rope.dividePointList(mIsScene, mId, mScenePartId, step.value.toInt());
        }, restore);
    }
    if (step.target == "updatePointList") {
        return structural(step, [&] {
            mSavedPoints = points;
            rope.straightenPointList(mIsScene, mId);
        }, restore);
    }
    if (step.target == "movePointList") {
        const QPointF by(mTarget.getDouble("dx", 0), mTarget.getDouble("dy", 0));
        return structural(step, [&] {
            mSavedPoints = points;
            for (QPointF &point : points)
                point += by;
        }, restore);
    }
    if (step.target == "insertPoint") {
        // The undo takes away the point where the redo put it, also for an index beyond the list.
        return structural(step, [&] {
            points.insert(qBound(0, index, points.size()),
                          QPointF(mTarget.getDouble("x", 0), mTarget.getDouble("y", 0)));
        }, [&] {
            if (!points.isEmpty())
                points.removeAt(qBound(0, index, points.size() - 1));
        });
    }
    if (step.target == "deletePoint") {
        return takeAtStep(step, points, index, mSavedPoints);
    }
    if (step.target == "setPoint") {
        return editField([&] {
            return index >= 0 && index < points.size() ? QVariant(QVariantList { points[index].x(), points[index].y() })
                                                       : QVariant();
        }, [&](const QVariant &v) {
            const QVariantList xy = v.toList();
            if (xy.size() < 2)
                return false;
            points[index] = QPointF(xy[0].toDouble(), xy[1].toDouble());
            return true;
        }, step);
    }
    return false;
}
