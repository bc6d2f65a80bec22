#ifndef SCENEPHYSICSDETACH_H
#define SCENEPHYSICSDETACH_H

#include "TreeItem.h"

#include <QList>
#include <QVariant>

#include <functional>

class ObjectData;
class ScenePartData;

// The physics parts of a scene or of an object's layout let go of parts that leave them: an
// attached end is fixed where it was, the attachment moves to the part's other end, or the
// part is removed. That happens to the scenes' parts held by an object's placed instances when
// the object's physics setting is switched off, and to the parts held by a deleted part. Every
// change is an undoable edit of the caller's transaction (a direct change outside one).
class ScenePhysicsDetach
{
public:
    ScenePhysicsDetach(bool isScene, int ownerId, TreeDataTemplate<ScenePartData> &parts)
        : mIsScene(isScene)
        , mOwnerId(ownerId)
        , mParts(parts)
    {
    }

    // Every scene lets go of the object's instances.
    static void detachInstances(const ObjectData &object);
    // The parts of the owner let go of the part about to be deleted; for a part of an object's
    // layout, so do the scenes' parts that hold it through the object's instances.
    static void detachFromPart(bool isScene, int ownerId, int partId);

    // Each physics part of the owner lets go of the given parts.
    void detach(const QList<int> &held);
    // Whether an end attached to (part id, sub id) is to let go.
    using Holds = std::function<bool(int id, int subId)>;
    void detach(const Holds &holds, const QList<int> &skipped = {});

private:
    struct End {
        const char *id;
        const char *subId;
        const char *x;
        const char *y;
    };
    // Whether the part is gone.
    bool visit(int partId, const Holds &holds);
    int field(int partId, const char *key, int fallback = -1) const;
    void set(int partId, const char *key, const QVariant &value);
    bool attached(int partId, const End &end, const Holds &holds) const;
    void fix(int partId, const End &end);
    // The end takes over the other end's attachment, and the other end lets go.
    void takeOver(int partId, const End &end, const End &other);
    void remove(const ScenePartData &part);

    bool mIsScene;
    int mOwnerId;
    TreeDataTemplate<ScenePartData> &mParts;
    // The parts let go of a layout part held through the object's instances.
    bool mThroughInstances = false;
};

#endif // SCENEPHYSICSDETACH_H
