/*
 * Describes a test of a switch or variable as a table of named fields, and reads, compares and
 * labels records through it. A record with swtch set is judged by its switch members alone;
 * otherwise compareValueType says whether the variable is held against a constant, a second
 * variable or neither. The table, the comparison and the label each make this choice, so a new
 * value type has to be added to all three.
 */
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

// True when the second variable has no meaning: for a switch test, and for a variable tested
// against a constant or "not a number". The table ties the three comparedVariable members to this
// answer.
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
    static const Table table("SwitchVariableCondition", targetFields<R>() + QVector<Table::Field> {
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
    if (!sameTarget(*this, other, "compareOperator", "compareValueType"))
        return false;
    if (boolField("swtch"))
        return true;
    // sameTarget has made sure that both records share this type, so only its operands are left to
    // compare.
    switch (intField("compareValueType")) {
    case kCompareWithConstant:
        return doubleField("comparedValue") == other.doubleField("comparedValue");
    case kCompareWithVariable:
        return sameMembers(*this, other,
                           { "comparedVariableObjectId", "comparedVariableQualifierId", "comparedVariableId" });
    // Other types have no operand, so two "not a number" tests of one variable with the same
    // operator are equivalent.
    default:
        return true;
    }
}

QString SwitchVariableCondition::compareOperatorStringByType(int type)
{
    // The list is fetched on each call and not kept in a static, because its texts depend on the
    // current language.
    return nameAt(ProjectData::getObjectCompareOperatorNameList(), type,
                  "SwitchVariableCondition::compareOperatorStringByType");
}

int SwitchVariableCondition::compareOperatorTypeByString(const QString &text)
{
    return typeOf(ProjectData::getObjectCompareOperatorNameList(), text,
                  "SwitchVariableCondition::compareOperatorTypeByString");
}

QString SwitchVariableCondition::getLabel(int sceneId, const SwitchVariableCondition &c)
{
    if (c.boolField("swtch")) {
        const QString name = switchName(sceneId, c);
        const QString state = ProjectData::getObjectSwitchConditionNameList().value(c.intField("switchValue"));
        return Gui::tr("Switch %1 is %2").arg(name, state);
    }
    // A constant is shown with two decimals, 10 as "10.00"; a type that is neither constant nor
    // variable reads as NaN.
    QString value;
    const int valueType = c.intField("compareValueType");
    if (valueType == kCompareWithConstant)
        value = constantText(c.doubleField("comparedValue"));
    else if (valueType == kCompareWithVariable)
        value = QStringLiteral("Variable %1").arg(variableName(sceneId, c, "comparedVariable"));
    else
        value = Gui::tr("NaN");
    return variableLabel(sceneId, c, compareOperatorStringByType(c.intField("compareOperator")), value);
}

// The prefix "compared" makes comparedVariableId and comparedVariableObjectId the second
// variable's candidates.
QString SwitchVariableCondition::findIdField(const PropertyHash &target)
{
    return SwitchVariableFieldSupport::findIdField(target, "compared");
}
