#include "AnimationImageProvider.h"

#include "ProjectData.h"
#include "ProjectData/MotionIcon.h"

namespace {

const int kIconSize = 24;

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
    const QImage icon = project && animationOk && motionOk ? MotionIcon::firstCell(*project, animationId, motionId)
                                                           : QImage();
    const QSize wanted = requestedSize.isValid() ? requestedSize : QSize(kIconSize, kIconSize);
    QPixmap pixmap;
    if (icon.isNull()) {
        pixmap = QPixmap(wanted);
        pixmap.fill(Qt::transparent);
    } else {
        pixmap = QPixmap::fromImage(icon.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    if (size)
        *size = pixmap.size();
    return pixmap;
}
