/*
 * Gives QML access to the fields of an assignment record, by enum or by name. Both routes end as
 * an index into propertyNames(), which the base model's value() and setValue() check and turn into
 * the record's key.
 */
#include "TilesetGimmickAssignListModel.h"

TilesetGimmickAssignListModel::TilesetGimmickAssignListModel(QObject *parent)
    : TilesetGimmickListModel(TilesetData::AssignList, parent)
{
}

const QStringList &TilesetGimmickAssignListModel::propertyNames() const
{
    // Split on first use and shared by all instances. The place of a name must equal its
    // EnumProperty value: AssignScript is 16, and so is assignScript here.
    static const QStringList names = QStringLiteral(
            "switch/switchObjectId/switchQualifierId/switchId/switchValue/variableObjectId/variableQualifierId/"
            "variableId/variableAssignOperator/variableAssignValueType/assignValue/assignVariableObjectId/"
            "assignVariableQualifierId/assignVariableId/randomMin/randomMax/assignScript/useCoffeeScript/javaScript")
                                              .split('/');
    return names;
}

QVariant TilesetGimmickAssignListModel::getAssignValue(EnumProperty property, int id) const
{
    return value(property, id);
}

QVariant TilesetGimmickAssignListModel::getAssignValue(const QString &name, int id) const
{
    // An unknown name gives -1, which value() turns down with a warning and an invalid QVariant.
    return value(propertyNames().indexOf(name), id);
}

void TilesetGimmickAssignListModel::setAssignValue(EnumProperty property, int id, const QVariant &newValue)
{
    setValue(property, id, newValue);
}

void TilesetGimmickAssignListModel::setAssignValue(const QString &name, int id, const QVariant &newValue)
{
    setValue(propertyNames().indexOf(name), id, newValue);
}
