#include "ZipSupport.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>

#include <QByteArray>
#include <QDebug>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <functional>

namespace {

const char *const kSource = "cpp/tool/ZipSupport";
const qint64 kChunkSize = 10240;

// True when path is root or lies below it; both must be canonical.
bool isInside(const QString &root, const QString &path)
{
    const QString prefix = root.endsWith('/') ? root : root + '/';
    return path == root || path.startsWith(prefix);
}

// Windows-made archives may separate with backslashes, so both count when looking
// for a way out of the target folder.
bool leavesFolder(const QString &name)
{
    const QString path = QString(name).replace('\\', '/');
    const bool absolute = path.startsWith('/') || (path.size() >= 2 && path.at(1) == ':');
    return path.isEmpty() || absolute || path.split('/').contains("..");
}

// Remembers what one extraction created, so that a failure removes exactly that.
class Extraction
{
public:
    explicit Extraction(const QString &folder)
        : mFolder(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
    {
    }

    const QString &folder() const { return mFolder; }

    bool makeTargetFolder() { return makeFolder(mFolder, false); }

    // Creates the missing folders down to a path in the target folder, oldest first,
    // after making sure that the part which exists does not lead out through a link.
    bool makeFolderInside(const QString &path) { return makeFolder(path, true) && staysInside(path); }

    void addFile(const QString &path) { mFiles.append(path); }

    void rollback() const
    {
        for (auto it = mFiles.crbegin(); it != mFiles.crend(); ++it)
            QFile::remove(*it);
        for (auto it = mFolders.crbegin(); it != mFolders.crend(); ++it)
            QDir().rmdir(*it);
    }

private:
    // True when path, once its links are resolved, still lies in the target folder.
    bool staysInside(const QString &path) const
    {
        const QString root = QFileInfo(mFolder).canonicalFilePath();
        const QString resolved = QFileInfo(path).canonicalFilePath();
        return !root.isEmpty() && !resolved.isEmpty() && isInside(root, resolved);
    }

    bool makeFolder(const QString &path, bool confined)
    {
        QStringList missing;
        QString existing = QDir::cleanPath(path);
        for (; !QFileInfo::exists(existing); existing = QFileInfo(existing).path()) {
            if (QFileInfo(existing).isSymLink() || QFileInfo(existing).path() == existing)
                return false;
            missing.prepend(existing);
        }
        if (confined && !staysInside(existing))
            return false;
        for (const QString &folder : qAsConst(missing)) {
            if (!QDir().mkdir(folder))
                return false;
            mFolders.append(folder);
        }
        return QFileInfo(path).isDir();
    }

    QString mFolder;
    QStringList mFolders;
    QStringList mFiles;
};

// Entries may carry any mode; keep the file ours to read and replace, and never
// writable for everyone.
QFile::Permissions safePermissions(QFile::Permissions stored)
{
    return (stored | QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser) & ~QFile::WriteOther;
}

bool extractFolder(Extraction &extraction, const QString &target)
{
    if (!extraction.makeFolderInside(target)) {
        qWarning() << kSource << "ZipSupport::unarchiveFilelist" << __LINE__ << "mkpath failed" << target;
        return false;
    }
    return true;
}

bool openEntry(QuaZip &zip, QuaZipFile &file, const QString &name, const char *function)
{
    if (!zip.setCurrentFile(name) || !file.open(QIODevice::ReadOnly) || file.getZipError() != UNZ_OK) {
        qWarning() << kSource << function << __LINE__ << "file.open failed" << name;
        return false;
    }
    return true;
}

// Reads the open entry to its end in chunks, handing each to take, then closes it.
// False when a read fails, take refuses a chunk or the data is damaged.
bool readEntry(QuaZipFile &file, const char *function, const std::function<bool(const char *, qint64)> &take)
{
    char buffer[kChunkSize];
    while (!file.atEnd()) {
        const qint64 n = file.read(buffer, kChunkSize);
        if (n <= 0) {
            qWarning() << kSource << function << __LINE__ << "failed to file.read";
            return false;
        }
        if (!take(buffer, n))
            return false;
    }
    // The checksum is compared when the entry is closed.
    if (file.getZipError() == UNZ_OK)
        file.close();
    if (file.getZipError() != UNZ_OK) {
        qWarning() << kSource << function << __LINE__ << "file.getZipError" << file.getZipError();
        return false;
    }
    return true;
}

// Reads the open entry whole into bytes, refusing more than maxSize.
bool readBounded(QuaZipFile &file, const QString &name, qint64 maxSize, const char *function, QByteArray *bytes)
{
    // The stored size comes from the archive and may lie; never allocate by it.
    if (file.usize() > maxSize) {
        qWarning() << kSource << function << __LINE__ << "entry too large" << name << file.usize();
        return false;
    }
    const auto append = [&](const char *chunk, qint64 n) {
        if (bytes->size() + n <= maxSize) {
            bytes->append(chunk, static_cast<int>(n));
            return true;
        }
        qWarning() << kSource << function << __LINE__ << "entry too large" << name;
        return false;
    };
    return readEntry(file, function, append);
}

// The file is written beside the target and renamed over it only when the entry
// was read whole and its checksum matched.
bool extractFile(QuaZip &zip, Extraction &extraction, const QString &name, const QString &target)
{
    const char *const function = "ZipSupport::unarchiveFilelist";
    const QString parent = QFileInfo(target).path();
    if (!extraction.makeFolderInside(parent) || QFileInfo(target).isSymLink()) {
        qWarning() << kSource << function << __LINE__ << "refused" << name;
        return false;
    }
    QuaZipFile file(&zip);
    if (!openEntry(zip, file, name, function))
        return false;
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info)) {
        qWarning() << kSource << function << __LINE__ << "failed zip.getCurrentFileInfo" << name;
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        qWarning() << kSource << function << __LINE__ << "failed to outFile.open" << target;
        return false;
    }
    const auto write = [&](const char *bytes, qint64 n) {
        if (out.write(bytes, n) == n)
            return true;
        qWarning() << kSource << function << __LINE__ << "failed to outFile.write" << target;
        return false;
    };
    if (!readEntry(file, function, write))
        return false;
    const bool existed = QFileInfo::exists(target);
    if (!out.commit()) {
        qWarning() << kSource << function << __LINE__ << "failed to outFile.write" << target;
        return false;
    }
    if (!existed)
        extraction.addFile(target);
    const QFile::Permissions stored = info.getPermissions();
    if (stored != QFile::Permissions())
        QFile::setPermissions(target, safePermissions(stored));
    return true;
}

