#ifndef TUTORFORGE_CREATEITEMCOMMAND_H
#define TUTORFORGE_CREATEITEMCOMMAND_H

#include "UndoRedo/AddTreeNodeCommand.h"

// Makes a step of the given name; a redo after an undo makes it again under the same id.
class CreateItemCommand : public AddTreeNodeCommand
{
public:
    CreateItemCommand(int parentId, int index, const QString &name, const QString &jumpLink,
                      const QVariantMap &parameters);

    static CreateItemCommand *Register(int parentId, int index, const QString &name, const QString &jumpLink,
                                       const QVariantMap &parameters);

protected:
    int newId(const TreeDataTemplate<TutorialItemData> &tree) const override;
    QString newName(const TreeDataTemplate<TutorialItemData> &tree) const override;
    bool isFolder() const override { return false; }

private:
    QString mName;
};

#endif // TUTORFORGE_CREATEITEMCOMMAND_H
