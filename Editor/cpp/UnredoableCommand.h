#ifndef UNREDOABLECOMMAND_H
#define UNREDOABLECOMMAND_H

#include <QUndoCommand>

// A marker that sits above the stack index after a withdrawn step; while it is the
// next command, nothing can be redone. Its undo and redo do nothing.
class UnredoableCommand : public QUndoCommand
{
public:
    UnredoableCommand();

    static void Register();
    // The marker id of the installed document, the editor's without one.
    static int markerId();

    int id() const override { return mId; }

private:
    const int mId;
};

#endif // UNREDOABLECOMMAND_H
