#include "AddTreeNodeCommand.h"

#include "TutorialEditor/Manager.h"
#include "TutorialEditor/TutorialItemData.h"
#include "UndoRedo.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/UndoRedo/AddTreeNodeCommand";

} // namespace

AddTreeNodeCommand::AddTreeNodeCommand(const QString &text, int parentId, int index, const QString &jumpLink,
                                       const QVariantMap &parameters)
    : QUndoCommand(text)
    , mParentId(parentId)
    , mIndex(index)
    , mJumpLink(jumpLink)
    , mParameters(parameters)
{
}

void AddTreeNodeCommand::redo()
{
    TutorialEditor::Manager *document = TutorialEditor::Manager::current();
    if (!document)
        return;
    mNewId = newId(document->tree());
    auto *record = new TutorialItemData();
    record->setId(mNewId);
    record->name = newName(document->tree());
    if (!document->insert(mParentId, mIndex, mNewId, isFolder(), record)) {
        qWarning() << kSource << "AddTreeNodeCommand::redo" << __LINE__ << "treeItem of id not found" << mParentId;
        delete record;
        return;
    }
    UndoRedo::showRedoJumpLink(&mFirstRedo, mJumpLink);
}

void AddTreeNodeCommand::undo()
{
    TutorialEditor::Manager *document = TutorialEditor::Manager::current();
    if (!document)
        return;
    // The next redo makes a new record.
    delete document->take(mNewId);
    UndoRedo::showJumpLink(mJumpLink);
}
