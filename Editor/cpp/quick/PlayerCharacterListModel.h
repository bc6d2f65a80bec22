#ifndef PLAYERCHARACTERLISTMODEL_H
#define PLAYERCHARACTERLISTMODEL_H

#include <QStandardItemModel>
#include <QVariantList>
#include <QVariantMap>

// A working copy of the objects one player may choose as a character, one row each in list
// order (the same object may stand twice). apply writes the rows back. An object deleted since
// it was registered keeps its row, named by its id, and stays in the list.
class PlayerCharacterListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { RoleNameValue = Qt::DisplayRole, RoleIdValue = 257 };

    explicit PlayerCharacterListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int roleName() const { return RoleNameValue; }
    int roleId() const { return RoleIdValue; }
    int index() const { return mIndex; }
    void setIndex(int index);
    int count() const { return rowCount(); }

    Q_INVOKABLE void refresh();
    // A row for the object; objectId, or -1 when there is no such object.
    Q_INVOKABLE int appendNew(int objectId);
    Q_INVOKABLE void deleteById(int id);
    // Removes one row by its position.
    Q_INVOKABLE void removeAt(int row);
    // Replaces the player's list by the rows' ids; an unchanged list writes nothing.
    Q_INVOKABLE void apply();
    Q_INVOKABLE QVariantList getObjectIdList() const;
    // The row's "name" and "objectId".
    Q_INVOKABLE QVariantMap get(int row) const;

    // The object's name, or "(Deleted object %1)" for an id that names none.
    Q_INVOKABLE static QString characterName(int objectId);

signals:
    void indexChanged();
    void countChanged();

private:
    void appendRowFor(int objectId);
    QList<int> ids() const;

    int mIndex = -1;
};

#endif // PLAYERCHARACTERLISTMODEL_H
