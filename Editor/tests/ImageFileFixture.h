#pragma once

#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/TreeItem.h"

#include <QImage>
#include <QString>

// An image record backed by a picture saved at the path, for tests that cut or draw it.
// False when the picture could not be saved.
inline bool addImageFile(ProjectData &project, int id, const QString &path, const QImage &picture)
{
    if (!picture.save(path))
        return false;
    auto *image = new ImageData();
    image->setId(id);
    image->filename = path;
    project.collection<ImageData>().appendData(image);
    return true;
}

// The animation's one image sheet: resource 1 cuts the image into columns x rows cells.
inline void useImageSheet(AnimationData &animation, int imageId, int columns, int rows)
{
    AnimResourceInfo info;
    info.setField("id", 1);
    info.setField("imageId", imageId);
    info.setField("hdivCount", columns);
    info.setField("vdivCount", rows);
    animation.resourceInfoList = { info };
}

// An animation of the image sheet's motion 3: its one direction 1 shows frame 1 at the
// sheet's cell (tileX, 0). The project owns it.
inline AnimationData *addSheetAnimation(ProjectData &project, int id, int imageId, int columns, int tileX)
{
    auto *animation = new AnimationData();
    animation->id = id;
    useImageSheet(*animation, imageId, columns, 1);
    AnimFrame frame;
    frame.setField("id", 1);
    frame.setField("imageTileX", tileX);
    AnimDirection direction;
    direction.setField("id", 1);
    direction.setField("resourceInfoId", 1);
    direction.frameList = { frame };
    AnimMotion motion;
    motion.setField("id", 3);
    motion.directionList = { direction };
    animation->motionList = { motion };
    project.collection<AnimationData>().appendData(animation);
    return animation;
}
