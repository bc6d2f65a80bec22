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
