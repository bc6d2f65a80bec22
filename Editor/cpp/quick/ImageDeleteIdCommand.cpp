/*
 * Undo command that deletes an image by id. The constructor saves the record and its positions
 * while they still exist, redo() removes both entries, and undo() builds them again from the saved
 * values.
 */
#include "ImageDeleteIdCommand.h"

#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/TreeItem.h"

namespace ImageList {

namespace {

TreeDataTemplate<ImageData> &images()
{
    return ProjectData::instance()->collection<ImageData>();
}

} // namespace

DeleteIdCommand::DeleteIdCommand(int id)
    : mId(id)
{
    TreeDataTemplate<ImageData> &list = images();
    // All of this must be read before the first redo(), which QUndoStack runs as soon as the
    // command is pushed.
    mListIndex = list.getDataIndex(id);
    if (const ImageData *record = list.getData(id))
        mJson = record->toJson(QString(), QString(), false, {});
    if (const TreeItem<ImageData> *parent = list.root.getParent(id, &mNodeIndex)) {
        mParentId = parent->id;
        mFolder = parent->children[mNodeIndex].folder;
    }
    setText(QString("DeleteId(%1, %2)").arg(id).arg(mListIndex));
}

void DeleteIdCommand::redo()
{
    TreeDataTemplate<ImageData> &list = images();
    list.deleteTreeItem(mId);
    list.deleteData(mId);
}

void DeleteIdCommand::undo()
{
    TreeDataTemplate<ImageData> &list = images();
    ImageData *record = ImageData::fromJson(mJson);
    // Without a readable record nothing is restored, so no tree node appears without its data.
    if (!record)
        return;
    // The saved index is clamped to the current list: 5 in a list of 3 becomes 3, which appends.
    list.items.insert(qBound(0, mListIndex, list.items.count()), record);
    if (TreeItem<ImageData> *parent = list.getTreeItem(mParentId); parent && mNodeIndex >= 0) {
        TreeItem<ImageData> node;
        node.id = mId;
        node.folder = mFolder;
        parent->children.insert(qBound(0, mNodeIndex, parent->children.count()), node);
    }
}

} // namespace ImageList
