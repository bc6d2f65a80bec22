#ifndef SWITCHVARIABLECONDITION_H
#define SWITCHVARIABLECONDITION_H

#include <QString>
#include <QVariant>

class JsonWrapper;

// A test of a switch (ON, OFF, turned ON, turned OFF) or of a variable against a constant,
// another variable or "not a number". References are (owner, qualifier, id) triples: owner
// -1 none, 0 the project's, above 0 an object's own, -2 to -6 the pseudo owners.
class SwitchVariableCondition
{
public:
    bool swtch = true;
    int switchObjectId = -1;
    int switchQualifierId = -1;
    int switchId = -1;
    int switchValue = 0;
    int variableObjectId = -1;
    int variableQualifierId = -1;
    int variableId = -1;
    int compareOperator = 2;
    int compareValueType = 0;
    double comparedValue = 0.0;
    int comparedVariableObjectId = -1;
    int comparedVariableQualifierId = -1;
    int comparedVariableId = -1;

    bool operator==(const SwitchVariableCondition &other) const;
    bool operator!=(const SwitchVariableCondition &other) const { return !(*this == other); }
    // Whether both test the same thing, comparing only what the kind uses.
    bool isEquivalent(const SwitchVariableCondition &other) const;

    static QString compareOperatorStringByType(int type);
    // 6 for a text that is none of the comparison strings of the current language.
    static int compareOperatorTypeByString(const QString &text);

    // A new record the caller owns, or null for JSON that holds no object.
    static SwitchVariableCondition *fromJson(const JsonWrapper &json);
    static SwitchVariableCondition *fromJson(const QString &text);
    QString toJson(const QString &indent, bool excludeUnused) const;

    // The one-line label; sceneId names the scene whose placed instances qualifiers refer to.
    static QString getLabel(int sceneId, const SwitchVariableCondition &condition);

    QVariant getValue(const QString &propertyName) const;
    void setValue(const QString &propertyName, const QVariant &value);
};

#endif // SWITCHVARIABLECONDITION_H
