/*
 * Resolves a motion, direction or frame to the material it is drawn from, filling a ResourceTuple,
 * and builds the label text for a resource. The lookups nest: a motion defers to its first
 * direction, a direction to its first frame, and a frame to the resource info its direction names
 * by id. Details are filled first and then corrected by the caller, so the order of these writes
 * matters. An animation id the project does not know leaves the tuple at its defaults.
 */
#include "AnimationData.h"
#include "TreeItem.h"

#include "AnimOnlyData.h"
#include "ImageData.h"
#include "ProjectData.h"

#include <QCoreApplication>

// Where the frames of an animation are drawn from, for the animation views.

int AnimationData::cellIndexOf(const AnimFrame &frame, int hdivCount)
{
    // With 4 columns, column 1 of row 2 gives 2 * 4 + 1 = 9.
    return frame.intField("imageTileY") * hdivCount + frame.intField("imageTileX");
}

void AnimationData::getResourceInfoDetail(const AnimResourceInfo &info, ResourceTuple *tuple)
{
    const ProjectData *project = ProjectData::instance();
    // A resource info knows no frame, so the cell starts at 0 and callers that have a frame must
    // set it after this call.
    tuple->cellIndex = 0;
    tuple->animationName.clear();
    tuple->isImage = info.boolField("image");
    tuple->id = info.intField("imageId");
    tuple->filename = (tuple->isImage ? project->getImageDataValue(tuple->id, "filename")
                                      : project->getAnimOnlyDataValue(tuple->id, "filename"))
                              .toString();
    tuple->hdivCount = info.intField("hdivCount");
    tuple->vdivCount = info.intField("vdivCount");
    const AnimOnlyData *resource = tuple->isImage ? nullptr : AnimOnlyData::find(tuple->id);
    // The first animation's name is only provisional: callers replace it with the chosen one or
    // clear it.
    if (resource && !resource->animationInfoList.isEmpty())
        tuple->animationName = resource->animationInfoList.first().name;
}

void AnimationData::getFrameResourceInfo(int animationId, const AnimDirection &direction, const AnimFrame &frame,
                                         ResourceTuple *tuple)
{
    *tuple = ResourceTuple();
    const int infoId = direction.intField("resourceInfoId");
    if (infoId >= 0) {
        const AnimationData *animation = ProjectData::instance()->collection<AnimationData>().getData(animationId);
        if (!animation)
            return;
        if (const AnimResourceInfo *info = animation->resourceInfoById(infoId)) {
            getResourceInfoDetail(*info, tuple);
            if (tuple->isImage)
                tuple->cellIndex = cellIndexOf(frame, tuple->hdivCount);
        }
    }
    // Replaces the provisional name, and is reached even when the direction has no resource info,
    // so the name can be set while the id is still -1.
    tuple->animationName = direction.textField("animationName");
}

void AnimationData::getDirectionResourceInfo(int animationId, const AnimDirection &direction, ResourceTuple *tuple)
{
    getFrameResourceInfo(animationId, direction, direction.frameList.isEmpty() ? AnimFrame() : direction.frameList.first(),
                         tuple);
    if (direction.frameList.isEmpty())
        tuple->cellIndex = 0;
}

void AnimationData::getMotionResourceInfo(int animationId, const AnimMotion &motion, ResourceTuple *tuple)
{
    if (!motion.directionList.isEmpty()) {
        getDirectionResourceInfo(animationId, motion.directionList.first(), tuple);
        return;
    }
    *tuple = ResourceTuple();
    const AnimationData *animation = ProjectData::instance()->collection<AnimationData>().getData(animationId);
    if (!animation || animation->resourceInfoList.isEmpty())
        return;
    getResourceInfoDetail(animation->resourceInfoList.first(), tuple);
    // Without a direction no animation has been chosen, so the provisional name must not show as a
    // choice.
    tuple->animationName.clear();
}

QString AnimationData::getResourceInfoLabel(bool image, int itemId, int hdivCount, int vdivCount)
{
    ProjectData *project = ProjectData::instance();
    // Image ids and animation-only ids are looked up in separate collections, so the flag must
    // match the id. A null project counts as no record, which keeps the lookups below from
    // dereferencing it.
    const bool exists = project && (image ? project->collection<ImageData>().getData(itemId) != nullptr
                                          : AnimOnlyData::find(itemId) != nullptr);
    if (!exists)
        return QCoreApplication::translate("AnimationData", "None");
    const QString name = (image ? project->getImageDataValue(itemId, "name") : project->getAnimOnlyDataValue(itemId, "name"))
                                 .toString();
    if (!image)
        return QString("%1:%2").arg(QCoreApplication::translate("AnimationData", "AnimOnly"), name);
    // One pass, so a "%" in the name is not taken for a place of the counts.
    return QString("%1:%2 %3x%4").arg(QCoreApplication::translate("AnimationData", "Image"), name,
                                     QString::number(hdivCount), QString::number(vdivCount));
}
