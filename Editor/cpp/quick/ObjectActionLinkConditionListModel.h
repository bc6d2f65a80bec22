#ifndef OBJECTACTIONLINKCONDITIONLISTMODEL_H
#define OBJECTACTIONLINKCONDITIONLISTMODEL_H

#include "ObjectActionLinkListModel.h"

#include <QVariant>

class ObjActionLink;
class ObjActionLinkCondition;

// The other conditions of one link, matched by condition id on the links a bunch link stands
// for; new conditions take an id that is free in the link and in each of them.
class ObjectActionLinkConditionListModel : public ObjectActionLinkListModel
{
    Q_OBJECT
    // The roles, also for QML that holds an instance.
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleIgnored READ roleIgnored CONSTANT)
    Q_PROPERTY(int RoleType READ roleType CONSTANT)
    Q_PROPERTY(int RoleCondAnd READ roleCondAnd CONSTANT)
    Q_PROPERTY(int RoleNotFlag READ roleNotFlag CONSTANT)
public:
    enum Role { RoleName = Qt::DisplayRole, RoleId = 257, RoleIgnored = 258, RoleType = 259, RoleCondAnd = 260,
                RoleNotFlag = 261 };
    Q_ENUM(Role)

    explicit ObjectActionLinkConditionListModel(QObject *parent = nullptr);
    QHash<int, QByteArray> roleNames() const override;
    int roleName() const { return RoleName; }
    int roleId() const { return RoleId; }
    int roleIgnored() const { return RoleIgnored; }
    int roleType() const { return RoleType; }
    int roleCondAnd() const { return RoleCondAnd; }
    int roleNotFlag() const { return RoleNotFlag; }

    void refresh() override;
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
    // What a condition type's settings page edits, and the settings a new condition of it starts
    // from; empty for a type without a payload.
    Q_INVOKABLE static QVariantList getFieldList(int conditionType);
    Q_INVOKABLE static QString getNewJson(int conditionType);

private:
    QStandardItem *makeRow(const ObjActionLinkCondition &condition) const;
    // A member link that lacks the condition is passed over, or with stopAtMissingMember ends the
    // edit there.
    void setCommonField(int id, const char *key, int role, const QVariant &value, bool stopAtMissingMember);
    void applySettings(ObjActionLink &link, int position, int id, const QString &jsonStr);
    void updateRow(int id);
};

#endif // OBJECTACTIONLINKCONDITIONLISTMODEL_H
