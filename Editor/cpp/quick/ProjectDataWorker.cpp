#include "ProjectDataWorker.h"

#include "EmptyProjectWriter.h"
#include "ProjectData.h"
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
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char *const kSource = "ProjectDataWorker.cpp";

AsyncProcessing *service()
{
    return AsyncProcessing::instance();
}

void reportError(const QString &error)
{
    if (AsyncProcessing *async = service())
        async->setError(error);
}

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

// The common top folder of the entries ("Name/"), when the archive holds its project one
// level down; empty when the project lies at the archive's top.
QString topFolderOf(const QStringList &entries)
{
    if (entries.contains("data/project.json"))
        return QString();
    const int slash = entries.first().indexOf('/');
    if (slash <= 0)
        return QString();
    const QString top = entries.first().left(slash + 1);
    for (const QString &entry : entries) {
        if (!entry.startsWith(top))
            return QString();
    }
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
    QJsonObject information = root.value("gameInformation").toObject();
    information.insert("title", title);
    root.insert("gameInformation", information);
    *bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    return true;
}

QString sampleEntry(const QString &title, const QString &zipFilename, const QString &gameIcon)
{
    const QStringList members = {
        "\"title\": " + JsonWrapper::getJsonString(title),
        "\"zipFilename\": " + JsonWrapper::getJsonString(zipFilename),
        "\"gameIcon\": " + JsonWrapper::getJsonString(gameIcon),
    };
    return "{\n" + members.join(",\n") + "}\n";
}

} // namespace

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

void ProjectDataWorker::endJob(bool success)
{
    if (success && service())
        QMetaObject::invokeMethod(service(), "finished", Qt::QueuedConnection);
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
    loader.setPluginCheckDeferred(true);
    if (loader.load(filename))
        return true;
    qWarning() << kSource << "ProjectDataWorker::loadProjectWorker" << __LINE__ << loader.error();
    // What the loader set before it failed is dropped on the thread the project belongs to,
    // before the user hears of the failure.
    QMetaObject::invokeMethod(project, "unloadProject", Qt::QueuedConnection);
    reportError(tr("Failed to load a project") + ": " + loader.error());
    return false;
}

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

void ProjectDataWorker::onPluginCheckFinished(const QStringList &disabledPluginNameList)
{
    qDebug() << kSource << "ProjectDataWorker::onPluginCheckFinished" << __LINE__ << disabledPluginNameList;
    ProjectData *project = ProjectData::instance();
    if (!disabledPluginNameList.isEmpty())
        emit project->invokeAlertRequested(ProjectData::tr("Plugin(s) disabled: %1")
                                           .arg(disabledPluginNameList.join(", ")));
    QMetaObject::invokeMethod(project, "markProjectLoaded", Qt::QueuedConnection);
    endJob(true);
}

// ---- Save

bool ProjectDataWorker::saveProjectWorker()
{
    reportError(QString());
    ProjectData *project = ProjectData::instance();
    if (project && project->saveProject())
        return true;
    reportError(project ? project->getError() : ProjectData::tr("Failed to save the project"));
    return false;
}

void ProjectDataWorker::onSaveProjectRequested()
{
    qDebug() << kSource << "ProjectDataWorker::onSaveProjectRequested" << __LINE__;
    endJob(saveProjectWorker());
}

// ---- Creation

QString ProjectDataWorker::templateFilename(int gameType)
{
    // Beside the editor, wherever it was started from.
    return QString("%1/resource/%2.zip")
            .arg(QCoreApplication::applicationDirPath(), gameType != 0 ? "TopViewAction" : "SideViewAction");
}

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
    return createProjectByZipFilenameWorker(projectName, projectBasePath, templateFilename(gameType), gameTitle);
}

bool ProjectDataWorker::failCreation(const QString &why)
{
    qWarning() << kSource << "ProjectDataWorker::createProjectByZipFilenameWorker" << why;
    reportError(tr("Failed to create a new project"));
    return false;
}

bool ProjectDataWorker::createProjectByZipFilenameWorker(const QString &projectName, const QString &projectBasePath,
                                                         const QString &zipFilename, const QString &gameTitle)
{
    reportError(QString());
    // The name is one folder below the base folder, never a path of its own.
    if (!DataSupport::isConfinedName(projectName) || projectName.contains('/'))
        return failCreation("bad project name " + projectName);
    const QString projectPath = QDir::cleanPath(projectBasePath + '/' + projectName);
    if (!QFileInfo(projectPath).isDir() && !DataSupport::mkdir(projectPath)) {
        qWarning() << kSource << "ProjectDataWorker::createProjectByZipFilenameWorker" << "mkdir failed" << projectPath;
        reportError(ProjectData::tr("Failed to create a new project"));
        return false;
    }
    ZipSupport zip;
    const QStringList entries = zip.getZipFilelist(zipFilename);
    if (entries.isEmpty())
        return failCreation("Zip is empty " + zipFilename);
    const QString top = topFolderOf(entries);
    setMax(entries.size());
    // One walk through the archive: reopening it for every entry costs a minute for a large one.
    QString failure;
    const auto unpack = [&](const QString &entry, const QByteArray &data) {
        failure = unpackEntry(projectPath, entry, entry.mid(top.size()), data, gameTitle);
        if (!failure.isEmpty())
            return false;
        // Every entry counts, folders too, so that the progress ends full.
        addCount();
        return true;
    };
    if (!zip.forEachEntry(zipFilename, unpack))
        return failCreation(failure.isEmpty() ? "unreadable archive " + zipFilename : failure);
    return true;
}

