#ifndef MODIFYSOUNDSETTINGDATACOMMAND_H
#define MODIFYSOUNDSETTINGDATACOMMAND_H

#include "ModifySettingCommand.h"

// An undoable change of one of the project's starting volumes; another target changes nothing.
class ModifySoundSettingDataCommand : public ModifySettingCommand
{
public:
    ModifySoundSettingDataCommand(const PropertyHash &target, const QVariant &value);

protected:
    void apply(bool redo) override;
};

#endif // MODIFYSOUNDSETTINGDATACOMMAND_H
