/*
 * Runs the project jobs: loading, saving, creating, copying, and listing sample games. A request
 * signal reaches its slot through the constructor's connections, the slot calls a worker body for
 * the result and then ends the job, which deletes the worker. Loading alone takes two slots, since
 * the plug-in check lies between them. The bodies share ProjectData::instance() and report through
 * AsyncProcessing; either may be null, and the helpers below then report nothing.
 */
#include "ProjectDataWorker.h"

#include "EmptyProjectWriter.h"
#include "ProjectData.h"
#include "ProjectFolderMaker.h"
#include "ProjectLoader.h"
#include "SystemService.h"
#include "UndoRedo.h"
#include "quick/AsyncProcessing.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"
#include "tool/ZipSupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char *const kSource = "ProjectDataWorker.cpp";

AsyncProcessing *service()
{
    return AsyncProcessing::instance();
}

// An empty text clears the error of an earlier job, which is how the load, save and empty-project
// bodies begin.
void reportError(const QString &error)
{
    if (AsyncProcessing *async = service())
        async->setError(error);
}

// The maximum goes in before the count, because a ProgressTarget announces progress from its
// counter alone.
void setMax(int max)
{
    if (AsyncProcessing *async = service()) {
        async->setProcessFileMax(max);
        async->setProcessFileCount(0);
    }
}

void addCount()
{
    if (AsyncProcessing *async = service())
        async->addProcessFileCount();
}

// The folder operations, reporting to the jobs' service.
ProjectFolderMaker maker()
{
    return ProjectFolderMaker({ reportError, setMax, [] { addCount(); } });
}

// The three values go in without quotes of their own, so getJsonString has to deliver complete
// JSON strings. An empty gameIcon stands for a sample without an icon.
QString sampleEntry(const QString &title, const QString &zipFilename, const QString &gameIcon)
{
    const QStringList members = {
        "\"title\": " + JsonWrapper::getJsonString(title),
        "\"zipFilename\": " + JsonWrapper::getJsonString(zipFilename),
        "\"gameIcon\": " + JsonWrapper::getJsonString(gameIcon),
    };
    return "{\n" + members.join(",\n") + "}\n";
}

// Why a sample archive is left out: the step's warning, or the refusal of an archive that
// unpacks to too much.
void warnLeftOut(const ZipSupport &zip, const QString &zipFilename, qint64 maxTotal, const char *why,
                 const QString &what)
{
    if (zip.totalExceeded())
        qWarning() << kSource << "ProjectDataWorker::getSampleGameListJsonWorker" << __LINE__
                   << ZipSupport::tooLargeMessage(zipFilename, maxTotal);
    else
        qWarning() << kSource << "ProjectDataWorker::getSampleGameListJsonWorker" << __LINE__ << why << what;
}

} // namespace

// Each request signal is wired to a slot of the same object. The connections are automatic, so a
// signal emitted from another thread is queued and its slot runs on the thread the worker lives
// on, provided that thread has an event loop.
ProjectDataWorker::ProjectDataWorker()
{
    qDebug() << kSource << "ProjectDataWorker::ProjectDataWorker" << __LINE__ << this;
    connect(this, &ProjectDataWorker::loadProjectRequested, this, &ProjectDataWorker::onLoadProjectRequested);
    connect(this, &ProjectDataWorker::saveProjectRequested, this, &ProjectDataWorker::onSaveProjectRequested);
    connect(this, &ProjectDataWorker::createProjectRequested, this, &ProjectDataWorker::onCreateProjectRequested);
    connect(this, &ProjectDataWorker::createProjectByGameTypeRequested, this,
            &ProjectDataWorker::onCreateProjectByGameTypeRequested);
    connect(this, &ProjectDataWorker::createProjectByZipFilenameRequested, this,
            &ProjectDataWorker::onCreateProjectByZipFilenameRequested);
    connect(this, &ProjectDataWorker::copyAndSaveProjectRequested, this,
            &ProjectDataWorker::onCopyAndSaveProjectRequested);
    connect(this, &ProjectDataWorker::pluginCheckFinished, this, &ProjectDataWorker::onPluginCheckFinished);
    connect(this, &ProjectDataWorker::getSampleGameListJsonRequested, this,
            &ProjectDataWorker::onGetSampleGameListJsonRequested);
}

