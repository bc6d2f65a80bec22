#ifndef SCENEPARTSHAPES_H
#define SCENEPARTSHAPES_H

#include <QImage>
#include <QPointF>

class SceneData;
class ScenePartData;

// The pictures of the scene parts that have no image of their own: physics bodies in their
// colour, joints, ropes and springs between their ends, explosions and forces, slopes and loops,
// and the cameras and courses on no layer. Each is painted in scene dots into a picture of its
// own extent.
class ScenePartShapes
{
public:
    // The part's picture and where its top-left corner lies; false for parts drawn otherwise.
    static bool draw(SceneData &scene, const ScenePartData &part, QImage *image, QPointF *topLeft);
    // Cameras and courses, which lie on no layer: a camera as a red frame on its first and last
    // dots, a course as a line in its colour with a yellow square on each point.
    static bool drawUnlayered(const ScenePartData &part, QImage *image, QPointF *topLeft);
};

#endif // SCENEPARTSHAPES_H
