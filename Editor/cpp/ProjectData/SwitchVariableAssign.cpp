/*
 * Describes an assignment to a switch or variable as a table of named fields, and reads, compares
 * and labels records through it. The swtch member decides which half of a record counts; for a
 * variable, variableAssignValueType then picks the members that supply the value. Helpers shared
 * with conditions reach the members by name, partly by joining a prefix such as "assignVariable"
 * to "Id", so a key renamed in the table must be renamed in those calls too.
 */
#include "SwitchVariableAssign.h"

#include "SwitchVariableFieldSupport.h"
#include "quick/Gui.h"
#include "tool/PropertyHash.h"

#include <QDebug>

namespace {

using Table = FieldTable<SwitchVariableAssign>;
using R = SwitchVariableAssign;
using namespace SwitchVariableFieldSupport;

// These numbers are stored in variableAssignValueType and are also positions in valueNames(), so
// both must keep the same order: Random is 2, and "random" stands at position 2.
enum ValueType { Immediate, Variable, Random, Script };

// A position here is the stored variableAssignOperator: 1 is "+=", 3 is "*=". Add new operators at
// the end, or existing records change their meaning.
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

} // namespace

SwitchVariableAssign::SwitchVariableAssign()
    : FieldRecord(fields())
{
}

const FieldTable<SwitchVariableAssign> &SwitchVariableAssign::fields()
{
    static const Table table("SwitchVariableAssign", targetFields<R>() + QVector<Table::Field> {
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

// Ignores members the chosen kind does not use: two assignments of the constant 5 to one variable
// are equivalent even if their randomMax differs.
bool SwitchVariableAssign::isEquivalent(const SwitchVariableAssign &other) const
{
    if (!sameTarget(*this, other, "variableAssignOperator", "variableAssignValueType"))
        return false;
    // sameTarget has already compared switchValue, the only value a switch uses.
    if (boolField("swtch"))
        return true;
    // Looking at this record's type is enough, since sameTarget found both types equal.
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

// Unknown text gives 6, the size of the list, which assignOperatorStringByType answers with an
// empty text and a warning.
int SwitchVariableAssign::assignOperatorTypeByString(const QString &text)
{
    return typeOf(operatorNames(), text, "SwitchVariableAssign::assignOperatorTypeByString");
}

QString SwitchVariableAssign::assignValueStringByType(int type)
{
    return nameAt(valueNames(), type, "SwitchVariableAssign::assignValueStringByType");
}

int SwitchVariableAssign::assignValueTypeByString(const QString &text)
{
    return typeOf(valueNames(), text, "SwitchVariableAssign::assignValueTypeByString");
}

QString SwitchVariableAssign::getLabel(int sceneId, const SwitchVariableAssign &a)
{
    if (a.boolField("swtch")) {
        // Translated once and kept.
        static const QStringList words { Gui::tr("ON"), Gui::tr("OFF"), Gui::tr("Toggle") };
        const QString name = switchName(sceneId, a);
        const int value = a.intField("switchValue");
        // A toggle names the switch on both sides, so it cannot share the pattern below.
        if (value == 2)
            return Gui::tr("Switch %1 = !Switch %2").arg(name, name);
        // value() gives an empty text for a switchValue outside the list, where at() would need a
        // valid index.
        return Gui::tr("Switch %1 = Switch %2").arg(name, words.value(value));
    }
    QString value;
    switch (a.intField("variableAssignValueType")) {
    case Immediate:
        value = constantText(a.doubleField("assignValue"));
        break;
    case Variable:
        value = Gui::tr("Variable %1").arg(variableName(sceneId, a, "assignVariable"));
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
    // Untranslated, adding the constant 5 to a variable called Gold reads "Variable Gold += 5.00".
    return variableLabel(sceneId, a, assignOperatorStringByType(a.intField("variableAssignOperator")), value);
}

// With the prefix "assign", a "variableId" target whose only set flag is assignVariableId yields
// "assignVariableId".
QString SwitchVariableAssign::findIdField(const PropertyHash &target)
{
    return SwitchVariableFieldSupport::findIdField(target, "assign");
}