ProjectDataWorker::~ProjectDataWorker()
{
    qDebug() << kSource << "ProjectDataWorker::~ProjectDataWorker" << __LINE__ << this;
}

// The project may turn the result into another one; without a project it passes through unchanged.
bool ProjectDataWorker::reportCreated(bool created)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->reportCreated(created) : created;
}

// Must be the last step of a job. A failed job emits no finished, so its error text has to be
// reported before this call.
void ProjectDataWorker::endJob(bool success)
{
    if (success && service())
        QMetaObject::invokeMethod(service(), "finished", Qt::QueuedConnection);
    // Deletion waits for the event loop, so the slot that called this can still return through a
    // living object.
    deleteLater();
}

// ---- Load

bool ProjectDataWorker::loadProjectWorker(const QString &filename)
{
    reportError(QString());
    ProjectData *project = ProjectData::instance();
    if (!project) {
        reportError(tr("Failed to load a project"));
        return false;
    }
    ProjectLoader loader(project);
    loader.setBackgroundJob(true);
    if (loader.load(filename))
        return true;
    // The loader's own error goes to the log only; the user gets the general text below.
    qWarning().noquote() << kSource << "ProjectDataWorker::loadProjectWorker" << __LINE__ << loader.error();
    // What the loader set before it failed is dropped on the thread the project belongs to,
    // before the user hears of the failure.
    QMetaObject::invokeMethod(project, "unloadProject", Qt::QueuedConnection);
    reportError(tr("Failed to load a project"));
    return false;
}

// On success the job stays open when this returns: only onPluginCheckFinished ends it, so whoever
// handles pluginCheckRequested has to answer in every case, or the worker and its thread stay
// alive.
void ProjectDataWorker::onLoadProjectRequested(const QString &filename)
{
    qDebug() << kSource << "ProjectDataWorker::onLoadProjectRequested" << __LINE__ << filename;
    if (!loadProjectWorker(filename)) {
        endJob(false);
        return;
    }
    // The plug-ins run in the interface thread's script engine; the answer comes back here.
    emit ProjectData::instance()->pluginCheckRequested(this);
}

// An empty report means there is nothing to tell the user. A report with text raises an alert but
// does not fail the load.
void ProjectDataWorker::onPluginCheckFinished(const QString &pluginReport)
{
    qDebug() << kSource << "ProjectDataWorker::onPluginCheckFinished" << __LINE__ << pluginReport;
    ProjectData *project = ProjectData::instance();
    if (!pluginReport.isEmpty())
        emit project->invokeAlertRequested(pluginReport);
    // Queued before endJob queues finished, so when both receivers live on the interface thread
    // the project is marked loaded before finished is heard.
    QMetaObject::invokeMethod(project, "markProjectLoaded", Qt::QueuedConnection);
    endJob(true);
}

// ---- Save

bool ProjectDataWorker::saveProjectWorker()
{
    reportError(QString());
    ProjectData *project = ProjectData::instance();
    // Without a project the && yields false, and reportSaved then falls back to its general text
    // instead of asking a null project for its error.
    return reportSaved(project, project && project->saveProject());
}

bool ProjectDataWorker::saveProjectWithProjectJsonFilePathWorker(const QString &path, const QVariantMap &options)
{
    reportError(QString());
    ProjectData *project = ProjectData::instance();
    return reportSaved(project, project && project->saveProjectWithProjectJsonFilePath(path, options));
}

bool ProjectDataWorker::reportSaved(const ProjectData *project, bool saved)
{
    if (!saved)
        reportError(project ? project->getError() : ProjectData::tr("Failed to save the project"));
    return saved;
}

void ProjectDataWorker::onSaveProjectRequested()
{
    qDebug() << kSource << "ProjectDataWorker::onSaveProjectRequested" << __LINE__;
    endJob(saveProjectWorker());
}

// ---- Creation

QString ProjectDataWorker::templateFilename(int gameType)
{
    return ProjectFolderMaker::templateFilename(gameType);
}

// The whole creation counts as one step: progress goes from 0 of 1 to 1 of 1, and a failed write
// returns before the count moves.
bool ProjectDataWorker::createProjectWorker(const QString &projectName, const QString &projectBasePath,
                                            const QString &settings)
{
    reportError(QString());
    setMax(1);
    if (!EmptyProjectWriter(projectName, projectBasePath, settings).write())
        return failCreation("empty project not written " + projectName);
    addCount();
    return true;
}

