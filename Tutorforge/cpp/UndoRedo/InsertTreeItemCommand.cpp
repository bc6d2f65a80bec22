#include "InsertTreeItemCommand.h"

#include "TutorialEditor/Manager.h"
#include "TutorialEditor/TutorialItemData.h"
#include "UndoRedo.h"

InsertTreeItemCommand::InsertTreeItemCommand(int parentId, int index, int itemId, TutorialItemData *record,
                                             const QString &jumpLink, const QVariantMap &parameters)
    : QUndoCommand(QString("InsertTreeItemCommand(%1, %2, %3)").arg(parentId).arg(index).arg(itemId))
    , mParentId(parentId)
    , mIndex(index)
    , mItemId(itemId)
    , mJumpLink(jumpLink)
    , mParameters(parameters)
    , mRecord(record)
{
}

InsertTreeItemCommand::~InsertTreeItemCommand()
{
    if (mOwnsRecord)
        delete mRecord;
}

bool InsertTreeItemCommand::Register(int parentId, int index, int itemId, TutorialItemData *record,
                                     const QString &jumpLink, const QVariantMap &parameters)
{
    UndoRedo::instance()->addCommand(new InsertTreeItemCommand(parentId, index, itemId, record, jumpLink, parameters));
    return true;
}

void InsertTreeItemCommand::redo()
{
    TutorialEditor::Manager *doc = TutorialEditor::Manager::current();
    if (!doc || !doc->insert(mParentId, mIndex, mItemId, mParameters.value("folder").toBool(), mRecord))
        return;
    mOwnsRecord = false;
    UndoRedo::showRedoJumpLink(&mFirstRedo, mJumpLink);
}

void InsertTreeItemCommand::undo()
{
    TutorialEditor::Manager *doc = TutorialEditor::Manager::current();
    if (!doc || mOwnsRecord || !doc->take(mItemId))
        return;
    mOwnsRecord = true;
    UndoRedo::showJumpLink(mJumpLink);
}
