/*
 * Packs a project folder into a zip file on the worker's thread and replaces the project data with
 * a copy cleared of import paths. The request slot runs archive, which prepares the cleaned data
 * and then walks the folder recursively, reporting each entry and looking at the cancel flag
 * before it. Failure and cancelling both travel up as false, and the zip is closed only after a
 * complete walk. The slot then sends the result and schedules the worker's deletion, which in turn
 * ends its thread.
 */
#include "BuildGameWorker.h"
#include "ProjectFolderMaker.h"

#include "SystemService.h"
#include "tool/DataSupport.h"
#include "tool/ZipSupport.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char *const kSource = "BuildGameWorker.cpp";

// Resource lists whose records remember where their file was imported from.
const char *const kSourceFileLists[] = {
    "imageList", "movieList", "bgmList", "seList", "voiceList", "animationOnlyList", "pluginList"
};

// Walks the resource tree by recursion and returns a changed copy. A folder node keeps its own
// fields and gets cleaned children, while any other object gets an empty "srcFilename", even if it
// had none. So a folder holding {"srcFilename": "/home/pics/a.png"} comes back holding
// {"srcFilename": ""}.
QJsonArray withoutSourceFilenames(const QJsonArray &nodes)
{
    QJsonArray cleaned;
    for (const QJsonValue &value : nodes) {
        QJsonObject node = value.toObject();
        // Entries that are not objects are kept as they are, so the list keeps its length and
        // order.
        if (!value.isObject()) {
            cleaned.append(value);
            continue;
        }
        if (node.value("folder").toBool())
            node.insert("children", withoutSourceFilenames(node.value("children").toArray()));
        else
            node.insert("srcFilename", QString());
        cleaned.append(node);
    }
    return cleaned;
}

} // namespace

BuildGameWorker::BuildGameWorker(const QString &projectPath, const QString &runtimePathname)
    : mProjectPath(projectPath)
    , mRuntimePathname(runtimePathname.isEmpty() ? SystemService::getRuntimePathname() : runtimePathname)
    , mRuntimeMaxTotalSize(ZipSupport::kMaxTotalSize)
{
    qDebug() << kSource << "BuildGameWorker::BuildGameWorker" << __LINE__ << this;
}

BuildGameWorker::~BuildGameWorker()
{
    qDebug() << kSource << "BuildGameWorker::~BuildGameWorker" << __LINE__ << this;
}

QByteArray BuildGameWorker::cleanedProjectJson(const QByteArray &projectJson)
{
    const QJsonDocument document = QJsonDocument::fromJson(projectJson);
    // Text that does not parse, or whose top level is an array, gives an empty result, which
    // archive treats as a failure.
    if (!document.isObject())
        return QByteArray();
    QJsonObject root = document.object();
    if (root.contains("gameIconSrcFilename"))
        root.insert("gameIconSrcFilename", QString());
    for (const char *list : kSourceFileLists) {
        if (root.value(list).isArray())
            root.insert(list, withoutSourceFilenames(root.value(list).toArray()));
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void BuildGameWorker::onArchiveProjectRequested(const QString &filename)
{
    qDebug() << kSource << "BuildGameWorker::onArchiveProjectRequested" << __LINE__ << filename;
    mState = 1;
    const bool success = archive(filename);
    qDebug() << kSource << "BuildGameWorker::onArchiveProjectRequested" << __LINE__ << success;
    // Sent before the deletion is scheduled. The error text is empty here because archiving sets
    // none, so the item shows its general message.
    emit finished(success, mError);
    mState = -1;
    deleteLater();
}

bool BuildGameWorker::archive(const QString &filename)
{
    // The zip support writes beside the target and replaces it only when complete: a failed
    // archive leaves nothing behind.
    ZipSupport zip;
    if (!zip.create(filename))
        return false;
    // Full paths, compared for equality: "cache" directly in the project folder is left out, but a
    // folder such as "data/cache" is packed.
    const QStringList excludes = { mProjectPath + "/cache", mProjectPath + "/save" };
    // The extra step is for the cleaned project data, reported below before the walk starts.
    emit maxChanged(ProjectFolderMaker::countUpDirRecur(mProjectPath, excludes, false) + 1);
    QByteArray projectJson;
    if (!DataSupport::readFile(mProjectPath + "/data/project.json", projectJson))
        return false;
    projectJson = cleanedProjectJson(projectJson);
    if (projectJson.isEmpty()) {
        qWarning() << kSource << "BuildGameWorker::archive" << __LINE__ << "Bad json" << mProjectPath;
        return false;
    }
    emit messageChanged("data/project.json");
    emit countChanged();
    const QVariant result = archiveDirRecur(mProjectPath, mProjectPath, zip, excludes, projectJson);
    // The short circuit matters: after a failed or cancelled walk close is not reached, so the
    // unfinished archive does not replace the target.
    return result.toBool() && zip.close();
}

QVariant BuildGameWorker::archiveDirRecur(const QString &basePath, const QString &path, ZipSupport &zip,
                                          const QStringList &excludes, const QByteArray &projectJson)
{
    if (excludes.contains(path))
        return true;
    const QDir folder(path);
    if (!folder.exists()) {
        qWarning() << kSource << "BuildGameWorker::archiveDirRecur" << __LINE__ << "failed" << path;
        return false;
    }
    for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // Looked at between entries, so a file already being added is finished before the cancel
        // takes effect.
        if (cancelled())
            return false;
        const QString subPath = path + '/' + name;
        if (excludes.contains(subPath))
            continue;
        // Cuts off the base path and its slash. With the base "/p/game", 7 characters, mid(8)
        // turns "/p/game/data/img" into "data/img".
        const QString relative = subPath.mid(basePath.size() + 1);
        emit messageChanged(relative + '/');
        // The trailing slash marks a folder entry in a zip. Writing one for each folder keeps
        // empty folders in the archive.
        if (!zip.addFolder(relative + '/'))
            return false;
        emit countChanged();
        const QVariant result = archiveDirRecur(basePath, subPath, zip, excludes, projectJson);
        if (!result.toBool())
            return result;
    }
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (cancelled())
            return false;
        const QString filePath = path + '/' + name;
        const QString relative = filePath.mid(basePath.size() + 1);
        emit messageChanged(relative);
        // The file on disk still holds the import paths, so for this one name the cleaned bytes go
        // in instead. The relative name is compared, so a "project.json" in another folder is
        // copied unchanged.
        const bool added = relative == "data/project.json" ? zip.addData(relative, projectJson)
                                                             : zip.addFile(relative, filePath);
        if (!added)
            return false;
        emit countChanged();
    }
    return true;
}
