#ifndef SCENEPARTJOINMOVE_H
#define SCENEPARTJOINMOVE_H

#include "ScenePartData.h"
#include "SubPartGeometry.h"
#include "TreeItem.h"

#include <QPointF>
#include <QSet>

// Parts joined by pins and axes move as one: a part held to the background through such
// joints stays put, and moving or turning a part carries the parts hanging on it along.
class ScenePartJoinMove
{
public:
    ScenePartJoinMove(TreeDataTemplate<ScenePartData> &parts, bool isScene, int ownerId);

    // Whether a chain of pins and axes holds the part to the background.
    bool isPinnedToBackground(int partId) const;
    // Whether some joint, explosion or force of the layout is attached to the part.
    bool isConnectedToPhysics(int partId) const;
    // Moves the parts hanging on partId by the shift (dx, dy) and the turn by rotation degrees
    // about the point the part itself turns around, as the part itself is about to move: the
    // points the joints hold on them go where the turn and the shift take them; undoable edits.
    void moveJoinedParts(int partId, double dx, double dy, double rotation);
    // Before the part's own "x", "y" or "rotation" takes the value: carries the joined parts
    // along. False, changing nothing, when the part is pinned to the background.
    bool prepareMove(const ScenePartData &part, const QString &property, const QVariant &value);

private:
    int background() const;
    // Where a joint's end ("upper" or "lower") holds its part.
    QPointF anchor(const SubPartGeometry::PartEnd &end) const;
    void walk(const ScenePartData &part, const QPointF &centre, double dx, double dy, double rotation,
              QList<ScenePartData *> *candidates, QSet<int> *visited);
    void moveRigidly(const ScenePartData &part, const SubPartGeometry::PartEnd &end, const QPointF &centre,
                     double dx, double dy, double rotation);

    TreeDataTemplate<ScenePartData> &mParts;
    bool mIsScene;
    int mOwnerId;
};

#endif // SCENEPARTJOINMOVE_H
