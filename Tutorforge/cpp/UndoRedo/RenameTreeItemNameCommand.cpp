#include "RenameTreeItemNameCommand.h"

#include "TutorialEditor/Manager.h"
#include "TutorialEditor/TutorialItemData.h"
#include "UndoRedo.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/UndoRedo/RenameTreeItemNameCommand";

TutorialItemData *findRecord(int id, const char *function)
{
    TutorialEditor::Manager *document = TutorialEditor::Manager::current();
    TutorialItemData *record = document ? document->findItem(id) : nullptr;
    if (!record)
        qWarning() << kSource << function << __LINE__ << "tutorialItemData not found" << id;
    return record;
}

} // namespace

RenameTreeItemNameCommand::RenameTreeItemNameCommand(int id, const QString &newName, const QString &jumpLink,
                                                     const QVariantMap &parameters)
    : QUndoCommand(QString("RenameTreeItemName(%1, %2)").arg(id).arg(newName))
    , mId(id)
    , mNewName(newName)
    , mJumpLink(jumpLink)
    , mParameters(parameters)
{
    if (const TutorialItemData *record = findRecord(id, "RenameTreeItemNameCommand::RenameTreeItemNameCommand"))
        mOldName = record->name;
}

void RenameTreeItemNameCommand::Register(int id, const QString &newName, const QString &jumpLink,
                                         const QVariantMap &parameters)
{
    UndoRedo::instance()->addCommand(new RenameTreeItemNameCommand(id, newName, jumpLink, parameters));
}

bool RenameTreeItemNameCommand::assignName(const QString &name, const char *function) const
{
    TutorialItemData *record = findRecord(mId, function);
    if (record)
        record->name = name;
    return record;
}

void RenameTreeItemNameCommand::redo()
{
    if (assignName(mNewName, "RenameTreeItemNameCommand::redo"))
        UndoRedo::showRedoJumpLink(&mFirstRedo, mJumpLink);
}

void RenameTreeItemNameCommand::undo()
{
    if (assignName(mOldName, "RenameTreeItemNameCommand::undo"))
        UndoRedo::showJumpLink(mJumpLink);
}
