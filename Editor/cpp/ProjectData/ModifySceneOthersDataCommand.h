#ifndef MODIFYSCENEOTHERSDATACOMMAND_H
#define MODIFYSCENEOTHERSDATACOMMAND_H

#include "SceneCourseData.h"
#include "RecordEditCommand.h"

#include <QDebug>
#include <QString>
#include <QVariant>

class ScenePartData;

// The undoable edit of a camera, course, slope or loop part of a scene, found by its ids at
// every run. The target names a field of the part's live kind record, "othersType", a course
// point ("coursePointId") or one of its assignments ("assignIndex"), or a list operation
// ("insertCoursePoint", "deleteCoursePoint", "updateCirclePointCoods", "insertPointAssign",
// "deletePointAssign") that never merges.
class ModifySceneOthersDataCommand : public RecordEditCommand
{
public:
    using RecordEditCommand::mergeWith;

    static constexpr int kKind = 1;

    enum Edit { Unchanged, Pushed, Assign };

    ModifySceneOthersDataCommand(int sceneId, int scenePartId, const PropertyHash &target, const QVariant &value,
                                 const QString &jumpLink);

    static void Register(int sceneId, int scenePartId, const PropertyHash &target, const QVariant &value,
                         const QString &jumpLink);
    // Inside a transaction, for a scene (id 0 or more), pushes the edit with the part's link;
    // false when the caller is to change the record itself.
    static bool push(int sceneId, int scenePartId, const PropertyHash &target, const QVariant &value);
    // The setters' rule: nothing for an unchanged value, else pushed or left to the caller.
    static Edit edit(int sceneId, int scenePartId, const QVariant &current, const PropertyHash &target,
                     const QVariant &value);
    template<class R>
    static Edit edit(int sceneId, int scenePartId, const R &record, const PropertyHash &target, const QVariant &value)
    {
        const QString name = target.getString("target", QString());
        if (!record.hasField(name)) {
            qWarning() << "cpp/ProjectData" << record.table().className() + "::setValue" << "Unknown propertyName" << name;
            return Unchanged;
        }
        return edit(sceneId, scenePartId, record.field(name), target, value);
    }
    // Re-sorts the scene's parts after a change that may move one (a scene id of 0 or more).
    static void applyPriority(int sceneId);

    int kind() const override { return kKind; }
    bool mergeWith(const UndoMergeableCommand *command) override;
    bool apply(const QVariant &value, bool redo, const UndoMergeableCommand *source) override;
    UndoMergeableCommand *clone() const override { return new ModifySceneOthersDataCommand(*this); }

private:
    ModifySceneOthersDataCommand(const ModifySceneOthersDataCommand &other) = default;

    bool course(SceneCourseData &course, const QString &target, const Step &step);
    bool point(SceneCourseData::CoursePointData &point, const QString &target, const Step &step);

    int mSceneId;
    int mScenePartId;
    QList<SceneCourseData::CoursePointData> mSavedPoints;
    QList<SwitchVariableAssign> mSavedAssigns;
};

#endif // MODIFYSCENEOTHERSDATACOMMAND_H
