#include "ModifyVariableDataCommand.h"

#include "ProjectData.h"
#include "VariableData.h"
#include "tool/SwitchVariableSupport.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/ProjectData/ModifyVariableDataCommand";
const int kFirstUserId = 2000;

} // namespace

ModifyVariableDataCommand::ModifyVariableDataCommand(int owner, int variableId, const PropertyHash &target,
                                                     const QVariant &value, const QString &jumpLink)
    : ModifyResourceDataCommand("ModifyVariableDataCommand", QString("%1, %2").arg(owner).arg(variableId), variableId,
                                target, value, jumpLink)
    , mOwner(owner < 1 ? 0 : owner)
{
}

TreeDataTemplate<VariableData> *ModifyVariableDataCommand::collection(int owner)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->treeData(static_cast<VariableData *>(nullptr), owner < 1 ? 0 : owner) : nullptr;
}

VariableData *ModifyVariableDataCommand::getData(int owner, int variableId)
{
    TreeDataTemplate<VariableData> *variables = collection(owner);
    return variables ? variables->getData(variableId) : nullptr;
}

int ModifyVariableDataCommand::Register(int owner, int variableId, const PropertyHash &target, const QVariant &value,
                                        const QString &jumpLink, const QVariantMap &params)
{
    Q_UNUSED(params)
    const bool isRename = target.getString("target", QString()) == "name";
    const VariableData *record = getData(owner, variableId);
    if (!record)
        return isRename ? variableId : -1;
    auto *command = new ModifyVariableDataCommand(owner, variableId, target, value, jumpLink);
    if (!isRename) {
        push(command);
        return -1;
    }
    command->mNewId = renamedId(owner, record, value.toString());
    if (command->mNewId != variableId && collection(owner)->getData(command->mNewId)) {
        qWarning() << kSource << "ModifyVariableDataCommand::Register" << __LINE__ << "id already used by the owner"
                   << owner << variableId << value << command->mNewId;
        delete command;
        return variableId;
    }
    const int newId = command->mNewId;
    push(command);
    return newId;
}

int ModifyVariableDataCommand::renamedId(int owner, const VariableData *record, const QString &newName)
{
    // Built-in variables keep their ids.
    if (record->getId() < kFirstUserId)
        return record->getId();
    SwitchVariableSupport<VariableData> &support = ProjectData::instance()->variableSupport();
    support.unregisterNameId(record->getName(), record->getId());
    const int registeredId = support.getRegisteredId(newName);
    const int newId = registeredId >= 0 ? registeredId : support.getUnusedId(collection(owner)->getIdList());
    support.registerNameId(record->getName(), record->getId());
    return newId;
}

bool ModifyVariableDataCommand::apply(const QVariant &value, bool recordOld, const UndoMergeableCommand *source)
{
    if (targetName() != "name")
        return ModifyResourceDataCommand::apply(value, recordOld, source);
    if (source)
        return false;
    mAcceptsMerge = false;
    rename(value.toString(), recordOld);
    return false;
}

void ModifyVariableDataCommand::rename(const QString &name, bool redo)
{
    TreeDataTemplate<VariableData> *variables = collection(mOwner);
    const int fromId = redo ? mRecordId : mNewId;
    const int toId = redo ? mNewId : mRecordId;
    VariableData *record = variables ? variables->getData(fromId) : nullptr;
    if (!record) {
        qWarning() << kSource << "ModifyVariableDataCommand::apply" << __LINE__ << "objectData not found" << mOwner
                   << fromId;
        return;
    }
    if (redo)
        mOldValue = record->getName();
    SwitchVariableSupport<VariableData> &support = ProjectData::instance()->variableSupport();
    support.unregisterNameId(record->getName(), fromId);
    // The record, its tree item and the references to it move together.
    if (toId != fromId)
        support.reassignId(mOwner, fromId, toId);
    record->name = name;
    support.registerNameId(name, toId);
}

QVariant ModifyVariableDataCommand::readProperty(const QString &name) const
{
    const VariableData *record = getData(mOwner, mRecordId);
    return record ? record->storedValue(VariableData::indexOf(name)) : QVariant();
}

bool ModifyVariableDataCommand::writeProperty(const QString &name, const QVariant &value)
{
    VariableData *record = getData(mOwner, mRecordId);
    return record && record->assignValue(VariableData::indexOf(name), value);
}

bool ModifyVariableDataCommand::isMergeable(const QString &name) const
{
    return name != "name";
}

bool ModifyVariableDataCommand::isSameEdit(const ModifyResourceDataCommand &other) const
{
    return ModifyResourceDataCommand::isSameEdit(other)
            && static_cast<const ModifyVariableDataCommand &>(other).mOwner == mOwner;
}
