#ifndef MODIFYSWITCHDATACOMMAND_H
#define MODIFYSWITCHDATACOMMAND_H

#include "ModifySwitchVariableCommand.h"
#include "SwitchData.h"

// The undoable edit of a switch of the project or of an object (see ModifySwitchVariableCommand).
class ModifySwitchDataCommand : public ModifySwitchVariableCommand<SwitchData>
{
public:
    static constexpr int kKind = 11;

    // Pushes the edit, inside the open transaction or as a step of its own. For a rename the
    // switch's id afterwards (its own when the rename is refused), else -1.
    static int Register(int owner, int switchId, const PropertyHash &target, const QVariant &value,
                        const QString &jumpLink);

    int kind() const override { return kKind; }
    UndoMergeableCommand *clone() const override { return new ModifySwitchDataCommand(*this); }

private:
    ModifySwitchDataCommand(int owner, int switchId, const PropertyHash &target, const QVariant &value,
                            const QString &jumpLink);
    ModifySwitchDataCommand(const ModifySwitchDataCommand &other) = default;
};

#endif // MODIFYSWITCHDATACOMMAND_H
