#ifndef TRANSITIONACTIONREFERENCES_H
#define TRANSITIONACTIONREFERENCES_H

// What the screen flow's links and the portals hold of an object's actions: the object
// actions run after a move, and the switches and variables of an object that their
// conditions and assignments name. Each change goes through the flow's or the portal's
// undoable setters, inside the caller's transaction.
class TransitionActionReferences
{
public:
    // Entries of the object that run the action (or the common action of that action id)
    // lose it (-1), each field by itself.
    static void clearAction(int objectId, int actionId);
    // Entries of the object leave their lists; conditions and assignments that name the
    // object's switches or variables lose the object (-1).
    static void removeObject(int objectId);
};

#endif // TRANSITIONACTIONREFERENCES_H
