/*
 * Runs undo, redo and merging of a record edit through one apply() call, told apart by the redo
 * flag and the merge source.
 */
#include "RecordEditCommand.h"

#include "UndoRedo.h"

#include <QStringList>

RecordEditCommand::RecordEditCommand(const PropertyHash &target, const QVariant &value, const QString &jumpLink)
    : UndoMergeableCommand(value)
    , mTarget(target)
    , mJumpLink(jumpLink)
{
}

QString RecordEditCommand::targetText(const PropertyHash &target, QChar separator)
{
    QStringList entries;
    for (const QString &key : target.getKeys())
        entries.append(QString("%1:%2").arg(key, target.value(key).toString()));
    return entries.join(separator);
}

RecordEditCommand::Step RecordEditCommand::makeStep(const QVariant &value, bool redo,
                                                    const UndoMergeableCommand *source) const
{
    // The step refers to mTarget instead of copying it, so it must not outlive this command.
    return { value, redo, source != nullptr, mTarget, mTarget.getString("target", QString()) };
}

bool RecordEditCommand::mergeSameTarget(const RecordEditCommand &other)
{
    // Passing false keeps mOldValue: after merging 1 to 2 with 2 to 3, undo returns to 1.
    return other.mTarget == mTarget && apply(other.mValue, false, &other);
}

void RecordEditCommand::redoCommand()
{
    apply(mValue, true, nullptr);
    showRedoJumpLink(mJumpLink);
}

void RecordEditCommand::undoCommand()
{
    apply(mOldValue, false, nullptr);
    UndoRedo::showJumpLink(mJumpLink);
}
