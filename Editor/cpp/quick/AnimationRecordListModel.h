#ifndef ANIMATIONRECORDLISTMODEL_H
#define ANIMATIONRECORDLISTMODEL_H

#include "SelectableIdListModel.h"

#include <QVariant>

class AnimationData;

// The rows of one list of an animation (its motions, a motion's directions or a direction's
// frames) with each record's resource, sheet cell, icon and selection. The model reads the
// project only inside its own operations and never listens to it; its edits go through the
// animation's operations, which join the caller's undo transaction. Row order is list order.
class AnimationRecordListModel : public SelectableIdListModel
{
    Q_OBJECT
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleImage READ roleImage CONSTANT)
    Q_PROPERTY(int RoleItemId READ roleItemId CONSTANT)
    Q_PROPERTY(int RoleFilename READ roleFilename CONSTANT)
    Q_PROPERTY(int RoleHdivCount READ roleHdivCount CONSTANT)
    Q_PROPERTY(int RoleVdivCount READ roleVdivCount CONSTANT)
    Q_PROPERTY(int RoleAnimIndex READ roleAnimIndex CONSTANT)
    Q_PROPERTY(int RoleSelected READ roleSelected CONSTANT)
public:
    enum Role {
        RoleNameValue = Qt::DisplayRole,
        RoleIdValue = 257,
        RoleImageValue,
        RoleItemIdValue,
        RoleFilenameValue,
        RoleHdivCountValue,
        RoleVdivCountValue,
        RoleAnimIndexValue,
    };

    AnimationRecordListModel(const char *className, int selectedRole, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int roleName() const { return RoleNameValue; }
    int roleId() const { return RoleIdValue; }
    int roleImage() const { return RoleImageValue; }
    int roleItemId() const { return RoleItemIdValue; }
    int roleFilename() const { return RoleFilenameValue; }
    int roleHdivCount() const { return RoleHdivCountValue; }
    int roleVdivCount() const { return RoleVdivCountValue; }
    int roleAnimIndex() const { return RoleAnimIndexValue; }
    int roleSelected() const { return mSelectedRole; }

    Q_INVOKABLE void refresh();
    // Merges the rows with the list: rows of records that are gone go, rows of new records come
    // in their place; surviving rows keep their roles, their selection included.
    Q_INVOKABLE void refreshPartial();
    Q_INVOKABLE int getIndexByName(const QString &name) const;
    // A drag as [from, to] pairs: the row walks from the first from to the last to by swaps
    // of neighbours, each one edit of the data.
    Q_INVOKABLE void applyMove(const QVariant &moveList);
    // Moves the records of the ids next to each other, in their former order, to where the
    // dragged row was dropped (srcIndex and dstIndex are its places before and after).
    Q_INVOKABLE void applyMultiMove(int srcIndex, int dstIndex, const QList<int> &idList);

protected:
    // The ids of the mirrored list; false when the list does not exist.
    virtual bool listIds(QList<int> *ids) const = 0;
    // A new unselected row for the record at a position of the list.
    virtual QStandardItem *buildRow(int index) const = 0;
    // Moves the record at from to to (neighbours) in the data.
    virtual void exchange(int from, int to) = 0;
    // Called after a move operation, whether or not a row moved.
    virtual void rowsMoved(const char *) {}
    // The list exists, with a warning naming the missing record when it does not.
    virtual bool checkList(const char *operation) const = 0;
    virtual bool emitsSelectionOnRefresh() const { return false; }
    // Whether a refresh may list the rows at all.
    virtual bool listsRows() const { return true; }

    AnimationData *animationOf(int animationId) const;
    static void setResource(QStandardItem *row, const QVariantList &resource);
    // source and line are the caller's, as every warning of the editor names them.
    void warn(const char *source, int line, const char *operation, const QString &text,
              const QVariant &value = QVariant()) const;
    // Takes the row out and puts it at to, and makes the same step in the data.
    void moveRow(int from, int to);

    const char *const mClassName;
};

#endif // ANIMATIONRECORDLISTMODEL_H
