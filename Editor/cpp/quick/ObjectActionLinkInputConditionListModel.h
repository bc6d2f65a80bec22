#ifndef OBJECTACTIONLINKINPUTCONDITIONLISTMODEL_H
#define OBJECTACTIONLINKINPUTCONDITIONLISTMODEL_H

#include <QStandardItemModel>

class LinkInputCondition;
class ObjActionLink;
class ObjectData;

// The key-input conditions of one link: an action program's link, or with commonAction one of
// the two links of a common action (itemIndex 0 the way in, else the way back). Every edit is
// made on the links a bunch link stands for as well, matched by condition id; a new condition
// takes an id that is free in the link and in each of them.
class ObjectActionLinkInputConditionListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(bool commonAction READ commonAction WRITE setCommonAction NOTIFY commonActionChanged)
    Q_PROPERTY(int linkId READ linkId WRITE setLinkId NOTIFY linkIdChanged)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)
public:
    enum Role { RoleName = Qt::DisplayRole, RoleId = 257, RoleUseKey = 258, RoleOperationKeyId = 259,
                RoleTriggerType = 260, RoleDirectionInputType = 261, RoleDirectionBit = 262, RoleCondAnd = 263 };
    Q_ENUM(Role)

    explicit ObjectActionLinkInputConditionListModel(QObject *parent = nullptr);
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
    // Changes the condition; its AND/OR stays.
    Q_INVOKABLE void applyTo(int id, bool useKey, int operationKeyId, int triggerType, int directionInputType,
                             int directionBit);
    Q_INVOKABLE void applyCondAndTo(int id, bool condAnd);
    Q_INVOKABLE void appendNew(bool useKey, int operationKeyId, int triggerType, int directionInputType,
                               int directionBit, bool condAnd);
    Q_INVOKABLE void deleteById(int id);

signals:
    void itemIdChanged();
    void commonActionChanged();
    void linkIdChanged();
    void itemIndexChanged();

private:
    // The edited link, then the links a bunch link stands for; empty, with a warning, when missing.
    QList<ObjActionLink *> links() const;
    int commonActionSettingId() const { return mCommonAction ? mLinkId : -1; }
    QStandardItem *makeRow(const LinkInputCondition &condition) const;
    // Sets the values on the condition id of every link that holds it.
    void setValues(int id, const QList<QPair<QString, QVariant>> &values);

    int mItemId = -1;
    bool mCommonAction = false;
    int mLinkId = -1;
    int mItemIndex = -1;
};

#endif // OBJECTACTIONLINKINPUTCONDITIONLISTMODEL_H
