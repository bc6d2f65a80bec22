#ifndef ACTIONGRAPHNODES_H
#define ACTIONGRAPHNODES_H

#include <QHash>
#include <QList>
#include <QString>

class ActionGraphPicture;
class QSGNode;
class QSGTexture;
class QuickNodeFactory;

// The scene-graph side of the action graph canvas, used on the render thread only: turns a
// picture into rectangle and image nodes (strokes and turned images under transform nodes,
// which every backend draws) and keeps the textures of its images by their keys. A texture
// that a picture no longer shows is deleted once the nodes showing it are gone.
class ActionGraphNodes
{
public:
    ActionGraphNodes() = default;
    ActionGraphNodes(const ActionGraphNodes &) = delete;
    ActionGraphNodes &operator=(const ActionGraphNodes &) = delete;
    ~ActionGraphNodes();

    // Replaces the children of root by the picture's nodes.
    void build(QSGNode *root, const ActionGraphPicture &picture, const QuickNodeFactory &factory);
    // Deletes the old tree and returns a new root holding the picture's nodes.
    QSGNode *rebuild(QSGNode *oldRoot, const ActionGraphPicture &picture, const QuickNodeFactory &factory);
    // Hands every texture to the caller (to be deleted on the render thread) and forgets them.
    QList<QSGTexture *> takeTextures();
    int textureCount() const { return mTextures.size(); }

private:
    QHash<QString, QSGTexture *> mTextures;
};

#endif // ACTIONGRAPHNODES_H
