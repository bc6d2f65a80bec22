#ifndef DIGESTTABLE_H
#define DIGESTTABLE_H

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

// Fingerprints of the project's resource files: SHA-512 of the bytes and the file's time stamp,
// keyed by the path relative to the project folder (other paths as given). Asset exchange
// reads it from its own thread, so every operation holds the table's lock.
class DigestTable
{
public:
    struct Entry {
        QByteArray digest;
        QString datetime;
    };

    static const char *const kDateTimeFormat;

    void setProjectPath(const QString &projectPath);
    QString key(const QString &path) const;

    // The digest of the file, computed when the table has none or the file changed since.
    // Empty when the file cannot be read.
    QByteArray get(const QString &path);
    // Records the digest of bytes, or of the file when bytes is empty; false when unreadable.
    bool update(const QString &path, const QByteArray &bytes);
    // True when an entry was removed.
    bool remove(const QString &path);
    // The copy gets the source's digest; false when the source cannot be read.
    bool copy(const QString &srcPath, const QString &copyPath);
    bool contains(const QString &path) const;
    Entry entry(const QString &path) const;
    void clear();

    // One line, entries of files inside the project only.
    QByteArray toJson() const;
    // Replaces the table by the entries of a digest file; false (and an empty table) when it
    // is no JSON object. Keys that leave the project folder are dropped.
    bool readJson(const QByteArray &json);

private:
    QString filePath(const QString &key) const;
    static QString modificationTime(const QString &path);
    bool computeLocked(const QString &key, const QByteArray &bytes);

    mutable QMutex mMutex;
    QString mProjectPath;
    QHash<QString, Entry> mEntries;
};

#endif // DIGESTTABLE_H
