#ifndef SCENEOBJECTACTIONCOMMANDLISTMODEL_H
#define SCENEOBJECTACTIONCOMMANDLISTMODEL_H

#include <QStandardItemModel>

class ObjCommand;
class ObjectData;
class SceneObjectData;

// The copies of one command list of a placed object that the user may set per instance: the
// copies whose command in the object is instance-configurable, in the instance's order, each
// with its label, its kind's settings page and its payload as JSON text.
class SceneObjectActionCommandListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(int scenePartId READ scenePartId WRITE setScenePartId NOTIFY scenePartIdChanged)
    Q_PROPERTY(int containerType READ containerType WRITE setContainerType NOTIFY containerTypeChanged)
    Q_PROPERTY(int actionId READ actionId WRITE setActionId NOTIFY actionIdChanged)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleQmlName READ roleQmlName CONSTANT)
    Q_PROPERTY(int RoleType READ roleType CONSTANT)
    Q_PROPERTY(int RoleInfo READ roleInfo CONSTANT)

public:
    enum Role { RoleNameValue = Qt::DisplayRole, RoleIdValue = 257, RoleQmlNameValue = 258, RoleTypeValue = 259, RoleInfoValue = 261 };

    // A shown copy and its label.
    struct Shown {
        const ObjCommand *copy;
        QString label;
    };

    explicit SceneObjectActionCommandListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int itemId() const { return mItemId; }
    void setItemId(int id);
    int scenePartId() const { return mScenePartId; }
    void setScenePartId(int id);
    int containerType() const { return mContainerType; }
    void setContainerType(int type);
    int actionId() const { return mActionId; }
    void setActionId(int id);
    QString filterText() const { return mFilterText; }
    void setFilterText(const QString &text);
    int roleName() const { return RoleNameValue; }
    int roleId() const { return RoleIdValue; }
    int roleQmlName() const { return RoleQmlNameValue; }
    int roleType() const { return RoleTypeValue; }
    int roleInfo() const { return RoleInfoValue; }

    Q_INVOKABLE void refresh();
    // Reads a payload into copy id: an undoable edit inside a transaction, else at once.
    Q_INVOKABLE void applyTo(int id, const QString &jsonStr);
    Q_INVOKABLE QString getJson(int id) const;

    // The object's own list for a container, as the object looks it up (and reports it missing);
    // none, quietly, while no action or common action is named.
    static const QList<ObjCommand> *objectCommandList(ObjectData &object, int containerType, int actionId);
    // The copies of instanceList that are configurable in objectList and whose label holds the filter.
    static QList<Shown> shownCopies(ObjectData &object, int objectId, int containerType, int actionId,
                                    const QList<ObjCommand> &instanceList, const QList<ObjCommand> &objectList,
                                    const QString &filter);
    // The placed instance and its object; null, with a warning, when either is missing.
    static SceneObjectData *findPlaced(int sceneId, int scenePartId, ObjectData **object, const char *function);

signals:
    void itemIdChanged();
    void scenePartIdChanged();
    void containerTypeChanged();
    void actionIdChanged();
    void filterTextChanged();

private:
    template<class T, class S>
    void setAndRefresh(T *member, const T &value, S signal);
    ObjCommand *findCopy(int id, const char *function) const;

    int mItemId = -1;
    int mScenePartId = -1;
    int mContainerType = -1;
    int mActionId = -1;
    QString mFilterText;
};

#endif // SCENEOBJECTACTIONCOMMANDLISTMODEL_H
