#include "AnimationImageProvider.h"

#include "ProjectData.h"
#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimFrame.h"
#include "ProjectData/AnimMotion.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/MotionIcon.h"
#include "ProjectData/TreeItem.h"

namespace {

const int kPlaceholderSize = 64;

// The start of a frame in 1/60-second steps: the counts of the frames before it.
int startTime(const QList<AnimFrame> &frames, const AnimFrame &frame)
{
    int time300 = 0;
    for (const AnimFrame &f : frames) {
        if (&f == &frame)
            break;
        time300 += f.frameCount300();
    }
    return time300 / 5;
}

// The cached picture of a frame, direction or effect frame the URL names; an empty picture
// asks the project to draw it, and the view asks again later.
QImage cachedPicture(ProjectData &project, AnimationData &animation, const QList<int> &ids, bool fullImage)
{
    const int animationId = animation.getId();
    if (animation.type == AnimationData::Effect) {
        AnimFrame *frame = animation.getFrame(ids.value(0, -1));
        if (!frame)
            return QImage();
        if (frame->icon.isNull())
            project.captureIcon(animationId, -1, -1, frame->id(), startTime(animation.frameList, *frame));
        return frame->icon;
    }
    AnimMotion *motion = animation.getMotion(ids.value(0, -1));
    AnimDirection *direction = motion ? motion->getDirection(ids.value(1, -1)) : nullptr;
    if (!direction)
        return QImage();
    if (AnimFrame *frame = direction->getFrame(ids.value(2, -1))) {
        if (frame->icon.isNull())
            project.captureIcon(animationId, motion->id(), direction->id(), frame->id(),
                                startTime(direction->frameList, *frame));
        return frame->icon;
    }
    const QImage picture = fullImage ? direction->image : direction->icon;
    if (picture.isNull() && !direction->frameList.isEmpty())
        project.captureIcon(animationId, motion->id(), direction->id(), direction->frameList.first().id(), 0);
    return picture;
}

// A motion's icon is its first cell; one drawn from an animation-only resource has no cell
// and shows its cached icon, drawn on request from its first direction's first frame.
QImage motionPicture(ProjectData &project, AnimationData &animation, int motionId)
{
    const QImage cell = MotionIcon::firstCell(project, animation.getId(), motionId);
    AnimMotion *motion = animation.getMotion(motionId);
    if (!cell.isNull() || !motion)
        return cell;
    if (motion->icon.isNull() && !motion->directionList.isEmpty() && !motion->directionList.first().frameList.isEmpty()) {
        const AnimDirection &direction = motion->directionList.first();
        project.captureIcon(animation.getId(), motionId, direction.id(), direction.frameList.first().id(), 0);
    }
    return motion->icon;
}

} // namespace

AnimationImageProvider::AnimationImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
{
}

QPixmap AnimationImageProvider::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QStringList parts = id.section('?', 0, 0).split('/');
    ProjectData *project = ProjectData::instance();
    bool animationOk = false;
    bool motionOk = false;
    const int animationId = parts.value(0).toInt(&animationOk);
    const int motionId = parts.value(1).toInt(&motionOk);
    AnimationData *animation = project && animationOk ? project->collection<AnimationData>().getData(animationId)
                                                      : nullptr;
    // Directions, frames and effect frames show their cached pictures.
    const bool motionOnly = parts.size() <= 2 && animation && animation->type == AnimationData::Motion;
    QImage icon;
    if (motionOnly && motionOk)
        icon = motionPicture(*project, *animation, motionId);
    else if (animation)
        icon = cachedPicture(*project, *animation, { motionId, parts.value(2, "-1").toInt(), parts.value(3, "-1").toInt() },
                             parts.value(4) == QLatin1String("image"));
    // A picture goes at its own size: the view fits it into its box.
    if (!icon.isNull()) {
        if (size)
            *size = icon.size();
        return QPixmap::fromImage(icon);
    }
    if (size)
        *size = QSize(kPlaceholderSize, kPlaceholderSize);
    QPixmap empty(requestedSize.width() > 0 ? requestedSize.width() : kPlaceholderSize,
                  requestedSize.height() > 0 ? requestedSize.height() : kPlaceholderSize);
    empty.fill(Qt::transparent);
    return empty;
}
