#include "SwitchVariableAssign.h"

#include "SwitchVariableFieldSupport.h"
#include "quick/Gui.h"
#include "tool/PropertyHash.h"

#include <QDebug>

namespace {

using Table = FieldTable<SwitchVariableAssign>;
using R = SwitchVariableAssign;
using namespace SwitchVariableFieldSupport;

enum ValueType { Immediate, Variable, Random, Script };

const QStringList &operatorNames()
{
    static const QStringList names { "=", "+=", "-=", "*=", "/=", "%=" };
    return names;
}

const QStringList &valueNames()
{
    static const QStringList names { "immediate", "variable", "random", "script" };
    return names;
}

QString nameAt(const QStringList &names, int type, const char *function)
{
    if (type < 0 || type >= names.size()) {
        qWarning() << "cpp/ProjectData" << function << type;
        return QString();
    }
    return names.at(type);
}

int indexOf(const QStringList &names, const QString &text, const char *function)
{
    const int index = names.indexOf(text);
    if (index < 0) {
        qWarning() << "cpp/ProjectData" << function << text;
        return names.size();
    }
    return index;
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
        Table::integer("switchObjectId", -1).unusedWhen(usesVariable<R>),
        Table::integer("switchQualifierId", -1).opt().unusedWhen(usesVariable<R>),
        Table::integer("switchId", -1).unusedWhen(usesVariable<R>),
        Table::integer("switchValue", 0),
        Table::integer("variableObjectId", -1).unusedWhen(usesSwitch<R>),
        Table::integer("variableQualifierId", -1).opt().unusedWhen(usesSwitch<R>),
        Table::integer("variableId", -1).unusedWhen(usesSwitch<R>),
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

bool SwitchVariableAssign::isEquivalent(const SwitchVariableAssign &other) const
{
    if (boolField("swtch") != other.boolField("swtch"))
        return false;
    if (boolField("swtch"))
        return sameMembers(*this, other, { "switchObjectId", "switchQualifierId", "switchId", "switchValue" });
    if (!sameMembers(*this, other, { "variableObjectId", "variableQualifierId", "variableId", "variableAssignOperator",
                                     "variableAssignValueType" }))
        return false;
    switch (intField("variableAssignValueType")) {
    case Immediate:
        return doubleField("assignValue") == other.doubleField("assignValue");
    case Variable:
        return sameMembers(*this, other, { "assignVariableObjectId", "assignVariableQualifierId", "assignVariableId" });
    case Random:
        return sameMembers(*this, other, { "randomMin", "randomMax" });
    case Script:
        return sameMembers(*this, other, { "assignScript", "useCoffeeScript", "javaScript" });
    default:
        return true;
    }
}

QString SwitchVariableAssign::assignOperatorStringByType(int type)
{
    return nameAt(operatorNames(), type, "SwitchVariableAssign::assignOperatorStringByType");
}

int SwitchVariableAssign::assignOperatorTypeByString(const QString &text)
{
    return indexOf(operatorNames(), text, "SwitchVariableAssign::assignOperatorTypeByString");
}

QString SwitchVariableAssign::assignValueStringByType(int type)
{
    return nameAt(valueNames(), type, "SwitchVariableAssign::assignValueStringByType");
}

int SwitchVariableAssign::assignValueTypeByString(const QString &text)
{
    return indexOf(valueNames(), text, "SwitchVariableAssign::assignValueTypeByString");
}

QString SwitchVariableAssign::getLabel(int sceneId, const SwitchVariableAssign &a)
{
    if (a.boolField("swtch")) {
        // Translated once and kept.
        static const QStringList words { Gui::tr("ON"), Gui::tr("OFF"), Gui::tr("Toggle") };
        ProjectData *project = ProjectData::instance();
        const QString name = project ? project->getSwitchName(sceneId, a.intField("switchObjectId"),
                                                              a.intField("switchQualifierId"), a.intField("switchId"))
                                     : QString();
        const int value = a.intField("switchValue");
        if (value == 2)
            return Gui::tr("Switch %1 = !Switch %2").arg(name, name);
        return Gui::tr("Switch %1 = Switch %2").arg(name, words.value(value));
    }
    QString value;
    switch (a.intField("variableAssignValueType")) {
    case Immediate:
        value = QString("%1").arg(a.doubleField("assignValue"), 0, 'f', 2, QLatin1Char(' '));
        break;
    case Variable:
        value = Gui::tr("Variable %1")
                        .arg(variableName(sceneId, a, "assignVariableObjectId", "assignVariableQualifierId",
                                          "assignVariableId"));
        break;
    case Random:
        value = Gui::tr("Random %1 .. %2").arg(a.intField("randomMin")).arg(a.intField("randomMax"));
        break;
    case Script:
        value = Gui::tr("(script)");
        break;
    default:
        break;
    }
    return Gui::tr("Variable %1 %2 %3")
            .arg(variableName(sceneId, a, "variableObjectId", "variableQualifierId", "variableId"),
                 assignOperatorStringByType(a.intField("variableAssignOperator")), value);
}

QString SwitchVariableAssign::findIdField(const PropertyHash &target)
{
    return SwitchVariableFieldSupport::findIdField(target, "assign");
}
