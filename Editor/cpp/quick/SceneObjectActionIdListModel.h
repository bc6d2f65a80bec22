#ifndef SCENEOBJECTACTIONIDLISTMODEL_H
#define SCENEOBJECTACTIONIDLISTMODEL_H

#include <QStandardItemModel>

// The command lists of a placed object that hold a copy the user may set per instance: its
// common actions, its actions and its disappear setting, each titled, narrowed by a filter on
// the title or on the copies' labels.
class SceneObjectActionIdListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(int scenePartId READ scenePartId WRITE setScenePartId NOTIFY scenePartIdChanged)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleContainerType READ roleContainerType CONSTANT)
    Q_PROPERTY(int RoleShowAllCommands READ roleShowAllCommands CONSTANT)

public:
    enum Role { RoleNameValue = Qt::DisplayRole, RoleIdValue = 257, RoleContainerTypeValue = 258, RoleShowAllCommandsValue = 259 };

    explicit SceneObjectActionIdListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int itemId() const { return mItemId; }
    void setItemId(int id);
    int scenePartId() const { return mScenePartId; }
    void setScenePartId(int id);
    QString filterText() const { return mFilterText; }
    void setFilterText(const QString &text);
    int roleName() const { return RoleNameValue; }
    int roleId() const { return RoleIdValue; }
    int roleContainerType() const { return RoleContainerTypeValue; }
    int roleShowAllCommands() const { return RoleShowAllCommandsValue; }

    Q_INVOKABLE void refresh();

signals:
    void itemIdChanged();
    void scenePartIdChanged();
    void filterTextChanged();

private:
    int mItemId = -1;
    int mScenePartId = -1;
    QString mFilterText;
};

#endif // SCENEOBJECTACTIONIDLISTMODEL_H
