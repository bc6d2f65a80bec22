/*
 * Turns QML calls into project jobs on worker threads and merges two sources of progress into one
 * value. Each request does the work bound to the calling thread first, then startWorker makes a
 * fresh worker and thread, and the request is raised as a signal on that worker. mProjectProgress
 * selects what getProgress reports: -1 means the job's own file count, 0 or more means the
 * project's progress.
 */
#include "AsyncProcessing.h"

#include "ProjectData.h"
#include "quick/ProjectDataWorker.h"

#include <QDebug>
#include <QThread>

namespace {
const char *const kSource = "AsyncProcessing.cpp";
}

AsyncProcessing *AsyncProcessing::sInstance = nullptr;

AsyncProcessing::AsyncProcessing(QQuickItem *parent)
    : ProgressTarget(parent)
{
    sInstance = this;
}

AsyncProcessing::~AsyncProcessing()
{
    // A newer instance may have taken over the pointer in its constructor; clearing it
    // unconditionally would lose that one.
    if (sInstance == this)
        sInstance = nullptr;
}

QObject *AsyncProcessing::provider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    // The constructor stores the new object in sInstance, so a second call returns the same object
    // instead of making another.
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    return sInstance ? sInstance : new AsyncProcessing();
}

AsyncProcessing *AsyncProcessing::instance()
{
    return sInstance;
}

ProjectDataWorker *AsyncProcessing::startWorker()
{
    // This runs once per job on the same two objects. Without the unique connection, a third job
    // would have every project progress change handled three times.
    if (ProjectData *project = ProjectData::instance())
        connect(project, &ProjectData::progressChanged, this, &AsyncProcessing::onProjectProgressChanged,
                Qt::UniqueConnection);
    // Drops the value left by the previous job, so a new one does not start out showing, say, 1.0.
    mProjectProgress = -1;
    // The worker has no parent because Qt refuses to move an object with a parent to another
    // thread. Its destruction ends the thread, and the thread's end deletes the thread object, so
    // nothing here keeps a pointer to either.
    auto *worker = new ProjectDataWorker();
    auto *thread = new QThread();
    connect(worker, &QObject::destroyed, thread, &QThread::quit);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    worker->moveToThread(thread);
    thread->start(QThread::InheritPriority);
    return worker;
}

void AsyncProcessing::getSampleGameListJsonAsync()
{
    qDebug() << kSource << "AsyncProcessing::getSampleGameListJsonAsync" << __LINE__;
    emit startWorker()->getSampleGameListJsonRequested();
}

void AsyncProcessing::loadProjectAsync(const QString &filename)
{
    qDebug() << kSource << "AsyncProcessing::loadProjectAsync" << __LINE__ << filename;
    // The plug-in engine and the undo stack belong to this thread: the open project is
    // closed here, before the job reads the new one.
    if (ProjectData *project = ProjectData::instance())
        project->unloadProject();
    emit startWorker()->loadProjectRequested(filename);
}

void AsyncProcessing::saveProjectAsync()
{
    qDebug() << kSource << "AsyncProcessing::saveProjectAsync" << __LINE__;
    // Must come before startWorker: the plug-in settings have to be in the project data before a
    // job on another thread can begin to write it.
    if (ProjectData *project = ProjectData::instance())
        project->updatePluginInternalJson();
    emit startWorker()->saveProjectRequested();
}

void AsyncProcessing::createProjectAsync(const QString &projectName, const QString &projectBasePath,
                                         const QString &settings)
{
    qDebug() << kSource << "AsyncProcessing::createProjectAsync" << __LINE__ << projectName << projectBasePath
             << settings;
    emit startWorker()->createProjectRequested(projectName, projectBasePath, settings);
}

void AsyncProcessing::createProjectByGameTypeAsync(const QString &projectName, const QString &projectBasePath,
                                                   int gameType, const QString &gameTitle)
{
    qDebug() << kSource << "AsyncProcessing::createProjectByGameTypeAsync" << __LINE__ << projectName
             << projectBasePath << gameType << gameTitle;
    emit startWorker()->createProjectByGameTypeRequested(projectName, projectBasePath, gameType, gameTitle);
}

void AsyncProcessing::createProjectByZipFilenameAsync(const QString &projectName, const QString &projectBasePath,
                                                      const QString &zipFilename, const QString &gameTitle)
{
    qDebug() << kSource << "AsyncProcessing::createProjectByZipFilenameAsync" << __LINE__ << projectName
             << projectBasePath << zipFilename << gameTitle;
    emit startWorker()->createProjectByZipFilenameRequested(projectName, projectBasePath, zipFilename, gameTitle);
}

void AsyncProcessing::copyAndSaveProjectAsync(const QString &srcProjectPath, const QString &dstProjectPath)
{
    qDebug() << kSource << "AsyncProcessing::copyAndSaveProjectAsync" << __LINE__ << srcProjectPath << dstProjectPath;
    if (ProjectData *project = ProjectData::instance())
        project->updatePluginInternalJson();
    emit startWorker()->copyAndSaveProjectRequested(srcProjectPath, dstProjectPath);
}

void AsyncProcessing::setProcessFileMax(int max)
{
    mProjectProgress = -1;
    ProgressTarget::setProcessFileMax(max);
}

double AsyncProcessing::getProgress() const
{
    // Zero counts as a project value, so a load that has just begun reports 0 rather than the file
    // count. With mProjectProgress at 0.4 this returns 0.4; after setProcessFileMax(20) it is -1
    // and the base class answers.
    return mProjectProgress >= 0 ? mProjectProgress : ProgressTarget::getProgress();
}

void AsyncProcessing::onProjectProgressChanged()
{
    // The project is looked up again rather than remembered, and without one the last value stays.
    const ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    mProjectProgress = project->getProgress();
    emit progressChanged();
}
