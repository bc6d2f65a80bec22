#ifndef OBJECTACTIONLINKINPUTCONDITIONLISTMODEL_H
#define OBJECTACTIONLINKINPUTCONDITIONLISTMODEL_H

#include "ObjectActionLinkListModel.h"

class LinkInputCondition;
class ObjActionLink;

// The key-input conditions of one link, matched by condition id on the links a bunch link stands
// for; a new condition takes an id that is free in the link and in each of them.
class ObjectActionLinkInputConditionListModel : public ObjectActionLinkListModel
{
    Q_OBJECT
public:
    enum Role { RoleName = Qt::DisplayRole, RoleId = 257, RoleUseKey = 258, RoleOperationKeyId = 259,
                RoleTriggerType = 260, RoleDirectionInputType = 261, RoleDirectionBit = 262, RoleCondAnd = 263 };
    Q_ENUM(Role)

    explicit ObjectActionLinkInputConditionListModel(QObject *parent = nullptr);
    ~ObjectActionLinkInputConditionListModel() override;
    QHash<int, QByteArray> roleNames() const override;

    void refresh() override;
    // Changes the condition; its AND/OR stays.
    Q_INVOKABLE void applyTo(int id, bool useKey, int operationKeyId, int triggerType, int directionInputType,
                             int directionBit);
    Q_INVOKABLE void applyCondAndTo(int id, bool condAnd);
    Q_INVOKABLE void appendNew(bool useKey, int operationKeyId, int triggerType, int directionInputType,
                               int directionBit, bool condAnd);
    Q_INVOKABLE void deleteById(int id);

private:
    QStandardItem *makeRow(const LinkInputCondition &condition) const;
    // The role that shows a condition field; -1 for another key.
    static int roleOf(const QString &key);
    // Sets the values on the first row showing the condition id (on every such row with
    // everyRow), then on the condition id of every link that holds it.
    void setValues(int id, const QList<QPair<QString, QVariant>> &values, bool everyRow);
};

#endif // OBJECTACTIONLINKINPUTCONDITIONLISTMODEL_H
