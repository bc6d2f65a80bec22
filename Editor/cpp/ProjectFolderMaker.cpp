/*
 * Creates project folders on disk in two ways: by unpacking a template archive and by copying an
 * existing project folder, which is then saved as the open project. Unpacking checks the name, the
 * destination and the archive's entry list before it makes anything, then writes entry by entry
 * through one ConfinedFolder, which is rolled back on failure. Copying counts the source first to
 * set the progress total, walks it recursively, and points the open project at the copy before
 * saving. Error texts and progress go out through the Report callbacks, while details go to the
 * log.
 */
#include "ProjectFolderMaker.h"

#include "ProjectData.h"
#include "tool/ConfinedFolder.h"
#include "tool/DataSupport.h"
#include "tool/ZipSupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

const char *const kSource = "ProjectFolderMaker.cpp";

// The common top folder of the entries ("Name/"), when the archive holds its project one
// level down; empty when the project lies at the archive's top.
QString topFolderOf(const QStringList &entries)
{
    if (entries.contains("data/project.json"))
        return QString();
    // The list must not be empty, since first() needs an element. createProjectByZipFilename turns
    // an empty archive away before it calls this.
    const int slash = entries.first().indexOf('/');
    if (slash <= 0)
        return QString();
    // For "Name/readme.txt" the slash is at 4 and left(5) gives "Name/". The slash is kept so that
    // "Name2/x" does not pass as an entry of the same folder.
    const QString top = entries.first().left(slash + 1);
    for (const QString &entry : entries) {
        if (!entry.startsWith(top))
            return QString();
    }
    // A shared folder counts only when the project data lies directly below it. Otherwise nothing
    // is stripped and the entries keep their full names.
    return entries.contains(top + "data/project.json") ? top : QString();
}

// The project data of a new project, with the given title.
bool retitle(QByteArray *bytes, const QString &title)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    QJsonObject root = document.object();
    if (!root.value("gameInformation").isObject())
        return false;
    // JSON objects are values, so this is a copy. The new title reaches the bytes only because the
    // copy is put back into root and root is written out again. Until that last step the caller's
    // bytes are unchanged, also on failure.
    QJsonObject information = root.value("gameInformation").toObject();
    information.insert("title", title);
    root.insert("gameInformation", information);
    *bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    return true;
}

// copyDirRecur returns either a bool or an error text, and a QVariant holding such a text would
// convert to true. The type therefore has to be checked before the value.
bool isTrue(const QVariant &result)
{
    return result.type() == QVariant::Bool && result.toBool();
}

} // namespace

ProjectFolderMaker::ProjectFolderMaker(Report report)
    : mReport(std::move(report))
    , mMaxTotalSize(ZipSupport::kMaxTotalSize)
{
}

// Type 0 selects the side view archive and any other number the top view one, so an unknown type
// still yields a file name.
QString ProjectFolderMaker::templateFilename(int gameType)
{
    // Beside the editor, wherever it was started from.
    return QString("%1/resource/%2.zip")
            .arg(QCoreApplication::applicationDirPath(), gameType != 0 ? "TopViewAction" : "SideViewAction");
}

bool ProjectFolderMaker::createProjectByGameType(const QString &projectName, const QString &projectBasePath,
                                                 int gameType, const QString &gameTitle)
{
    return createProjectByZipFilename(projectName, projectBasePath, templateFilename(gameType), gameTitle);
}

// why goes to the log only, and the user sees error or the general text. It always returns false,
// so a caller can report and leave in one statement.
bool ProjectFolderMaker::failCreation(const QString &why, const QString &error)
{
    qWarning() << kSource << "ProjectFolderMaker::createProjectByZipFilename" << why;
    mReport.setError(error.isEmpty() ? ProjectData::tr("Failed to create a new project") : error);
    return false;
}

