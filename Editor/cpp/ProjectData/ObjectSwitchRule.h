#ifndef OBJECTSWITCHRULE_H
#define OBJECTSWITCHRULE_H

// The settings that a switch turns on name either one of the object's own switches
// ("objectSwitch" true, "objectSwitchId") or a project switch ("systemSwitchId").
namespace ObjectSwitchRule {

const int kFirstUserSwitchId = 1000;

// Under excludeUnused a user project switch is dropped while the object's own one is chosen;
// the built-in project switches (below 1000) are always written.
template<class R>
bool systemSwitchUnused(const R &record)
{
    return record.boolField("objectSwitch") && record.intField("systemSwitchId") >= kFirstUserSwitchId;
}

} // namespace ObjectSwitchRule

#endif // OBJECTSWITCHRULE_H
