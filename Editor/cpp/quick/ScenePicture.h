#ifndef SCENEPICTURE_H
#define SCENEPICTURE_H

#include <QImage>
#include <QTransform>

// One picture a scene canvas item draws: the image, and where its pixels go in scene dots.
struct ScenePicture {
    QImage image;
    QTransform transform;
    // A built-in image that many parts show: its texture is made once and shared.
    bool shared = false;
    // Painted dot for dot, as lines are: drawn without smoothing, so that zoomed in its dots stay
    // sharp and zoomed out none falls between the screen's pixels.
    bool sharp = false;
};

#endif // SCENEPICTURE_H
