#include "MoveTreeItemCommand.h"

#include "TutorialEditor/Manager.h"
#include "TutorialEditor/TutorialItemData.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/UndoRedo/MoveTreeItemCommand";

} // namespace

MoveTreeItemCommand::MoveTreeItemCommand(const QList<int> &ids, bool before, int targetId, const QString &jumpLink,
                                         const QVariantMap &parameters)
    : QUndoCommand(QString("MoveTreeItemCommand(%1, %2, %3)")
                           .arg(QString("(%1)").arg(DataSupport::joinIntList(ids, ", ")))
                           .arg(before ? 1 : 0)
                           .arg(targetId))
    , mIds(ids)
    , mBefore(before)
    , mTargetId(targetId)
    , mJumpLink(jumpLink)
    , mParameters(parameters)
{
}

void MoveTreeItemCommand::Register(const QList<int> &ids, bool before, int targetId, const QString &jumpLink,
                                   const QVariantMap &parameters)
{
    UndoRedo::instance()->addCommand(new MoveTreeItemCommand(ids, before, targetId, jumpLink, parameters));
}

void MoveTreeItemCommand::redo()
{
    TutorialEditor::Manager *document = TutorialEditor::Manager::current();
    if (!document)
        return;
    TreeItem<TutorialItemData> &root = document->tree().root;
    for (int k = 0; k < mIds.size(); k++) {
        const int id = mIds[k];
        int position = -1;
        TreeItem<TutorialItemData> *parent = root.getParent(id, &position);
        if (!parent) {
            qWarning() << kSource << "MoveTreeItemCommand::redo" << __LINE__ << "parent of id not found" << id;
            return;
        }
        // A folder cannot go into its own subtree: the target must stay outside the moved node.
        if (parent->children[position].find(mTargetId)) {
            qWarning() << kSource << "MoveTreeItemCommand::redo" << __LINE__ << "parent of mTargetId not found"
                       << mTargetId;
            return;
        }
        // The origins are those of the first redo that got this far.
        if (mOriginList.size() <= k)
            mOriginList.append({ parent->id, position });
        TreeItem<TutorialItemData> node = parent->takeAt(position);
        int targetPosition = -1;
        TreeItem<TutorialItemData> *holder = mBefore ? root.getParent(mTargetId, &targetPosition) : root.find(mTargetId);
        if (!holder) {
            qWarning() << kSource << "MoveTreeItemCommand::redo" << __LINE__ << "parent of mTargetId not found"
                       << mTargetId;
            // The node stays where it was rather than being lost.
            parent->children.insert(position, node);
            return;
        }
        holder->children.insert(mBefore ? targetPosition : holder->children.size(), node);
    }
    UndoRedo::showRedoJumpLink(&mFirstRedo, mJumpLink);
}

void MoveTreeItemCommand::undo()
{
    TutorialEditor::Manager *document = TutorialEditor::Manager::current();
    if (!document)
        return;
    TreeItem<TutorialItemData> &root = document->tree().root;
    for (int k = qMin(mIds.size(), mOriginList.size()) - 1; k >= 0; k--) {
        int position = -1;
        TreeItem<TutorialItemData> *parent = root.getParent(mIds[k], &position);
        if (!parent) {
            qWarning() << kSource << "MoveTreeItemCommand::undo" << __LINE__ << "parent of id not found" << mIds[k];
            return;
        }
        TreeItem<TutorialItemData> *origin = root.find(mOriginList[k].parentId);
        if (!origin) {
            qWarning() << kSource << "MoveTreeItemCommand::undo" << __LINE__ << "treeItem of id not found"
                       << mOriginList[k].parentId;
            return;
        }
        TreeItem<TutorialItemData> node = parent->takeAt(position);
        origin = root.find(mOriginList[k].parentId);
        origin->children.insert(qBound(0, mOriginList[k].index, origin->children.size()), node);
    }
    UndoRedo::showJumpLink(mJumpLink);
}
