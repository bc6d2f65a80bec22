#include "ZipSupport.h"

#include "ConfinedFolder.h"
#include "UnpackStaging.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <cstdio>
#include <functional>

namespace {

const char *const kSource = "cpp/tool/ZipSupport";
const qint64 kChunkSize = 10240;
// A warning about missing entries names a few of them.
const int kNamesWarned = 5;
const int kNameWarned = 100;

// Windows-made archives may separate with backslashes, so both count when looking
// for a way out of the target folder.
bool leavesFolder(const QString &name)
{
    const QString path = QString(name).replace('\\', '/');
    const bool absolute = path.startsWith('/') || (path.size() >= 2 && path.at(1) == ':');
    return path.isEmpty() || absolute || path.split('/').contains("..");
}

// What one call may still unpack, all entries together; spending past it fails the call and
// marks it as exceeded.
class Budget
{
public:
    Budget(qint64 total, bool *exceeded)
        : mLeft(total)
        , mExceeded(exceeded)
    {
        *mExceeded = false;
    }

    bool spend(qint64 n, const QString &name, const char *function)
    {
        if (n <= mLeft) {
            mLeft -= n;
            return true;
        }
        *mExceeded = true;
        qWarning() << kSource << function << __LINE__ << "the archive unpacks to too much at" << name;
        return false;
    }

    // The entry's stored size is checked before reading, the bytes read as they come.
    bool allows(qint64 n, const QString &name, const char *function) const
    {
        if (n <= mLeft)
            return true;
        *mExceeded = true;
        qWarning() << kSource << function << __LINE__ << "the archive unpacks to too much at" << name << n;
        return false;
    }

private:
    qint64 mLeft;
    bool *mExceeded;
};

// The first few names, each cut short: a warning stays a line.
QStringList fewNames(const QStringList &names)
{
    QStringList few;
    for (const QString &name : names.mid(0, kNamesWarned))
        few.append(name.size() > kNameWarned ? name.left(kNameWarned) + "..." : name);
    return few;
}

// The current entry's name whole: QuaZip's own name getters cut names at 256 bytes.
QString currentName(QuaZip &zip)
{
    QuaZipFileInfo64 info;
    return zip.getCurrentFileInfo(&info) ? info.name : QString();
}

// Visits the entries in archive order, each being the archive's current entry in turn; false
// when visit stops or the archive's directory is damaged.
bool walk(QuaZip &zip, const char *function, const std::function<bool(const QString &name)> &visit)
{
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        if (!visit(currentName(zip)))
            return false;
    }
    const bool ok = zip.getZipError() == UNZ_OK;
    if (!ok)
        qWarning() << kSource << function << __LINE__ << "zip.getZipError" << zip.getZipError();
    return ok;
}

// Entries may carry any mode; keep the file ours to read and replace, and never
// writable for everyone.
QFile::Permissions safePermissions(QFile::Permissions stored)
{
    return (stored | QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser) & ~QFile::WriteOther;
}

bool extractFolder(ConfinedFolder &extraction, const QString &target)
{
    if (!extraction.makeFolderInside(target)) {
        qWarning() << kSource << "ZipSupport::unarchiveFilelist" << __LINE__ << "mkpath failed" << target;
        return false;
    }
    return true;
}

// Opens the archive's current entry; a file made without a name opens that one.
bool openCurrent(QuaZipFile &file, const QString &name, const char *function)
{
    if (!file.open(QIODevice::ReadOnly) || file.getZipError() != UNZ_OK) {
        qWarning() << kSource << function << __LINE__ << "file.open failed" << name;
        return false;
    }
    return true;
}