bool extractEntry(QuaZip &zip, Extraction &extraction, const QString &name)
{
    qDebug() << kSource << "ZipSupport::unarchiveFilelist" << __LINE__ << name;
    if (leavesFolder(name)) {
        qWarning() << kSource << "ZipSupport::unarchiveFilelist" << __LINE__ << "refused" << name;
        return false;
    }
    const QString target = QString("%1/%2").arg(extraction.folder(), name);
    if (name.endsWith('/'))
        return extractFolder(extraction, target);
    return extractFile(zip, extraction, name, target);
}

} // namespace

ZipSupport::ZipSupport() = default;

ZipSupport::~ZipSupport()
{
    discardArchive();
}

QStringList ZipSupport::getZipFilelist(const QString &zipPath) const
{
    QuaZip zip(zipPath);
    if (!zip.open(QuaZip::mdUnzip)) {
        qWarning() << kSource << "ZipSupport::getZipFilelist" << __LINE__ << "Failed to open zip" << zipPath;
        return QStringList();
    }
    const QStringList names = zip.getFileNameList();
    zip.close();
    return names;
}

QVariant ZipSupport::unarchiveFile(const QString &zipPath, const QString &name, qint64 maxSize) const
{
    QuaZip zip(zipPath);
    if (!zip.open(QuaZip::mdUnzip)) {
        qWarning() << kSource << "ZipSupport::unarchiveFile" << __LINE__ << "failed to zip.open" << zipPath;
        return false;
    }
    const char *const function = "ZipSupport::unarchiveFile";
    QuaZipFile file(&zip);
    if (!openEntry(zip, file, name, function))
        return false;
    QByteArray bytes;
    if (!readBounded(file, name, maxSize, function, &bytes))
        return false;
    zip.close();
    return bytes;
}

