#ifndef MODIFYINPUTMAPPINGDATACOMMAND_H
#define MODIFYINPUTMAPPINGDATACOMMAND_H

#include "InputMapping.h"
#include "ModifySettingCommand.h"
#include "OperationKey.h"

#include <QList>

// An undoable edit of the project's input mappings: a field of one mapping ("inputMapping"
// with "inputMappingId"), or an append, replacement, removal or clearing of keys or mappings.
class ModifyInputMappingDataCommand : public ModifySettingCommand
{
public:
    ModifyInputMappingDataCommand(const PropertyHash &target, const QVariant &value);

protected:
    void apply(bool redo) override;

private:
    void mappingField(class InputMappingData &data, bool redo);
    template<class T>
    void listEdit(QList<T> &list, QList<T> &saved, const QString &operation, bool redo);

    QList<OperationKey> mSavedKeys;
    QList<InputMapping> mSavedMappings;
    // Whether the redo changed the list, so that undo reverses only that.
    bool mApplied = false;
};

#endif // MODIFYINPUTMAPPINGDATACOMMAND_H
