#ifndef TUTORFORGE_INSERTTREEITEMCOMMAND_H
#define TUTORFORGE_INSERTTREEITEMCOMMAND_H

#include <QString>
#include <QUndoCommand>
#include <QVariantMap>

class TutorialItemData;

// Puts a record built by its caller, with its tree node, into the scenario document; undo takes
// both out again. The command owns the record exactly while it is undone.
class InsertTreeItemCommand : public QUndoCommand
{
public:
    // parentId -1 is the top level; index -1 the end. "folder" in the parameters makes the node
    // a folder.
    InsertTreeItemCommand(int parentId, int index, int itemId, TutorialItemData *record, const QString &jumpLink,
                          const QVariantMap &parameters);
    ~InsertTreeItemCommand() override;

    static bool Register(int parentId, int index, int itemId, TutorialItemData *record, const QString &jumpLink,
                         const QVariantMap &parameters);

    void undo() override;
    void redo() override;

private:
    int mParentId;
    int mIndex;
    int mItemId;
    QString mJumpLink;
    QVariantMap mParameters;
    bool mFirstRedo = true;
    TutorialItemData *mRecord;
    bool mOwnsRecord = true;
};

#endif // TUTORFORGE_INSERTTREEITEMCOMMAND_H