bool ZipSupport::forEachEntry(const QString &zipPath,
                              const std::function<bool(const QString &name, const QByteArray &bytes)> &visit,
                              qint64 maxSize) const
{
    const char *const function = "ZipSupport::forEachEntry";
    QuaZip zip(zipPath);
    if (!zip.open(QuaZip::mdUnzip)) {
        qWarning() << kSource << function << __LINE__ << "failed to zip.open" << zipPath;
        return false;
    }
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        QByteArray bytes;
        if (!name.endsWith('/')) {
            // Without a name the entry opened is the archive's current one.
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::ReadOnly) || file.getZipError() != UNZ_OK) {
                qWarning() << kSource << function << __LINE__ << "file.open failed" << name;
                return false;
            }
            if (!readBounded(file, name, maxSize, function, &bytes))
                return false;
        }
        if (!visit(name, bytes))
            return false;
    }
    const bool ok = zip.getZipError() == UNZ_OK;
    if (!ok)
        qWarning() << kSource << function << __LINE__ << "zip.getZipError" << zip.getZipError();
    zip.close();
    return ok;
}

QFile::Permissions ZipSupport::getPermissions(const QString &zipPath, const QString &name) const
{
    QuaZip zip(zipPath);
    QuaZipFileInfo64 info;
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name) || !zip.getCurrentFileInfo(&info)) {
        qWarning() << kSource << "ZipSupport::getPermissions" << __LINE__ << "failed" << zipPath << name;
        return QFile::Permissions();
    }
    const QFile::Permissions stored = info.getPermissions();
    return stored == QFile::Permissions() ? stored : safePermissions(stored);
}

bool ZipSupport::unarchiveFilelist(const QString &zipPath, const QString &folder, const QStringList &names) const
{
    Extraction extraction(folder);
    if (!extraction.makeTargetFolder()) {
        qWarning() << kSource << "ZipSupport::unarchiveFilelist" << __LINE__ << "mkpath failed" << folder;
        extraction.rollback();
        return false;
    }
    QuaZip zip(zipPath);
    if (!zip.open(QuaZip::mdUnzip)) {
        qWarning() << kSource << "ZipSupport::unarchiveFilelist" << __LINE__ << "failed to zip.open" << zipPath;
        extraction.rollback();
        return false;
    }
    bool ok = true;
    for (const QString &name : names) {
        if (!extractEntry(zip, extraction, name)) {
            ok = false;
            break;
        }
    }
    zip.close();
    if (!ok)
        extraction.rollback();
    return ok;
}

bool ZipSupport::create(const QString &zipPath)
{
    if (mZip) {
        qWarning() << kSource << "ZipSupport::create" << __LINE__ << "already open" << mName;
        return false;
    }
    if (!QDir().mkpath(QFileInfo(zipPath).absolutePath())) {
        qWarning() << kSource << "ZipSupport::create" << __LINE__ << "mkpath failed" << zipPath;
        return false;
    }
    mName = zipPath;
    mTempName = zipPath + ".tmp";
    mZip = std::make_unique<QuaZip>(mTempName);
    mZip->setUtf8Enabled(true);
    if (!mZip->open(QuaZip::mdCreate)) {
        qWarning() << kSource << "ZipSupport::create" << __LINE__ << "failed to zip.open" << zipPath;
        discardArchive();
        return false;
    }
    return true;
}

