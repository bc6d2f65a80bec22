#ifndef UNREDOABLECOMMAND_H
#define UNREDOABLECOMMAND_H

#include <QUndoCommand>

// A marker that sits above the stack index after a withdrawn step; while it is the
// next command, nothing can be redone. Its undo and redo do nothing.
class UnredoableCommand : public QUndoCommand
{
public:
    static constexpr int kId = 18;

    UnredoableCommand();

    static void Register();

    int id() const override { return kId; }
};

#endif // UNREDOABLECOMMAND_H
