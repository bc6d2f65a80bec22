#include "ProjectTemporaries.h"

#include "tool/DataSupport.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const char *const kSource = "cpp/ProjectTemporaries";

// The folders whose files the save copies into place.
const char *const kResourceFolders[] = { "img", "audio", "movies", "animations", "plugins", "fonts" };

// Removes the files of the folder whose whole name the pattern matches.
int removeMatching(const QString &folder, const QRegularExpression &pattern)
{
    int count = 0;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (!entry.isSymLink() && pattern.match(entry.fileName()).hasMatch() && DataSupport::removeFile(entry.filePath())) {
            qDebug() << kSource << "ProjectTemporaries::removeStale" << __LINE__ << "removed" << entry.filePath();
            count++;
        }
    }
    return count;
}

QStringList filesEndingWith(const QString &folder, const QString &suffix)
{
    QStringList files;
    QDirIterator it(folder, { "*" + suffix }, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Ours name a file with its own suffix ("a.png.tmp"); a link is no copy of ours.
        const QString base = it.fileName().left(it.fileName().size() - suffix.size());
        if (base.lastIndexOf('.') > 0 && !it.fileInfo().isSymLink())
            files.append(file);
    }
    return files;
}

int cleanResourceCopies(const QString &folder)
{
    int count = 0;
    // The old files first: one whose file is gone takes its name back.
    for (const QString &backup : filesEndingWith(folder, ".tmp2")) {
        const QString file = backup.left(backup.size() - 5);
        const bool restored = !QFileInfo::exists(file) && QFile::rename(backup, file);
        if (restored || DataSupport::removeFile(backup)) {
            qDebug() << kSource << "ProjectTemporaries::removeStale" << __LINE__ << (restored ? "restored" : "removed") << backup;
            count++;
        }
    }
    for (const QString &copy : filesEndingWith(folder, ".tmp")) {
        if (DataSupport::removeFile(copy))
            count++;
    }
    return count;
}

} // namespace

namespace ProjectTemporaries {

int removeStale(const QString &projectPath, const QString &projectFileName)
{
    if (projectPath.isEmpty())
        return 0;
    const QString random = "[A-Za-z0-9]{6}";
    const QString ours = QRegularExpression::escape(DataSupport::kWriteTemporaryInfix) + random;
    // The data folder is the editor's own: its older temporaries ("project.json.XXXXXX") go too.
    int count = removeMatching(projectPath + "/data",
                               QRegularExpression("^(project|digest)\\.json(\\." + random + "|" + ours + ")$"));
    // A project file of a long name has temporaries of the infix alone.
    const QString named = projectFileName.isEmpty() ? QString() : "(" + QRegularExpression::escape(projectFileName) + ")?";
    count += removeMatching(projectPath, QRegularExpression("^" + named + ours + "$"));
    for (const char *folder : kResourceFolders)
        count += cleanResourceCopies(projectPath + '/' + folder);
    return count;
}

} // namespace ProjectTemporaries
