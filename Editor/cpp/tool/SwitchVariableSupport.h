#ifndef SWITCHVARIABLESUPPORT_H
#define SWITCHVARIABLESUPPORT_H

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

class ProjectData;
template<class T> class TreeDataTemplate;
template<class T> class TreeItem;

// Keeps one name to one id across the project's switches (or variables) and every
// object's local ones, and moves a switch or variable with its references to another id.
template<class T>
class SwitchVariableSupport
{
public:
    struct NameEntry {
        int count;
        int id;
    };
    struct IdEntry {
        int count;
        QString name;
    };
    // New ids of one owner's switches or variables, by old id.
    using IdMapping = QHash<int, int>;
    // What one move changed, so that undoing it takes back exactly that: the moves of plug-in
    // parameters still waiting for their plug-in that the record move took along.
    struct MovedReferences {
        QList<int> pluginParameterMoves;
    };

    explicit SwitchVariableSupport(ProjectData *project);

    void addName(const QString &name, int id);
    void addId(int id, const QString &name);
    void removeName(const QString &name);
    void removeId(int id);
    // Enters a record's name and id together; only user ids are ever registered.
    void registerNameId(const QString &name, int id);
    void unregisterNameId(const QString &name, int id);
    int getRegisteredId(const QString &name) const;
    bool isNameAvailable(const QString &name, int id) const;
    int getUnusedId(const QList<int> &ids) const;
    static bool isFolder(TreeDataTemplate<T> *collection, int id);
    // A new folder takes the smallest id its own collection leaves free, so an item may have to
    // take an id a folder of its collection holds: that folder moves to an id that neither the
    // collection nor the tables hold, and the new id is answered; -1 when no folder holds the id.
    int vacateFolderId(TreeDataTemplate<T> *collection, int id);
    // Gives a folder another id, its entry in the id table with it.
    void moveFolder(TreeDataTemplate<T> *collection, int fromId, int toId);

    // Fills the tables from the open project and moves every record whose name or id clashes,
    // with its references; plug-in parameters follow in followPluginParameters.
    void construct();
    // Moves the plug-in parameters that name the project's ids construct moved, once the
    // plug-ins have loaded and declared which parameters hold ids; each plug-in's once.
    void followPluginParameters();
    // The same for a plug-in switched on later, which was not loaded then.
    void followPluginParameters(int pluginId);
    // Moves the owner's record oldId and its tree item to newId; the references to it follow as
    // edits of their own records. takeBack undoes it.
    MovedReferences reassignId(int owner, int oldId, int newId);
    void takeBack(int owner, int newId, int oldId, const MovedReferences &moved);
    void clear();

    const QHash<QString, NameEntry> &nameTable() const { return mNameTable; }
    const QHash<int, IdEntry> &idTable() const { return mIdTable; }
    // Whether a record still carries the id. A reference to the id of every owner (a lock on a
    // group) follows a move only once none does.
    bool isCarried(int id) const { return mIdTable.contains(id); }

private:
    struct ConstructRun;

    void constructNode(const TreeItem<T> &node, int owner, TreeDataTemplate<T> *collection, ConstructRun *run);
    void moveRecordsAndReferences(int owner, const IdMapping &mapping);
    void moveRecords(int owner, const IdMapping &mapping);
    // Calls move once for every reference to an item of the owner, always in the same order,
    // and stores what it answers; a reference that names the id of every owner only where
    // anyOwner answers true for its id.
    void walkReferences(int owner, const std::function<int(int id)> &move,
                        const std::function<bool(int id)> &anyOwner);
    void rewritePluginParameters(const IdMapping &mapping, const std::function<bool(int pluginId)> &wanted = {});

    ProjectData *mProject;
    QHash<QString, NameEntry> mNameTable;
    QHash<int, IdEntry> mIdTable;
    // The project's own ids the last construct moved, for the plug-in parameters, and the
    // plug-ins whose parameters have followed them.
    IdMapping mPluginParameterMoves;
    QSet<int> mFollowedPlugins;
};

#endif // SWITCHVARIABLESUPPORT_H
