#ifndef SCENEPHYSICSUPKEEP_H
#define SCENEPHYSICSUPKEEP_H

class ProjectData;

// The placed instances' copies of their objects' physics layouts, kept for the physics
// preview: made before a preview, dropped when the object's layout changes. Undoable inside
// the caller's transaction.
class ScenePhysicsUpkeep
{
public:
    // Instances of objects with physics and a layout take copies where they hold none.
    static void createSceneObjectPhysicsPartHash(ProjectData &project, int sceneId);
    // Every instance of the object drops its copies; the next preview makes them again.
    static void clearSceneObjectPhysicsPartHash(int objectId);
    // The copies of every object layout with a part that names the item (for a switch or
    // variable, of that owner: 0 the project, else the object) are dropped.
    static void clearCopiesOfLayoutsNaming(int dataType, int owner, int id);
};

#endif // SCENEPHYSICSUPKEEP_H
