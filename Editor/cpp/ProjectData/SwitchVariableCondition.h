#ifndef SWITCHVARIABLECONDITION_H
#define SWITCHVARIABLECONDITION_H

#include "FieldRecord.h"

class PropertyHash;

// A condition on a switch or a variable; references are (owner object id, qualifier, id)
// triples, owner 0 being the project's own switches and variables.
class SwitchVariableCondition : public FieldRecord<SwitchVariableCondition>
{
public:
    SwitchVariableCondition();

    static const FieldTable<SwitchVariableCondition> &fields();
    static SwitchVariableCondition *fromJson(const JsonWrapper &json);
    static SwitchVariableCondition *fromJson(const QString &text);

    QVariant getValue(const QString &name) const { return valueOrWarn(name, "invalid propertyName"); }
    void setValue(const QString &name, const QVariant &value);

    // The id member an edit of the reference clean-up names; empty when none.
    static QString findIdField(const PropertyHash &target);

    bool operator==(const SwitchVariableCondition &other) const { return sameFields(other); }
};

#endif // SWITCHVARIABLECONDITION_H
