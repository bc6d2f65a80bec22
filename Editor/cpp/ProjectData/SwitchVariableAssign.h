#ifndef SWITCHVARIABLEASSIGN_H
#define SWITCHVARIABLEASSIGN_H

#include "FieldRecord.h"

class PropertyHash;

// Sets a switch (ON, OFF, toggle) or changes a variable by a constant, another variable, a
// random whole number or a script's result. References as in SwitchVariableCondition.
class SwitchVariableAssign : public FieldRecord<SwitchVariableAssign>
{
public:
    SwitchVariableAssign();

    static const FieldTable<SwitchVariableAssign> &fields();
    // A new record the caller owns, or null for JSON that holds no object. Missing members
    // read as 0, false, 0.0 or the empty text; the optional ones keep their defaults.
    static SwitchVariableAssign *fromJson(const JsonWrapper &json);
    static SwitchVariableAssign *fromJson(const QString &text);

    QVariant getValue(const QString &name) const { return valueOrWarn(name, "invalid propertyName"); }
    void setValue(const QString &name, const QVariant &value);

    bool operator==(const SwitchVariableAssign &other) const { return sameFields(other); }
    bool operator!=(const SwitchVariableAssign &other) const { return !sameFields(other); }
    bool isEquivalent(const SwitchVariableAssign &other) const;

    static QString assignOperatorStringByType(int type);
    static int assignOperatorTypeByString(const QString &text);
    static QString assignValueStringByType(int type);
    static int assignValueTypeByString(const QString &text);

    static QString getLabel(int sceneId, const SwitchVariableAssign &assign);

    // The id member an edit of the reference clean-up names; empty when none.
    static QString findIdField(const PropertyHash &target);
};

#endif // SWITCHVARIABLEASSIGN_H
