/*
 * Remembers the digest of each file with the time and size it had, so that an unchanged file need
 * not be read and hashed again. A caller asks current() first and, on an empty result, calls
 * update() to hash the file and record it. Entries are keyed by path relative to the project
 * folder, so setProjectPath() has to come before lookups; files elsewhere keep their full path.
 * One mutex guards both the path and the entries. toJson() and readJson() carry the table between
 * sessions.
 */
#include "DigestTable.h"

#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

// Stops at whole seconds, so two changes within one second give the same text. Stored texts are
// compared with freshly made ones, so another format would make entries that have only the text
// look outdated.
const char *const DigestTable::kDateTimeFormat = "yyyy/MM/dd hh:mm:ss";

namespace {

const char *const kSource = "cpp/DigestTable";

} // namespace

void DigestTable::setProjectPath(const QString &projectPath)
{
    // Entries stay as they are: relative keys now mean files of the new folder until clear() or
    // readJson() replaces them.
    QMutexLocker locker(&mMutex);
    mProjectPath = projectPath;
}

// The caller must hold mMutex. With project "/p", "/p/img/a.png" becomes "img/a.png", while
// "/pq/a.png" stays whole because the prefix ends in a slash.
QString DigestTable::keyLocked(const QString &path) const
{
    const QString prefix = mProjectPath + '/';
    return !mProjectPath.isEmpty() && path.startsWith(prefix) ? path.mid(prefix.size()) : path;
}

QString DigestTable::filePathLocked(const QString &key) const
{
    return DataSupport::isAbsolutePath(key) ? key : mProjectPath + '/' + key;
}

// A missing file gives a default entry, which callers recognize by its empty datetime. The digest
// is left for the caller to fill.
DigestTable::Entry DigestTable::fileState(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Entry();
    const QDateTime modified = info.lastModified();
    return { QByteArray(), modified.toString(kDateTimeFormat), info.size(), modified.toMSecsSinceEpoch() };
}

bool DigestTable::isCurrent(const Entry &entry, const Entry &state)
{
    // Milliseconds decide when the entry has them: stored 5000 against 5400 is a change, though
    // both read as the same second. Entries without them fall back to the text, and to the size if
    // that is known.
    if (entry.modified >= 0)
        return entry.size == state.size && entry.modified == state.modified;
    return entry.datetime == state.datetime && (entry.size < 0 || entry.size == state.size);
}

// Empty for an unknown file as well as a changed one; an outdated entry stays until update()
// replaces it.
QByteArray DigestTable::current(const QString &path) const
{
    QMutexLocker locker(&mMutex);
    const QString entryKey = keyLocked(path);
    auto it = mEntries.constFind(entryKey);
    if (it == mEntries.constEnd())
        return QByteArray();
    // A vanished file keeps the digest it had.
    const Entry state = fileState(filePathLocked(entryKey));
    return state.datetime.isEmpty() || isCurrent(*it, state) ? it->digest : QByteArray();
}

// Reads and hashes outside the lock, so that a large file does not stall the other thread;
// nothing is recorded when the project changed meanwhile.
QByteArray DigestTable::update(const QString &path, const QByteArray &bytes)
{
    QString projectPath;
    QString entryKey;
    QString file;
    {
        QMutexLocker locker(&mMutex);
        projectPath = mProjectPath;
        entryKey = keyLocked(path);
        file = filePathLocked(entryKey);
    }
    QByteArray data = bytes;
    // Empty bytes mean "read the file". Bytes that are passed in must be what the file holds,
    // since time and size are taken from disk. A failed read leaves the old entry in place.
    if (data.isEmpty() && !DataSupport::readFile(file, data))
        return QByteArray();
    Entry entry = fileState(file);
    entry.digest = DataSupport::getHash(data);
    QMutexLocker locker(&mMutex);
    // The key may be relative, so after a switch of projects it would name a different file.
    if (mProjectPath != projectPath)
        return QByteArray();
    mEntries.insert(entryKey, entry);
    return entry.digest;
}

