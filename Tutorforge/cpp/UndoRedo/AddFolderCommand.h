#ifndef TUTORFORGE_ADDFOLDERCOMMAND_H
#define TUTORFORGE_ADDFOLDERCOMMAND_H

#include "UndoRedo/AddTreeNodeCommand.h"

// Makes a folder named folder1, folder2, …; "newId" in the parameters fixes its id, otherwise
// every redo takes the smallest free one.
class AddFolderCommand : public AddTreeNodeCommand
{
public:
    AddFolderCommand(int parentId, int index, const QString &jumpLink, const QVariantMap &parameters);

    // Pushes the command, which makes the folder; the caller reads the new id from it.
    static AddFolderCommand *Register(int parentId, int index, const QString &jumpLink, const QVariantMap &parameters);

protected:
    int newId(const TreeDataTemplate<TutorialItemData> &tree) const override;
    QString newName(const TreeDataTemplate<TutorialItemData> &tree) const override;
    bool isFolder() const override { return true; }
};

#endif // TUTORFORGE_ADDFOLDERCOMMAND_H