bool ProjectDataWorker::createProjectByGameTypeWorker(const QString &projectName, const QString &projectBasePath,
                                                      int gameType, const QString &gameTitle)
{
    return maker().createProjectByGameType(projectName, projectBasePath, gameType, gameTitle);
}

// Returns false in every case, so a caller can log, report and fail in one return statement. The
// reason reaches only the log.
bool ProjectDataWorker::failCreation(const QString &why)
{
    qWarning() << kSource << "ProjectDataWorker::createProjectWorker" << why;
    reportError(tr("Failed to create a new project"));
    return false;
}

bool ProjectDataWorker::createProjectByZipFilenameWorker(const QString &projectName, const QString &projectBasePath,
                                                         const QString &zipFilename, const QString &gameTitle)
{
    return maker().createProjectByZipFilename(projectName, projectBasePath, zipFilename, gameTitle);
}

void ProjectDataWorker::onCreateProjectRequested(const QString &projectName, const QString &projectBasePath,
                                                 const QString &settings)
{
    qDebug() << kSource << "ProjectDataWorker::onCreateProjectRequested" << __LINE__ << projectName << projectBasePath
             << settings;
    // The order is fixed by the nesting: the body creates, reportCreated passes the result by the
    // project, and endJob acts on what comes back. The other two creation slots do the same.
    endJob(reportCreated(createProjectWorker(projectName, projectBasePath, settings)));
}

void ProjectDataWorker::onCreateProjectByGameTypeRequested(const QString &projectName, const QString &projectBasePath,
                                                           int gameType, const QString &gameTitle)
{
    qDebug() << kSource << "ProjectDataWorker::onCreateProjectByGameTypeRequested" << __LINE__ << projectName
             << projectBasePath << gameType << gameTitle;
    endJob(reportCreated(createProjectByGameTypeWorker(projectName, projectBasePath, gameType, gameTitle)));
}

void ProjectDataWorker::onCreateProjectByZipFilenameRequested(const QString &projectName,
                                                              const QString &projectBasePath,
                                                              const QString &zipFilename, const QString &gameTitle)
{
    qDebug() << kSource << "ProjectDataWorker::onCreateProjectByZipFilenameRequested" << __LINE__ << projectName
             << projectBasePath << zipFilename << gameTitle;
    endJob(reportCreated(createProjectByZipFilenameWorker(projectName, projectBasePath, zipFilename, gameTitle)));
}

// ---- Copy and save

QVariant ProjectDataWorker::copyAndSaveProjectWorker(const QString &srcProjectPath, const QString &dstProjectPath)
{
    // The save-as job leaves only the cache behind; the play data go with the copy.
    return maker().copyAndSaveProject(srcProjectPath, dstProjectPath, { "cache" },
                                      [this] { return saveProjectWorker(); });
}

void ProjectDataWorker::onCopyAndSaveProjectRequested(const QString &srcProjectPath, const QString &dstProjectPath)
{
    qDebug() << kSource << "ProjectDataWorker::onCopyAndSaveProjectRequested" << __LINE__ << srcProjectPath
             << dstProjectPath;
    const QVariant result = copyAndSaveProjectWorker(srcProjectPath, dstProjectPath);
    // The type is checked first because an error text also converts to a bool: a QVariant holding
    // "disk full" gives true from toBool(), and the failed copy would count as a success.
    endJob(result.type() == QVariant::Bool && result.toBool());
}

// ---- Sample games

QString ProjectDataWorker::sampleGameFolder()
{
    return QCoreApplication::applicationDirPath() + "/SampleGames";
}

QString ProjectDataWorker::getSampleGameListJsonWorker()
{
    // What a sample gives the list is held in memory, so one entry's bound is the whole.
    return sampleGameListJson(sampleGameFolder(), ZipSupport::kMaxEntrySize);
}

