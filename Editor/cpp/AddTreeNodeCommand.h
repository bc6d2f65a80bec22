#ifndef ADDTREENODECOMMAND_H
#define ADDTREENODECOMMAND_H

#include "ProjectData.h"
#include "ProjectData/TreeItem.h"

#include <QString>
#include <QUndoCommand>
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
        return ProjectData::instance()->treeData<T>(mDataType, mParams);
    }

    // Finds the parent node and the position of the new node; false when the parent id names no node.
    template<class T> bool findPlace(TreeDataTemplate<T> *list, TreeItem<T> **parent, int *position) const;

    // The position right after the last child of the parent whose part type is not greater
    // than the new part's; unchanged when there is none.
    template<class T> void afterLastOfPartType(TreeDataTemplate<T> *list, const TreeItem<T> &parent,
                                               int *position) const;
    // The part type of the scene part the command adds.
    virtual int ownPartType() const { return mParams.value("partType", 0).toInt(); }

    // Appends the record and inserts its node, both under mNewId.
    template<class T> void insert(TreeDataTemplate<T> *list, T *record, const QString &name, bool folder,
                                  TreeItem<T> *parent, int position);

    template<class T> void removeT();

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
    if (mParentId < 0 || node->folder) {
        *parent = node;
        if (mIndex >= 0) {
            *position = mIndex;
            return true;
        }
        *position = node->children.count();
        // Scene parts placed at the end of the top level stay grouped by part type.
        if (mParentId < 0 && mDataType == ProjectData::DataTypeScenePart)
            afterLastOfPartType(list, *node, position);
        return true;
    }
    int itemPosition = -1;
    *parent = list->root.getParent(mParentId, &itemPosition);
    *position = mIndex < 0 ? itemPosition + 1 : mIndex;
    // A scene part named beside a part of another type joins its own type's group instead.
    if (mDataType == ProjectData::DataTypeScenePart && *parent) {
        const T *beside = list->getData(mParentId);
        if (!beside || beside->getValue("partType").toInt() != ownPartType())
            afterLastOfPartType(list, **parent, position);
    }
    return true;
}

template<class T>
void AddTreeNodeCommand::afterLastOfPartType(TreeDataTemplate<T> *list, const TreeItem<T> &parent, int *position) const
{
    for (int i = parent.children.count() - 1; i >= 0; i--) {
        const T *record = list->getData(parent.children[i].id);
        if (record && record->getValue("partType").toInt() <= ownPartType()) {
            *position = i + 1;
            return;
        }
    }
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
