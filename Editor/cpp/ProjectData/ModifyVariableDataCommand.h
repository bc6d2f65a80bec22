#ifndef MODIFYVARIABLEDATACOMMAND_H
#define MODIFYVARIABLEDATACOMMAND_H

#include "ModifySwitchVariableCommand.h"
#include "VariableData.h"

#include <QVariantMap>

// The undoable edit of a variable of the project or of an object (see ModifySwitchVariableCommand).
class ModifyVariableDataCommand : public ModifySwitchVariableCommand<VariableData>
{
public:
    static constexpr int kKind = 10;

    // Pushes the edit, inside the open transaction or as a step of its own. For a rename the
    // variable's id afterwards (its own when the rename is refused), else -1. params is the
    // edit router's uniform argument; variables need none.
    static int Register(int owner, int variableId, const PropertyHash &target, const QVariant &value,
                        const QString &jumpLink, const QVariantMap &params);

    int kind() const override { return kKind; }
    UndoMergeableCommand *clone() const override { return new ModifyVariableDataCommand(*this); }

private:
    ModifyVariableDataCommand(int owner, int variableId, const PropertyHash &target, const QVariant &value,
                              const QString &jumpLink);
    ModifyVariableDataCommand(const ModifyVariableDataCommand &other) = default;
};

#endif // MODIFYVARIABLEDATACOMMAND_H
