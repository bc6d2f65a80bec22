// The texts of the edits one undo step holds, merged edits included, in the order they were made.
#pragma once

#include "UndoMergeableCommand.h"

#include <QStringList>
#include <QUndoCommand>

inline QStringList editTexts(const QUndoCommand *step)
{
    QStringList texts;
    const auto *edit = dynamic_cast<const UndoMergeableCommand *>(step);
    if (step->childCount() == 0)
        texts.append(step->text());
    for (int i = 0; i < step->childCount(); i++)
        texts += editTexts(step->child(i));
    for (int i = 0; edit && i < edit->mergedCommandCount(); i++)
        texts.append(edit->mergedCommand(i)->text());
    return texts;
}
