#ifndef SWITCHVARIABLEFIELDSUPPORT_H
#define SWITCHVARIABLEFIELDSUPPORT_H

#include "ProjectData.h"
#include "tool/PropertyHash.h"

#include <QString>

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

template<class R>
QString variableName(int sceneId, const R &r, const char *owner, const char *qualifier, const char *id)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->getVariableName(sceneId, r.intField(owner), r.intField(qualifier), r.intField(id))
                   : QString();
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
