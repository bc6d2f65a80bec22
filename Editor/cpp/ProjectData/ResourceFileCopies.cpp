#include "ResourceFileCopies.h"

#include "ProjectData.h"
#include "ResourceFileData.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace {

const char *const kSource = "cpp/ProjectData/ResourceFileCopies";

// The copy is complete when it has the source's size.
bool copyComplete(const QString &srcFile, const QString &copy)
{
    if (!DataSupport::copyFile(srcFile, copy))
        return false;
    if (QFileInfo(copy).size() == QFileInfo(srcFile).size())
        return true;
    qWarning() << kSource << "ResourceFileCopies::create" << __LINE__ << "incomplete copy" << srcFile << copy;
    return false;
}

// Whether the two files hold the same bytes, read in blocks so that a movie is not read whole.
bool sameBytes(const QString &path, const QString &otherPath)
{
    QFile file(path);
    QFile other(otherPath);
    if (file.size() != other.size() || !file.open(QIODevice::ReadOnly) || !other.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        const QByteArray block = file.read(1 << 20);
        if (block.isEmpty() || block != other.read(block.size()))
            return false;
    }
    return true;
}

void copyDigest(const QString &srcFile, const QString &copy)
{
    if (ProjectData *project = ProjectData::instance())
        project->copyDigest(srcFile, copy);
}

} // namespace

ResourceFileCopies::ResourceFileCopies(const ResourceFileData *record, const QString &folder)
    : mDataType(record->dataType)
    , mId(record->getId())
    , mFolder(folder)
{
}

ResourceFileCopies::~ResourceFileCopies()
{
    const ResourceFileData *record = ResourceFileData::find(mDataType, mId);
    const QString current = record ? record->filename : QString();
    const bool inUse = !current.isEmpty() && (current == mLastCopy || current == mNewCopy);
    if (mLastCopy != current)
        removeCopy(mLastCopy);
    if (mNewCopy != current)
        removeCopy(mNewCopy);
    if (!inUse)
        DataSupport::rmdir(mFolder);
}

std::shared_ptr<ResourceFileCopies> ResourceFileCopies::create(const ResourceFileData *record, const QString &newFile)
{
    std::unique_ptr<ResourceFileCopies> copies = createFolder(record);
    if (!copies || !copies->copyLast(record) || !copies->copyNew(record, newFile))
        return nullptr;
    return std::move(copies);
}

std::shared_ptr<ResourceFileCopies> ResourceFileCopies::createFromBytes(const ResourceFileData *record,
                                                                        const QString &suffix, const QByteArray &bytes)
{
    std::unique_ptr<ResourceFileCopies> copies = createFolder(record);
    if (!copies || !copies->copyLast(record) || !copies->writeNew(record, suffix, bytes))
        return nullptr;
    return std::move(copies);
}

std::unique_ptr<ResourceFileCopies> ResourceFileCopies::createFolder(const ResourceFileData *record)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    const QString folder = undoRedo ? undoRedo->createTemporaryDir() : QString();
    if (folder.isEmpty())
        return nullptr;
    return std::unique_ptr<ResourceFileCopies>(new ResourceFileCopies(record, folder));
}

bool ResourceFileCopies::copyLast(const ResourceFileData *record)
{
    if (record->filename.isEmpty())
        return true;
    mLastFile = record->filename;
    mLastCopy = mFolder + "/last." + DataSupport::getSuffix(record->filename);
    if (!copyComplete(record->filename, mLastCopy))
        return false;
    copyDigest(record->filename, mLastCopy);
    return true;
}

bool ResourceFileCopies::copyNew(const ResourceFileData *record, const QString &newFile)
{
    if (newFile.isEmpty())
        return true;
    mNewCopy = mFolder + "/new." + DataSupport::getSuffix(newFile);
    if (!copyComplete(newFile, mNewCopy) || !record->isUsableFile(mNewCopy))
        return false;
    copyDigest(newFile, mNewCopy);
    return true;
}

bool ResourceFileCopies::writeNew(const ResourceFileData *record, const QString &suffix, const QByteArray &bytes)
{
    mNewCopy = mFolder + "/new." + suffix;
    if (!DataSupport::writeFile(mNewCopy, bytes) || !record->isUsableFile(mNewCopy))
        return false;
    // The bytes have no digest entry to take over; the copy's is computed from them.
    if (ProjectData *project = ProjectData::instance())
        project->updateDigest(mNewCopy, bytes);
    return true;
}

void ResourceFileCopies::switchRecord(bool toNew) const
{
    ResourceFileData *record = ResourceFileData::find(mDataType, mId);
    if (!record) {
        qWarning() << kSource << "ResourceFileCopies::switchRecord" << __LINE__ << "record not found" << mDataType << mId;
        return;
    }
    const QString saved = UndoRedo::getSavedFilename(mDataType, mId);
    if (!record->filename.isEmpty() && record->filename == saved)
        UndoRedo::addRemoveFilename(record->filename);
    // Back to the file the record had at the last save, which is still there and still holds the
    // old file (a save in between may have written the new one over it under the same name): the
    // record takes that file itself again, under its own name, and it is no longer to be removed.
    if (!toNew && !mLastFile.isEmpty() && mLastFile == saved && sameBytes(saved, mLastCopy)) {
        UndoRedo::deleteRemoveFilename(saved);
        record->assignFilename(saved);
        return;
    }
    record->assignFilename(toNew ? mNewCopy : mLastCopy);
}

void ResourceFileCopies::removeCopy(const QString &copy) const
{
    if (copy.isEmpty())
        return;
    DataSupport::removeFile(copy);
    if (ProjectData *project = ProjectData::instance())
        project->removeDigest(copy);
}
