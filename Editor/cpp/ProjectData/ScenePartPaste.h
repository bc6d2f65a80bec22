#ifndef SCENEPARTPASTE_H
#define SCENEPARTPASTE_H

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>

class ProjectData;
class ScenePartData;

// Pastes copied scene parts into a scene or an object's physics layout: moved by the paste
// position, put on the receiving layer (or kept on their own one), with fresh ids and names, as
// one undoable insertion per node inside the caller's transaction.
class ScenePartPaste
{
public:
    // layerIndex: the receiving layer, or -1 to keep each part's own layer; layerCount: the
    // layers the owner has, so that a part never lands on a layer it lacks. pastedIds: the ids
    // of every part pasted together; connections to other parts are dropped.
    ScenePartPaste(int layerIndex, int layerCount, double dx, double dy, const QSet<int> &pastedIds = QSet<int>());

    // The payload of the first scene-part clipboard kind that holds one; empty for none.
    static QJsonObject payload(const ProjectData &project);
    static QList<int> paste(ProjectData &project, bool isScene, int itemId, int layerIndex, int pasteX, int pasteY,
                            int pasteOffset, int targetId);

    // Moves one part record that is not in a project yet, and puts it on its layer.
    void adjust(ScenePartData &part) const;
    // Points the connections of a pasted physics part at the new ids of the parts pasted with
    // it (old id to new id); undoable inside the caller's transaction.
    static void repoint(ScenePartData &part, bool isScene, int ownerId, const QHash<int, int> &newIds);

private:
    void adjustPhysics(ScenePartData &part) const;
    // Drops a connection to a part not pasted along; true when it was dropped.
    bool dropForeign(ScenePartData &part, const QString &idKey) const;

    QSet<int> mPastedIds;
    int mLayerIndex;
    int mLayerCount;
    double mDx;
    double mDy;
};

#endif // SCENEPARTPASTE_H
