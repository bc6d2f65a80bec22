/*
 * Fills and edits a list of named records through the functions in mFamily, which tell it how to
 * read, insert and remove them. This keeps the code free of the record type; a derived class only
 * supplies its Family. Each edit works on the object's own list and then or beforehand adjusts the
 * matching row, found by id.
 */
#include "ObjectSettingListModel.h"

#include "tool/DataSupport.h"

#include <QDebug>

#include <stdexcept>

namespace {

const char *const kSource = "cpp/quick/ObjectSettingListModel";

QStandardItem *rowOf(int id, const QString &name)
{
    auto *row = new QStandardItem(name);
    row->setData(id, ObjectSettingListModel::RoleId);
    return row;
}

} // namespace

// The Family is copied, as callers pass a temporary. Its const char pointers are copied only as
// pointers, so they must refer to text that outlives the model, such as literals.
ObjectSettingListModel::ObjectSettingListModel(const Family &family, QObject *parent)
    : ObjectItemListModel(parent)
    , mFamily(family)
{
}

QHash<int, QByteArray> ObjectSettingListModel::roleNames() const
{
    return { { RoleName, "name" }, { RoleId, "id" } };
}

void ObjectSettingListModel::refresh()
{
    removeRows(0, rowCount());
    const ObjectData *found = object("ObjectSettingListModel::refresh", "objectData not found");
    if (!found)
        return;
    for (const Entry &entry : mFamily.entries(*found))
        appendRow(rowOf(entry.id, entry.name));
}

int ObjectSettingListModel::appendNew()
{
    qDebug() << kSource << "ObjectSettingListModel::appendNew";
    ObjectData *found = object("ObjectSettingListModel::appendNew", "objectData not found");
    if (!found)
        return -1;
    try {
        // Ids and names come from the record list itself, not from rows that may be stale.
        QList<int> ids;
        QStringList names;
        for (const Entry &entry : mFamily.entries(*found)) {
            ids.append(entry.id);
            names.append(entry.name);
        }
        const int id = DataSupport::allocateNewId(ids, 1);
        const QString name = DataSupport::getVacantName(names, mFamily.baseName, 3);
        // The record goes in before its row: if this throws, no row is added and the caller gets
        // -1.
        mFamily.insert(*found, id, name);
        appendRow(rowOf(id, name));
        return id;
    } catch (const std::exception &error) {
        qWarning() << kSource << "ObjectSettingListModel::appendNew" << error.what();
        return -1;
    }
}

int ObjectSettingListModel::deleteById(int id)
{
    qDebug() << kSource << "ObjectSettingListModel::deleteById" << id;
    const int row = getIndex(id);
    if (row >= 0)
        removeRow(row);
    ObjectData *found = object("ObjectSettingListModel::deleteById", "object id not found");
    if (!found)
        return id;
    QVector<Entry> list = mFamily.entries(*found);
    int index = -1;
    for (int i = 0; i < list.size() && index < 0; i++) {
        if (list.at(i).id == id)
            index = i;
    }
    if (index < 0)
        return -1;
    mFamily.remove(*found, index);
    // Read again, since list is a copy from before the removal. Of the ids 1, 2, 3, deleting 2
    // (index 1) leaves 1, 3 and gives 3; deleting 3 (index 2) leaves 1, 2, and qMin(2, 1) gives 2.
    list = mFamily.entries(*found);
    if (list.isEmpty())
        return -1;
    return list.at(qMin(index, list.size() - 1)).id;
}

void ObjectSettingListModel::refreshItem(int id)
{
    const ObjectData *found = object("ObjectSettingListModel::refreshItem", "object id not found");
    if (!found)
        return;
    for (const Entry &entry : mFamily.entries(*found)) {
        if (entry.id != id)
            continue;
        // A record without a row is passed over silently; the warning below is for an id that the
        // object's list does not hold.
        const int row = getIndex(id);
        if (row >= 0)
            item(row)->setText(entry.name);
        return;
    }
    qWarning() << kSource << "ObjectSettingListModel::refreshItem" << mFamily.missingRecordText << mItemId << id;
}

int ObjectSettingListModel::getIndex(int id) const
{
    return rowOfId(RoleId, id);
}

int ObjectSettingListModel::getValidId(int id) const
{
    const ObjectData *found = object("ObjectSettingListModel::getValidId", "objectData not found");
    if (!found)
        return -1;
    const QVector<Entry> list = mFamily.entries(*found);
    for (const Entry &entry : list) {
        if (entry.id == id)
            return id;
    }
    // An id that is gone, for example after an undo, falls back to the first record.
    return list.isEmpty() ? -1 : list.first().id;
}
