#ifndef SWITCHVARIABLEACCESS_H
#define SWITCHVARIABLEACCESS_H

#include <QString>
#include <QVariant>
#include <QVariantList>

class ProjectData;
template<class T> class TreeDataTemplate;

// Reading, naming and changing switches and variables of an owner: 0 the project, a positive
// id that object's local ones; where it says so, a negative owner searches the project first
// and then the objects.
class SwitchVariableAccess
{
public:
    explicit SwitchVariableAccess(ProjectData &project);

    // The built-in items of every project, each [name, id, initial value], in their tree order.
    static QVariantList systemSwitchList();
    static QVariantList systemVariableList();
    // Descriptions of built-in project items; empty for other ids.
    static QString systemSwitchMemo(int id);
    static QString systemVariableMemo(int id);

    // The owner's collection; none for an owner that names no object.
    template<class T> static TreeDataTemplate<T> *ownerList(const ProjectData &project, int objectId);
    template<class T> TreeDataTemplate<T> *ownerList(int objectId) const { return ownerList<T>(mProject, objectId); }

    // Whether another item of the owner than id already has the name (exact comparison).
    template<class T> bool isNameBatting(int objectId, int id, const QString &name) const;
    // The first item (not folder) of the owner's tree, depth first; -1 when there is none.
    template<class T> int firstId(int objectId) const;
    // The folder of the project's tree that directly holds id; -1 at the top level or when absent.
    template<class T> int parentId(int id) const;
    // [name, id] of each child of the project's tree node id.
    template<class T> QVariantList listByNodeId(int id) const;
    template<class T> QString vacantName(int objectId, const QString &base, int minNumWidth) const;
    template<class T> QString validName(int objectId, const QString &candidate) const;

    // [name, id] of the project-wide object (0) and of every object in list order.
    QVariantList ownerObjectList() const;

    QVariant switchValue(int objectId, int id, const QString &propertyName) const;
    QVariant variableValue(int objectId, int id, const QString &propertyName) const;
    // The label of a reference: "(None)", "owner/name", "object(qualifier)/name" or, for one
    // instance placed in the scene (a qualifier of 0 or more), "instance/name".
    template<class T> QString referenceName(int sceneId, int objectId, int qualifierId, int id) const;

    // The item's id after the rename: a user item takes the id its new name has elsewhere in the
    // project. A name another item of the owner has is refused: the id stays.
    int setSwitchName(int objectId, int id, const QString &name);
    int setVariableName(int objectId, int id, const QString &name);
    void setSwitchValue(int objectId, int id, const QString &propertyName, const QVariant &value);
    void setVariableValue(int objectId, int id, const QString &propertyName, const QVariant &value);

private:
    template<class T> int setName(int objectId, int id, const QString &name);
    template<class T> QVariant ownerValue(int objectId, int id, const QString &propertyName) const;

    ProjectData &mProject;
};

#endif // SWITCHVARIABLEACCESS_H
