#ifndef SCENEPARTCOPY_H
#define SCENEPARTCOPY_H

#include <QList>
#include <QString>

class ProjectData;

// Puts scene parts of a scene, or of an object's physics layout, on the editor's clipboard
// with the top-left corner of the copied parts, from which a paste moves them.
class ScenePartCopy
{
public:
    // The clipboard kind of a part type: typed for 0 to 2, the untyped list otherwise.
    static QString kindOf(int partType);
    // [minX, minY] of the copied parts; [0, 0] with the clipboard unchanged when the owner or
    // a part is missing, or when nothing is listed.
    static QList<int> copy(ProjectData &project, bool isScene, int itemId, const QList<int> &idList);
};

#endif // SCENEPARTCOPY_H