QString ProjectDataWorker::unpackEntry(const QString &projectPath, const QString &entry, const QString &name,
                                       const QByteArray &data, const QString &gameTitle)
{
    if (name.isEmpty())
        return QString();
    if (!DataSupport::isConfinedName(name))
        return "refused entry " + entry;
    const QString target = projectPath + '/' + name;
    if (name.endsWith('/'))
        return QDir().mkpath(target) ? QString() : "mkdir failed " + target;
    QByteArray bytes = data;
    if (name == "data/project.json" && !retitle(&bytes, gameTitle))
        return "no project data " + entry;
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !DataSupport::writeFile(target, bytes))
        return "write failed " + target;
    return QString();
}

void ProjectDataWorker::onCreateProjectRequested(const QString &projectName, const QString &projectBasePath,
                                                 const QString &settings)
{
    qDebug() << kSource << "ProjectDataWorker::onCreateProjectRequested" << __LINE__ << projectName << projectBasePath
             << settings;
    endJob(createProjectWorker(projectName, projectBasePath, settings));
}

void ProjectDataWorker::onCreateProjectByGameTypeRequested(const QString &projectName, const QString &projectBasePath,
                                                           int gameType, const QString &gameTitle)
{
    qDebug() << kSource << "ProjectDataWorker::onCreateProjectByGameTypeRequested" << __LINE__ << projectName
             << projectBasePath << gameType << gameTitle;
    endJob(createProjectByGameTypeWorker(projectName, projectBasePath, gameType, gameTitle));
}

void ProjectDataWorker::onCreateProjectByZipFilenameRequested(const QString &projectName,
                                                              const QString &projectBasePath,
                                                              const QString &zipFilename, const QString &gameTitle)
{
    qDebug() << kSource << "ProjectDataWorker::onCreateProjectByZipFilenameRequested" << __LINE__ << projectName
             << projectBasePath << zipFilename << gameTitle;
    endJob(createProjectByZipFilenameWorker(projectName, projectBasePath, zipFilename, gameTitle));
}

// ---- Copy and save

int ProjectDataWorker::countUpDirRecur(const QString &srcPath, const QString &dstPath, const QStringList &excludes)
{
    if (excludes.contains(dstPath))
        return 0;
    const QDir source(srcPath);
    if (!source.exists()) {
        qWarning() << kSource << "ProjectDataWorker::countUpDirRecur" << __LINE__ << "failed" << srcPath;
        return -1;
    }
    int count = 0;
    for (const QString &name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const int below = countUpDirRecur(srcPath + '/' + name, dstPath + '/' + name, excludes);
        if (below < 0)
            return below;
        count += below + 1;
    }
    return count + source.entryList(QDir::Files | QDir::Hidden).size();
}

QVariant ProjectDataWorker::copyDirRecur(const QString &srcPath, const QString &dstPath, const QStringList &excludes)
{
    if (excludes.contains(dstPath))
        return true;
    const QDir source(srcPath);
    if (!source.exists()) {
        qWarning() << kSource << "ProjectDataWorker::copyDirRecur" << __LINE__ << "failed" << srcPath;
        return false;
    }
    for (const QString &name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!QDir().mkpath(dstPath + '/' + name)) {
            qWarning() << kSource << "ProjectDataWorker::copyDirRecur" << __LINE__ << "failed" << dstPath + '/' + name;
            return ProjectData::tr("Failed to create a directory.");
        }
        addCount();
        const QVariant result = copyDirRecur(srcPath + '/' + name, dstPath + '/' + name, excludes);
        if (result.type() != QVariant::Bool || !result.toBool())
            return result;
    }
    for (const QString &name : source.entryList(QDir::Files | QDir::Hidden)) {
        if (!QFile::copy(srcPath + '/' + name, dstPath + '/' + name)) {
            qWarning() << kSource << "ProjectDataWorker::copyDirRecur" << __LINE__ << "failed" << srcPath + '/' + name;
            return ProjectData::tr("Failed to copy a file.");
        }
        addCount();
    }
    return true;
}

