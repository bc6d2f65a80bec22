#include "RecordEdit.h"

#include "UndoRedo.h"

RecordEdit::RecordEdit(const QString &name)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    if (!undoRedo || undoRedo->inTransaction())
        return;
    // A sequence keeps an edit that pushes several commands one step, and never joins
    // the step before it.
    undoRedo->beginSequence(name);
    mOpened = undoRedo;
}

RecordEdit::~RecordEdit()
{
    if (mOpened)
        mOpened->endSequence();
}

bool RecordEdit::hasUndoService()
{
    return UndoRedo::instance() != nullptr;
}
