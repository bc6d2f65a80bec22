#include "CreateItemCommand.h"

#include "TutorialEditor/TutorialItemData.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"

CreateItemCommand::CreateItemCommand(int parentId, int index, const QString &name, const QString &jumpLink,
                                     const QVariantMap &parameters)
    : AddTreeNodeCommand(QString("AddItem(%1, %2, %3)").arg(parentId).arg(index).arg(name), parentId, index,
                         jumpLink, parameters)
    , mName(name)
{
}

CreateItemCommand *CreateItemCommand::Register(int parentId, int index, const QString &name,
                                               const QString &jumpLink, const QVariantMap &parameters)
{
    auto *command = new CreateItemCommand(parentId, index, name, jumpLink, parameters);
    UndoRedo::instance()->addCommand(command);
    return command;
}

int CreateItemCommand::newId(const TreeDataTemplate<TutorialItemData> &tree) const
{
    return mNewId < 0 ? DataSupport::allocateNewId(tree.getIdList(), 1) : mNewId;
}

QString CreateItemCommand::newName(const TreeDataTemplate<TutorialItemData> &tree) const
{
    Q_UNUSED(tree)
    return mName;
}
