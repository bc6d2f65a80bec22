#ifndef MODIFYSWITCHVARIABLECOMMAND_H
#define MODIFYSWITCHVARIABLECOMMAND_H

#include "ModifyResourceDataCommand.h"
#include "ProjectData.h"
#include "TreeItem.h"
#include "quick/ReferrerListModel.h"
#include "tool/SwitchVariableSupport.h"

#include <QDebug>
#include <QString>
#include <QVariant>

#include <type_traits>

// The undoable edit of a switch or variable (T) of the project (owner below 1) or of an object:
// a property ("initialValue", "toBeSaved", "preset", "memo", "readOnly"; these merge) or a
// rename ("name"), which never merges. A user record renamed takes the id its new name has in
// the project's name table, or a new one; its tree item moves along, and the references to it
// follow as edits pushed after the rename, in the same transaction.
// A rename that would give two records of one owner the same id is refused.
template<class T>
class ModifySwitchVariableCommand : public ModifyResourceDataCommand
{
public:
    static T *getData(int owner, int recordId)
    {
        TreeDataTemplate<T> *records = collection(owner);
        return records ? records->getData(recordId) : nullptr;
    }

    bool apply(const QVariant &value, bool recordOld, const UndoMergeableCommand *source) override
    {
        if (!collection(mOwner)) {
            qWarning().noquote() << mSource << mClassName + "::apply" << __LINE__ << "objectData not found" << mOwner;
            return false;
        }
        if (targetName() != "name")
            return ModifyResourceDataCommand::apply(value, recordOld, source);
        if (source)
            return false;
        mAcceptsMerge = false;
        rename(value.toString(), recordOld);
        return false;
    }

    // Edits of another owner or another record never merge, whatever their target.
    bool mergeWith(const UndoMergeableCommand *command) override
    {
        const auto *other = dynamic_cast<const ModifySwitchVariableCommand *>(command);
        if (other && (other->mOwner != mOwner || other->mRecordId != mRecordId)) {
            qDebug().noquote() << mSource << mClassName + "::mergeWith" << __LINE__ << "unmerged(2)" << mOwner
                               << other->mOwner << mRecordId << other->mRecordId;
            return false;
        }
        return ModifyResourceDataCommand::mergeWith(command);
    }

protected:
    ModifySwitchVariableCommand(const QString &className, int owner, int recordId, const PropertyHash &target,
                                const QVariant &value, const QString &jumpLink)
        : ModifyResourceDataCommand(className, QString("%1, %2").arg(owner).arg(recordId), recordId, target, value,
                                    jumpLink)
        , mOwner(owner < 1 ? 0 : owner)
        , mClassName(className)
        // "ModifySwitchDataCommand" edits records of "SwitchData", whose source its messages name.
        , mSource(QString("..\\Editor\\cpp\\ProjectData\\%1").arg(className.mid(6).chopped(7)))
    {
    }
    ModifySwitchVariableCommand(const ModifySwitchVariableCommand &other) = default;

    // Pushes the command; for a rename the record's id afterwards, else -1.
    static int push(ModifySwitchVariableCommand *command)
    {
        const bool isRename = command->targetName() == "name";
        const int oldId = command->mRecordId;
        const T *record = getData(command->mOwner, oldId);
        if (!record) {
            delete command;
            return isRename ? oldId : -1;
        }
        if (!isRename) {
            ModifyResourceDataCommand::push(command);
            return -1;
        }
        command->mNewId = renamedId(command->mOwner, record, command->mValue.toString());
        // A folder holding the new id moves aside when the rename is done, not here.
        if (command->mNewId != oldId && collection(command->mOwner)->getData(command->mNewId)
            && !isFolder(command->mOwner, command->mNewId)) {
            qWarning() << "cpp/ProjectData/ModifySwitchVariableCommand" << "Register" << __LINE__
                       << "id already used by the owner" << command->mOwner << command->mRecordId << command->mValue
                       << command->mNewId;
            delete command;
            return oldId;
        }
        const int newId = command->mNewId;
        const int owner = command->mOwner;
        ModifyResourceDataCommand::push(command);
        // The references follow the record, each as an edit of its own after the rename.
        if (newId >= 0 && newId != oldId) {
            if constexpr (std::is_same<T, SwitchData>::value)
                ReferrerListModel::reassignSwitchReference(owner, oldId, newId);
            else
                ReferrerListModel::reassignVariableReference(owner, oldId, newId);
        }
        return newId;
    }