bool openEntry(QuaZip &zip, QuaZipFile &file, const QString &name, const char *function)
{
    if (!zip.setCurrentFile(name)) {
        qWarning() << kSource << function << __LINE__ << "file.open failed, no entry" << name;
        return false;
    }
    return openCurrent(file, name, function);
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

// Reads the open entry whole into bytes, refusing more than maxSize or than the budget left.
bool readBounded(QuaZipFile &file, const QString &name, qint64 maxSize, Budget &budget, const char *function,
                 QByteArray *bytes)
{
    // The stored size comes from the archive and may lie; never allocate by it.
    if (file.usize() > maxSize) {
        qWarning() << kSource << function << __LINE__ << "entry too large" << name << file.usize();
        return false;
    }
    if (!budget.allows(file.usize(), name, function))
        return false;
    const auto append = [&](const char *chunk, qint64 n) {
        if (bytes->size() + n > maxSize) {
            qWarning() << kSource << function << __LINE__ << "entry too large" << name;
            return false;
        }
        if (!budget.spend(n, name, function))
            return false;
        bytes->append(chunk, static_cast<int>(n));
        return true;
    };
    return readEntry(file, function, append);
}

// The archive's current entry is written beside the target and renamed over it only when it
// was read whole and its checksum matched.
bool extractFile(QuaZip &zip, ConfinedFolder &extraction, const QString &name, const QString &target, Budget &budget)
{
    const char *const function = "ZipSupport::unarchiveFilelist";
    const QString parent = QFileInfo(target).path();
    if (!extraction.makeFolderInside(parent) || QFileInfo(target).isSymLink()) {
        qWarning() << kSource << function << __LINE__ << "refused" << name;
        return false;
    }
    QuaZipFile file(&zip);
    if (!openCurrent(file, name, function) || !budget.allows(file.usize(), name, function))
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
        if (!budget.spend(n, name, function))
            return false;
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
    // A folder that keeps no permissions (another file system) leaves the file as it is; the
    // caller that needs them (a program to run) checks the file itself.
    const QFile::Permissions stored = info.getPermissions();
    if (stored != QFile::Permissions() && !QFile::setPermissions(target, safePermissions(stored)))
        qWarning() << kSource << function << __LINE__ << "failed to setPermissions" << target << stored;
    return true;
}

// The entry lands at place, its name below the folder.
bool extractEntry(QuaZip &zip, ConfinedFolder &extraction, const QString &name, const QString &place, Budget &budget)
{
    qDebug() << kSource << "ZipSupport::unarchiveFilelist" << __LINE__ << name;
    if (leavesFolder(place)) {
        qWarning() << kSource << "ZipSupport::unarchiveFilelist" << __LINE__ << "refused" << name;
        return false;
    }
    const QString target = QString("%1/%2").arg(extraction.folder(), place);
    if (place.endsWith('/'))
        return extractFolder(extraction, target);
    return extractFile(zip, extraction, name, target, budget);
}

// Moves the staged entries to their places in the target, in archive order; a file that is
// there is set aside in the staging folder, so that a rollback of the target puts it back, and
// so that the next unpacking does when this one is killed halfway.
bool moveIntoPlace(UnpackStaging &staging, const QStringList &places, ConfinedFolder &target)
{
    if (!staging.beginMoves(places))
        return false;
    for (int i = 0; i < places.size(); i++) {
        const QString &place = places.at(i);
        const QString path = QString("%1/%2").arg(target.folder(), place);
        const bool moved = place.endsWith('/')
                ? target.makeFolderInside(path)
                : target.moveFileInside(QString("%1/%2").arg(staging.filesFolder(), place), path, staging.keptPath(i));
        if (!moved) {
            qWarning() << kSource << "ZipSupport::unarchiveFilelist" << __LINE__ << "refused" << fewNames({ place });
            return false;
        }
    }
    return staging.finishMoves();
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
    QStringList names;
    const bool walked = walk(zip, "ZipSupport::getZipFilelist", [&](const QString &name) {
        names.append(name);
        return true;
    });
    zip.close();
    return walked ? names : QStringList();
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
    // One entry: its own bound is the whole budget.
    Budget budget(maxSize, &mTotalExceeded);
    QByteArray bytes;
    if (!readBounded(file, name, maxSize, budget, function, &bytes))
        return false;
    zip.close();
    return bytes;
}

bool ZipSupport::forEachEntry(const QString &zipPath,
                              const std::function<bool(const QString &name, const QByteArray &bytes)> &visit,
                              qint64 maxSize, qint64 maxTotal) const
{
    const char *const function = "ZipSupport::forEachEntry";
    Budget budget(maxTotal, &mTotalExceeded);
    QuaZip zip(zipPath);
    if (!zip.open(QuaZip::mdUnzip)) {
        qWarning() << kSource << function << __LINE__ << "failed to zip.open" << zipPath;
        return false;
    }
    const bool ok = walk(zip, function, [&](const QString &name) {
        QByteArray bytes;
        if (!name.endsWith('/')) {
            QuaZipFile file(&zip);
            if (!openCurrent(file, name, function) || !readBounded(file, name, maxSize, budget, function, &bytes))
                return false;
        }
        return visit(name, bytes);
    });
    zip.close();
    return ok;
}

bool ZipSupport::readEntries(const QString &zipPath, const QStringList &names, QHash<QString, QByteArray> *read,
                             qint64 maxTotal) const
{
    const QSet<QString> wanted(names.begin(), names.end());
    return readEntries(zipPath, [&](const QString &name) { return wanted.contains(name); }, read, maxTotal);
}

bool ZipSupport::readEntries(const QString &zipPath, const std::function<bool(const QString &name)> &wanted,
                             QHash<QString, QByteArray> *read, qint64 maxTotal) const
{
    const char *const function = "ZipSupport::readEntries";
    Budget budget(maxTotal, &mTotalExceeded);
    read->clear();
    QuaZip zip(zipPath);
    if (!zip.open(QuaZip::mdUnzip)) {
        qWarning() << kSource << function << __LINE__ << "failed to zip.open" << zipPath;
        return false;
    }
    const bool ok = walk(zip, function, [&](const QString &name) {
        // The first entry of a name is the one read, as a look-up by name finds it.
        if (!wanted(name) || read->contains(name))
            return true;
        QuaZipFile file(&zip);
        QByteArray bytes;
        if (!openCurrent(file, name, function) || !readBounded(file, name, kMaxEntrySize, budget, function, &bytes))
            return false;
        read->insert(name, bytes);
        return true;
    });
    zip.close();
    if (!ok)
        read->clear();
    return ok;
}

bool ZipSupport::tooDeep(const QString &name)
{
    return name.count('/') - (name.endsWith('/') ? 1 : 0) > kMaxDepth;
}

bool ZipSupport::acceptsNames(const QStringList &names, const QString &top) const
{
    const char *const function = "ZipSupport::unarchiveFilelist";
    mDepthExceeded = false;
    for (const QString &name : names) {
        if (!name.startsWith(top) || leavesFolder(name.mid(top.size()))) {
            qWarning() << kSource << function << __LINE__ << "refused" << fewNames({ name });
            return false;
        }
        if (tooDeep(name.mid(top.size()))) {
            mDepthExceeded = true;
            qWarning() << kSource << function << __LINE__ << "refused, too deep" << fewNames({ name });
            return false;
        }
    }
    return true;
}

bool ZipSupport::unarchiveFilelist(const QString &zipPath, const QString &folder, const QStringList &names,
                                   qint64 maxTotal, const std::function<bool(const QString &place)> &extracted,
                                   const QString &top) const
{
    const char *const function = "ZipSupport::unarchiveFilelist";
    mTotalExceeded = false;
    // Every name is checked before anything is written, so a refusal leaves no trace.
    if (!acceptsNames(names, top))
        return false;
    ConfinedFolder target(folder);
    if (!target.makeTargetFolder()) {
        qWarning() << kSource << function << __LINE__ << "mkpath failed" << folder;
        target.rollback();
        return false;
    }
    // What an unpacking into the folder that was killed halfway set aside goes back first.
    UnpackStaging::recoverLeftovers(target.folder());
    bool ok = false;
    {
        // The entries land in a staging folder first and move into place only when every one
        // was read whole, so a failure leaves what the target held as it was.
        UnpackStaging staging(target.folder());
        if (!staging.isValid())
            qWarning() << kSource << function << __LINE__ << "no staging folder" << staging.errorString();
        ok = staging.isValid() && unpackStaged(zipPath, staging, names, maxTotal, extracted, top, target);
        // Files set aside that could not be put back stay in the staging folder, for the next
        // unpacking to try again.
        if (!ok && !target.rollbackFiles())
            staging.keep();
    }
    if (!ok)
        target.rollback();
    return ok;
}

bool ZipSupport::unpackStaged(const QString &zipPath, UnpackStaging &staging, const QStringList &names,
                              qint64 maxTotal, const std::function<bool(const QString &place)> &extracted,
                              const QString &top, ConfinedFolder &target) const
{
    const char *const function = "ZipSupport::unarchiveFilelist";
    Budget budget(maxTotal, &mTotalExceeded);
    ConfinedFolder staged(staging.filesFolder());
    if (!staged.makeTargetFolder()) {
        qWarning() << kSource << function << __LINE__ << "mkpath failed" << staging.path();
        return false;
    }
    QuaZip zip(zipPath);
    if (!zip.open(QuaZip::mdUnzip)) {
        qWarning() << kSource << function << __LINE__ << "failed to zip.open" << zipPath;
        return false;
    }
    // One walk: looking every name up again walks the archive's directory once per name.
    QSet<QString> left(names.begin(), names.end());
    QStringList places;
    const bool walked = walk(zip, function, [&](const QString &name) {
        if (!left.remove(name))
            return true;
        const QString place = name.mid(top.size());
        places.append(place);
        return extractEntry(zip, staged, name, place, budget) && (!extracted || extracted(place));
    });
    zip.close();
    if (walked && !left.isEmpty())
        qWarning() << kSource << function << __LINE__ << left.size() << "names not in the archive, among them"
                   << fewNames(left.values());
    return walked && left.isEmpty() && moveIntoPlace(staging, places, target);
}

QString ZipSupport::tooDeepMessage(const QString &zipPath)
{
    return QCoreApplication::translate("ZipSupport", "%1 holds folders more than %2 levels deep, so it was not unpacked.")
            .arg(QDir::toNativeSeparators(zipPath))
            .arg(kMaxDepth);
}

QString ZipSupport::refusalMessage(const QString &zipPath, qint64 maxTotal) const
{
    if (mTotalExceeded)
        return tooLargeMessage(zipPath, maxTotal);
    return mDepthExceeded ? tooDeepMessage(zipPath) : QString();
}

QString ZipSupport::tooLargeMessage(const QString &zipPath, qint64 maxTotal)
{
    return QCoreApplication::translate("ZipSupport", "%1 unpacks to more than %2 MB, so it was not unpacked.")
            .arg(QDir::toNativeSeparators(zipPath))
            .arg(maxTotal / (1024 * 1024));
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

bool ZipSupport::addFile(const QString &name, const QString &filePath)
{
    if (!mZip) {
        qWarning() << kSource << "ZipSupport::addFile" << __LINE__ << "no archive open" << name;
        return false;
    }
    QFile in(filePath);
    if (!in.open(QIODevice::ReadOnly)) {
        qWarning() << kSource << "ZipSupport::addFile" << __LINE__ << "failed to inFile.open" << filePath;
        return false;
    }
    QuaZipFile out(mZip.get());
    if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(name, filePath))) {
        qWarning() << kSource << "ZipSupport::addFile" << __LINE__ << "file.open failed" << name;
        return false;
    }
    char buffer[kChunkSize];
    bool ok = true;
    while (ok && !in.atEnd()) {
        // A read that gives nothing before the end (a file cut short meanwhile) ends the copy.
        const qint64 n = in.read(buffer, kChunkSize);
        ok = n > 0 && out.write(buffer, n) == n;
    }
    out.close();
    if (!ok || out.getZipError() != ZIP_OK) {
        qWarning() << kSource << "ZipSupport::addFile" << __LINE__ << "failed to write" << name << out.getZipError();
        return false;
    }
    return true;
}

bool ZipSupport::addData(const QString &name, const QByteArray &bytes)
{
    return writeEntry(name, bytes, true);
}

bool ZipSupport::addFolder(const QString &name)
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
        const bool added = name.endsWith('/') ? zip.addFolder(name) : zip.addFile(name, baseFolder + '/' + name);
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
