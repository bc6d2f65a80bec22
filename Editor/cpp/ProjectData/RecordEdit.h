#ifndef RECORDEDIT_H
#define RECORDEDIT_H

#include "ProjectData.h"
#include "ResourceFileData.h"
#include "TreeItem.h"

#include <QString>
#include <QVariant>

#include <atomic>

class UndoRedo;

// Makes an edit of a project record undoable. Inside a page's transaction the edit joins it;
// outside one, a RecordEdit opens a sequence of its own for its lifetime, so that
// no change of the project escapes the history or leaves the project marked unmodified.
// Open one only around an edit that pushes a command: a sequence that pushes nothing
// drops what could be redone.
class RecordEdit
{
public:
    explicit RecordEdit(const QString &name);
    ~RecordEdit();
    RecordEdit(const RecordEdit &) = delete;
    RecordEdit &operator=(const RecordEdit &) = delete;
    // Whether the edit is a step of its own, made while no page's transaction was open.
    bool isOwnStep() const { return mOpened != nullptr; }

    // While a project is read, on whichever thread, its records are still being built: what
    // the reading changes in them is assigned directly and no edit is recorded.
    class Reading
    {
    public:
        Reading() { ++sReading; }
        ~Reading() { --sReading; }
        Reading(const Reading &) = delete;
        Reading &operator=(const Reading &) = delete;
    };
    // Whether a project is being read: its changes are no edits, and no test play runs on them.
    static bool isReading() { return sReading > 0; }
    // A change of an object assigned in place, outside the history, still reaches a running
    // test play; an object still being read belongs to no play yet.
    static void markForTestPlay(int objectId);

    // Whether the record's edits must go through commands: it is the record of its id in the
    // open project's collection (chosen by key) and an undo service exists. Records still
    // being built, or not part of the project, are assigned directly.
    template<class T>
    static bool isRecorded(const T *record, const QVariant &key = QVariant())
    {
        ProjectData *project = ProjectData::instance();
        if (!project || !hasUndoService())
            return false;
        const auto *collection = project->ownerTreeData(static_cast<T *>(nullptr), key);
        return collection && collection->getData(record->getId()) == record;
    }

    // The same for a record that owns a file, found by its kind code.
    static bool isRecordedFile(const ResourceFileData *record)
    {
        return hasUndoService() && ResourceFileData::find(record->dataType, record->getId()) == record;
    }

private:
    static bool hasUndoService();

    static std::atomic<int> sReading;
    UndoRedo *mOpened = nullptr;
};

#endif // RECORDEDIT_H
