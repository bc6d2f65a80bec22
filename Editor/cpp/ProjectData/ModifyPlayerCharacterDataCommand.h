#ifndef MODIFYPLAYERCHARACTERDATACOMMAND_H
#define MODIFYPLAYERCHARACTERDATACOMMAND_H

#include "ModifySettingCommand.h"

#include <QList>

// An undoable edit of one player's character list: "insertObjectId", "removeObjectId" and
// "objectId" at position "index2" of player "index", or "clearObjectId" of the whole list.
class ModifyPlayerCharacterDataCommand : public ModifySettingCommand
{
public:
    ModifyPlayerCharacterDataCommand(const PropertyHash &target, const QVariant &value);

protected:
    void apply(bool redo) override;

private:
    QList<int> mSavedList;
    // Whether the redo changed the list, so that undo reverses only that.
    bool mApplied = false;
};

#endif // MODIFYPLAYERCHARACTERDATACOMMAND_H
