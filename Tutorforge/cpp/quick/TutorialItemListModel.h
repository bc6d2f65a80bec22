#ifndef TUTORIALITEMLISTMODEL_H
#define TUTORIALITEMLISTMODEL_H

#include "ProjectData/TreeItem.h"

#include <QPair>
#include <QStandardItemModel>
#include <QVariant>

class TutorialItemData;

// The open tutorial's steps and folders as rows for the authoring view's tree. The rows hold
// no data of their own: the scenario document is the truth, and every edit goes through an
// undoable tree command; the view refreshes the rows afterwards.
class TutorialItemListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleIcon READ roleIcon CONSTANT)
    Q_PROPERTY(int RoleJump READ roleJump CONSTANT)
    Q_PROPERTY(int RoleJsonText READ roleJsonText CONSTANT)
    Q_PROPERTY(int RoleLocalizedHint READ roleLocalizedHint CONSTANT)
    Q_PROPERTY(int RoleProhibited READ roleProhibited CONSTANT)
    Q_PROPERTY(int RoleFolder READ roleFolder CONSTANT)

public:
    enum Role {
        NameRole = Qt::DisplayRole,
        IdRole = Qt::UserRole + 1,
        IconRole,
        JumpRole,
        JsonTextRole,
        LocalizedHintRole,
        ProhibitedRole,
        FolderRole
    };

    explicit TutorialItemListModel(QObject *parent = nullptr);
    ~TutorialItemListModel() override;

    QHash<int, QByteArray> roleNames() const override;

    int roleName() const { return NameRole; }
    int roleId() const { return IdRole; }
    int roleIcon() const { return IconRole; }
    int roleJump() const { return JumpRole; }
    int roleJsonText() const { return JsonTextRole; }
    int roleLocalizedHint() const { return LocalizedHintRole; }
    int roleProhibited() const { return ProhibitedRole; }
    int roleFolder() const { return FolderRole; }

    Q_INVOKABLE void refresh();
    // Brings the rows in step with the tree, keeping the rows that still match.
    Q_INVOKABLE void refreshPartial();

    Q_INVOKABLE QModelIndex getModelIndexById(int id) const;
    Q_INVOKABLE bool exists(int id) const { return findItemById(id) != nullptr; }
    Q_INVOKABLE QModelIndex getRootIndex() const;
    // The ids from the top row down to the id; for a negative id down the first children.
    Q_INVOKABLE QVariant getFocusIdList(int id) const;
    Q_INVOKABLE int getDepth(const QModelIndex &index) const;
    Q_INVOKABLE int getAncestorId(const QModelIndex &index) const;
    Q_INVOKABLE int getParentId(const QModelIndex &index) const;
    Q_INVOKABLE QModelIndex getAncestor(const QModelIndex &index, int upCount) const;
    Q_INVOKABLE bool isAncestor(const QModelIndex &ancestor, const QModelIndex &index) const;
    // True when the row of id2 comes before the row of id1 in tree order.
    Q_INVOKABLE bool isLower(int id1, int id2) const;

    Q_INVOKABLE QVariant getValue(int id, const QString &property) const;
    Q_INVOKABLE void setValue(int id, const QString &property, const QVariant &value);

    Q_INVOKABLE int addItem(int parentId);
    Q_INVOKABLE int addFolder(int parentId);
    Q_INVOKABLE void changeItemName(const QModelIndex &index, const QString &name);
    Q_INVOKABLE QString getValidName(const QString &name) const;
    Q_INVOKABLE void moveIdListBeforeIndex(const QModelIndex &index, const QList<int> &ids);
    Q_INVOKABLE void moveIdListIntoIndex(const QModelIndex &index, const QList<int> &ids);
    Q_INVOKABLE void deleteIdList(const QList<int> &ids);

    // The tree for the view's jump menus.
    Q_INVOKABLE QString getTreeJson() const;

    // The jump link that leads the view to the ids; empties the parameters handed to the command.
    static QString getLinkJson(const QList<int> &ids, QVariantMap *parameters);

signals:
    void errorOccurred(const QString &message);

private:
    using Node = TreeItem<TutorialItemData>;

    QStandardItem *topItem() const;
    QStandardItem *itemAt(const QModelIndex &index) const;
    QStandardItem *findItemById(int id) const;
    int rowId(const QStandardItem *item) const;

    QStandardItem *makeRow(const Node &node, bool withRecordRoles) const;
    void synchronise(QStandardItem *row, const Node &node);
    // The numbers of prohibited and of free steps below the row; folders take their mark from them.
    QPair<int, int> updateFolderProhibitedState(QStandardItem *row);
    void storeRowValue(QStandardItem *row, const QString &property, const QVariant &value);
    QString nodeJson(const Node &node) const;
};

#endif // TUTORIALITEMLISTMODEL_H
