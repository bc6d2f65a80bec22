#ifndef ACTIONGRAPHNODES_H
#define ACTIONGRAPHNODES_H

#include "ActionGraphPicture.h"

#include <QHash>
#include <QList>
#include <QString>

class QSGNode;
class QSGTexture;
class QuickNodeFactory;

// The scene-graph side of the action graph canvas, used on the render thread only: turns a
// picture into rectangle and image nodes (strokes and turned images under transform nodes,
// which every backend draws) and keeps the textures of its images by their keys. Each piece of
// the picture has a node of its own, built again only when the piece changed, so that a drag
// or a hover does not build the whole graph anew every frame. A texture that a picture no
// longer shows is deleted once the nodes showing it are gone.
class ActionGraphNodes
{
public:
    ActionGraphNodes() = default;
    ActionGraphNodes(const ActionGraphNodes &) = delete;
    ActionGraphNodes &operator=(const ActionGraphNodes &) = delete;
    ~ActionGraphNodes();

    // Brings the tree under root in step with the picture and returns its root, a transform node
    // whose matrix the caller may set: a new one when root is null (the scene graph dropped the
    // old tree) or when no piece stays as it was.
    QSGNode *update(QSGNode *root, const ActionGraphPicture &picture, const QuickNodeFactory &factory);
    // Hands every texture to the caller (to be deleted on the render thread) and forgets them;
    // the next update builds every piece again.
    QList<QSGTexture *> takeTextures();
    int textureCount() const { return mTextures.size(); }

private:
    QSGNode *pieceNode(const ActionGraphPicture &picture, int piece, const QuickNodeFactory &factory);
    QSGNode *shapeNode(const ActionGraphPicture &picture, const ActionGraphPicture::Shape &shape,
                       const QuickNodeFactory &factory);
    void dropUnusedTextures(const ActionGraphPicture &picture);

    QHash<QString, QSGTexture *> mTextures;
    // The picture the nodes show, and the node of each of its pieces by unique key.
    ActionGraphPicture mShown;
    QHash<QString, QSGNode *> mPieceNodes;
    bool mStale = false;
};

#endif // ACTIONGRAPHNODES_H
