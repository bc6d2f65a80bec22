#ifndef UNDOMERGEABLECOMMAND_H
#define UNDOMERGEABLECOMMAND_H

#include <QList>
#include <QString>
#include <QUndoCommand>
#include <QVariant>

// Base of every edit of a project record's properties. A command takes later edits
// into itself: the same property by taking over the later value (the subclass's typed
// merge), any other edit by keeping a copy of it in its list, so that a transaction
// becomes one undo step. Subclasses implement the edit in apply() and use
// redoCommand()/undoCommand() for the jump link; the base runs the list.
//
// Subclasses override the typed mergeWith overload; they should add
// "using UndoMergeableCommand::mergeWith;" so the stack's overload stays visible.
class UndoMergeableCommand : public QUndoCommand
{
public:
    explicit UndoMergeableCommand(const QVariant &value);
    ~UndoMergeableCommand() override;

    void undo() final;
    void redo() final;
    int id() const final { return 0; }
    bool mergeWith(const QUndoCommand *command) final;

    virtual void undoCommand() = 0;
    virtual void redoCommand() = 0;
    // Only commands of equal kind are offered to each other's typed merge.
    virtual int kind() const = 0;
    // True when the other command edits the same property of the same record and
    // its value was taken over (through apply() with the other as merge source).
    virtual bool mergeWith(const UndoMergeableCommand *command) = 0;
    // Sets the property to value, first keeping its current value as the old one when
    // recordOld is set. With a merge source, value becomes this command's new value and
    // the result is true.
    virtual bool apply(const QVariant &value, bool recordOld, const UndoMergeableCommand *source) = 0;
    virtual UndoMergeableCommand *clone() const = 0;

    bool acceptsMerge() const { return mAcceptsMerge; }
    QVariant value() const { return mValue; }
    int mergedCommandCount() const { return mMergedCommands.count(); }
    // The later edit of that place in the list, oldest first; null outside it.
    const UndoMergeableCommand *mergedCommand(int index) const { return mMergedCommands.value(index); }

protected:
    // For clone(): the copy takes the value and whether it accepts merges, not the list.
    UndoMergeableCommand(const UndoMergeableCommand &other);

    // For redoCommand(): the first redo happens at the push, while the user is still
    // looking at the change, and jumps nowhere; every later one shows the jump link.
    // undoCommand() shows it always (UndoRedo::showJumpLink).
    void showRedoJumpLink(const QString &jumpLink);
    // Before the push's own redo has run.
    bool beforeFirstRedo() const { return mFirstRedo; }
    // Whether this command keeps copies of the edits it could not absorb.
    bool keepsCopies() const { return mListMerge; }

    // Cleared by apply() for an edit that must stay separate; never set again.
    bool mAcceptsMerge = true;
    QVariant mValue;

private:
    UndoMergeableCommand &operator=(const UndoMergeableCommand &) = delete;

    bool mFirstRedo = true;
    // False in the copies held in a list: they never collect copies themselves.
    bool mListMerge = true;
    // Later edits, oldest first; owned.
    QList<UndoMergeableCommand *> mMergedCommands;
};

#endif // UNDOMERGEABLECOMMAND_H
