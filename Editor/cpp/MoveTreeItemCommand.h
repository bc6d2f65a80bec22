#ifndef MOVETREEITEMCOMMAND_H
#define MOVETREEITEMCOMMAND_H

#include "ProjectData.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QUndoCommand>
#include <QVariantMap>

// Moves tree entries, with their subtrees, before a target entry or into it, with undo.
class MoveTreeItemCommand : public QUndoCommand
{
public:
    MoveTreeItemCommand(int dataType, const QList<int> &ids, bool beforeTarget, int targetId,
                        const QString &jumpLink, const QVariantMap &params);

    static void Register(int dataType, const QList<int> &ids, bool beforeTarget, int targetId,
                         const QString &jumpLink, const QVariantMap &params);

    void redo() override;
    void undo() override;

private:
    template<class T> void redoT();
    template<class T> void undoT();
    template<class T> bool isMovable(TreeDataTemplate<T> *list) const;

    int mDataType;
    QList<int> mIdList;
    bool mBeforeTarget;
    int mTargetId;
    QString mJumpLink;
    QVariantMap mParams;
    bool mFirstRedo = true;
    // Parent id and child index of each entry when the first redo took it out.
    QList<QPair<int, int>> mOriginList;
};

#endif // MOVETREEITEMCOMMAND_H
