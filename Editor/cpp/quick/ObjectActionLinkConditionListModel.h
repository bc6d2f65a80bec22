#ifndef OBJECTACTIONLINKCONDITIONLISTMODEL_H
#define OBJECTACTIONLINKCONDITIONLISTMODEL_H

#include <QStandardItemModel>
#include <QVariant>

class ObjActionLink;
class ObjActionLinkCondition;

// The other conditions of one link: an action program's link, or with commonAction one of the
// two links of a common action (itemIndex 0 the way in, else the way back). Every edit is made
// on the links a bunch link stands for as well, matched by condition id; new conditions take
// an id that is free in the link and in each of them.
class ObjectActionLinkConditionListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(bool commonAction READ commonAction WRITE setCommonAction NOTIFY commonActionChanged)
    Q_PROPERTY(int linkId READ linkId WRITE setLinkId NOTIFY linkIdChanged)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)
public:
    enum Role { RoleName = Qt::DisplayRole, RoleId = 257, RoleIgnored = 258, RoleType = 259, RoleCondAnd = 260,
                RoleNotFlag = 261 };
    Q_ENUM(Role)

    explicit ObjectActionLinkConditionListModel(QObject *parent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

    int itemId() const { return mItemId; }
    void setItemId(int id);
    bool commonAction() const { return mCommonAction; }
    void setCommonAction(bool commonAction);
    int linkId() const { return mLinkId; }
    void setLinkId(int id);
    int itemIndex() const { return mItemIndex; }
    void setItemIndex(int index);

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void setIgnored(int id, bool ignored);
    Q_INVOKABLE void setNotFlag(int id, bool notFlag);
    Q_INVOKABLE void applyCondAndTo(int id, bool condAnd);
    // Replaces the settings of the condition from the JSON text of its kind.
    Q_INVOKABLE void applyTo(int id, const QString &jsonStr);
    // One new condition per kind of order that the JSON object (kind as decimal text -> settings
    // text) holds, in the order of order.
    Q_INVOKABLE void appendNew(const QString &jsonStr, const QVariant &order, bool condAnd);
    Q_INVOKABLE void deleteById(int id);
    // The settings JSON text of the condition's kind; empty for a missing condition.
    Q_INVOKABLE QString getJson(int id) const;

signals:
    void itemIdChanged();
    void commonActionChanged();
    void linkIdChanged();
    void itemIndexChanged();

private:
    // The edited link, then the links a bunch link stands for; empty, with a warning, when missing.
    QList<ObjActionLink *> links() const;
    int settingIdOf(int position) const { return mCommonAction && position == 0 ? mLinkId : -1; }
    QStandardItem *makeRow(const ObjActionLinkCondition &condition) const;
    void setCommonField(int id, const char *key, int role, const QVariant &value);
    void applySettings(ObjActionLink &link, int position, int id, const QString &jsonStr);
    void updateRow(int id);

    int mItemId = -1;
    bool mCommonAction = false;
    int mLinkId = -1;
    int mItemIndex = -1;
};

#endif // OBJECTACTIONLINKCONDITIONLISTMODEL_H