QVariant ProjectDataWorker::copyAndSaveProjectWorker(const QString &srcProjectPath, const QString &dstProjectPath)
{
    reportError(QString());
    const QString source = QDir::cleanPath(QFileInfo(srcProjectPath).absoluteFilePath());
    const QString destination = QDir::cleanPath(QFileInfo(dstProjectPath).absoluteFilePath());
    // The project folder itself counts as inside: copying onto itself and then clearing the
    // destination after a failure would delete the project.
    if (destination == source || destination.startsWith(source + '/')) {
        const QString error = ProjectData::tr("You cannot save under the original project directory.");
        reportError(error);
        return error;
    }
    if (!QFileInfo(destination).isDir() && !DataSupport::mkdir(destination)) {
        qWarning() << kSource << "ProjectDataWorker::copyAndSaveProjectWorker" << __LINE__ << "failed" << destination;
        const QString error = ProjectData::tr("Failed to create a directory.");
        reportError(error);
        return error;
    }
    // A failed copy empties the destination again, so it must hold nothing of the user's.
    if (!QDir(destination).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString error = ProjectData::tr("The directory it not empty.");
        reportError(error);
        return error;
    }
    const QStringList excludes = { destination + "/cache" };
    setMax(countUpDirRecur(source, destination, excludes));
    const QVariant copied = copyDirRecur(source, destination, excludes);
    if (copied.type() != QVariant::Bool || !copied.toBool()) {
        DataSupport::rmdir(destination);
        DataSupport::mkdir(destination);
        reportError(ProjectData::tr("Failed to copy files."));
        return copied;
    }
    ProjectData *project = ProjectData::instance();
    project->setProjectFilename(destination + '/' + project->getProjectIdName());
    if (!saveProjectWorker()) {
        reportError(ProjectData::tr("Failed to save a project."));
        return false;
    }
    return true;
}

void ProjectDataWorker::onCopyAndSaveProjectRequested(const QString &srcProjectPath, const QString &dstProjectPath)
{
    qDebug() << kSource << "ProjectDataWorker::onCopyAndSaveProjectRequested" << __LINE__ << srcProjectPath
             << dstProjectPath;
    const QVariant result = copyAndSaveProjectWorker(srcProjectPath, dstProjectPath);
    endJob(result.type() == QVariant::Bool && result.toBool());
}

// ---- Sample games

QString ProjectDataWorker::sampleGameFolder()
{
    return QCoreApplication::applicationDirPath() + "/SampleGames";
}

QString ProjectDataWorker::getSampleGameListJsonWorker()
{
    const QDir folder(sampleGameFolder());
    QStringList objects;
    if (!folder.exists())
        qWarning() << kSource << "ProjectDataWorker::getSampleGameListJsonWorker" << __LINE__ << "failed" << folder.path();
    const UndoRedo *undoRedo = UndoRedo::instance();
    const QString temporary = undoRedo ? undoRedo->getTemporaryDirPath() : QDir::tempPath();
    ZipSupport zip;
    int number = 0;
    const QStringList files = folder.exists() ? folder.entryList(QDir::Files, QDir::Unsorted) : QStringList();
    for (const QString &file : files) {
        if (!file.endsWith(".zip", Qt::CaseInsensitive))
            continue;
        const QString zipFilename = folder.path() + '/' + file;
        QString dataEntry;
        for (const QString &entry : zip.getZipFilelist(zipFilename)) {
            if (entry.endsWith("data/project.json"))
                dataEntry = entry;
        }
        const QVariant data = dataEntry.isEmpty() ? QVariant(false) : zip.unarchiveFile(zipFilename, dataEntry);
        if (data.type() != QVariant::ByteArray) {
            qWarning() << kSource << "ProjectDataWorker::getSampleGameListJsonWorker" << __LINE__
                       << "project.json not found" << zipFilename;
            continue;
        }
        try {
            const JsonWrapper document(QString::fromUtf8(data.toByteArray()));
            const QString title = document["gameInformation"]["title"].toString();
            const QString iconPath = document["gameIcon"].toString();
            if (iconPath.isEmpty()) {
                objects.append(sampleEntry(title, zipFilename, QString()));
                continue;
            }
            const QString top = dataEntry.left(dataEntry.lastIndexOf("data/project.json"));
            const QVariant icon = zip.unarchiveFile(zipFilename, top + iconPath);
            if (icon.type() != QVariant::ByteArray) {
                qWarning() << kSource << "ProjectDataWorker::getSampleGameListJsonWorker" << __LINE__
                           << "gameIcon not found" << iconPath;
                continue;
            }
            // Only the file's own name: the archive chooses no folder of ours.
            const QString iconFile = QString("%1/%2%3").arg(temporary).arg(number++).arg(QFileInfo(iconPath).fileName());
            if (!DataSupport::writeFile(iconFile, icon.toByteArray())) {
                qWarning() << kSource << "ProjectDataWorker::getSampleGameListJsonWorker" << __LINE__
                           << "Failed to write gameIcon" << iconFile;
                continue;
            }
            objects.append(sampleEntry(title, zipFilename, iconFile));
        } catch (const JsonWrapperException &e) {
            qWarning() << kSource << "ProjectDataWorker::getSampleGameListJsonWorker" << __LINE__ << e.toString();
        }
    }
    return "[\n" + objects.join(",\n") + "]";
}

void ProjectDataWorker::onGetSampleGameListJsonRequested()
{
    qDebug() << kSource << "ProjectDataWorker::onGetSampleGameListJsonRequested" << __LINE__;
    const QString json = getSampleGameListJsonWorker();
    if (SystemService *system = SystemService::instance())
        QMetaObject::invokeMethod(system, "sampleGameListJsonGotten", Qt::QueuedConnection, Q_ARG(QString, json));
    deleteLater();
}
