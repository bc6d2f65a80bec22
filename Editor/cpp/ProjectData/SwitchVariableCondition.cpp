#include "SwitchVariableCondition.h"

#include "SwitchVariableFieldSupport.h"
#include "quick/Gui.h"
#include "tool/PropertyHash.h"

#include <QDebug>

namespace {

using Table = FieldTable<SwitchVariableCondition>;
using R = SwitchVariableCondition;
using namespace SwitchVariableFieldSupport;

const int kCompareWithConstant = 0;
const int kCompareWithVariable = 1;

bool comparesNoVariable(const R &r)
{
    return r.boolField("swtch") || r.intField("compareValueType") != kCompareWithVariable;
}

} // namespace

SwitchVariableCondition::SwitchVariableCondition()
    : FieldRecord(fields())
{
}

const FieldTable<SwitchVariableCondition> &SwitchVariableCondition::fields()
{
    static const Table table("SwitchVariableCondition", {
        Table::boolean("swtch", true),
        Table::integer("switchObjectId", -1).unusedWhen(usesVariable<R>),
        Table::integer("switchQualifierId", -1).opt().unusedWhen(usesVariable<R>),
        Table::integer("switchId", -1).unusedWhen(usesVariable<R>),
        Table::integer("switchValue", 0),
        Table::integer("variableObjectId", -1).unusedWhen(usesSwitch<R>),
        Table::integer("variableQualifierId", -1).opt().unusedWhen(usesSwitch<R>),
        Table::integer("variableId", -1).unusedWhen(usesSwitch<R>),
        Table::integer("compareOperator", 2),
        Table::integer("compareValueType", 0),
        Table::fixed("comparedValue", 0.0),
        Table::integer("comparedVariableObjectId", -1).unusedWhen(comparesNoVariable),
        Table::integer("comparedVariableQualifierId", -1).opt().unusedWhen(comparesNoVariable),
        Table::integer("comparedVariableId", -1).unusedWhen(comparesNoVariable),
    });
    return table;
}

SwitchVariableCondition *SwitchVariableCondition::fromJson(const JsonWrapper &json)
{
    return readNew(json, "SwitchVariableCondition::fromJson");
}

SwitchVariableCondition *SwitchVariableCondition::fromJson(const QString &text)
{
    return fromJson(JsonWrapper(text));
}

void SwitchVariableCondition::setValue(const QString &name, const QVariant &value)
{
    if (!setField(name, value))
        qWarning() << "cpp/ProjectData" << "SwitchVariableCondition::setValue" << "invalid propertyName" << name << value;
}

bool SwitchVariableCondition::isEquivalent(const SwitchVariableCondition &other) const
{
    if (boolField("swtch") != other.boolField("swtch"))
        return false;
    if (boolField("swtch"))
        return sameMembers(*this, other, { "switchObjectId", "switchQualifierId", "switchId", "switchValue" });
    if (!sameMembers(*this, other, { "variableObjectId", "variableQualifierId", "variableId", "compareOperator",
                                     "compareValueType" }))
        return false;
    switch (intField("compareValueType")) {
    case kCompareWithConstant:
        return doubleField("comparedValue") == other.doubleField("comparedValue");
    case kCompareWithVariable:
        return sameMembers(*this, other,
                           { "comparedVariableObjectId", "comparedVariableQualifierId", "comparedVariableId" });
    default:
        return true;
    }
}

QString SwitchVariableCondition::compareOperatorStringByType(int type)
{
    const QStringList names = ProjectData::getObjectCompareOperatorNameList();
    if (type < 0 || type >= names.size()) {
        qWarning() << "cpp/ProjectData" << "SwitchVariableCondition::compareOperatorStringByType" << type;
        return QString();
    }
    return names.at(type);
}

int SwitchVariableCondition::compareOperatorTypeByString(const QString &text)
{
    const QStringList names = ProjectData::getObjectCompareOperatorNameList();
    const int index = names.indexOf(text);
    if (index < 0) {
        qWarning() << "cpp/ProjectData" << "SwitchVariableCondition::compareOperatorTypeByString" << text;
        return names.size();
    }
    return index;
}

QString SwitchVariableCondition::getLabel(int sceneId, const SwitchVariableCondition &c)
{
    if (c.boolField("swtch")) {
        ProjectData *project = ProjectData::instance();
        const QString name = project ? project->getSwitchName(sceneId, c.intField("switchObjectId"),
                                                              c.intField("switchQualifierId"), c.intField("switchId"))
                                     : QString();
        const QString state = ProjectData::getObjectSwitchConditionNameList().value(c.intField("switchValue"));
        return Gui::tr("Switch %1 is %2").arg(name, state);
    }
    QString value;
    const int valueType = c.intField("compareValueType");
    if (valueType == kCompareWithConstant)
        value = QString("%1").arg(c.doubleField("comparedValue"), 0, 'f', 2, QLatin1Char(' '));
    else if (valueType == kCompareWithVariable)
        value = QString("Variable %1")
                        .arg(variableName(sceneId, c, "comparedVariableObjectId", "comparedVariableQualifierId",
                                          "comparedVariableId"));
    else
        value = Gui::tr("NaN");
    return Gui::tr("Variable %1 %2 %3")
            .arg(variableName(sceneId, c, "variableObjectId", "variableQualifierId", "variableId"),
                 compareOperatorStringByType(c.intField("compareOperator")), value);
}

QString SwitchVariableCondition::findIdField(const PropertyHash &target)
{
    return SwitchVariableFieldSupport::findIdField(target, "compared");
}