bool ProjectFolderMaker::createProjectByZipFilename(const QString &projectName, const QString &projectBasePath,
                                                    const QString &zipFilename, const QString &gameTitle)
{
    qDebug() << kSource << "ProjectFolderMaker::createProjectByZipFilename" << __LINE__ << gameTitle << zipFilename;
    // Clears the text of an earlier run, so that an error found afterwards belongs to this call.
    mReport.setError(QString());
    // The name is one folder below the base folder, never a path of its own.
    if (!DataSupport::isConfinedName(projectName) || projectName.contains('/'))
        return failCreation("bad project name " + projectName);
    const QString projectPath = QDir::cleanPath(projectBasePath + '/' + projectName);
    // A new project never replaces one that is there.
    if (holdsProject(projectPath))
        return failCreation("a project is there already " + projectPath);
    ZipSupport zip;
    const QStringList entries = zip.getZipFilelist(zipFilename);
    if (entries.isEmpty())
        return failCreation("Zip is empty " + zipFilename);
    // A trap of nested folders is refused before anything is made.
    if (std::any_of(entries.cbegin(), entries.cend(), &ZipSupport::tooDeep)) {
        qWarning() << kSource << "ProjectFolderMaker::createProjectByZipFilename" << "too deep" << zipFilename;
        mReport.setError(ZipSupport::tooDeepMessage(zipFilename));
        return false;
    }
    // The first step that touches the disk. From here on, every failure has to roll back before it
    // returns, while the checks above can simply leave.
    ConfinedFolder folder(projectPath);
    if (!folder.makeTargetFolder()) {
        folder.rollback();
        return failCreation("mkdir failed " + projectPath);
    }
    const QString top = topFolderOf(entries);
    mReport.setMax(entries.size());
    // One walk through the archive: reopening it for every entry costs a minute for a large one.
    QString failure;
    // The walk's own result does not say why it ended, so the reason is left in failure and read
    // after forEachEntry has returned false.
    const auto unpack = [&](const QString &entry, const QByteArray &data) {
        // With top "Name/", the entry "Name/data/project.json" becomes "data/project.json". An
        // empty top removes nothing.
        failure = unpackEntry(folder, entry, entry.mid(top.size()), data, gameTitle);
        if (!failure.isEmpty())
            return false;
        // Files count; folder entries only make room for them.
        if (!entry.endsWith('/'))
            mReport.addCount();
        return true;
    };
    if (!zip.forEachEntry(zipFilename, unpack, ZipSupport::kMaxEntrySize, mMaxTotalSize)) {
        // Nothing half-made stays behind.
        folder.rollback();
        // Asked before failure is looked at, because exceeding the total has its own message that
        // names the limit.
        if (zip.totalExceeded()) {
            qWarning() << kSource << "ProjectFolderMaker::createProjectByZipFilename" << "too large" << zipFilename;
            mReport.setError(ZipSupport::tooLargeMessage(zipFilename, mMaxTotalSize));
            return false;
        }
        // An empty failure means that no entry was refused and the walk ended by itself, so the
        // archive is reported as unreadable.
        return failCreation(failure.isEmpty() ? "unreadable archive " + zipFilename : failure,
                            QCoreApplication::translate("ProjectDataWorker", "Failed to create a new project"));
    }
    return true;
}

bool ProjectFolderMaker::holdsProject(const QString &projectPath)
{
    const QFileInfo projectFile(projectPath + '/' + QString(ProjectData::kProjectFileName));
    const QFileInfo projectData(projectPath + "/data/project.json");
    // exists() follows links and is false for a link whose target is gone. isSymLink() catches
    // that case, so a dangling link also counts as a project.
    return projectFile.exists() || projectFile.isSymLink() || projectData.exists() || projectData.isSymLink();
}

QString ProjectFolderMaker::unpackEntry(ConfinedFolder &folder, const QString &entry, const QString &name,
                                        const QByteArray &data, const QString &gameTitle)
{
    // The entry of the top folder itself is empty once its prefix is removed. The project folder
    // already stands for it, so this is a success.
    if (name.isEmpty())
        return QString();
    // The check is made on the shortened name, since that is what the target path is built from.
    // The log shows the entry as the archive spells it.
    if (!DataSupport::isConfinedName(name))
        return "refused entry " + entry;
    const QString target = folder.folder() + '/' + name;
    if (name.endsWith('/'))
        return folder.makeFolderInside(target) ? QString() : "mkdir refused " + target;
    QByteArray bytes = data;
    // Just this one entry is changed. If it is no JSON object or lacks a gameInformation object,
    // the whole creation fails instead of leaving a project without its title.
    if (name == "data/project.json" && !retitle(&bytes, gameTitle))
        return "no project data " + entry;
    // Every write stays inside the project, links resolved, and replaces nothing there.
    return folder.writeNewFile(target, bytes) ? QString() : "write refused " + target;
}

int ProjectFolderMaker::countUpDirRecur(const QString &path, const QStringList &excludes, bool countExcludedFolders)
{
    // Paths are compared as text, so an exclude must be spelled as the walk builds it: the
    // starting path, then '/' and each folder name.
    if (excludes.contains(path))
        return 0;
    const QDir folder(path);
    if (!folder.exists()) {
        qWarning() << kSource << "ProjectFolderMaker::countUpDirRecur" << __LINE__ << "failed" << path;
        return -1;
    }
    int count = 0;
    for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const int below = countUpDirRecur(path + '/' + name, excludes, countExcludedFolders);
        // A -1 from below is passed up at once, as adding it to the count would hide the failure.
        if (below < 0)
            return below;
        // Take "data" with two files and an excluded "save": data adds 2 + 1, and save adds 0 + 1
        // when excluded folders count, giving 4, or nothing when they do not, giving 3.
        if (countExcludedFolders || !excludes.contains(path + '/' + name))
            count += below + 1;
    }
    return count + folder.entryList(QDir::Files | QDir::Hidden).size();
}

