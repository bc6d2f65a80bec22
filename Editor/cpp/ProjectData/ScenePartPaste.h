#ifndef SCENEPARTPASTE_H
#define SCENEPARTPASTE_H

#include <QJsonObject>
#include <QList>

class ProjectData;
class ScenePartData;

// Pastes copied scene parts into a scene or an object's physics layout: moved by the paste
// position, put on the receiving layer, with fresh ids and names, as one undoable insertion
// per node inside the caller's transaction.
class ScenePartPaste
{
public:
    ScenePartPaste(int layerIndex, double dx, double dy);

    // The payload of the first scene-part clipboard kind that holds one; empty for none.
    static QJsonObject payload(const ProjectData &project);
    static QList<int> paste(ProjectData &project, bool isScene, int itemId, int layerIndex, int pasteX, int pasteY,
                            int pasteOffset, int targetId);

    // Moves one part record that is not in a project yet, and puts it on the layer.
    void adjust(ScenePartData &part) const;

private:
    int mLayerIndex;
    double mDx;
    double mDy;
};

#endif // SCENEPARTPASTE_H
