/*
 * Turns tree items into JSON text and such text back into new items of a collection. On paste,
 * each array element is first read into a small source tree of its own; its nodes then move one by
 * one, parent before children, into the target under new ids and names. The lists of used ids and
 * names are shared by the whole paste and grow with each node moved. Inside an undo transaction a
 * node goes in through a command, otherwise straight into the tree.
 */
#include "ResourceTreeClipboard.h"

#include "AnimationData.h"
#include "InsertTreeItemCommand.h"
#include "ObjectData.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "TilesetData.h"
#include "TransitionPortalData.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

namespace {

const char *const kSource = "cpp/projectdata/ResourceTreeClipboard";

// Marks a source node that has been moved, so that no later search finds it again.
const int kMovedNodeId = 99999999;

// Places a new node as the undoable insertion does: at the end of the root or of a folder,
// directly after an item in the item's own folder.
template<class T>
void insertNode(TreeDataTemplate<T> &target, int parentId, int newId, bool folder)
{
    TreeItem<T> node;
    node.id = newId;
    node.folder = folder;
    TreeItem<T> *parent = target.getTreeItem(parentId);
    if (parent && (parent->folder || parentId < 0)) {
        parent->children.append(node);
        return;
    }
    int position = -1;
    // The position found is that of the item itself, so an item at 2 puts the new node at 3. An id
    // that is not in the tree ends up in the branch below, at the end of the root.
    if (TreeItem<T> *folderNode = target.root.getParent(parentId, &position))
        folderNode->children.insert(position + 1, node);
    else
        target.root.children.append(node);
}

// For AnimationData the plain overload below matches equally well and wins over this template; the
// other kinds have nothing to drop.
template<class T>
void dropStaleIcons(const T *)
{
}

// The new id may be that of a deleted animation whose frame icons are still cached.
void dropStaleIcons(const AnimationData *animation)
{
    animation->cleanFrameIcons();
}

} // namespace

template<class T>
QString ResourceTreeClipboard::copyText(const TreeDataTemplate<T> &collection, const QList<int> &idList,
                                        const char *function)
{
    QStringList texts;
    for (int id : idList) {
        const TreeItem<T> *node = const_cast<TreeDataTemplate<T> &>(collection).getTreeItem(id);
        if (!node) {
            qWarning() << kSource << function << __LINE__ << "treeItem not found" << id;
            return QString();
        }
        texts.append(node->toJson(QVariantMap()));
    }
    return "[ " + texts.join(", ") + " ]";
}

template<class T>
QList<int> ResourceTreeClipboard::paste(TreeDataTemplate<T> &collection, const QByteArray &text, int targetId,
                                        const QVariantMap &params)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isArray())
        return {};
    return pasteArray(collection, document.array(), targetId, params);
}

template<class T>
QList<int> ResourceTreeClipboard::pasteArray(TreeDataTemplate<T> &collection, const QJsonArray &array, int targetId,
                                             const QVariantMap &params)
{
    QList<int> result;
    if (!collection.getTreeItem(targetId))
        return result;
    QList<int> idList;
    QStringList nameList;
    for (const T *record : collection.items) {
        idList.append(record->getId());
        nameList.append(record->getName());
    }
    for (const QJsonValue &element : array) {
        // Nodes are looked up by id, so a fresh source for each element keeps equal ids in two
        // elements apart.
        TreeDataTemplate<T> source;
        std::unique_ptr<TreeItem<T>> node(TreeItem<T>::createFromJson(JsonWrapper(element), &source.items));
        if (!node)
            continue;
        // The tree gets a copy of the node, so node->id below still holds the id to search for.
        source.root.children.append(*node);
        result.append(insertPastedTreeItem(collection, idList, nameList, source, targetId, node->id, params));
    }
    return result;
}

template<class T>
int insertPastedTreeItem(TreeDataTemplate<T> &target, QList<int> &idList, QStringList &nameList,
                         TreeDataTemplate<T> &source, int parentId, int sourceId, QVariantMap params)
{
    TreeItem<T> *sourceNode = source.getTreeItem(sourceId);
    const int index = source.getDataIndex(sourceId);
    if (!sourceNode || index < 0)
        return -1;
    // The record itself moves on, not a copy: it leaves the source here, before it is renamed and
    // handed to the target or the command.
    T *record = source.items.takeAt(index);
    // With ids 1, 2 and 4 in use, the first node gets 3 and the next one 5, because the list grows
    // at once.
    const int newId = DataSupport::allocateNewId(idList, 1);
    const QString newName = DataSupport::getVacantName(nameList, record->getName(), -1);
    idList.append(newId);
    nameList.append(newName);
    record->setId(newId);
    record->name = newName;
    const bool folder = sourceNode->folder;

    if (UndoRedo::instance()->inTransaction()) {
        const QString jumpLink = ProjectData::getLinkJson(record->dataType, newId, params);
        // The folder flag goes into a copy, so the children get params without it.
        QVariantMap commandParams = params;
        commandParams.insert("folder", folder);
        InsertTreeItemCommand::Register(record->dataType, parentId, -1, newId, record, jumpLink, commandParams);
    } else {
        insertNode(target, parentId, newId, folder);
        target.appendData(record);
    }

    sourceNode->id = kMovedNodeId;
    if (folder) {
        // The copied list keeps the children's old ids while the recursion overwrites them in the
        // source. The new folder has been handed over by now, as the children name it as their
        // parent.
        const QList<TreeItem<T>> children = sourceNode->children;
        for (const TreeItem<T> &child : children)
            insertPastedTreeItem(target, idList, nameList, source, newId, child.id, params);
    } else if (const T *inserted = target.getData(newId)) {
        dropStaleIcons(inserted);
    }
    return newId;
}

// The template bodies are only in this file, so a kind needs an entry in the list below before
// other files can link to these functions.
#define INSTANTIATE_TREE_CLIPBOARD(T)                                                                                \
    template QString ResourceTreeClipboard::copyText<T>(const TreeDataTemplate<T> &, const QList<int> &,          \
                                                        const char *);                                             \
    template QList<int> ResourceTreeClipboard::paste<T>(TreeDataTemplate<T> &, const QByteArray &, int,           \
                                                        const QVariantMap &);                                      \
    template QList<int> ResourceTreeClipboard::pasteArray<T>(TreeDataTemplate<T> &, const QJsonArray &, int,      \
                                                             const QVariantMap &);                                 \
    template int insertPastedTreeItem<T>(TreeDataTemplate<T> &, QList<int> &, QStringList &, TreeDataTemplate<T> &, \
                                         int, int, QVariantMap);

INSTANTIATE_TREE_CLIPBOARD(SceneData)
INSTANTIATE_TREE_CLIPBOARD(TilesetData)
INSTANTIATE_TREE_CLIPBOARD(ObjectData)
INSTANTIATE_TREE_CLIPBOARD(AnimationData)
INSTANTIATE_TREE_CLIPBOARD(ScenePartData)
INSTANTIATE_TREE_CLIPBOARD(TransitionPortalData)
