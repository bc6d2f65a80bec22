#ifndef MODIFYPHYSICSDATACOMMAND_H
#define MODIFYPHYSICSDATACOMMAND_H

#include "RecordEditCommand.h"

#include <QList>
#include <QPointF>

class ScenePartData;

// The undoable edit of a physics part of a scene (isScene) or of an object's physics layout:
// one member of its live kind record, its kind, or an operation on a rope's points. Edits of
// one member of one part merge; group lists and point operations are steps of their own.
class ModifyPhysicsDataCommand : public RecordEditCommand
{
public:
    static constexpr int kKind = 1;

    static void Register(bool isScene, int id, int scenePartId, const PropertyHash &target, const QVariant &value,
                         const QString &jumpLink);

    int kind() const override { return kKind; }
    bool mergeWith(const UndoMergeableCommand *command) override;
    bool apply(const QVariant &value, bool redo, const UndoMergeableCommand *source) override;
    UndoMergeableCommand *clone() const override { return new ModifyPhysicsDataCommand(*this); }

private:
    ModifyPhysicsDataCommand(bool isScene, int id, int scenePartId, const PropertyHash &target, const QVariant &value,
                             const QString &jumpLink);
    ModifyPhysicsDataCommand(const ModifyPhysicsDataCommand &other) = default;

    ScenePartData *part() const;
    bool rope(class PhysicsRopeData &rope, const Step &step);

    bool mIsScene;
    int mId;
    int mScenePartId;
    QList<int> mSavedGroups;
    QList<QPointF> mSavedPoints;
};

#endif // MODIFYPHYSICSDATACOMMAND_H
