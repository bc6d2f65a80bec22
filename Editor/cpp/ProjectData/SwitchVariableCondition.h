#ifndef SWITCHVARIABLECONDITION_H
#define SWITCHVARIABLECONDITION_H

#include "FieldRecord.h"

class PropertyHash;

// A test of a switch (ON, OFF, turned ON, turned OFF) or of a variable against a constant,
// another variable or "not a number". References are (owner, qualifier, id) triples: owner
// -1 none, 0 the project's, above 0 an object's own, -2 to -6 the pseudo owners.
class SwitchVariableCondition : public FieldRecord<SwitchVariableCondition>
{
public:
    SwitchVariableCondition();

    static const FieldTable<SwitchVariableCondition> &fields();
    // A new record the caller owns, or null for JSON that holds no object. Missing members
    // read as 0, false or 0.0; the three qualifiers keep -1.
    static SwitchVariableCondition *fromJson(const JsonWrapper &json);
    static SwitchVariableCondition *fromJson(const QString &text);

    QVariant getValue(const QString &name) const { return valueOrWarn(name, "invalid propertyName"); }
    void setValue(const QString &name, const QVariant &value);

    bool operator==(const SwitchVariableCondition &other) const { return sameFields(other); }
    bool operator!=(const SwitchVariableCondition &other) const { return !sameFields(other); }
    // Whether both test the same thing, comparing only what the kind uses.
    bool isEquivalent(const SwitchVariableCondition &other) const;

    static QString compareOperatorStringByType(int type);
    // 6 for a text that is none of the comparison strings of the current language.
    static int compareOperatorTypeByString(const QString &text);

    // The one-line label; sceneId names the scene whose placed instances qualifiers refer to.
    static QString getLabel(int sceneId, const SwitchVariableCondition &condition);

    // The id member an edit of the reference clean-up names; empty when none.
    static QString findIdField(const PropertyHash &target);
};

#endif // SWITCHVARIABLECONDITION_H
