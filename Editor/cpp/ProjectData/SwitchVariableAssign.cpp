#include "SwitchVariableAssign.h"

#include "tool/PropertyHash.h"

namespace {

using Table = FieldTable<SwitchVariableAssign>;

bool usesSwitch(const SwitchVariableAssign &r)
{
    return r.boolField("swtch");
}

bool usesVariable(const SwitchVariableAssign &r)
{
    return !r.boolField("swtch");
}

} // namespace

SwitchVariableAssign::SwitchVariableAssign()
    : FieldRecord(fields())
{
}

const FieldTable<SwitchVariableAssign> &SwitchVariableAssign::fields()
{
    static const Table table("SwitchVariableAssign", {
        Table::boolean("swtch", true),
        Table::integer("switchObjectId", -1).unusedWhen(usesVariable),
        Table::integer("switchQualifierId", -1).opt().unusedWhen(usesVariable),
        Table::integer("switchId", -1).unusedWhen(usesVariable),
        Table::integer("switchValue", 0),
        Table::integer("variableObjectId", -1).unusedWhen(usesSwitch),
        Table::integer("variableQualifierId", -1).opt().unusedWhen(usesSwitch),
        Table::integer("variableId", -1).unusedWhen(usesSwitch),
        Table::integer("variableAssignOperator", 0),
        Table::integer("variableAssignValueType", 0),
        Table::fixed("assignValue", 0.0),
        Table::integer("assignVariableObjectId", -1),
        Table::integer("assignVariableQualifierId", -1).opt(),
        Table::integer("assignVariableId", -1),
        Table::integer("randomMin", 0),
        Table::integer("randomMax", 0),
        Table::text("assignScript"),
        Table::boolean("useCoffeeScript", false).opt(),
        Table::text("javaScript").opt(),
    });
    return table;
}

SwitchVariableAssign *SwitchVariableAssign::fromJson(const JsonWrapper &json)
{
    return readNew(json, "SwitchVariableAssign::fromJson");
}

SwitchVariableAssign *SwitchVariableAssign::fromJson(const QString &text)
{
    return fromJson(JsonWrapper(text));
}

void SwitchVariableAssign::setValue(const QString &name, const QVariant &value)
{
    if (!setField(name, value))
        qWarning() << "cpp/ProjectData" << "SwitchVariableAssign::setValue" << "invalid propertyName" << name << value;
}

QString SwitchVariableAssign::findIdField(const PropertyHash &target)
{
    const QString name = target.getString("target", QString());
    if (name == "switchId")
        return name;
    if (name == "variableId") {
        if (target.getBool("variableId", false))
            return name;
        return target.getBool("assignVariableId", false) ? "assignVariableId" : QString();
    }
    if (name != "objectId")
        return QString();
    for (const char *owner : { "switchObjectId", "variableObjectId", "assignVariableObjectId" }) {
        if (target.getBool(owner, false))
            return owner;
    }
    return QString();
}
