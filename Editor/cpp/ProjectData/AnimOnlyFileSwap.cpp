/*
 * Holds two sides of a file replacement in one temporary folder, so that a resource can be pointed
 * at either without copying again. create makes the folder and copies the present files into it,
 * writeNext stores the new ones beside them, and switchRecord points the record at one side. The
 * record is looked up by id at each use, so it may be gone by then. Destroying the swap deletes
 * the sides whose main file the record does not name.
 */
#include "AnimOnlyFileSwap.h"

#include "ProjectData.h"
#include "TreeItem.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"

#include <QDebug>
#include <QFileInfo>

namespace {

const char *const kSource = "cpp/ProjectData/AnimOnlyFileSwap";

AnimOnlyData *recordOf(int id)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<AnimOnlyData>().getData(id) : nullptr;
}

bool copyWithDigest(const QString &from, const QString &to)
{
    if (!DataSupport::copyFile(from, to)) {
        qWarning() << kSource << "AnimOnlyFileSwap::create" << __LINE__ << "Failed to copy" << from << to;
        return false;
    }
    if (ProjectData *project = ProjectData::instance())
        project->copyDigest(from, to);
    return true;
}

} // namespace

std::shared_ptr<AnimOnlyFileSwap> AnimOnlyFileSwap::create(const AnimOnlyData &record)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    const QString folder = undoRedo ? undoRedo->createTemporaryDir() : QString();
    if (folder.isEmpty())
        return nullptr;
    std::shared_ptr<AnimOnlyFileSwap> swap(new AnimOnlyFileSwap(record.getId(), folder));
    if (!swap->backUp(record)) {
        // Clearing mFolder tells the destructor, which runs as the pointer goes, that the folder
        // is already dealt with.
        DataSupport::rmdir(folder);
        swap->mFolder.clear();
        return nullptr;
    }
    return swap;
}

bool AnimOnlyFileSwap::backUp(const AnimOnlyData &record)
{
    // A resource without a file leaves mLast.filename empty; that counts as a backup, and
    // switching to it gives the record an empty filename.
    if (record.filename.isEmpty())
        return true;
    mLast.animations = record.animationInfoList;
    mLast.assets = record.assetFilenameList;
    if (record.assetFilenameList.isEmpty()) {
        // A single file is stored under a fixed name, "hero.gif" as "last.gif"; files with assets
        // keep their own names in "last", because assets are found by name beside the main file.
        mLast.filename = mFolder + "/last." + DataSupport::getSuffix(record.filename);
        return copyWithDigest(record.filename, mLast.filename);
    }
    const QString source = QFileInfo(record.filename).path();
    if (!DataSupport::mkdir(mFolder + "/last"))
        return false;
    mLast.filename = mFolder + "/last/" + DataSupport::getFileName(record.filename);
    if (!copyWithDigest(record.filename, mLast.filename))
        return false;
    for (const QString &asset : record.assetFilenameList) {
        if (!copyWithDigest(source + '/' + asset, mFolder + "/last/" + asset))
            return false;
    }
    return true;
}

bool AnimOnlyFileSwap::writeNext(const QList<QPair<QString, QByteArray>> &files,
                                 const QList<AnimOnlyData::AnimationInfoData> &animations)
{
    if (files.isEmpty() || !DataSupport::mkdir(mFolder + "/new"))
        return false;
    mLast.animations = animations;
    mNext.animations = animations;
    mNext.assets.clear();
    ProjectData *project = ProjectData::instance();
    for (const QPair<QString, QByteArray> &file : files) {
        if (!AnimOnlyData::isPlainFileName(file.first)) {
            qWarning() << kSource << "AnimOnlyFileSwap::writeNext" << __LINE__ << "refused a file name" << file.first;
            return false;
        }
        const QString path = mFolder + "/new/" + file.first;
        if (!DataSupport::writeFile(path, file.second)) {
            qWarning() << kSource << "AnimOnlyFileSwap::writeNext" << __LINE__ << "Failed to create" << path;
            return false;
        }
        if (project)
            project->updateDigest(path, file.second);
        // The first file becomes the main file because mNext.filename is still empty then; the
        // rest become assets. Given "hero.sspj" and "body.png", filename ends in "/new/hero.sspj"
        // and assets holds "body.png". This works for one call per swap.
        if (mNext.filename.isEmpty())
            mNext.filename = path;
        else
            mNext.assets.append(file.first);
    }
    mLast.assets = mNext.assets;
    return true;
}

// The file and the asset names are put back as the swap kept them; the animation list only when
// that side had one, so that the names objects chose stay listed when a side had none.
void AnimOnlyFileSwap::switchRecord(bool toNew) const
{
    AnimOnlyData *record = recordOf(mId);
    if (!record) {
        qWarning() << kSource << "AnimOnlyFileSwap::switchRecord" << __LINE__ << "record not found" << mId;
        return;
    }
    // If the record still names its saved file, the saved files are handed to UndoRedo for
    // removal. This comes before the filename changes, as the comparison needs the old one.
    if (!record->filename.isEmpty() && record->filename == UndoRedo::getSavedFilename(record->dataType, mId)) {
        for (const QString &file : UndoRedo::getSavedFilenameList(record->dataType, mId))
            UndoRedo::addRemoveFilename(file);
    }
    const Side &side = toNew ? mNext : mLast;
    // Assigned past setFilename, which would register a command of its own for a recorded
    // resource.
    record->assignFilename(side.filename);
    if (!side.animations.isEmpty())
        record->animationInfoList = side.animations;
    record->assetFilenameList = side.assets;
}

bool AnimOnlyFileSwap::inUse(const Side &side, const QString &current)
{
    // Without the first test an empty side would match a record that has no file, and the folder
    // would be kept for nothing.
    return !side.filename.isEmpty() && side.filename == current;
}

void AnimOnlyFileSwap::remove(const Side &side)
{
    if (side.filename.isEmpty())
        return;
    const QString folder = QFileInfo(side.filename).path();
    DataSupport::removeFile(side.filename);
    for (const QString &asset : side.assets)
        DataSupport::removeFile(folder + '/' + asset);
    if (ProjectData *project = ProjectData::instance())
        project->removeDigest(side.filename);
}

AnimOnlyFileSwap::~AnimOnlyFileSwap()
{
    if (mFolder.isEmpty())
        return;
    const AnimOnlyData *record = recordOf(mId);
    // Without a project or record current is empty, so neither side is in use and both are
    // removed.
    const QString current = record ? record->filename : QString();
    const bool lastInUse = inUse(mLast, current);
    const bool nextInUse = inUse(mNext, current);
    if (!lastInUse)
        remove(mLast);
    if (!nextInUse)
        remove(mNext);
    // The folder stays while one side is in use, because the record's file lies in it.
    if (!lastInUse && !nextInUse)
        DataSupport::rmdir(mFolder);
}
