#ifndef DELETERESOURCERUNNABLE_H
#define DELETERESOURCERUNNABLE_H

#include <QList>
#include <QRunnable>

class QSGMaterial;
class QSGNode;
class QSGTexture;

// Deletes scene-graph textures, nodes and materials on the render thread, which
// alone may touch them. What is added belongs to the job; a job that is never run
// deletes nothing.
class DeleteResourceRunnable : public QRunnable
{
public:
    DeleteResourceRunnable() = default;
    explicit DeleteResourceRunnable(QSGTexture *texture);
    explicit DeleteResourceRunnable(const QList<QSGTexture *> &textures);
    explicit DeleteResourceRunnable(QSGNode *node);
    explicit DeleteResourceRunnable(QSGMaterial *material);

    // Null pointers may be added; they are skipped.
    void addTexture(QSGTexture *texture);
    void addTextures(const QList<QSGTexture *> &textures);
    void addNode(QSGNode *node);
    void addMaterial(QSGMaterial *material);
    bool isEmpty() const;

    // Textures first, then nodes, then materials, each in the order added.
    void run() override;

private:
    QList<QSGTexture *> mTextures;
    QList<QSGNode *> mNodes;
    QList<QSGMaterial *> mMaterials;
};

#endif // DELETERESOURCERUNNABLE_H