bool DigestTable::remove(const QString &path)
{
    QMutexLocker locker(&mMutex);
    return mEntries.remove(keyLocked(path)) > 0;
}

// A copy as large as its source holds the source's bytes, so its own size and milliseconds
// tell a later change of it; a copy of another size (one rewritten on the way) is digested
// again at its next lookup.
void DigestTable::insertCopy(const QString &copyPath, const QString &sourcePath, const QByteArray &digest)
{
    QMutexLocker locker(&mMutex);
    const QString copyKey = keyLocked(copyPath);
    const Entry state = fileState(filePathLocked(copyKey));
    Entry entry;
    entry.digest = digest;
    entry.datetime = QDateTime::currentDateTime().toString(kDateTimeFormat);
    // A copy of 2048 bytes from a source of 2048 takes its own size and time; one of 1990 bytes
    // keeps only the digest and the current time.
    if (!state.datetime.isEmpty() && state.size == fileState(filePathLocked(keyLocked(sourcePath))).size) {
        entry.size = state.size;
        entry.modified = state.modified;
    }
    mEntries.insert(copyKey, entry);
}

// Puts back an entry as entry() gave it, without looking at the file.
void DigestTable::restore(const QString &path, const Entry &entry)
{
    QMutexLocker locker(&mMutex);
    mEntries.insert(keyLocked(path), entry);
}

bool DigestTable::contains(const QString &path) const
{
    QMutexLocker locker(&mMutex);
    return mEntries.contains(keyLocked(path));
}

DigestTable::Entry DigestTable::entry(const QString &path) const
{
    QMutexLocker locker(&mMutex);
    // An unknown path gives a default entry; contains() tells the two apart.
    return mEntries.value(keyLocked(path));
}

void DigestTable::clear()
{
    QMutexLocker locker(&mMutex);
    mEntries.clear();
}

QByteArray DigestTable::toJson() const
{
    QMutexLocker locker(&mMutex);
    QStringList texts;
    for (auto it = mEntries.constBegin(); it != mEntries.constEnd(); ++it) {
        // Files outside the project are left out, so their digests last only as long as the table
        // in memory.
        if (DataSupport::isAbsolutePath(it.key()))
            continue;
        // Size and milliseconds follow the members every reader knows, when they are known.
        QString extra;
        if (it->size >= 0 && it->modified >= 0)
            extra = QString(",\"size\":%1,\"modified\":%2").arg(it->size).arg(it->modified);
        // All four texts are filled in by one call, so a path containing "%2" is not changed by a
        // later replacement.
        texts.append(QString("%1:{\"digest\":%2,\"datetime\":%3%4}")
                             .arg(JsonWrapper::getJsonString(it.key()),
                                  JsonWrapper::getJsonString(QString::fromLatin1(it->digest.toBase64())),
                                  JsonWrapper::getJsonString(it->datetime), extra));
    }
    return ("{" + texts.join(",") + "}").toUtf8();
}

bool DigestTable::readJson(const QByteArray &json)
{
    QMutexLocker locker(&mMutex);
    // Cleared before parsing, so a broken file leaves an empty table rather than the previous
    // entries.
    mEntries.clear();
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject()) {
        qWarning() << kSource << "DigestTable::readJson" << __LINE__ << "digest file is no JSON object";
        return false;
    }
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QJsonObject entry = it.value().toObject();
        // A missing, negative or non-numeric member becomes -1, which isCurrent() reads as
        // unknown. An entry that is no object ends up with empty texts and so never matches an
        // existing file.
        const auto number = [&entry](const char *member) {
            const QJsonValue value = entry.value(member);
            return value.isDouble() && value.toDouble() >= 0 ? static_cast<qint64>(value.toDouble()) : qint64(-1);
        };
        mEntries.insert(it.key(), { QByteArray::fromBase64(entry.value("digest").toString().toLatin1()),
                                    entry.value("datetime").toString(), number("size"), number("modified") });
    }
    return true;
}
