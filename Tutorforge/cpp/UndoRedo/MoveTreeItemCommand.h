#ifndef TUTORFORGE_MOVETREEITEMCOMMAND_H
#define TUTORFORGE_MOVETREEITEMCOMMAND_H

#include <QList>
#include <QString>
#include <QUndoCommand>
#include <QVariantMap>

// Moves steps and folders, in list order, right before a target or to the end of a folder
// (-1: the top level); undo puts each back at its old parent and position.
class MoveTreeItemCommand : public QUndoCommand
{
public:
    MoveTreeItemCommand(const QList<int> &ids, bool before, int targetId, const QString &jumpLink,
                        const QVariantMap &parameters);

    static void Register(const QList<int> &ids, bool before, int targetId, const QString &jumpLink,
                         const QVariantMap &parameters);

    void undo() override;
    void redo() override;

private:
    struct Origin
    {
        int parentId;
        int index;
    };

    QList<int> mIds;
    bool mBefore;
    int mTargetId;
    QString mJumpLink;
    QVariantMap mParameters;
    bool mFirstRedo = true;
    QList<Origin> mOriginList;
};

#endif // TUTORFORGE_MOVETREEITEMCOMMAND_H
