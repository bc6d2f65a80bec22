#include "SwitchVariableSupport.h"

#include "ProjectData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/ProjectReferenceWalk.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/SwitchVariableReferences.h"
#include "ProjectData/TreeItem.h"
#include "ProjectData/VariableData.h"
#include "tool/DataSupport.h"

#include <QDebug>
#include <QMap>

#include <type_traits>

namespace {

const int kFirstUserId = 2000;

template<class T>
QString functionText(const char *function)
{
    return QString("SwitchVariableSupport<class %1>::%2").arg(T::staticMetaObject.className(), function);
}

// The start of a debug line of the construct walk.
template<class T>
QDebug constructDebug(int line)
{
    return qDebug() << "cpp/tool/SwitchVariableSupport" << functionText<T>("construct") << line;
}

template<class T>
constexpr SwitchVariableReferences::Kind kKind = std::is_same<T, SwitchData>::value ? SwitchVariableReferences::Switch
                                                                                    : SwitchVariableReferences::Variable;

} // namespace

// What one construct run collects: the ids registered so far, and the moves to make,
// applied only at the end so that a chain of clashes never leaves two records on one id.
template<class T>
struct SwitchVariableSupport<T>::ConstructRun {
    QList<int> registeredIds;
    // Every id the project's and the objects' lists hold: a moved record takes none of them,
    // so that no record met later has to move for it.
    QList<int> presentIds;
    QMap<int, IdMapping> moves;

    // The collection's record of the id (the first, as lookups by id give), through a table
    // made once per collection rather than a search per node.
    T *recordOf(const TreeDataTemplate<T> *collection, int id)
    {
        index(collection);
        return records.value(id);
    }

    // Whether a folder of the collection and another of its records carry the name: folder
    // names are free, so a folder may share one with a sibling.
    bool sharesNameWithFolder(const TreeDataTemplate<T> *collection, const QString &name, bool folder)
    {
        index(collection);
        return names.value(name) > 1 && (folder || folderNames.contains(name));
    }

    void index(const TreeDataTemplate<T> *collection)
    {
        if (collection == indexed)
            return;
        indexed = collection;
        records.clear();
        names.clear();
        folderNames.clear();
        for (auto it = collection->items.crbegin(); it != collection->items.crend(); ++it) {
            records.insert((*it)->getId(), *it);
            names[(*it)->getName()]++;
        }
        collectFolderNames(collection->root);
    }

    void collectFolderNames(const TreeItem<T> &node)
    {
        if (node.folder && node.id >= 0) {
            if (const T *record = records.value(node.id))
                folderNames.insert(record->getName());
        }
        for (const TreeItem<T> &child : node.children)
            collectFolderNames(child);
    }

    const TreeDataTemplate<T> *indexed = nullptr;
    QHash<int, T *> records;
    QHash<QString, int> names;
    QSet<QString> folderNames;
};

template<class T>
SwitchVariableSupport<T>::SwitchVariableSupport(ProjectData *project)
    : mProject(project)
{
}

template<class T>
void SwitchVariableSupport<T>::addName(const QString &name, int id)
{
    auto it = mNameTable.find(name);
    if (it == mNameTable.end())
        mNameTable.insert(name, { 1, id });
    else
        it->count++;
}

template<class T>
void SwitchVariableSupport<T>::addId(int id, const QString &name)
{
    auto it = mIdTable.find(id);
    if (it == mIdTable.end())
        mIdTable.insert(id, { 1, name });
    else
        it->count++;
}

template<class T>
void SwitchVariableSupport<T>::removeName(const QString &name)
{
    auto it = mNameTable.find(name);
    if (it == mNameTable.end()) {
        qWarning() << functionText<T>("removeName") << __LINE__ << "not found" << name;
        return;
    }
    if (--it->count <= 0)
        mNameTable.erase(it);
}

template<class T>
void SwitchVariableSupport<T>::removeId(int id)
{
    auto it = mIdTable.find(id);
    if (it == mIdTable.end()) {
        qWarning() << functionText<T>("removeId") << __LINE__ << "not found" << id;
        return;
    }
    if (--it->count <= 0)
        mIdTable.erase(it);
}

template<class T>
int SwitchVariableSupport<T>::getRegisteredId(const QString &name) const
{
    auto it = mNameTable.constFind(name);
    return it == mNameTable.constEnd() ? -1 : it->id;
}

template<class T>
bool SwitchVariableSupport<T>::isNameAvailable(const QString &name, int id) const
{
    auto it = mNameTable.constFind(name);
    return it == mNameTable.constEnd() || it->id == id;
}

template<class T>
int SwitchVariableSupport<T>::getUnusedId(const QList<int> &ids) const
{
    return DataSupport::allocateNewId(ids + mIdTable.keys(), kFirstUserId);
}

