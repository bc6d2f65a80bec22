#ifndef MODIFYTUTORIALITEMDATACOMMAND_H
#define MODIFYTUTORIALITEMDATACOMMAND_H

#include "UndoMergeableCommand.h"
#include "tool/PropertyHash.h"

// An undoable edit of one property of a tutorial item, named by the target's "target" key.
class ModifyTutorialItemDataCommand : public UndoMergeableCommand
{
public:
    static constexpr int kKind = 1;

    ModifyTutorialItemDataCommand(int targetId, const PropertyHash &target, const QVariant &value,
                                  const QString &jumpLink);

    using UndoMergeableCommand::mergeWith;
    void undoCommand() override;
    void redoCommand() override;
    int kind() const override { return kKind; }
    bool mergeWith(const UndoMergeableCommand *command) override;
    bool apply(const QVariant &value, bool recordOld, const UndoMergeableCommand *source) override;
    UndoMergeableCommand *clone() const override;

private:
    ModifyTutorialItemDataCommand(const ModifyTutorialItemDataCommand &other);

    int mTargetId;
    QVariant mOldValue;
    PropertyHash mTarget;
    QString mJumpLink;
};

#endif // MODIFYTUTORIALITEMDATACOMMAND_H
