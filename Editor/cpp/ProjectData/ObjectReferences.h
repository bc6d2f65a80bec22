#ifndef OBJECTREFERENCES_H
#define OBJECTREFERENCES_H

// Before an object leaves the project, nothing may point at it: its instances placed in the
// scenes are deleted, and every field of the scenes' parts, of the other objects' (and its
// own) commands, link conditions and settings, and of the tiles' gimmicks, conditions and
// assignments that names it is reset (-1), with the switch or
// variable id that belongs to such a field where it is the object's own; a switch/variable
// reset command loses its entries for the object. Each change is an undoable edit inside the
// caller's transaction.
class ObjectReferences
{
public:
    static void clearScenes(int objectId);
    static void clearObjects(int objectId);
    static void clearTilesets(int objectId);
};

#endif // OBJECTREFERENCES_H
