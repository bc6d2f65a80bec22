#ifndef RESOURCEFILECOPIES_H
#define RESOURCEFILECOPIES_H

#include <QByteArray>
#include <QString>

#include <memory>

class ResourceFileData;

// The copies an undoable replacement of a resource file keeps in an undo temporary folder
// of its own: the record's file before the replacement ("last." and its suffix) and the new
// file ("new." and its suffix). A command and its clones share one set; when the last of
// them goes, the copies the record no longer uses are deleted, and the folder with them
// unless the record still uses one.
class ResourceFileCopies
{
public:
    ~ResourceFileCopies();
    ResourceFileCopies(const ResourceFileCopies &) = delete;
    ResourceFileCopies &operator=(const ResourceFileCopies &) = delete;

    // Null, leaving no file behind, when the folder cannot be made, a copy fails or comes
    // out incomplete, or the record refuses the new file. An empty newFile clears the file.
    static std::shared_ptr<ResourceFileCopies> create(const ResourceFileData *record, const QString &newFile);
    static std::shared_ptr<ResourceFileCopies> createFromBytes(const ResourceFileData *record, const QString &suffix,
                                                               const QByteArray &bytes);

    QString newCopy() const { return mNewCopy; }

    // Points the record at the new copy (redo) or at the last copy (undo); an undo back to the
    // file of the last load or save, still in place and unchanged, takes that file instead. The
    // file the record had at the last load or save is otherwise deleted by the next save.
    void switchRecord(bool toNew) const;

private:
    ResourceFileCopies(const ResourceFileData *record, const QString &folder);

    static std::unique_ptr<ResourceFileCopies> createFolder(const ResourceFileData *record);
    bool copyLast(const ResourceFileData *record);
    bool copyNew(const ResourceFileData *record, const QString &newFile);
    bool writeNew(const ResourceFileData *record, const QString &suffix, const QByteArray &bytes);
    void removeCopy(const QString &copy) const;

    int mDataType;
    int mId;
    QString mFolder;
    // The record's file when the copies were made, and its copy.
    QString mLastFile;
    QString mLastCopy;
    QString mNewCopy;
};

#endif // RESOURCEFILECOPIES_H
