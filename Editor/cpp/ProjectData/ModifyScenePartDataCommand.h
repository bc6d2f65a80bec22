#ifndef MODIFYSCENEPARTDATACOMMAND_H
#define MODIFYSCENEPARTDATACOMMAND_H

#include "RecordEditCommand.h"
#include "tool/PropertyHash.h"

#include <QList>
#include <QString>
#include <QVariant>

class ScenePartData;

// The undoable edit of a scene part's own field ("name", "partType", "layerIndex", "locked",
// "visible", "priority", "dispPriority") or the reordering of an owner's whole part list
// ("dispOrderIdList", part id -1, never merged). The owner is a scene (isScene) or an object's
// physics layout; owner and part are found by id at every run.
class ModifyScenePartDataCommand : public RecordEditCommand
{
public:
    using RecordEditCommand::mergeWith;

    static constexpr int kKind = 1;

    ModifyScenePartDataCommand(bool isScene, int ownerId, int scenePartId, const PropertyHash &target,
                               const QVariant &value, const QString &jumpLink);

    static void Register(bool isScene, int ownerId, int scenePartId, const PropertyHash &target, const QVariant &value,
                         const QString &jumpLink);
    // Orders the owner's list by the ids; parts the ids leave out keep their order behind.
    static void reorder(bool isScene, int ownerId, const QList<int> &ids);
    static ScenePartData *findPart(bool isScene, int ownerId, int scenePartId);

    int kind() const override { return kKind; }
    bool mergeWith(const UndoMergeableCommand *command) override;
    bool apply(const QVariant &value, bool redo, const UndoMergeableCommand *source) override;
    UndoMergeableCommand *clone() const override { return new ModifyScenePartDataCommand(*this); }

private:
    ModifyScenePartDataCommand(const ModifyScenePartDataCommand &other) = default;

    bool mIsScene;
    int mOwnerId;
    int mScenePartId;
};

#endif // MODIFYSCENEPARTDATACOMMAND_H
