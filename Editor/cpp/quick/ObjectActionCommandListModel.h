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
                RoleInstanceConfigurable = 260, RoleLost = 261, RoleSelected = 262 };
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

    // The file name of the settings page of a command kind; empty for a kind without one.
    Q_INVOKABLE static QString getQmlName(int commandType);
    // The payload text a new command of the kind starts with; empty for a kind without a page.
    Q_INVOKABLE static QString getNewJson(int commandType);
    // The payload members the kind's page edits (ObjCommandPayload::fieldList).
    Q_INVOKABLE static QVariantList getFieldList(int commandType);

    // Rebuilds the rows, none selected.
    Q_INVOKABLE void refresh();
    // Removes the command, its row and the placed instances' copies.
    Q_INVOKABLE void deleteById(int id);
    // Appends one new command per entry of a JSON object from kind (as decimal text) to the
    // payload's JSON text, in the order of the keys' texts; the placed instances get their copies.
    Q_INVOKABLE void appendNew(const QString &jsonStr);
    // Replaces the payload of the command from its JSON text; the common fields stay.
    Q_INVOKABLE void applyTo(int id, const QString &jsonStr);
    // The payload's JSON text only; empty for a kind without a payload or a missing command.
    Q_INVOKABLE QString getJson(int id) const;
    // Whether the command can be edited: a plug-in command only while its plug-in declares it.
    Q_INVOKABLE bool isAvailable(int id) const;
    Q_INVOKABLE void setIgnored(int id, bool ignored);
    Q_INVOKABLE void setInstanceConfigurable(int id, bool instanceConfigurable);
    // Moves the row as a drag recorded it, [[from, to], ...] from the first from to the last to,
    // one place at a time; answers the command's index afterwards, -1 when it is missing.
    Q_INVOKABLE int applyMove(const QVariant &moves, int id);

signals:
    void itemIdChanged();
    void commonActionChanged();
    void actionIdChanged();
    void containerTypeChanged();

private:
    QStandardItem *makeRow(const ObjCommand &command, const ObjectData &object) const;
    int motionId(ObjectData &object) const;
    ObjCommand *findCommand(int id, bool withDataTexts, const char *notFound) const;
    void setState(int id, const char *name, bool flag);

    // The object and its list; null, with a warning in the texts of the caller, when missing.
    QList<ObjCommand> *commandList(ObjectData **object, bool withDataTexts) const;

    int mItemId = -1;
    bool mCommonAction = false;
    int mActionId = -1;
};

#endif // OBJECTACTIONCOMMANDLISTMODEL_H
