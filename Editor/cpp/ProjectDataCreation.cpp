#include "ProjectData.h"

#include "EmptyProjectWriter.h"
#include "ProjectFolderMaker.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

const char *const kSource = "ProjectDataCreation.cpp";

// The folder operations, reporting to the project's own error and progress.
ProjectFolderMaker makerFor(ProjectData *project)
{
    return ProjectFolderMaker({ [project](const QString &error) { project->setError(error); },
                                [project](int max) {
                                    project->setProcessFileMax(max);
                                    project->setProcessFileCount(0);
                                },
                                [project] { project->addProcessFileCount(); } });
}

bool succeeded(const QVariant &result)
{
    return result.type() == QVariant::Bool && result.toBool();
}

} // namespace

bool ProjectData::createProject(const QString &projectName, const QString &projectBasePath, const QString &settings)
{
    return reportCreated(EmptyProjectWriter(projectName, projectBasePath, settings).write());
}

bool ProjectData::reportCreated(bool created)
{
    if (created)
        emit projectCreated();
    return created;
}

bool ProjectData::createProjectByGameType(const QString &projectName, const QString &projectBasePath, int gameType,
                                          const QString &gameTitle)
{
    qDebug() << kSource << "ProjectData::createProjectByGameType" << __LINE__ << projectName << projectBasePath
             << gameType << gameTitle;
    return reportCreated(makerFor(this).createProjectByGameType(projectName, projectBasePath, gameType, gameTitle));
}

void ProjectData::createProjectByGameTypeAsync(const QString &projectName, const QString &projectBasePath,
                                               int gameType, const QString &gameTitle)
{
    qDebug() << kSource << "ProjectData::createProjectByGameTypeAsync" << __LINE__ << projectName;
    if (createProjectByGameType(projectName, projectBasePath, gameType, gameTitle))
        emit finished();
}

bool ProjectData::createProjectByZipFilename(const QString &projectName, const QString &projectBasePath,
                                             const QString &zipFilename, const QString &gameTitle)
{
    return reportCreated(makerFor(this).createProjectByZipFilename(projectName, projectBasePath, zipFilename, gameTitle));
}

void ProjectData::createProjectByZipFilenameAsync(const QString &projectName, const QString &projectBasePath,
                                                  const QString &zipFilename, const QString &gameTitle)
{
    qDebug() << kSource << "ProjectData::createProjectByZipFilenameAsync" << __LINE__ << projectName << zipFilename;
    if (createProjectByZipFilename(projectName, projectBasePath, zipFilename, gameTitle))
        emit finished();
}

QVariant ProjectData::copyAndSaveProject(const QString &srcProjectPath, const QString &dstProjectPath)
{
    qDebug() << kSource << "ProjectData::copyAndSaveProject" << __LINE__ << srcProjectPath << dstProjectPath;
    // Caches and play data stay behind: the copy is a project, not a record of its plays.
    return makerFor(this).copyAndSaveProject(srcProjectPath, dstProjectPath, { "cache", "save" },
                                             [this] { return saveProject(); });
}

void ProjectData::copyAndSaveProjectAsync(const QString &srcProjectPath, const QString &dstProjectPath)
{
    qDebug() << kSource << "ProjectData::copyAndSaveProjectAsync" << __LINE__ << srcProjectPath << dstProjectPath;
    if (succeeded(copyAndSaveProject(srcProjectPath, dstProjectPath)))
        emit finished();
}

bool ProjectData::createAndClearDir(const QString &path)
{
    // What is cleared is the project's or the undo service's, never a folder of the user's.
    const UndoRedo *undoRedo = UndoRedo::instance();
    const bool owned = (!getProjectPath().isEmpty() && DataSupport::isInsideFolder(path, getProjectPath()))
            || (undoRedo && DataSupport::isInsideFolder(path, undoRedo->getTemporaryDirPath()));
    if (!owned) {
        qWarning() << kSource << "ProjectData::createAndClearDir" << __LINE__ << "refused" << path;
        return false;
    }
    if (!removeDir(path)) {
        qWarning() << kSource << "ProjectData::createAndClearDir" << __LINE__ << "failed to remove" << path;
        return false;
    }
    if (!DataSupport::mkdir(path)) {
        qWarning() << kSource << "ProjectData::createAndClearDir" << __LINE__ << "failed to create" << path;
        return false;
    }
    return true;
}
