#ifndef SCENEIMAGEPAINTER_H
#define SCENEIMAGEPAINTER_H

#include <QImage>
#include <QSize>

class ProjectData;
class SceneData;
class ScenePartData;

// Draws a scene the way its canvas shows it, without a window: the background colour and
// image, then every layer's tiles and placed objects, the last layer first so that layer 0
// lies on top. Cameras, courses, slopes, loops and portals are not drawn.
namespace SceneImagePainter {

// Pictures larger than this many pixels are refused: the sizes come from the project.
const qint64 kMaxPixels = qint64(64) * 1024 * 1024;

// The scene area in dots: the screen size times the scene's screen counts.
QSize sceneSize(const ProjectData &project, const SceneData &scene);

// Layer index -1: the whole scene; 0 or more: that layer alone, without the background. A
// valid target size scales the scene to its width; otherwise the picture has the scene's
// size. Null when the scene is missing, the layer does not exist or the picture is too large.
QImage paint(ProjectData &project, int sceneId, int layerIndex, const QSize &targetSize);

// A placed object's picture: the captured image of its starting action, or else the first cell
// of that action's motion; with its origin. Null when the object or action is missing.
QImage instanceImage(ProjectData &project, const ScenePartData &part, double *originX, double *originY);

} // namespace SceneImagePainter

#endif // SCENEIMAGEPAINTER_H
