#include "ModifyImageDataCommand.h"

#include "AnimationData.h"
#include "ImageData.h"
#include "ProjectData.h"
#include "RecordEdit.h"
#include "ResourceFileCopies.h"
#include "TilesetData.h"
#include "TreeItem.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/ProjectData/ModifyImageDataCommand";
const char *const kChangeImage = "changeImage";

bool isCommandKey(const QString &key)
{
    return key == "filename" || key == "srcFilename" || key == "horzDivCount" || key == "vertDivCount"
            || key == kChangeImage;
}

} // namespace

ModifyImageDataCommand::ModifyImageDataCommand(int imageId, const QString &key, const QVariant &value,
                                               const QString &jumpLink)
    : ModifyResourceDataCommand("ModifyImageDataCommand", QString::number(imageId), imageId,
                                PropertyHash("target", key), value, jumpLink)
{
    // Image edits name only the key in their text, not the value.
    setText(QString("ModifyImageDataCommand(%1):%2").arg(imageId).arg(key));
}

ImageData *ModifyImageDataCommand::getData(int imageId)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->treeData(static_cast<ImageData *>(nullptr), QVariant())->getData(imageId) : nullptr;
}

void ModifyImageDataCommand::Register(int imageId, const QString &key, const QVariant &value, const QString &jumpLink)
{
    if (!getData(imageId))
        return;
    push(new ModifyImageDataCommand(imageId, key, value, jumpLink));
}

QVariant ModifyImageDataCommand::RegisterChangeImage(int imageId, const QString &filename, const QString &jumpLink)
{
    ImageData *record = getData(imageId);
    if (!record)
        return true;
    std::shared_ptr<ResourceFileCopies> copies = ResourceFileCopies::create(record, filename);
    if (!copies)
        return ImageData::tr("Failed to change images");
    // The replacement and its source file are one step.
    RecordEdit edit("ModifyImageDataCommand");
    push(new ModifyImageDataCommand(imageId, kChangeImage, copies->newCopy(), jumpLink), copies);
    // The replacement itself shows the image; its source file needs no jump of its own.
    if (record->srcFilename() != filename)
        Register(imageId, "srcFilename", filename, QString());
    return true;
}

bool ModifyImageDataCommand::RegisterChangeImageBytes(int imageId, const QString &suffix, const QByteArray &bytes,
                                                      const QString &jumpLink)
{
    ImageData *record = getData(imageId);
    if (!record)
        return true;
    std::shared_ptr<ResourceFileCopies> copies = ResourceFileCopies::createFromBytes(record, suffix, bytes);
    if (!copies)
        return false;
    // The tilesets over the picture change with it, in the same undo step.
    RecordEdit edit("ModifyImageDataCommand");
    push(new ModifyImageDataCommand(imageId, kChangeImage, copies->newCopy(), jumpLink), copies);
    FollowTilesets(imageId, true);
    return true;
}

void ModifyImageDataCommand::FollowTilesets(int imageId, bool roundUp)
{
    ProjectData *project = ProjectData::instance();
    const ImageData *image = getData(imageId);
    const int tileWidth = project ? project->getTileWidth() : 0;
    const int tileHeight = project ? project->getTileHeight() : 0;
    if (!image || tileWidth <= 0 || tileHeight <= 0)
        return;
    const int extraX = roundUp ? tileWidth - 1 : 0;
    const int extraY = roundUp ? tileHeight - 1 : 0;
    for (TilesetData *tileset : qAsConst(project->collection<TilesetData>().items)) {
        if (tileset->imageId() != imageId)
            continue;
        tileset->setHorzTileCount((image->width() + extraX) / tileWidth);
        tileset->setVertTileCount((image->height() + extraY) / tileHeight);
    }
}

void ModifyImageDataCommand::FollowAnimations(int imageId)
{
    ProjectData *project = ProjectData::instance();
    if (!project || !getData(imageId))
        return;
    for (AnimationData *animation : qAsConst(project->collection<AnimationData>().items))
        animation->adjustFrameImages(true, imageId);
}

// Other properties of the record, such as its name, are not this command's to edit; a merge
// (source given) of such an edit is simply refused.
bool ModifyImageDataCommand::apply(const QVariant &value, bool recordOld, const UndoMergeableCommand *source)
{
    const QString key = targetName();
    if (!isCommandKey(key)) {
        if (!source)
            qWarning() << kSource << "ModifyImageDataCommand::apply" << __LINE__ << "Unknown key" << key;
        return false;
    }
    return ModifyResourceDataCommand::apply(value, recordOld, source);
}

QVariant ModifyImageDataCommand::readProperty(const QString &name) const
{
    const ImageData *record = getData(mRecordId);
    return record ? record->getValue(name) : QVariant();
}

bool ModifyImageDataCommand::writeProperty(const QString &name, const QVariant &value)
{
    ImageData *record = getData(mRecordId);
    return record && record->assignValue(ImageData::indexOf(name), value);
}

bool ModifyImageDataCommand::mergeWith(const UndoMergeableCommand *command)
{
    const QVariant ownNewValue = mValue;
    if (!ModifyResourceDataCommand::mergeWith(command))
        return false;
    // A merged edit is of the same class and count (isSameEdit): it started from this one's value.
    const auto *other = static_cast<const ModifyImageDataCommand *>(command);
    const QString key = targetName();
    if (ownNewValue != other->mOldValue)
        qDebug() << kSource << "ModifyImageDataCommand::mergeWith" << __LINE__ << "Assertion failed:"
                 << (key == "horzDivCount" ? "mNewImage.mHorzDivCount == targetCommand->mLastImage.mHorzDivCount"
                                           : "mNewImage.mVertDivCount == targetCommand->mLastImage.mVertDivCount");
    qDebug() << kSource << "ModifyImageDataCommand::mergeWith" << __LINE__ << "merged" << key;
    return true;
}

bool ModifyImageDataCommand::isMergeable(const QString &name) const
{
    return name == "horzDivCount" || name == "vertDivCount";
}
