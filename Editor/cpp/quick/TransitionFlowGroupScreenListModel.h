#ifndef TRANSITIONFLOWGROUPSCREENLISTMODEL_H
#define TRANSITIONFLOWGROUPSCREENLISTMODEL_H

#include <QHash>
#include <QStandardItemModel>

class TransitionFlowData;
class TransitionFlowGroup;

// The screens of one flow group. Outside "all" mode the rows are the group's own screens;
// in "all" mode they are every screen of the flow with its membership (0 in no group, 1 in
// another group, 2 in this one), filtered by a keyword. Rows the filter takes out are kept
// aside with the state the user gave them, and come back unchanged.
class TransitionFlowGroupScreenListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int groupId READ groupId WRITE setGroupId NOTIFY groupIdChanged)
    Q_PROPERTY(bool all READ all WRITE setAll NOTIFY allChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleState READ roleState CONSTANT)
    Q_PROPERTY(int RoleNewState READ roleNewState CONSTANT)
    Q_PROPERTY(int RoleVisible READ roleVisible CONSTANT)

public:
    enum Role { RoleIdValue = 257, RoleStateValue = 258, RoleNewStateValue = 259, RoleVisibleValue = 260 };
    enum State { InNoGroup = 0, InOtherGroup = 1, InThisGroup = 2 };

    explicit TransitionFlowGroupScreenListModel(QObject *parent = nullptr);
    ~TransitionFlowGroupScreenListModel() override;

    QHash<int, QByteArray> roleNames() const override;
    int roleName() const { return Qt::DisplayRole; }
    int roleId() const { return RoleIdValue; }
    int roleState() const { return RoleStateValue; }
    int roleNewState() const { return RoleNewStateValue; }
    int roleVisible() const { return RoleVisibleValue; }

    int groupId() const { return mGroupId; }
    void setGroupId(int groupId);
    bool all() const { return mAll; }
    void setAll(bool all);
    QString searchText() const { return mSearchText; }
    void setSearchText(const QString &text);

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void refreshPartial();
    // Removes the screen from the group (and its row).
    Q_INVOKABLE void deleteById(int screenId);
    Q_INVOKABLE void setNewState(int screenId, int state);
    // The screens set to "in this group", the hidden rows included.
    Q_INVOKABLE QVariant getCheckedScreenIdList() const;
    // Makes the listed screens the group's members, taking them out of other groups, as one
    // undo step.
    Q_INVOKABLE void setScreenIdList(const QVariant &screenIds);

signals:
    void groupIdChanged();
    void allChanged();
    void searchTextChanged();

private:
    static TransitionFlowData *flow();
    const TransitionFlowGroup *group() const;
    QStandardItem *newRow(int screenId, int state, bool withVisible) const;
    void refreshAll(const TransitionFlowGroup &group);
    void clearHidden();
    int rowOf(int screenId) const;

    int mGroupId = -1;
    bool mAll = false;
    QString mSearchText;
    QHash<int, QStandardItem *> mHidden;
};

#endif // TRANSITIONFLOWGROUPSCREENLISTMODEL_H
