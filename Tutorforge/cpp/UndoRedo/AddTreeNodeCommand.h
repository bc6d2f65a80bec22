#ifndef TUTORFORGE_ADDTREENODECOMMAND_H
#define TUTORFORGE_ADDTREENODECOMMAND_H

#include "ProjectData/TreeItem.h"

#include <QString>
#include <QUndoCommand>
#include <QVariantMap>

class TutorialItemData;

// What folder and step creation share: a new record with its node at the place the parent id
// and index name, taken out again by undo, and the jump links of later undos and redos.
class AddTreeNodeCommand : public QUndoCommand
{
public:
    int getNewId() const { return mNewId; }
    void setJumpLink(const QString &jumpLink) { mJumpLink = jumpLink; }

    void undo() override;
    void redo() override;

protected:
    AddTreeNodeCommand(const QString &text, int parentId, int index, const QString &jumpLink,
                       const QVariantMap &parameters);

    virtual int newId(const TreeDataTemplate<TutorialItemData> &tree) const = 0;
    virtual QString newName(const TreeDataTemplate<TutorialItemData> &tree) const = 0;
    virtual bool isFolder() const = 0;

    int mParentId;
    int mIndex;
    QString mJumpLink;
    QVariantMap mParameters;
    int mNewId = -1;
    bool mFirstRedo = true;
};

#endif // TUTORFORGE_ADDTREENODECOMMAND_H
