#ifndef MODIFYGAMEINFORMATIONDATACOMMAND_H
#define MODIFYGAMEINFORMATIONDATACOMMAND_H

#include "ModifySettingCommand.h"

// An undoable change of one member of the project's game information; another target
// changes nothing.
class ModifyGameInformationDataCommand : public ModifySettingCommand
{
public:
    ModifyGameInformationDataCommand(const PropertyHash &target, const QVariant &value);

protected:
    void apply(bool redo) override;
};

#endif // MODIFYGAMEINFORMATIONDATACOMMAND_H
