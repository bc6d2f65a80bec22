#ifndef OBJECTMOVEDISPDIRECTIONACTIONLISTMODEL_H
#define OBJECTMOVEDISPDIRECTIONACTIONLISTMODEL_H

#include "ObjectItemListModel.h"

// The actions in which an object's display direction keys act, one row per entry with the
// action and whether the keys are off in it. Edits go through the object's undoable operations.
class ObjectMoveDispDirectionActionListModel : public ObjectItemListModel
{
    Q_OBJECT
public:
    enum Role { RoleName = Qt::DisplayRole, RoleId = 257, RoleActionId = 258, RoleDisabled = 259 };
    Q_ENUM(Role)

    explicit ObjectMoveDispDirectionActionListModel(QObject *parent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void refresh() override;
    // A new entry at the end on the object's initial action.
    Q_INVOKABLE void appendNew();
    // Each value that differs is one recorded edit, the action first.
    Q_INVOKABLE void applyTo(int id, int actionId, bool disabled);
    Q_INVOKABLE void deleteById(int id);
    Q_INVOKABLE int getIndex(int id) const { return rowOfId(RoleId, id); }
};

#endif // OBJECTMOVEDISPDIRECTIONACTIONLISTMODEL_H
