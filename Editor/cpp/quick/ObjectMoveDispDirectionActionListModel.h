#ifndef OBJECTMOVEDISPDIRECTIONACTIONLISTMODEL_H
#define OBJECTMOVEDISPDIRECTIONACTIONLISTMODEL_H

#include <QStandardItemModel>

class ObjectData;

// The actions in which an object's display direction keys act, one row per entry with the
// action and whether the keys are off in it. Edits go through the object's undoable operations.
class ObjectMoveDispDirectionActionListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
public:
    enum Role { RoleName = Qt::DisplayRole, RoleId = 257, RoleActionId = 258, RoleDisabled = 259 };
    Q_ENUM(Role)

    explicit ObjectMoveDispDirectionActionListModel(QObject *parent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

    int itemId() const { return mItemId; }
    void setItemId(int id);

    Q_INVOKABLE void refresh();
    // A new entry at the end on the object's initial action.
    Q_INVOKABLE void appendNew();
    // Each value that differs is one recorded edit, the action first.
    Q_INVOKABLE void applyTo(int id, int actionId, bool disabled);
    Q_INVOKABLE void deleteById(int id);
    Q_INVOKABLE int getIndex(int id) const;

signals:
    void itemIdChanged();

private:
    ObjectData *object(const char *function, const char *missing) const;

    int mItemId = -1;
};

#endif // OBJECTMOVEDISPDIRECTIONACTIONLISTMODEL_H
