/*
 * Reads typed members out of JSON records and decides which file paths those records may name. A
 * resource path goes from readString to isInside, which tests it against the project folder and
 * then the undo temporary folder. Both folders are asked for afresh on every call, so no state is
 * kept here. Without a project or undo object the folder is an empty string, which isInside
 * refuses.
 */
#include "RecordJson.h"

#include "ProjectData.h"
#include "UndoRedo.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <qplatformdefs.h>

#include <climits>
#include <cmath>

namespace {

const char *const kSource = "cpp/ProjectData/RecordJson";

// Whether any existing part of the path below the folder is a link; a path that stops
// existing part way has no link further on.
bool hasLinkBelow(const QString &folder, const QString &path)
{
    // Relies on the caller having checked that path starts with folder and a slash. For "/p" and
    // "/p/a/b.png" the loop tests "/p/a" and then "/p/a/b.png".
    const QStringList parts = path.mid(folder.size() + 1).split('/', Qt::SkipEmptyParts);
    QString partial = folder;
    for (const QString &part : parts) {
        partial += '/' + part;
        QT_STATBUF status;
        // lstat describes the link itself; a plain stat would follow it and never report one.
        if (QT_LSTAT(QFile::encodeName(partial).constData(), &status) != 0)
            return false;
        if (S_ISLNK(status.st_mode))
            return true;
    }
    return false;
}

} // namespace

bool RecordJson::isInside(const QString &path, const QString &folder)
{
    // An empty folder would turn the prefix below into "/", which every absolute path on Unix
    // starts with.
    if (folder.isEmpty())
        return false;
    const QString cleanFolder = QDir::cleanPath(folder);
    const QString cleanPath = QDir::cleanPath(path);
    // The slash keeps "/proj2/a" from counting as inside "/proj". The folder itself is not inside
    // either.
    if (!cleanPath.startsWith(cleanFolder + '/'))
        return false;
    // Without links below the folder the path stays inside it; only a link needs resolving.
    if (!hasLinkBelow(cleanFolder, cleanPath))
        return true;
    const QString canonical = QFileInfo(cleanPath).canonicalFilePath();
    if (canonical.isEmpty())
        return true;
    // The folder may itself be reached through a link, so both sides must be resolved before they
    // are compared.
    const QString canonicalFolder = QFileInfo(cleanFolder).canonicalFilePath();
    return !canonicalFolder.isEmpty() && canonical.startsWith(canonicalFolder + '/');
}

namespace {

QString projectPath()
{
    const ProjectData *project = ProjectData::instance();
    return project ? project->getProjectPath() : QString();
}

QString undoTemporaryPath()
{
    const UndoRedo *undoRedo = UndoRedo::instance();
    return undoRedo ? undoRedo->getTemporaryDirPath() : QString();
}

} // namespace

int RecordJson::readInt(const JsonWrapper &item, const QString &key, int defaultValue)
{
    const QJsonValue member = item.member(key);
    if (!member.isDouble())
        return defaultValue;
    const double number = member.toDouble();
    // The range is tested before the cast, because converting a double beyond int is undefined.
    // 3.0 gives 3, while 2.5 truncates to 2, differs and gives the default.
    if (number < INT_MIN || number > INT_MAX || std::trunc(number) != number)
        return defaultValue;
    return static_cast<int>(number);
}

double RecordJson::readDouble(const JsonWrapper &item, const QString &key, double defaultValue)
{
    const QJsonValue member = item.member(key);
    return member.isDouble() && std::isfinite(member.toDouble()) ? member.toDouble() : defaultValue;
}

bool RecordJson::readBool(const JsonWrapper &item, const QString &key, bool defaultValue)
{
    const QJsonValue member = item.member(key);
    return member.isBool() ? member.toBool() : defaultValue;
}

QString RecordJson::readString(const JsonWrapper &item, const QString &key, const QString &defaultValue)
{
    const QJsonValue member = item.member(key);
    return member.isString() ? member.toString() : defaultValue;
}

bool RecordJson::readFolder(const JsonWrapper &item)
{
    return readBool(item, QStringLiteral("folder"), false);
}

QString RecordJson::readResourcePath(const JsonWrapper &item, const QString &key, const QString &reader)
{
    const QString name = readString(item, key);
    if (name.isEmpty())
        return QString();
    const QString project = projectPath();
    const QString path = QDir::cleanPath(QDir::isAbsolutePath(name) ? name : project + '/' + name);
    if (isInside(path, project) || isInside(path, undoTemporaryPath()))
        return path;
    qWarning() << kSource << reader << __LINE__ << "refused a file outside the project" << name;
    return QString();
}

QString RecordJson::resourcePathText(const QString &path)
{
    const QString project = projectPath();
    // With an empty project the prefix would be "/", and an absolute path would lose its leading
    // slash.
    if (project.isEmpty())
        return path;
    const QString prefix = project + '/';
    return path.startsWith(prefix) ? path.mid(prefix.size()) : path;
}

void RecordJson::warnUnreadable(const QString &reader, const JsonWrapperException &exception)
{
    qWarning() << kSource << reader << __LINE__ << exception.toString();
}

void RecordJson::noteUnreadable(const QString &reader, const JsonWrapperException &exception)
{
    qDebug() << kSource << reader << __LINE__ << exception.toString();
}

QString RecordJson::linkJson(int region, int subRegion, const QVariantMap &ids)
{
    QVariantMap link = ids;
    // Inserted after the copy, so these three values replace members of the same name in ids.
    link.insert("region", region);
    link.insert("subRegion", subRegion);
    link.insert("refresh", true);
    return JsonWrapper::getJsonString(link);
}