QVariant ProjectFolderMaker::copyDirRecur(const QString &srcPath, const QString &dstPath, const QStringList &excludes)
{
    // Excludes are destination paths here, unlike in countUpDirRecur. The calling level has
    // already made the folder, so returning at this point leaves it present but empty.
    if (excludes.contains(dstPath))
        return true;
    const QDir source(srcPath);
    if (!source.exists()) {
        qWarning() << kSource << "ProjectFolderMaker::copyDirRecur" << __LINE__ << "failed" << srcPath;
        return false;
    }
    for (const QString &name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!QDir().mkpath(dstPath + '/' + name)) {
            qWarning() << kSource << "ProjectFolderMaker::copyDirRecur" << __LINE__ << "failed" << dstPath + '/' + name;
            return ProjectData::tr("Failed to create a directory.");
        }
        mReport.addCount();
        const QVariant result = copyDirRecur(srcPath + '/' + name, dstPath + '/' + name, excludes);
        // The first failure ends the whole walk and is handed up unchanged. What was copied so far
        // stays, and clearing it is left to the caller.
        if (!isTrue(result))
            return result;
    }
    for (const QString &name : source.entryList(QDir::Files | QDir::Hidden)) {
        // QFile::copy does not overwrite, so a file already at the destination is a failure too.
        if (!QFile::copy(srcPath + '/' + name, dstPath + '/' + name)) {
            qWarning() << kSource << "ProjectFolderMaker::copyDirRecur" << __LINE__ << "failed" << srcPath + '/' + name;
            return ProjectData::tr("Failed to copy a file.");
        }
        mReport.addCount();
    }
    return true;
}

QString ProjectFolderMaker::failCopy(const QString &error)
{
    mReport.setError(error);
    return error;
}

QVariant ProjectFolderMaker::copyAndSaveProject(const QString &srcProjectPath, const QString &dstProjectPath,
                                                const QStringList &emptyFolders, const std::function<bool()> &save)
{
    mReport.setError(QString());
    // Both paths are made absolute and cleaned so that they can be compared as text. With the
    // source "/p/game", "/p/game/copy" is refused, while "/p/game2" passes because of the added
    // slash.
    const QString source = QDir::cleanPath(QFileInfo(srcProjectPath).absoluteFilePath());
    const QString destination = QDir::cleanPath(QFileInfo(dstProjectPath).absoluteFilePath());
    // The project folder itself counts as inside: copying onto itself and then clearing the
    // destination after a failure would delete the project.
    if (destination == source || destination.startsWith(source + '/'))
        return failCopy(ProjectData::tr("You cannot save under the original project directory."));
    if (!QFileInfo(destination).isDir() && !DataSupport::mkdir(destination)) {
        qWarning() << kSource << "ProjectFolderMaker::copyAndSaveProject" << __LINE__ << "failed" << destination;
        return failCopy(ProjectData::tr("Failed to create a directory."));
    }
    // A failed copy empties the destination again, so it must hold nothing of the user's.
    if (!QDir(destination).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return failCopy(ProjectData::tr("The directory it not empty."));
    // Two lists name the same folders, because the count walks the source and the copy checks
    // destination paths.
    QStringList excludes, sourceExcludes;
    for (const QString &folder : emptyFolders) {
        excludes << destination + '/' + folder;
        sourceExcludes << source + '/' + folder;
    }
    // Excluded folders are counted because the copy makes them and reports each one, which keeps
    // the total equal to the number of addCount calls.
    mReport.setMax(countUpDirRecur(source, sourceExcludes, true));
    const QVariant copied = copyDirRecur(source, destination, excludes);
    // The report gets the general text and the caller the more precise one from the walk. Removing
    // and remaking the destination leaves it as an empty folder.
    if (!isTrue(copied)) {
        DataSupport::rmdir(destination);
        DataSupport::mkdir(destination);
        mReport.setError(ProjectData::tr("Failed to copy files."));
        return copied;
    }
    ProjectData *project = ProjectData::instance();
    // Must come before save(), which takes no path of its own and relies on the project's file
    // name to write into the copy.
    project->setProjectFilename(destination + '/' + project->getProjectIdName());
    if (!save()) {
        mReport.setError(ProjectData::tr("Failed to save a project."));
        return false;
    }
    return true;
}
