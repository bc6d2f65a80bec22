#ifndef OBJECTCOMMONACTIONLISTMODEL_H
#define OBJECTCOMMONACTIONLISTMODEL_H

#include "SelectableIdListModel.h"

class ObjectData;

// The common actions of one object, one row each: the action's name and whether its two links
// are set up. Adding and deleting go through the object's undoable edits; a deleted common
// action takes its place in the common actions' group, the references to its action and the
// placed instances' command lists with it.
class ObjectCommonActionListModel : public SelectableIdListModel
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
public:
    enum Role { RoleName = Qt::DisplayRole, RoleId = 257, RoleLinkOk1 = 258, RoleLinkOk2 = 259, RoleSelected = 260 };
    Q_ENUM(Role)

    explicit ObjectCommonActionListModel(QObject *parent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

    int itemId() const { return mItemId; }
    void setItemId(int id);

    Q_INVOKABLE void refresh();
    // The rows brought in line with the list; the selection of the rows that stay is kept.
    Q_INVOKABLE void refreshPartial();
    // The row of the id read again, unselected.
    Q_INVOKABLE void refreshItem(int id);
    // A drag as the [from, to] row pairs it went through: the row moves from the first pair's
    // from to the last pair's to, one place (one recorded step) at a time.
    Q_INVOKABLE void applyMove(const QVariant &moves);
    Q_INVOKABLE int getIndex(int id) const { return getIndexById(id); }
    // A new common action at the end: its id, or -1.
    Q_INVOKABLE int appendNew();
    Q_INVOKABLE void deleteById(int id);
    // The id when the object has that common action, else its first one's, or -1.
    Q_INVOKABLE int getExistId(int objectId, int id) const;

signals:
    void itemIdChanged();

private:
    ObjectData *object(const char *missing) const;

    int mItemId = -1;
};

#endif // OBJECTCOMMONACTIONLISTMODEL_H
