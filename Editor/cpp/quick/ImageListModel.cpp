/*
 * Turns the project's image tree into standard items for the views and carries out a rename or a
 * delete by image id. refresh() drops the rows and builds them again from the tree, nested or flat
 * as mFlat selects. The lookups by id or list position bypass the rows and read the project's
 * records, while getIdByIndex() reads the id kept in a row. Each edit runs as a command inside an
 * undo sequence.
 */
#include "ImageListModel.h"

#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/TreeItem.h"
#include "RenameTreeItemNameCommand.h"
#include "UndoRedo.h"
#include "quick/ImageDeleteIdCommand.h"

#include <QDebug>

#include <functional>

namespace {

const char *const kSource = "cpp/quick/ImageListModel";

// A model made before the project document exists shows no images.
TreeDataTemplate<ImageData> *images()
{
    ProjectData *project = ProjectData::instance();
    return project ? &project->collection<ImageData>() : nullptr;
}

} // namespace

ImageListModel::ImageListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
    refresh();
}

QHash<int, QByteArray> ImageListModel::roleNames() const
{
    return { { Qt::DisplayRole, "name" }, { RoleFolder, "folder" }, { RoleIdValue, "id" } };
}

void ImageListModel::setFlat(bool flat)
{
    if (mFlat == flat)
        return;
    // Only the flag changes here; the rows keep their form until refresh() runs.
    mFlat = flat;
    emit flatChanged();
}

void ImageListModel::refresh()
{
    // clear() also takes the column away, so the count is set again before rows are added.
    clear();
    setColumnCount(1);
    if (!images())
        return;
    const TreeDataTemplate<ImageData> &list = *images();
    std::function<void(const TreeItem<ImageData> &, QStandardItem *)> add =
        [&](const TreeItem<ImageData> &node, QStandardItem *parent) {
            const ImageData *record = list.getData(node.id);
            // A negative id marks the root, shown as "/". A node whose record is not found still
            // gets a row, with an empty name.
            auto *item = new QStandardItem(node.id < 0 ? tr("/") : record ? record->getName() : QString());
            item->setData(node.folder, RoleFolder);
            item->setData(node.id, RoleIdValue);
            // With a root of id -1 and a folder 5 holding image 7, the tree form nests three rows;
            // the flat form skips the root and the folder and adds 7 at the top level.
            const bool listed = !mFlat || (node.id >= 0 && !node.folder);
            if (!listed)
                delete item;
            else if (parent && !mFlat)
                parent->appendRow(item);
            else
                appendRow(item);
            // Children are visited even when their node got no row. They then receive a null
            // parent, so the item deleted above is not used again.
            for (const TreeItem<ImageData> &child : node.children)
                add(child, listed && !mFlat ? item : nullptr);
        };
    add(list.root, nullptr);
}

int ImageListModel::getIndexById(int id) const
{
    return images() ? images()->getDataIndex(id) : -1;
}

int ImageListModel::getImageIdByIndex(int index) const
{
    if (!images())
        return -1;
    const QList<ImageData *> &items = images()->items;
    return index >= 0 && index < items.count() ? items[index]->getId() : -1;
}

int ImageListModel::getIdByIndex(const QModelIndex &index) const
{
    // An invalid index has no item and gives -1.
    const QStandardItem *item = itemFromIndex(index);
    return item ? item->data(RoleIdValue).toInt() : -1;
}

QString ImageListModel::getFilenameById(int id) const
{
    const ImageData *record = images() ? images()->getData(id) : nullptr;
    return record ? record->filename : QString();
}

void ImageListModel::changeImageName(const QModelIndex &index, const QString &name)
{
    qDebug() << kSource << "ImageListModel::changeImageName" << index << name;
    const int id = getIdByIndex(index);
    if (!images() || !images()->getData(id))
        return;
    UndoRedo *undoRedo = UndoRedo::instance();
    undoRedo->beginSequence("ImageList::changeImageName");
    RenameTreeItemNameCommand::Register(ProjectData::DataTypeImage, id, name,
                                        ProjectData::getLinkJson(ProjectData::DataTypeImage, id, {}), {});
    undoRedo->endSequence();
    // Only the text of the row changes, so views keep their expanded rows, which a rebuild would
    // reset. The flat form has many top rows to search.
    for (int row = 0; row < rowCount(); row++) {
        if (QStandardItem *found = findItem(item(row), id))
            found->setText(name);
    }
}

QStandardItem *ImageListModel::findItem(QStandardItem *parent, int id) const
{
    // A cell without an item yields null, which ends the search on that branch.
    if (!parent)
        return nullptr;
    if (parent->data(RoleIdValue).toInt() == id)
        return parent;
    for (int row = 0; row < parent->rowCount(); row++) {
        if (QStandardItem *found = findItem(parent->child(row), id))
            return found;
    }
    return nullptr;
}

void ImageListModel::deleteId(int id)
{
    if (!images() || !images()->getData(id))
        return;
    // The command keeps one record: a folder's images would lose their nodes.
    if (const TreeItem<ImageData> *node = images()->getTreeItem(id); node && node->folder) {
        qWarning() << kSource << "ImageListModel::deleteId" << __LINE__ << "a folder is not deleted by id" << id;
        return;
    }
    UndoRedo *undoRedo = UndoRedo::instance();
    undoRedo->beginSequence("ImageList::deleteId");
    undoRedo->addCommand(new ImageList::DeleteIdCommand(id));
    undoRedo->endSequence();
}
