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
    const QString prefix = root.endsWith('/') ? root : root + '/';
    return path == root || path.startsWith(prefix);
}

} // namespace

ConfinedFolder::ConfinedFolder(const QString &folder)
    : mFolder(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
{
}

bool ConfinedFolder::writeNewFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    if (!makeFolderInside(target.path()) || target.exists() || target.isSymLink()) {
        qWarning() << kSource << "ConfinedFolder::writeNewFile" << __LINE__ << "refused" << path;
        return false;
    }
    if (!DataSupport::writeFile(path, bytes))
        return false;
    addFile(path);
    return true;
}

void ConfinedFolder::rollback() const
{
    for (auto it = mFiles.crbegin(); it != mFiles.crend(); ++it)
        QFile::remove(*it);
    for (auto it = mFolders.crbegin(); it != mFolders.crend(); ++it)
        QDir().rmdir(*it);
}

bool ConfinedFolder::staysInside(const QString &path) const
{
    const QString root = QFileInfo(mFolder).canonicalFilePath();
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return !root.isEmpty() && !resolved.isEmpty() && isInside(root, resolved);
}

bool ConfinedFolder::makeFolder(const QString &path, bool confined)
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
