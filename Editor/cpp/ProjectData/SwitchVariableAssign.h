#ifndef SWITCHVARIABLEASSIGN_H
#define SWITCHVARIABLEASSIGN_H

// An assignment to a switch or a variable; references are (owner object id, id) pairs,
// owner 0 being the project's own switches and variables.
class SwitchVariableAssign
{
public:
    int switchObjectId = 0;
    int switchId = -1;
    int variableObjectId = 0;
    int variableId = -1;
    int assignVariableObjectId = 0;
    int assignVariableId = -1;
};

#endif // SWITCHVARIABLEASSIGN_H
