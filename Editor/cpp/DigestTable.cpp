#include "DigestTable.h"

#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

const char *const DigestTable::kDateTimeFormat = "yyyy/MM/dd hh:mm:ss";

namespace {

const char *const kSource = "cpp/DigestTable";

// A key from a digest file must name a file inside the project folder.
bool isConfinedKey(const QString &key)
{
    if (key.isEmpty() || DataSupport::isAbsolutePath(key) || key.startsWith('\\'))
        return false;
    const QString clean = QDir::cleanPath(key);
    return clean != ".." && !clean.startsWith("../") && clean == key;
}

} // namespace

void DigestTable::setProjectPath(const QString &projectPath)
{
    QMutexLocker locker(&mMutex);
    mProjectPath = projectPath;
}

QString DigestTable::key(const QString &path) const
{
    const QString prefix = mProjectPath + '/';
    return !mProjectPath.isEmpty() && path.startsWith(prefix) ? path.mid(prefix.size()) : path;
}

QString DigestTable::filePath(const QString &key) const
{
    return DataSupport::isAbsolutePath(key) ? key : mProjectPath + '/' + key;
}

QString DigestTable::modificationTime(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.lastModified().toString(kDateTimeFormat) : QString();
}

QByteArray DigestTable::get(const QString &path)
{
    qDebug() << kSource << "DigestTable::get" << __LINE__ << path;
    QMutexLocker locker(&mMutex);
    const QString entryKey = key(path);
    auto it = mEntries.constFind(entryKey);
    // A file written since its digest was taken needs a new one.
    const bool stale = it != mEntries.constEnd() && it->datetime != modificationTime(filePath(entryKey))
            && DataSupport::fileExists(filePath(entryKey));
    if ((it == mEntries.constEnd() || stale) && !computeLocked(entryKey, QByteArray()))
        return QByteArray();
    return mEntries.value(entryKey).digest;
}

bool DigestTable::update(const QString &path, const QByteArray &bytes)
{
    qDebug() << kSource << "DigestTable::update" << __LINE__ << path;
    QMutexLocker locker(&mMutex);
    return computeLocked(key(path), bytes);
}

bool DigestTable::computeLocked(const QString &entryKey, const QByteArray &bytes)
{
    const QString file = filePath(entryKey);
    QByteArray data = bytes;
    if (data.isEmpty() && !DataSupport::readFile(file, data))
        return false;
    mEntries.insert(entryKey, { DataSupport::getHash(data), modificationTime(file) });
    return true;
}

bool DigestTable::remove(const QString &path)
{
    qDebug() << kSource << "DigestTable::remove" << __LINE__ << path;
    QMutexLocker locker(&mMutex);
    return mEntries.remove(key(path)) > 0;
}

bool DigestTable::copy(const QString &srcPath, const QString &copyPath)
{
    const QByteArray digest = get(srcPath);
    if (digest.isEmpty())
        return false;
    QMutexLocker locker(&mMutex);
    const QString copyKey = key(copyPath);
    // The copy's own time stamp, so that the entry does not look stale at once.
    QString datetime = modificationTime(filePath(copyKey));
    if (datetime.isEmpty())
        datetime = QDateTime::currentDateTime().toString(kDateTimeFormat);
    mEntries.insert(copyKey, { digest, datetime });
    return true;
}

bool DigestTable::contains(const QString &path) const
{
    QMutexLocker locker(&mMutex);
    return mEntries.contains(key(path));
}

DigestTable::Entry DigestTable::entry(const QString &path) const
{
    QMutexLocker locker(&mMutex);
    return mEntries.value(key(path));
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
        if (DataSupport::isAbsolutePath(it.key()))
            continue;
        texts.append(QString("%1:{\"digest\":%2,\"datetime\":%3}")
                             .arg(JsonWrapper::getJsonString(it.key()),
                                  JsonWrapper::getJsonString(QString::fromLatin1(it->digest.toBase64())),
                                  JsonWrapper::getJsonString(it->datetime)));
    }
    return ("{" + texts.join(",") + "}").toUtf8();
}

bool DigestTable::readJson(const QByteArray &json)
{
    QMutexLocker locker(&mMutex);
    mEntries.clear();
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject()) {
        qWarning() << kSource << "DigestTable::readJson" << __LINE__ << "digest file is no JSON object";
        return false;
    }
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!isConfinedKey(it.key())) {
            qWarning() << kSource << "DigestTable::readJson" << __LINE__ << "refused outside the project" << it.key();
            continue;
        }
        const QJsonObject entry = it.value().toObject();
        mEntries.insert(it.key(), { QByteArray::fromBase64(entry.value("digest").toString().toLatin1()),
                                    entry.value("datetime").toString() });
    }
    return true;
}
