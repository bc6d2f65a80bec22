#ifndef SWITCHVARIABLESELECTLISTMODEL_H
#define SWITCHVARIABLESELECTLISTMODEL_H

#include <QList>
#include <QModelIndex>
#include <QStandardItemModel>
#include <QVariant>

// The switches and variables a reset command sets back, one readable row per entry
// ("owner / Switch: name"). The entries come and go as [swtch, objectId, itemId] triples;
// the model keeps them only as a working copy for the command's page, which stores them.
class SwitchVariableSelectListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int selfObjectId READ selfObjectId WRITE setSelfObjectId NOTIFY selfObjectIdChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleSwtch READ roleSwtch CONSTANT)
    Q_PROPERTY(int RoleObjectId READ roleObjectId CONSTANT)
    Q_PROPERTY(int RoleItemId READ roleItemId CONSTANT)

public:
    enum Role { RoleIdValue = 257, RoleSwtchValue, RoleObjectIdValue, RoleItemIdValue };

    // One switch (swtch true) or variable of an owner: 0 the project, -2 the running object.
    struct Entry {
        bool swtch = true;
        int objectId = 0;
        int itemId = -1;
    };

    explicit SwitchVariableSelectListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int roleName() const { return Qt::DisplayRole; }
    int roleId() const { return RoleIdValue; }
    int roleSwtch() const { return RoleSwtchValue; }
    int roleObjectId() const { return RoleObjectIdValue; }
    int roleItemId() const { return RoleItemIdValue; }
    int selfObjectId() const { return mSelfObjectId; }
    void setSelfObjectId(int id);

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void setJson(const QVariant &json);
    Q_INVOKABLE QVariant getJson() const;
    // Row ids are positions at the last refresh; a deletion does not renumber the others.
    Q_INVOKABLE void deleteById(int id);
    Q_INVOKABLE int getIdByIndex(const QModelIndex &index) const;


signals:
    void selfObjectIdChanged();

private:
    // The row text of an entry, its owner -2 read as selfObjectId.
    static QString label(const Entry &entry, int selfObjectId);

    QList<Entry> mEntries;
    int mSelfObjectId = -1;
};

#endif // SWITCHVARIABLESELECTLISTMODEL_H
