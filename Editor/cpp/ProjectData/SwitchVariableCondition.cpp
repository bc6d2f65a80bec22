#include "SwitchVariableCondition.h"

#include "tool/PropertyHash.h"

namespace {

using Table = FieldTable<SwitchVariableCondition>;

bool usesSwitch(const SwitchVariableCondition &r)
{
    return r.boolField("swtch");
}

bool usesVariable(const SwitchVariableCondition &r)
{
    return !r.boolField("swtch");
}

bool comparesVariable(const SwitchVariableCondition &r)
{
    return r.boolField("swtch") || r.intField("compareValueType") != 1;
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
        Table::integer("switchObjectId", -1).unusedWhen(usesVariable),
        Table::integer("switchQualifierId", -1).opt().unusedWhen(usesVariable),
        Table::integer("switchId", -1).unusedWhen(usesVariable),
        Table::integer("switchValue", 0),
        Table::integer("variableObjectId", -1).unusedWhen(usesSwitch),
        Table::integer("variableQualifierId", -1).opt().unusedWhen(usesSwitch),
        Table::integer("variableId", -1).unusedWhen(usesSwitch),
        Table::integer("compareOperator", 2),
        Table::integer("compareValueType", 0),
        Table::fixed("comparedValue", 0.0),
        Table::integer("comparedVariableObjectId", -1).unusedWhen(comparesVariable),
        Table::integer("comparedVariableQualifierId", -1).opt().unusedWhen(comparesVariable),
        Table::integer("comparedVariableId", -1).unusedWhen(comparesVariable),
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

QString SwitchVariableCondition::findIdField(const PropertyHash &target)
{
    const QString name = target.getString("target", QString());
    if (name == "switchId")
        return name;
    if (name == "variableId") {
        if (target.getBool("variableId", false))
            return name;
        return target.getBool("comparedVariableId", false) ? "comparedVariableId" : QString();
    }
    if (name != "objectId")
        return QString();
    for (const char *owner : { "switchObjectId", "variableObjectId", "comparedVariableObjectId" }) {
        if (target.getBool(owner, false))
            return owner;
    }
    return QString();
}