template<class T>
bool SwitchVariableSupport<T>::isFolder(TreeDataTemplate<T> *collection, int id)
{
    const TreeItem<T> *node = collection ? collection->getTreeItem(id) : nullptr;
    return node && node->folder;
}

template<class T>
int SwitchVariableSupport<T>::vacateFolderId(TreeDataTemplate<T> *collection, int id)
{
    if (!isFolder(collection, id))
        return -1;
    const int newId = getUnusedId(collection->getIdList());
    moveFolder(collection, id, newId);
    return newId;
}

template<class T>
void SwitchVariableSupport<T>::moveFolder(TreeDataTemplate<T> *collection, int fromId, int toId)
{
    // The name keeps the id it has: only the folder's own id entry moves.
    const T *record = collection->getData(fromId);
    if (record && fromId >= kFirstUserId)
        removeId(fromId);
    collection->changeId(fromId, toId);
    if (record && toId >= kFirstUserId)
        addId(toId, record->getName());
}

template<class T>
void SwitchVariableSupport<T>::clear()
{
    mNameTable.clear();
    mIdTable.clear();
    mPluginParameterMoves.clear();
    mFollowedPlugins.clear();
}

template<class T>
void SwitchVariableSupport<T>::registerNameId(const QString &name, int id)
{
    if (id < kFirstUserId)
        return;
    addName(name, id);
    addId(id, name);
}

template<class T>
void SwitchVariableSupport<T>::unregisterNameId(const QString &name, int id)
{
    if (id < kFirstUserId)
        return;
    removeName(name);
    removeId(id);
}

template<class T>
void SwitchVariableSupport<T>::construct()
{
    ConstructRun run;
    T *kind = nullptr;
    TreeDataTemplate<T> *projectCollection = mProject->treeData(kind, 0);
    TreeDataTemplate<ObjectData> *objects = mProject->treeData(static_cast<ObjectData *>(nullptr), QVariant());
    const auto present = [&run](const TreeDataTemplate<T> *collection) {
        for (const T *record : collection->items)
            run.presentIds.append(record->getId());
    };
    present(projectCollection);
    for (ObjectData *object : qAsConst(objects->items))
        present(mProject->treeData(kind, object->getId()));

    constructNode(projectCollection->root, 0, projectCollection, &run);
    for (ObjectData *object : qAsConst(objects->items)) {
        if (std::is_same<T, SwitchData>::value) {
            constructDebug<T>(__LINE__) << object->getId() << object->getName();
        }
        TreeDataTemplate<T> *collection = mProject->treeData(kind, object->getId());
        constructNode(collection->root, object->getId(), collection, &run);
    }

    for (auto it = run.moves.constBegin(); it != run.moves.constEnd(); ++it)
        moveRecordsAndReferences(it.key(), it.value());
    // Which plug-in parameters hold ids is known only once the plug-ins have loaded.
    mPluginParameterMoves = run.moves.value(0);
    mFollowedPlugins.clear();
}

template<class T>
void SwitchVariableSupport<T>::followPluginParameters()
{
    QSet<int> enabled;
    for (const PluginData *plugin : qAsConst(mProject->collection<PluginData>().items)) {
        if (plugin->enabled && !mFollowedPlugins.contains(plugin->getId()))
            enabled.insert(plugin->getId());
    }
    rewritePluginParameters(mPluginParameterMoves, [&enabled](int pluginId) { return enabled.contains(pluginId); });
    mFollowedPlugins.unite(enabled);
}

template<class T>
void SwitchVariableSupport<T>::followPluginParameters(int pluginId)
{
    if (mFollowedPlugins.contains(pluginId))
        return;
    rewritePluginParameters(mPluginParameterMoves, [pluginId](int id) { return id == pluginId; });
    mFollowedPlugins.insert(pluginId);
}

template<class T>
void SwitchVariableSupport<T>::constructNode(const TreeItem<T> &node, int owner,
                                             TreeDataTemplate<T> *collection, ConstructRun *run)
{
    // Folders are records of the kind as well and are entered like items.
    if (node.id >= kFirstUserId) {
        if (T *record = run->recordOf(collection, node.id)) {
            const QString name = record->getName();
            int id = node.id;
            if (std::is_same<T, SwitchData>::value)
                constructDebug<T>(__LINE__) << id << name;
            if (!mNameTable.contains(name)) {
                if (!mIdTable.contains(id)) {
                    constructDebug<T>(__LINE__) << "reassign register" << id << name;
                } else {
                    // The id already belongs to another name: take the smallest id no list holds.
                    const int newId = DataSupport::allocateNewId(run->registeredIds + run->presentIds, kFirstUserId);
                    constructDebug<T>(__LINE__) << "id batting: reassignId" << owner << id << name << newId;
                    run->moves[owner].insert(id, newId);
                    id = newId;
                }
                run->registeredIds.append(id);
            } else if (!isNameAvailable(name, id) && !run->sharesNameWithFolder(collection, name, node.folder)) {
                // The name is registered with another id: follow the name. Where a folder and
                // another record of one collection share the name, following it would leave both
                // on one id, which no lookup tells apart: each keeps its own.
                const int registeredId = getRegisteredId(name);
                constructDebug<T>(__LINE__) << "name batting: reassignId" << owner << id << name << registeredId;
                run->moves[owner].insert(id, registeredId);
                id = registeredId;
            }
            registerNameId(name, id);
        } else {
            qWarning() << "cpp/tool/SwitchVariableSupport" << functionText<T>("construct") << __LINE__
                       << "not found" << node.id;
        }
    }
    for (const TreeItem<T> &child : node.children)
        constructNode(child, owner, collection, run);
}

