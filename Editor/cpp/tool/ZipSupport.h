#ifndef ZIPSUPPORT_H
#define ZIPSUPPORT_H

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <functional>
#include <memory>

class ConfinedFolder;
class QuaZip;
class QuaZipFile;
class UnpackStaging;

// Access to zip archives. The reading operations open and close the archive on each
// call; the writing side keeps one archive open between create and close. Failures
// are logged as warnings and reported through the result.
class ZipSupport
{
public:
    // The largest entry read into memory; larger or lying entries give false.
    static constexpr qint64 kMaxEntrySize = 256 * 1024 * 1024;
    // The most one call unpacks, all entries together: a small archive of highly compressed
    // entries must not fill the disk or the memory.
    static constexpr qint64 kMaxTotalSize = 1024LL * 1024 * 1024;
    // The most folders an entry may lie in below the folder it unpacks to: nesting past it is a trap
    // that costs time and leaves trees too deep to remove by hand.
    static constexpr int kMaxDepth = 64;

    ZipSupport();
    ~ZipSupport();
    ZipSupport(const ZipSupport &) = delete;
    ZipSupport &operator=(const ZipSupport &) = delete;

    // Entry names in archive order as stored; folder entries end with "/".
    QStringList getZipFilelist(const QString &zipPath) const;
    // The entry's bytes as a QByteArray, or false on any failure (missing entry,
    // damaged data, more than maxSize bytes).
    QVariant unarchiveFile(const QString &zipPath, const QString &name, qint64 maxSize = kMaxEntrySize) const;
    // Walks the entries in archive order, opening the archive once: visit gets each entry's
    // name and bytes (none for a folder entry) and returns false to stop. False when the
    // archive cannot be opened, an entry cannot be read (damaged, more than maxSize bytes),
    // the entries together hold more than maxTotal bytes or visit stopped.
    bool forEachEntry(const QString &zipPath,
                      const std::function<bool(const QString &name, const QByteArray &bytes)> &visit,
                      qint64 maxSize = kMaxEntrySize, qint64 maxTotal = kMaxTotalSize) const;
    // The bytes of those named entries the archive holds, read in one walk through it and
    // together no more than maxTotal bytes. False, and nothing, on any failure.
    bool readEntries(const QString &zipPath, const QStringList &names, QHash<QString, QByteArray> *read,
                     qint64 maxTotal = kMaxTotalSize) const;
    // As above, for the entries that wanted picks: it sees every entry name once, in archive
    // order, so it also learns the names that the archive holds.
    bool readEntries(const QString &zipPath, const std::function<bool(const QString &name)> &wanted,
                     QHash<QString, QByteArray> *read, qint64 maxTotal = kMaxTotalSize) const;
    // Extracts the listed entries under folder in one walk through the archive, streaming
    // each to its file; an entry lands at its name without the leading top, which every listed
    // name must start with. extracted, when given, is called after each with that place and
    // returns false to stop. Names that would land outside the folder are refused, and so are
    // a missing name and more than maxTotal bytes in all. On failure everything this call
    // created is removed again and files that existed before keep their content: the entries
    // are unpacked beside them first and moved into place only when all of them were read.
    // Names deeper than kMaxDepth are refused before anything is written.
    bool unarchiveFilelist(const QString &zipPath, const QString &folder, const QStringList &names,
                           qint64 maxTotal = kMaxTotalSize,
                           const std::function<bool(const QString &place)> &extracted = {},
                           const QString &top = QString()) const;
    // Whether the last reading call failed because the entries together held more than it
    // allowed.
    bool totalExceeded() const { return mTotalExceeded; }
    // The text telling the user that the archive unpacks to more than is allowed.
    static QString tooLargeMessage(const QString &zipPath, qint64 maxTotal = kMaxTotalSize);
    // Whether an entry name lies in more than kMaxDepth folders.
    static bool tooDeep(const QString &name);
    // The text telling the user that the archive's folders nest deeper than is allowed.
    static QString tooDeepMessage(const QString &zipPath);
    // Why the last unpacking was refused as too large or too deep; empty for other failures.
    QString refusalMessage(const QString &zipPath, qint64 maxTotal = kMaxTotalSize) const;

    // Starts a new archive; it replaces the file at the path only when closed
    // successfully, so a failed export never leaves a half-written archive there.
    bool create(const QString &zipPath);
    // Adds the file's contents under the entry name, deflated, stamped with the
    // file's time.
    bool addFile(const QString &name, const QString &filePath);
    // Adds bytes under the entry name, deflated.
    bool addData(const QString &name, const QByteArray &bytes);
    // Adds a folder entry; the name ends with "/". Stored without compression.
    bool addFolder(const QString &name);
    bool close();

    // Writes a whole archive of the named files and folders (names ending with "/") below the
    // base folder; false, and no archive, on the first failure.
    static bool archiveFileList(const QString &zipPath, const QString &baseFolder, const QStringList &names);
    // Every folder ("name/") and file below the folder, relative to base (the folder itself
    // by default), each folder before its content; empty for a missing folder.
    static QStringList getFileList(const QString &folder, const QString &base = QString());

private:
    void discardArchive();
    bool writeEntry(const QString &name, const QByteArray &bytes, bool deflated);
    bool acceptsNames(const QStringList &names, const QString &top) const;
    bool unpackStaged(const QString &zipPath, UnpackStaging &staging, const QStringList &names, qint64 maxTotal,
                      const std::function<bool(const QString &place)> &extracted, const QString &top,
                      ConfinedFolder &target) const;

    std::unique_ptr<QuaZip> mZip;
    mutable bool mTotalExceeded = false;
    mutable bool mDepthExceeded = false;
    QString mName;
    QString mTempName;
};

#endif // ZIPSUPPORT_H
