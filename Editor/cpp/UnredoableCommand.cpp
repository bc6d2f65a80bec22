#include "UnredoableCommand.h"

#include "UndoRedo.h"

UnredoableCommand::UnredoableCommand()
    : QUndoCommand("Unredoable")
{
}

void UnredoableCommand::Register()
{
    UndoRedo::instance()->addCommand(new UnredoableCommand());
}
