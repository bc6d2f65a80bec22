#ifndef MODIFYSCENEDATACOMMAND_H
#define MODIFYSCENEDATACOMMAND_H

#include "LayerData.h"
#include "UndoMergeableCommand.h"
#include "tool/PropertyHash.h"

#include <QString>
#include <QVariant>

class SceneData;

// The undoable edit of a scene: one of its modelled settings (merging later edits of the same
// target), or the clearing of one layer cell ("tileClear"), which keeps the cell for undo.
class ModifySceneDataCommand : public UndoMergeableCommand
{
public:
    using UndoMergeableCommand::mergeWith;

    static const int kKind = 1;

    ModifySceneDataCommand(int sceneId, const PropertyHash &target, const QVariant &value, const QString &jumpLink);

    static void Register(int sceneId, const PropertyHash &target, const QVariant &value, const QString &jumpLink);

    void undoCommand() override;
    void redoCommand() override;
    int kind() const override { return kKind; }
    bool mergeWith(const UndoMergeableCommand *command) override;
    bool apply(const QVariant &value, bool redo, const UndoMergeableCommand *source) override;
    UndoMergeableCommand *clone() const override { return new ModifySceneDataCommand(*this); }

private:
    ModifySceneDataCommand(const ModifySceneDataCommand &other) = default;

    SceneData *scene() const;
    void tileClear(SceneData *scene, bool redo);

    int mSceneId;
    PropertyHash mTarget;
    QVariant mOldValue;
    QString mJumpLink;
    LayerData::TileData mSavedCell;
};

#endif // MODIFYSCENEDATACOMMAND_H
