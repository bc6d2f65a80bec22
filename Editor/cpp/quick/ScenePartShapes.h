#ifndef SCENEPARTSHAPES_H
#define SCENEPARTSHAPES_H

#include <QImage>
#include <QPointF>

class SceneData;
class ScenePartData;

// The pictures of the scene parts that have no image of their own: physics bodies in their
// colour, joints, ropes and springs between their ends, explosions and forces, cameras,
// courses, slopes and loops. Each is painted in scene dots into a picture of its own extent.
class ScenePartShapes
{
public:
    // The part's picture and where its top-left corner lies; false for parts drawn otherwise.
    static bool draw(SceneData &scene, const ScenePartData &part, QImage *image, QPointF *topLeft);
};

#endif // SCENEPARTSHAPES_H
