#ifndef ADDTREENODECOMMAND_H
#define ADDTREENODECOMMAND_H

#include "ProjectData.h"
#include "ProjectData/TreeItem.h"

#include <QString>
#include <QUndoCommand>
#include <QVector>
#include <QVariantMap>

// What folder and item creation share: where the new node goes, how it is taken out
// again, and the jump links of later undos and redos.
class AddTreeNodeCommand : public QUndoCommand
{
public:
    int getNewId() const { return mNewId; }

protected:
    AddTreeNodeCommand(int dataType, int parentId, int index, const QString &jumpLink, const QVariantMap &params);

    template<class T> TreeDataTemplate<T> *collection() const
    {
        return ProjectData::instance()->creationTreeData<T>(mDataType, mParams);
    }

    // Finds the parent node and the position of the new node; false when the parent id names no node.
    template<class T> bool findPlace(TreeDataTemplate<T> *list, TreeItem<T> **parent, int *position) const;

    // The part type of the scene part the command adds.
    virtual int ownPartType() const { return mParams.value("partType", 0).toInt(); }

    // Where a new top-level scene part goes, given the part types of the top-level nodes and
    // the position chosen so far. Into the root, it goes after the last part of its own type or
    // lower (the chosen position when there is none); beside an item, directly after that item.
    virtual int topLevelPartPosition(const QVector<int> &partTypes, int position) const;

    // Appends the record and inserts its node, both under mNewId.
    template<class T> void insert(TreeDataTemplate<T> *list, T *record, const QString &name, bool folder,
                                  TreeItem<T> *parent, int position);

    template<class T> void removeT();

    // What an undo shows: the place the new node was added to, since nothing may point at it then.
    QString undoJumpLink() const { return ProjectData::linkWithoutItems(mJumpLink, mDataType, { mNewId }); }

    // The source the command's warnings name: the undo code's, unless a command logs as its own file.
    virtual const char *logSource() const { return "cpp/UndoRedo"; }

    void logBadDataType(const char *function) const;

    int mDataType;
    int mParentId;
    int mIndex;
    QString mJumpLink;
    QVariantMap mParams;
    int mNewId = -1;
    bool mFirstRedo = true;
};

template<class T>
bool AddTreeNodeCommand::findPlace(TreeDataTemplate<T> *list, TreeItem<T> **parent, int *position) const
{
    TreeItem<T> *node = list->getTreeItem(mParentId);
    if (!node)
        return false;
    TreeItem<T> *holder = nullptr;
    if (mParentId < 0 || node->folder) {
        holder = node;
        *position = mIndex < 0 ? node->children.count() : mIndex;
    } else {
        int itemPosition = -1;
        holder = list->root.getParent(mParentId, &itemPosition);
        *position = mIndex < 0 ? itemPosition + 1 : mIndex;
    }
    *parent = holder;
    if (mDataType == ProjectData::DataTypeScenePart && holder == &list->root) {
        QVector<int> partTypes;
        for (const TreeItem<T> &child : holder->children) {
            const T *record = list->getData(child.id);
            partTypes.append(record ? record->getValue("partType").toInt() : -1);
        }
        *position = topLevelPartPosition(partTypes, *position);
    }
    return true;
}

template<class T>
void AddTreeNodeCommand::insert(TreeDataTemplate<T> *list, T *record, const QString &name, bool folder,
                                TreeItem<T> *parent, int position)
{
    record->setId(mNewId);
    record->name = name;
    list->appendData(record);
    TreeItem<T> node;
    node.id = mNewId;
    node.folder = folder;
    parent->children.insert(qBound(0, position, parent->children.count()), node);
}

template<class T>
void AddTreeNodeCommand::removeT()
{
    if (TreeDataTemplate<T> *list = collection<T>()) {
        list->deleteTreeItem(mNewId);
        list->deleteData(mNewId);
    }
}

#endif // ADDTREENODECOMMAND_H
