#ifndef DIGESTTABLE_H
#define DIGESTTABLE_H

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

// Fingerprints of the project's resource files: SHA-512 of the bytes and the file's time stamp,
// keyed by the path relative to the project folder (other paths as given). Asset exchange
// reads it from its own thread, so every operation holds the table's lock; files are read and
// hashed outside it, so that a large file does not stall the other thread.
class DigestTable
{
public:
    // A file changed when its size or time in milliseconds differ; where these are unknown
    // (-1: digest files of older editors, copies whose size differs from their source's) when
    // its time stamp differs. The time stamp alone has seconds, and a file rewritten within the
    // digest's second would keep a stale digest. A copy's time stamp is the time of the copy,
    // while its size and milliseconds are those of the copied file.
    struct Entry {
        QByteArray digest;
        QString datetime;
        qint64 size = -1;
        qint64 modified = -1;
    };

    static const char *const kDateTimeFormat;

    void setProjectPath(const QString &projectPath);

    // The entry's digest while the file is unchanged since (or gone); empty when the table
    // has none or the file changed.
    QByteArray current(const QString &path) const;
    // Records the digest of bytes, or of the file when bytes is empty, and returns it; empty
    // when the file cannot be read.
    QByteArray update(const QString &path, const QByteArray &bytes);
    // True when an entry was removed.
    bool remove(const QString &path);
    // Enters a copy of a file under the digest of its source, stamped with the current time.
    void insertCopy(const QString &copyPath, const QString &sourcePath, const QByteArray &digest);
    // Puts back an entry as it was taken with entry().
    void restore(const QString &path, const Entry &entry);
    bool contains(const QString &path) const;
    Entry entry(const QString &path) const;
    void clear();

    // One line, entries of files inside the project only.
    QByteArray toJson() const;
    // Replaces the table by the entries of a digest file; false (and an empty table) when it
    // is no JSON object.
    bool readJson(const QByteArray &json);

private:
    // The key of a path: behind the project folder when inside it, else the path as given.
    QString keyLocked(const QString &path) const;
    QString filePathLocked(const QString &key) const;
    // The entry's file facts of the file as it is now; an empty datetime when it is missing.
    static Entry fileState(const QString &path);
    static bool isCurrent(const Entry &entry, const Entry &state);

    mutable QMutex mMutex;
    QString mProjectPath;
    QHash<QString, Entry> mEntries;
};

#endif // DIGESTTABLE_H
