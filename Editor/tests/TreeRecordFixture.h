#pragma once

#include "ProjectData/TreeItem.h"

#include <QString>

// A new record of the list with its tree node at the end of the parent folder (the root by default).
template<class T>
T *addTreeRecord(TreeDataTemplate<T> &list, int id, const QString &name, bool folder = false, int parentId = -1)
{
    auto *record = new T();
    record->setId(id);
    record->name = name;
    list.appendData(record);
    TreeItem<T> node;
    node.id = id;
    node.folder = folder;
    list.getTreeItem(parentId)->children.append(node);
    return record;
}
