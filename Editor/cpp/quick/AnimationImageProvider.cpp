#include "AnimationImageProvider.h"

#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ImageData.h"

namespace {

const int kIconSize = 24;

} // namespace

AnimationImageProvider::AnimationImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage AnimationImageProvider::motionIcon(ProjectData &project, int animationId, int motionId)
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
    if (width <= 0 || height <= 0 || tuple.cellIndex < 0 || tuple.cellIndex >= columns * rows)
        return QImage();
    return picture.copy((tuple.cellIndex % columns) * width, (tuple.cellIndex / columns) * height, width, height);
}

QImage AnimationImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QStringList parts = id.section('?', 0, 0).split('/');
    ProjectData *project = ProjectData::instance();
    bool animationOk = false;
    bool motionOk = false;
    const int animationId = parts.value(0).toInt(&animationOk);
    const int motionId = parts.value(1).toInt(&motionOk);
    QImage icon = project && animationOk && motionOk ? motionIcon(*project, animationId, motionId) : QImage();
    const QSize wanted = requestedSize.isValid() ? requestedSize : QSize(kIconSize, kIconSize);
    if (icon.isNull()) {
        icon = QImage(wanted, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
    } else {
        icon = icon.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (size)
        *size = icon.size();
    return icon;
}
