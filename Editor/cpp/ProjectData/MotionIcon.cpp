/*
 * Resolves animation, motion, resource and image in turn and cuts one cell out of the sheet; a
 * step that finds nothing leads to a null image.
 */
#include "MotionIcon.h"

#include "AnimationData.h"
#include "ImageData.h"
#include "ProjectData.h"
#include "TreeItem.h"

QImage MotionIcon::firstCell(ProjectData &project, int animationId, int motionId)
{
    AnimationData *animation = project.collection<AnimationData>().getData(animationId);
    const AnimMotion *motion = animation ? animation->getMotion(motionId) : nullptr;
    if (!motion)
        return QImage();
    AnimationData::ResourceTuple tuple;
    AnimationData::getMotionResourceInfo(animationId, *motion, &tuple);
    const ImageData *image = tuple.isImage ? project.collection<ImageData>().getData(tuple.id) : nullptr;
    const QImage picture = image ? image->image() : QImage();
    // Division counts come from the project: none below one.
    const int columns = qMax(1, tuple.hdivCount);
    const int rows = qMax(1, tuple.vdivCount);
    const int width = picture.width() / columns;
    const int height = picture.height() / rows;
    // A null picture has width 0 and ends here too. With 4 columns, 2 rows and a 256 by 128 sheet,
    // cell 5 is column 1, row 1: 64 by 64 pixels from (64, 64).
    if (width <= 0 || height <= 0 || tuple.cellIndex < 0 || tuple.cellIndex >= columns * rows)
        return QImage();
    return picture.copy((tuple.cellIndex % columns) * width, (tuple.cellIndex / columns) * height, width, height);
}
