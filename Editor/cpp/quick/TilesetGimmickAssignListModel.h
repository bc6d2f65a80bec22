/*
 * Declares the list model for assignment records, whose enum numbers the fields and whose
 * invokable methods reach a field of a row by that number or by its name.
 */
#ifndef TILESETGIMMICKASSIGNLISTMODEL_H
#define TILESETGIMMICKASSIGNLISTMODEL_H

#include "TilesetGimmickListModel.h"

// The switch and variable assignments the selected tiles' gimmick makes.
class TilesetGimmickAssignListModel : public TilesetGimmickListModel
{
    Q_OBJECT
public:
    // The record's fields in their order.
    enum EnumProperty {
        // These values index propertyNames(), so a field added here needs its name at the same
        // place there.
        Switch, SwitchObjectId, SwitchQualifierId, SwitchId, SwitchValue, VariableObjectId, VariableQualifierId,
        VariableId, VariableAssignOperator, VariableAssignValueType, AssignValue, AssignVariableObjectId,
        AssignVariableQualifierId, AssignVariableId, RandomMin, RandomMax, AssignScript, UseCoffeeScript, JavaScript
    };
    Q_ENUM(EnumProperty)

    explicit TilesetGimmickAssignListModel(QObject *parent = nullptr);

    // The id is the row's RoleIdValue, not its row number; -1 reads the first record of the row
    // that gathers differing entries.
    Q_INVOKABLE QVariant getAssignValue(EnumProperty property, int id) const;
    Q_INVOKABLE QVariant getAssignValue(const QString &name, int id) const;
    Q_INVOKABLE void setAssignValue(EnumProperty property, int id, const QVariant &value);
    Q_INVOKABLE void setAssignValue(const QString &name, int id, const QVariant &value);

protected:
    const QStringList &propertyNames() const override;
    QString notSameLabel() const override { return tr("Not same assignment"); }
};

#endif // TILESETGIMMICKASSIGNLISTMODEL_H
