#ifndef SWITCHVARIABLECONDITION_H
#define SWITCHVARIABLECONDITION_H

// A condition on a switch or a variable; references are (owner object id, id) pairs,
// owner 0 being the project's own switches and variables.
class SwitchVariableCondition
{
public:
    int switchObjectId = 0;
    int switchId = -1;
    int variableObjectId = 0;
    int variableId = -1;
    int comparedVariableObjectId = 0;
    int comparedVariableId = -1;
};

#endif // SWITCHVARIABLECONDITION_H
