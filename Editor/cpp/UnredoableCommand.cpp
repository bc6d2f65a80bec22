/*
 * Builds the marker command and pushes it through the undo history, which then owns it.
 */
#include "UnredoableCommand.h"

#include "UndoRedo.h"
#include "UndoRedoDocument.h"

// The id is read once here, so a later setDocument leaves existing markers unchanged.
UnredoableCommand::UnredoableCommand()
    : QUndoCommand("Unredoable")
    , mId(markerId())
{
}

int UnredoableCommand::markerId()
{
    const UndoRedoDocument *document = UndoRedo::document();
    return document ? document->unredoableMarkerId() : UndoRedoDocument::kUnredoableMarkerId;
}

void UnredoableCommand::Register()
{
    UndoRedo::instance()->addCommand(new UnredoableCommand());
}
