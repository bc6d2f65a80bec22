/*
 * Creates folders and files under one root folder and keeps a journal of them, so that a failed
 * series can be undone. Folder creation starts from the deepest ancestor that exists, refuses it
 * when it leads outside the root, and then makes the missing levels. The write and move operations
 * go through that check first and then record their change. Rolling back replays the journal
 * backwards, files before folders. The target folder has to be made first, because the set of
 * known folders starts with it.
 */
#include "ConfinedFolder.h"

#include "DataSupport.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char *const kSource = "cpp/tool/ConfinedFolder";

// True when path is root or lies below it; both must be canonical.
bool isInside(const QString &root, const QString &path)
{
    // The added slash keeps "/data/out2" from counting as inside "/data/out"; a root of "/"
    // already ends in one.
    const QString prefix = root.endsWith('/') ? root : root + '/';
    return path == root || path.startsWith(prefix);
}

} // namespace

ConfinedFolder::ConfinedFolder(const QString &folder)
    : mFolder(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
{
}

bool ConfinedFolder::makeTargetFolder()
{
    // Unconfined, because the folders missing above the target lie outside it by definition.
    if (!makeFolder(mFolder, false))
        return false;
    mInside.insert(mFolder);
    return true;
}

bool ConfinedFolder::writeNewFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    // exists() follows links and is false for a dangling one, so the link test is needed as well.
    if (!makeFolderInside(target.path()) || target.exists() || target.isSymLink()) {
        qWarning() << kSource << "ConfinedFolder::writeNewFile" << __LINE__ << "refused" << path;
        return false;
    }
    if (!DataSupport::writeFile(path, bytes))
        return false;
    addFile(path);
    return true;
}

bool ConfinedFolder::moveFileInside(const QString &from, const QString &path, const QString &keepAt)
{
    const QFileInfo target(path);
    if (!makeFolderInside(target.path()) || target.isSymLink() || target.isDir()) {
        qWarning() << kSource << "ConfinedFolder::moveFileInside" << __LINE__ << "refused" << path;
        return false;
    }
    const bool existed = target.exists();
    if (existed) {
        if (!QFile::rename(path, keepAt)) {
            qWarning() << kSource << "ConfinedFolder::moveFileInside" << __LINE__ << "cannot set aside" << path;
            return false;
        }
        // Recorded before the second rename, so that if that one fails a rollback still restores
        // the old file.
        mChanges.append({ path, keepAt });
    }
    if (!QFile::rename(from, path)) {
        qWarning() << kSource << "ConfinedFolder::moveFileInside" << __LINE__ << "cannot move to" << path;
        return false;
    }
    // A replaced file already has its entry, which both removes the new file and restores the old
    // one.
    if (!existed)
        addFile(path);
    return true;
}

bool ConfinedFolder::rollbackFiles()
{
    bool all = true;
    for (auto it = mChanges.crbegin(); it != mChanges.crend(); ++it) {
        // QFile::rename does not overwrite, so the new file has to go before the kept one can
        // return.
        QFile::remove(it->path);
        if (!it->keptAt.isEmpty() && !QFile::rename(it->keptAt, it->path)) {
            qWarning() << kSource << "ConfinedFolder::rollbackFiles" << __LINE__ << "cannot put back" << it->path
                       << "kept at" << it->keptAt;
            all = false;
        }
    }
    mChanges.clear();
    return all;
}

void ConfinedFolder::rollback()
{
    rollbackFiles();
    // Newest first puts children before their parents; rmdir leaves a folder that still holds
    // something.
    for (auto it = mFolders.crbegin(); it != mFolders.crend(); ++it)
        QDir().rmdir(*it);
    mFolders.clear();
    mInside.clear();
}

bool ConfinedFolder::staysInside(const QString &path) const
{
    // canonicalFilePath is empty for a path that does not exist, which counts as outside.
    const QString root = QFileInfo(mFolder).canonicalFilePath();
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return !root.isEmpty() && !resolved.isEmpty() && isInside(root, resolved);
}

bool ConfinedFolder::makeFolder(const QString &path, bool confined)
{
    const QString clean = QDir::cleanPath(path);
    if (confined && !isInside(mFolder, clean))
        return false;
    QStringList missing;
    QString existing = clean;
    // Climbs to the nearest known or existing folder. With "/a/b" known, "/a/b/c/d" leaves
    // "/a/b/c" and "/a/b/c/d" missing, parent first.
    for (; !mInside.contains(existing) && !QFileInfo::exists(existing); existing = QFileInfo(existing).path()) {
        // A link that does not exist as a target is dangling and is refused; a path that is its
        // own parent would loop forever.
        if (QFileInfo(existing).isSymLink() || QFileInfo(existing).path() == existing)
            return false;
        missing.prepend(existing);
    }
    if (confined && !mInside.contains(existing)) {
        const QFileInfo found(existing);
        // Below a known folder, only a link can lead out.
        const bool inside = mInside.contains(found.path()) && !found.isSymLink();
        if (!found.isDir() || !(inside || staysInside(existing)))
            return false;
        mInside.insert(existing);
    }
    for (const QString &folder : qAsConst(missing)) {
        if (!QDir().mkdir(folder))
            return false;
        mFolders.append(folder);
        if (confined)
            mInside.insert(folder);
    }
    return QFileInfo(clean).isDir();
}