bool ZipSupport::archive(const QString &name, const QString &filePath)
{
    if (!mZip) {
        qWarning() << kSource << "ZipSupport::archive" << __LINE__ << "no archive open" << name;
        return false;
    }
    QFile in(filePath);
    if (!in.open(QIODevice::ReadOnly)) {
        qWarning() << kSource << "ZipSupport::archive" << __LINE__ << "failed to inFile.open" << filePath;
        return false;
    }
    QuaZipFile out(mZip.get());
    if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(name, filePath))) {
        qWarning() << kSource << "ZipSupport::archive" << __LINE__ << "file.open failed" << name;
        return false;
    }
    char buffer[kChunkSize];
    bool ok = true;
    while (ok && !in.atEnd()) {
        const qint64 n = in.read(buffer, kChunkSize);
        ok = n >= 0 && out.write(buffer, n) == n;
    }
    out.close();
    if (!ok || out.getZipError() != ZIP_OK) {
        qWarning() << kSource << "ZipSupport::archive" << __LINE__ << "failed to write" << name << out.getZipError();
        return false;
    }
    return true;
}

bool ZipSupport::archiveData(const QString &name, const QByteArray &bytes)
{
    return writeEntry(name, bytes, true);
}

bool ZipSupport::archiveFolder(const QString &name)
{
    return writeEntry(name.endsWith('/') ? name : name + '/', QByteArray(), false);
}

bool ZipSupport::writeEntry(const QString &name, const QByteArray &bytes, bool deflated)
{
    if (!mZip) {
        qWarning() << kSource << "ZipSupport::writeEntry" << __LINE__ << "no archive open" << name;
        return false;
    }
    QuaZipNewInfo info(name);
    info.dateTime = QDateTime::currentDateTime();
    QuaZipFile out(mZip.get());
    if (!out.open(QIODevice::WriteOnly, info, nullptr, 0, deflated ? Z_DEFLATED : 0, Z_DEFAULT_COMPRESSION)) {
        qWarning() << kSource << "ZipSupport::writeEntry" << __LINE__ << "file.open failed" << name;
        return false;
    }
    const bool written = out.write(bytes) == bytes.size();
    out.close();
    if (!written || out.getZipError() != ZIP_OK) {
        qWarning() << kSource << "ZipSupport::writeEntry" << __LINE__ << "failed to write" << name << out.getZipError();
        return false;
    }
    return true;
}

bool ZipSupport::close()
{
    if (!mZip) {
        qWarning() << kSource << "ZipSupport::close" << __LINE__ << "no archive open";
        return false;
    }
    mZip->close();
    const int error = mZip->getZipError();
    mZip.reset();
    // rename replaces the old archive in one step.
    const bool ok = error == ZIP_OK
            && std::rename(QFile::encodeName(mTempName).constData(), QFile::encodeName(mName).constData()) == 0;
    if (!ok) {
        qWarning() << kSource << "ZipSupport::close" << __LINE__ << "failed to close" << mName << error;
        QFile::remove(mTempName);
    }
    mName.clear();
    mTempName.clear();
    return ok;
}

// Drops an unfinished archive; the file at its path stays as it was.
bool ZipSupport::archiveFileList(const QString &zipPath, const QString &baseFolder, const QStringList &names)
{
    ZipSupport zip;
    if (!zip.create(zipPath))
        return false;
    for (const QString &name : names) {
        const bool added = name.endsWith('/') ? zip.archiveFolder(name) : zip.archive(name, baseFolder + '/' + name);
        if (!added) {
            zip.discardArchive();
            return false;
        }
    }
    return zip.close();
}

QStringList ZipSupport::getFileList(const QString &folder, const QString &base)
{
    const QString root = base.isEmpty() ? folder : base;
    QStringList list;
    if (!QFileInfo(folder).isDir())
        return list;
    QString prefix = folder.mid(root.size());
    while (prefix.startsWith('/'))
        prefix.remove(0, 1);
    const QString lead = prefix.isEmpty() ? QString() : prefix + '/';
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                                             QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            list.append(lead + entry.fileName() + '/');
            list += getFileList(entry.filePath(), root);
        } else {
            list.append(lead + entry.fileName());
        }
    }
    return list;
}

void ZipSupport::discardArchive()
{
    if (!mZip)
        return;
    if (mZip->isOpen())
        mZip->close();
    mZip.reset();
    QFile::remove(mTempName);
    mName.clear();
    mTempName.clear();
}