// An archive that yields no object is skipped and the rest still go in. A missing folder or one
// without archives gives "[", a line break and "]", which is still a valid empty JSON array.
QString ProjectDataWorker::sampleGameListJson(const QString &folderPath, qint64 maxTotal)
{
    const QDir folder(folderPath);
    QStringList objects;
    if (!folder.exists())
        qWarning() << kSource << "ProjectDataWorker::getSampleGameListJsonWorker" << __LINE__ << "failed" << folder.path();
    const UndoRedo *undoRedo = UndoRedo::instance();
    const QString temporary = undoRedo ? undoRedo->getTemporaryDirPath() : QDir::tempPath();
    // One counter runs through all archives, so two samples that both name their icon icon.png get
    // separate files, such as 0icon.png and 1icon.png.
    int number = 0;
    const QStringList files = folder.exists() ? folder.entryList(QDir::Files, QDir::Unsorted) : QStringList();
    for (const QString &file : files) {
        if (!file.endsWith(".zip", Qt::CaseInsensitive))
            continue;
        const QString object = sampleGameObject(folder.path() + '/' + file, temporary, &number, maxTotal);
        if (!object.isEmpty())
            objects.append(object);
    }
    return "[\n" + objects.join(",\n") + "]";
}

// The walk that finds the project data reads it too; the icon, named by the data, takes a
// second one. Both together read no more than maxTotal.
QString ProjectDataWorker::sampleGameObject(const QString &zipFilename, const QString &iconFolder, int *number,
                                            qint64 maxTotal)
{
    const char *const function = "ProjectDataWorker::getSampleGameListJsonWorker";
    const ZipSupport zip;
    QString dataEntry;
    // Besides choosing the entry, the test keeps its full path in dataEntry, since the project may
    // lie below a folder inside the archive.
    const auto isData = [&](const QString &entry) {
        if (!entry.endsWith("data/project.json"))
            return false;
        dataEntry = entry;
        return true;
    };
    QHash<QString, QByteArray> read;
    // The read can succeed without any entry matching; the empty dataEntry catches that case.
    if (!zip.readEntries(zipFilename, isData, &read, maxTotal) || dataEntry.isEmpty()) {
        warnLeftOut(zip, zipFilename, maxTotal, "project.json not found", zipFilename);
        return QString();
    }
    const QByteArray data = read.value(dataEntry);
    // What the first walk read is taken off the second walk's limit: with maxTotal 1000 and 300
    // bytes of project data, 700 remain for the icon.
    qint64 spent = 0;
    for (const QByteArray &bytes : qAsConst(read))
        spent += bytes.size();
    try {
        const JsonWrapper document(QString::fromUtf8(data));
        const QString title = document["gameInformation"]["title"].toString();
        const QString iconPath = document["gameIcon"].toString();
        // A project that names no icon is still listed; one that names an icon the archive cannot
        // deliver is left out.
        if (iconPath.isEmpty())
            return sampleEntry(title, zipFilename, QString());
        // The icon path is relative to the project's root: with "Demo/data/project.json" and
        // "img/icon.png" the entry is "Demo/img/icon.png".
        const QString iconEntry = dataEntry.left(dataEntry.lastIndexOf("data/project.json")) + iconPath;
        if (!zip.readEntries(zipFilename, QStringList { iconEntry }, &read, maxTotal - spent)
            || !read.contains(iconEntry)) {
            warnLeftOut(zip, zipFilename, maxTotal, "gameIcon not found", iconPath);
            return QString();
        }
        // Only the file's own name: the archive chooses no folder of ours.
        const QString iconFile = QString("%1/%2%3").arg(iconFolder).arg((*number)++).arg(QFileInfo(iconPath).fileName());
        if (!DataSupport::writeFile(iconFile, read.value(iconEntry))) {
            qWarning() << kSource << function << __LINE__ << "Failed to write gameIcon" << iconFile;
            return QString();
        }
        return sampleEntry(title, zipFilename, iconFile);
    } catch (const JsonWrapperException &e) {
        // Project data that cannot be read as expected costs only this sample its place in the
        // list.
        qWarning() << kSource << function << __LINE__ << e.toString();
    }
    return QString();
}

// Does not go through endJob: the answer is the list itself, handed to SystemService, and no
// finished is emitted. The queued call keeps its own copy of the text, so it outlives this
// function. Without a SystemService the list is dropped, but the worker is deleted all the same.
void ProjectDataWorker::onGetSampleGameListJsonRequested()
{
    qDebug() << kSource << "ProjectDataWorker::onGetSampleGameListJsonRequested" << __LINE__;
    const QString json = getSampleGameListJsonWorker();
    if (SystemService *system = SystemService::instance())
        QMetaObject::invokeMethod(system, "sampleGameListJsonGotten", Qt::QueuedConnection, Q_ARG(QString, json));
    deleteLater();
}
