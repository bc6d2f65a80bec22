#include "AnimationImageProvider.h"

#include "ProjectData.h"
#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimFrame.h"
#include "ProjectData/AnimMotion.h"
#include "ProjectData/AnimationData.h"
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

// A motion's cached icon; an empty one asks the project to draw its first direction's first frame.
QImage motionIcon(ProjectData &project, int animationId, const AnimMotion &motion)
{
    if (motion.icon.isNull() && !motion.directionList.isEmpty() && !motion.directionList.first().frameList.isEmpty()) {
        const AnimDirection &direction = motion.directionList.first();
        project.captureIcon(animationId, motion.id(), direction.id(), direction.frameList.first().id(), 0);
    }
    return motion.icon;
}

// The cached picture the URL's parts name; an empty picture asks the project to draw it, and
// the view asks again later.
QImage cachedPicture(ProjectData &project, AnimationData &animation, const QList<int> &ids, bool fullImage)
{
    const int animationId = animation.getId();
    if (animation.type == AnimationData::Effect) {
        AnimFrame *frame = animation.getFrame(ids.at(0));
        if (!frame)
            return QImage();
        if (frame->icon.isNull())
            project.captureIcon(animationId, -1, -1, frame->id(), startTime(animation.frameList, *frame));
        return frame->icon;
    }
    if (animation.type != AnimationData::Motion)
        return QImage();
    AnimMotion *motion = animation.getMotion(ids.at(0));
    if (!motion)
        return QImage();
    AnimDirection *direction = motion->getDirection(ids.at(1));
    if (!direction)
        return motionIcon(project, animationId, *motion);
    if (AnimFrame *frame = direction->getFrame(ids.at(2))) {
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

} // namespace

AnimationImageProvider::AnimationImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
{
}

QPixmap AnimationImageProvider::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    // Everything from "?" on is the view's reload counter.
    const QStringList parts = id.section('?', 0, 0).split('/');
    // A missing part is -1; text that is no number reads as 0.
    const auto part = [&parts](int index) { return index < parts.size() ? parts.at(index).toInt() : -1; };
    ProjectData *project = ProjectData::instance();
    AnimationData *animation = project ? project->collection<AnimationData>().getData(part(0)) : nullptr;
    const QImage icon = animation ? cachedPicture(*project, *animation, { part(1), part(2), part(3) },
                                                  parts.value(4) == QLatin1String("image"))
                                  : QImage();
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
