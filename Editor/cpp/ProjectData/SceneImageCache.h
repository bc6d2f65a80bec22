#ifndef SCENEIMAGECACHE_H
#define SCENEIMAGECACHE_H

#include <QImage>
#include <QString>

// The picture files of scenes in the project's "cache" folder: the whole scene, each layer and
// the small icon the lists show. Files are written whole or not at all, and only inside the
// open project's own cache folder.
namespace SceneImageCache {

// Width of the icon made from a whole-scene picture.
const int kIconWidth = 160;

// "<project>/cache/scene007.png" for layer index -1, "scene007-2.png" for layer 2; empty while
// no project file is open.
QString imagePath(int sceneId, int layerIndex);
QString iconPath(int sceneId);

// False when the image is null, no project is open, the cache folder is not a folder of the
// project, or the file cannot be written.
bool writeImage(const QString &path, const QImage &image);
// Null for a missing or unreadable file.
QImage readImage(const QString &path);
// The icon of a whole-scene picture: 160 pixels wide, proportions kept.
QImage iconOf(const QImage &picture);
// Writes the icon, or removes its file when the icon is null.
void saveIcon(int sceneId, const QImage &icon);
// The icon file, or the whole-scene picture made small when there is no icon file.
QImage loadIcon(int sceneId);

} // namespace SceneImageCache

#endif // SCENEIMAGECACHE_H
