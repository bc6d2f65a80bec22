/*
 * Turns captured pictures into icons for frames, directions and motions, and signals the change to
 * listeners. A capture is addressed by animation, motion, direction and frame ids, where a
 * negative direction or frame id means the level above it. Each picture is reduced to icon size,
 * then stored on the addressed record; the first frame of a direction also supplies the
 * direction's picture, and the first direction supplies the motion's icon. The full-size picture
 * is kept only on directions.
 */
#include "ProjectData.h"

#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimFrame.h"
#include "ProjectData/AnimMotion.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/ProjectDataAnimationIcons";
const int kIconSize = 64;
const char *const kSaveAnimImage = "ProjectData::saveAnimImage";

} // namespace

void ProjectData::setAnimationDataValue(int id, const QString &propertyName, const QVariant &value)
{
    if (AnimationData *animation = collection<AnimationData>().getData(id))
        animation->setValue(propertyName, value);
    else
        qWarning() << kSource << "ProjectData::setAnimationDataValue" << "animationData not found" << id;
}

QSize ProjectData::animationIconSize(const QSize &picture)
{
    // A picture that fits within 64 by 64 is never enlarged. Otherwise the longer side becomes 64
    // and the other follows in whole pixels: 128 by 32 gives 64 by 16, and 200 by 2 would give a
    // height of 0, which is raised to 1.
    const int width = picture.width();
    const int height = picture.height();
    if (width <= kIconSize && height <= kIconSize)
        return picture;
    if (width == height)
        return QSize(kIconSize, kIconSize);
    // A very thin cell keeps one pixel across: an empty icon would read as "not captured yet".
    if (width > height)
        return QSize(kIconSize, qMax(1, height * kIconSize / width));
    return QSize(qMax(1, width * kIconSize / height), kIconSize);
}

bool ProjectData::saveAnimImage(int animationId, int motionId, int directionId, int frameId, const QVariant &image,
                                double imageWidth, double imageHeight)
{
    qDebug() << kSource << "capture" << animationId << motionId << directionId << frameId << image << imageWidth
             << imageHeight;
    const QImage picture = image.value<QImage>();
    // Also true when the variant holds something that is not an image.
    if (picture.isNull())
        return false;
    AnimationData *animation = collection<AnimationData>().getData(animationId);
    if (!animation) {
        qWarning() << kSource << kSaveAnimImage << "animationData not found" << animationId;
        return false;
    }
    // The target size already has the right proportions, so the scaling must fill it exactly,
    // including the one-pixel minimum.
    const QImage icon = picture.scaled(animationIconSize(picture.size()), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (animation->type == AnimationData::Effect) {
        // An effect has no record above its frames to hold an icon, so the capture is accepted and
        // dropped.
        if (frameId < 0)
            return true;
        AnimFrame *frame = animation->getFrame(frameId);
        if (!frame) {
            qWarning() << kSource << kSaveAnimImage << "frameData not found" << frameId;
            return false;
        }
        frame->icon = icon;
        emit frameIconChanged(animationId, motionId, directionId, frameId);
        return true;
    }
    if (animation->type != AnimationData::Motion)
        return true;
    AnimMotion *motion = animation->getMotion(motionId);
    if (!motion) {
        qWarning() << kSource << kSaveAnimImage << "motionData not found" << motionId;
        return false;
    }
    if (directionId < 0) {
        motion->icon = icon;
        emit motionIconChanged(animationId, motionId);
        return true;
    }
    AnimDirection *direction = motion->getDirection(directionId);
    if (!direction) {
        qWarning() << kSource << kSaveAnimImage << "directionData not found" << directionId;
        return false;
    }
    // The list cannot be empty here, since the direction was just found in it.
    const bool firstDirection = &motion->directionList.first() == direction;
    // The width and height come from the caller, not from the picture, and lose their fraction:
    // 63.9 is stored as 63.
    const auto storeDirection = [&] {
        direction->image = picture;
        direction->setField("imageWidth", int(imageWidth));
        direction->setField("imageHeight", int(imageHeight));
    };
    if (frameId < 0) {
        storeDirection();
        direction->icon = icon;
        if (firstDirection) {
            motion->icon = icon;
            emit motionIconChanged(animationId, motionId);
        }
        return true;
    }
    // Uses the picture's unscaled size and comes before the frame lookup, so the keyframe is added
    // even if the frame turns out to be absent.
    if (direction->flagAddWallHitKeyframe) {
        animation->addWallHitKeyframe(motionId, directionId, picture.width(), picture.height());
        emit animationDirectionUpdated(animationId, motionId, directionId);
    }
    AnimFrame *frame = direction->getFrame(frameId);
    if (!frame) {
        qWarning() << kSource << kSaveAnimImage << "frameData not found" << frameId;
        return false;
    }
    frame->icon = icon;
    emit frameIconChanged(animationId, motionId, directionId, frameId);
    // Later frames change only their own icon. The first one stands for the direction, and is
    // passed on to the motion if that direction is also the first.
    if (&direction->frameList.first() == frame) {
        storeDirection();
        emit directionImageChanged(animationId, motionId, directionId);
        direction->icon = icon;
        emit directionIconChanged(animationId, motionId, directionId);
        if (firstDirection) {
            motion->icon = icon;
            emit motionIconChanged(animationId, motionId);
        }
    }
    return true;
}
