#ifndef SWITCHVARIABLEFIELDSUPPORT_H
#define SWITCHVARIABLEFIELDSUPPORT_H

#include "FieldTable.h"
#include "ProjectData.h"
#include "quick/Gui.h"
#include "tool/PropertyHash.h"

#include <QDebug>
#include <QString>
#include <QStringList>
#include <QVector>

#include <initializer_list>

// What conditions and assignments of switches and variables share: both name a switch or a
// variable, and a second variable whose members carry a prefix ("compared", "assign").
namespace SwitchVariableFieldSupport {

template<class R> bool usesSwitch(const R &r)
{
    return r.boolField("swtch");
}

template<class R> bool usesVariable(const R &r)
{
    return !r.boolField("swtch");
}

template<class R> bool sameMembers(const R &a, const R &b, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        if (a.field(key) != b.field(key))
            return false;
    }
    return true;
}

// The members that name the switch or the variable, first in both tables.
template<class R> QVector<typename FieldTable<R>::Field> targetFields()
{
    using Table = FieldTable<R>;
    return {
        Table::boolean("swtch", true),
        Table::integer("switchObjectId", -1).unusedWhen(usesVariable<R>),
        Table::integer("switchQualifierId", -1).opt().unusedWhen(usesVariable<R>),
        Table::integer("switchId", -1).unusedWhen(usesVariable<R>),
        Table::integer("switchValue", 0),
        Table::integer("variableObjectId", -1).unusedWhen(usesSwitch<R>),
        Table::integer("variableQualifierId", -1).opt().unusedWhen(usesSwitch<R>),
        Table::integer("variableId", -1).unusedWhen(usesSwitch<R>),
    };
}

// Whether both name the same switch with the same value, or the same variable with the same
// operator and kind of value; comparing a variable's value is the caller's.
template<class R> bool sameTarget(const R &a, const R &b, const char *operatorKey, const char *valueTypeKey)
{
    if (a.boolField("swtch") != b.boolField("swtch"))
        return false;
    if (a.boolField("swtch"))
        return sameMembers(a, b, { "switchObjectId", "switchQualifierId", "switchId", "switchValue" });
    return sameMembers(a, b, { "variableObjectId", "variableQualifierId", "variableId", operatorKey, valueTypeKey });
}

template<class R> QString switchName(int sceneId, const R &r)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->getSwitchName(sceneId, r.intField("switchObjectId"), r.intField("switchQualifierId"),
                                            r.intField("switchId"))
                   : QString();
}

// The name of the variable whose members begin with prefix: "variable" for the record's own,
// "assignVariable" or "comparedVariable" for the second one.
template<class R> QString variableName(int sceneId, const R &r, const QString &prefix)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->getVariableName(sceneId, r.intField(prefix + "ObjectId"), r.intField(prefix + "QualifierId"),
                                              r.intField(prefix + "Id"))
                   : QString();
}

// The label of a variable's line: its name, the operator and the value's text.
template<class R> QString variableLabel(int sceneId, const R &r, const QString &operatorText, const QString &value)
{
    return Gui::tr("Variable %1 %2 %3").arg(variableName(sceneId, r, "variable"), operatorText, value);
}


inline QString constantText(double value)
{
    return QString("%1").arg(value, 0, 'f', 2, QLatin1Char(' '));
}

// The name of a type in a list of names; empty, with a warning naming function, outside it.
inline QString nameAt(const QStringList &names, int type, const char *function)
{
    if (type < 0 || type >= names.size()) {
        qWarning() << "cpp/ProjectData" << function << type;
        return QString();
    }
    return names.at(type);
}

// The type of a name; the list's size, with a warning naming function, for another text.
inline int typeOf(const QStringList &names, const QString &text, const char *function)
{
    const int index = names.indexOf(text);
    if (index < 0) {
        qWarning() << "cpp/ProjectData" << function << text;
        return names.size();
    }
    return index;
}

// The id member an id change names: the switch, the variable, the second variable or one of
// their owners; empty for none.
inline QString findIdField(const PropertyHash &target, const QString &secondPrefix)
{
    const QString name = target.getString("target", QString());
    const QString secondId = secondPrefix + "VariableId";
    if (name == "switchId")
        return name;
    if (name == "variableId") {
        if (target.getBool("variableId", false))
            return name;
        return target.getBool(secondId, false) ? secondId : QString();
    }
    if (name != "objectId")
        return QString();
    for (const QString &owner : { QString("switchObjectId"), QString("variableObjectId"), secondPrefix + "VariableObjectId" }) {
        if (target.getBool(owner, false))
            return owner;
    }
    return QString();
}

} // namespace SwitchVariableFieldSupport

#endif // SWITCHVARIABLEFIELDSUPPORT_H
