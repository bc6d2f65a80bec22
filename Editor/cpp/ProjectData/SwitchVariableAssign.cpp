#include "SwitchVariableAssign.h"

#include "ProjectData.h"
#include "SwitchVariableFields.h"
#include "quick/Gui.h"

#include <QDebug>
#include <QJsonDocument>

namespace {

using Fields = SwitchVariableFields<SwitchVariableAssign>;
using R = SwitchVariableAssign;

const Fields &fields()
{
    static const Fields table("SwitchVariableAssign", {
        Fields::flag("swtch", &R::swtch),
        Fields::integer("switchObjectId", &R::switchObjectId),
        Fields::integer("switchQualifierId", &R::switchQualifierId, true),
        Fields::integer("switchId", &R::switchId),
        Fields::integer("switchValue", &R::switchValue),
        Fields::integer("variableObjectId", &R::variableObjectId),
        Fields::integer("variableQualifierId", &R::variableQualifierId, true),
        Fields::integer("variableId", &R::variableId),
        Fields::integer("variableAssignOperator", &R::variableAssignOperator),
        Fields::integer("variableAssignValueType", &R::variableAssignValueType),
        Fields::real("assignValue", &R::assignValue),
        Fields::integer("assignVariableObjectId", &R::assignVariableObjectId),
        Fields::integer("assignVariableQualifierId", &R::assignVariableQualifierId, true),
        Fields::integer("assignVariableId", &R::assignVariableId),
        Fields::integer("randomMin", &R::randomMin),
        Fields::integer("randomMax", &R::randomMax),
        Fields::text("assignScript", &R::assignScript, Fields::Kind::Script),
        Fields::flag("useCoffeeScript", &R::useCoffeeScript, true, Fields::Kind::JsonBool),
        Fields::text("javaScript", &R::javaScript, Fields::Kind::JsonText, true),
    });
    return table;
}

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
        qWarning() << "cpp/ProjectData/SwitchVariableAssign" << function << __LINE__ << type;
        return QString();
    }
    return names.at(type);
}

int indexOf(const QStringList &names, const QString &text, const char *function)
{
    const int index = names.indexOf(text);
    if (index < 0) {
        qWarning() << "cpp/ProjectData/SwitchVariableAssign" << function << __LINE__ << text;
        return names.size();
    }
    return index;
}

QString variableName(int sceneId, int owner, int qualifier, int id)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->getVariableName(sceneId, owner, qualifier, id) : QString();
}

} // namespace

bool SwitchVariableAssign::operator==(const SwitchVariableAssign &other) const
{
    return fields().equal(*this, other);
}

bool SwitchVariableAssign::isEquivalent(const SwitchVariableAssign &other) const
{
    if (swtch != other.swtch)
        return false;
    if (swtch) {
        return switchObjectId == other.switchObjectId && switchQualifierId == other.switchQualifierId
                && switchId == other.switchId && switchValue == other.switchValue;
    }
    if (variableObjectId != other.variableObjectId || variableQualifierId != other.variableQualifierId
            || variableId != other.variableId || variableAssignOperator != other.variableAssignOperator
            || variableAssignValueType != other.variableAssignValueType)
        return false;
    switch (variableAssignValueType) {
    case Immediate:
        return assignValue == other.assignValue;
    case Variable:
        return assignVariableObjectId == other.assignVariableObjectId
                && assignVariableQualifierId == other.assignVariableQualifierId
                && assignVariableId == other.assignVariableId;
    case Random:
        return randomMin == other.randomMin && randomMax == other.randomMax;
    case Script:
        return assignScript == other.assignScript && useCoffeeScript == other.useCoffeeScript
                && javaScript == other.javaScript;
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

SwitchVariableAssign *SwitchVariableAssign::fromJson(const JsonWrapper &json)
{
    return fields().read(json);
}

SwitchVariableAssign *SwitchVariableAssign::fromJson(const QString &text)
{
    return fromJson(JsonWrapper(QJsonDocument::fromJson(text.toUtf8())));
}

QString SwitchVariableAssign::toJson(const QString &indent, bool excludeUnused) const
{
    QStringList unused;
    if (excludeUnused) {
        if (swtch)
            unused << "variableObjectId" << "variableQualifierId" << "variableId";
        else
            unused << "switchObjectId" << "switchQualifierId" << "switchId";
    }
    return fields().write(*this, indent, unused);
}

QString SwitchVariableAssign::getLabel(int sceneId, const SwitchVariableAssign &a)
{
    if (a.swtch) {
        // Translated once and kept.
        static const QStringList words { Gui::tr("ON"), Gui::tr("OFF"), Gui::tr("Toggle") };
        ProjectData *project = ProjectData::instance();
        const QString name = project ? project->getSwitchName(sceneId, a.switchObjectId, a.switchQualifierId,
                                                              a.switchId)
                                     : QString();
        if (a.switchValue == 2)
            return Gui::tr("Switch %1 = !Switch %2").arg(name, name);
        return Gui::tr("Switch %1 = Switch %2").arg(name, words.value(a.switchValue));
    }
    QString value;
    switch (a.variableAssignValueType) {
    case Immediate:
        value = QString("%1").arg(a.assignValue, 0, 'f', 2, QLatin1Char(' '));
        break;
    case Variable:
        value = Gui::tr("Variable %1").arg(variableName(sceneId, a.assignVariableObjectId, a.assignVariableQualifierId,
                                                        a.assignVariableId));
        break;
    case Random:
        value = Gui::tr("Random %1 .. %2").arg(a.randomMin).arg(a.randomMax);
        break;
    case Script:
        value = Gui::tr("(script)");
        break;
    default:
        break;
    }
    return Gui::tr("Variable %1 %2 %3")
            .arg(variableName(sceneId, a.variableObjectId, a.variableQualifierId, a.variableId),
                 assignOperatorStringByType(a.variableAssignOperator), value);
}

QVariant SwitchVariableAssign::getValue(const QString &propertyName) const
{
    return fields().value(*this, propertyName);
}

void SwitchVariableAssign::setValue(const QString &propertyName, const QVariant &value)
{
    fields().setValue(this, propertyName, value);
}
