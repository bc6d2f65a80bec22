#ifndef UNPACKSTAGING_H
#define UNPACKSTAGING_H

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The hidden folder inside a target in which an unpacking stages its entries ("files") and keeps
// the files that the move into place replaces ("replaced", each under the index of its place).
// Before the first move it writes the list of places, and once every move is done it marks the
// unpacking finished, so that what a killed process leaves behind tells what it did: the next
// unpacking into the target puts every file set aside back and removes the leftover. While the
// unpacking runs it holds a lock, so that nobody takes a live staging folder for a leftover.
class UnpackStaging
{
public:
    explicit UnpackStaging(const QString &target);
    // Removes the folder, the files set aside first, unless it is kept.
    ~UnpackStaging();
    UnpackStaging(const UnpackStaging &) = delete;
    UnpackStaging &operator=(const UnpackStaging &) = delete;

    bool isValid() const;
    QString errorString() const;
    QString path() const { return mDir.path(); }
    QString filesFolder() const { return mDir.filePath("files"); }
    // Where the file replaced at the index-th place is kept.
    QString keptPath(int index) const;

    // Records the places, in the order of the moves, before the first one.
    bool beginMoves(const QStringList &places);
    // Marks every move done: the files set aside are no longer needed.
    bool finishMoves();
    // Leaves the folder where it is, for files set aside that could not be put back.
    void keep() { mKept = true; }

    // Puts back what each unpacking into the folder that was cut short set aside and removes its
    // leftover; a leftover whose files cannot all be put back is kept, with a warning.
    static void recoverLeftovers(const QString &target);

private:
    QTemporaryDir mDir;
    std::unique_ptr<QLockFile> mLock;
    bool mKept = false;
};

#endif // UNPACKSTAGING_H
