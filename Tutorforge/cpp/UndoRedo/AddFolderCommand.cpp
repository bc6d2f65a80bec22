#include "AddFolderCommand.h"

#include "TutorialEditor/TutorialItemData.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"

#include <QCoreApplication>

AddFolderCommand::AddFolderCommand(int parentId, int index, const QString &jumpLink, const QVariantMap &parameters)
    : AddTreeNodeCommand(QString("AddFolder(%1, %2)").arg(parentId).arg(index), parentId, index, jumpLink, parameters)
{
}

AddFolderCommand *AddFolderCommand::Register(int parentId, int index, const QString &jumpLink,
                                             const QVariantMap &parameters)
{
    auto *command = new AddFolderCommand(parentId, index, jumpLink, parameters);
    UndoRedo::instance()->addCommand(command);
    return command;
}

int AddFolderCommand::newId(const TreeDataTemplate<TutorialItemData> &tree) const
{
    if (mParameters.contains("newId"))
        return mParameters.value("newId").toInt();
    return DataSupport::allocateNewId(tree.getIdList(), 1);
}

QString AddFolderCommand::newName(const TreeDataTemplate<TutorialItemData> &tree) const
{
    return DataSupport::getVacantName(tree.getNameList(), QCoreApplication::translate("TutorialManager", "folder"), 0);
}
