#ifndef REFERENCERESETCOMMAND_H
#define REFERENCERESETCOMMAND_H

#include "TransitionPortalMoveSetting.h"

#include <QHash>
#include <QList>
#include <QUndoCommand>
#include <QVariant>

// Sets every field of the open project that names one item to another value (-1 when the
// item goes), as one undoable step. A field is found again on undo and redo by its record and
// its place in the walk over every stored field of that record, which depends only on the
// record's shape: the steps after this one are undone first, so the shape is the same.
class ReferenceResetCommand : public QUndoCommand
{
public:
    struct Place {
        int recordType;
        int recordId;
        int ordinal;
        int oldValue;
    };

    // Pushes one command for the fields of dataType (for a switch or variable, of that owner:
    // 0 the project, else the object) that hold id; nothing when none does. Returns the
    // number of fields changed.
    static int Register(int dataType, int owner, int id, int newValue = -1);
    // The fields that name the item, records in walking order.
    static QList<Place> find(int dataType, int owner, int id);

    void redo() override;
    void undo() override;

private:
    ReferenceResetCommand(const QList<Place> &places, int newValue);
    void apply(bool forward);
    void keepReverseInStep(int portalId, bool forward);

    QList<Place> mPlaces;
    int mNewValue;
    // Move setting 1 of each portal that had it follow move setting 0, as it was before.
    QHash<int, TransitionPortalMoveSetting> mReplacedMoveSettings;
};

#endif // REFERENCERESETCOMMAND_H
