#ifndef TRANSITIONFLOWITEMLISTMODEL_H
#define TRANSITIONFLOWITEMLISTMODEL_H

#include <QStandardItemModel>

// The item tree beside the flow graph: the categories "Scene", "Link" and "Group", each with
// one row per flow screen (the start node left out), link or group. It is rebuilt in place,
// so rows that stay keep their items, and with them the view's selection and open categories.
class TransitionFlowItemListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleType READ roleType CONSTANT)
    Q_PROPERTY(int TypeScreen READ typeScreen CONSTANT)
    Q_PROPERTY(int TypeLink READ typeLink CONSTANT)
    Q_PROPERTY(int TypeGroup READ typeGroup CONSTANT)

public:
    enum Role { RoleIdValue = 257, RoleTypeValue = 258 };
    enum Type { Screen = 0, Link = 1, Group = 2 };

    // A node of the wanted tree.
    struct FilterItem {
        int id = -1;
        int type = -1;
        QString name;
        QList<FilterItem> children;
    };

    explicit TransitionFlowItemListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int roleName() const { return Qt::DisplayRole; }
    int roleId() const { return RoleIdValue; }
    int roleType() const { return RoleTypeValue; }
    int typeScreen() const { return Screen; }
    int typeLink() const { return Link; }
    int typeGroup() const { return Group; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void refreshPartial();

public slots:
    void onProjectLoadedChanged();

private:
    static FilterItem wantedTree();
    static QStandardItem *newRow(const FilterItem &item);
    static void merge(QStandardItem *parent, const FilterItem &wanted);
};

#endif // TRANSITIONFLOWITEMLISTMODEL_H
