#include "DeleteResourceRunnable.h"

#include <QSGMaterial>
#include <QSGNode>
#include <QSGTexture>
#include <QSet>

namespace {

// An object added twice is deleted once.
template<class T>
void deleteAll(QList<T *> &objects)
{
    QSet<T *> deleted;
    for (T *object : qAsConst(objects)) {
        if (object && !deleted.contains(object)) {
            deleted.insert(object);
            delete object;
        }
    }
    objects.clear();
}

} // namespace

DeleteResourceRunnable::DeleteResourceRunnable(QSGTexture *texture)
    : mTextures{ texture }
{
}

DeleteResourceRunnable::DeleteResourceRunnable(const QList<QSGTexture *> &textures)
    : mTextures(textures)
{
}

DeleteResourceRunnable::DeleteResourceRunnable(QSGNode *node)
    : mNodes{ node }
{
}

DeleteResourceRunnable::DeleteResourceRunnable(QSGMaterial *material)
    : mMaterials{ material }
{
}

void DeleteResourceRunnable::addTexture(QSGTexture *texture)
{
    mTextures.append(texture);
}

void DeleteResourceRunnable::addTextures(const QList<QSGTexture *> &textures)
{
    mTextures.append(textures);
}

void DeleteResourceRunnable::addNode(QSGNode *node)
{
    mNodes.append(node);
}

void DeleteResourceRunnable::addMaterial(QSGMaterial *material)
{
    mMaterials.append(material);
}

bool DeleteResourceRunnable::isEmpty() const
{
    return mTextures.isEmpty() && mNodes.isEmpty() && mMaterials.isEmpty();
}

void DeleteResourceRunnable::run()
{
    deleteAll(mTextures);
    // A parent deletes the children it owns; a listed node that is the child of
    // another listed one is detached first, so it is deleted once, in its own turn.
    for (QSGNode *node : qAsConst(mNodes)) {
        if (node && node->parent())
            node->parent()->removeChildNode(node);
    }
    deleteAll(mNodes);
    deleteAll(mMaterials);
}