template<class T>
typename SwitchVariableSupport<T>::MovedReferences SwitchVariableSupport<T>::reassignId(int owner, int oldId, int newId)
{
    MovedReferences moved;
    // An owner without an object has only the empty stand-by collection: nothing moves.
    if (owner >= 1 && !mProject->collection<ObjectData>().getData(owner))
        qWarning() << functionText<T>("reassignId") << __LINE__ << "objectData not found" << owner;
    moveRecords(owner, { { oldId, newId } });
    // A plug-in switched on later follows the load's moves to where the items are now.
    if (owner == 0) {
        for (auto it = mPluginParameterMoves.begin(); it != mPluginParameterMoves.end(); ++it) {
            if (it.value() == oldId) {
                it.value() = newId;
                moved.pluginParameterMoves.append(it.key());
            }
        }
    }
    return moved;
}

template<class T>
void SwitchVariableSupport<T>::takeBack(int owner, int newId, int oldId, const MovedReferences &moved)
{
    moveRecords(owner, { { newId, oldId } });
    for (int key : moved.pluginParameterMoves)
        mPluginParameterMoves.insert(key, oldId);
}

namespace {

template<class T>
void renameNodes(TreeItem<T> &node, const QHash<int, int> &mapping)
{
    if (mapping.contains(node.id))
        node.id = mapping.value(node.id);
    for (TreeItem<T> &child : node.children)
        renameNodes(child, mapping);
}

} // namespace

template<class T>
void SwitchVariableSupport<T>::moveRecordsAndReferences(int owner, const IdMapping &mapping)
{
    if (mapping.isEmpty())
        return;
    moveRecords(owner, mapping);
    walkReferences(owner, [&mapping](int id) { return mapping.value(id, id); },
                   [this](int id) { return !isCarried(id); });
}

template<class T>
void SwitchVariableSupport<T>::moveRecords(int owner, const IdMapping &mapping)
{
    // Every id moves once, from its old value, so a chain (a to b, b to c) cannot merge two records.
    TreeDataTemplate<T> *collection = mProject->treeData(static_cast<T *>(nullptr), owner);
    for (T *record : qAsConst(collection->items)) {
        if (mapping.contains(record->getId()))
            record->setId(mapping.value(record->getId()));
    }
    renameNodes(collection->root, mapping);
}

template<class T>
void SwitchVariableSupport<T>::walkReferences(int owner, const std::function<int(int id)> &move,
                                               const std::function<bool(int id)> &anyOwner)
{
    // A reference is visited only when it names the owner whose ids move. One that names the id
    // of every owner (a lock on a group matches the switch or variable of that id on whichever
    // object it meets) stays while another owner's record still carries the id.
    SwitchVariableReferences::walkProject(mProject, [&](SwitchVariableReferences::Kind kind, int objectId, int *id) {
        if (kind != kKind<T>)
            return;
        if (objectId == owner || (objectId == SwitchVariableReferences::kAnyOwner && anyOwner(*id)))
            *id = move(*id);
    });
    // The settings and link conditions of every object.
    for (ObjectData *object : qAsConst(mProject->collection<ObjectData>().items)) {
        if constexpr (std::is_same<T, SwitchData>::value)
            object->rewriteSwitchIds(owner, move);
        else
            object->rewriteVariableIds(owner, move);
    }
}

// Enabled plug-ins' parameters: their own values and their commands' and conditions'.
template<class T>
void SwitchVariableSupport<T>::rewritePluginParameters(const IdMapping &mapping,
                                                       const std::function<bool(int pluginId)> &wanted)
{
    if (mapping.isEmpty())
        return;
    const int dataType = std::is_same<T, SwitchData>::value ? ProjectData::DataTypeSwitch : ProjectData::DataTypeVariable;
    ProjectReferenceWalk::forEachPluginParameter([&](int kind, const IdFieldRef &field) {
        const int id = field.value().toInt();
        if (kind == dataType && mapping.contains(id))
            field.set(mapping.value(id));
    }, wanted);
}

template class SwitchVariableSupport<SwitchData>;
template class SwitchVariableSupport<VariableData>;
