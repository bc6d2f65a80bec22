#ifndef RESOURCETREEJSON_H
#define RESOURCETREEJSON_H

#include <QSet>
#include <QString>
#include <QVariant>

class ProjectData;
template<class T> class TreeDataTemplate;
template<class T> class TreeItem;

// The JSON texts from which the popup menus and selection dialogs build their trees: one
// root object with "id" -1, "name" "root" and "children". Every name is escaped, so each
// text parses.
class ResourceTreeJson
{
public:
    explicit ResourceTreeJson(const ProjectData &project);

    // The scenes in their folders, without the menu scene.
    QString sceneTree() const;
    // The objects, those of the disabled players' lists marked "enabled": false.
    QString objectTreeDisablingPlayerCharacters(int playerBit, const QVariant &objectIdListList) const;
    // "None", then the top-level items of the owner (ids from 2000 only when includeUserDefined).
    template<class T> QString ownerItemList(int objectId, bool includeUserDefined) const;
    // The owners of switches or variables: optionally "None", the project-wide object, then the objects.
    QString ownerObjectList(bool withNone) const;
    // "None", then every object as a folder of its own switches or variables.
    template<class T> QString objectItemTrees() const;
    // Which instances of an object a reference may mean, by the kind of reference.
    QString qualifierTree(int sceneId, int objectId, int referenceType) const;
    // The parts of one part type of a scene or an object's physics layout in their folders,
    // limited to the kinds (others or physics types; 0 for placed objects) whose bit is set.
    QString scenePartTree(bool isScene, int ownerId, int partType, int kindMask) const;

    // The animations of one type (every type when animType is negative) in their folders.
    QString animationTree(int animType) const;
    // The plug-ins in their folders; for pluginType 2 only those with an auto-tile entry.
    QString pluginTree(int pluginType) const;

private:
    // Folders with their kept children, records as leaf() writes them; empty folders left out.
    template<class T, class Leaf>
    QString filtered(const TreeDataTemplate<T> &list, const TreeItem<T> &node, const Leaf &leaf,
                     const QString &prefix = QString()) const;

    const ProjectData &mProject;
};

#endif // RESOURCETREEJSON_H
