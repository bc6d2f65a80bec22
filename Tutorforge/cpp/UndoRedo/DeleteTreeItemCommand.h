#ifndef TUTORFORGE_DELETETREEITEMCOMMAND_H
#define TUTORFORGE_DELETETREEITEMCOMMAND_H

#include <QList>
#include <QString>
#include <QUndoCommand>
#include <QVariant>
#include <QVariantMap>

class TutorialItemData;

// Takes steps and folders with their subtrees out of the scenario; undo puts every node and
// record back at the position it had. The command owns the records while it is done.
class DeleteTreeItemCommand : public QUndoCommand
{
public:
    DeleteTreeItemCommand(const QList<int> &ids, const QList<int> &deleteList, const QString &jumpLink,
                          const QVariantMap &parameters);
    ~DeleteTreeItemCommand() override;

    // Jumps into the deleted subtrees are cleared first (their own undo steps inside the
    // caller's transaction); then the deletion is pushed.
    static QVariant Register(const QList<int> &ids, const QString &jumpLink, const QVariantMap &parameters);

    void undo() override;
    void redo() override;

private:
    struct Place
    {
        bool folder;
        int parentId;
        int index;
    };

    QList<int> mIds;
    // Children before their folder, so a folder is empty when it goes and restored first.
    QList<int> mDeleteList;
    QString mJumpLink;
    QVariantMap mParameters;
    bool mFirstRedo = true;
    QList<Place> mNodeList;
    QList<int> mRecordIndexList;
    QList<TutorialItemData *> mHeldRecords;
};

#endif // TUTORFORGE_DELETETREEITEMCOMMAND_H
