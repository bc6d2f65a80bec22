#ifndef CONFINEDFOLDER_H
#define CONFINEDFOLDER_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// A folder that a series of writes from outside input (archive entries) stays inside, once
// links are resolved. It remembers what it created, so that a failure removes exactly that.
class ConfinedFolder
{
public:
    explicit ConfinedFolder(const QString &folder);

    const QString &folder() const { return mFolder; }

    // Creates the folder itself and whatever is missing above it.
    bool makeTargetFolder() { return makeFolder(mFolder, false); }
    // Creates the missing folders down to a path in the folder, oldest first, after making
    // sure that the part which exists does not lead out through a link.
    bool makeFolderInside(const QString &path) { return makeFolder(path, true) && staysInside(path); }
    // Writes a new file at a path inside the folder; an existing file or link there is refused.
    bool writeNewFile(const QString &path, const QByteArray &bytes);
    // Counts a file made at the path as this series' own.
    void addFile(const QString &path) { mFiles.append(path); }

    // Removes what was made, newest first; folders only when they are empty again.
    void rollback() const;

private:
    // True when path, once its links are resolved, still lies in the folder.
    bool staysInside(const QString &path) const;
    bool makeFolder(const QString &path, bool confined);

    QString mFolder;
    QStringList mFolders;
    QStringList mFiles;
};

#endif // CONFINEDFOLDER_H