    QVariant readProperty(const QString &name) const override
    {
        const T *record = getData(mOwner, mRecordId);
        return record ? record->storedValue(T::indexOf(name)) : QVariant();
    }

    bool writeProperty(const QString &name, const QVariant &value) override
    {
        T *record = getData(mOwner, mRecordId);
        return record && record->assignValue(T::indexOf(name), value);
    }

    bool isMergeable(const QString &name) const override { return name != "name"; }

    bool isSameEdit(const ModifyResourceDataCommand &other) const override
    {
        return ModifyResourceDataCommand::isSameEdit(other)
                && static_cast<const ModifySwitchVariableCommand &>(other).mOwner == mOwner;
    }

private:
    static constexpr int kFirstUserId = 2000;

    // An edit of a missing object's record is refused, not made where nothing keeps it.
    static TreeDataTemplate<T> *collection(int owner)
    {
        ProjectData *project = ProjectData::instance();
        return project ? project->ownerTreeData(static_cast<T *>(nullptr), owner < 1 ? 0 : owner) : nullptr;
    }

    static SwitchVariableSupport<T> &support();

    static bool isFolder(int owner, int id) { return SwitchVariableSupport<T>::isFolder(collection(owner), id); }

    // The id the record takes under the new name; the name table is left as it was.
    static int renamedId(int owner, const T *record, const QString &newName)
    {
        // Built-in records keep their ids, and folders too: nothing refers to them.
        if (record->getId() < kFirstUserId || isFolder(owner, record->getId()))
            return record->getId();
        SwitchVariableSupport<T> &names = support();
        names.unregisterNameId(record->getName(), record->getId());
        const int registeredId = names.getRegisteredId(newName);
        const int newId = registeredId >= 0 ? registeredId : names.getUnusedId(collection(owner)->getIdList());
        names.registerNameId(record->getName(), record->getId());
        return newId;
    }

    void rename(const QString &name, bool redo)
    {
        TreeDataTemplate<T> *records = collection(mOwner);
        const int fromId = redo ? mRecordId : mNewId;
        const int toId = redo ? mNewId : mRecordId;
        T *record = records ? records->getData(fromId) : nullptr;
        if (!record) {
            qWarning() << "cpp/ProjectData/ModifySwitchVariableCommand" << "apply" << __LINE__ << "objectData not found"
                       << mOwner << fromId;
            return;
        }
        if (redo)
            mOldValue = record->getName();
        SwitchVariableSupport<T> &names = support();
        names.unregisterNameId(record->getName(), fromId);
        // The record and its tree item move together; the references follow by edits of their own.
        if (toId != fromId && redo) {
            mMovedFolderId = names.vacateFolderId(records, toId);
            mMoved = names.reassignId(mOwner, fromId, toId);
        } else if (toId != fromId) {
            names.takeBack(mOwner, fromId, toId, mMoved);
            restoreFolder(records);
        }
        record->name = name;
        names.registerNameId(name, toId);
    }

    // The folder that held the new id goes back to it once the record has left it.
    void restoreFolder(TreeDataTemplate<T> *records)
    {
        if (mMovedFolderId >= 0)
            support().moveFolder(records, mMovedFolderId, mNewId);
        mMovedFolderId = -1;
    }

    int mOwner;
    QString mClassName;
    QString mSource;
    int mNewId = -1;
    int mMovedFolderId = -1; // where the folder that held mNewId went, until undo
    typename SwitchVariableSupport<T>::MovedReferences mMoved;
};

#endif // MODIFYSWITCHVARIABLECOMMAND_H
