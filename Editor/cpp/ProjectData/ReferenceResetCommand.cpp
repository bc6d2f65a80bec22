/*
 * Replaces an id in the fields that refer to it, as a command that can be undone. Register
 * collects the places through a project walk before anything changes and hands them to a new
 * command; redo and undo both run apply, which walks each affected record again and counts fields
 * to find the same places. The command stores record ids and ordinals instead of pointers, so
 * walkRecord must visit fields in the same order as forEachReference.
 */
#include "ReferenceResetCommand.h"

#include "ProjectData.h"
#include "ProjectReferenceWalk.h"
#include "ScenePhysicsUpkeep.h"
#include "TransitionPortalData.h"
#include "TreeItem.h"
#include "UndoRedo.h"

#include <QDebug>

namespace {

const char kSource[] = "cpp/ProjectData/ReferenceResetCommand.cpp";

} // namespace

ReferenceResetCommand::ReferenceResetCommand(const QList<Place> &places, int newValue)
    : mPlaces(places)
    , mNewValue(newValue)
{
    setText(QString("ReferenceResetCommand(%1 fields to %2)").arg(places.size()).arg(newValue));
}

QList<ReferenceResetCommand::Place> ReferenceResetCommand::find(int dataType, int owner, int id)
{
    QList<Place> places;
    ProjectReferenceWalk::forEachReference(dataType, owner, id,
                                           [&](int recordType, int recordId, int ordinal, const IdFieldRef &field) {
        // The id searched for is what the field holds, so it doubles as the value that undo writes
        // back.
        places.append({ recordType, recordId, ordinal, id });
    });
    return places;
}

int ReferenceResetCommand::Register(int dataType, int owner, int id, int newValue)
{
    const QList<Place> places = find(dataType, owner, id);
    UndoRedo *undoRedo = UndoRedo::instance();
    // Returns before the layout copies are cleared, so a call that finds nothing leaves them
    // alone.
    if (places.isEmpty() || !undoRedo)
        return 0;
    // The placed instances' copies of an object's physics layout are not walked: they are
    // made again from the layout.
    ScenePhysicsUpkeep::clearCopiesOfLayoutsNaming(dataType, owner, id);
    undoRedo->addCommand(new ReferenceResetCommand(places, newValue));
    return places.size();
}

void ReferenceResetCommand::redo()
{
    apply(true);
}

void ReferenceResetCommand::undo()
{
    apply(false);
}

void ReferenceResetCommand::apply(bool forward)
{
    int first = 0;
    while (first < mPlaces.size()) {
        const int recordType = mPlaces[first].recordType;
        const int recordId = mPlaces[first].recordId;
        int last = first;
        // Takes the run of places that share a record, so that each run needs one walk. For
        // records 7, 7, 9 of one type, the first pass covers indices 0 to 1 and the second index
        // 2.
        while (last + 1 < mPlaces.size() && mPlaces[last + 1].recordType == recordType
               && mPlaces[last + 1].recordId == recordId)
            last++;
        int ordinal = 0;
        int next = first;
        const bool found = ProjectReferenceWalk::walkRecord(recordType, recordId, [&](int, const IdFieldRef &field) {
            // The ordinal must advance once per visited field, also for fields that are passed
            // over. With ordinals 0 and 4, visits 1 to 3 return here and visit 4 matches. Counting
            // stops once the run is used up, when it no longer matters.
            if (next > last || mPlaces[next].ordinal != ordinal++)
                return;
            // Advances before the value is checked, so a field that has changed is skipped without
            // blocking the places after it.
            const Place &place = mPlaces[next++];
            const int expected = forward ? place.oldValue : mNewValue;
            if (field.value().toInt() != expected) {
                qWarning() << kSource << "ReferenceResetCommand::apply" << __LINE__ << "field changed" << recordType
                           << recordId << place.ordinal << field.value();
                return;
            }
            if (forward)
                field.set(mNewValue);
            else
                field.set(place.oldValue);
        });
        // Also reached when the walk ended before every ordinal of the run came up.
        if (!found || next <= last)
            qWarning() << kSource << "ReferenceResetCommand::apply" << __LINE__ << "record not found" << recordType
                       << recordId;
        // Comes after the walk, when move setting 0 already has its new value for move setting 1
        // to follow.
        if (recordType == ProjectData::DataTypeTransitionPortal)
            keepReverseInStep(recordId, forward);
        ProjectReferenceWalk::recordChanged(recordType, recordId);
        first = last + 1;
    }
}

// The walk visits move setting 0 of a portal that uses it for both ways: move setting 1 follows
// the reset, and gets back on undo what it held.
void ReferenceResetCommand::keepReverseInStep(int portalId, bool forward)
{
    ProjectData *project = ProjectData::instance();
    TransitionPortalData *portal = project ? project->collection<TransitionPortalData>().getData(portalId) : nullptr;
    if (!portal)
        return;
    if (forward) {
        TransitionPortalMoveSetting replaced;
        // Only a portal whose move setting 1 followed gets an entry, and undo leaves the others as
        // they are. A later redo overwrites the entry.
        if (portal->followMoveSetting(&replaced))
            mReplacedMoveSettings.insert(portalId, replaced);
    } else if (mReplacedMoveSettings.contains(portalId)) {
        portal->moveSettingList[1] = mReplacedMoveSettings.value(portalId);
    }
}
