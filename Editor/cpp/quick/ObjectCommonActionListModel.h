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
