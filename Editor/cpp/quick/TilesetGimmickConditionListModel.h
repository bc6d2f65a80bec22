/*
 * Declares the list model for condition records, with the same pairs of enum and name access as
 * the assignment model but its own field numbers.
 */
#ifndef TILESETGIMMICKCONDITIONLISTMODEL_H
#define TILESETGIMMICKCONDITIONLISTMODEL_H

#include "TilesetGimmickListModel.h"

// The conditions under which the selected tiles' gimmick fires.
class TilesetGimmickConditionListModel : public TilesetGimmickListModel
{
    Q_OBJECT
public:
    // The record's fields in their order.
    enum EnumProperty {
        // Counted from 0 in step with propertyNames(): ComparedVariableId is 13, the last of 14
        // names. A value inserted in one place only would shift the later fields onto a
        // neighbour's key.
        Switch, SwitchObjectId, SwitchQualifierId, SwitchId, SwitchValue, VariableObjectId, VariableQualifierId,
        VariableId, CompareOperator, CompareValueType, ComparedValue, ComparedVariableObjectId,
        ComparedVariableQualifierId, ComparedVariableId
    };
    Q_ENUM(EnumProperty)

    explicit TilesetGimmickConditionListModel(QObject *parent = nullptr);

    Q_INVOKABLE QVariant getConditionValue(EnumProperty property, int id) const;
    Q_INVOKABLE QVariant getConditionValue(const QString &name, int id) const;
    // Writes to all records the row maps to, so one call can change many tiles.
    Q_INVOKABLE void setConditionValue(EnumProperty property, int id, const QVariant &value);
    Q_INVOKABLE void setConditionValue(const QString &name, int id, const QVariant &value);

protected:
    const QStringList &propertyNames() const override;
    QString notSameLabel() const override { return tr("Not same condition"); }
};

#endif // TILESETGIMMICKCONDITIONLISTMODEL_H
