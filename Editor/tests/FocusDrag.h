#ifndef FOCUSDRAG_H
#define FOCUSDRAG_H

#include "UndoRedo.h"
#include "quick/FocusHandleItem.h"

#include <QList>
#include <QPoint>

// A press, its moves and the release on a focus handle item, as the page brackets them: one
// undo step.
inline void focusDrag(UndoRedo &undoRedo, FocusHandleItem &handle, const QList<QPoint> &points, int modifiers = 0)
{
    undoRedo.beginSequence("drag");
    handle.onPressed(points.first().x(), points.first().y(), modifiers);
    for (int i = 1; i < points.size(); i++)
        handle.onPositionChanged(points[i].x(), points[i].y(), modifiers);
    handle.onReleased(points.last().x(), points.last().y(), modifiers);
    undoRedo.endSequence();
}

#endif // FOCUSDRAG_H
