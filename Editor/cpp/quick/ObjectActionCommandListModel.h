#ifndef OBJECTACTIONCOMMANDLISTMODEL_H
#define OBJECTACTIONCOMMANDLISTMODEL_H

#include "SelectableIdListModel.h"

class ObjCommand;
class ObjectData;

// The commands of one command list of an object: an action's (actionId), a common action's
// (commonAction set, actionId the setting's id) or, for actionId below 0, the disappear
// setting's. Deleting goes through the object's undoable edits, which keep the placed
// instances' copies in step.
class ObjectActionCommandListModel : public SelectableIdListModel
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(bool commonAction READ commonAction WRITE setCommonAction NOTIFY commonActionChanged)
    Q_PROPERTY(int actionId READ actionId WRITE setActionId NOTIFY actionIdChanged)
    Q_PROPERTY(int containerType READ containerType NOTIFY containerTypeChanged)
public:
    enum Role { RoleName = Qt::DisplayRole, RoleId = 257, RoleIgnored = 258, RoleType = 259,
                RoleInstanceConfigurable = 260, RoleSelected = 262 };
    Q_ENUM(Role)

    explicit ObjectActionCommandListModel(QObject *parent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

    int itemId() const { return mItemId; }
    void setItemId(int id);
    bool commonAction() const { return mCommonAction; }
    void setCommonAction(bool commonAction);
    int actionId() const { return mActionId; }
    void setActionId(int id);
    int containerType() const;

    // Rebuilds the rows, none selected.
    Q_INVOKABLE void refresh();
    // Removes the command, its row and the placed instances' copies.
    Q_INVOKABLE void deleteById(int id);

signals:
    void itemIdChanged();
    void commonActionChanged();
    void actionIdChanged();
    void containerTypeChanged();

private:
    // The object and its list; null, with a warning in the texts of the caller, when missing.
    QList<ObjCommand> *commandList(ObjectData **object, bool withDataTexts) const;

    int mItemId = -1;
    bool mCommonAction = false;
    int mActionId = -1;
};

#endif // OBJECTACTIONCOMMANDLISTMODEL_H
