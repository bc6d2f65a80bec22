#ifndef MOTIONICON_H
#define MOTIONICON_H

#include <QImage>

class ProjectData;

// The first picture of a motion, cut from its image sheet: the icon of the objects and actions
// that start with it. Reads the project only, so it belongs to the interface thread.
class MotionIcon
{
public:
    // The cell of the motion's first frame; null when the motion or its image is missing.
    static QImage firstCell(ProjectData &project, int animationId, int motionId);
};

#endif // MOTIONICON_H
