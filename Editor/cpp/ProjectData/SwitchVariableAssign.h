#ifndef SWITCHVARIABLEASSIGN_H
#define SWITCHVARIABLEASSIGN_H

#include "FieldRecord.h"

class PropertyHash;

// An assignment to a switch or a variable; references are (owner object id, qualifier, id)
// triples, owner 0 being the project's own switches and variables.
class SwitchVariableAssign : public FieldRecord<SwitchVariableAssign>
{
public:
    SwitchVariableAssign();

    static const FieldTable<SwitchVariableAssign> &fields();
    static SwitchVariableAssign *fromJson(const JsonWrapper &json);
    static SwitchVariableAssign *fromJson(const QString &text);

    QVariant getValue(const QString &name) const { return valueOrWarn(name, "invalid propertyName"); }
    void setValue(const QString &name, const QVariant &value);

    // The id member an edit of the reference clean-up names; empty when none.
    static QString findIdField(const PropertyHash &target);

    bool operator==(const SwitchVariableAssign &other) const { return sameFields(other); }
};

#endif // SWITCHVARIABLEASSIGN_H
