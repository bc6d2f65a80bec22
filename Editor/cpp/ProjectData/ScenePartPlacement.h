#ifndef SCENEPARTPLACEMENT_H
#define SCENEPARTPLACEMENT_H

#include "ScenePartData.h"
#include "TreeItem.h"

#include <QRectF>

// Where a part stands in its owner's plane: its position and turn, the height that orders
// the parts of a top-view scene, and the rectangle of an others part. Positions of joint
// ends are resolved through the owner's parts.
class ScenePartPlacement
{
public:
    ScenePartPlacement(TreeDataTemplate<ScenePartData> &parts, bool isScene, int ownerId);

    // The part's x, y and rotation; (0, 0, 0) for parts placed by their connections.
    void getXyRot(const ScenePartData &part, double *x, double *y, double *rotation) const;
    // Moves and turns an instance (in a scene only) or a body, as undoable edits.
    void setXyRot(int partId, double x, double y, double rotation);
    // The y that orders the part among others; 99999999 for parts without one.
    double getSceneY(const ScenePartData &part) const;
    // The rectangle a camera, course, slope or loop covers.
    static QRectF getSceneOthersBoundingRect(const ScenePartData &part);

    static constexpr double kNoSceneY = 99999999.0;

private:
    QPointF connection(const ScenePartData &part, const QString &suffix, const char *idKey) const;

    TreeDataTemplate<ScenePartData> &mParts;
    bool mIsScene;
    int mOwnerId;
};

#endif // SCENEPARTPLACEMENT_H
