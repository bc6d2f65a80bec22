#ifndef OPERATIONKEYREFERENCES_H
#define OPERATIONKEYREFERENCES_H

// Before an operation key leaves the project, everything that names it lets go of it (-1):
// the message commands of objects and of their placed instances, the key-input conditions of
// objects' links between actions and of their common actions, the objects' move, turn, jump
// and display-direction keys, the scenes' axis, explosion and force parts and the portals'
// pre-move keys. Each is an undoable edit inside the caller's transaction.
class OperationKeyReferences
{
public:
    static void clear(int keyId);
};

#endif // OPERATIONKEYREFERENCES_H
