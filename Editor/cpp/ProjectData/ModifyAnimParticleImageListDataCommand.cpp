#include "ModifyAnimParticleImageListDataCommand.h"

#include "AnimParticleImageListData.h"
#include "ProjectData.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

namespace {

const char *const kSource = "cpp/ProjectData/ModifyAnimParticleImageListDataCommand";
// The particle images' row of the undo service's saved-file table.
const int kParticleImageKind = 19;

QString message(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

AnimParticleImageListData *imageList()
{
    ProjectData *project = ProjectData::instance();
    return project ? &project->animParticleImageList() : nullptr;
}

void recordDigest(const QString &filename)
{
    QFile file(filename);
    if (ProjectData *project = ProjectData::instance(); project && file.open(QIODevice::ReadOnly))
        project->updateDigest(filename, file.readAll());
}

} // namespace

ModifyAnimParticleImageListDataCommand::ModifyAnimParticleImageListDataCommand(int imageId, const QString &key,
                                                                               const QString &jumpLink)
    : UndoMergeableCommand(QVariant())
    , mImageId(imageId)
    , mKeys({ key })
    , mJumpLink(jumpLink)
{
    mAcceptsMerge = false;
    setText(QString("ModifyAnimParticleImageListDataCommand(%1):%2").arg(imageId).arg(key));
}

ModifyAnimParticleImageListDataCommand::~ModifyAnimParticleImageListDataCommand()
{
    if (mTempDir.isEmpty() || mAddedImageId < 0)
        return;
    const AnimParticleImageListData *list = imageList();
    if (list && list->contains(mAddedImageId) && list->getFilename(mAddedImageId) == mNewFilename)
        return;
    if (!mNewFilename.isEmpty()) {
        DataSupport::removeFile(mNewFilename);
        if (ProjectData *project = ProjectData::instance())
            project->removeDigest(mNewFilename);
    }
    DataSupport::rmdir(mTempDir);
}

UndoMergeableCommand *ModifyAnimParticleImageListDataCommand::clone() const
{
    auto *copy = new ModifyAnimParticleImageListDataCommand(*this);
    mTempDir.clear();
    return copy;
}

QVariant ModifyAnimParticleImageListDataCommand::RegisterAddImage(const QImage &image, int imageId, const QString &jumpLink)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    const QString folder = undoRedo ? undoRedo->createTemporaryDir() : QString();
    if (folder.isEmpty())
        return message("AnimationData", "Failed to add a particle image");
    const QString newFilename = folder + "/new.png";
    if (!image.save(newFilename, "PNG")) {
        DataSupport::rmdir(folder);
        return message("ImageData", "Failed to add a particle image");
    }
    recordDigest(newFilename);
    auto *command = new ModifyAnimParticleImageListDataCommand(-1, "addImage", jumpLink);
    command->mTempDir = folder;
    command->mNewFilename = newFilename;
    command->mAddedImageId = imageId;
    undoRedo->addCommand(command);
    return true;
}

QVariant ModifyAnimParticleImageListDataCommand::RegisterDeleteImage(int imageId, const QString &jumpLink)
{
    AnimParticleImageListData *list = imageList();
    UndoRedo *undoRedo = UndoRedo::instance();
    if (!list || !list->contains(imageId) || !undoRedo)
        return message("ImageData", "Failed to remove a particle image");
    const QString folder = undoRedo->createTemporaryDir();
    if (folder.isEmpty())
        return message("AnimationData", "Failed to remove a particle image");
    const QString filename = list->getFilename(imageId);
    const QString lastFilename = folder + "/last." + DataSupport::getSuffix(filename);
    // The copy is what undo brings back; the project's file itself is never touched here.
    if (!DataSupport::copyFile(filename, lastFilename)) {
        DataSupport::rmdir(folder);
        return message("ImageData", "Failed to remove a particle image");
    }
    ProjectData::instance()->copyDigest(filename, lastFilename);
    auto *command = new ModifyAnimParticleImageListDataCommand(imageId, "deleteImage", jumpLink);
    command->mTempDir = folder;
    command->mLastFilename = lastFilename;
    undoRedo->addCommand(command);
    return true;
}

void ModifyAnimParticleImageListDataCommand::addEntry(int id, const QString &filename)
{
    AnimParticleImageListData *list = imageList();
    if (!list)
        return;
    list->setImage(id, { QImage(filename), filename });
    // The image is back: the save that puts it in place must not delete it afterwards.
    if (!mQueuedRemoval.isEmpty()) {
        UndoRedo::deleteRemoveFilename(mQueuedRemoval);
        mQueuedRemoval.clear();
    }
}

// The file the image had at the last load or save is deleted at the next save, and only then.
void ModifyAnimParticleImageListDataCommand::removeEntry(int id)
{
    AnimParticleImageListData *list = imageList();
    if (!list || !list->contains(id))
        return;
    const QString saved = UndoRedo::getSavedFilename(kParticleImageKind, id);
    if (!saved.isEmpty() && list->getFilename(id) == saved) {
        UndoRedo::addRemoveFilename(saved);
        mQueuedRemoval = saved;
    }
    list->removeImage(id);
}

void ModifyAnimParticleImageListDataCommand::redoCommand()
{
    for (const QString &key : qAsConst(mKeys)) {
        if (key == "addImage")
            addEntry(mAddedImageId, mNewFilename);
        else if (key == "deleteImage")
            removeEntry(mImageId);
        else
            qWarning() << kSource << "ModifyAnimParticleImageListDataCommand::redoCommand" << "Unknown key" << key;
    }
    showRedoJumpLink(mJumpLink);
}

void ModifyAnimParticleImageListDataCommand::undoCommand()
{
    for (const QString &key : qAsConst(mKeys)) {
        if (key == "addImage") {
            removeEntry(mAddedImageId);
        } else if (key == "deleteImage") {
            // The file queued at the redo stays: the image comes back from the copy.
            addEntry(mImageId, mLastFilename);
        } else {
            qWarning() << kSource << "ModifyAnimParticleImageListDataCommand::undoCommand" << "Unknown key" << key;
        }
    }
    UndoRedo::showJumpLink(mJumpLink);
}
