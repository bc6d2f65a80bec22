#include "RecordJson.h"

#include "ProjectData.h"
#include "UndoRedo.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <climits>
#include <cmath>

namespace {

const char *const kSource = "cpp/ProjectData/RecordJson";

// Lexically cleaned, and with links resolved when the file exists, so that neither
// ".." nor a link can lead out of the folder.
bool isInside(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString cleanFolder = QDir::cleanPath(folder);
    if (!QDir::cleanPath(path).startsWith(cleanFolder + '/'))
        return false;
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    const QString canonicalFolder = QFileInfo(cleanFolder).canonicalFilePath();
    return !canonicalFolder.isEmpty() && info.canonicalFilePath().startsWith(canonicalFolder + '/');
}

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
    if (!item.containsKey(key))
        return defaultValue;
    const JsonWrapper member = item[key];
    if (!member.isDouble())
        return defaultValue;
    const double number = member.toDouble();
    if (number < INT_MIN || number > INT_MAX || std::trunc(number) != number)
        return defaultValue;
    return static_cast<int>(number);
}

double RecordJson::readDouble(const JsonWrapper &item, const QString &key, double defaultValue)
{
    if (!item.containsKey(key))
        return defaultValue;
    const JsonWrapper member = item[key];
    return member.isDouble() && std::isfinite(member.toDouble()) ? member.toDouble() : defaultValue;
}

bool RecordJson::readBool(const JsonWrapper &item, const QString &key, bool defaultValue)
{
    if (!item.containsKey(key))
        return defaultValue;
    const JsonWrapper member = item[key];
    return member.isBool() ? member.toBool() : defaultValue;
}

QString RecordJson::readString(const JsonWrapper &item, const QString &key, const QString &defaultValue)
{
    if (!item.containsKey(key))
        return defaultValue;
    const JsonWrapper member = item[key];
    return member.isString() ? member.toString() : defaultValue;
}

bool RecordJson::readFolder(const JsonWrapper &item)
{
    return readBool(item, "folder", false);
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
    if (project.isEmpty())
        return path;
    const QString prefix = project + '/';
    return path.startsWith(prefix) ? path.mid(prefix.size()) : path;
}

void RecordJson::warnUnreadable(const QString &reader, const JsonWrapperException &exception)
{
    qWarning() << kSource << reader << __LINE__ << exception.toString();
}

QString RecordJson::linkJson(int region, int subRegion, const QVariantMap &ids)
{
    QVariantMap link = ids;
    link.insert("region", region);
    link.insert("subRegion", subRegion);
    link.insert("refresh", true);
    return JsonWrapper::getJsonString(link);
}
