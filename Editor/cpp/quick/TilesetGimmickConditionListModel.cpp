/*
 * Names the fields of a condition record and passes reads and writes to the base model, which uses
 * the condition calls of the tileset record because the constructor hands it ConditionList.
 */
#include "TilesetGimmickConditionListModel.h"

TilesetGimmickConditionListModel::TilesetGimmickConditionListModel(QObject *parent)
    : TilesetGimmickListModel(TilesetData::ConditionList, parent)
{
}

const QStringList &TilesetGimmickConditionListModel::propertyNames() const
{
    // The first eight names agree with the assignment model's and the rest do not, so an index
    // holds only within its own model: 8 is compareOperator here.
    static const QStringList names = QStringLiteral(
            "switch/switchObjectId/switchQualifierId/switchId/switchValue/variableObjectId/variableQualifierId/"
            "variableId/compareOperator/compareValueType/comparedValue/comparedVariableObjectId/"
            "comparedVariableQualifierId/comparedVariableId").split('/');
    return names;
}

QVariant TilesetGimmickConditionListModel::getConditionValue(EnumProperty property, int id) const
{
    return value(property, id);
}

QVariant TilesetGimmickConditionListModel::getConditionValue(const QString &name, int id) const
{
    return value(propertyNames().indexOf(name), id);
}

void TilesetGimmickConditionListModel::setConditionValue(EnumProperty property, int id, const QVariant &newValue)
{
    setValue(property, id, newValue);
}

void TilesetGimmickConditionListModel::setConditionValue(const QString &name, int id, const QVariant &newValue)
{
    // A misspelt name becomes -1, and setValue() returns before it touches a record.
    setValue(propertyNames().indexOf(name), id, newValue);
}
