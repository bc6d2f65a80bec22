/*
 * Builds file names under the open project's cache folder and moves PNG pictures between those
 * files and memory. The path helpers give an empty string when no project file is open or the
 * scene id is negative, and the functions that read, write or remove take an empty path as nothing
 * to do, so it can be passed on unchecked. Writing and removing first go through cacheFolderReady,
 * while reading goes straight to the file.
 */
#include "SceneImageCache.h"

#include "ProjectData.h"
#include "tool/DataSupport.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

const char *const kSource = "cpp/ProjectData/SceneImageCache";

QString projectFolder()
{
    ProjectData *project = ProjectData::instance();
    return project && !project->getProjectFilename().isEmpty() ? project->getProjectPath() : QString();
}

QString fileName(int sceneId, const QString &suffix)
{
    const QString folder = projectFolder();
    if (folder.isEmpty() || sceneId < 0)
        return QString();
    // Three digits are a minimum, not a limit: id 7 gives "scene007" and id 1234 gives
    // "scene1234".
    return folder + QString("/cache/scene%1").arg(sceneId, 3, 10, QChar('0')) + suffix;
}

// The cache folder, made when missing; refused when it (or a link in its place) leads out of
// the project folder.
bool cacheFolderReady(const QString &path)
{
    const QString project = QFileInfo(projectFolder()).canonicalFilePath();
    const QString folder = QFileInfo(path).absolutePath();
    if (project.isEmpty())
        return false;
    if (!QFileInfo::exists(folder) && !QDir().mkpath(folder)) {
        qWarning() << kSource << "cacheFolderReady" << "Failed to make" << folder;
        return false;
    }
    const QString real = QFileInfo(folder).canonicalFilePath();
    // Both paths are canonical here, with links followed. The added slash keeps a sibling folder
    // from matching: "/work/game2/cache" does not start with "/work/game/".
    if (!QFileInfo(real).isDir() || !real.startsWith(project + "/")) {
        qWarning() << kSource << "cacheFolderReady" << "cache folder outside the project" << folder << real;
        return false;
    }
    return true;
}

} // namespace

namespace SceneImageCache {

QString imagePath(int sceneId, int layerIndex)
{
    return fileName(sceneId, layerIndex < 0 ? QString(".png") : QString("-%1.png").arg(layerIndex));
}

QString iconPath(int sceneId)
{
    return fileName(sceneId, "-icon.png");
}

bool writeImage(const QString &path, const QImage &image)
{
    if (path.isEmpty() || image.isNull() || !cacheFolderReady(path))
        return false;
    // Encoded in memory first, so that a failing encoder leaves an existing file untouched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        qWarning() << kSource << "SceneImageCache::writeImage" << "Failed to encode" << path;
        return false;
    }
    return DataSupport::writeFile(path, bytes);
}

QImage readImage(const QString &path)
{
    // Most scenes have no cached picture: one look instead of a try of every image suffix.
    return path.isEmpty() || !QFileInfo::exists(path) ? QImage() : QImage(path);
}

QImage iconOf(const QImage &picture)
{
    if (picture.isNull())
        return QImage();
    return picture.scaledToWidth(kIconWidth, Qt::SmoothTransformation);
}

void saveIcon(int sceneId, const QImage &icon)
{
    const QString path = iconPath(sceneId);
    if (path.isEmpty())
        return;
    if (!icon.isNull())
        writeImage(path, icon);
    else if (QFileInfo(path).isFile() && cacheFolderReady(path))
        QFile::remove(path);
}

QImage loadIcon(int sceneId)
{
    const QString icon = iconPath(sceneId);
    // An icon file that exists but cannot be decoded gives a null image; the whole-scene picture
    // is used only when the file is absent.
    if (QFileInfo::exists(icon))
        return readImage(icon);
    return iconOf(readImage(imagePath(sceneId, -1)));
}

} // namespace SceneImageCache
