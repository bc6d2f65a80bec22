/*
 * Plugs the project's variables into the shared switch and variable command: the specialised
 * support() supplies the variable helper that the template's code works through, and Register
 * creates the command on the heap and hands it to push, whose result it returns.
 */
#include "ModifyVariableDataCommand.h"

template<>
SwitchVariableSupport<VariableData> &ModifySwitchVariableCommand<VariableData>::support()
{
    return ProjectData::instance()->variableSupport();
}

ModifyVariableDataCommand::ModifyVariableDataCommand(int owner, int variableId, const PropertyHash &target,
                                                     const QVariant &value, const QString &jumpLink)
    : ModifySwitchVariableCommand("ModifyVariableDataCommand", owner, variableId, target, value, jumpLink)
{
}

int ModifyVariableDataCommand::Register(int owner, int variableId, const PropertyHash &target, const QVariant &value,
                                        const QString &jumpLink, const QVariantMap &params)
{
    Q_UNUSED(params)
    return push(new ModifyVariableDataCommand(owner, variableId, target, value, jumpLink));
}
