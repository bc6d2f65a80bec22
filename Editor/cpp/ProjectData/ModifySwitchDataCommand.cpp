/*
 * Binds the shared switch and variable command to the project's switch name table; Register builds
 * the command and returns push's result.
 */
#include "ModifySwitchDataCommand.h"

// The template declares support() without a body, so SwitchData needs this specialization.
template<>
SwitchVariableSupport<SwitchData> &ModifySwitchVariableCommand<SwitchData>::support()
{
    return ProjectData::instance()->switchSupport();
}

ModifySwitchDataCommand::ModifySwitchDataCommand(int owner, int switchId, const PropertyHash &target,
                                                 const QVariant &value, const QString &jumpLink)
    : ModifySwitchVariableCommand("ModifySwitchDataCommand", owner, switchId, target, value, jumpLink)
{
}

int ModifySwitchDataCommand::Register(int owner, int switchId, const PropertyHash &target, const QVariant &value,
                                      const QString &jumpLink)
{
    return push(new ModifySwitchDataCommand(owner, switchId, target, value, jumpLink));
}
