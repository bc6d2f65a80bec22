#ifndef RESOURCETREECLIPBOARD_H
#define RESOURCETREECLIPBOARD_H

#include "TreeItem.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Copy and paste of whole resource-tree items (scenes, tilesets, objects, animations,
// portals, scene parts) through the editor's own clipboard text.
class ResourceTreeClipboard
{
public:
    // The nodes of idList, each with its subtree, as one JSON array in the order given.
    // Empty (with a warning naming function) when an id names no node: nothing is copied then.
    template<class T>
    static QString copyText(const TreeDataTemplate<T> &collection, const QList<int> &idList, const char *function);

    // Pastes the items of a copied array under the node targetId (-1: the root) and returns
    // the new ids of the top-level items in clipboard order; empty for text of another shape.
    // params go to every insertion (the owner of scene parts).
    template<class T>
    static QList<int> paste(TreeDataTemplate<T> &collection, const QByteArray &text, int targetId,
                            const QVariantMap &params = QVariantMap());

    // The items of one JSON array into the collection, each with a fresh id and a name
    // unique in the collection.
    template<class T>
    static QList<int> pasteArray(TreeDataTemplate<T> &collection, const QJsonArray &array, int targetId,
                                 const QVariantMap &params);
};

// Moves the node sourceId of source (with its subtree) into target under the node parentId:
// each record gets the smallest free id of 1 or more and a vacant name, both added to the
// lists; inside a transaction each node is one undoable insertion. Returns the new id.
template<class T>
int insertPastedTreeItem(TreeDataTemplate<T> &target, QList<int> &idList, QStringList &nameList,
                         TreeDataTemplate<T> &source, int parentId, int sourceId, QVariantMap params);

#endif // RESOURCETREECLIPBOARD_H
