#include "SwitchVariableCondition.h"

#include "ProjectData.h"
#include "SwitchVariableFields.h"
#include "quick/Gui.h"

#include <QDebug>
#include <QJsonDocument>

#include <cmath>

namespace {

using Fields = SwitchVariableFields<SwitchVariableCondition>;
using R = SwitchVariableCondition;

const Fields &fields()
{
    static const Fields table("SwitchVariableCondition", {
        Fields::flag("swtch", &R::swtch),
        Fields::integer("switchObjectId", &R::switchObjectId),
        Fields::integer("switchQualifierId", &R::switchQualifierId, true),
        Fields::integer("switchId", &R::switchId),
        Fields::integer("switchValue", &R::switchValue),
        Fields::integer("variableObjectId", &R::variableObjectId),
        Fields::integer("variableQualifierId", &R::variableQualifierId, true),
        Fields::integer("variableId", &R::variableId),
        Fields::integer("compareOperator", &R::compareOperator),
        Fields::integer("compareValueType", &R::compareValueType),
        Fields::real("comparedValue", &R::comparedValue),
        Fields::integer("comparedVariableObjectId", &R::comparedVariableObjectId),
        Fields::integer("comparedVariableQualifierId", &R::comparedVariableQualifierId, true),
        Fields::integer("comparedVariableId", &R::comparedVariableId),
    });
    return table;
}

const int kCompareWithVariable = 1;
const int kCompareWithConstant = 0;

QString switchName(int sceneId, const R &c)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->getSwitchName(sceneId, c.switchObjectId, c.switchQualifierId, c.switchId) : QString();
}

QString variableName(int sceneId, int owner, int qualifier, int id)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->getVariableName(sceneId, owner, qualifier, id) : QString();
}

} // namespace

bool SwitchVariableCondition::operator==(const SwitchVariableCondition &other) const
{
    return fields().equal(*this, other);
}

bool SwitchVariableCondition::isEquivalent(const SwitchVariableCondition &other) const
{
    if (swtch != other.swtch)
        return false;
    if (swtch) {
        return switchObjectId == other.switchObjectId && switchQualifierId == other.switchQualifierId
                && switchId == other.switchId && switchValue == other.switchValue;
    }
    if (variableObjectId != other.variableObjectId || variableQualifierId != other.variableQualifierId
            || variableId != other.variableId || compareOperator != other.compareOperator
            || compareValueType != other.compareValueType)
        return false;
    if (compareValueType == kCompareWithConstant)
        return comparedValue == other.comparedValue;
    if (compareValueType == kCompareWithVariable) {
        return comparedVariableObjectId == other.comparedVariableObjectId
                && comparedVariableQualifierId == other.comparedVariableQualifierId
                && comparedVariableId == other.comparedVariableId;
    }
    return true;
}

QString SwitchVariableCondition::compareOperatorStringByType(int type)
{
    const QStringList names = ProjectData::getObjectCompareOperatorNameList();
    if (type < 0 || type >= names.size()) {
        qWarning() << "cpp/ProjectData/SwitchVariableCondition" << "SwitchVariableCondition::compareOperatorStringByType"
                   << __LINE__ << type;
        return QString();
    }
    return names.at(type);
}

int SwitchVariableCondition::compareOperatorTypeByString(const QString &text)
{
    const QStringList names = ProjectData::getObjectCompareOperatorNameList();
    const int index = names.indexOf(text);
    if (index < 0) {
        qWarning() << "cpp/ProjectData/SwitchVariableCondition" << "SwitchVariableCondition::compareOperatorTypeByString"
                   << __LINE__ << text;
        return names.size();
    }
    return index;
}

SwitchVariableCondition *SwitchVariableCondition::fromJson(const JsonWrapper &json)
{
    return fields().read(json);
}

SwitchVariableCondition *SwitchVariableCondition::fromJson(const QString &text)
{
    return fromJson(JsonWrapper(QJsonDocument::fromJson(text.toUtf8())));
}

QString SwitchVariableCondition::toJson(const QString &indent, bool excludeUnused) const
{
    QStringList unused;
    if (excludeUnused) {
        if (swtch)
            unused << "variableObjectId" << "variableQualifierId" << "variableId";
        else
            unused << "switchObjectId" << "switchQualifierId" << "switchId";
        if (swtch || compareValueType != kCompareWithVariable)
            unused << "comparedVariableObjectId" << "comparedVariableQualifierId" << "comparedVariableId";
    }
    return fields().write(*this, indent, unused);
}

QString SwitchVariableCondition::getLabel(int sceneId, const SwitchVariableCondition &c)
{
    if (c.swtch) {
        const QString state = ProjectData::getObjectSwitchConditionNameList().value(c.switchValue);
        return Gui::tr("Switch %1 is %2").arg(switchName(sceneId, c), state);
    }
    QString value;
    if (c.compareValueType == kCompareWithConstant)
        value = QString("%1").arg(c.comparedValue, 0, 'f', 2, QLatin1Char(' '));
    else if (c.compareValueType == kCompareWithVariable)
        value = QString("Variable %1").arg(variableName(sceneId, c.comparedVariableObjectId,
                                                        c.comparedVariableQualifierId, c.comparedVariableId));
    else
        value = Gui::tr("NaN");
    return Gui::tr("Variable %1 %2 %3")
            .arg(variableName(sceneId, c.variableObjectId, c.variableQualifierId, c.variableId),
                 compareOperatorStringByType(c.compareOperator), value);
}

QVariant SwitchVariableCondition::getValue(const QString &propertyName) const
{
    return fields().value(*this, propertyName);
}

void SwitchVariableCondition::setValue(const QString &propertyName, const QVariant &value)
{
    fields().setValue(this, propertyName, value);
}
