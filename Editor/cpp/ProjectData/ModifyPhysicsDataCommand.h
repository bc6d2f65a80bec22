#ifndef MODIFYPHYSICSDATACOMMAND_H
#define MODIFYPHYSICSDATACOMMAND_H

#include "UndoMergeableCommand.h"
#include "tool/PropertyHash.h"

#include <QString>
#include <QVariant>

class ScenePartData;

// The undoable edit of one field of a physics part's record ("upperId", "connectX2" ...): a
// part of a scene (inScene) or of an object's physics layout, named by its owner and part id.
// Edits of one field never merge: each end change is a step of its own in the caller's
// transaction.
class ModifyPhysicsDataCommand : public UndoMergeableCommand
{
public:
    using UndoMergeableCommand::mergeWith;

    static const int kKind = 1;

    // Inside a transaction, for an owner of the open project, pushes the edit; otherwise assigns.
    static void setValue(bool inScene, int ownerId, int partId, const QString &key, const QVariant &value);
    // The field of the part's physics record; invalid when there is none.
    static QVariant value(const ScenePartData &part, const QString &key);

    void undoCommand() override;
    void redoCommand() override;
    int kind() const override { return kKind; }
    bool mergeWith(const UndoMergeableCommand *command) override;
    bool apply(const QVariant &value, bool redo, const UndoMergeableCommand *source) override;
    UndoMergeableCommand *clone() const override { return new ModifyPhysicsDataCommand(*this); }

private:
    ModifyPhysicsDataCommand(bool inScene, int ownerId, int partId, const PropertyHash &target, const QVariant &value,
                             const QString &jumpLink);
    ModifyPhysicsDataCommand(const ModifyPhysicsDataCommand &other) = default;

    static ScenePartData *part(bool inScene, int ownerId, int partId);
    static bool assign(ScenePartData *part, const QString &key, const QVariant &value);

    bool mInScene;
    int mOwnerId;
    int mPartId;
    PropertyHash mTarget;
    QVariant mOldValue;
    QString mJumpLink;
};

#endif // MODIFYPHYSICSDATACOMMAND_H
