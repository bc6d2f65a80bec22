#include "DeleteTreeItemCommand.h"

#include "TutorialEditor/Manager.h"
#include "TutorialEditor/TutorialItemData.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/UndoRedo/DeleteTreeItemCommand";

void appendSubtree(const TreeItem<TutorialItemData> &node, QList<int> *list)
{
    for (const TreeItem<TutorialItemData> &child : node.children)
        appendSubtree(child, list);
    list->append(node.id);
}

} // namespace

DeleteTreeItemCommand::DeleteTreeItemCommand(const QList<int> &ids, const QList<int> &deleteList,
                                             const QString &jumpLink, const QVariantMap &parameters)
    : QUndoCommand(QString("DeleteTreeItemCommand(%1)").arg(QString("(%1)").arg(DataSupport::joinIntList(ids, ", "))))
    , mIds(ids)
    , mDeleteList(deleteList)
    , mJumpLink(jumpLink)
    , mParameters(parameters)
{
}

DeleteTreeItemCommand::~DeleteTreeItemCommand()
{
    qDeleteAll(mHeldRecords);
}

QVariant DeleteTreeItemCommand::Register(const QList<int> &ids, const QString &jumpLink, const QVariantMap &parameters)
{
    TutorialEditor::Manager *document = TutorialEditor::Manager::current();
    if (!document)
        return false;
    QList<int> deleteList;
    for (int id : ids) {
        if (const TreeItem<TutorialItemData> *node = document->findNode(id))
            appendSubtree(*node, &deleteList);
    }
    for (TutorialItemData *item : document->items()) {
        if (item->getJump() >= 0 && deleteList.contains(item->getJump()))
            item->setJump(-1);
        if (item->getJumpNo() >= 0 && deleteList.contains(item->getJumpNo()))
            item->setJumpNo(-1);
    }
    UndoRedo::instance()->addCommand(new DeleteTreeItemCommand(ids, deleteList, jumpLink, parameters));
    return true;
}

void DeleteTreeItemCommand::redo()
{
    TutorialEditor::Manager *document = TutorialEditor::Manager::current();
    if (!document)
        return;
    TreeDataTemplate<TutorialItemData> &tree = document->tree();
    for (int k = 0; k < mDeleteList.size(); k++) {
        const int id = mDeleteList[k];
        int position = -1;
        TreeItem<TutorialItemData> *parent = tree.root.getParent(id, &position);
        if (!parent) {
            qWarning() << kSource << "DeleteTreeItemCommand::redo" << __LINE__ << "parent of id not found" << id;
            return;
        }
        const bool folder = parent->takeAt(position).folder;
        const int recordIndex = tree.getDataIndex(id);
        if (mNodeList.size() <= k) {
            mNodeList.append({ folder, parent->id, position });
            mRecordIndexList.append(recordIndex);
        }
        mHeldRecords.append(recordIndex < 0 ? nullptr : tree.items.takeAt(recordIndex));
    }
    UndoRedo::showRedoJumpLink(&mFirstRedo, mJumpLink);
}

void DeleteTreeItemCommand::undo()
{
    TutorialEditor::Manager *document = TutorialEditor::Manager::current();
    if (!document)
        return;
    TreeDataTemplate<TutorialItemData> &tree = document->tree();
    for (int k = qMin(mNodeList.size(), mHeldRecords.size()) - 1; k >= 0; k--) {
        TreeItem<TutorialItemData> *parent = tree.getTreeItem(mNodeList[k].parentId);
        if (!parent) {
            qWarning() << kSource << "DeleteTreeItemCommand::undo" << __LINE__ << "treeItem of id not found"
                       << mNodeList[k].parentId;
            return;
        }
        TreeItem<TutorialItemData> node;
        node.id = mDeleteList[k];
        node.folder = mNodeList[k].folder;
        parent->children.insert(qBound(0, mNodeList[k].index, parent->children.size()), node);
        if (TutorialItemData *record = mHeldRecords.takeAt(k))
            tree.items.insert(qBound(0, mRecordIndexList[k], tree.items.size()), record);
    }
    UndoRedo::showJumpLink(mJumpLink);
}
