#ifndef OBJECTACTIONGROUPACTIONLISTMODEL_H
#define OBJECTACTIONGROUPACTIONLISTMODEL_H

#include <QHash>
#include <QStandardItemModel>
#include <QVariant>

class ObjActionGroup;
class ObjectData;

// The actions of one group of an object's action program. With `all` off: the group's members,
// taken out one by one. With `all` on: every action of the object whose name holds the search
// text, checked for this group's members, partly checked for another group's, so that a
// dialog can choose the members; rows the search hides keep the user's choice until refresh.
class ObjectActionGroupActionListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(int groupId READ groupId WRITE setGroupId NOTIFY groupIdChanged)
    Q_PROPERTY(bool all READ all WRITE setAll NOTIFY allChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleState READ roleState CONSTANT)
    Q_PROPERTY(int RoleNewState READ roleNewState CONSTANT)
public:
    enum Role { RoleName = Qt::DisplayRole, RoleId = 257, RoleState = 258, RoleNewState = 259 };
    Q_ENUM(Role)

    explicit ObjectActionGroupActionListModel(QObject *parent = nullptr);
    ~ObjectActionGroupActionListModel() override;
    QHash<int, QByteArray> roleNames() const override;

    int itemId() const { return mItemId; }
    void setItemId(int id);
    int groupId() const { return mGroupId; }
    void setGroupId(int id);
    bool all() const { return mAll; }
    void setAll(bool all);
    QString searchText() const { return mSearchText; }
    void setSearchText(const QString &text);
    int roleName() const { return RoleName; }
    int roleId() const { return RoleId; }
    int roleState() const { return RoleState; }
    int roleNewState() const { return RoleNewState; }

    // Builds the rows anew from the data; choices made on hidden rows are dropped too (a changed
    // mode keeps them).
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void refreshPartial();
    // Takes the action out of the list and out of the group.
    Q_INVOKABLE void deleteById(int id);
    Q_INVOKABLE void setNewState(int id, int newState);
    // The checked actions: the shown rows from the top, then the hidden ones.
    Q_INVOKABLE QVariantList getCheckedActionIdList() const;
    // The group holds exactly these actions afterwards; they leave the groups they were in.
    Q_INVOKABLE void setActionIdList(const QVariant &actionIdList);
    // Unchecked actions of other groups leave those groups.
    Q_INVOKABLE void applyMoveOutOfGroup();
    // The calls every image-backed list answers: the rows here are the object's own actions, so
    // nothing is made or changed from an image.
    Q_INVOKABLE void appendNew(bool image, int itemId, int hdivCount, int vdivCount);
    Q_INVOKABLE void applyTo(int id, bool image, int itemId, int hdivCount, int vdivCount);

signals:
    void itemIdChanged();
    void groupIdChanged();
    void allChanged();
    void searchTextChanged();

private:
    ObjectData *object() const;
    QStandardItem *makeRow(const ObjectData &object, int actionId) const;
    int initialState(const ObjectData &object, int actionId) const;
    void dropHiddenRows();
    // Which other group holds each action; of two groups that list one action, the later one.
    QHash<int, int> otherGroupByActionId(const ObjectData &object) const;
    // The group holds the wanted actions afterwards, and no other group does.
    void applyMembers(ObjectData &object, const QList<int> &wanted);

    int mItemId = -1;
    int mGroupId = -1;
    bool mAll = false;
    QString mSearchText;
    QHash<int, QStandardItem *> mHiddenRows;
};

#endif // OBJECTACTIONGROUPACTIONLISTMODEL_H
