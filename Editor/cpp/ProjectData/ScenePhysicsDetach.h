#ifndef SCENEPHYSICSDETACH_H
#define SCENEPHYSICSDETACH_H

#include <QList>
#include <QVariant>

class ObjectData;
class SceneData;
class ScenePartData;

// When an object's physics setting is switched off, the physics parts of the scenes let go of
// its placed instances: an attached end is fixed in the scene where it was, the attachment
// moves to the part's other end, or the part is removed. Every change is an undoable edit of
// the caller's transaction (a direct change outside one).
class ScenePhysicsDetach
{
public:
    explicit ScenePhysicsDetach(const ObjectData &object) : mObject(object) {}

    void detachInstances();

private:
    struct End {
        const char *id;
        const char *subId;
        const char *x;
        const char *y;
    };
    void detachInScene(SceneData &scene);
    // Whether the part is gone.
    bool visit(SceneData &scene, int partId, const QList<int> &instances);
    int field(SceneData &scene, int partId, const char *key, int fallback = -1) const;
    void set(SceneData &scene, int partId, const char *key, const QVariant &value);
    bool attached(SceneData &scene, int partId, const End &end, const QList<int> &instances) const;
    void detach(SceneData &scene, int partId, const End &end);
    // The end takes over the other end's attachment, and the other end lets go.
    void takeOver(SceneData &scene, int partId, const End &end, const End &other);
    void remove(SceneData &scene, const ScenePartData &part);

    const ObjectData &mObject;
};

#endif // SCENEPHYSICSDETACH_H
