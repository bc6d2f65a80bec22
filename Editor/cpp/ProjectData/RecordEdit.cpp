#include "RecordEdit.h"

#include "UndoRedo.h"

std::atomic<int> RecordEdit::sReading { 0 };

RecordEdit::RecordEdit(const QString &name)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    if (!undoRedo || sReading > 0 || undoRedo->inTransaction())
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

void RecordEdit::markForTestPlay(int objectId)
{
    ProjectData *project = ProjectData::instance();
    if (project && !isReading())
        project->setPlayerObjectDataDirty(objectId);
}

bool RecordEdit::hasUndoService()
{
    return sReading == 0 && UndoRedo::instance() != nullptr;
}
