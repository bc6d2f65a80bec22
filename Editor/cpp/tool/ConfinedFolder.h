#ifndef CONFINEDFOLDER_H
#define CONFINEDFOLDER_H

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// A folder that a series of writes from outside input (archive entries) stays inside, once
// links are resolved. It remembers what it created and what it replaced, so that a failure
// restores exactly that.
class ConfinedFolder
{
public:
    explicit ConfinedFolder(const QString &folder);

    const QString &folder() const { return mFolder; }

    // Creates the folder itself and whatever is missing above it.
    bool makeTargetFolder();
    // Creates the missing folders down to a path in the folder, oldest first, after making
    // sure that the part which exists does not lead out through a link. Each folder is looked
    // at once per series, so a deep tree costs its length, not entries times depth.
    bool makeFolderInside(const QString &path) { return makeFolder(path, true); }
    // Writes a new file at a path inside the folder; an existing file or link there is refused.
    bool writeNewFile(const QString &path, const QByteArray &bytes);
    // Counts a file made at the path as this series' own.
    void addFile(const QString &path) { mChanges.append({ path, QString() }); }
    // Moves the file from into the path inside the folder; a file there is first moved to
    // keepAt, from where a rollback puts it back. A link or folder at the path is refused.
    bool moveFileInside(const QString &from, const QString &path, const QString &keepAt);

    // Puts back what was replaced and removes the files that were made, newest first; false
    // when a file replaced could not be put back: it stays where it was kept.
    bool rollbackFiles();
    // As above, then removes the folders that were made, when they are empty again.
    void rollback();

private:
    // True when path, once its links are resolved, still lies in the folder.
    bool staysInside(const QString &path) const;
    bool makeFolder(const QString &path, bool confined);

    // A file made (nothing kept) or replaced (the old one kept), in the order of the writes, so
    // that undoing them newest first also undoes two writes to one path.
    struct Change
    {
        QString path;
        QString keptAt;
    };

    QString mFolder;
    QStringList mFolders;
    QVector<Change> mChanges;
    // Folders known to lie inside: made here or checked once.
    QSet<QString> mInside;
};

#endif // CONFINEDFOLDER_H
