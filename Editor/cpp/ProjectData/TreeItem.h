#ifndef TREEITEM_H
#define TREEITEM_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class JsonWrapper;
class SwitchData;
class VariableData;

// One node of a resource kind's folder tree. Children are held by value in a
// copy-on-write list, so copying, taking out or moving a subtree is cheap.
template<class T>
class TreeItem
{
public:
    virtual ~TreeItem() = default;

    TreeItem *addChild(const TreeItem &child)
    {
        children.append(child);
        return &children.last();
    }

    TreeItem takeAt(int index) { return children.takeAt(index); }

    // The node below this one whose direct child has the id; the child's position goes to *index.
    TreeItem *getParent(int id, int *index)
    {
        for (int i = 0; i < children.count(); i++) {
            if (children[i].id == id) {
                if (index)
                    *index = i;
                return this;
            }
            if (TreeItem *parent = children[i].getParent(id, index))
                return parent;
        }
        if (index)
            *index = -1;
        return nullptr;
    }

    TreeItem *find(int id)
    {
        if (this->id == id)
            return this;
        for (TreeItem &child : children) {
            if (TreeItem *item = child.find(id))
                return item;
        }
        return nullptr;
    }

    // The ids of the items (not folders) below this node, in the order the tree shows them.
    void appendItemIds(QList<int> *ids) const
    {
        for (const TreeItem &child : children) {
            if (!child.folder)
                ids->append(child.id);
            child.appendItemIds(ids);
        }
    }

    bool remove(int id)
    {
        for (int i = 0; i < children.count(); i++) {
            if (children[i].id == id) {
                children.removeAt(i);
                return true;
            }
            if (children[i].remove(id))
                return true;
        }
        return false;
    }

    // The full form of this node and its subtree, as the project JSON holds it.
    QString toJson(const QVariantMap &options) const;
    // The full forms of nodes appended to text, separator between them; nodes whose record
    // is missing are left out.
    static void appendJson(const QList<TreeItem> &nodes, const QVariantMap &options, const QString &separator,
                           QString *text);
    // The same appended to UTF-8 bytes.
    static void appendJsonUtf8(const QList<TreeItem> &nodes, const QVariantMap &options, const char *separator,
                               QByteArray *bytes);
    // Reads one node with its subtree; the records made go to list. Null when reading failed.
    static TreeItem *createFromJson(JsonWrapper json, QList<T *> *list);

    int id = -1;
    bool folder = false;
    QList<TreeItem> children;
};

// First id of user records: switches and variables below 2000 belong to the system.
template<class T> struct FirstDataId { static constexpr int value = 1; };
template<> struct FirstDataId<SwitchData> { static constexpr int value = 2000; };
template<> struct FirstDataId<VariableData> { static constexpr int value = 2000; };

// Ids from here on are built-in records (the menu scene) and are left out of id lists.
const int kReservedDataId = 99999999;

// One collection of a resource kind: the owned records in append order, and
// the folder tree the resource views show. The two are kept in step by callers.
template<class T>
class TreeDataTemplate
{
public:
    TreeDataTemplate() = default;
    TreeDataTemplate(const TreeDataTemplate &) = delete;
    TreeDataTemplate &operator=(const TreeDataTemplate &) = delete;
    ~TreeDataTemplate() { qDeleteAll(items); }

    T *getData(int id) const
    {
        int index = getDataIndex(id);
        return index < 0 ? nullptr : items[index];
    }

    int getDataIndex(int id) const
    {
        for (int i = 0; i < items.count(); i++) {
            if (items[i]->getId() == id)
                return i;
        }
        return -1;
    }

    QVariant getDataValue(int id, const QString &name) const
    {
        if (T *data = getData(id))
            return data->getValue(name);
        return T().getValue(name);
    }

    // True when no node has the id or its node is a folder.
    bool isFolderOrAbsent(int id) const
    {
        const TreeItem<T> *node = const_cast<TreeItem<T> &>(root).find(id);
        return !node || node->folder;
    }

    // "folder" from the tree, every other property from the record (a default one for an absent id).
    QVariant getFolderOrDataValue(int id, const QString &name) const
    {
        if (name == QLatin1String("folder"))
            return isFolderOrAbsent(id);
        return getDataValue(id, name);
    }

    QList<int> getIdList() const
    {
        QList<int> list;
        for (T *item : items) {
            if (item->getId() < kReservedDataId)
                list.append(item->getId());
        }
        return list;
    }

    QStringList getNameList() const
    {
        QStringList list;
        for (T *item : items)
            list.append(item->getName());
        return list;
    }

    QString getVacantName(const QString &base, int mode) const;
    QString getValidName(const QString &name) const;
    int getUnusedId() const;

    void appendData(T *data) { items.append(data); }
    void deleteData(int id);

    void clear()
    {
        qDeleteAll(items);
        items.clear();
    }

    TreeItem<T> *getTreeItem(int id) { return root.find(id); }
    bool deleteTreeItem(int id) { return root.remove(id); }

    // Gives the record and the node of id the id newId; references to it are not followed.
    void changeId(int id, int newId)
    {
        if (T *record = getData(id))
            record->setId(newId);
        if (TreeItem<T> *node = getTreeItem(id))
            node->id = newId;
    }

    // The compact tree text the tree views read.
    QString toCompactJson() const;

    QList<T *> items;
    TreeItem<T> root;
};

class SceneData;
class TilesetData;

// Kinds whose deletion differs: scenes and tilesets are handed over rather than deleted,
// switches and variables leave the name and id tables first.
template<> void TreeDataTemplate<SceneData>::deleteData(int id);
template<> void TreeDataTemplate<TilesetData>::deleteData(int id);
template<> void TreeDataTemplate<SwitchData>::deleteData(int id);
template<> void TreeDataTemplate<VariableData>::deleteData(int id);

// The key that selects a kind's collection for a tree command or view.
QVariant treeKeyParams(int dataType, const QVariantMap &params);

#endif // TREEITEM_H
