/*
 * Runs a command together with the later edits it has collected, so that the stack sees one step.
 * Redo applies the command's own edit and then the list from oldest to newest; undo goes exactly
 * the other way. The stack's mergeWith decides what becomes of a later edit: it is absorbed by a
 * typed merge, kept as a copy, or refused.
 */
#include "UndoMergeableCommand.h"

#include "UndoRedo.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/UndoMergeableCommand";

} // namespace

UndoMergeableCommand::UndoMergeableCommand(const QVariant &value)
    : mValue(value)
{
}

// A copy that could merge again would let later edits pass an edit that had to stay separate.
UndoMergeableCommand::UndoMergeableCommand(const UndoMergeableCommand &other)
    : QUndoCommand(other.text())
    , mAcceptsMerge(other.mAcceptsMerge)
    , mValue(other.mValue)
    , mFirstRedo(other.mFirstRedo)
{
}

void UndoMergeableCommand::showRedoJumpLink(const QString &jumpLink)
{
    UndoRedo::showRedoJumpLink(&mFirstRedo, jumpLink);
}

UndoMergeableCommand::~UndoMergeableCommand()
{
    qDeleteAll(mMergedCommands);
}

void UndoMergeableCommand::redo()
{
    if (!mMergedCommands.isEmpty())
        qDebug() << kSource << "UndoMergeableCommand::redo" << __LINE__ << "do redo after" << mMergedCommands.count();
    redoCommand();
    for (UndoMergeableCommand *command : qAsConst(mMergedCommands))
        command->redoCommand();
}

void UndoMergeableCommand::undo()
{
    if (!mMergedCommands.isEmpty())
        qDebug() << kSource << "UndoMergeableCommand::undo" << __LINE__ << "do undo before" << mMergedCommands.count();
    // Each edit was made on top of the ones before it, so the newest must be taken back first and
    // this command's own edit last.
    for (auto it = mMergedCommands.crbegin(); it != mMergedCommands.crend(); ++it)
        (*it)->undoCommand();
    undoCommand();
}

bool UndoMergeableCommand::mergeWith(const QUndoCommand *command)
{
    // Null for a command of another family, which is then refused.
    const auto *newCommand = dynamic_cast<const UndoMergeableCommand *>(command);
    const UndoRedo *undoRedo = UndoRedo::instance();
    // Without an UndoRedo instance nothing merges.
    const bool mergeable = undoRedo && undoRedo->mergeable();
    if (mListMerge) {
        qDebug() << kSource << "UndoMergeableCommand::mergeWith" << __LINE__ << command->text() << id() << command->id()
                 << mergeable << mAcceptsMerge << (undoRedo ? undoRedo->lastTransactionName() : QString()) << text();
    }
    if (!newCommand || !mergeable || !mAcceptsMerge) {
        if (mListMerge)
            qDebug() << kSource << "UndoMergeableCommand::mergeWith" << __LINE__ << "unmerged" << text();
        return false;
    }
    if (mListMerge) {
        qDebug() << kSource << "UndoMergeableCommand::mergeWith" << __LINE__ << "childCount" << mMergedCommands.count()
                 << newCommand->text();
        // Goes from newest to oldest. A copy that refuses merging ends the whole attempt, so that
        // the new edit cannot slip past it into an older one.
        for (auto it = mMergedCommands.crbegin(); it != mMergedCommands.crend(); ++it) {
            UndoMergeableCommand *copy = *it;
            if (!copy->mAcceptsMerge) {
                qDebug() << kSource << "UndoMergeableCommand::mergeWith" << __LINE__ << "break unmergeable" << copy->text();
                return false;
            }
            if (copy->kind() == newCommand->kind() && copy->mergeWith(newCommand)) {
                qDebug() << kSource << "UndoMergeableCommand::mergeWith" << __LINE__ << "merged!" << copy->text();
                return true;
            }
        }
    }
    // The pointer's type selects the typed overload; passing command here would call this function
    // again without end.
    if (mergeWith(newCommand)) {
        qDebug() << kSource << "UndoMergeableCommand::mergeWith" << __LINE__ << "merged(2)" << text();
        return true;
    }
    if (!mListMerge)
        return false;
    // The list needs its own copy, because whoever offered the command deletes it after a
    // successful merge.
    UndoMergeableCommand *copy = newCommand->clone();
    copy->mListMerge = false;
    mMergedCommands.append(copy);
    qDebug() << kSource << "UndoMergeableCommand::mergeWith" << __LINE__ << "append newCommand to list"
             << newCommand->text() << mMergedCommands.count();
    return true;
}
