/*
 * Undo and redo both emit the same request with the one stored mode, so no earlier mode is kept or
 * brought back; without a project instance they do nothing.
 */
#include "ModifyLayoutDrawMode.h"

#include "ProjectData.h"
#include "UndoRedo.h"

ModifyLayoutDrawMode::ModifyLayoutDrawMode(int drawMode)
    : QUndoCommand("ModifyLayoutDrawMode")
    , mDrawMode(drawMode)
{
}

ModifyLayoutDrawMode *ModifyLayoutDrawMode::Register(int drawMode)
{
    auto *command = new ModifyLayoutDrawMode(drawMode);
    UndoRedo::instance()->addCommand(command);
    return command;
}

void ModifyLayoutDrawMode::undo()
{
    requestDrawMode();
}

void ModifyLayoutDrawMode::redo()
{
    requestDrawMode();
}

void ModifyLayoutDrawMode::requestDrawMode() const
{
    if (ProjectData *project = ProjectData::instance())
        emit project->setLayoutDrawModeRequested(mDrawMode);
}
