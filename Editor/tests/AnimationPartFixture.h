#ifndef ANIMATIONPARTFIXTURE_H
#define ANIMATIONPARTFIXTURE_H

#include "ProjectData/AnimFrame.h"
#include "ProjectData/AnimResourceInfo.h"

#include <QList>

// Animation parts as the animation tests build them.

// A frame with its id and length (1/300 s).
inline AnimFrame frame(int id, int count)
{
    AnimFrame f;
    f.setField("id", id);
    f.setField("frameCount300", count);
    return f;
}

// An image sheet of the image, cut into columns and rows.
inline AnimResourceInfo sheet(int id, int imageId, int columns, int rows)
{
    AnimResourceInfo info;
    info.setField("id", id);
    info.setField("image", true);
    info.setField("imageId", imageId);
    info.setField("hdivCount", columns);
    info.setField("vdivCount", rows);
    return info;
}

// The lengths of the frames, in order.
inline QList<int> lengths(const QList<AnimFrame> &frames)
{
    QList<int> result;
    for (const AnimFrame &f : frames)
        result.append(f.frameCount300());
    return result;
}

#endif // ANIMATIONPARTFIXTURE_H
