#ifndef SWITCHVARIABLEASSIGN_H
#define SWITCHVARIABLEASSIGN_H

#include <QString>
#include <QVariant>

class JsonWrapper;

// Sets a switch (ON, OFF, toggle) or changes a variable by a constant, another variable, a
// random whole number or a script's result. References as in SwitchVariableCondition.
class SwitchVariableAssign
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
    int variableAssignOperator = 0;
    int variableAssignValueType = 0;
    double assignValue = 0.0;
    int assignVariableObjectId = -1;
    int assignVariableQualifierId = -1;
    int assignVariableId = -1;
    int randomMin = 0;
    int randomMax = 0;
    QString assignScript;
    bool useCoffeeScript = false;
    QString javaScript;

    bool operator==(const SwitchVariableAssign &other) const;
    bool operator!=(const SwitchVariableAssign &other) const { return !(*this == other); }
    bool isEquivalent(const SwitchVariableAssign &other) const;

    static QString assignOperatorStringByType(int type);
    static int assignOperatorTypeByString(const QString &text);
    static QString assignValueStringByType(int type);
    static int assignValueTypeByString(const QString &text);

    static SwitchVariableAssign *fromJson(const JsonWrapper &json);
    static SwitchVariableAssign *fromJson(const QString &text);
    QString toJson(const QString &indent, bool excludeUnused) const;

    static QString getLabel(int sceneId, const SwitchVariableAssign &assign);

    QVariant getValue(const QString &propertyName) const;
    void setValue(const QString &propertyName, const QVariant &value);
};

#endif // SWITCHVARIABLEASSIGN_H
