/*
 * Moves entries of a project tree and puts them back on undo. redo and undo let
 * ProjectData::forDataType pick the entry type for mDataType and then run redoT or undoT on the
 * matching tree. redoT checks the whole move with isMovable before touching anything, and notes in
 * mOriginList where each entry came from. undoT walks that list backwards, so each step finds the
 * tree as the matching forward step left it.
 */
#include "MoveTreeItemCommand.h"

#include "ProjectData/TreeItem.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"

#include <QDebug>

// The text lists the arguments in order: type 4, ids 7 and 9, before target 12 gives
// "MoveTreeItemCommand(4, (7, 9), 1, 12)".
MoveTreeItemCommand::MoveTreeItemCommand(int dataType, const QList<int> &ids, bool beforeTarget, int targetId,
                                         const QString &jumpLink, const QVariantMap &params)
    : mDataType(dataType)
    , mIdList(ids)
    , mBeforeTarget(beforeTarget)
    , mTargetId(targetId)
    , mJumpLink(jumpLink)
    , mParams(params)
{
    setText(QString("MoveTreeItemCommand(%1, (%2), %3, %4)")
                .arg(dataType)
                .arg(DataSupport::getStringList(ids).join(", "))
                .arg(beforeTarget ? 1 : 0)
                .arg(targetId));
}

void MoveTreeItemCommand::Register(int dataType, const QList<int> &ids, bool beforeTarget, int targetId,
                                   const QString &jumpLink, const QVariantMap &params)
{
    UndoRedo::instance()->addCommand(new MoveTreeItemCommand(dataType, ids, beforeTarget, targetId, jumpLink, params));
}

// A move whose entries or target are missing, or whose target lies inside a moved subtree,
// is refused before anything changes: an entry taken out could find no place to go.
template<class T>
bool MoveTreeItemCommand::isMovable(TreeDataTemplate<T> *list) const
{
    for (int id : mIdList) {
        // A negative id is treated as not found without asking the list.
        TreeItem<T> *node = id < 0 ? nullptr : list->getTreeItem(id);
        if (!node) {
            qWarning() << "cpp/UndoRedo" << "MoveTreeItemCommand::redoT" << __LINE__ << "parent of id not found" << id;
            return false;
        }
        if (node->find(mTargetId)) {
            qWarning() << "cpp/UndoRedo" << "MoveTreeItemCommand::redoT" << __LINE__ << "target inside moved entry"
                       << id << mTargetId;
            return false;
        }
    }
    // Placing before the target needs the target's parent, whose child list receives the entry;
    // placing into it needs just the target itself.
    const bool targetFound = mBeforeTarget ? list->root.getParent(mTargetId, nullptr) != nullptr
                                           : list->getTreeItem(mTargetId) != nullptr;
    if (!targetFound)
        qWarning() << "cpp/UndoRedo" << "MoveTreeItemCommand::redoT" << __LINE__ << "parent of mTargetId not found"
                   << mTargetId;
    return targetFound;
}

template<class T>
void MoveTreeItemCommand::redoT()
{
    TreeDataTemplate<T> *list = ProjectData::instance()->ownerTreeData<T>(mDataType, mParams);
    if (!list || mIdList.isEmpty() || !isMovable(list))
        return;
    // With children A, B, C, D and A and B moved before D, A leaves index 0 and gives B, C, A, D.
    // B then also leaves index 0 and gives C, A, B, D. The moved entries keep their order, and the
    // origins are both index 0, each valid for the tree at its own step.
    for (int i = 0; i < mIdList.count(); i++) {
        int index = -1;
        TreeItem<T> *parent = list->root.getParent(mIdList[i], &index);
        // Filled by the first redo that gets this far; a later redo finds the entries present and
        // leaves them as they are.
        if (i >= mOriginList.count())
            mOriginList.append({ parent->id, index });
        const TreeItem<T> entry = parent->takeAt(index);
        if (mBeforeTarget) {
            int targetIndex = -1;
            // Looked up after takeAt, because removing an earlier sibling shifts the target's
            // index: in the example above D goes from 3 to 2.
            TreeItem<T> *targetParent = list->root.getParent(mTargetId, &targetIndex);
            targetParent->children.insert(targetIndex, entry);
        } else {
            list->getTreeItem(mTargetId)->children.append(entry);
        }
    }
}

template<class T>
void MoveTreeItemCommand::undoT()
{
    TreeDataTemplate<T> *list = ProjectData::instance()->ownerTreeData<T>(mDataType, mParams);
    if (!list)
        return;
    // Last move first. In C, A, B, D the entry B goes back to index 0, giving B, C, A, D, and then
    // A to index 0, giving A, B, C, D. Going forwards would apply the indexes to trees they were
    // not taken from. A refused redo left mOriginList empty, so the loop does not run.
    for (int n = qMin(mOriginList.count(), mIdList.count()) - 1; n >= 0; n--) {
        int index = -1;
        TreeItem<T> *parent = list->root.getParent(mIdList[n], &index);
        if (!parent) {
            qWarning() << "cpp/UndoRedo" << "MoveTreeItemCommand::undoT" << __LINE__ << "parent of id not found"
                       << mIdList[n];
            return;
        }
        const TreeItem<T> entry = parent->takeAt(index);
        TreeItem<T> *origin = list->getTreeItem(mOriginList[n].first);
        if (!origin) {
            // Never lose an entry whose record stays in the collection: it goes back to the top level.
            qWarning() << "cpp/UndoRedo" << "MoveTreeItemCommand::undoT" << __LINE__ << "treeItem of id not found"
                       << mOriginList[n].first;
            list->root.children.append(entry);
            return;
        }
        // The recorded index counts from before the removal, so inserting there restores the
        // place; the bounds keep it valid if the parent has fewer children now.
        origin->children.insert(qBound(0, mOriginList[n].second, origin->children.count()), entry);
    }
}

void MoveTreeItemCommand::redo()
{
    // Only the type of kind matters: the lambda strips the pointer to get T and does not read the
    // value.
    if (!ProjectData::forDataType(mDataType, [this](auto *kind) { redoT<std::remove_pointer_t<decltype(kind)>>(); }))
        qWarning() << "cpp/UndoRedo" << "MoveTreeItemCommand::redo" << __LINE__ << "Bad mDataType" << mDataType;
    UndoRedo::showRedoJumpLink(&mFirstRedo, mJumpLink);
}

void MoveTreeItemCommand::undo()
{
    if (!ProjectData::forDataType(mDataType, [this](auto *kind) { undoT<std::remove_pointer_t<decltype(kind)>>(); }))
        qWarning() << "cpp/UndoRedo" << "MoveTreeItemCommand::undo" << __LINE__ << "Bad mDataType" << mDataType;
    UndoRedo::showJumpLink(mJumpLink);
}
