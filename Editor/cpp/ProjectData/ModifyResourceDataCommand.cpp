/*
 * Does, undoes and merges the edit of one property of a resource record through three hooks that
 * derived classes supply: readProperty, writeProperty and isMergeable. push hands a command to the
 * undo service, apply works in either direction, and mergeWith feeds a later command's value back
 * through apply. A command with file copies bypasses the hooks and switches the record instead.
 */
#include "ModifyResourceDataCommand.h"

#include "RecordEdit.h"
#include "ResourceFileCopies.h"
#include "UndoRedo.h"

#include <QDebug>
#include <QStringList>

#include <typeinfo>

namespace {

const char *const kSource = "cpp/ProjectData/ModifyResourceDataCommand";

} // namespace

ModifyResourceDataCommand::ModifyResourceDataCommand(const QString &className, const QString &recordText, int recordId,
                                                     const PropertyHash &target, const QVariant &value,
                                                     const QString &jumpLink)
    : RecordEditCommand(target, value, jumpLink)
    , mRecordId(recordId)
{
    setText(QString("%1(%2: %3, %4)").arg(className, recordText, targetText(target), value.toString()));
}

bool ModifyResourceDataCommand::isSameEdit(const ModifyResourceDataCommand &other) const
{
    // The cast in mergeWith proves just the common base, so the exact types are compared too:
    // record 3 of two resource kinds must not merge.
    return typeid(other) == typeid(*this) && other.mRecordId == mRecordId && other.mTarget == mTarget;
}

bool ModifyResourceDataCommand::mergeWith(const UndoMergeableCommand *command)
{
    const auto *other = dynamic_cast<const ModifyResourceDataCommand *>(command);
    if (!other || !isSameEdit(*other)) {
        qDebug() << kSource << "ModifyResourceDataCommand::mergeWith" << __LINE__ << "unmerged(2)" << text()
                 << (command ? command->text() : QString());
        return false;
    }
    // recordOld is false, so mOldValue survives: once 1 to 2 and 2 to 3 have merged, it is still 1
    // and mValue is 3.
    return apply(other->mValue, false, other);
}

bool ModifyResourceDataCommand::apply(const QVariant &value, bool recordOld, const UndoMergeableCommand *source)
{
    const QString name = targetName();
    const bool mergeable = !mFileCopies && isMergeable(name);
    // A refused merge leaves before anything is written or switched.
    if (source && !mergeable)
        return false;
    if (!mergeable)
        mAcceptsMerge = false;
    if (mFileCopies) {
        mFileCopies->switchRecord(recordOld);
        return false;
    }
    const QVariant current = readProperty(name);
    if (!current.isValid()) {
        qWarning() << kSource << "ModifyResourceDataCommand::apply" << __LINE__ << "no such record or property" << text();
        return false;
    }
    if (recordOld)
        mOldValue = current;
    if (!writeProperty(name, value))
        qWarning() << kSource << "ModifyResourceDataCommand::apply" << __LINE__ << "cannot set" << text();
    if (!source)
        return false;
    mValue = value;
    return true;
}

void ModifyResourceDataCommand::push(ModifyResourceDataCommand *command, std::shared_ptr<ResourceFileCopies> copies)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    if (!undoRedo) {
        qWarning() << kSource << "ModifyResourceDataCommand::push" << __LINE__ << "no undo service" << command->text();
        // Ownership came with the call, so the command is deleted when no service takes it.
        delete command;
        return;
    }
    // Attached before the hand-over, because apply chooses by mFileCopies between switching files
    // and writing a property.
    command->mFileCopies = std::move(copies);
    RecordEdit edit(command->text());
    undoRedo->addCommand(command);
}
